#include "GemMazeKit.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "minigames/gemmaze/Game.h"
#include "net/web/WebGLOBAL.h"
#include "platform/PlatformManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "widgets/Toolkit.h"
#include "support/ClientKit.h"

namespace gemmazetest {

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using namespace GemMazeBase::Logic;

constexpr const char* kPath = "/api/WebService/Handle";

// A file that cannot be opened gives an empty string instead of an error, so the caller finds out
// only when parsing it.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The command the real window sends once the animation of an update has finished.
void Answer(RecGemMazeWnd& w, const GemMazeWndUpdateMsg& m) {
  // The flags are tested independently, so one update with several of them queues several
  // commands, in the order of these checks.
  if (m.updateForRoundStart) w.mPending.push_back(GemMazeWnd::BUTTON_GAMESTART_FINISH);
  if (m.updateForGameRandDrop) {
    // The drop list is emptied before the finish command is queued, so the controller finds it
    // used up when that command arrives.
    if (auto* list = GemMazeWndController::Instance().GetGameRankDropData()) list->clear();
    w.mPending.push_back(GemMazeWnd::BUTTON_GAMERANDDROP_FINISH);
  }
  if (m.updateForGameDemolish) w.mPending.push_back(GemMazeWnd::BUTTON_GAMEDEMOLISH_FINISH);
  if (m.updateForGamePressDrop) w.mPending.push_back(GemMazeWnd::BUTTON_GAMEPRESSDROP_FINISH);
  if (m.updateForGameLink) {
    if (GemMazeWndController::Instance().GetGameLinkData()) ++w.mLinksTaken;
    w.mPending.push_back(GemMazeWnd::BUTTON_GAMELINK_FINISH);
  }
  // Showing a win ends in two steps, so a single update queues both finish commands, FINISH1 ahead
  // of FINISH2.
  if (m.updateForShowWinScore) {
    w.mPending.push_back(GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH1);
    w.mPending.push_back(GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH2);
  }
  if (m.updateForClearGems) w.mPending.push_back(GemMazeWnd::BUTTON_CLEARGEMS_FINISH);
  if (m.updateForUnLock) w.mPending.push_back(GemMazeWnd::BUTTON_UNLOCK_FINISH);
  if (m.updateForPassEffect) w.mPending.push_back(GemMazeWnd::BUTTON_PASSEFFECTOPEN);
  if (m.updateForClearGemsInRoundStart) w.mPending.push_back(GemMazeWnd::BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART);
}

}  // namespace

// The list is created on first use and lives as long as the process, so SetUp clears it to keep
// one test's calls out of the next.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void RecGemMazeWnd::Show() {
  mStatus = WND_SHOW;
  mShowState = true;
  Calls().push_back("window shown");
}

void RecGemMazeWnd::Hide() {
  mStatus = WND_HIDE;
  mShowState = false;
  Calls().push_back("window hidden");
}

// Updates that arrive while the window is hidden are dropped: they are neither recorded nor
// answered. The others are stored as copies, so a message the controller reuses later does not
// change what was seen.
void RecGemMazeWnd::Refresh(Message* msg) {
  if (!isShow()) return;
  auto* m = dynamic_cast<GemMazeWndUpdateMsg*>(msg);
  if (!m) return;
  mSeen.push_back(*m);
  // The balance moves only with an update flagged for gold or for entering. Pump reports this
  // value, so a test can tell at which command the shown gold changed.
  if (m->updateGoldNum || m->updateForEnter) mShownGold = m->mGoldNum;
  // With mAnswer off, the updates are still recorded but no command is queued, and the test has to
  // send the commands itself.
  if (mAnswer) Answer(*this, *m);
}

// Notes the message before passing it on, so the recorded time is the moment of arrival. A cmd of
// 0 marks an update rather than a command. Its first matching flag decides the code, and an update
// with none of these flags is not noted.
void TimedCtrl::HandleMessage(Message* msg) {
  if (msg->cmd != 0) {
    mCommands.emplace_back(msg->cmd, engine::Time::time());
  } else if (auto* m = dynamic_cast<GemMazeWndUpdateMsg*>(msg)) {
    // Updates as negative codes: -2 random drop, -3 demolish, -4 press drop, -5 link,
    // -6 win, -7 clear, -8 unlock, -1 round start.
    const int code = m->updateForRoundStart      ? -1
                     : m->updateForGameRandDrop  ? -2
                     : m->updateForGameDemolish  ? -3
                     : m->updateForGamePressDrop ? -4
                     : m->updateForGameLink      ? -5
                     : m->updateForShowWinScore  ? -6
                     : m->updateForClearGems     ? -7
                     : m->updateForUnLock        ? -8
                                                 : 0;
    if (code) mCommands.emplace_back(code, engine::Time::time());
  }
  GemMazeWndController::HandleMessage(msg);
}

