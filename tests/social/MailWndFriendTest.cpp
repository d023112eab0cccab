// The mail window's friend sheet by clicks and DumpTree against the scripted web API: the
// friend mail list, its detail, collecting and deleting, and the give/receive log.

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/MailWndKit.h"
#include "widgets/FontMetrics.h"
#include "widgets/UIPanel.h"

namespace mailtest {
namespace {

using ::testing::HasSubstr;

// These paths address objects in the window's tree, so a renamed node in the layout breaks the
// lookup, and ActiveAt then answers false instead of raising an error.
constexpr const char* kPanel = "MailWnd/FriendMailListPanel";
constexpr const char* kSheet1 = "MailWnd/FriendMailListPanel/AniObj/Sheet1Data";
constexpr const char* kSheet2 = "MailWnd/FriendMailListPanel/AniObj/Sheet2Data";
constexpr const char* kGrid = "MailWnd/FriendMailListPanel/Sheet1ScrollView/ScrollView/Grid";
constexpr const char* kMove = "MailWnd/FriendMailDetailPanel/AniMove";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
// Action ids of the log's load and clear calls; Requests() picks the recorded HTTP bodies by them.
constexpr int kRecordsLoad = 22, kRecordsClear = 23;
// The signed-in player's id. It decides which side of a record the log shows: the getter when this
// id gave, the giver when it received.
constexpr std::uint32_t kMe = 777;

std::string At(const char* base, const std::string& name) { return std::string(base) + "/" + name; }
std::string Record(int row, const char* part) {
  return At(kSheet2, "Records/Item" + std::to_string(row) + "/" + part);
}

// Builds one log record. Nicknames carry a "|" tag as the server sends them, and the rows must
// show them without it: "Getter42|0" appears as "Getter42". Every record gets the same time, so
// rows cannot be told apart by date.
WebGiveOrGetBase Gift(std::int64_t id, std::uint32_t giver, std::uint32_t getter,
                      std::vector<RewardItemBase> items = {{1, 1, false}}) {
  WebGiveOrGetBase r;
  r.RecordID = id;
  r.GiverGameID = giver;
  r.GiverNickName = "Giver" + std::to_string(giver) + "|1";
  r.GetterGameID = getter;
  r.GetterNickName = "Getter" + std::to_string(getter) + "|0";
  r.Items = std::move(items);
  r.Time = MailWndTest::kTime;
  return r;
}

class MailWndFriendFixture : public MailWndTest {
 protected:
  void SetUp() override {
    // The base class creates mPlayerData, so it has to run before the player id is written into
    // it.
    MailWndTest::SetUp();
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = kMe;
  }
  MailManager& Mails() { return MailManager::Instance(); }
  // Opens the window, then the friend sheet with this friend list, ready for clicks.
  void OpenFriend(const std::vector<Mail>& mails) {
    // The window opens on the system sheet first, which uses up one list reply. Together with the
    // friend list below, that makes two kList requests per call, the baseline for the request
    // counts checked later.
    Open({});
    Reply(kList, 0, List(mails, 2));
    ASSERT_TRUE(Click("MailWnd/AniObj/Sheet2/Normal"));
    ASSERT_TRUE(Settle());
    // Forty ticks of 1/60 s, about 0.67 s, carry the window through the sheet change until it
    // accepts commands again.
    RunFrames(40);
    ASSERT_EQ(Wnd().mStatu, MailWnd::STATU_READY);
    ASSERT_TRUE(ActiveAt(kSheet1));
  }
  // Shows the log from the records held.
  void OpenRecords(std::vector<WebGiveOrGetBase> records) {
    // The cache is filled before the sheet opens, so the log is drawn from it and no load request
    // has to be scripted. An empty vector still counts as a held log, unlike an empty optional.
    Mails().mWebResponse_GetGiveOrGetListData = WebResponse_GetGiveOrGetListData{};
    Mails().mWebResponse_GetGiveOrGetListData->Records = std::move(records);
    OpenFriend({});
    ASSERT_TRUE(Click(At(kPanel, "AniObj/Sheet2/Normal")));
    // Read straight after the click, while the sheet change animation is still the current state.
    EXPECT_EQ(Wnd().mWndAniCon.Get()->GetCurrentStateName(), "FriendSheetChange");
    ASSERT_TRUE(ActiveAt(kSheet2));
    EXPECT_FALSE(ActiveAt(kSheet1));
    // Fifteen ticks make 0.25 s, just past the 0.2 s during which further tab clicks are ignored.
    RunFrames(15);
  }
  widgets::UIPanel* ScrollPanel() { return Wnd().mFriendMailListPanel.mSheet1Data.mScrollViewPanel.Get(); }
};

TEST_F(MailWndFriendFixture, TheLogListsTheTenNewestWithBothSides) {
  std::vector<WebGiveOrGetBase> records;
  // The player gave this one. Gold appears twice, with different bind flags, and must stay two
  // entries in the text; the log does not merge items as the rewards popup does.
  records.push_back(Gift(100, kMe, 42, {{1, 2, false}, {7, 3, false}, {1, 1, true}}));
  // Ten more records, ids 101 to 110 from givers 51 to 60, make eleven in all, one more than the
  // log has rows for.
  for (int i = 1; i < 11; ++i) records.push_back(Gift(100 + i, 50 + i, kMe));
  OpenRecords(records);

  // Row 0 is record 100, where the player is the giver, so the other side, getter 42, is shown
  // with the Statu2 mark.
  EXPECT_EQ(LabelText(Record(0, "ID")), "42");
  EXPECT_EQ(LabelText(Record(0, "NickName")), "Getter42");
  EXPECT_EQ(LabelText(Record(0, "ItemName")), "Goldx2 Gemx3 Goldx1");
  EXPECT_EQ(LabelText(Record(0, "Time")), "2023-12-09 01:00:00");
  EXPECT_TRUE(ActiveAt(Record(0, "Statu2")));
  EXPECT_FALSE(ActiveAt(Record(0, "Statu1")));
  EXPECT_EQ(LabelText(Record(0, "Statu2/Label")), "T929");

  // Row 9 is the record with i = 9: id 109 from giver 59. The player received it, so the giver is
  // shown with the Statu1 mark.
  EXPECT_EQ(LabelText(Record(9, "ID")), "59");
  EXPECT_EQ(LabelText(Record(9, "NickName")), "Giver59");
  EXPECT_TRUE(ActiveAt(Record(9, "Statu1")));
  EXPECT_FALSE(ActiveAt(Record(9, "Statu2")));
  EXPECT_EQ(Wnd().mFriendMailListPanel.mSheet2Data.mItemInfo[9].mRecordID, "109");
  // Giver60 belongs to the eleventh record, which gets no row.
  EXPECT_THAT(Dump(), ::testing::Not(HasSubstr("Giver60")));
  EXPECT_FALSE(ActiveAt(At(kSheet2, "Records/NoDate")));
  EXPECT_TRUE(ActiveAt(At(kSheet2, "Background/DelAllBtn")));
  EXPECT_FALSE(ActiveAt(At(kSheet2, "Background/DelAllDisable")));
}

// Items of type or count 0 are left out; a blank goes before every kept item but the list's first.
TEST_F(MailWndFriendFixture, TheLogLeavesOutEmptyItems) {
  OpenRecords({Gift(1, 9, kMe, {{1, 0, false}, {0, 4, false}, {7, 3, false}}), Gift(2, 9, kMe, {{1, 5, false}, {7, 0, false}}),
               Gift(3, 9, kMe, {})});
  // Gold has count 0 and the second item has type 0, so both drop out. Gem is third in the list,
  // not first, and keeps its leading blank although nothing stands before it.
  EXPECT_EQ(LabelText(Record(0, "ItemName")), " Gemx3");
  // Gold comes first and gets no blank; the dropped Gem takes its blank with it, so nothing
  // trails.
  EXPECT_EQ(LabelText(Record(1, "ItemName")), "Goldx5");
  EXPECT_EQ(LabelText(Record(2, "ItemName")), "");
}

TEST_F(MailWndFriendFixture, AnEmptyLogShowsTheNoticeWithDeleteAllDisabled) {
  OpenRecords({});
  EXPECT_TRUE(ActiveAt(At(kSheet2, "Records/NoDate")));
  EXPECT_FALSE(ActiveAt(At(kSheet2, "Background/DelAllBtn")));
  EXPECT_TRUE(ActiveAt(At(kSheet2, "Background/DelAllDisable")));
  // LabelText gives "<missing>" for an absent label, so an empty string shows that the row's label
  // exists and is blank.
  EXPECT_EQ(LabelText(Record(0, "ID")), "");
}

TEST_F(MailWndFriendFixture, ClearingTheLogDropsTheCacheAndSendsOneRequest) {
  OpenRecords({Gift(1, kMe, 5), Gift(2, 6, kMe)});
  ASSERT_TRUE(Click(At(kSheet2, "Background/DelAllBtn")));
  // Clearing asks first; the request waits for the box's OK.
  EXPECT_EQ(MessageBoxText(), "T902");
  ASSERT_TRUE(Click(kBoxOk));
  // The cache and the rows are checked before Settle, so they must change on the confirmation
  // itself and not on the server's reply. That reply is unscripted and arrives as a success
  // without data.
  EXPECT_FALSE(Mails().mWebResponse_GetGiveOrGetListData.has_value());
  EXPECT_TRUE(ActiveAt(At(kSheet2, "Records/NoDate")));
  EXPECT_TRUE(ActiveAt(At(kSheet2, "Background/DelAllDisable")));
  EXPECT_EQ(LabelText(Record(0, "ID")), "");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kRecordsClear).size(), 1u);
  EXPECT_FALSE(Waiting());
}

