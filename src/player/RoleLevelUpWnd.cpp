/*
 * Plays the level-up popup as a timed sequence: idle until data arrives, then an intro, a
 * count-down and a closing animation. OnUpdate moves from state to state by comparing the engine
 * time with mStateEndTime, which each state change sets anew. OnShow hides the body and OnRefresh
 * fills it and starts the intro, so the window has to be shown before its update message is
 * applied. The window doesn't hide itself: when the closing time is over it sends BUTTON_BACK and
 * leaves the rest to the handler.
 */
#include "player/RoleLevelUpWnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RoleLevelUpWnd);

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

RoleLevelUpWndUpdateMsg::RoleLevelUpWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

RoleLevelUpWnd::RoleLevelUpWnd() : Window("RoleLevelUpWnd", EWindowId::RoleLevelUpWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RoleLevelUpWnd::OnInit() {
  // Init fills both lists with push_back, so they are emptied first; a second init would otherwise
  // keep the old entries.
  mButtons.clear();
  // Zone__ shares the back button's handler, so a click there also closes the popup early.
  if (engine::GameObject* zone = Child("Zone__"))
    mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickBack(); }, zone, false));
  mSound.Reset(Control<engine::AudioSource>("Sound"));
  // Each lookup hangs on its parent: a null node passes down the chain and leaves the refs below
  // it empty, and the later code tests each ref before use.
  engine::GameObject* zhu = Child("zhu");
  mZHUObj.Reset(zhu);
  mZHUAnimator.Reset(zhu ? zhu->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* show = zhu ? Child("SJ_donghuabiaoxian", zhu) : nullptr;
  engine::GameObject* title = show ? Child("ShenJiLaBiaoTi_panel", show) : nullptr;
  mLevel.Reset(title ? Control<widgets::UILabel>("DengJiZi", title) : nullptr);
  engine::GameObject* buttons = zhu ? Child("AanNiu", zhu) : nullptr;
  // Share and back each consist of two nested objects with the same name; the click goes on the
  // inner one.
  engine::GameObject* share = buttons ? Child("AanNiu_lan", buttons) : nullptr;
  engine::GameObject* back = buttons ? Child("AanNiu_huang", buttons) : nullptr;
  engine::GameObject* shareBtn = share ? Child("AanNiu_lan", share) : nullptr;
  engine::GameObject* backBtn = back ? Child("AanNiu_huang", back) : nullptr;
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickShare(); }, shareBtn, true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickBack(); }, backBtn, true));
  mCountDownTime.Reset(backBtn ? Control<widgets::UILabel>("Zi_Shijian", backBtn) : nullptr);
  engine::GameObject* items = zhu ? Child("ItemPanel", zhu) : nullptr;
  // The layout counts rows from 1 and the array from 0, so k = 0 binds "Item1" and k = 4 binds
  // "Item5".
  for (int k = 0; k < RoleLevelUpWndUpdateMsg::ITEM_MAX; ++k) {
    ItemInfo& row = mItemInfos[static_cast<std::size_t>(k)];
    engine::GameObject* go = items ? Child("Item" + std::to_string(k + 1), items) : nullptr;
    row.mGO.Reset(go);
    engine::GameObject* icon = go ? Child("Icon", go) : nullptr;
    row.ItemIcon.Reset(icon ? Control<widgets::UISprite>("ItemIcon", icon) : nullptr);
    row.CannonIcon.Reset(icon ? Control<widgets::UISprite>("CannonIcon", icon) : nullptr);
    row.mNum.Reset(icon ? Control<widgets::UILabel>("Label", icon) : nullptr);
  }

  mResetDepth.clear();
  // Looks for all three kinds of drawable component on one object. A kind the object lacks leaves
  // its ref empty, which OnShow skips, and a missing object adds no entry.
  auto part = [this](engine::GameObject* parent, const char* name, int offset) {
    engine::GameObject* go = parent ? Child(name, parent) : nullptr;
    if (!go) return;
    DepthPart p;
    p.mRenderer.Reset(go->GetComponent<engine::Renderer>());
    p.mArmature.Reset(go->GetComponent<engine::Armature>());
    p.mPanel.Reset(go->GetComponent<widgets::UIPanel>());
    p.mOffset = offset;
    p.mName = name;
    mResetDepth.push_back(std::move(p));
  };
  engine::GameObject* beijin = zhu ? Child("beijin", zhu) : nullptr;
  for (const char* name : {"baojinbi", "baojinbi (1)", "baojinbi (2)"}) part(zhu, name, 3);
  for (const char* name : {"SJ_shuipao1", "SJ_shuipao2", "SJ_shuipao1 (1)", "SJ_shuipao2 (1)"}) part(zhu, name, 1);
  part(zhu, "SJ_guangxiao", 2);
  part(beijin, "shuizuo", 3);
  part(beijin, "shuiyou", 4);
  part(beijin, "BeiJingCao_you", 3);
  part(beijin, "BeiJingCao", 2);
  part(zhu, "XiaoCouYu", 5);
  part(zhu, "ziyu", 5);
  part(show, "ShenJiLaBiaoTi_panel", 3);
  part(title, "dejixingxing", 5);
  part(title, "light0066", 5);
  part(zhu, "kaikaichangbaozha", 5);
  part(zhu, "ItemPanel", 4);
}

