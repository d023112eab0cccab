/*
 * Opens the slot machine for one bet item, loads the bet list, places bets and books their
 * results. The window is shown at once and the list follows into a static cache; the window's
 * commands come back through HandleMessage. A bet passes a local balance check, goes to the
 * server, and its reply is validated as a whole before the net result is booked and passed on for
 * display. Updates for the window travel in the one member message, which is reset, flagged and
 * sent by Deliver. Replies arrive later, so their callbacks check HasInstance before they touch
 * the instance.
 */
#include "minigames/KingKongMainWndController.h"

#include <utility>

#include "engine/Registry.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "minigames/KingKongMainWnd.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "shop/ShopWndNew.h"
#include "shop/ShopWndNewController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::KingKongMainWnd);
constexpr int ITEM_GOLD = 1;
constexpr int ITEM_PEARL = 6;
constexpr int STRING_NET_FAIL = 303;
constexpr float WAITING_SECONDS = 100.0f;

// The player's messages, byte for byte.
constexpr const char* TEXT_DATA_FAIL = "လိုင္းမေကာင္းပါ";
constexpr const char* TEXT_GOLD_SHORT =
    "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္ပါ၊ ေ႐ႊဒဂၤါး ဝယ္ရန္ ေငြျဖည့္လိုပါသလား။";
constexpr const char* TEXT_PEARL_SHORT = "ပုလဲအေရအတြက္မလုံေလာက္ပါ၊ လဲလွယ္မည္လား။";

// bet x multiple / 1000, truncated toward zero; none when the product leaves 64 bits.
std::optional<std::int64_t> Win(std::int64_t bet, std::int32_t multiple) {
  // A bet of 5000 with multiple 1300 gives 6500000 and so 6500; a bet of 7 with multiple 100 gives
  // 700 and so 0.
  std::int64_t product = 0;
  if (__builtin_mul_overflow(bet, static_cast<std::int64_t>(multiple), &product)) return std::nullopt;
  return product / KingKongMainWndController::PRECISION;
}

// Only 0 to 10 may stand in a cell. The giant's own icon, 11, is refused there, because the giant
// is given by GKKX and GKKY instead.
bool SpinValid(const TurnResultBase& spin) {
  for (const auto& reel : spin.Area)
    for (std::int32_t cell : reel)
      if (cell < KingKongMainWndController::ICON_NUM0 || cell > KingKongMainWndController::ICON_TINY_KING_KONG)
        return false;
  // No giant means -1 in both fields; a single -1 goes on to the range test and fails it.
  if (spin.GKKX == -1 && spin.GKKY == -1) return true;
  // Six reels and a giant three wide leave left columns 0 to 3. It is as tall as the area, so row
  // 0 is the only one that fits.
  const int lastLeft =
      KingKongMainWndController::AWARD_AREA_WIDTH - KingKongMainWndController::GIANT_KING_KONG_LENGTH;
  return spin.GKKX >= 0 && spin.GKKX <= lastLeft && spin.GKKY == 0;
}

}  // namespace

const std::array<std::array<std::uint16_t, 6>, 30> KingKongMainWndController::AWARD_LINE = {{
    {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {0, 1, 2, 1, 0, 0}, {2, 1, 0, 1, 2, 2},
    {1, 0, 0, 0, 1, 1}, {1, 2, 2, 2, 1, 1}, {0, 0, 1, 2, 2, 2}, {2, 2, 1, 0, 0, 0}, {1, 0, 1, 2, 1, 1},
    {1, 2, 1, 0, 1, 1}, {0, 1, 1, 1, 0, 0}, {2, 1, 1, 1, 2, 2}, {0, 1, 0, 1, 0, 0}, {2, 1, 2, 1, 2, 2},
    {1, 1, 0, 1, 1, 1}, {1, 1, 2, 1, 1, 1}, {0, 0, 2, 0, 0, 0}, {2, 2, 0, 2, 2, 2}, {0, 2, 2, 2, 0, 0},
    {2, 0, 0, 0, 2, 2}, {1, 1, 0, 0, 1, 1}, {1, 1, 2, 2, 1, 1}, {1, 2, 0, 0, 1, 1}, {1, 0, 0, 1, 1, 1},
    {1, 2, 2, 1, 1, 1}, {0, 0, 2, 2, 0, 0}, {2, 2, 0, 0, 2, 2}, {0, 0, 1, 1, 0, 0}, {2, 2, 1, 1, 2, 2},
}};

// Runs of one or two pay nothing. The wild's column is filled for six only, since LineMatch trades
// a leading wild for the first ordinary symbol, so symbol 10 remains only if all six cells are
// wild. Four of symbol 4 pay 500, half the bet.
const std::array<std::array<std::int32_t, 11>, 6> KingKongMainWndController::AWARD_MULTIPLE = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {100, 100, 100, 200, 400, 600, 800, 900, 1000, 1200, 0},
    {200, 200, 200, 400, 500, 800, 900, 1000, 1200, 1300, 0},
    {500, 600, 800, 900, 1000, 2000, 2200, 2600, 3300, 4000, 0},
    {1000, 1300, 1600, 1800, 2100, 4000, 4600, 5300, 6700, 9300, 13400},
}};