// The callback is kept instead of run, so the round waits at the card turn until the test invokes
// mCallback.
void RecTurnCard::ShowWnd(const std::vector<RewardItemBase>& optionItems, int rewardIndex, GLOBAL::Callback callback) {
  Calls().push_back("turn card " + std::to_string(optionItems.size()) + " " + std::to_string(rewardIndex));
  mCallback = std::move(callback);
}

void GemMazeKit::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("gemmaze-test-");
  ASSERT_FALSE(mRoot.empty());
  SoundManager::Install<RecSound>();
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<clientkit::QuietPlatform>();

  ASSERT_TRUE(mServer.Started());
  mServer.SetHandler([this](const HttpTestRequest& r) {
    // The lock covers the request counts and the reply queues, which Script and Requests also use
    // while the server is answering.
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    // The request is counted before a reply is looked up, so unscripted and failing ones count
    // too. A body that does not parse or has no ActionId is counted under -1.
    ++mRequests[action];
    auto& queue = mReplies[action];
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    if (reply.transportFail) return HttpTestResponse::Text(500, "down");
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", "no"}, {"ServerTime", kNow}};
    // The payload travels as a JSON text inside a JSON string, so it is parsed a second time after
    // the envelope. With an error code, Data is null and the scripted text is ignored.
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  });

  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  Step();
  mMain->SetServerTimeStamp(kNow);
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };

  // With the real window mWnd stays null. Open checks for that, but Pump and WaitBet use mWnd
  // directly and so need the recording window.
  if (!RealWindow()) mWnd = &GemMazeWnd::Install<RecGemMazeWnd>();
  mTurnCard = &GemMazeTurnCardWndController::Install<RecTurnCard>();
  GemMazeRuleWndController::Install<RecRule>();
  ShopWndNewController::Install<RecShop>();
  PearlExchangeWndController::Install<RecPearlExchange>();
  ZR_BroadCastManager::Install<RecBroadCast>();
  MainWndController::Install<RecMain>();
  if (RealWindow()) {
    GemMazeWnd::Install<GemMazeWnd>();
    mTimed = &GemMazeWndController::Install<TimedCtrl>();
    mCtrl = mTimed;
  } else {
    mCtrl = &GemMazeWndController::Install<GemMazeWndController>();
  }
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  // The user id becomes part of the record store's keys, and the record tests expect 4242 there.
  Player().mUserID = 4242;
  PlayerDataGLOBAL::SetItemNum(1, 1000000);
  PlayerDataGLOBAL::SetItemNum(6, 5000);
}

void GemMazeKit::TearDown() {
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
  // The error code overload keeps a failed removal of the data directory from throwing out of the
  // teardown.
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

PlayerData& GemMazeKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }
std::int64_t GemMazeKit::Owned(int itemType) { return PlayerDataGLOBAL::ItemNum(itemType); }
void GemMazeKit::Step(double dt) { engine::Engine::Tick(dt); }

bool GemMazeKit::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  return clientkit::RunUntil(pred, bound);
}

std::vector<std::string> GemMazeKit::Take() { return clientkit::Take(Calls()); }

void GemMazeKit::Script(int action, Reply reply) {
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies[action].push_back(std::move(reply));
}

int GemMazeKit::Requests(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  return mRequests[action];
}

// The case file is parsed once per process and the fields are copied out, so a test may edit its
// RoundCase freely. An unknown name or an unreadable file gives a case with an empty name.
RoundCase GemMazeKit::Case(const std::string& name) {
  static const std::optional<WebJson> cases =
      WebParseJson(ReadFile(FISH_SOURCE_DIR "/tests/minigames/gemmaze_cases.json"));
  RoundCase out;
  if (!cases) return out;
  for (const WebJson& c : *cases) {
    if (c["Name"].get<std::string>() != name) continue;
    out.name = name;
    out.seed = c["Seed"].get<std::int32_t>();
    out.cumulateBoom = c["CumulateBoom"].get<std::int32_t>();
    out.bet = c["Bet"].get<std::int64_t>();
    out.cumulateBet = c["CumulateBet"].get<std::int64_t>();
    out.ctrl = c["CtrlConfig"];
    out.config = c["GameConfig"];
  }
  return out;
}

std::string GemMazeKit::DataReply(const RoundCase& c, const std::vector<std::int64_t>& bets, std::int64_t lastBet) {
  WebJson data = {{"CumulateBoom", c.cumulateBoom}, {"CumulateBet", c.cumulateBet}, {"LastBetRound", 3},
                  {"LastBetNum", lastBet},          {"LastBetTimestamp", 0},        {"GameConfig", c.config},
                  {"BetNums", bets},                {"ItemType", 1}};
  return data.dump();
}

