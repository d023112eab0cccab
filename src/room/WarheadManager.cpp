/*
 * Runs two state machines that meet only through the server. In targeting, Show opens the panel
 * and gives reward fish markers, and a press sends a kill request and closes the panel. In
 * flights, a confirmed kill record goes through StartFire and OnUpdate to Land, which calls back,
 * kills the fish and shows the reward. Update advances flights whether or not targeting is open,
 * then moves the markers. Markers and flights are pools that reuse free entries and otherwise
 * clone their first one, so Init has to supply the panels and cameras beforehand.
 */
#include "room/WarheadManager.h"

#include <any>
#include <string>
#include <utility>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/InterimManager.h"
#include "fx/SoundManager.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "widgets/UIEventListener.h"
#include "widgets/UISprite.h"

namespace {

double Now() { return engine::Time::time(); }

// Prefers the row the fish already carries and looks it up by mFishID otherwise. A fish with no
// row at all counts as no reward fish.
bool IsRewardFish(const ZR_Fish& fish) {
  const ZR_FishCfg* row =
      fish.mFishConfig ? fish.mFishConfig : ZR_FishCfgManager::Instance().GetItem(fish.mFishID);
  return row && row->IsReward != 0;
}

// A copy of the object under the same parent with the same local scale.
engine::GameObject& CloneBeside(engine::GameObject& original) {
  engine::GameObject& copy = engine::Instantiate(original, original.GetParent(), false);
  copy.SetLocalScale(original.GetLocalScale());
  return copy;
}

}  // namespace

// --- markers ---

void WarheadManager::OtherInfo::Show(std::uint32_t fishID, engine::Vector3 pos) {
  engine::GameObject* go = mGo.Get();
  // A marker in use ignores fishID and only moves, so giving it to another fish takes a Hide
  // first.
  if (mIsShow) {
    if (go) go->SetPosition(pos);
    return;
  }
  mFishID = fishID;
  mIsShow = true;
  if (go) go->SetActive(true);
}

void WarheadManager::OtherInfo::Hide() {
  mIsShow = false;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
}

void WarheadManager::OtherInfo::Destroy() { mGo = nullptr; }

// --- flights ---

void WarheadManager::WarheadFire::Show(std::uint16_t chair, int itemType, int iconItemType,
                                       std::int64_t score, std::uint32_t fishServerID,
                                       engine::Vector3 fishPos, engine::GameObject* origin,
                                       GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWarheadLaunchSound();
  mCallback = std::move(callback);
  mChair = chair;
  mItemType = itemType;
  mWarheadScore = score;
  mFishServerID = fishServerID;
  // The record holds hundredths, so 1250 becomes 12.5. This position is the fallback for when the
  // fish is gone by the end of the flight.
  mFishPos = fishPos / 100.0f;
  if (widgets::UISprite* sprite = mSprite.Get())
    sprite->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(iconItemType));
  engine::GameObject* go = mGo.Get();
  // The object is moved before it is activated, so a reused warhead does not appear where its last
  // flight ended.
  if (go && origin) go->SetPosition(origin->GetPosition());
  mState = STATE_FLY;
  mStateEndTime = Now() + FLY_SECONDS;
  if (go) go->SetActive(true);
}

void WarheadManager::WarheadFire::OnUpdate() {
  // One call makes at most one transition, so a long frame cannot skip the fall. The fall is timed
  // from the frame that ended the flight: a start at 10.0 first seen past its end at 11.05 lands
  // from 11.45 on.
  if (mState == STATE_FLY && Now() >= mStateEndTime) {
    // The fish has swum on since the record was made, so its live position wins. Land reuses the
    // result to place the explosion.
    if (const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(mFishServerID))
      mFishPos = fish->CurrentPos();
    if (engine::GameObject* go = mGo.Get())
      go->SetPosition(
          ZR_BulletManager::MapBetween(mFishCamera.Get(), mSceneUIEffectCamera.Get(), mFishPos, 0));
    mState = STATE_FALL;
    mStateEndTime = Now() + FALL_SECONDS;
    if (engine::Animator* anim = mEffectWarheadAniCon.Get()) anim->Play("Down", 0, 0);
  } else if (mState == STATE_FALL && Now() >= mStateEndTime) {
    // Landed is not idle: FreeFire cannot hand this flight out again until Land has finished with
    // it and hidden it.
    mState = STATE_LANDED;
    if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  }
}

void WarheadManager::WarheadFire::Hide() {
  mState = STATE_IDLE;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
}

// --- the manager ---

void WarheadManager::ListenPress(engine::GameObject& marker) {
  widgets::UIEventListener::Get(marker).mOnPress = [](engine::GameObject& go, bool pressed) {
    WarheadManager::Instance().OnPressOtherInfo(go, pressed);
  };
}

