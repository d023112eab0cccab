/*
 * Runs the gem maze window from opening to the end of a round, as a state machine driven by the
 * window's own commands. ShowWnd fetches the bet list, OnStart sends a bet, and the reply is
 * booked at once and then replayed by mGame. GameActionDeal turns an action of the round into a
 * flag in mMsg, and the window's matching finish command, arriving in HandleMessage, leads to the
 * next action. mRoundGemMazeBet marks a replay as under way, and mRoundCacheGoldNum is the amount
 * the shown balance still leaves out. Serial numbers tie replies to the request that is still
 * current.
 */
#include "minigames/GemMazeWndController.h"

#include <algorithm>
#include <utility>

#include "engine/Registry.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "minigames/GemMazeRecordWndController.h"
#include "minigames/GemMazeRuleWndController.h"
#include "minigames/GemMazeTurnCardWndController.h"
#include "minigames/GemMazeWnd.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "shop/ShopWndNewController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

using namespace GemMazeBase::Logic;
using namespace GemMazeBase::Logic::Action;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GemMazeWnd);
constexpr int ITEM_GOLD = 1;
constexpr int ITEM_PEARL = 6;
constexpr int STRING_NET_FAIL = 303;

// The player's messages, byte for byte.
constexpr const char* TEXT_DATA_FAIL = "လိုင္းမေကာင္းပါ";
constexpr const char* TEXT_GOLD_SHORT =
    "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္ပါ၊ ေ႐ႊဒဂၤါး ဝယ္ရန္ ေငြျဖည့္လိုပါသလား။";
constexpr const char* TEXT_PEARL_SHORT = "ပုလဲအေရအတြက္မလုံေလာက္ပါ၊ လဲလွယ္မည္လား။";

// JSON that is not an object gives no configuration. GetGemMazeMultiple then prices links at 0,
// and StartGame takes its error path instead of starting a round.
std::optional<GameConfig> ReadConfig(const WebJson& json) {
  if (!json.is_object()) return std::nullopt;
  return GameConfig::FromJson(json);
}

}  // namespace

std::optional<WebResponse_GetGemMazeData> GemMazeWndController::mGemMazeData;
GLOBAL::Callback GemMazeWndController::mGetGemMazeDataCallback;
std::uint64_t GemMazeWndController::mDataSerial = 0;
std::optional<GameConfig> GemMazeWndController::mDataGameConfig;

namespace {
// The comma operator runs AddReset during static initialisation, and the constant merely gives
// that call a place to live. The parsed configuration is not reset here, but GetGemMazeMultiple
// tests the reply first, so a leftover configuration prices nothing.
[[maybe_unused]] const bool kGemMazeReset = (engine::Registry::AddReset("GemMazeWndController",
                                                                        [] {
                                                                          GemMazeWndController::mGemMazeData.reset();
                                                                          GemMazeWndController::mGetGemMazeDataCallback =
                                                                              nullptr;
                                                                        }),
                                             true);
}  // namespace

GemMazeWndUpdateMsg::GemMazeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

GemMazeWndController::GemMazeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GemMazeWnd::Instance();
}

// --- opening and closing ---

void GemMazeWndController::ShowWnd(int itemType) {
  mItemType = itemType;
  mClearGemsInRoundStartFlag = false;
  GemMazeRecordWndController::ResetForGemMazeEnter(itemType);
  mCurBetIndex = 0;
  mCurBetNum = 0;
  // Must come before RefreshGoldNum below, which would otherwise subtract the hold-back of an
  // earlier round from the balance of the new opening.
  RoundReset();
  // A reply still on its way from an earlier opening is booked but not replayed.
  ++mBetSerial;
  SoundManager::Instance().PauseBGM();
  // RefreshGoldNum returns early while the window is not shown, so the window has to be shown
  // before the balance is sent.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  RefreshGoldNum();
  GetGemMazeData([](const GLOBAL::Params& params) {
    if (HasInstance()) Instance().GetGemMazeDataCallback(params);
  }, itemType);
}

