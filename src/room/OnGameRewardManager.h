#pragma once
// The reward for time spent at a table: on a ground whose row names a reward item, the HUD shows
// the item's icon under a cover that empties over the ground's interval; then the reward is
// claimed from the room server, its amount rises as "+N", and the count-down starts again until
// the day's limit is reached. After the limit it waits for the next server day.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_GroundCfg.h"
#include "engine/Object.h"
#include "net/cmd/CMD_S_Fire.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UISprite;
class TweenAlpha;
class TweenPosition;
}  // namespace widgets

namespace ZR_FrameForm {

class OnGameRewardManager : public ManagerBase<OnGameRewardManager> {
 public:
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_COUNTING = 2;
  static constexpr int STATE_WAITING = 3;
  static constexpr double COUNT_DOWN_EXTRA = 0.1;
  static constexpr double LABEL_FADE_SECONDS = 0.5;
  static constexpr std::int64_t LIMIT_RESET_DELAY_MS = 30000;  // 00:00:30 after entering at the limit

  void Initialize() override { mState = STATE_IDLE; }
  // A table of the ground was entered: the panel's nodes, a reset, and the count-down when the
  // ground has a reward. A reset for the next day armed by the join snapshot stays armed.
  virtual void Init(const ZR_GroundCfg& groundCfg);
  void EnterRoom();
  // The join snapshot's count of rewards taken today and the time of the last one.
  virtual void SetGettedCount(int gettedCount, std::int64_t lastGettedTimeStamp);
  // The server's answer to my claim; ignored unless a claim is awaited.
  virtual void OnGetRewardResult(const CMD_S_OnGameRewardGet& cmd);
  void Update() override;
  void Clear() override;

  void StartCountDown();
  void UpdateCountDown();
  void StartGetReward();

  engine::Ref<engine::GameObject> mGo;
  engine::Ref<engine::GameObject> mCountDownObj;
  engine::Ref<widgets::UISprite> mIcon;
  engine::Ref<widgets::UISprite> mCover;
  engine::Ref<widgets::UILabel> mAddLabel;
  engine::Ref<widgets::TweenPosition> mAddLabelPosTween;
  engine::Ref<widgets::TweenAlpha> mAddLabelAlphaTween;
  ZR_GroundCfg mGroundCfg;
  int mState = STATE_IDLE;
  float mStateEndTime = 0;
  int mGettedCount = 0;
  std::int64_t mLastGettedTimeStamp = 0;
  int mAddLabelMove = 0;
  float mAddLabelMoveEndTime = 0;
  bool mResetGettedCountFlag = false;
  std::int64_t mResetGettedCountTimeStamp = 0;

 private:
  static int DayLimit();
  static bool IsToday(std::int64_t timeStamp);
  // The server time stamp of the next day after the stamp's server date, plus offsetMs.
  static std::int64_t NextDayStamp(std::int64_t timeStamp, std::int64_t offsetMs);
  // Limit reached: idle, the count-down hidden, the day reset armed for resetStamp.
  void WaitForNextDay(std::int64_t resetStamp);
  void FindNodes();
  bool mNodesFound = false;
};

}  // namespace ZR_FrameForm
