// The mail window's system sheet by clicks and DumpTree against the scripted web API (and a
// room server for the seated path): the list, the detail, collecting and deleting.

#include <limits>

#include <gmock/gmock.h>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/Engine.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/MailWndKit.h"
#include "widgets/UIPointer.h"

namespace mailtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Paths of the system sheet; Row, Btn and Move below append a node's name to them.
constexpr const char* kListPanel = "MailWnd/SystemMailListPanel";
constexpr const char* kButtons = "MailWnd/SystemMailListPanel/AniObj";
constexpr const char* kGrid = "MailWnd/SystemMailListPanel/List/ScrollView/Grid";
constexpr const char* kDetailPanel = "MailWnd/SystemMailDetailPanel";
constexpr const char* kMove = "MailWnd/SystemMailDetailPanel/AniMove";

std::string Row(const std::string& name) { return std::string(kGrid) + "/" + name; }
std::string Btn(const char* name) { return std::string(kButtons) + "/" + name; }
std::string Move(const std::string& name) { return std::string(kMove) + "/" + name; }

class MailWndFixture : public MailWndTest {
 protected:
  void SetUp() override {
    MailWndTest::SetUp();
    ZR_CannonTypeConfig gun;
    gun.CannonType = 301;
    gun.CannonName = "Gun";
    // Cannon 301 is the only one the table knows, so any other id serves as an unknown cannon. The
    // base SetUp must have run, since it installs the source that LoadTable reads from.
    mTables[ZR_CannonTypeConfigManager::TABLE_NAME] = ZR_CannonTypeConfig::Schema().EncodeTable({gun});
    ZR_CannonTypeConfigManager::Instance().LoadTable();
  }
  // Opens mail id from the list, with the detail the server answers.
  void OpenDetail(const std::string& row, const std::string& detail) {
    // The detail is queued before the click; otherwise the request would get the default answer
    // without data and the panel would stay empty.
    Reply(kDetail, 0, detail);
    ASSERT_TRUE(Click(Row(row)));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ActiveAt(kDetailPanel));
  }
  // Describes the visible slots as "name:id", with "*" added when the slot's Presented mark is on,
  // so "Item1:7*" is the second slot holding id 7, marked. Hidden slots are left out, which lets
  // one comparison check both content and count.
  std::vector<std::string> Slots() {
    std::vector<std::string> out;
    for (auto& slot : Wnd().mSystemMailDetailPanel.mIteminfos) {
      engine::GameObject* go = slot->mGO.Get();
      if (!go || !go->GetActiveInHierarchy()) continue;
      std::string text = go->GetName() + ":" + std::to_string(slot->mID);
      if (slot->Presented.Get()->GetActiveSelf()) text += "*";
      out.push_back(text);
    }
    return out;
  }
  // An unread mail with a waiting attachment. Tests adjust it before Open, so that the list and
  // the detail reply agree.
  Mail mMail{.id = 5, .sendTime = kTime, .attachment = true};
};

