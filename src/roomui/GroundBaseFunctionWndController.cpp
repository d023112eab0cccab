/*
 * Fills one shared message, mMsg, with room and player figures for the room's base function
 * window, and turns incoming button commands into popups, refreshes and server requests. A refresh
 * resets mMsg, sets its figures and one update flag, and calls Push, which goes through
 * HandleMessage: command 0 reaches the window, the other handled numbers are buttons. ShowWnd has
 * to run first, because nearly all refreshes return while the window is hidden and many also test
 * mEGroundType, which it sets. Boss summons share cool-down fields that ShowWnd loads and
 * PearlBossIn stamps. Replies arrive later, through callbacks or the Success methods, and lead to
 * further refreshes.
 */
#include "roomui/GroundBaseFunctionWndController.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "rewards/LotteryWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/CannonChangeWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "shop/ExchangeWndController.h"
#include "tasks/NoviceTaskWndController.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeGiftWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundBaseFunctionWnd);
constexpr int DIAMOND = static_cast<int>(EItemType::Diamond);

// The comma expression registers the reset during static initialisation and then yields true; the
// bool itself is not read. When the registry runs its resets, the static selection goes back to 1,
// the same default ShowWnd uses for a missing preference.
[[maybe_unused]] const bool kSelectedReset =
    (engine::Registry::AddReset("GroundBaseFunctionWndController.mGemStoneInfoSelectedID",
                                [] { GroundBaseFunctionWndController::mGemStoneInfoSelectedID = 1; }),
     true);

// An id without content gives an empty string, so callers can format the result without testing
// it.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

GroundBaseFunctionWnd& Wnd() { return GroundBaseFunctionWnd::Instance(); }

PlayerData* Player() { return PlayerDataGLOBAL::mPlayerData.get(); }

// Missing player data reads as stage 0, the same value as a player still at the first stage.
int NoviceStage() {
  const PlayerData* player = Player();
  return player ? player->mTaskData.NoviceStage : 0;
}

// Null has two causes: no ground is set, which stays silent, or the ground names a boss row the
// table lacks, which is logged. Callers must stop on null.
const ZR_BossSummonConfig* BossSummonRow() {
  const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
  if (!ground) return nullptr;
  const ZR_BossSummonConfig* row = ZR_BossSummonConfigManager::Instance().GetItem(ground->BossSummonID);
  if (!row)
    GLOBAL::Log(engine::StringFormat::Format("ZR_BossSummonConfig Not Found!BossSummonID:{0}", ground->BossSummonID));
  return row;
}

void CenterTips(int stringID) {
  SystemTipsWndController::Instance().ShowCenterWordTips(GroundBaseFunctionWndController::CENTER_TIPS_SECONDS, stringID);
}

// Reads one callback parameter without throwing. A null list, a short list and a wrong type all
// give nullopt. The type must match exactly, as any_cast does not convert: a value stored as int32
// is not found when asked for as int64.
template <class T>
std::optional<T> ParamAt(const GLOBAL::Params* params, std::size_t index) {
  if (!params || params->size() <= index) return std::nullopt;
  if (const T* value = std::any_cast<T>(&(*params)[index])) return *value;
  return std::nullopt;
}

}  // namespace

GroundBaseFunctionWndController::GroundBaseFunctionWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &Wnd();
}

// --- helpers ---

int GroundBaseFunctionWndController::RoomGroundType() {
  // Taken from the room's current ground row, while mEGroundType is the value handed to ShowWnd.
  // The summon code tests this one and most panel refreshes test the other, so both have to
  // describe the same ground.
  const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
  return ground ? ground->GroundType : 0;
}

std::int64_t GroundBaseFunctionWndController::ServerNow() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

// Without a scene message yet, the answer is false, which keeps summons closed.
bool GroundBaseFunctionWndController::IsClutterStage() {
  const auto& scene = PlayerDataManager::Instance().mSGameScene;
  return scene && scene->enCurGameStage == GS_Clutter;
}

bool GroundBaseFunctionWndController::IsShow() const { return Wnd().IsShow(); }

// Sends mMsg down the same path as an outside message. It must carry command 0 here, or
// HandleMessage would take it for a button. The message is reused, so a refresh has to fill and
// push it before the next one resets it.
void GroundBaseFunctionWndController::Push() {
  mWindow = &Wnd();
  HandleMessage(&mMsg);
}

// --- the stay on a ground ---

void GroundBaseFunctionWndController::ShowWnd(int groundType) {
  // Cleared first because a ground without a boss row skips the block below and would otherwise
  // keep the previous ground's boss and cool-down. With mBossSummonTime at 0 the elapsed time is
  // the whole server clock, so no cool-down holds until a boss entry is recorded.
  mBossSummonFishID = 0;
  mBossSummonFishServerID = 0;
  mBossSummonCDTime = 0;
  mBossSummonTime = 0;
  if (const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg) {
    // Looked up directly and not through BossSummonRow, so entering a ground that has no boss
    // writes no log line.
    if (const ZR_BossSummonConfig* row = ZR_BossSummonConfigManager::Instance().GetItem(ground->BossSummonID)) {
      mBossSummonFishID = row->FishID;
      mBossSummonCDTime = row->CDTime;
    }
  }
  GroundBaseFunctionWndLinks::Instance().ShowGroundGuideWnd(groundType);
  mWindow = &Wnd();
  mWindow->Show();
  // A window still shown (a re-logon enters the room again) does not run its show step: the
  // ping starts again here, or a ping lost with the old link would wait for ever.
  mWindow->ClientPingShow();
  // Set before the refreshes below, several of which compare it and would judge by the previous
  // ground.
  mEGroundType = groundType;
  // The selection is static but reloaded on every entry, so the choice saved by
  // RefreshGemStoneInfo survives a restart. A player without a saved choice starts at 1.
  mGemStoneInfoSelectedID = engine::PlayerPrefs::GetInt(SAVEKEY_HAIDAOCHUAN_SELECTED, 1);
  // The ground type goes out as its own message ahead of all the figures, so the window knows its
  // ground before any panel data arrives.
  mMsg.Reset();
  mMsg.mGroundType = groundType;
  mMsg.updateGroundType = true;
  Push();
  RefreshCannonLevelUpInfo();
  RefreshLotteryInfo();
  RefreshBulletInfo();
  // Both colours are refreshed without a test here. RefreshColorSummon compares the room's ground
  // type with 2 or 7, so at most one of the two calls pushes anything.
  RefreshColorSummonInfo();
  RefreshColorSummonInfo_A();
  RefreshRedPoint();
}

