/*
 * Shows the summon question and reports the player's answer to its controller. The tick has no
 * variable of its own: it is the active state of the "Flag" object, which the tick button flips
 * and OnShow clears. Cancel and sure both go out through the shared message, and sure alone also
 * has the tick stored.
 */
#include "minigames/PearlSummonSureWnd.h"

#include <string>

#include "minigames/PearlSummonSureWndController.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlSummonSureWnd);

// An id without an entry in the text table gives an empty label.
void SetText(engine::GameObject* parent, const std::string& path, int textID) {
  panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(parent, path),
                      ZR_StringCfgManager::Instance().GetContent(textID).value_or(""));
}

}  // namespace

PearlSummonSureWnd::PearlSummonSureWnd() : Window("PearlSummonSureWnd", EWindowId::PearlSummonSureWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PearlSummonSureWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = panelpath::Obj(root, "AniMove");
  engine::GameObject* tick = panelpath::Obj(ani, "TickBtn");
  mTickFlag.Reset(panelpath::Obj(tick, "Flag"));
  // Without a root or a panel on it the reference stays empty, and OnShow then leaves the sorting
  // order alone.
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mTickBtn = SetupClickButton(
      [this](engine::GameObject&) {
        if (engine::GameObject* flag = mTickFlag.Get()) flag->SetActive(!flag->GetActiveSelf());
      },
      tick, true);
  mCancelBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CANCEL;
        SendMessage(&mNotifyMsg);
      },
      panelpath::Obj(ani, "CancelBtn"), true);
  mSureBtn = SetupClickButton([this](engine::GameObject&) { OnClickSure(); }, panelpath::Obj(ani, "SureBtn"), true);
  SetText(ani, "Content", TEXT_CONTENT);
  SetText(ani, "TickBtn/BuZaiTiShi", TEXT_TICK);
  SetText(ani, "CancelBtn/QuXiaoWenZi", TEXT_CANCEL);
  SetText(ani, "SureBtn/QueRenWenZi", TEXT_SURE);
}

void PearlSummonSureWnd::OnDestroy() {
  mTickBtn.reset();
  mCancelBtn.reset();
  mSureBtn.reset();
  mTickFlag.Reset();
  mResetDepth1.Reset();
}

void PearlSummonSureWnd::OnShow() {
  // Each depth step is worth 100 sorting orders, so depth 5 gives 500.
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  panelpath::SetActive(mTickFlag, false);  // each showing starts unticked
}

bool PearlSummonSureWnd::Ticked() const {
  const engine::GameObject* flag = mTickFlag.Get();
  // A layout without the mark counts as unticked.
  return flag && flag->GetActiveSelf();
}

void PearlSummonSureWnd::OnClickSure() {
  const bool ticked = Ticked();  // read first: the answer hides the window
  mNotifyMsg.cmd = BUTTON_SURE;
  SendMessage(&mNotifyMsg);
  // Stored only after the message, so the callback has run by then. Sure without a tick stores 0,
  // and the question comes again next time.
  PearlSummonSureWndController::StoreTick(ticked);
}
