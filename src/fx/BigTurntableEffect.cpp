// The reward panels and the cost turntable of BigTurntableManager.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/GLOBAL.h"
#include "tables/ZR_BigTurntableConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "resources/ResourceManager.h"
#include "windows/WindowManager.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"

namespace {

using Panel = BigTurntableManager::TurntablePanel;

double Now() { return engine::Time::time(); }

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  return GLOBAL::findChildObj(name, parent, true);
}

// The number shown t seconds into the count-up: 4 × target × t², kept between 0 and the
// target. Worked in double so that a large amount neither overflows nor passes its target.
std::int64_t CountUp(std::int64_t target, double t) {
  // With a target of 1000, t = 0.25 gives 250 and t = 0.5 gives 1000, so the count reaches its
  // target after half a second.
  const double v = 4.0 * static_cast<double>(target) * t * t;
  if (target >= 0) {
    if (!(v > 0)) return 0;
    // The comparison is made in double before the cast, so the cast only meets values below the
    // target, which fit 64 bits.
    return v >= static_cast<double>(target) ? target : static_cast<std::int64_t>(v);
  }
  if (!(v < 0)) return 0;
  return v <= static_cast<double>(target) ? target : static_cast<std::int64_t>(v);
}

// Parents go under the root of a window layer, in the root's engine layer.
void AttachToLayer(engine::GameObject& go, int layer) {
  engine::GameObject* root = WindowManager::Instance().WndLayer(layer);
  if (!root) return;
  go.SetParent(root, false);
  go.SetLayerRecursively(root->GetLayer());
}

}  // namespace

// --- reward panels ---

bool BigTurntableManager::BigTurntableEffect::Show(int ID, int count, engine::Vector3 startPos,
                                                   engine::Vector3 endPos, float scale, std::int64_t num,
                                                   float delaytime, int itemType) {
  return Request(ID, count, startPos, endPos, scale, {num, 0, 0, 0}, {itemType, 0, 0, 0}, delaytime);
}

bool BigTurntableManager::BigTurntable2RewardEffect::Show(int ID, int count, engine::Vector3 startPos,
                                                          engine::Vector3 endPos, float scale, std::int64_t num,
                                                          std::int64_t num2, int numItemType, int num2ItemType,
                                                          float delaytime) {
  return Request(ID, count, startPos, endPos, scale, {num, num2, 0, 0}, {numItemType, num2ItemType, 0, 0},
                 delaytime);
}

bool BigTurntableManager::BigTurntable4RewardEffect::Show(int ID, int count, engine::Vector3 startPos,
                                                          engine::Vector3 endPos, float scale, std::int64_t num,
                                                          std::int64_t num2, std::int64_t num3,
                                                          std::int64_t num4, int numItemType, int num2ItemType,
                                                          int num3ItemType, int num4ItemType, float delaytime) {
  return Request(ID, count, startPos, endPos, scale, {num, num2, num3, num4},
                 {numItemType, num2ItemType, num3ItemType, num4ItemType}, delaytime);
}

// Stores the request in the mDelay fields, then starts it or leaves it waiting for Updata. True
// means StartShow was called with the caller's count, and the manager then raises mCount; a
// delayed request returns false because it takes its number when the wait ends.
bool Panel::Request(int ID, int count, engine::Vector3 startPos, engine::Vector3 endPos, float scale,
                    const std::array<std::int64_t, 4>& nums, const std::array<int, 4>& itemTypes,
                    float delaytime) {
  // Refused before any field is written, so a rejected request leaves the panel as it was. Only
  // the first amount decides; the others may be 0.
  if (nums[0] <= 0) return false;
  mDelayID = ID;
  mDelayStartPos = startPos;
  mDelayEndPos = endPos;
  mDelayScale = scale;
  mDelayNum = nums;
  mDelayNumItemType = itemTypes;
  if (delaytime <= 0) {
    StartShow(count);
    return true;
  }
  mStatu = STATU_DELAY;
  mStatuStartTime = Now();
  mStatuEndTime = Now() + delaytime;
  return false;
}

