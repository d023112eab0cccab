/*
 * Turns window commands and manager answers into one reused update message that the chat window
 * draws. Commands enter through HandleMessage, and results leave through Push, which routes the
 * message back through HandleMessage to the window. Each refresh method resets the shared message,
 * sets its own update flag and data, and pushes, so a nested refresh has to finish before the
 * caller starts filling the message. The refresh methods filter themselves by the open sheet and
 * mostly by whether the window is shown, so callers may run them without checking. Sends end in a
 * manager callback that closes the waiting window and redraws from the manager's caches.
 */
#include "social/AllChatWndController.h"

#include <algorithm>
#include <any>

#include "foundation/GameEntry.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "tables/ZR_StringCfg.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "social/FriendChatManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::AllChatWnd);
using Friend = FriendChatManager::WebMyFriendBase;

FriendChatManager& Mgr() { return FriendChatManager::Instance(); }

// A text id without a table entry gives an empty string, so a caller formats or shows nothing
// rather than failing.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

std::string VipIcon(int level) { return engine::StringFormat::Format("allchatwnd_vipicon_{0}", {level}); }
std::string FaceIcon(const std::string& content) {
  return engine::StringFormat::Format("faceicon_{0}", {content});
}

// The ok flag of a manager's answer; anything else reads as a failure.
bool IsOk(const GLOBAL::Params& params) {
  // An answer with no parameters counts as a failure. The pointer form of any_cast gives null
  // unless the stored type is exactly bool, so an int 1 in the first slot also reads as a failure.
  if (params.empty()) return false;
  const bool* ok = std::any_cast<bool>(&params[0]);
  return ok && *ok;
}

// Every call is paired with HideWaiting as the first step of the manager's callback, before the
// result is looked at, so a failed request also takes the waiting window down.
void ShowWaiting() {
  WaitingWndController::Instance().ShowWnd(AllChatWndController::WAITING_SECONDS, true, nullptr);
}
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

std::int64_t ServerNow() {
  const GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

// The friends of the manager's last list; null before one came.
const std::vector<Friend>* Friends() {
  // The pointer leads into the manager's own response object, so use it right away and don't keep
  // it across a request that may replace that response.
  const auto& data = Mgr().mWebResponse_GetMyFriendsData;
  return data ? &data->Records : nullptr;
}
// An entry without a user id is no friend.
bool IsEmpty(const Friend& f) { return f.UserID == 0; }

// The settings entry of a VIP level; null without settings or without that entry.
const WebWorldChatSettingBase* SettingOf(int vipLevel) {
  const auto& settings = Mgr().mWebResponse_GetWorldChatSettingsData;
  if (!settings) return nullptr;
  auto it = settings->Settings.find(vipLevel);
  return it == settings->Settings.end() ? nullptr : &it->second;
}

}  // namespace

AllChatWndController::AllChatWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &AllChatWnd::Instance();
}

bool AllChatWndController::Shown() const { return mWindow && mWindow->isShow(); }

// Stamps the update command itself, so callers only fill flags and data. The call is a direct one:
// the window has been handed the message when Push returns.
void AllChatWndController::Push() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// Sheet 0 is no real sheet; setting it first makes OnMainSheet see a change even if the world
// sheet was the last one open. The window has to be shown before that call, because the list and
// red point refreshes return early while it is hidden.
void AllChatWndController::ShowWordWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mMainSheet = 0;
  mWindow->Show();
  OnMainSheet(2);
  Mgr().GetWorldChatRecords();
  ResetRefreshNextTime();
}

// The user id is stored before OnMainSheet(1), which keeps it; SelectDefaultFriendID then confirms
// it against the friend list, or falls back to the first friend if the id isn't there.
void AllChatWndController::ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mMainSheet = 0;
  mFriendSelectUserID = userID;
  mWindow->Show();
  OnMainSheet(1);
  ResetRefreshNextTime();
}

// Hides without answering the stored callback; only OnClose does that.
void AllChatWndController::HideWnd() { mWindow->Hide(); }

void AllChatWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case AllChatWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case AllChatWnd::BUTTON_MAIN_SHEET:
      OnMainSheet(msg->arg1);
      break;
    case AllChatWnd::BUTTON_CHOOSE_FACE:
      OnChooseFace(msg->arg1, msg->arg2);
      break;
    case AllChatWnd::BUTTON_MSG_SEND: {
      // The text travels in arg3. If it holds something other than a std::string, an empty text is
      // passed on, which OnMsgSend answers with the empty-text tip.
      const std::string* text = std::any_cast<std::string>(&msg->arg3);
      OnMsgSend(msg->arg1, text ? *text : std::string());
      break;
    }
    case AllChatWnd::REQ_REFRESH_SERVERDATA:
      OnReqRefreshServerData();
      break;
    case AllChatWnd::SELECT_FRIEND: {
      // The sender has to store exactly a std::uint32_t; any_cast doesn't convert, so an id stored
      // as a plain int would be ignored here.
      const std::uint32_t* id = std::any_cast<std::uint32_t>(&msg->arg3);
      if (id) OnSelectFriend(*id);
      break;
    }
    default:
      break;
  }
}

void AllChatWndController::OnClose() {
  mWindow->Hide();
  GLOBAL::AnswerClosed(mCallback);
}

// --- sheets -------------------------------------------------------------------------------

void AllChatWndController::OnMainSheet(int sheet) {
  // A press on the tab already open does nothing, so it causes no new request and keeps the
  // selected friend.
  if (sheet == mMainSheet) return;
  mMainSheet = sheet;
  // Leaving the friend sheet forgets the selection, so returning by the tab starts at the first
  // friend in the list.
  if (sheet != 1) mFriendSelectUserID = 0;
  RefreshSheet();
  RefreshSheet1RedPoint();
  RefreshSheet2RedPoint();
}

// The sheet switch is pushed first, then the content. The four calls cover both sheets and each
// skips itself on the wrong one. RefreshFriendList has to precede GetFriendChatRecords, since it
// settles which friend is selected and the request needs that id.
void AllChatWndController::RefreshSheet() {
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = mMainSheet;
  Push();
  RefreshWordChatFreedCount();
  RefreshFriendList();
  GetFriendChatRecords();
  RefreshWordChatList();
}

void AllChatWndController::RefreshSheet1RedPoint() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.updateSheet1RedPoint = true;
  mMsg.mSheet1RedPoint = Mgr().IsFriendSheetRedPoint();
  Push();
}

void AllChatWndController::RefreshSheet2RedPoint() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.updateSheet2RedPoint = true;
  mMsg.mSheet2RedPoint = Mgr().IsWorldChatCheckRedPoint();
  Push();
}

void AllChatWndController::ResetRefreshNextTime() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.updateResetRefreshNextTime = true;
  Push();
}

void AllChatWndController::RefreshWordChatFreedCount() {
  if (mMainSheet != 2) return;
  // Runs before the counter is read, so a change of day it deals with is already in the numbers
  // shown.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  int max = 0;
  int left = 0;
  const auto& settings = Mgr().mWebResponse_GetWorldChatSettingsData;
  // A non-null entry implies that the settings exist, which is why settings is dereferenced below
  // without a check of its own. With 5 free sends and 3 used, 2 are left; with 7 used the result
  // is held at 0. Without an entry both numbers stay 0.
  if (const WebWorldChatSettingBase* entry = SettingOf(PlayerDataGLOBAL::VIPLevel())) {
    max = entry->FreeCount;
    left = std::max(0, entry->FreeCount - settings->SendCount);
  }
  mMsg.Reset();
  mMsg.updateWordChatFreeCount = true;
  mMsg.mWordChatFreeCount = left;
  mMsg.mWordChatMaxFreeCount = max;
  Push();
}

// --- friends ------------------------------------------------------------------------------

void AllChatWndController::SelectDefaultFriendID() {
  // Keeps the selection if that friend is still listed, and copies the name, face and VIP level
  // again in case they changed. Otherwise the first real entry is taken. With ids 0, 12, 30:
  // selection 30 stays, selection 99 becomes 12, and selection 0 becomes 12.
  const std::vector<Friend>* friends = Friends();
  if (!friends || friends->empty()) {
    mFriendSelectUserID = 0;
    return;
  }
  const Friend* first = nullptr;
  for (const Friend& f : *friends) {
    if (IsEmpty(f)) continue;
    if (!first) {
      first = &f;
      // With nothing selected there is no id to look for, so the first real entry ends the search.
      if (mFriendSelectUserID == 0) break;
    }
    if (f.UserID == mFriendSelectUserID) {
      mFriendSelectNickname = f.Nickname;
      mFriendSelectFaceID = f.FaceID;
      mFriendSelectVIPLv = f.VIPLevel;
      return;
    }
  }
  if (!first) {
    mFriendSelectUserID = 0;
    return;
  }
  mFriendSelectUserID = first->UserID;
  mFriendSelectNickname = first->Nickname;
  mFriendSelectFaceID = first->FaceID;
  mFriendSelectVIPLv = first->VIPLevel;
}