TEST_F(MailWndFixture, AnEmptyMailboxShowsTheNoticeWithBothButtonsDisabled) {
  Open({});
  // The whole vector is compared: opening plays this one sound and no other.
  EXPECT_EQ(mSound->mSounds, (std::vector<std::string>{"open2"}));
  EXPECT_TRUE(ActiveAt(Btn("NoDate")));
  EXPECT_FALSE(ActiveAt("MailWnd/SystemMailListPanel/List/ScrollView"));
  EXPECT_TRUE(ActiveAt(Btn("DelAllDisable")));
  EXPECT_TRUE(ActiveAt(Btn("GetAllDisable")));
  EXPECT_FALSE(ActiveAt(Btn("DelAllBtn")));
  EXPECT_FALSE(ActiveAt(Btn("GetAllBtn")));
  EXPECT_FALSE(ActiveAt("MailWnd/FriendMailListPanel"));
  EXPECT_FALSE(ActiveAt(kDetailPanel));
  // Hidden looks and panels keep their fixed texts too.
  const std::pair<const char*, const char*> texts[] = {
      {"MailWnd/AniObj/Sheet1/Normal/Label", "T909"},
      {"MailWnd/AniObj/Sheet1/Selected/Label", "T909"},
      {"MailWnd/AniObj/Sheet2/Normal/Label", "T910"},
      {"MailWnd/AniObj/Sheet2/Selected/Label", "T910"},
      {"MailWnd/SystemMailListPanel/AniObj/DelAllBtn/Label", "T911"},
      {"MailWnd/SystemMailListPanel/AniObj/DelAllDisable/Label", "T911"},
      {"MailWnd/SystemMailListPanel/AniObj/GetAllBtn/Label", "T912"},
      {"MailWnd/SystemMailListPanel/AniObj/GetAllDisable/Label", "T912"},
      {"MailWnd/SystemMailListPanel/AniObj/NoDate/Label", "T913"},
      {"MailWnd/SystemMailListPanel/AniObj/Tips", "T914"},
      {"MailWnd/SystemMailDetailPanel/AniMove/Background/Title/Label", "T931"},
      {"MailWnd/SystemMailDetailPanel/AniMove/GetBtn/Label", "T932"},
      {"MailWnd/SystemMailDetailPanel/AniMove/DelBtn/Label", "T933"}};
  for (const auto& [path, text] : texts) EXPECT_EQ(LabelText(path), text) << path;
  // LabelText also reads hidden labels, while the dump shows what is drawn, so the texts on screen
  // are checked a second time here.
  const std::string dump = Dump();
  EXPECT_THAT(dump, HasSubstr("Sheet1/Selected/Label UILabel \"T909\""));
  EXPECT_THAT(dump, HasSubstr("NoDate/Label UILabel \"T913\""));
  EXPECT_TRUE(ActiveAt("MailWnd/AniObj/Sheet1/Selected"));
  EXPECT_TRUE(ActiveAt("MailWnd/AniObj/Sheet2/Normal"));
  // The sorting orders hang on the window's depth times 100, with small offsets on top. At depth 3
  // they would be 300, 310 and 301, all below the 400 where the next depth starts.
  const int d = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1.Get()->GetSortingOrder(), d);
  EXPECT_EQ(Wnd().mResetDepth2.Get()->GetSortingOrder(), d + 10);
  EXPECT_EQ(Wnd().mResetDepth3.Get()->GetSortingOrder(), d + 10);
  EXPECT_EQ(Wnd().mResetDepth4.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(Wnd().mResetDepth5.Get()->GetSortingOrder(), d + 1);
  // A single request for system mail: opening the window does not load the friend list as well.
  ASSERT_EQ(Requests(kList).size(), 1u);
  EXPECT_EQ(Requests(kList)[0]["EmailType"], 1);
}

// Delete-all is enabled by a mail without a waiting attachment, but only read ones go: with
// none read, message 906 and no request.
TEST_F(MailWndFixture, DeleteAllOnUnreadMailsShows906AndDeletesNothing) {
  // Id 1 has no attachment and id 2 is collected, which is enough to enable delete-all, but
  // neither is read. Id 3 waits and enables collect-all.
  Open({{.id = 1, .read = false},
        {.id = 2, .attachment = true, .getted = true},
        {.id = 3, .attachment = true}});
  EXPECT_TRUE(ActiveAt(Btn("DelAllBtn")));
  EXPECT_TRUE(ActiveAt(Btn("GetAllBtn")));
  ASSERT_TRUE(Click(Btn("DelAllBtn")));
  EXPECT_EQ(MessageBoxText(), "T906");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Requests(kDelete).empty());
}

