/*
 * Decides whether the player can be sent to a ground and, if so, drives the move step by step
 * through the room phase. GotoGround runs the check, remembers the request, and then either shows
 * a tip or starts the move, which goes on through the room phase's out callback. Two id and
 * callback pairs carry the state between steps: the pending pair serves the unlock prompt and its
 * retry, the entered pair serves the exits, so a refused request cannot redirect a move under way.
 * The quick start picks a ground number and uses the same entry.
 */
#include "tasks/TaskWndController.h"

#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "windows/WindowManager.h"
#include "engine/StringFormat.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ClassicsGround1Room.h"
#include "room/ClassicsGround2Room.h"
#include "room/ClassicsGround2Room_A.h"
#include "room/ClassicsGround3Room.h"
#include "room/ClassicsGround4Room.h"
#include "room/ClassicsGround5Room.h"
#include "room/ClassicsGround6Room.h"
#include "room/RoomPlayPhase.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"

namespace {

// The ground types this client can enter.
bool EnterableType(int groundType) {
  switch (groundType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 11:
    case 21:
      return true;
    default:
      return false;
  }
}

// A null room yields false, because dynamic_cast on a null pointer gives null.
bool IsClassicRoom(const IBaseRoom* room) {
  return dynamic_cast<const ClassicsGround1Room*>(room) || dynamic_cast<const ClassicsGround2Room*>(room) ||
         dynamic_cast<const ClassicsGround2Room_A*>(room) || dynamic_cast<const ClassicsGround3Room*>(room) ||
         dynamic_cast<const ClassicsGround4Room*>(room) || dynamic_cast<const ClassicsGround5Room*>(room) ||
         dynamic_cast<const ClassicsGround6Room*>(room);
}

// The unlock kinds of ZR_GroundUnLockConfig.Type.
constexpr int UNLOCK_EASY_UP_GIFT = 1;
constexpr int UNLOCK_VIP = 2;

}  // namespace

// The order decides which refusal is reported: a closed ground whose ticket is also short gives
// NotOpen. The row test must come before the lines that read the row.
TaskWndController::GotoGroundRefusal TaskWndController::CheckGotoGround(int groundID) const {
  const RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // Ground 0 stands for being in no ground, so a request for ground 0 from outside a room goes on
  // to the table lookup instead of counting as already there.
  if (phase.mGroundID != 0 && phase.mGroundID == groundID) return GotoGroundRefusal::AlreadyThere;
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  if (!row) return GotoGroundRefusal::NoRow;
  // A match ground passes whatever its type is; the list of enterable types applies to the other
  // grounds.
  if (!GLOBAL::IsMatchGround(groundID) && !EnterableType(row->GroundType))
    return GotoGroundRefusal::NotEnterable;
  if (!GLOBAL::IsGroundOpen(groundID)) return GotoGroundRefusal::NotOpen;
  // A NeedItemType below 1 means that the ground asks for no ticket.
  if (row->NeedItemType >= 1 && !PlayerDataGLOBAL::IsItemEnough(row->NeedItemType, row->NeedItemNum))
    return GotoGroundRefusal::TicketShort;
  return GotoGroundRefusal::None;
}

void TaskWndController::GotoGround(int groundID, GLOBAL::Callback callback) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const GotoGroundRefusal refusal = CheckGotoGround(groundID);
  if (refusal == GotoGroundRefusal::AlreadyThere) {
    SystemTipsWndController::Instance().ShowCenterWordTips(ALREADY_THERE_SECONDS, TEXT_ALREADY_THERE);
    return;
  }
  // Stored before the refusals are handled, because the not-open prompt is answered later and
  // reads both members then. The already-there return above leaves the request of an open prompt
  // untouched.
  mGotoGroundID = groundID;
  mGotoGroundCallback = std::move(callback);
  // Null just in the NoRow case, which returns before the row is used.
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  switch (refusal) {
    case GotoGroundRefusal::NoRow:
      GLOBAL::LogError("ZR_GroundCfg Not Found! GroundID:" + std::to_string(groundID));
      return;
    case GotoGroundRefusal::NotEnterable:
      GLOBAL::ShowFunctionNotOpenTips();
      return;
    case GotoGroundRefusal::NotOpen:
      GroundNotOpenTipsWndController::Instance().ShowNormalMsg1(
          TEXT_ASK_TO_OPEN,
          [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
            TaskWndController::Instance().GotoGround_AskToOpenCallback(OK, std::move(Params));
          },
          true, std::make_shared<GLOBAL::Params>());
      return;
    case GotoGroundRefusal::TicketShort: {
      const std::string pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_ITEM_SHORT).value_or("");
      const std::string name =
          ZR_ItemTypeConfigManager::GetItemName(row->NeedItemType, false, false).value_or("");
      RoleInfoTipsWndController::Instance().ShowWnd(1, engine::StringFormat::Format(pattern, {name}));
      return;
    }
    case GotoGroundRefusal::AlreadyThere:
    case GotoGroundRefusal::None:
      break;
  }
  // Accepted: from here on this request decides what the exits run.
  mEnterGroundID = mGotoGroundID;
  mEnterGroundCallback = mGotoGroundCallback;
  WindowManager::Instance().HideActiveWnds();
  BackgroundWndController::Instance().ShowWnd(BACKGROUND_STYLE);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, false, nullptr);
  if (phase.mGroundID != 0) {
    // Set before ExitRoom is called, so the next step is in place however soon the exit reports.
    phase.mOutCallback = [](const GLOBAL::Params& p) {
      TaskWndController::Instance().GotoGround_ExitOldGroundCallback(p);
    };
    phase.ExitRoom();
  } else {
    phase.mOutCallback = [](const GLOBAL::Params& p) {
      TaskWndController::Instance().GotoGround_NewOutGroundCallback(p);
    };
    phase.QueryUserPos(row->GroundID);
  }
}

