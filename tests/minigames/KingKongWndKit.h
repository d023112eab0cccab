/*
 * Runs the slot window without a server and turns what it asks of its surroundings into strings in
 * one shared list, Calls(). SetUp installs recording subclasses in place of the singletons, and
 * they append to that list instead of doing their work. A test first calls Open, which shows the
 * window and hands it the bets, then SpinAndSettle, which clicks, checks the state changes and
 * passes a prepared reply through Settle and Deliver to SetUpdateMsg. Time moves just when a test
 * steps the engine, so animations are followed with StepFor or StepUntil. Results are read back
 * from the window's fields, its labels and the recorded strings.
 */
#pragma once
// The slot machine window on the manual clock: its layout from the source tree, a controller
// that records the window's commands instead of sending them, recording sounds, pay table and
// broadcasts, and helpers that build spins and hand the window its updates the way the
// controller does.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "minigames/KingKongMainWnd.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/KingKongMainWndUpdateMsg.h"
#include "minigames/KingKongTipsWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ShopWndNewController.h"
#include "support/ClientKit.h"
#include "support/EngineTest.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "update/ZR_VersionManager.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace kingkongkit {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Area = KingKongMainWndController::AreaType;

// A static inside an inline function is one object for the whole program, so the recorders and the
// tests share it whichever source file they are compiled in. It also outlives a test, which is why
// SetUp clears it.
inline Strings& Calls() {
  static Strings calls;
  return calls;
}

// The empty Update keeps the version manager from doing any work while the tests tick the engine.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// None of the overrides calls the base class, so a sound leaves a string and nothing is played. A
// clip that is null is recorded as "UI:?" and not dereferenced.
class RecSound : public SoundManager {
 public:
  void PauseBGM() override { Calls().push_back("PauseBGM"); }
  void UnPauseBGM() override { Calls().push_back("UnPauseBGM"); }
  void PlayWndSound(const std::string& name) override { Calls().push_back("Wnd:" + name); }
  void PlayUISound(const std::shared_ptr<engine::AudioClip>& clip) override {
    Calls().push_back("UI:" + (clip ? clip->GetName() : std::string("?")));
  }
  float SoundVolume() const override { return 0.5f; }
};

class RecTips : public KingKongTipsWndController {
 public:
  void ShowWnd(std::int64_t bet) override { Calls().push_back("Tips:" + std::to_string(bet)); }
};

class RecBroadCast : public ZR_BroadCastManager {
 public:
  void AddNormalBroadCastRecordsForKingKongPrize(int multiple, std::int64_t gainNum, int itemType) override {
    Calls().push_back("Prize:" + std::to_string(multiple) + "," + std::to_string(gainNum) + "," +
                      std::to_string(itemType));
  }
};

// The suffix tells whether the caller passed a callback. The callback itself is neither kept nor
// run, so what should follow a finished exchange does not happen here.
class RecPearlExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(std::string("PearlExchange") + (callback ? "+callback" : ""));
  }
};

class RecShop : public ShopWndNewController {
 public:
  // The sheet is recorded by its enum number, so reordering the sheet types changes the strings
  // that tests compare.
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback callback) override {
    Calls().push_back("Shop:" + std::to_string(static_cast<int>(sheet)) + (callback ? "+callback" : ""));
  }
};

class RecLobby : public MainWndController {
 public:
  void OnHeadIcon() override { Calls().push_back("HeadIcon"); }
};

// Shows the window without a request and records the spin commands; the close runs as usual.
class FakeController : public KingKongMainWndController {
 public:
  void ShowWnd(int itemType, GLOBAL::Callback callback) override {
    mItemType = itemType;
    mCallback = std::move(callback);
    mWindow->Show();
    // The same message object serves every update, so it is reset before its fields are set. The
    // window is shown first and gets the message afterwards.
    mMsg.Reset();
    mMsg.updateForShow = true;
    mMsg.mItemType = itemType;
    mMsg.cmd = 0;
    mWindow->SetUpdateMsg(&mMsg);
  }
  void HandleMessage(Message* msg) override {
    if (msg->cmd == CMD_BET) {
      // The pointer form of any_cast gives null on another type instead of throwing. The amount
      // must be stored as exactly std::int64_t; a plain int is recorded as "?". With arg1 1 and an
      // amount of 1000 the entry reads "Bet:1,1000".
      const std::int64_t* amount = std::any_cast<std::int64_t>(&msg->arg3);
      Calls().push_back("Bet:" + std::to_string(msg->arg1) + "," + (amount ? std::to_string(*amount) : "?"));
      return;
    }
    // Commands other than the bet take the real path, so closing the window behaves as in the
    // game.
    KingKongMainWndController::HandleMessage(msg);
  }
};