WarheadManager::WarheadFire* WarheadManager::MakeFire(engine::GameObject& go) {
  // Growing a deque at its end leaves references to its other elements valid, so flights already
  // handed out survive this.
  WarheadFire& fire = mWarheadFires.emplace_back();
  fire.mGo = &go;
  fire.mEffectWarheadAniCon = go.GetComponentInChildren<engine::Animator>(true);
  if (engine::GameObject* texture = go.Find("lashenkongzhi/jiaodukongzhi/Texture"))
    fire.mSprite = texture->GetComponent<widgets::UISprite>();
  // The cameras are copied into the flight here, so Init must set the manager's own before it
  // makes the first flight.
  fire.mFishCamera = mFishCamera.Get();
  fire.mSceneUIEffectCamera = mSceneUIEffectCamera.Get();
  return &fire;
}

void WarheadManager::Init(engine::GameObject* lockingPanel, engine::Camera* sceneUIEffectCamera,
                          engine::Camera* fishCamera, engine::GameObject* firePanel) {
  // Destroys the panels of the previous room, so the ones passed in must not be those still held.
  Clear();
  mGo = lockingPanel;
  // Clear leaves the sound, cannon and marker references alone. They are dropped here so that none
  // outlives its panel when the new one lacks that child.
  msound_bg = nullptr;
  mCannon1 = mCannon2 = nullptr;
  mOthers.clear();
  if (lockingPanel) {
    if (engine::GameObject* sound = lockingPanel->FindDeep("sound_bg")) {
      msound_bg = sound->GetComponent<engine::AudioSource>();
      // Stays inactive until Show has set its volume.
      sound->SetActive(false);
    }
    mCannon1 = lockingPanel->FindChild("Cannon1");
    mCannon2 = lockingPanel->FindChild("Cannon2");
    if (engine::GameObject* others = lockingPanel->FindChild("Others")) {
      // The first marker is also the template that FreeMarker clones; without it no fish can be
      // marked.
      OtherInfo& first = mOthers.emplace_back();
      first.mGo = others;
      first.Hide();
      ListenPress(*others);
    }
  }
  mSceneUIEffectCamera = sceneUIEffectCamera;
  mFishCamera = fishCamera;
  // The seat is read once. The cannon choice in Show and the view test in StartFire use this copy,
  // so the own chair must be known before Init.
  mMyChairID = RoomPlayPhase::Instance().mMyChairID;
  mWarheadFires.clear();
  mWarheadFireGo = firePanel;
  if (firePanel)
    if (engine::GameObject* init = firePanel->FindChild("Init")) MakeFire(*init);
  for (WarheadFire& fire : mWarheadFires) fire.Hide();
  if (lockingPanel) lockingPanel->SetActive(false);
  mState = 0;
}

WarheadManager::OtherInfo* WarheadManager::FreeMarker() {
  for (OtherInfo& marker : mOthers)
    if (!marker.mIsShow) return &marker;
  if (mOthers.empty() || !mOthers.front().mGo) return nullptr;
  // This point is reached only when no marker is hidden, so the template itself is in use and its
  // copy must be hidden before it is handed out.
  engine::GameObject& copy = CloneBeside(*mOthers.front().mGo);
  ListenPress(copy);
  OtherInfo& marker = mOthers.emplace_back();
  marker.mGo = &copy;
  marker.Hide();
  return &marker;
}

void WarheadManager::Show(int itemType, bool guideFlag) {
  // A call while targeting is open changes nothing, not even the item type; Hide has to come
  // first.
  if (mState != 0) return;
  mState = 1;
  if (mIsShowing) return;
  mItemType = itemType;
  mGuideFlag = guideFlag;
  if (engine::AudioSource* sound = msound_bg.Get()) {
    sound->SetVolume(SoundManager::Instance().mSoundVolume);
    sound->GetGameObject().SetActive(true);
  }
  if (engine::GameObject* go = mGo.Get()) go->SetActive(true);
  mIsShowing = true;
  // The lowest bit of the chair picks the picture: chairs 0 and 2 show Cannon1, chairs 1 and 3
  // show Cannon2.
  const bool odd = (mMyChairID & 1) != 0;
  if (engine::GameObject* c1 = mCannon1.Get()) c1->SetActive(!odd);
  if (engine::GameObject* c2 = mCannon2.Get()) c2->SetActive(odd);
  // Hiding them all first returns last time's markers to the pool. With one marker in the pool and
  // three reward fish, the first fish takes it and two clones are made.
  for (OtherInfo& marker : mOthers) marker.Hide();
  for (const ZR_Fish* fish : ZR_FishManager::Instance().FishList()) {
    if (!fish || !IsRewardFish(*fish)) continue;
    if (OtherInfo* marker = FreeMarker()) marker->Show(fish->mServerID, {});
  }
}

