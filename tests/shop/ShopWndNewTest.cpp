// The shop window and its goods panels, driven the way the controller drives them: a
// stand-in handler under the shop's message major records every command and delivers each
// update record to the window (command 0). The shipped layout "ShopWnd" is used.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixture.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "shop/ShopWndNew.h"
#include "shop/ShopWndNewController.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

namespace shoptest {
namespace {

using namespace probe;

using Msg = ShopWndNewUpdateMsg;

constexpr const char* ROOT = "ShopWnd";
// The grid paths end in a slash so that a row name can be added. The first row is Item without a
// number, the second Item1, so row n counted from 0 is Item followed by n except for 0. Two
// character literals cannot be added in C++, which is why the tests build a std::string for the
// name or the prefix first.
constexpr const char* GOLD_GRID = "ShopWnd/GoldPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* DIAMOND_GRID = "ShopWnd/DiamondPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* ITEM_GRID = "ShopWnd/ItemPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* CANNON_GRID = "ShopWnd/CannonPanel/ScrollViewObj/ScrollView/Grid/";

// Stands where the controller stands: records the window's commands and hands every update
// record to the window.
class FakeController : public IMessageHandler {
 public:
  // Update records go straight on to the window and return before the log, so mCommands holds
  // nothing but what the window itself sent.
  void HandleMessage(Message* msg) override {
    if (msg->cmd == 0) {
      ShopWndNew::Instance().SetUpdateMsg(msg);
      return;
    }
    // The two numbers are copied out and the message is not kept, so the log does not depend on
    // how long the sender's message lives.
    mCommands.emplace_back(msg->cmd, msg->arg1);
    if (mOnCommand) mOnCommand(*msg);
  }
  std::vector<std::pair<int, int>> mCommands;
  std::function<void(const Message&)> mOnCommand;
};

// Drives the window without the real controller. A test normally calls Open, then Sheet to bring
// up a panel, then a helper that delivers rows, and finally looks at the objects by their layout
// path or at the commands in mController.
class ShopWndNewTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    std::map<int, std::string> texts = {{1209, "Shop"}, {1228, "Owned"}};
    // Each of these texts spells its own id, so a label reading T1212 tells which text the window
    // asked for.
    for (int id = 1210; id <= 1218; ++id) texts[id] = "T" + std::to_string(id);
    Texts(texts);
    StartEntry();
    ASSERT_TRUE(
        MessageManager::Instance().RegisterHandler(&mController, static_cast<int>(EGameMsg::ShopWndNew), 0));
    // One record serves the whole test, which is why Deliver has to reset it each time.
    mMsg = std::make_unique<Msg>();
  }

  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    // The rows are encoded by their own schema and stored under the table's name first, because
    // LoadTable is what makes the manager read them. Loading again replaces what a test set up
    // before.
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }

  ShopWndNew& Wnd() { return ShopWndNew::Instance(); }

  // The arguments follow the channel numbers 1 to 6, with 1 and 6 open by default. The flags are
  // set before Show because the channel column is laid out from them when the window appears. The
  // assertion at the end leaves this helper alone, not the calling test, as fatal checks do in a
  // called function.
  void Open(bool wave = true, bool coda = false, bool kbz = false, bool blue = false, bool ok = false,
            bool google = true) {
    ShopWndNewController::WAVEPAY_OPEN = wave;
    ShopWndNewController::CODAPAY_OPEN = coda;
    ShopWndNewController::KBZPAY_OPEN = kbz;
    ShopWndNewController::BLUEPLANET_OPEN = blue;
    ShopWndNewController::OKDOLLAR_OPEN = ok;
    ShopWndNewController::GOOGLEPAY_OPEN = google;
    Wnd().Show();
    Step();
    ASSERT_TRUE(Wnd().isOpened());
  }

  // What the controller does: reset the record, let the case set its parts, deliver.
  void Deliver(const std::function<void(Msg&)>& fill) {
    // Clears the parts switched on by the previous delivery, so that the window applies just what
    // the case sets. The command number is written after the fill, so a case cannot turn the
    // record into something other than an update.
    mMsg->Reset();
    fill(*mMsg);
    mMsg->cmd = 0;
    Wnd().SendMessage(mMsg.get());
  }
  void Sheet(int thirdType, int shopType) {
    Deliver([&](Msg& m) {
      m.updateSheet = true;
      m.mThirdType = thirdType;
      m.mShopType = shopType;
    });
  }

  // Gold and diamond packs share one record type, so a single helper serves both panels and the
  // flag picks which part of the message is filled.
  void Gold(std::vector<std::shared_ptr<Msg::GoldPanelItemInfo>> rows, bool resetPos = true,
            bool diamond = false) {
    Deliver([&](Msg& m) {
      Msg::GoldPanelUpdateMsg& r = diamond ? m.mDiamondPanelUpdateMsg : m.mGoldPanelUpdateMsg;
      r.updateAll = true;
      r.mResetPos = resetPos;
      // The count must be taken before the move on the next line, because a vector that has been
      // moved from can no longer be relied on for its size.
      r.mItemNum = static_cast<int>(rows.size());
      r.mItemInfos = std::move(rows);
    });
  }
  // The icon uses the id modulo 20 without padding, so id 7 gives gold_7 and id 101 gives gold_1.
  // The price shows the id itself, which ties a label to its row.
  static std::shared_ptr<Msg::GoldPanelItemInfo> Pack(int id, std::int64_t num, int extend = 0,
                                                      bool first = false, bool warhead = false) {
    auto e = std::make_shared<Msg::GoldPanelItemInfo>();
    e->ID = id;
    e->Icon = "gold_" + std::to_string(id % 20);
    e->Price = "[b]" + std::to_string(id) + "Ks[/b]";
    e->Num = num;
    e->ExtendGive = extend;
    e->FirstFlag = first;
    e->IsWarhead = warhead;
    return e;
  }
  // Ids run from 101 and amounts in steps of 1000: Packs(5) ends with id 105 and an amount of
  // 5000.
  static std::vector<std::shared_ptr<Msg::GoldPanelItemInfo>> Packs(int n) {
    std::vector<std::shared_ptr<Msg::GoldPanelItemInfo>> rows;
    for (int i = 0; i < n; ++i) rows.push_back(Pack(101 + i, 1000 * (i + 1)));
    return rows;
  }
  // ForeverFlag is not set here; a test that needs it changes the returned entry before delivering
  // it.
  static std::shared_ptr<Msg::CannonPanelItemInfo> Cannon(int id, bool owned = false, std::int64_t bonus = 0,
                                                          bool selected = false) {
    auto e = std::make_shared<Msg::CannonPanelItemInfo>();
    e->ID = id;
    e->IsGetted = owned;
    e->Selected = selected;
    e->Icon = "cannon_" + std::to_string(id);
    e->Name = "Cannon " + std::to_string(id);
    e->Price = "[b]3,000Ks[/b]";
    e->ExterGold = bonus;
    return e;
  }
  void Cannons(std::vector<std::shared_ptr<Msg::CannonPanelItemInfo>> rows, bool resetPos = true) {
    Deliver([&](Msg& m) {
      m.mCannonPanelUpdateMsg.updateAll = true;
      m.mCannonPanelUpdateMsg.mResetPos = resetPos;
      // As in Gold, the count is read before the rows are moved away.
      m.mCannonPanelUpdateMsg.mItemNum = static_cast<int>(rows.size());
      m.mCannonPanelUpdateMsg.mItemInfos = std::move(rows);
    });
  }

  // Gives the drawn width of a label in whole units, the form in which the window's positions are
  // compared. A missing object or label gives -1, which the checks for a width above 0 turn into a
  // failure.
  static int PrintedWidth(const std::string& path) {
    engine::GameObject* go = At(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? static_cast<int>(std::lround(l->GetPrintedWidth())) : -1;
  }
  // Empty text when the window has no node, so searches in it fail without touching a null
  // pointer.
  std::string Dump() { return Wnd().wndNode() ? widgets::DumpTree(*Wnd().wndNode()) : std::string(); }
  // A plain substring search. A query ending in a space matches the object itself and not its
  // children, whose paths go on with a slash after the same text.
  static bool Has(const std::string& dump, const std::string& line) {
    return dump.find(line) != std::string::npos;
  }
  // The dump's lines that name an object under prefix, without their indentation.
  static std::string Lines(const std::string& dump, const std::string& prefix) {
    std::string out;
    std::size_t start = 0;
    // Cuts the dump at its line breaks. A last line without one ends at the end of the text, and
    // the start then moves past the size and ends the loop.
    while (start < dump.size()) {
      std::size_t end = dump.find('\n', start);
      if (end == std::string::npos) end = dump.size();
      const std::string line = dump.substr(start, end - start);
      const std::size_t text = line.find_first_not_of(' ');
      // The test for npos has to come first: a blank line has no first character, and compare
      // would throw out_of_range for that position.
      if (text != std::string::npos && line.compare(text, prefix.size(), prefix) == 0)
        out += line.substr(text) + "\n";
      start = end + 1;
    }
    return out;
  }

  FakeController mController;
  std::unique_ptr<Msg> mMsg;
};

