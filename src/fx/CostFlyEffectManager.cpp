/*
 * Runs two kinds of short pooled effect, the credit burst and the cannon level-up, as small timed
 * state machines. A request shows the host window, then restarts the first pooled entry whose
 * mShowFlag is false, or copies a template for a new one when all are busy. Update steps the
 * entries in use, and each clears its own flag when its time is up, which returns it to the pool.
 * The pools are dropped with their objects and built again by the next request.
 */
#include "fx/CostFlyEffectManager.h"

#include <utility>

#include "foundation/GLOBAL.h"
#include "windows/Panel.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/CostFlyWnd.h"
#include "room/RoomPlayPhase.h"

namespace {

constexpr int EFFECT_LAYER = 3;

float Now() { return static_cast<float>(engine::Time::time()); }

engine::Vector3 Minus(engine::Vector3 a, engine::Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The room's fish view of p, as a world point of window layer 3 at screen depth 0. Without
// either camera the point is taken as it is.
engine::Vector3 FishToLayer(engine::Vector3 p) {
  engine::Camera* fish = RoomPlayPhase::Instance().FishCamera();
  engine::Camera* layer = WindowManager::Instance().WndCamera(EFFECT_LAYER);
  if (!fish || !layer) return p;
  engine::Vector3 screen = fish->WorldToScreenPoint(p);
  // The depth measured by the fish camera means nothing to the layer camera, so it is dropped
  // before mapping back.
  screen.z = 0;
  return layer->ScreenToWorldPoint(screen);
}

WindowLayer* EffectLayer() {
  auto& layers = WindowManager::Instance().mWindowLayers;
  return layers[EFFECT_LAYER].get();
}

}  // namespace

const engine::Vector3 CostFlyEffectManager::SEAT_CORNERS[4] = {
    {-305, -338, 0}, {305, -338, 0}, {305, 348, 0}, {-305, 348, 0}};
const engine::Vector3 CostFlyEffectManager::OWN_END_ODD{611, -334, 0};
const engine::Vector3 CostFlyEffectManager::OWN_END_EVEN{-612, -334, 0};

// --- CostFlyEffect1 ---

CostFlyEffectManager::CostFlyEffect1::CostFlyEffect1(engine::GameObject* go) : mGo(go) {
  // Only the first child is searched. Without it the tween and animator references stay empty, but
  // Start and Update still run the timings, so the entry returns to the pool.
  engine::GameObject* burst = go && go->GetChildCount() > 0 ? go->GetChild(0) : nullptr;
  if (!burst) return;
  mAniCon.Reset(burst->GetComponent<engine::Animator>());
  for (int k = 0; k < ICON_COUNT; ++k) {
    // The object names count from 1: k = 0 looks for BaoHuaFei01 and k = 7 for BaoHuaFei08.
    const std::string name = engine::StringFormat::Format(ICON_NAME_FORMAT, {k + 1});
    engine::GameObject* icon = Panel::FindChildObj(name, burst, true);
    mIconTweenPos[k].Reset(icon ? icon->GetComponent<widgets::TweenPosition>() : nullptr);
    mIconTweenScale[k].Reset(icon ? icon->GetComponent<widgets::TweenScale>() : nullptr);
    mIconTweenStatu[k] = 0;
    mIconTweenEndTime[k] = 0;
  }
}

void CostFlyEffectManager::CostFlyEffect1::Start(engine::Vector3 startWorld, engine::Vector3 endLocal) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  engine::Animator* animator = mAniCon.Get();
  engine::GameObject* burst = animator ? &animator->GetGameObject() : nullptr;
  if (burst) {
    burst->SetPosition(startWorld);
    animator->SetEnabled(true);
  }
  mAniStatu = 1;
  mAniEndTime = Now() + BURST_SECONDS;
  // Must follow SetPosition, or it would give the place of the last run. The effect's root sits at
  // local 0 with scale 1, so this local position is in the same layer units as endLocal.
  const engine::Vector3 burstLocal = burst ? burst->GetLocalPosition() : engine::Vector3{};
  const engine::Vector3 burstScale = burst ? burst->GetLocalScale() : engine::Vector3{1, 1, 1};
  for (int k = 0; k < ICON_COUNT; ++k) {
    if (widgets::TweenScale* scale = mIconTweenScale[k].Get()) {
      scale->from = burstScale;
      scale->ResetToBeginning();
      scale->SetEnabled(false);
    }
    widgets::TweenPosition* pos = mIconTweenPos[k].Get();
    if (pos) {
      // The icons sit under the burst, so their target is relative to it: an end of (611, -334, 0)
      // with the burst at (100, 50, 0) gives (511, -384, 0).
      pos->to = Minus(endLocal, burstLocal);
      pos->ResetToBeginning();
      pos->SetEnabled(false);
      // The last run hid the icons as they arrived, so a reused entry must show them again.
      pos->GetGameObject().SetActive(true);
    }
    mIconTweenStatu[k] = 0;
  }
  go->SetActive(true);
  mShowFlag = true;
}

