// The match record window against the test server: the player's records newest first, at
// most 200, the reply of the type no longer shown dropped, and the two row forms.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fx/SoundManager.h"
#include "match/MatchRecordWnd.h"
#include "net/web/WebRankActions.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

// The window sounds played, in order.
std::vector<std::string>& Sounds() {
  static std::vector<std::string> sounds;
  return sounds;
}
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Sounds().push_back(name); }
};
std::vector<std::string> TakeSounds() { return std::exchange(Sounds(), {}); }

constexpr const char* kSuper = "MatchRecordWnd/AniMove/SupperScrollView/";
constexpr int kAction = 46;

class MatchRecordServerTest : public MatchWndServerFixture {
 protected:
  MatchRecordServerTest() : MatchWndServerFixture("fishmatchrecord", "999MATCHRECORD") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    mCtl = &MatchRecordWndController::Instance();
    SoundManager::Install<RecSound>();
    // Drops sounds left by an earlier test, as the list is static and outlives each of them.
    TakeSounds();
  }
  void TearDown() override {
    // A test may have closed the window itself, or set-up may have stopped before the controller
    // was taken; both cases are passed over.
    if (mCtl && mCtl->mWindow && mCtl->mWindow->isShow()) mCtl->OnClose();
    MatchWndServerFixture::TearDown();
  }
  // Type 1 is drawn in the sign-up form and type 2 in the result form. Rows drop the bar in the
  // name and show GoldCup; icon type 3 gives the sprite typeicon3.
  MatchRecordBase Record(std::int64_t at, int type = 1, EMatchType matchType = EMatchType::Gold) const {
    MatchRecordBase r;
    r.Timestamp = at;
    r.RecordType = type;
    r.MatchType = matchType;
    r.MatchName = "Gold|Cup";
    r.MatchIconType = 3;
    return r;
  }
  // The player's records on the server, oldest first as it keeps them.
  void Keep(std::vector<MatchRecordBase> records) {
    // Replaces the account's whole list. A failed assertion here returns from this helper alone;
    // the calling test runs on with the failure recorded.
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) {
      a.matchRecords = records;
    }));
  }
  // The tests clear this flag before ShowWnd, so that a raised flag means a reply taken in since
  // then and not one left from an earlier show.
  bool Drawn() { return mCtl->mMsg.updateRecords; }
  // The first shown row behaviour of the recycling list.
  ZR_MatchRecordWndScrollViewItem* FirstRow() {
    // Passes over inactive children and those without the row behaviour, and gives null when no
    // row is shown, so callers must check.
    engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
    for (const auto& child : wrapper.GetChildren())
      if (child->GetActiveSelf())
        if (auto* r = child->GetComponent<ZR_MatchRecordWndScrollViewItem>()) return r;
    return nullptr;
  }
  MatchRecordWndController* mCtl = nullptr;
};

TEST_F(MatchRecordServerTest, AnEmptyListShowsNoRecordData) {
  // The one record kept is of the other type, so an empty gold list shows the filter at work and
  // not just an account without records.
  Keep({Record(mBase, 1, EMatchType::GrandPrix)});
  mCtl->mMsg.updateRecords = false;
  mCtl->ShowWnd(EMatchType::Gold);
  EXPECT_FALSE(Active(std::string(kSuper) + "NoRecordData"));
  ASSERT_TRUE(RunUntil([&] { return Drawn(); })) << widgets::DumpTree();
  ASSERT_EQ(Asked(kAction).size(), 1u);
  EXPECT_EQ(Asked(kAction)[0]["MatchType"], 1);
  EXPECT_EQ(mCtl->mMsg.RecordNum, 0) << "the other type's record is not the gold list's";
  EXPECT_TRUE(Active(std::string(kSuper) + "NoRecordData"));
  EXPECT_FALSE(Active(std::string(kSuper) + "ScrollView"));
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"open2"});

  ASSERT_TRUE(widgets::Click("MatchRecordWnd/AniMove/CloseBtn"));
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close1"});
  EXPECT_FALSE(mCtl->mWindow->isShow());
}

