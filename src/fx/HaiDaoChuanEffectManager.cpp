/*
 * Keeps three pools, for word tips, ships and bombs, whose entries are switched on and off by
 * status and end time. A start takes a tip and a ship together, the ship with a delay, and each
 * frame's Update moves every running entry on. A ship of my own seat also looks for fish ahead of
 * its hull, which adds bombs and sends one request. Start must come before any effect; after Clear
 * the parts are null and calls do nothing until the next Start.
 */
#include "fx/HaiDaoChuanEffectManager.h"

#include <utility>

#include "foundation/GLOBAL.h"
#include "resources/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "widgets/UIPanel.h"

namespace {

using Manager = HaiDaoChuanEffectManager;

double Now() { return engine::Time::time(); }

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

// A reference whose object is gone is skipped, so an entry can still run out its time and become
// free with nothing to show.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

// The pool rule: the first free entry; else a new one, copied from the template for an empty
// list or from the first entry's object, under that object's parent. keepFirstScale: the copy
// takes the first entry's local scale (bombs) instead of one. Null when the template is missing.
template <class E, class Make>
E* Take(std::vector<std::unique_ptr<E>>& list, const std::string& templateName, engine::GameObject* parent,
        bool keepFirstScale, Make make) {
  // A reused entry keeps its old chair and end time, so each caller must run Show on it before the
  // next update.
  for (auto& entry : list)
    if (entry->mStatu == 0) return entry.get();
  engine::GameObject* go = nullptr;
  if (list.empty()) {
    auto asset = ResourceManager::Instance().Load<engine::LayoutTemplate>(templateName);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    if (!source) {
      GLOBAL::LogError(std::string(Manager::TEMPLATE_FOLDER) + templateName + " Not Found!");
      return nullptr;
    }
    const engine::Vector3 ownScale = source->GetLocalScale();
    go = &engine::Instantiate(*source);
    go->SetParent(parent, false);
    go->SetLocalScale(keepFirstScale ? ownScale : engine::Vector3{1, 1, 1});
  } else {
    // Reached only when every entry is busy. The copy is made from an object that may be showing,
    // which is why the entry constructors hide what they are given.
    engine::GameObject* first = list.front()->mGo.Get();
    if (!first) return nullptr;  // the pool's objects went with their room
    go = &engine::Instantiate(*first, first->GetParent(), false);
    go->SetLocalScale(keepFirstScale ? first->GetLocalScale() : engine::Vector3{1, 1, 1});
  }
  go->SetLocalPosition({0, 0, 0});
  // The entry is stored with status 0; it counts as taken only once the caller's Show sets the
  // status.
  list.push_back(make(go));
  return list.back().get();
}

}  // namespace

// --- word tips ---

Manager::WordTipsEffectManager::WordTipsEffect::WordTipsEffect(engine::GameObject* go) : mGo(go) {
  if (go) mUIPanel = go->GetComponent<widgets::UIPanel>();
  Hide();
}

void Manager::WordTipsEffectManager::WordTipsEffect::Show(std::uint16_t chair, int panelDepth) {
  mChair = chair;
  mStatu = 1;
  mStatuEndTime = Now() + WORD_TIPS_SECONDS;
  if (widgets::UIPanel* panel = mUIPanel.Get()) {
    // The first tip after a quiet spell has counter 1 and gets depth 11, the next 12, so tips that
    // overlap in time do not share a depth.
    panel->SetDepth(panelDepth + PANEL_DEPTH_BASE);
    panel->SetSortingOrder(panelDepth + PANEL_DEPTH_BASE);
  }
  SetShown(mGo, true);
}

void Manager::WordTipsEffectManager::WordTipsEffect::Hide() {
  // Also called from the constructor, which gives a new entry its hidden, free state.
  SetShown(mGo, false);
  mStatu = 0;
}

void Manager::WordTipsEffectManager::WordTipsEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) Hide();
}

void Manager::WordTipsEffectManager::WordTipsEffect::Destroy() {
  // Hide has to run first, because it reaches the object through the reference dropped next.
  Hide();
  mGo = nullptr;
  mUIPanel = nullptr;
}

void Manager::WordTipsEffectManager::Start() {
  mWordTipsEffect1s.clear();
  mWordTipsEffect2s.clear();
  mWordTipsEffect3s.clear();
  mPanelDepth = 0;
}

