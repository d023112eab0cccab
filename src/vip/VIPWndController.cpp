/*
 * Drives the VIP window over one shared state: the page level, the close callback with its
 * parameters, and a single message object. Button messages enter through HandleMessage and reach
 * the close, shop or claim handlers; each refresh refills the message and sends it through the
 * same switch to the window. A claim is checked against the local player data, covered by the
 * waiting window and sent. Its reply lifts the cover, books the rewards and the claim locally,
 * then shows the rewards and refreshes the page.
 */
#include "vip/VIPWndController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "vip/VIPWnd.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::VIPWnd);

const ZR_VIPLevelConfig* Row(int level) { return ZR_VIPLevelConfigManager::Instance().GetItem(level); }

std::string LevelSprite(int level) { return engine::StringFormat::Format("v{0}word", level); }

std::string Bold(const std::string& text) { return engine::StringFormat::Format("[b]{0}[/b]", text); }

std::string ExpLabel(std::int64_t have, std::int64_t need) {
  return engine::StringFormat::Format("[i]{0}/{1}[-]", GLOBAL::NumToShowString(have),
                                      GLOBAL::NumToShowString(need));
}

// Points into the shared player data, so what the reply handlers write through it is seen by later
// claim and red point checks. Null while there is no player data, which callers must test.
RoleVIPData* MyVIP() {
  return PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mRoleVIPData : nullptr;
}

bool Claimed(const RoleVIPData& vip, int level) {
  return std::find(vip.iLevelRewardGettedLevels.begin(), vip.iLevelRewardGettedLevels.end(), level) !=
         vip.iLevelRewardGettedLevels.end();
}

// Whether the day reward was taken on the current server day.
bool DayRewardTakenToday(const RoleVIPData& vip) {
  const engine::DateTime now = GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp());
  const engine::DateTime got = GLOBAL::ToServerTime(vip.lDayRewardGettedTime);
  // Compares calendar dates, not elapsed hours: a reward taken at 23:59 is open again at 00:01
  // server time.
  return now.Year() == got.Year() && now.Month() == got.Month() && now.Day() == got.Day();
}

void ShowWaiting() {
  WaitingWndController::Instance().ShowWnd(VIPWndController::CLAIM_WAITING_SECONDS, true, nullptr);
}

}  // namespace

VIPWndUpdateMsg::VIPWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

VIPWndController::VIPWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &VIPWnd::Instance();
}

int VIPWndController::MaxVIPLevel() {
  // Zero doubles as "not read yet", so an empty table is asked again on the next call. Taking the
  // last row needs the rows in ascending level order.
  if (mMaxVIPLevel == 0) {
    const auto* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem();
    if (rows && !rows->empty()) mMaxVIPLevel = rows->back().VIPLv;
  }
  return mMaxVIPLevel;
}

void VIPWndController::ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) {
  const int maxLevel = MaxVIPLevel();
  // Must come before the assignments below, as it clears the stored callback and parameters. Those
  // of an earlier opening are dropped without being run.
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open1();
  // With a highest level of 10, a request for 0 opens page 1, 7 stays 7 and 12 becomes 10.
  mVIPLevel = vipLevel < 2 ? 1 : std::min(vipLevel, maxLevel);
  mCallback = std::move(callback);
  mParams = std::move(Params);
  mWindow->Show();
  RefreshVIPInfo();
  // Has to follow Show, since this refresh returns at once while the window is not shown.
  RefreshMyVIPInfo();
}

void VIPWndController::HideWnd() {
  mCallback = nullptr;
  mParams.clear();
  mWindow->Hide();
}

void VIPWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case VIPWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case VIPWnd::BUTTON_GOTOCHARGE:
      OnGotoCharge();
      break;
    case VIPWnd::BUTTON_LEFTGET:
      OnDayRewardGet(msg->arg1);
      break;
    case VIPWnd::BUTTON_RIGHTGET:
      OnLevelRewardGet(msg->arg1);
      break;
    default:
      break;
  }
}

