#include "social/FriendWndController.h"

#include <any>
#include <optional>
#include <string>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndController.h"
#include "social/FriendAddRecordWndController.h"
#include "social/FriendChatManager.h"
#include "social/FriendGiveItemWndController.h"
#include "social/FriendSerchWndController.h"
#include "social/FriendWnd.h"
#include "vip/VIPWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FriendWnd);
using Mgr = FriendChatManager;

Mgr& Manager() { return Mgr::Instance(); }
FriendWndController* Self() { return FriendWndController::HasInstance() ? &FriendWndController::Instance() : nullptr; }

std::string VipIcon(int level) { return engine::StringFormat::Format("allchatwnd_vipicon_{0}", {level}); }

void ShowWaiting() { WaitingWndController::Instance().ShowWnd(FriendWndController::WAITING_SECONDS, true, nullptr); }
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

bool IsOk(const GLOBAL::Params& params) {
  if (params.empty()) return false;
  const bool* ok = std::any_cast<bool>(&params[0]);
  return ok && *ok;
}

template <class T>
const T* ParamAt(const std::shared_ptr<GLOBAL::Params>& params, std::size_t i) {
  return params && params->size() > i ? std::any_cast<T>(&(*params)[i]) : nullptr;
}

bool HasApply(std::int32_t recordID) {
  const auto& applies = Manager().mFriendApplyDatas;
  if (!applies) return false;
  for (const auto& a : *applies)
    if (a.RecordID == recordID) return true;
  return false;
}

}  // namespace

FriendWndController::FriendWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FriendWnd::Instance();
}

bool FriendWndController::Shown() const { return mWindow && mWindow->isShow(); }

void FriendWndController::Push() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void FriendWndController::ShowWnd(int sheet, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mMainSheet = 0;
  mWindow->Show();
  OnMainSheet(sheet);
}

void FriendWndController::HideWnd() { mWindow->Hide(); }

void FriendWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FriendWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case FriendWnd::BUTTON_MAIN_SHEET:
      OnMainSheet(msg->arg1);
      break;
    case FriendWnd::BUTTON_RECORD:
      OnRecord();
      break;
    case FriendWnd::BUTTON_ADD:
      OnAdd();
      break;
    default:
      break;
  }
}