// Builds the model once and keeps it for later shows of the same pooled panel. On failure mModel
// stays empty, so the next show tries the load again.
bool Panel::MakeModel() {
  if (mModel) return true;
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(mTemplatePath);
  const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
  if (!source) {
    GLOBAL::LogError(std::string(mTemplatePath) + " Not Found!");
    return false;
  }
  engine::GameObject& model = engine::Instantiate(*source);
  // Layer 1 is the layer whose camera the manager's CannonToLayer1 converts into, so the start and
  // end points fit this parent.
  AttachToLayer(model, 1);
  mModel.Reset(&model);
  engine::GameObject* donghua = Child(&model, "JLXG_donghua");
  engine::GameObject* p = Child(donghua, "Panel");
  // ComponentOf turns a missing node into null, and the later steps test each of these references
  // before use.
  mIcon.Reset(ComponentOf<widgets::UITexture>(Child(Child(p, "JLXG_Yu"), "JLXG_Yu_haiyao")));
  engine::GameObject* caida = Child(p, "JiangLiXiaoGuo_CaiDa");
  static const char* const kLabels[4] = {"Num", "Num_2", "Num_3", "Num_4"};
  static const char* const kIcons[4] = {"daoju_tubiao_1_01", "daoju_tubiao_1_02", "daoju_tubiao_1_03",
                                        "daoju_tubiao_1_04"};
  for (int i = 0; i < mN; ++i) {
    mNum[i].Reset(ComponentOf<widgets::UILabel>(Child(caida, kLabels[i])));
    mGoldIcon[i].Reset(ComponentOf<widgets::UISprite>(Child(caida, kIcons[i])));
  }
  mNumBg1.Reset(ComponentOf<widgets::UITexture>(Child(caida, "Bg1")));
  mNumBg2.Reset(ComponentOf<widgets::UITexture>(Child(caida, "Bg2")));
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(p));
  // Slot 0 is filled by hand and slots 1 to 4 from kParts; kOffsets in SetDepth relies on this
  // order.
  mResetDepth[0].Reset(ComponentOf<engine::Renderer>(Child(Child(p, "JLXG_panTexture"), "JLXG_bilinbilin")));
  static const char* const kParts[4] = {"JLXG_caihongquan", "JLXG_xishexian", "JLXG_xinxin", "JLXG_baoza_xinxin"};
  for (int i = 0; i < 4; ++i) mResetDepth[i + 1].Reset(ComponentOf<engine::Renderer>(Child(donghua, kParts[i])));
  return true;
}

// Puts the stored request on screen and starts the count. A failed check returns with mStatu
// untouched; STATU_COUNT is set only once the model is placed.
void Panel::StartShow(int count) {
  if (mDelayNum[0] <= 0) return;
  const ZR_BigTurntableConfig* row = ZR_BigTurntableConfigManager::Instance().GetItem(mDelayID);
  if (!row) return;
  SoundManager::Instance().TurntableSound(row->ShowType == 1 ? row->BigSound : row->SmallSound);
  if (!MakeModel()) return;
  engine::GameObject* model = mModel.Get();
  // The icon is loaded only when the ID differs from the last one shown, so mID must not be
  // updated before this comparison.
  if (mDelayID != mID) {
    mIconPath.assign(FISH_ICON_FOLDER).append(row->Icon);
    mIconTexture = engine::Resources::Load<engine::Texture>(mIconPath);
    if (widgets::UITexture* icon = mIcon.Get())
      icon->SetTextureName(mIconTexture ? mIconTexture->GetName() : std::string());
  }
  for (int i = 0; i < mN; ++i) {
    if (widgets::UISprite* icon = mGoldIcon[i].Get())
      icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(mDelayNumItemType[i]));
    mTargetNum[i] = mDelayNum[i];
    mLastNum[i] = 0;
    if (widgets::UILabel* label = mNum[i].Get()) label->SetText(GLOBAL::NumToShowString(0));
  }
  // Runs after the icons and texts are set because it positions everything by their widths.
  LayoutNums();
  mStartPos = {mDelayStartPos.x, mDelayStartPos.y, 0};
  mEndPos = {mDelayEndPos.x, mDelayEndPos.y, 0};
  mStartScale = {mDelayScale, mDelayScale, mDelayScale};
  mEndScale = {END_SCALE, END_SCALE, END_SCALE};
  model->SetPosition(mStartPos);
  model->SetLocalScale(mStartScale);
  model->SetActive(true);
  SetDepth(count);
  mStatu = STATU_COUNT;
  mID = mDelayID;
  for (int i = 0; i < mN; ++i) mNumMoveA[i] = static_cast<float>(2 * static_cast<double>(mTargetNum[i])) * 4;
  mStatuStartTime = Now();
  mStatuEndTime = Now() + COUNT_SECONDS;
}

