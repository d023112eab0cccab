/*
 * Runs a timed card turn whose outcome is fixed before the player picks. The draw panel is a state
 * machine stepped by OnUpdate; its buttons and its timeouts send the same commands to the
 * controller, which holds the options and the awarded index. On a pick the controller lays the
 * awarded option under the chosen card, mixes the others and sends the arrangement back in an
 * update message. OnRefresh puts that on the cards and moves the machine on from state 10, where
 * it waits without a deadline. Closing runs the caller's callback, hides the window and then opens
 * the reward window.
 */
#include "minigames/GemMazeTurnCardWnd.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "minigames/GemMazeTurnCardWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GemMazeTurnCardWnd);
constexpr const char* COUNTDOWN_FORMAT = "[b]{0}[/u]";

// Deadlines are stored as absolute times on this clock, so each state adds its duration to the
// current value.
float Now() { return static_cast<float>(engine::Time::time()); }

engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Text(const engine::Ref<widgets::UILabel>& l, const std::string& text) {
  if (widgets::UILabel* x = l.Get()) x->SetText(text);
}

// The source serves only as a holder of the clip: a clip is built from its name and length and
// played through the sound manager. A source without a clip stays silent.
void PlayTick(const engine::Ref<engine::AudioSource>& source) {
  engine::AudioSource* s = source.Get();
  if (!s || !s->HasClip()) return;
  SoundManager::Instance().PlayUISound(std::make_shared<engine::AudioClip>(s->GetClipName(), s->GetClipLength()));
}

}  // namespace

GemMazeTurnCardWndUpdateMsg::GemMazeTurnCardWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- the window ---

GemMazeTurnCardWnd::GemMazeTurnCardWnd() : Window("GemMazeTurnCardWnd", EWindowId::GemMazeTurnCardWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  // The panel is registered by the address of a member, so it lives exactly as long as the window.
  // It gets its widgets later, in OnInit, once the layout exists.
  AddPanel(DRAW_PANEL_ID, &mDrawPanel);
}

void GemMazeTurnCardWnd::OnInit() {
  mResetDepth1.Reset(Own<widgets::UIPanel>(wndNode()));
  engine::GameObject* draw = Child("DrawPanel", nullptr, false);
  mResetDepth2.Reset(Own<widgets::UIPanel>(draw));
  engine::GameObject* font = Under(Under(Under(draw, "ResultShow"), "fanchu_Item"), "Font");
  mResetDepth3.Reset(Own<widgets::UIPanel>(Under(font, "UpPanel")));
  engine::GameObject* flag = Under(font, "EffectFlag");
  // The order matters: OnShow gives index 0 a higher sorting order than the other four.
  const char* names[5] = {"xiaoxing", "BgEffect1", "BgEffect2", "Particle System", "lizi_guangquan"};
  for (std::size_t i = 0; i < 5; ++i) mEffectDepths[i].Reset(Own<engine::Renderer>(Under(flag, names[i])));
  mDrawPanel.Init(draw);
}

void GemMazeTurnCardWnd::OnDestroy() {
  mDrawPanel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  for (auto& r : mEffectDepths) r.Reset();
}

void GemMazeTurnCardWnd::OnShow() {
  // At depth 2 the root panel gets 200, the draw panel 201, four of the effects 202, "UpPanel" 203
  // and "xiaoxing" 204. The result's icon, which lies in "UpPanel", is thus drawn between the glow
  // behind it and the effect in front.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 3);
  for (std::size_t i = 0; i < mEffectDepths.size(); ++i)
    if (engine::Renderer* r = mEffectDepths[i].Get()) r->SetSortingOrder(base + (i == 0 ? 4 : 2));
  mDrawPanel.Show();
}

void GemMazeTurnCardWnd::OnHide() { mDrawPanel.Hide(); }

void GemMazeTurnCardWnd::OnRefresh() { mDrawPanel.Refresh(refreshMsg()); }

void GemMazeTurnCardWnd::OnUpdate() { mDrawPanel.Update(); }

// --- the draw panel ---

