// The gem maze window's board effects.

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "minigames/GemMazeRecordWndController.h"
#include "minigames/GemMazeWnd.h"
#include "widgets/TweenPosition.h"

using Vec3 = engine::Vector3;

namespace {

// Walks the path one segment at a time, so "Num/X" looks up "Num" under the parent and then "X"
// under that result. A segment that isn't found makes the walk stop and return null, and a null
// parent also returns null.
engine::GameObject* Find(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* at = parent;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = GLOBAL::findChildObj(name, at, true);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// Looks up a component by path and gives null for a null parent, a path that isn't found or a
// missing component. Constructors store the result unchecked, and the null test happens where the
// Ref is used.
template <class T>
T* Get(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* go = parent ? Find(parent, path) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// This helper and the small ones after it do nothing when the Ref is empty, so an effect whose
// prefab lacks a part still runs its timers and callbacks.
void Active(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Place(const engine::Ref<engine::GameObject>& go, Vec3 p) {
  if (engine::GameObject* g = go.Get()) g->SetLocalPosition(p);
}

// An empty Ref yields a default Vec3, so positions computed from it still work as numbers.
Vec3 PosOf(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g ? g->GetLocalPosition() : Vec3();
}

void Sprite(const engine::Ref<widgets::UISprite>& s, const std::string& name) {
  if (widgets::UISprite* x = s.Get()) x->SetSpriteName(name);
}

void Order(const engine::Ref<engine::Renderer>& r, int order) {
  if (engine::Renderer* x = r.Get()) x->SetSortingOrder(order);
}

void Order(const engine::Ref<widgets::UIPanel>& p, int order) {
  if (widgets::UIPanel* x = p.Get()) x->SetSortingOrder(order);
}

// Does nothing for an empty callback. The copy keeps the callable alive for the whole call, even
// if the handler replaces the member that cb refers to.
void Call(const GLOBAL::Callback& cb, GLOBAL::Params params) {
  if (cb) {
    GLOBAL::Callback copy = cb;
    copy(params);
  }
}

// Gives null when no window instance exists, so the effects skip their sounds instead of calling
// Instance() without one.
GemMazeWnd* Wnd() { return GemMazeWnd::HasInstance() ? &GemMazeWnd::Instance() : nullptr; }

}  // namespace

// The timed effects store absolute deadlines taken from this clock and compare them in Update, so
// they need no per-frame delta.
float GemMazeWnd::Now() { return static_cast<float>(engine::Time::time()); }

// --- ComboRecordEffect ---

GemMazeWnd::ComboRecordEffect::ItemInfo::ItemInfo(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Get<widgets::UISprite>(go, "Icon"));
  engine::GameObject* sign = go ? Find(go, "Num/X") : nullptr;
  mNumIcon.Reset(Own<widgets::UISprite>(sign));
  mNumValue.Reset(Get<widgets::UILabel>(sign, "Value"));
  if (go) go->SetActive(false);
}

// Fills the row but leaves it hidden. ComboRecordEffect::Reveal shows it once the wait or slide
// started by Add has finished.
void GemMazeWnd::ComboRecordEffect::ItemInfo::Set(EnGridObject kind, int count) {
  mIconName = GemMazeRecordWndController::GemIcon(kind);
  Sprite(mIcon, mIconName);
  if (widgets::UILabel* value = mNumValue.Get()) {
    value->SetText(engine::StringFormat::Format("{0}", count));
    if (widgets::UISprite* sign = mNumIcon.Get()) {
      Vec3 p = sign->GetGameObject().GetLocalPosition();
      // Centres the sign and number as a pair by moving the sign left by half of the label's
      // offset plus its width. A label at x 20 with width 40 puts the sign at -30.
      p.x = -(value->GetGameObject().GetLocalPosition().x + static_cast<float>(value->GetWidth())) / 2;
      sign->GetGameObject().SetLocalPosition(p);
    }
  }
  Hide();
}

void GemMazeWnd::ComboRecordEffect::ItemInfo::Show() { Active(mGo, true); }
void GemMazeWnd::ComboRecordEffect::ItemInfo::Hide() { Active(mGo, false); }

GemMazeWnd::ComboRecordEffect::ComboRecordEffect(engine::GameObject* go, engine::GameObject* tips) {
  mGo.Reset(go);
  mComboTips.Reset(tips);
  mComboTipsCount.Reset(Get<widgets::UILabel>(tips, "Count"));
  // The resting position is captured here because Add slides the whole list down; Reset goes back
  // to this value.
  mNormalPos = PosOf(mGo);
  // Row 0 is created even when "Item" isn't found, so Add can index mItemInfos[0] without a size
  // check.
  mItemInfos.push_back(std::make_unique<ItemInfo>(go ? GLOBAL::findChildObj("Item", go, true) : nullptr));
  Active(mComboTips, false);
}

// Appends one record. Rows are pooled: after a Reset the existing ones are refilled from index 0,
// and a clone is made only when the count has used up the pool.
void GemMazeWnd::ComboRecordEffect::Add(EnGridObject kind, int count) {
  if (mShowCount == static_cast<int>(mItemInfos.size())) {
    engine::GameObject* row0 = mItemInfos[0]->mGo.Get();
    engine::GameObject* clone = nullptr;
    if (row0) {
      clone = &engine::Instantiate(*row0, row0->GetParent(), false);
      const Vec3 p = row0->GetLocalPosition();
      clone->SetLocalScale(row0->GetLocalScale());
      // Rows stack upward in steps of 72 from row 0, so the third record, added with mShowCount at
      // 2, sits 144 above it. The parent moves during a slide, not the rows, so row 0 stays a
      // valid reference.
      clone->SetLocalPosition(Vec3(p.x, p.y + 72.0f * static_cast<float>(mShowCount), p.z));
    }
    mItemInfos.push_back(std::make_unique<ItemInfo>(clone));
  }
  mItemInfos[static_cast<std::size_t>(mShowCount)]->Set(kind, count);
  mShowCount += 1;
  // Keeps at most five rows visible. With six records this hides row 0, with seven rows 0 and 1;
  // the newest is still hidden by Set.
  for (int i = 0; i <= mShowCount - 6; ++i) mItemInfos[static_cast<std::size_t>(i)]->Hide();
  const float now = Now();
  if (mShowCount >= 6) {
    mMoveStartPos = PosOf(mGo);
    // Sliding down by one row height brings the newest row to where the previous newest stood: the
    // sixth row sits 360 above row 0, and 360 - 72 = 288 is the fifth row's place.
    mMoveEndPos = Vec3(mMoveStartPos.x, mMoveStartPos.y - 72, mMoveStartPos.z);
    mMoveStartTime = now;
    mStatu = 2;
  } else {
    mStatu = 1;
  }
  // The wait and the slide both last 0.55 seconds, the same length as a FlyToComboEffect flight.
  mStatuEndTime = now + 0.55f;
}

// Shows the last five records, or all of them when there are fewer. With seven records these are
// indices 2 to 6, the ones Add didn't hide.
void GemMazeWnd::ComboRecordEffect::Reveal() {
  for (int i = std::max(0, mShowCount - 5); i < mShowCount; ++i) mItemInfos[static_cast<std::size_t>(i)]->Show();
}

// The tip appears from three records on. Its x follows the width of the number, so a label 60 wide
// gives (60 + 240) / 2 = 150.
void GemMazeWnd::ComboRecordEffect::Tip() {
  if (mShowCount >= 3) {
    if (widgets::UILabel* count = mComboTipsCount.Get()) {
      count->SetText(engine::StringFormat::Format("{0}", mShowCount));
      Vec3 p = PosOf(mComboTips);
      p.x = static_cast<float>((count->GetWidth() + 240) / 2);
      Place(mComboTips, p);
    }
    Active(mComboTips, true);
  } else {
    Active(mComboTips, false);
  }
}

// State 1 waits with the list still, and state 2 slides it linearly from start to end. Both finish
// by revealing the new row, returning to state 0 and refreshing the tip.
void GemMazeWnd::ComboRecordEffect::Update() {
  const float now = Now();
  if (mStatu == 1) {
    if (now >= mStatuEndTime) {
      Reveal();
      mStatu = 0;
      Tip();
    }
  } else if (mStatu == 2) {
    if (now < mStatuEndTime) {
      const float t = (now - mMoveStartTime) / 0.55f;
      Place(mGo, mMoveStartPos + (mMoveEndPos - mMoveStartPos) * t);
    } else {
      Reveal();
      Place(mGo, mMoveEndPos);
      mStatu = 0;
      Tip();
    }
  }
}

// Rows are hidden but kept in the pool, so the next combo reuses them without cloning.
void GemMazeWnd::ComboRecordEffect::Reset() {
  for (auto& row : mItemInfos) row->Hide();
  Place(mGo, mNormalPos);
  Active(mComboTips, false);
  mShowCount = 0;
  mStatu = 0;
}

// Returns the icon names oldest first, over the same last-five range as Reveal. A row that Add has
// filled but Reveal hasn't shown yet is included.
std::vector<std::string> GemMazeWnd::ComboRecordEffect::LastIcons() const {
  std::vector<std::string> out;
  for (int i = std::max(0, mShowCount - 5); i < mShowCount; ++i)
    out.push_back(mItemInfos[static_cast<std::size_t>(i)]->mIconName);
  return out;
}

// --- FlyToComboEffect ---

GemMazeWnd::FlyToComboEffect::FlyToComboEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Own<widgets::UISprite>(go));
  Active(mGo, false);
}

