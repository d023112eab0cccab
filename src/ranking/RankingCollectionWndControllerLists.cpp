// The list routines of the ranking collection: the score places of the special grounds'
// rankings and the gold and warhead rows.

#include <algorithm>
#include <cmath>

#include "tables/ZR_ItemTypeConfig.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "ranking/RankingCollectionWndController.h"

namespace {

using Kind = ERankingCollectionType;
using Msg = RankingCollectionWndUpdateMsg;

// Falls back to a shared, default-built record while no player data is loaded, so the list
// routines read its fields without a null check. The reference does not keep the loaded record
// alive, so use it only within the current call and don't store it.
const PlayerData& Me() {
  static const PlayerData none;
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
  return player ? *player : none;
}

// The rewards of a place: the first item when it is real, and the second only after a first.
void TakeRewards(const std::vector<Http_RewardItemBase>* items, std::int32_t& type1, std::int64_t& num1,
                 std::int32_t& type2, std::int64_t& num2) {
  // Zeroed first because every early return below relies on it, and because the target fields
  // belong to reused messages that may still hold an earlier place's rewards. Items (5, 10) and
  // (0, 3) give 5 and 10 for the first reward and zeros for the second. If the first item were (0,
  // 3), all four would stay zero whatever follows it.
  type1 = 0;
  num1 = 0;
  type2 = 0;
  num2 = 0;
  if (!items || items->empty()) return;
  const Http_RewardItemBase& first = (*items)[0];
  if (first.ItemType < 1 || first.ItemNum < 1) return;
  type1 = first.ItemType;
  num1 = first.ItemNum;
  if (items->size() < 2) return;
  const Http_RewardItemBase& second = (*items)[1];
  if (second.ItemType < 1 || second.ItemNum < 1) return;
  type2 = second.ItemType;
  num2 = second.ItemNum;
}

// Turns a missing reward configuration into a null list, which TakeRewards reads as no rewards.
// The pointer refers into the configuration record and owns nothing.
template <class Band>
const std::vector<Http_RewardItemBase>* ItemsOf(const Band* band) {
  return band ? &band->ItemRewards : nullptr;
}

// Grows the list just enough to hold the index and never shrinks it, so rows from a longer earlier
// list stay behind the valid ones. Growing may move the records, so a returned reference holds
// only until the next call that grows the same list.
template <class Record>
Record& Entry(std::vector<Record>& records, std::size_t index) {
  if (records.size() <= index) records.resize(index + 1);
  return records[index];
}

}  // namespace

// Chooses the lists and configuration look-ups, and leaves the work to RefreshScoreRank. The
// braces fill ScoreRanking by position, so their order must follow its fields. The today list is
// passed by address because it is changed in place.
void RankingCollectionWndController::RefreshColorRank() {
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  const std::int32_t percent = PlayerDataGLOBAL::GetColorScoreAddition();
  if (mSelectedRankType == Kind::ColorScore) {
    RefreshScoreRank({Kind::ColorScore, EGroundScoreRankType::ColorScore, percent, &c.mTodayScoreRandData,
                      &c.mYesterScoreRandData, [&c] { return c.GetColorScoreRankScoreLimit(); },
                      [&c] { return c.GetColorScoreRankNumLimit(); },
                      [&c](std::int32_t r) { return c.GetColorScoreRankScoreLimit(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetColorScoreRankRewardConfig(r)); }});
  } else {
    // Reached for any selection other than the score ranking, so the message then names the
    // lucky-score kind whatever mSelectedRankType holds.
    RefreshScoreRank({Kind::ColorLuckyScore, EGroundScoreRankType::ColorLuckScore, percent,
                      &c.mTodayLuckyScoreRandData, &c.mYesterLuckyScoreRandData,
                      [&c] { return c.GetColorLuckyScoreRankScoreLimit(); },
                      [&c] { return c.GetColorLuckyScoreRankNumLimit(); },
                      [&c](std::int32_t r) { return c.GetColorLuckyScoreRankScoreLimit(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetColorLuckyScoreRankRewardConfig(r)); }});
  }
}

