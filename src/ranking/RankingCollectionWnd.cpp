/*
 * Draws the ranking collection window: a folding list of ranking sheets beside one of two info
 * panels, each with a recycled list of ranks. Clicks on sheets, tabs and most buttons leave
 * through Send as a command with the ranking kind; data comes back as one message whose flags tell
 * OnRefresh which parts to redraw. The first panel shows a day's scores and rewards, the second
 * the top three and a countdown that asks for new data when it ends. Both panels keep a pointer to
 * the message's records and read rows from it, so that message must outlive their use of it.
 */
#include "ranking/RankingCollectionWnd.h"

#include <algorithm>
#include <cmath>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/DateTime.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/SignatureChangeWnd.h"
#include "ranking/ZR_RankingCollectionWndType1ScrollViewItem.h"
#include "ranking/ZR_RankingCollectionWndType2ScrollViewItem.h"
#include "shop/ShopWndNewController.h"

namespace {

using Kind = ERankingCollectionType;
using Msg = RankingCollectionWndUpdateMsg;

// Child names the window looks up.
constexpr const char* BACK_BTN = "BackBtn";
constexpr const char* TIPS_BTN = "TipsBtn";
constexpr const char* GOLD = "Gold";
constexpr const char* DIAMOND = "Diamond";
constexpr const char* VALUE = "Value";
constexpr const char* ADD_BTN = "AddBtn";
constexpr const char* TYPES = "Types";
constexpr const char* TYPE1_INFO = "Type1Info";
constexpr const char* TYPE2_INFO = "Type2Info";
constexpr const char* DATE_FORMAT = "yyyy.MM.dd";

void Active(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
// For a component this switches its whole GameObject, not the component alone. An empty reference
// is skipped, so callers need not check for nodes the layout lacks.
template <class T>
void Active(const engine::Ref<T>& ref, bool active) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    Active(ref.Get(), active);
  } else if (T* c = ref.Get()) {
    Active(&c->GetGameObject(), active);
  }
}
void Text(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}
void Sprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}
// A null parent gives null, so lookups can be nested without checks; a missing node ends up as an
// empty reference that the helpers above skip.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}
template <class T>
T* Under(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void SetY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.y = y;
  go->SetLocalPosition(p);
}
// A missing node counts as height 0, so in Layout the group after it is placed as if from the top.
float GetY(const engine::Ref<engine::GameObject>& go) { return go.Get() ? go->GetLocalPosition().y : 0; }
// Puts a list back at its start: no spring, panel at its origin, no clip offset.
void ResetScroll(const engine::Ref<widgets::UIScrollView>& view, const engine::Ref<widgets::UIPanel>& panel) {
  if (widgets::UIScrollView* v = view.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = panel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
}
std::string Bold(std::int64_t value) { return engine::StringFormat::Format("[b]{0}[/b]", value); }
std::string Count(std::int64_t value) {
  return engine::StringFormat::Format("X{0}", GLOBAL::NumToShowString(value));
}

}  // namespace

// --- sheet list ---------------------------------------------------------------------------

bool RankingCollectionWnd::SheetTypes::Group::Has(ERankingCollectionType kind) const {
  // None has to be ruled out first: groups with a single sheet hold None as mKind2, and would
  // otherwise all count as selected when no kind is set.
  return kind != Kind::None && (kind == mKind1 || kind == mKind2);
}

void RankingCollectionWnd::SheetTypes::Init(RankingCollectionWnd& wnd, engine::GameObject* go) {
  mGo = go;
  engine::GameObject* scroll = Under(go, "ScrollView");
  mScrollPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
  mScrollView = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr;
  engine::GameObject* grid = Under(scroll, "Grid");
  struct Spec {
    const char* name;
    Kind kind1;
    Kind kind2;
  };
  // Rows pair with mGroups by index, so there must be at least one row per group. The order is
  // also the order down the screen, since Layout places each group below the one before it.
  const Spec specs[] = {{"ColorItem", Kind::ColorLuckyScore, Kind::ColorScore},
                        {"RoughItem", Kind::RoughLuckyScore, Kind::RoughScore},
                        {"ColorItemA", Kind::Color_A_LuckyScore, Kind::Color_A_Score},
                        {"GemStoneItem", Kind::GemStoneScore, Kind::None},
                        {"MagicHuntItem", Kind::MagicHuntScore, Kind::None},
                        {"GoldItem", Kind::RoleGold, Kind::None},
                        {"WarheadItem", Kind::RoleWarhead, Kind::None}};
  for (std::size_t i = 0; i < mGroups.size(); ++i) {
    Group& g = mGroups[i];
    g.mKind1 = specs[i].kind1;
    g.mKind2 = specs[i].kind2;
    g.mGo = Under(grid, specs[i].name);
    engine::GameObject* btn = Under(g.mGo.Get(), "Btn");
    g.mNormal = btn ? btn->FindChild("Normal") : nullptr;
    g.mSelected = btn ? btn->FindChild("Selected") : nullptr;
    // The click handler outlives this loop, so it takes the kind by value and refers to the
    // window, not to the group. It is bound to "Normal" nodes, which Layout hides for the chosen
    // sheet, so the sheet on show does not request itself again.
    const auto bind = [&wnd](engine::GameObject* target, Kind kind) {
      if (target)
        wnd.SetupClickButton([&wnd, kind](engine::GameObject&) { wnd.Send(BUTTON_SHEETTYPES, kind); }, target,
                             true);
    };
    // The main button of a group with two sheets opens its first one; the small buttons bound
    // below switch between the two.
    bind(g.mNormal.Get(), g.mKind1);
    if (g.mKind2 == Kind::None) continue;
    g.mSmall = btn ? btn->FindChild("Small") : nullptr;
    engine::GameObject* small1 = Under(g.mSmall.Get(), "Small1");
    engine::GameObject* small2 = Under(g.mSmall.Get(), "Small2");
    g.mSmall1Normal = small1 ? small1->FindChild("Normal") : nullptr;
    g.mSmall1Selected = small1 ? small1->FindChild("Selected") : nullptr;
    g.mSmall2Normal = small2 ? small2->FindChild("Normal") : nullptr;
    g.mSmall2Selected = small2 ? small2->FindChild("Selected") : nullptr;
    bind(g.mSmall1Normal.Get(), g.mKind1);
    bind(g.mSmall2Normal.Get(), g.mKind2);
  }
}

