// The activity window and its redeem panel by clicks on the shipped layout, against a scripted
// loopback web server: the sheet, the close with and without a callback, the local checks of
// the code, the request as typed and the reply's rewards.

#include <gtest/gtest.h>

#include "TasksKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/ActivityWnd.h"
#include "tasks/ActivityWndController.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace taskstest {
namespace {

using V = std::vector<std::string>;

constexpr int kRedeem = 2101;
constexpr const char* kClose = "ActivityWnd/AniObj/CloseBtn";
constexpr const char* kOpenRedeem = "ActivityWnd/AniObj/Sheet1Panel/ExchangeBtn";
constexpr const char* kRedeemBtn = "ActivityWnd/ExchangePanel/AniObj/ExchangeBtn/ExchangeBtn";
constexpr const char* kRedeemClose = "ActivityWnd/ExchangePanel/AniObj/CloseBtn";

// A rewards popup that keeps its callback for the case to close it.
class KeptRewards : public RewardGettedWndController {
 public:
  // The held count is read while the popup is being opened, so the recorded line also tells the
  // order: "2x30 (held 30)" means the 30 were credited first, and "held 0" would mean the popup
  // came before them.
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override {
    std::string out = "rewards";
    for (const RewardItemBase& r : itemBases)
      out += " " + std::to_string(r.ItemType) + "x" + std::to_string(r.ItemNum) + " (held " +
             std::to_string(PlayerDataGLOBAL::ItemNum(r.ItemType)) + ")";
    Calls().push_back(out);
    // Kept instead of run, so the panel stays in its waiting state until the case calls it. A
    // non-null value also tells RunUntil that the popup was reached.
    mCallback = std::move(callback);
  }
  using RewardGettedWndController::ShowWnd;
  GLOBAL::Callback mCallback;
};

// A node under a hidden parent counts as hidden even when its own flag is on. A path that finds
// nothing gives false as well.
bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

class ActivityTest : public TasksKit {
 protected:
  void SetUp() override {
    TasksKit::SetUp();
    mKept = &RewardGettedWndController::Install<KeptRewards>();
    ZR_StringCfg empty;
    // The text of this row is what the tip for an empty code shows: "centre tips type a code 2s".
    empty.ID = 92;
    empty.Content_MW = "type a code";
    Table<ZR_StringCfg, ZR_StringCfgManager>({empty});
    ActivityWndController::Install<ActivityWndController>();
  }
  ActivityWndController& Ctl() { return ActivityWndController::Instance(); }
  ActivityWnd& Wnd() { return ActivityWnd::Instance(); }
  // Opens the window from the lobby's call and the redeem panel, then types the code.
  void OpenAndType(const std::string& code) {
    Ctl().ShowWnd(0, nullptr);
    // A failed ASSERT leaves this helper only; the case that called it carries on with its next
    // line.
    ASSERT_TRUE(widgets::Click(kOpenRedeem));
    ASSERT_TRUE(Wnd().mExchangePanel.mShowState);
    ASSERT_NE(Wnd().mExchangePanel.mCodeInput.Get(), nullptr);
    Wnd().mExchangePanel.mCodeInput->SetValue(code);
  }
  std::string Typed() { return Wnd().mExchangePanel.mCodeInput->GetValue(); }
  bool RedeemShown() { return Shows("ActivityWnd/ExchangePanel/AniObj/CodeInput"); }
  KeptRewards* mKept = nullptr;
};

TEST_F(ActivityTest, TheWindowOpensOnItsSheetWithTheRedeemPanelClosed) {
  Ctl().ShowWnd(0, nullptr);
  EXPECT_EQ(Take(), V{"sound open2"});
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_TRUE(Shows("ActivityWnd/AniObj/Sheet1/Sheet/Selected"));
  EXPECT_FALSE(Shows("ActivityWnd/AniObj/Sheet1/Sheet/Normal"));
  EXPECT_TRUE(Shows(kOpenRedeem));
  EXPECT_FALSE(RedeemShown());
  // The two layers follow the window's depth in steps of 100: at depth 3 they sort at 300 and 301,
  // so the second stays just above the first.
  const int d = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), d);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), d + 1);
  // The redeem panel opens with "open2" and an empty input, each time.
  ASSERT_TRUE(widgets::Click(kOpenRedeem));
  EXPECT_EQ(Take(), V{"sound open2"});
  EXPECT_TRUE(RedeemShown());
  // Text has to be left behind here, or the check for an empty input after reopening would pass
  // without any clearing.
  Wnd().mExchangePanel.mCodeInput->SetValue("LEFTOVER");
  ASSERT_TRUE(widgets::Click(kRedeemClose));
  EXPECT_EQ(Take(), V{"sound close1"});
  EXPECT_FALSE(RedeemShown());
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(widgets::Click(kOpenRedeem));
  EXPECT_EQ(Typed(), "");
  // Reopening the window closes the panel.
  Ctl().HideWnd();
  Ctl().ShowWnd(0, nullptr);
  EXPECT_FALSE(RedeemShown());
  EXPECT_TRUE(Shows(kOpenRedeem));
}

