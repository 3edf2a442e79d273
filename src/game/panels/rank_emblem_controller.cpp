/*
 * Draws a battle rank's emblem, section number and tension blaze from plain numbers, holding each
 * within what can be shown.
 */
#include "game/panels/rank_emblem_controller.h"

#include <iterator>

#include "engine/ui/image.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/number_display_controller.h"

namespace qb {
namespace {

constexpr float TENSION_SCALES[] = {0.6f, 0.7f, 0.8f, 0.9f, 1};  // from level 1

}  // namespace

void RankEmblemController::Init(int rankId, int rankSection, int tensionLevel) {
  rankEmblem->SetSprite(emblemAtlas->GetSprite("emblem_" + std::to_string(rankId)));

  const BattleRankParamter* rank = GameDatas::BattleRankData.FindById(rankId);
  emblemNum->GetNode().SetActive(rank != nullptr);
  // For a rank with 5 sections, 9 shows as 5 and 0 as 1.
  if (rank) emblemNum->SetValue(Clamp(rankSection, 1, rank->section));

  // The range is tested before the table is read: level 3 takes the entry at 2, a scale of 0.8.
  const bool isTense = tensionLevel >= 1 && tensionLevel <= std::ssize(TENSION_SCALES);
  if (isTense) tensionParticle->SetLocalScale({Vec2(TENSION_SCALES[tensionLevel - 1]), 0});
  tensionParticle->SetActive(isTense);
}

}  // namespace qb