// --- the frame ---

// The open channels stand from y 240 down in steps of 100 in the order W, K, O, G, C, B; a
// closed channel is hidden and leaves no gap. All panels start hidden.
TEST_F(ShopWndNewTest, ChannelColumnFollowsTheOpenFlags) {
  // The flags are listed by channel number, so open[0] is channel 1. A channel missing from
  // expected must be hidden. With all six open, channel 2 is fifth in the column and stands at 240
  // - 4 * 100 = -160.
  struct Case {
    const char* what;
    std::array<bool, 6> open;       // WavePay, CodaPay, KBZPay, BluePlanet, OKDollar, GooglePay
    std::map<int, float> expected;  // sheet number (channel) -> y
  };
  const std::vector<Case> cases = {
      {"only GooglePay", {false, false, false, false, false, true}, {{6, 240}}},
      {"WavePay closed, KBZPay and CodaPay open",
       {false, true, true, false, false, false},
       {{3, 240}, {2, 140}}},
      {"all open",
       {true, true, true, true, true, true},
       {{1, 240}, {3, 140}, {5, 40}, {6, -60}, {2, -160}, {4, -260}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& o = c.open;
    Open(o[0], o[1], o[2], o[3], o[4], o[5]);
    const std::string dump = Dump();
    // The position can be read even when Sheet1 itself is hidden, and every open entry must share
    // its x.
    const float x = Pos("ShopWnd/ThirdTypes/Sheet1").x;
    for (int channel = 1; channel <= 6; ++channel) {
      const std::string path = "ShopWnd/ThirdTypes/Sheet" + std::to_string(channel);
      auto it = c.expected.find(channel);
      // The visible state and the dump are checked separately, since the dump shows whether the
      // button really appears in the drawn tree.
      EXPECT_EQ(Shown(path), it != c.expected.end()) << path;
      EXPECT_EQ(Has(dump, path + "/SheetBtn/Normal UIButton"), it != c.expected.end()) << path;
      if (it == c.expected.end()) continue;
      EXPECT_EQ(Pos(path).y, it->second) << path;
      EXPECT_EQ(Pos(path).x, x) << path;
    }
    // No sheet record has been delivered yet, so opening alone must not bring up a panel.
    for (const char* panel : {"GiftPanel", "GoldPanel", "DiamondPanel", "ItemPanel", "CannonPanel"})
      EXPECT_FALSE(Shown(std::string("ShopWnd/") + panel)) << panel;
    // The window is hidden before the next round so that the next Show builds the column again
    // from the new flags.
    Wnd().HideAtOnce();
  }
}

// Expected orders are the window depth times 100 plus a fixed offset per layer, so layers keep
// their order among themselves. At a depth of 3, for example, the panels stand at 310 to 312 and
// 300, and the armatures at 301 and 302.
TEST_F(ShopWndNewTest, ShowSetsTheRenderOrderFromTheWindowDepth) {
  Open();
  const int base = Wnd().depth() * 100;
  // An empty reference gives -1, so a missing object shows up as a wrong number and not as a
  // crash.
  auto order = [](const engine::Ref<widgets::UIPanel>& p) {
    return p.Get() ? p.Get()->GetSortingOrder() : -1;
  };
  auto armature = [](const engine::Ref<engine::Armature>& a) {
    return a.Get() ? a.Get()->GetSortingOrder() : -1;
  };
  EXPECT_EQ(order(Wnd().mResetDepth1), base + 10);
  for (const auto* p : {&Wnd().mResetDepth2, &Wnd().mResetDepth3, &Wnd().mResetDepth4, &Wnd().mResetDepth5})
    EXPECT_EQ(order(*p), base + 11);
  EXPECT_EQ(order(Wnd().mResetDepth6), base + 12);
  EXPECT_EQ(order(Wnd().mResetDepth8), base + 0);
  EXPECT_EQ(armature(Wnd().mResetDepth9), base + 2);
  EXPECT_EQ(armature(Wnd().mResetDepth10), base + 2);
  EXPECT_EQ(armature(Wnd().mResetDepth11), base + 1);
  EXPECT_EQ(LabelAt("ShopWnd/Title"), "Shop");
  // Both looks of an entry need the text, because a click swaps one for the other. The third sheet
  // shows 1212 and the fourth gift card 1218.
  EXPECT_EQ(LabelAt("ShopWnd/ShopTypes/Sheet3/SheetBtn/Normal/Label"), "T1212");
  EXPECT_EQ(LabelAt("ShopWnd/ShopTypes/Sheet3/SheetBtn/Selected/Label"), "T1212");
  EXPECT_EQ(LabelAt("ShopWnd/GiftPanel/Item4/Title/Value"), "T1218");
}

// The sheet message marks the entries, shows only the sheet's panel and hides the VIP bar on
// the cannon sheet alone.
TEST_F(ShopWndNewTest, SheetMessageShowsItsPanelAndHidesTheVIPBarOnlyForCannons) {
  // Every channel is open so that the loop below can check the marks of all six entries. The
  // channel stays at 3 while the sheet changes, which shows that the two marks are independent.
  Open(true, true, true, true, true, true);
  const char* panels[] = {"GiftPanel", "GoldPanel", "DiamondPanel", "ItemPanel", "CannonPanel"};
  for (int sheet = 1; sheet <= 5; ++sheet) {
    SCOPED_TRACE(sheet);
    Sheet(3, sheet);
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(Shown(std::string("ShopWnd/") + panels[i - 1]), i == sheet) << panels[i - 1];
      const std::string entry = "ShopWnd/ShopTypes/Sheet" + std::to_string(i) + "/SheetBtn/";
      EXPECT_EQ(Shown(entry + "Selected"), i == sheet);
      EXPECT_EQ(Shown(entry + "Normal"), i != sheet);
    }
    for (int channel = 1; channel <= 6; ++channel)
      EXPECT_EQ(Shown("ShopWnd/ThirdTypes/Sheet" + std::to_string(channel) + "/SheetBtn/Selected"),
                channel == 3);
    EXPECT_EQ(Has(Dump(), "ShopWnd/VIPInfo/VIPCheckBtn UIButton"), sheet != 5);
  }
  // An unknown number must also hide the panel of the previous sheet and not leave it standing.
  Sheet(3, 9);  // no such sheet: no panel
  for (const char* panel : panels) EXPECT_FALSE(Shown(std::string("ShopWnd/") + panel)) << panel;
}

TEST_F(ShopWndNewTest, ChannelBadgesShowOnlyFromOnePercent) {
  Open(true, true, true, true, true, true);
  Sheet(1, 2);
  Deliver([](Msg& m) {
    m.updateThirdTypeExtendGive = true;
    // The values lie on both sides of the limit: 0 and -3 give no badge and 1 is the smallest that
    // does.
    m.mWavePayExtendGive = 0;
    m.mCodaPayExtendGive = 15;
    m.mKBZPayExtendGive = -3;
    m.mBluePlanetExtendGive = 1;
    m.mOKDollarExtendGive = 0;
    m.mGooglePayExtendGive = 100;
  });
  const std::map<int, std::string> shown = {{2, "15%"}, {4, "1%"}, {6, "100%"}};
  for (int channel = 1; channel <= 6; ++channel) {
    SCOPED_TRACE(channel);
    const std::string btn = "ShopWnd/ThirdTypes/Sheet" + std::to_string(channel) + "/SheetBtn/";
    auto it = shown.find(channel);
    for (const char* look : {"Normal", "Selected"}) {
      engine::GameObject* flag = At(btn + look + "/ExtentGiftFlag");
      ASSERT_NE(flag, nullptr);
      // The object's own flag is checked and not its visibility, because just one of the two looks
      // is on screen at a time and the badge of the other must be ready too.
      EXPECT_EQ(flag->GetActiveSelf(), it != shown.end()) << look;
      if (it != shown.end()) {
        EXPECT_EQ(LabelAt(btn + look + "/ExtentGiftFlag/Value"), it->second) << look;
      }
    }
  }
  const std::string dump = Dump();
  EXPECT_TRUE(Has(dump, "ShopWnd/ThirdTypes/Sheet2/SheetBtn/Normal/ExtentGiftFlag/Value UILabel \"15%\""));
  EXPECT_FALSE(Has(dump, "ShopWnd/ThirdTypes/Sheet1/SheetBtn/Normal/ExtentGiftFlag "));
}

// The line about the next level is made of separate labels, and the third is placed behind the
// second by its printed width plus 2, so it moves with the number of digits. The recharge
// 1234567.9 is shown as 1,234,567, cut and not rounded.
TEST_F(ShopWndNewTest, BaseShowsBalancesAndTheVIPLine) {
  Open();
  Sheet(1, 2);
  Deliver([](Msg& m) {
    m.updateBase = true;
    m.mGoldValue = "12,345";
    m.mDiamondValue = "67";
    m.mCurVIPLevel = "v1word";
    m.mNextVIPLevel = "v2word";
    m.mProgressBar = 0.3f;
    m.mVIPEXPLebel = "[i]150/500[-]";
    m.mVIPNextLevel = 2;
    m.mVIPUpgradeRecharge = 1234567.9;
  });
  EXPECT_EQ(LabelAt("ShopWnd/Gold/Value"), "12,345");
  EXPECT_EQ(LabelAt("ShopWnd/Diamond/Value"), "67");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPLevelTips2"), "[b]1,234,567[-]");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPLevelTips4"), "[b]2[-]");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPEXPLabel"), "[i]150/500[-]");
  EXPECT_EQ(Pos("ShopWnd/VIPInfo/VIPLevelTips3").x,
            Pos("ShopWnd/VIPInfo/VIPLevelTips2").x + PrintedWidth("ShopWnd/VIPInfo/VIPLevelTips2") + 2);
  EXPECT_GT(PrintedWidth("ShopWnd/VIPInfo/VIPLevelTips2"), 0);
  for (const char* on :
       {"VIPLevelTips1", "VIPLevelTips2", "VIPLevelTips3", "VIPLevelTipsIcon", "VIPLevelTips4"})
    EXPECT_TRUE(Shown(std::string("ShopWnd/VIPInfo/") + on)) << on;
  EXPECT_FALSE(Shown("ShopWnd/VIPInfo/VIPLevelTips5"));
  EXPECT_FALSE(Shown("ShopWnd/VIPInfo/MaxLevelTips"));
  auto* bar = At("ShopWnd/VIPInfo/Progress_bar")->GetComponent<widgets::UIProgressBar>();
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.3f);
  EXPECT_EQ(At("ShopWnd/VIPInfo/NextVIPLevel")->GetComponent<widgets::UISprite>()->GetSpriteName(), "v2word");

  // The amount is cut toward zero; amounts no player can have still show a number.
  const std::vector<std::pair<double, std::string>> recharges = {{35.99, "[b]35[-]"},
                                                                 {0.5, "[b]0[-]"},
                                                                 {std::nan(""), "[b]0[-]"},
                                                                 {1e300, "[b]9,223,372,036,854,775,807[-]"}};
  for (const auto& [recharge, text] : recharges) {
    // The amount is captured under a name of its own, because a lambda cannot capture a structured
    // binding before C++20.
    Deliver([recharge = recharge](Msg& m) {
      m.updateBase = true;
      m.mVIPNextLevel = 2;
      m.mVIPUpgradeRecharge = recharge;
    });
    EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPLevelTips2"), text) << recharge;
  }

  // The top level: only the max-level line of the tips.
  Deliver([](Msg& m) {
    m.updateBase = true;
    m.mCurVIPLevel = m.mNextVIPLevel = "v9word";
    m.mProgressBar = 1;
    // A next level of 0 is how the record marks the top level; the full bar and the equal level
    // names do not decide it by themselves.
    m.mVIPNextLevel = 0;
    m.mVIPUpgradeRecharge = 0;
  });
  const std::string dump = Dump();
  EXPECT_TRUE(Has(dump, "ShopWnd/VIPInfo/MaxLevelTips UILabel"));
  // The added space keeps each name from matching a longer one, so VIPLevelTips1 is found as an
  // object or not at all.
  for (const char* off : {"VIPLevelTips1", "VIPLevelTips2", "VIPLevelTips3", "VIPLevelTipsIcon",
                          "VIPLevelTips4", "VIPLevelTips5"})
    EXPECT_FALSE(Has(dump, std::string("ShopWnd/VIPInfo/") + off + " ")) << off;
}