TEST_F(MailWndFixture, DeleteAllSendsTheReadFinishedMailsAndReloads) {
  // Ids 1 and 3 are read and have nothing left to collect. Id 2 is read too, but its attachment
  // still waits, so it must survive.
  Open({{.id = 1, .sendTime = 3, .read = true},
        {.id = 2, .sendTime = 2, .read = true, .attachment = true},
        {.id = 3, .sendTime = 1, .read = true, .attachment = true, .getted = true}});
  Reply(kDelete, 0, R"({"EmailType":1,"RecordIds":[1,3]})");
  Reply(kList, 0, List({{.id = 2, .read = true, .attachment = true}}));
  ASSERT_TRUE(Click(Btn("DelAllBtn")));
  // No question comes first on this sheet: the click sends the request and raises the waiting
  // overlay at once.
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kDelete).size(), 1u);
  EXPECT_EQ(Requests(kDelete)[0], (json{{"EmailType", 1}, {"RecordIds", {1, 3}}}));
  EXPECT_EQ(MessageBoxText(), "T907");
  EXPECT_FALSE(Waiting());
  // One list from Open and one reload after the delete.
  EXPECT_EQ(Requests(kList).size(), 2u);
  EXPECT_TRUE(ActiveAt(Row("Item1")));
  EXPECT_FALSE(ActiveAt(Row("Item2")));
  EXPECT_TRUE(ActiveAt(Btn("DelAllDisable"))) << "every mail left waits";
}

// Seven mails: newest first, two rows cloned 93 below each other; a shorter list hides the
// surplus and keeps it.
TEST_F(MailWndFixture, SevenMailsCloneRowsNinetyThreeApart) {
  std::vector<Mail> mails;
  // The loop covers the row states: even mails are read, only 6 and 7 have an attachment, and 7 is
  // already collected. M7 is the newest and must come first.
  for (int i = 1; i <= 7; ++i)
    mails.push_back({.id = i,
                     .sendTime = kTime + i * kDay,
                     .read = i % 2 == 0,
                     .attachment = i >= 6,
                     .getted = i == 7,
                     .title = "M" + std::to_string(i)});
  Open(mails);
  ASSERT_EQ(Wnd().mSystemMailListPanel.mIteminfos.size(), 7u);
  const float y0 = widgets::FindUIObject(Row("Item1"))->GetLocalPosition().y;
  // Clones are named "Item1" plus their zero-based index: the sixth row is index 5, "Item15", the
  // seventh "Item16".
  engine::GameObject* sixth = widgets::FindUIObject(Row("Item15"));
  engine::GameObject* seventh = widgets::FindUIObject(Row("Item16"));
  ASSERT_TRUE(sixth && seventh);
  // Five steps of 93 put the sixth row 465 below the first, and six steps put the seventh 558
  // below.
  EXPECT_EQ(sixth->GetLocalPosition().y, y0 - 5 * 93);
  EXPECT_EQ(seventh->GetLocalPosition().y, y0 - 6 * 93);
  const std::string dump = Dump();
  EXPECT_THAT(dump, HasSubstr("Grid/Item1/Desc UILabel \"M7\""));
  // Seven days after the base date of 2023-12-09.
  EXPECT_THAT(dump, HasSubstr("Grid/Item1/Day UILabel \"2023-12-16\""));
  EXPECT_EQ(LabelText(Row("Item16/Desc")), "M1") << "below the clip, out of the dump";
  // Row 1 is M7, collected, and row 2 is M6, waiting. Here AccessoryGetted marks the collected
  // mail and AccessoryFlag the waiting one, unlike the friend sheet, where AccessoryGetted marks a
  // waiting gift.
  EXPECT_TRUE(ActiveAt(Row("Item1/AccessoryGetted")));
  EXPECT_FALSE(ActiveAt(Row("Item1/AccessoryFlag")));
  EXPECT_TRUE(ActiveAt(Row("Item2/AccessoryFlag")));
  EXPECT_TRUE(ActiveAt(Row("Item2/Open")));
  EXPECT_TRUE(ActiveAt(Row("Item1/Close")));
  EXPECT_FALSE(ActiveAt(Row("Item3/AccessoryFlag")));
  EXPECT_TRUE(ActiveAt("MailWnd/AniObj/Sheet1/Selected/RedPoint")) << "unread mail";
  EXPECT_FALSE(ActiveAt("MailWnd/AniObj/Sheet2/Normal/RedPoint"));

  // The same window shows a shorter list after being hidden and shown again, so the rows of the
  // longer one must be reused.
  Reply(kList, 0, List({mails[0], mails[1]}));
  Ctl().HideWnd();
  Ctl().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, nullptr);
  ASSERT_TRUE(Settle());
  // All seven row objects are still held; the five that have no mail are merely inactive.
  EXPECT_EQ(Wnd().mSystemMailListPanel.mIteminfos.size(), 7u);
  EXPECT_TRUE(ActiveAt(Row("Item2")));
  EXPECT_FALSE(ActiveAt(Row("Item3")));
  EXPECT_FALSE(ActiveAt(Row("Item16")));
}

