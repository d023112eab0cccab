/*
 * Plays thrown faces, face models and chat bubbles from refresh messages. OnRefresh turns the
 * flags of one message into Show calls, which map chairs to seat indexes seen from the own chair
 * and look up positions there. Thrown and model effects come from lists that serve as pools: an
 * idle object is reused, otherwise a copy is made up to a cap, while bubbles have one fixed object
 * per slot. Each effect is a small state machine in which mStatu 0 means idle, and OnUpdate
 * advances it against the clock until it hides itself. OnInit has to run first, since it supplies
 * the objects that later copies are made from.
 */
#include "roomui/GroundFaceEffectWnd.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "resources/ResourceManager.h"
#include "engine/LayoutTemplate.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "player/LanguageChooseWnd.h"
#include "lobby/BackgroundWnd.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"

// The cap is a plain variable that starts at the default, so it can be changed at run time;
// ShowCartoon, ShowModel and ShowFestivalEmojiEffect read it afresh when they need another object.
int GroundFaceEffectWnd::MAX_EFFECTS_PER_KIND = GroundFaceEffectWnd::DEFAULT_MAX_EFFECTS_PER_KIND;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundFaceEffectWnd);

// Registers the reset while statics are initialised. The comma expression discards the result of
// AddReset and yields true, so the constant exists only to make the call run.
[[maybe_unused]] const bool kCapReset =
    (engine::Registry::AddReset("GroundFaceEffectWnd.MAX_EFFECTS_PER_KIND",
                                [] {
                                  GroundFaceEffectWnd::MAX_EFFECTS_PER_KIND =
                                      GroundFaceEffectWnd::DEFAULT_MAX_EFFECTS_PER_KIND;
                                }),
     true);

// --- the layout's names ---
constexpr const char* CARTOON_ICON = "CartoonIcon";
constexpr const char* SOUND = "Sound";
constexpr const char* SOUND1 = "Sound1";
constexpr const char* SOUND2 = "Sound2";
constexpr const char* AUDIO_SOURCE = "Audio Source";
constexpr const char* BG = "Bg";
constexpr const char* CONTENT = "Content";
constexpr const char* CONTENT_MATCH = "ContentMatch";
constexpr const char* FLY = "Fly";
constexpr const char* ICON = "Icon";

double Now() { return engine::Time::time(); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Finds a named node and its component in one step. A missing parent, node or component gives
// null, which leaves the caller's Ref empty; the effects test their Refs before use, so an
// incomplete layout loses a part instead of crashing.
template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = parent ? Panel::FindChildObj(name, parent, true) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

// t is not clamped here. Both callers pass twice a time below FLY_TIME, which keeps it below 1,
// and set the exact end position themselves on landing.
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, std::string name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(std::move(name));
}

// A copy of original beside it, with its scale and local position.
engine::GameObject& CopyBeside(engine::GameObject& original) {
  engine::GameObject& copy = engine::Instantiate(original, original.GetParent(), false);
  copy.SetLocalScale(original.GetLocalScale());
  copy.SetLocalPosition(original.GetLocalPosition());
  return copy;
}

float SoundVolume() { return SoundManager::Instance().mSoundVolume; }

// Kinds other than 1 to 3 fall through to the table of kind 4, so callers must pass a thrown kind;
// 5 and 6 have their own tables, chosen in ShowModel.
const GroundFaceEffectWnd::PosTable& StartTable(int kind) {
  switch (kind) {
    case 1: return GroundFaceEffectWnd::Effect1StartPos;
    case 2: return GroundFaceEffectWnd::Effect2StartPos;
    case 3: return GroundFaceEffectWnd::Effect3StartPos;
    default: return GroundFaceEffectWnd::Effect4StartPos;
  }
}

const GroundFaceEffectWnd::PosTable& EndTable(int kind) {
  switch (kind) {
    case 1: return GroundFaceEffectWnd::Effect1EndPos;
    case 2: return GroundFaceEffectWnd::Effect2EndPos;
    case 3: return GroundFaceEffectWnd::Effect3EndPos;
    default: return GroundFaceEffectWnd::Effect4EndPos;
  }
}

// Read at the moment an effect starts, so the same chair can land on a different seat index once
// the own chair changes.
int MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

}  // namespace

GroundFaceEffectWndUpdateMsg::GroundFaceEffectWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- tables ---

GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Table(float x, float yBottom, float yTop) {
  // The order runs bottom left, bottom right, top right, top left and has to match the seat index
  // used for lookups. Table(309, -272, 272) gives (-309,-272), (309,-272), (309,272), (-309,272).
  return {Vec3{-x, yBottom, 0}, Vec3{x, yBottom, 0}, Vec3{x, yTop, 0}, Vec3{-x, yTop, 0}};
}

const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect1StartPos = Table(309, -272, 272);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect1EndPos = Table(309, -272, 272);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect2StartPos = Table(328, -290, 183);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect2EndPos = Table(328, -290, 183);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect3StartPos = Table(313, -296, 159);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect3EndPos = Table(313, -296, 159);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect4StartPos = Table(315, -213, 275);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect4EndPos = Table(315, -213, 275);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect5ShowPos = Table(307, -224, 224);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::Effect6ShowPos = Table(307, -224, 224);
// Unlike the thrown cartoons, festival emojis have different start and end heights, with the end
// nearer the middle of the table. At seat 0 this pair throws from y -265 but lands at y -245.
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectStartPos1 = Table(310, -265, 305);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectEndPos1 = Table(310, -245, 265);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectStartPos2 = Table(310, -265, 305);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectEndPos2 = Table(310, -220, 260);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectStartPos3 = Table(310, -340, 365);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectEndPos3 = Table(310, -282, 285);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectStartPos4 = Table(310, -300, 300);
const GroundFaceEffectWnd::PosTable GroundFaceEffectWnd::FestivalEmojiEffectEndPos4 = Table(310, -200, 225);

int GroundFaceEffectWnd::WordSlot(int chair, int myChair) { return ZR_BulletManager::ChairToIndex(chair, myChair); }

// Pads the text by 50 and picks one of two forms. A text 120 wide gives a bubble of 170 by 60, and
// one 30 wide gives 80, which is raised to the minimum of 100. From a text width of 220 on, the
// size stays at 270 by 130. The label offset is positive for the bottom slots 0 and 1 and negative
// for the top ones.
GroundFaceEffectWnd::BubbleForm GroundFaceEffectWnd::BubbleSize(float textWidth, int slot) {
  const bool bottom = slot < 2;
  if (textWidth + 50 >= 270) return {270, 130, bottom ? 125.0f : -125.0f};
  const float w = textWidth + 50;
  return {w > 100 ? static_cast<int>(w) : 100, 60, bottom ? 85.0f : -95.0f};
}

// --- thrown cartoon ---

void GroundFaceEffectWnd::CartoonEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mCartoonIcon.Reset(Under<widgets::UISprite>(go, CARTOON_ICON));
  mSound.Reset(Under(go, SOUND));
  mSound1.Reset(Under(go, SOUND1));
  mSound2.Reset(Under(go, SOUND2));
  // Has to come after mGo is set, because Hide switches off the object held there. It also puts a
  // copy taken from a running effect into the idle state.
  Hide();
}

// Restarts the effect from the beginning whatever state it was in. The sprite, position and sound
// nodes are prepared before the object is activated, so nothing of the previous run is seen.
void GroundFaceEffectWnd::CartoonEffect::Show(const Vec3& start, const Vec3& end) {
  mStartPos = start;
  mEndPos = end;
  mStatu = 1;
  // In the thrown effects this field holds the start of the flight and later the time of the last
  // frame step, not an end time. The model and bubble effects do store an end time in it.
  mStatuEndTime = Now();
  if (engine::GameObject* g = mGo.Get()) g->SetLocalPosition(start);
  const std::string base = "type1cartoon" + std::to_string(mKind);
  SetSprite(mCartoonIcon, mKind == 1 ? base + "_0" : base + "_fly");
  // The arrival nodes were left on by the previous run. Switching them off here means that landing
  // turns them from inactive to active again.
  SetActive(mSound, false);
  SetActive(mSound2, false);
  // Kinds 2 and 4 have a separate flight sound; the other kinds stay silent until they land, when
  // mSound is switched on.
  SetActive(mSound1, mKind == 2 || mKind == 4);
  SetActive(mGo, true);
}

