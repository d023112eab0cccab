// The cash pay records window against a scripted loopback web server: the rows built from
// the server's records (names by kind, channels, prices, times, paid marks), the row limit,
// failures and empty lists, and an answer arriving after the window closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ResidualKit.h"
#include "tables/ZR_PayBaseConfig.h"
#include "windows/EGameMsg.h"
#include "popups/WaitingWnd.h"
#include "engine/WebRequest.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "shop/CashPayRecordWnd.h"
#include "shop/CashPayRecordWndController.h"
#include "support/HttpTestServer.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// Queues replies for a loopback server, opens the records window against it and reads back what
// the player would see. Script queues a reply, Answer hands it out inside the server's envelope,
// and Settle runs frames until the request is over. The tests then look at the labels through Rows
// and at the record list kept by the window and its controller. A reply has to be scripted before
// the window opens, because a request that finds its queue empty is answered with HTTP 500. The
// queues and the action log are shared with the server's handler, so mMutex is taken around them.
constexpr const char* kPath = "/api/WebService/Handle";
constexpr const char* CLOSE = "CashPayRecordWnd/AniMove/CloseBtn";
constexpr int RECORDS = 47;
// 2023-11-14 05:30:00 UTC: 12:00:00 in the +06:30 server zone.
constexpr std::int64_t kStamp = 1699939800000;

// Any http other than 200 wins over the other two fields, and a code other than 0 wins over data.
struct Reply {
  std::string data;
  std::uint32_t code = 0;
  int http = 200;
};

// The defaults make a paid diamond record, so a test names only the fields it cares about.
// Designated initializers have to keep this field order.
struct Rec {
  int kind = 1;
  int shop = 1;
  int channel = 1;
  std::string order = "O";
  std::int64_t price = 150000;
  int status = 2;
};

