/*
 * Runs one ranking view in two layouts, chosen by its mWindow flag, plus the toplist window that
 * hosts the first of them. Showing the view or pressing a tab hides the list and sends a request
 * for that sheet; the answer comes back through OnRefresh, where Accept checks it and copies its
 * places. The recycling list then calls OnSupperItemRefresh for its rows, which looks up the
 * rewards by rank and passes the values down to the row's Styles and TypeItem. Requests and
 * answers are tied together by mCurSheet, so it has to be set before a request goes out.
 */
#include "grounds/MagicHuntToplistViews.h"

#include <algorithm>
#include <type_traits>

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntToplistWnd.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "player/LanguageChooseWnd.h"
#include "ranking/RankingRowParts.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/PanelPath.h"

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

// The object of a component reference shown or hidden.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
  // An unset or expired reference is skipped. A GameObject is switched directly, while a widget is
  // switched through the object that carries it, so its children go with it.
  if (T* c = ref.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      c->SetActive(on);
    else
      c->GetGameObject().SetActive(on);
  }
}

// Indexed by rank - 1, so the order must stay gold, silver, bronze. The two layouts use different
// sprite names for the same medals.
constexpr std::array<const char*, 3> kWindowMedals = {"1GoldMedalIcon", "2SilverIcon", "3BronzeIcon"};
constexpr std::array<const char*, 3> kPanelMedals = {"1GoldMedal", "2SilverMedal", "3BronzeMedal"};

// A reward counts only when both its type and its amount are at least 1; callers treat a failing
// entry as no reward.
bool Valid(const Http_RewardItemBase& item) { return item.ItemType >= 1 && item.ItemNum >= 1; }

// The result points into the configuration entry and is not owned by the caller. It is null when
// no band covers the rank, and the vector may also be empty, so callers test both.
const std::vector<Http_RewardItemBase>* BandRewards(std::int32_t rank) {
  const auto* band = MagicHuntToplistWndController::Instance().GetMagicHuntGroundRankRewardConfigOption(rank);
  return band ? &band->RewardItems : nullptr;
}

// Fills the icon and the amount before the object is shown. Callers have to check type and amount
// first, as nothing is validated here.
void ShowReward(magichuntrows::RewardItem& item, int type, std::int64_t num) {
  if (widgets::UISprite* icon = item.mIcon.Get()) icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(type));
  SetText(item.mNum, ZR_ItemTypeConfigManager::GetNumString(type, num, false, false));
  SetActive(item.mGo, true);
}

// Orders the record's own item vector in place and copies the leading entries into the view's
// places, replacing what was there. Because the record is modified, it cannot be taken as const.
template <class Msg>
void SortAndCopy(Msg& msg, std::vector<MagicHuntToplistView::Place>& out) {
  // A stable sort keeps entries with equal ranks in the order in which the record holds them.
  std::stable_sort(msg.mItemInfos.begin(), msg.mItemInfos.end(),
                   [](const auto& a, const auto& b) { return a.mRank < b.mRank; });
  // The count is bounded by both the announced number and the real vector size: mItemNum 30 with
  // 20 entries gives 20, and a negative mItemNum gives 0 instead of a huge unsigned value.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(msg.mItemNum, 0)), msg.mItemInfos.size());
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& item = msg.mItemInfos[i];
    MagicHuntToplistView::Place& p = out[i];
    p.mUserID = item.mUserID;
    p.mNickName = item.mNickName;
    p.mRank = item.mRank;
    p.mScore = item.mScore;
    // Only the toplist window's record has this field; for the room panel's record the line is
    // compiled out and the place keeps its default of 0.
    if constexpr (requires { item.mAdditionScore; }) p.mAdditionScore = item.mAdditionScore;
  }
}

}  // namespace

// --- rows ---

namespace magichuntrows {

void RewardItem::Bind(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Under<widgets::UISprite>(go, "Icon"));
  mNum.Reset(Under<widgets::UILabel>(go, "ShuZi"));
}

