// The room base's special plays (laser, dice, mermaid, mysterious turntable and box), boss
// summons, level-ups, seat resyncs, the online-time reward and the in-room lottery.

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "engine/Task.h"
#include "fx/BigTurntableManager.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "minigames/MysteriousturntableWndController.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleLevelUpWndController.h"
#include "rewards/LotteryWndController.h"
#include "room/AbstractBaseRoom.h"
#include "room/OnGameRewardManager.h"
#include "room/RobotManager.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"

namespace {

// These numbers are compared with iSpecialPlayType from the server, so they must stay in step with
// the protocol. SeaRover has no case in S_GetSpecialPlay: the award only marks the seat there, and
// the play itself begins in S_SeaRoverStart.
enum ESpecialPlayType {
  LaserGun = 1,
  Dice = 2,
  Mermaid = 3,
  SeaRover = 4,
  MysteriousTurntable = 5,
  MysteriousBox = 6,
};

constexpr int DICE_TURNTABLE = 31;
constexpr int MERMAID_TURNTABLE = 32;
// Added to the message's wIndex to pick the turntable, so wIndex 2 gives turntable 39. The box
// results use the same base.
constexpr int MYSTERIOUS_TURNTABLE_BASE = 37;
constexpr float MERMAID_TURNTABLE_DELAY = 8;
constexpr float DICE_FINISH_DELAY = 3;
// A bet type, compared with iBetType, while DICE_WIN and DICE_LOSE are results compared with
// iBetResult.
constexpr int DICE_TAKE = 0;
constexpr int DICE_WIN = 1;
constexpr int DICE_LOSE = 2;
constexpr int DIAMOND_ITEM = 2;

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

int CoinItemType() {
  const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
  return ground ? ground->CoinItemType : 0;
}

// The cast is exact: any_cast gives null when the stored type differs at all, so an int stored
// where an int64_t is read counts as missing. Whoever fills a Params list must match the reader's
// types. The result points into data and lives no longer than it.
template <class T>
const T* ParamAt(const GLOBAL::Params& data, std::size_t i) {
  return i < data.size() ? std::any_cast<T>(&data[i]) : nullptr;
}

struct Reward {
  int type = 0;
  std::int64_t count = 0;
};

// Another seat's result on the big turntable: two rewards or one, none when the first is empty.
void ShowRewards(int id, std::uint16_t chair, const std::vector<Reward>& rewards) {
  if (rewards.empty()) return;
  BigTurntableManager& turntables = BigTurntableManager::Instance();
  if (rewards.size() > 1)
    turntables.ShowFor2Reward(id, chair, MyChair(), rewards[0].count, rewards[1].count, rewards[0].type,
                              rewards[1].type, 0);
  else
    turntables.Show(id, chair, MyChair(), rewards[0].count, rewards[0].type, 0);
}

}  // namespace

// --- the award ---

void BaseRoom::S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  const bool mine = cmd.wChair == MyChair();
  // Set whatever the play type, even one without a case below. DiceFinish, the two mermaid
  // finishes, the turntable and box ends and S_SeaRoverEnd clear it again; a new play needs such
  // an end, or its seat stays marked.
  seat->mIsSpecialPlaying = true;
  if (mine) WarheadManager::Instance().Hide();
  switch (cmd.iSpecialPlayType) {
    case LaserGun:
      seat->StartLaserGun(cmd);
      break;
    case Dice:
      // The own seat gets the dice window. For a robot's seat this client sends the bet itself and
      // takes the coins at once instead of playing on. Other seats wait for S_DiceFish_Bet.
      if (mine)
        DiceWndController::Instance().ShowWnd(cmd.stCatch.lReceiveCoin, 1, cmd.DiceNumber());
      else if (RobotManager::Instance().IsRobot(cmd.wChair))
        RoomSocketManager::Instance().Request_CMD_C_Robot_DiceFish_Bet(cmd.wChair, DICE_TAKE);
      break;
    case Mermaid:
      if (mine)
        MermaidPlayWndController::Instance().ShowWnd(cmd);
      else
        BigTurntableManager::Instance().Show(MERMAID_TURNTABLE, cmd.wChair, MyChair(),
                                             cmd.stCatch.lReceiveCoin, CoinItemType(),
                                             MERMAID_TURNTABLE_DELAY);
      break;
    case MysteriousTurntable:
      if (mine) {
        // Set first, so the window already has its base number when ShowWnd runs.
        MysteriousturntableWndController::Instance().mBaseNum = cmd.lSpecialPlayParam2;
        MysteriousturntableWndController::Instance().ShowWnd();
      }
      break;
    case MysteriousBox:
      if (mine) MysteriousBoxWndController::Instance().ShowWnd(cmd.BoxOpenSeconds(), cmd.lSpecialPlayParam2);
      break;
    default:
      break;
  }
}