void FriendWndController::OnClose() {
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

void FriendWndController::OnRecord() { FriendAddRecordWndController::Instance().ShowWnd(nullptr); }
void FriendWndController::OnAdd() { FriendSerchWndController::Instance().ShowWnd(nullptr); }

void FriendWndController::OnMainSheet(int sheet) {
  if (sheet == mMainSheet) return;
  mMainSheet = sheet;
  mMsg.Reset();
  mMsg.mSheet = sheet;
  RefreshSheet1();
  RefreshSheet2();
  mMsg.updateWnd = true;
  Push();
  if (sheet == 1)
    Manager().GetMyFriends([](const GLOBAL::Params& params) {
      if (FriendWndController* self = Self()) self->GetMyFriendsCallback(params);
    });
  RefreshSheet1RedPoint();
  RefreshSheet2RedPoint();
}

void FriendWndController::RefreshSheet1() {
  if (mMainSheet != 1) return;
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  mMsg.mMyGameID = player ? std::to_string(player->mRoleBaseData.iGameID) : std::string();
  mMsg.mMyHeadIcon = PlayerDataGLOBAL::GetMyHeadIcon();
  mMsg.mMyNickName = player ? player->mRoleBaseData.szNickName : std::string();
  mMsg.mMyGoldNum = std::to_string(PlayerDataGLOBAL::ItemNum(1));
  mMsg.mMyVIPLvIcon = VipIcon(PlayerDataGLOBAL::VIPLevel());
  std::size_t n = 0;
  if (const auto& data = Manager().mWebResponse_GetMyFriendsData) {
    for (const auto& f : data->Records) {
      if (n >= mMsg.mSheet1ItemInfos.size()) mMsg.mSheet1ItemInfos.resize(n + 1);
      FriendWndUpdateMsg::Sheet1ItemInfo& info = mMsg.mSheet1ItemInfos[n++];
      info.UserID = f.UserID;
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(f.FaceID);
      info.Name = f.Nickname;
      info.GoldNum = std::to_string(f.Gold);
      info.IsRedPoint = Manager().IsFriendChatNewRedPoint(f.UserID);
      info.VIPLvIcon = VipIcon(f.VIPLevel);
      info.IsOnline = f.IsOnline;
    }
  }
  mMsg.mListNum = static_cast<int>(n);
}

void FriendWndController::RefreshSheet2() {
  if (mMainSheet != 2) return;
  std::size_t n = 0;
  if (const auto& applies = Manager().mFriendApplyDatas) {
    for (const auto& a : *applies) {
      if (n >= mMsg.mSheet2ItemInfos.size()) mMsg.mSheet2ItemInfos.resize(n + 1);
      FriendWndUpdateMsg::Sheet2ItemInfo& info = mMsg.mSheet2ItemInfos[n++];
      info.RecordID = a.RecordID;
      info.UserID = a.Sender;
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(a.SenderFaceID);
      info.Name = a.SenderNickname;
    }
  }
  mMsg.mListNum = static_cast<int>(n);
}

void FriendWndController::GetMyFriendsCallback(const GLOBAL::Params& params) {
  if (mMainSheet != 1 || !IsOk(params)) return;
  mMsg.Reset();
  RefreshSheet1();
  mMsg.updateSheet1ListData = true;
  Push();
}

void FriendWndController::ForceRefreshSheet1() {
  if (!Shown() || mMainSheet != 1) return;
  mMsg.Reset();
  RefreshSheet1();
  mMsg.updateSheet1ListData = true;
  Push();
}

void FriendWndController::ForceRefreshSheet2() {
  if (!Shown() || mMainSheet != 2) return;
  mMsg.Reset();
  RefreshSheet2();
  mMsg.updateSheet2ListData = true;
  Push();
}

void FriendWndController::RefreshSheet1RedPoint() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.mSheet1RedPoint = Manager().IsFriendSheetRedPoint();
  mMsg.updateSheet1RedPoint = true;
  Push();
}

void FriendWndController::RefreshSheet2RedPoint() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.mSheet2RedPoint = Manager().IsFriendApplyRedPoint();
  mMsg.updateSheet2RedPoint = true;
  Push();
}

void FriendWndController::RefreshSheet1ListRedPoint() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.updateSheet1ListRedPoint = true;
  Push();
}

void FriendWndController::OpenGiveItemWnd(std::uint32_t userID, const std::string& nickname, int giveType,
                                          int itemType) {
  FriendGiveItemWndController::Instance().ShowWnd(userID, nickname, giveType, itemType, nullptr);
}

// --- row actions --------------------------------------------------------------------------

void FriendWndController::OnDelFriend(std::uint32_t userID) {
  FriendWndController* self = Self();
  if (!self) return;
  if (userID == PlayerDataGLOBAL::UserID() || !Manager().IsMyFriend(userID)) {
    self->ForceRefreshSheet1();
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(TEXT_DELETE_SURE, &OnDelFriendSecondSureCallback, true,
                                                     std::make_shared<GLOBAL::Params>(GLOBAL::Params{userID}));
}

void FriendWndController::OnDelFriendSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  const std::uint32_t* userID = ParamAt<std::uint32_t>(Params, 0);
  if (!OK || !userID) return;
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(Mgr::WebRequest_DeleteFriend(*userID), &OnDelFriendCallback, true);
}

