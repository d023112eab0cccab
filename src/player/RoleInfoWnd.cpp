/*
 * Shows the player's profile and turns its buttons into commands for a controller. RefreshBase
 * copies the player store into a message that OnRefresh paints; clicks travel the other way
 * through Send to HandleMessage, which opens other windows or changes the store. Both the window
 * and its nested icon picker ignore clicks until their opening time is over. Windows that replace
 * this one get a callback that shows it anew, while those opened on top of it get one that only
 * repaints.
 */
#include "player/RoleInfoWnd.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "tables/ZR_PlayerLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "player/LanguageChooseWnd.h"
#include "player/LevelPresentationWnd.h"
#include "player/NickNameChangeWnd.h"
#include "player/PhoneBlindWndController.h"
#include "player/PhoneCheckWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/SignatureChangeWnd.h"
#include "shop/ShopWndNewController.h"
#include "vip/MonthCardWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/UIEventListener.h"

namespace {

// The controller registers its handler under this number and both message objects carry it as
// their major, so the three must stay equal.
constexpr int MSG = static_cast<int>(EGameMsg::RoleInfoWnd);
constexpr int TEXT_COPIED = 2501;
constexpr int TEXT_HEAD_CHANGED = 1802;
constexpr int TEXT_PHONE_CHANGED = 66;
constexpr std::int64_t MS_PER_DAY = 86400000;

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Does nothing for an empty reference, so one label missing from the layout does not stop the
// others from being filled.
void SetLabel(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}

// Assigns the listener's single click slot: a second call for the same object replaces the first
// handler.
void OnClick(engine::GameObject* go, std::function<void()> handler) {
  if (!go) return;
  widgets::UIEventListener::Get(*go).mOnClick = [handler = std::move(handler)](engine::GameObject&) {
    handler();
  };
}

// The root of the opening animation ends at scale 1.
void ResetScale(const engine::Ref<engine::GameObject>& go) {
  if (engine::GameObject* g = go.Get()) g->SetLocalScale(engine::Vector3{1, 1, 1});
}

}  // namespace

// --- RoleInfoWndUpdateMsg ---

RoleInfoWndUpdateMsg::RoleInfoWndUpdateMsg() {
  major = MSG;
  // Only a starting value; RefreshBase sets UPDATE_WND before it hands the message on.
  cmd = 0;
}

// --- RoleInfoWnd ---

RoleInfoWnd::RoleInfoWnd() : Window("RoleInfoWnd", EWindowId::RoleInfoWnd), mHeadIconChangePanel(*this) {
  // The picker was given a reference to this window in the initializer list, as it reports its
  // choice through the window's own Send.
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(HEADICONCHANGE_PANEL_ID, &mHeadIconChangePanel);
}

void RoleInfoWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  engine::GameObject* left = Child("Left", ani);
  engine::GameObject* rightUp = Child("RightUp", ani);
  engine::GameObject* rightDown = Child("RightDown", ani);

  mHeadIcon.Reset(Control<widgets::UISprite>("HeadIcon", left));
  mName.Reset(Control<widgets::UILabel>("Name", left));
  mLevel.Reset(Control<widgets::UILabel>("Level", left));
  mLevelExp.Reset(Control<widgets::UIProgressBar>("LevelBar", left));
  mAccountID.Reset(Control<widgets::UILabel>("AccountID", left));
  mVIPLevel.Reset(Control<widgets::UILabel>("VIPLevel", left));
  mTimeRemaining.Reset(Control<widgets::UILabel>("TimeRemaining", left));
  mPhoneNum.Reset(Control<widgets::UILabel>("PhoneNum", left));
  mSignature.Reset(Control<widgets::UILabel>("Signature", rightUp));
  mResetDepth2.Reset(Control<engine::Armature>("0PersonalSignature", rightUp));
  engine::GameObject* diamond = Child("Diamond", rightDown);
  engine::GameObject* gold = Child("Gold", rightDown);
  // Both groups name their label Value and their button AddBtn, so each is searched inside its own
  // group, and only if that group was found.
  mDiamondValue.Reset(diamond ? Control<widgets::UILabel>("Value", diamond) : nullptr);
  mGoldValue.Reset(gold ? Control<widgets::UILabel>("Value", gold) : nullptr);

  // The inner handler copies cmd, since it runs long after this local helper is gone. Commands
  // sent this way all pass the state check in OnClickButton.
  auto button = [this](int cmd) { return [this, cmd](engine::GameObject&) { OnClickButton(cmd); }; };
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child("CloseBtn", ani), true);
  mNameEditBtn = SetupClickButton(button(BUTTON_NAMEEDIT), Child("NameEditBtn", left), true);
  mAccountIDCopyBtn = SetupClickButton(button(BUTTON_ACCOUNTIDCOPY), Child("AccountIDCopyBtn", left), true);
  mVIPLevelCheckBtn = SetupClickButton(button(BUTTON_VIPLEVELCHECK), Child("VIPLevelCheckBtn", left), true);
  mTimeRemainingCheckBtn =
      SetupClickButton(button(BUTTON_TIMEREMAININGCHECK), Child("TimeRemainingCheckBtn", left), true);
  mSignatureEditBtn =
      SetupClickButton(button(BUTTON_SIGNATUREEDIT), Child("SignatureEditBtn", rightUp), true);
  mHeadEditBtn = SetupClickButton([this](engine::GameObject&) { OnClickHeadEditBtn(); },
                                  Child("HeadEditBtn", left), true);
  mLevelTipsBtn = SetupClickButton([this](engine::GameObject&) { OnClickLevelTipsBtn(); },
                                   Child("LevelTipsBtn", left), true);
  // The objects are kept beside their click wrappers because OnRefresh shows one and hides the
  // other. Both share a handler; ChangePhone decides between binding and changing from the stored
  // number.
  mPhoneNumChangeBtn.Reset(Child("PhoneNumChangeBtn", left));
  mPhoneNumBindBtn.Reset(Child("PhoneNumBindBtn", left));
  mPhoneNumChangeBtnWrap =
      SetupClickButton([this](engine::GameObject&) { OnClickPhoneBtn(); }, mPhoneNumChangeBtn.Get(), true);
  mPhoneNumBindBtnWrap =
      SetupClickButton([this](engine::GameObject&) { OnClickPhoneBtn(); }, mPhoneNumBindBtn.Get(), true);
  mDiamondAddBtn = SetupClickButton([this](engine::GameObject&) { OnClickAddBtn(BUTTON_DIAMONDADD); },
                                    diamond ? Child("AddBtn", diamond) : nullptr, true);
  mGoldAddBtn = SetupClickButton([this](engine::GameObject&) { OnClickAddBtn(BUTTON_GOLDADD); },
                                 gold ? Child("AddBtn", gold) : nullptr, true);

  engine::GameObject* picker = Child("HeadIconChangePanel");
  mResetDepth3.Reset(picker ? picker->GetComponent<widgets::UIPanel>() : nullptr);
  mHeadIconChangePanel.Init(picker);
}

// Counterpart of OnInit: a reference or button added there needs its reset here too.
void RoleInfoWnd::OnDestroy() {
  mHeadIconChangePanel.Destroy();
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mHeadIcon.Reset();
  mName.Reset();
  mLevel.Reset();
  mLevelExp.Reset();
  mAccountID.Reset();
  mVIPLevel.Reset();
  mTimeRemaining.Reset();
  mSignature.Reset();
  mPhoneNum.Reset();
  mDiamondValue.Reset();
  mGoldValue.Reset();
  for (auto* b : {&mCloseBtn, &mNameEditBtn, &mAccountIDCopyBtn, &mVIPLevelCheckBtn, &mTimeRemainingCheckBtn,
                  &mSignatureEditBtn, &mHeadEditBtn, &mLevelTipsBtn, &mPhoneNumChangeBtnWrap,
                  &mPhoneNumBindBtnWrap, &mDiamondAddBtn, &mGoldAddBtn})
    b->reset();
  mPhoneNumChangeBtn.Reset();
  mPhoneNumBindBtn.Reset();
}

void RoleInfoWnd::OnShow() {
  // Each depth step leaves room for 100 sorting orders. At depth 3 the window panel gets 300, the
  // signature armature 301 and the icon picker 302, which keeps the three in a fixed order within
  // the window's own range.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(order + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(order + 2);
  mHeadIconChangePanel.Hide();
  // mStatu runs 1 (opening), 2 (ready), 3 (closing). Each showing starts again at 1, which also
  // undoes the 3 left by the last close.
  mStatu = 1;
  mStatuEndTime = engine::Time::time() + OPEN_SECONDS;
}

