/*
 * Decides whether the daily invitation is due, shows it, and remembers the showing in the player
 * preferences. ShowWnd tests its conditions one after another, the last being the stamp stored
 * under TipsKey; when they all pass, the window opens and the stamp is overwritten. Clicks return
 * through HandleMessage, where OK first calls the function bar and then closes just as the close
 * button does.
 */
#include "roomui/FreeFireStartTipsWnd.h"

#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FreeFireStartTipsWnd);

}  // namespace

// --- FreeFireStartTipsWnd ---

FreeFireStartTipsWnd::FreeFireStartTipsWnd()
    : FreeFireTipsWnd("FreeFireStartTipsWnd", EWindowId::FreeFireStartTipsWnd, EGameMsg::FreeFireStartTipsWnd, "CloseBtn") {}

// --- FreeFireStartTipsWndController ---

FreeFireStartTipsWndController::FreeFireStartTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FreeFireStartTipsWnd::Instance();
}

// Game id 42 gives the key FREEFIRE_TIPS_KEY_42, so players sharing one device are counted apart.
// Without player data the default id of RoleBaseData is used, and a key is still formed.
std::string FreeFireStartTipsWndController::TipsKey() {
  const std::uint32_t gameID =
      PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID : RoleBaseData{}.iGameID;
  return engine::StringFormat::Format(SAVEKEY_FREEFIRE_TIPS, gameID);
}

bool FreeFireStartTipsWndController::ShownToday(const std::string& value) {
  if (value.empty()) return false;
  // A value that is no 64-bit number (the file is outside input) counts as no showing.
  const std::optional<std::int64_t> stamp = engine::NumberParse::ParseLong(value);
  return stamp && GLOBAL::IsSameDay(*stamp, PlayerDataGLOBAL::ServerTimeStamp());
}

bool FreeFireStartTipsWndController::ShowWnd(GLOBAL::Callback /*callback*/) {
  if (RoomPlayPhase::Instance().mGroundID == 0) return false;
  if (PlayerDataGLOBAL::CanAutoFire()) return false;  // bought auto fire runs
  // Fewer seconds left than the daily allowance means some were used: with 60 allowed and 59 left
  // there is no invitation.
  if (GLOBAL::LessFreeTime() < ZR_ConstantConfigManager::Instance().Const()->AutoFireFreeSecondForDay) return false;
  if (GroundBaseFunctionWnd::Instance().IsAutoFiring()) return false;
  const std::string key = TipsKey();
  if (ShownToday(engine::PlayerPrefs::GetString(key, ""))) return false;

  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The stamp is written on showing, not on a click, so an invitation that is ignored or cut short
  // by leaving the game still uses up the day.
  engine::PlayerPrefs::SetString(key, engine::StringFormat::Format("{0}", PlayerDataGLOBAL::ServerTimeStamp()));
  engine::PlayerPrefs::Save();
  return true;
}

void FreeFireStartTipsWndController::HideWnd() { mWindow->Hide(); }

void FreeFireStartTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FreeFireStartTipsWnd::BUTTON_OK:
      OnOK();
      break;
    case FreeFireStartTipsWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void FreeFireStartTipsWndController::OnOK() {
  GroundBaseFunctionWndController::Instance().OnAutoInfoBtn(1);
  OnClose();
}

void FreeFireStartTipsWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}
