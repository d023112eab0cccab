/*
 * Drives a ranking sheet shared by several panels, with mMember choosing the differences. A click
 * on a tab or day hides the list, switches the buttons and sends a command to the owner window;
 * the data comes back later as a refresh message. OnRefresh accepts it only if it matches the tab
 * and day the buttons stand for, then stores a pointer to the records and resizes the recycling
 * list, whose rows OnSupperItemRefresh fills through that pointer. The fast move button scrolls
 * the same list to its top, the player's place or its end.
 */
#include "grounds/RankSheetPanel.h"

#include <typeinfo>

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "ranking/ZR_ColorInfoWndToplistScrollViewItemData.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/PanelPath.h"

// What each member does differently:
//   member        tab / day cmds  animation          Show hides     tab click also       day click also
//                                                   fast move      hides / resets        hides
//   ColorInfo     4 / 5           Sheet2Change (+jump) no           -                     -
//   RoughInfo     6 / 7           Sheet3Change         yes          no-data, day buttons  no-data, fast move
//   GemStoneInfo  - / 5           Sheet2DataChange     yes          (no tabs)             -
//   ColorToplist  - / 4           Sheet3Change         yes          (window's tabs)       -
//   RoughToplist  - / 4           Sheet3Change         yes          (window's tabs)       no-data, fast move
// The rough info panel keeps its own item 2 where the layout puts it; the others place it
// after item 1's label.

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

// An object that is missing counts as off, so a check on an unbound button fails instead of
// crashing.
bool On(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g && g->GetActiveSelf();
}

bool Valid(const Http_RewardItemBase& item) { return item.ItemType >= 1 && item.ItemNum >= 1; }

template <class Band>
const std::vector<Http_RewardItemBase>* Of(const Band* band) {
  return band ? &band->ItemRewards : nullptr;
}

}  // namespace

// --- RankSheetTab ---

void RankSheetTab::Bind(engine::GameObject* go, int index) {
  mGo.Reset(go);
  mSheetIndex = index;
  mNormal.Reset(Under(go, "Normal"));
  mSelected.Reset(Under(go, "Selected"));
}

// The click handler sits on the Normal node, so hiding that node for the selected tab also takes
// its click target away.
void RankSheetTab::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

bool RankSheetTab::IsSelected() const { return On(mSelected); }

// --- parts ---

void RankSheetPanel::RewardItem::Bind(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Under<widgets::UISprite>(go, "Icon"));
  mNum.Reset(Under<widgets::UILabel>(go, "ShuZi"));
}

// A type below 1 hides the whole item and leaves its icon and number as they were.
void RankSheetPanel::RewardItem::Set(int itemType, std::int64_t itemNum) {
  if (itemType < 1) {
    SetActive(mGo, false);
    return;
  }
  if (widgets::UISprite* icon = mIcon.Get()) icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  SetText(mNum, "X" + std::to_string(itemNum));
  SetActive(mGo, true);
}

// The button shows the picture of the place the next click will go to, so this must follow each
// change of mStatu.
void RankSheetPanel::FastMove::ResetObj() {
  SetActive(mTopObj, mStatu == TOP);
  SetActive(mMyRankObj, mStatu == MYRANK);
  SetActive(mEndObj, mStatu == END);
}

// --- RankSheetPanel ---

RankSheetPanel::RankSheetPanel(Member member, Window& owner, Message& notify)
    : mMember(member), mOwner(owner), mNotify(notify) {}

