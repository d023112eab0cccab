/*
 * Lets a player enter a phone number, an SMS code and a password typed twice, and previews three
 * rewards. OnInit looks up the controls, OnShow empties them and starts a short opening phase, and
 * OnUpdate ends that phase, after which clicks are accepted. The get-code and next handlers check
 * the fields, show a tip for the first failure, and otherwise hand a command with its texts to
 * Send, which fills one reused message. The countdown state inherited from SMSCodeCountDown links
 * the two steps, because next goes on only while the countdown runs.
 */
#include "player/PhoneBlindWnd.h"

#include <cstdint>
#include <utility>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/Time.h"
#include "player/WndHelpers.h"
#include "player/ZR_Validator.h"
#include "widgets/UISprite.h"

namespace {

// Both the notify message and the update message carry this major number. The controller registers
// its handler under the same enum value, so the two must agree.
constexpr int MSG = static_cast<int>(EGameMsg::PhoneBlindWnd);

constexpr int TEXT_PHONENUM = 2001, TEXT_SMSCODE = 2002, TEXT_PASSWORD1 = 2003, TEXT_PASSWORD2 = 2004;
constexpr int TEXT_PHONENUM_HINT = 2005, TEXT_SMSCODE_HINT = 2006, TEXT_PASSWORD1_HINT = 2007,
              TEXT_PASSWORD2_HINT = 2008;
constexpr int TEXT_TIPS = 2009, TEXT_SURE = 2010, TEXT_GETSMSCODE = 2011;
constexpr int TEXT_BAD_SMSCODE = 2016, TEXT_NO_PHONENUM = 2018, TEXT_NO_COUNTDOWN = 2019, TEXT_NO_SMSCODE = 2020;
constexpr int TEXT_NO_PASSWORD1 = 2021, TEXT_NO_PASSWORD2 = 2022, TEXT_PASSWORDS_DIFFER = 2023;
constexpr int TEXT_BAD_PHONENUM = 2024, TEXT_BAD_PASSWORD = 2025;

// The end time set in OnShow and the test in OnUpdate both go through this cast, so they are
// compared at the same precision.
float Now() { return static_cast<float>(engine::Time::time()); }

using wndhelpers::Text;
using wndhelpers::SetText;
using wndhelpers::SetHint;
using wndhelpers::Tip;
using wndhelpers::SetActive;
using wndhelpers::ValueOf;
using wndhelpers::SetValue;

}  // namespace

PhoneBlindWndUpdateMsg::PhoneBlindWndUpdateMsg() { major = MSG; }