void GemMazeTurnCardWnd::DrawPanel::OnInit() {
  engine::GameObject* root = panelNode();
  mAniCon.Reset(Own<engine::Animator>(root));
  engine::GameObject* bg = Under(root, "Background");
  for (int i = 0; i < 5; ++i) {
    ItemInfo& card = mItems[static_cast<std::size_t>(i)];
    engine::GameObject* go = Under(bg, engine::StringFormat::Format("Item{0}", i + 1));
    card.mGo.Reset(go);
    engine::GameObject* font = Under(go, "Font");
    card.mName.Reset(Own<widgets::UILabel>(Under(font, "Name")));
    card.mIcon.Reset(Own<widgets::UISprite>(Under(font, "Icon")));
    card.mNum.Reset(Own<widgets::UILabel>(Under(font, "Num")));
    // The whole card is the button. It is kept in the card's own struct, so resetting the card in
    // OnDestroy releases it too.
    card.mButton = SetupClickButton([this, i](engine::GameObject&) { OnCardClick(i); }, go, true);
  }
  mCountDown.Reset(Own<widgets::UILabel>(Under(bg, "CountDown")));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Start(); }, Under(bg, "StartBtn"), true));
  mResultShow.Reset(Under(root, "ResultShow"));
  engine::GameObject* close = Under(mResultShow.Get(), "CloseBtn");
  mCloseBtn.Reset(close);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnCloseClick(); }, close, true));
  engine::GameObject* turned = Under(mResultShow.Get(), "fanchu_Item");
  mResultShowItem.Reset(turned);
  engine::GameObject* font = Under(turned, "Font");
  mResultShowItemName.Reset(Own<widgets::UILabel>(Under(font, "Name")));
  mResultShowItemNum.Reset(Own<widgets::UILabel>(Under(font, "Num")));
  mResultShowItemIcon.Reset(Own<widgets::UISprite>(Under(Under(font, "UpPanel"), "Icon")));
  mMusicSources.emplace_back(Own<engine::AudioSource>(Under(root, "MFCJ_beijin")));
  // The sources are gathered so that OnShow can set their volume in one pass. One that is not
  // found still takes a place as an empty reference, which OnShow skips.
  std::vector<std::string> sounds = {"MFCJ_tanpai", "MFCJ_shashua", "Audio_fanpai", "Audio_chuangkoutan"};
  for (int i = 1; i <= 6; ++i) sounds.push_back(engine::StringFormat::Format("MFCL_tiaodong_{0}", i));
  for (const std::string& s : sounds) mSoundSources.emplace_back(Own<engine::AudioSource>(Under(root, s)));
  mNormalCountDown.Reset(Own<engine::AudioSource>(Under(root, "NormalCountDown")));
  mFastCountDown.Reset(Own<engine::AudioSource>(Under(root, "FastCountDown")));
}

void GemMazeTurnCardWnd::DrawPanel::OnDestroy() {
  // Assigning a fresh struct drops the widget references and the button in one step.
  for (auto& card : mItems) card = ItemInfo();
  mButtons.clear();
  mMusicSources.clear();
  mSoundSources.clear();
}

// The label and the remembered second change together, so CountDown can tell from the number alone
// whether the label is out of date.
void GemMazeTurnCardWnd::DrawPanel::SetCountDown(int seconds) {
  mCountDownLastSecond = seconds;
  Text(mCountDown, engine::StringFormat::Format(COUNTDOWN_FORMAT, seconds));
}

void GemMazeTurnCardWnd::DrawPanel::OnShow() {
  Active(mResultShow, false);
  // The machine starts at 0 whatever state the last opening ended in.
  mStatu = 0;
  mStatuEndTime = Now() + 10;
  SetCountDown(10);
  // A reveal hides the count-down until state 4, so it is switched on here in case the last turn
  // ended before that.
  if (mCountDown.Get()) mCountDown->GetGameObject().SetActive(true);
  if (engine::Animator* a = mAniCon.Get()) a->SetEnabled(true);
  SoundManager& sound = SoundManager::Instance();
  for (auto& s : mMusicSources)
    if (engine::AudioSource* a = s.Get()) a->SetVolume(sound.MusicVolume());
  for (auto& s : mSoundSources)
    if (engine::AudioSource* a = s.Get()) a->SetVolume(sound.SoundVolume());
  for (auto* s : {&mNormalCountDown, &mFastCountDown})
    if (engine::AudioSource* a = s->Get()) a->SetVolume(sound.SoundVolume());
  // The last reveal hid the picked card; without this it would be absent from the next turn.
  for (auto& card : mItems) Active(card.mGo, true);
}

