// The room user heads, read from hand-written wire bytes, and the start-up calls.

#include <gtest/gtest.h>

#include "fx/InterimManager.h"
#include "net_cmd/GoldenBytes.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "room/CannonManager.h"
#include "room/FloorManager.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "support/EngineTest.h"

namespace {

// Function-local static, so it is built on first use and then shared by every recorder. Entries
// stay until someone clears them, which is why the test that reads it empties it first.
std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}
// Derives from a real manager but overrides both calls without running the base versions, so the
// log shows who was called and in what order while the managers' own work stays out of the test.
template <class M>
struct Rec : M {
  explicit Rec(std::string name) : mName(std::move(name)) {}
  void Initialize() override { Trace().push_back(mName + ".Initialize"); }
  void Clear() override { Trace().push_back(mName + ".Clear"); }
  std::string mName;
};

// The 103 fixed bytes of a user head, then the nickname descriptor.
Golden HeadBytes(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status,
                 const std::string& nick) {
  // Lowest byte first whatever the host's byte order is: 0x0203 becomes 03 02 00 00.
  auto le32 = [](std::uint32_t v) {
    return Golden{{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)}};
  };
  auto le16 = [](std::uint16_t v) {
    return Golden{{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}};
  };
  // The number in each trailing comment is the offset where that piece starts. The status byte
  // sits at 26, so the next piece starts at 27, and the last four bytes at 99 end the block at
  // 103.
  const Golden fixed = H("0A 00 00 00") /*0 dwGameID*/ + le32(userID) /*4*/ + Z(4) /*8 dwGroupID*/ +
                       H("03 00") /*12 wFaceID*/ + Z(4) /*14 dwCustomID*/ + Z(4) /*18 android..master*/ +
                       le16(table) /*22*/ + le16(chair) /*24*/ + Golden{{status}} /*26*/ +
                       Z(40) /*27 score, grade, insure, ingot, beans*/ + Z(20) /*67 counts, experience*/ +
                       Z(4) /*87 lLoveLiness*/ + Z(8) /*91 lIntegralCount*/ + Z(4) /*99 dwAgentID*/;
  // Catches a piece of the wrong length here, before it shifts every later field and shows up as
  // odd values in the tests.
  EXPECT_EQ(fixed.size(), 103u);
  return fixed + le16(static_cast<std::uint16_t>(nick.size())) + H("0A 00") + A8(nick);
}

tagUserInfoHead Head(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status,
                     const std::string& nick) {
  tagUserInfoHead h;
  const Golden bytes = HeadBytes(userID, table, chair, status, nick);
  // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
  // returning void.
  EXPECT_TRUE(h.Bytes2Value(bytes.b, 0));
  return h;
}

CMD_GR_UserStatus Status(const std::string& hex) {
  CMD_GR_UserStatus s;
  EXPECT_TRUE(s.Bytes2Value(H(hex).b, 0));
  return s;
}

class PlayerDataManagerTest : public engine::testing::EngineTest {
 protected:
  // User 100 is the own user in every test here. A head with that ID takes the own-head path,
  // while 7 and 8 land among the others.
  void SetUp() override {
    EngineTest::SetUp();
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::mPlayerData->mUserID = 100;
  }
  PlayerDataManager& M() { return PlayerDataManager::Instance(); }
};

}  // namespace

TEST_F(PlayerDataManagerTest, HeadsFromTheWire) {
  const tagUserInfoHead h = Head(0x0203, 4, 2, US_PLAYING, "Fish|0");
  EXPECT_EQ(h.dwUserID, 0x0203u);
  EXPECT_EQ(h.wTableID, 4);
  EXPECT_EQ(h.wChairID, 2);
  EXPECT_EQ(h.cbUserStatus, US_PLAYING);
  EXPECT_EQ(h.szNickName, "Fish|0");
}

TEST_F(PlayerDataManagerTest, AHeadArrivingTwiceKeepsItsPlaceWithTheNewerObject) {
  M().OnTagUserInfoHead(Head(7, 1, 0, US_SIT, "a"));
  M().OnTagUserInfoHead(Head(8, 1, 1, US_SIT, "b"));
  // Passed as a shared pointer so that the checks can compare identity: both lists must hold this
  // very object at index 0, not an updated older one or a third entry.
  auto newer = std::make_shared<tagUserInfoHead>(Head(7, 1, 3, US_PLAYING, "a2"));
  M().OnTagUserInfoHead(newer);
  ASSERT_EQ(M().mRoomTagUserInfoHeads.size(), 2u);
  EXPECT_EQ(M().mRoomTagUserInfoHeads[0], newer);
  EXPECT_EQ(M().mRoomTagUserInfoHeads[1]->dwUserID, 8u);
  ASSERT_EQ(M().mOtherTagUserInfoHeads.size(), 2u);
  EXPECT_EQ(M().mOtherTagUserInfoHeads[0], newer);
  EXPECT_EQ(M().GetUserNickName(7), "a2");
  EXPECT_EQ(M().GetUserNickName(9), std::nullopt) << "a user who never entered";
}