void GemMazeWndController::HideWnd() {
  SoundManager::Instance().UnPauseBGM();
  mWindow->Hide();
}

void GemMazeWndController::OnClose() { mWindow->Hide(); }

bool GemMazeWndController::IsShow(int itemType) { return mWindow->isShow() && mItemType == itemType; }

void GemMazeWndController::Deliver() {
  // The message goes straight into HandleMessage, whose UPDATE_WND case hands it to the window.
  // mMsg is one shared object, so senders call Reset before setting their own flag; a flag left
  // over from the previous message would trigger that update again.
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void GemMazeWndController::RefreshGoldNum() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateGoldNum = true;
  mMsg.mItemType = mItemType;
  // Booking changes the item count before the win is shown. With 1000 gold, a bet of 100 and a win
  // of 300, the count is already 1200, and the hold-back of 300 makes the window show 900 until
  // the win effect is over.
  mMsg.mGoldNum = SaturatingSub(PlayerDataGLOBAL::ItemNum(mItemType), mRoundCacheGoldNum);
  Deliver();
}

void GemMazeWndController::RefreshForEnter() {
  mMsg.Reset();
  mMsg.mGoldNum = SaturatingSub(PlayerDataGLOBAL::ItemNum(mItemType), mRoundCacheGoldNum);
  mMsg.mCurBetNum = GetBetNum(mCurBetIndex);
  mMsg.mStartFlag = mStartFlag;
  mMsg.mAutoStartFlag = mAutoStartFlag;
  mMsg.mBombCount = mGemMazeData ? mGemMazeData->CumulateBoom : 0;
  mMsg.mItemType = mItemType;
  mMsg.updateForEnter = true;
  Deliver();
}

void GemMazeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GemMazeWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case GemMazeWnd::BUTTON_RULE:
      GemMazeRuleWndController::Instance().ShowWnd(mItemType);
      break;
    case GemMazeWnd::BUTTON_RECORD:
      GemMazeRecordWndController::Instance().ShowWnd();
      break;
    case GemMazeWnd::BUTTON_START:
      OnStart();
      break;
    case GemMazeWnd::BUTTON_AUTOSTART:
      // During a running round this just sets the flag, and GameConclude reads it later to place
      // the next bet. Cancelling clears the flag in the same way and lets the current round play
      // to its end.
      mAutoStartFlag = true;
      if (!mStartFlag) OnStart();
      break;
    case GemMazeWnd::BUTTON_CHOOSEBET:
      OnChooseBet(msg->arg1);
      break;
    case GemMazeWnd::BUTTON_AUTOSTART_CANCLE:
      mAutoStartFlag = false;
      break;
    // The replay's commands count only while a round is being replayed: a late command of an
    // earlier round must not step, reset or end the one under way.
    case GemMazeWnd::BUTTON_GAMEDEMOLISH_FINISH:
    case GemMazeWnd::BUTTON_GAMESTART_FINISH:
    case GemMazeWnd::BUTTON_GAMERANDDROP_FINISH:
    case GemMazeWnd::BUTTON_GAMEPRESSDROP_FINISH:
      if (Replaying()) NextStep();
      break;
    case GemMazeWnd::BUTTON_GAMELINK_FINISH:
      if (Replaying()) GameLinkFinish();
      break;
    case GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH1:
      if (Replaying()) {
        mRoundScore = 0;
        // Releases the win but not a pass reward of the same item. If 300 was won and 500 more
        // came as a pass reward, the hold-back drops from 800 to 500, and the rest waits for the
        // card turn.
        mRoundCacheGoldNum = SaturatingSub(mRoundCacheGoldNum, mRoundGemMazeBet->RewardNum);
        RefreshGoldNum();
      }
      break;
    case GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH2:
      if (Replaying()) AfterWinEffect();
      break;
    case GemMazeWnd::BUTTON_CLEARGEMS_FINISH:
      if (Replaying()) OnClearGemsFinish();
      break;
    case GemMazeWnd::BUTTON_UNLOCK_FINISH:
      if (Replaying()) RoundEnd();
      break;
    case GemMazeWnd::BUTTON_PASSEFFECTOPEN:
      if (Replaying()) OnPassEffectOpenBtn();
      break;
    case GemMazeWnd::BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART:
      // Takes up the replay where StartGame paused it to let the window clear the board of the
      // previous round.
      if (Replaying()) GameActionDeal(mGame->FinishAction());
      break;
    default:
      break;
  }
}