void CostFlyEffectManager::CostFlyEffect1::Update() {
  const float now = Now();
  if (mAniStatu == 1) {
    if (now < mAniEndTime) return;
    mAniStatu = 2;
    // Counted from this step, not from the planned end, so a late frame does not shorten the
    // flight: an end due at 10.8 but seen at 10.9 puts the new one at 11.7.
    mAniEndTime = now + FLY_SECONDS;
    if (engine::Animator* animator = mAniCon.Get()) animator->SetEnabled(false);
    for (int k = 0; k < ICON_COUNT; ++k) {
      widgets::TweenPosition* pos = mIconTweenPos[k].Get();
      if (widgets::TweenScale* scale = mIconTweenScale[k].Get()) {
        scale->ResetToBeginning();
        scale->PlayForward();
      }
      if (pos) {
        pos->ResetToBeginning();
        pos->PlayForward();
      }
      mIconTweenStatu[k] = 1;
      // An icon without a position tween gets the current time and so counts as arrived on the
      // next step.
      mIconTweenEndTime[k] = now + static_cast<float>(pos ? pos->GetDuration() + pos->GetDelay() : 0);
    }
    return;
  }
  if (mAniStatu != 2) return;
  // The effect ends at its fixed time whatever the icons still do. An icon with a longer tween
  // disappears with the root, and the next Start clears its leftover status.
  if (now >= mAniEndTime) {
    mAniStatu = 0;
    mShowFlag = false;
    if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  }
  for (int k = 0; k < ICON_COUNT; ++k) {
    if (mIconTweenStatu[k] != 1 || now < mIconTweenEndTime[k]) continue;
    mIconTweenStatu[k] = 0;
    if (widgets::TweenPosition* pos = mIconTweenPos[k].Get()) pos->GetGameObject().SetActive(false);
  }
}

// --- CannonLevelUpEffect ---

void CostFlyEffectManager::CannonLevelUpEffect::Start() {
  mAniStatu = 1;
  mAniEndTime = Now() + LEVEL_UP_SECONDS;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(true);
  mShowFlag = true;
}

void CostFlyEffectManager::CannonLevelUpEffect::Update() {
  if (!mShowFlag || mAniStatu != 1 || Now() < mAniEndTime) return;
  mAniStatu = 0;
  mShowFlag = false;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
}

// --- CostFlyEffectManager ---

engine::GameObject* CostFlyEffectManager::MakeFromTemplate(const char* path) {
  auto layout = engine::Resources::Load<engine::LayoutTemplate>(path);
  const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
  WindowLayer* layer = EffectLayer();
  if (!root || !layer) {
    GLOBAL::LogError(std::string(path) + " Not Found!");
    return nullptr;
  }
  engine::GameObject& go = engine::Instantiate(*root, nullptr, false);
  layer->AttachChild(&go, true);
  return &go;
}