void RoleInfoWnd::OnUpdate() {
  // The state leaves 1 here, so the scale is set once per opening and not on every frame.
  if (mStatu == 1 && engine::Time::time() >= mStatuEndTime) {
    mStatu = 2;
    ResetScale(mWndAniCon);
  }
  // Forwarded in every state, because the picker runs an opening timer of its own.
  mHeadIconChangePanel.Update();
}

void RoleInfoWnd::OnRefresh() {
  // The cast gives null for no message or one of another type, and a message without updateWnd is
  // ignored as well, so the labels keep their last content.
  auto* msg = dynamic_cast<RoleInfoWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd) return;
  if (widgets::UISprite* s = mHeadIcon.Get()) s->SetSpriteName(msg->mHeadIcon);
  SetLabel(mLevel, msg->mLevel);
  if (widgets::UIProgressBar* bar = mLevelExp.Get()) bar->SetValue(msg->mLevelExp);
  SetLabel(mAccountID, msg->mAccountID);
  SetLabel(mVIPLevel, msg->mVIPLevel);
  SetLabel(mTimeRemaining, msg->mTimeRemaining);
  SetLabel(mPhoneNum, msg->mPhoneNum);
  SetLabel(mDiamondValue, msg->mDiamondValue);
  SetLabel(mGoldValue, msg->mGoldValue);
  // Player texts: their own font by their language tag, shown escaped.
  LanguageChooseWndController::SetNickName(msg->mName, mName.Get(), false);
  if (widgets::UILabel* label = mSignature.Get()) {
    if (msg->mSignature.empty()) {
      // The placeholder is system text, so font and depth are set back first: the label may still
      // have those of a signature shown before.
      label->SetFont(LanguageChooseWndController::SystemFontName(1));
      label->SetDepth(LanguageChooseWndController::DEPTH_OTHER);
      label->SetText(ZR_StringCfgManager::Instance().GetContent(TEXT_NO_SIGNATURE).value_or(std::string()));
    } else {
      LanguageChooseWndController::SetNickName(msg->mSignature, label, false);
    }
  }
  // Exactly one of the two phone buttons is visible: change when a number is stored, bind when it
  // is empty.
  SetActive(mPhoneNumChangeBtn.Get(), !msg->mPhoneNum.empty());
  SetActive(mPhoneNumBindBtn.Get(), msg->mPhoneNum.empty());
}

// One message object serves all commands. Both fields are written on each call, so the icon index
// of an earlier change does not stick to the next command.
void RoleInfoWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void RoleInfoWnd::OnClickButton(int cmd) {
  if (mStatu != 2) return;
  Send(cmd);
}

void RoleInfoWnd::OnClickCloseBtn() {
  if (mStatu != 2) return;
  // Set before sending, so further clicks on this or any other button of the window are dropped
  // until the next OnShow.
  mStatu = 3;
  Send(BUTTON_STARTCLOSE);
}

void RoleInfoWnd::OnClickHeadEditBtn() {
  if (mStatu != 2) return;
  SoundManager::Instance().PlayWndSound_Open2();
  const int faceID = PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iFaceID : 0;
  // The remainder of a negative number is negative in C++, hence the added count and second
  // remainder. If ICON_COUNT were 8, a face ID of 10 would give 2, and -3 would give -3 + 8 = 5.
  mHeadIconChangePanel.Show(((faceID % ICON_COUNT) + ICON_COUNT) % ICON_COUNT);
}

void RoleInfoWnd::OnClickPhoneBtn() {
  if (mStatu != 2) return;
  Send(BUTTON_PHONENUMCHANGE);
}

void RoleInfoWnd::OnClickAddBtn(int cmd) {
  if (mStatu != 2) return;
  Send(cmd);
}

void RoleInfoWnd::OnClickLevelTipsBtn() {
  if (mStatu != 2) return;
  Send(BUTTON_LEVELTIPS);
}

// --- HeadIconChangePanel ---