// A failed reload still redraws the list from the stored copy.
TEST_F(MailWndFixture, AFailedReloadRedrawsTheStoredList) {
  // Both mails are read and carry no attachment, so neither reason for the red point applies.
  Open({{.id = 1, .read = true}, {.id = 2, .read = true}});
  EXPECT_FALSE(ActiveAt("MailWnd/AniObj/Sheet1/Selected/RedPoint")) << "nothing unread or waiting";
  Ctl().HideWnd();
  // This error answers the second load, so the rows checked below can come only from the list
  // stored by the first.
  Reply(kList, 9, "");
  Ctl().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kList).size(), 2u);
  EXPECT_TRUE(ActiveAt(Row("Item2")));
  EXPECT_TRUE(ActiveAt(Btn("DelAllBtn")));
  EXPECT_FALSE(ActiveAt(Btn("NoDate")));
}

// The list stays locked for 0.6 s of real time after showing.
TEST_F(MailWndFixture, ScrollingIsLockedRightAfterAShow) {
  Reply(kList, 0, List({mMail}));
  Ctl().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, nullptr);
  // Checked before any further frame, when the lock has just been set.
  EXPECT_FALSE(Wnd().mSystemMailListPanel.mUIScrollView.Get()->IsEnabled());
  // The wait ends by itself once the lock is released; RunUntil gives up after 4 s.
  ASSERT_TRUE(RunUntil([&] { return Wnd().mSystemMailListPanel.mUIScrollView.Get()->IsEnabled(); }));
  EXPECT_FALSE(Wnd().mSystemMailListPanel.mShowFlag);
}

TEST_F(MailWndFixture, ADetailOfThreeSlotsAndTheRowReadAtOnce) {
  Open({mMail});
  // Five items give three slots: type 0 and count -1 are dropped. For type 200000 the second
  // number is a cannon's id, not a count, so the slot holds 301.
  Reply(kDetail, 0, Detail(mMail, "ignored", json{{1, 100}, {3, 5}, {200000, 301}, {0, 4}, {4, -1}}));
  ASSERT_TRUE(Click(Row("Item1")));
  // The panel opens on the click, and the row and the stored mail turn read as well. Only the
  // content has to wait for the reply, hence the empty title below.
  EXPECT_TRUE(ActiveAt(kDetailPanel));
  EXPECT_TRUE(ActiveAt(Row("Item1/Open"))) << "read before the detail arrives";
  EXPECT_TRUE(MailManager::Instance().GetEmailListData(1)->Records[0].IsRead);
  EXPECT_EQ(LabelText(Move("Title")), "");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kDetail).size(), 1u);
  EXPECT_EQ(Requests(kDetail)[0], (json{{"RecordID", 5}, {"EmailType", 1}}));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Item:1", "Item1:3", "Item2:301"}));
  const std::string dump = Dump();
  EXPECT_THAT(dump, HasSubstr("AniMove/Title UILabel \"Title\""));
  EXPECT_THAT(dump, HasSubstr("AniMove/Day UILabel \"2023-12-09\""));
  EXPECT_THAT(dump, HasSubstr("AniMove/Item/Value UILabel \"X100\""));
  EXPECT_THAT(dump, HasSubstr("AniMove/Item2/CannonIcon UISprite 301"));
  EXPECT_FALSE(ActiveAt(Move("Item2/Value"))) << "a cannon shows no count";
  EXPECT_FALSE(ActiveAt(Move("Item2/Icon")));
  const float x0 = widgets::FindUIObject(Move("Item"))->GetLocalPosition().x;
  // Slots stand 110 apart, so the third lies 220 to the right of the first.
  EXPECT_EQ(widgets::FindUIObject(Move("Item2"))->GetLocalPosition().x, x0 + 220);
  EXPECT_TRUE(ActiveAt(Move("GetBtn")));
  EXPECT_FALSE(ActiveAt(Move("DelBtn")));
  EXPECT_FALSE(ActiveAt(Move("Item/GettedFlag")));
  EXPECT_TRUE(ActiveAt(Move("SysContent"))) << "a platform mail shows server lines";
  EXPECT_TRUE(Requests(kList).size() == 1u) << "no read request, no reload";
}