// Reached from the start button and from the timeout of state 0. The command is only a notice, as
// the controller takes no action on it; the timing of the shuffle stays here.
void GemMazeTurnCardWnd::DrawPanel::Start() {
  mStatu = 1;
  mWnd.mNotifyMsg.cmd = BUTTON_DRAWPANEL_START;
  mWnd.SendMessage(&mWnd.mNotifyMsg);
  if (engine::Animator* a = mAniCon.Get()) a->Play("LotteryDrawAniStartTurn", 0, 0);
  // State 1 ends by the clock, 3.5 s from now, and does not ask the animator whether the animation
  // is over.
  mStatuEndTime = Now() + 3.5f;
  // The label shows the full time for the pick throughout the shuffle, since state 1 does not run
  // the count-down.
  Text(mCountDown, "[b]15[-]");
}

void GemMazeTurnCardWnd::DrawPanel::OnCardClick(int index) {
  if (mStatu != 2) return;
  // State 10 rejects further clicks and stops the timeout, so there is one pick per turn. It is
  // set before the message goes out because the answer sets state 3; set afterwards, it would
  // overwrite an answer that came back within the call.
  mStatu = 10;
  mWnd.mNotifyMsg.cmd = BUTTON_DRAWPANEL_CHOOSE;
  mWnd.mNotifyMsg.arg1 = index;
  mWnd.SendMessage(&mWnd.mNotifyMsg);
}

void GemMazeTurnCardWnd::DrawPanel::OnCloseClick() {
  // A close is accepted only once the result has been held on screen and state 4 has begun.
  if (mStatu != 4) return;
  // Once: a second click while the window hides must not close the turn again.
  mStatu = 5;
  mWnd.mNotifyMsg.cmd = BUTTON_DRAWPANEL_CLOSE;
  mWnd.SendMessage(&mWnd.mNotifyMsg);
}

void GemMazeTurnCardWnd::DrawPanel::CountDown(bool ticks) {
  // Rounding up keeps a started second on the label: with 3.2 s left it shows 4.
  const int left = static_cast<int>(std::ceil(mStatuEndTime - Now()));
  // This runs each frame, but the label and the tick change only when the whole second does.
  if (left == mCountDownLastSecond) return;
  SetCountDown(left);
  // Seconds from 4 up use the normal tick, the last three the fast one.
  if (ticks) PlayTick(left >= 4 ? mNormalCountDown : mFastCountDown);
}

void GemMazeTurnCardWnd::DrawPanel::OnUpdate() {
  const float now = Now();
  switch (mStatu) {
    case 0:
      if (now >= mStatuEndTime) {
        // Storing 15 before the shuffle means the pick's first second already matches, so after a
        // timeout no tick sounds as state 2 begins.
        SetCountDown(15);
        Start();
      } else {
        CountDown(true);
      }
      break;
    case 1:
      if (now >= mStatuEndTime) {
        mStatu = 2;
        mStatuEndTime = now + 15;
      }
      break;
    case 2:
      if (now >= mStatuEndTime) {
        // On a timeout a random card stands in for the player's choice, sent with the same command
        // as a click and with the same move to state 10.
        mStatu = 10;
        mWnd.mNotifyMsg.cmd = BUTTON_DRAWPANEL_CHOOSE;
        mWnd.mNotifyMsg.arg1 = engine::Random::Range(0, 5);
        mWnd.SendMessage(&mWnd.mNotifyMsg);
      } else {
        CountDown(true);
      }
      break;
    case 3:
      // The result has been held for its second; only now does the close button, hidden by
      // OnRefresh, come back.
      if (now >= mStatuEndTime) {
        mStatu = 4;
        if (engine::Animator* a = mAniCon.Get()) a->Play("LotteryDrawAniEnd", 0, 0);
        mStatuEndTime = now + 15;
        SetCountDown(15);
        Active(mCloseBtn, true);
        if (mCountDown.Get()) mCountDown->GetGameObject().SetActive(true);
      }
      break;
    case 4:
      if (now >= mStatuEndTime) {
        // State 5 has no case here, so the close command is not sent again on the next frame. The
        // machine rests until OnShow.
        mStatu = 5;
        mWnd.mNotifyMsg.cmd = BUTTON_DRAWPANEL_CLOSE;
        mWnd.SendMessage(&mWnd.mNotifyMsg);
      } else {
        CountDown(false);
      }
      break;
    default:
      break;
  }
}

