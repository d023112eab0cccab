// fishclient: builds the engine and the start-up scene and runs frames.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

struct Options {
  long frames = -1;  // run until asked to stop
  bool verbose = false;
  bool fast = false;  // no frame pacing
};

void PrintHelp() {
  std::puts(
      "usage: fishclient [options]\n"
      "  --frames N     stop after N frames\n"
      "  --fast         run frames back to back instead of at the target frame rate\n"
      "  --verbose      write the log to standard error\n"
      "  --help         show this text");
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n < 0) {
        std::fprintf(stderr, "fishclient: --frames takes a whole number\n");
        return false;
      }
      o.frames = n;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--fast") {
      o.fast = true;
    } else {
      std::fprintf(stderr, "fishclient: unknown option %s (see --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

void BuildStartScene() { engine::GameObject::Create("SceneMain"); }

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) return 2;
  engine::SetLogVerbose(opt.verbose);
  engine::SceneManager::RegisterScene("Start", BuildStartScene);
  engine::SceneManager::LoadScene("Start");

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frame = 0;
  while (!engine::Application::quitRequested && (opt.frames < 0 || frame < opt.frames)) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    engine::Engine::Tick(opt.fast ? 1.0 / 60 : dt);
    ++frame;
    if (!opt.fast) {
      int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
      auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  engine::Engine::SendApplicationQuit();
  std::printf("fishclient: ran %ld frames, %.2f s of game time\n", frame, engine::Time::time());
  return 0;
}