// Prepares a two-stage flight of 0.55 seconds: a rise that slows to a stop at mMoveTopY, then an
// accelerating fall to the end point. MoveUpdate subtracts the horizontal distance, so the end has
// to lie left of the start.
void GemMazeWnd::FlyToComboEffect::MoveStart(EnGridObject kind, int count, Vec3 start, Vec3 end,
                                              GLOBAL::Callback callback) {
  mGemType = kind;
  mGemNum = count;
  mCallback = std::move(callback);
  Sprite(mIcon, GemMazeRecordWndController::GemIcon(kind));
  mStartPos = Vec3(start.x - 33, start.y + 33, start.z);
  mEndPos = end;
  mXSpeed = std::fabs(mEndPos.x - mStartPos.x) / 0.55f;
  mMoveTopY = std::max(mStartPos.y, mEndPos.y) + 144;
  // The fall covers the last 240 units of horizontal travel. For a distance of 480 the fall takes
  // half of the 0.55 seconds, 0.275, and the rise gets the rest.
  const float t2 = mXSpeed > 0 ? 240 / mXSpeed : 0.55f;
  // From h = a * t * t / 2, this is the acceleration that drops from the top to the end height in
  // exactly t2 seconds. The zero checks here and below avoid dividing by a zero duration.
  mStage2t = t2 > 0 ? 2 * (mMoveTopY - mEndPos.y) / (t2 * t2) : 0;
  const float t1 = 0.55f - t2;
  mStage1t = t1 > 0 ? 2 * (mMoveTopY - mStartPos.y) / (t1 * t1) : 0;
  // A launch speed of duration times deceleration brings the vertical speed to zero just as the
  // rise ends, so the two stages join smoothly at the top.
  mStage1YV0 = t1 * mStage1t;
  const float now = Now();
  mStatu = 1;
  mStage1StartTime = now;
  mStage2StartTime = now + t1;
  mStatuEndTime = now + 0.55f;
  Place(mGo, mStartPos);
  Active(mGo, true);
}