TEST_F(MatchRecordServerTest, TheNewestTwoHundredAreListed) {
  std::vector<MatchRecordBase> records;
  for (int i = 0; i < 250; ++i) records.push_back(Record(mBase + i * kMinute));
  // Puts the newer timestamp 200 at place 3 and timestamp 3 at place 200. A cut by place would
  // keep places 50 to 249, and so list timestamp 3 and lose 200; the cut has to follow the
  // timestamps.
  std::swap(records[3], records[200]);  // out of order
  Keep(records);
  mCtl->mMsg.updateRecords = false;
  mCtl->ShowWnd(EMatchType::Gold);
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  ASSERT_EQ(mCtl->mMsg.RecordNum, 200);
  EXPECT_EQ(mCtl->mMsg.Records[0].Timestamp, mBase + 249 * kMinute);
  // Indices 249 down to 50 make 200 records, so the 50 oldest fall away.
  EXPECT_EQ(mCtl->mMsg.Records[199].Timestamp, mBase + 50 * kMinute);
  for (int i = 1; i < 200; ++i) EXPECT_GT(mCtl->mMsg.Records[i - 1].Timestamp, mCtl->mMsg.Records[i].Timestamp);
  EXPECT_TRUE(Active(std::string(kSuper) + "ScrollView"));
  EXPECT_FALSE(Active(std::string(kSuper) + "NoRecordData"));
  EXPECT_EQ(mCtl->mWindow->mWrapper->GetDataSize(), 200);
}

TEST_F(MatchRecordServerTest, TheReplyOfTheTypeNoLongerShownIsDropped) {
  Keep({Record(mBase), Record(mBase, 1, EMatchType::GrandPrix), Record(mBase + kMinute, 1, EMatchType::GrandPrix)});
  // Gold, then the grand prix before the gold reply is in: only the grand prix list shows.
  mCtl->mMsg.updateRecords = false;
  mCtl->ShowWnd(EMatchType::Gold);
  mCtl->ShowWnd(EMatchType::GrandPrix);
  ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == 2 && Drawn(); }));
  // Leaves time for a late gold reply to arrive; without the wait the count below could pass
  // before that reply had a chance to overwrite the list.
  TickFor(std::chrono::milliseconds(300));
  // The two requests travel on their own connections: the server may log them either way round.
  std::multiset<int> types{Asked(kAction)[0]["MatchType"].get<int>(), Asked(kAction)[1]["MatchType"].get<int>()};
  EXPECT_EQ(types, (std::multiset<int>{1, 2}));
  // Gold has one record and grand prix two, so the count alone tells which reply was drawn.
  ASSERT_EQ(mCtl->mMsg.RecordNum, 2) << "the gold reply is not drawn";
  for (const auto& r : mCtl->mMsg.Records) EXPECT_EQ(r.MatchType, EMatchType::GrandPrix);

  // Closed before the reply is in, a reply of the asked type is dropped too.
  mCtl->mMsg.updateRecords = false;
  mCtl->ShowWnd(EMatchType::GrandPrix);
  mCtl->OnClose();
  // The request still goes out although the window is closed at once; it is the reply that must
  // find no shown window.
  ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == 3; }));
  TickFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(Drawn());
}