// --- the data reply ---

const std::vector<std::int64_t>* GemMazeWndController::GetGemMazeBetNums() {
  return mGemMazeData ? &mGemMazeData->BetNums : nullptr;
}

const std::optional<WebResponse_GetGemMazeData>& GemMazeWndController::GemMazeData() { return mGemMazeData; }

std::int64_t GemMazeWndController::GetBetNum(int index) {
  const std::vector<std::int64_t>* bets = GetGemMazeBetNums();
  if (!bets || index < 0 || index >= static_cast<int>(bets->size())) return 0;
  return (*bets)[static_cast<std::size_t>(index)];
}

// Returns 0 for an unknown amount too, so a caller cannot tell a miss from the first bet.
int GemMazeWndController::GetBetIndex(std::int64_t betNum) {
  const std::vector<std::int64_t>* bets = GetGemMazeBetNums();
  if (!bets || bets->size() <= 1) return 0;
  for (std::size_t i = 0; i < bets->size(); ++i)
    if ((*bets)[i] == betNum) return static_cast<int>(i);
  return 0;
}

std::int32_t GemMazeWndController::GetGemMazeMultiple(int count, EnGridObject gemType) {
  if (!mGemMazeData || !mDataGameConfig) return 0;
  // Links longer than the cap are priced like the cap: a count of 20 is looked up as 15.
  return mDataGameConfig->Multiple(gemType, std::min(count, MAX_PRICED_LINK)).value_or(0);
}

void GemMazeWndController::GetGemMazeData(GLOBAL::Callback callback, int itemType) {
  // The old reply is dropped before the request goes out. Until the new one arrives there is no
  // bet list, so OnStart and OnChooseBet refuse to act and cannot use the bets of another item.
  mGemMazeData.reset();
  mDataGameConfig.reset();
  mGetGemMazeDataCallback = std::move(callback);
  const std::uint64_t serial = ++mDataSerial;
  WebRequest_GetGemMazeData request(itemType);
  WebGLOBAL::SendActionInLogined(
      request,
      [serial](const GLOBAL::Params& params) {
        if (serial != mDataSerial) return;  // a newer request replaced this one
        if (std::optional<WebResponse_GetGemMazeData> reply =
                WebReplyRecord::ReadRecord<WebResponse_GetGemMazeData>(params)) {
          mDataGameConfig = ReadConfig(reply->GameConfig);
          mGemMazeData = std::move(reply);
        }
        // Runs for a failed reply as well, with false as its parameter. The callback is copied
        // first because it may request data again, which replaces the stored function while this
        // one is still running.
        if (GLOBAL::Callback cb = mGetGemMazeDataCallback) cb(GLOBAL::Params{mGemMazeData.has_value()});
      },
      true);
}

void GemMazeWndController::GetGemMazeDataCallback(const GLOBAL::Params& params) {
  if (!mWindow->isShow()) return;
  // The pointer form of any_cast gives null for a value of another type, so a malformed parameter
  // ends in the failure message rather than in an exception.
  const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  // A reply without bets offers nothing to play: treated as a failed fetch.
  if (!ok || !*ok || !mGemMazeData || mGemMazeData->BetNums.empty()) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_DATA_FAIL,
        [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
          if (HasInstance()) Instance().GetGemMazeDataErrorTipsCallback(OK, std::move(p));
        },
        true, nullptr);
    return;
  }
  // The first bet is the fallback; the player's last bet replaces it when that amount is still in
  // the list.
  mCurBetIndex = 0;
  if (mGemMazeData->LastBetNum >= 1) {
    const auto& bets = mGemMazeData->BetNums;
    auto it = std::find(bets.begin(), bets.end(), mGemMazeData->LastBetNum);
    if (it != bets.end()) mCurBetIndex = static_cast<int>(it - bets.begin());
  }
  mCurBetNum = GetBetNum(mCurBetIndex);
  RefreshForEnter();
}

