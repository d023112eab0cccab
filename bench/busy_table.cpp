// A busy table: the client in a room of the classic class, all four seats taken. The player
// fires one shot every frame and three robot seats this client drives fire by themselves; fish
// are born in the sample groups along the sample paths and live through the real fish, shoal
// and buff managers; bullets bounce off the screen's edges and test their hits; catches and
// drops reach the HUD. It runs headless on the manual clock at 60 frames a second.
//
// The client gets to the table through the local test server on loopback (visitor login, the
// lobby, the seat query, the room's logon and sync). Once it plays, the room socket is replaced
// by one that answers in-process with the test server's own table (testserver::TableState):
// shots are echoed with their bullet ids, hits are decided and caught, every tenth catch drops
// items, and groups are born whenever the table holds fewer live fish than the case asks for.
//
// The time of a frame is the client's alone: the time spent inside the stand-in server (its
// table, the records it writes) is taken out, and so are its heap allocations. Allocations are
// counted on the main thread only, every one of them: the C allocator's entry points (malloc,
// calloc, realloc, the aligned forms) are interposed in this program, and every form of
// operator new, the aligned ones included, goes through them. Counters: fish and bullets on the table (mean),
// allocations per frame, catches per second, the colliders the rays are cast against, and at
// 300 fish the process's peak resident memory (VmHWM) and its resident memory now (VmRSS), in
// MB (the in-process test server and its resources included), the latter split into the
// process's own pages (RssAnon) and those of the program's and libraries' files (RssFile).
//
// What the downloaded bundles would bring (fish models, the cannons' bullet, muzzle and net
// effects with their recycling, death effects, sounds) is written as plain stand-ins into a
// copy of the built-in data, and the battle scene's cameras are placed as a room scene has them.
//
// For profiling: FISH_BENCH_ALLOC_TRACE=1 prints the call sites of every 64th counted
// allocation (=N: of every Nth), FISH_BENCH_LIVE_TRACE=1 those of the sampled allocations still
// held at the end of a long run, as program offsets for addr2line; FISH_BENCH_VERBOSE=1 prints
// the client's log.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it.
#include "testserver/TestServer.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_BigTurntableConfig.h"
#include "tables/ZR_GroundMusicConfig.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishTypeCfg.h"
#include "engine/BoxCollider.h"
#include "fx/SoundManager.h"
#include "render/FrameRenderer.h"
#include "engine/Camera.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "lobby/MainWndController.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "net/tcp/NetworkManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/RobotManager.h"
#include "room/RoomBattleScene.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathManager.h"
#include "shop/QX_WebView.h"
#include "testserver/TableRules.h"
#include "testserver/TableState.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace {

// Allocations are counted on the thread that sets this, while it is set.
thread_local bool tCounting = false;
long gAllocations = 0;

}  // namespace

