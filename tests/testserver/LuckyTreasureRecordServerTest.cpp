// The raffle's my-codes and record windows against the test server: codes four to a row,
// rows reused emptied, the player's records by state with their countdowns, and the prize
// table of at least eight striped lines.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rewards/LuckyTreasureMyCodeWnd.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "testserver/LuckyTreasureServerFixture.h"

namespace testservertest {
namespace {

// Checks the my-codes window and the two sheets of the record window against treasures, codes and
// prizes set on the test server. A test fills the server, opens a window through its controller,
// waits until the request is counted and the data has reached the panel, and then reads the labels
// of the shown rows. The rows belong to recycling lists, so RowAt looks them up by position and
// not by object order. The windows are reused from one case to the next, so a loop hides its
// window at the end of each pass.
class LuckyTreasureRecordServerTest : public LuckyTreasureServerFixture {
 protected:
  LuckyTreasureRecordServerTest() : LuckyTreasureServerFixture("fishluckyrecord", "999LUCKYRECORD") {}
  void SetUp() override {
    LuckyTreasureServerFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so the failure is checked
    // here before more is built on it.
    if (HasFatalFailure()) return;
    LuckyTreasureRecordWndController::Install<LuckyTreasureRecordWndController>();
  }
  void TearDown() override {
    // HasInstance comes first so that a controller the test never used is not fetched just to be
    // hidden. Both windows are hidden before the base teardown runs.
    if (LuckyTreasureRecordWndController::HasInstance()) LuckyTreasureRecordWndController::Instance().HideWnd();
    if (LuckyTreasureMyCodeWndController::HasInstance()) LuckyTreasureMyCodeWndController::Instance().HideWnd();
    LuckyTreasureServerFixture::TearDown();
  }
  // The codes are consecutive: Codes(3) gives 10000001, 10000002 and 10000003. They have eight
  // digits already, so the expected cells need no padding.
  static std::vector<std::int64_t> Codes(int n, std::int64_t from = 10000001) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(from + i);
    return out;
  }
  // The shown row objects of a recycling list, by data index.
  template <class Row>
  static Row* RowAt(widgets::UIRecycleList* list, int index) {
    if (!list) return nullptr;
    // The row of an index sits at y = -pitch * index, so the sum below is near 0 for the right
    // one: with a pitch of 40, index 2 matches y = -80. Half a unit absorbs float error.
    const float pitch = list->GetItemSize();
    for (std::size_t i = 0; i < list->GetRowObjectCount(); ++i) {
      engine::GameObject* go = list->GetRowObject(static_cast<int>(i));
      // Inactive objects are passed over, since a spare row may still stand where it was last
      // used.
      if (go && go->GetActiveSelf() && std::abs(go->GetLocalPosition().y + pitch * static_cast<float>(index)) < 0.5f)
        return go->GetComponent<Row>();
    }
    // No active row stands at that index. Callers assert on the pointer before reading labels
    // through it.
    return nullptr;
  }
  // An unset label reads "<missing>", which differs from the "" of an emptied cell and makes the
  // comparison fail instead of dereferencing null.
  static std::string T(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetText() : "<missing>"; }
  void OpenCodes(std::int64_t id, std::int32_t period) {
    // Taken before ShowWnd, so an earlier request cannot satisfy the wait. The count only proves
    // that the server was asked; the quarter second afterwards lets the answer fill the rows. A
    // failed wait ends this helper, not the test that called it.
    const std::size_t asked = Asked(73).size();
    LuckyTreasureMyCodeWndController::Instance().ShowWnd(id, period);
    ASSERT_TRUE(Until([&] { return Asked(73).size() > asked; }));
    StepFor(0.25);
  }
  static LuckyTreasureMyCodeWnd& CodesWnd() { return *LuckyTreasureMyCodeWndController::Instance().mWindow; }
  static LuckyTreasureRecordWnd& RecordWnd() { return *LuckyTreasureRecordWndController::Instance().mWindow; }
};

TEST_F(LuckyTreasureRecordServerTest, CodesComeFourToARowAndReusedRowsAreEmptied) {
  auto t = Treasure(201, 0, Now() - kHour / 2, 3, 3);
  const std::string me = GLOBAL::GetMachineID();
  t.periods[0].codes[me] = Codes(5);
  t.periods[1].codes[me] = Codes(8, 10000011);
  t.periods[2].codes[me] = Codes(9, 10000021);
  mServer.Web().SetTreasures({t});
  ASSERT_TRUE(mServer.Web().EditTreasure(201, [&](testserver::WebApi::Treasure& x) {
    // The period has to be added before periods[3] can be indexed, as the treasure was set up with
    // three.
    x.periods.push_back({});
    x.periods[3].codes[me] = Codes(2, 10000031);
  }));
  // rows is the number of codes divided by four, rounded up: 5 gives 2, 8 gives 2, 9 gives 3 and 2
  // gives 1. The order of the cases matters: after nine codes come two, so the third and fourth
  // cells of the first row must turn empty and not keep 10000023 and 10000024.
  struct Case {
    int period, rows, codes;
    std::vector<std::vector<std::string>> cells;
  } cases[] = {
      {1, 2, 5, {{"10000001", "10000002", "10000003", "10000004"}, {"10000005", "", "", ""}}},
      {2, 2, 8, {{"10000011", "10000012", "10000013", "10000014"}, {"10000015", "10000016", "10000017", "10000018"}}},
      {3, 3, 9, {{"10000021", "10000022", "10000023", "10000024"}}},
      {4, 1, 2, {{"10000031", "10000032", "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    OpenCodes(201, c.period);
    EXPECT_EQ(Asked(73).back(), (WebJson{{"TreasureId", 201}, {"Period", c.period}}));
    EXPECT_EQ(CodesWnd().wrapperCount, c.rows);
    EXPECT_EQ(T(CodesWnd().mTips),
              "[000000]ဤအသုတ္တြင္ [ff0000][b]" + std::to_string(c.codes) +
                  "[/b][000000] ရတနာကုဒ္ကို ရရွိၿပီ ကံေကာင္းျခင္းကုဒ္ႏွင့္တူလွ်င္ ဆုရရွိမည္");
    for (std::size_t r = 0; r < c.cells.size(); ++r) {
      auto* row = RowAt<ZR_LuckyTreasureMyCodeWndScrollViewItemData>(CodesWnd().wrapper.Get(), static_cast<int>(r));
      ASSERT_TRUE(row) << r;
      EXPECT_EQ((std::vector<std::string>{T(row->mNum1), T(row->mNum2), T(row->mNum3), T(row->mNum4)}), c.cells[r]);
    }
    LuckyTreasureMyCodeWndController::Instance().HideWnd();
  }
}

TEST_F(LuckyTreasureRecordServerTest, ThePrizeTableHasAtLeastEightStripedLines) {
  // One timestamp serves both the prizes and the expected text, so the seconds agree however long
  // the test takes.
  const std::int64_t at = Now() - kHour;
  std::vector<DtoLuckyTreasureRewardData> prizes;
  for (int i = 0; i < 3; ++i) prizes.push_back({{}, 2, 1000 * (i + 1), "P" + std::to_string(i), at});
  struct Case {
    std::vector<DtoLuckyTreasureRewardData> prizes;
    bool nothing;
  } cases[] = {{{}, true}, {prizes, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prizes.size());
    mServer.Web().SetTreasures({}, 0, c.prizes);
    LuckyTreasureRecordWndController::Instance().ShowWnd();
    const std::size_t asked = Asked(71).size();
    ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
    // The count alone would be met before the answer arrives, so the wait also needs the stored
    // data.
    ASSERT_TRUE(Until([&] { return Asked(71).size() > asked && LuckyTreasureRecordWndController::Instance().mRewardData; }));
    Step();
    auto& s2 = RecordWnd().mSheet2InfoPanel;
    EXPECT_EQ(s2.mItemInfoNum, 8);
    EXPECT_EQ(Shows("LuckyTreasureRecordWnd/AniMove/Sheet2Info/Nothing"), c.nothing);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      auto* row = RowAt<ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData>(s2.mWrapper.Get(), i);
      ASSERT_TRUE(row);
      // Odd indexes, 1, 3, 5 and 7, show the background, and blank filler lines are striped like
      // filled ones.
      EXPECT_EQ(row->mBackground->IsEnabled(), i % 2 == 1);
      const bool filled = static_cast<std::size_t>(i) < c.prizes.size();
      EXPECT_EQ(T(row->mName).empty(), !filled);
      if (filled) {
        EXPECT_EQ(T(row->mName), GLOBAL::NumToShowString(1000 * (i + 1)) + " " +
                                     ZR_ItemTypeConfigManager::GetItemName(2, false, false).value_or(""));
        EXPECT_EQ(T(row->mNickName), "P" + std::to_string(i));
        EXPECT_EQ(T(row->mTime), GLOBAL::ToServerTime(at).ToString("yyyy-MM-dd HH:mm:ss"));
      }
    }
    // One request in the first case and one more in the second: each opening fetches the prizes
    // again, and does so once.
    EXPECT_EQ(Asked(71).size(), c.nothing ? 1u : 2u);
    LuckyTreasureRecordWndController::Instance().HideWnd();
  }
}

TEST_F(LuckyTreasureRecordServerTest, ThePlayersRecordsShowTheirStates) {
  const std::string me = GLOBAL::GetMachineID();
  // 301: waiting timed draw 2 days 5 hours away; 302: waiting 59 min 8 s away; 303: drawn by
  // another player; 304: sold out by draw with more sold than codes; 305: lapsed.
  auto a = Treasure(301, 1, Now() - kHour / 2, 3);
  // The spare half hour keeps the display at 5 hours; without it the first millisecond to pass
  // would turn it to 4.
  a.periods[0].endTime = Now() + 2 * 86400000 + 5 * kHour + 30 * kMinute;
  auto b = Treasure(302, 1, Now() - kHour / 2, 3);
  b.periods[0].endTime = Now() + 59 * kMinute + 8000 + 600;
  auto c = Treasure(303, 1, Now() - kHour / 2, 3);
  // mMe + 1 is someone other than this player, so the row must show a lost draw and name the
  // winner.
  Draw(c.periods[0], static_cast<std::int32_t>(mMe + 1), 1234, "Other");
  c.periods[0].sold = 12;
  auto d = Treasure(304, 0, Now() - kHour / 2, 3);
  // Twelve sold out of ten codes would leave -2; the row has to stop at 0.
  d.periods[0].sold = 12;
  auto e = Treasure(305, 1, Now() - kHour / 2, 3);
  e.periods[0].type = 2;
  for (auto* t : {&a, &b, &c, &d, &e}) t->periods[0].codes[me] = Codes(2);
  mServer.Web().SetTreasures({a, b, c, d, e});
  LuckyTreasureRecordWndController::Instance().ShowWnd();
  ASSERT_TRUE(Until([&] { return RecordWnd().mSheet1InfoPanel.mItemInfoNum == 5; }));
  Step();
  auto* list = RecordWnd().mSheet1InfoPanel.mWrapper.Get();
  using Row = ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData;
  // The rows follow the order given to the server. The fifth is covered here by the item count
  // alone, and the lapsed icon is checked in the next test.
  Row* ra = RowAt<Row>(list, 0);
  Row* rb = RowAt<Row>(list, 1);
  Row* rc = RowAt<Row>(list, 2);
  Row* rd = RowAt<Row>(list, 3);
  ASSERT_TRUE(ra && rb && rc && rd);
  // The client's clock held at 59 min 8.6 s before 302's end, so the digits do not depend on
  // how long the answer took; a frame redraws the countdowns.
  const std::int64_t at = b.periods[0].endTime - (59 * kMinute + 8600);
  GameEntry::Instance()->SetServerTimeStamp(at);
  engine::Engine::Tick(kDt);
  EXPECT_EQ(ra->mStateIcon->GetSpriteName(), "record_list_item_reward_waiting");
  EXPECT_EQ((std::vector<std::string>{T(ra->mType1Num1), T(ra->mType1Num1Label), T(ra->mType1Num2), T(ra->mType1Num2Label)}),
            (std::vector<std::string>{"2", " ရက္ ", "5", " နာရီ "}));
  // With 8.6 s left the fraction is dropped and the seconds are padded to two digits, hence "08".
  EXPECT_EQ((std::vector<std::string>{T(rb->mType1Num1), T(rb->mType1Num1Label), T(rb->mType1Num2), T(rb->mType1Num2Label)}),
            (std::vector<std::string>{"59", " မိနစ္ ", "08", " စကၠန႔္ "}));
  EXPECT_EQ(T(ra->mName), "1,000 " + ZR_ItemTypeConfigManager::GetItemName(2, false, false).value_or(""));
  EXPECT_EQ(T(ra->mPeriod), "[အသုတ္ 1]");
  // The period label starts 5 units after the name's right edge, so it moves with the width of the
  // name.
  EXPECT_FLOAT_EQ(ra->mPeriod->GetGameObject().GetLocalPosition().x,
                  ra->mName->GetGameObject().GetLocalPosition().x + static_cast<float>(ra->mName->GetWidth()) + 5);
  EXPECT_EQ(T(ra->mBuyedInfoLabel), "2");
  EXPECT_EQ(rc->mStateIcon->GetSpriteName(), "record_list_item_reward_not_getted");
  EXPECT_TRUE(rc->mWinnerTips->GetActiveSelf());
  EXPECT_EQ(T(rc->mWinnerName), "Other");
  EXPECT_EQ(T(rc->mWinnerSoldCount), "12 ႀကိမ္ လုခဲ့သည္");
  EXPECT_EQ(T(rc->mWinnerOpenTime), GLOBAL::ToServerTime(c.periods[0].endTime).ToString("yyyy-MM-dd HH:mm:ss") + " ပြီးအောင်");
  std::string digits;
  for (const auto& l : rc->mRewardCodes) digits += T(l);
  EXPECT_EQ(digits, "00001234");
  EXPECT_TRUE(rd->mType0LessCountNode->GetActiveSelf());
  EXPECT_EQ(T(rd->mType0Num2), "0") << "more sold than codes";
  // The countdown runs each frame: a second of frames on the held clock.
  for (int i = 1; i <= 8; ++i) {
    GameEntry::Instance()->SetServerTimeStamp(at + 125 * i);
    engine::Engine::Tick(kDt);
  }
  EXPECT_EQ(T(rb->mType1Num2), "07");
  // The row's button opens the player's codes of that period.
  LuckyTreasureMyCodeWndController::Instance();
  ASSERT_TRUE(ra->mBuyedInfoBtn.Get());
  // The handler is called directly, so this checks which treasure the row passes on, not whether
  // the button can be hit.
  ra->OnBuyedInfo();
  EXPECT_TRUE(CodesWnd().isShow());
  EXPECT_EQ(LuckyTreasureMyCodeWndController::Instance().mTreasureID, 301);
}

TEST_F(LuckyTreasureRecordServerTest, MyOwnWinAndALapseShowTheirIcons) {
  const std::string me = GLOBAL::GetMachineID();
  auto won = Treasure(401, 1, Now() - kHour / 2, 3);
  // The winner is this player, which alone decides between the won icon here and the lost one in
  // the test above.
  Draw(won.periods[0], static_cast<std::int32_t>(mMe), 55, "Me");
  auto lapsed = Treasure(402, 1, Now() - kHour / 2, 3);
  // Type 2 on the period marks the lapse, while the treasure itself was created with type 1, and
  // the row uses its mType1 nodes.
  lapsed.periods[0].type = 2;
  lapsed.periods[0].sold = 1;
  for (auto* t : {&won, &lapsed}) t->periods[0].codes[me] = Codes(1);
  mServer.Web().SetTreasures({won, lapsed});
  LuckyTreasureRecordWndController::Instance().ShowWnd();
  ASSERT_TRUE(Until([&] { return RecordWnd().mSheet1InfoPanel.mItemInfoNum == 2; }));
  Step();
  using Row = ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData;
  Row* r0 = RowAt<Row>(RecordWnd().mSheet1InfoPanel.mWrapper.Get(), 0);
  Row* r1 = RowAt<Row>(RecordWnd().mSheet1InfoPanel.mWrapper.Get(), 1);
  ASSERT_TRUE(r0 && r1);
  EXPECT_EQ(r0->mStateIcon->GetSpriteName(), "record_list_item_reward_getted");
  EXPECT_EQ(r1->mStateIcon->GetSpriteName(), "record_list_item_reward_pass");
  EXPECT_TRUE(r1->mPassTips->GetActiveSelf());
  EXPECT_TRUE(r1->mType1LessCountNode->GetActiveSelf());
  EXPECT_EQ(T(r1->mLessNum1), "1");
  EXPECT_EQ(T(r1->mLessNum2), "3");
  // An empty record list shows "Nothing"; choosing sheet 1 again asks again.
  mServer.Web().SetTreasures({});
  ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  // Counted after leaving sheet 1, so the wait below needs a request sent by the return to it.
  const std::size_t asked = Asked(70).size();
  ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet1/Sheet1Btn/Normal"));
  ASSERT_TRUE(Until([&] { return Asked(70).size() > asked && RecordWnd().mSheet1InfoPanel.mItemInfoNum == 0 &&
                                 Shows("LuckyTreasureRecordWnd/AniMove/Sheet1Info/Nothing"); }));
}

TEST_F(LuckyTreasureRecordServerTest, TheRecordAndCodesWindowsPlayTheirSoundsAndOrderTheirPanels) {
  mServer.Web().SetTreasures({Treasure(501, 0, Now() - kHour / 2, 3)});
  LuckySounds().Take();
  LuckyTreasureRecordWndController::Instance().ShowWnd();
  // No frame runs between ShowWnd and this line, so the sound has to be played by the call itself.
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"open2"});
  LuckyTreasureRecordWnd& r = RecordWnd();
  // The four panels take consecutive orders from depth * 100: a depth of 6 gives 600 to 603.
  EXPECT_EQ(r.mResetDepth1->GetSortingOrder(), r.depth() * 100);
  EXPECT_EQ(r.mResetDepth2->GetSortingOrder(), r.depth() * 100 + 1);
  EXPECT_EQ(r.mResetDepth3->GetSortingOrder(), r.depth() * 100 + 2);
  EXPECT_EQ(r.mResetDepth4->GetSortingOrder(), r.depth() * 100 + 3);
  EXPECT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/CloseBtn/CloseBtn"));
  // r is read after closing, so hiding must leave the window object alive.
  EXPECT_FALSE(r.isShow());
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"close1"});

  // This treasure was set up without codes for the player, so the window opens on an empty answer.
  OpenCodes(501, 1);
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"open2"});
  LuckyTreasureMyCodeWnd& c = CodesWnd();
  EXPECT_EQ(c.mResetDepth1->GetSortingOrder(), c.depth() * 100);
  EXPECT_EQ(c.mResetDepth2->GetSortingOrder(), c.depth() * 100 + 1);
  EXPECT_FALSE(Shows("LuckyTreasureMyCodeWnd/AniObj/SupperScrollView/ScrollView")) << "no codes: the list stays hidden";
  EXPECT_TRUE(widgets::Click("LuckyTreasureMyCodeWnd/AniObj/CloseBtn"));
  EXPECT_FALSE(c.isShow());
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"close1"});
}