// The window flag must match the one later passed to Set: the rank label has a different name in
// each layout, and the addition label is bound for the window only.
void TypeItem::Bind(engine::GameObject* go, bool window) {
  mGo.Reset(go);
  mRank.Reset(Under<widgets::UILabel>(go, window ? "Rank" : "RankNum"));
  mRankIcon.Reset(Under<widgets::UISprite>(go, "RankIcon"));
  mNickName.Reset(Under<widgets::UILabel>(go, "NickName"));
  mScore.Reset(Under<widgets::UILabel>(go, "Score"));
  if (window) mAdditionScore.Reset(Under<widgets::UILabel>(go, "AdditionScore"));
  engine::GameObject* rewards = Under(go, "Rewards");
  mReward1.Bind(Under(rewards, "Item1"));
  mReward2.Bind(Under(rewards, "Item2"));
  mNonePlayer.Reset(Under(go, "NonePlayer"));
}

// Fills one style from plain values. Rows are recycled, so each branch sets both what it shows and
// what it hides; leaving out one half would let the previous place's medal, name or reward show
// through.
void TypeItem::Set(bool window, std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                   std::int64_t totalScore, std::int64_t scoreAddition, std::int32_t reward1Type,
                   std::int64_t reward1Num, std::int32_t reward2Type, std::int64_t reward2Num) {
  const auto& medals = window ? kWindowMedals : kPanelMedals;
  // Ranks 1 to 3 show a medal in place of the number, so rank 2 takes medals[1]. Other ranks show
  // the number in bold markup.
  if (rank >= 1 && rank <= 3) {
    if (widgets::UISprite* icon = mRankIcon.Get()) icon->SetSpriteName(medals[static_cast<std::size_t>(rank - 1)]);
    SetActive(mRankIcon, true);
    SetActive(mRank, false);
  } else {
    SetText(mRank, engine::StringFormat::Format("[b]{0}[/b]", rank));
    SetActive(mRank, true);
    SetActive(mRankIcon, false);
  }
  // A place without a player still shows its score, underlined, but swaps the nickname for the
  // NonePlayer object and puts "--" in the window's addition column.
  if (userID == GroundRankInfo::EMPTY) {
    SetText(mScore, engine::StringFormat::Format("[u]{0}[/u]", totalScore));
    SetActive(mNickName, false);
    SetActive(mNonePlayer, true);
    if (window) SetText(mAdditionScore, "--");
  } else {
    SetText(mScore, engine::StringFormat::Format("{0}", totalScore));
    if (window) SetText(mAdditionScore, engine::StringFormat::Format("{0}", scoreAddition));
    LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), true);
    SetActive(mNickName, true);
    SetActive(mNonePlayer, false);
  }
  // Reward 1 is the precondition for reward 2: if the first is missing, both are hidden even when
  // the second has valid values.
  if (reward1Type < 1 || reward1Num < 1) {
    SetActive(mReward1.mGo, false);
    SetActive(mReward2.mGo, false);
    return;
  }
  ShowReward(mReward1, reward1Type, reward1Num);
  if (reward2Type < 1 || reward2Num < 1) {
    SetActive(mReward2.mGo, false);
    return;
  }
  ShowReward(mReward2, reward2Type, reward2Num);
  engine::GameObject* item1 = mReward1.mGo.Get();
  engine::GameObject* item2 = mReward2.mGo.Get();
  widgets::UILabel* label = mReward1.mNum.Get();
  // In the window, reward 2 is moved to follow reward 1's amount, whose label was filled just
  // above. With item 1 at x 100, its label at 30 and a width of 36, the minimum of 50 applies and
  // x becomes 100 + 30 + 50 + 40 = 220; a width of 80 gives 250. The room panel keeps the layout's
  // own position.
  if (window && item1 && item2 && label) {
    engine::Vector3 p = item2->GetLocalPosition();
    p.x = item1->GetLocalPosition().x + label->GetGameObject().GetLocalPosition().x +
          std::max(static_cast<float>(label->GetWidth()), 50.0f) + 40;
    item2->SetLocalPosition(p);
  }
}

