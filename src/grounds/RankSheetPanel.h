#pragma once
// The rank sheet panel the special grounds' windows share: one day's ranking in a recycling
// list of the shared toplist rows, the player's own place, score and reward, the ranking's
// date, the today / yesterday switch and the fast-move button (top, own place, end).
//
// Five windows host one each; they differ in the commands they send, the tabs they own, the
// reward configurations they read and the animation they play (the Member's table in the
// .cpp). The owning window hands each sheet record to Refresh; a record for another tab,
// another day or without its update flag is dropped, so a late reply never reaches the
// screen.
//
// Layout under the panel root: "Sheet1"/"Sheet1Btn", "Sheet2"/"Sheet2Btn" (tabs with "Normal"
// and "Selected", only where the panel owns its tabs); "MyInfo" with "MyRank" (child "None"),
// "MyScore", "Rewards" ("NoneTips", "Item1", "Item2" each with "Icon" and "ShuZi");
// "TodayInfoBtn", "YesterdayInfoBtn"; "TimeInfo"/"Time"; "SupperScrollView" with
// "ScrollView" (scroll view, clipping panel, the UIRecycleList "Wrapper") and the row
// template "Item"; "ScrollViewObj" with "NoRankData" and
// "FastMovePanel"/"FastMoveBtn"/"FastMoveBtn" ("Top", "MyRank", "End").

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "grounds/GroundRankRecords.h"
#include "net/web/WebConfigRecords.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

// A tab of a window or of a rank sheet: the click is bound to "Normal", so only the tab that
// is not selected reacts.
struct RankSheetTab {
  engine::Ref<engine::GameObject> mGo;
  int mSheetIndex = 0;
  engine::Ref<engine::GameObject> mNormal;
  engine::Ref<engine::GameObject> mSelected;
  void Bind(engine::GameObject* go, int index);
  void Set(bool selected);
  bool IsSelected() const;
};

class RankSheetPanel : public Panel {
 public:
  enum class Member { ColorInfo, RoughInfo, GemStoneInfo, ColorToplist, RoughToplist };
  static constexpr int INIT_DATA_SIZE = 10;
  static constexpr float ITEM2_GAP = 34;
  static constexpr float ITEM2_SCALE = 0.8f;

  class RewardItem {
   public:
    void Bind(engine::GameObject* go);
    // A type below 1 hides the item; else its icon and "X<count>" (no grouping), shown.
    void Set(int itemType, std::int64_t itemNum);
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  class FastMove {
   public:
    static constexpr int TOP = 1, MYRANK = 2, END = 3;
    // Shows the child of the current state only.
    void ResetObj();
    int mStatu = END;
    int mMyRank = 0;
    engine::Ref<engine::GameObject> mTopObj;
    engine::Ref<engine::GameObject> mMyRankObj;
    engine::Ref<engine::GameObject> mEndObj;
  };

  // owner: the window whose notify message carries the commands and whose root's animator
  // plays the sheet's animation.
  RankSheetPanel(Member member, Window& owner, Message& notify);

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  // true shows the Today button (yesterday on show), false the Yesterday button.
  void ShowTodayInfoBtn(bool flag);
  void OnSupperItemRefresh(engine::GameObject& row, int index);
  void OnSupperItemClick(engine::GameObject&, int) {}
  void OnClickSheet(int sheet);
  void OnClickDay(bool today);
  void OnClickFastMove();

  // The toplists keep the animation back for the first second after opening.
  std::function<bool()> mMayAnimate;

  Member mMember;
  // own place block
  engine::Ref<widgets::UILabel> mMyRank;
  engine::Ref<engine::GameObject> mMyRankNone;
  engine::Ref<widgets::UILabel> mMyScore;
  engine::Ref<engine::GameObject> mMyRewardNone;
  RewardItem mMyRewardItem1;
  RewardItem mMyRewardItem2;
  engine::Ref<engine::GameObject> mTodayInfoBtn;
  engine::Ref<engine::GameObject> mYesterdayInfoBtn;
  engine::Ref<widgets::UILabel> mTime;
  RankSheetTab mSheet1;
  RankSheetTab mSheet2;
  engine::Ref<engine::GameObject> mNoData;
  engine::Ref<engine::GameObject> mFastMovePanel;
  FastMove mFastMove;
  engine::Ref<engine::GameObject> mFastMoveBtn;
  std::int32_t mMyRankNum = 0;
  std::int32_t mTotalRankNum = 0;
  bool mIsA = false;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  int wrapperMyKeyInfosRewardNum = 0;
  // The record's slots on show (the record's own list, not a copy) and how many of them.
  const std::vector<GroundRankInfo>* wrapperMyKeyInfosItemInfos = nullptr;
  int wrapperMyKeyInfosCount = 0;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItem;

 private:
  bool HasTabs() const { return mMember == Member::ColorInfo || mMember == Member::RoughInfo; }
  bool HasColourA() const { return mMember == Member::ColorInfo || mMember == Member::ColorToplist; }
  const char* AnimationName() const;
  void PlayAnimation();
  void Send(int cmd, int arg1);
  void SetListShown(bool shown);
  // The rewards of a place's band in the configuration of the ranking on show; null when no
  // band covers the place.
  const std::vector<Http_RewardItemBase>* RewardsOf(int rankType, bool isA, int rank) const;
  void RefreshMyReward(const GroundRankDaySheetMsg& record, int rankType);
  // Moves the list; true when it moved.
  bool Jump();

  Window& mOwner;
  Message& mNotify;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