void RankingCollectionWnd::SheetTypes::Layout(ERankingCollectionType kind) {
  for (Group& g : mGroups) {
    const bool selected = g.Has(kind);
    Active(g.mNormal, !selected);
    Active(g.mSelected, selected);
    if (g.mKind2 == Kind::None) continue;
    Active(g.mSmall, selected);
    if (!selected) continue;
    // For a selected group, a kind other than mKind1 must be mKind2, as Has accepted it, so one
    // flag sets all four small nodes.
    const bool first = kind == g.mKind1;
    Active(g.mSmall1Selected, first);
    Active(g.mSmall1Normal, !first);
    Active(g.mSmall2Selected, !first);
    Active(g.mSmall2Normal, first);
  }
  // Each group sits below the one before it, further below an unfolded one; the colour
  // group stays where it is.
  for (std::size_t i = 1; i < mGroups.size(); ++i) {
    const Group& before = mGroups[i - 1];
    const bool unfolded = before.mKind2 != Kind::None && before.Has(kind);
    // Heights build on each other, so the loop must run upwards: it reads the y just given to the
    // previous group. With ColorScore chosen, group 1 goes to SHEET_STEP_UNFOLDED and group 2 to
    // that plus SHEET_STEP. Group 1 counts from 0, not from the colour group's own y.
    const float y = (i == 1 ? 0 : GetY(before.mGo)) + (unfolded ? SHEET_STEP_UNFOLDED : SHEET_STEP);
    SetY(mGroups[i].mGo.Get(), y);
  }
  ResetScroll(mScrollView, mScrollPanel);
  Active(mGo, true);
}

// --- fast move ----------------------------------------------------------------------------

void RankingCollectionWnd::FastMove::Init(engine::GameObject* button) {
  mTop = Under(button, "Top");
  mMyRankIcon = Under(button, "MyRank");
  mEnd = Under(button, "End");
}

// mStatu names the place the next click jumps to, and the icon shows it. A rank below 1 means the
// player is not in the list, so the first jump is to the end.
void RankingCollectionWnd::FastMove::Set(int myRank) {
  mMyRank = myRank;
  mStatu = myRank < 1 ? STATU_END : STATU_MYRANK;
  ShowIcons();
}

void RankingCollectionWnd::FastMove::ShowIcons() {
  Active(mTop, mStatu == STATU_TOP);
  Active(mMyRankIcon, mStatu == STATU_MYRANK);
  Active(mEnd, mStatu != STATU_TOP && mStatu != STATU_MYRANK);
}

// Returns the list position to jump to, from 0 (top) to 1 (end), or -1 for no movement, and moves
// on to the next target. A ranked player cycles through own rank, end and top: rank 7 of 20 gives
// 6 / 20 = 0.3, then 1, then 0, then 0.3 again.
float RankingCollectionWnd::FastMove::Advance(int totalRankNum, int myRankNum) {
  // Short lists do not scroll; the icon still advances.
  const bool scrolls = totalRankNum >= 5;
  float progress = -1;
  switch (mStatu) {
    case STATU_MYRANK:
      if (scrolls && myRankNum >= 1) {
        // The last rank needs its own case: the formula below would give 9 / 10 = 0.9 for rank 10
        // of 10 and stop short of the end.
        if (myRankNum == totalRankNum)
          progress = 1;
        else if (myRankNum == 1)
          progress = 0;
        else
          progress = static_cast<float>(myRankNum - 1) / static_cast<float>(totalRankNum);
      }
      mStatu = STATU_END;
      break;
    case STATU_END:
      if (scrolls) progress = 1;
      mStatu = STATU_TOP;
      break;
    default:
      if (scrolls) progress = 0;
      // Uses the rank stored by Set, so a player without a rank goes back and forth between end
      // and top.
      mStatu = mMyRank < 1 ? STATU_END : STATU_MYRANK;
      break;
  }
  ShowIcons();
  return progress;
}