// Collects the nodes by name from the layout and connects the clicks. Members without tabs leave
// mSheet1 and mSheet2 unbound, which is why later uses of the tabs ask HasTabs first.
void RankSheetPanel::OnInit() {
  engine::GameObject* root = panelNode();
  if (HasTabs()) {
    mSheet1.Bind(Under(Under(root, "Sheet1"), "Sheet1Btn"), 1);
    mSheet2.Bind(Under(Under(root, "Sheet2"), "Sheet2Btn"), 2);
    mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickSheet(1); }, mSheet1.mNormal.Get(), true));
    mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickSheet(2); }, mSheet2.mNormal.Get(), true));
  }
  engine::GameObject* my = Under(root, "MyInfo");
  engine::GameObject* myRank = Under(my, "MyRank");
  mMyRank.Reset(myRank ? myRank->GetComponent<widgets::UILabel>() : nullptr);
  mMyRankNone.Reset(Under(myRank, "None"));
  mMyScore.Reset(Under<widgets::UILabel>(my, "MyScore"));
  engine::GameObject* rewards = Under(my, "Rewards");
  mMyRewardNone.Reset(Under(rewards, "NoneTips"));
  mMyRewardItem1.Bind(Under(rewards, "Item1"));
  mMyRewardItem2.Bind(Under(rewards, "Item2"));
  // The gem-stone sheet keeps its day buttons at its root.
  mTodayInfoBtn.Reset(Under(root, "TodayInfoBtn"));
  mYesterdayInfoBtn.Reset(Under(root, "YesterdayInfoBtn"));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickDay(true); }, mTodayInfoBtn.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickDay(false); }, mYesterdayInfoBtn.Get(), true));
  mTime.Reset(Under<widgets::UILabel>(Under(root, "TimeInfo"), "Time"));

  engine::GameObject* super = Under(root, "SupperScrollView");
  engine::GameObject* scroll = Under(super, "ScrollView");
  wrapperUIScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  wrapperUIPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  wrapper.Reset(Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Under(super, "Item", false);
  mItem.Reset(item);

  engine::GameObject* obj = Under(root, "ScrollViewObj");
  mNoData.Reset(Under(obj, "NoRankData"));
  engine::GameObject* fast = Under(obj, "FastMovePanel");
  mFastMovePanel.Reset(fast);
  engine::GameObject* outer = Under(fast, "FastMoveBtn");
  engine::GameObject* button = Under(outer, "FastMoveBtn");
  // The button may be nested in a node of the same name; without the inner node the outer one
  // serves as the button.
  if (!button) button = outer;
  mFastMoveBtn.Reset(button);
  mFastMove.mTopObj.Reset(Under(button, "Top"));
  mFastMove.mMyRankObj.Reset(Under(button, "MyRank"));
  mFastMove.mEndObj.Reset(Under(button, "End"));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickFastMove(); }, button, true));

  wrapperMyKeyInfosRewardNum = 0;
  if (item) {
    if (!item->GetComponent<ZR_ColorInfoWndToplistScrollViewItemData>())
      item->AddComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
    item->SetActive(false);
  }
  if (widgets::UIRecycleList* list = wrapper.Get(); list && item) {
    // Both handlers capture this, so OnDestroy has to take them off the list again.
    list->mOnFillRow = [this](engine::GameObject& row, int index) { OnSupperItemRefresh(row, index); };
    list->mOnClickRow = [this](engine::GameObject& row, int index) { OnSupperItemClick(row, index); };
    list->Init(*item, INIT_DATA_SIZE, 0);
  }
}

void RankSheetPanel::OnDestroy() {
  // The handlers are removed first, while the wrapper reference still leads to the list; after the
  // Reset below it could no longer be reached, and the list would keep calls into this panel.
  if (widgets::UIRecycleList* list = wrapper.Get()) {
    list->mOnFillRow = nullptr;
    list->mOnClickRow = nullptr;
  }
  mButtons.clear();
  mMyRank.Reset();
  mMyRankNone.Reset();
  mMyScore.Reset();
  mMyRewardNone.Reset();
  mMyRewardItem1 = {};
  mMyRewardItem2 = {};
  mTodayInfoBtn.Reset();
  mYesterdayInfoBtn.Reset();
  mTime.Reset();
  mSheet1 = {};
  mSheet2 = {};
  mNoData.Reset();
  mFastMovePanel.Reset();
  mFastMove = {};
  mFastMoveBtn.Reset();
  wrapperUIScrollView.Reset();
  wrapperUIPanel.Reset();
  wrapper.Reset();
  mItem.Reset();
  // This pointer is borrowed from a refresh record and not owned, so it is only dropped. A null
  // here makes OnSupperItemRefresh return at once.
  wrapperMyKeyInfosItemInfos = nullptr;
  wrapperMyKeyInfosCount = 0;
}

// Starts on the first tab and today's list, with everything that depends on data hidden until
// OnRefresh accepts a record.
void RankSheetPanel::OnShow() {
  if (HasTabs()) {
    mSheet1.Set(true);
    mSheet2.Set(false);
  }
  ShowTodayInfoBtn(false);
  SetListShown(false);
  SetActive(mNoData, false);
  if (mMember != Member::ColorInfo) SetActive(mFastMovePanel, false);
  if (mMember == Member::ColorToplist) mIsA = false;
}

