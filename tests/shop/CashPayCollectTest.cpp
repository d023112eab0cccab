// The payment flow's unfinished-order check, and the collect over the room connection while
// the player is seated.

#include "CashPayDealKit.h"

namespace shoptest {
namespace {

using namespace cashpay;

TEST_F(CashPayDealTest, TheUnfinishedOrderCheckAnswersOrHandsTheRecordsOver) {
  struct Case {
    const char* name;
    Reply reply;
    std::string answer;  // empty: the window took over
  };
  const std::vector<Case> cases = {
      {"no records", Ok(kNoRecords), "{true}"},
      {"no data", Ok(""), "{true}"},
      {"records", Ok(kOneRecord), ""},
      {"error code", Err(12), "{false}"},
      {"transport failure", Broken(), "{false}"},
      {"unreadable", Ok(R"({"Records":[{"ShopID":"four"}]})"), "{false}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(44, {c.reply});
    const std::size_t windows = mResidual->mShown.size();
    std::vector<std::string> got;
    CashPayDeal::CheckResidualInfo(Into(got));
    EXPECT_TRUE(CoverShown());
    Settle();
    EXPECT_FALSE(CoverShown());
    if (c.answer.empty()) {
      ASSERT_EQ(mResidual->mShown.size(), windows + 1);
      const auto& records = mResidual->mShown.back();
      ASSERT_EQ(records.size(), 1u);
      // Keys the server left out keep their defaults.
      EXPECT_EQ(records[0].PayType, 11);
      EXPECT_EQ(records[0].ThirdPayType, 1);
      EXPECT_EQ(records[0].ShopID, 4);
      EXPECT_EQ(records[0].OrderInfo, WebText("oi-old"));
      EXPECT_EQ(records[0].Price, 99900);
      EXPECT_FALSE(records[0].ShopName.has_value());
      EXPECT_EQ(got, std::vector<std::string>{"{false}"});  // the window closed
    } else {
      EXPECT_EQ(mResidual->mShown.size(), windows);
      EXPECT_EQ(got, std::vector<std::string>{c.answer});
    }
  }
}

// While the player sits at a table the collect goes to the room server as common logic and
// its answer comes back through the same step; a room connection that ends first answers
// {false}, which asks the player like any failure.
TEST_F(CashPayDealTest, WhileSeatedTheCollectGoesOverTheRoomConnection) {
  using EStatus = RoomSocketManager::EStatus;
  struct Case {
    const char* name;
    bool answered;
    std::vector<std::string> answers;
  };
  const std::vector<Case> cases = {
      {"answered", true, {"{true,1,9,[1],1}"}},
      {"connection ends", false, {"{false}"}},
  };
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  mCoverWhileAsking = false;  // the room's own wait ends with its answer and takes the cover along
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tcptest::LoopbackServer room;
    RoomSocketManager& socket = RoomSocketManager::Instance();
    socket.Connect("127.0.0.1", room.Port());
    std::optional<tcptest::Connection> conn = room.Accept();
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->ReadExact(136));  // the validation packet
    ASSERT_TRUE(RunUntil([&] { return socket.Status() == EStatus::Connected; }));
    socket.SetStatus(EStatus::Playing);
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mActions.clear();
    }
    Script(6, {Ok(OrderData(1, kPage))});
    Script(7, {Ok(CheckData(2))});
    std::vector<std::string> got;
    CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), 1);
    Do("close");
    ASSERT_TRUE(RunUntil([&] { return socket.HttpCallbacks().count(2000) == 1; }));

    // The collect request on the wire: main 200, sub 399, action 2000 with its Data.
    std::optional<tcptest::Bytes> head = conn->ReadExact(8);
    ASSERT_TRUE(head);
    const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
    ASSERT_GT(size, 8u);
    std::optional<tcptest::Bytes> rest = conn->ReadExact(size - 8);
    ASSERT_TRUE(rest);
    tcptest::Bytes packet = *head;
    packet.insert(packet.end(), rest->begin(), rest->end());
    std::optional<tcptest::Plain> sent = tcptest::UnmapClientPacket(packet);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mainID, 200);
    EXPECT_EQ(sent->subID, 399);
    CMD_C_CommonLogic collect;
    ASSERT_TRUE(collect.Bytes2Value(sent->payload, 0));
    EXPECT_EQ(collect.iAction, 2000);
    EXPECT_EQ(collect.sCommonLogicJsIn, R"({"OrderInfo":"oi-778"})");

    if (c.answered) {
      CMD_S_CommonLogic answer;
      answer.iAction = 2000;
      answer.dwErrorCode = 0;
      answer.sCommonLogicJsOut = RewardData(1);
      std::optional<tcptest::Bytes> bytes = answer.ToBytes();
      ASSERT_TRUE(bytes);
      ASSERT_TRUE(conn->Write(tcptest::ServerPacket(200, 399, *bytes)));
    } else {
      conn->Close();
      ASSERT_TRUE(RunUntil([this] { return Asking(); }));
      Do("cancel");
    }
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    Settle();
    EXPECT_EQ(got, c.answers);
    EXPECT_EQ(Actions(), (std::vector<int>{6, 7}));  // nothing of the collect went by HTTP
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Asking());
    socket.Close();
    conn.reset();
    Settle();
  }
}

}  // namespace
}  // namespace shoptest
