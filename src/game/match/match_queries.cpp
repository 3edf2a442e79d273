// What the computer players, and a few skills, ask about the stage and who is where on it.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

// Says whether hunters whose unit has isHide set are part of the answer. LeftOut is for questions
// that must not give a hidden hunter away; the default counts them.
enum class Hidden { Counted, LeftOut };

// Seats without a unit are skipped, so the result can be shorter than the number of hunters, or
// empty. The positions are a snapshot and do not follow the units.
std::vector<Vec3> HunterPositions(const InGameManager& match, Hidden hidden = Hidden::Counted) {
  std::vector<Vec3> positions;
  for (const auto& [senderId, seat] : match.playerDatas) {
    const Ref<UnitController> unit = seat.Unit();
    if (seat->isMoxtar && unit && (hidden == Hidden::Counted || !unit->isHide)) positions.push_back(seat.Position());
  }
  return positions;
}

// The result is a copy, so callers can sort it and erase from it without disturbing the stage's
// own list.
std::vector<Vec3> PositionsOf(const std::vector<Ref<Node>>& points) {
  std::vector<Vec3> positions;
  for (const Ref<Node>& point : points) positions.push_back(point->Position());
  return positions;
}

// Squared distances sort in the same order as real ones and need no root. Limits compared with
// them must therefore be squared too. The origin is held by value, so the function can outlive
// this call.
auto SqrDistanceTo(Vec3 origin) {
  return [origin](Vec3 position) { return SqrDistance(position, origin); };
}

// A silhouette is never switched on for a survivor who hides, but it can always be switched off.
bool MaySwitchSilhouette(const Seat& survivor, bool isOn) {
  return survivor && survivor->enemyCubeController && !(isOn && survivor->enemyCubeController->isHide);
}

}  // namespace

Vec3 InGameManager::GetRandomHumanEscapePosition() const {
  const auto& points = gameStageController->humanEscapePositions;
  return At(points, Random::Range(0, Count(points)))->Position();
}

Vec3 InGameManager::GetNearTreasurePosition(Vec3 playerPos) const {
  return gameStageController->GetNearTreasurePosition(playerPos);
}

Vec3 InGameManager::GetFarTreasurePosition(Vec3 playerPos) const {
  return gameStageController->GetFarTreasurePosition(playerPos);
}

int InGameManager::GetNearLandMarkId(Vec3 pos) const { return gameStageController->GetNearLandMarkObjectId(pos); }

// The points come nearest first, three at most and fewer when the stage has fewer distinct
// distances.
std::vector<Vec3> InGameManager::GetNearItemPositionsBest3(Vec3 position) const {
  std::vector<Vec3> points = PositionsOf(gameStageController->itemSpawnPositions);
  const auto sqrDistance = SqrDistanceTo(position);
  std::ranges::stable_sort(points, {}, sqrDistance);
  const auto isAsFar = [&](Vec3 a, Vec3 b) { return sqrDistance(a) == sqrDistance(b); };
  // After the sort, points equally far away are neighbours, and only the first of them in stage
  // order stays. Squared distances of 4, 4, 9 and 16 give the points at 4, 9 and 16. Without the
  // sort, unique would miss equals that lie apart.
  points.erase(std::unique(points.begin(), points.end(), isAsFar), points.end());
  points.resize(std::min<size_t>(points.size(), 3));
  return points;
}

std::vector<Vec3> InGameManager::GetAroundEscapePositions(Vec3 currentPosition, float distance) const {
  std::vector<Vec3> points = PositionsOf(gameStageController->humanEscapePositions);
  // A point exactly at the distance is dropped: with a distance of 10, the squared value must be
  // below 100.
  std::erase_if(points, [&](Vec3 point) { return SqrDistance(point, currentPosition) >= distance * distance; });
  return points;
}

// A larger sum means a place farther from the hunters as a whole. Hunters 3 and 4 away give 9 + 16
// = 25. Hidden hunters are left out, and with none to count each sum is 0.
OrderedMap<Vec3, float> InGameManager::AdditionMoxtarDistanceToPositions(std::span<const Vec3> positions) const {
  const std::vector<Vec3> hunters = HunterPositions(*this, Hidden::LeftOut);
  OrderedMap<Vec3, float> sums;
  for (const Vec3 position : positions) {
    // The sum starts at 0 even if the position was seen before, so a repeated position is worked
    // out again and not doubled.
    float& sum = sums[position] = 0;
    for (const Vec3 hunter : hunters) sum += SqrDistance(position, hunter);
  }
  return sums;
}

