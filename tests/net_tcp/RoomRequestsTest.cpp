// The room socket's game requests on the wire (hand-written payloads), their Playing
// conditions, the match forms of the hits, the laser-gun hits, and the common-logic transport.

#include <map>

#include "engine/Engine.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_cmd/GoldenBytes.h"
#include "net_tcp/SocketManagerFixture.h"
#include "room/fish/ZR_FishHandle.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;

// Lookup runs on a map filled by the test, so a test decides which server ids exist. Nodes of a
// std::map stay where they are when others are added, so pointers to fish taken from mFish hold
// while the test inserts more.
class FakeFishManager : public ZR_FishManager {
 public:
  // Uses find and not operator[], so asking for an unknown id returns null and does not create a
  // fish. The tests rely on this with id 99.
  ZR_Fish* GetFish(std::uint32_t serverID) override {
    auto it = mFish.find(serverID);
    return it == mFish.end() ? nullptr : &it->second;
  }
  std::map<std::uint32_t, ZR_Fish> mFish;
};

// Every test here starts with the room socket already linked to the loopback server. Requests go
// in through Room(), and their packets are read back at the server's end, mConn.
class RoomRequestsTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  // The link needs both ends: the server accepts first, then pumping lets the manager see the link
  // and reach Connected. The call log is cleared last, so that what the connection itself logged
  // can't satisfy or spoil a test's own Saw and Calls checks. A failed ASSERT here keeps the test
  // body from running.
  void SetUp() override {
    SocketManagerTest::SetUp();
    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    Calls().clear();
  }

  // The request went out as main 200 / sub with exactly that payload.
  void ExpectSent(std::uint16_t sub, const Golden& payload) {
    // Takes the next unread packet, so calls must follow the order of the sends, and a packet a
    // test doesn't check must still be read with NextPacket before the next ExpectSent.
    auto p = NextPacket(*mConn);
    // An ASSERT in a helper leaves only the helper, not the calling test. Here it keeps the lines
    // below from dereferencing an empty optional.
    ASSERT_TRUE(p) << sub;
    EXPECT_EQ(p->mainID, 200);
    EXPECT_EQ(p->subID, sub);
    EXPECT_EQ(p->payload, payload.b) << sub;
  }

  // A common-logic callback that keeps what it was given.
  GLOBAL::Callback Keep(std::vector<Answer>& into) {
    // The callback holds a reference to the vector, so the vector must outlive the pending
    // request. Several requests may share one vector, which then collects their answers in the
    // order they end.
    return [&into](const GLOBAL::Params& p) { into.push_back(Read(p)); };
  }
  // Plays the server's side of a common-logic exchange: writes an answer as main 200, sub 399 and
  // pumps until the room has handled it. The action is the id as received, before any folding.
  void ServerAnswers(std::int32_t action, std::uint32_t code, const std::string& json) {
    CMD_S_CommonLogic answer;
    answer.iAction = action;
    answer.dwErrorCode = code;
    answer.sCommonLogicJsOut = json;
    // Taken before the write. An entry left by an earlier answer would satisfy Saw at once, so a
    // test that sends two answers without clearing the log needs the growth check to wait for the
    // second one.
    const std::size_t before = Calls().size();
    ASSERT_TRUE(mConn->Write(Packet(200, 399, answer)));
    ASSERT_TRUE(Pump([&] { return Calls().size() > before && Saw("S_CommonLogic"); }));
  }

  // The server's end of the link, empty until SetUp has accepted the client.
  std::optional<Connection> mConn;
};

// The wire form of Hit(10, -1, 2, 3): four little-endian 32-bit words, with -1 in two's complement
// as FFFFFFFF.
const Golden kHit = H("0A000000 FFFFFFFF 02000000 03000000");  // fish 10 at (-1, 2, 3)

tagHitFishData Hit(std::uint32_t fish, std::int32_t x, std::int32_t y, std::int32_t z) {
  tagHitFishData h;
  h.dwFishObjID = fish;
  h.iPosX = x;
  h.iPosY = y;
  h.iPosZ = z;
  return h;
}

