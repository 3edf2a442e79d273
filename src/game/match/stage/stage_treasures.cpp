// The stage's treasures and landmarks.
#include <array>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr int FUIN_MIN_TENSION = 2;
// From that tension level up: the highest draw, of 0 to 99, that seals the treasure.
constexpr std::array FUIN_THRESHOLDS{40, 60, 80, 100};
constexpr int FUIN_BARRED_TEAM_SIZE = 3;

Vec3 PositionOf(const Node& node) { return node.Position(); }
Vec3 PositionOf(const Component& component) { return component.GetNode().Position(); }

// The first of the things whose distance from `position` no other's is `better` than; 0 when there are none.
template <class T, class Better>
int IndexByDistance(const std::vector<Ref<T>>& things, Vec3 position, Better better) {
  // The squared distance orders things just as the distance does, and needs no root.
  const auto distance = [&](const Ref<T>& thing) { return SqrDistance(PositionOf(*thing), position); };
  // With std::greater the "minimum" is the farthest thing. On an empty list the iterator
  // difference is 0, an index that names nothing.
  return static_cast<int>(std::ranges::min_element(things, better, distance) - things.begin());
}

// Counts seats that hold a room pass; from three up, a room match counts as a team's and bars the
// seal.
bool IsTeamMatch(const InGameManager& match) {
  const auto hasPass = [](const Seat& seat) { return !seat->roomPass.empty(); };
  return match.matchingMode == Define::MatchingMode::Room &&
         std::ranges::count_if(match.playerDatas.Values(), hasPass) >= FUIN_BARRED_TEAM_SIZE;
}

}  // namespace

// Hidden treasures stay, since the queries below go on measuring to them.
void GameStageController::SetupTreasure(bool isHideAllTreasure) {
  // The place in the list becomes the treasure's id, which its landmark shares by index.
  for (int id = 0; id < Count(treasures); ++id) {
    treasures[id]->GetNode().SetParent(&GetNode());
    treasures[id]->Initialize(id);
    // Must follow Initialize, which switches the node on again.
    if (isHideAllTreasure) treasures[id]->GetNode().SetActive(false);
  }
}

void GameStageController::SetUpTresureFuin() {
  for (int id = 0; id < Count(treasures); ++id) {
    // Each call draws anew, so the answer is acted on here rather than asked for a second time.
    if (CheckSpawnFuinTreasure(id)) treasures[id]->OpenFuinEffect();
  }
}

bool GameStageController::CheckSpawnFuinTreasure(int treasureId) const {
  const InGameManager& match = *InGameManager::Instance();
  // Only the treasure whose id equals the stage's can be sealed, so a stage has at most one seal,
  // and only when the match's isEscaper is set.
  if (!match.isEscaper || treasureId != stageId) return false;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // A stage already in the profile's progress gets no further seal.
  if (Contains(profile.GetFuinProgress(), stageId)) return false;
  if (match.matchingMode == Define::MatchingMode::Custom || IsTeamMatch(match)) return false;
  const int step = profile.GetTensionLevel() - FUIN_MIN_TENSION;
  // Level 2 gives step 0, where draws 0 to 40 seal: 41 chances in 100. Level 5 gives step 3, whose
  // threshold of 100 no draw exceeds, so it always seals. Levels outside 2 to 5 have no entry and
  // never do.
  return HasIndex(FUIN_THRESHOLDS, step) && Random::Range(0, 100) <= FUIN_THRESHOLDS[step];
}

void GameStageController::ReleaseTreasure(int treasureId) { At(treasures, treasureId)->ReleaseTreasure(); }

void GameStageController::ReleaseTreasureAll() {
  // The ids are gathered before the first release, so the flags that change on the way do not
  // disturb the loop, and treasures released earlier are not released twice.
  for (const int id : GetNonReleaseTreasureIds()) ReleaseTreasure(id);
}

int GameStageController::GetTreasureCount() const { return Count(treasures); }

Node& GameStageController::GetTreasureTransform(int treasureId) const {
  return At(treasures, treasureId)->GetGemObject();
}

std::vector<int> GameStageController::GetNonReleaseTreasureIds() const {
  std::vector<int> ids;
  for (int id = 0; id < Count(treasures); ++id) {
    if (!treasures[id]->isReleased) ids.push_back(id);
  }
  return ids;
}

int GameStageController::GetNearTreasureId(Vec3 position) const {
  return IndexByDistance(treasures, position, std::less());
}

int GameStageController::GetFarTreasureId(Vec3 position) const {
  return IndexByDistance(treasures, position, std::greater());
}

Vec3 GameStageController::GetNearTreasurePosition(Vec3 position) const {
  // The treasure is chosen by its own position, but the answer is where the landmark with the same
  // id stands. The two can differ, so the result is not the treasure's place.
  return GetLandMarkObjectPosition(GetNearTreasureId(position));
}

Vec3 GameStageController::GetFarTreasurePosition(Vec3 position) const {
  return GetLandMarkObjectPosition(GetFarTreasureId(position));
}

int GameStageController::GetNearLandMarkObjectId(Vec3 position) const {
  return IndexByDistance(landMarkObjects, position, std::less());
}

}  // namespace qb
