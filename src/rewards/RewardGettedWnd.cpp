/*
 * Shows a set of rewards one after another, holds them for a while and then closes. OnShow blanks
 * the popup, OnRefresh loads the slots from a message and starts the sequence, and OnUpdate moves
 * it from appearing to showing to closing and finally hides the window. Steps are timed by
 * absolute end times on one clock, Now(). The close starts in StartClose, reached either when the
 * show time runs out or by a press on the zone.
 */
#include "rewards/RewardGettedWnd.h"

#include <algorithm>
#include <string>

#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "engine/Time.h"
#include "rewards/BoxOpenWndController.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RewardGettedWnd);

float Now() { return static_cast<float>(engine::Time::time()); }

template <class T>
T* ComponentOf(engine::GameObject* go) {
  // Passes null through, so a missing node ends up as an empty reference instead of a crash.
  return go ? go->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Slot positions by the number of slots: the first row holds four, the second lies 200 lower.
constexpr float ROW2 = -200;
// Row count - 1 belongs to count slots, and the entries behind them are padding. With five slots
// the fifth sits centred under the first four; with six the lower two sit at -300 and 300.
const std::array<std::array<engine::Vector3, 7>, 7> POSITIONS = {{
    {{{0, 0, 0}}},
    {{{-200, 0, 0}, {200, 0, 0}}},
    {{{-350, 0, 0}, {0, 0, 0}, {350, 0, 0}}},
    {{{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}}},
    {{{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {0, ROW2, 0}}},
    {{{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {-300, ROW2, 0}, {300, ROW2, 0}}},
    {{{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {-300, ROW2, 0}, {0, ROW2, 0}, {300, ROW2, 0}}},
}};

}  // namespace

RewardGettedWndUpdateMsg::RewardGettedWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- one slot ---

void RewardGettedWnd::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mAniCon.Reset(ComponentOf<engine::Animator>(go));
  mResetDepth1.Reset(
      ComponentOf<engine::Renderer>(go ? Panel::FindChildObj("BgEffect1", go, true) : nullptr));
  mResetDepth2.Reset(
      ComponentOf<engine::Renderer>(go ? Panel::FindChildObj("BgEffect2", go, true) : nullptr));
  mResetDepth3.Reset(
      ComponentOf<engine::Renderer>(go ? Panel::FindChildObj("Particle System", go, true) : nullptr));
  // The two sprites and the number are searched beneath this node, so without it all three
  // references stay empty.
  engine::GameObject* icon = go ? Panel::FindChildObj("Icon", go, false) : nullptr;
  ItemIcon.Reset(
      ComponentOf<widgets::UISprite>(icon ? Panel::FindChildObj("ItemIcon", icon, true) : nullptr));
  CannonIcon.Reset(
      ComponentOf<widgets::UISprite>(icon ? Panel::FindChildObj("CannonIcon", icon, true) : nullptr));
  mNum.Reset(ComponentOf<widgets::UILabel>(icon ? Panel::FindChildObj("Num", icon, true) : nullptr));
  mPresented.Reset(go ? Panel::FindChildObj("Presented", go, true) : nullptr);
}

void RewardGettedWnd::ItemInfo::Destroy() {
  mGO.Reset();
  mAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  ItemIcon.Reset();
  CannonIcon.Reset();
  mNum.Reset();
  mPresented.Reset();
}

void RewardGettedWnd::ItemInfo::SetDepth(int depth) {
  // The numbers interleave with the panels set in OnShow. For a base of 400 the first effect gets
  // 401, the item panel 402, and the second effect and the particles 403, so one effect lies
  // behind the panel and two in front.
  if (engine::Renderer* r = mResetDepth1.Get()) r->SetSortingOrder(depth + 1);
  if (engine::Renderer* r = mResetDepth2.Get()) r->SetSortingOrder(depth + 3);
  if (engine::Renderer* r = mResetDepth3.Get()) r->SetSortingOrder(depth + 3);
}

void RewardGettedWnd::ItemInfo::Hide() {
  SetShown(mGO.Get(), false);
  // Also cancels a pending appearance; otherwise Update would show the slot again when its time
  // came.
  mState = false;
}

void RewardGettedWnd::ItemInfo::Setup(const RewardGettedWndUpdateMsg::ItemInfo& info, float showTime) {
  SetShown(mGO.Get(), false);
  // True means waiting to appear, not visible. The slot stays hidden until Update reaches the end
  // time, which is a point on the clock and not a duration.
  mState = true;
  mStateEndTime = showTime;
  mID = info.ID;
  mIconType = info.IconType;
  // Exactly one of the two sprites is switched on. Any type other than ICON_ITEM is drawn with the
  // cannon sprite.
  const bool item = info.IconType == RewardGettedWndUpdateMsg::ICON_ITEM;
  if (widgets::UISprite* s = ItemIcon.Get()) {
    s->GetGameObject().SetActive(item);
    if (item) s->SetSpriteName(info.Icon);
  }
  if (widgets::UISprite* s = CannonIcon.Get()) {
    s->GetGameObject().SetActive(!item);
    if (!item) s->SetSpriteName(info.Icon);
  }
  if (widgets::UILabel* l = mNum.Get()) l->SetText(info.Num);
  SetShown(mPresented.Get(), info.Presented);
}

void RewardGettedWnd::ItemInfo::Update(float now) {
  // Clearing mState below makes the slot turn visible once, and later frames return here.
  if (!mState || now < mStateEndTime) return;
  mState = false;
  SetShown(mGO.Get(), true);  // its own animation plays as it turns visible
}

void RewardGettedWnd::ItemInfo::PlayClose() {
  if (engine::Animator* a = mAniCon.Get()) a->Play("Close", 0, 0);
}

// --- the window ---

RewardGettedWnd::RewardGettedWnd() : Window("RewardGettedWnd", EWindowId::RewardGettedWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

engine::Vector3 RewardGettedWnd::ItemPosition(int count, int index) {
  // The limit of 7 is the size of the table. An index at or past count is refused as well, so the
  // padding entries are not read; such calls get the centre.
  if (count < 1 || count > 7 || index < 0 || index >= count) return {0, 0, 0};
  return POSITIONS[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(index)];
}

void RewardGettedWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mMask.Reset(Child("Mask__"));
  mMaskAniCon.Reset(ComponentOf<engine::Animator>(mMask.Get()));
  if (engine::GameObject* zone = Child("Zone__")) {
    // The handler captures this window while the listener lives on the node, so OnDestroy has to
    // clear it.
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      OnPressZone(pressed);
    };
  }
  engine::GameObject* itemPanel = Child("ItemPanel");
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(itemPanel));
  mTitle.Reset(itemPanel ? Child("Title", itemPanel) : nullptr);
  mTitleAniCon.Reset(ComponentOf<engine::Animator>(mTitle.Get()));
  // The node names count from 1, so Item1 belongs to index 0.
  for (std::size_t k = 0; k < mItemInfos.size(); ++k)
    mItemInfos[k].Init(itemPanel ? Child("Item" + std::to_string(k + 1), itemPanel) : nullptr);
}