void GemMazeWnd::FlyToComboEffect::MoveUpdate() {
  if (mStatu == 0) return;
  const float now = Now();
  const float t = now - mStage1StartTime;
  if (mStatu == 1) {
    Vec3 p(mStartPos.x - mXSpeed * t, mStartPos.y + mStage1YV0 * t - mStage1t * t * t / 2, mStartPos.z);
    if (now >= mStage2StartTime) {
      // The first frame past the switch is pinned to the exact top, so a late frame doesn't show
      // the rise curve already bending down.
      p.y = mMoveTopY;
      mStatu = 2;
    }
    Place(mGo, p);
    return;
  }
  if (now < mStatuEndTime) {
    const float t2 = now - mStage2StartTime;
    Place(mGo, Vec3(mStartPos.x - mXSpeed * t, mMoveTopY - mStage2t * t2 * t2 / 2, mStartPos.z));
    return;
  }
  // The callback and its values are copied and the effect is reset before the call. A handler that
  // starts a new flight with MoveStart overwrites the members, but its new state isn't cleared
  // afterwards.
  const GLOBAL::Callback callback = mCallback;
  const EnGridObject kind = mGemType;
  const int count = mGemNum;
  Reset();
  // The handler receives the kind first and the count second, and has to read them in that order.
  if (callback) callback(GLOBAL::Params{kind, count});
  Place(mGo, Vec3(mEndPos.x, mEndPos.y, mStartPos.z));
}

void GemMazeWnd::FlyToComboEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
}

// --- GemBombEffect ---

GemMazeWnd::GemBombEffect::GemBombEffect(engine::GameObject* go) {
  mGo.Reset(go);
  Active(mGo, false);
}

// Shows the effect 4 units above the given position for 1.1 seconds. Calling it again while it is
// showing moves it and restarts the time.
void GemMazeWnd::GemBombEffect::Show(Vec3 pos) {
  mStatu = 1;
  mStatuEndTime = Now() + 1.1f;
  Place(mGo, Vec3(pos.x, pos.y + 4, pos.z));
  Active(mGo, true);
}

void GemMazeWnd::GemBombEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) Reset();
}

void GemMazeWnd::GemBombEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
}

// --- StoneBombEffect ---

