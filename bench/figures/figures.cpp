/*
 * Each measuring function sets up its own game, times part of its work and prints the results
 * through Print. Matches are played by ScriptedPlayer, either with no window in MeasureMatches or
 * picture by picture through WindowedGame, whose PlayStage gathers load and frame times for
 * MeasureWindow to condense. MeasureStartUp runs the real game loop and ends it from the per-frame
 * callback, while MeasureProfileSave times a run of coin changes. Details for each stage go to
 * stderr, apart from the figures on stdout.
 */
#include "figures.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <numeric>

#include "app/frame_pacer.h"
#include "app/game_loop.h"
#include "engine/audio/mixer.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/world/scenes.h"
#include "game/core/data/game_datas.h"
#include "game/home/out_game_manager.h"
#include "game/profile/player_data_manager.h"
#include "scenes/boot.h"
#include "support/match_fixture.h"
#include "support/process_usage.h"
#include "support/scripted_player.h"

namespace qb::figures {
namespace {

using Role = MatchSetup::Role;

constexpr size_t FRAMES_IN_EACH_ROLE = 600;
constexpr int PROFILE_SAVES = 5000;

void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

MatchSetup SetupFor(int stageId, Role role) {
  return {.role = role, .stageId = stageId, .moxtarLevel = Define::MOXTAR_LEVEL_MAX, .until = MatchSetup::Phase::Start};
}

Window::Options WindowOptions() {
  return {.title = "Quellbrook", .isOffscreen = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")};
}

// The game in a window, with its sound, under a loop that never sleeps.
class WindowedGame {
 public:
  // The load times are the worse of the two roles, each taken on its own; cpuSeconds and
  // frameSeconds gather both roles, so a stage has 1200 frames at most.
  struct StageRun {
    double loadSeconds = 0;
    double loadCpuSeconds = 0;
    double cpuSeconds = 0;
    std::vector<double> frameSeconds;
  };

  // Like a player, it comes by way of the home screen, whose cost belongs to the start-up.
  WindowedGame() {
    World::Get<Mixer>().SetDevice(SoundDevice::Open());
    game.Open(FIRST_SCENE);
    RunFrame();
  }

  StageRun PlayStage(int stageId) {
    StageRun run;
    for (const Role role : {Role::Hunter, Role::Survivor}) {
      // The load counts all the work up to the first picture: the match's screens, the stage, its meshes and the units.
      const Clock::time_point start = Clock::now();
      const double cpuAtLoad = usage::CpuSeconds();
      StartOfflineMatch(game, SetupFor(stageId, role));
      RunFrame();
      run.loadCpuSeconds = std::max(run.loadCpuSeconds, usage::CpuSeconds() - cpuAtLoad);
      run.loadSeconds = std::max(run.loadSeconds, SecondsSince(start));

      // What comes before the match's tracker starts is run without pictures and stays out of the
      // frame and CPU times.
      game.RunUntil([] { return MatchView::Match().IsStartGameTracker(); });
      ScriptedPlayer player;
      const double cpuAtStart = usage::CpuSeconds();
      for (size_t frame = 0; frame < FRAMES_IN_EACH_ROLE && !MatchView::Match().isEndGame; ++frame) {
        player.Act();
        run.frameSeconds.push_back(RunFrame());
      }
      run.cpuSeconds += usage::CpuSeconds() - cpuAtStart;
      player.LiftFingers();
    }
    return run;
  }

 private:
  // Edges are smoothed whenever the game's own pacer would find the time for that.
  double RunFrame() {
    const Clock::time_point start = Clock::now();
    renderer.SetSmoothEdges(pacer.HasTimeToSpare());
    game.RunFrames();
    renderer.Draw();
    window.Present();
    glFinish();
    // The pacer gets an imagined clock on which frames start a sixtieth of a second apart, plus
    // the real time worked. Work of 4 ms thus counts as about a quarter of a period, although the
    // loop starts the next frame at once. On the real clock the pacer would find no idle time and
    // take the load for full.
    pacedStart = pacer.Next(pacedStart + (Clock::now() - start), 60).start;
    return SecondsSince(start);
  }

  // Members are destroyed in reverse, so the renderer goes before the window and the window before
  // the game.
  GameDriver game;
  Window window{WindowOptions()};
  Renderer renderer;
  Clock::time_point pacedStart;
  FramePacer pacer{pacedStart};
};

// False until the home screen's manager exists; after that, one reachable button anywhere under
// the scene roots is enough.
bool DoesHomeTakeTaps() {
  if (!OutGameManager::Instance()) return false;
  return std::ranges::any_of(Scenes::Roots(), [](const Node* root) {
    return std::ranges::any_of(root->GetAllInChildren<ui::Button>(),
                               [](const Ref<ui::Button>& button) { return GameDriver::CanReach(*button); });
  });
}

}  // namespace

void MeasureMatches() {
  GameDriver game({.isWatched = false});
  double playedSeconds = 0;
  double cpuSeconds = 0;
  for (const GameStageParamter& stage : GameDatas::GameStageDatas) {
    for (const Role role : {Role::Hunter, Role::Survivor}) {
      StartOfflineMatch(game, SetupFor(stage.id, role));
      const double cpuAtStart = usage::CpuSeconds();
      ScriptedPlayer().PlayToTheEnd(game);
      const double cpu = usage::CpuSeconds() - cpuAtStart;
      const double played = MatchView::Match().countTime;
      fmt::print(stderr, "  stage {}: a match of {:.0f} s at {:.0f} times its speed\n", stage.id, played, played / cpu);
      playedSeconds += played;
      cpuSeconds += cpu;
    }
  }
  // A ratio of sums, so slow matches weigh more than in a mean of ratios: 150 s played in 3 s and
  // 150 s in 1 s give 75, not 100.
  Print("match_speedup", playedSeconds / cpuSeconds);
  Print("match_peak_mib", usage::PeakMib());
}

void MeasureWindow() {
  WindowedGame game;
  double lowestRate = std::numeric_limits<double>::infinity();
  double lateFrameSeconds = 0;
  double longestLoad = 0;
  for (const GameStageParamter& stage : GameDatas::GameStageDatas) {
    auto [loadSeconds, loadCpuSeconds, cpuSeconds, frames] = game.PlayStage(stage.id);
    std::ranges::sort(frames);
    const auto count = static_cast<double>(frames.size());
    const double rate = count / std::reduce(frames.begin(), frames.end());
    // Of 1200 sorted frames this takes index 1188, which leaves 11 after it. It needs the sort
    // above and at least one frame.
    const double late = frames[frames.size() * 99 / 100];
    fmt::print(stderr, "  stage {}: loads in {:.2f} s, with {:.2f} s of CPU; ", stage.id, loadSeconds, loadCpuSeconds);
    fmt::print(stderr, "{:.0f} frames a second, 99 % within {:.1f} ms, {:.1f} ms of CPU each\n", rate, late * 1000,
               cpuSeconds / count * 1000);
    // Rate and late frame are replaced together, so both figures describe the same stage, the one
    // with the lowest rate.
    if (rate < lowestRate) std::tie(lowestRate, lateFrameSeconds) = std::pair(rate, late);
    longestLoad = std::max(longestLoad, loadSeconds);
  }
  Print("frame_fps", lowestRate);
  Print("frame_p99_ms", lateFrameSeconds * 1000);
  Print("window_peak_mib", usage::PeakMib());
  Print("stage_load_s", longestLoad);
}

void MeasureStartUp(Clock::time_point launch) {
  const TempFolder folder;
  const LogWatch silence;
  RunGame({.window = WindowOptions(), .dataFolder = folder.path}, [launch] {
    // Asked after each frame; once taps are taken, the request to quit ends RunGame's loop before
    // another frame, so the figure is printed once.
    if (!DoesHomeTakeTaps()) return;
    Print("startup_s", SecondsSince(launch));
    fmt::print(stderr, "  start-up: {:.2f} s of CPU\n", usage::CpuSeconds());
    World::Current().RequestQuit();
  });
}

// The profile has no cache, so every change costs a read, an encrypted write and a save.
void MeasureProfileSave() {
  const GameDriver game({.isWatched = false});
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  profile.SetAllSaveData(profile.GetAllSaveData(), true);  // fills the store
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < PROFILE_SAVES; ++i) profile.IncrementCoin(1);
  Print("profile_save_ms", SecondsSince(start) * 1000 / PROFILE_SAVES);
}

}  // namespace qb::figures
