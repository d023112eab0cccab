/*
 * Asks for a phone number and the SMS code sent to it, where the number is either typed or
 * supplied by an update message and shown as a label. OnShow empties the form and starts the
 * opening phase, which OnUpdate ends; OnRefresh applies the update message that picks the variant
 * and the caption. In both variants the input field holds the number, so the click handlers read
 * it from one place. They check the texts and pass them to Send, which reuses a single message for
 * all commands.
 */
#include "player/PhoneCheckWnd.h"

#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/Time.h"
#include "player/WndHelpers.h"
#include "player/ZR_Validator.h"
#include "widgets/FontMetrics.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PhoneCheckWnd);

constexpr int TEXT_PHONENUM = 2101, TEXT_SMSCODE = 2102, TEXT_PHONENUM_HINT = 2103, TEXT_SMSCODE_HINT = 2104;
constexpr int TEXT_GETSMSCODE = 2105, TEXT_SURE = 2106, TEXT_NEXT = 2107, TEXT_TITLE = 2120;
constexpr int TEXT_NO_PHONENUM = 2109, TEXT_NO_SMSCODE = 2110, TEXT_BAD_SMSCODE = 2116, TEXT_BAD_PHONENUM = 2119;

float Now() { return static_cast<float>(engine::Time::time()); }

using wndhelpers::Text;
using wndhelpers::SetText;
using wndhelpers::SetHint;
using wndhelpers::Tip;
using wndhelpers::SetActive;
using wndhelpers::ValueOf;
using wndhelpers::SetValue;

// Adds to the wndhelpers version a SetActive for refs to components: it switches the whole game
// object that owns the component and does nothing on an empty ref.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

}  // namespace

PhoneCheckWndUpdateMsg::PhoneCheckWndUpdateMsg() { major = MSG; }

PhoneCheckWnd::PhoneCheckWnd() : Window("PhoneCheckWnd", EWindowId::PhoneCheckWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PhoneCheckWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* ani = Child("AniObj");
  engine::GameObject* infos = Child("InfosInput", ani);
  mPhoneNumInput.Reset(Control<widgets::UIInput>("PhoneNum_Input", infos));
  mPhoneNumLabel.Reset(Control<widgets::UILabel>("PhoneNum_Label", infos));
  mSMSCodeInput.Reset(Control<widgets::UIInput>("SMSCode_Input", infos));
  mGetSMSCodeBtn.Reset(Child("GetSMSCodeBtn", infos));
  mCountDownLabel.Reset(Control<widgets::UILabel>("CountTime", infos));
  // The outer "NextBtn" holds the two captions and an inner object of the same name, and that
  // inner one takes the click.
  engine::GameObject* nextOuter = Child("NextBtn", ani);
  engine::GameObject* next = nextOuter ? Child("NextBtn", nextOuter) : nullptr;
  // Kept as objects rather than labels because OnRefresh switches them on and off.
  mNextLabel.Reset(nextOuter ? Child("LabelNext", nextOuter) : nullptr);
  mSureLabel.Reset(nextOuter ? Child("LabelSure", nextOuter) : nullptr);

  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Child("CloseBtn", ani), true);
  mGetSMSCodeButton =
      SetupClickButton([this](engine::GameObject&) { OnClickGetSMSCode(); }, mGetSMSCodeBtn.Get(), true);
  mNextButton = SetupClickButton([this](engine::GameObject&) { OnClickNext(); }, next, true);

  SetText(Control<widgets::UILabel>("PhoneNum", ani), TEXT_PHONENUM);
  SetText(Control<widgets::UILabel>("SMSCode", ani), TEXT_SMSCODE);
  SetText(Control<widgets::UILabel>("Title", ani), TEXT_TITLE);
  SetHint(mPhoneNumInput.Get(), TEXT_PHONENUM_HINT);
  SetHint(mSMSCodeInput.Get(), TEXT_SMSCODE_HINT);
  if (engine::GameObject* btn = mGetSMSCodeBtn.Get()) SetText(Control<widgets::UILabel>("Label", btn), TEXT_GETSMSCODE);
  // Both captions get their text once, here; later only their visibility changes.
  if (engine::GameObject* sure = mSureLabel.Get()) SetText(sure->GetComponent<widgets::UILabel>(), TEXT_SURE);
  if (engine::GameObject* nextLabel = mNextLabel.Get())
    SetText(nextLabel->GetComponent<widgets::UILabel>(), TEXT_NEXT);
}

