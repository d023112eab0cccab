// The hooks the layers below the subsystems call: the wiring fills every one of them when the
// program loads, and a hook left unset is a clear no-op (nothing shown, nothing played, a
// question answered "no"), never a crash.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core_global/GlobalFixture.h"
#include "engine/DateTime.h"
#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "foundation/GlobalHooks.h"
#include "foundation/SoundService.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "tables/TableHooks.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishTypeCfg.h"
#include "update/ZR_VersionManager.h"

namespace {

// Empties a hook set for one case and puts the wiring's back afterwards (the standing hooks
// are not cleared by the engine's reset).
template <class T>
class Unset {
 public:
  explicit Unset(T& slot) : mSlot(slot), mSaved(std::move(slot)) { mSlot = T{}; }
  ~Unset() { mSlot = std::move(mSaved); }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;

 private:
  T& mSlot;
  T mSaved;
};

class UnsetHooksTest : public globaltest::GlobalFixture {};

TEST_F(UnsetHooksTest, TheWiringFillsEveryStandingHookWhenTheProgramLoads) {
  const GlobalHooks& g = GlobalHooks::Get();
  for (bool filled : {bool(g.ServerZoneHours), bool(g.GroundRow), bool(g.VIPLevel), bool(g.ClassicCannonLevel),
                      bool(g.IsItemEnough), bool(g.AutoFireFreeSecondForDay), bool(g.UserID),
                      bool(g.PlayerServerTimeStamp), bool(g.RefreshRedPoint), bool(g.ShowFunctionNotOpenTips),
                      bool(g.DiamondNotEnough), bool(g.ShowKickOutTips), bool(g.BackToLogin)})
    EXPECT_TRUE(filled);
  const SoundService::Hooks& s = SoundService::GetHooks();
  EXPECT_TRUE(s.PlayWndSound && s.PlayBulletSound && s.FishSound);
  const TableHooks& t = TableHooks::Get();
  for (bool filled : {bool(t.PooledBulletObj), bool(t.PooledFireObj), bool(t.PooledNetObj), bool(t.ShowVIPWnd),
                      bool(t.ShowShopCannon), bool(t.ShowSignIn7Day), bool(t.ShowRoleTips),
                      bool(t.GroundCoinItemType), bool(t.ShowBigTurntable), bool(t.ShowDeadEffect),
                      bool(t.ShowEnterEffect), bool(t.IdleFishObj), bool(t.FishObjSource)})
    EXPECT_TRUE(filled);
  EXPECT_NE(RoomSocketManager::GetClient(), nullptr);
  const HallSocketManager::Hooks& h = HallSocketManager::GetHooks();
  EXPECT_TRUE(h.LobbyIP && h.LobbyPort && h.UserID && h.DynamicPass);
  EXPECT_TRUE(ZR_VersionManager::GetPackageHooks().ApplySwitches);
}

TEST_F(UnsetHooksTest, TheGlobalFacadeDoesNothingAndAnswersNoWithoutItsHooks) {
  Unset<GlobalHooks> unset(GlobalHooks::Get());
  GLOBAL::RefreshRedPoint();
  GLOBAL::ShowFunctionNotOpenTips();
  GLOBAL::DiamondNotEnough();
  GLOBAL::ShowKickOutTips();
  GLOBAL::LoginOnOtherPlaceCallback(true, nullptr);
  GLOBAL::CopyTextToClipboard("no entry object");  // no entry object either

  // No ground row: neither open nor enterable, and the missing row is reported.
  EXPECT_FALSE(GLOBAL::IsGroundOpen(1));
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(1));
  EXPECT_TRUE(Logged("ZR_GroundCfg Not Found!ID:1"));
  // No allowance: no free time, and saving writes a count of nothing used.
  EXPECT_EQ(GLOBAL::LessFreeTime(), 0);
  GLOBAL::SaveLessFreeTime(100);
  EXPECT_EQ(GLOBAL::LessFreeTime(), 0);
  // No constant table: the server's wall clock is UTC.
  const engine::DateTime t = GLOBAL::ToServerTime(3600000);
  EXPECT_EQ(t.Hour(), 1);
  EXPECT_EQ(GLOBAL::ToTimeSpan(t), 3600000);
}

TEST_F(UnsetHooksTest, SoundsWithoutTheSoundManagerPlayNothing) {
  Unset<SoundService::Hooks> unset(SoundService::GetHooks());
  SoundService::PlayWndSound(SoundService::WndSound::Open2);
  SoundService::PlayBulletSound("boom");
  SoundService::FishSound("laugh");
  GLOBAL::AnswerClosed(nullptr);  // the close sound of a window nobody waits for

  // An answer still reaches the opener.
  bool answered = false;
  GLOBAL::AnswerClosed([&](const GLOBAL::Params& p) { answered = p.empty(); });
  EXPECT_TRUE(answered);
}

TEST_F(UnsetHooksTest, TableHelpersFindNothingAndOpenNothingWithoutTheirHooks) {
  Unset<TableHooks> unset(TableHooks::Get());
  GLOBAL::Callback never = [](const GLOBAL::Params&) { ADD_FAILURE() << "no window was to open"; };
  // VIP, shop and sign-in skins would open a window: without one the skin is not activated.
  EXPECT_FALSE(ZR_CannonTypeConfigManager::GotoActivate(ZR_CannonTypeConfigManager::CANNONTYPE_VIP_STARTID, never));
  EXPECT_FALSE(ZR_CannonTypeConfigManager::GotoActivate(ZR_CannonTypeConfigManager::CANNONTYPE_SHOP_STARTID, never));
  EXPECT_FALSE(ZR_CannonTypeConfigManager::GotoActivate(ZR_CannonTypeConfigManager::CANNONTYPE_SIGNIN_STARTID, never));
  EXPECT_FALSE(ZR_CannonTypeConfigManager::GotoActivate(ZR_CannonTypeConfigManager::CANNONTYPE_CANNONUP_STARTID, never));
  // No pool and no built-in template: no object, no crash.
  EXPECT_EQ(ZR_CannonTypeConfigManager::GetBulletObj(9999), nullptr);
  EXPECT_EQ(ZR_CannonTypeConfigManager::GetFireObj(9999), nullptr);
  EXPECT_EQ(ZR_CannonTypeConfigManager::GetNetObj(9999, true), nullptr);
  // The fish helpers: no effect shown, no fish object.
  EXPECT_FALSE(ZR_FishCfgManager::ShowEnterEffect(1));
  ZR_FishCfgManager::ShowDeadEffect(1, engine::Vector3::Zero());
  ZR_FishCfgManager::ShowBigTurntable(1, 0, 0, 100, 0);
  std::string path;
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishObj(1, false, false, path), nullptr);
}

TEST_F(UnsetHooksTest, TheEntryObjectsServicesAnswerWithoutAnEntryObject) {
  ASSERT_EQ(GameEntry::Instance(), nullptr);
  EXPECT_EQ(GameEntry::CurrentLoginGeneration(), 0u);
  EXPECT_TRUE(GameEntry::IsSessionOf(7));  // no session that could have ended
  GameEntry::SetXEGameStatus(GameEntry::EXEGameStatus::Playing);
  EXPECT_EQ(GameEntry::XEGameStatus(), GameEntry::EXEGameStatus::Playing);
}

}  // namespace
