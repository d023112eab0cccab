// The limits the ground rankings derive from their reward bands: the entry threshold and the
// place count from the last band, a place's minimum and reward from the first band covering
// it, null bands skipped, only the first magic-hunt configuration read, and the place count
// held to the global cap.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebJson.h"
#include "support/EngineTest.h"

namespace {

// These tests need no server or scene: they put parsed configurations straight into the
// controllers' fields and call the getters, which answer at once.
class RankBandsTest : public engine::testing::EngineTest {};

// Parses a document into the form the controllers hold. A document that does not parse fails the
// test and gives null, the same state as a configuration that was never loaded. The check is an
// EXPECT because the fatal ASSERT forms can't be used in a function that returns a value.
template <class Config>
std::shared_ptr<Config> Read(const std::string& json) {
  std::optional<Config> config = WebParse<Config>(json);
  EXPECT_TRUE(config) << json;
  return config ? std::make_shared<Config>(std::move(*config)) : nullptr;
}

// One band set and what its getters answer for places 1 up to the length of minimums; a
// reward of 0 means no band covers the place.
struct BandCase {
  const char* what;
  const char* bands;  // the RankRewards list
  std::int32_t threshold;
  std::int32_t places;
  // Index i stands for place i + 1. The list may run past the place count, to show what a place
  // beyond the last band answers; rewards must be just as long, since the test reads both with one
  // index.
  std::vector<std::int64_t> minimums;
  std::vector<std::int64_t> rewards;  // the ItemNum of the covering band's first reward
};

// A place no band covers has no reward, but its minimum falls back to the threshold. In the first
// case place 11 answers 1000 with reward 0, and in the gap case places 4 and 5 answer 200. Out of
// order, place 4 lies beyond the count of 3 yet still answers 100 from the band listed first. With
// a null last band the threshold is 0, so the uncovered place 3 answers 0 while places 1 and 2
// keep their 600.
const BandCase kCases[] = {
    {"three bands",
     R"([{"MinRank":1,"MaxRank":1,"ScoreLimit":5000,"ItemRewards":[{"ItemType":1,"ItemNum":11}]},
         {"MinRank":2,"MaxRank":3,"ScoreLimit":3000,"ItemRewards":[{"ItemType":1,"ItemNum":22}]},
         {"MinRank":4,"MaxRank":10,"ScoreLimit":1000,"ItemRewards":[{"ItemType":1,"ItemNum":33}]}])",
     1000, 10, {5000, 3000, 3000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
     {11, 22, 22, 33, 33, 33, 33, 33, 33, 33, 0}},
    {"a gap between 3 and 6",
     R"([{"MinRank":1,"MaxRank":3,"ScoreLimit":900,"ItemRewards":[{"ItemType":1,"ItemNum":1}]},
         {"MinRank":6,"MaxRank":10,"ScoreLimit":200,"ItemRewards":[{"ItemType":1,"ItemNum":2}]}])",
     200, 10, {900, 900, 900, 200, 200, 200}, {1, 1, 1, 0, 0, 2}},
    {"out of order: the last listed sets threshold and count",
     R"([{"MinRank":4,"MaxRank":10,"ScoreLimit":100,"ItemRewards":[{"ItemType":1,"ItemNum":2}]},
         {"MinRank":1,"MaxRank":3,"ScoreLimit":800,"ItemRewards":[{"ItemType":1,"ItemNum":1}]}])",
     800, 3, {800, 800, 800, 100}, {1, 1, 1, 2}},
    {"overlapping: the first covering band wins",
     R"([{"MinRank":1,"MaxRank":5,"ScoreLimit":700,"ItemRewards":[{"ItemType":1,"ItemNum":1}]},
         {"MinRank":3,"MaxRank":8,"ScoreLimit":300,"ItemRewards":[{"ItemType":1,"ItemNum":2}]}])",
     300, 8, {700, 700, 700, 700, 700, 300}, {1, 1, 1, 1, 1, 2}},
    {"a null band inside is skipped",
     R"([{"MinRank":1,"MaxRank":2,"ScoreLimit":600,"ItemRewards":[{"ItemType":1,"ItemNum":1}]},
         null,
         {"MinRank":3,"MaxRank":4,"ScoreLimit":400,"ItemRewards":[{"ItemType":1,"ItemNum":2}]}])",
     400, 4, {600, 600, 400, 400, 400}, {1, 1, 2, 2, 0}},
    {"a null last band: no threshold, no places",
     R"([{"MinRank":1,"MaxRank":2,"ScoreLimit":600,"ItemRewards":[{"ItemType":1,"ItemNum":1}]}, null])",
     0, 0, {600, 600, 0}, {1, 1, 0}},
    {"no bands", R"([])", 0, 0, {0, 0}, {0, 0}},
};