void CostFlyEffectManager::ShowEffect(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 fishPos) {
  // Shown before an effect exists; if none can be made, the next Update that finds none in use
  // hides the window again.
  CostFlyWndController::Instance().ShowWnd();
  engine::Vector3 start;
  engine::Vector3 end;
  if (chair == myChair) {
    start = {0, 0, 0};
    end = myChair % 2 == 1 ? OWN_END_ODD : OWN_END_EVEN;
  } else {
    // Seats 0 to 3 form the pairs 0-1 and 2-3, and a winner from the other pair sees the table
    // turned round. With own seat 0, seat 3 gives 3 and the point is mirrored through the origin;
    // seat 1 gives 1 and it stays.
    if ((chair ^ myChair) >= 2) {
      fishPos.x = -fishPos.x;
      fishPos.y = -fishPos.y;
    }
    start = FishToLayer(fishPos);
    end = GLOBAL::SeatToPos(chair, myChair, SEAT_CORNERS);
  }
  if (!mCostFlyEffect1) mCostFlyEffect1 = std::make_unique<std::vector<std::unique_ptr<CostFlyEffect1>>>();
  for (auto& burst : *mCostFlyEffect1)
    if (!burst->mShowFlag) {
      burst->Start(start, end);
      return;
    }
  engine::GameObject* go = MakeFromTemplate(BURST_TEMPLATE);
  if (!go) return;
  mCostFlyEffect1->push_back(std::make_unique<CostFlyEffect1>(go));
  mCostFlyEffect1->back()->Start(start, end);
}

void CostFlyEffectManager::ShowCannonUpGoldFlyEffect(std::uint16_t myChair) {
  CostFlyWndController::Instance().ShowWnd();
  const bool odd = myChair % 2 == 1;
  // Two pools, because odd and even seats use different templates and an entry of one cannot serve
  // the other.
  auto& list = odd ? mCannonLevelUpEffect1 : mCannonLevelUpEffect0;
  if (!list) list = std::make_unique<std::vector<std::unique_ptr<CannonLevelUpEffect>>>();
  for (auto& effect : *list)
    if (!effect->mShowFlag) {
      effect->Start();
      return;
    }
  engine::GameObject* go = MakeFromTemplate(odd ? LEVEL_UP_ODD_TEMPLATE : LEVEL_UP_EVEN_TEMPLATE);
  if (!go) return;
  list->push_back(std::make_unique<CannonLevelUpEffect>(go));
  list->back()->Start();
}

void CostFlyEffectManager::Update() {
  bool any = false;
  if (mCostFlyEffect1)
    for (auto& burst : *mCostFlyEffect1)
      if (burst->mShowFlag) {
        // Set before the step, so an effect that ends in it still counts and the window stays up
        // until the next Update.
        any = true;
        burst->Update();
      }
  for (auto* list : {mCannonLevelUpEffect0.get(), mCannonLevelUpEffect1.get()}) {
    if (!list) continue;
    for (auto& effect : *list)
      if (effect->mShowFlag) {
        any = true;
        effect->Update();
      }
  }
  if (!any) CostFlyWndController::Instance().HideWnd();
}

void CostFlyEffectManager::DestroyAll() {
  WindowLayer* layer = EffectLayer();
  auto destroy = [layer](engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    if (!go) return;
    // Detached first, so that the layer is not left holding a destroyed child.
    if (layer) layer->DetachChild(go);
    engine::Destroy(go);
    ref.Reset();
  };
  if (mCostFlyEffect1)
    for (auto& burst : *mCostFlyEffect1) {
      burst->mShowFlag = false;
      destroy(burst->mGo);
    }
  for (auto* list : {&mCannonLevelUpEffect0, &mCannonLevelUpEffect1})
    if (*list)
      for (auto& effect : **list) {
        effect->mShowFlag = false;
        destroy(effect->mGo);
      }
  mCostFlyEffect1.reset();
  mCannonLevelUpEffect0.reset();
  mCannonLevelUpEffect1.reset();
}

void CostFlyEffectManager::Show() {
  CostFlyWndController::Instance().HideWnd();
  DestroyAll();
}

void CostFlyEffectManager::Hide() {
  CostFlyWndController::Instance().HideWnd();
  DestroyAll();
}
