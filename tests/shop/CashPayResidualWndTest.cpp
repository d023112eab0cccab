// The unfinished-order window by clicks against a scripted loopback web server: the list the
// check shows, collecting one order, failures moving on, and the collect over the room
// connection while seated.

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
#include "engine/WebRequest.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net_tcp/TcpFixture.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayResidualWnd.h"
#include "shop/CashPayResidualWndController.h"
#include "support/HttpTestServer.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// Answer does not look at the path; it tells requests apart by the ActionId in the body.
constexpr const char* kPath = "/api/WebService/Handle";
// Widget paths from the window's root, in the same form as DumpTree prints them.
constexpr const char* GET = "CashPayResidualWnd/AniMove/GetBtn";
constexpr const char* CLOSE = "CashPayResidualWnd/AniMove/CloseBtn";
constexpr int RESIDUAL = 44;
// The same number is the ActionId over HTTP, iAction in the room packet and the key in
// HttpCallbacks.
constexpr int COLLECT = 2000;

// With code 0 the data goes out; with any other code Answer sends null in its place, which is why
// failures are scripted with empty data.
struct Reply {
  std::string data;
  std::uint32_t code = 0;
};

// The price is in hundredths of what a row shows, so 150000 reads 1500Ks. The timestamp is in
// milliseconds: 1699939800000 is 05:30 UTC and appears as 12:00:00 at +06:30. ShopName is a dummy,
// as rows are expected to show names such as "pack 603". The order text goes in unescaped, so it
// must not contain quotes or backslashes.
std::string Rec(int kind, int shop, int channel, const std::string& order, std::int64_t price = 150000) {
  return R"({"PayType":)" + std::to_string(kind) + R"(,"ShopID":)" + std::to_string(shop) + R"(,"ThirdPayType":)" +
         std::to_string(channel) + R"(,"OrderInfo":")" + order + R"(","Timestamp":1699939800000,"ShopName":"x","Price":)" +
         std::to_string(price) + "}";
}
// Entries are pasted in as raw JSON, so the text null becomes a null record, and TotalCount counts
// it too.
std::string Records(const std::vector<std::string>& records) {
  std::string out = R"({"Records":[)";
  for (std::size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
  return out + R"(],"TotalCount":)" + std::to_string(records.size()) + "}";
}
std::string Reward(int kind, int shop, int channel) {
  return R"({"PayType":)" + std::to_string(kind) + R"(,"ShopID":)" + std::to_string(shop) + R"(,"ThirdPayType":)" +
         std::to_string(channel) + R"(,"Rewards":[{"ItemType":1,"ItemNum":9000,"BindFlag":false}],"AutoFireEndTime":0})";
}

// Drives the real window against mServer. A test queues replies with Script, Check asks for the
// order list, and clicks on the window send collects that Answer serves from the same queues.
// Results are read from four places: mGot for the opener's answer, mPopups for rewards, mActions
// and mCollected for what reached the server. mMutex guards the queues and both recordings,
// because requests are handled while the test body runs.
class CashPayResidualWndTest : public ResidualFixture {
 protected:
  // The handler is in place before the URL is handed out, so no request can arrive without one.
  // The sounds are cleared last so that a test's first recorded sound is the window's own.
  void SetUp() override {
    ResidualFixture::SetUp();
    ASSERT_TRUE(mServer.Started());
    mServer.SetHandler([this](const HttpTestRequest& r) { return Answer(r); });
    WebGLOBAL::mURL = mServer.Url(kPath);
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    Sounds().clear();
  }

  HttpTestResponse Answer(const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    // A body that does not parse or has no ActionId is recorded as -1, so it still shows up in
    // Actions.
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    mActions.push_back(action);
    // Reaching COLLECT implies that body parsed, so it can be dereferenced here. dump writes
    // compact JSON, the form the tests compare with.
    if (action == COLLECT && body->contains("Data")) mCollected.push_back((*body)["Data"].dump());
    auto& queue = mReplies[action];
    // A request nobody scripted fails with 500 and does not hang, and it has already been recorded
    // above.
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", 1700000000123LL}};
    // On success Data is a JSON string that itself holds JSON, not a nested object, so the client
    // has to parse twice.
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  }
  // Replies are added behind those already waiting for the action and used up one per request, in
  // order. One left unused would answer a later request.
  void Script(int action, std::vector<Reply> replies) {
    std::lock_guard<std::mutex> lock(mMutex);
    for (auto& r : replies) mReplies[action].push_back(std::move(r));
  }
  // Returns a copy, so the caller can compare it after the lock is released.
  std::vector<int> Actions() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mActions;
  }
  std::vector<std::string> Collected() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mCollected;
  }
  // Tests the condition before the first step, so one that already holds costs no frame. The bound
  // is real time, while each step advances the engine by 1/60 s and sleeps just 1 ms to let the
  // network side work. Engine timers can therefore run faster than the clock.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 4000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Lets open requests finish first, then runs ten steps of 0.05 s, half a second of engine time,
  // for what follows an answer. A request still open after the bound is not reported here.
  void Settle() {
    RunUntil([] { return engine::WebRequest::ActiveCount() == 0; });
    for (int i = 0; i < 10; ++i) Step(0.05);
  }
  // Runs the order check with the server's list; true once it answered or the window shows.
  bool Check(const std::vector<std::string>& records) {
    // Queued before the check starts, or the request could meet an empty queue and get a 500.
    Script(RESIDUAL, {{Records(records)}});
    CashPayDeal::CheckResidualInfo(Into(mGot));
    // Either outcome ends the wait: an answer without a window, or the window. mGot must be empty
    // beforehand, otherwise the wait ends at once on an old answer.
    const bool done = RunUntil([this] { return !mGot.empty() || Wnd().isShow(); });
    Settle();
    return done;
  }
  // The calls from the popup on: the booking before it refreshes what it changed itself.
  static std::vector<std::string> AfterPopup() {
    const auto& calls = Calls();
    // Without a popup this yields an empty list, so a comparison fails cleanly.
    auto popup = std::find(calls.begin(), calls.end(), "popup");
    return std::vector<std::string>(popup, calls.end());
  }
  CashPayResidualWnd& Wnd() { return CashPayResidualWnd::Instance(); }
  // Without a window node the text is empty, so a search for a row fails and does not crash.
  std::string Tree() { return Wnd().wndNode() ? widgets::DumpTree(*Wnd().wndNode()) : std::string(); }
  bool CoverShown() { return Wnd().mCover.Get() && Wnd().mCover.Get()->GetActiveSelf(); }

  HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::vector<int> mActions;
  std::vector<std::string> mCollected;
  std::vector<std::string> mGot;
};

