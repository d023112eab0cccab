#pragma once
// The overlay over the match room while a round is played: the match's name with its rules
// button, the player's current and best score and place, the ticket purchase button, a short
// start effect, and a ranking panel that opens by itself for 10 s on entry and on demand. The
// in-room HUD pushes the current score in; the session result reads the best score of the last
// ranking reply.
//
// Layout "MatchGroundWnd": "UpInfo" › "MoveObj" ("Name1" with "Label", "Name2", "TipsBtn");
// "MyInfo" ("CurScore", "HightestScore", "MyRankNone", "MyRank" with "Label",
// "MatchTicketBuyBtn"); "RankInfo" ("OpenBtn"; "RankInfo" with "CloseBtn" and
// "SupperScrollView": "FastMovePanel" › "FastMoveBtn" › "FastMoveBtn" with "Top", "MyRank",
// "End"; "ScrollView" with "Wrapper"; "Item"); "StartEffect".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "match/MatchRankWnd.h"
#include "net/web/WebMatchRecords.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"

struct WebResponse_GetMatchRankInfoData;

class MatchGroundWndUpdateMsg : public Message {
 public:
  struct RankInfo {
    RankInfo() { Reset(); }
    void Reset() {
      UserID = 0xFFFFFFFF;
      Rank = -1;
      Name.clear();
      TotalScore = 0;
      RewardType = 0;
      RewardNum = 0;
    }
    std::uint32_t UserID = 0xFFFFFFFF;
    int Rank = -1;
    std::string Name;
    std::int64_t TotalScore = 0;
    int RewardType = 0;
    std::int64_t RewardNum = 0;
  };

  MatchGroundWndUpdateMsg();
  void Reset() {
    updateUpInfo = false;
    updateMyCurScore = false;
    update = false;
  }

  bool updateUpInfo = false;
  int mMatchID = 0;
  EMatchType mMatchType = EMatchType::Gold;
  std::string mMatchName;
  bool updateMyCurScore = false;
  std::int64_t mMyCurScore = 0;
  bool update = false;
  int RecordNum = 0;
  int RecordMyRank = 0;
  std::int64_t RecordMyScore = 0;
  // Rows 1..RecordNum; only grows.
  std::vector<RankInfo> Records;
};

class MatchGroundWnd : public Window, public ZR_Singleton<MatchGroundWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_GETRANKDATA = 2;
  static constexpr float RANK_PANEL_SECONDS = 10;
  static constexpr float START_EFFECT_SECONDS = 2;

  MatchGroundWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OpenRankPanel();
  void CloseRankPanel();
  void OnFastMove();

  Message mNotifyMsg;
  int mMatchID = 0;
  EMatchType mMatchType = EMatchType::Gold;
  std::string mMatchName;
  int mRankInfoStatu = 0;  // 1: the ranking panel is open
  double mRankInfoCloseTime = 0;
  int mStartEffectStatu = 0;  // 1: the start effect runs
  double mStartEffectEndTime = 0;
  MatchRankWnd::FastMove mFastMove;
  int mMyRankNum = 0;
  int mTotalRankNum = 0;
  const std::vector<MatchGroundWndUpdateMsg::RankInfo>* mRecords = nullptr;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UILabel> mName1;
  engine::Ref<widgets::UILabel> mName1Label;
  engine::Ref<widgets::UILabel> mName2;
  engine::Ref<widgets::UILabel> mCurScore;
  engine::Ref<widgets::UILabel> mHightestScore;
  engine::Ref<engine::GameObject> mMyRankNone;
  engine::Ref<widgets::UILabel> mMyRank;
  engine::Ref<widgets::UILabel> mMyRankLabel;
  engine::Ref<engine::GameObject> mOpenBtn;
  engine::Ref<engine::GameObject> mRankInfo;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIPanel> mFastMovePanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mStartEffect;
  engine::Ref<widgets::UIPanel> mStartEffectPanel;

 private:
  void FillRow(engine::GameObject& row, int index);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchGroundWndController : public ZR_Singleton<MatchGroundWndController>, public IMessageHandler {
 public:
  MatchGroundWndController();

  // Shows the overlay of the match played on the ground.
  virtual void ShowWnd(int matchID);
  virtual void HideWnd();
  // The own match score (hundredths), drawn only while shown.
  virtual void RefreshMyCurScore(std::int64_t curScore);
  void RefreshUpInfo();
  void GetRankData();
  void GetRankDataCallback(const GLOBAL::Params& Params);
  // Null: no reply (every place empty, the player unranked).
  void RefreshRankData(const WebResponse_GetMatchRankInfoData* data);
  void HandleMessage(Message* msg) override;

  MatchGroundWnd* mWindow = nullptr;
  MatchGroundWndUpdateMsg mMsg;
  int mMatchID = 0;
  int mMatchDay = 0;
  int mMatchRound = 0;
  std::int64_t mMatchRoundStartTimestamp = 0;
  std::int64_t mMatchRoundEndTimestamp = 0;
  // The player's total of the last ranking reply; 0 from each show.
  std::int64_t mHightestScore = 0;
};