TEST_F(MatchRecordServerTest, RowsDrawTheSignUpAndTheResultForms) {
  MatchRecordBase free = Record(mBase + 3 * kHour + 7 * kMinute);  // 2023.11.14 03:07
  free.MatchName = "a|b";
  // A sign-up item with count 0 is drawn as free, not as a price of X0.
  free.SignConsume = RewardItemBase(1, 0, false);
  MatchRecordBase paid = Record(mBase + 2 * kHour);
  paid.SignConsume = RewardItemBase(1, 2500, false);
  MatchRecordBase won = Record(mBase + kHour, 2);
  won.MatchRoundStartTimestamp = mBase + 30 * kMinute;
  won.MatchRoundEndTimestamp = mBase + 90 * kMinute;
  won.RewardItem = RewardItemBase(1, 1000, false);
  MatchRecordBase lost = Record(mBase, 2);
  // Given oldest first; the window turns the order round, so Records holds free, paid, won and
  // lost at 0 to 3.
  Keep({lost, won, paid, free});
  mCtl->mMsg.updateRecords = false;
  mCtl->ShowWnd(EMatchType::Gold);
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  ASSERT_EQ(mCtl->mMsg.RecordNum, 4);

  ZR_MatchRecordWndScrollViewItem* row = FirstRow();
  ASSERT_NE(row, nullptr);
  // The item flag tells whether the row has an item to show: the price in the sign-up form, the
  // reward in the result form.
  struct Case {
    int index;
    bool signUp;
    bool item;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
    const MatchRecordWndUpdateMsg::RecordInfo& info = mCtl->mMsg.Records[static_cast<std::size_t>(c.index)];
    // One row object is set again and again, so each Set must also hide what the record before it
    // had shown, such as the free mark when index 1 follows index 0.
    row->Set(info);
    SCOPED_TRACE(c.index);
    EXPECT_EQ(row->mMatchTypeIcon->GetSpriteName(), "typeicon3");
    EXPECT_EQ(row->mTime->GetText(), GLOBAL::ToServerTime(info.Timestamp).ToString("yyyy.MM.dd"));
    EXPECT_EQ(row->mRecord1Info->GetActiveSelf(), c.signUp);
    EXPECT_EQ(row->mRecord2Info->GetActiveSelf(), !c.signUp);
    if (c.signUp) {
      EXPECT_EQ(row->mR1Free->GetActiveSelf(), !c.item);
      EXPECT_EQ(row->mR1Consume->GetActiveSelf(), c.item);
      // x plus width is taken as the right edge, which holds for labels anchored at their left.
      // The second label starts 2 beyond the name and the time follows it without a gap, so both
      // move with the name's length.
      const float nameRight = row->mR1Name->GetGameObject().GetLocalPosition().x + static_cast<float>(row->mR1Name->GetWidth());
      EXPECT_FLOAT_EQ(row->mR1Label2->GetGameObject().GetLocalPosition().x, nameRight + 2);
      const float label2Right =
          row->mR1Label2->GetGameObject().GetLocalPosition().x + static_cast<float>(row->mR1Label2->GetWidth());
      EXPECT_FLOAT_EQ(row->mR1Time->GetGameObject().GetLocalPosition().x, label2Right);
    } else {
      EXPECT_EQ(row->mR2None->GetActiveSelf(), !c.item);
      EXPECT_EQ(row->mR2Reward->GetActiveSelf(), c.item);
      const float time2Right =
          row->mR2Time2->GetGameObject().GetLocalPosition().x + static_cast<float>(row->mR2Time2->GetWidth());
      EXPECT_FLOAT_EQ(row->mR2Label2->GetGameObject().GetLocalPosition().x, time2Right);
    }
  }
  row->Set(mCtl->mMsg.Records[0]);
  EXPECT_EQ(row->mR1Name->GetText(), "ab") << "the bar removed";
  EXPECT_EQ(row->mR1Time->GetText(), "03:07");
  row->Set(mCtl->mMsg.Records[1]);
  EXPECT_EQ(row->mR1ConsumeNum->GetText(), "X2,500");
  row->Set(mCtl->mMsg.Records[2]);
  EXPECT_EQ(row->mR2Time1->GetText(), "00:30");
  EXPECT_EQ(row->mR2Time2->GetText(), "01:30");
  EXPECT_EQ(row->mR2Name->GetText(), "GoldCup");
  EXPECT_EQ(row->mR2RewardNum->GetText(), "X1,000");
}

}  // namespace
}  // namespace testservertest
