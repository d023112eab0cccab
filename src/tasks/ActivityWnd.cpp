/*
 * Runs the view of the activity window: finds its nodes, switches the tab and the two panels on
 * and off, and turns clicks into messages. Close, tab and redeem clicks fill the one shared
 * mNotifyMsg and send it to the controller, while opening and closing the redeem panel is done
 * here directly. OnShow leaves the tab and both panels off, so ShowSheetPanel has to follow each
 * Show. The node references are held from OnInit to OnDestroy.
 */
#include "tasks/ActivityWnd.h"

#include "fx/SoundManager.h"
#include "popups/SystemTipsWnd.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ActivityWnd);

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// A hidden panel: its root is switched off even when the panel never showed.
void HidePanel(Panel& panel) {
  panel.Hide();
  if (engine::GameObject* node = panel.panelNode()) node->SetActive(false);
}

}  // namespace

// --- the sheet ---

void ActivityWnd::Sheet1Panel::OnInit() {
  mExchangeBtn = SetupClickButton(
      [this](engine::GameObject&) {
        SoundManager::Instance().PlayWndSound_Open2();
        mOwner.ShowExchangePanel(true);
      },
      Child("ExchangeBtn"), true);
}

void ActivityWnd::Sheet1Panel::OnDestroy() { mExchangeBtn.reset(); }

// --- the redeem panel ---

void ActivityWnd::ExchangePanel::OnInit() {
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mCodeInput.Reset(ani ? Control<widgets::UIInput>("CodeInput", ani) : nullptr);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickClose(); },
                                      ani ? Child("CloseBtn", ani) : nullptr, true));
  // Two nested nodes share the name ExchangeBtn; the click belongs to the inner one, so the outer
  // is found first and searched.
  engine::GameObject* outer = ani ? Child("ExchangeBtn", ani) : nullptr;
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickExchange(); },
                                      outer ? Child("ExchangeBtn", outer) : nullptr, true));
}

void ActivityWnd::ExchangePanel::OnDestroy() {
  mCodeInput.Reset();
  mButtons.clear();
}

void ActivityWnd::ExchangePanel::OnShow() {
  // A code typed earlier is cleared, so a reopened panel starts with an empty box.
  if (widgets::UIInput* input = mCodeInput.Get()) input->SetValue("");
}

void ActivityWnd::ExchangePanel::OnClickClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HidePanel(*this);
}

void ActivityWnd::ExchangePanel::OnClickExchange() {
  widgets::UIInput* input = mCodeInput.Get();
  // An empty box is answered here with a two-second tip and no message; whether a non-empty code
  // is well formed is checked by the controller.
  if (!input || input->GetValue().empty()) {
    SystemTipsWndController::Instance().ShowCenterWordTips(CODE_EMPTY_TIPS_SECONDS, TEXT_CODE_EMPTY);
    return;
  }
  mOwner.mNotifyMsg.cmd = BUTTON_EXCHANGEPANEL_EXCHANGE;
  // The std::any must hold exactly a std::string, since the controller casts to that type and
  // ignores anything else.
  mOwner.mNotifyMsg.arg3 = input->GetValue();
  mOwner.SendMessage(&mOwner.mNotifyMsg);
}

// --- the window ---

ActivityWnd::ActivityWnd()
    : Window("ActivityWnd", EWindowId::ActivityWnd), mSheet1Panel(*this), mExchangePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(SHEED1_PANEL_ID, &mSheet1Panel);
  AddPanel(EXCHANGE_PANEL_ID, &mExchangePanel);
}

void ActivityWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      ani ? Child("CloseBtn", ani) : nullptr, true));
  for (std::size_t i = 0; i < mSheetItems.size(); ++i) {
    SheetItem& item = mSheetItems[i];
    // Node names count from 1 and mSheetIndex from 0: i = 0 looks for "Sheet1" and later sends
    // SheetType 0, which is Sheet1.
    engine::GameObject* holder = ani ? Child("Sheet" + std::to_string(i + 1), ani) : nullptr;
    engine::GameObject* tab = holder ? Child("Sheet", holder) : nullptr;
    item.mGo.Reset(tab);
    item.mSheetIndex = static_cast<int>(i);
    item.mNormal.Reset(tab ? Child("Normal", tab, false) : nullptr);
    item.mSelected.Reset(tab ? Child("Selected", tab, false) : nullptr);
    const int sheet = item.mSheetIndex;
    // The click sits on the Normal node, which ShowSheetPanel switches off for the selected tab.
    // The index is captured by value because the loop variables are gone when the click comes.
    mButtons.push_back(SetupClickButton(
        [this, sheet](engine::GameObject&) {
          mNotifyMsg.cmd = BUTTON_SHEET;
          mNotifyMsg.arg3 = static_cast<SheetType>(sheet);
          SendMessage(&mNotifyMsg);
        },
        item.mNormal.Get(), true));
  }
  if (engine::GameObject* sheet1 = ani ? Child("Sheet1Panel", ani) : nullptr) mSheet1Panel.Init(sheet1);
  engine::GameObject* exchange = Child("ExchangePanel");
  if (exchange) mExchangePanel.Init(exchange);
  mResetDepth2.Reset(exchange ? exchange->GetComponent<widgets::UIPanel>() : nullptr);
}

void ActivityWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  for (SheetItem& item : mSheetItems) item = SheetItem{};
  mSheet1Panel.Destroy();
  mExchangePanel.Destroy();
  mButtons.clear();
}

void ActivityWnd::OnShow() {
  // Each depth step reserves 100 sorting orders. At depth 3 the window draws at 300 and the redeem
  // panel at 301, just above it.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
  for (SheetItem& item : mSheetItems) SetActive(item.mGo, false);
  HidePanel(mSheet1Panel);
  HidePanel(mExchangePanel);
}

void ActivityWnd::ShowSheetPanel(SheetType sheetType) {
  for (SheetItem& item : mSheetItems) {
    const bool selected = sheetType == SheetType::Sheet1 && item.mSheetIndex == 0;
    SetActive(item.mSelected, selected);
    SetActive(item.mNormal, !selected);
    SetActive(item.mGo, true);
  }
  if (sheetType == SheetType::Sheet1) {
    // The root goes on before Show, because HidePanel switches it off separately from the panel's
    // own Hide.
    if (engine::GameObject* node = mSheet1Panel.panelNode()) node->SetActive(true);
    mSheet1Panel.Show();
  } else {
    HidePanel(mSheet1Panel);
  }
}

void ActivityWnd::ShowExchangePanel(bool flag) {
  if (flag) {
    if (engine::GameObject* node = mExchangePanel.panelNode()) node->SetActive(true);
    mExchangePanel.Show();
  } else {
    HidePanel(mExchangePanel);
  }
}