void AllChatWndController::RefreshFriendList() {
  if (!Shown() || mMainSheet != 1) return;
  SelectDefaultFriendID();
  mMsg.Reset();
  int count = 0;
  int online = 0;
  int selected = 0;
  if (const std::vector<Friend>* friends = Friends()) {
    for (const Friend& f : *friends) {
      if (IsEmpty(f)) continue;
      // Rows are reused and the vector grows only when needed. It can hold more rows than are
      // valid, so the pushed count, not the vector's size, says how many to show.
      if (static_cast<std::size_t>(count) >= mMsg.mFriendItemInfos.size()) mMsg.mFriendItemInfos.emplace_back();
      AllChatWndUpdateMsg::FriendItemInfo& info = mMsg.mFriendItemInfos[static_cast<std::size_t>(count)];
      info.UserID = f.UserID;
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(f.FaceID);
      info.Name = f.Nickname;
      info.VIPLvIcon = f.VIPLevel >= 1 ? VipIcon(f.VIPLevel) : std::string();
      info.IsSelected = f.UserID == mFriendSelectUserID;
      // The selected friend's conversation is the one on display, so that row gets no red point
      // whatever the manager reports.
      info.RedPoint = info.IsSelected ? false : Mgr().IsFriendChatNewRedPoint(f.UserID);
      info.IsOnLine = f.IsOnline;
      // This is the row index after empty entries are skipped, not the index in the manager's
      // list. Ids 0, 12, 30 with 30 selected give two rows and index 1. It stays 0 when no row is
      // selected.
      if (info.IsSelected) selected = count;
      if (f.IsOnline) ++online;
      ++count;
    }
  }
  mMsg.updateFriendList = true;
  mMsg.mFriendListCount = count;
  mMsg.mFriendListOnlineCount = online;
  mMsg.mFriendListSelectedIndex = selected;
  Push();
}

// Pushes only the new id instead of rebuilding the friend list, then asks for the conversation.
// The copied face and VIP level are needed by RefreshFriendChatList, which draws the friend's
// messages with them.
void AllChatWndController::OnSelectFriend(std::uint32_t friendUserID) {
  if (friendUserID == mFriendSelectUserID) return;
  mFriendSelectUserID = friendUserID;
  if (const std::vector<Friend>* friends = Friends())
    for (const Friend& f : *friends)
      if (f.UserID == friendUserID) {
        mFriendSelectNickname = f.Nickname;
        mFriendSelectFaceID = f.FaceID;
        mFriendSelectVIPLv = f.VIPLevel;
        break;
      }
  mMsg.Reset();
  mMsg.updateFriendSelected = true;
  mMsg.mFriendSelectedUserID = friendUserID;
  Push();
  GetFriendChatRecords();
}

void AllChatWndController::GetFriendChatRecords() {
  if (mMainSheet != 1 || mFriendSelectUserID == 0) return;
  ShowWaiting();
  // The answer's parameters are ignored: success or not, the list is redrawn from the cache. It is
  // drawn for the friend selected when the answer arrives, which may no longer be the one asked
  // for.
  Mgr().GetFriendChatRecords(mFriendSelectUserID, [this](const GLOBAL::Params&) {
    HideWaiting();
    RefreshFriendChatList();
  });
}