// --- the panels' lists --------------------------------------------------------------------

void RankingCollectionWnd::ListPanel::BindList() {
  mNoRankData = Child("NoRankData");
  mFastMovePanel = Child("FastMovePanel");
  // The layout nests two nodes of the same name; the inner one takes the click and holds the three
  // icons.
  engine::GameObject* outer = Under(mFastMovePanel.Get(), "FastMoveBtn");
  engine::GameObject* button = outer ? outer->FindChild("FastMoveBtn") : nullptr;
  mFastMove.Init(button);
  if (button) SetupClickButton([this](engine::GameObject&) { OnFastMoveClick(); }, button, true);
  engine::GameObject* super = Child("SupperScrollView");
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollView = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr;
  mScrollPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
  mWrapper = Under<widgets::UIRecycleList>(scroll, "Wrapper");
  mItem = Under(super, "Item");
}

void RankingCollectionWnd::ListPanel::MakeList() {
  engine::GameObject* item = mItem.Get();
  // The item is the template the rows are made from and must not show itself. The row count starts
  // at 0, so FillRow refuses any index until ShowList brings data.
  Active(item, false);
  wrapperMyKeyInfosRewardNum = 0;
  widgets::UIRecycleList* list = mWrapper.Get();
  if (!list || !item) return;
  list->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
  list->mOnClickRow = nullptr;
  list->Init(*item, LIST_ROWS, 0);
}

void RankingCollectionWnd::ListPanel::Destroy() {
  // The row callback captures this panel, so it is taken off the list before the panel is torn
  // down; a later fill would otherwise call into a destroyed panel.
  if (widgets::UIRecycleList* list = mWrapper.Get()) {
    list->mOnFillRow = nullptr;
    list->mOnClickRow = nullptr;
  }
  Panel::Destroy();
}

void RankingCollectionWnd::ListPanel::HideList() {
  Active(mFastMovePanel, false);
  Active(mNoRankData, false);
  Active(mScrollPanel, false);
}

void RankingCollectionWnd::ListPanel::ShowList(int recordNum) {
  if (recordNum >= 1) {
    ResetScroll(mScrollView, mScrollPanel);
    // The count is stored before Resize, because FillRow checks against it and rows filled during
    // the resize would otherwise be refused or cut to the old length. For the same reason the
    // callers set the records pointer before they call ShowList.
    wrapperMyKeyInfosRewardNum = recordNum;
    if (widgets::UIRecycleList* list = mWrapper.Get()) list->Resize(recordNum);
    Active(mFastMovePanel, true);
    Active(mScrollPanel, true);
    Active(mNoRankData, false);
  } else {
    Active(mFastMovePanel, false);
    Active(mScrollPanel, false);
    Active(mNoRankData, true);
  }
}

void RankingCollectionWnd::ListPanel::OnFastMoveClick() {
  const float progress = mFastMove.Advance(mTotalRankNum, mMyRankNum);
  // A negative value means the list is too short to scroll; the icon has already moved on.
  if (progress < 0) return;
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->SetProgress(progress);
}

// --- Type1Info ----------------------------------------------------------------------------