// Each count gets a band of five orders, of which offsets 0 to 2 are used. Count 0 takes
// FIRST_STACK_DEPTH to FIRST_STACK_DEPTH + 2 and count 1 starts at FIRST_STACK_DEPTH + 5, so a
// panel with a higher count lies wholly above the earlier ones.
void Panel::SetDepth(int count) {
  const int d = count * 5 + FIRST_STACK_DEPTH;
  if (widgets::UIPanel* panel = mResetDepth1.Get()) {
    panel->SetDepth(d + 1);
    panel->SetSortingOrder(d + 1);
  }
  // bilinbilin and xinxin above the panel, the rest at d.
  static constexpr int kOffsets[5] = {2, 0, 0, 2, 0};
  for (int i = 0; i < 5; ++i)
    if (engine::Renderer* r = mResetDepth[i].Get()) r->SetSortingOrder(d + kOffsets[i]);
}

// Remembers the number behind the text, so Updata can compare numbers and skip the formatting when
// nothing changed.
void Panel::SetLabel(int i, std::int64_t num) {
  mLastNum[i] = num;
  if (widgets::UILabel* label = mNum[i].Get()) label->SetText(GLOBAL::NumToShowString(num));
}

// Centres the icons and numbers around x = 0 and fits the background to them. It must run again
// whenever a label's text changes width.
void Panel::LayoutNums() {
  auto widthOf = [](auto& ref) { return ref ? ref->GetWidth() : 0; };
  auto setX = [](auto& ref, int x) {
    if (!ref) return;
    engine::GameObject& go = ref->GetGameObject();
    engine::Vector3 p = go.GetLocalPosition();
    p.x = static_cast<float>(x);
    go.SetLocalPosition(p);
  };
  auto setBg = [this](int w) {
    if (mNumBg1) mNumBg1->SetWidth(w);
    if (mNumBg2) mNumBg2->SetWidth(w);
  };
  if (mN == 1) {
    const int wi = widthOf(mGoldIcon[0]);
    const int wl = widthOf(mNum[0]);
    // Both get the same x, the seam between them. With an icon 60 wide and a label 100 wide it is
    // -20, and the pair spans -80 to 80 if the icon ends there and the label begins there.
    const int x = wi - (wi + wl) / 2;
    setX(mNum[0], x);
    setX(mGoldIcon[0], x);
    int w = wi + wl + 82;
    if (w <= MIN_BG_WIDTH - 1) w = MIN_BG_WIDTH;
    setBg(w);
    return;
  }
  // Each row: icon, number, gap, icon, number, centred.
  auto row = [&](int a) {
    const int w1 = widthOf(mNum[a]);
    const int w2 = widthOf(mNum[a + 1]);
    // The 172 is 76 for each icon's step to its number plus the gap of 20. Numbers 100 and 60 wide
    // give x1 = -166, the first number at -90, the second icon at 30 and the second number at 106,
    // ending at 166, so the row is centred.
    const int x1 = (-w1 - w2 - 172) / 2;
    setX(mGoldIcon[a], x1);
    const int n1 = x1 + 76;
    setX(mNum[a], n1);
    const int i2 = n1 + w1 + 20;
    setX(mGoldIcon[a + 1], i2);
    setX(mNum[a + 1], i2 + 76);
    return w1 + w2 + 254;
  };
  int w = row(0);
  if (mN == 4) w = std::max(w, row(2));
  setBg(std::max(w, MIN_BG_WIDTH));
}

