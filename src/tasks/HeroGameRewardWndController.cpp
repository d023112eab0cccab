#include "tasks/HeroGameRewardWndController.h"

#include <string>

#include "engine/DeviceServices.h"
#include "engine/PlayerPrefs.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/FestivalActivityWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::HeroGameRewardWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

bool Opened() { return engine::PlayerPrefs::GetInt(HeroGameRewardWndController::SAVEKEY_IS_OPEN_HERO_GAME, 0) != 0; }

}  // namespace

HeroGameRewardWndUpdateMsg::HeroGameRewardWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- the window ---

HeroGameRewardWnd::HeroGameRewardWnd() : Window("HeroGameRewardWnd", EWindowId::HeroGameRewardWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void HeroGameRewardWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove");
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  mGetBtn.Reset(ani ? Child("GetBtn", ani, false) : nullptr);
  mGotoBtn.Reset(ani ? Child("GotoBtn", ani, false) : nullptr);
  mGetBtnLabel.Reset(mGetBtn ? Control<widgets::UILabel>("Label", mGetBtn.Get()) : nullptr);
  mCloseButton = SetupClickButton(send(BUTTON_CLOSE), ani ? Child("CloseBtn", ani, false) : nullptr, true);
  mGetButton = SetupClickButton(send(BUTTON_GET), mGetBtn.Get(), true);
  mGotoButton = SetupClickButton(send(BUTTON_GOTO), mGotoBtn.Get(), true);
  engine::GameObject* titleBg = ani ? Child("TitleBg", ani, false) : nullptr;
  if (widgets::UILabel* l = titleBg ? Control<widgets::UILabel>("Title", titleBg) : nullptr) l->SetText(Text(TEXT_TITLE));
  if (widgets::UILabel* l = mGetBtnLabel.Get()) l->SetText(Text(TEXT_GET));
  if (widgets::UILabel* l = mGotoBtn ? Control<widgets::UILabel>("Label", mGotoBtn.Get()) : nullptr)
    l->SetText(Text(TEXT_GOTO));
}

void HeroGameRewardWnd::OnDestroy() {
  mGetBtn.Reset();
  mGotoBtn.Reset();
  mGetBtnLabel.Reset();
  mPanel.Reset();
  mCloseButton.reset();
  mGetButton.reset();
  mGotoButton.reset();
}

void HeroGameRewardWnd::OnShow() {
  SetActive(mGetBtn.Get(), false);
  SetActive(mGotoBtn.Get(), false);
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(depth() * 100);
}

void HeroGameRewardWnd::OnRefresh() {
  auto* msg = dynamic_cast<HeroGameRewardWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->update) return;
  if (msg->mIsShowGetBtn) {
    SetActive(mGetBtn.Get(), true);
    if (widgets::UILabel* l = mGetBtnLabel.Get()) l->SetText(Opened() ? Text(TEXT_GET) : std::string(OPEN_LABEL));
    SetActive(mGotoBtn.Get(), false);
  } else {
    SetActive(mGetBtn.Get(), false);
    SetActive(mGotoBtn.Get(), true);
  }
}

// --- the controller ---

HeroGameRewardWndController::HeroGameRewardWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &HeroGameRewardWnd::Instance();
}

void HeroGameRewardWndController::ShowWnd() {
  FestivalActivityWndController::Instance().GetHeroGameOpenActivityData([](const GLOBAL::Params& params) {
    if (HasInstance()) Instance().GetHeroGameOpenActivityDataCallback(params);
  });
}

void HeroGameRewardWndController::GetHeroGameOpenActivityDataCallback(const GLOBAL::Params&) {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!FestivalActivityWndController::NextRewardOf(data ? &*data : nullptr, PlayerDataGLOBAL::ServerTimeStamp())
           .offered)
    return;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  Refresh();
}

void HeroGameRewardWndController::HideWnd() { mWindow->Hide(); }

void HeroGameRewardWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case HeroGameRewardWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case HeroGameRewardWnd::BUTTON_GET:
      OnGet();
      break;
    case HeroGameRewardWnd::BUTTON_GOTO:
      OnGoto();
      break;
    default:
      break;
  }
}

void HeroGameRewardWndController::Refresh() {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!data || data->PackageId.empty()) return;
  GameEntry* entry = GameEntry::Instance();
  mMsg.Reset();
  mMsg.mIsShowGetBtn = entry && entry->JX_IsInstalledPackage(data->PackageId);
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void HeroGameRewardWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void HeroGameRewardWndController::OnGet() {
  if (Opened()) {
    FestivalActivityWndController::Instance().GetHeroGameOpenActivityReward(nullptr);
    OnClose();
    return;
  }
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!data) return;
  engine::PlayerPrefs::SetInt(SAVEKEY_IS_OPEN_HERO_GAME, 1);
  engine::PlayerPrefs::Save();
  if (GameEntry* entry = GameEntry::Instance()) entry->JX_OpenOtherApp(data->PackageId);
  Refresh();
}

void HeroGameRewardWndController::OnGoto() {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!data || data->Url.empty()) return;
  // The address comes from the server: the browser takes web addresses only.
  engine::DeviceServices::OpenURL(data->Url);
  OnClose();
}