// Reel x holds symbol x in every row: no line pays.
inline Area Losing() {
  Area a{};
  for (int x = 0; x < 6; ++x) a[static_cast<std::size_t>(x)] = {x, x, x};
  return a;
}

// Seven winning lines summing to exactly 8000.
inline Area Exactly8000() { return Area{{{9, 2, 9}, {9, 9, 2}, {9, 2, 2}, {9, 0, 0}, {8, 1, 9}, {6, 5, 8}}}; }

// The multiple is taken as given and not worked out from the area, so a test has to pass two
// values that fit together.
inline TurnResultBase Spin(const Area& area, int multiple, int gkkx = -1, int gkky = -1) {
  TurnResultBase s;
  s.Area = area;
  s.Multiple = multiple;
  s.GKKX = gkkx;
  s.GKKY = gkky;
  return s;
}

// The paid spin and the free spins travel in separate fields, the free ones in the order given.
// With the defaults the reply has no free spins and an index of -1.
inline WebResponse_KingKongBetData Reply(std::int64_t bet, TurnResultBase paid,
                                         std::vector<std::int64_t> bets,
                                         std::vector<TurnResultBase> free = {}, int freeBetIx = -1) {
  WebResponse_KingKongBetData r;
  r.Game_Bet = bet;
  r.BetResult.BetRt = paid;
  r.BetResult.FreeRt = std::move(free);
  r.BetResult.FreeBetIx = freeBetIx;
  r.Bets = std::move(bets);
  return r;
}

class KingKongWndTest : public engine::testing::EngineTest {
 protected:
  // A sum of such steps carries no rounding error: 64 of them make exactly one second, so time
  // checks do not drift.
  static constexpr double kDt = 1.0 / 64;  // exact in binary
  static constexpr const char* kDown = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/";
  static constexpr const char* kSpin = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Right/bg4/SpinBtn";
  static constexpr const char* kStop = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Right/bg4/StopBtn";
  static constexpr const char* kAuto = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Right/bg4/AutoBtn";