std::string Json(const Rec& r) {
  // "server name" appears in no expected row: names come from the pay table, and a record without
  // a table row shows a blank name rather than this one.
  WebJson j = {{"PayType", r.kind},    {"ShopID", r.shop},    {"ThirdPayType", r.channel},
               {"OrderInfo", r.order}, {"Timestamp", kStamp}, {"ShopName", "server name"},
               {"Price", r.price},     {"Status", r.status}};
  return j.dump();
}
// Takes ready JSON text, so a bare "null" can stand among the records; it is counted in TotalCount
// too. No records give {"Records":[],"TotalCount":0}.
std::string Records(const std::vector<std::string>& records) {
  std::string out = R"({"Records":[)";
  for (std::size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
  return out + R"(],"TotalCount":)" + std::to_string(records.size()) + "}";
}

class CashPayRecordWndTest : public ResidualFixture {
 protected:
  void SetUp() override {
    ResidualFixture::SetUp();
    // The pay rows with the names the records show.
    std::vector<ZR_PayBaseConfig> pay;
    // A record of kind 11 and shop 3 shows the name of row 603. There is no row for gold shop 9,
    // which the blank-name case relies on.
    for (const auto& [id, name] : std::map<int, std::string>{
             {1, "Diamond pack"}, {301, "Month card"}, {603, "Gold pack"}, {701, "Novice gift"}}) {
      ZR_PayBaseConfig row;
      row.PayID = id;
      row.RecordName = name;
      pay.push_back(row);
    }
    Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>(pay);
    ASSERT_TRUE(mServer.Started());
    mServer.SetHandler([this](const HttpTestRequest& r) { return Answer(r); });
    WebGLOBAL::mURL = mServer.Url(kPath);
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    CashPayRecordWndController::Install<CashPayRecordWndController>();
    // Sounds made during the set-up are dropped, so a test can compare the whole list with the
    // window's own sound.
    Sounds().clear();
  }

  HttpTestResponse Answer(const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    // A body that is no JSON or has no ActionId is logged as -1; nothing is scripted for that, so
    // it gets the 500 below.
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    mActions.push_back(action);
    auto& queue = mReplies[action];
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    // Copied before the pop, which destroys the queue's front element.
    Reply reply = queue.front();
    queue.pop_front();
    if (reply.http != 200) return HttpTestResponse::Text(reply.http, "down");
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", 1700000000123LL}};
    // Data goes out as a JSON string holding JSON text, not as a nested object; with an error code
    // it is null, whatever the script put in data.
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  }
  void Script(Reply reply) {
    std::lock_guard<std::mutex> lock(mMutex);
    mReplies[RECORDS].push_back(std::move(reply));
  }
  std::vector<int> Actions() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mActions;
  }
  // The bound is real time while the frames advance game time: each round adds 1/60 s to the game
  // and sleeps about 1 ms. The condition is tested first, so one that already holds runs no frame.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 4000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // The five extra frames, 0.25 s of game time, let the window act on the finished request before
  // a test looks at it.
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }));
    for (int i = 0; i < 5; ++i) Step(0.05);
  }
  void Open(Reply reply) {
    Script(std::move(reply));
    Ctl().ShowWnd(Into(mGot));
    Settle();
  }

  CashPayRecordWnd& Wnd() { return CashPayRecordWnd::Instance(); }
  CashPayRecordWndController& Ctl() { return CashPayRecordWndController::Instance(); }
  // A missing object counts as hidden, and so does an active one under an inactive parent.
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go.Get() && go.Get()->GetActiveInHierarchy();
  }
  bool CoverShown() { return Shown(Wnd().mCover); }
  bool MarkerShown() { return Shown(Wnd().mNoRecordData); }
  bool ListShown() {
    return Wnd().mScrollPanel.Get() && Wnd().mScrollPanel.Get()->GetGameObject().GetActiveInHierarchy();
  }
  // -1 sets a missing list apart from an empty one, which gives 0.
  int ListSize() { return Wnd().mWrapper.Get() ? Wnd().mWrapper.Get()->GetDataSize() : -1; }

  // The visible rows top to bottom: "order|name|channel|price|time|paid or open|background".
  std::vector<std::string> Rows() {
    // Each text is paired with its row's height, because the order of the row objects need not be
    // the order on screen.
    std::vector<std::pair<float, std::string>> rows;
    widgets::UIRecycleList* list = Wnd().mWrapper.Get();
    if (!list || !ListShown()) return {};
    for (std::size_t i = 0; i < list->GetRowObjectCount(); ++i) {
      engine::GameObject* row = list->GetRowObject(static_cast<int>(i));
      if (!row || !row->GetActiveInHierarchy()) continue;
      auto* item = row->GetComponent<ZR_CashPayRecordWndScrollViewItem>();
      if (!item) continue;
      auto text = [](const engine::Ref<widgets::UILabel>& l) {
        return l.Get() ? l.Get()->GetText() : "<none>";
      };
      // Exactly one of the two marks may show; both or neither comes out as "?" and fails the
      // comparison.
      const bool paid = Shown(item->Statu1) && !Shown(item->Statu2);
      const bool open = !Shown(item->Statu1) && Shown(item->Statu2);
      rows.push_back({row->GetLocalPosition().y,
                      text(item->Order) + "|" + text(item->Name) + "|" + text(item->PayType) + "|" +
                          text(item->Price) + "|" + text(item->Time) + "|" +
                          (paid   ? "paid"
                           : open ? "open"
                                  : "?") +
                          "|" +
                          (item->Background.Get() ? item->Background.Get()->GetSpriteName() : "<none>")});
    }
    // Larger y is higher up, so the descending sort puts the top row first.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }

  HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::vector<int> mActions;
  // Collects over every opening within a test, so its size also shows that a later opening added
  // no answer.
  std::vector<std::string> mGot;
};

TEST_F(CashPayRecordWndTest, ShowsAtMostFiftyRowsInServerOrderSkippingNulls) {
  // 61 entries go out, the null first. It takes up neither a place in the limit nor an index, so
  // the 50 kept are O0 to O49.
  std::vector<std::string> records = {"null"};
  for (int i = 0; i < 60; ++i) records.push_back(Json({.order = "O" + std::to_string(i)}));
  Script({Records(records)});
  Ctl().ShowWnd(Into(mGot));
  // The request goes at once, the cover hides the list, no waiting window.
  EXPECT_TRUE(Wnd().isShow());
  // No frame has run since ShowWnd, so this is the state the call itself leaves behind.
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(WaitingWnd::HasInstance() && WaitingWnd::Instance().isShow());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"open2"});
  Settle();
  EXPECT_EQ(Actions(), std::vector<int>{RECORDS});

  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(ListSize(), 50);
  EXPECT_EQ(Ctl().mMsg.mOrderInfosCount, 50);
  std::vector<std::string> rows = Rows();
  // How many of the 50 records have a row on screen is left open; two are enough to see the order
  // and the alternating background.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "O0|Diamond pack|WaveMoney|150,000Ks|2023.11.14 12:00:00|paid|BottomBox1");
  EXPECT_EQ(rows[1], "O1|Diamond pack|WaveMoney|150,000Ks|2023.11.14 12:00:00|paid|BottomBox2");
  // The last row kept for the list is the 50th record.
  ASSERT_EQ(Wnd().mOrderInfos.size(), 50u);
  EXPECT_EQ(Wnd().mOrderInfos.back().mOrder, "O49");
  EXPECT_EQ(Wnd().mOrderInfos.back().mIndex, 49);
}