void RankingCollectionWnd::Type1Info::OnInit() {
  const auto tab = [this](const char* name, Tab& t) {
    engine::GameObject* go = Child(name);
    t.mNormal = go ? go->FindChild("Normal") : nullptr;
    t.mSelected = go ? go->FindChild("Selected") : nullptr;
    t.mNormalDate = Under<widgets::UILabel>(t.mNormal.Get(), "Label2");
    t.mSelectedDate = Under<widgets::UILabel>(t.mSelected.Get(), "Label2");
  };
  tab("Today", mToday);
  tab("Yesterday", mYesterday);
  if (engine::GameObject* normal = mToday.mNormal.Get())
    SetupClickButton([this](engine::GameObject&) { mWnd->Send(BUTTON_TYPE1INFO_TODAY, mType); }, normal,
                     true);
  if (engine::GameObject* normal = mYesterday.mNormal.Get())
    SetupClickButton([this](engine::GameObject&) { mWnd->Send(BUTTON_TYPE1INFO_YESTERDAY, mType); }, normal,
                     true);

  engine::GameObject* my = Child("MyInfoBg");
  engine::GameObject* rank = Under(my, "Rank");
  mRank = Under<widgets::UILabel>(rank, "Rank");
  mRankNone = Under(rank, "None");
  engine::GameObject* reward = Under(my, "Reward");
  mRewardNone = Under(reward, "None");
  const auto item = [&](const char* name, RewardShow& r) {
    r.mGo = Under(reward, name);
    r.mIcon = Under<widgets::UISprite>(r.mGo.Get(), "Icon");
    r.mNumBg = Under<widgets::UISprite>(r.mGo.Get(), "Sprite");
    r.mNum = Under<widgets::UILabel>(r.mGo.Get(), "ShuZi");
  };
  item("Item1", mReward1);
  item("Item2", mReward2);
  mTotalScore = Under<widgets::UILabel>(Under(my, "TotalScore"), "Score");
  mAdditionScore = Under<widgets::UILabel>(Under(my, "AdditionScore"), "Score");
  mAdditionPercent = Under<widgets::UILabel>(Under(Under(my, "AdditionPercent"), "Icon"), "ShuZi");

  engine::GameObject* first = Child("FirstInfo");
  engine::GameObject* role = Under(first, "RoleInfo");
  mFirstNone = Under(role, "None");
  mFirstHeadIcon = Under<widgets::UISprite>(role, "HeadIcon");
  mFirstNickName = Under<widgets::UILabel>(role, "NickName");
  mFirstVIPLevel = Under<widgets::UILabel>(role, "VIPLevel");
  mGoToBtn = Under(first, "GoToBtn");
  if (engine::GameObject* go = mGoToBtn.Get())
    SetupClickButton([this](engine::GameObject&) { mWnd->Send(BUTTON_TYPE1INFO_FIRSTGOTO, mType); }, go,
                     true);
  // The order must match the badge numbers chosen in OnRefresh, from 0 for "Colors" to 4 for
  // "Colors_A".
  const char* badges[] = {"Colors", "Roughs", "GemStones", "MagicHunts", "Colors_A"};
  for (std::size_t i = 0; i < mBadges.size(); ++i) mBadges[i] = Under(first, badges[i]);

  InitList<ZR_RankingCollectionWndType1ScrollViewItem>();
}

// The pointer leads into the records of a message this panel does not own, so it is dropped, not
// freed.
void RankingCollectionWnd::Type1Info::OnDestroy() { wrapperMyKeyInfosItemInfos = nullptr; }

// Hides the list, the empty notice and the go-to button until a refresh brings data, so the rows
// of an earlier ranking do not show in the meantime.
void RankingCollectionWnd::Type1Info::OnShow() {
  HideList();
  Active(mGoToBtn, false);
}

void RankingCollectionWnd::Type1Info::ShowReward(RewardShow& show, std::int32_t type, std::int64_t num) {
  Sprite(show.mIcon, ZR_ItemTypeConfigManager::GetNormalIcon(type));
  Text(show.mNum, engine::StringFormat::Format("X{0}", GLOBAL::NumToShowString(num)));
  // The background is fitted to the number, so the text must be set before it is measured. A
  // printed width of 40.6 is cut to 40 and gives 40 + 14 = 54.
  if (widgets::UISprite* bg = show.mNumBg.Get()) {
    widgets::UILabel* label = show.mNum.Get();
    const float printed = label ? label->GetPrintedWidth() : 0;
    bg->SetWidth(static_cast<int>(printed) + 14);
  }
  Active(show.mGo, true);
}

