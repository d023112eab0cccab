// The chat window's controller against a scripted web server on loopback and the real
// friend-chat manager: the world-chat gate, free and paid sends and their counting, the text
// checks, failed sends, the default friend and closing.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/SceneMain.h"
#include "popups/SysMessageWnd.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndKit.h"

namespace chatwndtest {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using friendtest::Script;

// Action numbers double as keys: AnswerData and Answer script the reply to one, while Sent and
// Bodies report the requests that reached the server under it.
constexpr int kFriends = 50, kSendWorld = 55, kSendChat = 56, kChatRecords = 57, kSettings = 61;
constexpr std::int64_t kNow = 1700000000000;
constexpr std::uint32_t kA = 2001, kB = 2002;
constexpr const char* kSend2 = "AniMove/Sheet2Info/DownInfos/SendBtn";
constexpr const char* kSend1 = "AniMove/Sheet1Info/DownInfos/SendBtn";

// Tests script a reply, act through the window or hand the controller a message, let Settle() take
// the replies in, then judge the recorded Calls(), the requests sent and the player's data. The
// helpers use ASSERT, which on failure leaves only the helper, so the calling test runs on.
class AllChatWndControllerTest : public ChatWndTest {
 protected:
  void SetUp() override {
    ChatWndTest::SetUp();
    AllChatWndController::Install<AllChatWndController>();
    SceneMain::Instance()->SetServerTimeStamp(kNow);
    PlayerDataGLOBAL::mPlayerData->mFreshDayTime = kNow;
    StartManager();
    // World sends succeed by default; a test that wants a failure scripts another answer over this
    // one. The trace is cleared last so that no test sees what the set-up recorded.
    AnswerData(kSendWorld, {{"RecordID", 9}});
    Calls().clear();
  }
  // Settings where each level 0..8 has an entry; allowFrom is the first level allowed (9: none).
  void Settings(int allowFrom, int freeCount, std::int64_t price, int sendCount) {
    // Free count and price are the same at each level, so only AllowSend depends on the player's
    // VIP. With allowFrom 3, levels 0 to 2 are refused and 3 to 8 allowed; 9 is past the loop's
    // end, so no level is allowed.
    json levels = json::object();
    for (int level = 0; level <= 8; ++level)
      levels[std::to_string(level)] = {{"FreeCount", freeCount}, {"DiamondNum", price}, {"AllowSend", level >= allowFrom}};
    SettingsJson(levels, sendCount);
  }
  // Settings come in through a real request by the manager, so each call also adds one to
  // Sent(kSettings) and sets the used sends back to sendCount.
  void SettingsJson(json levels, int sendCount) {
    AnswerData(kSettings, {{"Settings", std::move(levels)}, {"SendCount", sendCount}, {"SendCountTimestamp", 0}});
    Mgr().GetWorldChatSettings();
    ASSERT_TRUE(Settle());
    ASSERT_NE(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);
  }
  void Vip(int level) { PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = level; }
  void Diamonds(std::int64_t n) { PlayerDataGLOBAL::SetItemNum(static_cast<int>(EItemType::Diamond), n); }
  std::int64_t Diamonds() { return PlayerDataGLOBAL::ItemNum(EItemType::Diamond); }
  // Reads through the manager's settings pointer, which is null until settings have arrived, so
  // call Settings() or SettingsJson() first.
  int SendCount() { return Mgr().mWebResponse_GetWorldChatSettingsData->SendCount; }
  void FriendList(json records) {
    AnswerData(kFriends, {{"Records", std::move(records)}});
    Mgr().GetMyFriends(nullptr);
    ASSERT_TRUE(Settle());
  }
  // Opens on the world sheet and lets the window slide in.
  void OpenWorld() {
    Ctl().ShowWordWnd(nullptr);
    ASSERT_TRUE(Settle());
    Run(30, 0.01);
    ASSERT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPEN);
    Calls().clear();
  }
  // Drops the trace of the opening itself. A test that judges what opening does, such as whether a
  // conversation is fetched, has to call ShowFriendWnd directly.
  void OpenFriend(std::uint32_t userID) {
    Ctl().ShowFriendWnd(userID, nullptr);
    ASSERT_TRUE(Settle());
    Run(30, 0.01);
    Calls().clear();
  }
  // Types into the input of a sheet and presses its send button; then lets the replies in.
  void Type(int sheet, const std::string& text) {
    (sheet == 1 ? Wnd().mSheet1Info_MsgInput : Wnd().mSheet2Info_MsgInput)->SetValue(text);
    // When the send has a price, this returns with the question box still open and nothing sent;
    // ConfirmBox() then carries the send through.
    ASSERT_TRUE(Click(sheet == 1 ? kSend1 : kSend2));
    ASSERT_TRUE(Settle());
  }
  void Face(int sheet, int face) {
    // Skips the face buttons and gives the controller the command directly, with the sheet in arg1
    // and the face number in arg2.
    Message msg;
    msg.cmd = AllChatWnd::BUTTON_CHOOSE_FACE;
    msg.arg1 = sheet;
    msg.arg2 = face;
    Ctl().HandleMessage(&msg);
    ASSERT_TRUE(Settle());
  }
  void ConfirmBox() {
    SysMessageWndController::Instance().OnOK();
    ASSERT_TRUE(Settle());
  }
  std::string FreeLabel() { return Label("AniMove/Sheet2Info/LessSendTips/NickName")->GetText(); }
};