GemMazeWnd::StoneBombEffect::StoneBombEffect(engine::GameObject* go) {
  mGo.Reset(go);
  engine::GameObject* bomb = go ? GLOBAL::findChildObj("BombEffect", go, true) : nullptr;
  mBombEffect.Reset(bomb);
  // Index 0 stands for the BombEffect object itself; the other entries are paths below it, and
  // "Effect3/Effect4" is nested one level deeper.
  const char* parts[8] = {"", "Effect1", "Effect2", "Effect3", "Effect3/Effect4", "Effect5", "Effect6", "Effect7"};
  for (std::size_t i = 0; i < 8; ++i)
    mResetDepth_BombEffect[i].Reset(i == 0 ? Own<engine::Renderer>(bomb) : Get<engine::Renderer>(bomb, parts[i]));
  mIcon.Reset(go ? GLOBAL::findChildObj("Icon", go, true) : nullptr);
  mIconTween.Reset(Own<widgets::TweenRotation>(mIcon.Get()));
  mLeftStone.Reset(go ? GLOBAL::findChildObj("LeftStone", go, true) : nullptr);
  mRightStone.Reset(go ? GLOBAL::findChildObj("RightStone", go, true) : nullptr);
  mDownStone.Reset(go ? GLOBAL::findChildObj("DownStone", go, true) : nullptr);
  Active(mGo, false);
}

void GemMazeWnd::StoneBombEffect::ResetDepth(int base) {
  for (auto& r : mResetDepth_BombEffect) Order(r, base + 31);
}

void GemMazeWnd::StoneBombEffect::Show(Vec3 start, int stoneCount, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  Place(mIcon, start);
  Active(mIcon, true);
  if (widgets::TweenRotation* tween = mIconTween.Get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  Active(mBombEffect, false);
  Active(mLeftStone, false);
  Active(mRightStone, false);
  Active(mDownStone, false);
  engine::Ref<engine::GameObject>* marker = nullptr;
  Vec3 target;
  // Counts up to 15 use the right column, 16 to 30 the left and higher ones the bottom row. Only
  // the coordinate along the line is computed; the other is read from the marker, so its placement
  // in the prefab matters.
  if (stoneCount <= 15) {
    marker = &mRightStone;
    const Vec3 m = PosOf(mRightStone);
    // Stones are 32 apart going down: count 1 gives y 231 and count 15 gives -217. The left
    // column's 743 makes count 16 start at 231 again.
    target = Vec3(m.x, static_cast<float>(263 - 32 * stoneCount), m.z);
  } else if (stoneCount <= 30) {
    marker = &mLeftStone;
    const Vec3 m = PosOf(mLeftStone);
    target = Vec3(m.x, static_cast<float>(743 - 32 * stoneCount), m.z);
  } else {
    marker = &mDownStone;
    const Vec3 m = PosOf(mDownStone);
    // The bottom row runs right to left in steps of 28, so count 31 gives x 211 and count 45 gives
    // -181.
    target = Vec3(static_cast<float>(1079 - 28 * stoneCount), m.y, m.z);
  }
  Place(*marker, target);
  Active(*marker, true);
  Place(mBombEffect, target);
  mStartPos = start;
  mEndPos = target;
  // The speed is signed, so the same formula flies left or right.
  mXSpeed = (target.x - start.x) / 0.55f;
  // Longer throws arc higher. A horizontal distance of 370 puts the top 90 above the higher of the
  // two ends, and a vertical throw still rises 20.
  mMoveTopY = std::max(start.y, target.y) + std::fabs(target.x - start.x) * 70 / 370 + 20;
  // A start above the target gets a short rise of 0.15 seconds and a fall of 0.4; otherwise the
  // two are swapped. Neither is zero, so the divisions below are well defined.
  const float rise = start.y > target.y ? 0.15f : 0.4f;
  const float fall = 0.55f - rise;
  mStage1t = 2 * (mMoveTopY - start.y) / (rise * rise);
  mStage2t = 2 * (mMoveTopY - target.y) / (fall * fall);
  mStage1YV0 = rise * mStage1t;
  const float now = Now();
  mStatu = 1;
  mStage1StartTime = now;
  mStage2StartTime = now + rise;
  mStatuEndTime = now + 0.55f;
  if (GemMazeWnd* w = Wnd()) w->PlaySoundBombFly();
  Active(mGo, true);
}

// Runs through the states rise (1), fall (2) and explosion (3). Each frame's position is computed
// from the start time, not from the previous position, so frame rate doesn't bend the path.
void GemMazeWnd::StoneBombEffect::Update() {
  if (mStatu == 0) return;
  const float now = Now();
  const float t = now - mStage1StartTime;
  if (mStatu == 1) {
    Vec3 p(mStartPos.x + mXSpeed * t, mStartPos.y + mStage1YV0 * t - mStage1t * t * t / 2, mStartPos.z);
    if (now >= mStage2StartTime) {
      p.y = mMoveTopY;
      mStatu = 2;
    }
    Place(mIcon, p);
    return;
  }
  if (mStatu == 2) {
    if (now < mStatuEndTime) {
      const float t2 = now - mStage2StartTime;
      Place(mIcon, Vec3(mStartPos.x + mXSpeed * t, mMoveTopY - mStage2t * t2 * t2 / 2, mStartPos.z));
      return;
    }
    // On landing the icon and slot markers give way to the explosion, and mStatuEndTime is reused
    // as the explosion's deadline.
    Place(mIcon, mEndPos);
    Active(mIcon, false);
    Active(mBombEffect, true);
    Active(mLeftStone, false);
    Active(mRightStone, false);
    Active(mDownStone, false);
    if (GemMazeWnd* w = Wnd()) w->PlaySoundBombEffect();
    mStatu = 3;
    mStatuEndTime = now + 2.0f;
    return;
  }
  if (mStatu == 3 && now >= mStatuEndTime) {
    const GLOBAL::Callback callback = mCallback;
    // The callback runs before Reset here, so a Show made from inside it would be ended by the
    // Reset that follows.
    if (callback) callback(GLOBAL::Params{});
    Reset();
  }
}

void GemMazeWnd::StoneBombEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
}