TEST_F(ActivityTest, CloseRunsTheCallbackOrPlaysClose1) {
  Ctl().ShowWnd(0, Into("lobby"));
  Take();
  ASSERT_TRUE(widgets::Click(kClose));
  // The exact list also shows that no "sound close1" is played when a callback takes over.
  EXPECT_EQ(Take(), V{"lobby{}"});
  EXPECT_FALSE(Wnd().isShow());
  Ctl().ShowWnd(0, nullptr);
  Take();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_EQ(Take(), V{"sound close1"});
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(ActivityTest, CodesAreCheckedBeforeAnythingIsSent) {
  OpenAndType("");
  Take();
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  EXPECT_EQ(Take(), V{"centre tips type a code 2s"});
  // Three characters are too few, 25 are one more than the 24 the next case gets through, and the
  // last code holds a sign that is neither letter nor digit.
  for (const std::string& code : std::vector<std::string>{"AB1", std::string(25, 'a'), "ABC!D"}) {
    SCOPED_TRACE(code);
    Wnd().mExchangePanel.mCodeInput->SetValue(code);
    ASSERT_TRUE(widgets::Click(kRedeemBtn));
    EXPECT_EQ(Take(), V{"role tips 1:95"});
    // A refused code stays in the input for the player to correct.
    EXPECT_EQ(Typed(), code);
  }
  EXPECT_TRUE(Requests(kRedeem).empty());
  EXPECT_TRUE(RedeemShown());
}

TEST_F(ActivityTest, AValidCodeIsSentAsTypedAndItsRewardsCreditedBeforeThePopup) {
  const std::string code = "Ab12cD34eF56gH78iJ90kL12";  // 24 characters
  // Keeps the code at the longest accepted length if someone edits the literal.
  ASSERT_EQ(code.size(), 24u);
  OpenAndType(code);
  Take();
  Reply(kRedeem, WebJson{{"Code", code}, {"rewards", {{{"ItemType", 2}, {"ItemNum", 30}, {"BindFlag", false}}}}});
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  ASSERT_TRUE(RunUntil([&] { return mKept->mCallback != nullptr; }));
  EXPECT_EQ(Requests(kRedeem), (std::vector<WebJson>{WebJson{{"Code", code}}}));
  // The waiting box must be gone before the popup opens.
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "rewards 2x30 (held 30)"}));
  EXPECT_TRUE(RedeemShown());  // until the popup closes
  mKept->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), V{"sound close1"});
  EXPECT_FALSE(RedeemShown());
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(ActivityTest, ASuccessWithoutRewardsClosesThePanelAtOnce) {
  OpenAndType("CODE2024");
  Take();
  Reply(kRedeem, WebJson{{"Code", "CODE2024"}, {"rewards", WebJson::array()}});
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  // No popup comes here, so the panel's own closing is the thing to wait for.
  ASSERT_TRUE(RunUntil([&] { return !RedeemShown(); }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "sound close1"}));
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(ActivityTest, AnErrorCodeKeepsThePanelAndTheCode) {
  OpenAndType("USEDCODE");
  Take();
  ReplyError(2000003001, kRedeem);
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  ASSERT_TRUE(Answered());
  // The answer has arrived but may not be handled yet. Without these steps the checks below could
  // pass on the state from before the reply.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(RedeemShown());
  EXPECT_EQ(Typed(), "USEDCODE");
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 0);
}

}  // namespace
}  // namespace taskstest