// --- the world-chat gate ---

TEST_F(AllChatWndControllerTest, TheLowestAllowedLevelGatesWorldChat) {
  struct Case {
    int allowFrom;
    int vip;
    const char* tips;  // null: passes
  };
  // The gate is the lowest level with AllowSend. When no level has it, 8 stands in: VIP 7 is told
  // to reach 8, and VIP 8 passes although its own entry says no.
  const Case cases[] = {{3, 2, "roletips 1 need vip 3"}, {3, 3, nullptr}, {9, 7, "roletips 1 need vip 8"},
                        {9, 8, nullptr},                  {0, 0, nullptr}};
  OpenWorld();
  // Sent() adds up over the whole test, so the expected total is carried from case to case: a
  // refused case leaves it alone and a passing one raises it, ending at 3.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    // Five free sends with none used keep the price question out of the way, so only the gate can
    // stop the text.
    Settings(c.allowFrom, 5, 10, 0);
    Vip(c.vip);
    Calls().clear();
    Type(2, "hello");
    if (c.tips) {
      EXPECT_EQ(Calls(), (Strings{c.tips})) << c.allowFrom << " " << c.vip;
      EXPECT_EQ(Sent(kSendWorld), sent);
    } else {
      EXPECT_EQ(Sent(kSendWorld), ++sent) << c.allowFrom << " " << c.vip;
    }
  }
}

TEST_F(AllChatWndControllerTest, WithoutSettingsOrWithoutTheLevelsEntryTheSettingsAreFetchedAndNothingSent) {
  OpenWorld();
  ASSERT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);
  // Taken after opening, so that only the request caused by pressing send is counted.
  const std::size_t asked = Sent(kSettings);
  Type(2, "hello");
  EXPECT_EQ(CentreTip(), "Getting Config!Please wait a monent.");
  EXPECT_EQ(Sent(kSettings), asked + 1);
  EXPECT_EQ(Sent(kSendWorld), 0u);

  // Only level 0 has an entry: a VIP 1 player has no price, and nothing is sent.
  SettingsJson({{"0", {{"FreeCount", 5}, {"DiamondNum", 10}, {"AllowSend", true}}}}, 9);
  // Nine sends used against five free would raise the price box if level 0's entry were used for
  // VIP 1. The empty box shows that a missing level is handled like missing settings instead.
  Vip(1);
  Type(2, "hello");
  EXPECT_EQ(CentreTip(), "Getting Config!Please wait a monent.");
  EXPECT_EQ(Sent(kSendWorld), 0u);
  EXPECT_EQ(Box(), "");
}

TEST_F(AllChatWndControllerTest, UsedUpFreeSendsShowZeroLeftAndAskForThePrice) {
  // 5 used of 5 leaves 0, and 7 used of 5 would give -2, which the label must show as 0. The
  // window is hidden between rounds so that each opening starts afresh with the new count.
  for (int sendCount : {5, 7}) {
    Settings(0, 5, 10, sendCount);
    Wnd().HideAtOnce();
    OpenWorld();
    EXPECT_EQ(FreeLabel(), "free 0 of 5") << sendCount;
  }
  Type(2, "hello");
  EXPECT_EQ(Box(), "pay 10?");
  EXPECT_EQ(Sent(kSendWorld), 0u);
}

