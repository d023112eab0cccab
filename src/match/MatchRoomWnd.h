#pragma once
// The match lobby window shared by the gold and the grand-prix matches: the listed matches of
// one type, the selected match's current round (times, countdown, sign-up price and additions,
// sign-ups left, days until the match closes), the round's live ranking with the player's own
// line and the champion, and sign-up, highest sign-up, continue, rules, record and the last
// ranking. A MatchRoomKind names what differs between the two windows.
//
// Layout (both windows): "BackBtn"; "Gold" and "MatchTicket" (each "Value", "AddBtn");
// "TipsBtn"; "EntryRecordBtn"; "MatchList" › "SheetBtn" (the first match row: "Normal" and
// "Selected" each with "Label1" to "Label3", "ExtentGiftFlag"); "SignUpBtn" ("Tips",
// "AdditionTips" › "Label", "FreeTips"); "SignUpBtn2" ("Tips", "AdditionTips"); "ContinueBtn"
// ("AdditionTips" › "Label"); "HighestSignUpBtn" ("Tips", "AdditionTips"); "LessSignInCount" ›
// "Label"; "MatchOverTips" › "Label"; "ChampionInfo" ("HeadIcon", "VIPLevel", "NickName",
// "LastRankBtn", "Reward" with "Bg", "GoldIcon", "Label"; "None"); "RankInfo" with "UpTips"
// ("Tips1" and "Tips2": "Label1", "Time", "Label2"; "Tips3": "Label1", "Time1", "Label2",
// "Time2", "Label3"), "MyInfo" ("Rank" with "Rank" and "None"; "Score" › "Score"; "Reward" with
// "Icon", "Num", "None"; "Addition" with "Score", "VIPAddition1" and "VIPAddition2" each with
// "ShuZi" and "VIPLevel"), "FastMovePanel" › "FastMoveBtn" ("Top", "MyRank", "End") and
// "SupperScrollView" ("ScrollView" with "Wrapper"; "Item" with "Type1" to "Type4").

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/GLOBAL.h"
#include "match/MatchRankWnd.h"
#include "match/MatchResultText.h"
#include "net/web/WebMatchRecords.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/EWindowId.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

struct WebResponse_GetMatchRankInfoData;
struct WebResponse_MatchSignInData;

// What the gold and the grand-prix windows differ in.
struct MatchRoomKind {
  const char* mWindowName;
  EWindowId mWindowID;
  int mMsgMajor;
  EMatchType mMatchType;
  // A sign-up the match manager refuses refreshes the list (gold) or only shows why.
  bool mRefreshOnRefusal;
};

class MatchRoomWndUpdateMsg : public Message {
 public:
  struct MatchListItem {
    int MatchID = 0;
    std::string MatchName;
    bool CanSign = false;
  };
  // Reset values: no player, rank -1, empty name, everything else 0.
  struct RankInfo {
    void Reset() { *this = RankInfo{}; }
    std::uint32_t UserID = 0xFFFFFFFF;  // 0xFFFFFFFF: no player
    int Rank = -1;
    int HeadIcon = 0;
    std::string Name;
    std::int64_t BaseScore = 0;
    std::int64_t TimesScore = 0;
    std::int64_t VipScore = 0;
    int VipLevel = 0;
    int VipAddition = 0;
    int RewardItemType = 0;
    std::int64_t RewardItemNum = 0;
  };

  explicit MatchRoomWndUpdateMsg(int msgMajor) { major = msgMajor; }
  void Reset() {
    updateMatchListItems = false;
    updateMatchListSelected = false;
    updateBase = false;
    updateMatchInfo = false;
    mMatchListItemsNum = 0;
    mMatchInfoRankInfosCount = 0;
  }