void Manager::WordTipsEffectManager::Clear() {
  for (auto* list : {&mWordTipsEffect1s, &mWordTipsEffect2s, &mWordTipsEffect3s}) {
    for (auto& entry : *list) entry->Destroy();
    list->clear();
  }
}

void Manager::WordTipsEffectManager::Update() {
  bool anyShowing = false;
  for (auto* list : {&mWordTipsEffect1s, &mWordTipsEffect2s, &mWordTipsEffect3s})
    for (auto& entry : *list)
      if (entry->mStatu == 1) {
        // Noted before the tip's own update, so a tip that ends in this pass still counts as
        // showing. The depth counter therefore returns to 0 one update later.
        anyShowing = true;
        entry->Update();
      }
  if (!anyShowing && mPanelDepth > 0) mPanelDepth = 0;
}

void Manager::WordTipsEffectManager::ShowEffect(std::uint16_t chair, int type) {
  // A type with no list still uses up a number; the next update with no tip showing takes the
  // counter back to 0.
  ++mPanelDepth;
  std::vector<std::unique_ptr<WordTipsEffect>>* list = type == 1   ? &mWordTipsEffect1s
                                                       : type == 2 ? &mWordTipsEffect2s
                                                       : type == 3 ? &mWordTipsEffect3s
                                                                   : nullptr;
  if (!list) return;
  WordTipsEffect* tip =
      Take(*list, WORD_TIPS_TEMPLATE + std::to_string(type), RoomPlayPhase::Instance().SceneUIEffectRoot(),
           false, [](engine::GameObject* go) { return std::make_unique<WordTipsEffect>(go); });
  if (!tip) return;
  tip->Hide();
  tip->Show(chair, mPanelDepth);
}

bool Manager::WordTipsEffectManager::IsAllFinished(std::uint16_t myChair) const {
  for (const auto* list : {&mWordTipsEffect1s, &mWordTipsEffect2s, &mWordTipsEffect3s})
    for (const auto& entry : *list)
      if (entry->mChair == myChair && entry->mStatu != 0) return false;
  return true;
}

// --- ships ---

Manager::MoveEffectManager::MoveEffect::MoveEffect(engine::GameObject* go, bool toRight)
    : mToRightFlag(toRight), mGo(go) {
  // Without an "Obj" node the ship still shows for its full time but kills no fish.
  if (go) mObj = go->FindDeep("Obj");
  Hide();
}

// Status 1 is the hidden wait and 2 the visible crossing. Shown at clock 10 with a delay of 3, the
// ship appears at 13 and is hidden at 18. This code only switches the object on and off; it never
// sets the position along the way.
void Manager::MoveEffectManager::MoveEffect::Show(std::uint16_t chair, bool isHitFish, double delayTime) {
  mChair = chair;
  mIsHitFish = isHitFish;
  mStatu = 1;
  mStatuEndTime = Now() + delayTime;
}

void Manager::MoveEffectManager::MoveEffect::Hide() {
  SetShown(mGo, false);
  mStatu = 0;
}

void Manager::MoveEffectManager::MoveEffect::Destroy() {
  Hide();
  mGo = nullptr;
  mObj = nullptr;
}

void Manager::MoveEffectManager::MoveEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) {
    mStatu = 2;
    // Counted from the frame that saw the delay end, not from the planned moment, so a late frame
    // does not shorten the crossing. The code then runs on, and the first visible frame already
    // tests for fish.
    mStatuEndTime = Now() + SHIP_MOVE_SECONDS;
    SetShown(mGo, true);
  }
  if (mStatu != 2) return;
  // Tested before the kill, so the frame that ends the crossing hits nothing.
  if (Now() >= mStatuEndTime) {
    Hide();
    return;
  }
  if (mIsHitFish) KillFishAhead();
}