namespace {
// FISH_BENCH_ALLOC_TRACE=1: every 64th counted allocation's return addresses, as offsets into
// the program for addr2line (or into a library, after its name), go to stderr (=N for N above
// 1: every Nth).
bool gTrace = false;
long gTraceEvery = 64;
thread_local bool tInTrace = false;
extern "C" char __executable_start;
// FISH_BENCH_LIVE_TRACE=1: the sampled allocations still held at the end, by call site.
bool gLive = false;
struct LiveEntry {
  void* p;
  void* frames[10];
  int n;
};
constexpr std::size_t kLiveSlots = 1 << 18;
LiveEntry* gLiveTable = nullptr;
// One return address after the line's first len characters: an offset into the program, or
// into a library as "libname+offset".
int Frame(char* line, int len, void* frame) {
  Dl_info info{};
  if (dladdr(frame, &info) && info.dli_fbase && info.dli_fbase != &__executable_start && info.dli_fname) {
    const char* name = std::strrchr(info.dli_fname, '/');
    const int n = std::snprintf(line + len, 64, " %s+%lx", name ? name + 1 : info.dli_fname,
                                static_cast<unsigned long>(static_cast<char*>(frame) -
                                                           static_cast<char*>(info.dli_fbase)));
    return len + std::clamp(n, 0, 63);
  }
  const int n = std::snprintf(line + len, 24, " %lx",
                              static_cast<unsigned long>(static_cast<char*>(frame) - &__executable_start));
  return len + std::clamp(n, 0, 23);
}
void LiveAdd(void* p) {
  if (!gLive || tInTrace || !tCounting || (gAllocations & 15) != 0) return;
  tInTrace = true;
  std::size_t h = (reinterpret_cast<std::uintptr_t>(p) >> 4) & (kLiveSlots - 1);
  for (std::size_t i = 0; i < 64; ++i, h = (h + 1) & (kLiveSlots - 1))
    if (!gLiveTable[h].p) {
      gLiveTable[h].p = p;
      gLiveTable[h].n = backtrace(gLiveTable[h].frames, 10);
      break;
    }
  tInTrace = false;
}
void LiveRemove(void* p) {
  if (!gLive || !p) return;
  std::size_t h = (reinterpret_cast<std::uintptr_t>(p) >> 4) & (kLiveSlots - 1);
  for (std::size_t i = 0; i < 64; ++i, h = (h + 1) & (kLiveSlots - 1))
    if (gLiveTable[h].p == p) {
      gLiveTable[h].p = nullptr;
      return;
    }
}
void LiveDump() {
  if (!gLive) return;
  gLive = false;
  for (std::size_t i = 0; i < kLiveSlots; ++i) {
    if (!gLiveTable[i].p) continue;
    char line[768];
    int len = std::snprintf(line, sizeof line, "alloc");
    for (int k = 1; k < gLiveTable[i].n && len < 700; ++k) len = Frame(line, len, gLiveTable[i].frames[k]);
    line[len++] = '\n';
    ::write(2, line, len);
  }
}
void Trace() {
  if (!gTrace || tInTrace || gAllocations % gTraceEvery != 0) return;
  tInTrace = true;
  void* frames[16];
  const int n = backtrace(frames, 16);
  char line[768];
  int len = std::snprintf(line, sizeof line, "alloc");
  for (int i = 1; i < n && len < 700; ++i) len = Frame(line, len, frames[i]);
  line[len++] = '\n';
  ::write(2, line, len);
  tInTrace = false;
}
}  // namespace

// Every heap allocation of the program goes through the C allocator's entry points below
// (the C library's own calls to malloc among them: strdup, fopen, ...), and every form of
// operator new goes to them; each call that obtains memory is counted once there.
// In a sanitizer build the sanitizer's runtime owns the C allocator: there only operator new
// is counted (the figures come from the Release build of scripts/bench).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
namespace {
void Counted() {
  if (tCounting && !tInTrace) {
    ++gAllocations;
    Trace();
  }
}
void* CountedMalloc(std::size_t size) {
  Counted();
  return std::malloc(size);
}
void* CountedAligned(std::size_t alignment, std::size_t size) {
  Counted();
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
}  // namespace
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);
void __libc_free(void*);
}

namespace {
void Counted() {
  if (tCounting && !tInTrace) {
    ++gAllocations;
    Trace();
  }
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
  Counted();
  void* p = __libc_malloc(size);
  LiveAdd(p);
  return p;
}
void* calloc(std::size_t n, std::size_t size) {
  Counted();
  void* p = __libc_calloc(n, size);
  LiveAdd(p);
  return p;
}
// A realloc that may move the block is an allocation; one that frees it (size 0) is not.
void* realloc(void* old, std::size_t size) {
  if (size != 0) Counted();
  LiveRemove(old);
  void* p = __libc_realloc(old, size);
  if (size != 0) LiveAdd(p);
  return p;
}
void* reallocarray(void* old, std::size_t n, std::size_t size) {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(n, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(old, bytes);
}
void* memalign(std::size_t alignment, std::size_t size) {
  Counted();
  void* p = __libc_memalign(alignment, size);
  LiveAdd(p);
  return p;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0) return EINVAL;
  void* p = memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t size) {
  Counted();
  return __libc_valloc(size);
}
void* pvalloc(std::size_t size) {
  Counted();
  return __libc_pvalloc(size);
}
void free(void* p) {
  LiveRemove(p);
  __libc_free(p);
}
}