// The visible button is the day one can switch to, not the day on show: with flag false only the
// yesterday button is visible, meaning that today's list is selected. OnRefresh reads the chosen
// day back from these two buttons.
void RankSheetPanel::ShowTodayInfoBtn(bool flag) {
  SetActive(mTodayInfoBtn, flag);
  SetActive(mYesterdayInfoBtn, !flag);
}

void RankSheetPanel::SetListShown(bool shown) {
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(shown);
}

// One message object is reused for every command, so cmd and arg1 are both overwritten before each
// send.
void RankSheetPanel::Send(int cmd, int arg1) {
  mNotify.cmd = cmd;
  mNotify.arg1 = arg1;
  mOwner.SendMessage(&mNotify);
}

const char* RankSheetPanel::AnimationName() const {
  switch (mMember) {
    case Member::ColorInfo:
      return "Sheet2Change";
    case Member::GemStoneInfo:
      return "Sheet2DataChange";
    default:
      return "Sheet3Change";
  }
}

void RankSheetPanel::PlayAnimation() {
  // Without a mMayAnimate function the animation is allowed.
  if (mMayAnimate && !mMayAnimate()) return;
  engine::GameObject* root = mOwner.wndNode();
  if (engine::Animator* animator = root ? root->GetComponent<engine::Animator>() : nullptr)
    animator->Play(AnimationName(), 0, 0);
}

void RankSheetPanel::OnClickSheet(int sheet) {
  if (!HasTabs() || (sheet != 1 && sheet != 2)) return;
  // The list stays hidden until OnRefresh accepts a matching record, so rows of the old tab are
  // not shown under the new one.
  SetListShown(false);
  mSheet1.Set(sheet == 1);
  mSheet2.Set(sheet == 2);
  if (mMember == Member::RoughInfo) SetActive(mNoData, false);
  // Changing the tab goes back to today's list. The button state has to be set before Send,
  // because a refresh that follows is checked against it.
  ShowTodayInfoBtn(false);
  Send(mMember == Member::RoughInfo ? 6 : 4, sheet);
}

void RankSheetPanel::OnClickDay(bool today) {
  SetListShown(false);
  if (mMember == Member::RoughInfo || mMember == Member::RoughToplist) {
    SetActive(mNoData, false);
    SetActive(mFastMovePanel, false);
  }
  // Choosing today hides the today button and offers yesterday, and the other way round.
  ShowTodayInfoBtn(!today);
  int cmd = 4;
  switch (mMember) {
    case Member::ColorInfo:
    case Member::GemStoneInfo:
      cmd = 5;
      break;
    case Member::RoughInfo:
      cmd = 7;
      break;
    default:
      break;
  }
  // The argument uses the same numbers as mDayType in the record: 1 for today, 2 for yesterday. A
  // click on yesterday in RoughInfo thus sends cmd 7 with arg1 2.
  Send(cmd, today ? 1 : 2);
}

// Asks the controller that holds the member's configuration for the reward band covering the rank.
// The result is null when no band covers it or the rank type is neither 1 nor 2; GemStoneInfo has
// a single ranking and ignores the type, and isA matters only to the colour members. The pointer
// belongs to that controller's configuration, so use it at once and do not store it.
const std::vector<Http_RewardItemBase>* RankSheetPanel::RewardsOf(int rankType, bool isA, int rank) const {
  switch (mMember) {
    case Member::GemStoneInfo:
      return Of(GemStoneInfoWndController::Instance().GetGemStoneScoreRankRewardConfig(rank));
    case Member::RoughInfo:
    case Member::RoughToplist: {
      const RoughInfoWndController& rough = RoughInfoWndController::Instance();
      if (rankType == 1) return Of(rough.GetRoughScoreRankRewardConfig(rank));
      if (rankType == 2) return Of(rough.GetRoughLuckyScoreRankRewardConfig(rank));
      return nullptr;
    }
    default: {
      const ColorInfoWndController& colour = ColorInfoWndController::Instance();
      if (rankType == 1)
        return isA ? Of(colour.GetColorScoreRankRewardConfig_A(rank)) : Of(colour.GetColorScoreRankRewardConfig(rank));
      if (rankType == 2)
        return isA ? Of(colour.GetColorLuckyScoreRankRewardConfig_A(rank))
                   : Of(colour.GetColorLuckyScoreRankRewardConfig(rank));
      return nullptr;
    }
  }
}

