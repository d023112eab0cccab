/*
 * Connects the chat window, the room socket and the stored chat lines. Window messages enter
 * HandleMessage and become sheet changes, sends or a close, while the controller's own updates
 * pass through the same method to the window. Lines end up in a static list that outlasts hiding
 * the window, and RefreshChatList copies it into the reused update message when sheet 1 is
 * showing. An own line is listed after the socket has taken it.
 */
#include "roomui/GroundChatWndController.h"

#include <any>
#include <charconv>
#include <optional>
#include <utility>

#include "tables/ZR_FastChatConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundFaceEffectWndController.h"

// Null until the first line is added and again after a registry reset; readers take null as an
// empty list.
std::unique_ptr<std::vector<GroundChatWndUpdateMsg::ChatItemInfo>> GroundChatWndController::mChatItemInfos;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundChatWnd);

// The constant exists for its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kChatListReset =
    (engine::Registry::AddReset("GroundChatWndController.mChatItemInfos",
                                [] { GroundChatWndController::mChatItemInfos.reset(); }),
     true);

// A whole 32-bit integer with an optional sign; nothing else.
std::optional<int> ParseInt(std::string_view text) {
  // from_chars accepts a minus but not a plus, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // An empty text, trailing characters and an overflow all give no value: "12a" fails instead of
  // giving 12.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Keeps empty parts and returns at least one part, even for an empty text: "5,,hi" split at ","
// gives "5", "" and "hi". The separator must not be empty, or the search would not advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

// A sender's self-declared VIP level picks its sprite only when the VIP table knows it.
int KnownVIPLevel(int vipLv) { return ZR_VIPLevelConfigManager::Instance().GetItem(vipLv) ? vipLv : 0; }

// The head portrait of a face id: face id mod 8, never negative.
std::string HeadIcon(int faceID) { return PlayerDataGLOBAL::GetHeadIcon(((faceID % 8) + 8) % 8); }

}  // namespace

GroundChatWndController::GroundChatWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundChatWnd::Instance();
}

void GroundChatWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  // No sheet has the number 0, so the OnMainSheet(1) below is not dropped as a repeat. It must
  // follow Show, because updates are ignored while the window is hidden.
  mMainSheet = 0;
  mWindow->Show();
  OnMainSheet(1);
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  const std::uint32_t userID = player ? player->mUserID : 0;
  // The key is made per user, with user 0 when no player data is loaded, so accounts on one device
  // keep separate marks.
  engine::PlayerPrefs::SetInt(engine::StringFormat::Format(SAVEKEY_CHATBTN_REDPOINT, userID), 1);
  engine::PlayerPrefs::Save();
}

void GroundChatWndController::HideWnd() { mWindow->Hide(); }

void GroundChatWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundChatWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GroundChatWnd::BUTTON_MAIN_SHEET:
      OnMainSheet(msg->arg1);
      break;
    case GroundChatWnd::BUTTON_MSG_SEND: {
      // The pointer form of any_cast gives null for another type instead of throwing; the text
      // then counts as empty.
      const auto* text = std::any_cast<std::string>(&msg->arg3);
      OnMsgSend(text ? *text : std::string());
      break;
    }
    case GroundChatWnd::BUTTON_SELECT_FAST_CHAT:
      OnFastChatSelect(msg->arg1);
      break;
    default:
      break;
  }
}

void GroundChatWndController::OnClose() {
  HideWnd();
  // The close sound plays here only when there is no callback to run.
  if (!mCallback) {
    SoundManager::Instance().PlayWndSound_Close1();
    return;
  }
  // Runs a copy, since the callback may call ShowWnd, which replaces mCallback while it is still
  // executing.
  GLOBAL::Callback callback = mCallback;
  callback(GLOBAL::Params{});
}

void GroundChatWndController::OnMainSheet(int sheet) {
  if (sheet == mMainSheet) return;
  mMainSheet = sheet;
  // The order matters: the sheet update switches the chat list off, and the list update turns it
  // on again if there are lines.
  RefreshSheet();
  RefreshChatList();
}

void GroundChatWndController::RefreshSheet() {
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = mMainSheet;
  HandleMessage(&mMsg);
}

void GroundChatWndController::ResetMsgInput() {
  mMsg.Reset();
  mMsg.updateResetInput = true;
  HandleMessage(&mMsg);
}

void GroundChatWndController::RefreshChatList() {
  // Skipping is harmless, because ShowWnd and a change to sheet 1 push the whole list again.
  if (!mWindow->isShow() || mMainSheet != 1) return;
  int count = 0;
  if (mChatItemInfos) {
    // Entries are overwritten in place and added only beyond the old size. With 3 lines now and 10
    // earlier, the last 7 entries are stale, so mChatListCount must go along.
    for (const auto& e : *mChatItemInfos) {
      if (static_cast<std::size_t>(count) < mMsg.mChatItemInfos.size())
        mMsg.mChatItemInfos[count] = e;
      else
        mMsg.mChatItemInfos.push_back(e);
      ++count;
    }
  }
  // Reset clears the flags alone, so the rows just copied stay.
  mMsg.Reset();
  mMsg.mChatListCount = count;
  mMsg.updateChatList = true;
  HandleMessage(&mMsg);
}

// Passes the bare payload with the own level and face straight to the last overload, as an own
// line has no prefix to split off. Without player data the name is empty and the face 0.
void GroundChatWndController::AddOwn(std::uint16_t sendType, const std::string& content) {
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  AddChatItemInfo(MyChair(), sendType, content, player ? player->mRoleBaseData.szNickName : std::string(),
                  PlayerDataGLOBAL::VIPLevel(), player ? player->mRoleBaseData.iFaceID : 0);
}