namespace {
void* CountedMalloc(std::size_t size) { return malloc(size); }
void* CountedAligned(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
}  // namespace
#endif

void* operator new(std::size_t size) {
  if (void* p = CountedMalloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size ? size : 1); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  const auto a = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (void* p = CountedAligned(a, size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return CountedAligned(std::max(static_cast<std::size_t>(alignment), sizeof(void*)), size ? size : 1);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, alignment, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Map = NetRoomCmdMapping;
using testserver::TableOut;
using testserver::TableState;

constexpr double kDt = 1.0 / 60;
constexpr int kClassicGround = 1;
constexpr std::int64_t kCoins = 1'000'000'000;

// A fish model: a collider to be hit and the animation states a fish plays.
constexpr const char* kFishModel = R"({
  "name": "Fish", "tag": "Fish",
  "components": [{"kind": "BoxCollider", "size": [2, 1, 1]}],
  "children": [{"name": "Body", "components": [{"kind": "Animator", "defaultState": "Swim", "states": [
    {"name": "Swim", "length": 1, "loop": true}, {"name": "Attack", "length": 1.5}, {"name": "Dead", "length": 1}]}]}]
})";

// An effect: an object with one child, shown and recycled by its pool. The muzzle-fire and net
// effects carry the components that hand them back to their pools, as their templates do.
constexpr const char* kEffectModel = R"({"name": "Effect", "children": [{"name": "Body"}]})";
constexpr const char* kFireModel = R"({"name": "Fire",
  "components": [{"kind": "ZR_BulletFireRecycle", "ShowTime": 0.2}], "children": [{"name": "Body"}]})";
constexpr const char* kNetModel = R"({"name": "Net",
  "components": [{"kind": "ZR_BulletNetRecycle", "ShowTime": 0.5}], "children": [{"name": "Body"}]})";

// Time spent in the stand-in server, taken out of the frames.
Clock::duration gServerTime{};

// Marks the stand-in server's work: its time is summed apart and its allocations not counted.
class ServerSide {
 public:
  ServerSide() : mCounting(tCounting), mStart(Clock::now()) { tCounting = false; }
  ~ServerSide() {
    tCounting = mCounting;
    gServerTime += Clock::now() - mStart;
  }

 private:
  bool mCounting;
  Clock::time_point mStart;
};

RoomPlayer* Seat(std::uint16_t chair) {
  auto* room = dynamic_cast<BaseRoom*>(RoomPlayPhase::Instance().mCurrentRoom);
  return room ? room->Player(chair) : nullptr;
}

// Parses a record as the room socket does and hands it to the room phase.
template <class T>
void ToPhase(std::span<const std::uint8_t> data, void (RoomPlayPhase::*op)(const T&)) {
  ZR_NetDecode<T>(data, [op](const T& cmd) { (RoomPlayPhase::Instance().*op)(cmd); });
}

// The room socket answered in-process by one table of the test server. The records the table
// addresses to this client's chair arrive at the next frame, as over a connection; those for
// the robot seats only feed their bullet ids.
class TableSocket : public RoomSocketManager {
 public:
  TableSocket(std::uint16_t myChair, testserver::TableSettings settings, testserver::TableRules rules)
      : mMyChair(myChair), mTable(0, std::move(settings), std::move(rules), Now()) {
    SetStatus(EStatus::Playing);
  }

  // Seats the player and three robots; the client's own seat is already on its table, so of
  // the records for it only the bullet ids and the robots' arrivals go through.
  bool Seat() {
    ServerSide server;
    TableOut out;
    testserver::SeatUser me;
    me.userID = PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mUserID : 1;
    me.nickName = "Player";
    me.fishCoin = kCoins;
    if (!mTable.Sit(mMyChair, me, out)) return false;
    out.clear();
    mTable.GameOption(mMyChair, Now(), out);
    for (auto& send : out)
      if (send.subID == Map::SUB_S_BULLET_ID && send.mainID == Map::MDM_GF_GAME)
        mInbox.push_back(std::move(send));
    out.clear();
    for (std::uint16_t chair = 0; chair < TableState::CHAIRS; ++chair) {
      if (chair == mMyChair) continue;
      testserver::SeatUser robot;
      robot.userID = 9000 + chair;
      robot.gameID = 9000 + chair;
      robot.nickName = "Robot" + std::to_string(chair);
      robot.fishCoin = kCoins;
      if (!mTable.Sit(chair, robot, out)) return false;
      mTable.GameOption(chair, Now(), out);
    }
    Route(out);
    return true;
  }

  // Births up to the live fish asked for: one group a frame while the table holds fewer.
  void KeepFish(std::size_t wanted) {
    ServerSide server;
    std::size_t alive = 0;
    for (const ZR_Fish* f : ZR_FishManager::Instance().FishList())
      if (f && !f->IsDead()) ++alive;
    mOut.clear();
    if (alive < wanted) mTable.Advance(Now(), mOut);
    Route(mOut);
  }

  void Update() override {
    // Taken out first: a record may make the client send again.
    mDelivering.swap(mInbox);
    for (const testserver::TableSend& send : mDelivering) Deliver(send);
    {
      ServerSide server;
      mDelivering.clear();
    }
  }