std::optional<WebResponse_GetKingKongData> KingKongMainWndController::mKingKongData;
GLOBAL::Callback KingKongMainWndController::mGetKingKongDataCallback;

namespace {
// The comma expression registers the reset during static initialisation and yields true for the
// constant. The list and the callback are statics, so they outlive the controller instance unless
// this function clears them.
[[maybe_unused]] const bool kKingKongReset = (engine::Registry::AddReset("KingKongMainWndController",
                                                                         [] {
                                                                           KingKongMainWndController::mKingKongData.reset();
                                                                           KingKongMainWndController::mGetKingKongDataCallback =
                                                                               nullptr;
                                                                         }),
                                              true);
}  // namespace

KingKongMainWndUpdateMsg::KingKongMainWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

KingKongMainWndController::KingKongMainWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  // A plain pointer to another singleton; the controller does not own the window.
  mWindow = &KingKongMainWnd::Instance();
}

// --- opening and closing ---

void KingKongMainWndController::ShowWnd(int itemType, GLOBAL::Callback callback) {
  // Set first, because IsShow, OnBet and the later update messages take the item type from this
  // member.
  mItemType = itemType;
  SoundManager::Instance().PauseBGM();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  mMsg.Reset();
  mMsg.updateForShow = true;
  mMsg.mItemType = itemType;
  Deliver();
  // Sent after the window has had its opening update, so the window is already up while the list
  // loads. If the load fails, the error message's callback closes it again.
  GetKingKongData(itemType, [](const GLOBAL::Params& params) {
    if (HasInstance()) Instance().GetKingKongDataCallback(params);
  });
}

void KingKongMainWndController::HideWnd() {
  SoundManager::Instance().UnPauseBGM();
  mWindow->Hide();
}

bool KingKongMainWndController::IsShow(int itemType) { return mWindow->isShow() && mItemType == itemType; }

// The window is hidden before the callback runs. A callback replaces the close sound, which plays
// only if none was given.
void KingKongMainWndController::OnClose() {
  HideWnd();
  if (mCallback)
    mCallback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
}

void KingKongMainWndController::UpdateBaseInfo() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateBaseInfo = true;
  mMsg.mItemType = mItemType;
  Deliver();
}

// Goes straight into HandleMessage, not through MessageManager. Callers reset mMsg first: the same
// object serves each update, and a flag left from the last one would go along.
void KingKongMainWndController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void KingKongMainWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case CMD_CLOSE:
      OnClose();
      break;
    case CMD_BET: {
      // The pointer form of any_cast yields null instead of throwing. The stored type must be
      // exactly std::int64_t; a plain int would be read as 0.
      const std::int64_t* betNum = std::any_cast<std::int64_t>(&msg->arg3);
      OnBet(msg->arg1, betNum ? *betNum : 0);
      break;
    }
    default:
      break;
  }
}

// --- the bet list ---