// Runs each request once in Playing, the state that lets all of them through, and compares the
// bytes with payloads written by hand. A change in field order, width or sign shows up as a
// mismatch under the sub id of its case.
TEST_F(RoomRequestsTest, EveryRequestGoesOutWithItsIdAndLayout) {
  Room().SetStatus(EStatus::Playing);
  // These two values are not sent by any request directly: the chat case puts them in front of its
  // text, as the 3 and the 7 of its payload.
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 3;
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iFaceID = 7;

  CMD_C_Fire fire;
  fire.dwBulletObjID = 1;
  fire.iCannonIndex = 2;
  fire.iBaseStyle = 3;
  // A negative angle checks the sign on the wire: -1000 is 0xFFFFFC18, sent as 18FCFFFF.
  fire.iAngle = -1000;
  fire.dwLockFishObjID = 5;
  fire.iWildSkillID = 6;
  fire.iShadowCopySkillID = 7;
  CMD_C_Match_Fire matchFire;
  // Only the first field is set, so the expected payload is 08000000 and 24 zero bytes, 28 bytes
  // in all, the same length as the seven words of the plain shot.
  matchFire.dwBulletObjID = 8;
  CMD_C_HitFish hitFish;
  hitFish.dwBulletObjID = 9;
  hitFish.stHit = Hit(10, -1, 2, 3);
  CMD_C_HitBomb hitBomb;
  hitBomb.dwBulletObjID = 9;
  hitBomb.stHit = Hit(10, -1, 2, 3);
  // The further hits follow the main one directly, with no count between them, so one entry here
  // gives kHit twice in the payload.
  hitBomb.stAnotherHit = {Hit(10, -1, 2, 3)};
  CMD_C_UseItemKillFish item;
  item.iItemType = 4;
  item.stHit = Hit(10, -1, 2, 3);
  CMD_C_Lottery lottery;
  lottery.iSelectedIndex = 2;
  CMD_C_SeaRoverKillFish rover;
  rover.stHit = {Hit(10, -1, 2, 3), Hit(10, -1, 2, 3)};
  CMD_C_WarheadGuideKillFish warhead;
  warhead.stHit = Hit(10, -1, 2, 3);
  CMD_C_Robot_Fire robotFire;
  // The chair is a 16-bit field with no padding after it: 3 goes out as 0300 and the next 32-bit
  // word starts at the third byte.
  robotFire.wChair = 3;
  robotFire.iBaseStyle = 2;
  robotFire.iAngle = 45678;
  robotFire.dwLockFishObjID = 5;
  robotFire.iWildSkillID = 201;
  robotFire.iShadowCopySkillID = 301;
  CMD_C_Robot_HitFish robotHit;
  robotHit.wChair = 2;
  robotHit.dwBulletObjID = 9;
  robotHit.stHit = Hit(10, -1, 2, 3);
  CMD_C_RobotHitBomb robotBomb;
  robotBomb.wChair = 2;
  robotBomb.dwBulletObjID = 9;
  robotBomb.stHit = Hit(10, -1, 2, 3);
  robotBomb.stAnotherHit = {Hit(10, -1, 2, 3)};
  CMD_C_CommonLogic logic;
  logic.iAction = 1011;
  logic.sCommonLogicJsIn = "{}";

  struct Case {
    std::function<bool()> request;
    std::uint16_t sub;
    Golden payload;
  };
  // The numbers are little-endian. For example, the laser angle -90000 is 0xFFFEA070 and goes out
  // as 70A0FEFF, and action 1011 is 0x3F3 and goes out as F3030000. An empty Golden means that the
  // request is a bare header with no payload.
  const std::vector<Case> cases = {
      {[&] { return Room().Request_CMD_C_Fire(fire); }, 300,
       H("01000000 02000000 03000000 18FCFFFF 05000000 06000000 07000000")},
      {[&] { return Room().Request_CMD_C_HitFish(hitFish); }, 301, H("09000000") + kHit},
      {[&] { return Room().Request_CMD_C_HitBomb(hitBomb); }, 302, H("09000000") + kHit + kHit},
      {[&] { return Room().Request_CMD_C_CannonLevel(5); }, 303, H("05000000")},
      {[&] { return Room().Request_CMD_C_UseSkill(2, 101); }, 305, H("02000000 65000000")},
      {[&] { return Room().Request_CMD_C_LaserGun_Fire(-90000); }, 306, H("70A0FEFF")},
      {[&] { return Room().Request_CMD_C_DiceFish_Bet(3); }, 308, H("03000000")},
      {[&] { return Room().Request_CMD_C_UseItemKillFish(item); }, 309, H("04000000") + kHit},
      {[&] { return Room().Request_CMD_C_Lottery(lottery); }, 310, H("02000000")},
      {[&] { return Room().Request_CMD_C_LotteryStart(); }, 311, Golden{}},
      {[&] { return Room().Request_CMD_C_OnGameRewardGet(); }, 312, Golden{}},
      {[&] { return Room().Request_CMD_C_BossSummon(8, 9); }, 313, H("08000000 09000000")},
      {[&] { return Room().Request_CMD_C_SearoverSummon(2); }, 314, H("0200")},
      {[&] { return Room().Request_CMD_C_SeaRoverKillFish(rover); }, 315, kHit + kHit},
      {[&] { return Room().Request_CMD_C_MysteriousTurntableStart(); }, 316, Golden{}},
      {[&] { return Room().Request_CMD_C_MysteriousBoxStart(); }, 317, Golden{}},
      {[&] { return Room().Request_CMD_C_MysteriousBoxShake(); }, 318, Golden{}},
      {[&] { return Room().Request_CMD_C_LaserGun_End(); }, 319, Golden{}},
      {[&] { return Room().Request_CMD_C_WarheadGuideKillFish(warhead); }, 320, kHit},
      {[&] { return Room().Request_CMD_C_CommonLogic(logic); }, 399, H("F3030000") + A8("{}")},
      {[&] { return Room().Request_CMD_C_Match_Fire(matchFire); }, 800, H("08000000") + Z(24)},
      {[&] { return Room().Request_CMD_C_Robot_Fire(robotFire); }, 700,
       H("0300 02000000 6EB20000 05000000 C9000000 2D010000")},
      {[&] { return Room().Request_CMD_C_Robot_HitFish(robotHit); }, 701, H("0200 09000000") + kHit},
      {[&] { return Room().Request_CMD_C_Robot_HitBomb(robotBomb); }, 702, H("0200 09000000") + kHit + kHit},
      {[&] { return Room().Request_CMD_C_Robot_CannonLevel(1, 7); }, 703, H("0100 07000000")},
      {[&] { return Room().Request_CMD_C_Robot_LaserGun_Fire(2, 90000); }, 705, H("0200 905F0100")},
      {[&] { return Room().Request_CMD_C_Robot_DiceFish_Bet(3, 0); }, 707, H("0300 00000000")},
      {[&] { return Room().Request_CMD_C_Mutual_Use_Face(1, 2, 3); }, 900, H("0100 0200 0300")},
      // "3。7。hi" in UTF-16LE after the send type.
      {[&] { return Room().Request_CMD_C_Mutual_Chat(0, "hi"); }, 901,
       H("0000") + H("3300 0230 3700 0230 6800 6900")},
  };
  // Each packet is read right after its request, so a request that sent nothing or sent twice is
  // caught at its own case or the one after it.
  for (const auto& c : cases) {
    EXPECT_TRUE(c.request()) << c.sub;
    ExpectSent(c.sub, c.payload);
  }
  // None of these requests logs a call. That includes the common-logic request in its struct form,
  // which, unlike the form with a callback, shows no waiting indicator.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(RoomRequestsTest, PlayingOnlyRequestsAreRefusedBeforePlaying) {
  // The socket is connected, so the state alone is the reason for the refusals below.
  Room().SetStatus(EStatus::Readying);
  const std::vector<std::function<bool()>> playingOnly = {
      [&] { return Room().Request_CMD_C_LotteryStart(); },
      [&] { return Room().Request_CMD_C_OnGameRewardGet(); },
      [&] { return Room().Request_CMD_C_BossSummon(1, 1); },
      [&] { return Room().Request_CMD_C_SearoverSummon(1); },
      [&] { return Room().Request_CMD_C_MysteriousTurntableStart(); },
      [&] { return Room().Request_CMD_C_MysteriousBoxStart(); },
      [&] { return Room().Request_CMD_C_MysteriousBoxShake(); },
  };
  for (std::size_t i = 0; i < playingOnly.size(); ++i) EXPECT_FALSE(playingOnly[i]()) << i;
  // A false return is not enough: the server must also have received nothing from the seven
  // refused requests.
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(30)));
  // A shot has no state condition.
  EXPECT_TRUE(Room().Request_CMD_C_Fire(CMD_C_Fire{}));
  // A default shot is seven 32-bit zeros, 28 bytes.
  ExpectSent(300, Z(28));

  // On a closed socket every request is refused.
  Room().Close();
  // Close leaves the state as something other than Playing, so it is set back by hand. Otherwise
  // the lottery request could be refused for its state and the closed socket would go untested.
  Room().SetStatus(EStatus::Playing);
  EXPECT_FALSE(Room().Request_CMD_C_Fire(CMD_C_Fire{}));
  EXPECT_FALSE(Room().Request_CMD_C_LotteryStart());
}