  bool updateMatchListItems = false;
  int mMatchListItemsNum = 0;
  std::vector<MatchListItem> mMatchListItems;  // only grows; the first mMatchListItemsNum count
  bool updateMatchListSelected = false;
  int mMatchListSelectedMatchID = -1;
  bool updateBase = false;
  bool updateMatchInfo = false;
  int mMatchInfoLessCount = 0;
  bool mMatchInfoCanSignIn = false;
  int mMatchInfoSignedCount = 0;
  int mMatchInfoCountAddition = 0;
  int mMatchInfoConsumeItemType = 0;
  std::int64_t mMatchInfoConsumeItemNum = 0;
  std::int64_t mMatchInfoRoundStartTimestamp = 0;
  std::int64_t mMatchInfoRoundEndTimestamp = 0;
  std::int64_t mMatchInfoRoundSignUpDeadline = 0;
  int mMatchInfoRankInfosCount = 0;
  std::vector<RankInfo> mMatchInfoRankInfos;  // only grows
  RankInfo mMatchInfoMyRankInfo;
  int mHighestSignAddition = 0;  // 0: no highest sign-up
  int mHighestSignConsumeItemType = 0;
  std::int64_t mHighestSignConsumeItemNum = 0;
  int mLessDay = 0;
};

// One ranking row of the match rooms, in one of four forms ("Type1" to "Type4").
class ZR_MatchGoldRoomWndRankInfoScrollViewItem : public engine::Cloneable<ZR_MatchGoldRoomWndRankInfoScrollViewItem> {
 public:
  struct VIPGroup {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mShuZi;
    engine::Ref<widgets::UILabel> mVIPLevel;
  };
  struct TypeItem {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mRank;
    engine::Ref<widgets::UISprite> mRankIcon;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<widgets::UILabel> mScore;
    engine::Ref<engine::GameObject> mNonePlayer;
    engine::Ref<widgets::UISprite> mRewardIcon;
    engine::Ref<widgets::UILabel> mRewardNum;
    engine::Ref<engine::GameObject> mScoreAddition1;
    engine::Ref<widgets::UILabel> mScoreAddition1Num;
    engine::Ref<engine::GameObject> mScoreAddition2;
    engine::Ref<widgets::UILabel> mScoreAddition2Num;
    VIPGroup mVIP1;
    VIPGroup mVIP2;
  };

  // A rank below 1 leaves the row as it was. The head icon is not drawn.
  void Set(int rank, std::uint32_t userID, const std::string& name, int headIcon, std::int64_t baseScore,
           std::int64_t timesScore, std::int64_t vipScore, int vipLevel, int vipAddition, int rewardItemType,
           std::int64_t rewardItemNum);

  std::uint32_t mUserID = 0xFFFFFFFF;
  std::array<TypeItem, 4> mTypeItems;

 private:
  void Bind();
  bool mBound = false;
};

class MatchRoomWndBase : public Window {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SIGNUP = 3;
  static constexpr int BUTTON_SELECT_MATCH = 4;
  static constexpr int BUTTON_GOLDADD = 5;
  static constexpr int BUTTON_MATCHTICKETADD = 6;
  static constexpr int BUTTON_TIPS = 7;
  static constexpr int BUTTON_RECORD = 8;
  static constexpr int BUTTON_CONTINUE = 9;
  static constexpr int BUTTON_TIME_TO_REFRESH_MATCHINFO = 10;
  static constexpr int BUTTON_CHAMPIONINFOLASTRANK = 11;
  static constexpr int BUTTON_HIGHESTSIGNUP = 12;
  static constexpr float ROW_SPACING = 100;

  // One match row; it keeps its match id.
  struct MatchListItem {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    std::array<engine::Ref<widgets::UILabel>, 3> mNormalLabels;
    std::array<engine::Ref<widgets::UILabel>, 3> mSelectedLabels;
    engine::Ref<engine::GameObject> mExtentGiftFlag;
    int mMatchID = 0;
    void Bind(engine::GameObject* go);
    void SetData(const MatchRoomWndUpdateMsg::MatchListItem& item);
    void SetSelected(bool selected);
  };
  using FastMove = MatchRankWnd::FastMove;

  explicit MatchRoomWndBase(const MatchRoomKind& kind);
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  void OnFastMove();