// --- dice ---

void BaseRoom::S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd) {
  // Three cases end the play: the coins are taken, the last allowed bet is won, or a bet is lost.
  // A win with bets left pays nothing yet and leaves the seat marked as playing.
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  const bool mine = cmd.wChair == MyChair();
  const int coinItem = CoinItemType();
  const int maxCount = ZR_ConstantConfigManager::Instance().Const()->MaxDiceCount;
  if (cmd.iBetType == DICE_TAKE) {
    if (mine) PlayerDataGLOBAL::AddItemNum(coinItem, cmd.lBetValue, false);
    seat->mDiceCacheScore = SaturatingAdd(seat->mDiceCacheScore, cmd.lBetValue);
    // The coins count in mCurFishCoin at once and are also held in mDiceCacheScore until
    // DiceFinish takes them out and has the shown score recounted.
    seat->mCurFishCoin = SaturatingAdd(seat->mCurFishCoin, cmd.lBetValue);
    DiceFinish({cmd.wChair, cmd.lBetValue});
  } else if (SaturatingAdd(cmd.iBetCount, 1) >= maxCount && cmd.iBetResult == DICE_WIN) {
    // With a MaxDiceCount of 5, a win at iBetCount 4 lands here, since 4 + 1 reaches 5. An
    // lBetValue of 100 then pays 200.
    const std::int64_t reward = SaturatingAdd(cmd.lBetValue, cmd.lBetValue);
    seat->mDiceCacheScore = SaturatingAdd(seat->mDiceCacheScore, reward);
    seat->mCurFishCoin = SaturatingAdd(seat->mCurFishCoin, reward);
    // The store takes what the seat takes, so the two agree until the server's next count.
    if (mine) PlayerDataGLOBAL::AddItemNum(coinItem, reward, false);
    if (GameEntry* main = GameEntry::Instance())
      main->StartInnerTask(DiceFinishAsync(DICE_FINISH_DELAY, cmd.wChair, reward));
  } else if (cmd.iBetResult == DICE_LOSE) {
    if (mine) {
      if (GameEntry* main = GameEntry::Instance())
        main->StartInnerTask(DiceFinishAsync(DICE_FINISH_DELAY, cmd.wChair, 0));
    } else {
      // The explicit int64_t matters: a plain 0 would be stored as an int, DiceFinish would find
      // no amount, and the seat would stay marked as playing.
      DiceFinish({cmd.wChair, std::int64_t{0}});
    }
  }
  if (mine) DiceWndController::Instance().SetBetResult(cmd);
}

// Expects the chair as a uint16_t, then the amount as an int64_t; with either missing it changes
// nothing. An amount below 1 ends the play without touching the score.
void BaseRoom::DiceFinish(const GLOBAL::Params& data) {
  const std::uint16_t* chair = ParamAt<std::uint16_t>(data, 0);
  const std::int64_t* amount = ParamAt<std::int64_t>(data, 1);
  RoomPlayer* seat = chair ? Player(*chair) : nullptr;
  if (!seat || !amount) return;
  seat->mIsSpecialPlaying = false;
  if (*amount < 1) return;
  // Takes no more than the cache still holds: an amount of 200 against a cache of 150 shows 150
  // and leaves 0.
  const std::int64_t shown = std::min(*amount, seat->mDiceCacheScore);
  seat->mDiceCacheScore -= shown;
  seat->CountShowingScore();
  if (shown > 0)
    BigTurntableManager::Instance().Show(DICE_TURNTABLE, *chair, MyChair(), shown, CoinItemType(), 0);
}

