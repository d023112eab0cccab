// The exchange records window against the scripted web API: opened from the exchange
// window's record button and ticker, the rows of both sheets, answers for a sheet the player
// has left, failed requests, and the tips panel.

#include <algorithm>

#include <gmock/gmock.h>

#include "popups/WaitingWnd.h"
#include "engine/Log.h"
#include "shop/ExchangeKit.h"
#include "widgets/DumpTree.h"

namespace exchangetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Checks the real records window by scripting a reply, opening a sheet and comparing what it
// displays. The data takes one path in these tests: Rec values become a JSON reply, the scripted
// server hands it out for action 18 (sheet 1) or kAllRecords (sheet 2), and Rows() reads the
// resulting list back as text. Goods names come from the catalogue the exchange window loaded, so
// OpenExchange() has to run before a records sheet is opened. Replies are queued per action and
// used in order, so each one must be scripted before the click or call that sends its request.
constexpr int kOwnRecords = 18;
constexpr const char* kAni = "ExchangeRecordWnd/AniObj";

// One record of a reply. A test sets only the fields it is about; the default time, kDay1,
// displays as "2023-12-09 01:00".
struct Rec {
  int shop = 1;
  int state = 0;
  std::string phone = "09201234567";
  std::string nick = "Nick";
  std::int64_t time = ExchangeTest::kDay1;
};

class ExchangeRecordTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    ExchangeRecordWndController::Install<ExchangeRecordWndController>();
  }
  static std::string Reply(const std::vector<Rec>& records) {
    // Starts as an explicit array so that Reply({}) sends "Records":[]; a default json value would
    // be sent as null.
    json rows = json::array();
    std::int64_t id = 900;
    for (const Rec& r : records)
      rows.push_back({{"RecordID", id++},
                      {"ShopID", r.shop},
                      {"ExchangeState", r.state},
                      {"ReceiveTime", r.time},
                      {"OrderNo", "O"},
                      {"PhoneNum", r.phone},
                      {"Nickname", r.nick},
                      {"UserID", 7}});
    return json{{"TotalCount", records.size()}, {"Records", rows}}.dump();
  }
  // The catalogue as the exchange window left it: goods 1 phone credit, 2 in-game, 3 delivered.
  void Catalogue() {
    // ScriptLoad also queues one kAllRecords reply for the ticker. Opening the exchange window
    // uses it up, so a kAllRecords reply scripted afterwards goes to the records window.
    ScriptLoad({{.id = 1, .useType = 2, .name = "Credit"},
                {.id = 2, .useType = 1, .name = "Gold"},
                {.id = 3, .useType = 3, .name = "Watch"}});
  }
  void OpenExchange() {
    Catalogue();
    Open();
    // Opening the exchange window may leave entries of its own; clearing them lets a test compare
    // the complete list of sounds that follow.
    Calls().clear();
    Sounds().clear();
  }
  ExchangeRecordWnd& Rw() { return ExchangeRecordWnd::Instance(); }
  ExchangeRecordWndController& Rc() { return ExchangeRecordWndController::Instance(); }
  // Here n is the total of that action's requests since the test began, not the number of new
  // ones. For kAllRecords the ticker has already asked, so callers pass the earlier count plus
  // one.
  void WaitAnswers(int action, std::size_t n) {
    // A request read by the server is not yet an answer handled by the client, so the waiting
    // window must be gone as well.
    ASSERT_TRUE(RunUntil([&] { return Requests(action).size() >= n && !Waiting(); }));
    RunFrames(3);
  }
  // The shown rows top to bottom: "name|time|state|fourth column|background".
  std::vector<std::string> Rows() {
    // Each row's height is kept beside its text, because the list's row objects need not be stored
    // in the order they are displayed.
    std::vector<std::pair<float, std::string>> rows;
    widgets::UIRecycleList* list = Rw().mWrapper.Get();
    // A hidden scroll view counts as no rows, whatever its row objects still hold.
    if (!list || !ActiveAt(std::string(kAni) + "/SupperScrollView/ScrollView")) return {};
    for (std::size_t i = 0; i < list->GetRowObjectCount(); ++i) {
      engine::GameObject* row = list->GetRowObject(static_cast<int>(i));
      // Inactive row objects are skipped, as they may still carry the text of an earlier sheet.
      if (!row || !row->GetActiveInHierarchy()) continue;
      auto* data = row->GetComponent<ZR_ExchangeRecordScrollViewItemData>();
      if (!data) continue;
      rows.push_back({row->GetLocalPosition().y,
                      data->mName.Get()->GetText() + "|" + data->mTime.Get()->GetText() + "|" +
                          data->mStatu.Get()->GetText() + "|" + data->mOrder.Get()->GetText() + "|" +
                          data->mBackground.Get()->GetSpriteName()});
    }
    // A greater y is higher on the screen, so descending order gives top to bottom.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // Both halves of the tab must agree: the Selected picture is on and the Normal one is off. A
  // false result therefore means only that at least one of the two is wrong.
  bool Selected(int sheet) {
    return ActiveAt(std::string(kAni) + "/Sheet" + std::to_string(sheet) + "Btn/Selected") &&
           !ActiveAt(std::string(kAni) + "/Sheet" + std::to_string(sheet) + "Btn/Normal");
  }
  bool Nothing() { return ActiveAt(std::string(kAni) + "/UpperPanel/Nothing"); }
};