TEST_F(MailWndFriendFixture, TheListShowsNewestFirstWithTheSenderAndTheWaitingMark) {
  // The mails are given oldest first, so id 2 in row 1 proves that the list is sorted by send
  // time.
  OpenFriend({{.id = 1, .sendTime = kTime - kDay, .read = false, .attachment = true, .nick = "Ann|1"},
              {.id = 2, .sendTime = kTime, .read = true, .attachment = true, .getted = true, .nick = "Bo[b]|0"}});
  // The nickname contains "[b]", which reads as label markup. The expected text goes through the
  // same escaping, so the name has to show literally.
  EXPECT_EQ(LabelText(At(kGrid, "Item1/NickName")), "T986 " + widgets::FontMetrics::EscapeMarkup("Bo[b]"));
  EXPECT_EQ(LabelText(At(kGrid, "Item1/Day")), "2023-12-09");
  // On this sheet AccessoryGetted marks a gift still waiting, whatever its name suggests: off for
  // the collected mail in row 1, on for the waiting one in row 2.
  EXPECT_FALSE(ActiveAt(At(kGrid, "Item1/AccessoryGetted")));
  EXPECT_EQ(LabelText(At(kGrid, "Item2/NickName")), "T985 Ann");
  EXPECT_TRUE(ActiveAt(At(kGrid, "Item2/AccessoryGetted")));
  // Always the read look.
  EXPECT_TRUE(ActiveAt(At(kGrid, "Item2/Open")));
  EXPECT_FALSE(ActiveAt(At(kGrid, "Item2/Close")));
  EXPECT_FALSE(ActiveAt(At(kGrid, "Item3")));
  // Each button needs one fitting mail: the waiting gift of id 1 enables collect-all, the
  // collected id 2 enables delete-all.
  EXPECT_TRUE(ActiveAt(At(kSheet1, "GetAllBtn")));
  EXPECT_TRUE(ActiveAt(At(kSheet1, "DelAllBtn")));
  EXPECT_FALSE(ActiveAt(At(kSheet1, "NoDate")));
}