void KingKongMainWndController::GetKingKongData(int itemType, GLOBAL::Callback callback) {
  // The old list goes first, so a failed load leaves no list at all rather than one fetched for
  // another item.
  mKingKongData.reset();
  mGetKingKongDataCallback = std::move(callback);
  WebRequest_GetKingKongData request(itemType);
  WebGLOBAL::SendActionInLogined(
      request,
      [](const GLOBAL::Params& params) {
        if (std::optional<WebResponse_GetKingKongData> reply =
                WebReplyRecord::ReadRecord<WebResponse_GetKingKongData>(params))
          mKingKongData = std::move(reply);
        // Calls a copy, since the callback may start another load, which would replace the static
        // while it is still running.
        if (GLOBAL::Callback cb = mGetKingKongDataCallback) cb(GLOBAL::Params{mKingKongData.has_value()});
      },
      true);
}

void KingKongMainWndController::GetKingKongDataCallback(const GLOBAL::Params& params) {
  const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  // An empty bet list leaves nothing to bet: handled as a failed load.
  const std::vector<std::int64_t>* bets = GetKingKongBetNums();
  if (ok && *ok && bets && !bets->empty()) {
    mMsg.Reset();
    mMsg.update = true;
    mMsg.mItemType = mItemType;
    Deliver();
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(
      TEXT_DATA_FAIL,
      [](bool, std::shared_ptr<GLOBAL::Params>) {
        if (HasInstance()) Instance().OnClose();
      },
      true, nullptr);
}

// The pointer leads into the static cache and is void after the next GetKingKongData, so it should
// not be kept.
const std::vector<std::int64_t>* KingKongMainWndController::GetKingKongBetNums() {
  return mKingKongData ? &mKingKongData->GameConfig.Bets : nullptr;
}

// An unknown bet gives 0, the same as the first one. With bets 100, 500 and 1000, 500 gives 1 and
// 700 gives 0.
int KingKongMainWndController::GetBetIndex(std::int64_t betNum) {
  const std::vector<std::int64_t>* bets = GetKingKongBetNums();
  if (!bets || bets->size() < 2) return 0;
  for (std::size_t i = 0; i < bets->size(); ++i)
    if ((*bets)[i] == betNum) return static_cast<int>(i);
  return 0;
}

std::int64_t KingKongMainWndController::GetBetNum(int index) {
  const std::vector<std::int64_t>* bets = GetKingKongBetNums();
  if (!bets || index < 0 || index >= static_cast<int>(bets->size())) return 0;
  return (*bets)[static_cast<std::size_t>(index)];
}

// Row count - 1 is read, so a run of 3 with symbol 9 gives 1200. Values outside the table pay 0.
std::int32_t KingKongMainWndController::GetKingKongMultiple(int count, int iconType) {
  if (count < 1 || count > 6 || iconType < 0 || iconType > 10) return 0;
  return AWARD_MULTIPLE[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(iconType)];
}

// A wild extends any run, and a leading wild takes on the first ordinary symbol after it. Cells
// 10, 4, 10, 4, 7 give icon 4 and length 4: the 4 replaces the wild, the next wild and 4 extend
// the run, and the 7 ends it. The line number is not checked and must be 0 to 29.
void KingKongMainWndController::LineMatch(const AreaType& area, int line, int& icon, int& sam) {
  const auto& rows = AWARD_LINE[static_cast<std::size_t>(line)];
  icon = area[0][rows[0]];
  sam = 1;
  for (std::size_t x = 1; x < AWARD_AREA_WIDTH; ++x) {
    const int item = area[x][rows[x]];
    if (item == icon || item == ICON_TINY_KING_KONG) {
      ++sam;
    } else if (icon == ICON_TINY_KING_KONG) {
      icon = item;
      ++sam;
    } else {
      break;
    }
  }
}

// --- bets ---

std::optional<std::int64_t> KingKongMainWndController::NetOfBet(const WebResponse_KingKongBetData& reply) {
  // Bet 1000 with multiple 2500 gives 2500 - 1000 = 1500. Two free spins at free bet 1000 with
  // multiples 500 and 0 add 500, so the net is 2000. Each win is truncated on its own, before the
  // sum.
  const TurnResult& r = reply.BetResult;
  std::int64_t net = 0;
  if (r.BetRt.Multiple >= 1) {
    std::optional<std::int64_t> win = Win(reply.Game_Bet, r.BetRt.Multiple);
    if (!win) return std::nullopt;
    net = *win;
  }
  if (__builtin_sub_overflow(net, reply.Game_Bet, &net)) return std::nullopt;
  if (r.FreeRt.empty()) return net;
  // Tested only when there are free spins; without them FreeBetIx may hold anything.
  if (r.FreeBetIx < 0 || r.FreeBetIx >= static_cast<int>(reply.Bets.size())) return std::nullopt;
  const std::int64_t freeBet = reply.Bets[static_cast<std::size_t>(r.FreeBetIx)];
  for (const TurnResultBase& spin : r.FreeRt) {
    std::optional<std::int64_t> win = Win(freeBet, spin.Multiple);
    if (!win || __builtin_add_overflow(net, *win, &net)) return std::nullopt;
  }
  return net;
}

bool KingKongMainWndController::BetReplyValid(const WebResponse_KingKongBetData& reply) {
  if (!SpinValid(reply.BetResult.BetRt)) return false;
  for (const TurnResultBase& spin : reply.BetResult.FreeRt)
    if (!SpinValid(spin)) return false;
  return NetOfBet(reply).has_value();
}

void KingKongMainWndController::BetError() {
  mMsg.Reset();
  mMsg.updateBetError = true;
  mMsg.mItemType = mItemType;
  Deliver();
}

// A balance equal to the bet is enough. The request carries the index and not the amount, so
// betNum serves this check alone.
void KingKongMainWndController::OnBet(int betIndex, std::int64_t betNum) {
  if (PlayerDataGLOBAL::ItemNum(mItemType) < betNum) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        mItemType == ITEM_PEARL ? TEXT_PEARL_SHORT : TEXT_GOLD_SHORT,
        [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
          if (HasInstance()) Instance().ItemNotEnoughCallback(OK, std::move(p));
        },
        true, nullptr);
    BetError();
    return;
  }
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  mBetIndex = betIndex;
  // Captured by value, as mItemType changes if the machine is opened for another item before the
  // reply arrives, and the result belongs to the item that was staked.
  const int itemType = mItemType;
  WebRequest_KingKongBet request(betIndex, itemType);
  WebGLOBAL::SendActionInLogined(
      request,
      [itemType](const GLOBAL::Params& params) {
        if (HasInstance()) Instance().KingKongBetCallback(params, itemType);
      },
      true);
}