void RankSheetPanel::RefreshMyReward(const GroundRankDaySheetMsg& record, int rankType) {
  const int rank = record.mMyRankInfo.Rank;
  const std::vector<Http_RewardItemBase>* rewards = rank >= 1 ? RewardsOf(rankType, mIsA, rank) : nullptr;
  // The first reward decides whether anything is shown: if it is not valid, the "none" note
  // appears even when a second one would be valid.
  if (!rewards || rewards->empty() || !Valid((*rewards)[0])) {
    SetActive(mMyRewardNone, true);
    SetActive(mMyRewardItem1.mGo, false);
    SetActive(mMyRewardItem2.mGo, false);
    return;
  }
  mMyRewardItem1.Set((*rewards)[0].ItemType, (*rewards)[0].ItemNum);
  SetActive(mMyRewardNone, false);
  if (rewards->size() < 2 || !Valid((*rewards)[1])) {
    SetActive(mMyRewardItem2.mGo, false);
    return;
  }
  mMyRewardItem2.Set((*rewards)[1].ItemType, (*rewards)[1].ItemNum);
  engine::GameObject* item1 = mMyRewardItem1.mGo.Get();
  engine::GameObject* item2 = mMyRewardItem2.mGo.Get();
  widgets::UILabel* label = mMyRewardItem1.mNum.Get();
  // Item 2 is placed only after item 1 has its text, because the label's width depends on the
  // number shown. With item 1 at x 100, its label at 30 and a width of 50, item 2 goes to 100 +
  // (80 + ITEM2_GAP) * ITEM2_SCALE. Only x changes.
  if (mMember != Member::RoughInfo && item1 && item2 && label) {
    engine::Vector3 p = item2->GetLocalPosition();
    const float labelX = label->GetGameObject().GetLocalPosition().x;
    p.x = item1->GetLocalPosition().x +
          (labelX + static_cast<float>(label->GetWidth()) + ITEM2_GAP) * ITEM2_SCALE;
    item2->SetLocalPosition(p);
  }
}

