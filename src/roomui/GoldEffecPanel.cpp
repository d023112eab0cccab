/*
 * Animates rewards flying to a seat or a card slot, and the number labels that go with them. The
 * panel's Show methods get an idle effect from a pool through Take, which clones the layout's
 * template when none is idle, and start it with the caller's values. OnUpdate advances the shown
 * effects until they land or expire and clear mIsShow, which makes them idle again. A flight runs
 * its callback after it has been freed in this way. Showing, hiding or destroying the panel
 * empties the pools.
 */
#include "roomui/GoldEffecPanel.h"

#include <utility>

#include "foundation/SpareParams.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "room/RoomPlayPhase.h"

namespace {

constexpr const char* GOLD_INIT = "GoldInit";
constexpr const char* GOLD_LABEL_INIT = "GoldLabelInit";
constexpr const char* GET_GOLD_LABEL_INIT = "GetGoldLabelInit";
constexpr const char* DIAMOND_INIT = "DiamondInit";
constexpr const char* ITEM_FLY_INIT = "ItemFlyInit";
constexpr const char* GOLD_COIN = "GoldCoin";
constexpr const char* SILVER_COIN = "SilverCoin";
constexpr const char* PEARL_COIN = "PearlCoin";
constexpr const char* MATCH_COIN = "MatchCoin";
constexpr const char* LABEL = "Label";
constexpr const char* GOLD_LABEL = "GoldLabel";
constexpr const char* SILVER_LABEL = "SilverLabel";
constexpr const char* JUMP = "Jump";
constexpr const char* FLY = "Fly";

constexpr int MATCH_GROUND_TYPE = 100;
constexpr int PEARL_GROUND_TYPE = 21;

float Now() { return static_cast<float>(engine::Time::time()); }

engine::GameObject* ChildOf(engine::GameObject* go, const char* name) {
  return go ? Panel::FindChildObj(name, go, false) : nullptr;
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Position 0, rotation 0, scale 1, hidden.
void Park(engine::GameObject* go) {
  if (!go) return;
  go->SetLocalPosition({0, 0, 0});
  go->SetLocalRotation(engine::Quaternion::Identity());
  go->SetLocalScale({1, 1, 1});
  go->SetActive(false);
}

int RoomGroundType() {
  const ZR_GroundCfg* cfg = RoomPlayPhase::Instance().mGroundCfg;
  // A room without a ground row yields 0, which is neither the match nor the pearl type, so the
  // plain coins are used.
  return cfg ? cfg->GroundType : 0;
}

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

void DestroyAll(auto& pool) {
  // The scene objects are destroyed one by one before the entries go. An entry whose object is
  // already gone is simply dropped.
  for (auto& e : pool)
    if (engine::GameObject* go = e->mGo.Get()) engine::Destroy(go);
  pool.clear();
}

}  // namespace

// The corners run lower left, lower right, upper right, upper left. GLOBAL::SeatToPos picks among
// them for a chair as seen from the player's own.
const engine::Vector3 GoldEffecPanel::GOLDFLY_ENDPOS1[4] = {
    {-305, -338, 0}, {305, -338, 0}, {305, 348, 0}, {-305, 348, 0}};
// In the tables of two, index 0 is the left side and index 1 the right; the lowest bit of the
// player's own chair chooses.
const engine::Vector3 GoldEffecPanel::GOLDFLY_ENDPOS2[2] = {{-612, -275, 0}, {611, -275, 0}};
const engine::Vector3 GoldEffecPanel::GOLDFLY_ENDPOS3[2] = {{-612, -303, 0}, {611, -303, 0}};
const engine::Vector3 GoldEffecPanel::GETGOLD_POS[2] = {{-530, -270, 0}, {530, -270, 0}};
const engine::Vector3 GoldEffecPanel::DIAMONDFLY_ENDPOS[2] = {{-612, -305, 0}, {611, -305, 0}};
const engine::Vector3 GoldEffecPanel::ITEMFLY_LOCKCARD{-147, -311, 0};
const engine::Vector3 GoldEffecPanel::ITEMFLY_FROSTCARD{-48, -311, 0};
const engine::Vector3 GoldEffecPanel::ITEMFLY_WILDCARD{49, -311, 0};
const engine::Vector3 GoldEffecPanel::ITEMFLY_SHADOWCOPYCARD{148, -311, 0};

// Another player's reward ends at the corner of that seat, whatever its kind. The player's own
// ends at a closer spot on one side: chair 3 gives side 1, so x is 611, with y -305 for diamonds,
// -303 for coins on a match ground and -275 for coins elsewhere.
engine::Vector3 GoldEffecPanel::GoldEndPos(std::uint16_t chair, std::uint16_t myChair, bool diamond) {
  if (chair != myChair) return GLOBAL::SeatToPos(chair, myChair, GOLDFLY_ENDPOS1);
  const int side = myChair & 1;
  if (diamond) return DIAMONDFLY_ENDPOS[side];
  return GLOBAL::IsMatchGround(RoomPlayPhase::Instance().mGroundID) ? GOLDFLY_ENDPOS3[side]
                                                                    : GOLDFLY_ENDPOS2[side];
}

engine::Vector3 GoldEffecPanel::ItemEndPos(std::uint16_t chair, std::uint16_t myChair, int itemType) {
  // Item types 11 to 14 have a card slot of their own on the player's bar. Other types, and
  // whatever other players receive, fly to the seat's corner.
  if (chair == myChair) {
    switch (itemType) {
      case 11:
        return ITEMFLY_LOCKCARD;
      case 12:
        return ITEMFLY_FROSTCARD;
      case 13:
        return ITEMFLY_WILDCARD;
      case 14:
        return ITEMFLY_SHADOWCOPYCARD;
      default:
        break;
    }
  }
  return GLOBAL::SeatToPos(chair, myChair, GOLDFLY_ENDPOS1);
}

// --- GoldEffect ---

GoldEffecPanel::GoldEffect::GoldEffect(engine::GameObject* go) : mGo(go) {
  // The tweens are sought on the object itself, the coin pictures and the number under it. A
  // missing part leaves an empty reference, which Show and Update pass over.
  Park(go);
  mTweenPos.Reset(ComponentOf<widgets::TweenPosition>(go));
  mTweenScal.Reset(ComponentOf<widgets::TweenScale>(go));
  mGoldCoin.Reset(ChildOf(go, GOLD_COIN));
  mSilverCoin.Reset(ChildOf(go, SILVER_COIN));
  mPearlCoin.Reset(ChildOf(go, PEARL_COIN));
  mMatchCoin.Reset(ChildOf(go, MATCH_COIN));
  mNumLabel.Reset(ComponentOf<widgets::UILabel>(ChildOf(go, LABEL)));
}

void GoldEffecPanel::GoldEffect::Show(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldNum,
                                      std::int64_t shownNum, engine::Vector3 startPos, engine::Vector3 endPos,
                                      const engine::Vector3* offset, float scalefrom, float scaleto,
                                      float startTime, float delayTime, float speed,
                                      const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  // A pooled effect still carries the values of its last flight, so they are set again here.
  // startPos is a world position, while endPos is local to the parent, and the flight itself runs
  // in local coordinates.
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  if (widgets::UILabel* label = mNumLabel.Get()) {
    label->SetTextFormat("[b]{0}[/b]", shownNum);
    // A count of 1 is left unwritten; the number appears from 2 upwards.
    label->GetGameObject().SetActive(shownNum >= 2);
  }
  const int groundType = RoomGroundType();
  const bool me = chair == myChair;
  // One of the four pictures is switched on: match coin, pearl coin, or on other grounds gold for
  // the player and silver for the others. All four are set, because a reused object may still show
  // a different one.
  SetActive(mMatchCoin, groundType == MATCH_GROUND_TYPE);
  SetActive(mPearlCoin, groundType == PEARL_GROUND_TYPE);
  const bool plain = groundType != MATCH_GROUND_TYPE && groundType != PEARL_GROUND_TYPE;
  SetActive(mGoldCoin, plain && me);
  SetActive(mSilverCoin, plain && !me);

  go->SetPosition(startPos);
  // The offset is added after the conversion to local coordinates, so it counts in the parent's
  // units and not in world units.
  engine::Vector3 local = go->GetLocalPosition();
  if (offset) local += *offset;
  go->SetLocalPosition(local);
  mStartPos = local;
  mEndPos = endPos;
  mGoldNum = goldNum;
  // Times are points on the Now clock. With startTime 10 and delayTime 0.5, a flight with an
  // offset leaves at 10.5, and one without leaves at 10 or when the delay ends, whichever is
  // later.
  mStartTime = offset ? startTime + delayTime : startTime;
  mSpeed = speed;
  // Copied into the kept ones: a pooled flight reuses their room.
  mCallback = callback;
  mParams = params;
  mTweenFinished = false;

  if (widgets::TweenPosition* t = mTweenPos.Get()) {
    // The coin drops in from DROP_IN_HEIGHT above its place while waiting for mStartTime. Both
    // tweens are wound back, since a reused one stands where its last run ended.
    t->from = mStartPos + engine::Vector3{0, DROP_IN_HEIGHT, 0};
    t->to = mStartPos;
    t->ResetToBeginning();
  }
  if (widgets::TweenScale* t = mTweenScal.Get()) {
    t->from = {scalefrom, scalefrom, scalefrom};
    t->to = {scaleto, scaleto, scaleto};
    t->ResetToBeginning();
  }
  mIsShow = true;
  // A delayed coin stays hidden and its tweens are not started yet. Update starts them when the
  // delay is over, so the drop-in is seen from its beginning.
  if (delayTime > 0) {
    mDelayFlag = true;
    mDelayEndTime = Now() + delayTime;
    go->SetActive(false);
  } else {
    mDelayFlag = false;
    PlayTweens();
    go->SetActive(true);
  }
}

void GoldEffecPanel::GoldEffect::PlayTweens() {
  if (widgets::TweenPosition* t = mTweenPos.Get()) t->PlayForward();
  if (widgets::TweenScale* t = mTweenScal.Get()) t->PlayForward();
}

// Runs through up to three phases: waiting hidden for the delay, dropping in until mStartTime,
// then flying. The two flags tell which phase is current, and a phase that ends falls through to
// the next in the same call.
void GoldEffecPanel::GoldEffect::Update() {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  const float now = Now();
  if (mDelayFlag) {
    if (now < mDelayEndTime) return;
    mDelayFlag = false;
    PlayTweens();
    go->SetActive(true);
  }
  if (!mTweenFinished) {
    if (now < mStartTime) return;
    // The flight starts wherever the drop-in left the coin.
    if (widgets::TweenPosition* t = mTweenPos.Get()) t->SetEnabled(false);
    if (widgets::TweenScale* t = mTweenScal.Get()) t->SetEnabled(false);
    // The start is measured again, because the drop-in may have been cut off halfway. Taking now
    // as the start time makes the flight begin at distance 0, even if this update comes late.
    mStartPos = go->GetLocalPosition();
    mDistFactor = engine::Vector3::Distance(mStartPos, mEndPos);
    mStartTime = now;
    mFlyStartScale = go->GetLocalScale();
    mFlyEndScale = {0.5f, 0.5f, 0.5f};
    mTweenFinished = true;
  }
  const float e = now - mStartTime;
  // The distance covered grows with the square of the time. At speed 20 it is 100 after half a
  // second and 400 after a second, so a coin with 400 to go lands at one second.
  const float d = e * e * mSpeed * mSpeed;
  // A start equal to the end lands at once, as 0 >= 0, which also keeps the division below from a
  // zero distance.
  if (d >= mDistFactor) {
    // Freed before the call, so that a callback may start new flights.
    GLOBAL::Callback callback = std::move(mCallback);
    GLOBAL::Params params = spareparams::TakeOut(mParams);
    // Emptied explicitly, because a moved-from object need not be empty.
    mCallback = nullptr;
    go->SetActive(false);
    mIsShow = false;
    // The callback may close the HUD and with it destroy this effect, so from here on only locals
    // are touched.
    if (callback) callback(params);
    spareparams::Give(std::move(params));
    return;
  }
  const float f = d / mDistFactor;
  go->SetLocalPosition(engine::Vector3::Lerp(mStartPos, mEndPos, f));
  go->SetLocalScale(engine::Vector3::Lerp(mFlyStartScale, mFlyEndScale, f));
}

// --- GoldLabelEffect ---

GoldEffecPanel::GoldLabelEffect::GoldLabelEffect(engine::GameObject* go) : mGo(go) {
  Park(go);
  mGoldLabel.Reset(ComponentOf<widgets::UILabel>(ChildOf(go, GOLD_LABEL)));
  mSilverLabel.Reset(ComponentOf<widgets::UILabel>(ChildOf(go, SILVER_LABEL)));
}

void GoldEffecPanel::GoldLabelEffect::Show(std::int64_t goldNum, engine::Vector3 pos, bool scale,
                                           float delayTime, bool isMe) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  // The player's own gain uses the gold label, that of others the silver one. The other label is
  // hidden, because a pooled object may have shown it last time.
  widgets::UILabel* chosen = isMe ? mGoldLabel.Get() : mSilverLabel.Get();
  widgets::UILabel* other = isMe ? mSilverLabel.Get() : mGoldLabel.Get();
  if (chosen) {
    chosen->SetText("+" + GLOBAL::NumToShowString(goldNum));
    chosen->SetFontSize(GOLD_LABEL_FONT);
    chosen->GetGameObject().SetActive(true);
  }
  if (other) other->GetGameObject().SetActive(false);
  go->SetPosition(pos);
  mPos = go->GetLocalPosition();
  go->SetLocalScale({1, 1, 1});
  mGoldNum = goldNum;
  mScale = scale;
  const float now = Now();
  mStartTime = now + delayTime;
  // The lifetime counts from the end of the delay, so a delayed label stays visible as long as an
  // immediate one.
  mEndTime = now + delayTime + mLifeTime;
  mIsShow = true;
  mDelayFlag = delayTime > 0;
  mDelayEndTime = now + delayTime;
  go->SetActive(!mDelayFlag);
}