void WarheadManager::Hide() {
  // The state is reset even when the panel is not showing. Markers keep theirs, as the next Show
  // hides them.
  mState = 0;
  mGuideFlag = false;
  if (!mIsShowing) return;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  mIsShowing = false;
}

void WarheadManager::OnPressOtherInfo(engine::GameObject& marker, bool pressed) {
  if (!pressed || InterimManager::Instance().mIsShow || mState != 1) return;
  const OtherInfo* found = nullptr;
  for (const OtherInfo& info : mOthers)
    if (info.mGo.Get() == &marker) {
      found = &info;
      break;
    }
  if (!found) return;
  const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(found->mFishID);
  // The fish can vanish between the last update and the press. Targeting then stays open and
  // another fish can be chosen.
  if (!fish) return;
  tagHitFishData hit;
  hit.dwFishObjID = fish->mServerID;
  const engine::Vector3 pos = fish->CurrentPos();
  hit.iPosX = NetWireUnits::ToWirePos(pos.x);
  hit.iPosY = NetWireUnits::ToWirePos(pos.y);
  hit.iPosZ = NetWireUnits::ToWirePos(pos.z);
  RoomSocketManager& socket = RoomSocketManager::Instance();
  if (mItemType != TUTORIAL_ITEM_TYPE) {
    CMD_C_UseItemKillFish cmd;
    cmd.iItemType = mItemType;
    cmd.stHit = hit;
    socket.Request_CMD_C_UseItemKillFish(cmd);
  } else {
    // The tutorial's command carries no item type, and its guide flag is handled right after
    // sending, without waiting for the server's record.
    CMD_C_WarheadGuideKillFish cmd;
    cmd.stHit = hit;
    socket.Request_CMD_C_WarheadGuideKillFish(cmd);
    if (PlayerDataGLOBAL::mPlayerData)
      PlayerDataGLOBAL::PSF_SetFinishWarheadGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag);
  }
  // Leaves targeting, so further presses fail the state test and one opening sends a single
  // request.
  Hide();
}

WarheadManager::WarheadFire* WarheadManager::FreeFire() {
  for (WarheadFire& fire : mWarheadFires)
    if (fire.mState == WarheadFire::STATE_IDLE) return &fire;
  if (mWarheadFires.empty() || !mWarheadFires.front().mGo) return nullptr;
  engine::GameObject& first = *mWarheadFires.front().mGo;
  engine::GameObject& copy = CloneBeside(first);
  // CloneBeside takes over parent and scale but not the position.
  copy.SetLocalPosition(first.GetLocalPosition());
  return MakeFire(copy);
}

void WarheadManager::StartFire(std::uint16_t chair, const tagCatchFishData& data, int itemType,
                               int iconItemType, GLOBAL::Callback callback, const CMD_S_UseItemKillFish* item,
                               const CMD_S_WarheadGuideKillFish* guide) {
  WarheadFire* fire = FreeFire();
  // A missing fish is only logged: the flight goes on to the record's position, so the callback
  // and reward still come.
  if (ZR_Fish* fish = ZR_FishManager::Instance().GetFish(data.dwFishObjID))
    fish->SetWarheadLock();
  else
    GLOBAL::LogError("fish not find! dwFishObjID:" + std::to_string(data.dwFishObjID));
  engine::Vector3 pos{static_cast<float>(data.iPosX), static_cast<float>(data.iPosY),
                      static_cast<float>(data.iPosZ)};
  // Records give positions in the killer's view: the far side of the table sees them turned.
  if ((chair ^ mMyChairID) > 1) {
    pos.x = -pos.x;
    pos.y = -pos.y;
  }
  WarheadFire unseen;
  // Without a flight panel the kill lands at once, so the seat's coins still arrive.
  WarheadFire& target = fire ? *fire : unseen;
  // The record is copied because the flight lands long after this call has returned. Each caller
  // passes exactly one of the two records.
  if (item) target.mUseItemKillFishData = *item;
  if (guide) target.mWarheadGuideKillFishData = *guide;
  target.Show(chair, itemType, iconItemType, data.lReceiveCoin, data.dwFishObjID, pos, mWarheadFireGo.Get(),
              std::move(callback));
  // This flight is not in the pool, so Update would never advance it, and it ends with this call.
  // The explosion then uses the record's position.
  if (!fire) Land(unseen);
}

void WarheadManager::OnCMD_S_UseItemKillFish(const CMD_S_UseItemKillFish& record, GLOBAL::Callback callback) {
  StartFire(record.wChair, record.stCatch, record.iItemType, record.iItemType, std::move(callback), &record,
            nullptr);
}

void WarheadManager::OnCMD_S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& record,
                                                  GLOBAL::Callback callback) {
  StartFire(record.wChair, record.stCatch, TUTORIAL_ITEM_TYPE, TUTORIAL_ICON_ITEM_TYPE, std::move(callback),
            nullptr, &record);
}

