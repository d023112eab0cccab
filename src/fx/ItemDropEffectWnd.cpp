/*
 * Draws item icons that drop in, wait and then fly to a target, using a pool of reusable entries.
 * ShowItemFlyEffect picks the target by seat and item type, finds or copies a free entry and
 * starts it; OnUpdate moves the busy entries, and an entry that arrives frees itself before it
 * calls its callback. The rough-merge effect runs beside the pool as a small state machine on the
 * real clock. The controller passes outside calls on to the single window.
 */
#include "fx/ItemDropEffectWnd.h"

#include <cmath>
#include <utility>

#include "foundation/SpareParams.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "room/RoomPlayPhase.h"

namespace ZR_FrameForm {

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ItemDropEffectWnd);
constexpr const char* TEMPLATE = "ItemFlyInit";
constexpr const char* ICON = "ItemFlyInit";
constexpr const char* NUM_LABEL = "Label";
constexpr const char* ROUGH_MERGE = "RoughMergeEffect";
constexpr const char* JUMP = "Jump";
constexpr const char* FLY = "Fly";

float Now() { return static_cast<float>(engine::Time::time()); }
// Used for the rough merge alone; the flights run on Now(). The two clocks must not be mixed,
// since a time from one means nothing on the other.
float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

const engine::Vector3 ItemDropEffectWnd::GOLDFLY_ENDPOS1[4] = {
    {-305, -338, 0}, {305, -338, 0}, {305, 348, 0}, {-305, 348, 0}};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_LOCKCARD{-125, -320, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_FROSTCARD{-40, -320, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_WILDCARD{45, -320, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_SHADOWCOPYCARD{130, -320, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_COLOR1{-107, 288, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_COLOR2{-57, 288, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_COLOR3{-82, 238, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_COLOR4{-132, 238, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_COLOR5{-157, 288, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_ROUGH1{-160, 270, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_ROUGH2{-90, 270, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_ROUGH3{-20, 270, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_GEMSTONE{-57, 295, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_MAGICGOLD{-115, 306, 0};
const engine::Vector3 ItemDropEffectWnd::ITEMFLY_SCORE{166, 252, 0};

// --- ItemFlyEffect ---

ItemDropEffectWnd::ItemFlyEffect::ItemFlyEffect(engine::GameObject* go) : mGo(go) {
  // A null object leaves an entry without parts, on which Start and Update return at once.
  if (!go) return;
  // A copy is taken from the pool's first entry while that one is busy, perhaps halfway along its
  // path and partly shrunk, so the transform is put back to neutral here.
  go->SetLocalPosition({0, 0, 0});
  go->SetLocalRotation(engine::Quaternion::Identity());
  go->SetLocalScale({1, 1, 1});
  mTweenPos.Reset(go->GetComponent<widgets::TweenPosition>());
  if (engine::GameObject* icon = Panel::FindChildObj(ICON, go, false)) {
    mIcon.Reset(icon->GetComponent<widgets::UISprite>());
    mAnimator.Reset(icon->GetComponent<engine::Animator>());
    if (engine::GameObject* label = Panel::FindChildObj(NUM_LABEL, icon, false))
      mNumLabel.Reset(label->GetComponent<widgets::UILabel>());
  }
  go->SetActive(false);
  mIsShow = false;
}

void ItemDropEffectWnd::ItemFlyEffect::Start(int itemType, std::int64_t itemNum, int offsetX,
                                             engine::Vector3 startPos, engine::Vector3 endPos, float endScale,
                                             float startTime, float speed, GLOBAL::Callback callback,
                                             GLOBAL::Params params) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  if (widgets::UILabel* label = mNumLabel.Get()) {
    // The number is shown from two items up; a single item flies as a bare icon. The label is
    // switched both ways because the entry may have carried another count before.
    if (itemNum >= 2) {
      label->SetText(ZR_ItemTypeConfigManager::GetNumString(itemType, itemNum, false, false));
      label->GetGameObject().SetActive(true);
    } else {
      label->GetGameObject().SetActive(false);
    }
  }
  if (widgets::UISprite* icon = mIcon.Get()) {
    icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
    icon->SetAlpha(1);
  }
  // The start is set as a world position and read back as a local one, so that offsetX shifts it
  // in local units. A local x of 40 with an offset of -15 starts at 25.
  go->SetPosition(startPos);
  engine::Vector3 local = go->GetLocalPosition();
  local.x += static_cast<float>(offsetX);
  go->SetLocalPosition(local);
  mStartPos = local;
  mItemType = itemType;
  mItemNum = itemNum;
  mEndPos = endPos;
  mStartTime = startTime;
  mSpeed = speed;
  mCallback = std::move(callback);
  // The list given replaces the flight's own, whose room goes to the next sender.
  std::swap(mParams, params);
  spareparams::Give(std::move(params));
  // Sends Update through its waiting branch first, even if the entry finished an earlier flight.
  mTweenFinished = false;

  go->SetLocalRotation(engine::Quaternion::Identity());
  // The drop-in runs from 100 units above the start down to it: a start y of 50 begins at 150.
  // Rewinding is needed because a reused entry's tween has already been played.
  if (widgets::TweenPosition* tween = mTweenPos.Get()) {
    tween->from = {mStartPos.x, mStartPos.y + DROP_IN_HEIGHT, mStartPos.z};
    tween->to = mStartPos;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  go->SetActive(true);
  if (engine::Animator* animator = mAnimator.Get()) {
    animator->SetBool(FLY, false);
    animator->Play(JUMP, 0, 0);
  }
  // The entry's last flight left the object shrunk towards its end scale.
  go->SetLocalScale({1, 1, 1});
  mFlyStartScale = {1, 1, 1};
  mFlyEndScale = {endScale, endScale, endScale};
  mIsShow = true;
}

void ItemDropEffectWnd::ItemFlyEffect::Update() {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  const float now = Now();
  // Runs once per flight, on the first frame at or after the start time, and turns the waiting
  // icon into a flying one.
  if (!mTweenFinished) {
    if (now < mStartTime) return;  // still dropping in and jumping
    // The flight starts from wherever the drop-in left the icon.
    if (widgets::TweenPosition* tween = mTweenPos.Get()) tween->SetEnabled(false);
    // Start and end are both local positions under the same parent, so the distance is measured in
    // the units in which the speed counts.
    mStartPos = go->GetLocalPosition();
    mDistFactor = Distance(mStartPos, mEndPos);
    // From here on mStartTime is the moment the flight really began. A late frame therefore delays
    // the flight but does not make the icon jump ahead.
    mStartTime = now;
    mTweenFinished = true;
    if (engine::Animator* animator = mAnimator.Get()) animator->SetBool(FLY, true);
  }
  const float t = now - mStartTime;
  // Distance under constant acceleration from rest, so mSpeed is an acceleration and must be
  // positive for the icon to arrive. With 2000 and a path of 400 units, 0.5 s gives 250 units, a
  // fraction of 0.625; the icon lands after about 0.63 s.
  const float d = 0.5f * mSpeed * t * t;
  // This test also guards the division below: a path of length 0 arrives at once with d = 0, and
  // the fraction stays under 1 for the rest.
  if (d >= mDistFactor) {
    // Freed before the call, so that a callback may start another flight or close the window.
    GLOBAL::Callback callback = std::move(mCallback);
    // Taken out before Release, which clears the entry's list.
    GLOBAL::Params params = spareparams::TakeOut(mParams);
    Release();
    // After this call only locals are touched, because the callback may have destroyed the window
    // and this entry with it.
    if (callback) callback(params);
    spareparams::Give(std::move(params));
    return;
  }
  const float f = d / mDistFactor;
  go->SetLocalPosition(Lerp(mStartPos, mEndPos, f));
  go->SetLocalScale(Lerp(mFlyStartScale, mFlyEndScale, f));
}

void ItemDropEffectWnd::ItemFlyEffect::Release() {
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  mIsShow = false;
  mCallback = nullptr;
  mParams.clear();
}

// --- ItemDropEffectWnd ---

ItemDropEffectWnd::ItemDropEffectWnd() : Window("ItemDropEffectWnd", EWindowId::ItemDropEffectWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void ItemDropEffectWnd::Target(std::uint16_t chair, int itemType, engine::Vector3& pos, float& scale) const {
  // The default is the seat's corner. Flights for other seats keep it whatever the item is; only
  // the own seat has counters to aim at.
  pos = GLOBAL::SeatToPos(chair, mMyChair, GOLDFLY_ENDPOS1);
  scale = 0.55f;
  if (chair != mMyChair) return;
  switch (itemType) {
    case 11: pos = ITEMFLY_LOCKCARD; scale = 1; return;
    case 12: pos = ITEMFLY_FROSTCARD; scale = 1; return;
    case 13: pos = ITEMFLY_WILDCARD; scale = 1; return;
    case 14: pos = ITEMFLY_SHADOWCOPYCARD; scale = 1; return;
    case 141: pos = ITEMFLY_ROUGH1; scale = 0.55f; return;
    case 142: pos = ITEMFLY_ROUGH2; scale = 0.55f; return;
    case 143: pos = ITEMFLY_ROUGH3; scale = 0.55f; return;
    case 161: pos = ITEMFLY_GEMSTONE; scale = 0.45f; return;
    case 5: pos = ITEMFLY_MAGICGOLD; scale = 0.45f; return;
    default: break;
  }
  static const engine::Vector3* const COLORS[5] = {&ITEMFLY_COLOR1, &ITEMFLY_COLOR2, &ITEMFLY_COLOR3,
                                                   &ITEMFLY_COLOR4, &ITEMFLY_COLOR5};
  if ((itemType >= 121 && itemType <= 125) || (itemType >= 221 && itemType <= 225)) {
    // The last digit selects the counter, and the range test keeps it between 1 and 5, so the
    // index is 0 to 4. Type 123 gives index 2, ITEMFLY_COLOR3; type 225 gives index 4,
    // ITEMFLY_COLOR5.
    pos = *COLORS[itemType % 10 - 1];
    scale = 0.4f;
  } else if ((itemType >= 500001 && itemType <= 500006) || (itemType >= 510001 && itemType <= 510002)) {
    pos = ITEMFLY_SCORE;
    scale = 0.55f;
  }
}

void ItemDropEffectWnd::ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum, int offsetX,
                                          engine::Vector3 startPos, float startTime, float speed,
                                          GLOBAL::Callback callback, GLOBAL::Params Params) {
  engine::Vector3 target;
  float scale = 0.55f;
  Target(chair, itemType, target, scale);
  ItemFlyEffect* slot = nullptr;
  // The first free entry is reused. The pool grows only when all are busy and does not shrink
  // until OnInit or OnDestroy clears it.
  for (auto& entry : mItemFlyEffects)
    if (!entry->mIsShow) {
      slot = entry.get();
      break;
    }
  if (!slot) {
    // The first entry wraps the layout's own template object, so it serves both as a flying icon
    // and as the original for copies. Without it the callback is dropped unheard.
    engine::GameObject* original = mItemFlyEffects.empty() ? nullptr : mItemFlyEffects.front()->mGo.Get();
    if (!original) return;  // no template in the layout: nothing to draw with
    // The copy goes under the same parent, because the targets are local positions and would mean
    // another place elsewhere.
    engine::GameObject& copy = engine::Instantiate(*original, original->GetParent(), false);
    mItemFlyEffects.push_back(std::make_unique<ItemFlyEffect>(&copy));
    slot = mItemFlyEffects.back().get();
  }
  slot->Start(itemType, itemNum, offsetX, startPos, target, scale, startTime, speed, std::move(callback),
              std::move(Params));
}

void ItemDropEffectWnd::ShowRoughMergeEffect(GLOBAL::Callback callback) {
  engine::GameObject* effect = mRoughMergeEffectObj.Get();
  if (effect) effect->SetActive(false);
  // State and end time are set even if the layout has no effect object, so the callback still
  // comes after the three seconds.
  mRoughMergeEffectStatu = 1;
  mRoughMergeEffectStatuEndTime = RealNow() + ROUGH_MERGE_SECONDS;
  mRoughMergeEffectCallback = std::move(callback);
  if (effect) effect->SetActive(true);  // restarts it
}

void ItemDropEffectWnd::OnInit() {
  mItemFlyEffects.clear();
  if (engine::GameObject* templ = Child(TEMPLATE, nullptr, true))
    mItemFlyEffects.push_back(std::make_unique<ItemFlyEffect>(templ));
  mRoughMergeEffectObj.Reset(Child(ROUGH_MERGE, panelNode(), true));
}

void ItemDropEffectWnd::OnShow() {
  // Read again on each show, since the own chair can differ from one room to the next.
  mMyChair = RoomPlayPhase::Instance().mMyChairID;
  // Flights left over from an earlier show end here, and their callbacks are not called.
  for (auto& entry : mItemFlyEffects) entry->Release();
  if (engine::GameObject* effect = mRoughMergeEffectObj.Get()) effect->SetActive(false);
  mRoughMergeEffectStatu = 0;
  mRoughMergeEffectCallback = nullptr;
}

void ItemDropEffectWnd::OnUpdate() {
  // By index: an arrival's callback may start new flights (the list grows) or destroy the
  // window (the list empties).
  for (std::size_t i = 0; i < mItemFlyEffects.size(); ++i)
    if (mItemFlyEffects[i]->mIsShow) mItemFlyEffects[i]->Update();
  // If a callback above destroyed the window, OnDestroy has set the state to 0 and this does
  // nothing.
  UpdateRoughMerge();
}

void ItemDropEffectWnd::UpdateRoughMerge() {
  const float now = RealNow();
  if (mRoughMergeEffectStatu == 1 && now >= mRoughMergeEffectStatuEndTime) {
    // The callback is moved out and the state advanced before the call. A callback that starts
    // another merge sets state 1 and its own callback, and nothing after the call overwrites them.
    GLOBAL::Callback callback = std::move(mRoughMergeEffectCallback);
    mRoughMergeEffectCallback = nullptr;
    mRoughMergeEffectStatu = 2;
    // Counted from now, not from the old end time, so the fade keeps its full second after a slow
    // frame: a play due at 10.0 and noticed at 10.3 is switched off from 11.3 on.
    mRoughMergeEffectStatuEndTime = now + ROUGH_FADE_SECONDS;
    if (callback) callback(GLOBAL::Params{});
  } else if (mRoughMergeEffectStatu == 2 && now >= mRoughMergeEffectStatuEndTime) {
    if (engine::GameObject* effect = mRoughMergeEffectObj.Get()) effect->SetActive(false);
    mRoughMergeEffectStatu = 0;
  }
}

void ItemDropEffectWnd::OnDestroy() {
  // The objects are destroyed explicitly, the template included; clearing the list below removes
  // just the entries that refer to them.
  for (auto& entry : mItemFlyEffects)
    if (engine::GameObject* go = entry->mGo.Get()) engine::Destroy(go);
  mItemFlyEffects.clear();
  mRoughMergeEffectObj.Reset();
  mRoughMergeEffectStatu = 0;
  mRoughMergeEffectCallback = nullptr;
}

}  // namespace ZR_FrameForm

// --- ItemDropEffectWndController ---

ItemDropEffectWndController::ItemDropEffectWndController() {
  MessageManager::Instance().RegisterHandler(this, ZR_FrameForm::MSG, 0);
  // The window singleton is bound here, so the other methods use mWindow without a test.
  mWindow = &ZR_FrameForm::ItemDropEffectWnd::Instance();
}

void ItemDropEffectWndController::ShowWnd(int) { mWindow->Show(); }

void ItemDropEffectWndController::HideWnd() { mWindow->Hide(); }

void ItemDropEffectWndController::ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum,
                                                    int offsetX, engine::Vector3 startPos, float startTime,
                                                    float speed, GLOBAL::Callback callback, GLOBAL::Params Params) {
  mWindow->ShowItemFlyEffect(chair, itemType, itemNum, offsetX, startPos, startTime, speed, std::move(callback),
                             std::move(Params));
}

void ItemDropEffectWndController::HandleMessage(Message* msg) {
  // Only command 0 reaches the window; other commands are ignored.
  if (msg->cmd == 0) mWindow->SetUpdateMsg(msg);
}
