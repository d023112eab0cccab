// A diamond payment for a skill spends only the row whose price the player confirmed: when a
// level-up opens a dearer row while the box shows, the confirmation spends nothing and the box
// asks again with the new price.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popups/SysMessageWnd.h"
#include "roomui/HudKit.h"

namespace hudtest {
namespace {

class SkillDiamondPriceTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // A second frost row, level 2, at 35 diamonds.
    std::vector<ZR_SkillConfig> skills;
    for (int type = 1; type <= 4; ++type) skills.push_back(Skill(type, type == 4 ? 2 : 1));
    ZR_SkillConfig dearer = Skill(2, 1);
    dearer.SkillID = 202;
    dearer.SkillLevel = 2;
    dearer.ConsumeItem2Num = 35;
    dearer.SkillName = "Frost2";
    skills.push_back(dearer);
    mTables[ZR_SkillConfigManager::TABLE_NAME] = ZR_SkillConfig::Schema().EncodeTable(skills);
    ZR_SkillConfigManager::Instance().LoadTable();
    Ctl().ShowWnd(1);
    Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 1000, 50, 10, false, false, 7);
    mRoom->mDiamonds = 50;
    TakeCalls();
  }
  static void Confirm() { SysMessageWndController::Instance().OnOK(); }
};

TEST_F(SkillDiamondPriceTest, ARowOpenedWhileTheBoxShowsIsAskedForAgain) {
  Ctl().OnUseSkill(2);
  ASSERT_TRUE(Shows("\"use Skill2 for 20 ?\""));
  // A role level-up opens the dearer row before the answer.
  mSkills->mOpen[2] = 202;
  Confirm();
  EXPECT_TRUE(TakeCalls().empty());  // nothing sent, nothing charged
  EXPECT_TRUE(Shows("\"use Frost2 for 35 ?\"")) << Dump();
  // The new price is checked against the diamonds held, then the use goes out.
  mRoom->mDiamonds = 34;
  Confirm();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Shows("\"too few diamonds\""));
  SysMessageWndController::Instance().HideWnd();

  mRoom->mDiamonds = 35;
  Ctl().OnUseSkill(2);
  ASSERT_TRUE(Shows("\"use Frost2 for 35 ?\""));
  Confirm();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"use 2 by 2"}));
}

TEST_F(SkillDiamondPriceTest, ARowClosedWhileTheBoxShowsSpendsNothing) {
  Ctl().OnUseSkill(2);
  ASSERT_TRUE(Shows("\"use Skill2 for 20 ?\""));
  mSkills->mOpen.erase(2);
  Confirm();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Shows("\"not open\""));
}

}  // namespace
}  // namespace hudtest