TEST_F(RoomRequestsTest, HitsInAMatchGroundTakeTheirMatchForm) {
  CMD_C_HitFish hitFish;
  hitFish.dwBulletObjID = 9;
  hitFish.stHit = Hit(10, -1, 2, 3);
  CMD_C_HitBomb bomb;
  bomb.dwBulletObjID = 9;
  bomb.stHit = Hit(10, -1, 2, 3);
  bomb.stAnotherHit = {Hit(11, 0, 0, 0), Hit(12, 1, 1, 1)};
  // Copied before its list is cleared, so the two bombs differ only in their further hits.
  CMD_C_HitBomb lone = bomb;
  lone.stAnotherHit.clear();
  const Golden bombPayload =
      H("09000000") + kHit + H("0B000000") + Z(12) + H("0C000000 01000000 01000000 01000000");

  struct Case {
    int ground;
    std::uint16_t fishSub, bombSub;
  };
  // The match range is 100 to 199 with both ends included. The cases sit on each edge and one step
  // outside it: 99 and 200 already take the ordinary sub ids.
  for (const Case c : {Case{150, 801, 802}, Case{100, 801, 802}, Case{199, 801, 802}, Case{99, 301, 302},
                       Case{200, 301, 302}, Case{0, 301, 302}}) {
    SCOPED_TRACE(c.ground);
    // The ground is looked up at each request, so changing it on a live connection is enough to
    // switch the form.
    RoomPlayPhase::Instance().mGroundID = c.ground;
    ASSERT_TRUE(Room().Request_CMD_C_HitFish(hitFish));
    ExpectSent(c.fishSub, H("09000000") + kHit);
    ASSERT_TRUE(Room().Request_CMD_C_HitBomb(bomb));
    // Only the sub id depends on the ground; the payload is the same in both forms.
    ExpectSent(c.bombSub, bombPayload);
    ASSERT_TRUE(Room().Request_CMD_C_HitBomb(lone));
    // With no further hits the payload ends after the main one, and the sub id is still that of
    // the bomb, not of the single hit.
    ExpectSent(c.bombSub, H("09000000") + kHit);
  }
  // Sending must leave the caller's list as it was; the same bomb is sent again in each round of
  // the loop.
  EXPECT_EQ(bomb.stAnotherHit.size(), 2u);
}

