/*
 * Runs the player's skills from choice to expiry: it picks the best open table row, asks the
 * server, then records the state, the cool-down and the price and tells the room and the caller.
 * Lock, Wild and ShadowCopy begin as soon as the request is sent, while Frost begins in
 * UseSkillForOthers when the server's message arrives. Update must run regularly, as nothing else
 * ends a running skill apart from a reset. Lock is timed on the server clock in milliseconds, the
 * others and the cool-downs on the engine clock in seconds, so their end times can't be compared
 * with each other.
 */
#include "room/SkillManager.h"

#include <string>
#include <vector>

#include "tables/ZR_GroundCfg.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "roomui/GroundBaseWnd.h"

namespace {

float EngineNow() { return static_cast<float>(engine::Time::time()); }
std::int64_t RoomNow() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

int PlayerRoleLevel() {
  const auto& data = PlayerDataGLOBAL::mPlayerData;
  // Without player data the level is 0, which keeps skills with a positive level condition closed.
  return data ? data->mRoleLevel.iLevel : 0;
}

}  // namespace

void SkillManager::ResetStatus() {
  // Only the statuses are reset. The ids, end times and stored callbacks keep their old values, so
  // read an id or end time only while its status is Using.
  mLockStatu = mFrostStatu = mWildStatu = mShadowCopyStatu = ESkillStatus::None;
}

void SkillManager::Initialize() {
  ResetStatus();
  mPublicCDs = {};
}

void SkillManager::Clear() {
  ResetStatus();
  mPublicCDs.clear();
}

void SkillManager::Update() {
  const float now = EngineNow();
  // Lock is compared with the room clock because its end was taken from there. The lines below use
  // the engine clock.
  if (mLockStatu == ESkillStatus::Using && mLockUsingEndTime <= static_cast<float>(RoomNow()))
    mLockStatu = ESkillStatus::None;
  if (mFrostStatu == ESkillStatus::Using && now >= mFrostUsingEndTime) mFrostStatu = ESkillStatus::None;
  if (mWildStatu == ESkillStatus::Using && now >= mWildUsingEndTime) mWildStatu = ESkillStatus::None;
  if (mShadowCopyStatu == ESkillStatus::Using && now >= mShadowCopyUsingEndTime)
    mShadowCopyStatu = ESkillStatus::None;
}

// --- open skills ---

bool SkillManager::IsSkillOpen(const ZR_SkillConfig* cfg) {
  if (!cfg) return false;
  // Only the id is passed on, and the row is fetched again by the overload that does the check.
  return IsSkillOpen(cfg->SkillID, PlayerDataGLOBAL::VIPLevel(), PlayerDataGLOBAL::ClassicCannonLevel(),
                     PlayerRoleLevel());
}

bool SkillManager::IsSkillOpen(int skillID) {
  return IsSkillOpen(ZR_SkillConfigManager::Instance().GetItem(skillID));
}

// Tests the levels it is given, not those of the current player. The limit is inclusive: a
// parameter of 30 opens at level 30. An unknown id is closed, but a row with an unlisted condition
// type is open.
bool SkillManager::IsSkillOpen(int skillID, int vipLevel, int cannonLevel, int roleLevel) {
  const ZR_SkillConfig* cfg = ZR_SkillConfigManager::Instance().GetItem(skillID);
  if (!cfg) return false;
  switch (static_cast<ESkillOpenConditionType>(cfg->OpenConditionType)) {
    case ESkillOpenConditionType::PlayerLevel:
      return roleLevel >= cfg->OpenConditionParam;
    case ESkillOpenConditionType::CannonLevel:
      return cannonLevel >= cfg->OpenConditionParam;
    case ESkillOpenConditionType::VIPLevel:
      return vipLevel >= cfg->OpenConditionParam;
    default:
      return true;
  }
}

// Finds the open row of this type with the highest SkillLevel, or -1. With rows of level 1, 2 and
// 3 opening at role level 1, 10 and 20, role level 12 gets the second. On equal levels the earlier
// row stays, and a row of level 0 is never chosen because the search starts from 0.
int SkillManager::GetOpenSkillID(int skillType, int vipLevel, int cannonLevel, int roleLevel) {
  int best = -1;
  int bestLevel = 0;
  const std::vector<ZR_SkillConfig>* rows = ZR_SkillConfigManager::Instance().GetAllItem();
  if (!rows) return -1;
  for (const ZR_SkillConfig& row : *rows) {
    if (row.SkillType != skillType || !IsSkillOpen(row.SkillID, vipLevel, cannonLevel, roleLevel)) continue;
    if (row.SkillLevel > bestLevel) {
      bestLevel = row.SkillLevel;
      best = row.SkillID;
    }
  }
  return best;
}