void GroundFaceEffectWnd::CartoonEffect::Update() {
  const double now = Now();
  if (mStatu == 1) {
    const double t = now - mStatuEndTime;
    engine::GameObject* g = mGo.Get();
    if (t < FLY_TIME) {
      // The factor 2 is the inverse of the FLY_TIME of 0.5 s, so the two must be changed together.
      // A kind 1 throw from seat 0 to seat 2 goes from (-309,-272) to (309,272) and is at (0,0)
      // after 0.25 s.
      if (g) g->SetLocalPosition(Lerp(mStartPos, mEndPos, static_cast<float>(t * 2)));
      return;
    }
    // The last flying update usually falls short of the target, so the end position is set exactly
    // before the animation begins.
    if (g) g->SetLocalPosition(mEndPos);
    mStatu = 2;
    mStatuEndTime = now;
    mCartoonIndex = 1;
    // Kind 1 already flies with its _0 sprite, while the others change from _fly to _0 on landing.
    if (mKind != 1) SetSprite(mCartoonIcon, "type1cartoon" + std::to_string(mKind) + "_0");
    if (mKind == 2 || mKind == 4) {
      SetActive(mSound1, false);
      SetActive(mSound2, true);
    } else {
      SetActive(mSound, true);
    }
  } else if (mStatu == 2) {
    // At most one frame is advanced per call, so a slow update lengthens the animation rather than
    // skipping sprites. The index goes from 1 to LAST_FRAME in 27 steps, which takes at least 27 *
    // 0.08 = 2.16 s after landing.
    if (now - mStatuEndTime < FRAME_TIME) return;
    mStatuEndTime = now;
    SetSprite(mCartoonIcon, "type1cartoon" + std::to_string(mKind) + "_" + std::to_string(mCartoonIndex));
    ++mCartoonIndex;
    if (mCartoonIndex >= LAST_FRAME) Hide();
  }
}

void GroundFaceEffectWnd::CartoonEffect::Hide() {
  mStatu = 0;
  SetActive(mGo, false);
}

// --- face model ---

void GroundFaceEffectWnd::ModelEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mCartoonIcon.Reset(Under(go, CARTOON_ICON));
  // The placeholder is never displayed; it stays hidden and only lends its local position to the
  // model that Show places under the same parent.
  SetActive(mCartoonIcon, false);
  Hide();
}

// Loads the model on the first successful call and keeps it for good. A later call with another
// icon would still display the first model, so the caller must pick an object whose mIcon is empty
// or equal to icon, as ShowModel does. On failure the state, mIcon and visibility are left
// untouched.
bool GroundFaceEffectWnd::ModelEffect::Show(const Vec3& pos, const std::string& icon) {
  engine::GameObject* go = mGo.Get();
  if (!go) return false;
  if (!mModel.Get()) {
    auto layout = ResourceManager::Instance().Load<engine::LayoutTemplate>(icon);
    const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
    if (!root) return false;  // a face without a model plays nothing
    engine::GameObject& model = engine::Instantiate(*root, go, false);
    const engine::GameObject* holder = mCartoonIcon.Get();
    model.SetLocalPosition(holder ? holder->GetLocalPosition() : Vec3{});
    model.SetLocalScale({1, 1, 1});
    model.SetLocalEulerAngles({0, 0, 0});
    mModel.Reset(&model);
    // Only kind 5 looks up its audio source, so the volume set below has no effect on kind 6. It
    // is set again on each show, which lets a changed sound setting reach a model that was loaded
    // earlier.
    if (mKind == 5) mModelSound.Reset(Under<engine::AudioSource>(&model, AUDIO_SOURCE));
  }
  if (engine::AudioSource* sound = mModelSound.Get()) sound->SetVolume(SoundVolume());
  mIcon = icon;
  mStatu = 1;
  mStatuEndTime = Now() + SHOW_TIME;
  go->SetLocalPosition(pos);
  go->SetActive(true);
  return true;
}

void GroundFaceEffectWnd::ModelEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) Hide();
}

void GroundFaceEffectWnd::ModelEffect::Hide() {
  mStatu = 0;
  SetActive(mGo, false);
}

// --- festival emoji ---