TEST_F(MailWndFriendFixture, DeleteAllTakesReadAndUnreadButNeverAWaitingGift) {
  // Id 1 is read without a gift, id 2 is unread but collected, id 3 still waits. The first two go;
  // on the system sheet the unread one would stay.
  OpenFriend({{.id = 1, .sendTime = 3, .read = true},
              {.id = 2, .sendTime = 2, .attachment = true, .getted = true},
              {.id = 3, .sendTime = 1, .attachment = true}});
  ASSERT_TRUE(Click(At(kSheet1, "DelAllBtn")));
  EXPECT_EQ(MessageBoxText(), "T904");
  // Both replies are queued before OK is clicked, because the delete and the reload it triggers
  // follow each other inside a single Settle.
  Reply(kDelete, 0, R"({"EmailType":2})");
  Reply(kList, 0, List({{.id = 3, .attachment = true}}, 2));
  ASSERT_TRUE(Click(kBoxOk));
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kDelete).size(), 1u);
  EXPECT_EQ(Requests(kDelete)[0], (json{{"EmailType", 2}, {"RecordIds", {1, 2}}}));
  EXPECT_EQ(MessageBoxText(), "T905");
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(ActiveAt(At(kGrid, "Item1")));
  EXPECT_FALSE(ActiveAt(At(kGrid, "Item2")));
  // The one mail left holds a waiting gift, so nothing can be deleted any more and the disabled
  // look returns.
  EXPECT_TRUE(ActiveAt(At(kSheet1, "DelAllDisable")));
}

