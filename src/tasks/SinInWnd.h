#pragma once
// The monthly sign-in window: a scrolling calendar of the month's day rewards (6 cells a row,
// 166 units apart), five cumulative chests, the two totals and a small tips panel with a
// chest's contents. It holds no rules: it draws what its controller delivers and turns clicks
// into messages for it.

#include <array>
#include <memory>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "tasks/SinInWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class SinInWnd : public Window, public ZR_Singleton<SinInWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int MAX_SHOW_CHESTSNUM = 5;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_CHESTS = 3;
  static constexpr int BUTTON_SIGNIN = 4;
  static constexpr int BOXTIPS_PANEL_ID = 2;
  static constexpr int COLUMNS = 6;
  static constexpr float CELL_PITCH = 166;
  static constexpr float TIPS_SECONDS = 5;

  // Formats an amount: "X{0}Lakhs" with amount / 100 000 from the limit on, else "X{0}" with
  // groups of three digits. Cells switch above 1 000 000, the tips from 1 000 000.
  static std::string AmountText(std::int64_t num, bool lakhsFromMillion);

  class ChestsInfo {
   public:
    void Init(engine::GameObject* go);
    void Set(const SinInWndUpdateMsg::ChestsInfo* info);

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<engine::GameObject> mGetted;
    engine::Ref<widgets::UILabel> mDayLabel;
    engine::Ref<widgets::UILabel> mDayNum;
    engine::Ref<engine::GameObject> mCanGetFlag;
    std::array<engine::Ref<engine::Renderer>, 3> mEffects;  // "xuanzhuanshexian (2)", "xiaoxing", "guanquan"
  };

  class DayReward {
   public:
    void Init(engine::GameObject* go);
    void Set(const SinInWndUpdateMsg::DayRewardInfo* info, int curDay);

    int mID = 0;
    engine::Ref<engine::GameObject> mGO;
    engine::Ref<widgets::UILabel> mDay;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
    engine::Ref<engine::GameObject> mSignedFlag;
    engine::Ref<engine::GameObject> mCover;
    engine::Ref<engine::GameObject> mTipsIcon;
    engine::Ref<widgets::UILabel> mTipsIconValue;
    engine::Ref<engine::GameObject> mLightEffect;
    engine::Ref<engine::GameObject> mRetroactiveFlag;
    engine::Ref<engine::GameObject> mBtnMask;
  };

  class BoxTipsPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void OnPressZone(bool state);

    engine::Ref<engine::GameObject> mBG;
    engine::Ref<widgets::UISprite> mSprite;
    std::array<engine::Ref<engine::GameObject>, 3> mItems;
    std::array<engine::Ref<widgets::UISprite>, 3> mItemIcons;
    std::array<engine::Ref<widgets::UILabel>, 3> mItemNums;
    bool mState = false;
    float mStateEndTime = 0;
  };

  SinInWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void RefreshDayRewards(int num, const std::vector<SinInWndUpdateMsg::DayRewardInfo>& infos, int curday,
                         bool resetPos);

  Message mNotifyMsg;
  std::array<ChestsInfo, MAX_SHOW_CHESTSNUM> mChestsInfos;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mUIScrollView;
  std::vector<std::unique_ptr<DayReward>> mDayRewards;
  engine::Ref<widgets::UILabel> mTotalSignInDays;
  engine::Ref<widgets::UILabel> mRetroactiveDays;
  engine::Ref<engine::AudioSource> msound_bg;
  BoxTipsPanel mBoxTipsPanel;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<widgets::UIPanel> mChestsPanel;
  engine::Ref<widgets::UIPanel> mBoxTipsUIPanel;

 private:
  DayReward* CellAt(int i);
  void BindCell(engine::GameObject* go);
  void Send(int cmd, int arg1, std::any arg3 = {});
};