void GoldEffecPanel::GoldLabelEffect::Update() {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  const float now = Now();
  if (mDelayFlag) {
    if (now < mDelayEndTime) return;
    mDelayFlag = false;
    go->SetActive(true);
  }
  if (now >= mEndTime) {
    go->SetActive(false);
    mIsShow = false;
    return;
  }
  if (!mScale) return;
  const float t = now - mStartTime;
  float s = 1;
  // The label swells and shrinks back: 1 at the start, 1.54 at 0.12 s, 1 again at 0.24 s. The
  // first update after that sets the scale to exactly 1 and clears mScale, so later ones leave it
  // alone.
  if (t <= 0.12f) {
    s = 1 + 4.5f * t;
  } else if (t <= 0.24f) {
    s = 1.54f - 4.5f * (t - 0.12f);
  } else {
    mScale = false;
  }
  go->SetLocalScale({s, s, s});
}

// --- GetGoldLabelEffect ---

GoldEffecPanel::GetGoldLabelEffect::GetGoldLabelEffect(engine::GameObject* go) : mGo(go) {
  Park(go);
  mGoldLabel.Reset(ComponentOf<widgets::UILabel>(ChildOf(go, LABEL)));
  mTweenPos.Reset(ComponentOf<widgets::TweenPosition>(go));
  mScaleTween.Reset(ComponentOf<widgets::TweenScale>(go));
  mAlphaTween.Reset(ComponentOf<widgets::TweenAlpha>(go));
}

