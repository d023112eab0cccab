// soakcheck: the checks of a soak (testserver/SoakChecks.h) on the files scripts/soak keeps.
// It prints each check and the run's figures, and exits 0 when every check passed, 1 naming
// the first broken check with the seed that reproduces it, 2 on a bad command line.
//
//   soakcheck --seed N --client-rc N --records FILE --state FILE --views FILE
//             --client-log FILE --server-log FILE [--summary FILE] [--memory-growth R]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "testserver/SoakChecks.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  testserver::SoakInput input;
  std::string seed = "?", summary;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    const std::string v = argv[i + 1];
    if (a == "--seed") {
      seed = v;
    } else if (a == "--client-rc") {
      input.clientExitCode = std::atoi(v.c_str());
    } else if (a == "--records") {
      input.records = Slurp(v);
    } else if (a == "--state") {
      input.state = Slurp(v);
    } else if (a == "--views") {
      input.views = Slurp(v);
    } else if (a == "--client-log") {
      input.clientLog = Slurp(v);
    } else if (a == "--server-log") {
      input.serverLog = Slurp(v);
    } else if (a == "--summary") {
      summary = v;
    } else if (a == "--memory-growth") {
      input.memoryGrowth = std::atof(v.c_str());
    } else {
      std::fprintf(stderr, "soakcheck: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fprintf(stderr, "soakcheck: every option takes a value\n");
    return 2;
  }
  const testserver::SoakReport report = testserver::RunSoakChecks(input);
  std::string text;
  for (const auto& c : report.checks)
    text += std::string("soakcheck: ") + (c.passed ? "pass " : "FAIL ") + c.name + ": " + c.detail + "\n";
  for (const auto& f : report.figures) text += "soakcheck: figure " + f + "\n";
  const testserver::SoakCheck* failed = report.FirstFailure();
  text += failed ? "soakcheck: the soak failed check " + failed->name + " (seed " + seed + "): " + failed->detail + "\n"
                 : "soakcheck: every check passed (seed " + seed + ")\n";
  if (!summary.empty()) {
    std::ofstream out(summary, std::ios::binary);
    out << text;
  } else {
    std::fputs(text.c_str(), stdout);
  }
  return failed ? 1 : 0;
}
