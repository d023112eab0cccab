/*
 * Validates a control configuration and stops at the first broken rule, leaving its message in
 * info; on success info is empty. Single ranges are checked first, then the gem total, then the
 * rewards, as the later sums rely on the earlier checks.
 */
#include "minigames/gemmaze/CtrlConfig.h"

#include "engine/StringFormat.h"

namespace GemMazeBase::Logic {

namespace {
// The upper bound is excluded: with low = 1 the accepted weights run from 1 to 9999.
bool Weight(std::int32_t v, std::int32_t low) { return v >= low && v < Define::CTRL_PRECISION; }
}  // namespace

bool CtrlConfig::Check(std::string& info) const {
  info.clear();
  const struct {
    bool ok;
    const char* text;
  } rules[] = {
      {Weight(Boom, 1), "炸弹 必须大于 0 小于{0}"},          {Weight(Green, 1), "绿宝石 必须大于 0 小于{0}"},
      {Weight(Blue, 1), "蓝宝石 必须大于 0 小于{0}"},        {Weight(Yellow, 1), "黄宝石 必须大于 0 小于{0}"},
      {Weight(Red, 1), "红宝石 必须大于 0 小于{0}"},         {Weight(Purple, 1), "紫宝石 必须大于 0 小于{0}"},
      {Weight(Block, 0), "阻塞宝石 必须大于等于 0 小于{0}"}, {MaxRewardCount >= 1, "最大奖励数量 必须大于 0"},
      {MaxBoomCount >= 1, "最大炸弹数量 必须大于 0"},
  };
  for (const auto& rule : rules) {
    if (!rule.ok) {
      info = engine::StringFormat::Format(rule.text, Define::CTRL_PRECISION);
      return false;
    }
  }
  // Each weight is below 10000 here, so the sum cannot overflow.
  const std::int64_t gems = std::int64_t{Green} + Blue + Yellow + Red + Purple + Block;
  // Boom is not part of this sum. Five colours at 1900 each and Block at 500 make 10000 and pass;
  // Block at 499 fails.
  if (gems != Define::CTRL_PRECISION) {
    info = engine::StringFormat::Format("宝石 总和必须等于 {0}", Define::CTRL_PRECISION);
    return false;
  }
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < WinRewards.size(); ++i) {
    if (WinRewards[i] < 0) {
      // Rewards are numbered from 1 in the message, so index 0 is reported as 1.
      info = engine::StringFormat::Format("通关奖励{0} 必须大于等于 0", static_cast<int>(i + 1));
      return false;
    }
    sum += WinRewards[i];
  }
  // No entry is negative by now, so this fails only when all of them are 0 or there are none.
  if (sum <= 0) {
    info = "通关奖励总和必须大于 0";
    return false;
  }
  return true;
}

}  // namespace GemMazeBase::Logic