TEST_F(MailWndFixture, AnUnknownCannonLeavesItsSlotHiddenAndCollectedMailsShowTheMark) {
  mMail.getted = true;
  Open({mMail});
  // Cannon 999 is not in the table, so the first slot hides. The next item is not moved up into
  // the gap: it stays in "Item1".
  OpenDetail("Item1", Detail(mMail, "x", json{{200000, 999}, {2, 7}}));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Item1:2"}));
  EXPECT_TRUE(ActiveAt(Move("Item1/GettedFlag")));
  EXPECT_TRUE(ActiveAt(Move("DelBtn")));
  EXPECT_FALSE(ActiveAt(Move("GetBtn")));
}

TEST_F(MailWndFixture, AMonthCardMailOfSevenItemsShowsTheGiftSecond) {
  // With show type 1 the text comes from the text table and appears in Content, while the default
  // type 7 uses the server's lines in SysContent.
  mMail.showType = 1;
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "", json{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
  // With exactly seven items the second and the seventh change places: 7 moves into "Item1" and
  // gets the mark, 2 ends up in "Item6".
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Item:1", "Item1:7*", "Item2:3", "Item3:4", "Item4:5",
                                               "Item5:6", "Item6:2"}));
  EXPECT_EQ(LabelText(Move("Content")), "T970");
  EXPECT_TRUE(ActiveAt(Move("Content")));
  EXPECT_FALSE(ActiveAt(Move("SysContent")));

  // Six items mark nothing; the surplus slot hides.
  Wnd().ShowSystemMailDetailPanel(false);
  // The same panel is used again with one item fewer, so the slot order, the mark and the seventh
  // slot left from before must all be reset.
  OpenDetail("Item1", Detail(mMail, "", json{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(Slots(),
            (std::vector<std::string>{"Item:1", "Item1:2", "Item2:3", "Item3:4", "Item4:5", "Item5:6"}));
}

TEST_F(MailWndFixture, AServerContentOfFiveLinesShowsTheFirstFour) {
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "one||two|three|four|five|", json::array()));
  EXPECT_TRUE(ActiveAt(Move("SysContent")));
  EXPECT_FALSE(ActiveAt(Move("Content")));
  EXPECT_EQ(LabelText(Move("SysContent/Line1")), "one");
  EXPECT_EQ(LabelText(Move("SysContent/Line2")), "two");
  EXPECT_EQ(LabelText(Move("SysContent/Line4")), "four");
  EXPECT_THAT(Dump(), Not(HasSubstr("five")));

  Wnd().ShowSystemMailDetailPanel(false);
  // After four lines a single one must hide the others, or the previous mail's text would remain
  // below it.
  OpenDetail("Item1", Detail(mMail, "solo", json::array()));
  EXPECT_TRUE(ActiveAt(Move("SysContent/Line1")));
  EXPECT_FALSE(ActiveAt(Move("SysContent/Line2")));
}

TEST_F(MailWndFixture, ALateDetailIsIgnoredByTheClosedPanel) {
  Open({mMail});
  Reply(kDetail, 0, Detail(mMail, "late", json{{1, 1}}));
  ASSERT_TRUE(Click(Row("Item1")));
  // The mask closes the panel before Settle has waited for the detail reply, so that reply finds a
  // closed panel.
  ASSERT_TRUE(Click("MailWnd/SystemMailDetailPanel/Mask"));
  EXPECT_FALSE(ActiveAt(kDetailPanel));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(ActiveAt(kDetailPanel));
  // Neither the panel nor its labels react to the late reply, yet the row stays read, because the
  // click had already marked it.
  EXPECT_EQ(LabelText(Move("Title")), "");
  EXPECT_TRUE(ActiveAt(Row("Item1/Open")));
}