TEST_F(CashPayResidualWndTest, SixCollectableOrdersShowFiveAndOneIsCollected) {
  std::vector<std::string> records;
  // Each order gets its own price so its row can be told apart: order 1 costs 100100 and shows
  // 1001Ks, order 6 costs 100600 and would show 1006Ks.
  for (int i = 1; i <= 6; ++i) records.push_back(Rec(11, 3, 1, "oi-" + std::to_string(i), 100000 + i * 100));
  ASSERT_TRUE(Check(records));
  ASSERT_TRUE(Wnd().isShow());
  // The opener waits while the window is open; its answer comes with the close.
  EXPECT_TRUE(mGot.empty());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"open2"});
  const std::string rows = Tree();
  EXPECT_EQ(Wnd().mOrderInfos.size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    // The quotes make the search match the whole label, not a part of a longer one.
    EXPECT_NE(rows.find("\"" + std::to_string(1000 + i) + "Ks-pack 603\""), std::string::npos) << rows;
  }
  EXPECT_EQ(rows.find("1006Ks"), std::string::npos);
  EXPECT_NE(rows.find("Time UILabel \"2023.11.14 12:00:00\""), std::string::npos) << rows;
  EXPECT_NE(rows.find("ThirdType UILabel \"WaveMoney\""), std::string::npos) << rows;
  EXPECT_EQ(rows.find("GettedFlalg"), std::string::npos);
  EXPECT_FALSE(CoverShown());
  EXPECT_EQ(Wnd().mResetDepth1.Get()->GetSortingOrder(), Wnd().depth() * 100);
  for (int i = 1; i < 5; ++i) {
    // Rows stand 80 units apart going down, so the fifth is 320 below the first.
    EXPECT_FLOAT_EQ(Wnd().mOrderInfos[static_cast<std::size_t>(i)]->mGo.Get()->GetLocalPosition().y,
                    Wnd().mOrderInfos[0]->mGo.Get()->GetLocalPosition().y - 80.0f * static_cast<float>(i));
  }

  Calls().clear();
  Script(COLLECT, {{Reward(11, 3, 1)}});
  ASSERT_TRUE(widgets::Click(GET));
  // No frame has run since the click, so the cover must appear within the click itself; that is
  // what stops a second Get while the answer is pending.
  EXPECT_TRUE(CoverShown());
  ASSERT_TRUE(RunUntil([this] { return !mPopups->mShown.empty(); }));
  Settle();
  EXPECT_EQ(Collected(), std::vector<std::string>{R"({"OrderInfo":"oi-1"})"});
  EXPECT_EQ(mPopups->mShown, std::vector<std::string>{"list[1x9000]"});
  EXPECT_EQ(AfterPopup(), (std::vector<std::string>{"popup", "month card", "novice", "lobby", "charge gift info", "shop"}));
  // The collected row carries its mark; the others stay as they were.
  const std::string marked = Tree();
  EXPECT_NE(marked.find("1001Ks-pack 603"), std::string::npos);
  EXPECT_TRUE(Wnd().mOrderInfos[0]->mGettedFlag.Get()->GetActiveSelf());
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(Wnd().mOrderInfos[static_cast<std::size_t>(i)]->mGettedFlag.Get()->GetActiveSelf());
  // One order per opening: the cover stays over Get, the close button above it.
  EXPECT_TRUE(CoverShown());
  // Click reports false because the cover takes the pointer before the button does.
  EXPECT_FALSE(widgets::Click(GET));
  Settle();
  EXPECT_EQ(Collected().size(), 1u);
  ASSERT_TRUE(widgets::Click(CLOSE));
  // The close takes effect in a frame, not inside the click.
  Step();
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"open2", "close1"}));

  // The next check: the server lists the five left, the collected one is gone; the old mark
  // does not come back.
  mGot.clear();
  // The script plays the server here: the window shows whatever is listed, and with order 1
  // removed the sixth fits into the five rows.
  records.erase(records.begin());
  ASSERT_TRUE(Check(records));
  ASSERT_TRUE(Wnd().isShow());
  const std::string next = Tree();
  EXPECT_NE(next.find("1006Ks-pack 603"), std::string::npos) << next;
  EXPECT_EQ(next.find("1001Ks"), std::string::npos);
  EXPECT_EQ(next.find("GettedFlalg"), std::string::npos);
}