void AllChatWndController::RefreshFriendChatList() {
  if (!Shown() || mMainSheet != 1) return;
  // Marks the conversation as read before the tab's red point is worked out, so the point reflects
  // it. The red point refresh uses mMsg too, so it has to come before the Reset below.
  Mgr().SetLocalFriendChatCheckRecordID(mFriendSelectUserID);
  RefreshSheet1RedPoint();
  mMsg.Reset();
  int count = 0;
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  if (const auto* records = Mgr().GetCacheFriendChatRecords(mFriendSelectUserID)) {
    for (const auto& r : *records) {
      if (static_cast<std::size_t>(count) >= mMsg.mFriendChatItemInfos.size())
        mMsg.mFriendChatItemInfos.emplace_back();
      AllChatWndUpdateMsg::FriendChatItemInfo& info = mMsg.mFriendChatItemInfos[static_cast<std::size_t>(count)];
      const bool isMe = r.Sender == me;
      // Own messages take the face from the player data, or face 0 while there is none; the
      // friend's take the values copied at selection, as the record isn't asked for them.
      const int faceID = isMe ? (player ? player->mRoleBaseData.iFaceID : 0) : mFriendSelectFaceID;
      const int vip = isMe ? PlayerDataGLOBAL::VIPLevel() : mFriendSelectVIPLv;
      info.UserID = r.Sender;
      info.IsMe = isMe;
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(faceID);
      info.VIPLvIcon = VipIcon(vip);
      // Each row sets one of text and face icon and clears the other, because a reused row may
      // still hold the previous message. Any type but text counts as a face: content 7 gives
      // faceicon_7.
      if (r.SendType == SEND_TYPE_TEXT) {
        info.MsgContent = r.Content;
        info.FaceIcon.clear();
      } else {
        info.MsgContent.clear();
        info.FaceIcon = FaceIcon(r.Content);
      }
      ++count;
    }
  }
  mMsg.updateFriendChatList = true;
  mMsg.mFriendChatListCount = count;
  Push();
}

// --- world chat ---------------------------------------------------------------------------

void AllChatWndController::RefreshWordChatList() {
  if (!Shown() || mMainSheet != 2) return;
  // Records that world chat has been seen. OnMainSheet refreshes the world tab's red point after
  // this, so opening the sheet is already taken into account.
  Mgr().SetWorldChatCheck();
  mMsg.Reset();
  int count = 0;
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  if (const auto& records = Mgr().mWorldChatRecords) {
    for (const auto& r : *records) {
      if (static_cast<std::size_t>(count) >= mMsg.mWordChatItemInfos.size()) mMsg.mWordChatItemInfos.emplace_back();
      AllChatWndUpdateMsg::WordChatItemInfo& info = mMsg.mWordChatItemInfos[static_cast<std::size_t>(count)];
      info.UserID = r.Sender;
      // World records carry the sender's face, VIP level and nickname themselves, so unlike friend
      // chat no lookup of the sender is needed.
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(r.FaceID);
      info.VIPLvIcon = VipIcon(r.VipLevel);
      info.Nickname = r.Nickname;
      info.IsMe = r.Sender == me;
      if (r.SendType == SEND_TYPE_TEXT) {
        info.MsgContent = r.Content;
        info.FaceIcon.clear();
      } else {
        info.MsgContent.clear();
        info.FaceIcon = FaceIcon(r.Content);
      }
      ++count;
    }
  }
  mMsg.updateWordChatList = true;
  mMsg.mWordChatListCount = count;
  Push();
}

// --- sending ------------------------------------------------------------------------------

void AllChatWndController::OnMsgSend(int sheet, const std::string& text) {
  // The command names the sheet it came from; one that doesn't match the open sheet is dropped, so
  // a message can't land in the other chat.
  if (sheet != mMainSheet) return;
  if (text.empty()) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_EMPTY);
    return;
  }
  if (!ZR_Validator::IsChatMsg(text)) {
    SysMessageWndController::Instance().ShowNormalMsg1(TEXT_BAD_MSG, nullptr, true, nullptr);
    return;
  }
  // The language tag is added after validation, so the validator sees only what the player typed.
  // Both chats send the tagged form.
  const std::string tagged = engine::StringFormat::Format("{0}|{1}", {text, GLOBAL::CurLanguage()});
  if (sheet == 2)
    SendWordChatMsg(tagged);
  else
    SendFriendChatMsgRequest(tagged);
}

void AllChatWndController::OnChooseFace(int sheet, int faceID) {
  if (sheet != mMainSheet) return;
  if (sheet == 2)
    SendWordChatFace(faceID);
  else if (mFriendSelectUserID != 0)
    SendFriendChatFaceRequest(faceID, mFriendSelectUserID);
}