  void SetUp() override {
    EngineTest::SetUp();
    // Entries left by the previous test would otherwise show up in this one.
    Calls().clear();
    widgets::InstallToolkit();
    mRoot = clientkit::MakeDataDir("fishkingkong-");
    fs::create_directories(mRoot / "builtin/Windows");
    // The shipped prefab is copied into a directory of this test alone, and the engine is then
    // pointed there. The copy has to exist before the window loads its layout.
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/KingKongMainWnd.prefab",
             mRoot / "builtin/Windows/KingKongMainWnd.prefab", fs::copy_options::overwrite_existing);
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    // Swallows the log output during the test; TearDown passes an empty sink to undo this.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GLOBAL::ShowSplashCompeny = false;
    // The replacements go in before SceneMain is created and ticked, so that its first frame
    // already meets them and not the real managers.
    ZR_VersionManager::Install<StillVersion>();
    SoundManager::Install<RecSound>();
    KingKongTipsWndController::Install<RecTips>();
    ZR_BroadCastManager::Install<RecBroadCast>();
    MainWndController::Install<RecLobby>();
    PearlExchangeWndController::Install<RecPearlExchange>();
    ShopWndNewController::Install<RecShop>();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Step();
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    // Item 1 is the gold that Open uses by default; a million covers the bets of its default list
    // many times over.
    PlayerDataGLOBAL::SetItemNum(1, 1000000);
    KingKongMainWndController::Install<FakeController>();
  }
  void TearDown() override {
    // The engine is taken down while the data directory still exists; the directory goes last.
    EngineTest::TearDown();
    engine::SetLogSink({});
    // With an error code remove_all reports a failure instead of throwing, so a file that is still
    // held open cannot fail the test.
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  static void Step() { engine::Engine::Tick(kDt); }
  static void StepFor(double seconds) {
    // Half a frame is taken off so that the time is rounded to the nearest whole frame. One second
    // ends after exactly 64 steps, and 0.1 s, which is 6.4 frames, ends after 6.
    const double end = engine::Time::time() + seconds - kDt / 2;
    while (engine::Time::time() < end) Step();
  }
  // Frames until pred holds, at most `seconds` of the frame clock.
  static bool StepUntil(const std::function<bool()>& pred, double seconds = 60) {
    const double end = engine::Time::time() + seconds;
    // The condition is tested before the clock and before the first step: if it holds already no
    // frame passes, and a frame that reaches it just past the limit still counts.
    while (!pred()) {
      if (engine::Time::time() > end) return false;
      Step();
    }
    return true;
  }
  // Typed as the base class, yet it returns the installed FakeController, so virtual calls such as
  // ShowWnd and HandleMessage land in the fake.
  static KingKongMainWndController& Ctl() { return KingKongMainWndController::Instance(); }
  static KingKongMainWnd& W() { return KingKongMainWnd::Instance(); }
  static int State() { return W().mGameState; }
  static std::string Text(const engine::Ref<widgets::UILabel>& l) {
    return l.Get() ? l.Get()->GetText() : "?";
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) {
    // Looks at the object's own flag; a hidden parent does not make this false.
    return go.Get() && go.Get()->GetActiveSelf();
  }
  static Strings Take() { return clientkit::Take(Calls()); }
  // The recorded calls that start with prefix.
  static Strings Only(const std::string& prefix) {
    // Copies the matches and leaves the list as it is, so a later call finds the same entries
    // again unless the list was emptied in between.
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  // Opens for gold, then the bet list arrives.
  void Open(std::vector<std::int64_t> bets = {100, 1000, 10000}, std::int64_t last = 1000, int itemType = 1) {
    Ctl().ShowWnd(itemType, nullptr);
    WebResponse_GetKingKongData data;
    data.GameConfig.Bets = std::move(bets);
    data.LastBetNum = last;
    // The update message carries just a flag, so the data has to be in the controller's static
    // field before Deliver runs.
    KingKongMainWndController::mKingKongData = data;
    Deliver([](KingKongMainWndUpdateMsg& m) { m.update = true; });
  }
  // An update as the controller sends it.
  void Deliver(const std::function<void(KingKongMainWndUpdateMsg&)>& fill) {
    KingKongMainWndUpdateMsg& m = Ctl().mMsg;
    // Without the reset, flags of an earlier update would still be set and the window would handle
    // that update again.
    m.Reset();
    m.cmd = 0;
    fill(m);
    W().SetUpdateMsg(&m);
  }
  // The bet reply after the controller booked its net.
  void Settle(const WebResponse_KingKongBetData& reply) {
    // The net is booked before the window hears of the reply, so the balance it reads is already
    // the final one. The result of NetOfBet is dereferenced unchecked, so a reply must be one that
    // has a net.
    PlayerDataGLOBAL::AddItemNum(1, *KingKongMainWndController::NetOfBet(reply), false);
    // Capturing by reference is fine because Deliver runs the function before it returns.
    Deliver([&](KingKongMainWndUpdateMsg& m) {
      m.updateForBet = true;
      m.mBetResult = reply;
    });
  }
  // SPIN clicked in state 1 and the reply handed over.
  void SpinAndSettle(const WebResponse_KingKongBetData& reply) {
    // An ASSERT that fails here leaves this helper but not the calling test, which goes on with
    // its next line.
    ASSERT_EQ(State(), KingKongMainWnd::STATE_IDLE);
    ASSERT_TRUE(widgets::Click(kSpin)) << widgets::DumpTree();
    ASSERT_EQ(State(), KingKongMainWnd::STATE_WAIT);
    Settle(reply);
    ASSERT_EQ(State(), KingKongMainWnd::STATE_RUN);
  }
  static std::vector<int> Targets() {
    std::vector<int> t;
    for (auto& row : W().mRows) t.push_back(row->mTargetGrid);
    return t;
  }
  // The symbols that rows 0..2 of each reel show at rest.
  static std::vector<std::string> Shown() {
    // Lists 18 names reel by reel, top row index first: reel 2, row 1 is entry 2 * 3 + 1 = 7.
    // Expected uses the same order, so the two lists can be compared directly.
    std::vector<std::string> out;
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 3; ++y) out.push_back(W().CellSprite(x, y)->GetSpriteName());
    return out;
  }
  static std::vector<std::string> Expected(const Area& a) {
    std::vector<std::string> out;
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 3; ++y)
        out.push_back(
            KingKongMainWnd::IconSprite(a[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]));
    return out;
  }

  // Made anew by each SetUp and deleted with its contents by TearDown.
  fs::path mRoot;
};

}  // namespace kingkongkit