  bool Request_CMD_C_Fire(const CMD_C_Fire& cmd) override { return Send(mMyChair, cmd); }
  bool Request_CMD_C_HitFish(const CMD_C_HitFish& cmd) override { return Send(mMyChair, cmd); }
  bool Request_CMD_C_HitBomb(const CMD_C_HitBomb& cmd) override { return Send(mMyChair, cmd); }
  bool Request_CMD_C_CannonLevel(std::int32_t level) override {
    CMD_C_CannonLevel cmd;
    cmd.iCannonLevel = level;
    return Send(mMyChair, cmd);
  }
  // A robot's shot takes the next bullet id the table issued to its seat.
  bool Request_CMD_C_Robot_Fire(const CMD_C_Robot_Fire& cmd) override {
    if (cmd.wChair >= TableState::CHAIRS || cmd.wChair == mMyChair) return false;
    std::deque<std::uint32_t>& ids = mRobotIDs[cmd.wChair];
    if (ids.empty()) return false;
    CMD_C_Fire fire;
    fire.dwBulletObjID = ids.front();
    fire.iCannonIndex = mRobotLevel[cmd.wChair];
    fire.iBaseStyle = cmd.iBaseStyle;
    fire.iAngle = cmd.iAngle;
    fire.dwLockFishObjID = cmd.dwLockFishObjID;
    fire.iWildSkillID = cmd.iWildSkillID;
    fire.iShadowCopySkillID = cmd.iShadowCopySkillID;
    {
      ServerSide server;
      ids.pop_front();
    }
    return Send(cmd.wChair, fire);
  }
  bool Request_CMD_C_Robot_HitFish(const CMD_C_Robot_HitFish& cmd) override {
    CMD_C_HitFish hit;
    hit.dwBulletObjID = cmd.dwBulletObjID;
    hit.stHit = cmd.stHit;
    return Send(cmd.wChair, hit);
  }
  bool Request_CMD_C_Robot_HitBomb(const CMD_C_RobotHitBomb& cmd) override {
    CMD_C_HitBomb hit;
    hit.dwBulletObjID = cmd.dwBulletObjID;
    hit.stHit = cmd.stHit;
    hit.stAnotherHit = cmd.stAnotherHit;
    return Send(cmd.wChair, hit);
  }
  bool Request_CMD_C_Robot_CannonLevel(std::uint16_t chair, std::int32_t level) override {
    if (chair >= TableState::CHAIRS) return false;
    mRobotLevel[chair] = level;
    CMD_C_CannonLevel cmd;
    cmd.iCannonLevel = level;
    return Send(chair, cmd);
  }
  bool Request_SUB_C_PING_CLIENT() override { return true; }
  bool Request_CMD_C_OnGameRewardGet() override { return Send(mMyChair, CMD_C_OnGameRewardGet{}); }

  int Catches() const { return mTable.Catches(); }

 private:
  static std::int64_t Now() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

  // The record's bytes as the client's room socket writes them (into a kept buffer), received
  // by the table.
  template <class T>
  bool Send(std::uint16_t chair, const T& cmd) {
    if (!cmd.WriteBytes(mSendBytes)) return false;
    ServerSide server;
    mOut.clear();
    mTable.Receive(chair, T::SUB_ID, mSendBytes, Now(), mOut);
    Route(mOut);
    return true;
  }

  // Server side: the records for this client wait for the next frame; a robot seat's bullet
  // ids join its queue.
  void Route(TableOut& out) {
    for (testserver::TableSend& send : out) {
      if (send.chair == mMyChair) {
        mInbox.push_back(std::move(send));
        continue;
      }
      if (send.mainID != Map::MDM_GF_GAME || send.subID != Map::SUB_S_BULLET_ID) continue;
      CMD_S_BulletID ids;
      if (!ids.Bytes2Value(send.payload, 0)) continue;
      std::deque<std::uint32_t>& queue = mRobotIDs[send.chair];
      if (!ids.bAdd) queue.clear();
      queue.insert(queue.end(), ids.dwCache.begin(), ids.dwCache.end());
    }
    out.clear();
  }

