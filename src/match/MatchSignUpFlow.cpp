/*
 * Stateless helpers for signing a player up for a match and for leaving a room, all acting on
 * singletons elsewhere in the program. PriceShort reads the locally held item count and at most
 * opens a prompt, so it changes no counts. BookSignUp is the step that writes: it takes a reply,
 * lowers the held count and updates the cached match data.
 */
#include "match/MatchSignUpFlow.h"

#include <memory>

#include "lobby/BackgroundWndController.h"
#include "match/MatchTicketGetWndController.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "room/RoomPlayPhase.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/WindowManager.h"

namespace matchflow {

namespace {

constexpr float LEAVE_WAITING_SECONDS = 600;
constexpr float REQUEST_WAITING_SECONDS = 1000;
constexpr int BACKGROUND_STYLE = 2;

}  // namespace

void LeaveRoomToLobby() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.mGroundID = 1;
  // Hiding comes before the two ShowWnd calls below; run after them, it could take down the
  // windows they had just opened.
  WindowManager::Instance().HideActiveWnds();
  BackgroundWndController::Instance().ShowWnd(BACKGROUND_STYLE);
  WaitingWndController::Instance().ShowWnd(LEAVE_WAITING_SECONDS, true, nullptr);
  phase.ExitRoom();
}

bool PriceShort(int itemType, std::int64_t itemNum) {
  if (itemType < 1 || itemNum < 1) return false;
  const std::int64_t held = PlayerDataGLOBAL::ItemNum(itemType);
  // Holding exactly the price is enough: 5 held against a price of 5 returns false, while 3 held
  // goes on with a shortfall of 2.
  if (held >= itemNum) return false;
  const std::int64_t shortfall = itemNum - held;
  // The shortfall is stored as std::int64_t because the ticket prompt reads it back with any_cast
  // to that exact type; another integer type would make the cast throw.
  auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{shortfall});
  if (itemType == static_cast<int>(EItemType::MatchTicket)) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_TICKET_SHORT,
        [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
          if (!OK || !p || p->empty()) return;
          MatchTicketGetWndController::Instance().ShowWnd(std::any_cast<std::int64_t>((*p)[0]), nullptr);
        },
        true, params);
  } else if (itemType == static_cast<int>(EItemType::Gold)) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_GOLD_SHORT,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (OK) ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
        },
        true, params);
  }
  return true;
}

bool BookSignUp(const WebResponse_MatchSignInData& reply, std::optional<int> session) {
  // The charge is applied before the cache lookup, so the held count drops even when the function
  // then returns false.
  if (reply.SignConsume.ItemType > 0 && reply.SignConsume.ItemNum > 0)
    PlayerDataGLOBAL::SubItemNum(reply.SignConsume.ItemType, reply.SignConsume.ItemNum);
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(reply.MatchID);
  if (!data) return false;
  // Without an explicit session a cached 2 becomes 3; with session 7 it becomes 7, whatever was
  // cached.
  data->Session = session ? *session : data->Session + 1;
  data->SessionTimestamp = reply.SessionTimestamp;
  data->SessionTimeAddition = reply.SessionTimeAddition;
  data->SessionVIPLevel = reply.SessionVIPLevel;
  data->SessionVIPAddition = reply.SessionVIPAddition;
  data->SessionMatchCoin = reply.SessionMatchCoin;
  data->SessionBaseScore = reply.SessionBaseScore;
  data->SessionTimeScore = reply.SessionTimeScore;
  data->SessionVipScore = reply.SessionVipScore;
  return true;
}

void ShowRequestWaiting() { WaitingWndController::Instance().ShowWnd(REQUEST_WAITING_SECONDS, true, nullptr); }

void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

}  // namespace matchflow
