// The match record window over a scripted loopback web server: newest first, at most 200,
// nulls skipped, the late reply of the other type dropped, and the two row forms.

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "fx/SoundManager.h"
#include "match/MatchRecordWnd.h"
#include "net/web/WebRankActions.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace matchtest {
namespace {

// Shows the match record window for one match type at a time and feeds it scripted replies to
// action 46. The controller sorts and trims the reply into mMsg.Records and raises updateRecords,
// and the tests wait on that flag before they look at the list or a row. A reply that must be
// dropped leaves no sign of its own, so those tests clear the flag, let a bounded wait run out and
// check that it is still down.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

constexpr const char* kSuper = "MatchRecordWnd/AniMove/SupperScrollView/";
constexpr int kAction = 46;

// The defaults make a gold sign-up entry; type 2 makes a result entry. The bar in the name is
// there so that the drawing can be seen to remove it.
MatchRecordBase Record(std::int64_t at, int type = 1, EMatchType matchType = EMatchType::Gold) {
  MatchRecordBase r;
  r.Timestamp = at;
  r.RecordType = type;
  r.MatchType = matchType;
  r.MatchName = "Gold|Cup";
  r.MatchIconType = 3;
  return r;
}

// An empty optional stands for a null entry in the reply. TotalCount includes it, so the count can
// be higher than the number of real records.
std::string Records(EMatchType type, const std::vector<std::optional<MatchRecordBase>>& records) {
  WebResponse_GetMatchRecordData r;
  r.MatchType = type;
  r.Records = records;
  r.TotalCount = static_cast<std::int32_t>(records.size());
  return WebToJson(r).dump();
}

class MatchRecordWndTest : public MatchKit {
 protected:
  void SetUp() override {
    MatchKit::SetUp();
    SoundManager::Install<RecSound>();
    mCtl = &MatchRecordWndController::Instance();
  }
  static bool Active(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // The flag stays up after a drawing, so a test clears it before waiting for the next one.
  bool Drawn() { return mCtl->mMsg.updateRecords; }
  // The drawn row behaviour of list index i (the recycling list's rows, by their index).
  ZR_MatchRecordWndScrollViewItem* FirstRow() {
    engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
    for (const auto& child : wrapper.GetChildren())
      if (child->GetActiveSelf())
        if (auto* r = child->GetComponent<ZR_MatchRecordWndScrollViewItem>()) return r;
    return nullptr;
  }
  MatchRecordWndController* mCtl = nullptr;
};

TEST_F(MatchRecordWndTest, AnEmptyListShowsNoRecordDataAndAFailureShowsNothing) {
  Script(kAction, {0, Records(EMatchType::Gold, {})});
  mCtl->ShowWnd(EMatchType::Gold);
  // Until the reply is in, the list is unknown rather than empty, so the note must not show yet.
  EXPECT_FALSE(Active(std::string(kSuper) + "NoRecordData"));
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  EXPECT_EQ(LastData(kAction)["MatchType"], 1);
  EXPECT_EQ(mCtl->mMsg.RecordNum, 0);
  EXPECT_TRUE(Active(std::string(kSuper) + "NoRecordData"));
  EXPECT_FALSE(Active(std::string(kSuper) + "ScrollView"));
  EXPECT_EQ(Take(), std::vector<std::string>{"sound open2"});

  // Opened again, a server error leaves the list and its empty note hidden.
  mCtl->OnClose();
  mCtl->mMsg.updateRecords = false;
  Script(kAction, {3, ""});
  mCtl->ShowWnd(EMatchType::Gold);
  ASSERT_TRUE(RunUntil([&] { return Requests(kAction) == 2; }));
  // The result is ignored on purpose: this wait is expected to run out, and the next line checks
  // the flag.
  RunUntil([&] { return Drawn(); }, std::chrono::milliseconds(300));
  EXPECT_FALSE(Drawn());
  EXPECT_FALSE(Active(std::string(kSuper) + "NoRecordData"));
  EXPECT_FALSE(Active(std::string(kSuper) + "ScrollView"));

  Take();
  ASSERT_TRUE(widgets::Click("MatchRecordWnd/AniMove/CloseBtn"));
  EXPECT_EQ(Take(), std::vector<std::string>{"sound close1"});
  EXPECT_FALSE(mCtl->mWindow->isShow());
}

TEST_F(MatchRecordWndTest, TheNewestTwoHundredAreListedAndNullsSkipped) {
  std::vector<std::optional<MatchRecordBase>> records;
  // The 250 records lie one minute apart, and nulls after records 0, 50, 100, 150 and 200 bring
  // the list to 255 entries.
  for (int i = 0; i < 250; ++i) {
    records.push_back(Record(kBase + i * kMinute));
    if (i % 50 == 0) records.push_back(std::nullopt);
  }
  // With the nulls counted in, these places hold minutes 2 and 196. Cutting the list before
  // sorting it could keep minute 2 among the newest.
  std::swap(records[3], records[200]);  // out of order
  Script(kAction, {0, Records(EMatchType::Gold, records)});
  mCtl->ShowWnd(EMatchType::Gold);
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  ASSERT_EQ(mCtl->mMsg.RecordNum, 200);
  EXPECT_EQ(mCtl->mMsg.Records[0].Timestamp, kBase + 249 * kMinute);
  // Minutes 249 down to 50 are exactly 200 records.
  EXPECT_EQ(mCtl->mMsg.Records[199].Timestamp, kBase + 50 * kMinute);
  // The strict comparison rules out repeated records as well as a wrong order.
  for (int i = 1; i < 200; ++i) EXPECT_GT(mCtl->mMsg.Records[i - 1].Timestamp, mCtl->mMsg.Records[i].Timestamp);
  EXPECT_TRUE(Active(std::string(kSuper) + "ScrollView"));
  EXPECT_FALSE(Active(std::string(kSuper) + "NoRecordData"));
  EXPECT_EQ(mCtl->mWindow->mWrapper->GetDataSize(), 200);
}

TEST_F(MatchRecordWndTest, TheLateReplyOfTheOtherTypeIsDropped) {
  // One gold record against two grand prix records, so RecordNum tells which reply was drawn.
  MatchRecordBase gold = Record(kBase);
  MatchRecordBase grand = Record(kBase, 1, EMatchType::GrandPrix);
  Script(kAction, {0, Records(EMatchType::Gold, {gold}), true});
  mCtl->ShowWnd(EMatchType::Gold);
  // Both types use the same action and the same reply queue. Waiting for the first request makes
  // sure that it takes the held gold reply.
  ASSERT_TRUE(RunUntil([&] { return Requests(kAction) == 1; }));
  Script(kAction, {0, Records(EMatchType::GrandPrix, {grand, grand})});
  mCtl->ShowWnd(EMatchType::GrandPrix);
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  EXPECT_EQ(mCtl->mMsg.RecordNum, 2);
  mCtl->mMsg.updateRecords = false;
  Release();
  RunUntil([&] { return Drawn(); }, std::chrono::milliseconds(300));
  EXPECT_FALSE(Drawn()) << "the gold reply";
  EXPECT_EQ(mCtl->mMsg.RecordNum, 2);

  // After closing, a reply of the asked type is dropped too.
  Script(kAction, {0, Records(EMatchType::GrandPrix, {grand}), true});
  mCtl->ShowWnd(EMatchType::GrandPrix);
  ASSERT_TRUE(RunUntil([&] { return Requests(kAction) == 3; }));
  mCtl->OnClose();
  // The type still fits the last request, so nothing but the closed window can be the reason for
  // dropping this reply.
  Release();
  RunUntil([&] { return Drawn(); }, std::chrono::milliseconds(300));
  EXPECT_FALSE(Drawn());
}

TEST_F(MatchRecordWndTest, RowsDrawTheSignUpAndTheResultForms) {
  MatchRecordBase free = Record(kBase + 3 * kHour + 7 * kMinute);  // 2023.11.14 03:07
  free.MatchName = "a|b";
  // A sign-up price with the amount 0 is drawn as free, not as a price of 0.
  free.SignConsume = RewardItemBase(1, 0, false);
  MatchRecordBase paid = Record(kBase + 2 * kHour);
  paid.SignConsume = RewardItemBase(1, 2500, false);
  MatchRecordBase won = Record(kBase + kHour, 2);
  won.MatchRoundStartTimestamp = kBase + 30 * kMinute;
  won.MatchRoundEndTimestamp = kBase + 90 * kMinute;
  won.RewardItem = RewardItemBase(1, 1000, false);
  // No RewardItem is set, which selects the form without a reward.
  MatchRecordBase lost = Record(kBase, 2);
  // Sent oldest first. Sorting turns the order round, so indexes 0 to 3 are free, paid, won and
  // lost.
  Script(kAction, {0, Records(EMatchType::Gold, {lost, won, paid, free})});
  mCtl->ShowWnd(EMatchType::Gold);
  ASSERT_TRUE(RunUntil([&] { return Drawn(); }));
  ASSERT_EQ(mCtl->mMsg.RecordNum, 4);

  ZR_MatchRecordWndScrollViewItem* row = FirstRow();
  ASSERT_NE(row, nullptr);
  struct Case {
    int index;
    bool signUp;
    bool item;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
    const MatchRecordWndUpdateMsg::RecordInfo& info = mCtl->mMsg.Records[static_cast<std::size_t>(c.index)];
    // One row object takes the four records in turn, as a recycled row does, so each Set has to
    // undo the form left by the one before.
    row->Set(info);
    SCOPED_TRACE(c.index);
    EXPECT_EQ(row->mMatchTypeIcon->GetSpriteName(), "typeicon3");
    EXPECT_EQ(row->mTime->GetText(), GLOBAL::ToServerTime(info.Timestamp).ToString("yyyy.MM.dd"));
    EXPECT_EQ(row->mRecord1Info->GetActiveSelf(), c.signUp);
    EXPECT_EQ(row->mRecord2Info->GetActiveSelf(), !c.signUp);
    if (c.signUp) {
      EXPECT_EQ(row->mR1Free->GetActiveSelf(), !c.item);
      EXPECT_EQ(row->mR1Consume->GetActiveSelf(), c.item);
      const float nameRight = row->mR1Name->GetGameObject().GetLocalPosition().x + static_cast<float>(row->mR1Name->GetWidth());
      // The parts of the line are placed by measured width: the second label starts 2 units after
      // the name ends, and the time follows that label without a gap. A longer name therefore
      // pushes both along.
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
  // The span comes from the round's own start and end, 30 and 90 minutes after midnight, not from
  // the record's timestamp of 01:00.
  EXPECT_EQ(row->mR2Time1->GetText(), "00:30");
  EXPECT_EQ(row->mR2Time2->GetText(), "01:30");
  EXPECT_EQ(row->mR2Name->GetText(), "GoldCup");
  EXPECT_EQ(row->mR2RewardNum->GetText(), "X1,000");
}

}  // namespace
}  // namespace matchtest