void Styles::Set(engine::GameObject* row, bool window, std::int32_t rank, std::uint32_t userID,
                 const std::string& nickName, std::int64_t totalScore, std::int64_t scoreAddition,
                 std::int32_t reward1Type, std::int64_t reward1Num, std::int32_t reward2Type,
                 std::int64_t reward2Num) {
  // The children are looked up on the first call only, so later refills of the same row reuse the
  // references. The row and the window flag must therefore stay the same for the life of this
  // object.
  if (!mBound) {
    const char* names[] = {"Type1", "Type2", "Type3", "Type4"};
    for (std::size_t i = 0; i < mItems.size(); ++i) mItems[i].Bind(Under(row, names[i]), window);
    mBound = true;
  }
  // A rank below 1 has no style; the row is left exactly as it was, including whichever style is
  // active.
  if (rank < 1) return;
  // Ranks 1, 2 and 3 have a style each and all later ones share the fourth: rank 2 gives index 1
  // (Type2), rank 57 gives min(57, 4) - 1 = 3 (Type4).
  const std::size_t style = static_cast<std::size_t>(std::min(rank, 4) - 1);
  mItems[style].Set(window, rank, userID, nickName, totalScore, scoreAddition, reward1Type, reward1Num, reward2Type,
                    reward2Num);
  // The chosen style is filled before it is switched on, and the other three are switched off
  // because the recycled row may have shown one of them.
  for (std::size_t i = 0; i < mItems.size(); ++i) SetActive(mItems[i].mGo, i == style);
}

}  // namespace magichuntrows

void ZR_MagicHuntToplistWndScrollViewItemData::Set(int rank, std::uint32_t userID, const std::string& nickName,
                                                   std::int64_t totalScore, std::int64_t scoreAddition,
                                                   int reward1Type, std::int64_t reward1Num, int reward2Type,
                                                   std::int64_t reward2Num) {
  mUserID = userID;
  mStyles.Set(GetGameObjectPtr(), true, rank, userID, nickName, totalScore, scoreAddition, reward1Type, reward1Num,
              reward2Type, reward2Num);
}

void ZR_MagicHuntGroundRoomWndToplistScrollViewItemData::Set(int rank, std::uint32_t userID,
                                                             const std::string& nickName, std::int64_t totalScore,
                                                             int reward1Type, std::int64_t reward1Num,
                                                             int reward2Type, std::int64_t reward2Num) {
  mUserID = userID;
  // The panel's rows have no addition column, so 0 is passed and, with window false, not drawn.
  mStyles.Set(GetGameObjectPtr(), false, rank, userID, nickName, totalScore, 0, reward1Type, reward1Num,
              reward2Type, reward2Num);
}

// --- the view ---

MagicHuntToplistView::MagicHuntToplistView(bool window, Window& owner, Message& notify)
    : mWindow(window), mOwner(owner), mNotify(notify) {}