PhoneBlindWnd::PhoneBlindWnd() : Window("PhoneBlindWnd", EWindowId::PhoneBlindWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PhoneBlindWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* ani = Child("AniObj");
  engine::GameObject* infos = Child("InfosInput", ani);
  mPhoneNumInput.Reset(Control<widgets::UIInput>("PhoneNum_Input", infos));
  mSMSCodeInput.Reset(Control<widgets::UIInput>("SMSCode_Input", infos));
  mPassword1Input.Reset(Control<widgets::UIInput>("Password1_Input", infos));
  mPassword2Input.Reset(Control<widgets::UIInput>("Password2_Input", infos));
  mGetSMSCodeBtn.Reset(Child("GetSMSCodeBtn", infos));
  mCountDownLabel.Reset(Control<widgets::UILabel>("CountTime", infos));
  // "NextBtn" and "Tips" lie outside "AniObj", so they are looked up without a parent.
  engine::GameObject* nextOuter = Child("NextBtn", nullptr, false);
  // The clickable object has the same name as its holder, hence the second lookup inside the
  // first. The guard matters because a null parent would ask for a search without a parent
  // instead.
  engine::GameObject* next = nextOuter ? Child("NextBtn", nextOuter) : nullptr;
  engine::GameObject* tips = Child("Tips", nullptr, false);

  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Child("CloseBtn", ani), true);
  mGetSMSCodeButton =
      SetupClickButton([this](engine::GameObject&) { OnClickGetSMSCode(); }, mGetSMSCodeBtn.Get(), true);
  mNextButton = SetupClickButton([this](engine::GameObject&) { OnClickNext(); }, next, true);

  SetText(Control<widgets::UILabel>("PhoneNum", infos), TEXT_PHONENUM);
  SetText(Control<widgets::UILabel>("SMSCode", infos), TEXT_SMSCODE);
  SetText(Control<widgets::UILabel>("Password1", infos), TEXT_PASSWORD1);
  SetText(Control<widgets::UILabel>("Password2", infos), TEXT_PASSWORD2);
  SetHint(mPhoneNumInput.Get(), TEXT_PHONENUM_HINT);
  SetHint(mSMSCodeInput.Get(), TEXT_SMSCODE_HINT);
  SetHint(mPassword1Input.Get(), TEXT_PASSWORD1_HINT);
  SetHint(mPassword2Input.Get(), TEXT_PASSWORD2_HINT);
  if (tips) SetText(Control<widgets::UILabel>("Label", tips), TEXT_TIPS);
  if (nextOuter) SetText(Control<widgets::UILabel>("LabelSure", nextOuter), TEXT_SURE);
  if (engine::GameObject* btn = mGetSMSCodeBtn.Get())
    SetText(Control<widgets::UILabel>("Label", btn), TEXT_GETSMSCODE);
  ShowRewardPreview(Child("Rewards", ani));
}

void PhoneBlindWnd::ShowRewardPreview(engine::GameObject* rewards) {
  if (!rewards) return;
  // Without a constants row the preview keeps whatever the layout shows.
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  if (!c) return;
  const std::pair<int, std::int64_t> items[3] = {{c->PhoneBlindReward1ItemType, c->PhoneBlindReward1ItemNum},
                                                 {c->PhoneBlindReward2ItemType, c->PhoneBlindReward2ItemNum},
                                                 {c->PhoneBlindReward3ItemType, c->PhoneBlindReward3ItemNum}};
  // Object names count from 1 and the array from 0: i = 2 fills "Item3" from items[2], the
  // PhoneBlindReward3 pair. An item missing from the layout is skipped and the others are still
  // filled.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* item = Child("Item" + std::to_string(i + 1), rewards);
    if (!item) continue;
    if (widgets::UISprite* icon = item->GetComponent<widgets::UISprite>())
      icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(items[i].first));
    if (widgets::UILabel* value = Control<widgets::UILabel>("Value", item))
      value->SetText(ZR_ItemTypeConfigManager::GetNumString(items[i].first, items[i].second, false, false));
  }
}

void PhoneBlindWnd::OnDestroy() {
  mResetDepth1.Reset();
  mWndAniCon.Reset();
  mPhoneNumInput.Reset();
  mSMSCodeInput.Reset();
  mPassword1Input.Reset();
  mPassword2Input.Reset();
  mGetSMSCodeBtn.Reset();
  mCountDownLabel.Reset();
  mCloseButton.reset();
  mGetSMSCodeButton.reset();
  mNextButton.reset();
  // The window object outlives its controls, so the flag is cleared here; otherwise a countdown
  // would still count as running after the controls are gone.
  mCountDownFlag = false;
}

void PhoneBlindWnd::OnShow() {
  // Spreads windows 100 sorting orders apart: depth 3 gives 300 and depth 4 gives 400.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  SetValue(mPhoneNumInput, std::string());
  SetValue(mSMSCodeInput, std::string());
  SetValue(mPassword1Input, std::string());
  SetValue(mPassword2Input, std::string());
  // This also closes the way to OnClickNext, so every showing begins with a new code request.
  StopCountDown();
  // Leaves STATU_CLOSING behind as well, so a window closed earlier takes clicks again. Shown at
  // 10.0 seconds, it becomes ready on the first update at or after 10.3.
  mStatu = STATU_OPENING;
  mStatuEndTime = Now() + OPENING_SECONDS;
}

