/*
 * Turns plain numbers from a peer into typed values that the game can use. Each function returns
 * its value only if it lies in range and otherwise throws BadMessage, so callers should check
 * before they change anything.
 */
#include "game/net/room_message.h"

#include "game/core/data/game_datas.h"

namespace qb::checked {
namespace {

constexpr float MAX_VECTOR_LENGTH = 100'000;
constexpr int MAX_LEVEL = 3;

template <class Kind>
Kind UpTo(Kind last, int value, const char* otherwise) {
  // Both ends count as valid: Level(0) and Level(3) pass, Level(-1) and Level(4) throw. For ids,
  // the last record sets the upper end.
  Require(value >= 0 && value <= static_cast<int>(last), otherwise);
  return static_cast<Kind>(value);
}

}  // namespace

Vec3 Vector(Vec3 value) {
  Require(Length(value) < MAX_VECTOR_LENGTH, "a vector is out of this world");  // NaN fails this too
  return value;
}

int MoxtarId(int id) { return UpTo(GameDatas::MoxtarDatas.Last().id, id, "unknown hunter"); }
int SurvivorId(int id) { return UpTo(GameDatas::SurvivorDatas.Last().id, id, "unknown survivor"); }
int Level(int level) { return UpTo(MAX_LEVEL, level, "impossible level"); }
GrowthType Growth(int kind) { return UpTo(GrowthType::spawnWallSGOnTrap, kind, "unknown skill"); }
GrowthGrade Grade(int grade) { return UpTo(GrowthGrade::hight, grade, "unknown grade"); }
ItemBuffType ItemBuff(int kind) { return UpTo(ItemBuffType::changeByChangeAttack, kind, "unknown buff"); }

Define::PersistenceBuffType PersistenceBuff(int kind) {
  return UpTo(Define::PersistenceBuffType::Shield, kind, "unknown lasting buff");
}

}  // namespace qb::checked
