/*
 * Builds what both prompts have in common from the names and numbers their constructors pass in.
 * OnInit looks up the root panel and the two buttons, and a click writes its command into the
 * shared mNotifyMsg and sends it.
 */
#include "roomui/FreeFireTipsWnd.h"

#include <utility>

namespace {

constexpr const char* ANIMOVE = "AniMove";
constexpr const char* OK_BTN = "BtnOk";

}  // namespace

FreeFireTipsWnd::FreeFireTipsWnd(std::string name, EWindowId id, EGameMsg msg, std::string secondButton)
    : Window(std::move(name), id), mSecondButton(std::move(secondButton)) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(msg);
}

void FreeFireTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* move = Child(ANIMOVE);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  auto send = [this](int cmd) {
    // cmd is captured by value, because the click handler runs long after send has returned.
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  mOkBtn = SetupClickButton(send(BUTTON_OK), move ? Child(OK_BTN, move) : nullptr, true);
  mSecondBtn = SetupClickButton(send(BUTTON_SECOND), move ? Child(mSecondButton, move) : nullptr, true);
}

void FreeFireTipsWnd::OnDestroy() {
  mResetDepth1.Reset();
  mOkBtn.reset();
  mSecondBtn.reset();
}

void FreeFireTipsWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
}