void RoleLevelUpWnd::OnDestroy() {
  mButtons.clear();
  mSound.Reset();
  mZHUObj.Reset();
  mZHUAnimator.Reset();
  mLevel.Reset();
  mCountDownTime.Reset();
  for (ItemInfo& row : mItemInfos) row = ItemInfo{};
  mResetDepth.clear();
}

// Turns the window's depth into a base of 100 steps per level and puts each part at its offset
// above it: depth 3 gives 300, and a part with offset 5 gets 305. Offsets have to stay below 100,
// or a part would reach the base of the next depth.
void RoleLevelUpWnd::OnShow() {
  if (engine::AudioSource* s = mSound.Get()) s->SetVolume(SoundManager::Instance().SoundVolume());
  const int d = depth() * 100;
  if (engine::GameObject* root = wndNode())
    if (auto* panel = root->GetComponent<widgets::UIPanel>()) panel->SetSortingOrder(d);
  for (DepthPart& p : mResetDepth) {
    if (engine::Renderer* r = p.mRenderer.Get()) r->SetSortingOrder(d + p.mOffset);
    if (engine::Armature* a = p.mArmature.Get()) a->SetSortingOrder(d + p.mOffset);
    if (widgets::UIPanel* panel = p.mPanel.Get()) panel->SetSortingOrder(d + p.mOffset);
  }
  // Drops a state left from an earlier showing, so an old count-down can't go on. The body stays
  // hidden until OnRefresh has filled it, which keeps old rewards from view.
  mState = STATE_IDLE;
  SetActive(mZHUObj, false);
}