TEST_F(PlayerDataManagerTest, TheOwnHeadIsSharedWithTheRoomList) {
  M().OnTagUserInfoHead(Head(100, 3, 1, US_SIT, "me"));
  ASSERT_EQ(M().mRoomTagUserInfoHeads.size(), 1u);
  EXPECT_EQ(M().mMyTagUserInfoHead, M().mRoomTagUserInfoHeads[0]);
  EXPECT_TRUE(M().mOtherTagUserInfoHeads.empty());
  M().mMyTagUserInfoHead->wChairID = 3;
  EXPECT_EQ(M().mRoomTagUserInfoHeads[0]->wChairID, 3) << "one object";
}

TEST_F(PlayerDataManagerTest, StatusChangesReachEveryListHoldingTheHead) {
  // dwUserID 8, table 3, chair 2, status 5.
  const CMD_GR_UserStatus other = Status("08 00 00 00 03 00 02 00 05");
  // Before the own head is known only the room list changes.
  auto before = std::make_shared<tagUserInfoHead>(Head(8, 1, 1, US_SIT, "b"));
  M().OnTagUserInfoHead(before);
  // Both lists normally share one object, so a change through either would show in both. The copy
  // separates them and reveals which list the status handler really visits.
  M().mOtherTagUserInfoHeads[0] = std::make_shared<tagUserInfoHead>(*before);  // a separate copy
  M().OnUserStatus(other);
  EXPECT_EQ(before->wTableID, 3);
  EXPECT_EQ(M().mOtherTagUserInfoHeads[0]->wTableID, 1);

  // From here the own head is known, so the same status for user 8 now also reaches the copy in
  // the other list.
  M().OnTagUserInfoHead(Head(100, 1, 0, US_SIT, "me"));
  M().OnUserStatus(Status("08 00 00 00 03 00 02 00 05"));
  EXPECT_EQ(M().mOtherTagUserInfoHeads[0]->wTableID, 3);
  EXPECT_EQ(M().mOtherTagUserInfoHeads[0]->wChairID, 2);
  EXPECT_EQ(M().mOtherTagUserInfoHeads[0]->cbUserStatus, US_PLAYING);

  // 0x64 is 100, the own user.
  M().OnUserStatus(Status("64 00 00 00 09 00 01 00 06"));  // the own user: table 9, offline
  EXPECT_EQ(M().mMyTagUserInfoHead->wTableID, 9);
  EXPECT_EQ(M().mMyTagUserInfoHead->cbUserStatus, US_OFFLINE);

  // 0x63 is 99, an ID that no head carries, so the list must not grow.
  M().OnUserStatus(Status("63 00 00 00 09 00 01 00 06"));  // nobody stored: nothing
  EXPECT_EQ(M().mRoomTagUserInfoHeads.size(), 2u);
}

TEST_F(PlayerDataManagerTest, ClearRoomDataForgetsHeadsAndScene) {
  M().OnTagUserInfoHead(Head(100, 1, 0, US_SIT, "me"));
  M().OnTagUserInfoHead(Head(8, 1, 1, US_SIT, "b"));
  M().mSGameScene = std::make_shared<CMD_S_GameScene>();
  M().mSGameScene->stUserGameData[3].lFishCoin = 77;
  // Fatal, since the next line reads through the pointer.
  ASSERT_NE(M().GetTagUserGameData(3), nullptr);
  EXPECT_EQ(M().GetTagUserGameData(3)->lFishCoin, 77);
  EXPECT_EQ(M().GetTagUserGameData(4), nullptr) << "outside the scene's chairs";
  // Clear and ClearRoomData differ: the first leaves both heads in place, the second drops heads,
  // own head and scene together.
  M().Clear();
  EXPECT_EQ(M().mRoomTagUserInfoHeads.size(), 2u) << "Clear keeps the heads";
  M().ClearRoomData();
  EXPECT_TRUE(M().mRoomTagUserInfoHeads.empty());
  EXPECT_TRUE(M().mOtherTagUserInfoHeads.empty());
  EXPECT_EQ(M().mMyTagUserInfoHead, nullptr);
  EXPECT_EQ(M().GetTagUserGameData(0), nullptr);
}

TEST_F(PlayerDataManagerTest, StartUpInitialisesTheRoomManagersInOrder) {
  // The recorders must be in place before Initialize, which looks the managers up. The expected
  // list also pins that, of these five, Clear reaches the skill manager alone.
  SkillManager::Install<Rec<SkillManager>>("Skill");
  WarheadManager::Install<Rec<WarheadManager>>("Warhead");
  InterimManager::Install<Rec<InterimManager>>("Interim");
  FloorManager::Install<Rec<FloorManager>>("Floor");
  CannonManager::Install<Rec<CannonManager>>("Cannon");
  Trace().clear();
  M().Initialize();
  M().Clear();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Skill.Initialize", "Warhead.Initialize", "Interim.Initialize",
                                               "Floor.Initialize", "Cannon.Initialize", "Skill.Clear"}));
}