void RewardGettedWnd::OnDestroy() {
  // Detaches the press handler, so that a later press on the zone does not call into this window.
  if (engine::GameObject* zone = Child("Zone__"))
    if (auto* listener = zone->GetComponent<widgets::UIEventListener>()) listener->mOnPress = nullptr;
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mMask.Reset();
  mTitle.Reset();
  mMaskAniCon.Reset();
  mTitleAniCon.Reset();
  for (auto& item : mItemInfos) item.Destroy();
}

void RewardGettedWnd::OnShow() {
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 2);
  for (auto& item : mItemInfos) item.SetDepth(base);
  // Idle and fully hidden until OnRefresh brings the content, so nothing of the last showing is
  // seen. With a count of 0, OnUpdate touches no slot.
  mStatu = STATU_IDLE;
  mItemGettedNum = 0;
  SetShown(mMask.Get(), false);
  SetShown(mTitle.Get(), false);
  for (auto& item : mItemInfos) item.Hide();
}

void RewardGettedWnd::OnRefresh() {
  auto* msg = dynamic_cast<RewardGettedWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  // The count comes from the message, so it is clamped before it is used as an index; a negative
  // one shows no slots.
  const int n = std::clamp(msg->mItemInfoNum, 0, RewardGettedWndUpdateMsg::ITEM_MAX);
  // A reference into the message, so the reordering below changes the message itself.
  auto& infos = msg->mItemInfos;
  // Cost first: the first cost slot from the second on moves to the front.
  if (n >= 2) {
    for (int k = 1; k < n; ++k) {
      const auto& info = infos[static_cast<std::size_t>(k)];
      if (info.IconType == RewardGettedWndUpdateMsg::ICON_ITEM &&
          info.ID == static_cast<int>(EItemType::Cost)) {
        // Copied first, because the shift overwrites its place. The entries before it move back by
        // one and keep their order: A, B, cost, D becomes cost, A, B, D.
        RewardGettedWndUpdateMsg::ItemInfo cost = info;
        for (int j = k; j > 0; --j)
          infos[static_cast<std::size_t>(j)] = infos[static_cast<std::size_t>(j - 1)];
        infos[0] = cost;
        break;
      }
    }
  }
  SetShown(mMask.Get(), msg->mMaskFlag);
  SetShown(mTitle.Get(), true);
  const float now = Now();
  // Runs over all slots, not just the filled ones, so slots left from a longer earlier list are
  // hidden. The first slot is due at once, the third after two delays.
  for (int k = 0; k < RewardGettedWndUpdateMsg::ITEM_MAX; ++k) {
    ItemInfo& view = mItemInfos[static_cast<std::size_t>(k)];
    if (k < n)
      view.Setup(infos[static_cast<std::size_t>(k)], now + ITEM_DELAY * static_cast<float>(k));
    else
      view.Hide();
  }
  mItemGettedNum = n;
  // Placed by the final order and count, after the cost item has moved to the front.
  for (int k = 0; k < n; ++k)
    if (engine::GameObject* go = mItemInfos[static_cast<std::size_t>(k)].mGO.Get())
      go->SetLocalPosition(ItemPosition(n, k));
  mStatu = STATU_APPEARING;
  // Lies beyond the last slot's start: with three slots the last is due after two delays, while
  // this state ends after three plus the extra. The sequence restarts from here whatever state the
  // window was in.
  mStatuEndTime = now + ITEM_DELAY * static_cast<float>(n) + APPEAR_EXTRA;
}

