// The friend window by clicks against the scripted web server: tabs, the friend rows and
// their delete mode, gifts, and approving or refusing requests.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "engine/Engine.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndController.h"
#include "social/FriendAddRecordWndController.h"
#include "social/FriendSerchWndController.h"
#include "social/FriendWnd.h"
#include "social/FriendWndController.h"
#include "social/FriendWndKit.h"
#include "vip/VIPWndController.h"
#include "widgets/DumpTree.h"

namespace friendwndtest {
namespace {

// Drives the friend window through clicks and the controller's handlers, then reads back visible
// nodes, the message box, the requests the server got and the manager's data. The fixture writes
// friends and requests straight into the manager, and Open shows a page from them. Recording
// controllers log the windows that would open to Calls(), so a test can count them. The usual
// order is to act, run Tick(0) before reading the screen, and call Settle() before checking
// anything that depends on a server reply.
constexpr const char* kPage1 = "FriendWnd/Sheet1_SupperScrollView/";
constexpr const char* kPage2 = "FriendWnd/Sheet2_SupperScrollView/";
// Action numbers under which the tests script replies and count requests; they have to match the
// ones the friend manager sends.
constexpr int kDelete = 52;
constexpr int kApproval = 54;

// Derives from the real friend controller and replaces just the opening of the give window, so the
// visitor and VIP checks before it still run. An entry such as "give 5000 F5000 0 0" holds user
// id, nickname, give type and item type.
class RecGive : public FriendWndController {
 public:
  void OpenGiveItemWnd(std::uint32_t userID, const std::string& nickname, int giveType, int itemType) override {
    Calls().push_back("give " + std::to_string(userID) + " " + nickname + " " + std::to_string(giveType) + " " +
                      std::to_string(itemType));
  }
};
// Logs the level the caller asks for. The callback and params are dropped, so nothing waiting on
// them runs.
class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel));
  }
};

class RecPhoneBlind : public PhoneBlindWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("phone binding"); }
};
// Like the phone binding recorder above, installed by the one test that follows those buttons; the
// other tests keep what the base fixture set up.
class RecAllChat : public AllChatWndController {
 public:
  void ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback) override {
    Calls().push_back("chat " + std::to_string(userID));
  }
};