// Nearest first, hidden hunters included. A distanceLimit of 0 means no limit, and a hunter
// exactly at the limit stays in the list.
std::vector<Vec3> InGameManager::GetNearMoxtarPositionRanking(Vec3 currentPosition, float distanceLimit) const {
  std::vector<Vec3> hunters = HunterPositions(*this);
  if (distanceLimit != 0) {
    std::erase_if(hunters,
                  [&](Vec3 hunter) { return SqrDistance(hunter, currentPosition) > distanceLimit * distanceLimit; });
  }
  std::ranges::stable_sort(hunters, {}, SqrDistanceTo(currentPosition));
  return hunters;
}

Ref<EnemyCubeController> InGameManager::GetNearestSurvivor(Vec3 currentPosition) const {
  Ref<EnemyCubeController> nearest;
  // This starting value is squared as well, so it reaches about 31,600 units.
  float nearestSqrDistance = 1e9f;
  for (const auto& [senderId, seat] : playerDatas) {
    // The player's own seat has no enemyCubeController, so only remote survivors can be found, and
    // hidden ones are passed over. If nobody is left, the result is null.
    if (seat->isMoxtar || !seat->enemyCubeController || seat->enemyCubeController->isHide) continue;
    // The strict comparison keeps the earlier seat when two are equally near.
    if (const float sqrDistance = SqrDistance(seat.Position(), currentPosition); sqrDistance < nearestSqrDistance) {
      nearest = seat->enemyCubeController;
      nearestSqrDistance = sqrDistance;
    }
  }
  return nearest;
}

// A hunter exactly at the distance counts, and so does a hidden one.
bool InGameManager::CheckMoxtarInDistance(Vec3 currentPosition, float checkDistance) const {
  return std::ranges::any_of(HunterPositions(*this), [&](Vec3 hunter) {
    return SqrDistance(hunter, currentPosition) <= checkDistance * checkDistance;
  });
}

// One line is cast to each hunter with both ends raised to eye level. It counts if what it hits
// carries the tracker tag, so a wall in the way, or no hit, does not. The hit need not be the
// hunter aimed at: two standing in one line can both count.
int InGameManager::GetHitRaycastMoxtarCount(Vec3 startPosition) const {
  const Vec3 eyeLevel = UP * Define::LINE_CAST_HEIGHT;
  return static_cast<int>(std::ranges::count_if(HunterPositions(*this), [&](Vec3 hunter) {
    const auto hit = Physics::Linecast(startPosition + eyeLevel, hunter + eyeLevel, layer::DEFAULT_QUERY_MASK);
    return hit && hit->collider->GetNode().HasTag(tag::TRACKER);
  }));
}

void InGameManager::ChangeTargetPositionAI(int stampId) {
  // The stamp's number is also the landmark's, from 0 up to and including stamp_5. Other numbers,
  // and clients that do not command the computer players, are ignored.
  if (!isEnemyAICommander || stampId < 0 || stampId > static_cast<int>(Define::StampImageType::stamp_5)) return;
  const Vec3 landmark = gameStageController->GetLandMarkObjectPosition(stampId);
  for (const Seat& seat : playerDatas.Values()) {
    // Only computer hunters are redirected; survivors and human players keep their own course.
    if (seat->isAI && seat->isMoxtar && seat->enemyCubeController)
      seat->enemyCubeController->ChangeAITargetPosition(landmark);
  }
}

void InGameManager::ChangeSurvivorHideSilhouette(bool isOn) {
  if (!MaySwitchSilhouette(humanUnit, isOn)) return;
  humanUnit->enemyCubeController->ChangeHideSilhouette(isOn, Define::SilhouetteColorType::red);
}

// The gate looks at humanUnit alone. Once it opens, the seats that are not hunters and have a
// remote controller are all switched together.
void InGameManager::ChangeAllSurvivorHideSilhouette(bool isOn) {
  if (!MaySwitchSilhouette(humanUnit, isOn)) return;
  for (const auto& [senderId, seat] : playerDatas) {
    if (seat->isMoxtar || !seat->enemyCubeController) continue;
    seat->enemyCubeController->ChangeHideSilhouette(isOn, Define::SilhouetteColorType::red);
  }
}

}  // namespace qb