bool GroundFaceEffectWnd::FestivalEmojiEffect::Init(engine::GameObject* go, const std::string& effectName) {
  mGo.Reset(go);
  mPanel.Reset(go ? go->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* fly = Under(go, FLY);
  mCartoonIcon.Reset(fly ? fly->GetComponent<widgets::UISprite>() : nullptr);
  mFlyScaleTween.Reset(fly ? fly->GetComponent<widgets::TweenScale>() : nullptr);
  mFlyRotationTween.Reset(fly ? fly->GetComponent<widgets::TweenRotation>() : nullptr);
  engine::GameObject* icon = Under(go, ICON);
  mIcon.Reset(icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
  mIconRotationTween.Reset(icon ? icon->GetComponent<widgets::TweenRotation>() : nullptr);
  mEffectName = effectName;
  if (effectName == "FestivalEmojiEffect1")
    mIconSpriteName = "FestivalEmoji_Type2Icon1_";
  else if (effectName == "FestivalEmojiEffect2")
    mIconSpriteName = "FestivalEmoji_Type2Icon2_";
  else if (effectName == "FestivalEmojiEffect3")
    mIconSpriteName = "FestivalEmoji_Type2Icon3_";
  else
    mIconSpriteName = "FestivalEmoji_Type2Icon4_";
  return go != nullptr;
}

void GroundFaceEffectWnd::FestivalEmojiEffect::Show(const Vec3& start, const Vec3& end, int depth) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  // The caller passes depth() * 100, the sorting order OnShow gives the window's own panel, so
  // adding 1 draws the emoji just above that panel.
  if (widgets::UIPanel* panel = mPanel.Get()) {
    panel->SetDepth(depth + 1);
    panel->SetSortingOrder(depth + 1);
  }
  mStartPos = start;
  mEndPos = end;
  mStatu = 1;
  mStatuEndTime = Now();
  go->SetLocalPosition(start);
  if (widgets::UISprite* fly = mCartoonIcon.Get()) {
    engine::GameObject& flyGo = fly->GetGameObject();
    if (widgets::TweenScale* scale = mFlyScaleTween.Get())
      scale->PlayForward();
    else
      flyGo.SetLocalScale({1, 1, 1});
    // The rotation tween serves only as a marker here and is not played: a sprite that carries one
    // is turned to the direction of flight, and one without it stays upright.
    if (mFlyRotationTween.Get()) {
      const Vec3 e = flyGo.GetLocalEulerAngles();
      flyGo.SetLocalEulerAngles({e.x, e.y, GLOBAL::PointToXYAngle(start, end)});
    } else {
      flyGo.SetLocalEulerAngles({0, 0, 0});
    }
    flyGo.SetActive(true);
  }
  if (widgets::UISprite* icon = mIcon.Get()) {
    engine::GameObject& iconGo = icon->GetGameObject();
    // A positive end y means a seat in the top row, so an icon carrying a rotation tween is turned
    // upside down there, while bottom seats keep 0 degrees.
    iconGo.SetLocalEulerAngles({0, 0, end.y > 0 && mIconRotationTween.Get() ? 180.0f : 0.0f});
    icon->SetSpriteName(mIconSpriteName + "1");
    // Only the flying sprite is visible during the flight. Update swaps the two on landing by
    // hiding that sprite and showing the icon.
    iconGo.SetActive(false);
  }
  // Sets the volume of the sounds under the emoji and under its icon before the object is
  // activated. The second entry is null when there is no icon, which Under accepts.
  for (engine::GameObject* owner : {go, mIcon.Get() ? &mIcon.Get()->GetGameObject() : nullptr}) {
    if (auto* sound = Under<engine::AudioSource>(owner, AUDIO_SOURCE)) sound->SetVolume(SoundVolume());
  }
  go->SetActive(true);
}

void GroundFaceEffectWnd::FestivalEmojiEffect::Update() {
  const double now = Now();
  if (mStatu == 1) {
    const double t = now - mStatuEndTime;
    engine::GameObject* g = mGo.Get();
    if (t < FLY_TIME) {
      if (g) g->SetLocalPosition(Lerp(mStartPos, mEndPos, static_cast<float>(t * 2)));
      return;
    }
    if (g) g->SetLocalPosition(mEndPos);
    mStatu = 2;
    mStatuEndTime = now;
    mCartoonIndex = 1;
    if (widgets::UISprite* fly = mCartoonIcon.Get()) fly->GetGameObject().SetActive(false);
    if (widgets::UISprite* icon = mIcon.Get()) {
      icon->SetSpriteName(mIconSpriteName + "1");
      icon->GetGameObject().SetActive(true);
    }
  } else if (mStatu == 2) {
    if (now - mStatuEndTime < FRAME_TIME) return;
    // The index is raised before the sprite is set, since landing has already displayed frame 1;
    // the first step therefore shows frame 2. The thrown cartoons do it the other way round, as
    // they land on frame 0.
    ++mCartoonIndex;
    mStatuEndTime = now;
    if (widgets::UISprite* icon = mIcon.Get()) icon->SetSpriteName(mIconSpriteName + std::to_string(mCartoonIndex));
    if (mCartoonIndex >= LAST_FRAME) Hide();
  }
}

void GroundFaceEffectWnd::FestivalEmojiEffect::Hide() {
  mStatu = 0;
  SetActive(mGo, false);
}

// --- word bubble ---

void GroundFaceEffectWnd::WordEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mBg.Reset(Under<widgets::UISprite>(go, BG));
  mContent.Reset(Under<widgets::UILabel>(go, CONTENT));
  mContentMatch.Reset(Under<widgets::UILabel>(go, CONTENT_MATCH));
  Hide();
}