TEST_F(MailWndFixture, AFailedDetailLeavesThePanelOpenAndEmpty) {
  Open({mMail});
  // The panel opened on the click; an error brings no content but does not close it again.
  Reply(kDetail, 7, "");
  ASSERT_TRUE(Click(Row("Item1")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ActiveAt(kDetailPanel));
  EXPECT_EQ(LabelText(Move("Title")), "");
  EXPECT_TRUE(Slots().empty());
}

// 100 unbound and 50 bound gold from two mails: the popup shows 150, the player gets 150 of
// which only 50 bound.
TEST_F(MailWndFixture, CollectAllBooksEachRewardWithItsOwnBindFlag) {
  // Id 2 is already collected, so the request names only 1 and 3.
  Open({{.id = 1, .sendTime = 2, .attachment = true},
        {.id = 2, .sendTime = 1, .attachment = true, .getted = true},
        {.id = 3, .sendTime = 0, .attachment = true}});
  // A starting amount of 10 shows that rewards are added to the player's count and do not replace
  // it.
  PlayerDataGLOBAL::SetItemNum(1, 10);
  const std::int64_t boundBefore = PlayerDataGLOBAL::ItemBindNum(EItemType::Gold);
  // Besides the two gold rewards the reply holds a null reward, one of type 0, one with count 0
  // and a null mail. All of them must be passed over without disturbing the rest.
  Reply(kReward, 0, R"({"EmailType":1,"EmailItems":{
      "1":{"ShowType":7,"ShowParam":0,"Rewards":[{"ItemType":1,"ItemNum":100,"BindFlag":false}]},
      "3":{"ShowType":7,"ShowParam":0,"Rewards":[{"ItemType":1,"ItemNum":50,"BindFlag":true},null,
            {"ItemType":0,"ItemNum":9,"BindFlag":true},{"ItemType":2,"ItemNum":0,"BindFlag":true}]},
      "4":null}})");
  Reply(kList, 0, List({{.id = 1, .read = true, .attachment = true, .getted = true}}));
  ASSERT_TRUE(Click(Btn("GetAllBtn")));
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(kReward).size(), 1u);
  EXPECT_EQ(Requests(kReward)[0], (json{{"EmailType", 1}, {"RecordIds", {1, 3}}}));
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  // The popup joins both into 150 and calls the whole bound, because one part is.
  EXPECT_EQ(mRewards->mShown[0], (std::vector<RewardItemBase>{{1, 150, true}}));
  // 10 held plus 100 plus 50. The bound count below grows by 50 only, so the booking must use the
  // separate rewards and not the popup's merged entry.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 160);
  EXPECT_EQ(PlayerDataGLOBAL::ItemBindNum(EItemType::Gold), boundBefore + 50);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Requests(kList).size(), 2u);
  EXPECT_TRUE(ActiveAt(Btn("GetAllDisable")));
}

TEST_F(MailWndFixture, CollectAllWithNothingWaitingSendsNothing) {
  Open({{.id = 1, .read = true}});
  // The button shows its disabled look when nothing waits, so the command is handed straight to
  // the controller.
  Wnd().mNotifyMsg.cmd = MailWnd::BUTTON_SYSTEMMAILLIST_GETALL;
  Ctl().HandleMessage(&Wnd().mNotifyMsg);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Requests(kReward).empty());
  EXPECT_FALSE(Waiting());
}

