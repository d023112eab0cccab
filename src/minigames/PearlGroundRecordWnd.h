#pragma once
// The pearl ground's boss-kill record window: one row per kill, newest first, with the
// killer's nickname, the server time and up to two rewards. PearlGroundRecordWndController
// fetches the list each time it opens.
//
// Layout "PearlGroundRecordWnd": "AniObj" with "CloseBtn"/"CloseBtn", the header labels
// "Menu"/"Label1".."Label3", and "ScrollViewObj" holding "NoRankData" and the clipping
// "ScrollView" whose "Grid" holds the rows "Item1".."Item5". A row: labels "NickName" and
// "Time", and "Rewards"/"Item1" and "Rewards"/"Item2", each with the sprite "Icon" and the
// count label "ShuZi".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlGroundRecordWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"

class PearlGroundRecordWnd : public Window, public ZR_Singleton<PearlGroundRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int INITIAL_ROWS = 5;
  static constexpr float ROW_HEIGHT = 82;
  static constexpr int SCROLL_MIN_ROWS = 5;  // the list drags from this many rows on
  static constexpr float REWARD_ALONE_X = 90;
  static constexpr float REWARD_GAP = 50;
  static constexpr const char* TIME_FORMAT = "{0}";

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGo;
    std::string mUserID;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<widgets::UILabel> mTime;
    engine::Ref<engine::GameObject> mReward1;
    engine::Ref<widgets::UISprite> mReward1Icon;
    engine::Ref<widgets::UILabel> mReward1Num;
    engine::Ref<engine::GameObject> mReward2;
    engine::Ref<widgets::UISprite> mReward2Icon;
    engine::Ref<widgets::UILabel> mReward2Num;

    void Init(engine::GameObject* go);
    void Set(const PearlGroundRecordWndUpdateMsg::ItemInfo& info);
  };

  PearlGroundRecordWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  // "yyyy.MM.dd hh:mm:ss" of a server time, hh on the 12-hour clock without a mark.
  static std::string TimeText(std::int64_t ms);
  // A reward count: "X{0}" below 1000, else grouped digits.
  static std::string CountText(std::int64_t num);

  Message mNotifyMsg;
  std::shared_ptr<ZR_Button> mCloseBtn;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<engine::GameObject> mNoRankData;
  std::vector<std::unique_ptr<ItemInfo>> mScrollItems;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;

 private:
  void ShowList(bool show);
};