void MagicHuntToplistView::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* wndRoot = mOwner.wndNode();
  // The window's view is bound below the window root, but the animator sits on the root itself;
  // the room panel has its animator on its own node.
  mWndAniCon.Reset(mWindow ? (wndRoot ? wndRoot->GetComponent<engine::Animator>() : nullptr)
                           : (root ? root->GetComponent<engine::Animator>() : nullptr));
  engine::GameObject* super = Under(root, "SupperScrollView");
  engine::GameObject* fastParent = nullptr;
  if (mWindow) {
    mSheet1Item.Bind(Under(root, "Sheet1Btn"), 1);
    mSheet2Item.Bind(Under(root, "Sheet2Btn"), 2);
    mRankTime.Reset(Under<widgets::UILabel>(root, "RankTime"));
    engine::GameObject* my = Under(root, "MyInfo");
    mMyScore.Reset(Under<widgets::UILabel>(Under(my, "MyScore"), "Score"));
    engine::GameObject* myRank = Under(my, "MyRank");
    mMyRank.Reset(Under<widgets::UILabel>(myRank, "Rank"));
    mMyNoneRankFlag.Reset(Under(myRank, "None"));
    engine::GameObject* rewards = Under(my, "Rewards");
    mMyReward1.Bind(Under(rewards, "Item1"));
    mMyReward2.Bind(Under(rewards, "Item2"));
    mMyRewardNone.Reset(Under(rewards, "NoneTips"));
    engine::GameObject* obj = Under(root, "ScrollViewObj");
    mNoRankData.Reset(Under(obj, "NoRankData"));
    fastParent = obj;
  } else {
    mSheet1Item.Bind(Under(Under(root, "Sheet1"), "Sheet1Btn"), 1);
    mSheet2Item.Bind(Under(Under(root, "Sheet2"), "Sheet2Btn"), 2);
    mMyScore.Reset(Under<widgets::UILabel>(Under(root, "MyScore"), "Value"));
    engine::GameObject* myRank = Under(root, "MyRank");
    mMyRank.Reset(Under<widgets::UILabel>(myRank, "RankNum"));
    mMyNoneRankFlag.Reset(Under(myRank, "None"));
    mNoRankData.Reset(Under(super, "NoRankData"));
    fastParent = super;
  }
  // The buttons are kept in mButtons until OnDestroy. Their handlers capture this view, so they
  // must not outlive it.
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickSheet(1); }, mSheet1Item.mNormal.Get(), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickSheet(2); }, mSheet2Item.mNormal.Get(), true));
  engine::GameObject* fast = Under(fastParent, "FastMovePanel");
  mFastMovePanel.Reset(fast);
  engine::GameObject* button = Under(Under(fast, "FastMoveBtn"), "FastMoveBtn");
  mFastMove.mTopObj.Reset(Under(button, "Top"));
  mFastMove.mMyRankObj.Reset(Under(button, "MyRank"));
  mFastMove.mEndObj.Reset(Under(button, "End"));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickFastMove(); }, button, true));

  engine::GameObject* scroll = Under(super, "ScrollView");
  wrapperUIScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  wrapperUIPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  wrapper.Reset(Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Under(super, "Item", false);
  mItem.Reset(item);
  // The template gets the row component of its layout before it is handed to the list, and is
  // hidden because it only serves as the pattern for rows.
  if (item) {
    if (mWindow && !item->GetComponent<ZR_MagicHuntToplistWndScrollViewItemData>())
      item->AddComponent<ZR_MagicHuntToplistWndScrollViewItemData>();
    if (!mWindow && !item->GetComponent<ZR_MagicHuntGroundRoomWndToplistScrollViewItemData>())
      item->AddComponent<ZR_MagicHuntGroundRoomWndToplistScrollViewItemData>();
    item->SetActive(false);
  }
  // Both callbacks are in place before Init, so a row filled during Init already reaches this
  // view. With no places yet, OnSupperItemRefresh simply returns for it.
  if (widgets::UIRecycleList* list = wrapper.Get(); list && item) {
    list->mOnFillRow = [this](engine::GameObject& row, int index) { OnSupperItemRefresh(row, index); };
    list->mOnClickRow = [this](engine::GameObject& row, int index) { OnSupperItemClick(row, index); };
    list->Init(*item, INIT_DATA_SIZE, 0);
  }
}

void MagicHuntToplistView::OnDestroy() {
  // The callbacks capture this view, so they are detached while the list reference is still set;
  // after the resets below the list could no longer be reached from here.
  if (widgets::UIRecycleList* list = wrapper.Get()) {
    list->mOnFillRow = nullptr;
    list->mOnClickRow = nullptr;
  }
  mButtons.clear();
  mWndAniCon.Reset();
  mSheet1Item = {};
  mSheet2Item = {};
  mRankTime.Reset();
  mMyScore.Reset();
  mMyRank.Reset();
  mMyNoneRankFlag.Reset();
  mMyReward1 = {};
  mMyReward2 = {};
  mMyRewardNone.Reset();
  mNoRankData.Reset();
  mFastMovePanel.Reset();
  mFastMove = {};
  wrapperUIScrollView.Reset();
  wrapperUIPanel.Reset();
  wrapper.Reset();
  mItem.Reset();
  wrapperMyKeyInfosItemInfos.clear();
}