// Second half of the entry, for panels ShowWnd leaves out. The gem stone refresh sends the
// selection ShowWnd loaded and, on ground type 4, writes the same value back to the preferences.
void GroundBaseFunctionWndController::GroundStart() {
  RefreshMyCostInfo();
  RefreshNoviceTaskInfo();
  RefreshGemStoneInfo(mGemStoneInfoSelectedID);
  if (mEGroundType == static_cast<int>(EGroundType::PearlGround))
    GroundBaseFunctionWndLinks::Instance().ShowPearlGroundGuideWnd();
}

// The linked popups are closed whether or not they were opened. The boss fields keep their values;
// the next ShowWnd clears them.
void GroundBaseFunctionWndController::HideWnd() {
  Wnd().Hide();
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  links.HidePearlGroundGuideWnd();
  links.HidePearlExchangeWnd();
  links.HidePearlCannonLevelUpWnd();
  links.HidePearlRecordWnd();
  links.HidePearlSummonSureWnd();
  links.HideMatchGroundWnd();
}

// --- pushes ---

void GroundBaseFunctionWndController::RefreshCannonLevelUpInfo() {
  if (!IsShow() || !GroundBaseFunctionWnd::IsClassicOrMagicHunt(mEGroundType)) return;
  mMsg.Reset();
  // The panel is about the next unlock, so the level sent is one above the owned one: a player at
  // level 4 sees level 5.
  mMsg.mCannonLevelUpInfoCannonLv = PlayerDataGLOBAL::ClassicCannonLevel() + 1;
  mMsg.mCannonLevelUpInfoDiamondNum = PlayerDataGLOBAL::ItemNum(DIAMOND);
  mMsg.updateCannonLevelUpInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshLotteryInfo() {
  if (!IsShow()) return;
  mMsg.Reset();
  // Without player data both lottery figures go out as 0, so the panel is still updated.
  const PlayerData* player = Player();
  mMsg.mLotteryInfoKilledNum = player ? player->mLotteryData.iRewardFishNum : 0;
  mMsg.mLotteryInfoCumulativeNum = player ? player->mLotteryData.lCumulativeNum : 0;
  mMsg.updateLotteryInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshBulletInfo() {
  if (!IsShow()) return;
  mMsg.Reset();
  mMsg.mBulletInfoNum1 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead1);
  mMsg.mBulletInfoNum2 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead2);
  mMsg.mBulletInfoNum3 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead3);
  mMsg.mBulletInfoNum4 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead4);
  mMsg.updateBulletInfo = true;
  Push();
}

