#pragma once
// The novice task window: every novice task as a row (claimable first, then running, then
// claimed), each with its progress, reward and a go or claim button, the novice-task gift's
// one-key button and its price at the foot.
//
// Layout "NoviceTaskWnd" (an animator with "DataChange" on the root): "AniObj" with
// "CloseBtn", "AKeyToGetBtn", "DownTips/DownTips" and "ScrollViewObj/ScrollView/Grid/Item",
// the template row: "Content", "GettedFlag" (label "Label"), "LockFlag", "GotoBtn", "GetBtn",
// "Bar", "BarLabel", "Reward/Num", "Icon".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/NoviceTaskWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"

class NoviceTaskWnd : public Window, public ZR_Singleton<NoviceTaskWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_AKEYTOGET = 3;
  static constexpr int BUTTON_GOTO = 4;
  static constexpr int BUTTON_GET = 5;
  static constexpr float ROW_SPACING = 100;
  static constexpr int SCROLL_ROWS = 4;  // more rows than this scroll at once
  static constexpr double SCROLL_HOLD_SECONDS = 1;
  static constexpr int TEXT_GETTED = 2902;
  static constexpr int TEXT_DOWN_TIPS = 9001;
  static constexpr const char* ANI_DATA_CHANGE = "DataChange";

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGo;
    int mID = 0;
    engine::Ref<widgets::UILabel> mContent;
    engine::Ref<engine::GameObject> mGettedFlag;
    engine::Ref<engine::GameObject> mLockFlag;
    engine::Ref<engine::GameObject> mGotoBtn;
    engine::Ref<engine::GameObject> mGetBtn;
    engine::Ref<widgets::UIProgressBar> mBar;
    engine::Ref<widgets::UILabel> mBarLabel;
    engine::Ref<widgets::UILabel> mRewardNum;
    engine::Ref<widgets::UISprite> mIcon;
  };

  NoviceTaskWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The row text of a progress: the current value capped at the target, over the target;
  // condition 6 counts bets of the cannon levels instead.
  static std::string GetProssContent(int conditionType, std::int64_t cur, std::int64_t target);

  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  engine::Ref<engine::GameObject> mAKeyToGetBtn;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mUIScrollView;
  std::vector<std::unique_ptr<ItemInfo>> mScrollItems;
  bool mFlag = false;
  double mFlagEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;

 private:
  void BindRow(engine::GameObject* row);
  void ResetList();
  void OnRowButton(engine::GameObject& go, int cmd);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