void RoleInfoWnd::HeadIconChangePanel::OnInit() {
  engine::GameObject* root = panelNode();
  mWndAniCon.Reset(root);
  OnClick(Child("Mask__"), [this] { OnClickMask(); });
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  engine::GameObject* okOuter = Child("OKBtn", ani, false);
  // An inner object of the same name takes the click if there is one; otherwise the outer one
  // does.
  engine::GameObject* ok = okOuter ? Child("OKBtn", okOuter, false) : nullptr;
  OnClick(ok ? ok : okOuter, [this] { OnClickOK(); });
  for (int i = 0; i < ICON_COUNT; ++i) {
    // Slot i is the child Item inside the holder Item0, Item1 and so on, with its mark below it. A
    // missing holder leaves empty references, which Mark skips, and the handler copies i so that
    // it reports its own slot.
    engine::GameObject* holder = Child(engine::StringFormat::Format("Item{0}", i), ani);
    engine::GameObject* item = holder ? Child("Item", holder, false) : nullptr;
    mItems[i].Reset(item);
    mItemsSelected[i].Reset(item ? Child("Selected", item) : nullptr);
    OnClick(item, [this, i] { OnClickItem(i); });
  }
}

void RoleInfoWnd::HeadIconChangePanel::OnDestroy() {
  mWndAniCon.Reset();
  for (auto& r : mItems) r.Reset();
  for (auto& r : mItemsSelected) r.Reset();
}

void RoleInfoWnd::HeadIconChangePanel::Show(int curIndex) {
  // Stored before showing, since OnShow clamps and marks this index.
  mCurIndex = curIndex;
  Show();
}

void RoleInfoWnd::HeadIconChangePanel::OnShow() {
  // Keeps the index within 0 to ICON_COUNT - 1 whatever the caller passed, so one icon is marked
  // and OK sends a valid slot.
  if (mCurIndex > ICON_COUNT - 1) mCurIndex = ICON_COUNT - 1;
  if (mCurIndex < 0) mCurIndex = 0;
  Mark();
  mStatu = STATU_OPENING;
  mStatuEndTime = engine::Time::time() + OPEN_SECONDS;
}

void RoleInfoWnd::HeadIconChangePanel::OnUpdate() {
  // Until this point clicks on the icons, OK and the mask have no effect.
  if (mStatu == STATU_OPENING && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
    ResetScale(mWndAniCon);
  }
}

void RoleInfoWnd::HeadIconChangePanel::Mark() {
  for (int i = 0; i < ICON_COUNT; ++i) SetActive(mItemsSelected[i].Get(), i == mCurIndex);
}

void RoleInfoWnd::HeadIconChangePanel::OnClickItem(int index) {
  if (mStatu != STATU_READY) return;
  // The choice stays inside the picker; nothing is sent or stored until OK is clicked.
  mCurIndex = index;
  Mark();
}

void RoleInfoWnd::HeadIconChangePanel::OnClickOK() {
  if (mStatu != STATU_READY) return;
  // Closed before sending, so a second click on OK cannot send the index again.
  mStatu = STATU_CLOSED;
  mOwner.Send(BUTTON_HEADICONCHANGE, mCurIndex);
  Hide();
}

void RoleInfoWnd::HeadIconChangePanel::OnClickMask() {
  if (mStatu != STATU_READY) return;
  mStatu = STATU_CLOSED;
  // Leaving by the mask drops the choice and sends no command, so the sound is played here and not
  // by the controller.
  SoundManager::Instance().PlayWndSound_Close1();
  Hide();
}

// --- RoleInfoWndController ---

RoleInfoWndController::RoleInfoWndController() {
  // From here on the commands the window sends under MSG arrive in HandleMessage.
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoleInfoWnd::Instance();
}

// For windows that take this one's place. The answer is ignored and nothing is captured, so the
// callback may be kept for as long as the other window needs it.
GLOBAL::Callback RoleInfoWndController::ReOpen() {
  return [](const GLOBAL::Params&) { RoleInfoWndController::Instance().ShowWnd(true); };
}

void RoleInfoWndController::ShowWnd(bool isme) {
  (void)isme;
  // Hiding first makes a call on an already open window start its opening afresh. Show has to come
  // before RefreshBase, which returns at once for a hidden window.
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  RefreshBase();
}

void RoleInfoWndController::HideWnd() { mWindow->Hide(); }

float RoleInfoWndController::LevelExpFill(int level, std::int64_t exp) {
  const ZR_PlayerLevelConfig* row = ZR_PlayerLevelConfigManager::Instance().GetItem(level);
  // An unknown level, or a row without a positive need, gives an empty bar and avoids dividing by
  // zero. Otherwise 150 of 200 points give 0.75; both sides are cast first because whole-number
  // division would give 0.
  if (!row || row->OpenNeedExp <= 0) return 0.0f;
  return static_cast<float>(exp) / static_cast<float>(row->OpenNeedExp);
}