void RankingCollectionWnd::Type1Info::OnRefresh() {
  const auto* msg = dynamic_cast<const Msg::Type1InfoPanelUpdateMsg*>(refreshMsg());
  // The window passes this part on with each of its refreshes, so the flag decides whether there
  // is anything new; without it the panel stays as it is.
  if (!msg || !msg->update) return;

  // Both tabs carry the day of the list and the day before, whichever view is shown.
  const engine::DateTime day = GLOBAL::ToServerTime(msg->RankTimestamp);
  const std::string today = day.ToString(DATE_FORMAT);
  const std::optional<engine::DateTime> before = day.AddDays(-1);
  // AddDays may give no date, in which case the label for the day before is left empty.
  const std::string yesterday = before ? before->ToString(DATE_FORMAT) : std::string();
  Text(mToday.mNormalDate, today);
  Text(mToday.mSelectedDate, today);
  Text(mYesterday.mNormalDate, yesterday);
  Text(mYesterday.mSelectedDate, yesterday);
  Active(mToday.mSelected, msg->IsToday);
  Active(mYesterday.mNormal, msg->IsToday);
  Active(mToday.mNormal, !msg->IsToday);
  Active(mYesterday.mSelected, !msg->IsToday);

  // The rank and rewards are today's; yesterday's view keeps what they showed last.
  if (msg->IsToday) {
    if (msg->RecordMyRank < 1) {
      Active(mRank, false);
      Active(mRankNone, true);
      Active(mRewardNone, true);
      Active(mReward1.mGo, false);
      Active(mReward2.mGo, false);
    } else {
      Text(mRank, Bold(msg->RecordMyRank));
      Active(mRank, true);
      Active(mRankNone, false);
      // A reward counts only with both a type and a number of at least 1. The second is looked at
      // only when the first is valid, so a second reward without a first shows as none.
      if (msg->MyReward1Type >= 1 && msg->MyReward1Num >= 1) {
        // Must come before the placing below, which reads the background width that ShowReward has
        // just fitted to the first reward's number.
        ShowReward(mReward1, msg->MyReward1Type, msg->MyReward1Num);
        if (msg->MyReward2Type >= 1 && msg->MyReward2Num >= 1) {
          engine::GameObject* item1 = mReward1.mGo.Get();
          engine::GameObject* item2 = mReward2.mGo.Get();
          widgets::UISprite* bg = mReward1.mNumBg.Get();
          if (item1 && item2 && bg) {
            engine::Vector3 p = item2->GetLocalPosition();
            // Puts the second reward 30 units after the end of the first one's background. With
            // item 1 at x 100, its background at 20 inside it and 54 wide, item 2 goes to 100 + 20
            // + 54 + 30 = 204. If a node is missing, item 2 keeps the place it had.
            p.x = item1->GetLocalPosition().x + bg->GetGameObject().GetLocalPosition().x +
                  static_cast<float>(bg->GetWidth()) + 30;
            item2->SetLocalPosition(p);
          }
          ShowReward(mReward2, msg->MyReward2Type, msg->MyReward2Num);
        } else {
          Active(mReward2.mGo, false);
        }
        Active(mRewardNone, false);
      } else {
        Active(mRewardNone, true);
        Active(mReward1.mGo, false);
        Active(mReward2.mGo, false);
      }
    }
  }

  Text(mTotalScore, GLOBAL::NumToShowString(msg->MyTotalScore));
  Text(mAdditionScore, GLOBAL::NumToShowString(msg->MyScoreAdded));
  Text(mAdditionPercent, engine::StringFormat::Format("{0}%", msg->MyAdditionPercent));

  // An empty name means nobody holds the first place; the fields are blanked so that the leader of
  // an earlier ranking does not stay on screen.
  if (msg->FirstNickName.empty()) {
    Active(mFirstNone, true);
    Sprite(mFirstHeadIcon, "");
    Text(mFirstNickName, "");
    Text(mFirstVIPLevel, "");
  } else {
    Active(mFirstNone, false);
    Sprite(mFirstHeadIcon, PlayerDataGLOBAL::GetHeadIcon(msg->FirstHeadIcon));
    LanguageChooseWndController::SetNickName(msg->FirstNickName, mFirstNickName.Get(), false);
    Text(mFirstVIPLevel, std::to_string(msg->FirstVIPLevel));
  }

  // Index into mBadges, where both score kinds of a group share one badge: RoughScore gives 1,
  // "Roughs". Kinds not listed keep -1, which matches no index, so the loop below hides all the
  // badges.
  int badge = -1;
  switch (msg->mCurRankType) {
    case Kind::ColorLuckyScore:
    case Kind::ColorScore:
      badge = 0;
      break;
    case Kind::RoughLuckyScore:
    case Kind::RoughScore:
      badge = 1;
      break;
    case Kind::GemStoneScore:
      badge = 2;
      break;
    case Kind::MagicHuntScore:
      badge = 3;
      break;
    case Kind::Color_A_LuckyScore:
    case Kind::Color_A_Score:
      badge = 4;
      break;
    default:
      break;
  }
  for (std::size_t i = 0; i < mBadges.size(); ++i) Active(mBadges[i], static_cast<int>(i) == badge);

  Active(mGoToBtn, true);
  mType = msg->mCurRankType;
  mMyRankNum = msg->RecordMyRank;
  mTotalRankNum = msg->RecordNum;
  mFastMove.Set(msg->RecordMyRank);
  // Points into the message instead of copying. Rows are read from there whenever the list fills
  // one, so the records must stay in place until the next refresh or OnDestroy.
  wrapperMyKeyInfosItemInfos = &msg->Records;
  ShowList(msg->RecordNum);
}

void RankingCollectionWnd::Type1Info::FillRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos;
  // RecordNum and the size of Records come separately in the message, so the index is checked
  // against both; a row beyond either is left as it was.
  if (!records || index < 0 || index >= wrapperMyKeyInfosRewardNum ||
      static_cast<std::size_t>(index) >= records->size())
    return;
  auto* item = row.GetComponent<ZR_RankingCollectionWndType1ScrollViewItem>();
  if (!item) return;
  const Msg::Type1RankInfo& r = (*records)[static_cast<std::size_t>(index)];
  item->Set(r.Rank, r.UserID, r.Name, r.TotalScore, r.ScoreAdded, r.Reward1Type, r.Reward1Num, r.Reward2Type,
            r.Reward2Num);
}

// --- Type2Info ----------------------------------------------------------------------------