TEST_F(AllChatWndControllerTest, AConfirmedPaidSendOneDiamondShortSendsNothing) {
  Settings(0, 5, 10, 5);
  // One less than the price of 10. The question still appears, so the balance is checked only once
  // the player confirms.
  Diamonds(9);
  OpenWorld();
  Type(2, "hello");
  ASSERT_EQ(Box(), "pay 10?");
  ConfirmBox();
  EXPECT_EQ(CentreTip(), "T9912");
  EXPECT_EQ(Sent(kSendWorld), 0u);
  EXPECT_EQ(Diamonds(), 9);
}

// --- counting ---

TEST_F(AllChatWndControllerTest, FreeSendsCountAPaidTextTakesDiamondsOnlyAndAPaidFaceTakesBoth) {
  // Two free sends take the count from 0 to 2 and leave 25 diamonds. The paid text makes it 15
  // with the count still 2; the paid face makes it 5 with the count 3, and the label stays at 0
  // rather than -1.
  Settings(0, 2, 10, 0);
  Diamonds(25);
  OpenWorld();
  EXPECT_EQ(FreeLabel(), "free 2 of 2");
  Type(2, "hello");  // free text
  EXPECT_EQ(SendCount(), 1);
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "");
  EXPECT_EQ(FreeLabel(), "free 1 of 2");
  Face(2, 3);  // free face
  EXPECT_EQ(SendCount(), 2);
  // A face travels as its number in text form with SendType 1 and without the language tag that a
  // text gets.
  EXPECT_EQ(Bodies(kSendWorld)[1]["Data"]["Content"], "3");
  EXPECT_EQ(Bodies(kSendWorld)[1]["Data"]["SendType"], 1);
  EXPECT_EQ(Diamonds(), 25);

  Type(2, "paid");
  ConfirmBox();
  EXPECT_EQ(Sent(kSendWorld), 3u);
  EXPECT_EQ(SendCount(), 2);  // a paid text does not count
  EXPECT_EQ(Diamonds(), 15);
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "");

  // Only a text send empties the input; a face sent meanwhile must leave a half-typed text alone.
  Wnd().mSheet2Info_MsgInput->SetValue("kept");
  Face(2, 18);
  ConfirmBox();
  EXPECT_EQ(Sent(kSendWorld), 4u);
  EXPECT_EQ(SendCount(), 3);  // a face always counts
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "kept");
  EXPECT_EQ(FreeLabel(), "free 0 of 2");
  // Every send went behind the waiting cover.
  int waits = 0;
  for (const std::string& c : Calls()) waits += c == "wait 100 delayed";
  EXPECT_GE(waits, 4);
}

TEST_F(AllChatWndControllerTest, AFailedSendCountsNothingTakesNothingAndKeepsTheInput) {
  // The one free send is already used, so this takes the paid path, where a failure could cost
  // diamonds.
  Settings(0, 1, 10, 1);
  Diamonds(50);
  OpenWorld();
  // The request still reaches the server, yet count, diamonds and input stay as they were: they
  // change on a successful reply, not on the press or the confirmation.
  Answer(kSendWorld, Script{7, nullptr});
  Type(2, "hello");
  ConfirmBox();
  EXPECT_EQ(Sent(kSendWorld), 1u);
  EXPECT_EQ(SendCount(), 1);
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "hello");
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().back(), "unwait");
}

// --- text checks ---

TEST_F(AllChatWndControllerTest, TextsAreCheckedThenTaggedWithTheLanguage) {
  // Plenty of free sends, so a box that appears comes from the text check and not from the price
  // question.
  Settings(0, 50, 10, 0);
  OpenWorld();
  Type(2, "   ");
  EXPECT_EQ(Box(), "T10006");
  SysMessageWndController::Instance().HideWnd();
  Type(2, std::string(121, 'a'));
  EXPECT_EQ(Box(), "T10006");
  SysMessageWndController::Instance().HideWnd();
  EXPECT_EQ(Sent(kSendWorld), 0u);
  // 120 characters is the longest text allowed. The limit applies before tagging, so the content
  // sent is 122 characters long.
  Type(2, std::string(120, 'a'));
  ASSERT_EQ(Sent(kSendWorld), 1u);
  EXPECT_EQ(Bodies(kSendWorld)[0]["Data"]["Content"], std::string(120, 'a') + "|0");
  EXPECT_EQ(Bodies(kSendWorld)[0]["Data"]["SendType"], 0);
  // An empty input sends no command; an empty text that reaches the controller gets tip 9909.
  Message msg;
  msg.cmd = AllChatWnd::BUTTON_MSG_SEND;
  msg.arg1 = 2;
  msg.arg3 = std::string();
  Ctl().HandleMessage(&msg);
  EXPECT_EQ(CentreTip(), "T9909");
  // A command for the other sheet is dropped.
  msg.arg1 = 1;
  // The text itself is valid and the window is on sheet 2, so only the sheet number in arg1 can be
  // the reason for dropping it. The total stays at the one send made above.
  msg.arg3 = std::string("hello");
  Ctl().HandleMessage(&msg);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kSendWorld) + Sent(kSendChat), 1u);
}