// Maps both a missing band and a band without rewards to 0, so one number can be compared for each
// place. It is a template because the controllers return different band types; the magic hunt's
// option names its list RewardItems and is read by hand below.
template <class Band>
std::int64_t FirstNum(const Band* band) {
  return band && !band->ItemRewards.empty() ? band->ItemRewards[0].ItemNum : 0;
}

TEST_F(RankBandsTest, EveryGroundReadsItsBandsTheSameWay) {
  for (const BandCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Top-level limits that would give other answers if they were read.
    const std::string doc = std::string(R"({"ScoreLimit":77777,"PlayerNumLimit":99,"RankRewards":)") + c.bands + "}";
    ColorInfoWndController& colour = ColorInfoWndController::Instance();
    // The five fields filled here cover plain colour, colour A, rough, gem stone and magic hunt,
    // with score and lucky rankings mixed. All get the same bands, so a getter that works
    // differently from the others fails on its own line.
    colour.mHttp_ColorScoreRankRewardConfigs = Read<Http_ColorScoreRankRewardConfigs>(doc);
    colour.mHttp_ColorLuckyScoreRankRewardConfigs_A = Read<Http_ColorLuckyScoreRankRewardConfigs>(doc);
    RoughInfoWndController& rough = RoughInfoWndController::Instance();
    rough.mHttp_RoughLuckyScoreRankRewardConfigs = Read<Http_RoughLuckyScoreRankRewardConfigs>(doc);
    GemStoneInfoWndController& gem = GemStoneInfoWndController::Instance();
    gem.mHttp_GemStoneScoreRankRewardConfigs = Read<Http_GemStoneScoreRankRewardConfigs>(doc);
    // The magic hunt reads the first configuration only; the second would answer otherwise.
    std::string hunt = c.bands;
    // The magic hunt reads its rewards under another key. Both names are 11 characters long, so
    // the replacement shifts nothing, and the next search can start at the same offset because the
    // text there no longer matches.
    for (std::string::size_type at = 0; (at = hunt.find("ItemRewards", at)) != std::string::npos;)
      hunt.replace(at, 11, "RewardItems");
    MagicHuntToplistWndController& magic = MagicHuntToplistWndController::Instance();
    // The extra limits are bait: reading 55555, 99 or 44444, or the second entry with its 50
    // places at a minimum of 1, would give answers that match none of the cases.
    magic.mHttp_MagicHuntGroundRankRewardConfigs = Read<Http_MagicHuntGroundRankRewardConfigs>(
        R"({"RankScoreLimit":55555,"PlayerNumLimit":99,"RewardConfigs":[{"RewardType":1,"ScoreLimit":44444,"RankRewards":)" +
        hunt + R"(},{"RankRewards":[{"MinRank":1,"MaxRank":50,"ScoreLimit":1}]}]})");

    EXPECT_EQ(colour.GetColorScoreRankScoreLimit(), c.threshold);
    EXPECT_EQ(colour.GetColorScoreRankNumLimit(), c.places);
    EXPECT_EQ(colour.GetColorLuckyScoreRankScoreLimit_A(), c.threshold);
    EXPECT_EQ(colour.GetColorLuckyScoreRankNumLimit_A(), c.places);
    EXPECT_EQ(rough.GetRoughLuckyScoreRankScoreLimit(), c.threshold);
    EXPECT_EQ(rough.GetRoughLuckyScoreRankNumLimit(), c.places);
    EXPECT_EQ(gem.GetGemStoneScoreRankScoreLimit(), c.threshold);
    EXPECT_EQ(gem.GetGemStoneScoreRankNumLimit(), c.places);
    EXPECT_EQ(magic.GetMagicHuntScoreRankScoreLimit(), c.threshold);
    EXPECT_EQ(magic.GetMagicHuntScoreRankNumLimit(), c.places);
    // Places count from 1 and the expected values from 0, hence the i + 1. The inner trace names
    // the place, so a failure points to both the band set and the place.
    for (std::size_t i = 0; i < c.minimums.size(); ++i) {
      const auto rank = static_cast<std::int32_t>(i + 1);
      SCOPED_TRACE("place " + std::to_string(rank));
      EXPECT_EQ(colour.GetColorScoreRankScoreLimit(rank), c.minimums[i]);
      EXPECT_EQ(colour.GetColorLuckyScoreRankScoreLimit_A(rank), c.minimums[i]);
      EXPECT_EQ(rough.GetRoughLuckyScoreRankScoreLimit(rank), c.minimums[i]);
      EXPECT_EQ(gem.GetGemStoneScoreRankScoreLimit(rank), c.minimums[i]);
      EXPECT_EQ(magic.GetMagicHuntScoreRankScoreLimit(rank), c.minimums[i]);
      EXPECT_EQ(FirstNum(colour.GetColorScoreRankRewardConfig(rank)), c.rewards[i]);
      EXPECT_EQ(FirstNum(colour.GetColorLuckyScoreRankRewardConfig_A(rank)), c.rewards[i]);
      EXPECT_EQ(FirstNum(rough.GetRoughLuckyScoreRankRewardConfig(rank)), c.rewards[i]);
      EXPECT_EQ(FirstNum(gem.GetGemStoneScoreRankRewardConfig(rank)), c.rewards[i]);
      const Http_MagicHuntGroundRankRewardConfigOption* option = magic.GetMagicHuntGroundRankRewardConfigOption(rank);
      EXPECT_EQ(option && !option->RewardItems.empty() ? option->RewardItems[0].ItemNum : 0, c.rewards[i]);
    }
    // The other configurations of the same controllers are not loaded: all zero, no bands.
    EXPECT_EQ(colour.GetColorScoreRankNumLimit_A(), 0);
    EXPECT_EQ(colour.GetColorScoreRankScoreLimit_A(1), 0);
    EXPECT_EQ(colour.GetColorScoreRankRewardConfig_A(1), nullptr);
    EXPECT_EQ(rough.GetRoughScoreRankScoreLimit(), 0);
  }
}