void KingKongMainWndController::ItemNotEnoughCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (!OK) return;
  if (mItemType == ITEM_PEARL)
    PearlExchangeWndController::Instance().ShowWnd(nullptr);
  else
    ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
}

void KingKongMainWndController::KingKongBetCallback(const GLOBAL::Params& params, int itemType) {
  // Stands before the first return, so no outcome of the reply leaves the waiting window up.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> envelope = WebGLOBAL::ReadReply(params);
  if (!envelope) {
    SysMessageWndController::Instance().ShowNormalMsg1(STRING_NET_FAIL, nullptr, true, nullptr);
    BetError();
    return;
  }
  // A reply with an error code takes the quiet path: BetError without the network message.
  std::optional<WebResponse_KingKongBetData> reply =
      envelope->ErrorCode == 0 ? WebReplyRecord::ReadRecord<WebResponse_KingKongBetData>(params) : std::nullopt;
  if (!reply) {
    BetError();
    return;
  }
  // A reply the client cannot play or book soundly is a failed bet: nothing is booked.
  if (!BetReplyValid(*reply)) {
    GLOBAL::LogWarning("slot machine: bet reply rejected (a cell, the giant, the free bet or the booking is out of range)");
    BetError();
    return;
  }
  mKingKongBetResult = std::move(*reply);
  // NetOfBet has a value here because BetReplyValid has already required one. The booking uses the
  // item type of the bet, while the message below carries the current one.
  PlayerDataGLOBAL::AddItemNum(itemType, *NetOfBet(mKingKongBetResult), false);
  MainWndController::Instance().RefreshBase();
  mMsg.Reset();
  mMsg.updateForBet = true;
  mMsg.mBetResult = mKingKongBetResult;
  mMsg.mItemType = mItemType;
  Deliver();
}
