// The seat's skills, its lock aim line and its cannon level steps.

#include <memory>
#include <string>

#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ROOM_GLOBAL.h"
#include "room/RoomPlayer.h"
#include "room/SkillManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/ZR_SkillLockEffect.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWnd.h"
#include "roomui/GroundBaseWndController.h"

namespace {

std::int64_t RoomNow() { return ZR_ServerTimeManager::Instance().CurServerTime(); }
// The room clock runs in milliseconds and ActionTime in seconds, hence the factor 1000. ActionTime
// is widened to 64 bits before the multiplication, so a long duration can't overflow an int: 10
// seconds used at clock 5000 ends at 15000.
std::int64_t EndOf(const ZR_SkillConfig& row) { return RoomNow() + std::int64_t{row.ActionTime} * 1000; }

}  // namespace

// --- skills ---

void RoomPlayer::C_UseSkill(std::int32_t skillID) {
  // An unknown skill id leaves the seat untouched, including its diamonds.
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(skillID);
  if (!row) return;
  // Types without a case here, frost among them, set no status but still reach the diamond refresh
  // below the switch.
  switch (static_cast<ESkillType>(row->SkillType)) {
    case ESkillType::ShadowCopy:
      mSkill_ShadowCopyStatu = 1;
      mSkill_ShadowCopyEndTime = EndOf(*row);
      mSkill_ShadowCopySkillID = skillID;
      break;
    case ESkillType::Wild:
      mFireFlag = false;
      mSkill_WildStatu = 1;
      mSkill_WildEndTime = EndOf(*row);
      mSkill_WildID = skillID;
      // The cannon of the skill row only covers the seat's own style for a while. mBaseStyle is
      // not written here, and UpdateSkill goes back to it when the time is up.
      SwapCannonType(row->CannonType);
      // Wild drops the current target, while the Lock case below leaves it as it is.
      SetLockingFishID(NO_FISH);
      break;
    case ESkillType::Lock:
      mFireFlag = false;
      mSkill_AutoLockStatu = 1;
      mSkill_AutoLockEndTime = EndOf(*row);
      mSkill_AutoLockID = skillID;
      break;
    default:
      break;
  }
  // The price left the item store at use: the seat shows the store's diamonds.
  mCurDiamondNum = PlayerDataGLOBAL::ItemNum(DIAMOND_ITEM);
  CountShowingDiamond();
}

// Applies a skill use reported by the server to this seat. For the player's own seat it writes the
// same fields as C_UseSkill, so the end time is counted anew from the moment the message is
// handled.
void RoomPlayer::S_UseSkill(const CMD_S_UseSkill& cmd) {
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(cmd.iSkillID);
  if (!row) return;
  const bool other = mChair != MyChair();
  if (other) {
    // -1 stands for "not paid in diamonds", so a price of 0 still counts as paid. The first price
    // is tested before the second: with diamonds only as the second price, at 20, a seat showing
    // 100 goes to 80. The player's own seat skips this, as its count is read from the item store
    // instead.
    std::int64_t paid = -1;
    if (cmd.iConsumeItemType == row->ConsumeItem1Type && cmd.iConsumeItemType == DIAMOND_ITEM)
      paid = row->ConsumeItem1Num;
    else if (cmd.iConsumeItemType == DIAMOND_ITEM && cmd.iConsumeItemType == row->ConsumeItem2Type)
      paid = row->ConsumeItem2Num;
    if (paid >= 0) {
      mCurDiamondNum -= paid;
      CountShowingDiamond();
    }
  }
  ZR_FishDeadEffectManager& effects = ZR_FishDeadEffectManager::Instance();
  switch (static_cast<ESkillType>(row->SkillType)) {
    case ESkillType::Lock:
      mFireFlag = false;
      mSkill_AutoLockStatu = 1;
      mSkill_AutoLockEndTime = EndOf(*row);
      mSkill_AutoLockID = cmd.iSkillID;
      break;
    case ESkillType::Frost:
      // Frost sets nothing on the seat, since its state is kept once in SkillManager. This runs
      // for the player's own seat too, and must: SkillManager::Use starts no frost itself.
      SkillManager::Instance().UseSkillForOthers(cmd.wChair, cmd.iSkillID, cmd.lBornTime);
      break;
    case ESkillType::Wild:
      mFireFlag = false;
      mSkill_WildStatu = 1;
      mSkill_WildEndTime = EndOf(*row);
      mSkill_WildID = cmd.iSkillID;
      SwapCannonType(row->CannonType);
      SetLockingFishID(NO_FISH);
      // Wild shows its effect here and returns, so the shared call after the switch doesn't show
      // it a second time.
      if (other)
        effects.ShowSkillUseEffect(mChair, row->SkillType,
                                   GroundBaseWnd::Instance().SkillUseRoot(mShowIndex));
      return;
    case ESkillType::ShadowCopy:
      mSkill_ShadowCopyStatu = 1;
      mSkill_ShadowCopyEndTime = EndOf(*row);
      mSkill_ShadowCopySkillID = cmd.iSkillID;
      break;
    default:
      return;
  }
  // The player's own effect comes from SkillManager::Use at the moment of use, so showing it here
  // as well would double it.
  if (other)
    effects.ShowSkillUseEffect(mChair, row->SkillType, GroundBaseWnd::Instance().SkillUseRoot(mShowIndex));
}