void AllChatWndController::SendWordChatMsg(const std::string& text) { WorldGate(Payload{text, SEND_TYPE_TEXT}); }

void AllChatWndController::SendWordChatFace(int faceID) {
  WorldGate(Payload{std::to_string(faceID), SEND_TYPE_FACE});
}

// The checks run in order: settings present, VIP level high enough, free send left, and last a
// paid send that the player has to confirm.
void AllChatWndController::WorldGate(const Payload& payload) {
  const auto& settings = Mgr().mWebResponse_GetWorldChatSettingsData;
  const int vip = PlayerDataGLOBAL::VIPLevel();
  // Without settings, or without an entry for the player's level (whose price is unknown),
  // the settings are fetched again and nothing is sent.
  if (!settings || !SettingOf(vip)) {
    Mgr().GetWorldChatSettings();
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, std::string(TEXT_GETTING_CONFIG));
    return;
  }
  // The lowest level allowed to send. If levels 0 and 1 are barred and 2 is allowed, needed is 2
  // and a level 1 player gets the tip. Levels without an entry are skipped, and 8 remains if no
  // entry allows sending.
  int needed = HIGHEST_VIP_LEVEL;
  for (int level = 0; level <= HIGHEST_VIP_LEVEL; ++level) {
    const WebWorldChatSettingBase* entry = SettingOf(level);
    if (entry && entry->AllowSend) {
      needed = level;
      break;
    }
  }
  if (vip < needed) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, engine::StringFormat::Format(Text(TEXT_NEED_VIP), {needed}));
    return;
  }
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  // Looked up again after the day check, so a change made there counts in the decision below.
  const WebWorldChatSettingBase* entry = SettingOf(vip);
  const auto& fresh = Mgr().mWebResponse_GetWorldChatSettingsData;
  if (!entry || !fresh) return;
  // With 3 free sends, a count of 2 still sends for free and a count of 3 asks for payment. Cost 0
  // marks a free send for the request methods.
  if (fresh->SendCount < entry->FreeCount) {
    SendWorld(payload, 0);
    return;
  }
  const std::int64_t price = entry->DiamondNum;
  // The order and exact types matter: the confirm callback reads string, int and 64-bit integer by
  // position, and a mismatch makes it return without sending.
  auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{payload.content, payload.sendType, price});
  SysMessageWndController::Instance().ShowNormalMsg1(
      engine::StringFormat::Format(Text(TEXT_PAID_SEND), {price}),
      [this](bool ok, std::shared_ptr<GLOBAL::Params> p) {
        if (!ok || !p || p->size() < 3) return;
        const std::string* content = std::any_cast<std::string>(&(*p)[0]);
        const int* sendType = std::any_cast<int>(&(*p)[1]);
        const std::int64_t* cost = std::any_cast<std::int64_t>(&(*p)[2]);
        if (!content || !sendType || !cost) return;
        // The balance is checked on confirmation rather than when the question opens, since it may
        // change in between. Having exactly the price is enough.
        if (PlayerDataGLOBAL::ItemNum(EItemType::Diamond) < *cost) {
          SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_NO_DIAMONDS);
          return;
        }
        SendWorld(Payload{*content, *sendType}, *cost);
      },
      true, params);
}

void AllChatWndController::SendWorld(const Payload& payload, std::int64_t consumeDiamon) {
  if (payload.sendType == SEND_TYPE_TEXT) {
    SendWordChatMsgRequest(payload.content, consumeDiamon);
  } else {
    // The face number was turned into decimal text for the payload and is turned back here, so 17
    // comes through as 17.
    SendWordChatFaceRequest(std::atoi(payload.content.c_str()), consumeDiamon);
  }
}

