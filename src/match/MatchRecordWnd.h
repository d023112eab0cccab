#pragma once
// The player's own match history of one match type, newest first: sign-up entries (when,
// which match, what it cost) and result entries (which round of which match, the reward).
// Fetched from the server at every opening.
//
// Layout "MatchRecordWnd": under "AniMove" the close button "CloseBtn" and "SupperScrollView"
// with "NoRecordData", "ScrollView" (with the recycling list "Wrapper") and the row template
// "Item" ("MatchTypeIcon", "Time", "Record1Info" and "Record2Info" with their "Line1" and
// "Line2").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebMatchRecords.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

struct WebResponse_GetMatchRecordData;

class MatchRecordWndUpdateMsg : public Message {
 public:
  struct RecordInfo {
    std::int64_t Timestamp = 0;
    std::int64_t MatchRoundStartTimestamp = 0;
    std::int64_t MatchRoundEndTimestamp = 0;
    int RecordType = 1;  // 1 sign-up, else result
    EMatchType MatchType = EMatchType::Gold;
    std::string MatchName;  // parts separated by "|"
    std::optional<RewardItemBase> SignConsume;
    int Rank = 0;
    std::optional<RewardItemBase> RewardItem;
    int MatchIconType = 0;
  };
  // The most entries listed.
  static constexpr int MAX_RECORDS = 200;

  MatchRecordWndUpdateMsg();
  void Reset() {
    updateRecords = false;
    RecordNum = 0;
  }

  bool updateRecords = false;
  int RecordNum = 0;
  // Only grows; the entries past RecordNum are stale.
  std::vector<RecordInfo> Records;
};

class ZR_MatchRecordWndScrollViewItem : public engine::Cloneable<ZR_MatchRecordWndScrollViewItem> {
 public:
  void Set(const MatchRecordWndUpdateMsg::RecordInfo& info);

  engine::Ref<widgets::UISprite> mMatchTypeIcon;
  engine::Ref<widgets::UILabel> mTime;
  engine::Ref<engine::GameObject> mRecord1Info;
  engine::Ref<widgets::UILabel> mR1Label1, mR1Name, mR1Label2, mR1Time, mR1Label3;
  engine::Ref<engine::GameObject> mR1Free, mR1Consume;
  engine::Ref<widgets::UISprite> mR1ConsumeIcon;
  engine::Ref<widgets::UILabel> mR1ConsumeNum;
  engine::Ref<engine::GameObject> mRecord2Info;
  engine::Ref<widgets::UILabel> mR2Time1, mR2Label1, mR2Time2, mR2Label2, mR2Name, mR2Label3;
  engine::Ref<engine::GameObject> mR2None, mR2Reward;
  engine::Ref<widgets::UISprite> mR2RewardIcon;
  engine::Ref<widgets::UILabel> mR2RewardNum;

 private:
  void Bind();
  bool mBound = false;
};

class MatchRecordWnd : public Window, public ZR_Singleton<MatchRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  MatchRecordWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  int mRecordNum = 0;
  const std::vector<MatchRecordWndUpdateMsg::RecordInfo>* mRecords = nullptr;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mItem;
  engine::Ref<engine::GameObject> mNoRecordData;

 private:
  void FillRow(engine::GameObject& row, int index);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchRecordWndController : public ZR_Singleton<MatchRecordWndController>, public IMessageHandler {
 public:
  MatchRecordWndController();

  void ShowWnd(EMatchType matchType);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void GetMatchRecordCallback(const GLOBAL::Params& Params);
  void Refresh(const WebResponse_GetMatchRecordData* data);

  MatchRecordWnd* mWindow = nullptr;
  MatchRecordWndUpdateMsg mMsg;
  EMatchType mMatchType = EMatchType::Gold;
};