// A record that arrives while the window is hidden must be dropped and not kept for the next show,
// so the label is read after showing the window again.
TEST_F(ShopWndNewTest, RecordsWhileHiddenOrOfAnotherClassChangeNothing) {
  Open();
  Sheet(1, 2);
  Wnd().HideAtOnce();
  Deliver([](Msg& m) {
    m.updateBase = true;
    m.mGoldValue = "999";
  });
  Wnd().Show();
  Step();
  EXPECT_NE(LabelAt("ShopWnd/Gold/Value"), "999");
  // The message has the shop's major but is a plain Message. The window has to recognise the class
  // itself before it reads fields that exist in its own record alone.
  Message other;
  other.major = static_cast<int>(EGameMsg::ShopWndNew);
  Wnd().SetUpdateMsg(&other);  // another class: ignored, no crash
  EXPECT_NE(LabelAt("ShopWnd/Gold/Value"), "999");
}

// Each button sends its command; a channel or sheet click marks its entry before any answer.
TEST_F(ShopWndNewTest, FrameClicksSendTheirCommands) {
  Open(true, true, true, true, true, true);
  Sheet(1, 1);
  struct Case {
    const char* path;
    int cmd;
    int arg1;
  };
  // Plain buttons send 0 as their argument, while a channel or sheet entry sends its own number,
  // here 5 and 4.
  const std::vector<Case> cases = {{"ShopWnd/BackBtn/BackBtn", 2, 0},
                                   {"ShopWnd/Gold/AddBtn", 3, 0},
                                   {"ShopWnd/Diamond/AddBtn", 4, 0},
                                   {"ShopWnd/VIPInfo/VIPCheckBtn", 5, 0},
                                   {"ShopWnd/ChargeRecordBtn", 15, 0},
                                   {"ShopWnd/ThirdTypes/Sheet5/SheetBtn/Normal", 6, 5},
                                   {"ShopWnd/ShopTypes/Sheet4/SheetBtn/Normal", 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    mController.mCommands.clear();
    ASSERT_TRUE(widgets::Click(c.path));
    // The whole list is compared, so a click that sent its command twice would fail as well as one
    // that sent the wrong number.
    EXPECT_EQ(mController.mCommands, (std::vector<std::pair<int, int>>{{c.cmd, c.arg1}}));
  }
  // The controller had not answered: the clicked entries are marked all the same.
  EXPECT_TRUE(Shown("ShopWnd/ThirdTypes/Sheet5/SheetBtn/Selected"));
  EXPECT_FALSE(Shown("ShopWnd/ThirdTypes/Sheet1/SheetBtn/Selected"));
  EXPECT_TRUE(Shown("ShopWnd/ThirdTypes/Sheet1/SheetBtn/Normal"));
  EXPECT_TRUE(Shown("ShopWnd/ShopTypes/Sheet4/SheetBtn/Selected"));
  EXPECT_FALSE(Shown("ShopWnd/ShopTypes/Sheet1/SheetBtn/Selected"));
}

// --- the gift panel ---

class ShopGiftTest : public ShopWndNewTest {
 protected:
  // Sets up gifts and prices before the window opens. The gift keys run four to a channel,
  // (channel - 1) * 4 + card, so card 3 of channel 2 is key 7.
  void SetUp() override {
    ShopWndNewTest::SetUp();
    // Channel 2: keys 5, 6 (new-player) and 7, 8 (daily).
    std::vector<ZR_ShopGiftConfig> gifts;
    auto gift = [&](int id, int pay, std::vector<std::pair<int, std::int64_t>> rewards, int original) {
      ZR_ShopGiftConfig g;
      g.ShopID = id;
      // The first two keys of a channel are new-player gifts and the other two daily ones: 5 and 6
      // leave a remainder of 1 and 2 and get type 1, while 7 and 8 leave 3 and 0 and get type 2.
      g.ShopType = id % 4 == 1 || id % 4 == 2 ? 1 : 2;
      g.PayID = pay;
      // Pads short lists with pairs of zeros, so a gift with fewer rewards has type 0 and amount 0
      // in its remaining places and the reads below stay in range.
      rewards.resize(3);
      g.Reward1ItemType = rewards[0].first;
      g.Reward1ItemNum = rewards[0].second;
      g.Reward2ItemType = rewards[1].first;
      g.Reward2ItemNum = rewards[1].second;
      g.Reward3ItemType = rewards[2].first;
      g.Reward3ItemNum = rewards[2].second;
      g.OriginalPrice = original;
      gifts.push_back(g);
    };
    // The original price of 99 is below one whole kyat, so card 1 shows 0Ks.
    gift(5, 51, {{1, 5000}, {2, 20}}, 99);
    gift(6, 52, {{1, 8000}, {2, 30}, {101, 2}}, 300000);
    gift(7, 53, {{1, 100}}, 200000);
    // The second reward has type 0 but an amount of 5, which shows that the type decides whether a
    // place is used.
    gift(8, 54, {{1, 100}, {0, 5}, {2, 1}}, 250000);
    gift(1, 999, {{1, 100}}, 100);  // channel 1: a pay row that does not exist
    Table<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager>(gifts);
    std::vector<ZR_PayBaseConfig> pays;
    // Prices are held in hundredths of a kyat and cut to whole ones on the card: 150000 shows as
    // 1,500, 99 as 0 and 120050 as 1,200.
    for (auto [id, price] :
         std::vector<std::pair<int, int>>{{51, 150000}, {52, 99}, {53, 100000}, {54, 120050}}) {
      ZR_PayBaseConfig p;
      p.PayID = id;
      p.Price = price;
      p.ThirdPayType = 2;
      pays.push_back(p);
    }
    Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>(pays);
    Open(true, true);
    Sheet(2, 1);
  }
  // Sends the three values on which the gift panel depends. The window finds the gifts itself in
  // the tables, so no rows travel with the record.
  void Gifts(int thirdType, bool newFlag, bool todayBuyed) {
    Deliver([&](Msg& m) {
      m.mGiftPanelUpdateMsg.updateAll = true;
      m.mGiftPanelUpdateMsg.mThirdType = thirdType;
      m.mGiftPanelUpdateMsg.mNewFlag = newFlag;
      m.mGiftPanelUpdateMsg.mTodayBuyedFlag = todayBuyed;
    });
  }
  // Card numbers start at 1, whereas the panel's mItems starts at 0: Card(1) belongs to mItems[0].
  static std::string Card(int n) { return "ShopWnd/GiftPanel/Item" + std::to_string(n); }
};

// The dump shows texts as drawn, so its price has no marks, while LabelAt returns the text as set,
// with [b] and [s]. Reward amounts are written without digit groups, so 5000 is X5000.
TEST_F(ShopGiftTest, NewPlayerGiftsFillCardsOneAndTwo) {
  Gifts(2, true, false);
  const std::string dump = Dump();
  // The first card as the screen shows it: two rewards, the struck list price, the price to
  // pay and the buy button.
  EXPECT_EQ(Lines(dump, Card(1) + "/"),
            "ShopWnd/GiftPanel/Item1/Bg UISprite gift_card\n"
            "ShopWnd/GiftPanel/Item1/Title/Value UILabel \"T1215\"\n"
            "ShopWnd/GiftPanel/Item1/Icon UISprite gift_icon_1\n"
            "ShopWnd/GiftPanel/Item1/Icon/LabelNum UILabel \"x2\"\n"
            "ShopWnd/GiftPanel/Item1/Rewards/Item1/Icon UISprite 1\n"
            "ShopWnd/GiftPanel/Item1/Rewards/Item1/Num UILabel \"X5000\"\n"
            "ShopWnd/GiftPanel/Item1/Rewards/Item2/Icon UISprite 2\n"
            "ShopWnd/GiftPanel/Item1/Rewards/Item2/Num UILabel \"X20\"\n"
            "ShopWnd/GiftPanel/Item1/OriginalPrice UILabel \"ကုန္က်စရိတ္: 0Ks\"\n"
            "ShopWnd/GiftPanel/Item1/NowPrice UISprite price_bg\n"
            "ShopWnd/GiftPanel/Item1/NowPrice/Label UILabel \"1,500Ks\"\n"
            "ShopWnd/GiftPanel/Item1/BuyBtn UIButton btn_buy\n"
            "ShopWnd/GiftPanel/Item1/BuyBtn/Label UILabel \"Buy\"\n");
  EXPECT_TRUE(Has(dump, Card(1) + "/BuyBtn UIButton"));
  EXPECT_TRUE(Has(dump, Card(2) + "/BuyBtn UIButton"));
  // The daily cards must be gone altogether, which the slash checks by matching everything beneath
  // them.
  EXPECT_FALSE(Has(dump, Card(3) + "/"));
  EXPECT_FALSE(Has(dump, Card(4) + "/"));
  EXPECT_TRUE(At("ShopWnd/GiftPanel")->GetComponent<engine::Animator>()->IsInState("Open"));
  EXPECT_TRUE(At("ShopWnd/GiftPanel")->GetComponent<engine::Animator>()->IsEnabled());

  // Card 1: two rewards at x 0 and 130; the prices in whole kyat.
  EXPECT_TRUE(Shown(Card(1) + "/Rewards/Item1"));
  EXPECT_TRUE(Shown(Card(1) + "/Rewards/Item2"));
  EXPECT_FALSE(Shown(Card(1) + "/Rewards/Item3"));
  EXPECT_EQ(Pos(Card(1) + "/Rewards/Item1").x, 0);
  EXPECT_EQ(Pos(Card(1) + "/Rewards/Item2").x, 130);
  EXPECT_EQ(Pos(Card(1) + "/Rewards/Item2").y, Pos(Card(1) + "/Rewards/Item1").y);
  EXPECT_EQ(LabelAt(Card(1) + "/Rewards/Item1/Num"), "X5000");
  EXPECT_EQ(At(Card(1) + "/Rewards/Item2/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(),
            ZR_ItemTypeConfigManager::GetNormalIcon(2));
  EXPECT_EQ(LabelAt(Card(1) + "/NowPrice/Label"), "[b]1,500Ks[/b]");
  EXPECT_EQ(LabelAt(Card(1) + "/OriginalPrice"), "[s]ကုန္က်စရိတ္: 0Ks[/s]");
  // Card 2: three rewards.
  EXPECT_EQ(Pos(Card(2) + "/Rewards/Item1").x, -85);
  EXPECT_EQ(Pos(Card(2) + "/Rewards/Item2").x, 30);
  EXPECT_EQ(Pos(Card(2) + "/Rewards/Item3").x, 145);
  EXPECT_EQ(LabelAt(Card(2) + "/NowPrice/Label"), "[b]0Ks[/b]");
  EXPECT_EQ(LabelAt(Card(2) + "/OriginalPrice"), "[s]ကုန္က်စရိတ္: 3,000Ks[/s]");

  // The cards are pressed in reverse order, so the ids 6 and 5 show that each button sends the
  // gift of its own card and not a card number.
  ASSERT_TRUE(widgets::Click(Card(2) + "/BuyBtn"));
  ASSERT_TRUE(widgets::Click(Card(1) + "/BuyBtn"));
  EXPECT_EQ(mController.mCommands, (std::vector<std::pair<int, int>>{{8, 6}, {8, 5}}));
}

TEST_F(ShopGiftTest, DailyGiftsBoughtTodayShowGreyedButtons) {
  // Starts with the bought state, so the second round also proves that the greyed buttons give way
  // to live ones again.
  for (bool bought : {true, false}) {
    SCOPED_TRACE(bought);
    Gifts(2, false, bought);
    const std::string dump = Dump();
    EXPECT_FALSE(Has(dump, Card(1) + "/"));
    EXPECT_FALSE(Has(dump, Card(2) + "/"));
    for (int card : {3, 4}) {
      EXPECT_EQ(Has(dump, Card(card) + "/BuyBtn UIButton"), !bought);
      EXPECT_EQ(Has(dump, Card(card) + "/BuyDisableBtn UISprite"), bought);
    }
    // One reward: slot 1 at x 30. Slots 1 and 3 shown: two slots, placed by number.
    EXPECT_EQ(Pos(Card(3) + "/Rewards/Item1").x, 30);
    // The place with type 0 stays hidden although its amount is 5. It still gets a position, since
    // the layout for two rewards goes by place number.
    EXPECT_FALSE(Shown(Card(4) + "/Rewards/Item2"));
    EXPECT_EQ(Pos(Card(4) + "/Rewards/Item1").x, 0);
    EXPECT_EQ(Pos(Card(4) + "/Rewards/Item2").x, 130);
    EXPECT_EQ(LabelAt(Card(4) + "/NowPrice/Label"), "[b]1,200Ks[/b]");
  }
  // The last round left the gifts unbought, so the button is live and sends key 8, the fourth gift
  // of channel 2.
  ASSERT_TRUE(widgets::Click(Card(4) + "/BuyBtn"));
  EXPECT_EQ(mController.mCommands, (std::vector<std::pair<int, int>>{{8, 8}}));
}

// A card sells nothing until a gift record fills it, and again after every show; a gift
// whose row or pay row is missing leaves its card hidden.
TEST_F(ShopGiftTest, CardsWithoutAGiftSendNothing) {
  ShopWndNew::GiftPanel& panel = Wnd().mGiftPanel;
  Gifts(2, true, false);
  // Makes sure that card 1 really held a gift; without that, the 0 expected after the next show
  // would prove nothing.
  ASSERT_EQ(panel.mItems[0].mGiftID, 5);
  Wnd().HideAtOnce();
  Wnd().Show();
  Step();
  Sheet(2, 1);
  for (const auto& card : panel.mItems) EXPECT_EQ(card.mGiftID, 0);
  // Taken once and used again below, because a hidden button cannot be reached by a click and is
  // passed straight to the handler.
  engine::GameObject* buy = panel.mItems[0].mBuyBtn.Get();
  ASSERT_NE(buy, nullptr);
  panel.OnBuyClick(*buy);  // the card is hidden after the show; pressed all the same
  EXPECT_TRUE(mController.mCommands.empty());

  // Channel 3 has no gift rows; channel 1's key 1 has no pay row and key 2 no gift row.
  for (int channel : {3, 1}) {
    SCOPED_TRACE(channel);
    Gifts(channel, true, false);
    EXPECT_FALSE(Shown(Card(1)));
    EXPECT_FALSE(Shown(Card(2)));
    EXPECT_EQ(panel.mItems[0].mGiftID, 0);
    panel.OnBuyClick(*buy);
    EXPECT_TRUE(mController.mCommands.empty());
  }
}

// --- the goods panels ---

TEST_F(ShopWndNewTest, GoldListGrowsOnTheGridAndScrollsOnlyPastFourRows) {
  // Pack rows fill lines of four, 250 apart, and the next line lies 270 lower. Up to four rows fit
  // on one line, so dragging is off; the fifth row starts a second line and turns it on.
  Open();
  Sheet(1, 2);
  // Both components sit on the scroll view itself and not on a row, so the pointers stay good
  // while the list grows.
  auto* view = At("ShopWnd/GoldPanel/ScrollViewObj/ScrollView")->GetComponent<widgets::UIScrollView>();
  auto* clip = At("ShopWnd/GoldPanel/ScrollViewObj/ScrollView")->GetComponent<widgets::UIPanel>();
  EXPECT_FALSE(Shown("ShopWnd/GoldPanel/ScrollViewObj/ScrollView"));  // hidden until a record comes

  Gold(Packs(4));
  EXPECT_TRUE(Shown("ShopWnd/GoldPanel/ScrollViewObj/ScrollView"));
  EXPECT_FALSE(view->IsDragEnabled());
  const engine::Vector3 first = Pos(std::string(GOLD_GRID) + "Item");
  for (int n = 1; n < 4; ++n) {
    const engine::Vector3 p = Pos(GOLD_GRID + ("Item" + std::to_string(n)));
    EXPECT_EQ(p.x, first.x + 250 * n);
    EXPECT_EQ(p.y, first.y);
  }

  // Scrolled away, then five rows with a reset: back at the top, scrolling on.
  clip->GetGameObject().SetLocalPosition(engine::Vector3{0, 120, 0});
  // A scrolled list has its object moved and its clip offset moved the opposite way. A reset must
  // bring back both, or the rows and the clipped area would no longer match.
  clip->SetClipOffset(engine::Vector2{0, -120});
  Gold(Packs(5));
  EXPECT_TRUE(view->IsDragEnabled());
  EXPECT_EQ(clip->GetGameObject().GetLocalPosition().y, 0);
  EXPECT_EQ(clip->GetClipOffset().y, 0);
  const engine::Vector3 fifth = Pos(std::string(GOLD_GRID) + "Item4");
  EXPECT_EQ(fifth.x, first.x);
  EXPECT_EQ(fifth.y, first.y - 270);
  EXPECT_EQ(LabelAt(std::string(GOLD_GRID) + "Item4/Bg/Price"), "[b]105Ks[/b]");

  // Without a reset the position stays where the player left it.
  clip->GetGameObject().SetLocalPosition(engine::Vector3{0, 80, 0});
  Gold(Packs(5), false);
  EXPECT_EQ(clip->GetGameObject().GetLocalPosition().y, 80);

  // No rows: the list is hidden.
  Gold({});
  EXPECT_FALSE(Shown("ShopWnd/GoldPanel/ScrollViewObj/ScrollView"));
}

TEST_F(ShopWndNewTest, ShorterListsHideTheRowsTheyDoNotUse) {
  Open();
  Sheet(1, 2);
  Gold(Packs(8));
  for (int n = 1; n < 8; ++n) EXPECT_TRUE(Shown(GOLD_GRID + ("Item" + std::to_string(n)))) << n;
  // Three packs plus a null entry make a count of 4 but just three drawn rows. The null at index 1
  // takes no place: ids 101, 102 and 103 land in the first three rows.
  auto rows = Packs(3);
  rows.insert(rows.begin() + 1, nullptr);  // a null entry is skipped, not drawn
  Gold(rows);
  // The eight row objects made for the longer list are kept for later use and are hidden, not
  // destroyed.
  EXPECT_EQ(Wnd().mGoldPanel.mIteminfos.size(), 8u);
  EXPECT_TRUE(Shown(std::string(GOLD_GRID) + "Item"));
  EXPECT_TRUE(Shown(std::string(GOLD_GRID) + "Item1"));
  EXPECT_TRUE(Shown(std::string(GOLD_GRID) + "Item2"));
  for (int n = 3; n < 8; ++n) {
    ASSERT_NE(At(GOLD_GRID + ("Item" + std::to_string(n))), nullptr) << n;  // kept
    EXPECT_FALSE(Shown(GOLD_GRID + ("Item" + std::to_string(n)))) << n;
  }
  EXPECT_EQ(Wnd().mGoldPanel.mIteminfos[1]->mID, 102);
  EXPECT_EQ(Wnd().mGoldPanel.mIteminfos[2]->mID, 103);
  // Entries past mItemNum are stale and not drawn.
  Deliver([](Msg& m) {
    // No entries are set here, so the row that is still drawn comes from those that Reset left in
    // the record. The count alone decides how many of them are valid.
    m.mGoldPanelUpdateMsg.updateAll = true;
    m.mGoldPanelUpdateMsg.mItemNum = 1;
  });
  EXPECT_TRUE(Shown(std::string(GOLD_GRID) + "Item"));
  EXPECT_FALSE(Shown(std::string(GOLD_GRID) + "Item1"));
}

// The four cases of extra-give percent E and first-purchase double F.
TEST_F(ShopWndNewTest, PackRowsShowAmountBreakdownAndBadges) {
  // Worked numbers: 1000 with 10 percent and a double gives 1000 + 1000 + 100 = 2,100. For
  // warheads, 5 with 20 percent and a double gives 5 + 5 + 1 = 11, written +X11. An empty text, or
  // a box height of 0, means that the part must be hidden.
  struct Case {
    const char* what;
    std::int64_t n;
    int e;
    bool f;
    bool warhead;
    bool diamond;
    std::string plain;  // NumType2 text; "" = NumType2 hidden
    std::string bonus;  // NumType1 amount; "" = NumType1 hidden
    int boxHeight;      // 0 = breakdown hidden
    std::string initNum;
    float initY;
    std::string doubled;  // "" = hidden
    float doubledY;
    std::string percent;  // "" = hidden
    float percentY;
    std::string badge;  // "" = hidden
  };
  // The breakdown grows by 25 per line: two lines need a height of 58 and three need 83. The
  // starting amount stands on top at 33 or 58, the percent line follows, and the double stands at
  // 8; without a double the percent line takes the place at 8.
  const std::vector<Case> cases = {
      {"plain", 1000, 0, false, false, false, "1,000", "", 0, "", 0, "", 0, "", 0, ""},
      {"first double", 1000, 0, true, false, false, "", "+2,000", 58, "1,000", 33, "+1,000", 8, "", 0, ""},
      {"both", 1000, 10, true, false, false, "", "+2,100", 83, "1,000", 58, "+1,000", 8, "+100", 33, "10%"},
      {"extra only", 1000, 10, false, false, false, "", "+1,100", 58, "1,000", 33, "", 0, "+100", 8, "10%"},
      {"warhead plain", 1000, 0, false, true, false, "X1,000", "", 0, "", 0, "", 0, "", 0, ""},
      {"warhead both", 5, 20, true, true, false, "", "+X11", 83, "X5", 58, "+X5", 8, "+X1", 33, "20%"},
      {"diamond never X", 1000, 0, false, true, true, "1,000", "", 0, "", 0, "", 0, "", 0, ""},
      {"diamond both", 1000, 10, true, true, true, "", "+2,100", 83, "1,000", 58, "+1,000", 8, "+100", 33,
       "10%"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The matching sheet has to be up, since a row counts as shown only when its panel is visible
    // too.
    Sheet(1, c.diamond ? 3 : 2);
    Gold({Pack(7, c.n, c.e, c.f, c.warhead)}, true, c.diamond);
    const std::string row = std::string(c.diamond ? DIAMOND_GRID : GOLD_GRID) + "Item/";
    // The path is cut by one character because the slash at the end is meant for the children.
    ASSERT_TRUE(Shown(row.substr(0, row.size() - 1)));
    EXPECT_EQ(Shown(row + "Bg/NumType2"), !c.plain.empty());
    if (!c.plain.empty()) {
      EXPECT_EQ(LabelAt(row + "Bg/NumType2/Value"), c.plain);
    }
    EXPECT_EQ(Shown(row + "Bg/NumType1"), !c.bonus.empty());
    if (!c.bonus.empty()) {
      EXPECT_EQ(LabelAt(row + "Bg/NumType1/Word/Value"), c.bonus);
      const int w = PrintedWidth(row + "Bg/NumType1/Word/Value");
      EXPECT_GT(w, 0);
      // The word and the amount are centred together, with whole-number division that cuts toward
      // zero: a width of 51 gives -121 / 2 = -60. The cast comes after the division, so no half
      // remains.
      EXPECT_EQ(Pos(row + "Bg/NumType1/Word").x, static_cast<float>((-70 - w) / 2));
    }
    EXPECT_EQ(Shown(row + "Extern"), c.boxHeight != 0);
    if (c.boxHeight != 0) {
      EXPECT_EQ(At(row + "Extern/Bg")->GetComponent<widgets::UISprite>()->GetHeight(), c.boxHeight);
      EXPECT_EQ(LabelAt(row + "Extern/InitNum"), c.initNum);
      EXPECT_EQ(Pos(row + "Extern/InitNum").y, c.initY);
      EXPECT_EQ(Shown(row + "Extern/DoubleAdd"), !c.doubled.empty());
      if (!c.doubled.empty()) {
        EXPECT_EQ(LabelAt(row + "Extern/DoubleAdd/Value"), c.doubled);
        EXPECT_EQ(Pos(row + "Extern/DoubleAdd").y, c.doubledY);
      }
      EXPECT_EQ(Shown(row + "Extern/PercentAdd"), !c.percent.empty());
      if (!c.percent.empty()) {
        EXPECT_EQ(LabelAt(row + "Extern/PercentAdd/Value"), c.percent);
        EXPECT_EQ(Pos(row + "Extern/PercentAdd").y, c.percentY);
      }
    }
    EXPECT_EQ(Shown(row + "FirstFlag"), c.f);
    EXPECT_EQ(Shown(row + "ExtentGiftFlag"), !c.badge.empty());
    if (!c.badge.empty()) {
      EXPECT_EQ(LabelAt(row + "ExtentGiftFlag/Value"), c.badge);
    }
    EXPECT_EQ(At(row + "Bg/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(), "gold_7");
  }
}

TEST_F(ShopWndNewTest, ItemRowsCentreTheirCost) {
  Open();
  Sheet(1, 4);
  std::vector<std::shared_ptr<Msg::ItemPanelItemInfo>> rows;
  for (const char* price : {"5", "1,000,000"}) {
    auto e = std::make_shared<Msg::ItemPanelItemInfo>();
    // The id is taken from the size before the entry is added, so the rows get 31 and 32.
    e->ID = static_cast<int>(rows.size()) + 31;
    e->Icon = "101";
    e->Price = price;
    e->Desc = "Warhead";
    rows.push_back(e);
  }
  Deliver([&](Msg& m) {
    m.mItemPanelUpdateMsg.updateAll = true;
    m.mItemPanelUpdateMsg.mResetPos = true;
    m.mItemPanelUpdateMsg.mItemNum = 2;
    m.mItemPanelUpdateMsg.mItemInfos = rows;
  });
  for (const char* name : {"Item", "Item1"}) {
    const std::string price = std::string(ITEM_GRID) + name + "/Bg/Price";
    const int w = PrintedWidth(price);
    EXPECT_GT(w, 0);
    // The price and a width of 46 beside it are centred as one block: a price 40 wide gives 46 -
    // 86 / 2 = 3. The wider the number, the further left it starts, so a short and a long price
    // are both tried.
    EXPECT_EQ(Pos(price).x, static_cast<float>(46 - (w + 46) / 2)) << name;
    EXPECT_EQ(LabelAt(std::string(ITEM_GRID) + name + "/Bg/Tips"), "Warhead");
  }
  EXPECT_EQ(LabelAt(std::string(ITEM_GRID) + "Item1/Bg/Price"), "1,000,000");
  ASSERT_TRUE(widgets::Click(std::string(ITEM_GRID) + "Item1"));
  EXPECT_EQ(mController.mCommands, (std::vector<std::pair<int, int>>{{11, 32}}));
}

TEST_F(ShopWndNewTest, GoodsRowClicksSendTheirCommandAndId) {
  Open();
  Sheet(1, 2);
  Gold(Packs(3));
  ASSERT_TRUE(widgets::Click(std::string(GOLD_GRID) + "Item2"));
  ASSERT_TRUE(widgets::Click(std::string(GOLD_GRID) + "Item"));
  Sheet(1, 3);
  Gold(Packs(2), true, true);
  ASSERT_TRUE(widgets::Click(std::string(DIAMOND_GRID) + "Item1"));
  Sheet(1, 5);
  Cannons({Cannon(201), Cannon(202, true, 0, true)});
  ASSERT_TRUE(widgets::Click(std::string(CANNON_GRID) + "Item1"));  // already selected: sent all the same
  // The buy button lies inside the row. It must send 13 with the row's id and not the row's own
  // command 12 as well.
  ASSERT_TRUE(widgets::Click(std::string(CANNON_GRID) + "Item/BuyBtn"));
  EXPECT_EQ(mController.mCommands,
            (std::vector<std::pair<int, int>>{{9, 103}, {9, 101}, {10, 102}, {12, 202}, {13, 201}}));
  // An object that is no row sends nothing.
  mController.mCommands.clear();
  // The handlers are called directly with objects that are not rows, so they must check what was
  // clicked before taking an id from it.
  Wnd().mCannonPanel.OnItemClick(*At("ShopWnd/CannonPanel/Tips"));
  Wnd().mGoldPanel.OnItemClick(*At("ShopWnd/GoldPanel"));
  EXPECT_TRUE(mController.mCommands.empty());
}

TEST_F(ShopWndNewTest, CannonRowsShowOwnershipAndBonus) {
  Open();
  Sheet(1, 5);
  EXPECT_FALSE(Shown("ShopWnd/VIPInfo"));
  EXPECT_FALSE(Shown("ShopWnd/CannonPanel/ScrollViewObj"));
  auto forever = Cannon(203, false, 500);
  forever->ForeverFlag = true;
  // Three different reasons meet here: the first row has a bonus of 500 but is owned, so the
  // badge, price and button go; the second has a bonus of 0; the third is not owned and has a
  // bonus, so its badge shows.
  Cannons({Cannon(201, true, 500), Cannon(202, false, 0, true), forever});
  const std::string owned = std::string(CANNON_GRID) + "Item/";
  EXPECT_FALSE(Shown(owned + "BuyBtn"));
  EXPECT_FALSE(Shown(owned + "Price1"));
  EXPECT_FALSE(Shown(owned + "ExterGold"));
  EXPECT_TRUE(Shown(owned + "GettedFlag"));
  EXPECT_EQ(LabelAt(owned + "GettedFlag"), "Owned");
  EXPECT_FALSE(Shown(owned + "Selected"));
  EXPECT_EQ(LabelAt(owned + "Name"), "Cannon 201");
  const std::string second = std::string(CANNON_GRID) + "Item1/";
  EXPECT_TRUE(Shown(second + "BuyBtn"));
  EXPECT_EQ(LabelAt(second + "Price1"), "[b]3,000Ks[/b]");
  EXPECT_FALSE(Shown(second + "GettedFlag"));
  EXPECT_FALSE(Shown(second + "ExterGold"));  // a bonus of 0 shows no badge
  EXPECT_TRUE(Shown(second + "Selected"));
  const std::string third = std::string(CANNON_GRID) + "Item2/";
  EXPECT_TRUE(Shown(third + "ExterGold"));
  EXPECT_EQ(LabelAt(third + "ExterGold/Num"), "+500");
  EXPECT_TRUE(Shown(third + "ForeverFlag"));
  EXPECT_FALSE(Shown(second + "ForeverFlag"));

  // Selection: marks follow the id; the preview shows name and description.
  Deliver([](Msg& m) {
    m.mCannonPanelUpdateMsg.updateSelectedInfo = true;
    m.mCannonPanelUpdateMsg.mSelectedID = 203;
    m.mCannonPanelUpdateMsg.mName = "Thunder";
    m.mCannonPanelUpdateMsg.mDesc = "Strikes twice";
  });
  // The mark moves from 202 to 203 although the record carries no rows, so the window compares the
  // selected id with the rows it already holds.
  EXPECT_FALSE(Shown(second + "Selected"));
  EXPECT_TRUE(Shown(third + "Selected"));
  EXPECT_TRUE(Shown("ShopWnd/CannonPanel/Tips"));
  EXPECT_EQ(LabelAt("ShopWnd/CannonPanel/Tips/Name"), "Thunder");
  EXPECT_EQ(LabelAt("ShopWnd/CannonPanel/Tips/Desc"), "Strikes twice");
  EXPECT_TRUE(At("ShopWnd/CannonPanel/Tips")->GetComponent<engine::Animator>()->IsInState("Open"));
}

TEST_F(ShopWndNewTest, CannonListScrollsPastSixRowsAndKeepsItsPlaceWithoutAReset) {
  Open();
  Sheet(1, 5);
  auto* view = At("ShopWnd/CannonPanel/ScrollViewObj/ScrollView")->GetComponent<widgets::UIScrollView>();
  // Builds n cannons with ids from 201, none of them owned or selected.
  auto rows = [](int n) {
    std::vector<std::shared_ptr<Msg::CannonPanelItemInfo>> out;
    for (int i = 0; i < n; ++i) out.push_back(Cannon(201 + i));
    return out;
  };
  Cannons(rows(6));
  EXPECT_FALSE(view->IsDragEnabled());
  Cannons(rows(7));
  EXPECT_TRUE(view->IsDragEnabled());
  const engine::Vector3 first = Pos(std::string(CANNON_GRID) + "Item");
  // Cannon rows stand three to a line, 198 apart, and the next line lies 240 lower. Six rows make
  // two lines, and the seventh turns dragging on.
  EXPECT_EQ(Pos(std::string(CANNON_GRID) + "Item1").x, first.x + 198);
  EXPECT_EQ(Pos(std::string(CANNON_GRID) + "Item3").x, first.x);
  EXPECT_EQ(Pos(std::string(CANNON_GRID) + "Item3").y, first.y - 240);

  // Without a reset the list is shown where it stands; with no rows it goes.
  view->GetGameObject().SetLocalPosition(engine::Vector3{0, 60, 0});
  // Switched off by hand, so the next record has to show the list again itself even though it asks
  // for no reset.
  Wnd().mCannonPanel.mScrollViewObj.Get()->SetActive(false);
  Cannons(rows(2), false);
  EXPECT_TRUE(Shown("ShopWnd/CannonPanel/ScrollViewObj"));
  EXPECT_EQ(view->GetGameObject().GetLocalPosition().y, 60);
  Cannons({});
  EXPECT_FALSE(Shown("ShopWnd/CannonPanel/ScrollViewObj"));
}

// The preview picture starts the idle fire: first 1 to 3 s later, then every 3 to 10 s, each
// time command 14; never while the cannon panel is hidden, and not before a picture.
TEST_F(ShopWndNewTest, CannonPreviewFiresNowAndThenWhileShown) {
  Open();
  Sheet(1, 5);
  Cannons({Cannon(201)});
  // Counts the fire commands by adding the comparison, which is 1 for command 14 and 0 otherwise,
  // so the other entries in the log do not matter.
  auto fires = [this] {
    int n = 0;
    for (const auto& [cmd, arg] : mController.mCommands) n += cmd == 14;
    return n;
  };
  for (int i = 0; i < 200; ++i) Step(0.05);  // ten seconds without a picture
  EXPECT_EQ(fires(), 0);

  const std::uint32_t seed = 20240611;
  // The seed is set twice: once to learn the first delay by drawing it here, and again so that the
  // window draws the same number. No other random draw may come between the second seeding and the
  // picture.
  engine::Random::InitState(seed);
  const float first = engine::Random::Range(1.0f, 3.0f);
  engine::Random::InitState(seed);
  auto texture = std::make_shared<engine::Texture>("CannonViewRoot", 512, 512);
  // Read before the delivery, because the window adds the drawn delay to the time at which the
  // picture arrives.
  const double start = engine::Time::time();
  Deliver([&](Msg& m) {
    m.mCannonPanelUpdateMsg.updateModule = true;
    m.mCannonPanelUpdateMsg.mTexture = texture;
  });
  EXPECT_EQ(At("ShopWnd/CannonPanel/Tips/Model")->GetComponent<widgets::UITexture>()->GetTextureName(),
            "CannonViewRoot");
  EXPECT_FLOAT_EQ(Wnd().mCannonPanel.mFireTime, static_cast<float>(start) + first);
  std::vector<double> fireTimes;
  // Thirty seconds in steps of 0.01. A rise in the count during a step gives the time of that
  // shot.
  while (engine::Time::time() < start + 30) {
    const int before = fires();
    Step(0.01);
    if (fires() > before) fireTimes.push_back(engine::Time::time());
  }
  // Even the slowest course fires three times in the thirty seconds, at about 3, 13 and 23.
  ASSERT_GE(fireTimes.size(), 3u);
  EXPECT_GE(fireTimes[0], start + first);
  // The window can notice the time only once per step, so a shot may come up to 0.01 late; the
  // small rest allows for rounding.
  EXPECT_LT(fireTimes[0], start + first + 0.011);
  for (std::size_t i = 1; i < fireTimes.size(); ++i) {
    EXPECT_GE(fireTimes[i] - fireTimes[i - 1], 3 - 0.011) << i;
    EXPECT_LE(fireTimes[i] - fireTimes[i - 1], 10 + 0.011) << i;
  }
  // The fastest course fires at about 1, 4, 7 and so on to 28 seconds, which makes ten shots.
  EXPECT_LE(fireTimes.size(), 10u);

  // Another sheet: the timer does not run; back on the cannon sheet it is off until the
  // next picture.
  Sheet(1, 2);
  const int held = fires();
  // 300 steps of 0.05 are fifteen seconds, longer than the longest wait of ten, so a timer that
  // was still running would be caught.
  for (int i = 0; i < 300; ++i) Step(0.05);
  EXPECT_EQ(fires(), held);
  Sheet(1, 5);
  for (int i = 0; i < 300; ++i) Step(0.05);
  EXPECT_EQ(fires(), held);
  // A hidden window never fires either.
  Deliver([&](Msg& m) {
    m.mCannonPanelUpdateMsg.updateModule = true;
    // The new picture starts the timer again, so the silence that follows comes from hiding the
    // window and not from a timer that was already off.
    m.mCannonPanelUpdateMsg.mTexture = texture;
  });
  Wnd().HideAtOnce();
  for (int i = 0; i < 300; ++i) Step(0.05);
  EXPECT_EQ(fires(), held);
}

}  // namespace
}  // namespace shoptest