void RankingCollectionWnd::Type2Info::OnInit() {
  engine::GameObject* top = Child("TopThreeInfo");
  const char* tops[] = {"Top1Info", "Top2Info", "Top3Info"};
  for (std::size_t i = 0; i < mTops.size(); ++i) {
    engine::GameObject* go = Under(top, tops[i]);
    mTops[i].mHeadIcon = Under<widgets::UISprite>(go, "HeadIcon");
    mTops[i].mName = Under<widgets::UILabel>(go, "Name");
    mTops[i].mNone = Under(go, "None");
  }
  mCountTime = Under<widgets::UILabel>(top, "CountTime");
  engine::GameObject* my = Under(Child("MyInfo"), "Type");
  mRankIcon = Under<widgets::UISprite>(my, "RankIcon");
  mRank = Under<widgets::UILabel>(my, "Rank");
  mNoneRank = Under(my, "NoneRank");
  mHeadIcon = Under<widgets::UISprite>(my, "HeadIcon");
  mNickName = Under<widgets::UILabel>(my, "NickName");
  mSheet1Data = Under(my, "Sheet1Data");
  const char* values[] = {"Value1", "Value2", "Value3"};
  for (std::size_t i = 0; i < mSheet1Values.size(); ++i)
    mSheet1Values[i] = Under<widgets::UILabel>(mSheet1Data.Get(), values[i]);
  mSheet2Data = Under(my, "Sheet2Data");
  mSheet2Value1 = Under<widgets::UILabel>(mSheet2Data.Get(), "Value1");
  if (engine::GameObject* editor = Under(my, "EditorBtn"))
    SetupClickButton([](engine::GameObject&) { SignatureChangeWndController::Instance().ShowWnd(nullptr); },
                     editor, true);
  InitList<ZR_RankingCollectionWndType2ScrollViewItem>();
}

void RankingCollectionWnd::Type2Info::OnDestroy() { wrapperMyKeyInfosItemInfos = nullptr; }

void RankingCollectionWnd::Type2Info::OnShow() {
  // Stops a countdown left from an earlier showing, so OnUpdate neither draws it nor requests data
  // until a refresh sets a new time.
  mLessTime = 0;
  HideList();
}

void RankingCollectionWnd::Type2Info::OnUpdate() {
  if (mLessTime >= 1) DrawCountTime();
}

void RankingCollectionWnd::Type2Info::DrawCountTime() {
  const float elapsed = static_cast<float>(engine::Time::time()) - mRecordLessTime;
  // Counts down from the moment of the refresh in whole seconds and stops at 0. With 3725 seconds
  // given and 65.9 passed, 65 are taken off and 3660 remain, drawn as 01:01:00. Hours do not wrap
  // into days: 90000 seconds show as 25:00:00.
  const std::int64_t remaining =
      std::max<std::int64_t>(0, mLessTime - static_cast<std::int64_t>(std::trunc(elapsed)));
  Text(mCountTime, engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", remaining / 3600, remaining / 60 % 60,
                                                remaining % 60));
  if (mLessTime >= 1 && remaining <= 0) {
    // Cleared before sending, so the request goes out once and not on each later update, and so a
    // refresh made during the send can set a new time without it being wiped here.
    mLessTime = 0;
    mWnd->Send(BUTTON_TYPE2INFO_REGETDATA, mType);
  }
}

void RankingCollectionWnd::Type2Info::OnRefresh() {
  const auto* msg = dynamic_cast<const Msg::Type2InfoPanelUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  mType = msg->mCurRankType;

  // Names and icons are paired by index with mTops, first place first; an empty name marks a place
  // nobody holds.
  const std::string* names[] = {&msg->mTop1InfoNickName, &msg->mTop2InfoNickName, &msg->mTop3InfoNickName};
  const std::int32_t icons[] = {msg->mTop1InfoHeadIcon, msg->mTop2InfoHeadIcon, msg->mTop3InfoHeadIcon};
  for (std::size_t i = 0; i < mTops.size(); ++i) {
    if (names[i]->empty()) {
      Sprite(mTops[i].mHeadIcon, "");
      Text(mTops[i].mName, "");
      Active(mTops[i].mNone, true);
    } else {
      Sprite(mTops[i].mHeadIcon, PlayerDataGLOBAL::GetHeadIcon(icons[i]));
      LanguageChooseWndController::SetNickName(*names[i], mTops[i].mName.Get(), false);
      Active(mTops[i].mNone, false);
    }
  }

  const std::int32_t rank = msg->mMyInfoRank;
  if (rank < 1) {
    Sprite(mRankIcon, "");
    Text(mRank, "");
    Active(mNoneRank, true);
  } else if (rank <= 3) {
    Sprite(mRankIcon, rankingrows::COLLECTION_MEDALS[static_cast<std::size_t>(rank - 1)]);
    Text(mRank, "");
    Active(mNoneRank, false);
  } else {
    Sprite(mRankIcon, "");
    Text(mRank, Bold(rank));
    Active(mNoneRank, false);
  }
  Sprite(mHeadIcon, PlayerDataGLOBAL::GetHeadIcon(msg->mMyInfoHeadIcon));
  LanguageChooseWndController::SetNickName(msg->mMyInfoNickName, mNickName.Get(), false);

  // The gold ranking has a single value with its own layout node; other kinds use the node with
  // three values. The two nodes are switched together so that they never overlap.
  if (msg->mCurRankType == Kind::RoleGold) {
    Text(mSheet2Value1, Count(msg->mMyInfoValue1));
    Active(mSheet2Data, true);
    Active(mSheet1Data, false);
  } else {
    const std::int64_t values[] = {msg->mMyInfoValue1, msg->mMyInfoValue2, msg->mMyInfoValue3};
    for (std::size_t i = 0; i < mSheet1Values.size(); ++i) Text(mSheet1Values[i], Count(values[i]));
    Active(mSheet1Data, true);
    Active(mSheet2Data, false);
  }

  mLessTime = msg->LessRankTime;
  // The start time must be taken before the draw, which measures from it. A time of 0 or less
  // draws 00:00:00 and sends no request, because DrawCountTime asks for data only when a countdown
  // of at least 1 second has run out.
  mRecordLessTime = static_cast<float>(engine::Time::time());
  DrawCountTime();

  mMyRankNum = msg->RecordMyRank;
  mTotalRankNum = msg->RecordNum;
  mFastMove.Set(msg->RecordMyRank);
  wrapperMyKeyInfosItemInfos = &msg->Records;
  ShowList(msg->RecordNum);
}