void PhoneBlindWnd::OnUpdate() {
  if (mStatu == STATU_OPENING && Now() >= mStatuEndTime) {
    mStatu = STATU_READY;
    // Fixes the root at full size once the opening phase is over, whatever scale it had reached.
    if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
  }
  CountDownUpdate();
}

void PhoneBlindWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  // Set before Send, so a second click no longer finds STATU_READY and one showing sends at most
  // one close command.
  mStatu = STATU_CLOSING;
  Send(BUTTON_STARTCLOSE);
}

void PhoneBlindWnd::OnClickGetSMSCode() {
  if (mStatu != STATU_READY) return;
  const std::string phone = ValueOf(mPhoneNumInput);
  if (phone.empty()) {
    Tip(TEXT_NO_PHONENUM);
    return;
  }
  if (!ZR_Validator::IsPhoneNumWithMianDian(phone)) {
    Tip(TEXT_BAD_PHONENUM);
    return;
  }
  // No countdown starts here. The controller starts it once the server has accepted the request.
  Send(BUTTON_GETSMSCODE, phone);
}

void PhoneBlindWnd::OnClickNext() {
  if (mStatu != STATU_READY) return;
  const std::string phone = ValueOf(mPhoneNumInput);
  const std::string code = ValueOf(mSMSCodeInput);
  const std::string password1 = ValueOf(mPassword1Input);
  const std::string password2 = ValueOf(mPassword2Input);
  // Zero means that nothing failed, so no tip may use text id 0. The chain keeps the first
  // failure: with the countdown running, a phone number typed, no code and two different
  // passwords, the player sees only TEXT_NO_SMSCODE. Empty fields come before format checks so
  // that they get their own tip.
  int fail = 0;
  // A code is good only while its countdown runs: that test comes before every other.
  if (!mCountDownFlag)
    fail = TEXT_NO_COUNTDOWN;
  else if (phone.empty())
    fail = TEXT_NO_PHONENUM;
  else if (code.empty())
    fail = TEXT_NO_SMSCODE;
  else if (password1.empty())
    fail = TEXT_NO_PASSWORD1;
  else if (password2.empty())
    fail = TEXT_NO_PASSWORD2;
  else if (password1 != password2)
    fail = TEXT_PASSWORDS_DIFFER;
  else if (!ZR_Validator::IsPhoneNumWithMianDian(phone))
    fail = TEXT_BAD_PHONENUM;
  else if (!ZR_Validator::IsCheckNumWithMianDian(code))
    fail = TEXT_BAD_SMSCODE;
  else if (!ZR_Validator::IsAccountPassword(password1))
    fail = TEXT_BAD_PASSWORD;
  if (fail != 0) {
    Tip(fail);
    return;
  }
  // One password is enough, since the chain above has shown both to be equal; for the same reason
  // only password1 was checked for its format.
  Send(BUTTON_NEXT, phone, code, password1);
}

void PhoneBlindWnd::StartCountDown(int totalTime) {
  if (totalTime < 1) {
    StopCountDown();
    return;
  }
  // The base class name is required: unqualified, this would call the same method again without
  // end.
  SMSCodeCountDown::StartCountDown(totalTime);
}

// Takes the texts by value so that they can be moved into the message. Slots a command does not
// use hold empty strings during delivery; a close command, for instance, fills all three that way.
void PhoneBlindWnd::Send(int cmd, std::string arg3, std::string arg4, std::string arg5) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg3 = std::move(arg3);
  mNotifyMsg.arg4 = std::move(arg4);
  mNotifyMsg.arg5 = std::move(arg5);
  SendMessage(&mNotifyMsg);
  // Delivery is synchronous: the password does not stay behind in the reused message.
  mNotifyMsg.arg3.reset();
  mNotifyMsg.arg4.reset();
  mNotifyMsg.arg5.reset();
}