// The record button: the exchange window hides, sheet 1 opens; closing reopens the exchange
// window through its callback, without a close sound.
TEST_F(ExchangeRecordTest, TheRecordButtonOpensSheetOneAndClosingReopensTheExchange) {
  OpenExchange();
  mWeb.Reply(kOwnRecords, 0, Reply({{.shop = 1, .state = 2}}), kDay1);
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/RecordBtn"));
  EXPECT_FALSE(ExchangeWnd::Instance().isShow());
  EXPECT_TRUE(Waiting());
  WaitAnswers(kOwnRecords, 1);
  EXPECT_EQ(RequestTexts(kOwnRecords)[0], R"({"PageIndex":1,"PageSize":100})");
  EXPECT_TRUE(Rw().isShow());
  EXPECT_EQ(Rw().layer(), 3);
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(2));
  EXPECT_TRUE(ActiveAt(std::string(kAni) + "/Menu"));
  EXPECT_FALSE(ActiveAt(std::string(kAni) + "/Menu2"));
  EXPECT_THAT(Rows(), ElementsAre("Credit|2023-12-09 01:00|T135|09201234567|recordinfobg1"));
  EXPECT_THAT(Sounds(), ElementsAre("open2"));

  Sounds().clear();
  // Closing reopens the exchange window, which loads again. The replies of the first load are used
  // up, and an action without a script would get an empty success.
  Catalogue();
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(std::string(kAni) + "/CloseBtn"));
  EXPECT_FALSE(Rw().isShow());
  EXPECT_TRUE(ExchangeWnd::Instance().isShow()) << "the callback reopened the exchange window";
  EXPECT_THAT(Sounds(), Not(testing::Contains("close1")));
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() > before && !Waiting(); }));
}