  const MatchRoomKind& mKind;
  Message mNotifyMsg;
  std::vector<MatchListItem> mMatchListItems;
  int mMatchTimeCountStatu = 0;  // 1 while the round countdown runs
  std::int64_t mMatchStartTimestamp = 0;
  std::int64_t mMatchEndTimestamp = 0;
  int mMyRankNum = 0;
  int mTotalRankNum = 0;
  FastMove mFastMove;
  const std::vector<MatchRoomWndUpdateMsg::RankInfo>* mRankInfos = nullptr;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIPanel> mFastMovePanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<widgets::UILabel> mGoldValue;
  engine::Ref<widgets::UILabel> mTicketValue;
  // Sign-up, second sign-up, continue and highest sign-up buttons with their marks.
  struct SignButton {
    engine::Ref<engine::GameObject> mGo;
    matchtext::PriceMark mTips;
    engine::Ref<engine::GameObject> mAdditionTips;
    engine::Ref<widgets::UILabel> mAdditionLabel;
    engine::Ref<engine::GameObject> mFreeTips;
    void Bind(engine::GameObject* go);
  };
  SignButton mSignUp;
  SignButton mSignUp2;
  SignButton mContinue;
  SignButton mHighest;
  engine::Ref<widgets::UILabel> mLessSignCount;
  engine::Ref<engine::GameObject> mMatchOverTips;
  engine::Ref<widgets::UILabel> mMatchOverLabel;
  engine::Ref<widgets::UISprite> mChampionHead;
  engine::Ref<widgets::UILabel> mChampionVIP;
  engine::Ref<widgets::UILabel> mChampionName;
  engine::Ref<engine::GameObject> mChampionNone;
  engine::Ref<widgets::UISprite> mChampionRewardBg;
  engine::Ref<widgets::UISprite> mChampionRewardIcon;
  engine::Ref<widgets::UILabel> mChampionRewardLabel;
  struct TimeTips {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mTime;
    engine::Ref<widgets::UILabel> mLabel2;
  };
  TimeTips mTips1;
  TimeTips mTips2;
  engine::Ref<widgets::UILabel> mTips3Time1;
  engine::Ref<widgets::UILabel> mTips3Time2;
  engine::Ref<widgets::UILabel> mMyRank;
  engine::Ref<engine::GameObject> mMyRankNone;
  engine::Ref<widgets::UILabel> mMyScore;
  engine::Ref<widgets::UISprite> mMyRewardIcon;
  engine::Ref<widgets::UILabel> mMyRewardNum;
  engine::Ref<engine::GameObject> mMyRewardNone;
  engine::Ref<widgets::UILabel> mMyAdditionScore;
  ZR_MatchGoldRoomWndRankInfoScrollViewItem::VIPGroup mMyVIP1;
  ZR_MatchGoldRoomWndRankInfoScrollViewItem::VIPGroup mMyVIP2;

 private:
  void RefreshMatchList(MatchRoomWndUpdateMsg& msg);
  void RefreshMatchInfo(const MatchRoomWndUpdateMsg& msg);
  void SelectRow(int index);
  void FillRow(engine::GameObject& row, int index);
  void ShowCountdown(TimeTips& shown, TimeTips& hidden, std::int64_t ms);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
  engine::Ref<engine::GameObject> mFirstRow;
};

class MatchRoomWndControllerBase : public IMessageHandler {
 public:
  MatchRoomWndControllerBase(const MatchRoomKind& kind, MatchRoomWndBase& window, MatchRoomWndUpdateMsg& msg,
                             MatchRoomWndControllerBase* (*alive)());
  virtual ~MatchRoomWndControllerBase() = default;

  // No selection; the list built and its first fitting match selected.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // The round and session results hidden, that match selected (or the list's choice).
  virtual void ShowWnd(int matchID, GLOBAL::Callback callback);
  virtual bool IsShow();
  // Only while shown: the gold and ticket counts redrawn.
  virtual void RefreshBase();
  // Drops the callback and hides.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void RefreshMatchList();
  void OnSelectMatch(int matchID);
  void GetCurShowMatchRankData();
  // Null: no ranking (a fresh round's panel).
  void RefreshMatchInfo(const WebResponse_GetMatchRankInfoData* rankData);
  void OnSignUp();
  void OnHighestSignUp();
  void OnContinue();
  void OnClose();

  const MatchRoomKind& mKind;
  GLOBAL::Callback mCallback;
  MatchRoomWndBase* mWindow;
  MatchRoomWndUpdateMsg& mMsg;
  int mSelectedMatchID = -1;

 private:
  void Open(GLOBAL::Callback callback);
  void SignUp(bool highest, int tiers);
  void SendSignUp(bool highest, int tiers);
  void OnSignUpCallback(const GLOBAL::Params& Params, bool highest, int tiers);
  MatchRoomWndControllerBase* (*mAlive)();
  // Set while a failed round lookup rebuilds the list: a second failure in that rebuild stops.
  bool mRebuildingAfterFailedLookup = false;
};