// --- GemDropEffect ---

GemMazeWnd::GemDropEffect::GemDropEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Get<widgets::UISprite>(go, "Icon"));
  mIconAniCon.Reset(mIcon.Get() ? mIcon->GetGameObject().GetComponent<engine::Animator>() : nullptr);
  Active(mGo, false);
}

// Places the gem at its start cell and lets it wait there, visible, for the delay. The line and
// row kept in the effect are those of the destination.
void GemMazeWnd::GemDropEffect::Show(int startLine, int startRow, int endLine, int endRow, EnGridObject kind,
                                     float delay) {
  mLine = endLine;
  mRow = endRow;
  const float z = PosOf(mGo).z;
  mMoveStartPos = CellPosition(startLine, startRow, z);
  mMoveEndPos = CellPosition(endLine, endRow, z);
  mMoveYa = 12000;
  mMoveYV0 = 500;
  mMoveStartTime = Now() + delay;
  mStatu = STATU_WAIT;
  mIconName = GemMazeRecordWndController::GemIcon(kind);
  Sprite(mIcon, mIconName);
  // The icon's animator stays off during the wait and the fall; Update turns it on at landing.
  if (engine::Animator* a = mIconAniCon.Get()) a->SetEnabled(false);
  Place(mGo, mMoveStartPos);
  Active(mGo, true);
}

void GemMazeWnd::GemDropEffect::Update() {
  const float now = Now();
  if (mStatu == STATU_WAIT) {
    if (now < mMoveStartTime) return;
    // The fall is timed from the frame that notices the delay is over, so it begins at distance 0
    // and a late frame causes no jump.
    mMoveStartTime = now;
    mStatu = STATU_FALL;
  }
  if (mStatu != STATU_FALL) return;
  const float t = now - mMoveStartTime;
  // Distance grows as 500t + 6000t², so after 0.1 seconds the gem has fallen 50 + 60 = 110 units.
  const float d = mMoveYV0 * t + mMoveYa * t * t / 2;
  // Passing the target snaps the gem onto its cell, so the overshoot of the last step isn't shown.
  // The landed gem stays visible until Reset.
  if (mMoveStartPos.y - d < mMoveEndPos.y) {
    Place(mGo, mMoveEndPos);
    if (GemMazeWnd* w = Wnd()) w->PlaySoundGemDropBack();
    if (engine::Animator* a = mIconAniCon.Get()) a->SetEnabled(true);
    mStatu = STATU_LANDED;
  } else {
    Place(mGo, Vec3(mMoveStartPos.x, mMoveStartPos.y - d, mMoveStartPos.z));
  }
}

void GemMazeWnd::GemDropEffect::Reset() {
  mStatu = STATU_IDLE;
  Active(mGo, false);
}

// --- WinEffect ---