// Orders the rules refuse are neither listed nor collected: with none left, no window and
// the purchase goes on.
TEST_F(CashPayResidualWndTest, NothingCollectableAnswersTrueWithoutAWindow) {
  // Three different refusals: a charge gift pack beyond the next one, an unknown kind, and a gold
  // shop id without a row.
  ASSERT_TRUE(Check({Rec(4, 3, 1, "oi-charge"), Rec(99, 1, 1, "oi-odd"), Rec(11, 1, 1, "oi-no-row")}));
  EXPECT_EQ(mGot, std::vector<std::string>{"{true}"});
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Sounds().empty());
  // The list was the sole request, so refused orders caused no collect.
  EXPECT_EQ(Actions(), std::vector<int>{RESIDUAL});
}

// A null record is skipped; refused records between collectable ones leave no gap; the daily
// gift shows its option's price; channels without a name show nothing.
TEST_F(CashPayResidualWndTest, RowsShowWhatEachOrderIs) {
  // Five records leave three rows: daily gift, month card, diamond. The daily gift's recorded
  // price of 1 must not appear; its row shows 1599Ks from the option.
  ASSERT_TRUE(Check({"null", Rec(13, 2, 4, "oi-daily", 1), Rec(4, 3, 1, "oi-refused"), Rec(6, 0, 5, "oi-card", 99900),
                     Rec(1, 1, 6, "oi-diamond", 500000)}));
  ASSERT_TRUE(Wnd().isShow());
  const std::string rows = Tree();
  EXPECT_EQ(Wnd().mOrderInfos.size(), 3u);
  // Skips the first six bytes of the format, the part that the price text stands in for, so the
  // name itself is not repeated here.
  EXPECT_NE(rows.find(std::string("\"") + "1599Ks " + (CashPayResidualWnd::DAILY_GIFT_NAME_FORMAT + 6) + "\""),
            std::string::npos)
      << rows;
  EXPECT_NE(rows.find("\"999Ks-pack 301\""), std::string::npos) << rows;
  EXPECT_NE(rows.find("\"5000Ks-pack 1\""), std::string::npos) << rows;
  EXPECT_EQ(rows.find("WaveMoney"), std::string::npos);
  for (const auto& row : Wnd().mOrderInfos) EXPECT_EQ(row->mThirdType.Get()->GetText(), "");
  // The card was the fourth record and is the second row, which shows that the null and the
  // refused order took no place.
  EXPECT_EQ(Wnd().mOrderInfos[1]->mOrderInfo, "oi-card");
  const std::string row = "        CashPayResidualWnd/AniMove/OrderInfos/Item/";
  const std::string item = "      CashPayResidualWnd/AniMove/OrderInfos/Item UISprite list_item_bg\n";
  const std::string time = row + "Time UILabel \"2023.11.14 12:00:00\"\n";
  const std::string none = row + "ThirdType UILabel \"\"\n";
  // Compares the complete dump, so an unexpected cover, mark or extra row fails the test even if
  // no search above looks for it.
  EXPECT_EQ(rows, "CashPayResidualWnd UIPanel layer=3\n"
                  "    CashPayResidualWnd/AniMove/Frame UISprite msgbox_frame\n"
                  "    CashPayResidualWnd/AniMove/CloseBtn UIButton btn_close\n"
                  "    CashPayResidualWnd/AniMove/GetBtn UIButton btn_ok\n"
                  "      CashPayResidualWnd/AniMove/GetBtn/Label UILabel \"Collect\"\n" +
                      item + time + row + "ShopName UILabel \"1599Ks လက္ေဆာင္အိတ္\"\n" + none + item + time + row +
                      "ShopName UILabel \"999Ks-pack 301\"\n" + none + item + time + row +
                      "ShopName UILabel \"5000Ks-pack 1\"\n" + none);
}