void GoldEffecPanel::GetGoldLabelEffect::Show(std::int64_t goldNum, engine::Vector3 pos) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  if (widgets::UILabel* label = mGoldLabel.Get()) {
    label->SetText("+" + std::to_string(goldNum));
    label->SetFontSize(mFontSize);
  }
  mGoldNum = goldNum;
  mPos = pos;
  // Unlike GoldLabelEffect, which takes a world position, this label is placed in the parent's
  // local coordinates, as GETGOLD_POS holds them.
  go->SetLocalPosition(pos);
  go->SetLocalScale({1, 1, 1});
  mStartTime = Now();
  mEndTime = mStartTime + mLifeTime;
  if (widgets::TweenPosition* t = mTweenPos.Get()) {
    t->from = pos;
    t->to = pos + engine::Vector3{0, GET_GOLD_LABEL_RISE, 0};
    // Only the position tween gets its ends from here; scale and alpha keep those of the template.
    // They are all rewound before playing, since a reused label left them at the end of their last
    // run.
    t->ResetToBeginning();
    t->PlayForward();
  }
  if (widgets::TweenScale* t = mScaleTween.Get()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  if (widgets::TweenAlpha* t = mAlphaTween.Get()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  go->SetActive(true);
  mIsShow = true;
}

void GoldEffecPanel::GetGoldLabelEffect::Update() {
  if (Now() < mStartTime + mLifeTime) return;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  mIsShow = false;
}

// --- ItemFlyEffect ---

GoldEffecPanel::ItemFlyEffect::ItemFlyEffect(engine::GameObject* go) : mGo(go) {
  Park(go);
  mIcon.Reset(ComponentOf<widgets::UISprite>(go));
  mTweenPos.Reset(ComponentOf<widgets::TweenPosition>(go));
  mAnimCtrl.Reset(ComponentOf<engine::Animator>(go));
  mNumLabel.Reset(ComponentOf<widgets::UILabel>(ChildOf(go, LABEL)));
}

void GoldEffecPanel::ItemFlyEffect::Show(int itemType, std::int64_t itemNum, engine::Vector3 startPos,
                                         engine::Vector3 endPos, float startTime, float speed,
                                         const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  // Like a coin, the item is numbered from 2 upwards, but it has no delay phase and is visible
  // from the start.
  if (widgets::UILabel* label = mNumLabel.Get()) {
    label->SetTextFormat("[b]X{0}[/b]", itemNum);
    label->GetGameObject().SetActive(itemNum >= 2);
  }
  if (widgets::UISprite* icon = mIcon.Get()) {
    icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
    icon->SetAlpha(1);
  }
  go->SetPosition(startPos);
  mStartPos = go->GetLocalPosition();
  mEndPos = endPos;
  mItemType = itemType;
  mItemNum = itemNum;
  mStartTime = startTime;
  mSpeed = speed;
  // Copied into the kept ones: a pooled flight reuses their room.
  mCallback = callback;
  mParams = params;
  mTweenFinished = false;
  go->SetLocalRotation(engine::Quaternion::Identity());
  if (widgets::TweenPosition* t = mTweenPos.Get()) {
    t->from = mStartPos + engine::Vector3{0, DROP_IN_HEIGHT, 0};
    t->to = mStartPos;
    t->ResetToBeginning();
    t->PlayForward();
  }
  go->SetActive(true);
  if (engine::Animator* a = mAnimCtrl.Get()) {
    // The flag is still set from an earlier flight, so it is cleared before the jump state is
    // played from its beginning. Update sets it again when the flight starts.
    a->SetBool(FLY, false);
    a->Play(JUMP, 0, 0);
  }
  mIsShow = true;
}

void GoldEffecPanel::ItemFlyEffect::Update() {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  const float now = Now();
  if (!mTweenFinished) {
    if (now < mStartTime) return;
    if (widgets::TweenPosition* t = mTweenPos.Get()) t->SetEnabled(false);
    // As with the coin, place, distance and time are taken afresh at take-off, so the flight
    // continues from wherever the drop-in was stopped.
    mStartPos = go->GetLocalPosition();
    mDistFactor = engine::Vector3::Distance(mStartPos, mEndPos);
    mStartTime = now;
    mTweenFinished = true;
    if (engine::Animator* a = mAnimCtrl.Get()) a->SetBool(FLY, true);
  }
  const float e = now - mStartTime;
  // Here mSpeed acts as an acceleration and is not squared as in GoldEffect: speed 20 gives 2.5
  // after half a second where a coin would have covered 100. Values for the two kinds of flight
  // cannot be exchanged.
  const float d = e * e * mSpeed * 0.5f;
  if (d >= mDistFactor) {
    // The effect is freed before the callback runs, for the same reasons as in GoldEffect::Update,
    // and no member is used afterwards.
    GLOBAL::Callback callback = std::move(mCallback);
    GLOBAL::Params params = spareparams::TakeOut(mParams);
    mCallback = nullptr;
    go->SetActive(false);
    mIsShow = false;
    if (callback) callback(params);
    spareparams::Give(std::move(params));
    return;
  }
  go->SetLocalPosition(engine::Vector3::Lerp(mStartPos, mEndPos, d / mDistFactor));
}

// --- the panel ---

template <class E>
E* GoldEffecPanel::Take(std::vector<std::unique_ptr<E>>& pool, const engine::Ref<engine::GameObject>& templ) {
  // An idle entry is reused if its object still exists. Nothing caps the pool: it grows to the
  // largest number of effects shown at one time and stays there until it is cleared.
  for (auto& e : pool)
    if (!e->mIsShow && e->mGo.Get()) return e.get();
  engine::GameObject* original = templ.Get();
  engine::GameObject* root = panelNode();
  // While the panel is not shown no copy is made. Callers take null as a sign to drop the effect,
  // and its callback is then not run.
  if (!mShowState || !original || !root) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*original, root, false);
  // The pool holds pointers, so an effect keeps its address when the vector grows during that
  // effect's own Update.
  pool.push_back(std::make_unique<E>(&copy));
  return pool.back().get();
}

