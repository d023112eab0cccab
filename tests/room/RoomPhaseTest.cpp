/*
 * Drives the room phase from a test that plays both lobby and room server over loopback sockets,
 * while the client advances frame by frame on a manual clock. SetUp swaps a set of singletons for
 * recorders, starts the entry object and fills the tables. The entry helpers then run in the order
 * WalkToPlay chains them, because each relies on the connection or phase state left by the one
 * before. Recorded calls collect in the shared Calls() log, which Only filters by prefix.
 */
#include "RoomPhaseTest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "devtools/ZR_IPPingTest.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Ping.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace roomtest {

namespace {

// The start-up update stays where it is: these cases begin after it.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// Runs the phase once per frame after the entry object, as the entry object does while playing.
class PhaseDriver : public engine::Cloneable<PhaseDriver> {
 public:
  void Update() override { RoomPlayPhase::Instance().Update(); }
};

// A ping that stays pending for good. The starter set in SetUp hands one out for every address, so
// no case depends on a real echo or its timing.
class SilentPing : public engine::Ping {
 public:
  bool isDone() override { return false; }
  int time() const override { return -1; }
};

}  // namespace

void RoomPhaseTest::SetUp() {
  SocketManagerTest::SetUp();
  widgets::InstallToolkit();
  // mkdtemp writes the generated name over the X characters, so this has to be a writable array
  // and not a pointer to a literal.
  char templ[] = "/tmp/roomphase-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::Ping::SetStarter([](const std::string&) { return std::make_unique<SilentPing>(); });

  // The phase and the recorders are installed before the entry object is created, so that its
  // first frame already meets them.
  TestPhase& phase = RoomPlayPhase::Install<TestPhase>();
  phase.mRoom = &mRecRoom;
  // The suffix keeps whether the message box was showing at the moment of the callback, which
  // could no longer be told afterwards. Both forms begin with "OutCallback", so a prefix match
  // finds either.
  phase.mOutCallback = [](const GLOBAL::Params&) {
    Called(std::string("OutCallback") + (SysMessageWnd::Instance().isShow() ? "+box" : ""));
  };
  ZR_VersionManager::Install<StillVersion>();
  mPath = &ZR_PathManager::Install<RecPath>();
  mLogin = &LoginWndController::Install<RecLogin>();
  // The name passed here becomes the prefix in the log, as in "Fish.Clear" or "Fish.Update".
  ZR_FishManager::Install<RecManager<ZR_FishManager>>("Fish");
  ZR_BuffManager::Install<RecManager<ZR_BuffManager>>("Buff");
  ZR_ShoalManager::Install<RecManager<ZR_ShoalManager>>("Shoal");
  ZR_BulletManager::Install<RecBullets>();
  BigTurntableManager::Install<RecManager<BigTurntableManager>>("BigTurntable");
  DrillEffectManager::Install<RecManager<DrillEffectManager>>("Drill");
  ZR_BulletEffectManager::Install<RecManager<ZR_BulletEffectManager>>("BulletEffect");
  GroundChatWndController::Install<RecChat>();
  GroundFaceEffectWndController::Install<RecFace>();

  GLOBAL::ShowSplashCompeny = false;
  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  entry.AddComponent<ZR_IPPingTest>();
  entry.AddComponent<PhaseDriver>();
  Step();  // the entry object starts
  ASSERT_EQ(SceneMain::Instance(), mMain);

  // The resource manager installed its own table source on start; this one stands in for it.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    // A table the case has not filled is reported as absent, not as an empty one.
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  std::vector<ZR_StringCfg> texts = {{3, "", "kicked out"},
                                     {300, "", "link lost"},
                                     {303, "", "entering failed"},
                                     {304, "", "logged in elsewhere"}};
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
  ZR_StringCfgManager::Instance().LoadTable();
  Grounds({{kGround, 1}});
  // Drops what the set-up itself recorded, so a case sees only the calls it causes.
  Calls().clear();
}

void RoomPhaseTest::TearDown() {
  SocketManagerTest::TearDown();
  // The source lambda captures this fixture, so it must not outlive it.
  TableParser::SetSource({});
  engine::Ping::SetStarter({});
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the teardown.
  fs::remove_all(mRoot, ec);
}

void RoomPhaseTest::Grounds(const std::map<int, int>& rows) {
  std::vector<ZR_GroundCfg> table;
  for (const auto& [id, type] : rows) {
    ZR_GroundCfg row;
    row.GroundID = id;
    row.GroundType = type;
    table.push_back(row);
  }
  // Replaces the whole stored table, so a case has to pass every row it still needs, including
  // kGround from SetUp.
  mTables[ZR_GroundCfgManager::TABLE_NAME] = ZR_GroundCfg::Schema().EncodeTable(table);
  ZR_GroundCfgManager::Instance().LoadTable();
}

void RoomPhaseTest::StepFor(double seconds) {
  // Rounds to whole frames: 1.0 s is 8 frames, while 0.3 s is 2.4 frames and runs 2, moving the
  // clock by 0.25 s.
  const int frames = static_cast<int>(std::lround(seconds / kDt));
  for (int i = 0; i < frames; ++i) Step();
}

