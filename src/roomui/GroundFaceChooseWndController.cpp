/*
 * Opens the face chooser and turns a chosen face into a room request, a local effect and a new
 * cool-down. A choice passes the table lookup, the VIP check and the cool-down check before it is
 * sent, and the time of sending is stored only after the request succeeded. That time lives in the
 * player preferences, so it outlasts the window, and it is read back for each opening and each
 * check. Results go to the window through one reused message, whose flags must be reset before
 * each use.
 */
#include "roomui/GroundFaceChooseWndController.h"

#include <any>
#include <charconv>
#include <string>

#include "foundation/GameEntry.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundFaceConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundFaceEffectWndController.h"
#include "vip/VIPWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundFaceChooseWnd);
constexpr int CHAT_FACE_LAST = 99;

std::int64_t ServerNow() {
  GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

// The key contains the game id, so accounts on one device keep separate cool-downs; without player
// data the id is 0.
std::string SaveKey() {
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  return engine::StringFormat::Format(GroundFaceChooseWndController::GROUND_FACE_LAST_SEND_TIMESTAMP_SAVE_KEY,
                                      player ? player->mRoleBaseData.iGameID : 0u);
}

std::int64_t CoolTimeMs() {
  // Widening before the multiplication keeps the product in 64 bits; a cool time of 5 seconds
  // gives 5000.
  return static_cast<std::int64_t>(ZR_ConstantConfigManager::Instance().Const()->GroundFaceCoolTime) * 1000;
}

}  // namespace

GroundFaceChooseWndController::GroundFaceChooseWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundFaceChooseWnd::Instance();
}

void GroundFaceChooseWndController::ShowWnd(int showIndex, bool isMe, GLOBAL::Callback callback) {
  // Without a first chat face the own seat has nothing to choose from, so nothing opens and the
  // earlier callback stays in place.
  if (isMe && !ZR_GroundFaceConfigManager::Instance().GetItem(ZR_GroundFaceConfigManager::TYPE1_STARTID)) return;
  mIsMe = isMe;
  mCallback = std::move(callback);
  // The window has to be shown before the update below, because its refresh drops messages while
  // hidden.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // Clears the success flag a previous send may have left, which would otherwise restart a
  // countdown on this opening.
  mMsg.Reset();
  mMsg.update = true;
  mMsg.mIsMe = mIsMe;
  mMsg.mPlayerIndex = showIndex;
  mMsg.mLastSendTimestamp = LastSendTimestamp();
  HandleMessage(&mMsg);
}

void GroundFaceChooseWndController::HideWnd() { mWindow->Hide(); }

void GroundFaceChooseWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundFaceChooseWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GroundFaceChooseWnd::BUTTON_ITEMINFO:
      OnItemInfo(msg->arg1, msg->arg2);
      break;
    default:
      break;
  }
}

void GroundFaceChooseWndController::OnClose() {
  if (mCallback) {
    // Calling a copy keeps the running function alive if the callback opens the chooser again and
    // so replaces mCallback.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{std::any(false)});
  }
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void GroundFaceChooseWndController::OnItemInfo(int index, int faceID) {
  const ZR_GroundFaceConfig* row = ZR_GroundFaceConfigManager::Instance().GetItem(faceID);
  if (!row) {
    GLOBAL::Log("ZR_GroundFaceConfig Not Found!FaceID:" + std::to_string(faceID));
    return;
  }
  if (PlayerDataGLOBAL::VIPLevel() < row->VIPLevelLimit) {
    // The required level rides along with the prompt, so that VIPLimitTipsCallback can open the
    // VIP window at it.
    auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{std::any(row->VIPLevelLimit)});
    SysMessageWndController::Instance().ShowNormalMsg1(engine::StringFormat::Format(VIP_LIMIT_TIPS, row->VIPLevelLimit),
                                                      &GroundFaceChooseWndController::VIPLimitTipsCallback, true,
                                                      params);
    return;
  }
  // One shared cool-down for every face: a face chosen while it runs is not sent.
  if (ServerNow() < LastSendTimestamp() + CoolTimeMs()) return;
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  const std::uint16_t me = RoomPlayPhase::Instance().mMyChairID;
  // The index counts seats as seen from the own chair. For a chat face it is a chooser index
  // instead, and the target is replaced below.
  std::uint16_t target = static_cast<std::uint16_t>(ZR_BulletManager::IndexToChair(index, me));
  const std::string faceText = std::to_string(faceID);
  if (faceID >= ZR_GroundFaceConfigManager::TYPE1_STARTID && faceID <= CHAT_FACE_LAST) {
    // A failed request returns before the chat line, the effect and the timestamp, so it costs no
    // cool-down.
    if (!RoomSocketManager::Instance().Request_CMD_C_Mutual_Chat(GroundChatWndController::SEND_TYPE_FACE, faceText))
      return;
    // A chat face plays on the sender's own seat.
    target = me;
    GroundChatWndController::Instance().AddChatItemInfo(
        me, GroundChatWndController::SEND_TYPE_FACE, faceText, player ? player->mRoleBaseData.szNickName : "",
        PlayerDataGLOBAL::VIPLevel(), player ? player->mRoleBaseData.iFaceID : 0);
  } else {
    if (index < 0 || index > 3) return;  // thrown faces go to one of the four seats
    // As with a chat face, a failed request leaves the cool-down unstarted.
    if (!RoomSocketManager::Instance().Request_CMD_C_Mutual_Use_Face(me, target, static_cast<std::uint16_t>(faceID)))
      return;
  }
  GroundFaceEffectWndController::Instance().ShowEffect(me, target, static_cast<std::uint16_t>(faceID));
  // Stored before the message is filled, so that LastSendTimestamp below already returns the new
  // time.
  SaveLastSendTimestamp(ServerNow());
  mMsg.Reset();
  mMsg.updateSendSuccess = true;
  mMsg.mIsMe = mIsMe;
  // Here the index is the chooser that was clicked, not a seat as in ShowWnd; the window restarts
  // the countdown on that chooser's items.
  mMsg.mPlayerIndex = index;
  mMsg.mLastSendTimestamp = LastSendTimestamp();
  HandleMessage(&mMsg);
}

void GroundFaceChooseWndController::VIPLimitTipsCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  if (!OK) return;
  // The level stays 0 when the parameters are missing or the first one does not hold exactly an
  // int, and the VIP window still opens.
  int level = 0;
  if (Params && !Params->empty())
    if (const int* v = std::any_cast<int>(&(*Params)[0])) level = *v;
  VIPWndController::Instance().ShowWnd(level, nullptr, GLOBAL::Params{});
}

// Reads the stored time of the last send, with 0 standing for none.
std::int64_t GroundFaceChooseWndController::LastSendTimestamp() {
  const std::string text = engine::PlayerPrefs::GetString(SaveKey());
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12a" parses as 12 but stops at the a, so it counts as no
  // send.
  if (text.empty() || ec != std::errc() || ptr != end) return 0;
  const std::int64_t now = ServerNow();
  // A stored time ahead of the server clock is read as now, so the countdown shown is at most one
  // full cool time.
  return value > now ? now : value;
}

void GroundFaceChooseWndController::SaveLastSendTimestamp(std::int64_t timestamp) {
  // The same limit applies when writing, so a time later than the server clock is not stored.
  const std::int64_t now = ServerNow();
  if (timestamp > now) timestamp = now;
  engine::PlayerPrefs::SetString(SaveKey(), std::to_string(timestamp));
  engine::PlayerPrefs::Save();
}