void GemMazeTurnCardWnd::DrawPanel::SetCards(const GemMazeTurnCardWndUpdateMsg::DrawPanelUpdateMsg& m) {
  // The loop runs over the five cards, so the sixth entry of the message is not used.
  for (std::size_t i = 0; i < mItems.size(); ++i) {
    ItemInfo& card = mItems[i];
    const auto& info = m.ItemInfos[i];
    card.mItemType = info.ItemType;
    Text(card.mName, info.Name);
    if (widgets::UISprite* s = card.mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(info.ItemType));
    Text(card.mNum, info.Num);
    Active(card.mGo, true);
  }
}

void GemMazeTurnCardWnd::DrawPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const GemMazeTurnCardWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  const auto& m = msg->mDrawPanelUpdateMsg;
  if (m.updateItems) SetCards(m);
  if (m.updateResult) {
    if (engine::Animator* a = mAniCon.Get()) a->Play("MFCJ_chongzi", 0, 0);
    // SetCards switches all five cards on, so it has to run before the picked one is hidden.
    SetCards(m);
    // The clamp keeps the index inside the five cards, as it is used on two arrays below.
    mChooseIndex = std::clamp(m.mChooseIndex, 0, 4);
    ItemInfo& picked = mItems[static_cast<std::size_t>(mChooseIndex)];
    Active(picked.mGo, false);
    mStatu = 3;
    mStatuEndTime = Now() + 1.0f;
    if (mCountDown.Get()) mCountDown->GetGameObject().SetActive(false);
    Active(mCloseBtn, false);
    const auto& info = m.ItemInfos[static_cast<std::size_t>(mChooseIndex)];
    // The turned card takes the place of the one just hidden, so that the picked card seems to
    // flip. Local positions are copied, which lines up only while both parents share the same
    // origin and scale.
    if (engine::GameObject* turned = mResultShowItem.Get(); turned && picked.mGo.Get())
      turned->SetLocalPosition(picked.mGo->GetLocalPosition());
    Text(mResultShowItemName, info.Name);
    Text(mResultShowItemNum, info.Num);
    if (widgets::UISprite* s = mResultShowItemIcon.Get()) s->SetSpriteName(info.Icon);
    // Shown last, once its name, number, icon and position are set, so no earlier result appears.
    Active(mResultShow, true);
  }
}

// --- the controller ---

GemMazeTurnCardWndController::GemMazeTurnCardWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GemMazeTurnCardWnd::Instance();
}

// Above the limit the amount is divided by 100,000: 1,250,000 becomes 12.5, while 999,999 is still
// written out in full.
std::string GemMazeTurnCardWndController::ItemNumToString(std::int64_t num) {
  if (num < 1000000) return engine::StringFormat::Format("X{0}", GLOBAL::NumToShowString(num));
  return engine::StringFormat::Format("X{0}Lakhs", static_cast<float>(num) / 100000.0f);
}

void GemMazeTurnCardWndController::ShowWnd(const std::vector<RewardItemBase>& optionItems, int rewardIndex,
                                           GLOBAL::Callback callback) {
  mOptionItems = optionItems;
  mRewardIndex = rewardIndex;
  mCallback = std::move(callback);
  // Arms the guard in OnDrawPanelClose for this turn.
  mClosed = false;
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  RefreshDrawPanelItems();
}