int SkillManager::GetOpenSkillID(int skillType) {
  return GetOpenSkillID(skillType, PlayerDataGLOBAL::VIPLevel(), PlayerDataGLOBAL::ClassicCannonLevel(),
                        PlayerRoleLevel());
}

// Prefers the best open row and otherwise takes the first row of the type, open or not. A result
// therefore doesn't mean that the skill may be used; ask IsSkillOpen for that. Null means the
// table has no row of this type.
const ZR_SkillConfig* SkillManager::GetSkillConfig(int skillType) {
  ZR_SkillConfigManager& table = ZR_SkillConfigManager::Instance();
  if (const int id = GetOpenSkillID(skillType); id != -1)
    if (const ZR_SkillConfig* row = table.GetItem(id)) return row;
  if (const std::vector<ZR_SkillConfig>* rows = table.GetAllItem())
    for (const ZR_SkillConfig& row : *rows)
      if (row.SkillType == skillType) return &row;
  return nullptr;
}

// --- cool-downs ---

void SkillManager::AddPublicCD(int cdType, float cdTime) {
  const float end = EngineNow() + cdTime;
  auto it = mPublicCDs.find(cdType);
  if (it == mPublicCDs.end()) {
    mPublicCDs[cdType] = PublicCDInfo{end, cdTime};
    return;
  }
  it->second.Amount = cdTime;
  // A cool-down is extended but never shortened. At time 100 with an end of 110, adding 5 gives
  // 105 and the end stays 110; adding 20 moves it to 120.
  if (end > it->second.EndTime) it->second.EndTime = end;
}

bool SkillManager::IsInPublicCD(int cdType) {
  auto it = mPublicCDs.find(cdType);
  // Entries stay in the map after they run out, so finding one isn't enough. An end equal to the
  // present time counts as over.
  return it != mPublicCDs.end() && it->second.EndTime > EngineNow();
}

const SkillManager::PublicCDInfo* SkillManager::GetPublicCDInfo(int cdType) {
  auto it = mPublicCDs.find(cdType);
  // May return an entry that has already run out, so check its EndTime. The pointer leads into the
  // map and must not be kept past Clear or Initialize.
  return it == mPublicCDs.end() ? nullptr : &it->second;
}

// --- use ---