bool RoomPhaseTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  // The frame limit bounds manual time (4000 frames are 500 s) and this deadline bounds real time,
  // so a peer that never answers fails the wait after about 5 s.
  const auto deadline = tcptest::Clock::now() + std::chrono::seconds(5);
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before the first frame too, so a condition that already holds leaves the clock
    // untouched.
    if (pred()) return true;
    Step();
    if (pred()) return true;
    if (tcptest::Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pred();
}

std::optional<tcptest::Plain> RoomPhaseTest::NextFrom(Connection& conn) {
  // Polls with a zero wait because the client only moves when Step runs; blocking on the read here
  // would stop the frames that send the packet.
  if (!StepUntil([&] { return !conn.Quiet(std::chrono::milliseconds(0)); })) return std::nullopt;
  return NextPacket(conn);
}

void RoomPhaseTest::BeginEntry(int groundID) { Phase().QueryUserPos(groundID); }

std::optional<std::int32_t> RoomPhaseTest::AcceptHall() {
  mHall = AcceptClient();
  if (!mHall) return std::nullopt;
  auto request = NextFrom(*mHall);
  if (!request || request->mainID != 300 || request->subID != 102) return std::nullopt;
  CMD_DispatchPos asked;
  if (!asked.Bytes2Value(request->payload, 0)) return std::nullopt;
  return asked.iGroundID;
}

CMD_DispatchPosResult RoomPhaseTest::Result(std::uint16_t chair, int groundID) const {
  CMD_DispatchPosResult r;
  r.wTableID = kTable;
  r.wChairID = chair;
  r.dwUserID = kMe;
  r.iGroundID = groundID;
  r.wServerID = 9;
  r.wServerPort = mRoomServer.Port();
  r.szServerAddr = "127.0.0.1";
  return r;
}

void RoomPhaseTest::Dispatch(const CMD_DispatchPosResult& result) {
  // ASSERT macros need a void function, and a failure ends only this call, not the helper that
  // called it.
  ASSERT_TRUE(mHall);
  ASSERT_TRUE(mHall->Write(Packet(300, 152, result)));
}

bool RoomPhaseTest::AcceptRoom() {
  if (!StepUntil([&] { return RoomLink().Status() != RoomStatus::None; })) return false;
  mRoomConn = mRoomServer.Accept();
  // These 136 bytes come ahead of the first packet and must be consumed, or NextFrom would start
  // reading at the wrong offset.
  if (!mRoomConn || !mRoomConn->ReadExact(136)) return false;
  auto logon = NextFrom(*mRoomConn);
  return logon && logon->mainID == 1 && logon->subID == 1;
}

bool RoomPhaseTest::AnswerLogon() {
  // WriteRoom returns false when there is no room link, so the dereference below is reached only
  // with one.
  if (!WriteRoom(1, 102, CMD_GR_LogonFinish{})) return false;
  auto sit = NextFrom(*mRoomConn);
  return sit && sit->mainID == 3 && sit->subID == 3;
}

bool RoomPhaseTest::AnswerSit() {
  if (!WriteRoom(3, 102, OwnStatus(US_SIT))) return false;
  return StepUntil([&] { return Phase().mStatus == PlayStatus::WAIT_ROOM; });
}

bool RoomPhaseTest::FinishLoad() {
  mRecRoom.mLoadComplete = true;
  // Needs the link from AcceptRoom; unlike the two steps before, nothing here checks for it.
  auto option = NextFrom(*mRoomConn);
  return option && option->mainID == 100 && option->subID == 1;
}

bool RoomPhaseTest::SendScene() {
  if (!WriteRoom(100, 101, CMD_S_GameScene{})) return false;
  return StepUntil([&] { return Phase().mStatus == PlayStatus::PLAY_ROOM; });
}

bool RoomPhaseTest::WalkToPlay() {
  BeginEntry();
  // An empty optional also compares unequal to kGround, so a failed accept and a wrong ground both
  // stop the walk.
  if (AcceptHall() != kGround) return false;
  Dispatch(Result());
  return AcceptRoom() && AnswerLogon() && AnswerSit() && FinishLoad() && SendScene();
}

CMD_GR_UserStatus RoomPhaseTest::OwnStatus(std::uint8_t status, std::uint16_t chair) const {
  CMD_GR_UserStatus s;
  s.dwUserID = kMe;
  s.UserStatus.wTableID = kTable;
  s.UserStatus.wChairID = chair;
  s.UserStatus.cbUserStatus = status;
  return s;
}

std::string RoomPhaseTest::BoxText() const {
  if (!SysMessageWnd::Instance().isShow()) return "";
  return SysMessageWndController::Instance().mMsg.content;
}

std::vector<std::string> RoomPhaseTest::Only(std::initializer_list<const char*> prefixes) const {
  std::vector<std::string> out;
  for (const auto& c : Calls())
    for (const char* p : prefixes)
      if (c.rfind(p, 0) == 0) {
        out.push_back(c);
        // Adds a call once even if several prefixes fit: "Room.Enter" appears a single time for
        // the prefixes "Room." and "Room.Enter".
        break;
      }
  return out;
}

}  // namespace roomtest