void MagicHuntToplistView::SetListShown(bool shown) {
  // Switches the scroll view's whole object through its panel, rows included; the tabs and the
  // no-data marker's flag are handled separately by the callers.
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(shown);
}

void MagicHuntToplistView::Send(int sheet) {
  // The message object belongs to the owner window and is shared with its other buttons, so the
  // command and the sheet are written again before each send.
  mNotify.cmd = 5;
  mNotify.arg1 = sheet;
  mOwner.SendMessage(&mNotify);
}

void MagicHuntToplistView::PlayAnimation() {
  if (engine::Animator* animator = mWndAniCon.Get()) animator->Play("SheetChange", 0, 0);
}

// Each show starts on today's sheet with list, marker and fast-move button hidden. Nothing is
// drawn from the places of the last show; the list returns only when OnRefresh accepts an answer.
void MagicHuntToplistView::OnShow() {
  mCurSheet = 1;
  mSheet1Item.Set(true);
  mSheet2Item.Set(false);
  SetActive(mNoRankData, false);
  SetListShown(false);
  SetActive(mFastMovePanel, false);
  Send(1);
}

// Pressing the tab that is already current asks for its data again.
void MagicHuntToplistView::OnClickSheet(int sheet) {
  if (sheet != 1 && sheet != 2) return;
  SetListShown(false);
  SetActive(mFastMovePanel, false);
  SetActive(mNoRankData, false);
  // Must be set before Send: Accept compares the answer's sheet with it. After a quick change from
  // sheet 1 to sheet 2, a late answer for sheet 1 is dropped and does not fill the wrong tab.
  mCurSheet = sheet;
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  Send(sheet);
}

// Returns false without touching the view's places when the record is null, of the other layout's
// type, not marked as updated, or for a sheet other than the current one.
bool MagicHuntToplistView::Accept(const Message* msg, Record& out) {
  // One generic body serves both record types, which share their field names but no common base
  // used here; the requires test skips the date for a record without one.
  auto take = [&](auto* record) {
    if (!record || !record->update || record->mSheet != mCurSheet) return false;
    out.mSheet = record->mSheet;
    out.mMyScore = record->mMyScore;
    out.mMyRank = record->mMyRank;
    out.mItemNum = record->mItemNum;
    if constexpr (requires { record->mRankTime; }) out.mRankTime = record->mRankTime;
    // With no items the old places stay in the vector. OnRefresh hides the list in that case, so
    // they are not presented as the new result.
    if (record->mItemNum >= 1) SortAndCopy(*record, wrapperMyKeyInfosItemInfos);
    return true;
  };
  // The const is removed because SortAndCopy reorders the record's items in place.
  Message* m = const_cast<Message*>(msg);
  if (mWindow) return take(dynamic_cast<MagicHuntToplistWndUpdateMsg*>(m));
  return take(dynamic_cast<MagicHuntGroundRoomWndUpdateMsg::ToplistPanelUpdateMsg*>(m));
}

