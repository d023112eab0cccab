// The client in the lobby against the test server: the VIP window opened from the lobby and
// a page turned by a drag, then the saving pot opened from its lobby button and collected
// for its diamond fee.

#include <string>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "vip/PiggyBankWnd.h"
#include "vip/VIPWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

// Plays the lobby through widget paths and checks the payment twice, in the client's
// PlayerDataGLOBAL and in the server's account. Windows change over several frames, so the case
// waits for a state before it acts or compares. The VIP window is closed before the pot is opened,
// and the pot's contents are planted on both sides before its button is pressed.
constexpr const char* kDevice = "999VIPPOTROAD";
constexpr const char* kVIPBtn = "MainWnd/CenterLeft/AniMove/MoveObj/VIPBtn";
constexpr const char* kPotBtn = "MainWnd/CenterLeft/AniMove/MoveObj/PiggybankBtn";
constexpr const char* kZone = "VIPWnd/VIPLevelInfoPanel/Zone__";
constexpr const char* kVIPBack = "VIPWnd/UpPanel/BackBtn/BackBtn";
constexpr const char* kPotGet = "PiggyBankWnd/JingZhuHeJingBi/AnNiu/GetBtn";
constexpr const char* kBoxOK = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";

class VIPPotRoadTest : public PaidRoadFixture {
 protected:
  VIPPotRoadTest() : PaidRoadFixture("fishvippotroad", kDevice) {}
  std::int64_t ServerCount(int type) {
    auto account = mServer.Web().FindAccount(kDevice);
    // -1 marks a missing account, which keeps it apart from 0 for an account that holds none of
    // the item.
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(type);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
};

TEST_F(VIPPotRoadTest, APageTurnedByADragAndThePotCollected) {
  ToLobby();
  ASSERT_TRUE(ClickWhenShown(kVIPBtn)) << widgets::DumpTree();
  VIPWnd& vip = VIPWnd::Instance();
  // The ready state is awaited before the drag and again after it, so mVIPLevel is read once the
  // page has settled.
  ASSERT_TRUE(RunUntil([&] { return vip.isOpened() && vip.mStatu == VIPWnd::STATU_READY; })) << widgets::DumpTree();
  const int level = vip.mVIPLevel;
  ASSERT_TRUE(widgets::Drag(kZone, {-300, 0}));
  ASSERT_TRUE(RunUntil([&] { return vip.mStatu == VIPWnd::STATU_READY; }));
  EXPECT_EQ(vip.mVIPLevel, level + 1);
  ASSERT_TRUE(widgets::Click(kVIPBack));
  ASSERT_TRUE(RunUntil([&] { return !vip.isShow(); }));

  // 5,000 gold in the pot and 25 diamonds, on both sides; level 0 pays 10 diamonds.
  ASSERT_TRUE(mServer.Web().EditAccount(kDevice, [](testserver::WebApi::Account& a) {
    a.player.mRoleSavingPot.lPotNum = 5000;
    // The index operator creates the entry when the account has none, so its type is set along
    // with the count.
    a.player.mRoleItemPackage.drDatas[2].iItemType = 2;
    a.player.mRoleItemPackage.drDatas[2].lItemCount = 25;
  }));
  // The client holds its own record, which the server edit above does not set.
  PlayerDataGLOBAL::mPlayerData->mRoleSavingPot.lPotNum = 5000;
  PlayerDataGLOBAL::SetItemNum(2, 25);
  // Both gold baselines are taken after the edits and before the press, so the difference is the
  // pot alone.
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  const std::int64_t serverGold = ServerCount(1);
  ASSERT_TRUE(ClickWhenShown(kPotBtn)) << widgets::DumpTree();
  PiggyBankWnd& pot = PiggyBankWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return pot.mStatu == PiggyBankWnd::STATU_READY; }));
  ASSERT_TRUE(widgets::Click(kPotGet)) << widgets::DumpTree();
  // The get button leads to a message box; the pot is collected after its OK.
  ASSERT_TRUE(ClickWhenShown(kBoxOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) != gold; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 5000);
  // 25 diamonds less the fee of 10.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 15);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleSavingPot.lPotNum, 0);
  EXPECT_EQ(ServerCount(1), serverGold + 5000);
  EXPECT_EQ(ServerCount(2), 15);
}

}  // namespace
}  // namespace testservertest
