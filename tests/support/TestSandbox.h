#pragma once
// What every test program gets before its first case (tests/support/TestMain.cpp):
// - a sandbox folder of its own under the temporary folder, removed when the program ends;
//   HOME and the XDG folders point into it, so a default data folder lands there and never
//   in the user's own;
// - a tripwire: a listener on a free loopback port that stands as the start-up's
//   package-control address (the test build's settings file names none), so a start-up that
//   still fetches the configured address fails the case that did it, by name;
// - a loopback port nobody listens on, for fixtures whose start-up must reach no server;
// - a check after every case: anything written below HOME (outside the case's temporary
//   data folder) fails that case.
//
// EngineTest gives each case a fresh data folder inside the sandbox and points the
// package-control address at the tripwire after every reset.

#include <string>
#include <vector>

namespace engine::testing {

// Sets the sandbox up and adds the per-case checks to GoogleTest's listeners. Idempotent.
void InstallTestSandbox();
// Removes the sandbox; called when the program ends.
void RemoveTestSandbox();
bool SandboxInstalled();

// The program's sandbox folder; empty before InstallTestSandbox.
const std::string& SandboxDir();
// The folder HOME points at for this program (inside the sandbox, empty between cases).
const std::string& SandboxHome();

// "http://127.0.0.1:<tripwire port>" followed by the target.
std::string TripwireUrl(const std::string& target = "/");
// Requests (their request lines, or "(connection)" when none came) the tripwire received
// since the last call; each is taken once. The per-case check calls this after every case.
std::vector<std::string> TakeTripwireHits();

// "http://127.0.0.1:<port>" followed by the target, where the port is held by this program
// and listened on by nobody: a connection to it is refused at once.
std::string NoServerUrl(const std::string& target = "/");
// Points the start-up's package-control address at NoServerUrl: the version check fails
// at once, as with no server running. For fixtures whose real SceneMain starts but whose
// cases are about something other than the update.
void PointStartUpAtNoServer();

// The check run after every case: fails the running case when it reached the tripwire or
// left anything below HOME (which it then empties).
void CheckCaseStayedInside();

// A new, empty folder inside the sandbox, for one case's data.
std::string NewCaseFolder();

}  // namespace engine::testing
