#pragma once
// The match remind banner: when a round of a match starts it slides down from the top with the
// round's times, the match name and the champion's reward, holds ten seconds and slides away.
// Its button opens the match's room window (closing a running slot machine or gem maze first).
//
// Layout "MatchRemindWnd": the root panel; the sliding object "AniMove" holding the label
// "RecordTime" (with the labels "Label1" and "Label2"), the label "Reward" (with the sprite
// "Icon" and the label "Num") and the button "GoToBtn".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebMatchRecords.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class MatchRemindWndUpdateMsg : public Message {
 public:
  MatchRemindWndUpdateMsg();
  bool update = false;
  std::int32_t mMatchID = 0;
  std::int64_t mRoundStartTimestamp = 0;
  std::int64_t mRoundEndTimestamp = 0;
  std::string mMatchName;
  std::int32_t mFirstRewardType = 0;
  std::int64_t mFirstRewardNum = 0;
};

class MatchRemindWnd : public Window, public ZR_Singleton<MatchRemindWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_CONTINUE = 3;
  // The slide: hidden at y 500, shown at y 360, 600 units a second, ten seconds held.
  static constexpr float HIDDEN_Y = 500;
  static constexpr float SHOWN_Y = 360;
  static constexpr float SLIDE_SPEED = 600;
  static constexpr double HOLD_SECONDS = 10;

  MatchRemindWnd();
  void OnInit() override;
  void OnDestroy() override;
  // The root panel in the window's depth order; the banner hidden until the refresh.
  void OnShow() override;
  void OnUpdate() override;
  // Times, name and reward laid out, then the slide starts.
  void OnRefresh() override;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  // 0 idle, 1 sliding in, 2 holding, 3 sliding out.
  std::int32_t mAniMoveStatu = 0;
  double mAniMoveStartTime = 0;
  double mHoldEndTime = 0;
  engine::Ref<engine::GameObject> mAniMove;
  engine::Ref<widgets::UILabel> mRecordTime;
  engine::Ref<widgets::UILabel> mRecordTimeLabel1;
  engine::Ref<widgets::UILabel> mRecordTimeLabel2;
  engine::Ref<widgets::UILabel> mReward;
  engine::Ref<widgets::UISprite> mRewardIcon;
  engine::Ref<widgets::UILabel> mRewardNum;

 private:
  void SetAniMoveY(float y);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchRemindWndController : public ZR_Singleton<MatchRemindWndController>, public IMessageHandler {
 public:
  // Shown when the banner's button is pressed below the match cannon level.
  static const std::string TEXT_CANNON_LIMIT;

  MatchRemindWndController();

  // A round of the match starts now: fetch the matches again and show the banner. Ignored
  // while a fetch for a reminder runs or the banner shows.
  virtual void ShowWnd(int matchID);
  // Runs the show test on the match manager's data once the fetch ends, whatever its result.
  void GetMatchAllDataCallback(const GLOBAL::Params& Params);
  virtual void HideWnd();
  virtual bool IsShow();
  // Command 0 update; 2 OnClose; 3 OnContinue.
  void HandleMessage(Message* msg) override;
  // Hidden with the close sound.
  void OnClose();
  // The match's room window (with a high enough cannon level), else the cannon-level message.
  void OnContinue();

  MatchRemindWnd* mWindow = nullptr;
  MatchRemindWndUpdateMsg mMsg;
  std::int32_t mMatchID = 0;
  EMatchType mMatchType = EMatchType::Gold;
  bool mShowingFlag = false;
};