void RoleLevelUpWnd::OnRefresh() {
  auto* msg = dynamic_cast<RoleLevelUpWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  // The count comes from the message and is used as an array bound below, so it is held within 0
  // to 5.
  const int rows = std::clamp(msg->mItemInfoNum, 0, RoleLevelUpWndUpdateMsg::ITEM_MAX);
  for (int k = 0; k < RoleLevelUpWndUpdateMsg::ITEM_MAX; ++k) {
    ItemInfo& row = mItemInfos[static_cast<std::size_t>(k)];
    if (k >= rows) {
      SetActive(row.mGO, false);
      continue;
    }
    const RoleLevelUpWndUpdateMsg::ItemInfo& info = msg->mItemInfos[static_cast<std::size_t>(k)];
    row.mID = info.ID;
    row.mIconType = info.IconType;
    // Type 1 picks the item sprite; every other value picks the cannon sprite.
    const bool item = info.IconType == 1;
    widgets::UISprite* shown = item ? row.ItemIcon.Get() : row.CannonIcon.Get();
    widgets::UISprite* hidden = item ? row.CannonIcon.Get() : row.ItemIcon.Get();
    if (shown) {
      shown->SetSpriteName(info.Icon);
      shown->GetGameObject().SetActive(true);
    }
    // Rows are reused from one level-up to the next, so the sprite of the other kind may still be
    // on.
    if (hidden) hidden->GetGameObject().SetActive(false);
    if (widgets::UILabel* num = row.mNum.Get()) {
      num->SetText(info.Num);
      num->GetGameObject().SetActive(!info.Num.empty());
    }
    SetActive(row.mGO, true);
  }
  // Centres the visible rows around x = 0, keeping the first row's y and z. Three rows start at
  // -150 * 2 / 2 = -150 and stand at -150, 0 and 150; four start at -225 and end at 225.
  if (rows > 0)
    if (engine::GameObject* first = mItemInfos[0].mGO.Get()) {
      const engine::Vector3 p = first->GetLocalPosition();
      const float left = -ROW_SPACING * static_cast<float>(rows - 1) / 2;
      for (int k = 0; k < rows; ++k)
        if (engine::GameObject* go = mItemInfos[static_cast<std::size_t>(k)].mGO.Get())
          go->SetLocalPosition({left + ROW_SPACING * static_cast<float>(k), p.y, p.z});
    }
  if (widgets::UILabel* l = mLevel.Get()) l->SetText(msg->mLevel);
  // Matches the first value of the count-down, so the label is already right while the intro
  // plays.
  if (widgets::UILabel* l = mCountDownTime.Get()) l->SetText("(6)");
  SetActive(mZHUObj, true);
  mState = STATE_INTRO;
  mStateEndTime = engine::Time::time() + INTRO_SECONDS;
}

void RoleLevelUpWnd::OnUpdate() {
  const double now = engine::Time::time();
  switch (mState) {
    case STATE_INTRO:
      if (now >= mStateEndTime) {
        mState = STATE_COUNTDOWN;
        // Holding 6 here means the label is next written when the whole seconds left fall to 5.
        mStateLastSecond = static_cast<int>(COUNTDOWN_SECONDS);
        mStateEndTime = now + COUNTDOWN_SECONDS;
      }
      break;
    case STATE_COUNTDOWN: {
      const double left = mStateEndTime - now;
      // Closing waits until the time left is below zero. With 0.4 s left the truncated value is 0,
      // so "(0)" is shown for the last second.
      if (left < 0) {
        StartClosing();
        break;
      }
      const int second = static_cast<int>(std::trunc(left));
      if (second != mStateLastSecond) {
        mStateLastSecond = second;
        if (widgets::UILabel* l = mCountDownTime.Get())
          l->SetText(engine::StringFormat::Format("[b][i]({0})[/i][/b]", second));
      }
      break;
    }
    case STATE_CLOSING:
      if (now >= mStateEndTime) {
        // Leaving the closing state before sending means the back message goes out once per
        // closing.
        mState = STATE_IDLE;
        mNotifyMsg.cmd = BUTTON_BACK;
        SendMessage(&mNotifyMsg);
      }
      break;
    default:
      break;
  }
}

void RoleLevelUpWnd::StartClosing() {
  mState = STATE_CLOSING;
  if (engine::Animator* a = mZHUAnimator.Get()) a->Play(CLOSE_ANIMATION, 0);
  mStateEndTime = engine::Time::time() + CLOSING_SECONDS;
}

// Clicks count just during the count-down: the intro can't be cut short, and a second click can't
// restart the closing time.
void RoleLevelUpWnd::OnClickBack() {
  if (mState == STATE_COUNTDOWN) StartClosing();
}

// Leaves the state alone, so the count-down goes on after a share click.
void RoleLevelUpWnd::OnClickShare() {
  mNotifyMsg.cmd = BUTTON_SHARE;
  SendMessage(&mNotifyMsg);
}
