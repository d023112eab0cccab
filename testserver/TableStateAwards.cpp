// The test table's awards: the in-room lottery (counters per seat, the start of a draw once the
// counters reach the first tier, the pick answered with a prize of that tier and booked, the
// answers held back on request) and the special plays awarded by a control call.

#include <algorithm>

#include "net/cmd/NetRoomCmdMapping.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_LotteryConfig.h"
#include "testserver/TableState.h"

namespace testserver {

namespace {

using Map = NetRoomCmdMapping;

// Prizes of this item type go straight into the seat's fishCoin. LotteryPick tests for it before
// the other types.
constexpr std::int32_t ITEM_COIN = 1;

}  // namespace

// Builds the rules anew from the config managers on each call. A missing constant row leaves
// needFish at 0, and a missing lottery table leaves tiers empty, in which case LotteryStart opens
// no draw. Row order is kept because LotteryStart depends on it.
LotteryRules ClientLotteryRules() {
  LotteryRules rules;
  if (const ZR_ConstantConfig* constant = ZR_ConstantConfigManager::Instance().Const())
    rules.needFish = constant->LotteryNeedFishNum;
  if (const auto* rows = ZR_LotteryConfigManager::Instance().GetAllItem()) {
    for (const ZR_LotteryConfig& row : *rows) {
      LotteryTier tier;
      tier.type = row.LotteryType;
      tier.need = row.NeedCumulativeNum;
      // The array position is the result index sent to the client, so index 0 is option 1 and a
      // result of 3 pays option 4. Reordering these would pay a different prize than the one
      // announced.
      tier.prizes = {{{row.Option1ItemType, row.Option1ItemNum},
                      {row.Option2ItemType, row.Option2ItemNum},
                      {row.Option3ItemType, row.Option3ItemNum},
                      {row.Option4ItemType, row.Option4ItemNum},
                      {row.Option5ItemType, row.Option5ItemNum},
                      {row.Option6ItemType, row.Option6ItemNum}}};
      rules.tiers.push_back(tier);
    }
  }
  return rules;
}

// Goes to this chair alone, unlike the draw records, which ToReady sends round the table. The
// chair is used as an index unchecked, so callers must pass one in range.
void TableState::SendLotteryInfo(std::uint16_t chair, TableOut& out) {
  CMD_S_LotteryInfoChange info;
  info.iLotteryRewardFishNum = mAwards[chair].lotteryFish;
  info.lLotteryCumulativeNum = mAwards[chair].lotteryScore;
  To(chair, info, Map::MDM_GF_GAME, Map::SUB_S_LOTTERYINFO_CHANGE, out);
}

void TableState::CountLottery(std::uint16_t chair, std::int64_t won, TableOut& out) {
  if (!mSettings.countLottery) return;
  SeatAwards& awards = mAwards[chair];
  awards.lotteryFish += 1;
  // A negative win adds nothing to the score, though the fish still counts.
  awards.lotteryScore += std::max<std::int64_t>(won, 0);
  SendLotteryInfo(chair, out);
}

// Replaces both counters rather than adding to them. A seat that is not ready yet keeps the values
// but gets no record.
void TableState::SetLottery(std::uint16_t chair, std::int32_t fish, std::int64_t score, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used) return;
  mAwards[chair].lotteryFish = fish;
  mAwards[chair].lotteryScore = score;
  if (mSeats[chair].ready) SendLotteryInfo(chair, out);
}

void TableState::LotteryStart(std::uint16_t chair, TableOut& out) {
  if (!mRules.lottery) return;
  const LotteryRules rules = mRules.lottery();
  SeatAwards& awards = mAwards[chair];
  // A draw already open blocks another until LotteryPick clears drawType.
  if (rules.tiers.empty() || awards.lotteryFish < rules.needFish || awards.drawType != 0) return;
  // The last tier the score reaches; none reached: no draw.
  const LotteryTier* reached = nullptr;
  // The loop runs to the end and the last match wins, so tiers must be listed by rising need for
  // the best one to be chosen. With needs of 100, 500 and 1000, a score of 600 ends on the 500
  // tier.
  for (const LotteryTier& tier : rules.tiers)
    if (tier.need <= awards.lotteryScore) reached = &tier;
  if (!reached) return;
  awards.drawType = reached->type;
  CMD_S_LotteryStart start;
  start.wChair = chair;
  start.iLotteryType = reached->type;
  ToReady(start, Map::MDM_GF_GAME, Map::SUB_S_LOTTERY_START, out);
}

