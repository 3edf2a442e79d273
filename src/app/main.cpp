#include <cstdlib>
#include <iostream>

#include "app/build_settings.h"
#include "app/flags.h"
#include "app/game_loop.h"

int main(int argc, char** argv) {
  try {
    const auto flags = qb::ReadFlags({argv, argv + argc}, qb::BuildSettings(), std::cout, std::cerr);
    if (const auto* exit = std::get_if<qb::ExitCode>(&flags)) return exit->value;
    qb::RunGame(std::get<qb::Launch>(flags));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "quellbrook: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