void GoldEffecPanel::OnInit() {
  mGoldInit.Reset(Child(GOLD_INIT));
  mGoldLabelInit.Reset(Child(GOLD_LABEL_INIT));
  mGetGoldLabelInit.Reset(Child(GET_GOLD_LABEL_INIT));
  mDiamondInit.Reset(Child(DIAMOND_INIT));
  mItemFlyInit.Reset(Child(ITEM_FLY_INIT));
  // The templates stay hidden and serve for copying; what the player sees are the clones.
  for (const auto* t : {&mGoldInit, &mGoldLabelInit, &mGetGoldLabelInit, &mDiamondInit, &mItemFlyInit})
    SetActive(*t, false);
}

void GoldEffecPanel::ClearPools() {
  // Flights still under way vanish without their callbacks being run, so work that must happen
  // cannot hang on a landing alone.
  DestroyAll(mGoldEffects);
  DestroyAll(mGoldLabelEffects);
  DestroyAll(mGetGoldLabelEffects);
  DestroyAll(mDiamondEffects);
  DestroyAll(mItemFlyEffects);
}

void GoldEffecPanel::OnDestroy() {
  ClearPools();
  mGoldInit.Reset();
  mGoldLabelInit.Reset();
  mGetGoldLabelInit.Reset();
  mDiamondInit.Reset();
  mItemFlyInit.Reset();
}

