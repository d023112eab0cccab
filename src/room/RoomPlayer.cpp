/*
 * Runs one seat at the fishing table: its balances, cannon, scene object and panel values. A seat
 * is constructed for a chair, filled by Enter, driven by Update, then emptied by Clear or taken
 * apart by Destroy. Server totals are kept apart from amounts still cached for display; the Count
 * methods derive the shown values from both and push them out through RefreshPlayerInfo. The
 * ground and the own chair are read from RoomPlayPhase, so the phase must have set them before a
 * seat is constructed and entered.
 */
#include "room/RoomPlayer.h"

#include <algorithm>
#include <memory>

#include "foundation/SaturatingMath.h"
#include "tables/ZR_GroundCfg.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "rewards/ReliefPaymentWndController.h"
#include "room/PlayerLaserGun.h"
#include "room/ROOM_GLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_SkillLockEffect.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "shop/ShopWndNewController.h"
#include "vip/ChargeGiftWndController.h"
#include "widgets/UIEventListener.h"
#include "widgets/WindowLayers.h"

namespace {

// Puts a new instance of the template under parent with the template's own local position
// and scale and no rotation.
void PlaceUnder(engine::GameObject& obj, engine::GameObject* parent) {
  // Read before SetParent and written back after it, so the template's placement holds whatever
  // the new parent's transform is.
  const engine::Vector3 position = obj.GetLocalPosition();
  const engine::Vector3 scale = obj.GetLocalScale();
  obj.SetParent(parent, false);
  obj.SetLocalPosition(position);
  obj.SetLocalScale(scale);
  obj.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace

namespace {
// The seat objects that stand now (a handful: the table's seats and those being replaced).
// Never destroyed: seats held by singletons may go at process exit, after any static list.
std::vector<RoomPlayer*>& LivePlayers() {
  static auto* live = new std::vector<RoomPlayer*>();
  return *live;
}
// Serials start at 1 and are not reused, so a number kept from a destroyed seat finds nothing in
// Live, even if a new seat stands at the same address.
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

RoomPlayer::RoomPlayer(std::uint16_t chair) : mSerial(NextSerial()) {
  // The show index is worked out here from the own chair of this moment. Enter takes a chair again
  // but does not recompute it.
  mShowIndex = ZR_BulletManager::ChairToIndex(chair, MyChair());
  LivePlayers().push_back(this);
}

// Callbacks handed to windows and listeners capture this together with a weak pointer to mAlive.
// Clearing the flag first turns away one that still manages to lock the pointer during the
// teardown.
RoomPlayer::~RoomPlayer() {
  *mAlive = false;
  auto& live = LivePlayers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

RoomPlayer* RoomPlayer::Live(std::uint64_t serial) {
  for (RoomPlayer* p : LivePlayers())
    if (p->mSerial == serial) return p;
  return nullptr;
}

// Without a current ground a default row is returned, so callers need no null check. The row is
// looked up on each call and follows the phase when the ground changes.
const ZR_GroundCfg& RoomPlayer::Ground() {
  static const ZR_GroundCfg none{};
  const ZR_GroundCfg* row = RoomPlayPhase::Instance().mGroundCfg;
  return row ? *row : none;
}

std::uint16_t RoomPlayer::MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

// Judged by the shown score, not the server total: coins still held in a cache do not count as
// available.
bool RoomPlayer::IsPoChanNow() const { return ROOM_GLOBAL::IsPoChan(mCannonLv, mShowingScore, Ground()); }

// The order of the steps matters: the values come before the cannon, which needs mBaseStyle, and
// the scene object before everything that hangs under it. The level comes after the reset to -1,
// and the root is shown last.
void RoomPlayer::Enter(std::uint16_t chair, std::int64_t curFishCoin, std::int32_t cannonLevel,
                       std::int32_t baseStyle, std::int64_t curDiamondNum, const std::string&,
                       std::uint32_t userID) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const ZR_GroundCfg& ground = Ground();
  const bool mine = chair == phase.mMyChairID;

  // 1. Match values.
  mMatchCoin = mMatchBaseScore = mMatchTimeScore = mMatchVIPScore = 0;
  mMatchCacheScore = mMatchCacheCoin = 0;
  mMatchBulletCoin = 0;
  mIsMatch = GLOBAL::IsMatchGround(phase.mGroundID);
  if (mIsMatch) {
    mMatchBulletCoin = MATCH_BULLET_COIN;
    MatchManager::Instance().GetMatchStartData(phase.mGroundID, mMatchCoin, mMatchBaseScore, mMatchTimeScore,
                                               mMatchVIPScore, mMatchBulletCoin);
    // The start values belong to the own player, so other seats begin at zero. mMatchBulletCoin is
    // left out of the reset and stays set for every seat.
    if (!mine) mMatchCoin = mMatchBaseScore = mMatchTimeScore = mMatchVIPScore = 0;
    RefreshMatchPanel();
  }

  // 2. Plays.
  ResetSeaRover();
  mIsCosting = mIsFreeLotterying = mIsSpecialPlaying = false;

  // 3. Values.
  mChair = chair;
  // Total and shown value may start equal because the caches that separate them are zeroed just
  // below.
  mCurFishCoin = mShowingScore = curFishCoin;
  mCacheCost = 0;
  mBulletCacheScore = mGoldCacheScore = mWarheadCacheScore = mLotteryCacheScore = mDiceCacheScore = 0;
  mMermaidPlayCacheScore = 0;
  // RefreshCannonCoin ignores a level equal to the current one. With -1 here, a seat entered again
  // at its old level, say 5, still gets its coin value computed in step 11.
  mCannonLv = -1;
  mIsController = mine;
  mBaseStyle = ground.GroundType == PEARL_GROUND ? PEARL_STYLE : baseStyle;
  mCurDiamondNum = mShowingDiamond = curDiamondNum;
  mCacheDiamond = 0;
  mUserID = userID;
  mNickName.clear();
  // The name comes from the table's user heads; it stays empty when no head carries this user ID.
  for (const PlayerDataManager::Head& head : PlayerDataManager::Instance().mRoomTagUserInfoHeads)
    if (head && head->dwUserID == userID) {
      mNickName = head->szNickName;
      break;
    }
  mBulletNum = 0;
  mOffLineFlag = false;
  mPoChanFlag = false;

  // 4. Scene object: the seat template of the show index. A seat seated again replaces its
  // old object.
  if (mRoot) engine::Destroy(mRoot.Get());
  // These pointed into the old object's tree. They stay null if the template fails to load, and
  // the steps below test for that.
  mRoot = nullptr;
  mCannonRoot = nullptr;
  mCannonModel = nullptr;
  mCannonModelAnim = nullptr;
  // Template names count from 1: show index 0 loads RoomPlayer1.
  const std::string templateName = "RoomPlayer" + std::to_string(mShowIndex + 1);
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(templateName);
  if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr) {
    engine::GameObject& root = engine::Instantiate(*source);
    root.SetPosition({0, 0, 0});
    root.SetLocalScale({1, 1, 1});
    root.SetLocalEulerAngles({0, 0, 0});
    mRoot = &root;
    mCannonRoot = root.FindChild("Cannon");
  } else {
    GLOBAL::LogError(templateName + " Not Found!");
  }

  // 5. Cannon.
  ShowCannonModel();

  // 6. Fire state.
  mAutoFireFlag = mFireFlag = false;
  mFireLastTime = 0;

  // 7. Fire box of the own seat.
  engine::GameObject* firePanel = mRoot ? mRoot->FindChild("FirePanel") : nullptr;
  if (firePanel) {
    if (mine)
      if (engine::GameObject* box = firePanel->FindChild("FireBox")) {
        // Touches reach only the window layers: the box lies on the lowest one, under every
        // window shown over the table.
        box->SetLayer(widgets::EngineLayerOf(widgets::WINDOW_LAYER_MIN));
        // The handler captures this, and the listener sits on a scene object with a life of its
        // own, so the weak pointer decides whether the seat may still be called.
        std::weak_ptr<bool> alive = mAlive;
        widgets::UIEventListener::Get(*box).mOnPress = [this, alive](engine::GameObject&, bool pressed) {
          if (auto a = alive.lock(); a && *a) OnPressFireBox(pressed);
        };
      }
    firePanel->SetActive(mine);
  }

  // 8. Lock.
  mLockEffecParent = mRoot ? mRoot->FindChild("LockEffectPanel") : nullptr;
  CreateLockEffect();
  SetLockingFishID(NO_FISH);

  // 9. Laser guns.
  engine::GameObject* laserGun = mRoot ? mRoot->FindChild("LaserGun") : nullptr;
  CreateLaserGuns(laserGun);

  // 10. Skills.
  mSkill_AutoLockStatu = 0;
  mSkill_WildStatu = 0;

  // 11. Level.
  RefreshCannonCoin(cannonLevel);

  // 12. Show, with the UI parts at the scale of the scene-UI effect root.
  if (mRoot) {
    mRoot->SetActive(true);
    engine::GameObject* uiRoot = phase.SceneUIEffectRoot();
    const engine::Vector3 scale = uiRoot ? uiRoot->GetLocalScale() : engine::Vector3{1, 1, 1};
    if (engine::GameObject* control = mRoot->FindChild("ControlPanel")) control->SetLocalScale(scale);
    if (firePanel) firePanel->SetLocalScale(scale);
    if (laserGun)
      if (engine::GameObject* info = laserGun->FindChild("UIInfoPanel")) info->SetLocalScale(scale);
  }
}

// The fallback removes no model itself: Enter and S_OnUserDataSync have already dropped the old
// one when they call this.
void RoomPlayer::ShowCannonModel() {
  if (SwapCannonType(mBaseStyle)) return;
  // A skin the table does not know: the default intervals and no model.
  mCannonTypeConfig.reset();
  mFireMinIntervalTime = DEFAULT_FIRE_MIN_INTERVAL;
  mAutoFireIntervalTime = DEFAULT_AUTO_FIRE_INTERVAL;
}

// False means an unknown type, and then nothing has changed. True means the type's configuration
// and intervals are in force, even if no model could be shown because the cannon node or the model
// object is absent.
bool RoomPlayer::SwapCannonType(int cannonType) {
  const ZR_CannonTypeConfig* row = ZR_CannonTypeConfigManager::Instance().GetItem(cannonType);
  if (!row) {
    GLOBAL::LogError("ZR_CannonTypeConfig Not Found!CannonType:" + std::to_string(cannonType));
    return false;
  }
  DestroyCannonModel();
  mCannonTypeConfig = *row;
  mFireMinIntervalTime = mCannonTypeConfig->MinFireIntervalTime;
  mAutoFireIntervalTime = mCannonTypeConfig->AutoFireIntervalTime;
  if (!mCannonRoot) return true;
  engine::GameObject* model = ZR_CannonTypeConfigManager::GetGroundObj(mCannonTypeConfig->CannonType);
  if (!model) return true;
  const engine::Vector3 scale = model->GetLocalScale();
  model->SetName(std::to_string(mCannonTypeConfig->CannonType));
  model->SetParent(mCannonRoot.Get(), false);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalScale(scale);
  // A new model points at 90 degrees, and mCannonAngle is set to match; the angle of the previous
  // model is not carried over.
  model->SetLocalEulerAngles({0, 0, 90});
  mCannonAngle = 90;
  mCannonModel = model;
  // The animator is looked for on the model's first child, not on the model itself; without one
  // mCannonModelAnim is null.
  engine::GameObject* first = model->GetChild(0);
  mCannonModelAnim = first ? first->GetComponent<engine::Animator>() : nullptr;
  return true;
}

void RoomPlayer::DestroyCannonModel() {
  if (mCannonModel) engine::Destroy(mCannonModel.Get());
  mCannonModel = nullptr;
  mCannonModelAnim = nullptr;
}

void RoomPlayer::Update() {
  if (mChair == EMPTY_CHAIR) return;
  UpdateSeaRover();
  UpdateLaserGuns();
  UpdateLockEffect();
  UpdateSkill();
  // Firing comes last, after the laser guns, lock and skills have been updated for this frame, and
  // runs on the seat this client controls.
  if (mIsController) UpdateFire();
}

void RoomPlayer::ZeroValues() {
  mCurFishCoin = mShowingScore = 0;
  mBulletCacheScore = mGoldCacheScore = mWarheadCacheScore = mLotteryCacheScore = 0;
  mCurDiamondNum = mShowingDiamond = mCacheDiamond = mCacheCost = 0;
  mSkill_AutoLockStatu = mSkill_WildStatu = mSkill_ShadowCopyStatu = 0;
  mSkill_AutoLockEndTime = mSkill_WildEndTime = mSkill_ShadowCopyEndTime = 0;
  mSkill_AutoLockID = mSkill_WildID = mSkill_ShadowCopySkillID = 0;
}

// Keeps the scene object, merely hidden, and does not refresh the panels. The empty chair makes
// Update return at once.
void RoomPlayer::Clear() {
  ResetSeaRover();
  ZeroValues();
  mChair = EMPTY_CHAIR;
  mUserID = NO_USER;
  if (mRoot) mRoot->SetActive(false);
}

void RoomPlayer::Destroy() {
  ResetSeaRover();
  ZeroValues();
  mChair = EMPTY_CHAIR;
  mUserID = NO_USER;
  mNickName.clear();
  DestroyLaserGun();
  if (mLockEffect) mLockEffect->Destroy();
  if (mRoot) engine::Destroy(mRoot.Get());
  mRoot = nullptr;
  mCannonRoot = nullptr;
  mCannonModel = nullptr;
  mCannonModelAnim = nullptr;
  mLockEffecParent = nullptr;
  // Runs after the values and the name are emptied, so the panel at this show index is redrawn as
  // an empty chair. False keeps the zero balance from opening the gift window.
  RefreshPlayerInfo(false);
}

// With checkPoChan true the own seat may open the gift window, once per shortage: mPoChanFlag
// latches at the first such call, and a later call with false re-arms it when the shortage is
// over. Other seats just record the state and pass 0 as cost.
void RoomPlayer::RefreshPlayerInfo(bool checkPoChan) {
  const bool poChan = IsPoChanNow();
  const std::uint16_t myChair = MyChair();
  GroundBaseWndController& hud = GroundBaseWndController::Instance();
  if (mChair == myChair || mChair == EMPTY_CHAIR) {
    const std::int64_t cost = RoomPlayPhase::Instance().MyCost() - mCacheCost;
    if (!checkPoChan) {
      if (!poChan) mPoChanFlag = false;
      hud.RefreshPlayerInfo(mShowIndex, mChair, myChair, mNickName, mShowingScore, mShowingDiamond,
                            mCurCannonCoin, mOffLineFlag, poChan, cost);
      return;
    }
    if (poChan && !mPoChanFlag) {
      mPoChanFlag = true;
      // The flag is latched on any ground, but the gift window opens just where the ground's coin
      // is gold.
      if (Ground().CoinItemType == GOLD_ITEM) {
        std::weak_ptr<bool> alive = mAlive;
        ChargeGiftWndController::Instance().ShowWnd([this, alive](const GLOBAL::Params& params) {
          if (auto a = alive.lock(); a && *a) ChargeGiftCallback_Gold(params);
        });
      }
    }
    hud.RefreshPlayerInfo2(mShowIndex, mChair, myChair, mNickName, mShowingScore, mShowingDiamond,
                           mCurCannonCoin, mOffLineFlag, poChan, cost);
    return;
  }
  mPoChanFlag = poChan;
  hud.RefreshPlayerInfo2(mShowIndex, mChair, myChair, mNickName, mShowingScore, mShowingDiamond,
                         mCurCannonCoin, mOffLineFlag, poChan, 0);
}

// The offers form a chain: gift window, gold shop, relief payment. Each step checks again and
// stops once the balance suffices.
void RoomPlayer::ChargeGiftCallback_Gold(const GLOBAL::Params&) {
  if (!IsPoChanNow()) return;
  std::weak_ptr<bool> alive = mAlive;
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold,
                                           [this, alive](const GLOBAL::Params& params) {
                                             if (auto a = alive.lock(); a && *a) ShopCallback_Gold(params);
                                           });
}

void RoomPlayer::ShopCallback_Gold(const GLOBAL::Params&) {
  if (!IsPoChanNow()) return;
  ReliefPaymentWndController::Instance().ShowWnd({});
}

engine::Vector3 RoomPlayer::CannonRootPos() const {
  return mCannonRoot ? mCannonRoot->GetPosition() : engine::Vector3{};
}

void RoomPlayer::SetOffLineFlag(bool flag) {
  mOffLineFlag = flag;
  RefreshPlayerInfo(false);
}

// The total already contains the cached amounts, so they are subtracted: a total of 1000 with 200
// in the gold cache and 50 in the bullet cache shows 750.
void RoomPlayer::CountShowingScore() {
  // The caches hold server amounts that stop at the 64-bit limit: so does the difference.
  std::int64_t shown = mCurFishCoin;
  for (std::int64_t cache :
       {mBulletCacheScore, mGoldCacheScore, mLotteryCacheScore, mWarheadCacheScore, mDiceCacheScore})
    shown = SaturatingSub(shown, cache);
  mShowingScore = shown;
  RefreshPlayerInfo(false);
}

void RoomPlayer::CountShowingDiamond() {
  mShowingDiamond = SaturatingSub(mCurDiamondNum, mCacheDiamond);
  RefreshPlayerInfo(false);
}

// Holds gold back from display. If the total rises from 1000 to 1300 and 300 is cached, 1000 stays
// on show; GoldCacheScore2Showing(100) then brings it to 1100.
void RoomPlayer::AddCacheGold(std::int64_t cacheGold) {
  mGoldCacheScore = SaturatingAdd(mGoldCacheScore, cacheGold);
  CountShowingScore();
}

void RoomPlayer::AddCacheDiamond(std::int64_t cacheDiamond) {
  mCacheDiamond = SaturatingAdd(mCacheDiamond, cacheDiamond);
  CountShowingDiamond();
}

void RoomPlayer::AddCacheCost(std::int64_t cacheCost) {
  mCacheCost += cacheCost;
  // The cost cache is not part of the score; this call serves for the panel refresh, which
  // subtracts mCacheCost from the cost balance.
  CountShowingScore();
}

void RoomPlayer::GoldCacheScore2Showing(std::int64_t turnScore) {
  // Releasing more than is cached stops at 0: 500 against a cache of 300 leaves 0, while the label
  // still shows 500.
  mGoldCacheScore = std::max<std::int64_t>(0, mGoldCacheScore - turnScore);
  GroundBaseWndController::Instance().ShowGetGoldLabel(mChair, turnScore);
  CountShowingScore();
}

void RoomPlayer::DiamondCacheScore2Showing(std::int64_t turnScore) {
  mCacheDiamond = std::max<std::int64_t>(0, mCacheDiamond - turnScore);
  CountShowingDiamond();
}

void RoomPlayer::S_CommonLogic(const CMD_S_CommonLogic&) {
  if (mChair != MyChair()) return;
  // The balances are taken from the player's own item store, not from the record. The caches stay
  // as they are, so amounts held back remain hidden.
  mCurFishCoin = PlayerDataGLOBAL::ItemNum(Ground().CoinItemType);
  CountShowingScore();
  mCurDiamondNum = PlayerDataGLOBAL::ItemNum(DIAMOND_ITEM);
  CountShowingDiamond();
  GroundBaseWndController::Instance().S_CommonLogic();
  GroundBaseFunctionWndController::Instance().RefreshBulletInfo();
}

void RoomPlayer::S_OnUserDataSync(const CMD_S_UserDataSync& cmd) {
  if (cmd.lCurFishCoin != mCurFishCoin) {
    mCurFishCoin = cmd.lCurFishCoin;
    CountShowingScore();
  }
  if (cmd.lCurDiamondNum != mCurDiamondNum) {
    mCurDiamondNum = cmd.lCurDiamondNum;
    CountShowingDiamond();
  }
  // The own seat takes just its balances from this record; its level and style are not overwritten
  // by it.
  if (mChair == MyChair()) return;
  RefreshCannonCoin(cmd.iCannonLevel);
  const std::int32_t style = Ground().GroundType == PEARL_GROUND ? PEARL_STYLE : cmd.iBaseStyle;
  if (cmd.iBaseStyle == mBaseStyle || style == mBaseStyle) return;
  mBaseStyle = style;
  // While the wild skill runs, the new style is recorded but the cannon on show is left alone.
  if (mSkill_WildStatu == 1 || !mCannonRoot) return;
  // Removed before the lookup, so an unknown style leaves the seat without a model, unlike
  // ChangeBaseStyle, which keeps the old one.
  DestroyCannonModel();
  ShowCannonModel();
}

void RoomPlayer::S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) {
  // The coin total is replaced while the diamond count is added to. The shown score follows at the
  // next CountShowingScore.
  mCurFishCoin = cmd.lCurFishCoin;
  if (cmd.tItem.iItemType == DIAMOND_ITEM) {
    mCurDiamondNum += cmd.tItem.iCount;
    CountShowingDiamond();
  }
}