TEST_F(CashPayRecordWndTest, NamesChannelsPricesAndPaidMarks) {
  // Status 2 alone is paid; 0, 1 and 3 are open. Channels 0, 3 and 7 all read KBZPay, and 2 and 4
  // both read SMS. Kind 13 takes its name from the price, 1500 giving "1,500Ks" in front, and the
  // unknown kind 99 has none.
  Open({Records({Json({.kind = 11, .shop = 3, .channel = 0, .order = "A", .price = 5000, .status = 0}),
                 Json({.kind = 11, .shop = 9, .channel = 2, .order = "B", .price = 7, .status = 1}),
                 Json({.kind = 6, .shop = 77, .channel = 4, .order = "C", .price = 99000, .status = 2}),
                 Json({.kind = 13, .shop = 5, .channel = 7, .order = "D", .price = 1500, .status = 3}),
                 Json({.kind = 12, .shop = 0, .channel = 3, .order = "E", .price = 1000000, .status = 2}),
                 Json({.kind = 99, .shop = 1, .channel = 5, .order = "F", .price = 0, .status = 2}),
                 Json({.kind = 1, .shop = 1, .channel = 6, .order = "G", .price = 1, .status = 2})})});
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"A|Gold pack|KBZPay|5,000Ks|2023.11.14 12:00:00|open|BottomBox1",
                                      // A gold record without its table row keeps everything but its name.
                                      "B||SMS|7Ks|2023.11.14 12:00:00|open|BottomBox2",
                                      // The one month card whatever the shop id.
                                      "C|Month card|SMS|99,000Ks|2023.11.14 12:00:00|paid|BottomBox1",
                                      "D|1,500Ks လက္ေဆာင္အိတ္|KBZPay|1,500Ks|2023.11.14 12:00:00|open|BottomBox2",
                                      "E|Novice gift|KBZPay|1,000,000Ks|2023.11.14 12:00:00|paid|BottomBox1",
                                      "F||OKDollar|0Ks|2023.11.14 12:00:00|paid|BottomBox2",
                                      "G|Diamond pack|GooglePay|1Ks|2023.11.14 12:00:00|paid|BottomBox1"}));
}

TEST_F(CashPayRecordWndTest, FailuresAndEmptyListsShowTheMarker) {
  // The last two cases are successful replies: an empty array and a missing "Records" key must
  // both look like a failure to the player, not like a blank list.
  const std::vector<std::pair<const char*, Reply>> cases = {
      {"transport failure", {.data = "", .code = 0, .http = 500}},
      {"error code", {.data = "", .code = 5}},
      {"empty list", {.data = Records({})}},
      {"no list", {.data = R"({"TotalCount":0})"}},
  };
  for (const auto& [what, reply] : cases) {
    SCOPED_TRACE(what);
    Open(reply);
    EXPECT_TRUE(Wnd().isShow());
    EXPECT_TRUE(MarkerShown());
    // The cover has to go on failure as well, or it would stay over the marker.
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Ctl().mMsg.mOrderInfosCount, 0);
    // The sender's error popup may stand over the window.
    Ctl().OnClose();
  }
}

TEST_F(CashPayRecordWndTest, CloseAnswersFalseAndDropsALateAnswer) {
  Open({Records({Json({.order = "A"}), Json({.order = "B"}), Json({.order = "C"})})});
  ASSERT_EQ(Ctl().mMsg.mOrderInfosCount, 3);
  // Drops the opening sound, so that only the closing one is compared.
  Sounds().clear();
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"close1"});
  EXPECT_FALSE(Wnd().isShow());

  // Opened again and closed before the answer: the answer leaves the window as it was.
  Script({Records({Json({.order = "Z"})})});
  // No callback this time, so mGot must stay at the one answer from the first close.
  Ctl().ShowWnd(nullptr);
  Message close;
  close.major = static_cast<int>(EGameMsg::CashPayRecordWnd);
  close.cmd = CashPayRecordWnd::BUTTON_CLOSE;
  Ctl().HandleMessage(&close);
  // Closed before any frame has run since the opening, so the answer can only be handled after the
  // close.
  EXPECT_FALSE(Wnd().isShow());
  Settle();
  // The second request did reach the server, so record Z was really sent back and the checks below
  // are about an answer that was dropped.
  EXPECT_EQ(Actions().size(), 2u);
  EXPECT_FALSE(Wnd().isShow());
  // The three records of the first opening remain: reopening did not clear them, and Z did not
  // replace them.
  EXPECT_EQ(Ctl().mMsg.mOrderInfosCount, 3);
  EXPECT_EQ(Ctl().mMsg.mOrderInfos[0].mOrder, "A");
  EXPECT_EQ(mGot.size(), 1u);
}

}  // namespace
}  // namespace shoptest