// Both answers to the failure message close the window, as there is nothing to play without the
// data.
void GemMazeWndController::GetGemMazeDataErrorTipsCallback(bool, std::shared_ptr<GLOBAL::Params>) { HideWnd(); }

// --- bets ---

void GemMazeWndController::OnChooseBet(int index) {
  // The bet is fixed while a round or auto play is running, since the amount on display belongs to
  // the bet already sent.
  if (mStartFlag || mAutoStartFlag || index == mCurBetIndex) return;
  const std::vector<std::int64_t>* bets = GetGemMazeBetNums();
  if (!bets || index < 0 || index >= static_cast<int>(bets->size())) return;
  mCurBetIndex = index;
  mCurBetNum = (*bets)[static_cast<std::size_t>(index)];
  mMsg.Reset();
  mMsg.mCurBetNum = mCurBetNum;
  mMsg.updateCurBetNum = true;
  Deliver();
}

void GemMazeWndController::OnStart() {
  if (mStartFlag) return;
  // No bet list yet (the data request is under way or failed): nothing to bet.
  if (!mGemMazeData || mGemMazeData->BetNums.empty()) {
    mAutoStartFlag = false;
    return;
  }
  if (PlayerDataGLOBAL::ItemNum(mItemType) < mCurBetNum) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        mItemType == ITEM_GOLD ? TEXT_GOLD_SHORT : TEXT_PEARL_SHORT,
        [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
          if (HasInstance()) Instance().ItemNotEnoughForStartCallback(OK, std::move(p));
        },
        true, nullptr);
    // Too small a balance also ends auto play. The round-finished message tells the window that no
    // round is running, which matters when GameConclude called this method and left that message
    // out.
    mStartFlag = false;
    mAutoStartFlag = false;
    mMsg.Reset();
    mMsg.mStartFlag = false;
    mMsg.updateForRoundFinished = true;
    Deliver();
    return;
  }
  // Set before the request is sent, so a second press during the wait cannot place another bet.
  // GameConclude and ErrorRefresh clear it again.
  mStartFlag = true;
  const std::uint64_t serial = ++mBetSerial;
  // The item is captured with the request because the window may be reopened for the other item
  // before the reply arrives, and the money must still be booked on the item that was bet.
  const int itemType = mItemType;
  WebRequest_GemMazeBet request(mCurBetIndex, itemType);
  WebGLOBAL::SendActionInLogined(
      request,
      [serial, itemType](const GLOBAL::Params& params) {
        if (HasInstance()) Instance().WebRequest_GemMazeBetCallback(params, serial, itemType);
      },
      true);
}

void GemMazeWndController::ItemNotEnoughForStartCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (!OK) return;
  if (mItemType == ITEM_PEARL)
    PearlExchangeWndController::Instance().ShowWnd(nullptr);
  else
    ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
}

// The bet itself is not held back, so its cost shows at once. A win of 300 with a pass reward of
// 500 in the bet item holds back 800; a pass reward of another item is left out, since the window
// shows just the bet item.
void GemMazeWndController::Book(const WebResponse_GemMazeBet& reply, int item, bool holdBack) {
  if (holdBack) mRoundCacheGoldNum = reply.RewardNum;
  PlayerDataGLOBAL::SubItemNum(item, reply.Game_Bet);
  if (reply.RewardNum > 0) PlayerDataGLOBAL::AddItemNum(item, reply.RewardNum, false);
  if (reply.PassRewardIndex >= 0 && reply.PassRewardIndex < static_cast<int>(reply.PassOptions.size())) {
    const RewardItemBase& option = reply.PassOptions[static_cast<std::size_t>(reply.PassRewardIndex)];
    if (holdBack && option.ItemType == item)
      mRoundCacheGoldNum = SaturatingAdd(mRoundCacheGoldNum, option.ItemNum);
    PlayerDataGLOBAL::SetRewardInPlayerData(option);
  }
}

