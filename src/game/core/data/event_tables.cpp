/*
 * Defines the four event tables without rows and without const, so rows can be assigned later.
 */
#include "game/core/data/game_datas.h"

namespace qb::GameDatas {

Table<KanbanScheduleParamter> KanbanScheduleData;
Table<KanbanScheduleParamter> TopKanbanScheduleData;
Table<CollaboScheduleParamter> CollaboScheduleData;
Table<CollaboRewardParamter> CollaboRewardData;

}  // namespace qb::GameDatas