void GroundFaceEffectWnd::WordEffect::Show(int slot, const std::string& content) {
  // An empty text is ignored altogether, so a bubble already showing keeps its text and its
  // remaining time.
  if (content.empty()) return;
  SetActive(mGo, false);
  mStatu = 1;
  // A new text in the same slot replaces the old one and starts the full 3.5 s again; bubbles are
  // not queued.
  mStatuEndTime = Now() + SHOW_TIME;
  LanguageChooseWndController::SetNickName(content, mContent.Get(), false);
  LanguageChooseWndController::SetNickName(content, mContentMatch.Get(), false);
  // The width is measured on the second label, which receives the same text, so the visible
  // label's own layout does not affect the result. Without that label the width counts as 0 and
  // the smallest bubble, 100 by 60, is used.
  const float w = mContentMatch.Get() ? mContentMatch.Get()->GetPrintedWidth() : 0;
  const BubbleForm form = BubbleSize(w, slot);
  if (widgets::UISprite* bg = mBg.Get()) {
    bg->SetWidth(form.width);
    bg->SetHeight(form.height);
  }
  if (widgets::UILabel* label = mContent.Get()) {
    engine::GameObject& g = label->GetGameObject();
    const Vec3 p = g.GetLocalPosition();
    // Only y depends on the slot and the bubble size; x and z stay as the layout placed them.
    g.SetLocalPosition({p.x, form.labelY, p.z});
  }
  SetActive(mGo, true);
}

void GroundFaceEffectWnd::WordEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) Hide();
}

void GroundFaceEffectWnd::WordEffect::Hide() {
  mStatu = 0;
  SetActive(mGo, false);
}

// --- the window ---