// Works like RefreshColorRank, but takes its percentage, lists, limits and rewards from the _A
// members of the same controller. Mixing the two sets would show one ground's players against the
// other's minimums.
void RankingCollectionWndController::RefreshColorRank_A() {
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  const std::int32_t percent = PlayerDataGLOBAL::GetColorScoreAddition_A();
  if (mSelectedRankType == Kind::Color_A_Score) {
    RefreshScoreRank({Kind::Color_A_Score, EGroundScoreRankType::Color_A_Score, percent,
                      &c.mTodayScoreRandData_A, &c.mYesterScoreRandData_A,
                      [&c] { return c.GetColorScoreRankScoreLimit_A(); },
                      [&c] { return c.GetColorScoreRankNumLimit_A(); },
                      [&c](std::int32_t r) { return c.GetColorScoreRankScoreLimit_A(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetColorScoreRankRewardConfig_A(r)); }});
  } else {
    RefreshScoreRank({Kind::Color_A_LuckyScore, EGroundScoreRankType::Color_A_LuckScore, percent,
                      &c.mTodayLuckyScoreRandData_A, &c.mYesterLuckyScoreRandData_A,
                      [&c] { return c.GetColorLuckyScoreRankScoreLimit_A(); },
                      [&c] { return c.GetColorLuckyScoreRankNumLimit_A(); },
                      [&c](std::int32_t r) { return c.GetColorLuckyScoreRankScoreLimit_A(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetColorLuckyScoreRankRewardConfig_A(r)); }});
  }
}

// The addition percentage is read once because both rough rankings use the same one; the lists,
// limits and rewards differ per branch.
void RankingCollectionWndController::RefreshRoughRank() {
  RoughInfoWndController& c = RoughInfoWndController::Instance();
  const std::int32_t percent = PlayerDataGLOBAL::GetRoughScoreAddition();
  if (mSelectedRankType == Kind::RoughScore) {
    RefreshScoreRank({Kind::RoughScore, EGroundScoreRankType::RoughScore, percent, &c.mTodayScoreRandData,
                      &c.mYesterScoreRandData, [&c] { return c.GetRoughScoreRankScoreLimit(); },
                      [&c] { return c.GetRoughScoreRankNumLimit(); },
                      [&c](std::int32_t r) { return c.GetRoughScoreRankScoreLimit(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetRoughScoreRankRewardConfig(r)); }});
  } else {
    RefreshScoreRank({Kind::RoughLuckyScore, EGroundScoreRankType::RoughLuckScore, percent,
                      &c.mTodayLuckyScoreRandData, &c.mYesterLuckyScoreRandData,
                      [&c] { return c.GetRoughLuckyScoreRankScoreLimit(); },
                      [&c] { return c.GetRoughLuckyScoreRankNumLimit(); },
                      [&c](std::int32_t r) { return c.GetRoughLuckyScoreRankScoreLimit(r); },
                      [&c](std::int32_t r) { return ItemsOf(c.GetRoughLuckyScoreRankRewardConfig(r)); }});
  }
}

// This ground has a single ranking, so with another kind selected only the score panel is switched
// in and no list is built.
void RankingCollectionWndController::RefreshGemStoneRank() {
  if (mSelectedRankType != Kind::GemStoneScore) {
    ShowTypeInfo(1);
    return;
  }
  GemStoneInfoWndController& c = GemStoneInfoWndController::Instance();
  RefreshScoreRank({Kind::GemStoneScore, EGroundScoreRankType::GemStoneScore,
                    PlayerDataGLOBAL::GetGemStoneScoreAddition(), &c.mTodayScoreRandData,
                    &c.mYesterScoreRandData, [&c] { return c.GetGemStoneScoreRankScoreLimit(); },
                    [&c] { return c.GetGemStoneScoreRankNumLimit(); },
                    [&c](std::int32_t r) { return c.GetGemStoneScoreRankScoreLimit(r); },
                    [&c](std::int32_t r) { return ItemsOf(c.GetGemStoneScoreRankRewardConfig(r)); }});
}

void RankingCollectionWndController::RefreshMagicHuntRank() {
  if (mSelectedRankType != Kind::MagicHuntScore) {
    ShowTypeInfo(1);
    return;
  }
  MagicHuntToplistWndController& c = MagicHuntToplistWndController::Instance();
  RefreshScoreRank({Kind::MagicHuntScore, EGroundScoreRankType::MagicHuntScore,
                    PlayerDataGLOBAL::GetMagicHuntScoreAddition(), &c.mTodayScoreRandData,
                    &c.mYesterScoreRandData, [&c] { return c.GetMagicHuntScoreRankScoreLimit(); },
                    [&c] { return c.GetMagicHuntScoreRankNumLimit(); },
                    [&c](std::int32_t r) { return c.GetMagicHuntScoreRankScoreLimit(r); },
                    [&c](std::int32_t r) -> const std::vector<Http_RewardItemBase>* {
                      // The reward list has a different field name here, so ItemsOf does not fit
                      // and the null check is repeated by hand. A place without an option gets no
                      // rewards.
                      const Http_MagicHuntGroundRankRewardConfigOption* option =
                          c.GetMagicHuntGroundRankRewardConfigOption(r);
                      return option ? &option->RewardItems : nullptr;
                    }});
}