void RankingCollectionWnd::Type2Info::FillRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos;
  if (!records || index < 0 || index >= wrapperMyKeyInfosRewardNum ||
      static_cast<std::size_t>(index) >= records->size())
    return;
  auto* item = row.GetComponent<ZR_RankingCollectionWndType2ScrollViewItem>();
  if (!item) return;
  const Msg::Type2RankInfo& r = (*records)[static_cast<std::size_t>(index)];
  // The two kinds fill different columns, so OnRefresh sets mType before it calls ShowList. For
  // any other kind the row keeps its earlier content.
  if (mType == Kind::RoleWarhead)
    item->SetWarheadRankData(r.Rank, r.UserID, r.Name, r.HeadIcon, r.Value1, r.Value2, r.Value3);
  else if (mType == Kind::RoleGold)
    item->SetGoldRankData(r.Rank, r.UserID, r.Name, r.HeadIcon, r.Value1);
}

// --- the window ---------------------------------------------------------------------------

RankingCollectionWnd::RankingCollectionWnd() : Window(LAYOUT_NAME, EWindowId::RankingCollectionWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::RankingCollectionWnd);
  // The panels send their clicks through this pointer, so it is set before they can be
  // initialised.
  mType1Info.mWnd = this;
  mType2Info.mWnd = this;
  // Both panels share an id: the framework keeps the first; the window drives both itself.
  AddPanel(TYPE1_PANEL_ID, &mType1Info);
  AddPanel(TYPE2_PANEL_ID, &mType2Info);
}

// All commands share one message object. With None, arg3 is not touched and still holds the kind
// of the last send that had one, so it has no meaning for commands such as BUTTON_CLOSE and
// BUTTON_TIPS.
void RankingCollectionWnd::Send(int cmd, ERankingCollectionType kind) {
  mNotifyMsg.cmd = cmd;
  if (kind != Kind::None) mNotifyMsg.arg3 = kind;
  SendMessage(&mNotifyMsg);
}

void RankingCollectionWnd::OnInit() {
  if (engine::GameObject* back = Child(BACK_BTN))
    SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE); }, back, true);
  mTipsBtn = Child(TIPS_BTN);
  if (engine::GameObject* tips = mTipsBtn.Get())
    SetupClickButton([this](engine::GameObject&) { Send(BUTTON_TIPS); }, tips, true);
  engine::GameObject* gold = Child(GOLD);
  engine::GameObject* diamond = Child(DIAMOND);
  mGoldValue = Under<widgets::UILabel>(gold, VALUE);
  mDiamondValue = Under<widgets::UILabel>(diamond, VALUE);
  if (engine::GameObject* add = Under(gold, ADD_BTN))
    SetupClickButton(
        [](engine::GameObject&) {
          ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
        },
        add, true);
  if (engine::GameObject* add = Under(diamond, ADD_BTN))
    SetupClickButton(
        [](engine::GameObject&) {
          ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, nullptr);
        },
        add, true);
  mSheetTypes.Init(*this, Child(TYPES));
  // The panels have to be initialised before the drawing orders below are collected, since those
  // start from their panelNode().
  if (engine::GameObject* go = Child(TYPE1_INFO)) mType1Info.Init(go);
  if (engine::GameObject* go = Child(TYPE2_INFO)) mType2Info.Init(go);

  // Emptied first so that another OnInit does not add the same entries twice.
  mPanelOrders.clear();
  mArmatureOrders.clear();
  mRendererOrders.clear();
  engine::GameObject* root = wndNode();
  // A missing node is stored as an empty reference, which ApplyRenderOrders skips.
  const auto panel = [this](engine::GameObject* go, int offset) {
    mPanelOrders.push_back({go ? go->GetComponent<widgets::UIPanel>() : nullptr, offset});
  };
  const auto armature = [this](engine::GameObject* go, int offset) {
    mArmatureOrders.push_back({go ? go->GetComponent<engine::Armature>() : nullptr, offset});
  };
  const auto renderer = [this](engine::GameObject* go, int offset) {
    mRendererOrders.push_back({go ? go->GetComponent<engine::Renderer>() : nullptr, offset});
  };
  engine::GameObject* background = Child("Background");
  engine::GameObject* haicai = Under(background, "haicai");
  engine::GameObject* type1 = mType1Info.panelNode();
  engine::GameObject* type2 = mType2Info.panelNode();
  engine::GameObject* topThree = Under(type2, "TopThreeInfo");
  engine::GameObject* goldIcon = Under(Under(type1, "FirstInfo"), "GoldIcon");
  // The offsets layer the window from back to front: background 0, its decorations 1 and 2, the
  // window itself 10, the scrolling lists 11, the fast-move button above them at 12, and the
  // effects at 13 to 15.
  panel(root, 10);
  panel(background, 0);
  panel(Under(Child(TYPES), "ScrollView"), 11);
  armature(Under(haicai, "shanhu000002"), 2);
  armature(Under(haicai, "heisehaicao"), 2);
  armature(Under(haicai, "shanhu000001"), 1);
  panel(Under(Under(type1, "SupperScrollView"), "ScrollView"), 11);
  panel(Under(type1, "FastMovePanel"), 12);
  panel(Under(Under(type2, "SupperScrollView"), "ScrollView"), 11);
  panel(Under(type2, "FastMovePanel"), 12);
  armature(Under(topThree, "SeamanFish"), 13);
  armature(Under(topThree, "FlyFishAnimation"), 14);
  armature(Under(topThree, "StarsStarsAnimation"), 15);
  renderer(Under(goldIcon, "jiujijin_jinbifaguang_1"), 13);
  renderer(Under(goldIcon, "jiujijin_jinbifaguang_2"), 14);
  renderer(Under(goldIcon, "jiujijin_jinbifaguang_3"), 15);
}