void GoldEffecPanel::OnShow() {
  ClearPools();
  // Lets the first gain after opening show its label at once, whatever the last showing left here.
  mGetGoldLabelCacheTime = 0;
}

void GoldEffecPanel::OnHide() { ClearPools(); }

void GoldEffecPanel::OnUpdate() {
  // By index: a landing's callback may start new flights (the pool grows) or close the HUD
  // (the pools empty).
  for (std::size_t i = 0; i < mGoldEffects.size(); ++i)
    if (mGoldEffects[i]->mIsShow) mGoldEffects[i]->Update();
  // The pools are taken in a fixed order, so an item flight started by a landing coin is already
  // advanced in this same call.
  for (std::size_t i = 0; i < mGoldLabelEffects.size(); ++i)
    if (mGoldLabelEffects[i]->mIsShow) mGoldLabelEffects[i]->Update();
  for (std::size_t i = 0; i < mGetGoldLabelEffects.size(); ++i)
    if (mGetGoldLabelEffects[i]->mIsShow) mGetGoldLabelEffects[i]->Update();
  for (std::size_t i = 0; i < mDiamondEffects.size(); ++i)
    if (mDiamondEffects[i]->mIsShow) mDiamondEffects[i]->Update();
  for (std::size_t i = 0; i < mItemFlyEffects.size(); ++i)
    if (mItemFlyEffects[i]->mIsShow) mItemFlyEffects[i]->Update();
}

