// The task actions of the test server's web API: the task record's sync, and the claim of
// day tasks, liveness chests and main tasks, judged by the record's counters as the client
// judges them and paid from the task rows.

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataJson.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

bool Has(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Turns a sub type into a list index by subtracting the base: 10002 with base 10000 reads index 2.
// A sub type below the base or past the end gives nullopt, which is kept apart from a counter that
// is 0.
std::optional<std::int64_t> Entry(const std::vector<std::int64_t>& list, std::int64_t subType, std::int64_t base) {
  if (subType < base) return std::nullopt;
  const auto index = static_cast<std::size_t>(subType - base);
  if (index >= list.size()) return std::nullopt;
  return list[index];
}

// Picks the counter that a day task is measured by. An unknown condition type gives nullopt, so
// such a row cannot be claimed whatever its value.
std::optional<std::int64_t> DayCounter(const TaskData_New& t, const ZR_TaskConfig& row) {
  switch (row.TaskConditionType) {
    case 1: return Entry(t.lDayAccTaskFish, row.TaskConditionSubType, 10000);
    case 2: return t.lDaySignin;
    case 3: return t.lDayAccLottery;
    case 4: return Entry(t.lDayAccCoin, row.TaskConditionSubType, 1);
    case 5: return t.lDayAccFish;
    // Both types read the same counter here, while in MainCounter type 6 is the cannon level and
    // only type 7 counts exchanges.
    case 6:
    case 7: return t.iDayExchargeTimes;
    case 8: return t.iDayBuyMonthCardTimes;
    case 9: return t.iDayPayBigOnce;
    default: return std::nullopt;
  }
}

// Needs the whole player, not just the task record, because types 6 and 10 read the cannon and VIP
// levels.
std::optional<std::int64_t> MainCounter(const PlayerData& d, const ZR_TaskConfig& row) {
  const TaskData_New& t = d.mTaskData;
  switch (row.TaskConditionType) {
    case 1: return Entry(t.lAccTaskFish, row.TaskConditionSubType, 10000);
    case 2: return t.lSignin;
    case 3: return t.lAccLottery;
    case 4: return Entry(t.lAccCoin, row.TaskConditionSubType, 1);
    case 5: return t.lAccFish;
    case 6: return d.mRoleClassicCannonLevel.iLevel;
    case 7: return t.iExchargeTimes;
    case 8: return t.iBuyMonthCardTimes;
    case 9: return t.iPayBigOnce;
    case 10: return d.mRoleVIPData.iLevel;
    default: return std::nullopt;
  }
}

// A missing counter never reaches the value, not even a value of 0.
bool Reaches(std::optional<std::int64_t> counter, std::int64_t value) { return counter && *counter >= value; }

// Judges one row against the current record and changes nothing. The two liveness types compare
// their running total directly and ignore the row's condition type.
bool Claimable(const PlayerData& player, const ZR_TaskConfig& row) {
  const TaskData_New& t = player.mTaskData;
  switch (row.TaskType) {
    case 1: return !Has(t.DayGettedIDs, row.TaskID) && Reaches(DayCounter(t, row), row.TaskConditionValue);
    case 2: return !Has(t.DayLivenessGettedIDs, row.TaskID) && t.lDayLiveness >= row.TaskConditionValue;
    case 3: return !Has(t.WeekLivenessGettedIDs, row.TaskID) && t.lWeekLiveness >= row.TaskConditionValue;
    case 4:
      // Main tasks open one stage at a time: with t.Stage at 2 only rows of stage 3 can be
      // claimed.
      return row.Stage == t.Stage + 1 && !Has(t.MainGettedIDs, row.TaskID) &&
             Reaches(MainCounter(player, row), row.TaskConditionValue);
    default: return false;
  }
}

void Credit(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) {
    if (r.ItemType <= 0 || r.ItemNum <= 0) continue;
    RoleItemBase& item = player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    // Compares against the remaining room before adding, so the sum cannot overflow: 25 items onto
    // a count 10 below the maximum stop at the maximum.
    item.lItemCount = r.ItemNum > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                          ? std::numeric_limits<std::int64_t>::max()
                          : item.lItemCount + r.ItemNum;
    if (r.BindFlag) item.lBindCount += r.ItemNum;
  }
}

}  // namespace

