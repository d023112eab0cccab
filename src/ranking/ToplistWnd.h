#pragma once
// The top list window: tabs "Sheet1" (gold) and "Sheet2" (warheads), the top three, the
// player's own line, a recycling list of up to 100 rows, and the countdown to the next
// server hour.
//
// Layout "ToplistWnd": the root (UIPanel, Animator with "Sheet1Change" and "Sheet2Change")
// holds "AniObj" ("CloseBtn", "Sheet1" and "Sheet2" each with "Normal" and "Selected",
// "Top1Info" to "Top3Info" with "Btn", "Name", "HeadIcon" and "Wait", "MyInfo" with
// "EditorBtn", "Rank", "RankIcon", "Name", "HeadIcon", "Sheet1Data" (warhead "Value1" to
// "Value3") and "Sheet2Data" (gold "Value1"), "NoData" with "Label"), "LessRankTime" and
// "SupperScrollView" ("ScrollView" with the UIRecycleList "Wrapper", the row template "Item").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

enum class EToplistType : int { Warhead = 1, Treasure = 2 };

class ToplistWndUpdateMsg : public Message {
 public:
  struct WarheadInfo {
    std::uint32_t UserID = 0;
    int Rank = 0;
    std::string Name;
    std::string Icon;
    std::string Value1;
    std::string Value2;
    std::string Value3;
  };
  struct TreasureInfo {
    std::uint32_t UserID = 0;
    int Rank = 0;
    std::string Name;
    std::string Icon;
    std::string Value1;
  };

  ToplistWndUpdateMsg();

  int mItemNum = 0;
  bool updateWarhead = false;
  WarheadInfo mMyWarheadInfo;
  std::vector<WarheadInfo> mWarheadInfos;  // only grows
  bool updateTreasure = false;
  TreasureInfo mMyTreasureInfo;
  std::vector<TreasureInfo> mTreasureInfos;  // only grows
  std::int64_t mLessRankTime = 0;
};

// One list row; its children are found once.
class ZR_ToplistWndScrollViewItemData : public engine::Cloneable<ZR_ToplistWndScrollViewItemData> {
 public:
  ZR_ToplistWndScrollViewItemData() = default;
  ZR_ToplistWndScrollViewItemData(const ZR_ToplistWndScrollViewItemData&) {}

  void Set(const ToplistWndUpdateMsg::WarheadInfo& info);
  void Set(const ToplistWndUpdateMsg::TreasureInfo& info);

  engine::Ref<engine::GameObject> mAddFriendBtn;
  std::uint32_t mUserID = 0;
  engine::Ref<widgets::UILabel> mRank;
  engine::Ref<widgets::UISprite> mRankIcon;
  engine::Ref<widgets::UILabel> mName;
  engine::Ref<widgets::UISprite> mIcon;
  engine::Ref<engine::GameObject> mSheet1Data;
  std::array<engine::Ref<widgets::UILabel>, 3> mSheet1Values;
  engine::Ref<engine::GameObject> mSheet2Data;
  engine::Ref<widgets::UILabel> mSheet2Value1;

 private:
  void Find();
  void Common(std::uint32_t userID, int rank, const std::string& name, const std::string& icon, bool warhead);
  std::shared_ptr<ZR_Button> mAddFriendButton;
};

class ToplistWnd : public Window, public ZR_Singleton<ToplistWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_TOPTHREE = 4;
  static constexpr int BUTTON_MYEDITOR = 5;
  static constexpr int BUTTON_ITEMADDFRIEND = 6;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_CHANGING = 10;
  static constexpr float OPENING_SECONDS = 0.3f;
  static constexpr float CHANGING_SECONDS = 0.2f;
  static constexpr int MAX_ROWS = 100;
  static constexpr int TEXT_NONERANK = 150;
  static constexpr int TEXT_SHEET1LABEL = 151;
  static constexpr int TEXT_SHEET2LABEL = 152;
  static constexpr int TEXT_NODATA = 153;
  static constexpr const char* NOT_RANKED = "မ႐ွိပါ";

  struct SheetItem {
    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    void SetSelected(bool selected);
  };
  struct TopThreeInfo {
    engine::Ref<engine::GameObject> mGo;
    std::uint32_t mUserID = 0;
    engine::Ref<engine::GameObject> mBtn;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<engine::GameObject> mWait;
    void Set(std::uint32_t userID, const std::string& name, const std::string& icon);
    void SetWait();
  };
  struct MyInfo {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mRank;
    engine::Ref<widgets::UISprite> mRankIcon;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<engine::GameObject> mSheet1Data;
    std::array<engine::Ref<widgets::UILabel>, 3> mSheet1Values;
    engine::Ref<engine::GameObject> mSheet2Data;
    engine::Ref<widgets::UILabel> mSheet2Value1;
  };

  ToplistWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  void Send(int cmd, int arg1 = 0);
  void OnClickSheet(int tab);
  void FillRow(engine::GameObject& row, int index);
  // "Rank" and "RankIcon" of a rank; notRanked is the text below rank 1.
  static void ShowRank(const engine::Ref<widgets::UILabel>& label, const engine::Ref<widgets::UISprite>& icon,
                       int rank, const std::string& notRanked);
  static void ShowName(widgets::UILabel* label, const std::string& name);

  int mStatu = 0;
  float mStatuEndTime = 0;
  std::array<SheetItem, 2> mSheetItems;
  std::array<TopThreeInfo, 3> mTopThreeInfos;
  MyInfo mMyInfo;
  engine::Ref<widgets::UILabel> mLessRankTime;
  std::int64_t mLessTime = 0;
  float mRecordLessTime = 0;
  engine::Ref<engine::GameObject> mNoData;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mItem;
  int wrapperType = 0;
  std::vector<ToplistWndUpdateMsg::WarheadInfo> mWarheadInfos;
  std::vector<ToplistWndUpdateMsg::TreasureInfo> mTreasureInfos;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<widgets::UIPanel> mRootPanel;
  // Decorations drawn above the list: "SeamanFish", "StarsStarsAnimation", "FlyFishAnimation".
  std::array<engine::Ref<engine::Armature>, 3> mDecorations;
  Message mNotifyMsg;

 private:
  void SetListShown(bool shown);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