// The ticker: sheet 2 over the exchange window; every state "---" and the nickname shown as
// written; other players' phone numbers nowhere; closing plays "close1".
TEST_F(ExchangeRecordTest, TheTickerOpensSheetTwoWithNicknamesOnly) {
  OpenExchange();
  std::vector<std::string> logs;
  // Collects every log line from here on, so that the phone numbers can be looked for in the log
  // as well as on the screen.
  engine::SetLogSink([&logs](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
  mWeb.Reply(kAllRecords, 0,
             Reply({{.shop = 3, .state = 3, .phone = "09998887776", .nick = "[ff0000]Red"},
                    {.shop = 2, .phone = "09998887775", .nick = "Blue"}}),
             kDay1);
  // Taken before the click because the exchange window's ticker has already used this same action.
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/InfoPanel/DropObj"));
  WaitAnswers(kAllRecords, before + 1);
  EXPECT_TRUE(ExchangeWnd::Instance().isShow()) << "the records open on top";
  EXPECT_TRUE(Selected(2));
  EXPECT_TRUE(ActiveAt(std::string(kAni) + "/Menu2"));
  EXPECT_FALSE(ActiveAt(std::string(kAni) + "/Menu"));
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // Only the ends of this row are compared; the nickname in between is checked in the tree dump
  // below, where the label's raw text can be seen.
  EXPECT_THAT(rows[0], testing::StartsWith("Watch|2023-12-09 01:00|---|"));
  EXPECT_THAT(rows[0], testing::EndsWith("|recordinfobg1"));
  EXPECT_EQ(rows[1], "Gold|2023-12-09 01:00|---|Blue|recordinfobg2");
  const std::string dump = widgets::DumpTree();
  EXPECT_THAT(dump, HasSubstr("Order UILabel \"[ff0000]Red\"")) << "not read as markup";
  // These ten digits begin both scripted phone numbers, 09998887776 and 09998887775, so one search
  // covers both rows.
  EXPECT_THAT(dump, Not(HasSubstr("0999888777")));
  for (const std::string& line : logs) EXPECT_THAT(line, Not(HasSubstr("0999888777")));
  Sounds().clear();
  ASSERT_TRUE(Click(std::string(kAni) + "/CloseBtn"));
  EXPECT_THAT(Sounds(), ElementsAre("close1"));
  EXPECT_FALSE(Rw().isShow());
  EXPECT_TRUE(ExchangeWnd::Instance().isShow());
}

// The state text depends on the goods' use type first. For phone credit and delivered goods, state
// 1 gives T134, 2 gives T135 and 3 gives T139, with the phone number in the fourth column. In-game
// goods show T139 and T140 for both state 2 and state 1. The last record's time is kDay2 plus 59
// minutes, 01:00 plus 0:59, hence 01:59 on the next day.
TEST_F(ExchangeRecordTest, SheetOneStatesByUseTypeAndExchangeState) {
  OpenExchange();
  mWeb.Reply(kOwnRecords, 0,
             Reply({{.shop = 1, .state = 2, .phone = "0911"},
                    {.shop = 1, .state = 3, .phone = "0922"},
                    {.shop = 3, .state = 1, .phone = "0933"},
                    {.shop = 2, .state = 2},
                    {.shop = 2, .state = 1, .time = kDay2 + 59 * 60000}}),
             kDay1);
  Rc().ShowWnd(1, nullptr);
  WaitAnswers(kOwnRecords, 1);
  EXPECT_THAT(Rows(), ElementsAre("Credit|2023-12-09 01:00|T135|0911|recordinfobg1",
                                  "Credit|2023-12-09 01:00|T139|0922|recordinfobg2",
                                  "Watch|2023-12-09 01:00|T134|0933|recordinfobg1",
                                  "Gold|2023-12-09 01:00|T139|T140|recordinfobg2",
                                  "Gold|2023-12-10 01:59|T139|T140|recordinfobg1"));
  // Counts the list's data entries, which does not depend on how many row objects are displayed.
  EXPECT_EQ(Rw().mWrapper.Get()->GetDataSize(), 5);
}

// The second record names goods the catalogue lacks: two rows, backgrounds 1 then 2; then a
// reply of unknown goods only shows "Nothing".
TEST_F(ExchangeRecordTest, RecordsOfUnknownGoodsTakeNoRow) {
  OpenExchange();
  // The reply is parsed again because a Rec cannot express a null entry.
  json three = json::parse(Reply({{.shop = 2}, {.shop = 77}, {.shop = 3, .state = 2}}));
  three["Records"].push_back(nullptr);  // a null entry takes no row either
  mWeb.Reply(kOwnRecords, 0, three.dump(), kDay1);
  Rc().ShowWnd(1, nullptr);
  WaitAnswers(kOwnRecords, 1);
  // Watch is third in the reply but second on the screen and has background 2: backgrounds
  // alternate over the rows shown, not over the records received.
  EXPECT_THAT(Rows(), ElementsAre("Gold|2023-12-09 01:00|T139|T140|recordinfobg1",
                                  "Watch|2023-12-09 01:00|T135|09201234567|recordinfobg2"));
  EXPECT_FALSE(Nothing());

  mWeb.Reply(kAllRecords, 0, Reply({{.shop = 77}}), kDay1);
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(std::string(kAni) + "/Sheet2Btn/Normal"));
  WaitAnswers(kAllRecords, before + 1);
  // The reply held one record, yet "Nothing" shows: what counts is the rows left after unknown
  // goods are dropped.
  EXPECT_TRUE(Nothing());
  EXPECT_THAT(Rows(), ElementsAre());
  EXPECT_TRUE(ActiveAt(std::string(kAni) + "/Menu2"));
}

// Sheet 1's answer is handled after the switch to sheet 2 and changes nothing; sheet 2's
// answer fills the list.
TEST_F(ExchangeRecordTest, AnAnswerForALeftSheetIsIgnored) {
  OpenExchange();
  mWeb.Reply(kOwnRecords, 0, Reply({{.shop = 1, .nick = "Mine"}}), kDay1);
  mWeb.Reply(kAllRecords, 0, Reply({{.shop = 3, .nick = "Other"}}), kDay1);
  const std::size_t before = Requests(kAllRecords).size();
  Rc().ShowWnd(1, nullptr);
  // No frame runs between the two calls, so sheet 1's request is still unanswered when the sheet
  // changes.
  Rw().Send(ExchangeRecordWnd::BUTTON_SHEET, 2);  // before any answer arrived
  EXPECT_TRUE(Selected(2));
  // Waits for both requests, and the extra frames below give a late answer for sheet 1 the chance
  // to overwrite the list if it were not ignored.
  ASSERT_TRUE(RunUntil([&] {
    return Requests(kOwnRecords).size() == 1 && Requests(kAllRecords).size() == before + 1 && !Waiting();
  }));
  RunFrames(5);
  EXPECT_THAT(Rows(), ElementsAre("Watch|2023-12-09 01:00|---|Other|recordinfobg1"));
  EXPECT_FALSE(ActiveAt(std::string(kAni) + "/Menu"));
  // Only the records window's own tree is searched, since the exchange window's catalogue also has
  // goods named "Credit".
  EXPECT_THAT(widgets::DumpTree(*Rw().wndNode()), Not(HasSubstr("Credit")));

  // Clicking the selected tab sends nothing.
  const std::size_t asked = mServer.RequestCount();
  Rw().Send(ExchangeRecordWnd::BUTTON_SHEET, 2);
  RunFrames(5);
  EXPECT_EQ(mServer.RequestCount(), asked);
}

// Sheet 1 is filled with one row first, so an empty sheet 2 proves that the old row was removed.
// "Nothing" stays hidden: it stands for an answered list without rows, not for a failed request.
TEST_F(ExchangeRecordTest, AFailedRequestLeavesTheSheetBlankWithItsTabMarked) {
  OpenExchange();
  mWeb.Reply(kOwnRecords, 0, Reply({{.shop = 1}}), kDay1);
  Rc().ShowWnd(1, nullptr);
  WaitAnswers(kOwnRecords, 1);
  ASSERT_EQ(Rows().size(), 1u);
  mWeb.Reply(kAllRecords, 4, "", kDay1);
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(std::string(kAni) + "/Sheet2Btn/Normal"));
  WaitAnswers(kAllRecords, before + 1);
  EXPECT_TRUE(Selected(2));
  EXPECT_FALSE(Nothing());
  EXPECT_THAT(Rows(), ElementsAre());
  EXPECT_FALSE(Waiting());
}

TEST_F(ExchangeRecordTest, TheTipsPanelOpensAndCloses) {
  OpenExchange();
  mWeb.Reply(kOwnRecords, 0, Reply({}), kDay1);
  Rc().ShowWnd(1, nullptr);
  WaitAnswers(kOwnRecords, 1);
  EXPECT_TRUE(Nothing()) << "an empty list";
  EXPECT_FALSE(ActiveAt("ExchangeRecordWnd/TipsPanel"));
  Sounds().clear();
  ASSERT_TRUE(Click(std::string(kAni) + "/UpperPanel/TipsBtn"));
  EXPECT_TRUE(ActiveAt("ExchangeRecordWnd/TipsPanel"));
  ASSERT_TRUE(Click("ExchangeRecordWnd/TipsPanel/AniObj/CloseBtn"));
  EXPECT_FALSE(ActiveAt("ExchangeRecordWnd/TipsPanel"));
  // The sounds were cleared after the window opened, so these two belong to the panel alone.
  EXPECT_THAT(Sounds(), ElementsAre("open2", "close1"));
}

}  // namespace
}  // namespace exchangetest