TEST_F(MailWndFriendFixture, DeleteAllWithNothingFinishedSendsNothing) {
  OpenFriend({{.id = 3, .attachment = true}});
  // With only a waiting gift the button shows its disabled look, so the command is sent directly.
  // The question still appears; after OK no id qualifies, and neither a request nor the waiting
  // overlay may remain.
  Wnd().SendWithId(MailWnd::BUTTON_FRIENDMAILLIST_DELALL, {});
  ASSERT_TRUE(Click(kBoxOk));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Requests(kDelete).empty());
  EXPECT_FALSE(Waiting());
}

TEST_F(MailWndFriendFixture, ADetailCollectKeepsThePanelOpenWithEverySlotCollected) {
  const Mail mail{.id = 5, .sendTime = kTime, .attachment = true, .showType = 5, .showParam = 101, .nick = "Bob|1"};
  OpenFriend({mail});
  Reply(kDetail, 0, Detail(mail, "", json::array({json::array({1, 10}), json::array({7, 2})})));
  ASSERT_TRUE(Click(At(kGrid, "Item1")));
  // The stored mail turns read on the click, before the detail reply has been waited for.
  EXPECT_TRUE(Mails().GetEmailListData(2)->Records[0].IsRead);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kDetail).size(), 1u);
  EXPECT_EQ(Requests(kDetail)[0], (json{{"RecordID", 5}, {"EmailType", 2}}));
  EXPECT_EQ(LabelText(At(kMove, "TitleNickName")), "T987 Bob");
  EXPECT_EQ(LabelText(At(kMove, "ContentNickName")), "Bob");
  // The mail does have a title, the default "Title", but the friend detail leaves that label blank
  // and names the sender instead.
  EXPECT_EQ(LabelText(At(kMove, "Title")), "");
  EXPECT_EQ(LabelText(At(kMove, "Day")), "2023-12-09");
  EXPECT_TRUE(ActiveAt(At(kMove, "GetBtn")));
  EXPECT_FALSE(ActiveAt(At(kMove, "DelBtn")));
  // The first slot is "Item" without a number and the second is "Item1", so two items fill exactly
  // these.
  EXPECT_TRUE(ActiveAt(At(kMove, "Item")));
  EXPECT_TRUE(ActiveAt(At(kMove, "Item1")));
  EXPECT_FALSE(ActiveAt(At(kMove, "Item/GettedFlag")));

  Reply(kReward, 0, R"({"EmailType":2,"EmailItems":{
      "5":{"ShowType":5,"ShowParam":101,"Rewards":[{"ItemType":1,"ItemNum":10,"BindFlag":false},
            {"ItemType":7,"ItemNum":2,"BindFlag":true}]}}})");
  Reply(kList, 0, List({{.id = 5, .read = true, .attachment = true, .getted = true}}, 2));
  ASSERT_TRUE(Click(At(kMove, "GetBtn")));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kReward).size(), 1u);
  EXPECT_EQ(Requests(kReward)[0], (json{{"EmailType", 2}, {"RecordIds", {5}}}));
  // Unlike the system sheet's detail, this one stays open after a successful collect and swaps its
  // button from collect to delete.
  EXPECT_TRUE(ActiveAt("MailWnd/FriendMailDetailPanel"));
  EXPECT_FALSE(ActiveAt(At(kMove, "GetBtn")));
  EXPECT_TRUE(ActiveAt(At(kMove, "DelBtn")));
  EXPECT_TRUE(ActiveAt(At(kMove, "Item/GettedFlag")));
  EXPECT_TRUE(ActiveAt(At(kMove, "Item1/GettedFlag")));
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 10);
  // The reloaded list says the gift is collected, so the waiting mark on the row goes out as well.
  EXPECT_FALSE(ActiveAt(At(kGrid, "Item1/AccessoryGetted")));
  EXPECT_FALSE(Waiting());
}