// Checks the record's kind, its update flag, the tab and the day in turn, and returns at the first
// mismatch without touching the list. This matters because replies arrive later than clicks: a
// record for yesterday that comes in after the user has gone back to today is dropped.
void RankSheetPanel::OnRefresh() {
  const Message* msg = refreshMsg();
  const GroundRankDaySheetMsg* record = dynamic_cast<const GroundRankDaySheetMsg*>(msg);
  const GroundRankSheetMsg* typed = dynamic_cast<const GroundRankSheetMsg*>(msg);
  // The gem-stone sheet takes only its own record kind, the others only the typed one.
  if (mMember == Member::GemStoneInfo) {
    // The exact type is compared because a record of a derived type would pass the cast above.
    if (!record || typeid(*record) != typeid(GroundRankDaySheetMsg)) return;
  } else if (!typed) {
    return;
  }
  if (!record->update) return;
  mMyRankNum = record->mMyRankInfo.Rank;
  mTotalRankNum = record->mRankInfoNum;
  // Kept as a member because the rows are filled later, when the record's own flag is no longer at
  // hand.
  mIsA = HasColourA() && typed && typed->mIsA;
  const int rankType = typed ? typed->mRankType : 1;
  if (HasTabs()) {
    // Rank type 1 needs the first tab selected and type 2 the second; any other type is refused.
    if (rankType == 1 ? !mSheet1.IsSelected() : rankType == 2 ? !mSheet2.IsSelected() : true) return;
  }
  // Today's record needs the yesterday button visible and yesterday's record the today button,
  // since the visible button is the day not on show. Other day types are refused.
  if (record->mDayType == 1 ? !On(mYesterdayInfoBtn) : record->mDayType == 2 ? !On(mTodayInfoBtn) : true) return;

  // The first click goes to the player's own place, or to the end of the list for a player without
  // one.
  mFastMove.mStatu = record->mMyRankInfo.Rank >= 1 ? FastMove::MYRANK : FastMove::END;
  mFastMove.mMyRank = record->mMyRankInfo.Rank;
  mFastMove.ResetObj();

  // The own rank, score and reward are written from today's record only, so they keep today's
  // values while yesterday's list is on show.
  if (record->mDayType == 1) {
    const int rank = record->mMyRankInfo.Rank;
    SetText(mMyRank, rank >= 1 ? std::to_string(rank) : std::string());
    SetActive(mMyRankNone, rank < 1);
    SetText(mMyScore, std::to_string(record->mMyRankInfo.TotalScore));
    RefreshMyReward(*record, rankType);
  }
  SetText(mTime, GLOBAL::ToServerTime(record->mRankTime).ToString("yyyy.MM.dd"));

  // FillSheet sets this number from the configured place count, not from the records received. A
  // day without records therefore still shows its empty places, and the no-data note appears when
  // there are no places at all.
  if (record->mRankInfoNum < 1) {
    SetListShown(false);
    SetActive(mNoData, true);
    SetActive(mFastMovePanel, false);
    return;
  }
  // Any spring movement is stopped before the position is reset, as it could otherwise move the
  // list away from the top again.
  if (widgets::UIScrollView* view = wrapperUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  // The row handler reads these fields, so they are set before Resize. The pointer leads into the
  // refresh record, whose vector must stay in place for as long as rows are being filled.
  wrapperMyKeyInfosRewardNum = rankType;
  wrapperMyKeyInfosItemInfos = &record->mRankInfos;
  wrapperMyKeyInfosCount = record->mRankInfoNum;
  SetListShown(true);
  if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(record->mRankInfoNum);
  SetActive(mNoData, false);
  SetActive(mFastMovePanel, true);
  PlayAnimation();
}

void RankSheetPanel::OnSupperItemRefresh(engine::GameObject& row, int index) {
  const std::vector<GroundRankInfo>* infos = wrapperMyKeyInfosItemInfos;
  // The count is checked as well as the vector's size, since Place never shrinks the slots: after
  // a fill with 50 places and then one with 20, the vector may still hold 50 entries.
  if (!infos || index < 0 || index >= wrapperMyKeyInfosCount || index >= static_cast<int>(infos->size())) return;
  const GroundRankInfo& info = (*infos)[static_cast<std::size_t>(index)];
  const std::vector<Http_RewardItemBase>* rewards = RewardsOf(wrapperMyKeyInfosRewardNum, mIsA, info.Rank);
  int type1 = 0, type2 = 0;
  std::int64_t num1 = 0, num2 = 0;
  // As with the player's own rewards, the second is considered only when the first is valid; a
  // type left at 0 stands for no reward.
  if (rewards && !rewards->empty() && Valid((*rewards)[0])) {
    type1 = (*rewards)[0].ItemType;
    num1 = (*rewards)[0].ItemNum;
    if (rewards->size() > 1 && Valid((*rewards)[1])) {
      type2 = (*rewards)[1].ItemType;
      num2 = (*rewards)[1].ItemNum;
    }
  }
  auto* data = row.GetComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
  if (!data) data = &row.AddComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
  data->Set(info.Rank, info.UserID, info.Name, info.TotalScore, info.ScoreAdded, type1, num1, type2, num2);
}

// Scrolls to the target named by mStatu and tells whether it did. Lists of 4 places or fewer are
// not scrolled, nor is a jump made to an own place that does not exist.
bool RankSheetPanel::Jump() {
  widgets::UIRecycleList* list = wrapper.Get();
  if (!list) return false;
  switch (mFastMove.mStatu) {
    case FastMove::TOP:
      if (mTotalRankNum <= 4) return false;
      list->SetProgress(0);
      return true;
    case FastMove::END:
      if (mTotalRankNum <= 4) return false;
      list->SetProgress(1);
      return true;
    case FastMove::MYRANK: {
      if (mTotalRankNum < 5 || mMyRankNum < 1) return false;
      float progress = 0;
      // The ends are set exactly, the rest by the share of places above the player: of 100 places,
      // rank 21 gives 20 / 100 = 0.2 and rank 100 gives 1. Without the special case the last rank
      // would stop at 0.99.
      if (mMyRankNum == mTotalRankNum)
        progress = 1;
      else if (mMyRankNum == 1)
        progress = 0;
      else
        progress = static_cast<float>(mMyRankNum - 1) / static_cast<float>(mTotalRankNum);
      list->SetProgress(progress);
      return true;
    }
    default:
      return false;
  }
}

void RankSheetPanel::OnClickFastMove() {
  if (Jump() && mMember == Member::ColorInfo) PlayAnimation();
  PlayAnimation();
  // Runs after the jump, because mStatu names the target of the current click until here. With an
  // own rank the targets go round as own place, end, top and own place again; without one they
  // alternate between end and top.
  switch (mFastMove.mStatu) {
    case FastMove::END:
      mFastMove.mStatu = FastMove::TOP;
      break;
    case FastMove::MYRANK:
      mFastMove.mStatu = FastMove::END;
      break;
    default:
      mFastMove.mStatu = mFastMove.mMyRank >= 1 ? FastMove::MYRANK : FastMove::END;
      break;
  }
  mFastMove.ResetObj();
}