class FriendWndTest : public FriendWndsTest {
 protected:
  // The base set-up and the sign-in come first. The replacements go in before a test opens the
  // window, so its handlers already meet the recorders.
  void SetUp() override {
    FriendWndsTest::SetUp();
    SignInPlayer();
    FriendWndController::Install<RecGive>();
    VIPWndController::Install<RecVIP>();
  }
  FriendWndController& Ctl() { return FriendWndController::Instance(); }
  FriendWnd& Wnd() { return FriendWnd::Instance(); }
  // Replaces the whole friend list. The nickname comes from the id, so {5001, false} becomes an
  // offline "F5001" that can be searched for on screen. An empty argument still stores a response
  // object, which means a loaded list without friends, not a missing one.
  void SetFriends(const std::vector<std::pair<std::uint32_t, bool>>& friends) {
    auto data = std::make_shared<FriendChatManager::WebResponse_GetMyFriendsData>();
    for (const auto& [id, online] : friends) {
      FriendChatManager::WebMyFriendBase f;
      f.UserID = id;
      f.Nickname = "F" + std::to_string(id);
      f.Gold = 50;
      f.IsOnline = online;
      data->Records.push_back(f);
    }
    Mgr().mWebResponse_GetMyFriendsData = data;
  }
  // The sender id is 2000 plus the record id: request 2 comes from user 2002. The handler calls
  // below pass matching pairs, such as (1, 2001).
  void SetApplies(std::vector<int> ids) {
    std::vector<FriendChatManager::WebApplyFriendsRecordBase> list;
    for (int id : ids) {
      FriendChatManager::WebApplyFriendsRecordBase a;
      a.RecordID = id;
      a.Sender = 2000 + id;
      a.SenderNickname = "A" + std::to_string(id);
      a.Receiver = kMe;
      list.push_back(a);
    }
    Mgr().mFriendApplyDatas = list;
  }
  // Sheet 1 holds the friends and sheet 2 the requests. The tick of zero length runs pending
  // engine work without moving the clock.
  void Open(int sheet) {
    Ctl().ShowWnd(sheet, nullptr);
    engine::Engine::Tick(0);
  }
  // Gives null when the list widget, the row object or the named child is missing. Callers that
  // use the result directly rely on the row having been built by Open.
  engine::GameObject* Row(FriendWnd::ListView& list, int index, const char* child) {
    widgets::UIRecycleList* w = list.wrapper.Get();
    engine::GameObject* row = w ? w->GetRowObject(index) : nullptr;
    return row ? GLOBAL::findChildObj(child, row, true) : nullptr;
  }
  // Asks for activity in the hierarchy, so a child under a hidden parent counts as hidden. A
  // missing row also reads as false, so a negative check says most beside a positive one on the
  // same row.
  bool RowShows(FriendWnd::ListView& list, int index, const char* child) {
    engine::GameObject* go = Row(list, index, child);
    return go && go->GetActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    widgets::UILabel* l = Label(path);
    return l ? l->GetText() : "<none>";
  }
  // A failed ASSERT leaves this helper, not the calling test, which then goes on to its own
  // checks.
  void ClickBoxOk() {
    ASSERT_TRUE(Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
    engine::Engine::Tick(0);
  }
};

// The same tab is opened twice with different data. If opening skipped the filling because sheet 1
// was already current, the second pass would still read "0/100" instead of "2/100".
TEST_F(FriendWndTest, NoFriendsAndTheLastTabStillFilledOnReopening) {
  SetFriends({});
  Open(1);
  EXPECT_EQ(Text(std::string(kPage1) + "Tips"), "0/100");
  EXPECT_TRUE(Shows(std::string(kPage1) + "NoRankData"));
  EXPECT_FALSE(Shows(std::string(kPage1) + "ScrollView"));
  EXPECT_EQ(Text(std::string(kPage1) + "MyGameID/Value"), "777");
  ASSERT_TRUE(Click("FriendWnd/AniMove/CloseBtn"));
  engine::Engine::Tick(0);
  EXPECT_FALSE(Wnd().isShow());
  SetFriends({{5000, true}, {5001, true}});
  Open(1);  // the tab recorded as current
  EXPECT_TRUE(Shows(kPage1));
  EXPECT_EQ(Text(std::string(kPage1) + "Tips"), "2/100");
  EXPECT_TRUE(Shows("FriendWnd/AniMove/Sheet1/Selected"));
  // Looks for the second friend's name in the dumped tree, which shows that the rows were filled
  // and not just the counter.
  EXPECT_NE(widgets::DumpTree().find("F5001"), std::string::npos);
}

TEST_F(FriendWndTest, AnOfflineFriendAtHalfBrightness) {
  SetFriends({{5000, true}, {5001, false}});
  Open(1);
  for (const char* part : {"HeadIcon", "HeadIconBg"}) {
    SCOPED_TRACE(part);
    // The online friend in row 0 is the control at full brightness. For the offline one the colour
    // drops to 0.5 while alpha stays 1, so the icon darkens without turning transparent.
    auto* on = Row(Wnd().mSheet1List, 0, part)->GetComponent<widgets::UISprite>();
    auto* off = Row(Wnd().mSheet1List, 1, part)->GetComponent<widgets::UISprite>();
    EXPECT_FLOAT_EQ(on->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(off->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(off->GetColor().g, 0.5f);
    EXPECT_FLOAT_EQ(off->GetColor().a, 1.0f);
  }
  // Being offline does not take the gift button away; outside delete mode the row has no delete
  // button.
  EXPECT_TRUE(RowShows(Wnd().mSheet1List, 1, "GiftBtn"));
  EXPECT_FALSE(RowShows(Wnd().mSheet1List, 1, "DelBtn"));
}

TEST_F(FriendWndTest, DeleteModeIsLeftByATabSwitch) {
  SetFriends({{5000, true}});
  // Gives page 2 a list without requests, which is why NoRankData is expected there after the
  // switch.
  SetApplies({});
  Open(1);
  ASSERT_TRUE(Click(std::string(kPage1) + "DelBtn"));
  engine::Engine::Tick(0);
  EXPECT_TRUE(Shows(std::string(kPage1) + "CancelDelBtn"));
  EXPECT_TRUE(RowShows(Wnd().mSheet1List, 0, "DelBtn"));
  EXPECT_FALSE(RowShows(Wnd().mSheet1List, 0, "GiftBtn"));
  engine::GameObject* word = GLOBAL::findChildObj("Word", Row(Wnd().mSheet1List, 0, "DelBtn"), true);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetComponent<widgets::UILabel>()->GetText(), "T9507");
  ASSERT_TRUE(Click("FriendWnd/AniMove/Sheet2/Normal"));
  engine::Engine::Tick(0);
  EXPECT_TRUE(Shows(kPage2));
  EXPECT_TRUE(Shows(std::string(kPage2) + "NoRankData"));
  ASSERT_TRUE(Click("FriendWnd/AniMove/Sheet1/Normal"));
  engine::Engine::Tick(0);
  // The mode flag and the nodes are checked separately, since resetting one without redrawing the
  // other would leave the rows out of step with the flag.
  EXPECT_FALSE(Wnd().mDelType_Sheet1);
  EXPECT_TRUE(Shows(std::string(kPage1) + "DelBtn"));
  EXPECT_FALSE(Shows(std::string(kPage1) + "CancelDelBtn"));
  EXPECT_TRUE(RowShows(Wnd().mSheet1List, 0, "GiftBtn"));
}

TEST_F(FriendWndTest, DeletingOneselfOrAFormerFriendOnlyRedraws) {
  SetFriends({{5000, true}});
  Open(1);
  // Neither id is in the friend list, so the handler must stop before the confirmation box.
  for (std::uint32_t id : {static_cast<std::uint32_t>(kMe), 6000u}) {
    SCOPED_TRACE(id);
    FriendWndController::OnDelFriend(id);
    engine::Engine::Tick(0);
    EXPECT_EQ(Box(), "");
  }
  // Settling first gives a request sent by mistake time to reach the server, so the zero below
  // means something.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kDelete), 0u);
}

TEST_F(FriendWndTest, DeletingAFriendAfterTheBox) {
  SetFriends({{5000, true}, {5001, true}});
  AnswerData(kDelete, {{"FriendID", 5000}});
  Open(1);
  ASSERT_TRUE(Click(std::string(kPage1) + "DelBtn"));
  engine::Engine::Tick(0);
  engine::GameObject* del = Row(Wnd().mSheet1List, 0, "DelBtn");
  ASSERT_NE(del, nullptr);
  // Calls the handler directly with the id from row 0; the button itself was just checked to
  // exist.
  FriendWndController::OnDelFriend(5000);
  engine::Engine::Tick(0);
  EXPECT_EQ(Box(), "T9508");
  ClickBoxOk();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  ASSERT_EQ(Sent(kDelete), 1u);
  // The id has to survive from the handler through the box's OK into the request body. After the
  // reply the friend is gone from the manager and the counter falls from 2 to 1.
  EXPECT_EQ(Bodies(kDelete)[0]["Data"]["FriendID"], 5000);
  EXPECT_FALSE(Mgr().IsMyFriend(5000));
  EXPECT_EQ(Text(std::string(kPage1) + "Tips"), "1/100");
}

TEST_F(FriendWndTest, GiftsByVisitorVipAndTheGiveWindow) {
  SetFriends({{5000, true}});
  Open(1);
  // A visitor: the binding box, never the VIP check.
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 0;
  // Level 0 is also below the VIP limit of 3, so getting T9807 and not T517 shows that the visitor
  // check comes first.
  FriendWndController::OnGiftFriend(5000);
  engine::Engine::Tick(0);
  EXPECT_EQ(Box(), "T9807");
  SysMessageWndController::Instance().HideWnd();
  engine::Engine::Tick(0);
  PlayerDataGLOBAL::PSF_SetNotVisitor(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag);
  // Below the limit: the VIP box, whose OK opens the VIP window at the limit.
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = kGiftVIP - 1;
  // The old box may take a while to go. Up to 40 ticks of 0.05 s, 2 s in all, let it close, so
  // that the next Box() cannot read its text.
  for (int i = 0; i < 40 && !Box().empty(); ++i) engine::Engine::Tick(0.05);
  FriendWndController::OnGiftFriend(5000);
  engine::Engine::Tick(0);
  EXPECT_EQ(Box(), "T517");
  ClickBoxOk();
  // The window is asked for the limit, 3, not for the player's own level, 2.
  EXPECT_EQ(friendtest::Count("vip " + std::to_string(kGiftVIP)), 1);
  // At the limit: the give-item window.
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = kGiftVIP;
  FriendWndController::OnGiftFriend(5000);
  engine::Engine::Tick(0);
  EXPECT_EQ(friendtest::Count("give 5000 F5000 0 0"), 1);
  // Still 1 from the step before, so a gift at the limit did not pass through the VIP box again.
  EXPECT_EQ(friendtest::Count("vip " + std::to_string(kGiftVIP)), 1);
}

TEST_F(FriendWndTest, TheVisitorsBoxOpensPhoneBindingAndTheChatButtonTheFriendsChat) {
  PhoneBlindWndController::Install<RecPhoneBlind>();
  AllChatWndController::Install<RecAllChat>();
  SetFriends({{5000, true}});
  Open(1);
  // The signed-in player is still a visitor here, because this test does not clear that flag.
  FriendWndController::OnGiftFriend(5000);
  engine::Engine::Tick(0);
  ASSERT_EQ(Box(), "T9807");
  ClickBoxOk();
  EXPECT_EQ(friendtest::Count("phone binding"), 1);
  // Going to phone binding ends the gift attempt; it does not carry on to the give window.
  EXPECT_EQ(friendtest::Count("give 5000 F5000 0 0"), 0);
  // The same visitor can open a chat: this handler has no such gate.
  FriendWndController::OnChatFriend(5000);
  EXPECT_EQ(friendtest::Count("chat 5000"), 1);
}

TEST_F(FriendWndTest, ApproveAndRefuseWithSuccessAndFailure) {
  SetApplies({1, 2, 3});
  Open(2);
  ASSERT_TRUE(RowShows(Wnd().mSheet2List, 0, "AgreeBtn"));
  // A failed approval keeps the request.
  Answer(kApproval, friendtest::Script{5});
  FriendWndController::OnAgreeFriend(1, 2001);
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_EQ(Sent(kApproval), 1u);
  EXPECT_EQ(Mgr().mFriendApplyDatas->size(), 3u);
  EXPECT_NE(CentreTip(), "T9708");
  DropErrorTip();
  // A successful one removes it, tips 9708 and redraws.
  AnswerData(kApproval, {{"RecordID", 1}, {"IsAgree", true}});
  FriendWndController::OnAgreeFriend(1, 2001);
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  // Index 1, because the failed approval was body 0.
  EXPECT_EQ(Bodies(kApproval)[1]["Data"]["IsAgree"], true);
  EXPECT_EQ(Mgr().mFriendApplyDatas->size(), 2u);
  EXPECT_EQ(CentreTip(), "T9708");
  DropTip();
  // Refusing asks first; OK sends it.
  AnswerData(kApproval, {{"RecordID", 2}, {"IsAgree", false}});
  FriendWndController::OnRefuseFriend(2, 2002);
  engine::Engine::Tick(0);
  EXPECT_EQ(Box(), "T9513");
  ClickBoxOk();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  ASSERT_EQ(Sent(kApproval), 3u);
  EXPECT_EQ(Bodies(kApproval)[2]["Data"]["IsAgree"], false);
  EXPECT_EQ(Mgr().mFriendApplyDatas->size(), 1u);
  // A failed refusal keeps it; a request no longer held sends nothing.
  for (int i = 0; i < 40 && !Box().empty(); ++i) engine::Engine::Tick(0.05);
  Answer(kApproval, friendtest::Script{5});
  FriendWndController::OnRefuseFriend(3, 2003);
  engine::Engine::Tick(0);
  ClickBoxOk();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Mgr().mFriendApplyDatas->size(), 1u);
  FriendWndController::OnAgreeFriend(99, 1);
  ASSERT_TRUE(Settle());
  // Four in all: failed approval, approval, refusal and failed refusal. Record 99 is not in the
  // list and adds none.
  EXPECT_EQ(Sent(kApproval), 4u);
}

TEST_F(FriendWndTest, UnreadMarksRedrawTheRowsWhenOneChanged) {
  SetFriends({{5000, true}});
  Open(1);
  EXPECT_TRUE(RowShows(Wnd().mSheet1List, 0, "RedPoint"));  // no read marks yet
  // Creates the map of read marks, then gives friend 5000 a default entry. With that mark present
  // the friend no longer counts as unread.
  Mgr().mFriendChatRecordIDs.emplace();
  (*Mgr().mFriendChatRecordIDs)[5000] = FriendChatManager::FriendChatRecordIDSaveData{};
  Ctl().RefreshSheet1ListRedPoint();
  engine::Engine::Tick(0);
  EXPECT_FALSE(RowShows(Wnd().mSheet1List, 0, "RedPoint"));
  // The item data behind the row has to change along with the drawn point, or a later redraw would
  // bring it back.
  EXPECT_FALSE(Ctl().mMsg.mSheet1ItemInfos[0].IsRedPoint);
}

TEST_F(FriendWndTest, RecordsAndAddButtonsOpenTheirWindows) {
  SetApplies({});
  Open(2);
  ASSERT_TRUE(Click(std::string(kPage2) + "RecordBtn"));
  engine::Engine::Tick(0);
  EXPECT_TRUE(FriendAddRecordWnd::Instance().isShow());
  // Closed before the next click, so that the click on the tab goes to the friend window. The add
  // button sits on page 1, hence the switch.
  FriendAddRecordWndController::Instance().OnClose();
  engine::Engine::Tick(0);
  ASSERT_TRUE(Click("FriendWnd/AniMove/Sheet1/Normal"));
  engine::Engine::Tick(0);
  ASSERT_TRUE(Click(std::string(kPage1) + "AddBtn"));
  engine::Engine::Tick(0);
  EXPECT_TRUE(FriendSerchWnd::Instance().isShow());
}

}  // namespace
}  // namespace friendwndtest
