#pragma once
// The session result popup: when the server ends the player's session in the match room it
// shows the session's base and addition scores, their sum, the round's best, the addition and
// price of the next sign-up and the sign-ups left; a session that reached the round's best asks
// for the newest ranking and plays the rank change. From it the player leaves the match ground
// or signs up again.
//
// Layout "MatchSessionResultWnd": "SessionInfo" › "AniMove" with "Label2" (with
// "AdditionPercent"), "Score1", "Score2", "Score3", "NextAddition" › "Label" (with "Addition"),
// "HightestScore" › "Label" (with "Addition"), "LessSignInCount" › "Label", "ContinueBtn",
// "SignUpBtn" with "FreeTips" and "Tips" ("Background", "GoldIcon", "Label"); "OverEffect";
// "RankChangeEffect" with "AniMove" › "Num" and "Mask".

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "match/MatchResultText.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

struct WebResponse_GetMatchRankInfoData;

class MatchSessionResultWndUpdateMsg : public Message {
 public:
  MatchSessionResultWndUpdateMsg();

  bool update = false;
  int mAdditionPercent = 0;  // tenths of a percent
  std::int64_t mBaseScore = 0;
  std::int64_t mAdditionScore = 0;
  int mNextAdditionPercent = 0;
  std::int64_t mHightestScore = 0;
  int mConsumeItemType = 0;  // 0: free
  std::int64_t mConsumeItemNum = 0;
  int mLessSignCount = 0;
  bool mShowRankChangeFlag = false;
  int mRank = 0;
};

class MatchSessionResultWnd : public Window, public ZR_Singleton<MatchSessionResultWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CONTINUE = 2;
  static constexpr int BUTTON_SIGNUP = 3;

  MatchSessionResultWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  // A press on the rank-change mask ends the effect.
  void OnMaskPress();

  Message mNotifyMsg;
  // 0 idle, 1 over-effect, 50 over-effect before a rank change, 51 session info before the
  // rank-change effect, 52 rank-change effect.
  int mStatu = 0;
  double mStatuEndTime = 0;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::GameObject> mSessionInfo;
  engine::Ref<engine::GameObject> mOverEffect;
  engine::Ref<engine::GameObject> mRankChangeEffect;
  engine::Ref<widgets::UILabel> mRankChangeNum;
  engine::Ref<widgets::UILabel> mLabel2;
  engine::Ref<widgets::UILabel> mAdditionPercent;
  engine::Ref<widgets::UILabel> mScore1;
  engine::Ref<widgets::UILabel> mScore2;
  engine::Ref<widgets::UILabel> mScore3;
  engine::Ref<widgets::UILabel> mNextAdditionLabel;
  engine::Ref<widgets::UILabel> mNextAddition;
  engine::Ref<widgets::UILabel> mHightestLabel;
  engine::Ref<widgets::UILabel> mHightest;
  engine::Ref<widgets::UILabel> mLessSignCount;
  engine::Ref<engine::GameObject> mFreeTips;
  matchtext::PriceMark mTips;

 private:
  void ShowPhase(bool over, bool info, bool rankChange);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchSessionResultWndController : public ZR_Singleton<MatchSessionResultWndController>, public IMessageHandler {
 public:
  MatchSessionResultWndController();

  // After a session over: the session's addition (tenths of a percent), base and addition
  // scores, and the round's best total.
  virtual void ShowWnd(int matchID, std::int64_t roundStartTimestamp, int round, int additionPercent,
                       std::int64_t baseScore, std::int64_t additionScore, std::int64_t hightestScore);
  virtual bool IsShow();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hidden, "close1", and the room left for the lobby.
  void OnExit();
  void OnSignUp();
  void GetRankDataCallback(const GLOBAL::Params& Params);
  void OnSignUpCallback(const GLOBAL::Params& Params);

  MatchSessionResultWnd* mWindow = nullptr;
  MatchSessionResultWndUpdateMsg mMsg;
  int mMatchID = 0;
  std::int64_t mRoundStartTimestamp = 0;
  int mRound = 0;
  int mAdditionPercent = 0;
  std::int64_t mBaseScore = 0;
  std::int64_t mAdditionScore = 0;
  std::int64_t mHightestScore = 0;

 private:
  // The message filled from the stored arguments and the match data, without a rank change.
  void Fill();
};