GemMazeWnd::WinEffect::WinEffect(engine::GameObject* go, GLOBAL::Callback callback1, GLOBAL::Callback callback2)
    : mCallback1(std::move(callback1)), mCallback2(std::move(callback2)) {
  mGo.Reset(go);
  mResetDepth_0.Reset(Own<widgets::UIPanel>(go));
  // Collects one banner's object, number label and renderers. "Type1" is registered without a
  // baojinbi renderer, which is why mBaoJinBi has one entry fewer than mXinGuang.
  auto banner = [&](const char* name, engine::Ref<engine::GameObject>& obj, engine::Ref<widgets::UILabel>& num,
                    bool baojinbi) {
    engine::GameObject* b = go ? GLOBAL::findChildObj(name, go, false) : nullptr;
    obj.Reset(b);
    num.Reset(Get<widgets::UILabel>(b, "JiangLiPai_Sprite/ShuZi"));
    mXinGuang.emplace_back(Get<engine::Renderer>(b, "JiangLiPai_texiao/JiangLiPai_lizi/gxhd_xinguang 1"));
    if (baojinbi) mBaoJinBi.emplace_back(Get<engine::Renderer>(b, "JiangLiPai_texiao/JiangLiPai_lizi/baojinbi"));
  };
  banner("Type1", mType1, mType1Num, false);
  banner("Type2", mType2, mType2Num, true);
  banner("Type3", mType3, mType3Num, true);
  banner("Type2_Pearl", mType2_Pearl, mType2Num_Pearl, true);
  banner("Type3_Pearl", mType3_Pearl, mType3Num_Pearl, true);
  mGoldFly.Reset(go ? GLOBAL::findChildObj("GoldFly", go, false) : nullptr);
  for (int i = 0; i <= 10; ++i)
    mGoldFlySprites.emplace_back(
        Get<engine::Renderer>(mGoldFly.Get(), engine::StringFormat::Format("jingbi_huode_{0:D2}", i)));
  mGoldFly_Pearl.Reset(go ? GLOBAL::findChildObj("GoldFly_Pearl", go, false) : nullptr);
  mGoldFlyPearlPanel.Reset(Own<widgets::UIPanel>(mGoldFly_Pearl.Get()));
  Reset();
}

// Relative to base, the baojinbi renderers go behind the window's own panel at 40, the xinguang
// ones just in front of it, and the flying gold or pearls in front of both.
void GemMazeWnd::WinEffect::SetDepth(int base) {
  Order(mResetDepth_0, base + 40);
  for (auto& r : mXinGuang) Order(r, base + 41);
  for (auto& r : mBaoJinBi) Order(r, base + 39);
  for (auto& r : mGoldFlySprites) Order(r, base + 42);
  Order(mGoldFlyPearlPanel, base + 42);
}

// Picks the banner by amount: up to 399,999 is Type1, from 400,000 Type2 and from 1,000,000 Type3.
// Item type 1 uses the gold versions and other values the pearl ones, while Type1 serves both.
void GemMazeWnd::WinEffect::Show(std::int64_t amount, int itemType) {
  // Hides the banner and flying objects of an earlier win, which could otherwise stay visible
  // beside the new ones.
  Reset();
  const bool gold = itemType == 1;
  engine::Ref<engine::GameObject>* banner = &mType1;
  engine::Ref<widgets::UILabel>* num = &mType1Num;
  if (amount > 999999) {
    banner = gold ? &mType3 : &mType3_Pearl;
    num = gold ? &mType3Num : &mType3Num_Pearl;
  } else if (amount > 399999) {
    banner = gold ? &mType2 : &mType2_Pearl;
    num = gold ? &mType2Num : &mType2Num_Pearl;
  }
  if (widgets::UILabel* l = num->Get()) l->SetText(engine::StringFormat::Format("{0}", GLOBAL::NumToShowString(amount)));
  Active(*banner, true);
  Active(gold ? mGoldFly : mGoldFly_Pearl, true);
  Active(mGo, true);
  const float now = Now();
  mStatu = 1;
  mStatuEndTime1 = now + 1.5f;
  mStatuEndTime2 = now + 2.5f;
  mStatuEndTime3 = now + 3.0f;
}

// Calls the first callback at 1.5 seconds and the second at 2.5, then hides at 3. The tests aren't
// chained with else, so one long frame can pass through several stages in order.
void GemMazeWnd::WinEffect::Update() {
  const float now = Now();
  if (mStatu == 1 && now >= mStatuEndTime1) {
    // The state advances before the call, so a Reset or Show made by the handler stays in force
    // and the later tests see it.
    mStatu = 100;
    Call(mCallback1, {});
  }
  if (mStatu == 100 && now >= mStatuEndTime2) {
    mStatu = 101;
    Call(mCallback2, {});
  }
  if (mStatu == 101 && now >= mStatuEndTime3) Reset();
}