void PhoneCheckWnd::OnDestroy() {
  mResetDepth1.Reset();
  mWndAniCon.Reset();
  mPhoneNumInput.Reset();
  mPhoneNumLabel.Reset();
  mSMSCodeInput.Reset();
  mGetSMSCodeBtn.Reset();
  mCountDownLabel.Reset();
  mNextLabel.Reset();
  mSureLabel.Reset();
  mCloseButton.reset();
  mGetSMSCodeButton.reset();
  mNextButton.reset();
  // The window object outlives its controls, so no countdown may stay marked as running once they
  // are released.
  mCountDownFlag = false;
}

void PhoneCheckWnd::OnShow() {
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  SetValue(mPhoneNumInput, std::string());
  // The number can stand in the label as well as in the field, so both are emptied.
  if (widgets::UILabel* label = mPhoneNumLabel.Get()) label->SetText(std::string());
  SetValue(mSMSCodeInput, std::string());
  StopCountDown();
  // Also ends a STATU_CLOSING left from the last showing. With OPENING_SECONDS at 0.3, a window
  // shown at 20.0 seconds is ready on the first update at or after 20.3.
  mStatu = STATU_OPENING;
  mStatuEndTime = Now() + OPENING_SECONDS;
}

void PhoneCheckWnd::OnUpdate() {
  if (mStatu == STATU_OPENING && Now() >= mStatuEndTime) {
    mStatu = STATU_READY;
    if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
  }
  CountDownUpdate();
}

void PhoneCheckWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const PhoneCheckWndUpdateMsg*>(refreshMsg());
  // The cast gives null for a missing message or one of another type. Leaving early then, or when
  // updateWnd is off, matters because the lines below would wipe a code the player has already
  // typed.
  if (!msg || !msg->updateWnd) return;
  // Each pair is switched by one flag and its negation, so one of the two is on and the other off.
  // With mHaveNextFlag true and mPhoneNumInputFlag false, the window shows the "next" caption and
  // the number as a fixed label.
  SetActive(mNextLabel, msg->mHaveNextFlag);
  SetActive(mSureLabel, !msg->mHaveNextFlag);
  SetActive(mPhoneNumInput, msg->mPhoneNumInputFlag);
  SetActive(mPhoneNumLabel, !msg->mPhoneNumInputFlag);
  // The hidden field holds the number too: the buttons read it from there.
  SetValue(mPhoneNumInput, msg->mPhoneNum);
  // Label text can contain markup tags, so the number is escaped here. The input field above gets
  // it unescaped, since the validator and the command need the plain number.
  if (widgets::UILabel* label = mPhoneNumLabel.Get())
    label->SetText(widgets::FontMetrics::EscapeMarkup(msg->mPhoneNum));
  SetValue(mSMSCodeInput, std::string());
  // A code and countdown from before belong to the previous number, so both go when a new one is
  // set.
  StopCountDown();
}

void PhoneCheckWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  // Changed before Send, so further clicks fail the test above and the close command goes out once
  // per showing.
  mStatu = STATU_CLOSING;
  Send(BUTTON_STARTCLOSE);
}

void PhoneCheckWnd::OnClickGetSMSCode() {
  const std::string phone = ValueOf(mPhoneNumInput);
  if (phone.empty()) {
    Tip(TEXT_NO_PHONENUM);
    return;
  }
  if (!ZR_Validator::IsPhoneNumWithMianDian(phone)) {
    Tip(TEXT_BAD_PHONENUM);
    return;
  }
  Send(BUTTON_GETSMSCODE, phone);
}

void PhoneCheckWnd::OnClickNext() {
  const std::string phone = ValueOf(mPhoneNumInput);
  const std::string code = ValueOf(mSMSCodeInput);
  // The first failure wins, and zero means there was none. With both fields empty only
  // TEXT_NO_PHONENUM is shown; with a number typed and no code it is TEXT_NO_SMSCODE, even if the
  // number is malformed, because formats are tested last.
  int fail = 0;
  if (phone.empty())
    fail = TEXT_NO_PHONENUM;
  else if (code.empty())
    fail = TEXT_NO_SMSCODE;
  else if (!ZR_Validator::IsPhoneNumWithMianDian(phone))
    fail = TEXT_BAD_PHONENUM;
  else if (!ZR_Validator::IsCheckNumWithMianDian(code))
    fail = TEXT_BAD_SMSCODE;
  if (fail != 0) {
    Tip(fail);
    return;
  }
  // A fixed number passes through the same checks as a typed one, because OnRefresh put it into
  // the input field.
  Send(BUTTON_NEXT, phone, code);
}

void PhoneCheckWnd::Send(int cmd, std::string arg3, std::string arg4) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg3 = std::move(arg3);
  mNotifyMsg.arg4 = std::move(arg4);
  SendMessage(&mNotifyMsg);
  // Cleared only after SendMessage returns, since the receiver reads the slots during the call;
  // afterwards the reused message holds neither number nor code.
  mNotifyMsg.arg3.reset();
  mNotifyMsg.arg4.reset();
}