// Replays the round from its seed to find the win the server would report, or gives -1 if the
// control, the configuration or the start is refused.
std::int64_t GemMazeKit::Win(const RoundCase& c) {
  CtrlConfig ctrl;
  if (!ctrl.FromJson(c.ctrl)) return -1;
  std::optional<GameConfig> config = GameConfig::FromJson(c.config);
  if (!config) return -1;
  Game game;
  if (!game.Star(ctrl, *config, c.cumulateBoom, c.bet, c.cumulateBet, c.seed)) return -1;
  // Playing itself advances the round, hence the empty body. The total is read only after it
  // returns false.
  while (game.Playing()) {
  }
  return game.LinkTotalReward();
}

std::string GemMazeKit::BetReply(const RoundCase& c, std::int32_t passIndex, const std::vector<RewardItemBase>& options,
                                 const std::string& ctrlText) {
  WebJson list = WebJson::array();
  for (const RewardItemBase& o : options)
    list.push_back({{"ItemType", o.ItemType}, {"ItemNum", o.ItemNum}, {"BindFlag", o.BindFlag}});
  // A ctrlText given by the test replaces the enciphered control text as it stands, while
  // RewardNum is still worked out from the case's own control.
  const std::string text = ctrlText.empty() ? Game::EncryptString(c.ctrl.dump()).value_or("") : ctrlText;
  WebJson data = {{"RewardNum", Win(c)},
                  {"PassRewardIndex", passIndex},
                  {"PassOptions", list},
                  {"Game_CtrlConfig", text},
                  {"Game_GameConfig", c.config},
                  {"Game_CumulateBoom", c.cumulateBoom},
                  {"Game_Bet", c.bet},
                  {"Game_CumulateBet", c.cumulateBet},
                  {"Game_RandSeed", c.seed},
                  {"ItemType", 1}};
  return data.dump();
}

// An empty dataReply scripts nothing, so the request gets whatever was queued before, or a 500 if
// the queue is empty.
void GemMazeKit::Open(int itemType, const std::string& dataReply) {
  if (!dataReply.empty()) Script(48, {0, dataReply});
  if (!mWnd) {
    const int before = Requests(48);
    mCtrl->ShowWnd(itemType);
    RunUntil([&] { return Requests(48) > before && GemMazeWndController::GemMazeData().has_value(); });
    Step();
    return;
  }
  // The count is taken before ShowWnd, so an enter update from an earlier opening cannot end the
  // wait. A message box that asks something ends it too, which covers an opening that fails.
  const std::size_t before = mWnd->mSeen.size();
  mCtrl->ShowWnd(itemType);
  RunUntil([&] {
    for (std::size_t i = before; i < mWnd->mSeen.size(); ++i)
      if (mWnd->mSeen[i].updateForEnter) return true;
    return SysMessageWndController::Instance().IsAsking();
  });
}

// Handling a command can bring new updates that queue more commands, so the queue is read afresh
// on each pass and max limits the total. With max 1 exactly one command is sent. The balance is
// read before the command, since the command may change it.
std::vector<std::pair<int, std::int64_t>> GemMazeKit::Pump(int max) {
  std::vector<std::pair<int, std::int64_t>> sent;
  while (!mWnd->mPending.empty() && max-- > 0) {
    const int cmd = mWnd->mPending.front();
    mWnd->mPending.pop_front();
    sent.emplace_back(cmd, mWnd->mShownGold);
    Command(cmd);
  }
  return sent;
}

void GemMazeKit::Command(int cmd, int arg1) {
  GemMazeWnd& w = GemMazeWnd::Instance();
  w.mNotifyMsg.cmd = cmd;
  w.mNotifyMsg.arg1 = arg1;
  w.SendMessage(&w.mNotifyMsg);
}

// Here n is the total of action 49 requests since SetUp, so the second bet needs 2. The server
// counts a request before its reply is taken in, so an update newer than this call is needed as
// well.
bool GemMazeKit::WaitBet(int n) {
  const std::size_t before = mWnd->mSeen.size();
  return RunUntil([&] {
    if (Requests(49) < n) return false;
    for (std::size_t i = before; i < mWnd->mSeen.size(); ++i) {
      const GemMazeWndUpdateMsg& m = mWnd->mSeen[i];
      if (m.updateForRoundStart || m.updateForEnter || m.updateForClearGemsInRoundStart) return true;
    }
    return false;
  });
}

}  // namespace gemmazetest
