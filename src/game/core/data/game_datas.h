#pragma once

#include <vector>

#include "engine/platform/language.h"
#include "game/core/data/match_records.h"
#include "game/core/data/notice_records.h"
#include "game/core/data/table.h"
#include "game/core/data/unit_records.h"

// The master data of units, matches and help. Ids are kept in profiles and sent to other players: add rows at the end.
// The tables are ready when main starts, so no other static initialiser may read them.
namespace qb::GameDatas {

// In these a row's id is its position.
extern const Table<ItemParamater> ItemDatas;
extern const Table<MoxtarParamater> MoxtarDatas;
extern const Table<SurvivorParamater> SurvivorDatas;
extern const Table<SurvivorSkinParamater> SurvivorSkinDatas;
extern const Table<GameStageParamter> GameStageDatas;
extern const Table<ResultBonusParamter> ResultBonusData;

// These are searched.
extern const Table<SkillParamater> SkillData;
extern const Table<GearParamater> GearData;
extern const Table<TrapParamater> TrapData;
extern const Table<BattleRankParamter> BattleRankData;
extern const Table<ImageScrollerTextParamater> ImageScrollerTextData;

// The languages that a player can choose, in the order of the list.
extern const Table<SystemLanguage> LocalizedLangData;

// No event is scheduled in this version. The game only reads these; a test assigns rows of its own.
extern Table<KanbanScheduleParamter> KanbanScheduleData;
extern Table<KanbanScheduleParamter> TopKanbanScheduleData;
extern Table<CollaboScheduleParamter> CollaboScheduleData;
extern Table<CollaboRewardParamter> CollaboRewardData;

// Null for the kinds without a row, among them most effects of items and a few of gear.
const SkillParamater* FindSkill(GrowthType kind);
// For a kind that must have a row: throws std::out_of_range when it has none.
const SkillParamater& SkillOf(GrowthType kind);

// Null for smell and longSlow.
const TrapParamater* FindTrap(TrapType kind);

// A hunter's gear, in the order in which it unlocks.
std::vector<const GearParamater*> GearsOf(int moxtarId);

}  // namespace qb::GameDatas
