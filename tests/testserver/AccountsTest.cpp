// The web API's accounts and tokens over loopback HTTP, and the hall's framing over loopback
// TCP: the login road's actions, the sync's reply records, 401 without the current token, and
// peers the hall closes while it goes on serving the others.

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/tcp/Common.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebMailActions.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;
namespace tcp = Narvo::Net::TCP;

// Starts a real test server inside the test process and talks to it over sockets: numbered actions
// with JSON bodies on the HTTP port, framed packets on the hall and room ports. What a socket
// cannot show is read from the running server through mServer->Web() and mServer->Hall(). The
// first fixture starts the server before each test body, and the hall fixture adds packet building
// and socket helpers to it. Tests that need other options drop that server and start their own.
// The account flows begin with a login, whose token, user id and dynamic pass the later steps hand
// back.
class AccountsTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    Serve();
  }
  // Action 4 with an empty password and PlatformID 2 is the visitor's login, the device name
  // standing as the account; the phone login further down sends PlatformID 3 with a password. The
  // reply comes back unchecked, so callers can test refusals with it as well.
  Reply VisitorLogin(const std::string& device) {
    return Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  }
};

TEST_F(AccountsTest, AVisitorLoginMakesTheAccountOnceAndTheReplyLeadsToTheLobby) {
  Reply first = VisitorLogin("999DEVICE");
  // Status and errorCode are two layers: a refused login answers with an errorCode, while a bad
  // token shows as HTTP status 401. Both are asserted before the data is read.
  ASSERT_EQ(first.status, 200);
  ASSERT_EQ(first.errorCode, 0u);
  // Dumped and parsed again so that the reply passes through the typed record reader instead of
  // being picked apart as loose JSON.
  std::optional<WebResponse_LoginData> login = WebParse<WebResponse_LoginData>(first.data.dump());
  ASSERT_TRUE(login);
  EXPECT_EQ(login->LobbyIP, "127.0.0.1");
  // Compared with the port the running server reports, so no fixed number is assumed.
  EXPECT_EQ(login->LobbyPort, mServer->HallPort());
  EXPECT_FALSE(login->IsInRoom);
  EXPECT_FALSE(login->Token.empty());
  EXPECT_FALSE(login->DynamicPass.empty());
  std::optional<PlayerData> player = PlayerDataJson::Read<PlayerData>(login->PlayerData);
  ASSERT_TRUE(player);
  EXPECT_NE(player->mUserID, 0xFFFFFFFFu);
  EXPECT_GT(player->mFreshDayTime, 1500000000000);
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(player->mRoleBaseData.ulStateFlag));
  EXPECT_NE(player->mRoleBaseData.iGroundGuideStep, 0);

  // The same device again: the same account, a new token; the old one no longer opens.
  Reply second = VisitorLogin("999DEVICE");
  ASSERT_EQ(second.errorCode, 0u);
  // The same user id and an account count of 1 show together that the second login found the
  // account instead of making another.
  EXPECT_EQ(second.data["PlayerData"]["mUserID"], player->mUserID);
  EXPECT_NE(second.data["Token"], login->Token);
  EXPECT_EQ(mServer->Web().AccountCount(), 1u);
  // This call and the next differ in nothing but the token, so the 401 comes from the first token
  // having been replaced by the second login.
  EXPECT_EQ(Call(Port(), 11, {{"EmailType", 1}}, login->Token).status, 401);
  EXPECT_EQ(Call(Port(), 11, {{"EmailType", 1}}, second.data["Token"]).status, 200);
  // Another device is another player.
  Reply other = VisitorLogin("888OTHER");
  EXPECT_NE(other.data["PlayerData"]["mUserID"], player->mUserID);
}