TEST_F(RoomRequestsTest, LaserGunHitsCarryTheFishModelPositions) {
  auto& fishes = ZR_FishManager::Install<FakeFishManager>();
  engine::GameObject& a = engine::GameObject::Create("a");
  // Positions travel as whole hundredths with the rest cut off: 1.239 becomes 123 (7B000000) and
  // 0.019 becomes 1, where rounding would give 124 and 2. -2.5 becomes -250 (06FFFFFF).
  a.SetPosition({1.239f, -2.5f, 0.019f});
  engine::GameObject& b = engine::GameObject::Create("b");
  b.SetPosition({-0.5f, 3.0f, 0});
  fishes.mFish[40].mServerID = 40;
  fishes.mFish[40].mModelTransform = &a;
  fishes.mFish[41].mServerID = 41;
  fishes.mFish[41].mModelTransform = &b;

  ASSERT_TRUE(Room().Request_CMD_C_LaserGun_HitBomb(0, 40));
  ExpectSent(307, H("28000000 7B000000 06FFFFFF 01000000"));
  // The list goes out in the order given, 41 before 40, each fish as its id and three coordinates.
  // The first argument, 0 above and 3 here, doesn't appear in the payload.
  std::vector<const RoomFishHandle*> list = {ToFishHandle(&fishes.mFish[41]), ToFishHandle(&fishes.mFish[40])};
  ASSERT_TRUE(Room().Request_CMD_C_LaserGun_HitBomb(3, list));
  ExpectSent(307, H("29000000 CEFFFFFF 2C010000 00000000") + H("28000000 7B000000 06FFFFFF 01000000"));

  // Object ids are unsigned: one above the signed range reaches the wire as it is.
  fishes.mFish[0x80000001u].mServerID = 0x80000001u;
  fishes.mFish[0x80000001u].mModelTransform = &b;
  ASSERT_TRUE(Room().Request_CMD_C_LaserGun_HitBomb(0, 0x80000001u));
  ExpectSent(307, H("01000080 CEFFFFFF 2C010000 00000000"));

  // A robot seat's hit names its chair before the fish.
  ASSERT_TRUE(Room().Request_CMD_C_Robot_LaserGun_HitBomb(2, 40));
  ExpectSent(706, H("0200 28000000 7B000000 06FFFFFF 01000000"));
  EXPECT_FALSE(Room().Request_CMD_C_Robot_LaserGun_HitBomb(2, 99));  // no such fish

  EXPECT_FALSE(Room().Request_CMD_C_LaserGun_HitBomb(0, std::vector<const RoomFishHandle*>{}));
  EXPECT_FALSE(Room().Request_CMD_C_LaserGun_HitBomb(0, 99));  // no such fish
  // Covers the three refusals above, the robot's included: an unknown fish or an empty list must
  // not leave a partial packet behind.
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(30)));
}