void RoomPlayer::RefreshCannonCoin(std::int32_t level) {
  if (level == mCannonLv) return;
  mCannonLv = level;
  mCurCannonCoin = ROOM_GLOBAL::CannonCoin(level, Ground().GroundType);
  RefreshPlayerInfo(false);
}

void RoomPlayer::ChangeCannonCoin(std::int32_t level) {
  if (mBaseStyle != -1 && mRoot) mRoot->SetActive(true);
  // The type of the cannon in force, which can differ from mBaseStyle when a style was recorded
  // without a swap; the style serves when no configuration is loaded.
  const int cannonType = mCannonTypeConfig ? mCannonTypeConfig->CannonType : mBaseStyle;
  // The seat's last effect of this cannon, while it stands, is shown again from its start; a
  // new one is made only when it has gone (an effect that takes itself away) or the cannon
  // changed, so that the effects of a robot's many changes do not pile up under the cannon.
  engine::GameObject* kept = mCoinChangeEffect.Get();
  // The parent test rejects an effect left under a cannon node that Enter has since replaced.
  if (kept && mCoinChangeEffectType == cannonType && kept->GetParent() == mCannonRoot.Get()) {
    kept->SetActive(false);
    kept->SetActive(true);
  } else if (engine::GameObject* effect = ZR_CannonTypeConfigManager::GetCoinChangeEffectObj(cannonType)) {
    PlaceUnder(*effect, mCannonRoot.Get());
    mCoinChangeEffect = effect;
    mCoinChangeEffectType = cannonType;
  }
  if (mChair == MyChair()) SoundManager::Instance().PlayCannonCoinChangeSound(cannonType);
  // Last, and without effect for an unchanged level, though the effect and sound above have then
  // still played.
  RefreshCannonCoin(level);
}

void RoomPlayer::ChangeBaseStyle(std::int32_t style) {
  mBaseStyle = Ground().GroundType == PEARL_GROUND ? PEARL_STYLE : style;
  if (mSkill_WildStatu == 1) return;
  if (mCannonLv != -1 && mRoot) mRoot->SetActive(true);
  // A style the table lacks keeps the cannon the seat shows.
  SwapCannonType(mBaseStyle);
}