// Sends ten actions with empty bodies under three tokens. Just the HTTP status is compared,
// because an action may answer an empty body with an errorCode of its own and still have let the
// token through.
TEST_F(AccountsTest, ActionsPastTheLoginNeedTheCurrentToken) {
  const std::string token = VisitorLogin("999DEVICE").data["Token"];
  struct Case {
    const char* name;
    std::string auth;
    int status;
  };
  const Case cases[] = {{"none", "", 401}, {"wrong", "not-a-token", 401}, {"current", token, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The action number goes into the failure text, since the trace names just the token case.
    for (int action : {11, 22, 25, 39, 41, 42, 68, 75, 77, 1101})
      EXPECT_EQ(Call(Port(), action, json::object(), c.auth).status, c.status) << action;
  }
  // Revoked: 401, and a new login opens again.
  mServer->Web().RevokeTokens();
  // This very token got 200 in the loop above, so the 401 is the work of RevokeTokens.
  EXPECT_EQ(Call(Port(), 25, json::object(), token).status, 401);
  const std::string fresh = VisitorLogin("999DEVICE").data["Token"];
  EXPECT_EQ(Call(Port(), 25, json::object(), fresh).status, 200);
}

TEST_F(AccountsTest, TheSyncsActionsGetTheirReplyRecords) {
  const std::string token = VisitorLogin("999DEVICE").data["Token"];
  std::string error;
  // Expected mail counts come from the default content file instead of constants, so its mails can
  // change without this test changing.
  std::optional<testserver::LobbyContent> content =
      testserver::LobbyContent::Load(testserver::LobbyContent::DefaultPath(), error);
  ASSERT_TRUE(content) << error;
  for (int type : {1, 2}) {
    Reply mails = Call(Port(), 11, {{"EmailType", type}}, token);
    ASSERT_EQ(mails.errorCode, 0u);
    std::optional<WebResponse_GetEmailListData> list =
        WebParse<WebResponse_GetEmailListData>(mails.data.dump());
    ASSERT_TRUE(list);
    // The reply repeats the type that was asked for, which ties each list to its request.
    EXPECT_EQ(list->EmailType, type);
    // A new account finds the content's mails of that type.
    const auto expected = std::count_if(content->Mails.begin(), content->Mails.end(),
                                        [&](const testserver::LobbyMail& m) { return m.EmailType == type; });
    // count_if returns a signed number, so it is cast before the comparison with the list's size.
    EXPECT_EQ(list->Records.size(), static_cast<std::size_t>(expected));
  }
  // The configuration nests once more: JSON text inside the record.
  Reply config = Call(Port(), 39, {{"ConfigID", 1}}, token);
  ASSERT_EQ(config.errorCode, 0u);
  std::optional<WebResponse_GetConfigData> record = WebParse<WebResponse_GetConfigData>(config.data.dump());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ConfigID, EConfigID::S_ExchangeConfigs);
  EXPECT_TRUE(WebParse<Http_ExchangeConfigs>(record->ConfigJson));
  // For these actions the test stops at the outer shape, a zero errorCode and a JSON object; their
  // fields are not checked here.
  for (int action : {22, 25, 41, 42, 68, 75, 77}) {
    Reply r = Call(Port(), action, json::object(), token);
    EXPECT_EQ(r.errorCode, 0u) << action;
    EXPECT_TRUE(r.data.is_object()) << action;
  }
}

