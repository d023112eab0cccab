#pragma once
// The round result popup: when a round is over, at once in the match room or later in the
// lobby from a stored result push. It asks the server for the round's final ranking and shows
// the player's scores, rank and reward and the champion with the champion's reward.
//
// Layout "MatchRoundResultWnd": "AniMove" › "CloseBtn"; "MyInfo" with "OKBtn", "HightestScore",
// "VIPScore" and "TimeScore" (each with "Num"), "Rank" ("Rank", "None"), "Reward" ("None";
// "Item" with "Icon" and "Num"); "AniMove" › "ChampionInfo" with "HeadIcon", "VIPLevel",
// "NickName", "None" and "Reward" ("Bg", "GoldIcon", "Label").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

struct WebResponse_GetMatchRankInfoData;

class MatchRoundResultWndUpdateMsg : public Message {
 public:
  MatchRoundResultWndUpdateMsg();

  bool update = false;
  // Scores already divided by 100.
  std::int64_t mTotalScore = 0;
  std::int64_t mVIPScore = 0;
  std::int64_t mTimeScore = 0;
  int mMyRank = 0;  // 0: not ranked
  int mRewardType = 0;
  std::int64_t mRewardNum = 0;
  std::uint32_t mFirstUserID = 0xFFFFFFFF;  // 0xFFFFFFFF: no champion
  std::string mFirstNickName;
  int mFirstFaceID = 0;
  int mFirstVIPLevel = 0;
  int mFirstRewardType = 0;
  std::int64_t mFirstRewardNum = 0;
};

class MatchRoundResultWnd : public Window, public ZR_Singleton<MatchRoundResultWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  MatchRoundResultWnd();
  void OnInit() override;
  void OnDestroy() override;
  // Every mark, item, champion part and score label hidden or emptied until the reply.
  void OnShow() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UILabel> mTotalScore;
  engine::Ref<widgets::UILabel> mVIPScore;
  engine::Ref<widgets::UILabel> mTimeScore;
  engine::Ref<widgets::UILabel> mRank;
  engine::Ref<engine::GameObject> mRankNone;
  engine::Ref<engine::GameObject> mRewardNone;
  engine::Ref<engine::GameObject> mRewardItem;
  engine::Ref<widgets::UISprite> mRewardIcon;
  engine::Ref<widgets::UILabel> mRewardNum;
  engine::Ref<widgets::UISprite> mFirstHeadIcon;
  engine::Ref<widgets::UILabel> mFirstVIPLevel;
  engine::Ref<widgets::UILabel> mFirstNickName;
  engine::Ref<engine::GameObject> mFirstNone;
  engine::Ref<widgets::UISprite> mFirstRewardBg;
  engine::Ref<widgets::UISprite> mFirstRewardIcon;
  engine::Ref<widgets::UILabel> mFirstRewardLabel;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchRoundResultWndController : public ZR_Singleton<MatchRoundResultWndController>, public IMessageHandler {
 public:
  MatchRoundResultWndController();

  // In the match room at a round's end: the round by its start and number.
  virtual void ShowWnd(int matchID, std::int64_t roundStartTimestamp, int session, GLOBAL::Callback callback);
  // In the lobby for a stored result push: the round by its day, number and end.
  virtual void ShowWnd(int matchID, int day, int session, std::int64_t roundEndTimestamp, GLOBAL::Callback callback);
  virtual bool IsShow();
  // Hidden; no sound, no callback.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // The callback with {false}, hidden, "close1"; in a ground the room is left for the lobby.
  void OnClose();
  void GetRankDataCallback(const GLOBAL::Params& Params);
  // Null: no data (zero scores, no rank, no champion).
  void Refresh(const WebResponse_GetMatchRankInfoData* data);

  GLOBAL::Callback mCallback;
  MatchRoundResultWnd* mWindow = nullptr;
  MatchRoundResultWndUpdateMsg mMsg;

 private:
  void Open(int matchID, int day, int session, std::int64_t stamp, GLOBAL::Callback callback);
};