// Shared by both colour grounds: ground type 7 with the A card, or type 2 with the plain one.
// BossSummonRow serves as a gate here; when it gives null nothing is pushed and the window keeps
// its last state.
void GroundBaseFunctionWndController::RefreshColorSummon(bool colourA) {
  if (!IsShow() || RoomGroundType() != (colourA ? 7 : 2)) return;
  if (!BossSummonRow()) return;
  const ZR_FishManager& fish = ZR_FishManager::Instance();
  // Clamped at 0, since a start time ahead of the local estimate of the server clock would give a
  // negative elapsed time.
  const std::int64_t elapsed = std::max<std::int64_t>(0, ServerNow() - fish.GetFishStartTime(mBossSummonFishServerID));
  mMsg.Reset();
  mMsg.mColorSummonInfoNum =
      PlayerDataGLOBAL::ItemNum(colourA ? EItemType::Color_A_5SummonCard : EItemType::Color5SummonCard);
  // Active needs three things at once: the clutter stage, a finished cool-down and no living boss
  // of this ground. With a cool-down of 5000 and 4999 elapsed it stays inactive; at 5000 it may
  // open.
  mMsg.mColorSummonInfoActive =
      IsClutterStage() && elapsed >= mBossSummonCDTime && fish.GetFishLiveNum(mBossSummonFishID) < 1;
  (colourA ? mMsg.updateColorSummonInfo_A : mMsg.updateColorSummonInfo) = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshColorSummonInfo() { RefreshColorSummon(false); }
void GroundBaseFunctionWndController::RefreshColorSummonInfo_A() { RefreshColorSummon(true); }

void GroundBaseFunctionWndController::RefreshMyCostInfo() {
  if (!IsShow()) return;
  mMsg.Reset();
  mMsg.mMyCostInfoFinished = false;
  mMsg.mMyCostInfoCurNum = PlayerDataGLOBAL::ItemNum(EItemType::Cost);
  mMsg.mMyCostInfoMaxNum = MY_COST_MAX;
  mMsg.updateMyCostInfo = true;
  Push();
}

// Picks the current task by stage, with a predicate that reports which tasks have had their reward
// taken. No row means nothing is left to show: the figures become 0 and the end flag is set, and
// the finish guide is hidden.
void GroundBaseFunctionWndController::RefreshNoviceTaskInfo() {
  if (!IsShow() || mEGroundType != 1) return;
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetCurNoviceTaskConfig(
      NoviceStage(), [](const ZR_TaskConfig& task) { return PlayerDataGLOBAL::IsNoviceTaskGetted(task.TaskID); });
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  mMsg.Reset();
  if (!row) {
    mMsg.mNoviceTaskInfoCostShowFlag = false;
    mMsg.mNoviceTaskInfoCurProgress = mMsg.mNoviceTaskInfoTargetProgress = mMsg.mNoviceTaskInfoRewardNum = 0;
    mMsg.mNoviceTaskInfoEndFlag = true;
    mMsg.updateNoviceTaskInfo = true;
    Push();
    links.HideFirstNoviceTaskFinishGuide(false);
    return;
  }
  const int taskID = row->TaskID;
  const std::int64_t cur = PlayerDataGLOBAL::NoviceTaskProgress(taskID);
  const std::int64_t target = row->TaskConditionValue;
  mMsg.mNoviceTaskInfoCostShowFlag = true;
  mMsg.mNoviceTaskInfoCurProgress = cur;
  mMsg.mNoviceTaskInfoTargetProgress = target;
  mMsg.mNoviceTaskInfoRewardNum = row->Reward1ItemNum;
  mMsg.mNoviceTaskInfoEndFlag = PlayerDataGLOBAL::IsNoviceTaskAllFinished();
  // Formats straight into the message's own string, which avoids a temporary on each refresh.
  NoviceContentInto(mMsg.mNoviceTaskInfoContent, row->TaskConditionType, cur, target);
  mMsg.updateNoviceTaskInfo = true;
  Push();
  // The first-task guide appears when the target is reached while the stage is still 0. In every
  // other case it is hidden, so a guide left from an earlier refresh does not linger.
  if (cur >= target && NoviceStage() == 0)
    links.ShowFirstNoviceTaskFinishGuide(taskID);
  else
    links.HideFirstNoviceTaskFinishGuide(false);
}

// Returns the same text by value, for callers that have no string to reuse.
std::string GroundBaseFunctionWndController::NoviceContent(int conditionType, std::int64_t curPross,
                                                           std::int64_t targetPross) {
  std::string text;
  NoviceContentInto(text, conditionType, curPross, targetPross);
  return text;
}

void GroundBaseFunctionWndController::NoviceContentInto(std::string& out, int conditionType,
                                                        std::int64_t curPross, std::int64_t targetPross) {
  // The table's text read in place and formatted into the caller's string: every catch
  // refreshes the task's progress.
  auto text = [](int id) -> std::string_view {
    // The view points into the table row, so the row has to stay alive until the formatting is
    // done. An unknown id gives an empty view.
    const ZR_StringCfg* row = ZR_StringCfgManager::Instance().GetItem(id);
    return row ? std::string_view(row->Content_MW) : std::string_view();
  };
  // For this condition the progress and the target are cannon levels, and the text shows the coin
  // value of each level instead of the level number. No clamp is applied.
  if (conditionType == 6) {
    const ZR_CannonLevelConfigManager& levels = ZR_CannonLevelConfigManager::Instance();
    engine::StringFormat::FormatInto(out, text(3233), levels.GetCoin(static_cast<int>(curPross)),
                                     levels.GetCoin(static_cast<int>(targetPross)));
    return;
  }
  // Indexed by condition type minus 12, so the order matters: 12 gives 3232, 13 gives 3234 and 18
  // gives 3239. 3233 is left out because condition 6 uses it.
  static constexpr int kTexts[] = {3232, 3234, 3235, 3236, 3237, 3238, 3239};  // conditions 12 .. 18
  if (conditionType >= 12 && conditionType <= 18) {
    // Progress is capped at the target for display: 25 catches out of 20 read as 20 of 20.
    engine::StringFormat::FormatInto(out, text(kTexts[conditionType - 12]), std::min(curPross, targetPross),
                                     targetPross);
    return;
  }
  // The caller's string is reused, so an unknown condition must empty it or the previous task's
  // text would stay.
  out.clear();
}

void GroundBaseFunctionWndController::RefreshColorInfo(std::int64_t color1, std::int64_t color2, std::int64_t color3,
                                                       std::int64_t color4, std::int64_t color5) {
  if (!IsShow() || mEGroundType != 2) return;
  mMsg.Reset();
  mMsg.mColorInfoCostFlag = true;
  mMsg.mColorInfoNum1 = color1, mMsg.mColorInfoNum2 = color2, mMsg.mColorInfoNum3 = color3;
  mMsg.mColorInfoNum4 = color4, mMsg.mColorInfoNum5 = color5;
  mMsg.updateColorInfo = true;
  Push();
}

// Fills the same five number fields as RefreshColorInfo. The ground type, 7 instead of 2, and the
// update flag are what tell the two apart.
void GroundBaseFunctionWndController::RefreshColorInfo_A(std::int64_t color1, std::int64_t color2,
                                                         std::int64_t color3, std::int64_t color4,
                                                         std::int64_t color5) {
  if (!IsShow() || mEGroundType != 7) return;
  mMsg.Reset();
  mMsg.mColorInfoCostFlag = true;
  mMsg.mColorInfoNum1 = color1, mMsg.mColorInfoNum2 = color2, mMsg.mColorInfoNum3 = color3;
  mMsg.mColorInfoNum4 = color4, mMsg.mColorInfoNum5 = color5;
  mMsg.updateColorInfo_A = true;
  Push();
}

// Pushes the panel's update flag alone, with the three numbers as Reset leaves them. The overload
// below sends real numbers under the same flag.
void GroundBaseFunctionWndController::RefreshRoughInfo() {
  if (!IsShow() || mEGroundType != 3) return;
  mMsg.Reset();
  mMsg.updateRoughInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshRoughInfo(std::int64_t rough1, std::int64_t rough2, std::int64_t rough3) {
  if (!IsShow() || mEGroundType != 3) return;
  mMsg.Reset();
  mMsg.mRoughInfoNum1 = rough1, mMsg.mRoughInfoNum2 = rough2, mMsg.mRoughInfoNum3 = rough3;
  mMsg.updateRoughInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshRoughInfoJackpot(std::int64_t jackpot, std::int64_t time, bool moveFlag) {
  if (!IsShow() || mEGroundType != 3) return;
  mMsg.Reset();
  mMsg.mRoughInfoJackpot = jackpot;
  mMsg.mRoughInfoJackpotTime = time;
  mMsg.mRoughInfoJackpotMoveFlag = moveFlag;
  mMsg.updateRoughtInfoJackpot = true;
  Push();
}

// The guard stands before the assignment, so off ground type 4, or with the window hidden, neither
// the selection nor the saved preference changes. The push comes first and the preference is then
// saved at once, so the next ShowWnd reads this choice back.
void GroundBaseFunctionWndController::RefreshGemStoneInfo(int selectedID) {
  if (!IsShow() || mEGroundType != 4) return;
  mGemStoneInfoSelectedID = selectedID;
  mMsg.Reset();
  mMsg.mGemStoneInfoID = selectedID;
  mMsg.updateGemStoneInfo = true;
  Push();
  engine::PlayerPrefs::SetInt(SAVEKEY_HAIDAOCHUAN_SELECTED, selectedID);
  engine::PlayerPrefs::Save();
}

void GroundBaseFunctionWndController::RefreshGemStoneInfo2(std::int64_t haveNum) {
  if (!IsShow() || mEGroundType != 4) return;
  mMsg.Reset();
  // The amount is sent together with the current selection, so the window can tell which entry it
  // belongs to.
  mMsg.mGemStoneInfoID = mGemStoneInfoSelectedID;
  mMsg.mGemStoneHaveNum = haveNum;
  mMsg.updateGemStoneInfo2 = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshMagicHuntInfo(std::int64_t magicGoldNum) {
  if (!IsShow() || mEGroundType != 11) return;
  mMsg.Reset();
  mMsg.mMagicHuntInfoMyMagicGold = magicGoldNum;
  mMsg.updateMagicHuntInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshPearlExchangeInfo() {
  if (!IsShow() || mEGroundType != 21) return;
  mMsg.Reset();
  mMsg.mPearlSummonInfoNum = PlayerDataGLOBAL::ItemNum(EItemType::PearlBossSummonCard);
  mMsg.updatePearlSummonInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshPearlBossCountDownInfo(float time, std::uint32_t fishServerID) {
  if (!IsShow() || mEGroundType != 21) return;
  mMsg.Reset();
  mMsg.mPearlBossCountDownInfoTime = time;
  mMsg.mPearlBossCountDownInfoFishServerID = fishServerID;
  mMsg.updatePearlBossCountDownInfo = true;
  Push();
}

// There is no test for a shown window here, unlike the other refreshes, so the flag is pushed even
// while the window is hidden.
void GroundBaseFunctionWndController::RefreshAutoInfo(bool flag) {
  mMsg.Reset();
  mMsg.mAutoInfoFlag = flag;
  mMsg.updateAutoInfo = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshChargeGiftInfo() {
  if (!IsShow()) return;
  mMsg.Reset();
  mMsg.updateChargeGiftSuccess = true;
  Push();
}

void GroundBaseFunctionWndController::RefreshRedPoint() {
  if (!IsShow() || !GroundBaseFunctionWnd::IsClassicOrMagicHunt(mEGroundType)) return;
  mMsg.Reset();
  // Null when the table has no level above the owned one; the cannon dot then stays off.
  const ZR_CannonLevelConfig* next =
      ZR_CannonLevelConfigManager::Instance().GetItem(PlayerDataGLOBAL::ClassicCannonLevel() + 1);
  mMsg.mCannonLevelRedPoint = next && PlayerDataGLOBAL::ItemNum(DIAMOND) >= next->OpenConsumeItemNum;
  const PlayerData* player = Player();
  mMsg.mLotteryRedPoint =
      player && player->mLotteryData.iRewardFishNum >= ZR_ConstantConfigManager::Instance().Const()->LotteryNeedFishNum;
  mMsg.mExchangeRedPoint = ExchangeWndController::CheckCostRedPoint();
  mMsg.mTaskRedPoint = false;
  // One claimable task is enough to light the dot, so the loop stops at the first hit. Which check
  // applies depends on the task type, as daily, liveness and main tasks keep separate states.
  if (const std::vector<ZR_TaskConfig>* rows = ZR_TaskConfigManager::Instance().GetAllItem()) {
    for (const ZR_TaskConfig& row : *rows) {
      bool can = false;
      switch (row.TaskType) {
        case 1: can = PlayerDataGLOBAL::IsDayTaskCanGet(row.TaskID); break;
        case 2: can = PlayerDataGLOBAL::IsDayLivenessTaskCanGet(row.TaskID); break;
        case 3: can = PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(row.TaskID); break;
        case 4: can = PlayerDataGLOBAL::IsMainTaskCanGet(row.TaskID); break;
        default: break;  // novice tasks have their own panel
      }
      if (can) {
        mMsg.mTaskRedPoint = true;
        break;
      }
    }
  }
  mMsg.updateRedPoint = true;
  Push();
}

void GroundBaseFunctionWndController::ShowBoxTipsInfo(int cannonLevel) { Wnd().ShowBoxTipsInfo(cannonLevel); }

// Called when the fish in the room change, because the summon button depends on whether the boss
// is alive.
void GroundBaseFunctionWndController::FishChange() {
  if (!IsShow()) return;
  RefreshColorSummonInfo();
  RefreshColorSummonInfo_A();
}

// Records the entry of this ground's boss, and not just on the pearl ground: ColorSummon measures
// its cool-down from mBossSummonTime as well. Other fish, and a boss outside the clutter stage,
// leave the record untouched. Only the countdown display is limited to the pearl ground.
void GroundBaseFunctionWndController::PearlBossIn(int fishID, std::uint32_t serverID) {
  if (!IsShow() || !IsClutterStage() || fishID != mBossSummonFishID) return;
  mBossSummonFishServerID = serverID;
  mBossSummonTime = ZR_FishManager::Instance().GetFishStartTime(serverID);
  if (RoomGroundType() == static_cast<int>(EGroundType::PearlGround))
    RefreshPearlBossCountDownInfo(static_cast<float>(mBossSummonCDTime), serverID);
}

// --- commands ---

void GroundBaseFunctionWndController::HandleMessage(Message* msg) {
  // Takes both messages registered under MSG and those from Push. The command names the panel and
  // arg1 the button in it. Unknown commands and unmatched arg1 values do nothing in most cases,
  // though some handlers give other values a meaning.
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  const int arg1 = msg->arg1;
  switch (msg->cmd) {
    case 0:
      Wnd().SetUpdateMsg(msg);
      break;
    case 2:
      if (arg1 == 1) links.ShowRoomSetupWnd();
      if (arg1 == 2) links.ShowFishShowWnd();
      if (arg1 == 3) links.ShowGroundExitWnd(mEGroundType);
      break;
    case 3:
      OnAutoInfoBtn(arg1);
      break;
    case 4:
      if (arg1 == 1) CannonChangeWndController::Instance().ShowWnd();
      break;
    case 5:
      if (arg1 == 1) ExchangeWndController::Instance().ShowWnd(ExchangeWndController::SheetType::Cost);
      break;
    case 6:
      if (arg1 == 1)
        ChargeGiftWndController::Instance().ShowWnd([](const GLOBAL::Params& params) {
          // The pointer form of any_cast gives null for another type, so an empty list or a value
          // that is not a bool counts as no purchase and the window is not refreshed.
          const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
          if (ok && *ok) GroundBaseFunctionWndController::Instance().RefreshChargeGiftInfo();
        });
      break;
    case 7:
      if (arg1 == 1) TaskWndController::Instance().ShowWnd(1, 0, nullptr);
      break;
    case 8:
      OnWarheadCmd(arg1);
      break;
    case 9:
      RoomBattleTipsWndController::Instance().ShowWnd(RoomGroundType(), nullptr);
      break;
    case 10:
      if (arg1 == 3) LotteryWndController::Instance().ShowWnd();
      break;
    case 11:
      OnColorSummonInfo(arg1);
      break;
    case 12:
    case 13:
    case 14:
    case 20:
    case 26: {
      // Turns the command into the gift box kind: 12, 13, 14, 20 and 26 become 1, 2, 3, 4 and 5.
      // ColorSummon uses kinds 1 and 5 from the same series when summon cards run short, so the
      // two places must agree.
      const int kind = msg->cmd == 12 ? 1 : msg->cmd == 13 ? 2 : msg->cmd == 14 ? 3 : msg->cmd == 20 ? 4 : 5;
      if (arg1 == 1) links.ShowGroundBoxGiftWnd(kind);
      break;
    }
    case 15:
      if (arg1 == 1) links.ShowCostSourceWnd();
      break;
    case 16:
      OnNoviceTaskInfo(arg1);
      break;
    case 17:
    case 28: {
      // Both colour grounds share these buttons; command 28 is the A variant, and the flag selects
      // its popups.
      const bool colourA = msg->cmd == 28;
      if (arg1 == 1) links.ShowColorInfoWnd(colourA);
      if (arg1 == 2) links.ShowColorToplistWnd(colourA);
      if (arg1 == 3) GroundInfoTipsWndController::Instance().ShowWnd(colourA ? 12 : 1, nullptr);
      if (arg1 == 4) links.ShowCostSourceWnd();
      break;
    }
    case 18:
      if (arg1 == 1) links.ShowRoughInfoWnd();
      if (arg1 == 2) links.ShowRoughToplistWnd();
      if (arg1 == 3) GroundInfoTipsWndController::Instance().ShowWnd(3, nullptr);
      break;
    case 19:
      if (arg1 == 1) links.ShowGemStoneInfoWnd(1, mGemStoneInfoSelectedID);
      if (arg1 == 2) OnGemStoneSummon();
      if (arg1 == 3) links.ShowGemStoneInfoWnd(2, mGemStoneInfoSelectedID);
      if (arg1 == 4) links.ShowGemStoneTipsWnd();
      // Steps through the three selections in a ring: 1 to 2, 2 to 3, 3 back to 1. The refresh
      // also stores the new choice.
      if (arg1 == 5) RefreshGemStoneInfo(mGemStoneInfoSelectedID >= 3 ? 1 : mGemStoneInfoSelectedID + 1);
      break;
    case 21:
      if (arg1 == 1) links.ShowMagicHuntTipsWnd();
      if (arg1 == 2 || arg1 == 4) links.ShowMagicHuntToplistWnd();
      if (arg1 == 3) links.ShowMagicGoldExchangeWnd();
      if (arg1 == 5) GroundInfoTipsWndController::Instance().ShowWnd(10, nullptr);
      break;
    case 22:
      if (arg1 == 1) PearlExchangeWndController::Instance().ShowWnd(nullptr);
      break;
    case 23:
      OnPearlSummonInfo(arg1);
      break;
    case 24:
      if (arg1 == 1) links.ShowPearlCannonLevelUpWnd();
      break;
    case 25:
      if (arg1 == 1) links.ShowPearlRecordWnd();
      break;
    case 27:
      OnColorSummonInfo_A(arg1);
      break;
    default:
      break;
  }
}

// Auto fire needs free time left or the player's own right to it. The test covers both directions
// of the switch; once it passes, arg1 1 turns auto fire on and any other value turns it off.
void GroundBaseFunctionWndController::OnAutoInfoBtn(int arg1) {
  if (GLOBAL::LessFreeTime() > 0 || PlayerDataGLOBAL::CanAutoFire())
    RoomPlayPhase::Instance().SetAutoFireFlag(arg1 == 1);
  else
    GroundBaseFunctionWndLinks::Instance().ShowAutoFireFreeEndTipsWnd();
}

void GroundBaseFunctionWndController::OnWarheadCmd(int arg1) {
  if (arg1 < 3 || arg1 > 6) return;
  // Buttons 3 to 6 map to the four warhead types, which relies on their enum values being
  // consecutive. Button 5, for example, gives Warhead1 plus 2, the third type, and the shortage
  // text below uses the same step with an offset of 3.
  const int itemType = static_cast<int>(EItemType::Warhead1) + arg1 - 3;
  if (PlayerDataGLOBAL::ItemNum(itemType) > 0) {
    WarheadManager::Instance().Show(itemType, false);
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(
      GroundBaseFunctionWnd::TEXT_NO_WARHEAD + arg1 - 2,
      [](bool OK, std::shared_ptr<GLOBAL::Params>) {
        if (OK) TaskWndController::Instance().GotoGround(GroundBaseFunctionWnd::MAGIC_HUNT_GROUND_ID, nullptr);
      },
      true, std::make_shared<GLOBAL::Params>(GLOBAL::Params{itemType}));
}

void GroundBaseFunctionWndController::OnNoviceTaskInfo(int arg1) {
  if (arg1 != 1) return;
  // With all novice tasks finished there is nothing to claim or open, so a click just brings the
  // panel up to date.
  if (PlayerDataGLOBAL::IsNoviceTaskAllFinished()) {
    RefreshNoviceTaskInfo();
    return;
  }
  // Runs after a claim or after the task window, whichever branch is taken, and updates both the
  // task panel and the cost figure. It fetches the controller through Instance and captures
  // nothing.
  GLOBAL::Callback after = [](const GLOBAL::Params&) {
    GroundBaseFunctionWndController& self = GroundBaseFunctionWndController::Instance();
    self.RefreshNoviceTaskInfo();
    self.RefreshMyCostInfo();
  };
  if (PlayerDataGLOBAL::IsNoviceTaskCanGet())
    NoviceTaskWndController::Instance().OnGet(std::move(after));
  else
    NoviceTaskWndController::Instance().ShowWnd(std::move(after));
}

// --- summons ---

void GroundBaseFunctionWndController::ColorSummon(bool colourA) {
  if (!IsClutterStage() || RoomGroundType() != (colourA ? 7 : 2)) return;
  // The cool-down counts from the recorded entry of the last boss, also after it has gone.
  if (std::max<std::int64_t>(0, ServerNow() - mBossSummonTime) < mBossSummonCDTime) return;
  // The row supplies the price and the id for the request, so it is read again at the click and
  // not taken from the last refresh.
  const ZR_BossSummonConfig* row = BossSummonRow();
  if (!row) return;
  // A card shortage is tested before the check for a living boss, so a player without cards gets
  // the offer of the gift box even while the boss is on the field. The offer opens kind 5 for the
  // A ground and kind 1 for the other.
  if (PlayerDataGLOBAL::ItemNum(row->Consume1ItemType) < row->Consume1ItemNum) {
    const int kind = colourA ? 5 : 1;
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_SUMMON_CARD_SHORT,
        [kind](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (OK) GroundBaseFunctionWndLinks::Instance().ShowGroundBoxGiftWnd(kind);
        },
        true, nullptr);
    return;
  }
  // Applies to bosses flagged as single: while one is alive the click ends silently and no request
  // goes out.
  if (row->FishOnlyFlag == 1 && ZR_FishManager::Instance().GetFishLiveNum(row->FishID) > 0) return;
  if (!RoomSocketManager::Instance().Request_CMD_C_BossSummon(row->ID, row->Consume1ItemType))
    CenterTips(TEXT_SUMMON_NOT_SENT);
}

void GroundBaseFunctionWndController::OnColorSummonInfo(int arg1) {
  if (arg1 == 1) ColorSummon(false);
}

void GroundBaseFunctionWndController::OnColorSummonInfo_A(int arg1) {
  if (arg1 == 1) ColorSummon(true);
}

// The result flag is ignored. Success or failure, the card count and the button state are read
// afresh.
void GroundBaseFunctionWndController::OnColorSummonInfoSuccess(bool) {
  if (IsShow() && RoomGroundType() == 2) RefreshColorSummonInfo();
}

void GroundBaseFunctionWndController::OnColorSummonInfoSuccess_A(bool) {
  if (IsShow() && RoomGroundType() == 7) RefreshColorSummonInfo_A();
}

void GroundBaseFunctionWndController::OnPearlSummonInfo(int arg1) {
  if (arg1 != 1 || !IsClutterStage() || RoomGroundType() != static_cast<int>(EGroundType::PearlGround)) return;
  // Without the clamp, a start ahead of the server clock would make the remaining time longer than
  // the full cool-down in the tip below.
  const std::int64_t elapsed = std::max<std::int64_t>(0, ServerNow() - mBossSummonTime);
  if (elapsed < mBossSummonCDTime) {
    const std::int64_t left = mBossSummonCDTime - elapsed;
    // Times here are in milliseconds. Adding 999 before the division rounds up, so 1200 left shows
    // 2 seconds, 3000 shows 3, and the tip does not say 0 while the cool-down still runs.
    const std::int64_t seconds = (left + 999) / 1000;  // whole seconds, rounded up
    RoleInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE_SMALL,
                                                  engine::StringFormat::Format(Text(TEXT_SUMMON_COOLING), seconds));
    return;
  }
  const ZR_BossSummonConfig* row = BossSummonRow();
  if (!row) return;
  if (row->FishOnlyFlag == 1 && ZR_FishManager::Instance().GetFishLiveNum(row->FishID) > 0) {
    GLOBAL::Log(engine::StringFormat::Format("场上已有该BOSS，不能召唤！{0}", row->FishID));
    return;
  }
  // The first price is preferred. The second replaces it when the first is not covered and the
  // second is filled in, even if the player cannot pay that one either; the shortage is then
  // reported after the confirmation. With 0 of 1 cards and a second price of 50, the dialog asks
  // for the 50.
  std::int32_t costType = row->Consume1ItemType;
  std::int64_t costNum = row->Consume1ItemNum;
  if (PlayerDataGLOBAL::ItemNum(costType) < costNum && row->Consume2ItemType > 0 && row->Consume2ItemNum >= 1) {
    costType = row->Consume2ItemType;
    costNum = row->Consume2ItemNum;
  }
  // Confirmation comes before anything is sent. The list holds id, cost type and cost amount in
  // that order, as int32, int32 and int64; OnPearlSummonInfoCallback reads them by index and exact
  // type, so a change here must be made there too.
  GroundBaseFunctionWndLinks::Instance().ShowPearlSummonSureWnd(
      [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
        GroundBaseFunctionWndController::Instance().OnPearlSummonInfoCallback(OK, std::move(Params));
      },
      std::make_shared<GLOBAL::Params>(GLOBAL::Params{std::int32_t{row->ID}, costType, costNum}));
}

void GroundBaseFunctionWndController::OnPearlSummonInfoCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  if (!OK) return;
  const std::optional<std::int32_t> id = ParamAt<std::int32_t>(Params.get(), 0);
  const std::optional<std::int32_t> costType = ParamAt<std::int32_t>(Params.get(), 1);
  const std::optional<std::int64_t> costNum = ParamAt<std::int64_t>(Params.get(), 2);
  // One absent or wrongly typed value drops the whole summon, so no request goes out with a
  // guessed price.
  if (!id || !costType || !costNum) return;
  // Counted again here because the stock may have changed while the dialog was open, and because
  // the second price was not checked before.
  if (PlayerDataGLOBAL::ItemNum(*costType) < *costNum) {
    if (*costType == DIAMOND) {
      GLOBAL::DiamondNotEnough();
    } else {
      const std::string name = ZR_ItemTypeConfigManager::GetItemName(*costType, false, false).value_or("");
      RoleInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE_SMALL,
                                                    engine::StringFormat::Format(Text(TEXT_ITEM_SHORT), name));
    }
    return;
  }
  // The cover is raised after a successful send, so a request that could not go out leaves a tip
  // and no cover waiting for an answer.
  if (!RoomSocketManager::Instance().Request_CMD_C_BossSummon(*id, *costType)) {
    CenterTips(TEXT_PEARL_SUMMON_FAILED);
    return;
  }
  // A summon never answered ends with its cover: the cover goes and the summon has failed.
  WaitingWndController::Instance().ShowWnd(WAITING_TIMEOUT, true, [] {
    WaitingWndController::Instance().HideWnd();
    CenterTips(TEXT_PEARL_SUMMON_FAILED);
  });
}

// Ends the wait begun in OnPearlSummonInfoCallback. The cover goes in both outcomes, and a refusal
// adds the failure tip.
void GroundBaseFunctionWndController::OnPearlSummonInfoSuccess(bool success) {
  if (!IsShow() || RoomGroundType() != static_cast<int>(EGroundType::PearlGround)) return;
  WaitingWndController::Instance().HideWnd();
  if (!success) CenterTips(TEXT_PEARL_SUMMON_FAILED);
}

void GroundBaseFunctionWndController::OnGemStoneSummon() {
  // A new ship has to wait until the effects of the earlier ones have finished; this is the one
  // refusal here that the player is told about.
  if (!HaiDaoChuanEffectManager::Instance().IsAllFinished()) {
    RoleInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE_SMALL, std::string(TEXT_SHIP_BUSY));
    return;
  }
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (phase.IsSpecialPlaying(phase.mMyChairID)) return;
  const ZR_SeaRoverConfig* row = ZR_SeaRoverConfigManager::Instance().GetItem(mGemStoneInfoSelectedID);
  if (!row) {
    GLOBAL::Log(engine::StringFormat::Format("ZR_SeaRoverConfig Not Found!mGemStoneInfoSelectedID:{0}",
                                             mGemStoneInfoSelectedID));
    return;
  }
  if (PlayerDataGLOBAL::ItemNum(row->ConsumeItemType) < row->ConsumeItemNum) return;
  // Selections count from 1 and the request from 0, so selection 3 is sent as 2. The row found
  // above shows that the selection exists in the table before the cast narrows it.
  RoomSocketManager::Instance().Request_CMD_C_SearoverSummon(static_cast<std::uint16_t>(mGemStoneInfoSelectedID - 1));
}

// --- the classic cannon unlock ---

void GroundBaseFunctionWndController::OnCannonLevelUpInfoBtn(int arg1) {
  if (arg1 != 3) return;
  // A level below 1 is treated as 1, so the lowest unlock aimed for is level 2; a player at level
  // 4 aims for 5.
  const int target = std::max(PlayerDataGLOBAL::ClassicCannonLevel(), 1) + 1;
  const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(target);
  if (!row) {
    GLOBAL::Log(engine::StringFormat::Format("ZR_CannonLevelConfig Not Found!cannonLv:{0}", target));
    return;
  }
  // A price whose type or amount is 0 counts as free and skips the stock check. The callback uses
  // the same condition before it subtracts.
  if (row->OpenConsumeItemType > 0 && row->OpenConsumeItemNum > 0 &&
      !PlayerDataGLOBAL::IsItemEnough(row->OpenConsumeItemType, row->OpenConsumeItemNum)) {
    // The tip shows what is still lacking, not the full price: with a price of 100 and 30 owned it
    // says 70.
    const std::int64_t missing = row->OpenConsumeItemNum - PlayerDataGLOBAL::ItemNum(row->OpenConsumeItemType);
    RoomBattleTipsWndController::Instance().ShowWndForCannonLvUnLockTips(1, missing, nullptr);
    return;
  }
  // The cover ends when the request is answered, a failure included.
  WaitingWndController::Instance().ShowWnd(WAITING_TIMEOUT, true, nullptr);
  // Sent after the cover is up. The callback hides the cover as its first step, so an answer
  // arriving during this call would otherwise leave a cover raised afterwards.
  SendUpgradeClassic([](const GLOBAL::Params& params) {
    GroundBaseFunctionWndController::Instance().OnCannonLevelUpInfoUnLockCallback(params);
  });
}

void GroundBaseFunctionWndController::OnCannonLevelUpInfoUnLockCallback(const GLOBAL::Params& Params) {
  // Hidden before the reply is read, so an unreadable or failed reply cannot leave the cover
  // standing.
  WaitingWndController::Instance().HideWnd();
  const std::optional<UpgradeClassicReply> reply = ReadUpgradeClassic(Params);
  if (!reply) return;
  // The level comes from the reply, not from the one asked for, so the price taken and the rewards
  // shown fit what was granted.
  const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(reply->CannonLv);
  if (row && row->OpenConsumeItemType > 0 && row->OpenConsumeItemNum > 0)
    PlayerDataGLOBAL::SubItemNum(row->OpenConsumeItemType, row->OpenConsumeItemNum);
  // Rewards and level are stored before the table test below, so player data follows the reply
  // even for a level the table does not know. It also means the room hears of the upgrade after
  // the new level is in place.
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->Rewards);
  if (PlayerData* player = Player()) player->mRoleClassicCannonLevel.iLevel = reply->CannonLv;
  // A level the table does not know has no price: the room is not told of it (its shots would
  // all be refused) and no box is shown.
  if (!row) return;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  CostFlyEffectManager::Instance().ShowCannonUpGoldFlyEffect(phase.mMyChairID);
  phase.CannonLevelUpSuccess();

  const ZR_GroundCfg* ground = phase.mGroundCfg;
  const int coinItem = ground ? ground->CoinItemType : 0;
  // The list built from these has fixed places: the cannon at 0, the four reward slots at 1 to 4
  // and an empty entry at 5. Empty slots are kept, because the call below reads all six by index.
  const std::pair<int, std::int64_t> slots[4] = {{row->OpenReward1ItemType, row->OpenReward1ItemNum},
                                                 {row->OpenReward2ItemType, row->OpenReward2ItemNum},
                                                 {row->OpenReward3ItemType, row->OpenReward3ItemNum},
                                                 {row->OpenReward4ItemType, row->OpenReward4ItemNum}};
  std::vector<ItemBase> items;
  items.emplace_back(static_cast<int>(EItemType::Cannon), row->OpenRewardCannonType);
  bool anyCounts = false;
  // A reward in the ground's own coin is listed with amount 0 and does not count as a reward for
  // choosing the window. A row with 5000 coins and three empty slots therefore opens the plain
  // reward window; one further item with an amount of at least 1 switches to the box.
  for (const auto& [type, num] : slots) {
    const bool coin = type == coinItem;
    if (type >= 1 && num >= 1 && !coin) anyCounts = true;
    items.emplace_back(type, coin ? 0 : num);
  }
  items.emplace_back(0, 0);
  GLOBAL::Callback after = [](const GLOBAL::Params& params) {
    GroundBaseFunctionWndController::Instance().ShowCannonLevelUpRewardCallback(params);
  };
  if (!anyCounts) {
    RewardGettedWndController::Instance().ShowWnd(
        items[0].ItemType, items[0].ItemNum, false, items[1].ItemType, items[1].ItemNum, false, items[2].ItemType,
        items[2].ItemNum, false, items[3].ItemType, items[3].ItemNum, false, items[4].ItemType, items[4].ItemNum,
        false, items[5].ItemType, items[5].ItemNum, false, std::move(after));
  } else {
    GroundBaseFunctionWndLinks::Instance().ShowBoxOpenWnd(items, reply->CannonLv, std::move(after));
  }
}

// Runs after the reward window or the box, so the guides and the new ground notice follow the
// reward display. The notice at the end is called on all ground types.
void GroundBaseFunctionWndController::ShowCannonLevelUpRewardCallback(const GLOBAL::Params&) {
  RefreshNoviceTaskInfo();
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  if (mEGroundType == 1) {
    const PlayerData* player = Player();
    const bool guideDone = player && PlayerDataGLOBAL::PSF_IsFinishWarheadGuide(player->mRoleBaseData.ulStateFlag);
    // At stage 0 with a novice reward waiting, the warhead guide holds back, as
    // RefreshNoviceTaskInfo has a guide of its own for that stage. The level must equal the
    // configured one exactly; a player already above it does not get this guide.
    if ((NoviceStage() != 0 || !PlayerDataGLOBAL::IsNoviceTaskCanGet()) && !guideDone &&
        PlayerDataGLOBAL::ClassicCannonLevel() == ZR_ConstantConfigManager::Instance().Const()->WarheadGuideClassicCannonLevel) {
      // The system info is closed before the guide opens, so the two are not up together.
      Wnd().ForceCloseSystemInfo();
      links.ShowWarheadGuide();
    }
  }
  links.ShowNewGroundOpenWnd();
}
