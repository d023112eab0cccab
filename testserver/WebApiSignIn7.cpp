// The seven-day sign-in and the month card on the test server's web API: a seven-day day row
// is signed on its own day only (day 1 the registration day, by the sign-in rules' zone), a
// chest once enough days are signed, and a collected month-card order makes the card valid.

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/DateTime.h"
#include "net/web/NetErrorCode.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/WebApi.h"

namespace testserver {

namespace {

constexpr std::int64_t DAY_MS = 86400000;
constexpr int SEVEN_DAYS = 7;

bool Has(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The calendar day of a time in the zone, as whole days since 1970.
std::optional<std::int64_t> DayOf(std::int64_t ms, std::int64_t zoneMs) {
  const std::optional<engine::DateTime> at = engine::DateTime::FromUnixMilliseconds(ms + zoneMs);
  if (!at) return std::nullopt;
  return at->Date().Ticks() / engine::DateTime::TICKS_PER_DAY;
}

}  // namespace

std::uint32_t WebApi::SevenDaySignIn(const ZR_SigninConfig& row, PlayerData& player, std::int64_t nowMs) const {
  RoleSevenDaySignIn& seven = player.mRoleSevenDaySignIn;
  if (row.SignInType == static_cast<int>(ESignInType::SeventCumulative)) {
    if (Has(seven.iCumulativeSignedIDs, row.SignInID)) return NetErrorCode::RewardAlreadyClaimed;
    if (static_cast<int>(seven.iDaySignedIDs.size()) < row.DayNum) return NetErrorCode::ParError;
    seven.iCumulativeSignedIDs.push_back(row.SignInID);
    return 0;
  }
  const std::optional<std::int64_t> today = DayOf(nowMs, mSignIn.zoneMs);
  const std::optional<std::int64_t> registered = DayOf(player.mRoleBaseData.lRegisterTime, mSignIn.zoneMs);
  if (!today || !registered) return NetErrorCode::Fail;
  const std::int64_t dayNum = *today - *registered + 1;
  if (dayNum < 1 || dayNum > SEVEN_DAYS || row.DayNum != dayNum) return NetErrorCode::ParError;
  if (Has(seven.iDaySignedIDs, row.SignInID)) return NetErrorCode::RewardAlreadyClaimed;
  seven.iDaySignedIDs.push_back(row.SignInID);
  player.mTaskData.lDaySignin += 1;
  player.mTaskData.lSignin += 1;
  return 0;
}

void WebApi::BookMonthCard(PlayerData& player, std::int64_t nowMs) const {
  PlayerDataGLOBAL::PSF_SetNotNewMonthCard(player.mRoleBaseData.ulStateFlag);
  player.mTaskData.iBuyMonthCardTimes += 1;
  player.mTaskData.iDayBuyMonthCardTimes += 1;
  const std::int64_t from = std::max(player.mRoleMonthCard.lValidTime, nowMs);
  const std::int64_t add = static_cast<std::int64_t>(mSignIn.monthCardDays) * DAY_MS;
  player.mRoleMonthCard.lValidTime =
      from > std::numeric_limits<std::int64_t>::max() - add ? std::numeric_limits<std::int64_t>::max() : from + add;
}

}  // namespace testserver
