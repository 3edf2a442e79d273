// One seed gives one match. A seeded offline match in each role on every stage is written down as its course: where
// every unit stands at fixed steps, the steps at which anything countable changes, and the result. Its digest must be
// the one kept in match_courses.txt, in every build: a change of speed, distance, timing or draw moves it.
//
// A change that moves a course on purpose rewrites the kept digests in the same commit:
//
//   REWRITE_MATCH_COURSES=1 ctest --test-dir build/release -R MatchCourse
//
// Each run also leaves the courses themselves in the build folder's match_courses/, one file for each match, so that
// two builds or two commits can be compared line by line to find the first step at which they part.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/cipher.h"
#include "engine/world/world.h"
#include "game/core/data/game_datas.h"
#include "game/match/stage/trap_controller.h"
#include "game/unit/unit_controller.h"
#include "support/match_fixture.h"
#include "support/scripted_player.h"

namespace qb {
namespace {

using Role = MatchSetup::Role;

constexpr int FRAMES_BETWEEN_POSES = 30;  // at 60 frames a second
constexpr float LONGEST_MATCH_SECONDS = Define::GAME_TIME + 20;
constexpr float AFTERMATH_SECONDS = 3;  // the survivor's flight is measured after a catch

// Beside this source file. Relative, that path starts at the build folder, where the tests run.
std::filesystem::path KeptDigests() { return std::filesystem::path(__FILE__).replace_filename("match_courses.txt"); }

// Floats with as many digits as tell them apart, so that the course shows the smallest change.
std::string Exact(Vec3 point) { return fmt::format("{:.9g} {:.9g} {:.9g}", point.x, point.y, point.z); }

// What a player could count on the stage and the units: it changes only when something happens.
std::string Counts() {
  const InGameManager& match = MatchView::Match();
  std::string counts = fmt::format("traps {} items {} treasures {} seats {} |", match.traps.size(),
                                   match.spawnedItems.size(), match.releaseTreasureCount, match.playerDatas.Count());
  for (const Seat& seat : match.playerDatas.Values()) {
    const Ref<UnitController> unit = seat.Unit();
    if (!unit) {
      counts += " gone";
      continue;
    }
    counts += fmt::format(" L{}{}{}{}{}{}", unit->moxtarLevel, unit->isStun ? "s" : "", unit->isDown ? "d" : "",
                          unit->isHide ? "h" : "", unit->isSuperMode ? "S" : "", unit->isRagdoll ? "r" : "");
  }
  return counts;
}

std::string Poses() {
  std::vector<std::string> poses;
  for (const Seat& seat : MatchView::Match().playerDatas.Values()) poses.push_back(Exact(seat.Position()));
  return fmt::format("{}", fmt::join(poses, " | "));
}

std::string Result() {
  const InGameManager& match = MatchView::Match();
  const char* ending = match.isMoxtarWin ? "a catch" : match.isTechnicalWin ? "all treasures" : "time up";
  return fmt::format("{} after {:.2f} s, {} treasures, a flight of {}", ending, match.countTime,
                     match.releaseTreasureCount, match.humanJumpDistance);
}

struct Course {
  std::string name;
  std::string text;     // every line of it
  std::string summary;  // the digest and the result
};

Course Play(int stageId, Role role, uint64_t seed) {
  GameDriver game({.seed = seed, .isWatched = false});
  StartOfflineMatch(game, {.role = role,
                           .stageId = stageId,
                           .heldItemId = 1 + static_cast<int>(seed % 8),
                           .until = MatchSetup::Phase::Start});
  ScriptedPlayer player(seed);
  std::ostringstream text;
  std::string lastCounts;
  const auto write = [&] {
    const int64_t frame = Time::FrameCount();
    if (std::string counts = Counts(); counts != lastCounts) text << frame << " " << (lastCounts = counts) << "\n";
    if (frame % FRAMES_BETWEEN_POSES == 0) text << frame << " at " << Poses() << "\n";
  };
  game.RunUntil(
      [&] {
        player.Act();
        write();
        return MatchView::Match().isEndGame;
      },
      LONGEST_MATCH_SECONDS);
  player.LiftFingers();
  game.RunSeconds(AFTERMATH_SECONDS);
  write();
  text << Result() << "\n";

  Course course{fmt::format("stage{}_{}", stageId, role == Role::Hunter ? "hunter" : "survivor"), text.str()};
  course.summary = fmt::format("{} {} {}", course.name, Hash128::Compute(course.text).ToString(), Result());
  return course;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

TEST(MatchCourse, EachStageInEachRoleGoesAsKept) {
  std::vector<std::string> summaries;
  std::filesystem::create_directories("match_courses");
  uint64_t seed = 1;
  for (const GameStageParamter& stage : GameDatas::GameStageDatas) {
    for (const Role role : {Role::Hunter, Role::Survivor}) {
      const Course course = Play(stage.id, role, seed++);
      std::ofstream("match_courses/" + course.name + ".txt") << course.text;
      summaries.push_back(course.summary);
    }
  }

  if (std::getenv("REWRITE_MATCH_COURSES")) {
    std::ofstream file(KeptDigests());
    file << "# stage and role, the digest of its course, and its result. See match_course_test.cpp.\n";
    for (const std::string& summary : summaries) file << summary << "\n";
    ASSERT_TRUE(file.good()) << "cannot write " << KeptDigests();
    GTEST_SKIP() << "rewrote " << KeptDigests();
  }
  const std::vector<std::string> kept = ReadLines(KeptDigests());
  SCOPED_TRACE(
      fmt::format("If a change moves a match on purpose, rewrite {} with REWRITE_MATCH_COURSES=1; if not, "
                  "compare match_courses/ with that of a build that agrees",
                  KeptDigests().string()));
  ASSERT_EQ(kept.size(), summaries.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], summaries[i]) << "the match no longer goes as kept";
}

}  // namespace
}  // namespace qb
