#pragma once
// The two views of the magic-hunt score ranking: the toplist window's list (with the date, the
// own reward and the addition column) and the room window's toplist panel. Both have today's
// and yesterday's tabs, a recycling list of places, a no-data marker and the fast-move button.
//
// Each view keeps its own copy of the last accepted places, so rows drawn after the record has
// been reset (the room window's own-info refresh resets it) keep that ranking's places.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "grounds/RankSheetPanel.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

namespace magichuntrows {

struct RewardItem {
  void Bind(engine::GameObject* go);
  engine::Ref<engine::GameObject> mGo;
  engine::Ref<widgets::UISprite> mIcon;
  engine::Ref<widgets::UILabel> mNum;
};

// One style of a row (children "Type1" to "Type4").
class TypeItem {
 public:
  // window: the toplist window's rows (rank label "Rank", addition column, reward 2 placed
  // after reward 1); else the room panel's rows (rank label "RankNum").
  void Bind(engine::GameObject* go, bool window);
  void Set(bool window, std::int32_t rank, std::uint32_t userID, const std::string& nickName,
           std::int64_t totalScore, std::int64_t scoreAddition, std::int32_t reward1Type, std::int64_t reward1Num,
           std::int32_t reward2Type, std::int64_t reward2Num);

  engine::Ref<engine::GameObject> mGo;
  engine::Ref<widgets::UILabel> mRank;
  engine::Ref<widgets::UISprite> mRankIcon;
  engine::Ref<widgets::UILabel> mNickName;
  engine::Ref<widgets::UILabel> mScore;
  engine::Ref<widgets::UILabel> mAdditionScore;
  RewardItem mReward1;
  RewardItem mReward2;
  engine::Ref<engine::GameObject> mNonePlayer;
};

// The four styles of a row and the choice among them.
struct Styles {
  void Set(engine::GameObject* row, bool window, std::int32_t rank, std::uint32_t userID,
           const std::string& nickName, std::int64_t totalScore, std::int64_t scoreAddition,
           std::int32_t reward1Type, std::int64_t reward1Num, std::int32_t reward2Type, std::int64_t reward2Num);
  std::array<TypeItem, 4> mItems;
  bool mBound = false;
};

}  // namespace magichuntrows

// A row of the toplist window.
class ZR_MagicHuntToplistWndScrollViewItemData : public engine::Cloneable<ZR_MagicHuntToplistWndScrollViewItemData> {
 public:
  using TypeItem = magichuntrows::TypeItem;
  void Set(int rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore,
           std::int64_t scoreAddition, int reward1Type, std::int64_t reward1Num, int reward2Type,
           std::int64_t reward2Num);
  std::uint32_t mUserID = 0;
  magichuntrows::Styles mStyles;
};

// A row of the room window's toplist panel.
class ZR_MagicHuntGroundRoomWndToplistScrollViewItemData
    : public engine::Cloneable<ZR_MagicHuntGroundRoomWndToplistScrollViewItemData> {
 public:
  using TypeItem = magichuntrows::TypeItem;
  void Set(int rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore, int reward1Type,
           std::int64_t reward1Num, int reward2Type, std::int64_t reward2Num);
  std::uint32_t mUserID = 0;
  magichuntrows::Styles mStyles;
};

// One view of the ranking. The window's view is bound on the window's "AniObj"; the panel's on
// the room window's "ToplistPanel".
class MagicHuntToplistView : public Panel {
 public:
  static constexpr int INIT_DATA_SIZE = 10;
  using SheetItem = RankSheetTab;
  using FastMove = RankSheetPanel::FastMove;

  // A place as the rows draw it.
  struct Place {
    std::uint32_t mUserID = 0;
    std::string mNickName;
    std::int32_t mRank = 0;
    std::int64_t mScore = 0;
    std::int64_t mAdditionScore = 0;
  };
  // What a view takes of an accepted record.
  struct Record {
    std::int32_t mSheet = 0;
    std::int32_t mMyScore = 0;
    std::int32_t mMyRank = 0;
    std::int64_t mRankTime = 0;
    std::int32_t mItemNum = 0;
  };

  // window: the toplist window's view; notify: the message the tabs send (command 5).
  MagicHuntToplistView(bool window, Window& owner, Message& notify);

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnClickSheet(int sheet);
  void OnClickFastMove();
  void OnSupperItemRefresh(engine::GameObject& row, int index);
  void OnSupperItemClick(engine::GameObject&, int) {}

  bool mWindow;
  engine::Ref<engine::Animator> mWndAniCon;
  int mCurSheet = 1;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  engine::Ref<widgets::UILabel> mRankTime;
  engine::Ref<widgets::UILabel> mMyScore;
  engine::Ref<widgets::UILabel> mMyRank;
  engine::Ref<engine::GameObject> mMyNoneRankFlag;
  magichuntrows::RewardItem mMyReward1;
  magichuntrows::RewardItem mMyReward2;
  engine::Ref<engine::GameObject> mMyRewardNone;
  engine::Ref<engine::GameObject> mNoRankData;
  engine::Ref<engine::GameObject> mFastMovePanel;
  FastMove mFastMove;
  std::int32_t mMyRankNum = 0;
  std::int32_t mTotalRankNum = 0;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  // The places on show, copied from the last accepted record.
  std::vector<Place> wrapperMyKeyInfosItemInfos;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItem;

 private:
  // Takes the view's own record type with update set; null otherwise.
  bool Accept(const Message* msg, Record& out);
  void RefreshMyReward(std::int32_t rank);
  void SetListShown(bool shown);
  void PlayAnimation();
  void Send(int sheet);
  bool Jump();

  Window& mOwner;
  Message& mNotify;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