int RoleInfoWndController::MonthCardDaysLeft(std::uint64_t stateFlag, std::int64_t validTime,
                                             std::int64_t now) {
  // This flag decides before the end time is looked at, so such a player gets 0 even with a later
  // end.
  if (PlayerDataGLOBAL::PSF_IsNewMonthCard(stateFlag)) return 0;
  // Both are server stamps in ms. The difference is taken in 64 unsigned bits (it lies between
  // 0 and 2^64 - 1 once the end is not before now), and the day count stops at the int range.
  if (validTime <= now) return 0;
  const std::uint64_t d = static_cast<std::uint64_t>(validTime) - static_cast<std::uint64_t>(now);
  // Rounded up, so a started day counts in full: 1 ms left shows 1, and 25 hours (90000000 ms) are
  // about 1.04 days and show 2.
  const float days = std::ceil(static_cast<float>(d) / static_cast<float>(MS_PER_DAY));
  // 2^31 as a float: every float below it converts to an int.
  if (days >= 2147483648.0f) return std::numeric_limits<int>::max();
  return static_cast<int>(days);
}

void RoleInfoWndController::RefreshBase() {
  // Callbacks of other windows may arrive after this one was hidden; then nothing is built or
  // painted.
  if (!mWindow->isShow()) return;
  // The copied pointer keeps the record alive while d refers to it, even if the store is given
  // another record meanwhile. Without a player, d refers to a default record instead.
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  PlayerData empty;
  const PlayerData& d = data ? *data : empty;
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.mHeadIcon = PlayerDataGLOBAL::GetMyHeadIcon();
  mMsg.mName = d.mRoleBaseData.szNickName;
  mMsg.mSignature = d.mRoleBaseData.szSignature;
  mMsg.mPhoneNum = d.mRoleBaseData.szPhoneNum;
  mMsg.mLevel = std::to_string(d.mRoleLevel.iLevel);
  mMsg.mLevelExp = LevelExpFill(d.mRoleLevel.iLevel, d.mRoleLevel.lLevelExp);
  mMsg.mAccountID = std::to_string(d.mRoleBaseData.iGameID);
  mMsg.mVIPLevel = std::to_string(PlayerDataGLOBAL::RoleVIPLevel(d));
  mMsg.mTimeRemaining = std::to_string(MonthCardDaysLeft(
      d.mRoleBaseData.ulStateFlag, d.mRoleMonthCard.lValidTime, PlayerDataGLOBAL::ServerTimeStamp()));
  // Item 2 is the diamond balance and item 1 the gold; the amounts come from ItemNum, not from the
  // record d.
  mMsg.mDiamondValue =
      engine::StringFormat::Format("[b]{0}[/b]", {GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(2))});
  mMsg.mGoldValue =
      engine::StringFormat::Format("[b]{0}[/b]", {GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(1))});
  mMsg.cmd = Window::UPDATE_WND;
  // Goes through the UPDATE_WND case to the window, which reads it in OnRefresh. The message is a
  // member, so it outlives this call.
  HandleMessage(&mMsg);
}