TEST_F(MailWndFriendFixture, AFailedDetailCollectClosesTheDetailAndReloads) {
  const Mail mail{.id = 5, .sendTime = kTime, .attachment = true};
  OpenFriend({mail});
  Reply(kDetail, 0, Detail(mail, "", json::array({json::array({1, 10})})));
  ASSERT_TRUE(Click(At(kGrid, "Item1")));
  ASSERT_TRUE(Settle());
  Reply(kReward, 12, "");
  ASSERT_TRUE(Click(At(kMove, "GetBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(ActiveAt("MailWnd/FriendMailDetailPanel"));
  // Two lists from OpenFriend plus the reload after the failure make three.
  EXPECT_EQ(Requests(kList).size(), 3u);
  EXPECT_TRUE(mRewards->mShown.empty());
}

// Collect-all asks for every waiting gift in list order; a failed reply reloads nothing.
TEST_F(MailWndFriendFixture, CollectAllTakesEveryWaitingGiftAndAFailureReloadsNothing) {
  OpenFriend({{.id = 1, .sendTime = 3, .attachment = true},
              {.id = 2, .sendTime = 2, .read = true},
              {.id = 3, .sendTime = 1, .attachment = true}});
  Reply(kReward, 12, "");
  ASSERT_TRUE(Click(At(kSheet1, "GetAllBtn")));
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kReward).size(), 1u);
  // Id 2 has no gift and is skipped; the others keep the order of the list, newest first.
  EXPECT_EQ(Requests(kReward)[0], (json{{"EmailType", 2}, {"RecordIds", {1, 3}}}));
  // Still the two lists from OpenFriend: on this path, unlike the failed collect in the detail, an
  // error triggers no reload.
  EXPECT_EQ(Requests(kList).size(), 2u);
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(ActiveAt(At(kSheet1, "GetAllBtn")));

  Reply(kReward, 0, R"({"EmailType":2,"EmailItems":{
      "1":{"ShowType":5,"ShowParam":101,"Rewards":[{"ItemType":1,"ItemNum":4,"BindFlag":false}]},
      "3":{"ShowType":5,"ShowParam":101,"Rewards":[{"ItemType":1,"ItemNum":6,"BindFlag":true}]}}})");
  Reply(kList, 0, List({{.id = 2, .read = true}}, 2));
  // The sender's error box still covers the window: the command goes in directly.
  Wnd().SendWithId(MailWnd::BUTTON_FRIENDMAILLIST_GETALL, {});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kList).size(), 3u);
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  // Four unbound and six bound gold merge into one popup entry of ten, and a single bound part
  // marks the whole entry as bound.
  EXPECT_EQ(mRewards->mShown[0], (std::vector<RewardItemBase>{{1, 10, true}}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 10);
  EXPECT_TRUE(ActiveAt(At(kSheet1, "GetAllDisable")));
  EXPECT_FALSE(ActiveAt(At(kSheet1, "GetAllBtn")));
  // No log reply was scripted, yet after the collect the cached log exists and holds records.
  ASSERT_TRUE(Mails().mWebResponse_GetGiveOrGetListData.has_value());
  EXPECT_FALSE(Mails().mWebResponse_GetGiveOrGetListData->Records.empty());
}

