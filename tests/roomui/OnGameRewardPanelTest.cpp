// The online-time reward drawn on the HUD's own layout: the icon and its emptying cover while
// counting down, and the "+N" of an answer rising over the panel.

#include <gtest/gtest.h>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "room/OnGameRewardManager.h"
#include "roomui/HudKit.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace hudtest {
namespace {

class OnGameRewardPanelTest : public HudTest {
 protected:
  using Manager = ZR_FrameForm::OnGameRewardManager;

  void SetUp() override {
    HudTest::SetUp();
    std::vector<ZR_ConstantConfig> constants(1);
    constants[0].ID = 1;
    constants[0].OnGameRewardDayLimitCount = 5;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable(constants);
    ZR_ConstantConfigManager::Instance().LoadTable();
    mManager = &Manager::Install<Manager>();
    mGround.OnGameRewardItemType = 1;
    mGround.OnGameRewardInterval = 10;
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.01) {
      Step();
      mManager->Update();
    }
  }

  Manager* mManager = nullptr;
};

TEST_F(OnGameRewardPanelTest, TheCountDownAndTheAmountShowOnTheHudsLayout) {
  Ctl().ShowWnd(1);  // the room shows the HUD before the reward starts
  engine::GameObject* panel = Wnd().mOnGameRewardPanelObj.Get();
  ASSERT_NE(panel, nullptr);
  mManager->SetGettedCount(0, 0);
  mManager->Init(mGround);

  ASSERT_EQ(mManager->mGo.Get(), panel);
  ASSERT_TRUE(mManager->mCountDownObj && mManager->mIcon && mManager->mCover && mManager->mAddLabel);
  ASSERT_TRUE(mManager->mAddLabelPosTween && mManager->mAddLabelAlphaTween);
  EXPECT_TRUE(panel->GetActiveInHierarchy());
  EXPECT_TRUE(mManager->mCountDownObj->GetActiveInHierarchy());
  EXPECT_EQ(mManager->mIcon->mSpriteName, ZR_ItemTypeConfigManager::GetNormalIcon(1));
  EXPECT_FLOAT_EQ(mManager->mCover->GetFillAmount(), 1);
  Frames(5);
  EXPECT_NEAR(mManager->mCover->GetFillAmount(), 0.51, 0.01);
  Frames(5.2);
  EXPECT_EQ(mManager->mState, Manager::STATE_WAITING);

  CMD_S_OnGameRewardGet answer;
  answer.tItem.iItemType = 1;
  answer.tItem.iCount = 250;
  answer.iCount = 1;
  mManager->OnGetRewardResult(answer);
  EXPECT_EQ(mManager->mAddLabel->GetText(), "+250");
  // It fades in while it rises for the position tween's second, then fades out for half a
  // second and is gone.
  Frames(0.6);
  EXPECT_TRUE(Shows("+250")) << Dump();
  EXPECT_EQ(mManager->mAddLabelMove, 1);
  Frames(0.5);
  EXPECT_EQ(mManager->mAddLabelMove, 2);
  Frames(0.6);
  EXPECT_EQ(mManager->mAddLabelMove, 0);
  EXPECT_FALSE(Shows("+250"));
  EXPECT_TRUE(mManager->mCountDownObj->GetActiveInHierarchy());  // the next count-down runs
}

}  // namespace
}  // namespace hudtest