// Works in two passes: the first reads each fish into the message and shows its bomb, the second
// destroys the fish by the stored server IDs. The pointers in the list are not used after the
// first pass.
void Manager::MoveEffectManager::MoveEffect::KillFishAhead() {
  const engine::GameObject* hull = mObj.Get();
  if (!hull) return;
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  const std::vector<ZR_Fish*> ahead = fishes.GetSeaRoverKillFishs(hull->GetPosition(), mToRightFlag);
  if (ahead.empty()) return;
  CMD_C_SeaRoverKillFish cmd;
  cmd.stHit.reserve(ahead.size());
  for (const ZR_Fish* fish : ahead) {
    if (!fish) continue;
    const engine::Vector3 pos = fish->CurrentPos();
    tagHitFishData hit;
    hit.dwFishObjID = fish->mServerID;
    hit.iPosX = NetWireUnits::ToWirePos(pos.x);
    hit.iPosY = NetWireUnits::ToWirePos(pos.y);
    hit.iPosZ = NetWireUnits::ToWirePos(pos.z);
    cmd.stHit.push_back(hit);
    // Gets the fish position unchanged, as the bomb does its own mapping between cameras. It adds
    // to the bomb pool only, so the ship lists being walked by the caller stay as they are.
    HaiDaoChuanEffectManager::Instance().ShowBombEffect(pos);
  }
  // Destroyed only once read: a destroyed fish is dead at once and never returned again.
  for (const tagHitFishData& hit : cmd.stHit) fishes.ForceDestroyFish(hit.dwFishObjID);
  // The list can still be empty here if every pointer was null; then no request goes out.
  if (!cmd.stHit.empty()) RoomSocketManager::Instance().Request_CMD_C_SeaRoverKillFish(cmd);
}

void Manager::MoveEffectManager::Start() {
  // Start, Clear and Update use the result of List without a null check, so these loops must stay
  // within types 1 to 3.
  for (bool right : {false, true})
    for (int type = 1; type <= 3; ++type) List(right, type)->clear();
}

void Manager::MoveEffectManager::Clear() {
  for (bool right : {false, true})
    for (int type = 1; type <= 3; ++type) {
      auto* list = List(right, type);
      for (auto& entry : *list) entry->Destroy();
      list->clear();
    }
}

std::vector<std::unique_ptr<Manager::MoveEffectManager::MoveEffect>>* Manager::MoveEffectManager::List(
    bool toRight, int type) {
  switch (type) {
    case 1:
      return toRight ? &mMoveEffectRight1s : &mMoveEffectLeft1s;
    case 2:
      return toRight ? &mMoveEffectRight2s : &mMoveEffectLeft2s;
    case 3:
      return toRight ? &mMoveEffectRight3s : &mMoveEffectLeft3s;
    default:
      return nullptr;
  }
}

void Manager::MoveEffectManager::Update() {
  for (bool right : {false, true})
    for (int type = 1; type <= 3; ++type) {
      auto& list = *List(right, type);
      // By index: a step may not add ships, but stays safe if it ever does.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->mStatu == 1 || list[i]->mStatu == 2) list[i]->Update();
    }
}

void Manager::MoveEffectManager::ShowEffect(std::uint16_t chair, std::uint16_t myChair, int type,
                                            double delayTime) {
  const bool isHitFish = chair == myChair;
  // Seats pair up as 0 with 1 and 2 with 3. For my seat 2, seat 3 gives 1 and crosses to the
  // right, while seat 1 gives 3 and seat 0 gives 2, so both cross to the left.
  const bool toRight = (chair ^ myChair) <= 1;
  auto* list = List(toRight, type);
  if (!list) return;
  // The type number ends the template name: type 2 to the right loads "HaiDaoChuanMoveToRight2".
  // The direction also picks the list, so a pooled ship is never reused the other way.
  const std::string name = (toRight ? MOVE_TO_RIGHT_TEMPLATE : MOVE_TO_LEFT_TEMPLATE) + std::to_string(type);
  MoveEffect* ship =
      Take(*list, name, RoomPlayPhase::Instance().BulletRoot(), false,
           [toRight](engine::GameObject* go) { return std::make_unique<MoveEffect>(go, toRight); });
  if (!ship) return;
  ship->Hide();
  ship->Show(chair, isHitFish, delayTime);
}

// A ship still waiting out its delay has status 1 and counts as running, so there is no gap
// between the tip and the ship.
bool Manager::MoveEffectManager::IsAllFinished(std::uint16_t myChair) const {
  for (const auto* list : {&mMoveEffectLeft1s, &mMoveEffectLeft2s, &mMoveEffectLeft3s, &mMoveEffectRight1s,
                           &mMoveEffectRight2s, &mMoveEffectRight3s})
    for (const auto& entry : *list)
      if (entry->mChair == myChair && entry->mStatu != 0) return false;
  return true;
}

// --- bombs ---

Manager::BombEffectManager::BombEffect::BombEffect(engine::GameObject* go) : mGo(go) { Hide(); }

