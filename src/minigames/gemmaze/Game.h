#pragma once
// The gem maze round: re-runs the server's deterministic round from its seed, one action per
// step, so the window can show it. Given the same configurations, bomb count, bet and seed it
// produces the same actions, boards and rewards as the server: every draw, its range and its
// place in the order matter. No window, timer or I/O.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/gemmaze/ActionBase.h"
#include "minigames/gemmaze/CtrlConfig.h"
#include "minigames/gemmaze/GameConfig.h"
#include "minigames/gemmaze/GemMazeDefine.h"
#include "minigames/gemmaze/MyRandom.h"

namespace GemMazeBase::Logic {

class Game {
 public:
  // The control configuration with its cumulative weight thresholds.
  class Control {
   public:
    Control() = default;
    explicit Control(const CtrlConfig& config);
    CtrlConfig Config;
    std::int32_t GreenValue = 0;
    std::int32_t BlueValue = 0;
    std::int32_t YellowValue = 0;
    std::int32_t RedValue = 0;
    std::int32_t PurpleValue = 0;
    std::int32_t BlockValue = 0;
  };

  Game();

  // Deciphers the control text and starts a round with it; false when the text yields no
  // configuration or no round may start.
  bool Star(std::string_view ctrlConfig, const GameConfig& gameConfig, std::int32_t cumulateBoom,
            std::int64_t bet, std::int64_t cumulateBet, std::int32_t seed);
  // Prepares a round; false (configurations kept, nothing else changed) when cumulateBoom is
  // at or above BoomWin.
  bool Star(const CtrlConfig& ctrlConfig, const GameConfig& gameConfig, std::int32_t cumulateBoom,
            std::int64_t bet, std::int64_t cumulateBet, std::int32_t seed);
  // Performs one step. False when the game is not playing, when the step just performed was
  // Conclude, or when the step failed (a reward table without the multiple a link needs, or
  // weights no draw can take): the round is then shut down with both actions cleared.
  bool Playing();
  void Stop();

  // Border outside 0..7.
  EnGridObject GetGridObject(int x, int y) const;
  EnGroundType AdapterGroundType(std::int32_t boom) const;

  // The control text: Base64 of the RC2-CBC cipher text of its UTF-16LE form, with the key and
  // IV of the settings. nullopt for an empty text, bad Base64, a failed decipher or unpad, or
  // settings that are not an 8-character key and a 4-character IV.
  static std::optional<std::string> DecryptorString(std::string_view src);
  // The inverse of DecryptorString (used by the test server).
  static std::optional<std::string> EncryptString(std::string_view src);
  // The control text to its configuration; nullopt where DecryptorString fails or the text is
  // not the JSON of one.
  static std::optional<CtrlConfig> DecodeCtrlConfig(std::string_view src);

  // Draws r = draw(0, sum of weights) and returns the first index whose weight exceeds what
  // is left of r after the earlier ones; 0 when none does or the sum is negative.
  static int RandWinRewardIndex(std::span<const std::int32_t> weights, MyRandom& rd);

  EnGameState State() const { return mState; }
  const std::shared_ptr<Action::ActionBase>& FinishAction() const { return mFinishAction; }
  const std::shared_ptr<Action::ActionBase>& NextAction() const { return mNextAction; }
  std::int32_t RawBoom() const { return mRawBoom; }
  // Bombs placed this round: the count after the round is RawBoom() + CreateBoom().
  std::int32_t CreateBoom() const { return m_createBoom; }
  std::int64_t CumulateBet() const { return mCumulateBet; }
  std::int64_t Bet() const { return mBet; }
  EnGroundType Ground() const { return mGround; }
  const Vector& GroundRange() const { return m_groundRange; }
  const std::vector<RewardNode>& Rewards() const { return mRewards; }
  std::int64_t LinkTotalReward() const { return mLinkTotalReward; }
  std::int32_t LinkTotalMultiple() const { return mLinkTotalMultiple; }
  bool Pass() const { return mPass; }
  std::int32_t TotalLink() const { return mTotalLink; }
  const GameConfig& Config() const { return m_config; }
  const Control& Ctrl() const { return m_Ctrl; }

 private:
  bool Perform(Action::ActionBase& action);
  std::shared_ptr<Action::ActionBase> Decide(const Action::ActionBase& finished);
  std::shared_ptr<Action::ActionBase> CreateRandDropAction();
  std::shared_ptr<Action::AcLink> CreateLinkAction() const;
  std::shared_ptr<Action::ActionBase> CreatePressDropAction() const;
  bool DoLinkAction(const Action::AcLink& action);
  void DoDemolishAction(const Action::AcDemolish& action);
  bool GemHangsOverHole() const;
  void SetGround(EnGroundType ground);

  GameConfig m_config;
  std::optional<MyRandom> m_rand;
  Control m_Ctrl;
  std::int32_t m_createBoom = 0;
  Grid m_grids{};
  Vector m_groundRange{{-1, -1}, {-1, -1}};
  bool m_enableBoom = true;
  EnGameState mState = EnGameState::StandBy;
  std::shared_ptr<Action::ActionBase> mFinishAction;
  std::shared_ptr<Action::ActionBase> mNextAction;
  std::int32_t mRawBoom = 0;
  std::int64_t mCumulateBet = 0;
  std::int64_t mBet = 0;
  EnGroundType mGround = EnGroundType::ZR4X4;
  std::vector<RewardNode> mRewards;
  std::int64_t mLinkTotalReward = 0;
  std::int32_t mLinkTotalMultiple = 0;
  bool mPass = false;
  std::int32_t mTotalLink = 0;
};

}  // namespace GemMazeBase::Logic
