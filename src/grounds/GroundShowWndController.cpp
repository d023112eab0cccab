#include "grounds/GroundShowWndController.h"

#include <optional>
#include <string>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroundShowConfig.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/TaskWndController.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundShowWnd);

std::string TextWith(int textID, const std::string& value) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  return pattern ? engine::StringFormat::Format(*pattern, {value}) : std::string();
}

}  // namespace

GroundShowWndController::GroundShowWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundShowWnd::Instance();
}

void GroundShowWndController::ShowWnd(int groundID, GLOBAL::Callback callback) {
  const std::vector<ZR_GroundShowConfig>* rows = ZR_GroundShowConfigManager::Instance().GetAllItem();
  std::optional<int> showID;
  if (rows)
    for (const ZR_GroundShowConfig& row : *rows)
      if (row.GroundID == groundID) showID = row.ShowID;  // the last row of the ground
  if (!showID) return;
  mShowID = *showID;
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshSheet(true);
}

void GroundShowWndController::HideWnd() { mWindow->Hide(); }

void GroundShowWndController::RefreshSheet(bool resetPos) {
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mShowID = mShowID;
  mMsg.mResetPos = resetPos;
  HandleMessage(&mMsg);
  RefreshRightInfo();
}

void GroundShowWndController::FillState(const ZR_GroundShowConfig& row) {
  mMsg.mStateShowIsOpened = GLOBAL::IsGroundOpen(row.GroundID);
  mMsg.mStateShowConditionTips.clear();
  if (const ZR_GroundCfg* ground = ZR_GroundCfgManager::Instance().GetItem(row.GroundID)) {
    if (ground->NeedVIPLV >= 1) {
      mMsg.mStateShowConditionTips = TextWith(TEXT_NEED_VIP, std::to_string(ground->NeedVIPLV));
    } else if (ground->NeedCannonLV >= 1) {
      const int bet = ZR_CannonLevelConfigManager::Instance().GetCoin(ground->NeedCannonLV);
      mMsg.mStateShowConditionTips = TextWith(TEXT_NEED_CANNON, std::to_string(bet));
    }
  }
}

void GroundShowWndController::RefreshRightInfo() {
  if (!mWindow->isShow()) return;
  const ZR_GroundShowConfig* row = ZR_GroundShowConfigManager::Instance().GetItem(mShowID);
  if (!row) return;
  mMsg.Reset();
  mMsg.updateRightInfo = true;
  mMsg.mRightInfoFlag = row->OpenFlag == 1;
  if (mMsg.mRightInfoFlag) {
    for (int type : {row->Reward1, row->Reward2, row->Reward3, row->Reward4})
      if (type >= 1) mMsg.AddReward(type);
    const std::pair<const std::string*, const std::string*> fish[] = {
        {&row->Fish1Icon, &row->Fish1Desc}, {&row->Fish2Icon, &row->Fish2Desc},
        {&row->Fish3Icon, &row->Fish3Desc}, {&row->Fish4Icon, &row->Fish4Desc},
        {&row->Fish5Icon, &row->Fish5Desc}, {&row->Fish6Icon, &row->Fish6Desc},
        {&row->Fish7Icon, &row->Fish7Desc}, {&row->Fish8Icon, &row->Fish8Desc}};
    for (const auto& [icon, desc] : fish)
      if (!icon->empty()) mMsg.AddSpecialFish(*icon, *desc);
    for (const std::string* line : {&row->SpecailDescLine1, &row->SpecailDescLine2, &row->SpecailDescLine3,
                                    &row->SpecailDescLine4, &row->SpecailDescLine5, &row->SpecailDescLine6})
      if (!line->empty()) mMsg.AddSpecialPlay(*line);
    FillState(*row);
  }
  HandleMessage(&mMsg);
}

void GroundShowWndController::RefreshForUnLockSuccess() {
  if (!mWindow->isShow()) return;
  const ZR_GroundShowConfig* row = ZR_GroundShowConfigManager::Instance().GetItem(mShowID);
  if (!row) return;
  mMsg.Reset();
  mMsg.updateStateShow = true;
  mMsg.mRightInfoFlag = row->OpenFlag == 1;
  if (mMsg.mRightInfoFlag) FillState(*row);
  HandleMessage(&mMsg);
}

void GroundShowWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundShowWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GroundShowWnd::BUTTON_SHEET:
      OnSheet(msg->arg1);
      break;
    case GroundShowWnd::BUTTON_OPEN:
      OnOpen();
      break;
    case GroundShowWnd::BUTTON_ENTER:
      OnEnter();
      break;
    default:
      break;
  }
}

void GroundShowWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
  if (!mCallback) return;
  GLOBAL::Callback callback = mCallback;  // a copy: the callback may show this window again
  callback(GLOBAL::Params{});
}

void GroundShowWndController::OnSheet(int showID) {
  if (showID == mShowID) return;
  mShowID = showID;
  RefreshSheet(false);
}

void GroundShowWndController::OnEnter() {
  const ZR_GroundShowConfig* row = ZR_GroundShowConfigManager::Instance().GetItem(mShowID);
  if (row) TaskWndController::Instance().GotoGround(row->GroundID, nullptr);
}

void GroundShowWndController::OnOpen() {
  const ZR_GroundShowConfig* row = ZR_GroundShowConfigManager::Instance().GetItem(mShowID);
  if (!row) return;
  const int groundID = row->GroundID;
  if (GLOBAL::IsGroundOpen(groundID)) {
    TaskWndController::Instance().GotoGround(groundID, nullptr);
    return;
  }
  // A ground or unlock row the tables lack offers nothing.
  const ZR_GroundCfg* ground = ZR_GroundCfgManager::Instance().GetItem(groundID);
  const ZR_GroundUnLockConfig* unlock =
      ground ? ZR_GroundUnLockConfigManager::Instance().GetItem(ground->UnLockID) : nullptr;
  if (!unlock) return;
  mGotoGroundID = groundID;
  if (unlock->Type == static_cast<int>(EGroundUnLockType::VIPWnd)) {
    const int level = unlock->TypeParam == 0 ? PlayerDataGLOBAL::VIPLevel() : unlock->TypeParam;
    VIPWndController::Instance().ShowWnd(level, nullptr, GLOBAL::Params{});
  } else if (unlock->Type == static_cast<int>(EGroundUnLockType::EasyUpGiftWnd)) {
    if (const ZR_EasyUpGiftConfig* gift = ZR_EasyUpGiftConfigManager::Instance().GetItem(unlock->TypeParam))
      EasyUpGiftWndController::Instance().ShowWnd(gift->GiftID, nullptr);
  }
}