// The fish position belongs to the fish camera's world but the bomb is placed in the bullet
// camera's, hence the mapping. Only x and y of the result are used; z is set to 0.
void Manager::BombEffectManager::BombEffect::Show(engine::Vector3 fishPos) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const engine::Vector3 p =
      ZR_BulletManager::MapBetween(phase.FishCamera(), phase.BulletCamera(), fishPos, 0);
  if (engine::GameObject* go = mGo.Get()) go->SetPosition({p.x, p.y, 0});
  mStatu = 1;
  mStatuEndTime = Now() + BOMB_SECONDS;
  SetShown(mGo, true);
}

void Manager::BombEffectManager::BombEffect::Hide() {
  SetShown(mGo, false);
  mStatu = 0;
}

void Manager::BombEffectManager::BombEffect::Update() {
  if (mStatu == 1 && Now() >= mStatuEndTime) Hide();
}

void Manager::BombEffectManager::BombEffect::Destroy() {
  Hide();
  mGo = nullptr;
}

void Manager::BombEffectManager::Start() { mBombEffects.clear(); }

void Manager::BombEffectManager::Clear() {
  for (auto& entry : mBombEffects) entry->Destroy();
  mBombEffects.clear();
}

void Manager::BombEffectManager::Update() {
  for (auto& entry : mBombEffects)
    if (entry->mStatu == 1) entry->Update();
}

void Manager::BombEffectManager::ShowEffect(engine::Vector3 fishPos) {
  // The true argument keeps the template's own scale, where tips and ships are set to a scale of
  // one.
  BombEffect* bomb = Take(mBombEffects, BOMB_TEMPLATE, RoomPlayPhase::Instance().SceneEffectRoot(), true,
                          [](engine::GameObject* go) { return std::make_unique<BombEffect>(go); });
  if (!bomb) return;
  bomb->Hide();
  bomb->Show(fishPos);
}

// --- the manager ---

void HaiDaoChuanEffectManager::Start() {
  // A second start without a clear leaves nothing of the first showing.
  if (mWordTipsEffectManager || mMoveEffectManager || mBombEffectManager) Clear();
  // New parts begin with empty pools, so the first effect of each kind loads its template again
  // instead of copying an older object.
  mWordTipsEffectManager = std::make_unique<WordTipsEffectManager>();
  mWordTipsEffectManager->Start();
  mMoveEffectManager = std::make_unique<MoveEffectManager>();
  mMoveEffectManager->Start();
  mBombEffectManager = std::make_unique<BombEffectManager>();
  mBombEffectManager->Start();
}

// Bombs come after ships, so a bomb set off by a ship in this pass gets its first update in the
// same frame; with its end a second ahead it stays visible.
void HaiDaoChuanEffectManager::Update() {
  if (mWordTipsEffectManager) mWordTipsEffectManager->Update();
  if (mMoveEffectManager) mMoveEffectManager->Update();
  if (mBombEffectManager) mBombEffectManager->Update();
}

// Each part is cleared before it is dropped. Resetting the pointer alone would forget the entries
// while their objects could still be showing.
void HaiDaoChuanEffectManager::Clear() {
  if (mWordTipsEffectManager) mWordTipsEffectManager->Clear();
  mWordTipsEffectManager.reset();
  if (mMoveEffectManager) mMoveEffectManager->Clear();
  mMoveEffectManager.reset();
  if (mBombEffectManager) mBombEffectManager->Clear();
  mBombEffectManager.reset();
}

// The tip and the ship's delay both last 3 s. For a start at clock 20 the tip ends at 23, when the
// ship appears, and the ship leaves at 28. An index outside 1 to 3 still plays the sound but shows
// neither.
void HaiDaoChuanEffectManager::ShowEffect(std::uint16_t chair, int index) {
  if (!mWordTipsEffectManager || !mMoveEffectManager) return;
  SoundManager::Instance().PlaySeaBoatSwingSound();
  mWordTipsEffectManager->ShowEffect(chair, index);
  mMoveEffectManager->ShowEffect(chair, MyChair(), index, SHIP_DELAY_SECONDS);
}

void HaiDaoChuanEffectManager::ShowBombEffect(engine::Vector3 fishPos) {
  if (mBombEffectManager) mBombEffectManager->ShowEffect(fishPos);
}

// A part that does not exist counts as finished, so the answer is true before Start and after
// Clear.
bool HaiDaoChuanEffectManager::IsAllFinished() const {
  const std::uint16_t me = MyChair();
  if (mWordTipsEffectManager && !mWordTipsEffectManager->IsAllFinished(me)) return false;
  if (mMoveEffectManager && !mMoveEffectManager->IsAllFinished(me)) return false;
  return true;
}