// Channels 1 to 3 have a name; the others tested, 0 included, give an empty text and not a
// placeholder.
TEST_F(CashPayResidualWndTest, ChannelNames) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "WaveMoney"}, {2, "SMS"}, {3, "KBZPAY"}, {4, ""}, {5, ""}, {6, ""}, {0, ""}};
  for (const auto& [channel, text] : cases) EXPECT_EQ(CashPayResidualWnd::ThirdTypeText(channel), text);
}

// A failed collect drops the order from this opening and tries the next at once; with none
// left the window closes with {false}.
TEST_F(CashPayResidualWndTest, FailuresMoveOnAndTheLastClosesWithFalse) {
  ASSERT_TRUE(Check({Rec(11, 3, 1, "oi-a"), Rec(4, 3, 1, "oi-refused"), Rec(11, 3, 2, "oi-b")}));
  ASSERT_TRUE(Wnd().isShow());
  // One click uses both replies: code 17 answers oi-a, then oi-b is sent without another click and
  // gets 23. The refused order between them is not tried.
  Script(COLLECT, {{"", 17}, {"", 23}});
  ASSERT_TRUE(widgets::Click(GET));
  // mGot fills when the window closes, so this waits for both failures.
  ASSERT_TRUE(RunUntil([this] { return !mGot.empty(); }));
  Settle();
  EXPECT_EQ(Collected(), (std::vector<std::string>{R"({"OrderInfo":"oi-a"})", R"({"OrderInfo":"oi-b"})"}));
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(mPopups->mShown.empty());
  // Stops here on an empty list, since front and back below need at least one element.
  ASSERT_FALSE(Sounds().empty());
  EXPECT_EQ(Sounds().front(), "open2");
  EXPECT_EQ(Sounds().back(), "close1");  // the sender's error tips play their own sounds between
}

// A failure then a success: the second order is collected and marked.
TEST_F(CashPayResidualWndTest, FailureThenSuccessMarksTheNextRow) {
  ASSERT_TRUE(Check({Rec(11, 3, 1, "oi-a"), Rec(11, 3, 2, "oi-b")}));
  Script(COLLECT, {{"", 17}, {Reward(11, 3, 2)}});
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(RunUntil([this] { return !mPopups->mShown.empty(); }));
  Settle();
  // The window is still open after the success, so the opener has no answer yet.
  EXPECT_TRUE(mGot.empty());
  EXPECT_TRUE(Wnd().isShow());
  // The failed order keeps its row without a mark, so the mark has to follow the order that was
  // collected and not the first row.
  EXPECT_FALSE(Wnd().mOrderInfos[0]->mGettedFlag.Get()->GetActiveSelf());
  EXPECT_TRUE(Wnd().mOrderInfos[1]->mGettedFlag.Get()->GetActiveSelf());
}