// With the constants loaded, an item type other than 0 and 101 to 104 gives -1, which Land takes
// as no turntable to show.
int WarheadManager::TurntableID(int itemType) {
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  if (!c) return 0;
  switch (itemType) {
    case 0:
      return c->Bullet0BigTurntableID;
    case 101:
      return c->Bullet1BigTurntableID;
    case 102:
      return c->Bullet2BigTurntableID;
    case 103:
      return c->Bullet3BigTurntableID;
    case 104:
      return c->Bullet4BigTurntableID;
    default:
      return -1;
  }
}

void WarheadManager::Land(WarheadFire& fire) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (fire.mCallback) {
    GLOBAL::Params list;
    // The receiver gets a different record type for the tutorial, chosen by the item type the
    // flight was started with.
    if (fire.mItemType != TUTORIAL_ITEM_TYPE)
      list.emplace_back(fire.mUseItemKillFishData);
    else
      list.emplace_back(fire.mWarheadGuideKillFishData);
    // The callback may start another kill: it is taken out first.
    GLOBAL::Callback callback = std::move(fire.mCallback);
    // A moved-from callback need not be empty, and a reused flight must not call an old one. The
    // flight itself is still in use below, so the callback must not lead to Clear or Init, which
    // empty the pool.
    fire.mCallback = nullptr;
    callback(list);
  }
  // Comes after the callback, which therefore runs before this kill is applied.
  ZR_FishManager::Instance().KillFish(fire.mFishServerID, 0);
  if (const int id = TurntableID(fire.mItemType); id >= 0) {
    const int coinItemType = phase.mGroundCfg ? phase.mGroundCfg->CoinItemType : 0;
    BigTurntableManager::Instance().Show(id, fire.mChair, phase.mMyChairID, fire.mWarheadScore, coinItemType,
                                         0);
  }
  SoundManager::Instance().PlayWarheadExplosionSound();
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(EXPLOSION_EFFECT);
  if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr) {
    // The template's own scale and rotation are put back after the effect has been parented and
    // placed.
    const engine::Vector3 scale = source->GetLocalScale();
    const engine::Quaternion rotation = source->GetLocalRotation();
    engine::GameObject& effect = engine::Instantiate(*source);
    effect.SetParent(phase.SceneEffectRoot(), false);
    effect.SetPosition(
        ZR_BulletManager::MapBetween(mFishCamera.Get(), phase.SceneEffectCamera(), fire.mFishPos));
    effect.SetLocalScale(scale);
    effect.SetLocalRotation(rotation);
  } else {
    GLOBAL::LogError(std::string(EXPLOSION_EFFECT) + " Not Found!");
  }
  // Comes last, since going idle lets FreeFire reuse the flight. A missing effect asset only costs
  // the picture and still ends here.
  fire.Hide();
}

void WarheadManager::Update() {
  // By index: a callback may add flights.
  for (std::size_t i = 0; i < mWarheadFires.size(); ++i) {
    mWarheadFires[i].OnUpdate();
    if (mWarheadFires[i].mState == WarheadFire::STATE_LANDED) Land(mWarheadFires[i]);
  }
  if (mState != 1) return;
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  for (OtherInfo& marker : mOthers) {
    if (!marker.mIsShow) continue;
    const ZR_Fish* fish = fishes.GetFish(marker.mFishID);
    // Frees the marker for the next reward fish that FishAdd reports.
    if (!fish || fish->IsDead()) {
      marker.Hide();
      continue;
    }
    const engine::Vector3 at = fish->mModel ? fish->mModel->GetPosition() : fish->CurrentPos();
    marker.Show(marker.mFishID,
                ZR_BulletManager::MapBetween(mFishCamera.Get(), mSceneUIEffectCamera.Get(), at, 0));
  }
}

void WarheadManager::FishAdd(ZR_Fish* fish) {
  // No check is made for a marker the fish already has, so a fish must be reported only once and
  // not if Show has already listed it.
  if (!mIsShowing || !fish || !IsRewardFish(*fish)) return;
  if (OtherInfo* marker = FreeMarker()) marker->Show(fish->mServerID, {});
}

void WarheadManager::Clear() {
  if (mGo) engine::Destroy(mGo.Get());
  mGo = nullptr;
  if (mWarheadFireGo) engine::Destroy(mWarheadFireGo.Get());
  mWarheadFireGo = nullptr;
  // Flights still under way are dropped without their callbacks being called.
  mWarheadFires.clear();
  mIsShowing = false;
}

// Closes targeting only: unlike Clear, it keeps the panels, the markers and the running flights.
void WarheadManager::ResetForEnter() {
  mState = 0;
  if (engine::GameObject* go = mGo.Get()) go->SetActive(false);
  mIsShowing = false;
}