// Settles the draw that LotteryStart opened. The client's index is only echoed back; the prize
// comes from the table's own generator, so the choice has no influence on it.
void TableState::LotteryPick(std::uint16_t chair, std::int32_t index, TableOut& out) {
  SeatAwards& awards = mAwards[chair];
  if (awards.drawType == 0 || index < 0 || index > 5 || !mRules.lottery) return;
  const LotteryRules rules = mRules.lottery();
  // The tier is looked up again by type because the rules are fetched afresh. The iterator points
  // into the local rules, which must outlive it.
  const auto tier = std::find_if(rules.tiers.begin(), rules.tiers.end(),
                                 [&](const LotteryTier& t) { return t.type == awards.drawType; });
  if (tier == rules.tiers.end()) return;
  // Both bounds are inclusive, giving 0 to 5, one for each prize.
  const std::int32_t result = std::uniform_int_distribution<std::int32_t>(0, 5)(mRandom);
  const auto [type, num] = tier->prizes[static_cast<std::size_t>(result)];
  SeatUser& user = mSeats[chair].user;
  // Coins and diamonds have their own balances. Other items gather in dropped until booked, and a
  // type or count of 0 or less adds nothing there.
  if (type == ITEM_COIN)
    user.fishCoin += num;
  else if (type == ITEM_DIAMOND)
    user.diamonds += num;
  else if (type > 0 && num > 0)
    user.dropped[type] += num;
  // Filled after the booking, so the balance includes the prize, and before drawType is cleared
  // below, since the record needs it.
  CMD_S_Lottery answer;
  answer.wChair = chair;
  answer.iLotteryType = awards.drawType;
  answer.iSelectedIndex = index;
  answer.iResultIndex = result;
  answer.lCurFishCoin = user.fishCoin;
  awards.drawType = 0;
  awards.lotteryFish = 0;
  awards.lotteryScore = 0;
  // The prize is already booked and the counters are reset by now; a hold delays only the message.
  if (awards.hold) {
    awards.held = answer;
    return;
  }
  ToReady(answer, Map::MDM_GF_GAME, Map::SUB_S_LOTTERY, out);
}

void TableState::HoldLotteryAnswers(std::uint16_t chair, bool hold, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used) return;
  SeatAwards& awards = mAwards[chair];
  awards.hold = hold;
  if (hold || !awards.held) return;
  // Copied out first, because the reset destroys the stored value.
  const CMD_S_Lottery answer = *awards.held;
  awards.held.reset();
  ToReady(answer, Map::MDM_GF_GAME, Map::SUB_S_LOTTERY, out);
}

void TableState::AwardSpecialPlay(std::uint16_t chair, CMD_S_GetSpecialPlay award, std::int64_t now,
                                  TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used || !mSeats[chair].ready) return;
  award.wChair = chair;
  // A negative coin is credited as 0, while the award record itself goes out with its value
  // unchanged.
  const std::int64_t coin = std::max<std::int64_t>(award.stCatch.lReceiveCoin, 0);
  mSeats[chair].user.fishCoin += coin;
  ToReady(award, Map::MDM_GF_GAME, Map::SUB_S_GET_SPECIALPLAY, out);
  // Another mermaid award before the end restarts the time. Awarded at 1000, the play finishes at
  // the first AdvanceAwards with now at 10000 or later.
  if (award.iSpecialPlayType == MERMAID_PLAY) mAwards[chair].mermaidEndAt = now + MERMAID_PLAY_MS;
}

void TableState::AdvanceAwards(std::int64_t now, TableOut& out) {
  for (std::uint16_t chair = 0; chair < CHAIRS; ++chair) {
    SeatAwards& awards = mAwards[chair];
    if (awards.mermaidEndAt == 0 || now < awards.mermaidEndAt) continue;
    // Cleared before the seat check, so the finish is sent at most once and an end that falls due
    // on an empty chair is discarded.
    awards.mermaidEndAt = 0;
    if (!mSeats[chair].used) continue;
    CMD_S_MermaidPlayFinish finish;
    finish.wChair = chair;
    finish.lCurFishCoin = mSeats[chair].user.fishCoin;
    ToReady(finish, Map::MDM_GF_GAME, Map::SUB_S_MERMAIDPLAYFINISH, out);
  }
}

}  // namespace testserver