// Runs without the fixture: MergeRewards is called on plain values and needs no window.
TEST(MailRewardMerge, CountsNearTheLimitSaturateAndBindingSpreads) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // A sum past the limit stops at the maximum: kMax - 10 plus 100 gives kMax. One bound part makes
  // the merged entry bound, whichever side it is on. Types 2, 1, 2 come out as 1, 2 with 5 + 6 =
  // 11, so the result is ordered by type. Entries whose type or count is zero or negative vanish.
  const struct {
    std::vector<RewardItemBase> in;
    std::vector<RewardItemBase> out;
  } cases[] = {
      {{{1, kMax - 10, false}, {1, 100, false}}, {{1, kMax, false}}},
      {{{1, kMax, true}, {1, kMax, false}}, {{1, kMax, true}}},
      {{{2, 5, false}, {1, 3, false}, {2, 6, true}}, {{1, 3, false}, {2, 11, true}}},
      {{{0, 5, true}, {-1, 5, true}, {3, 0, true}, {3, -4, true}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MailWndController::MergeRewards(c.in), c.out);
}

TEST_F(MailWndFixture, AFailedCollectClosesTheDetailAndReloads) {
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "", json{{1, 1}}));
  Reply(kReward, 12, "");
  ASSERT_TRUE(Click(Move("GetBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kReward)[0], (json{{"EmailType", 1}, {"RecordIds", {5}}}));
  // A failed collect closes the detail and loads the list again, with no rewards popup.
  EXPECT_FALSE(ActiveAt(kDetailPanel));
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Requests(kList).size(), 2u);
  EXPECT_TRUE(mRewards->mShown.empty());
}

TEST_F(MailWndFixture, ARewardReplyOfFriendMailEndsTheHandling) {
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "", json{{1, 1}}));
  // A successful reply, but for mail type 2 while the system mail was collected. The waiting
  // overlay goes away; rewards, reload and closing all stay out.
  Reply(kReward, 0, R"({"EmailType":2,"EmailItems":{"5":{"Rewards":[{"ItemType":1,"ItemNum":9}]}}})");
  ASSERT_TRUE(Click(Move("GetBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ActiveAt(kDetailPanel));
  EXPECT_TRUE(mRewards->mShown.empty());
  EXPECT_EQ(Requests(kList).size(), 1u);
  EXPECT_FALSE(Waiting());
}

TEST_F(MailWndFixture, AFailedDeleteKeepsTheDetailOpenAndASuccessfulOneCloses) {
  // Without an attachment the detail offers the delete button.
  mMail.attachment = false;
  mMail.read = true;
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "", json::array()));
  Reply(kDelete, 3, "");
  ASSERT_TRUE(Click(Move("DelBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ActiveAt(kDetailPanel));
  // The success text must not appear after an error, and the list is not loaded again either.
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_EQ(Requests(kList).size(), 1u);

  // The error popup now covers the screen: the button's command goes straight on.
  Reply(kDelete, 0, R"({"EmailType":2,"RecordIds":[5]})");
  // The command carries the mail's id as text, as the button would send it.
  Wnd().SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_DEL, "5");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ActiveAt(kDetailPanel)) << "a reply of another mail type is ignored";

  Reply(kDelete, 0, R"({"EmailType":1,"RecordIds":[5]})");
  Reply(kList, 0, List({}));
  Wnd().SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_DEL, "5");
  ASSERT_TRUE(Settle());
  // The third delete request; the two before it were the failed one and the one answered for
  // another mail type.
  EXPECT_EQ(Requests(kDelete).back(), (json{{"EmailType", 1}, {"RecordIds", {5}}}));
  EXPECT_EQ(MessageBoxText(), "T908");
  EXPECT_FALSE(ActiveAt(kDetailPanel));
  EXPECT_TRUE(ActiveAt(Btn("NoDate")));
}

// Seated, the collect goes over the room socket as common logic.
TEST_F(MailWndFixture, SeatedTheCollectGoesOverTheRoomSocket) {
  Open({mMail});
  OpenDetail("Item1", Detail(mMail, "", json{{1, 1}}));
  // Seated only after the detail is open, so that the list and the detail still come from the HTTP
  // script.
  Seat();
  ASSERT_TRUE(Click(Move("GetBtn")));
  std::optional<tcptest::Plain> packet = NextRoomPacket();
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->mainID, 200);
  EXPECT_EQ(packet->subID, 399);
  const std::string body = R"({"EmailType":1,"RecordIds":[5]})";
  // 2102 is 0x0836, so its low byte 0x36 comes first, followed by 0x08 and two zero bytes.
  tcptest::Bytes expected = {0x36, 0x08, 0x00, 0x00};  // action 2102, little-endian
  expected.insert(expected.end(), body.begin(), body.end());
  // The payload is the action in four bytes and then the JSON text, with nothing behind it.
  EXPECT_EQ(packet->payload, expected);
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(Requests(kReward).empty()) << "not over HTTP";
  // The reload after the collect still goes over HTTP, so its list is queued before the room
  // answers.
  Reply(kList, 0, List({}));
  AnswerRoom(
      kReward, 0,
      R"({"EmailType":1,"EmailItems":{"5":{"Rewards":[{"ItemType":1,"ItemNum":7,"BindFlag":true}]}}})");
  ASSERT_TRUE(RunUntil([&] { return !mRewards->mShown.empty(); }));
  EXPECT_EQ(mRewards->mShown[0], (std::vector<RewardItemBase>{{1, 7, true}}));
  ASSERT_TRUE(Settle());
  // On the system sheet a successful collect closes the detail.
  EXPECT_FALSE(ActiveAt(kDetailPanel));
}