// Moves the panel through delay, count, hold and flight. The phases are separate tests in that
// order, so a panel whose delay ends begins counting in the same call. Each new phase is timed
// from now, not from the planned end, so a slow frame pushes later phases back instead of cutting
// them short.
void Panel::Updata() {
  if (mStatu == STATU_FREE) return;
  const double now = Now();
  if (mStatu == STATU_DELAY && now >= mStatuEndTime) {
    // Freed first, so a StartShow that gives up leaves the panel ready for reuse.
    mStatu = STATU_FREE;
    BigTurntableManager& manager = BigTurntableManager::Instance();
    // The number is taken when the panel appears, not when it was requested, so it stacks above
    // panels shown during its wait.
    const int count = manager.mCount++;
    StartShow(count);
  }
  if (mStatu == STATU_COUNT) {
    if (now >= mStatuEndTime) {
      mStatu = STATU_HOLD;
      mStatuStartTime = now;
      mStatuEndTime = now + HOLD_SECONDS;
      // Writes the exact targets, since the last counting frame may have stopped short of them.
      for (int i = 0; i < mN; ++i) SetLabel(i, mTargetNum[i]);
      LayoutNums();
    } else {
      const double t = now - mStatuStartTime;
      bool changed = false;
      for (int i = 0; i < mN; ++i) {
        const std::int64_t num = CountUp(mTargetNum[i], t);
        if (num != mLastNum[i]) {
          SetLabel(i, num);
          changed = true;
        }
      }
      if (changed || mN > 1) LayoutNums();
    }
  }
  if (mStatu == STATU_HOLD && now >= mStatuEndTime) {
    mStatu = STATU_FLY;
    mStatuStartTime = now;
    mStatuEndTime = now + FLY_SECONDS;
  }
  if (mStatu == STATU_FLY) {
    engine::GameObject* model = mModel.Get();
    if (now < mStatuEndTime) {
      const float f = engine::Clamp01(static_cast<float>((now - mStatuStartTime) / FLY_SECONDS));
      if (model) {
        model->SetPosition(engine::Vector3::Lerp(mStartPos, mEndPos, f));
        model->SetLocalScale(engine::Vector3::Lerp(mStartScale, mEndScale, f));
      }
    } else {
      // Hidden rather than destroyed, so MakeModel can return at once on the next show.
      if (model) model->SetActive(false);
      mStatu = STATU_FREE;
    }
  }
}

// Releases the panel's model and texture. The icon's texture name is cleared while the icon still
// exists, and the references are reset after their model is destroyed.
void Panel::Destroy() {
  mIconTexture.reset();
  if (widgets::UITexture* icon = mIcon.Get()) icon->SetTextureName(std::string());
  mStatu = STATU_FREE;
  // Points lets through no ID below 1, so after this reset the next show loads its icon again.
  mID = 0;
  if (engine::GameObject* model = mModel.Get()) engine::DestroyImmediate(model);
  mModel.Reset();
  mIcon.Reset();
  for (auto& r : mNum) r.Reset();
  for (auto& r : mGoldIcon) r.Reset();
  mNumBg1.Reset();
  mNumBg2.Reset();
  mResetDepth1.Reset();
  for (auto& r : mResetDepth) r.Reset();
}

// --- cost turntable ---

bool BigTurntableManager::CostTurntableEffect::MakeModel() {
  if (mModel) return true;
  auto asset = ResourceManager::Instance().Load<engine::LayoutTemplate>(TEMPLATE);
  const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
  if (!source) {
    GLOBAL::LogError(std::string(TEMPLATE) + " Not Found!");
    return false;
  }
  engine::GameObject& model = engine::Instantiate(*source);
  AttachToLayer(model, 2);
  model.SetLocalScale({1, 1, 1});
  model.SetLocalRotation(engine::Quaternion::Identity());
  mModel.Reset(&model);
  engine::GameObject* d = Child(&model, "JLXG_donghua");
  mAniCon.Reset(ComponentOf<engine::Animator>(d));
  engine::GameObject* pang = Child(d, "huafei_pang");
  engine::GameObject* huafeiPanel = Child(pang, "JLXG_huafei_Panel");
  mNum.Reset(ComponentOf<widgets::UILabel>(Child(huafeiPanel, "Label")));
  engine::GameObject* baozha = Child(d, "huafei_baozha");
  engine::GameObject* lizi = Child(baozha, "huafei_baozhalizi");
  engine::GameObject* posui = Child(lizi, "posui");
  engine::GameObject* pangLizi = Child(pang, "huafei_lizi");
  // The slot numbers here and below pair with the offset tables in SetDepth, so a changed order
  // must be changed there too.
  mPanels[0].Reset(ComponentOf<widgets::UIPanel>(Child(baozha, "zi_baozha_panel_zi")));
  mPanels[1].Reset(ComponentOf<widgets::UIPanel>(Child(baozha, "huafei_baozha_panel")));
  mPanels[2].Reset(ComponentOf<widgets::UIPanel>(huafeiPanel));
  mPanels[3].Reset(ComponentOf<widgets::UIPanel>(Child(pang, "JLXG_huafei_Panel2")));
  mRenderers[0].Reset(ComponentOf<engine::Renderer>(posui));
  mRenderers[1].Reset(ComponentOf<engine::Renderer>(Child(posui, "posui (1)")));
  mRenderers[2].Reset(ComponentOf<engine::Renderer>(Child(posui, "posui (2)")));
  mRenderers[3].Reset(ComponentOf<engine::Renderer>(Child(baozha, "xingxing")));
  mRenderers[4].Reset(ComponentOf<engine::Renderer>(Child(pangLizi, "huafei_jiantou")));
  mRenderers[5].Reset(ComponentOf<engine::Renderer>(Child(pangLizi, "huafei_jiantou (2)")));
  mRenderers[6].Reset(ComponentOf<engine::Renderer>(Child(pangLizi, "Particle System")));
  // Another xingxing was fetched under huafei_baozha, so this search starts from its own parent.
  mRenderers[7].Reset(ComponentOf<engine::Renderer>(Child(Child(d, "huafei_lizi (1)"), "xingxing")));
  return true;
}

