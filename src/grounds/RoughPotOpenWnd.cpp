/*
 * Watches the pot replies for a change of phase and announces the ended phase's winner in a window
 * that closes itself. The controller compares each reply with the stored one, reads the history
 * when the phase differs, and keeps the matching row for the window to draw when it shows. Closing
 * goes the other way: a click or the timeout makes the window send a message, and the controller's
 * handler hides it.
 */
#include "grounds/RoughPotOpenWnd.h"

#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughPotData.h"
#include "player/LanguageChooseWnd.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RoughPotOpenWnd);

int WidthOf(const engine::Ref<widgets::UILabel>& label) { return label.Get() ? label.Get()->GetWidth() : 0; }

// Moves a widget along x only and leaves its y and z as laid out; a null widget is skipped.
void SetX(widgets::UIWidget* w, int x) {
  if (!w) return;
  engine::GameObject& go = w->GetGameObject();
  engine::Vector3 p = go.GetLocalPosition();
  p.x = static_cast<float>(x);
  go.SetLocalPosition(p);
}

}  // namespace

// --- RoughPotOpenWnd ---

RoughPotOpenWnd::RoughPotOpenWnd() : Window("RoughPotOpenWnd", EWindowId::RoughPotOpenWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RoughPotOpenWnd::OnInit() {
  using panelpath::Under;
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mZone = SetupClickButton([this](engine::GameObject&) { Close(); }, Child("Zone__"), false);
  engine::GameObject* move = Child("AniMove");
  engine::GameObject* tips = Under(move, "Tips");
  mTipsLabel1.Reset(Under<widgets::UILabel>(tips, "Label1"));
  mTipsNickName.Reset(Under<widgets::UILabel>(tips, "NickName"));
  mTipsLabel2.Reset(Under<widgets::UILabel>(tips, "Label2"));
  mTipsRewardNum.Reset(Under<widgets::UILabel>(tips, "RewardNum"));
  engine::GameObject* reward = Under(move, "RewardItemNum");
  mRewardItemNumNum.Reset(Under<widgets::UILabel>(reward, "Num"));
  mRewardItemNumGoldIcon.Reset(Under<widgets::UIWidget>(reward, "GoldIcon"));
}

void RoughPotOpenWnd::OnDestroy() {
  mResetDepth1.Reset();
  mZone.reset();
  mTipsLabel1.Reset();
  mTipsNickName.Reset();
  mTipsLabel2.Reset();
  mTipsRewardNum.Reset();
  mRewardItemNumNum.Reset();
  mRewardItemNumGoldIcon.Reset();
}

void RoughPotOpenWnd::OnShow() {
  const WebRoughPotHistoryRewardBase& row = RoughPotOpenWndController::Instance().mOpenRewardData;
  LanguageChooseWndController::SetNickName(row.szNickName, mTipsNickName.Get(), false);
  // Name and number are set before the widths are summed, because the layout below measures the
  // labels with their new text.
  if (widgets::UILabel* label = mTipsRewardNum.Get()) label->SetText(roughpot::ShownKeyNum(row.iRewardNum));
  // The tips line centred: each label right after the one before it.
  const int total = WidthOf(mTipsLabel1) + WidthOf(mTipsNickName) + WidthOf(mTipsLabel2) + WidthOf(mTipsRewardNum);
  // Widths 40, 60, 50 and 50 sum to 200, so the labels go to x = -100, -60, 0 and 50.
  int x = -(total / 2);
  for (const engine::Ref<widgets::UILabel>* label : {&mTipsLabel1, &mTipsNickName, &mTipsLabel2, &mTipsRewardNum}) {
    SetX(label->Get(), x);
    x += WidthOf(*label);
  }
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  if (widgets::UILabel* num = mRewardItemNumNum.Get())
    num->SetTextFormat("{0}", constants ? constants->RoughPotOpenRewardItemNum : 0);
  widgets::UIWidget* icon = mRewardItemNumGoldIcon.Get();
  const int iconWidth = icon ? icon->GetWidth() : 0;
  // Centres the icon and the amount as one pair: widths 30 and 70 put the icon at -50 and the
  // amount at -20.
  const int iconX = -((iconWidth + WidthOf(mRewardItemNumNum)) / 2);
  SetX(icon, iconX);
  SetX(mRewardItemNumNum.Get(), iconX + iconWidth);
  // Opens the window for Close again, since the last closing left the state at 2.
  mStatu = 1;
  mStatuEndTime = engine::Time::realtimeSinceStartup() + SHOW_SECONDS;
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
}

void RoughPotOpenWnd::OnUpdate() {
  if (mStatu == 1 && engine::Time::realtimeSinceStartup() >= mStatuEndTime) Close();
}

void RoughPotOpenWnd::Close() {
  // A click and the timeout can both arrive while the window goes away; the state lets just the
  // first one send the message.
  if (mStatu != 1) return;
  mStatu = 2;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

// --- RoughPotOpenWndController ---

RoughPotOpenWndController::RoughPotOpenWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoughPotOpenWnd::Instance();
}

void RoughPotOpenWndController::UpdateRoughPotData(const WebResponse_GetCurRoughPotInfoData* data) {
  RoughPotOpenWndController& self = Instance();
  // A phase counts as new only against a stored reply, so the first reply after a reset is just
  // remembered. With 7 stored, a reply for 8 starts the announcement of phase 7.
  if (data && self.mRoughPotData && data->lPhase != self.mRoughPotData->lPhase) {
    // Stored before the history read, because the callback looks up the ended phase from this
    // value.
    self.mRoughPotData = *data;
    RoughInfoWndController::Instance().GetRoughPotHistoryReward([](const GLOBAL::Params& params) {
      // The reply may come after the controller is gone, and the check keeps it from being created
      // anew.
      if (HasInstance()) Instance().GetRoughPotHistoryRewardCallback(params);
    });
    return;
  }
  if (data)
    self.mRoughPotData = *data;
  else
    self.mRoughPotData.reset();
}

void RoughPotOpenWndController::GetRoughPotHistoryRewardCallback(const GLOBAL::Params& params) {
  // The watch may have been reset while the history was loading; then nothing is announced.
  if (!mRoughPotData || params.size() < 2) return;
  const auto* ok = std::any_cast<bool>(&params[0]);
  const auto* data = std::any_cast<std::shared_ptr<WebResponse_GetRoughPotHistoryRewardData>>(&params[1]);
  if (!ok || !*ok || !data || !*data) return;
  // The first row in reply order.
  if (const WebRoughPotHistoryRewardBase* row = roughpot::PreviousPhaseRow(data->get(), mRoughPotData->lPhase))
    ShowWnd(*row);
}

void RoughPotOpenWndController::ShowWnd(const WebRoughPotHistoryRewardBase& data) {
  // Copied before Show, because OnShow reads the row from here and the history reply need not
  // outlive the callback.
  mOpenRewardData = data;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void RoughPotOpenWndController::HideWnd() { mWindow->Hide(); }

void RoughPotOpenWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    // An update message is passed on to the window; the close click arrives under its own cmd.
    case 0:
      mWindow->SetUpdateMsg(msg);
      break;
    case RoughPotOpenWnd::BUTTON_CLOSE:
      HideWnd();
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    default:
      break;
  }
}