  // Client side: what the room socket's dispatch does with each record.
  static void Deliver(const testserver::TableSend& send) {
    const std::span<const std::uint8_t> data(send.payload);
    if (send.mainID == Map::MDM_GR_USER) {
      if (send.subID == Map::SUB_GR_USER_ENTER) ToPhase(data, &RoomPlayPhase::GR_UserEnter);
      if (send.subID == Map::SUB_GR_USER_STATUS) ToPhase(data, &RoomPlayPhase::GR_UserStatus);
      return;
    }
    if (send.mainID != Map::MDM_GF_GAME) return;
    switch (send.subID) {
      case Map::SUB_S_FIRE:
        return ToPhase(data, &RoomPlayPhase::S_Fire);
      case Map::SUB_S_CATCH:
        return ToPhase(data, &RoomPlayPhase::S_Catch);
      case Map::SUB_S_BOMB:
        return ToPhase(data, &RoomPlayPhase::S_Bomb);
      case Map::SUB_S_CANNON_LEVEL:
        return ToPhase(data, &RoomPlayPhase::S_CannonIndex);
      case Map::SUB_S_BULLET_ID:
        return ToPhase(data, &RoomPlayPhase::S_BulletID);
      case Map::SUB_S_USERDATA_SYNC:
        return ToPhase(data, &RoomPlayPhase::S_OnUserDataSync);
      case Map::SUB_S_DROP_ITEM:
        return ToPhase(data, &RoomPlayPhase::S_DropItem);
      case Map::SUB_S_FISH_BORN:
        return ToPhase(data, &RoomPlayPhase::S_FishBorn);
      case Map::SUB_S_FISH_SHOAL:
        return ToPhase(data, &RoomPlayPhase::S_FishShoal);
      case Map::SUB_S_GAME_STAGE:
        return ToPhase(data, &RoomPlayPhase::S_GameStage);
      default:
        return;
    }
  }

  std::uint16_t mMyChair;
  TableState mTable;
  TableOut mOut;
  ZR_NetBytes mSendBytes;
  std::vector<testserver::TableSend> mInbox;
  std::vector<testserver::TableSend> mDelivering;
  std::array<std::deque<std::uint32_t>, TableState::CHAIRS> mRobotIDs;
  std::array<std::int32_t, TableState::CHAIRS> mRobotLevel{1, 1, 1, 1};
};

// Counts the lobby's showings: the login has ended once it shows.
class LobbyShown : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    ++mShown;
    MainWndController::ShowWnd(std::move(callback));
  }
  int mShown = 0;
};

bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