GroundFaceEffectWnd::GroundFaceEffectWnd() : Window("GroundFaceEffectWnd", EWindowId::GroundFaceEffectWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

std::vector<std::unique_ptr<GroundFaceEffectWnd::CartoonEffect>>& GroundFaceEffectWnd::Cartoons(int kind) {
  switch (kind) {
    case 1: return mEffect1s;
    case 2: return mEffect2s;
    case 3: return mEffect3s;
    default: return mEffect4s;
  }
}

// Builds the starting pools and may run again, as the lists are cleared first. Each thrown kind
// starts with the layout's own object, which is both used for playing and copied when more are
// needed.
void GroundFaceEffectWnd::OnInit() {
  for (int kind = 1; kind <= 4; ++kind) {
    auto& list = Cartoons(kind);
    list.clear();
    std::unique_ptr<CartoonEffect> e;
    switch (kind) {
      case 1: e = std::make_unique<Effect1>(); break;
      case 2: e = std::make_unique<Effect2>(); break;
      case 3: e = std::make_unique<Effect3>(); break;
      default: e = std::make_unique<Effect4>(); break;
    }
    e->Init(Child("Effect" + std::to_string(kind)));
    list.push_back(std::move(e));
  }
  // These two are pure templates. They stay hidden and outside the lists, so the model lists start
  // empty and hold copies only.
  mEffect5InitObj.Reset(Child("Effect5"));
  mEffect6InitObj.Reset(Child("Effect6"));
  SetActive(mEffect5InitObj, false);
  SetActive(mEffect6InitObj, false);
  mEffect5s.clear();
  mEffect6s.clear();
  for (int i = 0; i < 4; ++i) mWordEffect[i].Init(Child("WordEffect" + std::to_string(i + 1)));
  mFestivalEmojiEffects.clear();
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
}

void GroundFaceEffectWnd::OnDestroy() {
  mEffect1s.clear();
  mEffect2s.clear();
  mEffect3s.clear();
  mEffect4s.clear();
  mEffect5s.clear();
  mEffect6s.clear();
  mFestivalEmojiEffects.clear();
  mWordEffect = {};
  mEffect5InitObj.Reset();
  mEffect6InitObj.Reset();
  mResetDepth1.Reset();
}

// Returns every effect to idle without releasing any, so the pools survive closing and reopening
// the window.
void GroundFaceEffectWnd::HideAll() {
  for (int kind = 1; kind <= 4; ++kind)
    for (auto& e : Cartoons(kind)) e->Hide();
  for (auto& e : mEffect5s) e->Hide();
  for (auto& e : mEffect6s) e->Hide();
  for (auto& e : mFestivalEmojiEffects) e->Hide();
  for (auto& w : mWordEffect) w.Hide();
}

// Clears leftovers before anything new can play, then derives the sorting order from the current
// window depth. Festival emojis use the same product plus 1, so the factor 100 here and in
// ShowFestivalEmojiEffect must stay equal.
void GroundFaceEffectWnd::OnShow() {
  HideAll();
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
}

void GroundFaceEffectWnd::OnHide() { HideAll(); }

void GroundFaceEffectWnd::OnUpdate() {
  for (int kind = 1; kind <= 4; ++kind)
    for (auto& e : Cartoons(kind)) e->Update();
  for (auto& e : mEffect5s) e->Update();
  for (auto& e : mEffect6s) e->Update();
  for (auto& e : mFestivalEmojiEffects) e->Update();
  for (auto& w : mWordEffect) w.Update();
}

// Messages of another type, and those arriving while the window is not shown, are dropped and not
// kept for later. The flags are tested independently, so one message can start several effects,
// all sharing the same two chairs.
void GroundFaceEffectWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GroundFaceEffectWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateEffect1) ShowEffect1(msg->mChair1, msg->mChair2);
  if (msg->updateEffect2) ShowEffect2(msg->mChair1, msg->mChair2);
  if (msg->updateEffect3) ShowEffect3(msg->mChair1, msg->mChair2);
  if (msg->updateEffect4) ShowEffect4(msg->mChair1, msg->mChair2);
  if (msg->updateEffect5) {
    const std::string icon = engine::StringFormat::Format("Ground_Face_{0:D2}", msg->mFaceID);
    // The row decides the kind: seat indexes 0 and 1 are the bottom row and use kind 5, while 2
    // and 3 use kind 6.
    if (ZR_BulletManager::ChairToIndex(msg->mChair1, MyChair()) < 2)
      ShowEffect5(msg->mChair1, icon);
    else
      ShowEffect6(msg->mChair1, icon);
  }
  // For bubbles the second chair is the viewer's own chair and comes from the message, whereas the
  // other effects ask MyChair.
  if (msg->updateWordEffect) ShowWordEffect(msg->mChair1, msg->mChair2, msg->mWordEffectContent);
}

void GroundFaceEffectWnd::ShowCartoon(int kind, std::uint16_t chair1, std::uint16_t chair2) {
  // The chairs are unsigned, so one upper bound covers the whole range. It keeps values outside
  // the four seats away from the table lookups.
  if (chair1 > 3 || chair2 > 3) return;
  if (BackgroundWnd::IS_SHOW_FESTIVALEFFECT) {
    // The names are shifted by one against the kinds: kind 1 plays FestivalEmojiEffect4, kind 2
    // plays FestivalEmojiEffect1, and so on. The array is indexed with kind - 1, so kind must be 1
    // to 4.
    static constexpr const char* NAMES[] = {"FestivalEmojiEffect4", "FestivalEmojiEffect1", "FestivalEmojiEffect2",
                                            "FestivalEmojiEffect3"};
    ShowFestivalEmojiEffect(chair1, chair2, NAMES[kind - 1]);
    return;
  }
  const int me = MyChair();
  const Vec3 start = StartTable(kind)[ZR_BulletManager::ChairToIndex(chair1, me)];
  const Vec3 end = EndTable(kind)[ZR_BulletManager::ChairToIndex(chair2, me)];
  auto& list = Cartoons(kind);
  CartoonEffect* free = nullptr;
  for (auto& e : list)
    if (e->mStatu == 0) {
      free = e.get();
      break;
    }
  // With no idle object, the first one is copied even if it is in mid-flight; Init makes the copy
  // idle, and Show then sets its position and sprite. At the cap the throw is dropped without
  // interrupting a running one.
  if (!free) {
    engine::GameObject* first = list.empty() ? nullptr : list.front()->mGo.Get();
    if (!first || static_cast<int>(list.size()) >= MAX_EFFECTS_PER_KIND) return;
    auto copy = std::make_unique<CartoonEffect>(kind);
    copy->Init(&CopyBeside(*first));
    // The raw pointer stays valid after the move and after the vector grows, because the list owns
    // the effect through a unique_ptr and the effect itself does not move.
    free = copy.get();
    list.push_back(std::move(copy));
  }
  free->Show(start, end);
}

