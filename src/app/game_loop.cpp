/*
 * Sets up the world, profile, display and sound, loads the first scene and then runs frames until
 * a signal or the world asks for an end. For each frame the pacer names the start, and the loop
 * sleeps until then, handles window events and runs the world, whose systems include the Display
 * that draws. The handlers for ending signals merely set a flag, which the loop reads between
 * frames.
 */
#include "app/game_loop.h"

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/frame_pacer.h"
#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/world/scenes.h"
#include "engine/world/screen.h"
#include "scenes/boot.h"

namespace qb {
namespace {

std::atomic<bool> isToldToEnd = false;

void CatchSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isToldToEnd = true; });
  std::signal(SIGPIPE, SIG_IGN);  // A broken connection is an error of its own, and no reason to die.
}

// Shows each frame in the window.
struct Display : System {
  explicit Display(const Window::Options& options) : window(options) {
    Screen::SetSize(window.PixelSize());
    Screen::SetWatched(true);
  }

  void Draw() override {
    // A minimized window skips the picture alone; the world still runs.
    if (window.IsMinimized()) return;
    renderer.Draw();
    window.Present();
  }

  Window window;
  Renderer renderer;
};

void OpenProfile(const std::filesystem::path& chosenFolder) {
  Platform& platform = Platform::Get();
  platform.device = Device::Detect("quellbrook");
  // The chosen folder has to be in place before the preferences are opened from it.
  if (!chosenFolder.empty()) platform.device.dataFolder = chosenFolder;
  platform.preferences.Open(platform.device.dataFolder);
}

}  // namespace

void RunGame(const Launch& launch, const Action& afterEachFrame) {
  CatchSignals();
  Random::Seed(launch.seed.value_or(std::random_device()()));

  World world;
  Settings::Apply(launch.settings);
  OpenProfile(launch.dataFolder);
  RefuseForeignProfile();
  Display& display = World::Provide<Display>(std::make_unique<Display>(launch.window));
  World::Get<Mixer>().SetDevice(SoundDevice::Open());
  Boot();
  Scenes::Load(FIRST_SCENE);

  FramePacer pacer(std::chrono::steady_clock::now());
  while (!isToldToEnd && !world.IsQuitRequested()) {
    // After a late frame `start` is the present moment, so the sleep below returns at once.
    const FramePacer::Frame frame = pacer.Next(std::chrono::steady_clock::now(), world.TargetFrameRate());
    std::this_thread::sleep_until(frame.start);
    display.renderer.SetSmoothEdges(pacer.HasTimeToSpare());
    display.window.PumpEvents();
    world.RunFrame(frame.seconds);
    Call(afterEachFrame);
  }
}

}  // namespace qb
