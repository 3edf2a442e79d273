/*
 * Builds the table of hunters' gear and picks out the rows of one hunter. Each row is written as a
 * call to Gear, which works out the hunter from the id and splits the list of skill exchanges into
 * three parallel tables through Each. The entries at one index of those tables belong together:
 * slot, new skill and grade. GearsOf filters by the hunter worked out in this way and does not
 * sort, so the order of the rows here is the order its callers see.
 */
#include "game/core/data/game_datas.h"

namespace qb::GameDatas {
namespace {

using enum GrowthType;
using enum GrowthGrade;

// One skill that a gear replaces, in the form in which the rows below are written. It exists only
// while the table is built, since the finished row keeps the three fields in separate tables. A
// gear lists from one exchange (gear 100) up to three (gear 1902).
struct Exchange {
  // The skill slot whose content is replaced. The rows use 0 to 3, and no gear names the same slot
  // twice.
  int slot;
  GrowthType kind;
  // Rows leave the grade out when it is low: {3, bananaDash} is low, while {2, attackDistance,
  // middle} names its grade. This must stay the last field, because the rows fill the fields by
  // position.
  GrowthGrade grade = low;
};

// Takes one field out of every exchange, in list order. The member pointer both selects the field
// and fixes the element type, so one function yields the tables of slots, kinds and grades. For
// gear 1901, written {2, randomPowerUp} and {3, randomPowerUp, hight}, the three calls give the
// slots 2 and 3, randomPowerUp twice, and the grades low and hight.
template <class Value>
Table<Value> Each(std::initializer_list<Exchange> exchanges, Value Exchange::*field) {
  // The values are copied into storage of their own, because the array behind an initializer list
  // lasts no longer than the call that wrote it, while the table stays for the whole run.
  std::vector<Value> values;
  // Nothing may be skipped or sorted here. The three tables of a gear are matched by index alone,
  // so each must have one entry for every exchange, in the same order.
  for (const Exchange& exchange : exchanges) values.push_back(exchange.*field);
  return Table<Value>(std::move(values));
}

// The hundreds of the id tell the hunter: gear 100 to 102 belongs to hunter 0.
GearParamater Gear(int id, int order, const char* name, const char* explain, std::initializer_list<Exchange> exchanges,
                   int coins, int stones) {
  // The integer division drops the last two digits: 2302 / 100 is 23, less 1 is hunter 22, and
  // 3602 gives hunter 35. An id below 100 would give -1, which is no hunter. The last digits do
  // not set the order, which is passed separately: gear 402 has order 1 and gear 401 order 2.
  // Every gear made here is of the kind that exchanges skills, so a gear of another kind would
  // need a function of its own.
  return {
      .id = id,
      .name = name,
      .moxtarId = id / 100 - 1,
      .orderId = order,
      .explain = explain,
      .gearType = GearParamater::GearType::exchangeSkill,
      .targetSkillSlotId = Each(exchanges, &Exchange::slot),
      .exchangeSkillType = Each(exchanges, &Exchange::kind),
      .exchangeSkillGrade = Each(exchanges, &Exchange::grade),
      .priceCoin = coins,
      .priceStone = stones,
  };
}

}  // namespace

// The rows of a hunter stand together and follow their order number, even where the ids do not:
// hunter 3 has 400, 402, 401, and hunter 22 has 2302, 2300, 2301. Sorting the table by id would
// therefore change the order that GearsOf gives. Names and texts repeat across hunters,
// GEAR_NAME_2 for one, so only the id identifies a gear. An id is not a position either, as the
// first row is already 100. Before changing an id, mind that its hundreds assign the gear to a
// hunter.
const Table<GearParamater> GearData = {
    Gear(100, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 3000, 10),
    Gear(101, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 5000, 30),
    Gear(102, 2, "GEAR_NAME_3", "GEAR_TEXT_3", {{3, bananaDash}}, 40000, 200),
    Gear(200, 0, "GEAR_NAME_4", "GEAR_TEXT_4", {{0, scaleDown}}, 5000, 30),
    Gear(201, 1, "GEAR_NAME_5", "GEAR_TEXT_3", {{2, attackDistance, middle}}, 10000, 60),
    Gear(202, 2, "GEAR_NAME_6", "GEAR_TEXT_3", {{3, spawnAICopyTwice}}, 40000, 200),
    Gear(300, 0, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 10000, 60),
    Gear(301, 1, "GEAR_NAME_7", "GEAR_TEXT_3", {{3, allPartyPowerUp}}, 20000, 120),
    Gear(302, 2, "GEAR_NAME_8", "GEAR_TEXT_3", {{3, berserk}}, 50000, 400),
    Gear(400, 0, "GEAR_NAME_9", "GEAR_TEXT_3", {{3, scaleDown, middle}}, 10000, 60),
    Gear(402, 1, "GEAR_NAME_10", "GEAR_TEXT_5", {{0, randomAvator_gear}}, 20000, 120),
    Gear(401, 2, "GEAR_NAME_11", "GEAR_TEXT_6", {{2, changeObjectNotSlow_gear}}, 50000, 400),
    Gear(500, 0, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 10000, 60),
    Gear(501, 1, "GEAR_NAME_12", "GEAR_TEXT_7", {{3, spawnAIAndChangeObject2}}, 20000, 120),
    Gear(502, 2, "GEAR_NAME_13", "GEAR_TEXT_8", {{3, changeObjectBanana_gear}}, 50000, 400),
    Gear(600, 0, "GEAR_NAME_14", "GEAR_TEXT_3", {{3, scaleDown, middle}}, 10000, 60),
    Gear(601, 1, "GEAR_NAME_15", "GEAR_TEXT_9", {{2, spawnAIAndChangeObject}}, 20000, 120),
    Gear(602, 2, "GEAR_NAME_16", "GEAR_TEXT_2", {{1, skillCoolDown}, {3, distanceSpeed}}, 50000, 400),
    Gear(700, 0, "GEAR_NAME_17", "GEAR_TEXT_4", {{0, scaleUp}}, 15000, 120),
    Gear(701, 1, "GEAR_NAME_18", "GEAR_TEXT_11", {{0, destractDash}}, 30000, 240),
    Gear(702, 2, "GEAR_NAME_19", "GEAR_TEXT_3", {{1, trapWallSG}}, 60000, 500),
    Gear(800, 0, "GEAR_NAME_20", "GEAR_TEXT_11", {{3, destractDash}}, 10000, 60),
    Gear(801, 1, "GEAR_NAME_21", "GEAR_TEXT_3", {{3, berserk}}, 20000, 120),
    Gear(802, 2, "GEAR_NAME_7", "GEAR_TEXT_3", {{3, allPartyPowerUp}}, 50000, 400),
    Gear(900, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(901, 1, "GEAR_NAME_22", "GEAR_TEXT_3", {{1, scaleUp}}, 10000, 60),
    Gear(902, 2, "GEAR_NAME_23", "GEAR_TEXT_3", {{3, randomPowerUp, hight}}, 40000, 200),
    Gear(1000, 0, "GEAR_NAME_24", "GEAR_TEXT_3", {{1, trapSlow}}, 10000, 60),
    Gear(1001, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{3, sensDistanceDetail_gear, hight}}, 20000, 120),
    Gear(1002, 2, "GEAR_NAME_25", "GEAR_TEXT_4", {{0, scaleDown, middle}}, 50000, 400),
    Gear(1100, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(1101, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{3, sensDistanceDetail_gear, middle}}, 10000, 60),
    Gear(1102, 2, "GEAR_NAME_26", "GEAR_TEXT_4", {{0, scaleDown}}, 40000, 200),
    Gear(1200, 0, "GEAR_NAME_77", "GEAR_TEXT_29", {{1, trapSlowAuto}}, 5000, 30),
    Gear(1201, 1, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 10000, 60),
    Gear(1202, 2, "GEAR_NAME_28", "GEAR_TEXT_4", {{0, scaleDown}}, 40000, 200),
    Gear(1300, 0, "GEAR_NAME_29", "GEAR_TEXT_3", {{2, attackDistance}}, 15000, 120),
    Gear(1301, 1, "GEAR_NAME_30", "GEAR_TEXT_3", {{3, scaleUp}}, 30000, 240),
    Gear(1302, 2, "GEAR_NAME_31", "GEAR_TEXT_3", {{2, randomWarp}}, 60000, 500),
    Gear(1400, 0, "GEAR_NAME_32", "GEAR_TEXT_3", {{1, scaleDown, middle}}, 10000, 60),
    Gear(1401, 1, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 50000, 400),
    Gear(1402, 2, "GEAR_NAME_33", "GEAR_TEXT_5", {{0, randomAvator_gear}}, 20000, 120),
    Gear(1500, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(1501, 1, "GEAR_NAME_34", "GEAR_TEXT_11", {{0, destractDash}}, 10000, 60),
    Gear(1502, 2, "GEAR_NAME_35", "GEAR_TEXT_3", {{3, distanceSpeed}}, 40000, 200),
    Gear(1600, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(1601, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{2, sensDistanceDetail_gear}}, 10000, 60),
    Gear(1602, 2, "GEAR_NAME_36", "GEAR_TEXT_5", {{0, randomAvator_gear}}, 40000, 200),
    Gear(1700, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(1701, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 10000, 60),
    Gear(1702, 2, "GEAR_NAME_37", "GEAR_TEXT_13", {{0, trapDash}}, 40000, 200),
    Gear(1800, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(1801, 1, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 10000, 60),
    Gear(1802, 2, "GEAR_NAME_38", "GEAR_TEXT_3", {{3, trapBurning}}, 40000, 200),
    Gear(1900, 0, "GEAR_NAME_39", "GEAR_TEXT_5", {{0, randomAvator_gear}}, 5000, 30),
    Gear(1901, 1, "GEAR_NAME_40", "GEAR_TEXT_2", {{2, randomPowerUp}, {3, randomPowerUp, hight}}, 10000, 60),
    Gear(1902, 2, "GEAR_NAME_41", "GEAR_TEXT_15",
         {{0, randomAvator_gear}, {2, randomPowerUp}, {3, randomPowerUp, hight}}, 40000, 200),
    Gear(2000, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 5000, 30),
    Gear(2001, 1, "GEAR_NAME_42", "GEAR_TEXT_3", {{1, scaleUp}}, 10000, 60),
    Gear(2002, 2, "GEAR_NAME_43", "GEAR_TEXT_3", {{2, skillCoolDown, middle}}, 40000, 200),
    Gear(2100, 0, "GEAR_NAME_44", "GEAR_TEXT_16", {{2, jammingMapDash_gear, middle}}, 15000, 120),
    Gear(2101, 1, "GEAR_NAME_45", "GEAR_TEXT_3", {{3, invalidTrap}}, 30000, 240),
    Gear(2102, 2, "GEAR_NAME_46", "GEAR_TEXT_17", {{2, jammingMapInvalidItem_gear, middle}}, 60000, 500),
    Gear(2200, 0, "GEAR_NAME_47", "GEAR_TEXT_3", {{1, superGoldenFist}}, 1000, 1),
    Gear(2201, 1, "GEAR_NAME_48", "GEAR_TEXT_3", {{3, spawnGoldenBanana}}, 1000, 5),
    Gear(2202, 2, "GEAR_NAME_49", "GEAR_TEXT_18", {{0, offAttachParticle}, {3, selfInvisibleSlow}}, 30000, 200),
    Gear(2302, 0, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 15000, 120),
    Gear(2300, 1, "GEAR_NAME_50", "GEAR_TEXT_3", {{1, trapBurning}}, 30000, 240),
    Gear(2301, 2, "GEAR_NAME_51", "GEAR_TEXT_3", {{2, trapBanana}}, 60000, 500),
    Gear(2400, 0, "GEAR_NAME_2", "GEAR_TEXT_10", {{1, sensDistanceDetail_gear}}, 10000, 60),
    Gear(2401, 1, "GEAR_NAME_52", "GEAR_TEXT_4", {{0, scaleUp}}, 20000, 120),
    Gear(2402, 2, "GEAR_NAME_53", "GEAR_TEXT_19", {{2, treasureJumpNearWide_gear}}, 50000, 400),
    Gear(2500, 0, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 15000, 120),
    Gear(2501, 1, "GEAR_NAME_46", "GEAR_TEXT_17", {{3, jammingMapInvalidItem_gear, hight}}, 30000, 240),
    Gear(2502, 2, "GEAR_NAME_54", "GEAR_TEXT_20", {{0, ScaleUpCityOrLab}}, 60000, 500),
    Gear(2600, 0, "GEAR_NAME_55", "GEAR_TEXT_17", {{1, jammingMapInvalidItem_gear}}, 30000, 200),
    Gear(2601, 1, "GEAR_NAME_56", "GEAR_TEXT_21", {{0, addPassiveEffect_0}}, 50000, 300),
    Gear(2602, 2, "GEAR_NAME_57", "GEAR_TEXT_22", {{2, berserkNotStun_gear}}, 70000, 600),
    Gear(2700, 0, "GEAR_NAME_58", "GEAR_TEXT_3", {{3, bananaDash}}, 15000, 120),
    Gear(2701, 1, "GEAR_NAME_59", "GEAR_TEXT_3", {{1, trapSlow}}, 30000, 240),
    Gear(2702, 2, "GEAR_NAME_60", "GEAR_TEXT_2", {{1, attackDistance}, {3, berserk}}, 60000, 500),
    Gear(2800, 0, "GEAR_NAME_54", "GEAR_TEXT_20", {{0, ScaleUpCityOrLab}}, 30000, 200),
    Gear(2801, 1, "GEAR_NAME_61", "GEAR_TEXT_19", {{2, pointWarpSetWide_gear}}, 50000, 300),
    Gear(2802, 2, "GEAR_NAME_62", "GEAR_TEXT_24", {{2, pointWarpSetAndBerserk_gear}}, 70000, 600),
    Gear(2900, 0, "GEAR_NAME_63", "GEAR_TEXT_3", {{1, randomPowerUp}}, 15000, 120),
    Gear(2901, 1, "GEAR_NAME_64", "GEAR_TEXT_3", {{3, berserk}}, 30000, 240),
    Gear(2902, 2, "GEAR_NAME_65", "GEAR_TEXT_19", {{3, nearWarpWide_gear}}, 60000, 500),
    Gear(3000, 0, "GEAR_NAME_1", "GEAR_TEXT_1", {{0, punchAssist_gear}}, 10000, 60),
    Gear(3001, 1, "GEAR_NAME_66", "GEAR_TEXT_25", {{3, cunningMapEye}}, 20000, 120),
    Gear(3002, 2, "GEAR_NAME_67", "GEAR_TEXT_26", {{3, cunningMapAll}}, 50000, 400),
    Gear(3100, 0, "GEAR_NAME_68", "GEAR_TEXT_27", {{1, burningWide_gear}}, 30000, 200),
    Gear(3101, 1, "GEAR_NAME_69", "GEAR_TEXT_3", {{2, trapBurning}}, 50000, 300),
    Gear(3102, 2, "GEAR_NAME_70", "GEAR_TEXT_3", {{3, speed, middle}}, 70000, 600),
    Gear(3200, 0, "GEAR_NAME_71", "GEAR_TEXT_3", {{1, burning}}, 15000, 120),
    Gear(3201, 1, "GEAR_NAME_72", "GEAR_TEXT_3", {{3, changeObject}}, 30000, 240),
    Gear(3202, 2, "GEAR_NAME_73", "GEAR_TEXT_3", {{3, trapWall}}, 60000, 500),
    Gear(3300, 0, "GEAR_NAME_74", "GEAR_TEXT_3", {{3, attackDistance, hight}}, 15000, 120),
    Gear(3301, 1, "GEAR_NAME_37", "GEAR_TEXT_13", {{0, trapDash}}, 30000, 240),
    Gear(3302, 2, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 60000, 500),
    Gear(3400, 0, "GEAR_NAME_75", "GEAR_TEXT_28", {{0, changeMatchingIcon}}, 15000, 120),
    Gear(3401, 1, "GEAR_NAME_76", "GEAR_TEXT_3", {{2, berserk}}, 30000, 240),
    Gear(3600, 0, "GEAR_NAME_27", "GEAR_TEXT_12", {{0, trapperEye}}, 15000, 120),
    Gear(3601, 1, "GEAR_NAME_77", "GEAR_TEXT_29", {{1, trapBlindAuto}}, 30000, 240),
    Gear(3602, 2, "GEAR_NAME_78", "GEAR_TEXT_2", {{1, attackStunTime, middle}, {2, changeAttack}}, 60000, 500),
};

// Goes through the whole table on each call and gives pointers to its rows, not copies. The table
// is constant and lasts as long as the program, so callers may keep the pointers and must not
// delete them.
std::vector<const GearParamater*> GearsOf(int moxtarId) {
  // The number of results varies, so callers should not count on three: hunter 33 has two gears,
  // and hunter 34, like any number without rows, gives an empty list. For hunter 3 the result is
  // 400, 402, 401, just as the rows stand.
  return GearData.Where([moxtarId](const GearParamater& gear) { return gear.moxtarId == moxtarId; });
}

}  // namespace qb::GameDatas