// All four documents parse, so Read gives a real object and the getters have to cope with its
// content: an empty list, a null list, a null entry, and a first entry without bands. In the last
// one the second entry has nine places, which must not be used as a substitute.
TEST_F(RankBandsTest, AMagicHuntConfigurationWithoutAFirstBandListCountsAsNotLoaded) {
  MagicHuntToplistWndController& magic = MagicHuntToplistWndController::Instance();
  for (const char* doc : {R"({"RewardConfigs":[]})", R"({"RewardConfigs":null})", R"({"RewardConfigs":[null]})",
                          R"({"RewardConfigs":[{"RankRewards":[]},{"RankRewards":[{"MinRank":1,"MaxRank":9,"ScoreLimit":5}]}]})"}) {
    SCOPED_TRACE(doc);
    magic.mHttp_MagicHuntGroundRankRewardConfigs = Read<Http_MagicHuntGroundRankRewardConfigs>(doc);
    EXPECT_EQ(magic.GetMagicHuntScoreRankScoreLimit(), 0);
    EXPECT_EQ(magic.GetMagicHuntScoreRankNumLimit(), 0);
    EXPECT_EQ(magic.GetMagicHuntScoreRankScoreLimit(1), 0);
    EXPECT_EQ(magic.GetMagicHuntGroundRankRewardConfigOption(1), nullptr);
  }
}

TEST_F(RankBandsTest, APlaceCountBeyondTheCapIsHeldToIt) {
  const std::string doc = R"({"RankRewards":[{"MinRank":1,"MaxRank":2000000000,"ScoreLimit":10}]})";
  ColorInfoWndController& colour = ColorInfoWndController::Instance();
  colour.mHttp_ColorScoreRankRewardConfigs = Read<Http_ColorScoreRankRewardConfigs>(doc);
  // The expected counts below rest on this starting value of the cap, so it is checked first.
  EXPECT_EQ(GLOBAL::RankPlaceLimit, 1000);
  EXPECT_EQ(colour.GetColorScoreRankNumLimit(), 1000);
  // Places inside the band keep its minimum: only the count is held.
  EXPECT_EQ(colour.GetColorScoreRankScoreLimit(1500), 10);
  // The same loaded configuration now answers 50, which shows that the cap is applied when the
  // count is asked for and not when the configuration is read.
  GLOBAL::RankPlaceLimit = 50;
  EXPECT_EQ(colour.GetColorScoreRankNumLimit(), 50);
  // A negative MaxRank gives no places.
  colour.mHttp_ColorScoreRankRewardConfigs =
      Read<Http_ColorScoreRankRewardConfigs>(R"({"RankRewards":[{"MinRank":1,"MaxRank":-5,"ScoreLimit":10}]})");
  // The count is also held from below: -5 becomes 0, so code that sizes or loops by it never sees
  // a negative number.
  EXPECT_EQ(colour.GetColorScoreRankNumLimit(), 0);
}

}  // namespace
