// A ground score ranking's day list as its fills read it: the reply's Data text (records
// sent as null left out), then today's merge of the player's own score and the placing of
// the records into the ranked places. The first bytes choose the limits and the player's
// score; the rest is the Data text. The places stay within the place count and hold only
// records whose score reaches the place's minimum.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "grounds/RankFill.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  rankfill::Limits limits;
  limits.ScoreLimit = static_cast<std::int32_t>(in.U16());
  limits.NumLimit = static_cast<std::int32_t>(in.Byte() % 64);
  const std::int64_t step = in.Byte();
  limits.ScoreLimitOf = [step](std::int32_t rank) { return step * (64 - rank); };
  rankfill::Me me;
  me.UserID = in.U32();
  me.Score = static_cast<std::int64_t>(in.U32());
  const bool today = in.Byte() & 1;
  const bool sortAlways = in.Byte() & 1;
  const GLOBAL::Params params{std::any(true), std::any(std::uint32_t{0}), std::any(in.RestString())};
  std::optional<WebResponse_FisheryScoreRankData> list = rankfill::ReadList(params);
  if (!list) return 0;
  if (today) rankfill::MergeToday(list->Records, me, limits, sortAlways);
  std::vector<GroundRankInfo> slots;
  std::vector<std::int64_t> minimums;
  const std::int32_t mine = rankfill::Place(
      list->Records, slots, limits, me.UserID,
      [&](GroundRankInfo& slot, std::int32_t place, std::int64_t minimum) {
        slot = GroundRankInfo{GroundRankInfo::EMPTY, place, {}, minimum, 0};
        minimums.push_back(minimum);
      },
      [](GroundRankInfo& slot, const WebFisheryScoreRankBase& record) {
        slot.UserID = record.dwUserID;
        slot.TotalScore = record.lScore;
      });
  FUZZ_CHECK(slots.size() == static_cast<std::size_t>(limits.NumLimit));
  FUZZ_CHECK(mine >= 0 && mine <= limits.NumLimit);
  for (std::size_t k = 0; k < slots.size(); ++k)
    FUZZ_CHECK(slots[k].UserID == GroundRankInfo::EMPTY || slots[k].TotalScore >= minimums[k]);
  return 0;
}