void GemMazeTurnCardWndController::HideWnd() { mWindow->Hide(); }

void GemMazeTurnCardWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    // A copy is run because the callback may call ShowWnd, which assigns mCallback; the function
    // being executed must not be replaced under itself.
    GLOBAL::Callback cb = mCallback;
    cb(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

void GemMazeTurnCardWndController::FillItems() {
  auto& items = mMsg.mDrawPanelUpdateMsg.ItemInfos;
  // Bounded by both lists. With fewer options than entries, the remaining entries keep what they
  // held.
  for (std::size_t i = 0; i < mOptionItems.size() && i < items.size(); ++i) {
    const RewardItemBase& o = mOptionItems[i];
    items[i].ItemType = o.ItemType;
    items[i].Icon = ZR_ItemTypeConfigManager::GetNormalIcon(o.ItemType);
    items[i].Name = ZR_ItemTypeConfigManager::GetItemName(o.ItemType, true, false).value_or("");
    items[i].Num = ZR_ItemTypeConfigManager::GetNumString(o.ItemType, o.ItemNum, false, false);
  }
}

void GemMazeTurnCardWndController::RefreshDrawPanelItems() {
  // The message is reused between turns. A result flag left from the last turn would turn a card
  // as soon as the window opens, so both flags are cleared first.
  mMsg.mDrawPanelUpdateMsg.updateItems = false;
  mMsg.mDrawPanelUpdateMsg.updateResult = false;
  FillItems();
  mMsg.mDrawPanelUpdateMsg.updateItems = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void GemMazeTurnCardWndController::OnDrawPanelChoose(int choice) {
  auto& d = mMsg.mDrawPanelUpdateMsg;
  d.updateItems = false;
  d.updateResult = false;
  // At most five options are in play, one for each card, even if the caller passed more.
  const int n = static_cast<int>(std::min<std::size_t>(mOptionItems.size(), 5));
  if (choice < 0 || choice >= n || mRewardIndex < 0 || mRewardIndex >= n) return;
  // Refilling puts the entries back in option order, undoing earlier swaps; mRewardIndex refers to
  // that order.
  FillItems();
  // With choice 1 and awarded index 3, entry 1 receives option 3 and entry 3 receives option 1. If
  // the two are equal nothing moves.
  std::swap(d.ItemInfos[static_cast<std::size_t>(choice)], d.ItemInfos[static_cast<std::size_t>(mRewardIndex)]);
  for (int round = 0; round < 5; ++round)
    for (int k = 0; k < n; ++k) {
      // Neither side of a swap may be the chosen entry, or the awarded option would leave the
      // picked card. The check against n keeps entries without an option out of the mix.
      if (k == choice) continue;
      const int a = engine::Random::Range(0, 5);
      if (a != choice && a < n) std::swap(d.ItemInfos[static_cast<std::size_t>(k)], d.ItemInfos[static_cast<std::size_t>(a)]);
    }
  d.mChooseIndex = choice;
  d.updateResult = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void GemMazeTurnCardWndController::OnDrawPanelClose() {
  if (mClosed) return;
  // Set before the callback runs, so a close that comes in from within it returns at once.
  mClosed = true;
  if (mCallback) {
    GLOBAL::Callback cb = mCallback;
    cb(GLOBAL::Params{});
  }
  HideWnd();
  // An index outside the options skips the reward window; the turn has still been closed by then.
  if (mRewardIndex >= 0 && mRewardIndex < static_cast<int>(mOptionItems.size()))
    RewardGettedWndController::Instance().ShowWnd(mOptionItems[static_cast<std::size_t>(mRewardIndex)], nullptr);
}

void GemMazeTurnCardWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GemMazeTurnCardWnd::BUTTON_DRAWPANEL_CLOSE:
      OnDrawPanelClose();
      break;
    case GemMazeTurnCardWnd::BUTTON_DRAWPANEL_CHOOSE:
      // The argument carries the index of the card, set by the click or by the timeout.
      OnDrawPanelChoose(msg->arg1);
      break;
    default:
      break;
  }
}
