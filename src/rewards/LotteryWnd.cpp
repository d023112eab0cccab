/*
 * Drives the lottery window: a normal panel with sheets, prizes and a progress bar, and a draw
 * panel where the player picks a card. The window hands each part of an update message to its
 * panel, and clicks go out as commands through Notify. The draw panel is a timed state machine
 * that runs WAIT_START, TURNING, PICKING, CHOSEN, SETTLING, REVEALED and CLOSED. Time moves most
 * steps on, but CHOSEN lasts until a refresh with updateResult brings the outcome. Each wait is an
 * absolute end time set by Enter and checked in OnUpdate.
 */
#include "rewards/LotteryWnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "tables/ZR_LotteryConfig.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LotteryWnd);
constexpr const char* COUNTDOWN_FORMAT = "[b]{0}[/u]";
constexpr const char* TURN_LABEL = "[b]15[-]";
constexpr const char* ANI_START_TURN = "LotteryDrawAniStartTurn";
constexpr const char* ANI_RESULT = "MFCJ_chongzi";
constexpr const char* ANI_END = "LotteryDrawAniEnd";

using panelpath::Comp;
using panelpath::Obj;
using panelpath::SetActive;
using panelpath::SetText;

// An empty font means the labels and the icon sit directly under the object, as on the normal
// panel; the cards keep theirs under a child named "Font".
void BindItem(LotteryWnd::ItemView& view, engine::GameObject* go, const std::string& font) {
  view.mGo.Reset(go);
  engine::GameObject* holder = font.empty() ? go : Obj(go, font);
  view.mName.Reset(Comp<widgets::UILabel>(holder, "Name"));
  view.mIcon.Reset(Comp<widgets::UISprite>(holder, "Icon"));
  view.mNum.Reset(Comp<widgets::UILabel>(holder, "Num"));
}

void ShowItem(LotteryWnd::ItemView& view, const LotteryWndUpdateMsg::ItemInfo& info) {
  SetText(view.mName, info.Name);
  SetText(view.mNum, info.Num);
  if (widgets::UISprite* icon = view.mIcon.Get()) icon->SetSpriteName(info.Icon);
}

void SetBar(const engine::Ref<widgets::UIProgressBar>& bar, float value) {
  if (widgets::UIProgressBar* b = bar.Get()) b->SetValue(value);
}

void PlayAnimation(const engine::Ref<engine::Animator>& animator, const std::string& name) {
  if (engine::Animator* a = animator.Get()) a->Play(name);
}

void PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

}  // namespace

LotteryWndUpdateMsg::LotteryWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