void RankingCollectionWndController::RefreshScoreRank(const ScoreRanking& ranking) {
  // Goes out as its own push before the list is built. The reset further down clears the switch
  // flag, so the second push carries the panel's content alone.
  ShowTypeInfo(1);

  const PlayerData& me = Me();
  // The score type is the index into both arrays of the player's ground scores, so its values must
  // match their layout.
  const std::size_t index = static_cast<std::size_t>(ranking.scoreType);
  const std::int64_t score = me.mRoleGroundScore.lScores[index];
  const std::int64_t addition = me.mRoleGroundScore.lAdditions[index];

  // Today's list is changed in place; a missing one is read as an empty list of now.
  WebResponse_FisheryScoreRankData scratch;
  WebResponse_FisheryScoreRankData* today = ranking.today->get();
  if (!today) {
    scratch.Time = PlayerDataGLOBAL::ServerTimeStamp();
    today = &scratch;
  }
  std::vector<WebFisheryScoreRankBase>& entries = today->Records;

  const std::int32_t threshold = ranking.threshold();
  // A negative count becomes zero, since the casts to an unsigned size below would otherwise turn
  // it into a huge number of places.
  const std::int32_t places = std::max<std::int32_t>(ranking.places(), 0);
  // The merge depends on the score alone and runs even while yesterday's list is shown. Below the
  // threshold no own entry is added or raised, though one already listed stays.
  if (score >= threshold) {
    auto own = std::find_if(entries.begin(), entries.end(),
                            [&](const WebFisheryScoreRankBase& e) { return e.dwUserID == me.mUserID; });
    // A listed own entry is raised whatever its score, so the player is never listed twice.
    if (own == entries.end()) {
      WebFisheryScoreRankBase entry;
      entry.dwUserID = me.mUserID;
      entry.lScore = score;
      entry.lAddition = addition;
      entry.szNickName = me.mRoleBaseData.szNickName;
      entries.push_back(std::move(entry));
    } else if (own->lScore < score) {
      own->lScore = score;
      own->lAddition = addition;
    }
    // Entries with equal scores keep their order, so a newly added player lands behind those who
    // already had that score: with 500 and 300 listed, an own 300 comes third.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WebFisheryScoreRankBase& a, const WebFisheryScoreRankBase& b) {
                       return a.lScore > b.lScore;
                     });
  }
  // One entry off per run while the list is longer than its places.
  if (entries.size() > static_cast<std::size_t>(places)) entries.pop_back();

  mMsg.Reset();
  Msg::Type1InfoPanelUpdateMsg& panel = mMsg.mType1InfoPanelUpdateMsg;
  panel.mCurRankType = ranking.kind;
  panel.RankTimestamp = today->Time;
  panel.IsToday = mType1InfoIsToday;
  panel.MyRank = 0;
  panel.MyTotalScore = score;
  panel.MyScoreAdded = addition;
  panel.MyAdditionPercent = ranking.additionPercent;

  // An own entry added above carries no face or VIP level, so the top one is filled in from the
  // player's data.
  if (!entries.empty() && entries.front().dwUserID == me.mUserID) {
    entries.front().iFaceID = me.mRoleBaseData.iFaceID;
    entries.front().iVIPLevel = PlayerDataGLOBAL::VIPLevel();
  }

  // Each place is rebuilt field by field because the records are reused. TotalScore starts as the
  // place's minimum, which the filling loop compares against and which an empty place keeps.
  for (std::int32_t r = 1; r <= places; ++r) {
    Msg::Type1RankInfo& place = Entry(panel.Records, static_cast<std::size_t>(r - 1));
    place.UserID = Msg::NO_PLAYER;
    place.Name.clear();
    place.Rank = r;
    place.TotalScore = ranking.minimum(r);
    place.ScoreAdded = 0;
    place.FaceID = 0;
    place.VIPLevel = 0;
    TakeRewards(ranking.rewards(r), place.Reward1Type, place.Reward1Num, place.Reward2Type, place.Reward2Num);
  }

  // The entries fill the places from the top; a place whose minimum the entry misses stays
  // empty and the entry is tried at the next one.
  static const std::vector<WebFisheryScoreRankBase> noEntries;
  // The empty list is static so that the reference has something lasting to refer to when
  // yesterday's list is not loaded.
  const std::vector<WebFisheryScoreRankBase>& shown =
      mType1InfoIsToday ? entries : (*ranking.yesterday ? (*ranking.yesterday)->Records : noEntries);
  std::int32_t myPlace = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  // With minimums 1000, 500 and 100 and entries of 700 and 600, the 700 misses place 1 and takes
  // place 2, and the 600 takes place 3. A player's place can therefore be lower than their
  // position in the list.
  while (i < static_cast<std::size_t>(places) && j < shown.size()) {
    const WebFisheryScoreRankBase& entry = shown[j];
    Msg::Type1RankInfo& place = panel.Records[i];
    // The place's TotalScore is still its minimum here; it is overwritten only once the entry has
    // passed.
    if (entry.lScore >= place.TotalScore) {
      place.UserID = entry.dwUserID;
      place.Name = entry.szNickName;
      place.TotalScore = entry.lScore;
      place.ScoreAdded = entry.lAddition;
      place.FaceID = entry.iFaceID;
      place.VIPLevel = entry.iVIPLevel;
      if (entry.dwUserID == me.mUserID) myPlace = static_cast<std::int32_t>(i + 1);
      ++j;
    }
    ++i;
  }

  // For yesterday's list or an unplaced player the own rewards stay at the zeros left by the
  // message's reset.
  if (mType1InfoIsToday && myPlace > 0) {
    TakeRewards(ranking.rewards(myPlace), panel.MyReward1Type, panel.MyReward1Num, panel.MyReward2Type,
                panel.MyReward2Num);
  }
  panel.RecordNum = places;
  panel.RecordMyRank = myPlace;

  // The count is tested first because Records may be empty when there are no places. If nobody
  // reached the minimum of place 1, the head of the panel is cleared even when lower places are
  // taken.
  if (places >= 1 && panel.Records[0].UserID != Msg::NO_PLAYER) {
    const Msg::Type1RankInfo& first = panel.Records[0];
    if (first.UserID == me.mUserID) {
      panel.FirstNickName = me.mRoleBaseData.szNickName;
      panel.FirstHeadIcon = me.mRoleBaseData.iFaceID;
      panel.FirstVIPLevel = PlayerDataGLOBAL::VIPLevel();
    } else {
      panel.FirstNickName = first.Name;
      panel.FirstHeadIcon = first.FaceID;
      panel.FirstVIPLevel = first.VIPLevel;
    }
  } else {
    panel.FirstNickName.clear();
    panel.FirstHeadIcon = 0;
    panel.FirstVIPLevel = 0;
  }

  panel.update = true;
  Push();
}