void FriendWndController::OnDelFriendCallback(const GLOBAL::Params& params) {
  HideWaiting();
  if (auto reply = WebReplyRecord::ReadRecord<Mgr::WebResponse_DeleteFriendData>(params)) {
    Manager().RemoveMyFriendsData(reply->FriendID);
    Manager().GetMyFriends(nullptr);
  }
  if (FriendWndController* self = Self()) self->ForceRefreshSheet1();
}

void FriendWndController::OnChatFriend(std::uint32_t userID) {
  AllChatWndController::Instance().ShowFriendWnd(userID, nullptr);
}

void FriendWndController::OnGiftFriend(std::uint32_t userID) {
  FriendWndController* self = Self();
  if (!self) return;
  if (PlayerDataGLOBAL::IsVisitor(false)) {
    SysMessageWndController::Instance().ShowNormalMsg1(TEXT_VISITOR_GIFT, &OnGiftFriendGoToBlindPhoneSecondSureCallback,
                                                       true, nullptr);
    return;
  }
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  const int limit = constants ? constants->GiveWarheadVIPLimit : 0;
  if (PlayerDataGLOBAL::VIPLevel() < limit) {
    SysMessageWndController::Instance().ShowNormalMsg1(TEXT_VIP_GIFT, &OnGiftFriendGoToUpVIPLevelSecondSureCallback,
                                                       true, std::make_shared<GLOBAL::Params>(GLOBAL::Params{limit}));
    return;
  }
  self->OpenGiveItemWnd(userID, Manager().GetFriendNickName(userID), 0, 0);
}

void FriendWndController::OnGiftFriendGoToBlindPhoneSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (OK) PhoneBlindWndController::Instance().ShowWnd(nullptr);
}

void FriendWndController::OnGiftFriendGoToUpVIPLevelSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  const int* level = ParamAt<int>(Params, 0);
  if (OK && level) VIPWndController::Instance().ShowWnd(*level, nullptr, GLOBAL::Params{});
}

void FriendWndController::OnAgreeFriend(std::int32_t recordID, std::uint32_t) {
  FriendWndController* self = Self();
  if (!HasApply(recordID)) {
    if (self) self->ForceRefreshSheet2();
    return;
  }
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(Mgr::WebRequest_ApprovalFriend(recordID, true), &AgreeApprovalFriendCallback, true);
}

void FriendWndController::AgreeApprovalFriendCallback(const GLOBAL::Params& params) {
  HideWaiting();
  auto reply = WebReplyRecord::ReadRecord<Mgr::WebResponse_ApprovalFriendData>(params);
  if (!reply) {
    Manager().GetFriendApplyDatas();
    return;
  }
  Manager().RemoveFriendApplyData(reply->RecordID);
  Manager().GetFriendApplyDatas();
  Manager().GetMyFriends(nullptr);
  SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_APPROVED);
  if (FriendWndController* self = Self()) self->ForceRefreshSheet2();
}

void FriendWndController::OnRefuseFriend(std::int32_t recordID, std::uint32_t) {
  if (!HasApply(recordID)) {
    if (FriendWndController* self = Self()) self->ForceRefreshSheet2();
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(TEXT_REFUSE_SURE, &OnRefuseFriendSecondSureCallback, true,
                                                     std::make_shared<GLOBAL::Params>(GLOBAL::Params{recordID}));
}

void FriendWndController::OnRefuseFriendSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  const std::int32_t* recordID = ParamAt<std::int32_t>(Params, 0);
  if (!OK || !recordID) return;
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(Mgr::WebRequest_ApprovalFriend(*recordID, false), &RefuseApprovalFriendCallback, true);
}

void FriendWndController::RefuseApprovalFriendCallback(const GLOBAL::Params& params) {
  HideWaiting();
  if (auto reply = WebReplyRecord::ReadRecord<Mgr::WebResponse_ApprovalFriendData>(params)) {
    Manager().RemoveFriendApplyData(reply->RecordID);
    Manager().GetFriendApplyDatas();
  }
  if (FriendWndController* self = Self()) self->ForceRefreshSheet2();
}
