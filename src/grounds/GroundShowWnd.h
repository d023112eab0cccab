#pragma once
// The ground showcase: a list of sheets down the left, one per showcase row, and for the
// selected one the rewards that can be won there, its special fish, lines on its special
// plays, and whether the player may enter it yet with the condition that still stands.
// GroundShowWndController opens it and computes what it shows.
//
// Layout "GroundShowWnd" ("AniMove" is the moving frame):
// - "AniMove"/"CloseBtn";
// - sheets: "AniMove"/"SheetPanel"/"ScrollView" (a clipped panel with a scroll view), first
//   item "Grid"/"Item" with "Normal" and "Selected", each with the label "Label" and the
//   sprite "Icon";
// - rewards: "RewardShow"/"Item0".."Item3" under the root, each with the sprite "Icon";
// - special fish: "AniMove"/"SpecialFishShow"/"ScrollView", first item "Grid"/"Item" with
//   "Bg0"/"Icon1", "Bg0"/"Icon2" and "Bg0"/"Desc";
// - special plays: "AniMove"/"SpecialPlayShow"/"ScrollViewObj"/"ScrollView", first item
//   "Grid"/"Item" with the label "Desc";
// - state: "AniMove"/"StateShow" with "State"/"NotOpenFlag", "State"/"OpenFlag",
//   "Condition"/"Background", "Condition"/"ConditionLabel", "EnterBtn" (its effects
//   "Active"/"tishi_dianji"/"tishi_1" and "tishi_2") and "OpenBtn"; and "AniMove"/"LockShow".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class GroundShowWndUpdateMsg : public Message {
 public:
  struct RewardShowItemInfo {
    int ItemType = 0;
  };
  struct SpecialFishShowItemInfo {
    std::string Icon;
    std::string Desc;
  };

  GroundShowWndUpdateMsg();
  // Clears the three update flags and the three counts; the lists keep their entries.
  void Reset();
  // Put the next entry of a list (reusing an earlier one) and count it.
  void AddReward(int itemType);
  void AddSpecialFish(const std::string& icon, const std::string& desc);
  void AddSpecialPlay(const std::string& text);

  bool updateSheet = false;
  int mShowID = 0;
  bool mResetPos = false;

  bool updateRightInfo = false;
  bool mRightInfoFlag = false;
  int mRewardShowItemInfoNum = 0;
  std::vector<RewardShowItemInfo> mRewardShowItemInfos;
  int mSpecialFishShowItemInfoNum = 0;
  std::vector<SpecialFishShowItemInfo> mSpecialFishShowItemInfos;
  int mSpecialPlayShowItemInfoNum = 0;
  std::vector<std::string> mSpecialPlayShowItemInfos;
  bool mStateShowIsOpened = false;
  std::string mStateShowConditionTips;

  bool updateStateShow = false;
};

class GroundShowWnd : public Window, public ZR_Singleton<GroundShowWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_OPEN = 4;
  static constexpr int BUTTON_ENTER = 5;
  static constexpr int REWARD_NUM = 4;
  static constexpr float SHEET_SPACE = 90;
  static constexpr float FISH_SPACE = 150;
  static constexpr float PLAY_SPACE = 27;
  static constexpr float DRAG_DELAY = 0.6f;

  struct SheetItemInfo {
    engine::Ref<engine::GameObject> mGo;
    int mShowID = 0;
    int mGroundID = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    std::shared_ptr<ZR_Button> mButton;
  };
  struct RewardItemInfo {
    engine::Ref<engine::GameObject> mGo;
    int mItemType = 0;
    engine::Ref<widgets::UISprite> mItemIcon;
  };
  struct SpecialFishShowItemInfo {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon1;
    engine::Ref<widgets::UISprite> mIcon2;
    engine::Ref<widgets::UILabel> mDesc;
  };
  struct SpecialPlayShowItemInfo {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mDesc;
  };
  // One of the three lists: its object, drawing panel and scroll view.
  struct ScrollList {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIPanel> mPanel;
    engine::Ref<widgets::UIScrollView> mView;
  };

  // The sheet list's scroll offset for the selected index n of N sheets.
  static float SheetScrollOffset(int n, int N);

  GroundShowWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void Notify(int cmd, int arg1 = 0, int arg2 = 0);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  std::shared_ptr<ZR_Button> mCloseBtn;
  ScrollList mSheetList;
  ScrollList mFishList;
  ScrollList mPlayList;
  std::vector<SheetItemInfo> mSheetItemInfos;
  std::array<RewardItemInfo, REWARD_NUM> mRewardItemInfos;
  std::vector<SpecialFishShowItemInfo> mSpecialFishShowItemInfos;  // the first is the layout's
  std::vector<SpecialPlayShowItemInfo> mSpecialPlayShowItemInfos;  // the first is the layout's
  engine::Ref<engine::GameObject> mNotOpenFlag;
  engine::Ref<engine::GameObject> mOpenFlag;
  engine::Ref<widgets::UISprite> mConditionBackground;
  engine::Ref<widgets::UILabel> mConditionLabel;
  engine::Ref<engine::GameObject> mEnterBtn;
  engine::Ref<engine::GameObject> mOpenBtn;
  std::shared_ptr<ZR_Button> mEnterButton;
  std::shared_ptr<ZR_Button> mOpenButton;
  engine::Ref<engine::GameObject> mLockShow;
  std::array<engine::Ref<engine::Renderer>, 2> mEffects;
  bool mScrollFlag = false;
  float mScrollFlagEndTime = 0;  // real time since start-up

 private:
  void InitSheets(engine::GameObject* move);
  void RefreshSheets(const GroundShowWndUpdateMsg& msg);
  void RefreshRightInfo(const GroundShowWndUpdateMsg& msg);
  void RefreshStateShow(const GroundShowWndUpdateMsg& msg);
  SpecialFishShowItemInfo* FishItem(std::size_t index);
  SpecialPlayShowItemInfo* PlayItem(std::size_t index);
};