namespace {

// The rows of a gold or warhead reply: records without a nickname are left out, and the rows
// are numbered as shown. fill copies a record's counts into its row.
template <class Record, class Fill>
std::int32_t FillRows(const std::vector<Record>* records, Msg::Type2InfoPanelUpdateMsg& panel,
                      const PlayerData& me, std::int32_t& myRow, Fill fill) {
  // Counts only the rows shown, so with names A, blank and C, C becomes row 2. A myRow of 0 means
  // the player is not among them.
  std::int32_t n = 0;
  myRow = 0;
  if (!records) return 0;
  for (const Record& record : *records) {
    if (record.Nickname.empty()) continue;
    Msg::Type2RankInfo& row = Entry(panel.Records, static_cast<std::size_t>(n));
    row.UserID = record.UserID;
    row.Rank = n + 1;
    row.HeadIcon = record.FaceID;
    row.Name = record.Nickname;
    fill(row, record);
    // The player's own row takes the name and face from the local player data, while its counts
    // remain those of the reply.
    if (record.UserID == me.mUserID) {
      myRow = n + 1;
      row.HeadIcon = me.mRoleBaseData.iFaceID;
      row.Name = me.mRoleBaseData.szNickName;
    }
    ++n;
  }
  return n;
}

// Must run after FillRows, whose count says how many rows are valid. Unused slots are cleared
// because the panel's reset keeps them: with two rows, the third name and icon are emptied.
void TopThree(Msg::Type2InfoPanelUpdateMsg& panel, std::int32_t n) {
  std::string* names[] = {&panel.mTop1InfoNickName, &panel.mTop2InfoNickName, &panel.mTop3InfoNickName};
  std::int32_t* icons[] = {&panel.mTop1InfoHeadIcon, &panel.mTop2InfoHeadIcon, &panel.mTop3InfoHeadIcon};
  for (std::int32_t k = 0; k < 3; ++k) {
    if (n > k) {
      *names[k] = panel.Records[static_cast<std::size_t>(k)].Name;
      *icons[k] = panel.Records[static_cast<std::size_t>(k)].HeadIcon;
    } else {
      names[k]->clear();
      *icons[k] = 0;
    }
  }
}

}  // namespace