// The parameters are values because the coroutine runs on after its caller has returned; a
// reference to the message could be dead by the end of the wait.
engine::Task BaseRoom::DiceFinishAsync(float delay, std::uint16_t chair, std::int64_t amount) {
  const std::uint64_t serial = mLoadSerial;
  co_await engine::WaitForSeconds{delay};
  // A leave (or a later visit) in between: the seat may now hold someone else.
  if (serial != mLoadSerial) co_return;
  DiceFinish({chair, amount});
}

// --- mermaid ---

void BaseRoom::S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  seat->S_OnMermaidPlayFinish(cmd);
  seat->mIsSpecialPlaying = false;
}

// Works from the award message and clears the own seat only, while S_OnMermaidPlayFinish serves
// whichever seat the server names. Clearing the flag twice changes nothing.
void BaseRoom::MermaidPlayFinished(const CMD_S_GetSpecialPlay& cmd) {
  if (cmd.wChair != MyChair()) return;
  if (RoomPlayer* me = MyPlayer()) me->mIsSpecialPlaying = false;
}

// --- mysterious turntable and box ---

void BaseRoom::S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) {
  GLOBAL::LogError("S_MysteriousTurntableStart wChair:" + std::to_string(cmd.wChair) +
                   "  wResultIndex:" + std::to_string(cmd.wResultIndex));
  if (cmd.wChair == MyChair()) MysteriousturntableWndController::Instance().S_MysteriousTurntableStart(cmd);
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_MysteriousTurntableStart(cmd);
}

void BaseRoom::S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  seat->S_MysteriousTurntableEnd(cmd);
  // Cleared before the paths split, so the play ends both for the own seat, whose window takes the
  // result, and for the others, whose result goes to the big turntable.
  seat->mIsSpecialPlaying = false;
  if (cmd.wChair == MyChair()) {
    MysteriousturntableWndController::Instance().S_MysteriousTurntableEnd(cmd);
    return;
  }
  // Counts summed per type, types in the order first met.
  std::vector<Reward> sums;
  for (const tagItemData& item : cmd.stItem) {
    if (item.iItemType <= 0 || item.iCount <= 0) continue;
    // Items of 10 of type 7, 1 of type 5 and 5 of type 7 end as two entries: 15 of type 7, then 1
    // of type 5.
    auto it =
        std::find_if(sums.begin(), sums.end(), [&](const Reward& r) { return r.type == item.iItemType; });
    if (it == sums.end())
      sums.push_back({item.iItemType, item.iCount});
    else
      it->count = SaturatingAdd(it->count, item.iCount);
  }
  std::vector<Reward> rewards;
  if (!sums.empty()) rewards.push_back(sums.front());
  // With a single type, front and back are the same entry; the size check keeps it from being
  // shown as two rewards.
  if (sums.size() > 1) rewards.push_back(sums.back());
  ShowRewards(cmd.wIndex + MYSTERIOUS_TURNTABLE_BASE, cmd.wChair, rewards);
}

void BaseRoom::S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) {
  GLOBAL::LogError("S_MysteriousBoxStart wChair:" + std::to_string(cmd.wChair) +
                   "  lCurNum:" + std::to_string(cmd.lCurNum));
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_MysteriousBoxStart(cmd);
  if (cmd.wChair == MyChair()) MysteriousBoxWndController::Instance().S_MysteriousBoxStart(cmd);
}

void BaseRoom::S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_MysteriousBoxShake(cmd);
  if (cmd.wChair == MyChair()) MysteriousBoxWndController::Instance().S_MysteriousBoxShake(cmd);
}

void BaseRoom::S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  seat->S_MysteriousBoxEnd(cmd);
  // Cleared ahead of the item checks, so a box without a reward still ends the play.
  seat->mIsSpecialPlaying = false;
  if (cmd.wChair == MyChair()) {
    MysteriousBoxWndController::Instance().S_MysteriousBoxEnd(cmd);
    return;
  }
  // The first item, and the second when it holds something.
  std::vector<Reward> rewards;
  if (cmd.stItem.empty() || cmd.stItem[0].iItemType <= 0 || cmd.stItem[0].iCount <= 0) return;
  rewards.push_back({cmd.stItem[0].iItemType, cmd.stItem[0].iCount});
  if (cmd.stItem.size() > 1 && cmd.stItem[1].iItemType > 0 && cmd.stItem[1].iCount > 0)
    rewards.push_back({cmd.stItem[1].iItemType, cmd.stItem[1].iCount});
  ShowRewards(cmd.wIndex + MYSTERIOUS_TURNTABLE_BASE, cmd.wChair, rewards);
}