void GemMazeWndController::WebRequest_GemMazeBetCallback(const GLOBAL::Params& params, std::uint64_t serial,
                                                         int itemType) {
  // The bet of an earlier opening, or one whose window has closed: the server booked it, so
  // the client books it too, but shows no replay and leaves the current round alone.
  const bool current = serial == mBetSerial && mWindow->isShow();
  std::optional<WebGLOBAL::Reply> envelope = WebGLOBAL::ReadReply(params);
  // Without an envelope there is no result to book, and the player is told so. An envelope with an
  // error code, or one whose record cannot be read, is handled below without a message here.
  if (!envelope) {
    if (!current) return;
    SysMessageWndController::Instance().ShowNormalMsg1(STRING_NET_FAIL, nullptr, true, nullptr);
    ErrorRefresh();
    return;
  }
  std::optional<WebResponse_GemMazeBet> reply =
      envelope->ErrorCode == 0 ? WebReplyRecord::ReadRecord<WebResponse_GemMazeBet>(params) : std::nullopt;
  if (!reply) {
    if (current) ErrorRefresh();
    return;
  }
  if (!current) {
    // No replay will release a hold-back for this reply, so it is booked without one and its win
    // enters the balance directly.
    Book(*reply, itemType, false);
    if (mWindow->isShow()) RefreshGoldNum();
    MainWndController::Instance().RefreshBase();
    return;
  }
  mRoundGemMazeBet = std::move(reply);
  // This reference points into mRoundGemMazeBet. StartGame can empty that through ErrorRefresh, so
  // r must not be used after the call to StartGame.
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  mCurBetNum = r.Game_Bet;
  mCurBetIndex = GetBetIndex(r.Game_Bet);
  mRoundTurnCardFlag = false;
  // Booked before the replay starts, so a replay that fails cannot lose money: ErrorRefresh sets
  // the hold-back to 0 and the full balance appears.
  Book(r, itemType, true);
  if (mGemMazeData) {
    // Starts from the reply's bomb count. Demolish actions then raise this copy one by one, while
    // the reply keeps the starting value that GameBlockFinish compares it with.
    mGemMazeData->CumulateBoom = r.Game_CumulateBoom;
    // The round's own sum, which wraps as the server's does.
    mGemMazeData->CumulateBet = WrappingAdd(r.Game_Bet, r.Game_CumulateBet);
    mGemMazeData->GameConfig = r.Game_GameConfig;
    mDataGameConfig = ReadConfig(r.Game_GameConfig);
    mGemMazeData->LastBetNum = r.Game_Bet;
    mGemMazeData->LastBetRound = SaturatingAdd(mGemMazeData->LastBetRound, 1);
    mGemMazeData->LastBetTimestamp = GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0;
  }
  RefreshGoldNum();
  StartGame();
  MainWndController::Instance().RefreshBase();
}

// --- the replay ---

void GemMazeWndController::StartGame() {
  mRoundBrocastFlag = false;
  mRoundMaxLink = 0;
  if (!mGame) mGame = std::make_unique<Game>();
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  mRoundGameConfig = ReadConfig(r.Game_GameConfig);
  // The order of the tests matters: the configuration is dereferenced in the call to Star, so it
  // has to be checked first.
  if (!mRoundGameConfig ||
      !mGame->Star(r.Game_CtrlConfig, *mRoundGameConfig, r.Game_CumulateBoom, r.Game_Bet, r.Game_CumulateBet,
                   r.Game_RandSeed) ||
      !mGame->Playing()) {
    ErrorRefresh();
    return;
  }
  // Set when the last round ended without a new level, which leaves its gems on the board. The
  // first action then waits for the window to report that they are cleared.
  if (mClearGemsInRoundStartFlag) {
    mMsg.Reset();
    mMsg.updateForClearGemsInRoundStart = true;
    Deliver();
  } else {
    GameActionDeal(mGame->FinishAction());
  }
}