// Walks the phone account's actions in the order they depend on each other: 1 asks whether the
// number exists, 2 trades the SMS code for a check token, 3 registers with that token, 4 logs in
// and 5 changes the password with a second check token.
TEST_F(AccountsTest, APhoneAccountIsRegisteredWithTheSmsCodeThenLogsInAndChangesItsPassword) {
  const std::string phone = "09201234567";
  // Taken from default-constructed settings, so it fits the server as long as that runs with the
  // default smsCode.
  const std::string code = testserver::WebApi::Settings{}.smsCode;
  EXPECT_EQ(Call(Port(), 1, {{"PhoneNum", phone}, {"SendType", 1}}).data["IsExists"], false);
  // The refusal relies on the default smsCode being something other than 000000.
  EXPECT_EQ(Call(Port(), 2, {{"PhoneNum", phone}, {"VerificationCode", "000000"}, {"SendType", 1}}).errorCode,
            NetErrorCode::VerificationCodeError);
  Reply check = Call(Port(), 2, {{"PhoneNum", phone}, {"VerificationCode", code}, {"SendType", 1}});
  ASSERT_EQ(check.errorCode, 0u);
  const std::string checkToken = check.data["Token"];
  // The forged token is tried while the real one is still unspent: the refusal must not use up
  // checkToken, which the next call redeems.
  EXPECT_EQ(Call(Port(), 3, {{"Token", "forged"}, {"Password", "pw1"}}).errorCode,
            NetErrorCode::VerificationTokenError);
  Reply reg = Call(Port(), 3, {{"Token", checkToken}, {"Password", "pw1"}, {"NickName", "Ko"}});
  ASSERT_EQ(reg.errorCode, 0u);
  // The registration request carries no phone number, so the server must have kept it with the
  // check token since action 2.
  EXPECT_EQ(reg.data["PlayerData"]["mRoleBaseData"]["szPhoneNum"], phone);
  // A check token is good once.
  EXPECT_EQ(Call(Port(), 3, {{"Token", checkToken}, {"Password", "pw1"}}).errorCode,
            NetErrorCode::VerificationTokenError);
  EXPECT_EQ(Call(Port(), 1, {{"PhoneNum", phone}, {"SendType", 2}}).data["IsExists"], true);

  // Just the password varies between calls, so a different errorCode can be laid to the password.
  auto login = [&](const std::string& password) {
    return Call(Port(), 4, {{"Account", phone}, {"Password", password}, {"PlatformID", 3}});
  };
  EXPECT_EQ(login("wrong").errorCode, NetErrorCode::AccountOrPasswordWrong);
  Reply in = login("pw1");
  ASSERT_EQ(in.errorCode, 0u);
  EXPECT_EQ(in.data["PlayerData"]["mUserID"], reg.data["PlayerData"]["mUserID"]);
  // A visitor login cannot take the phone account.
  EXPECT_EQ(VisitorLogin(phone).errorCode, NetErrorCode::NotAVisitor);

  // Registration spent the first check token, so the password change needs a new one from action
  // 2, now with SendType 2.
  Reply check2 = Call(Port(), 2, {{"PhoneNum", phone}, {"VerificationCode", code}, {"SendType", 2}});
  Reply changed = Call(Port(), 5, {{"Password", "pw2"}, {"Token", check2.data["Token"]}});
  ASSERT_EQ(changed.errorCode, 0u);
  // Action 5 names no account; the user is found through the check token.
  EXPECT_EQ(changed.data["UserID"], reg.data["PlayerData"]["mUserID"]);
  EXPECT_EQ(login("pw1").errorCode, NetErrorCode::AccountOrPasswordWrong);
  EXPECT_EQ(login("pw2").errorCode, 0u);
  // The old session ended with the old password.
  EXPECT_EQ(Call(Port(), 25, json::object(), in.data["Token"]).status, 401);
}

TEST_F(AccountsTest, LoginRepliesSayInRoomWhenATestAsks) {
  // The argument is a count: with 1, the first login reply says in room and the second is back to
  // false.
  mServer->Web().SetInRoomReplies(1);
  EXPECT_EQ(VisitorLogin("999DEVICE").data["IsInRoom"], true);
  EXPECT_EQ(VisitorLogin("999DEVICE").data["IsInRoom"], false);
}

// --- the hall ---------------------------------------------------------------------------------

class HallTest : public AccountsTest {
 protected:
  // Loads the settings file on first use and keeps it in mSettings, so the packets of one test are
  // encoded from the same copy. The returned reference lives as long as the fixture.
  const tcp::TCPSettings& Settings() {
    if (!mSettings) mSettings = tcp::TCPSettings::LoadFile(tcp::Common::DefaultSettingsPath());
    return *mSettings;
  }
  std::vector<std::uint8_t> Packet(std::uint16_t mainID, std::uint16_t subID,
                                   const std::vector<std::uint8_t>& payload = {}) {
    return tcp::Common::EncodePacket(Settings(), mainID, subID, payload);
  }
  // Builds packet 0/2 with a fixed 128-byte block that holds the key as two-byte characters, low
  // byte first: "AB" becomes 41 00 42 00 and zeros to the end. The bound of 64 keeps the write
  // inside the block, since index 63 writes byte 126 and index 64 would write byte 128, one past
  // the end.
  std::vector<std::uint8_t> Validation(const std::string& key) {
    std::vector<std::uint8_t> block(128, 0);
    for (std::size_t i = 0; i < key.size() && i < 64; ++i) block[2 * i] = static_cast<std::uint8_t>(key[i]);
    return Packet(0, 2, block);
  }
  // A connection to the hall whose receives give up after 3 s.
  int Open() { return Connect(mServer->HallPort()); }
  // True when the kernel took all the bytes in one call. MSG_NOSIGNAL turns a write to a closed
  // connection into an error return; without it SIGPIPE would end the whole test process.
  static bool Send(int fd, const std::vector<std::uint8_t>& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // True when the hall closes the connection within the receive bound.
  static bool Closed(int fd) {
    char buf[256];
    // Bytes that arrive before the close, such as heartbeats, are read and dropped. A result of 0
    // is an orderly close, and ECONNRESET counts too because closing a socket with unread input
    // resets the connection. A receive timeout sets another errno and gives false.
    for (;;) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n == 0) return true;
      if (n < 0) return errno == ECONNRESET;
    }
  }
  // Waits for a count to reach n, bounded.
  template <class F>
  static bool Reaches(F count, int n) {
    // The hall works on its own thread, so its counters are polled: up to 3000 sleeps of 1 ms,
    // about three seconds or somewhat more. The final comparison also covers a count that arrives
    // during the last sleep.
    for (int i = 0; i < 3000 && count() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return count() >= n;
  }

  std::optional<tcp::TCPSettings> mSettings;
};

