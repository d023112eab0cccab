#include "minigames/gemmaze/GameConfig.h"

#include <charconv>
#include <string_view>

namespace GemMazeBase::Logic {

namespace {

struct WinRewardFields : WebRecord<WinRewardFields> {
  std::int32_t ItemType = 0;
  std::int32_t Param = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType).Field("Param", r.Param);
  }
};

// Everything but Reward goes through the web records' reader; Reward is kept as JSON and its
// keys are read below.
struct GameConfigFields : WebRecord<GameConfigFields> {
  std::int32_t Boom5X5 = 15;
  std::int32_t Boom6X6 = 30;
  std::int32_t BoomWin = 45;
  std::int32_t RewardMinLink = 4;
  std::int32_t RewardMaxLink = 15;
  WebJson Reward;
  std::vector<WinRewardFields> WinRewards = std::vector<WinRewardFields>(Define::WIN_REWARD_COUNT);
  std::vector<std::int64_t> Bets;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Boom5X5", r.Boom5X5)
        .Field("Boom6X6", r.Boom6X6)
        .Field("BoomWin", r.BoomWin)
        .Field("RewardMinLink", r.RewardMinLink)
        .Field("RewardMaxLink", r.RewardMaxLink)
        .Field("Reward", r.Reward)
        .Field("WinRewards", r.WinRewards)
        .Field("Bets", r.Bets);
  }
};

std::optional<std::int32_t> DecimalKey(std::string_view key) {
  std::int32_t v = 0;
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, v);
  if (key.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<EnGridObject> KindKey(std::string_view key) {
  static constexpr struct {
    std::string_view name;
    EnGridObject kind;
  } kNames[] = {
      {"Border", EnGridObject::Border}, {"Empty", EnGridObject::Empty},   {"Boom", EnGridObject::Boom},
      {"Green", EnGridObject::Green},   {"Blue", EnGridObject::Blue},     {"Yellow", EnGridObject::Yellow},
      {"Red", EnGridObject::Red},       {"Purple", EnGridObject::Purple}, {"Block", EnGridObject::Block},
  };
  for (const auto& n : kNames)
    if (n.name == key) return n.kind;
  if (auto v = DecimalKey(key)) return static_cast<EnGridObject>(*v);
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> GameConfig::Multiple(EnGridObject kind, std::int32_t length) const {
  auto byKind = Reward.find(kind);
  if (byKind == Reward.end()) return std::nullopt;
  auto byLength = byKind->second.find(length);
  if (byLength == byKind->second.end()) return std::nullopt;
  return byLength->second;
}

std::optional<GameConfig> GameConfig::FromJson(const WebJson& json) {
  GameConfigFields f;
  if (!WebFromJson(json, f)) return std::nullopt;
  GameConfig c;
  c.Boom5X5 = f.Boom5X5;
  c.Boom6X6 = f.Boom6X6;
  c.BoomWin = f.BoomWin;
  c.RewardMinLink = f.RewardMinLink;
  c.RewardMaxLink = f.RewardMaxLink;
  c.WinRewards.clear();
  for (const auto& w : f.WinRewards) c.WinRewards.push_back({w.ItemType, w.Param});
  c.Bets = std::move(f.Bets);
  if (!f.Reward.is_null()) {
    if (!f.Reward.is_object()) return std::nullopt;
    for (const auto& [kindKey, lengths] : f.Reward.items()) {
      const std::optional<EnGridObject> kind = KindKey(kindKey);
      if (!kind) return std::nullopt;
      std::map<std::int32_t, std::int32_t> table;
      if (!lengths.is_null() && !WebJsonReader::Value(lengths, table)) return std::nullopt;
      c.Reward[*kind] = std::move(table);
    }
  }
  return c;
}

}  // namespace GemMazeBase::Logic