LotteryWnd::LotteryWnd() : Window("LotteryWndNew", EWindowId::LotteryWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void LotteryWnd::Notify(int cmd, int arg1) {
  // One message object is reused for every command, so both fields are written each time;
  // otherwise a close could carry the card index of an earlier choice.
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void LotteryWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* normal = Child("NormalPanel");
  engine::GameObject* draw = Child("DrawPanel");
  mDrawUIPanel.Reset(draw ? draw->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* reveal = Obj(draw, "ResultShow/fanchu_Item");
  mUpPanel.Reset(Comp<widgets::UIPanel>(reveal, "UpPanel"));
  engine::GameObject* effects = Obj(reveal, "EffectFlag");
  mStarEffect.Reset(Comp<engine::Renderer>(effects, "xiaoxing"));
  mEffects.clear();
  // Renderers the layout lacks are left out, so mEffects holds only those that were found.
  for (const char* name : {"BgEffect1", "BgEffect2", "Particle System", "lizi_guangquan"})
    if (engine::Renderer* r = Comp<engine::Renderer>(effects, name)) mEffects.emplace_back(r);
  // A panel is set up and registered only when its object exists in the layout.
  if (normal) {
    mNormalPanel.Init(normal);
    AddPanel(NORMAL_PANEL_ID, &mNormalPanel);
  }
  if (draw) {
    mDrawPanel.Init(draw);
    AddPanel(DRAW_PANEL_ID, &mDrawPanel);
  }
}

void LotteryWnd::OnDestroy() {
  mNormalPanel.Destroy();
  mDrawPanel.Destroy();
  mWndPanel.Reset();
  mDrawUIPanel.Reset();
  mUpPanel.Reset();
  mStarEffect.Reset();
  mEffects.clear();
}

void LotteryWnd::OnShow() {
  // The draw order from back to front is window, draw panel, effects, UpPanel, stars. At depth 3
  // these get 300, 301, 302, 303 and 304, so the effects show above the draw panel but below
  // UpPanel.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mWndPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mDrawUIPanel.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mUpPanel.Get()) p->SetSortingOrder(d + 3);
  if (engine::Renderer* r = mStarEffect.Get()) r->SetSortingOrder(d + 4);
  for (const auto& effect : mEffects)
    if (engine::Renderer* r = effect.Get()) r->SetSortingOrder(d + 2);
}

void LotteryWnd::ShowNormalPanel() {
  // Each of the two show methods hides the other panel first, so they do not overlap.
  mDrawPanel.Hide();
  mNormalPanel.Show();
}

void LotteryWnd::ShowDrawPanel() {
  mNormalPanel.Hide();
  mDrawPanel.Hide();  // a new draw starts the panel's clock afresh
  mDrawPanel.Show();
}

void LotteryWnd::OnRefresh() {
  auto* msg = dynamic_cast<LotteryWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // Both panels get their part on each refresh; the update flags inside decide what is redrawn, so
  // a part with no flag set changes nothing.
  mNormalPanel.Refresh(&msg->mNormalPanelUpdateMsg);
  mDrawPanel.Refresh(&msg->mDrawPanelUpdateMsg);
}

void LotteryWnd::OnUpdate() { mDrawPanel.Update(); }

// --- normal panel ---

void LotteryWnd::NormalPanel::OnInit() {
  engine::GameObject* root = panelNode();
  // Sheets count from 1 in the layout, in the config and in the click argument, but from 0 in the
  // array: "Sheet1Btn" is mSheets[0] and reports 1.
  for (int n = 1; n <= SHEET_NUM; ++n) {
    Sheet& sheet = mSheets[static_cast<std::size_t>(n - 1)];
    engine::GameObject* btn = Obj(root, "Sheet" + std::to_string(n) + "Btn");
    sheet.mNormal.Reset(Obj(btn, "Normal"));
    sheet.mSelected.Reset(Obj(btn, "Selected"));
    sheet.mNormalLabel.Reset(Comp<widgets::UILabel>(btn, "Normal/Label"));
    sheet.mSelectedLabel.Reset(Comp<widgets::UILabel>(btn, "Selected/Label"));
    sheet.mButton = SetupClickButton(
        [this, n](engine::GameObject&) { mWnd.Notify(BUTTON_NORMALPANEL_SHEET, n); }, btn, true);
  }
  // Items follow the same rule, with "Item1" in mItems[0]; the draw panel's cards count from 0
  // instead.
  for (int k = 1; k <= LotteryWndUpdateMsg::ITEM_NUM; ++k)
    BindItem(mItems[static_cast<std::size_t>(k - 1)], Obj(root, "Item" + std::to_string(k)), "");
  mJackpot.Reset(Comp<widgets::UILabel>(root, "Jackpot"));
  mJackpotIcon.Reset(Comp<widgets::UISprite>(root, "Jackpot/Icon"));
  mActived.Reset(Obj(root, "Actived"));
  mActivedType.Reset(Comp<widgets::UILabel>(mActived.Get(), "Type1"));
  mActivedBar.Reset(Comp<widgets::UIProgressBar>(mActived.Get(), "Bar"));
  mActivedBarValue.Reset(Comp<widgets::UILabel>(mActived.Get(), "Bar/BarValueLabel"));
  mUnActive.Reset(Obj(root, "UnActive"));
  mUnActiveBar.Reset(Comp<widgets::UIProgressBar>(mUnActive.Get(), "Bar"));
  mUnActiveBarValue.Reset(Comp<widgets::UILabel>(mUnActive.Get(), "BarValueLabel", true));
  mCloseButton = SetupClickButton([this](engine::GameObject&) { mWnd.Notify(BUTTON_NORMALPANEL_CLOSE); },
                                  Obj(root, "CloseBtn"), true);
  mBeginButton = SetupClickButton([this](engine::GameObject&) { mWnd.Notify(BUTTON_NORMALPANEL_BEGIN); },
                                  Obj(mActived.Get(), "BeginBtn"), true);
  mCheckButton = SetupClickButton([this](engine::GameObject&) { mWnd.Notify(BUTTON_NORMALPANEL_CHECK); },
                                  Obj(mUnActive.Get(), "CheckBtn"), true);
}

void LotteryWnd::NormalPanel::OnDestroy() {
  // Assigning empty values drops the references and also the sheets' click buttons, whose handlers
  // capture this panel.
  mSheets = {};
  mItems = {};
  mJackpot.Reset();
  mJackpotIcon.Reset();
  mActived.Reset();
  mUnActive.Reset();
  mActivedType.Reset();
  mActivedBar.Reset();
  mUnActiveBar.Reset();
  mActivedBarValue.Reset();
  mUnActiveBarValue.Reset();
  mCloseButton.reset();
  mBeginButton.reset();
  mCheckButton.reset();
}

void LotteryWnd::NormalPanel::OnRefresh() {
  auto* msg = dynamic_cast<LotteryWndUpdateMsg::NormalPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // The three flags are independent, and a block whose flag is off keeps what it showed before.
  if (msg->updateSheet) {
    mSheet = msg->mSheet;
    for (int n = 1; n <= SHEET_NUM; ++n) {
      Sheet& sheet = mSheets[static_cast<std::size_t>(n - 1)];
      const std::string name =
          engine::StringFormat::Format("[i]{0}[/i]", ZR_LotteryConfigManager::GetTypeName(n));
      // Both labels get the name because the selection decides which of the two objects is
      // visible.
      SetText(sheet.mNormalLabel, name);
      SetText(sheet.mSelectedLabel, name);
      SetActive(sheet.mNormal, n != mSheet);
      SetActive(sheet.mSelected, n == mSheet);
    }
  }
  if (msg->updateBase) {
    SetText(mJackpot, msg->mJackpotValue);
    if (widgets::UISprite* icon = mJackpotIcon.Get()) icon->SetSpriteName(msg->mJackpotIcon);
    // Exactly one of the two blocks is on, and the same progress and text go to the bar of the
    // visible one.
    SetActive(mActived, msg->mActivedFlag);
    SetActive(mUnActive, !msg->mActivedFlag);
    if (msg->mActivedFlag) {
      SetText(mActivedType, ZR_LotteryConfigManager::GetTypeName(msg->mActivedLotteryType));
      SetBar(mActivedBar, msg->mBarProgress);
      SetText(mActivedBarValue, msg->mBarValue);
    } else {
      SetBar(mUnActiveBar, msg->mBarProgress);
      SetText(mUnActiveBarValue, msg->mBarValue);
    }
  }
  if (msg->updateItems)
    for (std::size_t k = 0; k < mItems.size(); ++k) ShowItem(mItems[k], msg->ItemInfos[k]);
}

// --- draw panel ---

void LotteryWnd::DrawPanel::OnInit() {
  engine::GameObject* root = panelNode();
  mAnimator.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* background = Obj(root, "Background");
  mCountDown.Reset(Comp<widgets::UILabel>(background, "CountDown"));
  for (int k = 0; k < CARD_NUM; ++k) {
    // The loop index is at once the layout number, the array index and the value sent with the
    // choice, so "Item0" is card 0 throughout.
    engine::GameObject* card = Obj(background, "Item" + std::to_string(k));
    BindItem(mCards[static_cast<std::size_t>(k)], card, "Font");
    mCardButtons[static_cast<std::size_t>(k)] =
        SetupClickButton([this, k](engine::GameObject&) { OnClickCard(k); }, card, true);
  }
  mStartBtn.Reset(Obj(background, "StartBtn"));
  mStartButton = SetupClickButton([this](engine::GameObject&) { OnClickStart(); }, mStartBtn.Get(), true);
  mResultShow.Reset(Obj(root, "ResultShow"));
  mResultClose.Reset(Obj(mResultShow.Get(), "CloseBtn"));
  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, mResultClose.Get(), true);
  mReveal.Reset(Obj(mResultShow.Get(), "fanchu_Item"));
  // The reveal view is bound by hand because its icon lies under "Font/UpPanel" rather than beside
  // the name, where BindItem would look for it.
  mRevealView.mGo = mReveal;
  mRevealView.mName.Reset(Comp<widgets::UILabel>(mReveal.Get(), "Font/Name"));
  mRevealView.mNum.Reset(Comp<widgets::UILabel>(mReveal.Get(), "Font/Num"));
  mRevealView.mIcon.Reset(Comp<widgets::UISprite>(mReveal.Get(), "Font/UpPanel/Icon"));
  mMusic.Reset(Comp<engine::AudioSource>(root, "MFCJ_beijin", true));
  mNormalTick.Reset(Comp<engine::AudioSource>(root, "NormalCountDown", true));
  mFastTick.Reset(Comp<engine::AudioSource>(root, "FastCountDown", true));
  // These sources follow the sound volume, while the music is kept apart and follows the music
  // volume. The two tick sources are held by name for playing and listed again here for their
  // volume.
  mSounds.clear();
  std::vector<std::string> names = {"MFCJ_tanpai",        "MFCJ_shashua",    "Audio_fanpai",
                                    "Audio_chuangkoutan", "NormalCountDown", "FastCountDown"};
  for (int k = 1; k <= CARD_NUM; ++k) names.push_back("MFCL_tiaodong_" + std::to_string(k));
  for (const std::string& name : names)
    if (engine::AudioSource* s = Comp<engine::AudioSource>(root, name, true)) mSounds.emplace_back(s);
}

void LotteryWnd::DrawPanel::OnDestroy() {
  mAnimator.Reset();
  mCountDown.Reset();
  mCards = {};
  mCardButtons = {};
  mStartBtn.Reset();
  mResultShow.Reset();
  mResultClose.Reset();
  mReveal.Reset();
  mRevealView = {};
  mMusic.Reset();
  mNormalTick.Reset();
  mFastTick.Reset();
  mSounds.clear();
  mStartButton.reset();
  mCloseButton.reset();
}

// Sets only the state and its end time: entered at 100.0 with 5 seconds, a state ends at 105.0.
// The label and mShownSeconds are left to the caller.
void LotteryWnd::DrawPanel::Enter(int statu, double seconds) {
  mStatu = statu;
  mStatuEndTime = engine::Time::time() + seconds;
}

void LotteryWnd::DrawPanel::CountDown(bool tick) {
  const double left = std::max(0.0, mStatuEndTime - engine::Time::time());
  // Rounding up shows 5 for 4.2 seconds left, so a number stays until its second is fully used.
  // The small subtraction keeps a rounding error such as 4.0000000001 from showing as 5.
  const int seconds = static_cast<int>(std::ceil(left - 1e-9));
  // This runs every frame, so stopping on an unchanged number keeps the label from being rewritten
  // and limits the tick to one per change.
  if (seconds == mShownSeconds) return;
  mShownSeconds = seconds;
  SetText(mCountDown, engine::StringFormat::Format(COUNTDOWN_FORMAT, seconds));
  if (tick) PlaySource(seconds >= FAST_TICK_BELOW ? mNormalTick : mFastTick);
}

void LotteryWnd::DrawPanel::OnShow() {
  SetActive(mResultShow, false);
  SetActive(mCountDown.Get() ? &mCountDown->GetGameObject() : nullptr, true);
  Enter(WAIT_START, START_SECONDS);
  // Presetting the shown number to the full time means the first CountDown finds no change and
  // plays no tick; the label is therefore written here.
  mShownSeconds = static_cast<int>(START_SECONDS);
  SetText(mCountDown, engine::StringFormat::Format(COUNTDOWN_FORMAT, mShownSeconds));
  if (engine::Animator* a = mAnimator.Get()) a->SetEnabled(true);
  SoundManager& sound = SoundManager::Instance();
  // Volumes are read on every show, so a change in the settings takes effect at the next draw.
  if (engine::AudioSource* music = mMusic.Get()) music->SetVolume(sound.MusicVolume());
  for (const auto& source : mSounds)
    if (engine::AudioSource* s = source.Get()) s->SetVolume(sound.SoundVolume());
}

// Both the start button and the expired wait come here; each checks for WAIT_START first, so the
// turn starts once per draw.
void LotteryWnd::DrawPanel::StartTurn() {
  PlayAnimation(mAnimator, ANI_START_TURN);
  // CountDown is not called while TURNING, so this fixed text stays on the label for the whole
  // turn.
  SetText(mCountDown, TURN_LABEL);
  Enter(TURNING, TURN_SECONDS);
}

void LotteryWnd::DrawPanel::OnClickStart() {
  if (mStatu == WAIT_START) StartTurn();
}

void LotteryWnd::DrawPanel::OnClickCard(int index) {
  if (mStatu != PICKING) return;
  // The state changes before the message goes out. A second click is then refused, and if the
  // result is delivered during Notify, the SETTLING it sets is not overwritten on return.
  mStatu = CHOSEN;
  mWnd.Notify(BUTTON_DRAWPANEL_CHOOSE, index);
}

void LotteryWnd::DrawPanel::OnClickClose() {
  if (mStatu != REVEALED) return;
  mWnd.Notify(BUTTON_DRAWPANEL_CLOSE);
}

void LotteryWnd::DrawPanel::OnUpdate() {
  const double now = engine::Time::time();
  switch (mStatu) {
    case WAIT_START:
      CountDown(true);
      if (now >= mStatuEndTime) StartTurn();
      return;
    case TURNING:
      if (now < mStatuEndTime) return;
      Enter(PICKING, PICK_SECONDS);
      // The label is not written here, so the turn's text stays until the count first changes.
      mShownSeconds = static_cast<int>(PICK_SECONDS);
      return;
    case PICKING:
      CountDown(true);
      // When time runs out a random card goes through the same path as a click, so it is guarded
      // and reported in the same way.
      if (now >= mStatuEndTime) OnClickCard(engine::Random::Range(0, CARD_NUM));
      return;
    case SETTLING:
      if (now < mStatuEndTime) return;
      // The result has been on show for SETTLE_SECONDS. The close button and the countdown, both
      // hidden when the result arrived, come back now.
      PlayAnimation(mAnimator, ANI_END);
      Enter(REVEALED, CLOSE_SECONDS);
      mShownSeconds = static_cast<int>(CLOSE_SECONDS);
      // The label still holds text from before the result, so it is written at once instead of
      // waiting for the first change.
      SetText(mCountDown, engine::StringFormat::Format(COUNTDOWN_FORMAT, mShownSeconds));
      SetActive(mResultClose, true);
      SetActive(mCountDown.Get() ? &mCountDown->GetGameObject() : nullptr, true);
      return;
    case REVEALED:
      // The countdown to the automatic close runs without tick sounds.
      CountDown(false);
      if (now < mStatuEndTime) return;
      // CLOSED falls into the default branch, so the time-out sends its close message once and not
      // on every later frame.
      mStatu = CLOSED;
      mWnd.Notify(BUTTON_DRAWPANEL_CLOSE);
      return;
    default:
      // CHOSEN also ends up here: nothing is timed while the panel waits for the result.
      return;
  }
}

void LotteryWnd::DrawPanel::OnRefresh() {
  auto* msg = dynamic_cast<LotteryWndUpdateMsg::DrawPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateItems) {
    for (std::size_t k = 0; k < mCards.size(); ++k) {
      ShowItem(mCards[k], msg->ItemInfos[k]);
      // An earlier result hid the picked card, so every card is switched on again for the new
      // draw.
      SetActive(mCards[k].mGo, true);
    }
  }
  if (msg->updateResult) {
    PlayAnimation(mAnimator, ANI_RESULT);
    // The cards are filled again from the result's own slots, so the cards left unpicked show what
    // this message says they held.
    for (std::size_t k = 0; k < mCards.size(); ++k) {
      ShowItem(mCards[k], msg->ItemInfos[k]);
      SetActive(mCards[k].mGo, true);
    }
    // The index is forced into the array's range: -1 becomes card 0 and CARD_NUM becomes the last
    // card.
    const std::size_t picked = static_cast<std::size_t>(std::clamp(msg->mChooseIndex, 0, CARD_NUM - 1));
    // The picked card gives way to the reveal object, which is moved to the same position and
    // filled with the same slot, so the prize appears where the player picked.
    SetActive(mCards[picked].mGo, false);
    if (engine::GameObject* reveal = mReveal.Get())
      if (engine::GameObject* card = mCards[picked].mGo.Get()) reveal->SetPosition(card->GetPosition());
    ShowItem(mRevealView, msg->ItemInfos[picked]);
    SetActive(mCountDown.Get() ? &mCountDown->GetGameObject() : nullptr, false);
    // The close button stays hidden until SETTLING ends, and OnClickClose also ignores clicks in
    // any state but REVEALED.
    SetActive(mResultClose, false);
    SetActive(mResultShow, true);
    // This is the step that leads out of CHOSEN; from here OnUpdate is timed again.
    Enter(SETTLING, SETTLE_SECONDS);
  }
}
