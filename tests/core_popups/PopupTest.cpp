/*
 * Builds a scratch world in which popup windows can run: a temporary data directory, table text
 * served from memory, captured logs and recorded sounds. Cases fill mTables through the two text
 * helpers before a popup needs them, then advance time frame by frame. The window stack and the
 * sound recorder expose the outcome.
 */
#include "PopupTest.h"

#include <cmath>
#include <cstdlib>

#include "tables/TableParser.h"
#include "tables/ZR_ErrorCodeString.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace popuptest {

void PopupTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  char templ[] = "/tmp/popups-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  // The layouts the client ships, not copies written for the test.
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  // The lookup reads mTables at the moment it is called, so tables filled in after SetUp are still
  // found; an unfilled name yields nullopt.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  mSound = &SoundManager::Install<RecSound>();
  MessageManager::Instance().Initialize();
  WindowManager::Instance().Initialize();
}

void PopupTest::TearDown() {
  EngineTest::TearDown();
  // The sink captures this, so it is replaced before the fixture and its mLogs go away.
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void PopupTest::Texts(const std::map<int, std::string>& rows) {
  std::vector<ZR_StringCfg> table;
  for (const auto& [id, text] : rows) table.push_back({id, "文本", text});
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(table);
}

void PopupTest::ErrorTexts(const std::map<std::uint32_t, std::pair<std::string, std::string>>& rows) {
  std::vector<ZR_ErrorCodeString> table;
  // The pair carries the Burmese text first while the row takes the Chinese one first, hence the
  // swap.
  for (const auto& [code, texts] : rows) table.push_back({code, texts.second, texts.first});
  mTables[ZR_ErrorCodeStringManager::TABLE_NAME] = ZR_ErrorCodeString::Schema().EncodeTable(table);
}

void PopupTest::Step(double dt) {
  engine::Engine::Tick(dt);
  WM().Update();
}

void PopupTest::Run(double seconds, double dt) {
  // Rounding keeps a quotient that lands just under a whole number, as 0.35 / 0.05 can, from
  // losing a frame: the result is 7.
  const int frames = static_cast<int>(std::lround(seconds / dt));
  for (int i = 0; i < frames; ++i) Step(dt);
}

std::vector<std::string> PopupTest::Stack() {
  std::vector<std::string> out;
  if (WM().mCurrentWnd) out.push_back(WM().mCurrentWnd->Name());
  for (Window* w : WM().mActiveWndList) out.push_back(w->Name());
  return out;
}

}  // namespace popuptest