void SkillManager::Use(ESkillType type, GLOBAL::Callback& stored, GLOBAL::Callback callback,
                       int consumeType) {
  const int skillType = static_cast<int>(type);
  // Stored before the outcome is known, so a refused use replaces the earlier callback too.
  stored = callback;
  // Without an open skill the id is -1. The price lines and the test below all allow for a missing
  // row, and in that case no request is sent. A consumeType of 1 picks the first price and any
  // other value the second.
  const int id = GetOpenSkillID(skillType);
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(id);
  const int priceType = !row ? 0 : consumeType == 1 ? row->ConsumeItem1Type : row->ConsumeItem2Type;
  const std::int64_t priceNum = !row ? 0 : consumeType == 1 ? row->ConsumeItem1Num : row->ConsumeItem2Num;
  // The request goes first: a use the server never hears of must cost nothing and start nothing.
  if (!row || !RoomSocketManager::Instance().Request_CMD_C_UseSkill(row->SkillID, priceType)) {
    GLOBAL::LogError("SkillManager: skill " + std::to_string(id) + " not used");
    // Callbacks get four values in this order: success, skill type, price item, price count.
    // std::any demands the exact type, so the count must be read as std::int64_t, which is why the
    // zero is written that way here.
    if (callback) callback({std::any(false), std::any(skillType), std::any(0), std::any(std::int64_t{0})});
    return;
  }
  switch (type) {
    case ESkillType::Lock:
      mLockStatu = ESkillStatus::Using;
      mLockUsingID = row->SkillID;
      mLockUsingEndTime = static_cast<float>(RoomNow() + std::int64_t{row->ActionTime} * 1000);
      mLockLockFishID = NO_FISH;
      break;
    case ESkillType::Wild:
      mWildStatu = ESkillStatus::Using;
      // The row is copied, so the running skill holds no pointer into the table.
      mWildUsingSkillConfig = *row;
      // Emptied first, so that a cannon type without a row leaves no cannon from an earlier Wild
      // behind.
      mWildUsingCannonTypeConfig.reset();
      if (const ZR_CannonTypeConfig* cannon = ZR_CannonTypeConfigManager::Instance().GetItem(row->CannonType))
        mWildUsingCannonTypeConfig = *cannon;
      mWildUsingID = row->SkillID;
      mWildUsingEndTime = EngineNow() + static_cast<float>(row->ActionTime);
      mWildLockFishID = NO_FISH;
      break;
    case ESkillType::ShadowCopy:
      mShadowCopyStatu = ESkillStatus::Using;
      mShadowCopyUsingSkillConfig = *row;
      mShadowCopyUsingID = row->SkillID;
      mShadowCopyUsingEndTime = EngineNow() + static_cast<float>(row->ActionTime);
      break;
    case ESkillType::Frost:
      break;  // frost starts with the echo
  }
  // Shared by all four types, so Frost pays and starts its cool-down now although its effect still
  // waits for the server.
  AddPublicCD(row->PublicCDType, static_cast<float>(row->PublicCDTime));
  // Must come before phase.C_UseSkill: RoomPlayer::C_UseSkill copies the store's diamond count to
  // the seat and would otherwise show the amount from before the payment.
  PlayerDataGLOBAL::SubItemNum(priceType, priceNum);
  if (callback) callback({std::any(true), std::any(skillType), std::any(priceType), std::any(priceNum)});
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (type != ESkillType::Frost) phase.C_UseSkill(row->SkillID);
  const bool novice = phase.mGroundCfg && phase.mGroundCfg->GroundType == NOVICE_GROUND;
  // On the novice ground a lock is used without the effect. Everything else has been done by this
  // point.
  if (type == ESkillType::Lock && novice) return;
  // The lowest bit of the chair picks the root, so chairs 0 and 2 use root 0 and chairs 1 and 3
  // root 1.
  ZR_FishDeadEffectManager::Instance().ShowSkillUseEffect(
      phase.mMyChairID, skillType, GroundBaseWnd::Instance().SkillUseRoot(phase.mMyChairID & 1));
}

// Each of these four wrappers pairs a type with its own callback slot, so using one skill doesn't
// replace the callback stored for another.
void SkillManager::UseLock(GLOBAL::Callback callback, int consumeType) {
  Use(ESkillType::Lock, mUseLockCallback, std::move(callback), consumeType);
}
void SkillManager::UseFrost(GLOBAL::Callback callback, int consumeType) {
  Use(ESkillType::Frost, mUseFrostCallback, std::move(callback), consumeType);
}
void SkillManager::UseWild(GLOBAL::Callback callback, int consumeType) {
  Use(ESkillType::Wild, mUseWildCallback, std::move(callback), consumeType);
}
void SkillManager::UseShadowCopy(GLOBAL::Callback callback, int consumeType) {
  Use(ESkillType::ShadowCopy, mUseShadowCopyCallback, std::move(callback), consumeType);
}

void SkillManager::UseSkillForOthers(std::uint16_t /*chair*/, std::int32_t skillID, std::int64_t bornTime) {
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(skillID);
  // Despite the name, RoomPlayer::S_UseSkill calls this for the player's own frost as well. Any
  // other skill type is ignored.
  if (!row || row->SkillType != static_cast<int>(ESkillType::Frost)) return;
  // The effect is found by skill id, id 12 giving a path that ends in Ef_Ice_12, so a new frost
  // skill needs a template of that name.
  const std::string path = engine::StringFormat::Format("OldEffects/Ef_Ice/Ef_Ice_{0}", {skillID});
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(path);
  if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr)
    engine::Instantiate(*source);
  else
    GLOBAL::LogError(path + " Not Found!");
  // The buff and the status are set even if the effect failed to load, so a missing template costs
  // only the picture. The buff gets the birth time from the message, while the status runs from
  // now: an ActionTime of 10 handled at engine time 50 ends at 60.
  ZR_BuffManager::Instance().AddBuff(row->Param, bornTime);
  mFrostStatu = ESkillStatus::Using;
  mFrostUsingID = skillID;
  mFrostUsingEndTime = EngineNow() + static_cast<float>(row->ActionTime);
}
