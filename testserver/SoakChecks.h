#pragma once
// The checks of a soak (scripts/soak), on what it leaves behind: the test server's records on
// stopping (fishtestserver --records) with its booking log, the client's own views written
// along the way before any sync replaced them (the script's "view" steps), the client's state
// written after its last sync (the "state" step), the client's log and exit code, and the
// server's log. Each
// check names what it proves; the first that fails is the soak's verdict. soakcheck is the
// program around them.

#include <optional>
#include <string>
#include <vector>

namespace testserver {

struct SoakInput {
  std::string records;    // JSON text
  std::string state;      // JSON text; empty when the client wrote none
  std::string views;      // the client's views, one JSON object a line; empty when none
  std::string clientLog;  // the client's output
  std::string serverLog;  // the server's output
  int clientExitCode = 0;
  // How much the resident memory may grow from the end of the first loop pass to the end.
  double memoryGrowth = 0.10;
};

struct SoakCheck {
  std::string name;
  bool passed = false;
  std::string detail;  // what it found
};

struct SoakReport {
  std::vector<SoakCheck> checks;  // in order; a failed one names the problem
  // The figures of the run, one "name: value" a line.
  std::vector<std::string> figures;
  // The first failed check; nullptr when all passed.
  const SoakCheck* FirstFailure() const;
};

SoakReport RunSoakChecks(const SoakInput& input);

}  // namespace testserver
