// The gem maze's big-link records: which links count, the stored text, loading it back, and
// the record window.

#include <gtest/gtest.h>

#include "GemMazeKit.h"
#include "engine/PlayerPrefs.h"
#include "minigames/GemMazeRecordWnd.h"
#include "minigames/GemMazeRecordWndController.h"

namespace gemmazetest {
namespace {

using K = GemMazeBase::Logic::EnGridObject;
using R = GemMazeRecordWndController;

// Puts the real record controller in place on top of the kit, whose player id and fixed server
// time make the stored keys and time texts predictable.
class GemMazeRecordTest : public GemMazeKit {
 protected:
  void SetUp() override {
    GemMazeKit::SetUp();
    R::Install<R>();
  }
  // Reads the saved text directly, so the checks see what was written and not the list held in
  // memory.
  static std::string Stored(int itemType) { return engine::PlayerPrefs::GetString(R::SaveKey(itemType), ""); }
};

TEST_F(GemMazeRecordTest, BigLinksByKindAndLength) {
  struct Row {
    K kind;
    int count;
    bool big;
  };
  // Each gem colour has two rows, the longest link that does not count and the shortest that does.
  // The limit falls by one per colour, from 11 for Green to 7 for Purple. Boom and Block count
  // even at 1 and 0.
  const Row rows[] = {{K::Green, 10, false},  {K::Green, 11, true},  {K::Blue, 9, false},  {K::Blue, 10, true},
                      {K::Yellow, 8, false}, {K::Yellow, 9, true}, {K::Red, 7, false},   {K::Red, 8, true},
                      {K::Purple, 6, false}, {K::Purple, 7, true}, {K::Boom, 1, true},   {K::Block, 0, true}};
  for (const Row& row : rows)
    EXPECT_EQ(R::IsBigRecord(row.kind, row.count), row.big) << static_cast<int>(row.kind) << " " << row.count;
  EXPECT_EQ(R::GemIcon(K::Yellow), "gem_roes");
  EXPECT_EQ(R::GemIcon(K::Boom), "gem_bomb");
  EXPECT_EQ(R::GemIcon(K::Block), "");
}

TEST_F(GemMazeRecordTest, ABigLinkIsStoredUnderTheUsersKeyOfItsItem) {
  R::ResetForGemMazeEnter(1);
  R::AddRecord(3, K::Green, 10, 5000, 1);  // not big
  EXPECT_EQ(Stored(1), "");
  R::AddRecord(3, K::Green, 11, 1234567, 1);
  EXPECT_EQ(R::SaveKey(1), "4242_GemMazeRecord_Data");
  // The time text comes from the kit's clock: kNow is 1700000000000 ms, which is 14 November,
  // 22:13 UTC.
  EXPECT_EQ(Stored(1), "3&gem_green&X11&1,234,567&11-14 22:13|");
  // No reset comes between the two items, so the list still holds the record of item 1 and the
  // text saved for item 6 carries both.
  R::AddRecord(1, K::Purple, 7, 80, 6);
  EXPECT_EQ(R::SaveKey(6), "4242_GemMazeRecord_Data_6");
  EXPECT_EQ(Stored(6), "3&gem_green&X11&1,234,567&11-14 22:13|1&gem_purple&X7&80&11-14 22:13|");
  // Each item loads only its own list.
  R::ResetForGemMazeEnter(1);
  EXPECT_EQ(R::GetRecordInfos().size(), 1u);
  // With the key gone, the reset must leave an empty list, which shows that loading replaces what
  // was in memory.
  engine::PlayerPrefs::DeleteKey(R::SaveKey(6));
  R::ResetForGemMazeEnter(6);
  EXPECT_TRUE(R::GetRecordInfos().empty());
}

// A record is five parts joined by "&" and closed by "|". In the third row the first piece has
// four parts and the second an empty one, so both are skipped, while the third has six and is
// kept.
TEST_F(GemMazeRecordTest, LoadingSkipsMalformedPiecesAndStopsAt100) {
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> counts;
  };
  const Row rows[] = {
      {"no last bar", "1&a&X7&10&01-02 03:04|2&b&X8&20&01-02 03:05", {"1", "2"}},
      {"empty pieces", "||1&a&X7&10&01-02 03:04||2&b&X8&20&01-02 03:05|", {"1", "2"}},
      {"short or empty parts", "1&a&X7&10|2&&X8&20&t|3&c&X9&30&t&extra|", {"3"}},
      {"nothing", "", {}},
  };
  for (const Row& row : rows) {
    engine::PlayerPrefs::SetString(R::SaveKey(1), row.text);
    R::ResetForGemMazeEnter(1);
    std::vector<std::string> counts;
    for (const auto& r : R::GetRecordInfos()) counts.push_back(r.Count);
    EXPECT_EQ(counts, row.counts) << row.name;
  }
  std::string many;
  for (int i = 0; i < 120; ++i) many += std::to_string(i) + "&a&X7&10&t|";
  engine::PlayerPrefs::SetString(R::SaveKey(1), many);
  R::ResetForGemMazeEnter(1);
  EXPECT_EQ(R::GetRecordInfos().size(), 100u);
}

TEST_F(GemMazeRecordTest, The101stRecordDropsTheOldestFromTheStoreOnly) {
  std::string stored;
  for (int i = 0; i < 100; ++i) {
    char time[16];
    // The day is 1 + i % 28, so i = 0, 28, 56 and 84 all give 01-01, which makes four oldest
    // records.
    std::snprintf(time, sizeof time, "01-%02d 00:00", 1 + i % 28);
    stored += std::to_string(i) + "&gem_red&X8&10&" + time + "|";
  }
  engine::PlayerPrefs::SetString(R::SaveKey(1), stored);
  R::ResetForGemMazeEnter(1);
  ASSERT_EQ(R::GetRecordInfos().size(), 100u);
  R::AddRecord(7, K::Red, 8, 99, 1);
  EXPECT_EQ(R::GetRecordInfos().size(), 101u);
  const std::string now = Stored(1);
  // The saved text runs from the newest time to the oldest, so the record stamped 11-14 leads the
  // January ones. There is one bar per record, so 100 bars mean 100 records are stored while the
  // list in memory has 101.
  EXPECT_EQ(now.rfind("7&gem_red&X8&99&11-14 22:13|", 0), 0u) << now.substr(0, 60);
  EXPECT_EQ(std::count(now.begin(), now.end(), '|'), 100);
  // The dropped one is one of the oldest by the time text ("01-01").
  int oldest = 0;
  for (std::size_t at = now.find("01-01 "); at != std::string::npos; at = now.find("01-01 ", at + 1)) ++oldest;
  EXPECT_EQ(oldest, 3);  // four of the 100 had 01-01
  // The year-blind text: 12-31 sorts before 01-01.
  R::GetRecordInfos().clear();
  engine::PlayerPrefs::SetString(R::SaveKey(1), "1&a&X7&1&01-01 00:00|2&a&X7&1&12-31 23:59|");
  R::ResetForGemMazeEnter(1);
  // The new record is stamped 11-14, so the one of 12-31 still sorts ahead of it and the text
  // starts with "2&".
  R::AddRecord(3, K::Boom, 1, 1, 1);
  EXPECT_EQ(Stored(1).substr(0, 2), "2&");
}

TEST_F(GemMazeRecordTest, TheWindowListsHalfASecondAfterOpeningAtMost150) {
  auto& wnd = GemMazeRecordWnd::Instance();
  R::GetRecordInfos().clear();
  R::Instance().ShowWnd();
  ASSERT_TRUE(wnd.isShow());
  ASSERT_TRUE(wnd.mNoData.Get());
  EXPECT_FALSE(wnd.mNoData->GetActiveSelf());
  // Eight ticks make 0.4 s, still short of the half second. The four below bring it to 0.6 s, when
  // the empty list shows its notice.
  for (int i = 0; i < 8; ++i) Step(0.05);
  EXPECT_FALSE(wnd.mNoData->GetActiveSelf());
  for (int i = 0; i < 4; ++i) Step(0.05);
  EXPECT_TRUE(wnd.mNoData->GetActiveSelf());
  EXPECT_EQ(wnd.wrapperMyKeyInfosRewardNum, 0);

  // One record more than the window lists, put straight into the list so that neither AddRecord
  // nor the store plays a part.
  for (int i = 0; i < 151; ++i) {
    R::RecordInfo r;
    r.Count = std::to_string(i);
    r.GemIcon = "gem_red";
    r.GemNum = "X8";
    r.Score = "1";
    r.Time = "05-05 05:05";
    R::GetRecordInfos().push_back(r);
  }
  // The refresh command fills the rows at once: no tick passes before the count is checked.
  wnd.mNotifyMsg.cmd = GemMazeRecordWnd::BUTTON_REFRESH;
  wnd.SendMessage(&wnd.mNotifyMsg);
  EXPECT_EQ(wnd.wrapperMyKeyInfosRewardNum, 150);
  EXPECT_FALSE(wnd.mNoData->GetActiveSelf());
  Take();
  wnd.mNotifyMsg.cmd = GemMazeRecordWnd::BUTTON_CLOSE;
  wnd.SendMessage(&wnd.mNotifyMsg);
  EXPECT_FALSE(wnd.isShow());
  EXPECT_EQ(Take(), (std::vector<std::string>{"sound close1"}));
}

}  // namespace
}  // namespace gemmazetest