void GroundChatWndController::OnMsgSend(const std::string& msg) {
  // An empty or refused text returns before the input is reset, so the player can still correct
  // it.
  if (msg.empty()) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_TIME, STRING_EMPTY);
    return;
  }
  if (!ZR_Validator::IsChatMsg(msg)) {
    SysMessageWndController::Instance().ShowNormalMsg1(STRING_REFUSED, nullptr, true, nullptr);
    return;
  }
  int language = 0;
  // The tagged text is both sent and listed, so the own list holds the same string that went out.
  const std::string tagged = LanguageChooseWndController::ToString(msg, language);
  // A line the socket did not take is neither listed nor cleared from the input.
  if (!RoomSocketManager::Instance().Request_CMD_C_Mutual_Chat(SEND_TYPE_TEXT, tagged)) return;
  AddOwn(SEND_TYPE_TEXT, tagged);
  ResetMsgInput();
  // Does nothing if sheet 1 is already up; from sheet 2 it switches over and pushes the list.
  OnMainSheet(1);
}

void GroundChatWndController::OnFastChatSelect(int fastChatID) {
  const std::string id = std::to_string(fastChatID);
  if (!RoomSocketManager::Instance().Request_CMD_C_Mutual_Chat(SEND_TYPE_FAST_CHAT, id)) return;
  AddOwn(SEND_TYPE_FAST_CHAT, id);
  SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_TIME, STRING_FAST_CHAT_SENT);
  // AddOwn's refresh is skipped while sheet 2 is up, so this switch is what brings the new line
  // into view.
  OnMainSheet(1);
}

void GroundChatWndController::AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType,
                                              const std::string& content, const std::string& nickName) {
  if (content.empty() || nickName.empty()) return;
  const std::vector<std::string> parts = Split(content, CONTENT_SEPARATOR);
  // Content is level, face id and payload. With "," as the separator, "3,10,hi" gives level 3,
  // face 10 and "hi"; a bare "x" gives 0, 0 and an empty payload. The first part exists even then,
  // as Split returns at least one.
  const int vipLv = ParseInt(parts[0]).value_or(0);
  const int faceID = parts.size() >= 2 ? ParseInt(parts[1]).value_or(0) : 0;
  const std::string payload = parts.size() >= 3 ? parts[2] : std::string();
  switch (sendType) {
    case SEND_TYPE_FAST_CHAT:
      AddChatItemInfo(chair, sendType, payload, nickName, vipLv, faceID);
      break;
    case SEND_TYPE_FACE: {
      const std::optional<int> face = ParseInt(payload);
      // A face that is no number or out of range drops the line, before an effect is shown or
      // anything is listed.
      if (!face || *face < 1 || *face > MAX_CHAT_FACE_ID) return;
      GroundFaceEffectWndController::Instance().ShowEffect(chair, chair, static_cast<std::uint16_t>(*face));
      // Writing the parsed number back evens out forms such as "+1" or "01".
      AddChatItemInfo(chair, sendType, std::to_string(*face), nickName, vipLv, faceID);
      break;
    }
    case SEND_TYPE_TEXT:
      AddChatItemInfo(chair, sendType, payload, nickName, vipLv, faceID);
      break;
    default:
      break;
  }
}

void GroundChatWndController::AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType,
                                              const std::string& content, const std::string& nickName, int vipLv,
                                              int faceID) {
  GroundChatWndUpdateMsg::ChatItemInfo e;
  const std::uint16_t me = MyChair();
  e.IsMe = chair == me;
  e.HeadIcon = HeadIcon(faceID);
  e.VIPLvIcon = "allchatwnd_vipicon_" + std::to_string(KnownVIPLevel(vipLv));
  e.Nickname = nickName;
  if (sendType == SEND_TYPE_FAST_CHAT) {
    const std::optional<int> id = ParseInt(content);
    // An id that is no number or not in the table leaves no row; the line then shows the raw
    // content and plays no word effect.
    const ZR_FastChatConfig* row = id ? ZR_FastChatConfigManager::Instance().GetItem(*id) : nullptr;
    if (row) {
      e.MsgContent = row->Content;
      GroundFaceEffectWndController::Instance().ShowWordEffect(chair, me, row->Content);
    } else {
      e.MsgContent = content;
    }
  } else if (sendType == SEND_TYPE_FACE) {
    // Only ids of the chat faces pick a face sprite.
    const std::optional<int> id = ParseInt(content);
    if (id && *id >= 1 && *id <= MAX_CHAT_FACE_ID) e.FaceIcon = "type1icon" + std::to_string(*id);
  } else {
    e.MsgContent = content;
    GroundFaceEffectWndController::Instance().ShowWordEffect(chair, me, content);
  }
  // Created on demand, because a registry reset may have dropped the list since the last line.
  if (!mChatItemInfos) mChatItemInfos = std::make_unique<std::vector<GroundChatWndUpdateMsg::ChatItemInfo>>();
  // The oldest line leaves before the new one is added, so the size stays within MAX_CHAT_ITEMS.
  if (static_cast<int>(mChatItemInfos->size()) >= MAX_CHAT_ITEMS) mChatItemInfos->erase(mChatItemInfos->begin());
  mChatItemInfos->push_back(std::move(e));
  RefreshChatList();
}