// An order without an identifier cannot be collected: the window closes, nothing is sent.
TEST_F(CashPayResidualWndTest, EmptyOrderInfoCloses) {
  // The empty order stands first. Unlike a failed collect it does not pass on to the next one, so
  // oi-later is not sent either.
  ASSERT_TRUE(Check({Rec(11, 3, 1, ""), Rec(11, 3, 1, "oi-later")}));
  ASSERT_TRUE(Wnd().isShow());
  ASSERT_TRUE(widgets::Click(GET));
  Settle();
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Collected().empty());
}

// While seated the collect goes to the room server as common logic, its answer through the
// same step.
TEST_F(CashPayResidualWndTest, WhileSeatedTheCollectGoesOverTheRoomConnection) {
  using EStatus = RoomSocketManager::EStatus;
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  tcptest::LoopbackServer room;
  RoomSocketManager& socket = RoomSocketManager::Instance();
  socket.Connect("127.0.0.1", room.Port());
  std::optional<tcptest::Connection> conn = room.Accept();
  ASSERT_TRUE(conn);
  // Takes the validation packet off the stream, so that the next bytes read are the head of the
  // collect.
  ASSERT_TRUE(conn->ReadExact(136));  // the validation packet
  ASSERT_TRUE(RunUntil([&] { return socket.Status() == EStatus::Connected; }));
  // Set by hand in place of a real seat; this status is what sends the collect to the room.
  socket.SetStatus(EStatus::Playing);

  ASSERT_TRUE(Check({Rec(11, 3, 1, "oi-room")}));
  ASSERT_TRUE(Wnd().isShow());
  Calls().clear();
  ASSERT_TRUE(widgets::Click(GET));
  // Waits until the answer's callback is registered under the action, so the reply written below
  // finds its receiver.
  ASSERT_TRUE(RunUntil([&] { return socket.HttpCallbacks().count(COLLECT) == 1; }));
  std::optional<tcptest::Bytes> head = conn->ReadExact(8);
  ASSERT_TRUE(head);
  // Bytes 2 and 3 hold the packet's size, low byte first, with the head included: 0x2C 0x01 is
  // 300, which leaves 292 to read.
  const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
  // Guards the unsigned subtraction below, which would wrap to a huge length for a size under 8.
  ASSERT_GT(size, 8u);
  std::optional<tcptest::Bytes> rest = conn->ReadExact(size - 8);
  ASSERT_TRUE(rest);
  // UnmapClientPacket gets the packet in one piece, head included, so the two reads are joined
  // again.
  tcptest::Bytes packet = *head;
  packet.insert(packet.end(), rest->begin(), rest->end());
  std::optional<tcptest::Plain> sent = tcptest::UnmapClientPacket(packet);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->mainID, 200);
  EXPECT_EQ(sent->subID, 399);
  CMD_C_CommonLogic collect;
  ASSERT_TRUE(collect.Bytes2Value(sent->payload, 0));
  EXPECT_EQ(collect.iAction, COLLECT);
  EXPECT_EQ(collect.sCommonLogicJsIn, R"({"OrderInfo":"oi-room"})");

  // The reward JSON is the same as over HTTP but without the envelope: the error code has its own
  // field. The answer goes back under the same pair of ids, 200 and 399.
  CMD_S_CommonLogic answer;
  answer.iAction = COLLECT;
  answer.dwErrorCode = 0;
  answer.sCommonLogicJsOut = Reward(11, 3, 1);
  std::optional<tcptest::Bytes> bytes = answer.ToBytes();
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(conn->Write(tcptest::ServerPacket(200, 399, *bytes)));
  ASSERT_TRUE(RunUntil([this] { return !mPopups->mShown.empty(); }));
  Settle();
  // The list still went by HTTP although the player was already seated when Check ran.
  EXPECT_EQ(Actions(), std::vector<int>{RESIDUAL});  // nothing of the collect went by HTTP
  EXPECT_TRUE(Wnd().mOrderInfos[0]->mGettedFlag.Get()->GetActiveSelf());
  // The popup and the five refreshes after it, as many as for a collect over HTTP.
  EXPECT_EQ(AfterPopup().size(), 6u);
  // The socket manager is a single shared instance, so the connection is ended here and the last
  // steps let it notice before the next test.
  socket.Close();
  conn.reset();
  Settle();
}

}  // namespace
}  // namespace shoptest