void GemMazeWnd::WinEffect::Reset() {
  mStatu = 0;
  for (auto* b : {&mType1, &mType2, &mType3, &mType2_Pearl, &mType3_Pearl, &mGoldFly, &mGoldFly_Pearl})
    Active(*b, false);
  Active(mGo, false);
}

// --- RoundFinishGemDownEffect ---

GemMazeWnd::RoundFinishGemDownEffect::RoundFinishGemDownEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mGoAniCon.Reset(Own<engine::Animator>(go));
  for (int line = 0; line < 6; ++line)
    for (int row = 0; row < 6; ++row)
      mGemIcons[static_cast<std::size_t>(line)][static_cast<std::size_t>(row)].Reset(Get<widgets::UISprite>(
          go, engine::StringFormat::Format("GemInfo/Line{0}/Stone{1}", line + 1, row + 1)));
  for (int i = 0; i < 5; ++i)
    mRecordIcons[static_cast<std::size_t>(i)].Reset(
        Get<widgets::UISprite>(go, engine::StringFormat::Format("ComboRecord/Item{0}/Icon", i + 1)));
  Reset();
}

void GemMazeWnd::RoundFinishGemDownEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
  for (auto& line : mGemIcons)
    for (auto& s : line)
      if (s.Get()) s->GetGameObject().SetActive(false);
  for (auto& s : mRecordIcons)
    if (s.Get()) s->GetGameObject().SetActive(false);
}

// Reset hides all icons, so SetGemIcon and SetRecordIcon have to be called after Show to be
// visible. Update starts the animation 0.1 seconds later.
void GemMazeWnd::RoundFinishGemDownEffect::Show() {
  Reset();
  Active(mGo, true);
  mStatu = 1;
  mStatuEndTime = Now() + 0.1f;
}

// Indices outside 0 to 5 are ignored. An empty name hides the cell, which keeps its previous
// sprite name.
void GemMazeWnd::RoundFinishGemDownEffect::SetGemIcon(const std::string& name, int line, int row) {
  if (line < 0 || line >= 6 || row < 0 || row >= 6) return;
  widgets::UISprite* s = mGemIcons[static_cast<std::size_t>(line)][static_cast<std::size_t>(row)].Get();
  if (!s) return;
  if (name.empty()) {
    s->GetGameObject().SetActive(false);
    return;
  }
  s->SetSpriteName(name);
  s->GetGameObject().SetActive(true);
}

void GemMazeWnd::RoundFinishGemDownEffect::SetRecordIcon(const std::string& name, int index) {
  if (index < 0 || index >= 5) return;
  widgets::UISprite* s = mRecordIcons[static_cast<std::size_t>(index)].Get();
  if (!s) return;
  s->SetSpriteName(name);
  s->GetGameObject().SetActive(!name.empty());
}

void GemMazeWnd::RoundFinishGemDownEffect::Update() {
  const float now = Now();
  if (mStatu == 1 && now >= mStatuEndTime) {
    mStatu = 2;
    mStatuEndTime = now + 1.0f;
    // Picks a random variant of the fall animation; the number becomes the suffix of the clip
    // name. The effect hides itself one second after starting it.
    const int n = engine::Random::Range(1, 10);
    if (engine::Animator* a = mGoAniCon.Get()) a->Play(engine::StringFormat::Format("gemmazegemdownani_{0}", n), 0, 0);
  } else if (mStatu == 2 && now >= mStatuEndTime) {
    Reset();
  }
}

// --- UnLockEffect ---

GemMazeWnd::UnLockEffect::UnLockEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mResetDepth_0.Reset(Own<widgets::UIPanel>(go));
  mBSMC_panel.Reset(go ? GLOBAL::findChildObj("BSMC_panel", go, true) : nullptr);
  const char* names[4] = {"Water3_T", "Water3_T_1", "Water3_d", "qipao"};
  for (std::size_t i = 0; i < 4; ++i)
    mResetDepth[i].Reset(Get<engine::Renderer>(mBSMC_panel.Get(), std::string("BSMC_lizi/") + names[i]));
  Reset();
}

void GemMazeWnd::UnLockEffect::ResetDepth(int base) {
  Order(mResetDepth_0, base + 36);
  for (std::size_t i = 0; i < 3; ++i) Order(mResetDepth[i], base + 37);
  Order(mResetDepth[3], base + 38);
}