// --- Common logic ---

TEST_F(RoomRequestsTest, CommonLogicRoundTripFoldsTheResultIdToTheWaitingRequest) {
  std::vector<Answer> got;
  // Outside Playing the router returns false and keeps nothing: the callback is neither stored nor
  // called, so the caller is still free to send the action another way.
  EXPECT_FALSE(RoomSocketManager::RouteCommonLogic(1011, "{}", Keep(got)));  // not playing: by HTTP
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));
  EXPECT_TRUE(got.empty());

  Room().SetStatus(EStatus::Playing);
  ASSERT_TRUE(RoomSocketManager::RouteCommonLogic(1011, "{\"ID\":3}", Keep(got)));
  ExpectSent(399, H("F3030000") + A8("{\"ID\":3}"));
  EXPECT_TRUE(Saw("Waiting.ShowWnd"));
  EXPECT_FLOAT_EQ(mWaiting->mLastTimeOut, 100.0f);
  EXPECT_TRUE(mWaiting->mLastDelay);
  // The indicator gets no callback of its own, so whoever replaces or hides it can't end or lose
  // the wait.
  EXPECT_FALSE(mWaiting->mTimeOutCallback);  // the wait ends by the action's own clock
  EXPECT_EQ(Room().HttpCallbacks().count(1011), 1u);

  // The answer carries another id than the request: 3002 belongs to the waiting 1011, and the
  // callback stored under 1011 must receive it.
  ServerAnswers(3002, 7, "{\"r\":2}");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].ok);
  // A real answer reaches the callback with three parameters, a transport failure with one.
  // Callers can tell them apart by this as well as by the ok flag.
  EXPECT_EQ(got[0].size, 3u);
  EXPECT_EQ(got[0].code, 7u);
  EXPECT_EQ(got[0].data, "{\"r\":2}");
  ASSERT_TRUE(mRoom->mCommonLogic);
  // The room phase is given the folded id, not the 3002 that came over the wire.
  EXPECT_EQ(mRoom->mCommonLogic->iAction, 1011);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
  EXPECT_EQ(Calls().back(), "Waiting.HideWnd");
}

TEST_F(RoomRequestsTest, EveryResultIdFoldsToItsRequest) {
  Room().SetStatus(EStatus::Playing);
  // Pairs of received id and waiting id. 3002, 3004 and 3005 all lead to 1011, while ids outside
  // the mapping, such as 3006, stay as they are.
  const std::vector<std::pair<std::int32_t, std::int32_t>> folds = {{3001, 3000}, {3002, 1011}, {3003, 1017},
                                                                    {3004, 1011}, {3005, 1011}, {3000, 3000},
                                                                    {1011, 1011}, {3006, 3006}};
  for (const auto& [received, waiting] : folds) {
    SCOPED_TRACE(received);
    // Lives for one round only, while the stored callback refers to it. The answer in the same
    // round removes that entry before the vector goes.
    std::vector<Answer> got;
    Room().Request_CMD_C_CommonLogic(waiting, "{}", Keep(got));
    ASSERT_TRUE(NextPacket(*mConn));
    Calls().clear();
    ServerAnswers(received, 0, "");
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(mRoom->mCommonLogic->iAction, waiting);
  }
}