TEST_F(HallTest, AValidatedPeerGetsHeartbeatsAndItsKickOutIsTakenUnanswered) {
  // The fixture's server is replaced to get a 20 ms heartbeat, which puts the first beat well
  // inside the receive bound of Open.
  mServer.reset();
  mServer = std::make_unique<TestServer>();
  TestServer::Options options;
  // Port 0 asks the system for a free port, so the new server cannot collide with one already in
  // use.
  options.port = 0;
  options.resources = Tree();
  options.heartbeat = std::chrono::milliseconds(20);
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;
  mServer->RunInBackground();

  const int fd = Open();
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(Send(fd, Validation(Settings().szValidateKey)));
  // The heartbeat: 0/1 with no payload, framed as the client reads it.
  std::vector<std::uint8_t> beat(8);
  // TCP may deliver the eight bytes in pieces; MSG_WAITALL keeps one recv waiting until they are
  // all there.
  ASSERT_EQ(::recv(fd, beat.data(), beat.size(), MSG_WAITALL), 8);
  EXPECT_TRUE(tcp::Common::DecodeMapped(Settings(), beat.data(), beat.size()));
  EXPECT_EQ(beat[0], tcp::Common::DK_MAPPED);
  // After the mark and the check code come the total size 8, head included, then main id 0 and sub
  // id 1, each as two bytes with the low one first. Byte 1, the check code, is left out of the
  // comparison.
  EXPECT_EQ(std::vector<std::uint8_t>(beat.begin() + 2, beat.end()),
            (std::vector<std::uint8_t>{8, 0, 0, 0, 1, 0}));
  ASSERT_TRUE(Send(fd, Packet(0, 1)));  // the client's answer
  ASSERT_TRUE(Send(fd, Packet(300, 103, {4, 3, 2, 1})));
  // Must come before the indexing below: the packet is recorded on the server's thread, and
  // packets[0] exists once the count has reached 1.
  ASSERT_TRUE(Reaches([&] { return static_cast<int>(mServer->Hall().Packets().size()); }, 1));
  const auto packets = mServer->Hall().Packets();
  // The heartbeat answer was sent first, yet the first recorded packet is 300/103, so heartbeat
  // answers are not kept in Packets().
  EXPECT_EQ(packets[0].mainID, 300);
  EXPECT_EQ(packets[0].subID, 103);
  EXPECT_EQ(packets[0].payload, (std::vector<std::uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(mServer->Hall().Validated(), 1);
  EXPECT_EQ(mServer->Hall().Refused(), 0);
  ::close(fd);
}

TEST_F(HallTest, PeersThatBreakTheFramingAreClosedAndTheHallGoesOn) {
  auto badCheck = Validation(Settings().szValidateKey);
  // XOR with a nonzero value is certain to change the check code, whatever it was.
  badCheck[1] ^= 0x5A;
  auto unmapped = Validation(Settings().szValidateKey);
  // Clears the mark that says the bytes are mapped and leaves the rest of a good packet as it was.
  unmapped[0] = 0;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The size stands in bytes 2 and 3, low byte first: {1, 0, 4, 0, ...} claims 4 bytes, less than
  // the 8-byte head, and 0xFF, 0xFF claims 65535. The last two cases are framed correctly and fail
  // on the key and on the order.
  const Case cases[] = {
      {"garbage", std::vector<std::uint8_t>(64, 0xEE)},
      {"bad check code", badCheck},
      {"size below the head", {1, 0, 4, 0, 0, 0, 0, 0}},
      {"size above the buffer", {1, 0, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"not mapped", unmapped},
      {"wrong key", Validation("00000000-0000-0000-0000-000000000000")},
      {"a command before validation", Packet(300, 103, {1, 2, 3, 4})},
  };
  int refused = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int fd = Open();
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(Send(fd, c.bytes));
    EXPECT_TRUE(Closed(fd));
    ::close(fd);
    // The expected total grows by one with each case, from 1 after the garbage to 7 after the
    // early command, and it is polled because the hall counts on another thread.
    EXPECT_TRUE(Reaches([&] { return mServer->Hall().Refused(); }, ++refused));
  }
  // A good peer after all of them is served.
  const int fd = Open();
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(Send(fd, Validation(Settings().szValidateKey)));
  EXPECT_TRUE(Reaches([&] { return mServer->Hall().Validated(); }, 1));
  ::close(fd);
  // The 300/103 command sent before validation was refused, so it must not have been recorded
  // either.
  EXPECT_TRUE(mServer->Hall().Packets().empty());
  // And the HTTP side still answers.
  EXPECT_EQ(Get(Port(), TestServer::PACKAGE_CONTROL_PATH).status, 200);
}

// The hall's reading of a byte stream without the sockets: what each packet means, and
// where a stream that breaks the rules stops.
TEST_F(HallTest, AStreamIsReadPacketByPacketUntilItsFirstFault) {
  using testserver::HallStep;
  using K = HallStep::Kind;
  // Joins packets into one buffer, the way a single receive can hold several packets or cut the
  // last one short.
  auto cat = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const auto good = Validation(Settings().szValidateKey);
  auto kick = Packet(300, 103, {4, 3, 2, 1});
  auto tail = Packet(300, 104, {9, 9});
  tail.pop_back();  // the peer has not sent its last byte yet
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<K> kinds;
  };
  // The list of kinds ends at the first Refuse: after an early command even the good validation
  // block behind it yields no step. Incomplete data yields no step and no refusal. The tail
  // announces 10 bytes, an 8-byte head and 2 of payload, but 9 are present. A size of 7 is one
  // less than the head and is refused at once.
  const Case cases[] = {
      {"validation, heartbeat, kick-out, a partial packet",
       cat({good, Packet(0, 1), kick, tail}),
       {K::Validated, K::Heartbeat, K::Packet}},
      {"a command first", cat({kick, good}), {K::Refuse}},
      {"a second block after validation is only a packet", cat({good, good}), {K::Validated, K::Packet}},
      {"a size out of range mid-stream",
       cat({good, {1, 0, 7, 0, 0, 0, 0, 0}, kick}),
       {K::Validated, K::Refuse}},
      {"an unmapped head", cat({good, {0, 0, 8, 0, 0, 0, 0, 0}}), {K::Validated, K::Refuse}},
      {"fewer bytes than a head", {1, 0, 8}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto steps = testserver::ReadHallStream(Settings(), c.bytes.data(), c.bytes.size());
    std::vector<K> kinds;
    for (const auto& s : steps) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
  const auto both = cat({good, kick});
  // The kinds say nothing about content, so one stream is read again to check the ids and payload
  // of the packet behind the validation.
  const auto steps = testserver::ReadHallStream(Settings(), both.data(), both.size());
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].packet.mainID, 300);
  EXPECT_EQ(steps[1].packet.subID, 103);
  EXPECT_EQ(steps[1].packet.payload, (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

// The room port takes the web login's user id and dynamic pass, and what play changes goes
// back to the account, which PlayerDataSync (19) then answers.
TEST_F(AccountsTest, TheRoomLogsOnWithTheWebLoginAndPlayerDataSyncAnswersWhatPlayChanged) {
  mServer.reset();
  mServer = std::make_unique<TestServer>();
  TestServer::Options options;
  options.port = 0;
  options.resources = Tree();
  options.room.grounds = {{1, 1}};
  // A shot costs 10 coins per cannon level and the second argument is ignored, so the test can
  // work out the price itself: level 3 costs 30.
  options.room.rules.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t { return 10 * level; };
  options.room.table.startCoins = 500;
  options.room.table.birthEveryMs = 0;
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;
  mServer->RunInBackground();

  Reply first = VisitorLogin("ROOMDEV");
  std::optional<WebResponse_LoginData> login = WebParse<WebResponse_LoginData>(first.data.dump());
  ASSERT_TRUE(login);
  const std::uint32_t id = mServer->Web().FindAccount("ROOMDEV")->player.mUserID;
  // The room seats the account with its coins (the lobby content's starting gold), else 500.
  std::int64_t coins = 500;
  {
    // Copied out of the account, so the iterator below stays valid whatever FindAccount handed
    // back.
    const auto items = mServer->Web().FindAccount("ROOMDEV")->player.mRoleItemPackage.drDatas;
    // A missing gold entry or a count of 0 leaves coins at 500, the same number as startCoins
    // above.
    if (auto it = items.find(1); it != items.end() && it->second.lItemCount > 0)
      coins = it->second.lItemCount;
  }
  auto settings = tcp::TCPSettings::LoadFile(tcp::Common::DefaultSettingsPath());
  ASSERT_TRUE(settings);
  using roomtest::Cat;
  using roomtest::Wide;
  // Low byte first, spelled out by shifts so that the host's byte order does not matter:
  // 0x06070001 becomes 01 00 07 06.
  const auto le32 = [](std::uint32_t v) {
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                     static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  };
  roomtest::Peer hall(*settings, mServer->HallPort());
  // The hall is given the user id and the dynamic pass of the web login, not its token.
  ASSERT_TRUE(hall.Send(300, 102, Cat(Cat(le32(id), Wide(login->DynamicPass, 66)), le32(1))));
  auto seat = hall.Next();
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->subID, 152);

  // Only the pass varies between the two logons below, so the refusal of the first can be laid to
  // it.
  const auto logon = [&](const std::string& pass) {
    auto b = Cat(Cat(Cat(le32(0x06070001), le32(0x06070001)), le32(0x06070001)), le32(id));
    b = Cat(Cat(Cat(b, Wide(pass, 66)), Wide("", 66)), Wide("DEV", 66));
    return Cat(b, {101, 0, 0});
  };
  {
    // The inner block ends this connection object before the real player connects.
    roomtest::Peer stranger(*settings, mServer->RoomPort());
    ASSERT_TRUE(stranger.Send(1, 1, logon("not the pass")));
    // 1/101 is the refusal; the accepted logon below is answered by 1/100 and 1/102.
    EXPECT_EQ(stranger.NextIds(1), (std::vector<std::string>{"1/101"}));
  }
  roomtest::Peer room(*settings, mServer->RoomPort());
  ASSERT_TRUE(room.Send(1, 1, logon(login->DynamicPass)));
  EXPECT_EQ(room.NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  ASSERT_TRUE(room.Send(3, 3, Cat({0, 0, 0, 0}, Wide("", 66))));
  EXPECT_EQ(room.NextIds(2), (std::vector<std::string>{"3/100", "3/102"}));
  ASSERT_TRUE(room.Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
  std::vector<testserver::HallPacket> sync;
  ASSERT_EQ(room.NextIds(6, &sync).size(), 6u);
  // Bytes 1 to 4 of the last of the six packets are the bullet id that the shot has to send back,
  // so those packets must be collected before anything is fired.
  const std::vector<std::uint8_t> bulletID(sync.back().payload.begin() + 1, sync.back().payload.begin() + 5);
  // A shot at level 3 costs 30 of them.
  ASSERT_TRUE(room.Send(200, 300, Cat(Cat(bulletID, le32(3)), std::vector<std::uint8_t>(20, 0))));
  EXPECT_EQ(room.NextIds(1), (std::vector<std::string>{"200/200"}));
  ASSERT_TRUE(room.Send(3, 4, {0, 0, 0, 0, 1}));
  EXPECT_EQ(room.NextIds(1), (std::vector<std::string>{"3/102"}));

  // Asked after the room's 3/102 answer, so the shot and the 3/4 request are already handled. The
  // token still opens because this test logs in just once; another login would replace it.
  Reply synced = Call(Port(), 19, json::object(), login->Token);
  ASSERT_EQ(synced.status, 200);
  ASSERT_EQ(synced.errorCode, 0u);
  auto parsed = PlayerDataJson::ParseJson(synced.data["PlayerData"].dump());
  ASSERT_TRUE(parsed);
  auto player = PlayerDataJson::Read<PlayerData>(*parsed);
  ASSERT_TRUE(player);
  // The 30 is the price rule's 10 times level 3: an account that sat down with 500 ends at 470.
  EXPECT_EQ(player->mRoleItemPackage.drDatas[1].lItemCount, coins - 30);
}

}  // namespace
}  // namespace testservertest