void GroundFaceEffectWnd::ShowModel(int kind, std::uint16_t chair, const std::string& icon) {
  if (chair > 3) return;
  const int index = ZR_BulletManager::ChairToIndex(chair, MyChair());
  const Vec3 pos = (kind == 5 ? Effect5ShowPos : Effect6ShowPos)[index];
  auto& list = kind == 5 ? mEffect5s : mEffect6s;
  ModelEffect* free = nullptr;
  for (auto& e : list)
    if (e->mStatu == 0 && (e->mIcon.empty() || e->mIcon == icon)) {
      free = e.get();
      break;
    }
  if (!free) {
    engine::GameObject* templ = (kind == 5 ? mEffect5InitObj : mEffect6InitObj).Get();
    if (!templ || static_cast<int>(list.size()) >= MAX_EFFECTS_PER_KIND) return;
    // Only a model that loads earns an object: a name without one leaves nothing behind.
    if (!ResourceManager::Instance().Load<engine::LayoutTemplate>(icon)) return;
    auto copy = std::make_unique<ModelEffect>(kind);
    copy->Init(&CopyBeside(*templ));
    free = copy.get();
    list.push_back(std::move(copy));
  }
  free->Show(pos, icon);
}

void GroundFaceEffectWnd::ShowWordEffect(std::uint16_t chair, std::uint16_t mychair, const std::string& content) {
  if (chair > 3 || mychair > 3) return;
  mWordEffect[WordSlot(chair, mychair)].Show(WordSlot(chair, mychair), content);
}

void GroundFaceEffectWnd::ShowFestivalEmojiEffect(std::uint16_t chair1, std::uint16_t chair2,
                                                  const std::string& effectName) {
  if (chair1 > 3 || chair2 > 3) return;
  const PosTable* start = &FestivalEmojiEffectStartPos4;
  const PosTable* end = &FestivalEmojiEffectEndPos4;
  if (effectName == "FestivalEmojiEffect1") {
    start = &FestivalEmojiEffectStartPos1;
    end = &FestivalEmojiEffectEndPos1;
  } else if (effectName == "FestivalEmojiEffect2") {
    start = &FestivalEmojiEffectStartPos2;
    end = &FestivalEmojiEffectEndPos2;
  } else if (effectName == "FestivalEmojiEffect3") {
    start = &FestivalEmojiEffectStartPos3;
    end = &FestivalEmojiEffectEndPos3;
  }
  const int me = MyChair();
  const Vec3 from = (*start)[ZR_BulletManager::ChairToIndex(chair1, me)];
  const Vec3 to = (*end)[ZR_BulletManager::ChairToIndex(chair2, me)];
  FestivalEmojiEffect* free = nullptr;
  int sameName = 0;
  // One list holds the emojis of all names, so a single pass both counts those of this name and
  // finds the first idle one. The cap therefore applies per name and not to the whole list.
  for (auto& e : mFestivalEmojiEffects) {
    if (e->mEffectName != effectName) continue;
    ++sameName;
    if (!free && e->mStatu == 0) free = e.get();
  }
  if (!free) {
    if (sameName >= MAX_EFFECTS_PER_KIND) return;
    auto layout = ResourceManager::Instance().Load<engine::LayoutTemplate>(effectName);
    const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
    // Without a template or a window node nothing is created, so the list gains no entry that
    // cannot be displayed.
    if (!root || !wndNode()) return;
    engine::GameObject& go = engine::Instantiate(*root, wndNode(), false);
    go.SetLocalScale({1, 1, 1});
    go.SetLocalPosition(from);
    auto e = std::make_unique<FestivalEmojiEffect>();
    e->Init(&go, effectName);
    free = e.get();
    mFestivalEmojiEffects.push_back(std::move(e));
  }
  free->Show(from, to, depth() * 100);
}
