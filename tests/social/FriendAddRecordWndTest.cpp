// The request-records window: one row per answered request, the other player's side, the
// status by state, refusal reason and side, and the date in the server's zone.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/FriendAddRecordWndController.h"
#include "social/FriendWndKit.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace friendwndtest {
namespace {

using Record = FriendChatManager::WebApplyFriendsRecordBase;
constexpr const char* kRoot = "FriendAddRecordWnd/AniMove/SupperScrollView/";

// Puts records straight into the manager's mFriendCheckDatas and opens the window on them, so no
// web answer is involved. Tests then compare the controller's row data, the texts on screen, or
// both.
class FriendAddRecordWndTest : public FriendWndsTest {
 protected:
  void SetUp() override {
    FriendWndsTest::SetUp();
    SignInPlayer();
  }
  // The id ranges tell the sides apart: record 7 sent by the player goes to 3007, and record 7
  // received comes from 2007. The other player has face 2 or 1 and the signed-in one face 4, so a
  // row built from the wrong side shows in its id, name and icon.
  static Record Make(int recordID, bool sentByMe, int state, int reason, std::int64_t updateTime = 0) {
    Record r;
    r.RecordID = recordID;
    r.Sender = sentByMe ? kMe : 2000 + recordID;
    r.SenderNickname = sentByMe ? "Me" : "S" + std::to_string(recordID);
    r.SenderFaceID = sentByMe ? 4 : 1;
    r.Receiver = sentByMe ? 3000 + recordID : kMe;
    r.ReceiverNickname = sentByMe ? "R" + std::to_string(recordID) : "Me";
    r.ReceiverFaceID = sentByMe ? 2 : 4;
    r.State = state;
    r.RefuseReason = reason;
    r.UpdateTime = updateTime;
    return r;
  }
  void Open() {
    FriendAddRecordWndController::Instance().ShowWnd(nullptr);
    engine::Engine::Tick(0);
  }
  std::string RowText(int row, const char* child) {
    widgets::UIRecycleList* w = FriendAddRecordWnd::Instance().wrapper.Get();
    engine::GameObject* go = w ? w->GetRowObject(row) : nullptr;
    engine::GameObject* c = go ? GLOBAL::findChildObj(child, go, true) : nullptr;
    widgets::UILabel* l = c ? c->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<none>";
  }
  FriendAddRecordWndUpdateMsg& Rows() { return FriendAddRecordWndController::Instance().mMsg; }
};

// One record to build and the status text its row must show.
struct StatusCase {
  int state;
  int reason;
  bool sentByMe;
  std::string content;
};

TEST_F(FriendAddRecordWndTest, StatusByStateReasonAndSide) {
  // State 1 gives one text whatever the reason or side, and state 2 depends on the side. State 3
  // goes by the reason, with reason 1 also split by side. Reason 4 and state 4 have no text and
  // must leave the status empty.
  const StatusCase cases[] = {
      {1, 0, true, "T9604"},  {1, 2, false, "T9604"}, {2, 0, true, "T9607"},  {2, 0, false, "T9608"},
      {3, 1, true, "T9610"},  {3, 1, false, "T9609"}, {3, 2, true, "T9605"},  {3, 2, false, "T9605"},
      {3, 3, true, "T9606"},  {3, 3, false, "T9606"}, {3, 4, true, ""},       {4, 0, false, ""},
  };
  std::vector<Record> records;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    records.push_back(Make(static_cast<int>(i + 1), cases[i].sentByMe, cases[i].state, cases[i].reason));
  Mgr().mFriendCheckDatas = records;
  Open();
  // An assertion, because the loop below indexes the rows by case number.
  ASSERT_EQ(Rows().mListNum, static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto& info = Rows().mItemInfos[i];
    EXPECT_EQ(info.Content, cases[i].content);
    // Always the other player, never the signed-in one.
    const int id = static_cast<int>(i + 1);
    EXPECT_EQ(info.UserID, cases[i].sentByMe ? 3000u + id : 2000u + id);
    EXPECT_EQ(info.Name, (cases[i].sentByMe ? "R" : "S") + std::to_string(id));
    EXPECT_EQ(info.HeadIcon, PlayerDataGLOBAL::GetHeadIcon(cases[i].sentByMe ? 2 : 1));
  }
  // The first rows on screen.
  EXPECT_EQ(RowText(0, "Content"), "T9604");
  EXPECT_EQ(RowText(0, "NickName"), "R1");
  EXPECT_EQ(RowText(3, "Content"), "T9608");
  EXPECT_EQ(RowText(3, "NickName"), "S4");
  EXPECT_FALSE(Shows(std::string(kRoot) + "NoRankData"));
}

TEST_F(FriendAddRecordWndTest, DateIsTheServerDayWhateverTheDeviceZone) {
  // 2024-03-10 23:59:59.999 at +9:30; on a device at +12 it is already the 11th.
  const char* oldTz = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> keep = oldTz ? std::optional<std::string>(oldTz) : std::nullopt;
  // POSIX zone names of this kind have their sign reversed: "Etc/GMT-12" is twelve hours ahead of
  // UTC. The C library takes up the change with tzset.
  setenv("TZ", "Etc/GMT-12", 1);
  tzset();
  Mgr().mFriendCheckDatas = std::vector<Record>{Make(7, true, 2, 0, 1710080999999)};
  Open();
  const std::string shown = RowText(0, "Time");
  // One millisecond later it is midnight at +9:30, so the date must move on to the 11th.
  Mgr().mFriendCheckDatas = std::vector<Record>{Make(8, true, 2, 0, 1710081000000)};
  // Rows are built once per opening, so the window is closed before the second record can show.
  FriendAddRecordWndController::Instance().OnClose();
  Open();
  const std::string next = RowText(0, "Time");
  // The zone is put back before the expectations, so later tests get the old one whatever the
  // outcome here.
  if (keep) setenv("TZ", keep->c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(shown, "2024/03/10");
  EXPECT_EQ(next, "2024/03/11");
}

TEST_F(FriendAddRecordWndTest, NoRecordsShowTheNoDataText) {
  // The manager may hold no list at all or a list with nothing in it, and both must look the same
  // to the player.
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    if (empty) Mgr().mFriendCheckDatas = std::vector<Record>{};
    else Mgr().mFriendCheckDatas.reset();
    Open();
    EXPECT_TRUE(Shows(std::string(kRoot) + "NoRankData"));
    EXPECT_FALSE(Shows(std::string(kRoot) + "ScrollView"));
    EXPECT_NE(widgets::DumpTree().find("T9602"), std::string::npos);
    FriendAddRecordWndController::Instance().OnClose();
    engine::Engine::Tick(0);
  }
}

TEST_F(FriendAddRecordWndTest, RowsAreBuiltOncePerOpeningAndCloseSounds) {
  Mgr().mFriendCheckDatas = std::vector<Record>{Make(1, true, 1, 0)};
  Open();
  // The manager's data grows while the window is open. The row count must stay at 1 after a frame
  // and become 2 only on the next opening.
  Mgr().mFriendCheckDatas = std::vector<Record>{Make(1, true, 1, 0), Make(2, false, 2, 0)};
  engine::Engine::Tick(0);
  EXPECT_EQ(Rows().mListNum, 1);
  Calls().clear();
  ASSERT_TRUE(Click("FriendAddRecordWnd/AniMove/CloseBtn"));
  engine::Engine::Tick(0);
  EXPECT_FALSE(FriendAddRecordWnd::Instance().isShow());
  EXPECT_EQ(friendtest::Count("sound " + std::string(SoundManager::WNDSOUND_CLOSE1)), 1);
  Open();
  EXPECT_EQ(Rows().mListNum, 2);
}

}  // namespace
}  // namespace friendwndtest