// The server may carry out the first request (a purchase): its answer belongs to the first
// caller, and a second request of the same action is refused before it is sent.
TEST_F(RoomRequestsTest, SecondRequestOfAPendingActionIsRefusedUnsent) {
  Room().SetStatus(EStatus::Playing);
  std::vector<Answer> first, second;
  Room().Request_CMD_C_CommonLogic(1011, "{\"n\":1}", Keep(first));
  ExpectSent(399, H("F3030000") + A8("{\"n\":1}"));
  // Cleared so that the check for ShowWnd below speaks of the second request only; the first one
  // did show the indicator.
  Calls().clear();
  Room().Request_CMD_C_CommonLogic(1011, "{\"n\":2}", Keep(second));
  // The refusal arrives inside the request call itself, with no pumping in between, and leaves the
  // first caller's entry in place.
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(second[0].ok);
  EXPECT_EQ(second[0].size, 1u);
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(30)));
  EXPECT_FALSE(Saw("Waiting.ShowWnd"));
  EXPECT_EQ(Room().HttpCallbacks().count(1011), 1u);

  ServerAnswers(1011, 0, "a");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].ok);
  EXPECT_EQ(first[0].data, "a");
  EXPECT_EQ(second.size(), 1u);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
}

TEST_F(RoomRequestsTest, IndicatorStaysUpUntilTheLastPendingAnswer) {
  Room().SetStatus(EStatus::Playing);
  std::vector<Answer> a, b;
  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(a));
  Room().Request_CMD_C_CommonLogic(3000, "{}", Keep(b));
  // Answers may come in another order than the requests. 3001 folds to 3000, so the later request
  // is answered first, and 1011 still holds the indicator up.
  ServerAnswers(3001, 0, "");
  EXPECT_EQ(b.size(), 1u);
  EXPECT_FALSE(Saw("Waiting.HideWnd"));
  EXPECT_TRUE(mWaiting->IsShow());
  ServerAnswers(1011, 0, "");
  EXPECT_EQ(a.size(), 1u);
  EXPECT_TRUE(Saw("Waiting.HideWnd"));
  EXPECT_FALSE(mWaiting->IsShow());
}

// A callback may send its action again at once; the new request then waits for its answer.
TEST_F(RoomRequestsTest, CallbackThatSendsAgainStaysPending) {
  Room().SetStatus(EStatus::Playing);
  int calls = 0;
  // Sends again on its first call only; without the counter every answer would start another
  // request. It captures itself by reference, so it must stay alive until the last answer.
  GLOBAL::Callback again = [&](const GLOBAL::Params&) {
    if (++calls == 1) Room().Request_CMD_C_CommonLogic(1011, "{}", again);
  };
  Room().Request_CMD_C_CommonLogic(1011, "{}", again);
  ServerAnswers(1011, 0, "");
  // The entry has to be removed before its callback runs. If it were still there, the nested
  // request would be refused as pending, and the refusal would call this callback a second time at
  // once.
  EXPECT_EQ(calls, 1);
  // This is the entry of the nested request, so the clean-up of the first answer must not erase it
  // afterwards.
  EXPECT_EQ(Room().HttpCallbacks().count(1011), 1u);
  ServerAnswers(1011, 0, "");
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
}

