// The rules popup: one page per tips type, page 8's count centred with its label, a second
// request while open revealing one more page, and the callback taking the close sound's place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "roomui/RoomChatKit.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kClose = "GroundInfoTipsWnd/AniMove/CenterPanel/CloseBtn";

class GroundInfoTipsWndTest : public RoomChatTest {
 protected:
  GroundInfoTipsWndController& Ctl() { return GroundInfoTipsWndController::Instance(); }
  GroundInfoTipsWnd& Wnd() { return GroundInfoTipsWnd::Instance(); }
  void Show(int type, GLOBAL::Callback callback = nullptr) {
    Ctl().ShowWnd(type, std::move(callback));
    Frames(1);
  }
  // The tips types whose page shows.
  std::vector<int> Visible() {
    std::vector<int> out;
    for (int type = 1; type <= GroundInfoTipsWnd::PAGE_COUNT; ++type) {
      engine::GameObject* page = Wnd().PageOf(type);
      if (page && page->GetActiveInHierarchy()) out.push_back(type);
    }
    return out;
  }
  widgets::UILabel& Label() { return *Wnd().mCostExchangeRuleTipsLessCountLabel.Get(); }
  widgets::UILabel& Count() { return *Wnd().mCostExchangeRuleTipsLessCountCount.Get(); }
  static float X(widgets::UILabel& l) { return l.GetGameObject().GetLocalPosition().x; }
};

TEST_F(GroundInfoTipsWndTest, PageEightShowsTheExchangeCountCentredWithItsLabel) {
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount = 7;
  Show(8);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Visible(), (std::vector<int>{8}));
  EXPECT_EQ(TakeCalls(), (Strings{"sound open2"}));
  EXPECT_EQ(Count().GetText(), "7");
  const int wL = Label().GetWidth();
  const int wC = Count().GetWidth();
  ASSERT_GT(wL, 0);
  ASSERT_GT(wC, 0);
  // (-wL - wC) / 2 truncated toward zero, the count right after the label.
  EXPECT_EQ(X(Label()), static_cast<float>(-((wL + wC) / 2)));
  EXPECT_EQ(X(Count()), X(Label()) + static_cast<float>(wL));
  EXPECT_EQ(Label().GetGameObject().GetLocalPosition().y, 0.0f);  // as the layout has it
  const std::string dump = Dump();
  EXPECT_NE(dump.find("CostExchangeRuleTips/LessCount/Count UILabel \"7\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ColorExchangeRuleTips "), std::string::npos) << dump;

  // A wider count moves both labels again.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount = 12345;
  Ctl().CostExchangeCountChange();
  EXPECT_EQ(Count().GetText(), "12345");
  EXPECT_EQ(X(Label()), static_cast<float>(-((wL + Count().GetWidth()) / 2)));
  EXPECT_EQ(X(Count()), X(Label()) + static_cast<float>(wL));
}

TEST_F(GroundInfoTipsWndTest, TheCountIsReadOnlyWhilePageEightShows) {
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount = 3;
  Ctl().CostExchangeCountChange();  // not shown: nothing
  Show(2);
  Ctl().CostExchangeCountChange();  // page 8 hidden: its count stays as the layout has it
  EXPECT_EQ(Count().GetText(), "0");
  EXPECT_EQ(Visible(), (std::vector<int>{2}));
}

TEST_F(GroundInfoTipsWndTest, ATypeOutsideTheThirteenPagesOpensAnEmptyPopup) {
  for (int type : {14, 0, -1}) {
    SCOPED_TRACE(type);
    Show(type);
    EXPECT_TRUE(Wnd().isShow());
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(TakeCalls(), (Strings{"sound open2"}));
    Ctl().HideWnd();
    Frames(30);
  }
}

TEST_F(GroundInfoTipsWndTest, ASecondRequestWhileOpenShowsOneMorePage) {
  Show(1);
  const int order = Wnd().mResetDepth1->GetSortingOrder();
  Show(3);
  EXPECT_EQ(Visible(), (std::vector<int>{1, 3}));
  ASSERT_TRUE(widgets::Click(kClose));
  Frames(30);
  EXPECT_FALSE(Wnd().isShow());
  Show(5);
  EXPECT_EQ(Visible(), (std::vector<int>{5}));
  // Sorting orders from the window depth: panel, leaf, centre panel, page animations.
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(order % 100, 0);
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);
  EXPECT_EQ(Wnd().mResetDepth3->GetSortingOrder(), base + 2);
  for (auto& animation : Wnd().mPageAnimations) {
    ASSERT_NE(animation.Get(), nullptr);
    EXPECT_EQ(animation->GetSortingOrder(), base + 3);
  }
}

TEST_F(GroundInfoTipsWndTest, ACallbackTakesTheCloseSoundsPlace) {
  Show(4);
  TakeCalls();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(TakeCalls(), (Strings{"sound close1"}));

  int calls = 0;
  std::size_t args = 99;
  Show(4, [&](const GLOBAL::Params& params) {
    ++calls;
    args = params.size();
  });
  Frames(30);
  TakeCalls();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(args, 0u);
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace roomchattest