void BigTurntableManager::CostTurntableEffect::SetDepth(int d) {
  static constexpr int kPanelOffsets[4] = {4, 4, 1, 3};
  for (int i = 0; i < 4; ++i)
    if (widgets::UIPanel* p = mPanels[i].Get()) p->SetSortingOrder(d + kPanelOffsets[i]);
  static constexpr int kRendererOffsets[8] = {5, 2, 2, 3, 2, 1, 1, 5};
  for (int i = 0; i < 8; ++i)
    if (engine::Renderer* r = mRenderers[i].Get()) r->SetSortingOrder(d + kRendererOffsets[i]);
}

// Starts the one cost effect, or restarts it from the intro if it is still running. The status and
// times are set even when no model could be made; Updata then still runs its phases.
bool BigTurntableManager::CostTurntableEffect::Show(std::int64_t startNum, std::int64_t endNum,
                                                    engine::Vector3 pos) {
  mStartNum = startNum;
  mEndNum = endNum;
  SoundManager::Instance().TurntableSound(SOUND);
  if (MakeModel()) {
    engine::GameObject* model = mModel.Get();
    if (widgets::UILabel* label = mNum.Get()) label->SetText(std::to_string(mStartNum));
    // Switched off and on so that a model still visible from an earlier call is activated anew,
    // with its move made while hidden.
    model->SetActive(false);
    model->SetPosition({pos.x, pos.y, 0});
    model->SetActive(true);
    SetDepth(DEPTH);
  }
  mStatu = 1;
  mStatuStartTime = Now();
  mStatuEndTime = Now() + INTRO_SECONDS;
  return true;
}

// Runs the states 1 intro, 2 count, 3 closing and back to 0, idle. Separate tests let counting
// start in the very call that ends the intro.
void BigTurntableManager::CostTurntableEffect::Updata() {
  if (mStatu == 0) return;
  const double now = Now();
  if (mStatu == 1 && now >= mStatuEndTime) {
    mStatu = 2;
    mStatuStartTime = now;
    mStatuEndTime = now + COUNT_SECONDS;
  }
  if (mStatu == 2) {
    if (now < mStatuEndTime) {
      // Worked in double and kept at or below the end value, so a large balance cannot
      // overflow the cut to a whole number.
      const double n = (now - mStatuStartTime) * (static_cast<double>(mEndNum) - static_cast<double>(mStartNum)) /
                           COUNT_SECONDS +
                       static_cast<double>(mStartNum);
      // The end value stands unless n lies below it and above the lower bound, which keeps the
      // cast within 64 bits. From 100 to 300, halfway through COUNT_SECONDS gives n = 200.
      std::int64_t shown = mEndNum;
      if (n < static_cast<double>(mEndNum) && n > -9.2e18) shown = static_cast<std::int64_t>(n);
      if (widgets::UILabel* label = mNum.Get()) label->SetText(std::to_string(shown));
    } else {
      mStatu = 3;
      mStatuStartTime = now;
      mStatuEndTime = now + CLOSE_SECONDS;
      if (widgets::UILabel* label = mNum.Get()) label->SetText(std::to_string(mEndNum));
      // The model stays active for CLOSE_SECONDS after this, leaving the closing animation time to
      // play.
      if (engine::Animator* ani = mAniCon.Get()) ani->Play("Close", 0, 0);
    }
  }
  if (mStatu == 3 && now >= mStatuEndTime) {
    mStatu = 0;
    if (engine::GameObject* model = mModel.Get()) model->SetActive(false);
  }
}