// Ends each running skill once the room clock reaches its end time, which itself already counts as
// over. The three are independent and may run together. The end times are left standing, because
// they are read only while the matching status is 1.
void RoomPlayer::UpdateSkill() {
  const std::int64_t now = RoomNow();
  if (mSkill_WildStatu == 1 && now >= mSkill_WildEndTime) {
    mSkill_WildStatu = 0;
    mSkill_WildID = 0;
    // Undoes the SwapCannonType made when Wild began.
    ChangeBaseStyle(mBaseStyle);
  }
  if (mSkill_AutoLockStatu == 1 && now >= mSkill_AutoLockEndTime) {
    mSkill_AutoLockStatu = 0;
    mSkill_AutoLockID = 0;
  }
  if (mSkill_ShadowCopyStatu == 1 && now >= mSkill_ShadowCopyEndTime) {
    mSkill_ShadowCopyStatu = 0;
    mSkill_ShadowCopySkillID = 0;
  }
}

// --- the lock aim line ---

void RoomPlayer::CreateLockEffect() {
  // The old effect is told to destroy itself while it still exists, as the assignment below
  // deletes the object.
  if (mLockEffect) mLockEffect->Destroy();
  mLockEffect = std::make_unique<ZR_SkillLockEffect>();
}

void RoomPlayer::ShowLockLine(engine::Vector3 from, engine::Vector3 to, float angle) {
  // The effect is made on first show. HideLockLine never makes one, so hiding before any line was
  // shown does nothing.
  if (!mLockEffect) CreateLockEffect();
  mLockEffect->Show(mChair, from, to, angle, mLockEffecParent.Get());
}

void RoomPlayer::HideLockLine() {
  if (mLockEffect) mLockEffect->Hide();
}

// --- cannon level steps ---

void RoomPlayer::CannonLevelChange(bool addOrSub) {
  // Steps one level up or down within the limits of the current ground. A closed level is still
  // shown on the seat, but it is not requested from the server.
  const ZR_GroundCfg& ground = Ground();
  const int level = addOrSub ? ROOM_GLOBAL::NextCannonLevel(mCannonLv, ground.MinCannonLevel,
                                                            ground.MaxCannonLevel, ground.GroundType)
                             : ROOM_GLOBAL::FontCannonLevel(mCannonLv, ground.MinCannonLevel,
                                                            ground.MaxCannonLevel, ground.GroundType);
  const bool open = ROOM_GLOBAL::IsCannonLvOpen(level, ground.GroundType);
  if (open) {
    RoomSocketManager::Instance().Request_CMD_C_CannonLevel(level);
  } else {
    // On a closed level both firing flags go off and the auto-fire display is refreshed, so the
    // seat doesn't go on firing by itself.
    GroundBaseFunctionWndController::Instance().RefreshAutoInfo(false);
    mAutoFireFlag = false;
    mFireFlag = false;
  }
  // The seat shows the new level at once, without waiting for the server's answer. The unlock mark
  // after it concerns the player's own seat alone, and its second argument is true when the level
  // is closed.
  ChangeCannonCoin(level);
  if (mChair == MyChair()) GroundBaseWndController::Instance().RefreshPaoTaiWeiJieSuo(mShowIndex, !open);
}

void RoomPlayer::CannonLevelUpSuccess() {
  static constexpr const char* LEVEL_UP_EFFECT = "Cannon/Effects/PaoTaiShenJi";
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(LEVEL_UP_EFFECT);
  if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr) {
    engine::GameObject& effect = engine::Instantiate(*source);
    // Position and scale are read before the effect gets its new parent and written back after, so
    // it keeps the template's local placement under the cannon root. The rotation is reset instead
    // of kept.
    const engine::Vector3 position = effect.GetLocalPosition();
    const engine::Vector3 scale = effect.GetLocalScale();
    effect.SetParent(mCannonRoot.Get(), false);
    effect.SetLocalPosition(position);
    effect.SetLocalScale(scale);
    effect.SetLocalEulerAngles({0, 0, 0});
  } else {
    // A missing effect is only logged, and the level change below still goes ahead.
    GLOBAL::LogError(std::string(LEVEL_UP_EFFECT) + " Not Found!");
  }
  const ZR_GroundCfg& ground = Ground();
  // Filled in by IsCannonLvInGround. When that returns false nothing is requested and the seat
  // keeps its level, though the effect has already been shown.
  int level = 0;
  if (!ROOM_GLOBAL::IsCannonLvInGround(ground.MinCannonLevel, ground.MaxCannonLevel, ground.GroundType,
                                       level))
    return;
  RoomSocketManager::Instance().Request_CMD_C_CannonLevel(level);
  ChangeCannonCoin(level);
  if (mChair != MyChair()) return;
  GroundBaseWndController::Instance().RefreshPaoTaiWeiJieSuo(
      mShowIndex, !ROOM_GLOBAL::IsCannonLvOpen(level, ground.GroundType));
  GroundBaseFunctionWndController::Instance().ShowBoxTipsInfo(0);
}

void RoomPlayer::CancelUnLockCannonLevel() {
  // Leaves a level that is shown but not open by taking one ordinary step down, so the request,
  // the flags and the unlock mark are handled in CannonLevelChange.
  if (!ROOM_GLOBAL::IsCannonLvOpen(mCannonLv, Ground().GroundType)) CannonLevelChange(false);
}

void RoomPlayer::RobotChangeCannonIndex() {
  const ZR_GroundCfg& ground = Ground();
  // Robots step by plain increments rather than through NextCannonLevel, and start again from the
  // ground's minimum at the top. The request carries this seat's chair, because the level isn't
  // meant for the player's own seat.
  int level = mCannonLv + 1;
  if (level >= ground.MaxCannonLevel) level = ground.MinCannonLevel;
  RoomSocketManager::Instance().Request_CMD_C_Robot_CannonLevel(mChair, level);
  ChangeCannonCoin(level);
}