void GoldEffecPanel::ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, std::int64_t shownNum,
                                    engine::Vector3 startPos, engine::Vector3 offset, float scalefrom,
                                    float scaleto, float startTime, float delayTime, float speed,
                                    const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  GoldEffect* e = Take(mGoldEffects, mGoldInit);
  if (!e) return;
  const std::uint16_t me = MyChair();
  // The label shows shownNum while the effect keeps goldNum, so one coin can stand for a part of
  // the amount.
  e->Show(chair, me, goldNum, shownNum, startPos, GoldEndPos(chair, me, false), &offset, scalefrom, scaleto,
          startTime, delayTime, speed, callback, params);
}

void GoldEffecPanel::ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, engine::Vector3 startPos,
                                    float scalefrom, float scaleto, float startTime, float delayTime,
                                    float speed, const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  GoldEffect* e = Take(mGoldEffects, mGoldInit);
  if (!e) return;
  const std::uint16_t me = MyChair();
  // Without an offset the label shows the whole amount, and Show does not add the delay to the
  // start time.
  e->Show(chair, me, goldNum, goldNum, startPos, GoldEndPos(chair, me, false), nullptr, scalefrom, scaleto,
          startTime, delayTime, speed, callback, params);
}

void GoldEffecPanel::ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool scale, float delayTime,
                                   bool isMe) {
  if (GoldLabelEffect* e = Take(mGoldLabelEffects, mGoldLabelInit))
    e->Show(goldNum, pos, scale, delayTime, isMe);
}