void GemMazeWndController::NextStep() {
  if (!mGame->Playing()) {
    ErrorRefresh();
    return;
  }
  GameActionDeal(mGame->FinishAction());
}

// Cases that deliver a message stop there until the window reports back. An empty link action, a
// block finish without a score and the conclusion go on within the same call, so this method can
// be re-entered through NextStep, RoundEnd or OnStart.
void GemMazeWndController::GameActionDeal(const std::shared_ptr<ActionBase>& action) {
  if (!action || !mRoundGemMazeBet) {
    ErrorRefresh();
    return;
  }
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  switch (action->GetAction()) {
    case EnGameAction::Start:
      mMsg.Reset();
      mMsg.mCurBetNum = r.Game_Bet;
      mMsg.mBombCount = r.Game_CumulateBoom;
      mMsg.updateForRoundStart = true;
      Deliver();
      break;
    case EnGameAction::RandDrop:
      // The cast is unchecked and relies on GetAction naming the real type. Keeping the action in
      // a member lets the window read its nodes while it animates.
      mGameRandDrop_Action = std::static_pointer_cast<AcRandDrop>(action);
      mMsg.Reset();
      mMsg.mBombCount = r.Game_CumulateBoom;
      mMsg.updateForGameRandDrop = true;
      Deliver();
      break;
    case EnGameAction::Demolish: {
      const auto& d = static_cast<const AcDemolish&>(*action);
      if (mGemMazeData) mGemMazeData->CumulateBoom += 1;
      mMsg.Reset();
      mMsg.mLine = 6 - d.BP.Y;
      mMsg.mRow = d.BP.X - 1;
      mMsg.mBombCount = mGemMazeData ? mGemMazeData->CumulateBoom : d.AC;
      mMsg.updateForGameDemolish = true;
      Deliver();
      break;
    }
    case EnGameAction::PressDrop:
      mGamePressDrop_Action = std::static_pointer_cast<AcPressDrop>(action);
      mMsg.Reset();
      mMsg.mBombCount = r.Game_CumulateBoom;
      mMsg.updateForGamePressDrop = true;
      Deliver();
      break;
    case EnGameAction::Link:
      mGameLink_Action = std::static_pointer_cast<AcLink>(action);
      if (mGameLink_Action->Ls.empty()) {
        GameLinkFinish();
        break;
      }
      // The combo goes up by one per link shown: here for the first link of an action, in
      // GameLinkFinish for the following ones.
      mRoundCombo += 1;
      mMsg.Reset();
      mMsg.mComboCount = mRoundCombo;
      mMsg.mBombCount = r.Game_CumulateBoom;
      mMsg.updateForGameLink = true;
      Deliver();
      break;
    case EnGameAction::BlockFinish:
      GameBlockFinish();
      break;
    case EnGameAction::Conclude:
      GameConclude();
      break;
    default:
      ErrorRefresh();
      break;
  }
}

// The pointer leads into the stored action, so it becomes invalid when the next random drop
// replaces that action or when GameConclude releases it.
std::vector<RandDropNode>* GemMazeWndController::GetGameRankDropData() {
  return mGameRandDrop_Action ? &mGameRandDrop_Action->RD : nullptr;
}

std::vector<PressDropNode>* GemMazeWndController::GetGamePressDropData() {
  return mGamePressDrop_Action ? &mGamePressDrop_Action->PD : nullptr;
}

// Reading consumes the link and adds its score, so the window must call this once per link
// message. A second call would take the following link, which would then go without its own
// message and combo step.
std::optional<GemMazeWndController::LinkNode> GemMazeWndController::GetGameLinkData() {
  if (!mGameLink_Action || mGameLink_Action->Ls.empty()) return std::nullopt;
  LinkNode link = std::move(mGameLink_Action->Ls.front());
  mGameLink_Action->Ls.erase(mGameLink_Action->Ls.begin());
  const int cells = static_cast<int>(link.L.size());
  // Summed as the round sums its links' rewards.
  mRoundScore = WrappingAdd(mRoundScore, GetGameLinkSingleScore(link.O, cells));
  if (GemMazeRecordWndController::IsBigRecord(link.O, cells)) {
    mRoundBrocastFlag = true;
    mRoundMaxLink = std::max(mRoundMaxLink, cells);
    GemMazeRecordWndController::AddRecord(mRoundCombo, link.O, cells, mRoundScore, mItemType);
  }
  return link;
}