TEST_F(MailWndFriendFixture, DeletingOneHidesTheDetailAndReloads) {
  const Mail mail{.id = 5, .sendTime = kTime, .read = true};
  OpenFriend({mail});
  Reply(kDetail, 0, Detail(mail, "", json::array()));
  ASSERT_TRUE(Click(At(kGrid, "Item1")));
  ASSERT_TRUE(Settle());
  // A read mail without a gift offers delete in place of collect.
  ASSERT_TRUE(ActiveAt(At(kMove, "DelBtn")));
  Reply(kDelete, 0, R"({"EmailType":2})");
  Reply(kList, 0, List({}, 2));
  ASSERT_TRUE(Click(At(kMove, "DelBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kDelete)[0], (json{{"EmailType", 2}, {"RecordIds", {5}}}));
  // A single delete goes out without a question first, so this box already reports the success.
  EXPECT_EQ(MessageBoxText(), "T903");
  EXPECT_FALSE(ActiveAt("MailWnd/FriendMailDetailPanel"));
  EXPECT_TRUE(ActiveAt(At(kSheet1, "NoDate")));
}

// A reset moves the list back to the top only when it has more than three rows; the fifth row
// is cloned 93 below the first.
TEST_F(MailWndFriendFixture, OnlyALongListGoesBackToTheTopOnAReset) {
  struct Case {
    int rows;
    float y;
  };
  // With four mails the panel keeps its y of 50; with five it returns to 0.
  for (const Case c : {Case{4, 50}, Case{5, 0}}) {
    SCOPED_TRACE(c.rows);
    std::vector<Mail> mails;
    for (int i = 0; i < c.rows; ++i) mails.push_back({.id = i + 1, .sendTime = i});
    OpenFriend(mails);
    // Stands in for a player's scroll: the panel is moved 50 from its top position.
    ScrollPanel()->GetGameObject().SetLocalPosition({0, 50, 0});
    // The moved list covers the tabs: the tab commands go in directly.
    Wnd().SendWithId(MailWnd::BUTTON_FRIENDMAIL_SHEET, {}, static_cast<int>(FriendSheetType::Record));
    // Leaving the mail list and coming back to it is what runs the reset under test.
    Wnd().SendWithId(MailWnd::BUTTON_FRIENDMAIL_SHEET, {}, static_cast<int>(FriendSheetType::MailList));
    EXPECT_FLOAT_EQ(ScrollPanel()->GetGameObject().GetLocalPosition().y, c.y);
    // A cloned row's name is "Item1" followed by its zero-based index, so the fifth row, index 4,
    // is "Item14".
    EXPECT_EQ(ActiveAt(At(kGrid, "Item14")), c.rows == 5);
    // The window is hidden so that the next case opens it anew through OpenFriend.
    Ctl().HideWnd();
    RunFrames(2);
  }
}

TEST_F(MailWndFriendFixture, InnerTabClicksWhileNotReadyAreIgnored) {
  OpenRecords({Gift(1, kMe, 5)});
  // This click starts a sheet change, so the window is not ready when the next one comes. The
  // first target therefore stays the current sheet.
  ASSERT_TRUE(Click(At(kPanel, "AniObj/Sheet1/Normal")));
  ASSERT_TRUE(Click(At(kPanel, "AniObj/Sheet2/Normal")));  // within 0.2 s: ignored
  EXPECT_EQ(Ctl().mFriendSheetType, FriendSheetType::MailList);
  EXPECT_TRUE(ActiveAt(kSheet1));
  // Opening the log used the cached records and the ignored click asked for nothing, so no load
  // went out.
  EXPECT_EQ(Requests(kRecordsLoad).size(), 0u);
}

}  // namespace
}  // namespace mailtest