// Frames until pred holds, bounded by 30 s of real time; the server thread gets a moment
// between frames.
bool RunUntil(const std::function<bool()>& pred) {
  const auto end = Clock::now() + std::chrono::seconds(30);
  while (!pred()) {
    if (Clock::now() > end) return false;
    engine::Engine::Tick(kDt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool ClickWhenShown(const std::string& path) {
  return RunUntil([&] { return Shows(path) && widgets::Click(path); });
}

// The client seated at a classic table, once per process (the engine's world is global).
class Table {
 public:
  static Table& Get() {
    static Table* table = new Table();
    return *table;
  }

  bool ok = false;
  std::string error;
  TableSocket* socket = nullptr;
  std::uint16_t myChair = 0;

  // One frame: births as the count asks, the player's shot, then the frame itself.
  void Frame(std::size_t fish) {
    socket->KeepFish(fish);
    if (RoomPlayer* me = Seat(myChair)) me->Fire(false);
    engine::Engine::Tick(kDt);
  }

  std::size_t LiveFish() const {
    std::size_t alive = 0;
    for (const ZR_Fish* f : ZR_FishManager::Instance().FishList())
      if (f && !f->IsDead()) ++alive;
    return alive;
  }

 private:
  Table() {
    if (std::getenv("FISH_BENCH_VERBOSE")) engine::SetLogVerbose(true);
    ok = Setup();
    if (!ok) std::fprintf(stderr, "busy table: %s\n", error.c_str());
  }

  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }

  bool Setup() {
    std::string pattern = (fs::temp_directory_path() / "fishbench-table-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return Fail("no temporary folder");
    mRoot = pattern;
    // The table lives as long as the process: its folder goes when the process ends.
    static fs::path root;
    root = mRoot;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(root, ec);
    });
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = fs::path(FISH_BINARY_DIR) / "resources";
    options.room.table.seed = 7;
    // The server's own tables stay still: once seated, the client plays against the table
    // of the stand-in socket.
    options.room.tick = std::chrono::milliseconds(0);
    if (!mServer.Start(options, error)) return false;
    mServer.RunInBackground();

    widgets::InstallToolkit();
    // The scenes the program registers: the login's empty one and the room's battle scene
    // with its cameras.
    engine::SceneManager::RegisterScene("Empty", [] {});
    RoomBattleScene::Register();
    engine::Files::SetDataDir((mRoot / "data").string());
    std::error_code ec;
    fs::copy(fs::path(FISH_BINARY_DIR) / "builtin", mRoot / "builtin", fs::copy_options::recursive, ec);
    if (ec) return Fail("copy of the built-in data: " + ec.message());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::DeviceServices::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::DeviceServices::SetBrowserOpener((mRoot / "no-such-opener").string());
    GLOBAL::ShowSplashCompeny = false;
    GLOBAL::MashineID = "999BENCHTABLE";
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
    QX_WebView& web = engine::GameObject::Create("QX_WebView").AddComponent<QX_WebView>();
    engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
    SceneMain& main =
        engine::GameObject::Create(Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME).AddComponent<SceneMain>();
    main.mOpenMovieObj = &movie;
    main.mWebView = &web;
    main.mJX_GoogleAdMob = &ad;
    engine::Engine::Tick(kDt);
    LobbyShown& lobby = MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(testserver::TestServer::PACKAGE_CONTROL_PATH);

    constexpr const char* kSure = "LanguageChooseWnd/SureBtn";
    constexpr const char* kQuick = "LoginWnd/BasePanel/QuickLoginBtn/QuickLoginBtn";
    if (!RunUntil([&] { return Shows(kSure) || Shows(kQuick); })) return Fail("no login window");
    if (Shows(kSure) && !ClickWhenShown(kSure)) return Fail("no language choice");
    if (!ClickWhenShown(kQuick)) return Fail("no quick login");
    if (!RunUntil([&] { return lobby.mShown > 0; })) return Fail("no lobby");
    mServer.SnapshotClientTables();
    // The build's built-in data holds no fish models (they come with the downloaded bundles):
    // a plain model for every fish type of the tables.
    if (const auto* types = ZR_FishTypeCfgManager::Instance().GetAllItem())
      for (const ZR_FishTypeCfg& type : *types)
        for (bool inverted : {false, true})
          if (auto name = ZR_FishTypeCfgManager::GetGroundFishTemplateName(type.FishType, inverted, false)) {
            const fs::path path = mRoot / "builtin" / (*name + ".prefab");
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary | std::ios::trunc) << kFishModel;
          }

    // Nor the cannons' bullet, muzzle and net effects, nor the fish's death effects: plain
    // ones stand in, so that the effect pools fill and recycle as with the bundles.
    auto write = [&](const std::string& relative, const char* text) {
      const fs::path path = mRoot / "builtin" / relative;
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    if (const auto* cannons = ZR_CannonTypeConfigManager::Instance().GetAllItem())
      for (const ZR_CannonTypeConfig& cannon : *cannons)
        for (auto [folder, model] :
             {std::pair{"Bullet/BulletEffect/", kEffectModel}, std::pair{"Bullet/FireEffect/", kFireModel},
              std::pair{"Bullet/NetEffect/", kNetModel}})
          write(folder + std::to_string(cannon.CannonType) + ".prefab", model);
    // The sounds of the shots, nets, deaths and turntables come with the bundles too.
    constexpr const char* kClip = R"({"length": 0.5})";
    auto clip = [&](const char* folder, const std::string& name) {
      if (!name.empty()) write(std::string("QXSound/") + folder + name + ".json", kClip);
    };
    if (const auto* cannons = ZR_CannonTypeConfigManager::Instance().GetAllItem())
      for (const ZR_CannonTypeConfig& cannon : *cannons) {
        clip("cannonsound/", cannon.FireSound);
        clip("cannonsound/", cannon.BombSound);
        write("Cannon/CoinChangeEffect/" + std::to_string(cannon.CannonType) + ".prefab", kEffectModel);
      }
    if (const auto* types = ZR_FishTypeCfgManager::Instance().GetAllItem())
      for (const ZR_FishTypeCfg& type : *types)
        for (const std::string* name : {&type.DeadSound1, &type.DeadSound2, &type.DeadSound3,
                                        &type.DeadSound4, &type.DeadSound5, &type.DeadSound6})
          clip("fishsound/", *name);
    // The table's other sounds: the coins' landing and the cannon's coin change.
    for (const char* name : {SoundManager::FISH_LARGE_COINS_COLLEC, SoundManager::CANNONCOIN_CHANGE_SOUND})
      clip("others/", name);
    // The rooms' music, tracks of two and a half minutes.
    if (const auto* tracks = ZR_GroundMusicConfigManager::Instance().GetCollection(kClassicGround))
      for (const ZR_GroundMusicConfig* row : *tracks)
        if (row && !row->MusicName.empty())
          write("QXSound/bgmusic/" + row->MusicName + ".json", R"({"length": 150})");
    if (const auto* turntables = ZR_BigTurntableConfigManager::Instance().GetAllItem())
      for (const ZR_BigTurntableConfig& row : *turntables) {
        clip("turntablesound/", row.BigSound);
        clip("turntablesound/", row.SmallSound);
      }
    // The turntables' fish pictures (a PNG header is all a texture reads).
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                             'I',  'H', 'D', 'R', 0,    0,    0,    1,    0, 0, 0, 1,
                                             8,    6,   0,   0,   0,    0x1F, 0x15, 0xC4, 0x89};
    if (const auto* turntables = ZR_BigTurntableConfigManager::Instance().GetAllItem())
      for (const ZR_BigTurntableConfig& row : *turntables)
        if (!row.Icon.empty()) {
          const fs::path path = mRoot / "builtin" / ("OldEffects/BigTurntable/FishIcon/" + row.Icon + ".png");
          fs::create_directories(path.parent_path());
          std::ofstream(path, std::ios::binary | std::ios::trunc)
              .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
        }
    if (const auto* fishes = ZR_FishCfgManager::Instance().GetAllItem())
      for (const ZR_FishCfg& fish : *fishes)
        if (!fish.DeadEffect.empty()) {
          std::string lower = fish.DeadEffect;
          for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          write(lower + ".prefab", kEffectModel);
        }

    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kClassicGround);
    if (!RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      return Fail("the room was not entered");
    // A few frames for the entry's last steps.
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(kDt);
    // The built-in battle scene leaves its cameras at the origin; a room's scene has them
    // where the bullets' walls are the screen's edges (an orthographic half height of 70) and
    // the fish camera looks at the fish plane from as far as shows the same height.
    engine::Camera* fishCamera = phase.FishCamera();
    engine::Camera* bulletCamera = phase.BulletCamera();
    if (!fishCamera || !bulletCamera) return Fail("the battle scene has no cameras");
    bulletCamera->mOrthographicSize = ZR_Bullet::MAX_HEIGHT;
    const float distance =
        ZR_Bullet::MAX_HEIGHT / std::tan(fishCamera->mFieldOfView * 0.5f * 3.14159265f / 180.0f);
    fishCamera->GetGameObject().SetPosition({0, 0, -distance});
    myChair = phase.mMyChairID;

    // The connection to the test server's room ends here; the stand-in table takes over.
    testserver::TableSettings settings;
    settings.groundID = kClassicGround;
    settings.groundType = kClassicGround;
    settings.seed = 7;
    settings.catchPercent = 50;
    settings.dropEvery = 10;
    settings.birthEveryMs = 1;  // a group each time the count asks for one
    settings.birthGroups = {1, 2, 3};
    auto paths = std::make_shared<ZR_PathManager::PathTable>(ZR_PathManager::Instance().PathDatas());
    // The closed connection's shut event still names the old socket object: it is taken
    // before that object goes.
    RoomSocketManager::Instance().Close();
    for (int i = 0; i < 100; ++i) {
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    socket = &RoomSocketManager::Install<TableSocket>(myChair, settings,
                                                      testserver::ClientTableRules(paths, 20000));
    if (!socket->Seat()) return Fail("the stand-in table did not seat the four");
    // The robots' arrivals, then this client drives them.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(kDt);
    for (std::uint16_t chair = 0; chair < 4; ++chair)
      if (chair != myChair && (!Seat(chair) || Seat(chair)->mChair != chair))
        return Fail("robot seat " + std::to_string(chair) + " is empty");
    RobotManager::Instance().OnMainChair(myChair);
    CMD_S_RobotChair robots;
    for (std::uint16_t chair = 0; chair < 4; ++chair) robots.IsRobot[chair] = chair != myChair;
    RobotManager::Instance().OnRobotChair(robots);
    return true;
  }

  fs::path mRoot;
  testserver::TestServer mServer;
};

double StatusMB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(key);
  while (std::getline(in, line))
    if (line.compare(0, n, key) == 0) return std::atof(line.c_str() + n + 1) / 1024.0;  // kB
  return 0;
}