std::int64_t RankingCollectionWndController::SecondsToNextHour(const engine::DateTime& now) {
  // Start of the current hour, built from the day's start plus whole hours, so that minutes and
  // smaller parts drop out.
  const std::int64_t hourTicks =
      now.Date().Ticks() + static_cast<std::int64_t>(now.Hour()) * 3600 * engine::DateTime::TICKS_PER_SECOND;
  const std::int64_t nextTicks = hourTicks + 3600 * engine::DateTime::TICKS_PER_SECOND;
  const double seconds =
      static_cast<double>(nextTicks - now.Ticks()) / static_cast<double>(engine::DateTime::TICKS_PER_SECOND);
  // At 14:59:30.5 the remaining 29.5 seconds give 30, and exactly on the hour the result is 3600.
  // Narrowing to float first drops tiny excesses that would otherwise round up to an extra second.
  return static_cast<std::int64_t>(std::ceil(static_cast<float>(seconds)));
}

void RankingCollectionWndController::RefreshRoleGoldRank(const WebResponse_GetGoldRankData* rankData) {
  // A reply can arrive after another kind was selected; it is then dropped before the shared
  // message is touched.
  if (mSelectedRankType != Kind::RoleGold) return;
  mMsg.Reset();
  const PlayerData& me = Me();
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(EItemType::Gold);
  Msg::Type2InfoPanelUpdateMsg& panel = mMsg.mType2InfoPanelUpdateMsg;
  std::int32_t myRow = 0;
  // Without a reply the count is 0, and the panel is still pushed with the player's own line and
  // the time left.
  const std::int32_t n =
      FillRows(rankData ? &rankData->Records : nullptr, panel, me, myRow,
               [](Msg::Type2RankInfo& row, const WebGoldRankBase& r) { row.Value1 = r.Gold; });
  TopThree(panel, n);
  panel.LessRankTime = SecondsToNextHour(GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp()));
  // Both rank fields take the row as shown, after nameless records were skipped, and hold 0 when
  // the player is not listed.
  panel.RecordMyRank = panel.mMyInfoRank = myRow;
  panel.RecordNum = n;
  panel.mMyInfoHeadIcon = me.mRoleBaseData.iFaceID;
  panel.mMyInfoNickName = me.mRoleBaseData.szNickName;
  panel.mMyInfoValue1 = gold;
  panel.mCurRankType = mSelectedRankType;
  panel.update = true;
  Push();
}

// Follows the same steps as RefreshRoleGoldRank, with three counts per row instead of one.
void RankingCollectionWndController::RefreshRoleWarheadRank(const WebResponse_GetBulletRankData* rankData) {
  if (mSelectedRankType != Kind::RoleWarhead) return;
  mMsg.Reset();
  const PlayerData& me = Me();
  const std::int64_t warhead4 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead4);
  const std::int64_t warhead3 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead3);
  const std::int64_t warhead2 = PlayerDataGLOBAL::ItemNum(EItemType::Warhead2);
  Msg::Type2InfoPanelUpdateMsg& panel = mMsg.mType2InfoPanelUpdateMsg;
  std::int32_t myRow = 0;
  const std::int32_t n = FillRows(rankData ? &rankData->Records : nullptr, panel, me, myRow,
                                  [](Msg::Type2RankInfo& row, const WebBulletRankBase& r) {
                                    row.Value1 = r.Bullet1;
                                    row.Value2 = r.Bullet2;
                                    row.Value3 = r.Bullet3;
                                  });
  TopThree(panel, n);
  panel.LessRankTime = SecondsToNextHour(GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp()));
  panel.RecordMyRank = panel.mMyInfoRank = myRow;
  panel.RecordNum = n;
  panel.mMyInfoHeadIcon = me.mRoleBaseData.iFaceID;
  panel.mMyInfoNickName = me.mRoleBaseData.szNickName;
  // The own counts go into the columns in the order Warhead4, Warhead3, Warhead2, beside Bullet1,
  // Bullet2 and Bullet3 of the listed rows. Changing one order without the other would misalign
  // the columns.
  panel.mMyInfoValue1 = warhead4;
  panel.mMyInfoValue2 = warhead3;
  panel.mMyInfoValue3 = warhead2;
  panel.mCurRankType = mSelectedRankType;
  panel.update = true;
  Push();
}
