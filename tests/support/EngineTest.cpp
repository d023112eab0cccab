#include "support/EngineTest.h"

#include <filesystem>
#include <system_error>

#include "foundation/GLOBAL.h"
#include "engine/Files.h"
#include "support/HttpTestServer.h"
#include "support/TestSandbox.h"

namespace engine::testing {

namespace {
// The running case's own data folder (empty between cases).
std::string& CaseFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void EngineTest::SetUp() {
  CaseFolder() = NewCaseFolder();
  ResetEverything();
}

void EngineTest::TearDown() {
  // The servers' handlers answer with the fixture's state: none may run once it goes.
  HttpTestServer::StopAll();
  ResetEverything();
  std::error_code ec;
  if (!CaseFolder().empty()) std::filesystem::remove_all(CaseFolder(), ec);
  CaseFolder().clear();
}

void EngineTest::ResetEverything() {
  Engine::Reset();
  Registry::ResetAll();
  Engine::Reset();
  // What a reset leaves to defaults that would reach outside the case: the data folder
  // (the user's own) and the package-control address (the settings file's).
  if (!CaseFolder().empty()) Files::SetDataDir(CaseFolder());
  GLOBAL::mPackageControlURL = TripwireUrl("/package-control.json");
}

}  // namespace engine::testing