// Starts the water rise and reports through callback2 after 1.5 seconds.
void GemMazeWnd::UnLockEffect::Show(int bombCount, GLOBAL::Callback callback1, GLOBAL::Callback callback2) {
  Reset();
  mCallback1 = std::move(callback1);
  mCallback2 = std::move(callback2);
  // A count of 45 or more is passed on as 0, so 44 stays 44 and 45 starts over.
  mBombCount = bombCount < 45 ? bombCount : 0;
  mStatu = 1;
  mStatuEndTime2 = Now() + 1.5f;
  Vec3 p = PosOf(mBSMC_panel);
  // Puts the surface at its low point, the same -1000 that WaterY returns when there is no panel.
  p.y = -1000;
  Place(mBSMC_panel, p);
  // The water's rise is the surface's own tween.
  if (widgets::TweenPosition* rise = Own<widgets::TweenPosition>(mBSMC_panel.Get())) {
    rise->ResetToBeginning();
    rise->PlayForward();
  }
  Active(mGo, true);
}

// Reads the current height of the moving surface, so a caller can follow the water while the tween
// runs.
float GemMazeWnd::UnLockEffect::WaterY() const {
  const engine::GameObject* g = mBSMC_panel.Get();
  return g ? g->GetLocalPosition().y : -1000.0f;
}

void GemMazeWnd::UnLockEffect::Update() {
  if (mStatu == 0 || Now() < mStatuEndTime2) return;
  // Copied before Reset and called after it, so the handler finds the effect idle and may start
  // another Show.
  const GLOBAL::Callback callback = mCallback2;
  const int count = mBombCount;
  Reset();
  if (callback) callback(GLOBAL::Params{count});
}

void GemMazeWnd::UnLockEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
}

// --- PassEffect ---

GemMazeWnd::PassEffect::PassEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mResetDepth_0.Reset(Own<widgets::UIPanel>(go));
  engine::GameObject* jinglin = go ? GLOBAL::findChildObj("jinglin", go, true) : nullptr;
  mResetDepth_1.Reset(Own<widgets::UIPanel>(jinglin));
  for (const char* name : {"lihua_cheng", "lihua_hong", "lihua_zi", "lihua_lv"})
    mLiHua.emplace_back(Get<engine::Renderer>(go, std::string("lihua/") + name));
  for (int i = 1; i <= 6; ++i)
    mEffects.emplace_back(Get<engine::Renderer>(
        go, engine::StringFormat::Format("texiao/BSMC_GongXiTongGuan_lizi/effect{0}", i)));
  mOpenBtn.Reset(jinglin ? Find(jinglin, "anniu/OpenBtn") : nullptr);
  Reset();
}

// Stacks the layers from back to front: main panel, effect renderers, the jinglin panel, then the
// lihua renderers.
void GemMazeWnd::PassEffect::ResetDepth(int base) {
  Order(mResetDepth_0, base + 60);
  for (auto& r : mEffects) Order(r, base + 61);
  Order(mResetDepth_1, base + 62);
  for (auto& r : mLiHua) Order(r, base + 63);
}

// Starts no timer, so the effect stays on screen until Reset is called.
void GemMazeWnd::PassEffect::Show() {
  Reset();
  Active(mGo, true);
}

void GemMazeWnd::PassEffect::Reset() { Active(mGo, false); }

// --- SingleScoreEffect ---

GemMazeWnd::SingleScoreEffect::SingleScoreEffect(engine::GameObject* go) {
  mGo.Reset(go);
  mWidget.Reset(Own<widgets::UIWidget>(go));
  mNum.Reset(Get<widgets::UILabel>(go, "Num"));
  Active(mGo, false);
}

void GemMazeWnd::SingleScoreEffect::Show(Vec3 pos, std::int64_t number) {
  mMoveStartPos = pos;
  if (widgets::UILabel* l = mNum.Get()) l->SetText(engine::StringFormat::Format("{0}", number));
  // The previous run ended with the label faded out, so the alpha has to be restored here.
  if (widgets::UIWidget* w = mWidget.Get()) w->SetAlpha(1);
  mMoveStartTime = Now();
  mStatu = 1;
  Place(mGo, pos);
  Active(mGo, true);
}

void GemMazeWnd::SingleScoreEffect::Update() {
  if (mStatu != 1) return;
  const float t = Now() - mMoveStartTime;
  if (t >= 1.4f) {
    Reset();
    return;
  }
  // The label drifts sideways from rest with constant acceleration mMoveXa; y and z stay at the
  // start position.
  Place(mGo, Vec3(mMoveStartPos.x + mMoveXa * t * t / 2, mMoveStartPos.y, mMoveStartPos.z));
  // Opaque for the first second, then fading linearly until 1.4 seconds: at 1.2 the alpha is 0.5.
  if (t > 1.0f)
    if (widgets::UIWidget* w = mWidget.Get()) w->SetAlpha(1 - (t - 1.0f) / 0.4f);
}

void GemMazeWnd::SingleScoreEffect::Reset() {
  mStatu = 0;
  Active(mGo, false);
}