// --- friends ---

TEST_F(AllChatWndControllerTest, SwitchingToTheFriendSheetSelectsTheFirstFriendAndBackClearsIt) {
  FriendList({friendtest::Friend(kA, 10, 2, true), friendtest::Friend(kB, 5, 0, false)});
  OpenWorld();
  ASSERT_TRUE(Click("AniMove/Sheet1/Normal"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Ctl().mFriendSelectUserID, kA);
  EXPECT_EQ(Ctl().mMainSheet, 1);
  // The conversation is fetched behind the waiting cover.
  const auto wait = std::find(Calls().begin(), Calls().end(), "wait 100 delayed");
  EXPECT_NE(wait, Calls().end());
  EXPECT_NE(std::find(wait, Calls().end(), "unwait"), Calls().end());
  ASSERT_EQ(Ctl().mMsg.mFriendItemInfos.size(), 2u);
  EXPECT_TRUE(Ctl().mMsg.mFriendItemInfos[0].IsSelected);
  EXPECT_EQ(Ctl().mMsg.mFriendItemInfos[0].VIPLvIcon, "allchatwnd_vipicon_2");
  // VIP level 0 gives no icon in the friend list, whereas a chat row does name an icon for level
  // 0.
  EXPECT_EQ(Ctl().mMsg.mFriendItemInfos[1].VIPLvIcon, "");
  EXPECT_EQ(Label("AniMove/Sheet1Info/FriendOnLineInfo/OnLineNumTips")->GetText(), "1/2");

  // A text goes to the selected friend, tagged.
  AnswerData(kSendChat, {{"FriendID", kA}, {"RecordID", 4}});
  Type(1, "hi");
  ASSERT_EQ(Sent(kSendChat), 1u);
  EXPECT_EQ(Bodies(kSendChat)[0]["Data"]["Content"], "hi|0");
  EXPECT_EQ(Bodies(kSendChat)[0]["Data"]["FriendID"], kA);

  ASSERT_TRUE(Click("AniMove/Sheet2/Normal"));
  EXPECT_EQ(Ctl().mFriendSelectUserID, 0u);
  EXPECT_EQ(Ctl().mMainSheet, 2);
}

TEST_F(AllChatWndControllerTest, ANonFriendOpensTheFirstFriendAndAnEmptyListSelectsNobody) {
  FriendList({friendtest::Friend(kA, 10, 2, true), friendtest::Friend(kB, 5, 0, false)});
  OpenFriend(kB);
  EXPECT_EQ(Ctl().mFriendSelectUserID, kB);
  ASSERT_EQ(Ctl().mMsg.mFriendItemInfos.size(), 2u);
  EXPECT_FALSE(Ctl().mMsg.mFriendItemInfos[0].IsSelected);
  EXPECT_TRUE(Ctl().mMsg.mFriendItemInfos[1].IsSelected);
  EXPECT_FLOAT_EQ(Wnd().mSheet1Friend.wrapper_progress, 0);
  Wnd().HideAtOnce();
  OpenFriend(9999);  // e.g. a ranking row of a stranger
  EXPECT_EQ(Ctl().mFriendSelectUserID, kA);

  Wnd().HideAtOnce();
  FriendList(json::array());
  Calls().clear();
  // Called directly because OpenFriend would clear the trace checked below. kB was in the previous
  // list, so selecting nobody shows that the new, empty list decides. With no conversation to
  // fetch, the waiting cover stays away.
  Ctl().ShowFriendWnd(kB, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Ctl().mFriendSelectUserID, 0u);
  for (const std::string& c : Calls()) EXPECT_NE(c, "wait 100 delayed");
  EXPECT_FALSE(Shows("AniMove/Sheet1Info/FriendSupperScrollView/ScrollView"));
  // With nobody selected neither a text nor a face is sent.
  Run(30, 0.01);
  Type(1, "hi");
  Face(1, 2);
  EXPECT_EQ(Sent(kSendChat), 0u);
}

TEST_F(AllChatWndControllerTest, AnotherFriendsMessagesCarryThatFriendsFaceAndVipAndTheSameFriendDoesNothing) {
  json a = friendtest::Friend(kA, 10, 2, true);
  json b = friendtest::Friend(kB, 5, 4, false);
  b["FaceID"] = 13;
  FriendList({a, b});
  OpenFriend(kA);
  // Scripted after kA's window has opened, so these records answer the fetch that selecting kB
  // causes. One row comes from the friend and one from the player, to cover both sides.
  AnswerData(kChatRecords, {{"Records",
                             {{{"RecordID", 1}, {"SendType", 0}, {"Sender", kB}, {"Receiver", kMe}, {"Content", "yo|0"}, {"AddTime", 1}},
                              {{"RecordID", 2}, {"SendType", 1}, {"Sender", kMe}, {"Receiver", kB}, {"Content", "7"}, {"AddTime", 2}}}},
                            {"LastRecordID", 2}});
  Message select;
  select.cmd = AllChatWnd::SELECT_FRIEND;
  select.arg3 = kB;
  Ctl().HandleMessage(&select);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Ctl().mFriendSelectUserID, kB);
  const auto& rows = Ctl().mMsg.mFriendChatItemInfos;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].HeadIcon, "5");  // face 13 modulo 8
  EXPECT_EQ(rows[0].VIPLvIcon, "allchatwnd_vipicon_4");
  EXPECT_EQ(rows[0].MsgContent, "yo|0");
  EXPECT_FALSE(rows[0].IsMe);
  EXPECT_TRUE(rows[1].IsMe);
  EXPECT_EQ(rows[1].MsgContent, "");
  // The face number is taken from the record's content, "7", and the row's text is left empty.
  EXPECT_EQ(rows[1].FaceIcon, "faceicon_7");
  EXPECT_EQ(rows[1].VIPLvIcon, "allchatwnd_vipicon_0");
  // The window's rows follow the selection.
  EXPECT_TRUE(Ctl().mMsg.mFriendItemInfos[1].IsSelected);
  EXPECT_FALSE(Ctl().mMsg.mFriendItemInfos[0].IsSelected);

  Calls().clear();
  const std::size_t fetches = Sent(kChatRecords);
  // Selecting the friend already selected must neither fetch the conversation again nor record any
  // call.
  Ctl().HandleMessage(&select);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Sent(kChatRecords), fetches);
}

