// Where the platform starts programs through SDL (Android's SDLActivity loads libmain.so and
// calls SDL_main), this header renames main accordingly; on the desktop it changes nothing.
#include <SDL_main.h>

#include <fstream>
#include <iostream>

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/options.h"
#include "app/window_app.h"
#include "platform/sdl/system_info.h"

// Parses the command line, answers --help and --version, then starts one of three runs: autoplay,
// the window or a headless script. Each run gets its own options struct filled from the parsed
// ones, plus the data folder resolved once beforehand. The run's result becomes the exit status; a
// bad command line, a driver that cannot be created or an unreadable script gives 2.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::ParseOptions(args, options, error)) {
    std::cerr << "marchlands: " << error << "\n\n" << app::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "marchlands " << MARCHLANDS_VERSION << "\n";
    return 0;
  }
  const std::string data_dir =
      app::ResolveDataDir(options.data_dir, app::DataDirCandidates(platform::sdl::ProgramFolder()));
  if (options.autoplay) {
    app::AutoplayOptions autoplay;
    autoplay.scenario = *options.autoplay;
    autoplay.turns = options.turns;
    autoplay.player = options.autoplay_player;
    // --plain alone leaves a new_game with no scenario, which ParseOptions accepts beside
    // --autoplay; with no new_game at all the start is historical.
    autoplay.historical = !(options.new_game && !options.new_game->historical);
    autoplay.seed = options.seed;
    autoplay.all_computer = options.all_computer;
    autoplay.bot = options.bot;
    autoplay.data_dir = data_dir;
    autoplay.store_path = options.store_path;
    return app::RunAutoplay(autoplay, std::cout, std::cerr);
  }
  if (!options.headless) {
    app::WindowOptions window;
    window.store_path = options.store_path;
    window.seed = options.seed;
    window.data_dir = data_dir;
    // --window accepts no width under 320, so 0 means it was not given and WindowOptions keeps its
    // own size.
    if (options.window_width > 0) {
      window.width = options.window_width;
      window.height = options.window_height;
    }
    window.fullscreen = options.fullscreen;
    window.new_game = options.new_game;
    return app::RunWindowApp(window);
  }
  app::RunOptions run;
  run.store_path = options.store_path;
  run.seed = options.seed;
  run.data_dir = data_dir;
  auto driver = app::Driver::Create(run, error);
  if (!driver) {
    std::cerr << "marchlands: " << error << "\n";
    return 2;
  }
  // ParseOptions lets --headless lack a script only with --help or --version, and both have
  // returned by now.
  if (*options.headless_script == "-") return driver->RunScript(std::cin, std::cerr);
  std::ifstream script(*options.headless_script);
  if (!script) {
    std::cerr << "marchlands: cannot read the script " << *options.headless_script << "\n";
    return 2;
  }
  return driver->RunScript(script, std::cerr);
}