void GoldEffecPanel::ShowGetGoldLabel(std::int64_t goldNum) {
  const float now = Now();
  // Gains that arrive before the throttle has run out get no label; their amounts are not added to
  // a later one.
  if (now < mGetGoldLabelCacheTime) return;
  mGetGoldLabelCacheTime = now + GET_GOLD_LABEL_THROTTLE;
  if (GetGoldLabelEffect* e = Take(mGetGoldLabelEffects, mGetGoldLabelInit))
    e->Show(goldNum, GETGOLD_POS[MyChair() & 1]);
}

void GoldEffecPanel::ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum, engine::Vector3 startPos,
                                       float scalefrom, float scaleto, float startTime, float speed,
                                       const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  GoldEffect* e = Take(mDiamondEffects, mDiamondInit);
  if (!e) return;
  const std::uint16_t me = MyChair();
  // Diamonds use the coin's effect class but their own template and pool, so a reused object keeps
  // the right look. They have no delay.
  e->Show(chair, me, diamondNum, diamondNum, startPos, GoldEndPos(chair, me, true), nullptr, scalefrom,
          scaleto, startTime, 0, speed, callback, params);
}

void GoldEffecPanel::ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum,
                                       engine::Vector3 startPos, float startTime, float speed,
                                       const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  ItemFlyEffect* e = Take(mItemFlyEffects, mItemFlyInit);
  if (!e) return;
  // The target depends on the item type as well as the chair, so it is worked out here and Show
  // needs no chair.
  e->Show(itemType, itemNum, startPos, ItemEndPos(chair, MyChair(), itemType), startTime, speed,
          callback, params);
}