TEST_F(AllChatWndControllerTest, TheRefreshTickPollsAndEveryWorldReplyReArmsIt) {
  OpenWorld();
  Wnd().mRandomSeconds = [] { return 2; };
  const std::size_t lastIds = Sent(63);
  const std::size_t world = Sent(58);
  // A due time of 0 has already passed, so the next frame fires the tick.
  Wnd().mRefreshDataNextTime = 0;
  Run(1, 0);
  ASSERT_TRUE(Settle());
  // The world request goes out on each tick; the other one is expected only if the manager holds
  // friend data, hence one or two requests in total.
  EXPECT_EQ(Sent(63) + Sent(58), lastIds + world + 1 + (Mgr().mWebResponse_GetMyFriendsData ? 1 : 0));
  EXPECT_EQ(Sent(58), world + 1);
  // The world reply re-armed the tick 2 s ahead.
  EXPECT_LT(Wnd().mRefreshDataNextTime, engine::Time::realtimeSinceStartup() + 2.5);
}

TEST_F(AllChatWndControllerTest, ClosingCallsTheCallerBackOrPlaysTheCloseSound) {
  std::vector<std::string> answers;
  Ctl().ShowWordWnd(Recorder(answers));
  ASSERT_TRUE(Settle());
  Run(30, 0.01);
  ASSERT_TRUE(Click("AniMove/CloseBtn"));
  Run(30, 0.01);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(answers, (Strings{"false"}));  // an empty list
  // The caller's callback takes the place of the close sound; the second half closes without a
  // callback and expects the sound alone.
  for (const std::string& c : Calls()) EXPECT_NE(c, "sound close1");

  Ctl().mCallback = nullptr;
  Ctl().ShowFriendWnd(0, nullptr);
  ASSERT_TRUE(Settle());
  Run(30, 0.01);
  Calls().clear();
  ASSERT_TRUE(Click("AniMove/CloseBtn"));
  Run(30, 0.01);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

}  // namespace
}  // namespace chatwndtest