void AllChatWndController::SendWordChatMsgRequest(const std::string& text, std::int64_t consumeDiamon) {
  mSendingMsg = text;
  // Kept in a member because the callback reads the cost from there to tell a free send from a
  // paid one.
  mSendingMsgConsumeDiamon = consumeDiamon;
  ShowWaiting();
  Mgr().SendWorldChat(text, SEND_TYPE_TEXT, [this](const GLOBAL::Params& params) {
    HideWaiting();
    // On failure nothing is booked and the input isn't cleared, so the typed text remains for
    // another try.
    if (!IsOk(params)) return;
    // A free send raises the local counter and its timestamp; a paid one takes the diamonds from
    // the local player data instead.
    if (mSendingMsgConsumeDiamon < 1) {
      if (const auto& settings = Mgr().mWebResponse_GetWorldChatSettingsData) {
        settings->SendCount += 1;
        settings->SendCountTimestamp = ServerNow();
      }
    } else {
      PlayerDataGLOBAL::SubItemInPlayerData(static_cast<int>(EItemType::Diamond), mSendingMsgConsumeDiamon);
    }
    // Has to come before the Reset below, as it fills and pushes the same mMsg.
    RefreshWordChatFreedCount();
    mMsg.Reset();
    mMsg.updateResetInput = true;
    Push();
  });
}

void AllChatWndController::SendWordChatFaceRequest(int faceID, std::int64_t consumeDiamon) {
  mSendingFaceID = faceID;
  mSendingFaceConsumeDiamon = consumeDiamon;
  ShowWaiting();
  Mgr().SendWorldChat(std::to_string(faceID), SEND_TYPE_FACE, [this](const GLOBAL::Params& params) {
    HideWaiting();
    if (!IsOk(params)) return;
    if (mSendingFaceConsumeDiamon > 0)
      PlayerDataGLOBAL::SubItemInPlayerData(static_cast<int>(EItemType::Diamond), mSendingFaceConsumeDiamon);
    if (const auto& settings = Mgr().mWebResponse_GetWorldChatSettingsData) {
      settings->SendCount += 1;
      settings->SendCountTimestamp = ServerNow();
    }
    RefreshWordChatFreedCount();
  });
}

void AllChatWndController::SendFriendChatMsg(const std::string& text) { SendFriendChatMsgRequest(text); }

void AllChatWndController::SendFriendChatFace(int faceID) {
  // Ignored unless the friend sheet is visible with a friend selected, as there would be no
  // receiver.
  if (Shown() && mMainSheet == 1 && mFriendSelectUserID != 0) SendFriendChatFaceRequest(faceID, mFriendSelectUserID);
}

void AllChatWndController::SendFriendChatMsgRequest(const std::string& text) {
  // With no friend selected (an empty friend list) there is nobody to send to.
  if (mFriendSelectUserID == 0) return;
  mSendingMsg = text;
  ShowWaiting();
  Mgr().SendFriendChat(text, SEND_TYPE_TEXT, mFriendSelectUserID, [this](const GLOBAL::Params& params) {
    HideWaiting();
    if (!IsOk(params)) return;
    // Redraws from the manager's cache and uses mMsg on the way, so the message that clears the
    // input is built afterwards.
    RefreshFriendChatList();
    mMsg.Reset();
    mMsg.updateResetInput = true;
    Push();
  });
}

void AllChatWndController::SendFriendChatFaceRequest(int faceID, std::uint32_t friendUserID) {
  mSendingFaceID = faceID;
  ShowWaiting();
  Mgr().SendFriendChat(std::to_string(faceID), SEND_TYPE_FACE, friendUserID, [this](const GLOBAL::Params& params) {
    HideWaiting();
    if (!IsOk(params)) return;
    // No input reset follows, unlike a text send: a face doesn't come from the input, and a
    // half-typed message should survive it.
    RefreshFriendChatList();
  });
}

// --- refresh cycle ------------------------------------------------------------------------

void AllChatWndController::OnReqRefreshServerData() {
  // Both chats are polled whichever sheet is open, so the red point of the other tab can change
  // too.
  Mgr().GetFriendLastChatID();
  Mgr().GetWorldChatRecords();
}

void AllChatWndController::CheckNewFriendChat() {
  if (!Shown()) return;
  if (mFriendSelectUserID != 0) {
    // Records are fetched only if the manager says they are needed, and the fetch ends in
    // RefreshFriendChatList, which also updates the red point. With no selection, as on the world
    // sheet, just the red point is refreshed.
    if (Mgr().IsNeedGetFriendChatServerRecords(mFriendSelectUserID)) GetFriendChatRecords();
  } else {
    RefreshSheet1RedPoint();
  }
  // Re-arms the window's tick, which otherwise sleeps for 10000 seconds, so polling would
  // practically stop without this call.
  ResetRefreshNextTime();
}