// Shows the player's own reward for the rank, or the NoneTips object when the rank is below 1, no
// band covers it, or the band's first reward is not valid. As in the rows, a second reward is
// shown only beside a valid first one.
void MagicHuntToplistView::RefreshMyReward(std::int32_t rank) {
  const std::vector<Http_RewardItemBase>* rewards = rank >= 1 ? BandRewards(rank) : nullptr;
  if (!rewards || rewards->empty() || !Valid((*rewards)[0])) {
    SetActive(mMyRewardNone, true);
    SetActive(mMyReward1.mGo, false);
    SetActive(mMyReward2.mGo, false);
    return;
  }
  ShowReward(mMyReward1, (*rewards)[0].ItemType, (*rewards)[0].ItemNum);
  SetActive(mMyRewardNone, false);
  if (rewards->size() < 2 || (*rewards)[1].ItemType <= 0 || (*rewards)[1].ItemNum < 1) {
    SetActive(mMyReward2.mGo, false);
    return;
  }
  ShowReward(mMyReward2, (*rewards)[1].ItemType, (*rewards)[1].ItemNum);
  engine::GameObject* item1 = mMyReward1.mGo.Get();
  engine::GameObject* item2 = mMyReward2.mGo.Get();
  widgets::UILabel* label = mMyReward1.mNum.Get();
  if (item1 && item2 && label) {
    engine::Vector3 p = item2->GetLocalPosition();
    // The offset after item 1 is scaled by 0.75 as a whole, unlike in the rows. With item 1 at x
    // 100, its label at 30 and a width of 50, x becomes 100 + (30 + 50 + 30) * 0.75 = 182.5; a
    // width under 40 is counted as 40.
    p.x = item1->GetLocalPosition().x +
          (label->GetGameObject().GetLocalPosition().x + std::max(static_cast<float>(label->GetWidth()), 40.0f) + 30) *
              0.75f;
    item2->SetLocalPosition(p);
  }
}

// Applies an accepted answer: first the fast-move state and the own information, then either the
// no-data marker or the list. A rejected record leaves everything as it is.
void MagicHuntToplistView::OnRefresh() {
  if (mWindow && !mOwner.isShow()) return;
  Record record;
  if (!Accept(refreshMsg(), record)) return;
  mMyRankNum = record.mMyRank;
  mTotalRankNum = record.mItemNum;
  // The button's first target is the player's own place if there is one, otherwise the end of the
  // list.
  mFastMove.mStatu = record.mMyRank >= 1 ? FastMove::MYRANK : FastMove::END;
  mFastMove.mMyRank = record.mMyRank;
  mFastMove.ResetObj();
  if (mWindow)
    SetText(mRankTime, engine::StringFormat::Format("{0}", GLOBAL::ToServerTime(record.mRankTime).ToString("yyyy.MM.dd")));
  // Own score, rank and reward are written from today's record only; switching to yesterday's
  // sheet leaves today's values on show.
  if (record.mSheet == 1) {
    SetText(mMyScore, engine::StringFormat::Format("{0}", record.mMyScore));
    SetText(mMyRank, record.mMyRank < 1 ? std::string() : engine::StringFormat::Format("{0}", record.mMyRank));
    SetActive(mMyNoneRankFlag, record.mMyRank < 1);
    if (mWindow) RefreshMyReward(record.mMyRank);
  }
  if (record.mItemNum < 1) {
    SetActive(mNoRankData, true);
    SetListShown(false);
    SetActive(mFastMovePanel, false);
    return;
  }
  // The spring is stopped first, since a running one would go on moving the panel after it is put
  // back. Position and clip offset are reset together, because the scroll view moves both to keep
  // the visible area in place.
  if (widgets::UIScrollView* view = wrapperUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  SetListShown(true);
  // The size comes from the copied places, not from mItemNum, which can be larger than the number
  // of entries received.
  if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(static_cast<int>(wrapperMyKeyInfosItemInfos.size()));
  SetActive(mNoRankData, false);
  if (!mWindow) PlayAnimation();
  // The button appears from 5 places on in the window and from 6 on in the room panel. Jump has
  // its own minimum of 5 for both layouts.
  SetActive(mFastMovePanel, record.mItemNum > (mWindow ? 4 : 5));
}

// Called by the list for a row it is about to reuse, which can happen long after the record was
// handled; it therefore reads only the view's copied places. An index outside them leaves the row
// untouched.
void MagicHuntToplistView::OnSupperItemRefresh(engine::GameObject& row, int index) {
  if (index < 0 || index >= static_cast<int>(wrapperMyKeyInfosItemInfos.size())) return;
  const Place& place = wrapperMyKeyInfosItemInfos[static_cast<std::size_t>(index)];
  // The band is looked up by the place's rank, not by the row index, since tied or skipped ranks
  // would make the two differ.
  const std::vector<Http_RewardItemBase>* rewards = BandRewards(place.mRank);
  // Zeros mean no reward: TypeItem::Set hides the reward objects for them, so a missing band needs
  // no separate path.
  int type1 = 0, type2 = 0;
  std::int64_t num1 = 0, num2 = 0;
  if (rewards && !rewards->empty() && Valid((*rewards)[0])) {
    type1 = (*rewards)[0].ItemType;
    num1 = (*rewards)[0].ItemNum;
    if (rewards->size() > 1 && Valid((*rewards)[1])) {
      type2 = (*rewards)[1].ItemType;
      num2 = (*rewards)[1].ItemNum;
    }
  }
  if (mWindow) {
    auto* data = row.GetComponent<ZR_MagicHuntToplistWndScrollViewItemData>();
    if (!data) data = &row.AddComponent<ZR_MagicHuntToplistWndScrollViewItemData>();
    data->Set(place.mRank, place.mUserID, place.mNickName, place.mScore, place.mAdditionScore, type1, num1, type2,
              num2);
  } else {
    auto* data = row.GetComponent<ZR_MagicHuntGroundRoomWndToplistScrollViewItemData>();
    if (!data) data = &row.AddComponent<ZR_MagicHuntGroundRoomWndToplistScrollViewItemData>();
    data->Set(place.mRank, place.mUserID, place.mNickName, place.mScore, type1, num1, type2, num2);
  }
}

// Scrolls to the current fast-move target and returns whether it did. Lists of 4 places or fewer
// are not scrolled.
bool MagicHuntToplistView::Jump() {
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
      // The fraction of places before the player's own: rank 11 of 50 gives 10 / 50 = 0.2. The
      // last place would give 49 / 50 = 0.98, so it is raised to 1 to reach the very end. The
      // check above also rules out a division by zero.
      float progress = static_cast<float>(mMyRankNum - 1) / static_cast<float>(mTotalRankNum);
      if (mMyRankNum == mTotalRankNum) progress = 1;
      list->SetProgress(progress);
      return true;
    }
    default:
      return false;
  }
}

