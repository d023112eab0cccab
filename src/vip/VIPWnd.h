#pragma once
// The VIP window: the player's own VIP bar at the top, and below it a ring of three level
// pages the player turns with the paging buttons or by dragging. Each page shows a level's
// title, its level reward (a cannon and up to four items), its day reward (up to four items)
// with their claim buttons, and the level's privilege lines. The controller decides; the
// window lays out what it sends and reports clicks.
//
// Layout "VIPWnd": "Background/haicai" with three armatures; "UpPanel" (panel) with
// "CurVIPInfo" (the bar and "GoToChargeBtn"), "BackBtn/BackBtn", "FontBtn/FontBtn" and
// "FontBtnDisable", "NextBtn/NextBtn" and "NextBtnDisable"; "VIPLevelInfoPanel" (panel) with
// the drag area "Zone__" and "MoveObj/Info", the page template.

#include <memory>
#include <string>
#include <vector>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "tables/ZR_VIPPrivilegesConfig.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class VIPWnd : public Window, public ZR_Singleton<VIPWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GOTOCHARGE = 3;
  static constexpr int BUTTON_LEFTGET = 4;   // a page's day reward (arg1 = centre level)
  static constexpr int BUTTON_RIGHTGET = 5;  // a page's level reward (arg1 = centre level)

  // Window states.
  static constexpr int STATU_OPENING = 0;  // strip hidden until the first page layout
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_DRAG = 3;
  static constexpr int STATU_TURN_PREV = 4;
  static constexpr int STATU_TURN_NEXT = 5;
  static constexpr int STATU_CLOSED = 100;

  static constexpr float PAGE_SPACING = 900;       // x distance of neighbouring pages
  static constexpr float TURN_SPEED = 1800;        // units per second of real time
  static constexpr float SCALE_SPAN = 900;         // distance of the full scale change
  static constexpr float SCALE_SPAN_PAGE2 = 1150;  // the same with page 2 in the centre

  class RewardItem {
   public:
    void Init(engine::GameObject* go);
    // Hidden for an empty icon or a count below 1.
    void Set(const std::string& icon, std::int64_t num);
    void Destroy();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
    engine::Ref<widgets::UISprite> mNumBg;
  };

  class PrivilegeItem {
   public:
    // Binds the line and shows it.
    void Init(engine::GameObject* go);
    void Set(const ZR_VIPPrivilegesConfig& row);
    void Destroy();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mPoint;
    engine::Ref<widgets::UILabel> mLabel;
  };

  class InfoItem {
   public:
    void Init(engine::GameObject* go);
    void Refresh(int vipLevel);
    void RefreshForGetLevelRewardSuccess(int vipLevel);
    void RefreshForGetDayRewardSuccess(int vipLevel);
    void ResetLevelRewardPos(int rewardNum);
    void ResetDayRewardPos(int rewardNum);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mTitle;
    int mVIPLevel = 0;
    RewardItem mDayRewardItems[4];
    engine::Ref<engine::GameObject> mDayRewardGetBtn;
    engine::Ref<engine::GameObject> mDayRewardDisable;
    engine::Ref<engine::GameObject> mDayRewardGetted;
    engine::Ref<widgets::UILabel> mCannonName;
    engine::Ref<widgets::UISprite> mCannonNameBg;
    engine::Ref<widgets::UISprite> mCannonIcon;
    RewardItem mLevelRewardItems[4];
    engine::Ref<engine::GameObject> mLevelRewardGetBtn;
    engine::Ref<engine::GameObject> mLevelRewardDisable;
    engine::Ref<engine::GameObject> mLevelRewardGetted;
    engine::Ref<widgets::UISprite> mPrivilegeBg;
    engine::Ref<widgets::UILabel> mPrivilegeLabel;
    std::vector<PrivilegeItem> mPrivilegeItems;
    std::shared_ptr<ZR_Button> mDayGetButton;
    std::shared_ptr<ZR_Button> mLevelGetButton;
  };

  VIPWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void RefreshDown(const std::string& curVIPLevel, const std::string& nextVIPLevel, float barValue,
                   const std::string& vipLevelTips1, const std::string& vipLevelTips2,
                   const std::string& vipEXPLabel, bool maxFlag);
  void SetFontBtn(bool enabled);
  void SetNextBtn(bool enabled);

  // Lays the ring out around level L with L in the centre.
  void UpdateVIPInfo(int vipLevel);
  void SetInfoItemsScale(float dis);

  void OnClickBack();
  void OnClickGoToCharge();
  void OnClickFont();
  void OnClickNext();
  void OnDragStart();
  void OnDragEnd();
  void OnDayRewardGet();
  void OnLevelRewardGet();

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2, mResetDepth3, mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth9, mResetDepth10;
  Message mNotifyMsg;
  int mVIPLevel = 0;
  int mMaxVIPLevel = 0;
  int mStatu = STATU_OPENING;
  float mStatuEndTime = 0;
  engine::Ref<engine::GameObject> mFontBtn, mFontBtnDisable, mNextBtn, mNextBtnDisable;
  engine::Ref<engine::GameObject> mGoToChargeBtn;
  int mCenterIndex = 1;
  engine::Ref<engine::GameObject> mVIPLevelInfoPanelMoveObj;
  std::vector<InfoItem> mInfoItems;
  engine::Vector3 mVIPLevelInfoPanelMoveObjPos{};
  float mVIPLevelInfoPanelZoneDragStartX = 0;
  engine::Ref<widgets::UISprite> mCurVIPLevel, mNextVIPLevel;
  engine::Ref<widgets::UIProgressBar> mProgressBar;
  engine::Ref<engine::GameObject> mVIPLevelTips;
  engine::Ref<widgets::UILabel> mVIPLevelTips1, mVIPLevelTips2, mVIPLevelTips3, mVIPLevelTips4;
  engine::Ref<widgets::UILabel> mVIPEXPLabel;
  engine::Ref<engine::GameObject> mMaxLevelTips;

 private:
  // The pointer's x on the screen.
  static float PointerX();
  // Starts a turn (state 4 or 5) from the offset now.
  void StartTurn(int statu, float offset);
  // The turn reached its page: index and level step round the ring.
  void FinishTurn(bool toPrev);
  int PrevLevel(int level) const;
  int NextLevel(int level) const;

  engine::Ref<engine::GameObject> mZone;
  std::shared_ptr<ZR_Button> mBackButton, mChargeButton, mFontButton, mNextButton;
};