TEST_F(LuckyTreasureRecordServerTest, ARewardsAnswerOnSheetOneIsKeptForSheetTwo) {
  std::vector<DtoLuckyTreasureRewardData> prizes = {{{}, 2, 7, "Kept", Now()}};
  mServer.Web().SetTreasures({}, 0, prizes);
  LuckyTreasureRecordWndController& ctl = LuckyTreasureRecordWndController::Instance();
  ctl.ShowWnd();
  ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  // No frame runs between the two clicks, so the answer to sheet 2's request arrives when sheet 1
  // is current again. It has to be stored without switching the sheet back.
  ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet1/Sheet1Btn/Normal"));
  ASSERT_TRUE(Until([&] { return ctl.mRewardData.has_value(); }));
  EXPECT_EQ(ctl.mCurSheet, 1);
  // Taken once the answer is held, so a further request on choosing sheet 2 again would show as a
  // higher count.
  const std::size_t asked = Asked(71).size();
  ASSERT_TRUE(widgets::Click("LuckyTreasureRecordWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  StepFor(0.25);
  EXPECT_EQ(Asked(71).size(), asked) << "built from the kept answer";
  EXPECT_EQ(RecordWnd().mSheet2InfoPanel.mItemInfos.at(0).mNickName, "Kept");
}

}  // namespace
}  // namespace testservertest