void VIPWndController::Push() {
  // The window is handed a pointer to the shared mMsg, which the next refresh overwrites.
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void VIPWndController::RefreshVIPInfo() {
  mMsg.Reset();
  mMsg.mVipLevel = mVIPLevel;
  mMsg.updateVIPInfo = true;
  Push();
}

void VIPWndController::RefreshVIPInfoForGetLevelRewardSuccess() {
  mMsg.Reset();
  mMsg.mVipLevel = mVIPLevel;
  mMsg.updateVIPInfoForGetLevelRewardSuccess = true;
  Push();
}

void VIPWndController::RefreshVIPInfoForGetDayRewardSuccess() {
  mMsg.Reset();
  mMsg.mVipLevel = mVIPLevel;
  mMsg.updateVIPInfoForGetDayRewardSuccess = true;
  Push();
}

void VIPWndController::RefreshMyVIPInfo() {
  if (!mWindow->isShow()) return;
  const int L = PlayerDataGLOBAL::VIPLevel();
  const std::int64_t E = PlayerDataGLOBAL::VIPEXP();
  // Reset clears the flags only. Texts and bar keep their last values, so each branch below has to
  // set them all.
  mMsg.Reset();
  const ZR_VIPLevelConfig* cur = Row(L);
  if (!cur) {
    // No row for the own level: an empty bar and no tips.
    mMsg.mCurVIPLevel.clear();
    mMsg.mNextVIPLevel.clear();
    mMsg.mProgressBar = 0;
    mMsg.mVIPLevelTips1.clear();
    mMsg.mVIPLevelTips2.clear();
    mMsg.mVIPEXPLebel.clear();
    mMsg.mMaxLevelFlag = false;
    mMsg.updateMyVIPInfo = true;
    Push();
    return;
  }
  const ZR_VIPLevelConfig* next = Row(L + 1);
  mMsg.mCurVIPLevel = LevelSprite(cur->VIPLv);
  // S sums the needs of the levels below L, and E counts within the current level, so S + E is the
  // total. With needs of 100 for level 0 and 200 for level 1, L = 1 and E = 50 give a bar of 150 /
  // 300 = 0.5.
  std::int64_t S = 0;
  for (int k = 0; k < L; ++k)
    if (const ZR_VIPLevelConfig* row = Row(k)) S += row->OpenNeedExp;
  if (next) {
    mMsg.mNextVIPLevel = LevelSprite(next->VIPLv);
    const float have = static_cast<float>(S + E);
    const float need = static_cast<float>(S + cur->OpenNeedExp);
    mMsg.mProgressBar = need == 0 ? 0.0f : have / need;
    mMsg.mVIPLevelTips1 = Bold(std::to_string(next->VIPLv));
    const std::int64_t rate = ZR_ConstantConfigManager::Instance().Const()->MoneyToVIPExp;
    // With 200 needed, 50 held and a rate of 10, this gives (200 - 50) / 10 = 15. A rate of zero
    // gives 0 instead of a division by zero.
    const std::int64_t missing = rate == 0 ? 0 : (cur->OpenNeedExp - E) / rate;
    mMsg.mVIPLevelTips2 = Bold(GLOBAL::NumToShowString(missing));
    mMsg.mVIPEXPLebel = ExpLabel(S + E, S + cur->OpenNeedExp);
  } else {
    mMsg.mNextVIPLevel = mMsg.mCurVIPLevel;
    mMsg.mProgressBar = 1;
    mMsg.mVIPLevelTips1.clear();
    mMsg.mVIPLevelTips2.clear();
    // The top level adds no further need: S = 300 and E = 20 show 320 over 300 beside a full bar.
    mMsg.mVIPEXPLebel = ExpLabel(S + E, S);
  }
  mMsg.mMaxLevelFlag = next == nullptr;
  mMsg.updateMyVIPInfo = true;
  Push();
}

void VIPWndController::OnClose() {
  // Taken out first because HideWnd clears both members. The callback runs last, so it may open
  // this window again without its new state being wiped.
  GLOBAL::Callback callback = std::move(mCallback);
  GLOBAL::Params params = std::move(mParams);
  HideWnd();
  if (callback)
    callback(params);
  else
    SoundManager::Instance().PlayWndSound_Close2();
}

void VIPWndController::OnGotoCharge() {
  // Copied before HideWnd clears it. The shop receives the callback, while the stored parameters
  // are dropped.
  GLOBAL::Callback callback = mCallback;
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, std::move(callback));
}

void VIPWndController::OnDayRewardGet(int vipLevel) {
  const RoleVIPData* vip = MyVIP();
  // The day reward can be claimed for exactly the own level, the level reward also for lower
  // levels.
  if (!vip || vipLevel != vip->iLevel) return;
  if (DayRewardTakenToday(*vip)) return;
  ShowWaiting();
  // The reply handler refreshes the page of mVIPLevel, so the claimed level is stored before
  // sending.
  mVIPLevel = vipLevel;
  WebRequest_VIPDayReward request(vipLevel);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               // The reply may come when the controller no longer exists; the test
                               // keeps Instance from being called then.
                               if (HasInstance()) Instance().OnDayRewardGetCallback(params);
                             });
}

void VIPWndController::OnLevelRewardGet(int vipLevel) {
  const RoleVIPData* vip = MyVIP();
  if (!vip || vipLevel > vip->iLevel || Claimed(*vip, vipLevel)) return;
  ShowWaiting();
  mVIPLevel = vipLevel;
  WebRequest_VIPLevelReward request(vipLevel);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (HasInstance()) Instance().OnLevelRewardGetCallback(params);
                             });
}

void VIPWndController::OnDayRewardGetCallback(const GLOBAL::Params& Params) {
  // Lifted before the reply is read, so a failed claim also uncovers the window. It then returns
  // with nothing booked.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_VIPDayRewardData> reply =
      WebReplyRecord::Read<WebResponse_VIPDayRewardData>(Params);
  if (!reply) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  // Booked locally, so a second click on the same server day sends no request.
  if (RoleVIPData* vip = MyVIP()) vip->lDayRewardGettedTime = PlayerDataGLOBAL::ServerTimeStamp();
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  RefreshVIPInfoForGetDayRewardSuccess();
}

void VIPWndController::OnLevelRewardGetCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_VIPLevelRewardData> reply =
      WebReplyRecord::Read<WebResponse_VIPLevelRewardData>(Params);
  if (!reply) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  // The test keeps a level from entering the list twice if its claim is answered more than once.
  if (RoleVIPData* vip = MyVIP())
    if (!Claimed(*vip, reply->VIPLevel)) vip->iLevelRewardGettedLevels.push_back(reply->VIPLevel);
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  RefreshVIPInfoForGetLevelRewardSuccess();
}

bool VIPWndController::CheckRedPoint() {
  const RoleVIPData* vip = MyVIP();
  if (!vip || vip->iLevel < 1) return false;
  if (!GLOBAL::IsSameDay(vip->lDayRewardGettedTime, PlayerDataGLOBAL::ServerTimeStamp())) return true;
  // With own level 3 and levels 1 and 3 claimed, level 2 still lights the point.
  for (int level = 1; level <= vip->iLevel; ++level)
    if (!Claimed(*vip, level)) return true;
  return false;
}
