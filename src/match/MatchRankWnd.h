#pragma once
// The ranking of a match's last finished round: every configured rank with its player or an
// empty place, the score and the rank's reward; above the list the player's own line and the
// round's span. The row behaviour ZR_MatchRankWndScrollViewItem is shared with the in-match
// overlay's rank list.
//
// Layout "MatchRankWnd": under "AniMove" the close button "CloseBtn", the label "RecordTime",
// "MyInfo" ("Rank" with the label "Rank" and "None"; "Score" with "Score"; "Reward" with
// "Icon", "Num" and "None") and "SupperScrollView" with "NoRankData", "FastMovePanel" ›
// "FastMoveBtn" › "FastMoveBtn" (icons "Top", "MyRank", "End"), "ScrollView" (with the
// recycling list "Wrapper") and the row template "Item" (children "Type1" to "Type4").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

struct WebResponse_GetMatchRankInfoData;

class MatchRankWndUpdateMsg : public Message {
 public:
  struct RankInfo {
    std::uint32_t UserID = 0xFFFFFFFF;  // 0xFFFFFFFF: no player
    int Rank = -1;
    std::string Name;  // tagged nickname
    std::int64_t TotalScore = 0;  // hundredths of a point
    int RewardType = 0;
    std::int64_t RewardNum = 0;
  };

  MatchRankWndUpdateMsg();
  void Reset() {
    update = false;
    RecordNum = 0;
    RecordMyRank = 0;
  }

  bool update = false;
  int RecordNum = 0;
  int RecordMyRank = 0;
  // Rows 1..RecordNum; only grows, the entries past RecordNum are stale.
  std::vector<RankInfo> Records;
  std::int64_t mRoundStartTimestamp = 0;
  std::int64_t mRoundEndTimestamp = 0;
  RankInfo mMyRankInfo;
};

// One row of a match ranking, drawn in one of four forms: "Type1" to "Type3" for the first
// three ranks (with their icons), "Type4" for the rest.
class ZR_MatchRankWndScrollViewItem : public engine::Cloneable<ZR_MatchRankWndScrollViewItem> {
 public:
  struct TypeItem {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mRank;
    engine::Ref<widgets::UISprite> mRankIcon;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<widgets::UILabel> mScore;
    engine::Ref<widgets::UISprite> mRewardIcon;
    engine::Ref<widgets::UILabel> mRewardNum;
    engine::Ref<engine::GameObject> mNonePlayer;
  };

  // A rank below 1 leaves the row as it was.
  void Set(const MatchRankWndUpdateMsg::RankInfo& rankInfo);
  // The same drawing for any row record with the six rank fields (the overlay's form).
  template <class Info>
  void Set(const Info& info) {
    MatchRankWndUpdateMsg::RankInfo r;
    r.UserID = info.UserID;
    r.Rank = info.Rank;
    r.Name = info.Name;
    r.TotalScore = info.TotalScore;
    r.RewardType = info.RewardType;
    r.RewardNum = info.RewardNum;
    Set(r);
  }

  std::uint32_t mUserID = 0xFFFFFFFF;
  std::array<TypeItem, 4> mTypeItems;

 private:
  void Bind();
  static void Fill(TypeItem& item, const MatchRankWndUpdateMsg::RankInfo& info);
  bool mBound = false;
};

class MatchRankWnd : public Window, public ZR_Singleton<MatchRankWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  // Rows from which the fast move scrolls.
  static constexpr int FAST_MOVE_MIN_ROWS = 5;

  // Which end the next press goes to; exactly the icon of the state is shown.
  struct FastMove {
    int mStatu = 1;  // 1 top, 2 my rank, 3 end
    int mMyRank = 0;
    engine::Ref<engine::GameObject> mTopObj;
    engine::Ref<engine::GameObject> mMyRankObj;
    engine::Ref<engine::GameObject> mEndObj;
    void Set(int myRank);
    void SetStatu(int statu);
  };

  MatchRankWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  // Scrolls by the current state, then advances it.
  void OnFastMove();

  Message mNotifyMsg;
  FastMove mFastMove;
  int mMyRankNum = 0;
  int mTotalRankNum = 0;
  const std::vector<MatchRankWndUpdateMsg::RankInfo>* mRecords = nullptr;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIPanel> mFastMovePanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mItem;
  engine::Ref<engine::GameObject> mNoRankData;
  engine::Ref<widgets::UILabel> mRecordTime;
  engine::Ref<widgets::UILabel> mMyRank;
  engine::Ref<engine::GameObject> mMyRankNone;
  engine::Ref<widgets::UILabel> mMyScore;
  engine::Ref<widgets::UISprite> mMyRewardIcon;
  engine::Ref<widgets::UILabel> mMyRewardNum;
  engine::Ref<engine::GameObject> mMyRewardNone;

 private:
  void FillRow(engine::GameObject& row, int index);
  void ScrollTo(int statu);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchRankWndController : public ZR_Singleton<MatchRankWndController>, public IMessageHandler {
 public:
  MatchRankWndController();

  void ShowWnd(int matchID, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  // The last finished round of the match, asked of the server; without one only the rewards.
  void GetRankData();
  void GetRankDataCallback(const GLOBAL::Params& Params);
  // Null: no data (the rewards only).
  void Refresh(const WebResponse_GetMatchRankInfoData* data);

  GLOBAL::Callback mCallback;
  MatchRankWnd* mWindow = nullptr;
  MatchRankWndUpdateMsg mMsg;
  int mMatchID = 0;
  std::int64_t mRoundStartTimestamp = 0;
  std::int64_t mRoundEndTimestamp = 0;
};