// Multiplying before dividing keeps small bets from losing their win: a bet of 10 with multiple
// 250 gives 2500 / 1000 = 2, where dividing first would give 0. The remainder is cut off.
std::int64_t GemMazeWndController::GetGameLinkSingleScore(EnGridObject gemType, int gemNum) const {
  if (!mRoundGemMazeBet || !mRoundGameConfig) return 0;
  const std::optional<std::int32_t> m = mRoundGameConfig->Multiple(gemType, std::min(gemNum, MAX_PRICED_LINK));
  // bet x multiple / 1000 with the 64-bit wrap of the round's own arithmetic.
  return m ? WrappingMul(mRoundGemMazeBet->Game_Bet, *m) / Define::MULTIPLE_PRECISION : 0;
}

void GemMazeWndController::GameLinkFinish() {
  // Links still waiting in the action are shown one at a time before the round moves on to its
  // next action.
  if (mGameLink_Action && !mGameLink_Action->Ls.empty()) {
    mRoundCombo += 1;
    mMsg.Reset();
    mMsg.mComboCount = mRoundCombo;
    mMsg.mBombCount = mRoundGemMazeBet->Game_CumulateBoom;
    mMsg.updateForGameLink = true;
    Deliver();
    return;
  }
  NextStep();
}

// --- the end of a round ---

void GemMazeWndController::GameBlockFinish() {
  mRoundLevelPassFlag = false;
  mClearGemsInRoundStartFlag = false;
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  std::int32_t stored = r.Game_CumulateBoom;
  if (mGemMazeData) {
    // The count starts again at 0 once it reaches 45, and this wrapped value is also what the
    // unlock message sends later.
    if (mGemMazeData->CumulateBoom >= LEVEL_COUNT_WRAP) mGemMazeData->CumulateBoom = 0;
    stored = mGemMazeData->CumulateBoom;
  }
  // A level is passed when the count lands in another group of 15. From 14 to 16 the groups are 0
  // and 1, so it is; from 16 to 20 both are 1, so it is not. From 44 to a wrapped 0 they are 2 and
  // 0, which counts as well.
  mRoundLevelPassFlag = r.Game_CumulateBoom / LEVEL_STEP != stored / LEVEL_STEP;
  // With a score, the window's two win-effect commands carry on: the first releases the win, the
  // second calls AfterWinEffect. Without one there is no effect to wait for.
  if (mRoundScore >= 1) {
    if (mRoundBrocastFlag)
      ZR_BroadCastManager::Instance().AddNormalBroadCastRecordsForGemMazeBigReward(mRoundCombo, mRoundMaxLink,
                                                                                   r.RewardNum, mItemType);
    mMsg.Reset();
    mMsg.mWinScore = mRoundScore;
    mMsg.mItemType = mItemType;
    mMsg.updateForShowWinScore = true;
    Deliver();
    return;
  }
  AfterWinEffect();
}

void GemMazeWndController::AfterWinEffect() {
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  // The card turn needs exactly five options and an index from 0 to 4. Auto play is switched off,
  // so GameConclude will not bet again on its own, and the round waits for the player to press the
  // open button.
  if (r.PassOptions.size() == 5 && r.PassRewardIndex >= 0 && r.PassRewardIndex <= 4) {
    mAutoStartFlag = false;
    mMsg.Reset();
    mMsg.mItemType = mItemType;
    mMsg.updateForPassEffect = true;
    Deliver();
    return;
  }
  if (!mRoundLevelPassFlag) {
    // Nothing is cleared now; StartGame does it at the beginning of the next round. After a level
    // pass the board is cleared at once instead, and the unlock follows.
    mClearGemsInRoundStartFlag = true;
    RoundEnd();
    return;
  }
  mMsg.Reset();
  mMsg.updateForClearGems = true;
  Deliver();
}

