#pragma once
// The fixture of the pearl exchange window's tests (PearlExchangeWndTest.cpp,
// PearlExchangeWndExchangeTest.cpp): the client seated before the local test server on
// loopback, the exchange table both read, and the window's parts by name. Its bodies are
// compiled once, in PearlExchangeWndKit.cpp.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "foundation/GLOBAL.h"
#include "minigames/PearlExchangeWndController.h"
#include "support/EngineTest.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "widgets/UILabel.h"

namespace testserver {
class TestServer;
}

namespace pearlkit {

using Strings = std::vector<std::string>;
using Wnd = PearlExchangeWnd;
using Sheet = PearlExchangeWnd::SheetInfoPanel;

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kCost = 3;
constexpr int kPearl = 6;
constexpr const char* kAccount = "999PEARLEXCHANGE";
constexpr const char* kAni = "PearlExchangeWnd/AniMove/";
constexpr const char* kFont = "PearlExchangeWnd/AniMove/FontPanel/FontMoveBtn/";
constexpr const char* kNext = "PearlExchangeWnd/AniMove/FontPanel/NextMoveBtn/";

// What the recording stand-ins saw: sounds, waits, rewards and tips, in order.
Strings& Calls();

ZR_PearlExchangeConfig Row(int id, int consumeType, std::int64_t consumeNum, int rewardType,
                           std::int64_t rewardNum);
// Sheet 2 (ID 50 and below): rows 1, 2, 3; sheet 1 (51 and above): rows 51, 52; mixed in the
// table's order.
std::vector<ZR_PearlExchangeConfig> DefaultRows();

class PearlExchangeWndTest : public engine::testing::EngineTest {
 protected:
  PearlExchangeWndTest();
  ~PearlExchangeWndTest() override;
  void SetUp() override;
  void TearDown() override;

  // The exchange table the client and the server read.
  void Rows(const std::vector<ZR_PearlExchangeConfig>& rows);
  // The same stock of an item on both sides.
  void Hold(int type, std::int64_t n);
  std::int64_t ServerItem(int type);
  // The exchanges the server answered: "type id count param".
  Strings Sent();

  static Wnd& W() { return Wnd::Instance(); }
  static Sheet& Sheet1() { return W().mSheet1InfoPanel; }
  static Sheet& Sheet2() { return W().mSheet2InfoPanel; }
  static bool RunUntil(const std::function<bool()>& pred);
  bool Open(GLOBAL::Callback callback = nullptr);
  bool Answered();
  static bool Rest(Sheet& s);
  static bool On(const std::string& path);
  static bool On(const engine::Ref<engine::GameObject>& go);
  static std::string Text(const std::string& path);
  static std::string Text(const engine::Ref<widgets::UILabel>& l);
  static std::string Sprite(const std::string& path);
  static float StripX(Sheet& s);
  static Sheet::ExchangeItem& Item(Sheet& s, int k) { return *s.mExchangeItems[static_cast<std::size_t>(k)]; }
  // Press and release on the object where it shows; true when it was clicked.
  static bool ClickObj(const engine::Ref<engine::GameObject>& ref);
  // Presses the visible row's body, moves 12 units so the drag starts, then dx more.
  static bool DragRow(Sheet& s, float dx);
  bool ToSheet2();
  bool StepNext(Sheet& s);
  bool Logged(const std::string& part) const;
  static Strings Only(const std::string& prefix);

  std::filesystem::path mRoot;
  std::unique_ptr<testserver::TestServer> mServer;
  std::atomic<std::int64_t> mNow{1700000000000};
  std::string mToken;
  std::uint32_t mUserID = 0;
  std::map<std::string, std::string> mTables;
  Strings mLogs;
};

}  // namespace pearlkit