void RoleInfoWndController::HandleMessage(Message* msg) {
  // For windows opened on top while this one stays visible: their end plays the closing sound and
  // repaints from the store, which shows a new name or signature.
  const auto back = [](const GLOBAL::Params&) {
    SoundManager::Instance().PlayWndSound_Close1();
    RoleInfoWndController::Instance().RefreshBase();
  };
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    // Hides without a sound, unlike BUTTON_STARTCLOSE, which the window's close button sends.
    case RoleInfoWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case RoleInfoWnd::BUTTON_NAMEEDIT: {
      const std::string name = PlayerDataGLOBAL::mPlayerData
                                   ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName
                                   : std::string();
      NickNameChangeWndController::Instance().ShowWnd(name, back);
      break;
    }
    case RoleInfoWnd::BUTTON_ACCOUNTIDCOPY: {
      const std::uint32_t id =
          PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID : 0;
      GLOBAL::CopyTextToClipboard(std::to_string(id));
      RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_COPIED);
      break;
    }
    case RoleInfoWnd::BUTTON_VIPLEVELCHECK:
      // This window gives way to the other one, and ReOpen brings it back when that one answers;
      // the month card case works the same way.
      VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), ReOpen(), GLOBAL::Params{});
      HideWnd();
      break;
    case RoleInfoWnd::BUTTON_TIMEREMAININGCHECK:
      MonthCardWndController::Instance().ShowWnd(ReOpen());
      HideWnd();
      break;
    case RoleInfoWnd::BUTTON_SIGNATUREEDIT:
      SignatureChangeWndController::Instance().ShowWnd(back);
      break;
    case RoleInfoWnd::BUTTON_HEADICONCHANGE:
      // arg1 carries the slot picked in the icon panel; the other commands here do not read it.
      ChangeHeadIcon(msg->arg1);
      break;
    case RoleInfoWnd::BUTTON_PHONENUMCHANGE:
      ChangePhone();
      break;
    case RoleInfoWnd::BUTTON_STARTCLOSE:
      SoundManager::Instance().PlayWndSound_Close1();
      HideWnd();
      break;
    case RoleInfoWnd::BUTTON_DIAMONDADD:
    case RoleInfoWnd::BUTTON_GOLDADD:
      HideWnd();
      // The command is read again after HideWnd to choose the sheet, so hiding must leave the
      // message untouched.
      ShopWndNewController::Instance().ShowWnd(msg->cmd == RoleInfoWnd::BUTTON_DIAMONDADD
                                                   ? ShopWndNew::SheetType::Diamond
                                                   : ShopWndNew::SheetType::Gold,
                                               ReOpen());
      break;
    case RoleInfoWnd::BUTTON_LEVELTIPS:
      LevelPresentationWndController::Instance().ShowWnd(nullptr);
      break;
    default:
      break;
  }
}

void RoleInfoWndController::ChangeHeadIcon(int index) {
  PlayerData* data = PlayerDataGLOBAL::mPlayerData.get();
  // Checked here as well as in the picker, because the index is sent to the server and written to
  // the store.
  if (!data || index < 0 || index >= RoleInfoWnd::ICON_COUNT) return;
  // The stored ID is folded into the slot range just as for the picker, so choosing the icon
  // already marked sends nothing. With 8 icons, a stored 10 equals slot 2.
  if (index == ((data->mRoleBaseData.iFaceID % RoleInfoWnd::ICON_COUNT) + RoleInfoWnd::ICON_COUNT) %
                   RoleInfoWnd::ICON_COUNT)
    return;
  // Sent without a callback: the change shows at once and stays even when the server refuses.
  WebRequest_FaceIDChange request(index);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::ChangeFaceID), request, request.Data,
                             nullptr);
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_HEAD_CHANGED);
  // Written before the two refreshes, so that they run with the new icon already in the store.
  data->mRoleBaseData.iFaceID = index;
  RefreshBase();
  MainWndController::Instance().RefreshBase();
}

void RoleInfoWndController::ChangePhone() {
  const std::string phone =
      PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum : std::string();
  // With no number yet there is nothing to verify, so a single bind window is enough; whatever it
  // answers, the profile is repainted.
  if (phone.empty()) {
    PhoneBlindWndController::Instance().ShowWnd(
        [](const GLOBAL::Params&) { RoleInfoWndController::Instance().RefreshBase(); });
    return;
  }
  // Changing a number takes two steps: the old number is verified to remove its binding, then the
  // token from that step opens the window that binds the new one.
  PhoneCheckWndController::Instance().ShowWnd(
      phone, false, true, EPhoneCheckType::removeBinding, [](const GLOBAL::Params& Params) {
        const bool* closed = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
        const std::string* token = Params.size() > 1 ? std::any_cast<std::string>(&Params[1]) : nullptr;
        // Only an answer of false followed by a token goes on. True means the window was closed,
        // and a missing or mistyped value also ends the change here.
        if (!closed || *closed || !token) return;
        RoleInfoWndController& self = RoleInfoWndController::Instance();
        // Kept in the controller and handed to the second window as proof of the first step.
        self.mVerificationTokenOld = *token;
        PhoneCheckWndController::Instance().ShowWnd(
            self.mVerificationTokenOld, std::string(), true, false, EPhoneCheckType::binding,
            [](const GLOBAL::Params& Params2) {
              const bool* closed2 = Params2.empty() ? nullptr : std::any_cast<bool>(&Params2[0]);
              // The second step needs only the flag: false repaints the profile and shows the tip,
              // anything else leaves both alone. The number itself is not written here but read
              // from the store by RefreshBase.
              if (!closed2 || *closed2) return;
              RoleInfoWndController::Instance().RefreshBase();
              RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_PHONE_CHANGED);
            });
      });
}