// --- boss summon, level-up, resync ---

void BaseRoom::S_OnBossSummon(const CMD_S_BossSummon& cmd) {
  if (cmd.wChair == MyChair() && cmd.bSuccess) {
    // The message says which of the two payments was used, and the table row gives the amount. A
    // type that matches neither column takes nothing from the store.
    const ZR_BossSummonConfig* row = ZR_BossSummonConfigManager::Instance().GetItem(cmd.iBossSummonID);
    if (!row) {
      GLOBAL::LogError("ZR_BossSummonConfig Not Found! ID:" + std::to_string(cmd.iBossSummonID));
    } else if (cmd.iConsumeItemType == row->Consume1ItemType) {
      PlayerDataGLOBAL::SubItemNum(row->Consume1ItemType, row->Consume1ItemNum);
    } else if (cmd.iConsumeItemType == row->Consume2ItemType) {
      PlayerDataGLOBAL::SubItemNum(row->Consume2ItemType, row->Consume2ItemNum);
    }
  }
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_OnBossSummon(cmd);
  GroundBaseFunctionWndController& function = GroundBaseFunctionWndController::Instance();
  function.OnColorSummonInfoSuccess(cmd.bSuccess);
  function.OnColorSummonInfoSuccess_A(cmd.bSuccess);
  function.OnPearlSummonInfoSuccess(cmd.bSuccess);
}

void BaseRoom::S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd) {
  if (cmd.wChair != MyChair() || !PlayerDataGLOBAL::mPlayerData) return;
  RoleLevel& level = PlayerDataGLOBAL::mPlayerData->mRoleLevel;
  // The walk stops at the table's top level, whatever level the server names.
  int topLevel = 0;
  const ZR_PlayerLevelConfigManager& levels = ZR_PlayerLevelConfigManager::Instance();
  if (const auto* rows = levels.GetAllItem())
    for (const ZR_PlayerLevelConfig& row : *rows) topLevel = std::max(topLevel, row.PlayerLv);
  const int coinItem = CoinItemType();
  // Going from level 3 to a message level of 5 pays rows 4 and 5. The same message again starts at
  // 6 and pays nothing. Without table rows topLevel stays 0 and the walk does not run.
  const int last = std::min(cmd.iLevel, topLevel);
  for (int lv = SaturatingAdd(level.iLevel, 1); lv <= last; ++lv) {
    const ZR_PlayerLevelConfig* row = levels.GetItem(lv);
    if (!row) continue;
    const std::pair<int, std::int64_t> rewards[] = {{row->OpenReward1ItemType, row->OpenReward1ItemNum},
                                                    {row->OpenReward2ItemType, row->OpenReward2ItemNum},
                                                    {row->OpenReward3ItemType, row->OpenReward3ItemNum},
                                                    {row->OpenReward4ItemType, row->OpenReward4ItemNum}};
    const int bind[] = {row->OpenReward1BindFlag, row->OpenReward2BindFlag, row->OpenReward3BindFlag,
                        row->OpenReward4BindFlag};
    for (int i = 0; i < 4; ++i) {
      const auto [type, num] = rewards[i];
      // Coins and diamonds are not paid from the table here; S_OnUserDataSync sets both to the
      // server's totals.
      if (type <= 0 || type == coinItem || type == DIAMOND_ITEM || num <= 0) continue;
      PlayerDataGLOBAL::AddItemNum(type, num, bind[i] == 1);
    }
  }
  // Stored after the walk, which starts from the old level; stored earlier, it would leave no rows
  // to pay.
  level.iLevel = cmd.iLevel;
  level.lLevelExp = cmd.lExp;
  RoleLevelUpWndController::Instance().ShowWnd(cmd.iLevel);
  GroundBaseWndController::Instance().CheckSkillIsUnLock();
  GroundBaseWndController::Instance().S_CommonLogic();
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(COST_ITEM);
  UpdateCost(cost);
  mCostNum = cost;
  if (RoomPlayer* me = MyPlayer()) me->CountShowingScore();
}