// No wait is left without an end: an unsent action, a closed or dropped connection and the
// action's own time-out all answer the waiting callbacks with the transport-failure shape.
TEST_F(RoomRequestsTest, WaitsEndInTransportFailure) {
  Room().SetStatus(EStatus::Playing);
  std::vector<Answer> closed, timedOut, dropped, unsent;

  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(closed));
  Room().Request_CMD_C_CommonLogic(1017, "{}", Keep(closed));
  Calls().clear();
  Room().Close();
  // Close answers both waiting callbacks before it returns; nothing is pumped here.
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_FALSE(closed[0].ok || closed[1].ok);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
  EXPECT_TRUE(Saw("Waiting.HideWnd"));

  // Not sent at all: answered at once, nothing stored, no indicator.
  Room().SetStatus(EStatus::Playing);
  Calls().clear();
  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(unsent));
  ASSERT_EQ(unsent.size(), 1u);
  EXPECT_FALSE(unsent[0].ok);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
  EXPECT_FALSE(Saw("Waiting.ShowWnd"));
  // Takes the same failure path with a null callback, which must be skipped and not called.
  Room().Request_CMD_C_CommonLogic(1011, "{}", nullptr);  // no callback: nothing to tell

  // The server stays connected but silent: the action's own clock ends the wait.
  Room().Connect("127.0.0.1", mServer.Port());
  // A new server end is needed: mConn belongs to the connection closed above.
  auto conn = AcceptClient();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
  Room().SetStatus(EStatus::Playing);
  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(timedOut));
  // Moves the engine clock just past the limit without real waiting. The wait ends in the Update
  // that follows, which compares the clock with the action's start.
  engine::Engine::Tick(RoomSocketManager::COMMON_LOGIC_WAIT + 0.1);
  NetworkManager::Instance().Update();
  ASSERT_EQ(timedOut.size(), 1u);
  EXPECT_FALSE(timedOut[0].ok);
  EXPECT_FALSE(mWaiting->IsShow());
  EXPECT_EQ(Room().Status(), EStatus::Playing);  // the connection itself stays

  // The server drops the connection.
  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(dropped));
  conn->Close();
  // The state goes to None when the manager handles the shut, and by then the waiting callback
  // must have been answered.
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::None; }));
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_FALSE(dropped[0].ok);
}

// Each action ends after its own time-out, whatever other callers do with the waiting
// indicator meanwhile; an answer that comes after the time-out reaches the room phase only.
TEST_F(RoomRequestsTest, ASilentServerEndsEachActionAfterItsOwnTimeOut) {
  Room().SetStatus(EStatus::Playing);
  // With W as the limit, 1011 starts at 0 and 3000 at W/2. The checks fall at W - 0.1, where both
  // still wait, at W + 0.1, where only 1011 has ended, and at 1.5 W + 0.1, where 3000 has ended
  // too.
  const double wait = RoomSocketManager::COMMON_LOGIC_WAIT;
  std::vector<Answer> early, late;
  Room().Request_CMD_C_CommonLogic(1011, "{}", Keep(early));
  engine::Engine::Tick(wait / 2);
  Room().Request_CMD_C_CommonLogic(3000, "{}", Keep(late));
  ASSERT_TRUE(NextPacket(*mConn));
  ASSERT_TRUE(NextPacket(*mConn));
  // Other callers take the indicator over and drop it.
  mWaiting->ShowWnd(5, false, [] { Called("other time-out"); });
  // Hiding and showing the indicator from elsewhere must neither end a wait nor restart its clock.
  mWaiting->HideWnd();
  mWaiting->ShowWnd(5, false, nullptr);
  Calls().clear();

  engine::Engine::Tick(wait / 2 - 0.1);
  NetworkManager::Instance().Update();
  EXPECT_TRUE(early.empty());
  engine::Engine::Tick(0.2);
  NetworkManager::Instance().Update();
  ASSERT_EQ(early.size(), 1u);
  EXPECT_FALSE(early[0].ok);
  EXPECT_EQ(early[0].size, 1u);
  EXPECT_TRUE(late.empty());
  EXPECT_EQ(Room().HttpCallbacks().count(1011), 0u);
  EXPECT_EQ(Room().HttpCallbacks().count(3000), 1u);
  EXPECT_FALSE(Saw("Waiting.HideWnd"));  // one action still waits

  ServerAnswers(1011, 0, "late");  // after its time-out: the room phase still hears it
  // The entry went with the time-out, so the late answer finds no callback and the caller isn't
  // told twice.
  EXPECT_EQ(early.size(), 1u);
  EXPECT_EQ(mRoom->mCommonLogic->sCommonLogicJsOut, "late");

  // Brings the second request to W + 0.1 after its own start: W/2 - 0.1, then 0.2, then W/2.
  engine::Engine::Tick(wait / 2);
  NetworkManager::Instance().Update();
  ASSERT_EQ(late.size(), 1u);
  EXPECT_FALSE(late[0].ok);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
  EXPECT_EQ(Calls().back(), "Waiting.HideWnd");
  EXPECT_FALSE(Saw("other time-out"));
}

}  // namespace
}  // namespace tcptest