TEST_F(MailWndFixture, ClosingRunsTheCallbackOrPlaysTheSound) {
  Open({});
  ASSERT_TRUE(Click("MailWnd/AniObj/CloseBtn"));
  EXPECT_FALSE(Wnd().isShow());
  // Without a callback, closing plays the sound; with one, as below, the callback runs and no
  // sound is played.
  EXPECT_EQ(mSound->mSounds.back(), "close1");

  int calls = 0;
  // Starts at a number the callback has to overwrite, so the 0 checked later proves that it
  // received an empty parameter list.
  std::size_t args = 9;
  Reply(kList, 0, List({}));
  Ctl().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, [&](const GLOBAL::Params& p) {
    ++calls;
    args = p.size();
  });
  EXPECT_EQ(Wnd().mStatu, MailWnd::STATU_OPENING);
  // Both clicks fall into the opening state and must change nothing. Their results are not
  // asserted, because the effect on the window is what counts.
  Click("MailWnd/AniObj/CloseBtn");
  Click("MailWnd/AniObj/Sheet2/Normal");
  EXPECT_TRUE(Wnd().isShow()) << "close and tabs wait for the opening to end";
  EXPECT_EQ(Wnd().mStatu, MailWnd::STATU_OPENING);
  EXPECT_EQ(Ctl().mSheetType, SheetType::SystemMailList);
  // Thirty ticks, half a second, let the opening finish; the window must then stand at full scale.
  RunFrames(30);
  EXPECT_EQ(Wnd().wndNode()->GetLocalScale().x, 1);
  // Removes the sounds so far, so that an empty list afterwards speaks for the close alone.
  mSound->mSounds.clear();
  ASSERT_TRUE(Click("MailWnd/AniObj/CloseBtn"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(args, 0u);
  EXPECT_TRUE(mSound->mSounds.empty());
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(MailWndFixture, TheCurrentSheetAgainChangesNothing) {
  Open({mMail});
  Wnd().mNotifyMsg.cmd = MailWnd::BUTTON_SHEET;
  // Names the sheet already shown; choosing it again must not load the list a second time.
  Wnd().mNotifyMsg.arg3 = SheetType::SystemMailList;
  Ctl().HandleMessage(&Wnd().mNotifyMsg);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(kList).size(), 1u);

  ASSERT_TRUE(Click("MailWnd/AniObj/Sheet2/Normal"));
  // The state changes with the click itself, and tabs are accepted again once it is back at ready.
  EXPECT_EQ(Wnd().mStatu, MailWnd::STATU_SHEET_CHANGE);
  EXPECT_EQ(Wnd().mWndAniCon.Get()->GetCurrentStateName(), "SheetChange");
  ASSERT_TRUE(Settle());
  // The friend sheet loads its own list, with mail type 2. No reply is scripted, so it gets a
  // success without data.
  ASSERT_EQ(Requests(kList).size(), 2u);
  EXPECT_EQ(Requests(kList)[1]["EmailType"], 2);
  EXPECT_FALSE(ActiveAt(kListPanel));
  EXPECT_TRUE(ActiveAt("MailWnd/AniObj/Sheet2/Selected"));
  // A quarter of a second more lets the sheet change end.
  RunFrames(15);
  EXPECT_EQ(Wnd().mStatu, MailWnd::STATU_READY);
}

}  // namespace
}  // namespace mailtest