// Goes by the entered id, not the pending one. If a request for ground 5 is refused while the
// player is leaving for ground 3, the pending id is 5 but the seat is still asked for on 3. The
// out callback is replaced first, so the next exit leads to the caller or the lobby and not back
// here.
void TaskWndController::GotoGround_ExitOldGroundCallback(const GLOBAL::Params&) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.mOutCallback = [](const GLOBAL::Params& p) {
    TaskWndController::Instance().GotoGround_NewOutGroundCallback(p);
  };
  phase.QueryUserPos(mEnterGroundID);
}

void TaskWndController::GotoGround_NewOutGroundCallback(const GLOBAL::Params&) {
  WindowManager::Instance().HideActiveWnds();
  // Copied: the callback may start another entry, which replaces the kept one.
  if (GLOBAL::Callback callback = mEnterGroundCallback)
    callback(GLOBAL::Params{});
  else
    MainWndController::Instance().ShowWnd(nullptr);
}

void TaskWndController::GotoGround_AskToOpenCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (!OK) return;
  // Looked up again by id, since the answer comes some time after the check that raised the
  // prompt.
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(mGotoGroundID);
  if (!row) {
    // The pending ground has no row (a later request for a ground without one replaced the
    // prompt's, or the table changed): no unlock to offer. Logged with the ground's id.
    GLOBAL::LogError("ZR_GroundUnLockConfig Not Found!ID:" + std::to_string(mGotoGroundID));
    return;
  }
  const ZR_GroundUnLockConfig* unlock = ZR_GroundUnLockConfigManager::Instance().GetItem(row->UnLockID);
  if (!unlock) {
    GLOBAL::LogError("ZR_GroundUnLockConfig Not Found!ID:" + std::to_string(row->UnLockID));
    return;
  }
  const GLOBAL::Callback back = [](const GLOBAL::Params& p) {
    TaskWndController::Instance().GotoGround_ShowOtherWndCallback(p);
  };
  if (unlock->Type == UNLOCK_VIP) {
    // A TypeParam of 0 opens the window at the player's own VIP level; a TypeParam of 3 opens it
    // at level 3.
    const int level = unlock->TypeParam == 0 ? PlayerDataGLOBAL::VIPLevel() : unlock->TypeParam;
    VIPWndController::Instance().ShowWnd(level, back, GLOBAL::Params{});
  } else if (unlock->Type == UNLOCK_EASY_UP_GIFT) {
    // TypeParam is the key of the gift row, while the window is given that row's GiftID.
    if (const ZR_EasyUpGiftConfig* gift = ZR_EasyUpGiftConfigManager::Instance().GetItem(unlock->TypeParam))
      EasyUpGiftWndController::Instance().ShowWnd(gift->GiftID, back);
    else
      GLOBAL::LogError("ZR_EasyUpGiftConfig Not Found!ID:" + std::to_string(unlock->TypeParam));
  }
}

// The retry runs the whole check again, so a ground that is open now can still be refused, for
// instance for a short ticket. If the ground is still closed, nothing happens and no second prompt
// appears.
void TaskWndController::GotoGround_ShowOtherWndCallback(const GLOBAL::Params&) {
  if (GLOBAL::IsGroundOpen(mGotoGroundID)) GotoGround(mGotoGroundID, mGotoGroundCallback);
}

void TaskWndController::QuickInClassicsRoom() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM) {
    // Ground 1 is the fallback and is not tested here; GotoGround makes its own checks on it. The
    // scan runs downwards, so if 5 and 3 can be entered but 6 cannot, 5 is taken and 3 is not
    // looked at.
    int ground = 1;
    for (int id = 6; id >= 2; --id)
      if (GLOBAL::IsGroundCanEnter(id)) {
        ground = id;
        break;
      }
    GotoGround(ground, nullptr);
    return;
  }
  // In a room of another kind the quick start does nothing: it neither shows a tip nor leaves the
  // room.
  if (IsClassicRoom(phase.mCurrentRoom))
    SystemTipsWndController::Instance().ShowCenterWordTips(ALREADY_THERE_SECONDS, TEXT_ALREADY_THERE);
}