void BaseRoom::S_OnUserDataSync(const CMD_S_UserDataSync& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  if (cmd.wChair == MyChair()) {
    PlayerDataGLOBAL::SetItemNum(CoinItemType(), cmd.lCurFishCoin);
    if (PlayerDataGLOBAL::ItemNum(DIAMOND_ITEM) != cmd.lCurDiamondNum) {
      PlayerDataGLOBAL::SetItemNum(DIAMOND_ITEM, cmd.lCurDiamondNum);
      GroundBaseWndController::Instance().S_CommonLogic();
    }
  } else if (seat->mChair == RoomPlayer::EMPTY_CHAIR) {
    // A user the status change reserved this seat for.
    const std::string nick = seat->mNickName;
    // Held as a copy, like nick, so Enter can change the seat's fields without changing its own
    // arguments.
    const std::uint32_t user = seat->mUserID;
    seat->Enter(cmd.wChair, cmd.lCurFishCoin, cmd.iCannonLevel, cmd.iBaseStyle, cmd.lCurDiamondNum, nick,
                user);
  }
  // Comes after Enter, so a seat filled just now gets the sync too.
  seat->S_OnUserDataSync(cmd);
}

// --- online-time reward ---

void BaseRoom::S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (cmd.wChair == MyChair()) {
    // The add has to come before the coin total is set, because the item may itself be coins. With
    // 100 coins, a reward of 50 and an lCurFishCoin of 150, the add gives 150 and the set keeps
    // it; the other way round would end at 200.
    PlayerDataGLOBAL::AddItemNum(cmd.tItem.iItemType, cmd.tItem.iCount, cmd.tItem.bBlindFlag);
    PlayerDataGLOBAL::SetItemNum(CoinItemType(), cmd.lCurFishCoin);
    ZR_FrameForm::OnGameRewardManager::Instance().OnGetRewardResult(cmd);
  }
  if (seat) seat->S_OnGameRewardGet(cmd);
}

// --- lottery ---

void BaseRoom::S_LotteryStart(const CMD_S_LotteryStart& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  seat->mIsFreeLotterying = true;
  if (cmd.wChair == MyChair()) LotteryWndController::Instance().OnLotteryStart(cmd);
}

void BaseRoom::S_Lottery(const CMD_S_Lottery& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  seat->mLotteryCacheScore = 0;
  const auto reward = ZR_LotteryConfigManager::Instance().GetReward(cmd.iLotteryType, cmd.iResultIndex);
  // Without a matching table row nothing is paid or counted, but the seat's coins are still set
  // from the message further down.
  if (reward) {
    if (cmd.wChair == MyChair()) {
      LotteryWndController::Instance().OnLotteryResult(cmd);
      if (PlayerDataGLOBAL::mPlayerData) {
        PlayerData& data = *PlayerDataGLOBAL::mPlayerData;
        // Counted ahead of the two refresh calls, so these already find the new numbers.
        data.mTaskData.lAccLottery += 1;
        data.mTaskData.lDayAccLottery += 1;
        data.mLotteryData.iRewardFishNum = 0;
        data.mLotteryData.lCumulativeNum = 0;
      }
      GroundBaseFunctionWndController::Instance().RefreshLotteryInfo();
      GroundBaseFunctionWndController::Instance().RefreshRedPoint();
      PlayerDataGLOBAL::AddItemNum(reward->ItemType, reward->ItemNum, reward->BindFlag);
    }
    if (reward->ItemType == DIAMOND_ITEM) {
      // Done for whichever seat won. Diamonds are added from the table row, while coins are
      // replaced by the message's total below.
      seat->mCurDiamondNum = SaturatingAdd(seat->mCurDiamondNum, reward->ItemNum);
      seat->CountShowingDiamond();
    }
  }
  seat->mCurFishCoin = cmd.lCurFishCoin;
  seat->CountShowingScore();
  GroundBaseWndController::Instance().S_CommonLogic();
  GroundBaseFunctionWndController::Instance().RefreshBulletInfo();
}

void BaseRoom::C_LotteryEnd(const CMD_S_Lottery& cmd) {
  if (cmd.wChair != MyChair()) return;
  // Read once, so AddCost and mCostNum work from the same count.
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(COST_ITEM);
  AddCost(cost, -mMyCacheCost());
  mCostNum = cost;
  if (RoomPlayer* me = MyPlayer()) {
    me->mIsFreeLotterying = false;
    me->CountShowingScore();
  }
}
