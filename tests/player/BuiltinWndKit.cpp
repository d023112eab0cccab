/*
 * Prepares one window test. SetUp gives the engine an empty temporary data folder and the source
 * tree's built-in assets, and only then starts the managers; TearDown deletes the folder after the
 * base has finished.
 */
#include "player/BuiltinWndKit.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "tables/TableParser.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "engine/Files.h"
#include "widgets/Toolkit.h"

namespace builtinwnd {

void BuiltinWndTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  char templ[] = "/tmp/builtin-wnd-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  // Reads mTables at each request, so a case can add tables after SetUp.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  mSound = &SoundManager::Install<RecSound>();
  MessageManager::Instance().Initialize();
  WindowManager::Instance().Initialize();
}

void BuiltinWndTest::TearDown() {
  EngineTest::TearDown();
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

}  // namespace builtinwnd