void RankingCollectionWnd::OnDestroy() {
  mType1Info.Destroy();
  mType2Info.Destroy();
  mPanelOrders.clear();
  mArmatureOrders.clear();
  mRendererOrders.clear();
}

void RankingCollectionWnd::OnShow() {
  // Both panels start hidden; a refresh with updateShowTypeInfo brings up the one that has data.
  mType1Info.Hide();
  mType2Info.Hide();
  DrawGoldAndDiamond();
  ApplyRenderOrders();
}

void RankingCollectionWnd::OnHide() {
  mType1Info.Hide();
  mType2Info.Hide();
}

// Only the second panel has something that runs with time, its countdown.
void RankingCollectionWnd::OnUpdate() { mType2Info.Update(); }

void RankingCollectionWnd::DrawGoldAndDiamond() {
  Text(mGoldValue, GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::Gold)));
  Text(mDiamondValue, GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::Diamond)));
}

void RankingCollectionWnd::ApplyRenderOrders() {
  // Worked out again on each show, as it depends on the window's current depth. At depth 3 the
  // base is 300 and the parts use 300 to 315; offsets must stay below 100 so as not to reach the
  // range of depth 4.
  const int base = depth() * 100;
  for (const PanelOrder& o : mPanelOrders)
    if (widgets::UIPanel* p = o.mPanel.Get()) p->SetSortingOrder(base + o.mOffset);
  for (const ArmatureOrder& o : mArmatureOrders)
    if (engine::Armature* a = o.mArmature.Get()) a->SetSortingOrder(base + o.mOffset);
  for (const RendererOrder& o : mRendererOrders)
    if (engine::Renderer* r = o.mRenderer.Get()) r->SetSortingOrder(base + o.mOffset);
}

void RankingCollectionWnd::OnRefresh() {
  auto* msg = dynamic_cast<Msg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateGold) DrawGoldAndDiamond();
  if (msg->updateRankType) {
    mSheetTypes.Layout(msg->mCurRankType);
    const int kind = static_cast<int>(msg->mCurRankType);
    // Tests the numeric values of the kinds: 1 to 6, 9 and 10 have a tips button, while 7 and 8 do
    // not. Renumbering the enum or adding a kind means checking this line too.
    Active(mTipsBtn, (kind >= 1 && kind <= 6) || kind == 9 || kind == 10);
  }
  // The panel must be shown before it is refreshed below: its OnShow hides the list, and the
  // second panel's also clears the countdown, which would undo a refresh made earlier. A type
  // other than 1 or 2 leaves both panels as they are.
  if (msg->updateShowTypeInfo) {
    if (msg->mTypeInfoType == 1) {
      mType2Info.Hide();
      mType1Info.Show();
    } else if (msg->mTypeInfoType == 2) {
      mType1Info.Hide();
      mType2Info.Show();
    }
  }
  // Both parts are passed on whichever panel is showing; each panel checks the update flag of its
  // own part.
  mType1Info.Refresh(&msg->mType1InfoPanelUpdateMsg);
  mType2Info.Refresh(&msg->mType2InfoPanelUpdateMsg);
}