void RewardGettedWnd::OnUpdate() {
  const float now = Now();
  // Comes before the state step, so a slot due in this frame turns visible before the state can
  // move on.
  for (int k = 0; k < mItemGettedNum; ++k) mItemInfos[static_cast<std::size_t>(k)].Update(now);
  switch (mStatu) {
    case STATU_APPEARING:
      if (now >= mStatuEndTime) {
        mStatu = STATU_SHOW;
        // Counted from the current time and not from the old end time, so a long frame does not
        // shorten the showing.
        mStatuEndTime = now + SHOW_TIME;
      }
      break;
    case STATU_SHOW:
      if (now >= mStatuEndTime) StartClose();
      break;
    case STATU_CLOSING:
      if (now >= mStatuEndTime) {
        // Left before hiding, so the closing branch runs once.
        mStatu = STATU_IDLE;
        Hide();
      }
      break;
    default:
      break;
  }
}

void RewardGettedWnd::OnPressZone(bool pressed) {
  // Presses while the slots still appear or the close already plays are ignored, as are releases,
  // so a close cannot start twice.
  if (pressed && mStatu == STATU_SHOW) StartClose();
}

void RewardGettedWnd::StartClose() {
  // The chest window under the popup fades out with it.
  BoxOpenWndController::Instance().Move2Hide();
  if (engine::Animator* a = mMaskAniCon.Get()) a->Play("Close", 0, 0);
  if (engine::Animator* a = mTitleAniCon.Get()) a->Play("Close", 0, 0);
  for (int k = 0; k < mItemGettedNum; ++k) mItemInfos[static_cast<std::size_t>(k)].PlayClose();
  // The state and its end time are set before the message goes out, so anything its handler does
  // to this window is not overwritten afterwards.
  mStatu = STATU_CLOSING;
  mStatuEndTime = Now() + CLOSE_TIME;
  // The controller runs its callback now, while the close plays.
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}