void MagicHuntToplistView::OnClickFastMove() {
  // Jump reads mStatu, so it has to run before the state moves on. Its result is ignored: the
  // button advances even when nothing was scrolled.
  Jump();
  PlayAnimation();
  // The state names the target of the next press. A ranked player cycles own place, end, top, own
  // place; an unranked one alternates between end and top.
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

// --- the toplist window ---

void MagicHuntToplistWnd::Send(int cmd, int arg1) {
  // The tabs of mView send this same message, so arg1 is written as well; otherwise a close or
  // tips command could carry the sheet of the last tab press.
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void MagicHuntToplistWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Under(root, "AniObj");
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); },
                                      Under(Under(ani, "CloseBtn"), "CloseBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_TIPS, 0); }, Under(ani, "TipsBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_GIFT, 0); },
                                      Under(Under(ani, "GiftBtn"), "GiftBtn"), true));
  // The view has to be initialised before the lines below, which take its scroll panel and
  // fast-move panel for the depth order.
  mView.Init(ani);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(mView.wrapperUIPanel.Get());
  engine::GameObject* fast = mView.mFastMovePanel.Get();
  mResetDepth3.Reset(fast ? fast->GetComponent<widgets::UIPanel>() : nullptr);
}

void MagicHuntToplistWnd::OnDestroy() {
  mView.Destroy();
  mButtons.clear();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
}

void MagicHuntToplistWnd::OnShow() {
  mView.Show();
  // Each window depth gets its own block of 100 orders: depth 3 gives 300 for the root, 301 for
  // the list and 302 for the fast-move panel, which stays above the rows.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 2);
}

void MagicHuntToplistWnd::OnHide() { mView.Hide(); }

void MagicHuntToplistWnd::OnRefresh() {
  // The record is passed on unchecked apart from null; the view's Accept decides whether it fits
  // the current sheet.
  if (Message* msg = refreshMsg()) mView.Refresh(msg);
}