void BM_BusyTable(benchmark::State& state) {
  Table& table = Table::Get();
  if (std::getenv("FISH_BENCH_LIVE_TRACE") && !gLiveTable) {
    void* warm[2];
    backtrace(warm, 2);
    gLiveTable = static_cast<LiveEntry*>(std::calloc(kLiveSlots, sizeof(LiveEntry)));
    gLive = true;
  }
  if (const char* every = std::getenv("FISH_BENCH_ALLOC_TRACE")) {
    void* warm[2];
    backtrace(warm, 2);
    gTrace = true;
    const long n = std::strtol(every, nullptr, 10);
    gTraceEvery = n > 1 ? n : 64;
  }
  if (!table.ok) {
    state.SkipWithError(table.error.c_str());
    return;
  }
  const auto fish = static_cast<std::size_t>(state.range(0));
  // Up to the count, then long enough for the paths, bullets and pools to settle: half an hour
  // of play at the size's first run (the table and its pools stay for the size's later runs),
  // then until ten minutes have passed in which no pool had to grow to a new peak (at most an
  // hour more). The pools grow only when more of something is alive at once than ever before
  // (fish, their models and death effects, sounds, the broad phase's nodes), which becomes
  // rarer the longer the table plays. The frames counted below are the steady state that
  // follows.
  static std::set<std::size_t> settled;
  for (int i = 0; i < 60 * 60 && table.LiveFish() < fish; ++i) table.Frame(fish);
  if (settled.insert(fish).second)
    for (int i = 0; i < 60 * 60 * 30; ++i) table.Frame(fish);
  const bool tracing = gTrace;
  gTrace = false;
  for (int i = 0, quiet = 0; i < 60 * 3600 && quiet < 60 * 600; ++i) {
    const long before = gAllocations;
    tCounting = true;
    table.Frame(fish);
    tCounting = false;
    quiet = gAllocations == before ? quiet + 1 : 0;
  }
  gTrace = tracing;

  const int catches = table.socket->Catches();
  double fishSum = 0, bulletSum = 0;
  long frames = 0;
  gAllocations = 0;
  for (auto _ : state) {
    gServerTime = {};
    const auto start = Clock::now();
    tCounting = true;
    table.Frame(fish);
    tCounting = false;
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start - gServerTime).count());
    ++frames;
    fishSum += static_cast<double>(table.LiveFish());
    bulletSum += static_cast<double>(ZR_BulletManager::Instance().mPlayerBulletList.size());
  }
  if (frames == 0) return;
  state.counters["fish"] = fishSum / static_cast<double>(frames);
  state.counters["bullets"] = bulletSum / static_cast<double>(frames);
  if (frames > 1000) LiveDump();
  state.counters["colliders"] = static_cast<double>(engine::BoxCollider::Enabled().size());
  state.counters["allocs_per_frame"] = static_cast<double>(gAllocations) / static_cast<double>(frames);
  state.counters["catches_per_s"] =
      static_cast<double>(table.socket->Catches() - catches) / (static_cast<double>(frames) * kDt);
  if (fish == 300) {
    state.counters["peak_rss_MB"] = StatusMB("VmHWM:");
    state.counters["rss_MB"] = StatusMB("VmRSS:");
    // Of the resident memory now: the process's own (heap, stacks) and the pages of the
    // program's and libraries' files.
    state.counters["rss_anon_MB"] = StatusMB("RssAnon:");
    state.counters["rss_file_MB"] = StatusMB("RssFile:");
  }
}
BENCHMARK(BM_BusyTable)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A picture of the busy table at the design size (render::DrawFrame): every camera, the HUD,
// the fish and the bullets; the frames between the pictures are not timed.
void BM_BusyTableShot(benchmark::State& state) {
  Table& table = Table::Get();
  if (!table.ok) {
    state.SkipWithError(table.error.c_str());
    return;
  }
  const auto fish = static_cast<std::size_t>(state.range(0));
  for (int i = 0; i < 60 * 60 && table.LiveFish() < fish; ++i) table.Frame(fish);
  for (int i = 0; i < 60 * 5; ++i) table.Frame(fish);
  render::Picture picture(render::DEFAULT_WIDTH, render::DEFAULT_HEIGHT);
  double fishSum = 0;
  long shots = 0;
  for (auto _ : state) {
    table.Frame(fish);
    const auto start = Clock::now();
    render::DrawFrame(picture);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    fishSum += static_cast<double>(table.LiveFish());
    ++shots;
  }
  if (shots > 0) state.counters["fish"] = fishSum / static_cast<double>(shots);
}
BENCHMARK(BM_BusyTableShot)->Arg(100)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