WebApi::Answer WebApi::RoleTaskSync(Account& caller) const {
  WebResponse_RoleTaskSyncData reply;
  reply.TaskData = PlayerDataJson::Write(ExtremeCopy(caller.player.mTaskData));
  return {0, Dump(reply)};
}

// Works in two passes: every id is checked before anything is booked, so one bad id refuses the
// whole request and leaves the record unchanged. All rows are judged by the record as it was on
// arrival. With day liveness at 90, a day task worth 10 and a chest needing 100 cannot be claimed
// together; the task has to go first.
WebApi::Answer WebApi::RoleTaskGetReward(const WebJson& data, Account& caller) const {
  auto request = ReadData<WebRequest_RoleTaskGetRewardData>(data);
  if (!request || request->TaskID.empty()) return {NetErrorCode::ParError, std::nullopt};
  std::vector<const ZR_TaskConfig*> rows;
  for (std::int32_t id : request->TaskID) {
    const ZR_TaskConfig* row = nullptr;
    for (const ZR_TaskConfig& r : mSignIn.tasks)
      if (r.TaskID == id) row = &r;
    // The search through the accepted rows refuses an id that is sent twice, which Claimable
    // cannot notice because nothing is marked as claimed yet.
    if (!row || !Claimable(caller.player, *row) || std::find(rows.begin(), rows.end(), row) != rows.end())
      return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
    rows.push_back(row);
  }
  PlayerData& player = caller.player;
  TaskData_New& t = player.mTaskData;
  WebResponse_RoleTaskGetRewardData reply;
  for (const ZR_TaskConfig* row : rows) {
    if (row->Reward1ItemType >= 1 && row->Reward1ItemNum >= 1)
      reply.Rewards.emplace_back(row->Reward1ItemType, row->Reward1ItemNum, row->Reward1BindFlag != 0);
    if (row->Reward2ItemType >= 1 && row->Reward2ItemNum >= 1)
      reply.Rewards.emplace_back(row->Reward2ItemType, row->Reward2ItemNum, row->Reward2BindFlag != 0);
    reply.TaskID.push_back(row->TaskID);
    switch (row->TaskType) {
      case 1:
        t.DayGettedIDs.push_back(row->TaskID);
        // One day task feeds both totals, so it counts towards the day chests and the week chests.
        t.lDayLiveness += row->Liveness;
        t.lWeekLiveness += row->Liveness;
        break;
      case 2:
        t.DayLivenessGettedIDs.push_back(row->TaskID);
        break;
      case 3:
        t.WeekLivenessGettedIDs.push_back(row->TaskID);
        break;
      case 4: {
        t.MainGettedIDs.push_back(row->TaskID);
        // Looks for an unclaimed main row in the current stage. The id must already be in
        // MainGettedIDs, or the row just claimed would count as left and the stage would never
        // close.
        bool left = false;
        for (const ZR_TaskConfig& r : mSignIn.tasks)
          if (r.TaskType == 4 && r.Stage == t.Stage + 1 && !Has(t.MainGettedIDs, r.TaskID)) left = true;
        // Closing a stage clears the running counters, so the next stage's tasks count from zero.
        // The cannon and VIP levels are not reset and carry over, and the day counters are
        // untouched.
        if (!left) {
          t.lAccLottery = 0;
          t.lAccFish = 0;
          std::fill(t.lAccTaskFish.begin(), t.lAccTaskFish.end(), 0);
          std::fill(t.lAccCoin.begin(), t.lAccCoin.end(), 0);
          t.lSignin = 0;
          t.iExchargeTimes = 0;
          t.iBuyMonthCardTimes = 0;
          t.iPayBigOnce = 0;
          t.Stage += 1;
        }
        break;
      }
      default:
        break;
    }
  }
  // Pays from the same list that the reply carries, so the client is told exactly what was booked.
  Credit(player, reply.Rewards);
  return {0, Dump(reply)};
}

}  // namespace testserver