void GemMazeWndController::OnPassEffectOpenBtn() {
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  // Lets GameConclude keep the hold-back. The board is cleared while the card window is open, so
  // the round may conclude before the card reveals the reward.
  mRoundTurnCardFlag = true;
  GemMazeTurnCardWndController::Instance().ShowWnd(r.PassOptions, r.PassRewardIndex,
                                                    [](const GLOBAL::Params& params) {
                                                      if (HasInstance()) Instance().GemMazeTurnCardCallback(params);
                                                    });
  mMsg.Reset();
  mMsg.updateForClearGems = true;
  Deliver();
}

void GemMazeWndController::OnClearGemsFinish() {
  // A passed level inserts the unlock step, whose finish command then calls RoundEnd.
  if (mRoundLevelPassFlag) {
    mMsg.Reset();
    mMsg.mBombCount = mGemMazeData ? mGemMazeData->CumulateBoom : 0;
    mMsg.updateForUnLock = true;
    Deliver();
    return;
  }
  RoundEnd();
}

void GemMazeWndController::RoundEnd() { GameActionDeal(mGame->NextAction()); }

void GemMazeWndController::GameConclude() {
  const WebResponse_GemMazeBet& r = *mRoundGemMazeBet;
  // Without a card turn nothing else would release the hold-back (a pass reward of the bet
  // item among fewer than five options stays held back otherwise).
  if (r.PassRewardIndex < 0 || !mRoundTurnCardFlag) mRoundCacheGoldNum = 0;
  if (mGemMazeData && mGemMazeData->CumulateBoom > LEVEL_COUNT_WRAP - 1) mGemMazeData->CumulateBoom = 0;
  // From here on Replaying is false, so late window commands are ignored, and r no longer refers
  // to a live reply.
  mRoundGemMazeBet.reset();
  mGameRandDrop_Action.reset();
  mGamePressDrop_Action.reset();
  mGameLink_Action.reset();
  mRoundScore = 0;
  mRoundCombo = 0;
  RefreshGoldNum();
  // Must be cleared before the auto start below, because OnStart returns at once while a round is
  // marked as running.
  mStartFlag = false;
  if (mAutoStartFlag) {
    OnStart();
    return;
  }
  mMsg.Reset();
  mMsg.mStartFlag = false;
  mMsg.updateForRoundFinished = true;
  Deliver();
}

void GemMazeWndController::GemMazeTurnCardCallback(const GLOBAL::Params&) {
  // The card has been shown, so the reward it revealed may now join the displayed balance.
  mRoundCacheGoldNum = 0;
  RefreshGoldNum();
  mMsg.Reset();
  mMsg.updateForTurnCardEnd = true;
  Deliver();
}

// --- failures ---

void GemMazeWndController::RoundReset() {
  // Clears the display state of a round and takes back no booking. Emptying mRoundGemMazeBet is
  // what stops the replay; mGame itself stays and is started anew by the next round.
  mStartFlag = false;
  mAutoStartFlag = false;
  mRoundCacheGoldNum = 0;
  mRoundGemMazeBet.reset();
  mRoundScore = 0;
  mRoundCombo = 0;
  mRoundTurnCardFlag = false;
}

void GemMazeWndController::ErrorRefresh() {
  // The reset comes first so that both refreshes send cleared flags and a balance without
  // hold-back.
  RoundReset();
  RefreshGoldNum();
  RefreshForEnter();
}

// --- cells ---

void GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(int, int x, int y, int& line, int& row) {
  line = 6 - y;
  row = x - 1;
}

void GemMazeWndController::LocalLineAndRow2GemMazeToolLineAndRow(int, int line, int row, int& x, int& y) {
  x = row + 1;
  y = 6 - line;
}
