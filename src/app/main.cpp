#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/build_settings.h"
#include "app/flags.h"
#include "app/game_loop.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
  bool isOffscreen = false;
  try {
    const auto flags = qb::ReadFlags({argv, argv + argc}, qb::BuildSettings(), std::cout, std::cerr);
    if (const auto* exit = std::get_if<qb::ExitCode>(&flags)) return exit->value;
    isOffscreen = std::get<qb::Launch>(flags).window.isOffscreen;
    qb::RunGame(std::get<qb::Launch>(flags));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "quellbrook: " << failure.what() << std::endl;
    // A player who started the game from a menu sees no standard error. A signal still ends the wait for the box.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    if (!isOffscreen) qb::Window::ShowFailure("Quellbrook", failure.what());
    return EXIT_FAILURE;
  }
}
