/*
 * Shows a raffle player's own records on one sheet and the prizes handed out on the other. The
 * controller sends requests, turns replies into row data in its one reused message, and passes
 * that to the window, whose refresh picks the visible sheet and hands each panel its part. Panels
 * copy the rows and let a recycling list call back to fill row components. Clicks travel the other
 * way, as messages under the same major number. The window has to be shown before updates are
 * sent, because its refresh ignores them while hidden.
 */
#include "rewards/LuckyTreasureRecordWnd.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/StringFormat.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureMyCodeWnd.h"
#include "rewards/LuckyTreasureTime.h"
#include "rewards/LuckyTreasureWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

using panelpath::Under;

// Shared by the update message, the button messages and the controller's handler registration;
// they find each other through this number.
constexpr int MSG = static_cast<int>(EGameMsg::LuckyTreasureRecordWnd);
// Shorter prize lists are padded with blank lines up to this count, so the striped background
// still fills the sheet.
constexpr int MIN_SHEET2_LINES = 8;
constexpr const char* TEXT_OPEN_TIME = "{0} ပြီးအောင်";
constexpr const char* TEXT_SOLD = "{0} ႀကိမ္ လုခဲ့သည္";
constexpr const char* TEXT_PERIOD = "[အသုတ္ {0}]";
constexpr const char* TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";

// Server time, or 0 while there is no GameEntry instance.
std::int64_t Now() { return GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0; }

// A label missing from the layout counts as width 0, so the labels after it still get a position.
int WidthOf(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetWidth() : 0; }
float XOf(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetGameObject().GetLocalPosition().x : 0; }
// Moves a label sideways and keeps its y and z; an unbound label is skipped.
void SetX(const engine::Ref<widgets::UILabel>& l, float x) {
  if (widgets::UILabel* label = l.Get()) {
    const engine::Vector3 p = label->GetGameObject().GetLocalPosition();
    label->GetGameObject().SetLocalPosition({x, p.y, p.z});
  }
}
// Each label after the one before it, from the first one's place.
void LeftToRight(std::initializer_list<const engine::Ref<widgets::UILabel>*> row) {
  // Positions build on each other: with the first label at x 10 and 30 wide, the second goes to
  // 40, and if that is 20 wide the third goes to 60. Texts must be set beforehand, since the
  // widths are read here.
  const engine::Ref<widgets::UILabel>* prev = nullptr;
  for (const auto* l : row) {
    if (prev) SetX(*l, XOf(*prev) + static_cast<float>(WidthOf(*prev)));
    prev = l;
  }
}
// Row classes call this as ::Bind, because a member function named Bind would otherwise hide it.
template <class T>
void Bind(engine::Ref<T>& ref, engine::GameObject* parent, const char* name) {
  ref.Reset(Under<T>(parent, name));
}
// An item type without a name in the table gives an empty string, not an error.
std::string ItemName(int itemType) {
  return ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or(std::string());
}

// Makes a row component available to layouts by name. Registration is skipped if the name is
// already known, so calling it again does no harm. The factory reads no properties of its own and
// adds a fresh component to the node once Finish accepts the props.
template <class T>
void RegisterRowKind(const char* name) {
  if (widgets::FindComponentKind(name)) return;
  widgets::RegisterComponentKind(name, [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(T());
    return true;
  });
}

// The pointer form of any_cast gives null for a value of another type instead of throwing, so an
// empty list, or a first entry that is not exactly a bool, counts as failure.
bool FirstIsTrue(const GLOBAL::Params& p) {
  const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
  return ok && *ok;
}

}  // namespace

LuckyTreasureRecordWndUpdateMsg::LuckyTreasureRecordWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Clears flags and counts but leaves both row vectors at their size, so their storage is reused.
// Entries at or past mItemInfoNum are therefore leftovers and must not be read as current rows.
// mSelectedSheet may stay as it is, since it is read only when updateSheetSelect is set.
void LuckyTreasureRecordWndUpdateMsg::Reset() {
  updateSheetSelect = false;
  mSheet1InfoUpdateMsg.updateAll = false;
  mSheet1InfoUpdateMsg.mItemInfoNum = 0;
  mSheet2InfoUpdateMsg.updateAll = false;
  mSheet2InfoUpdateMsg.mItemInfoNum = 0;
  mSheet2InfoUpdateMsg.mIsShowNothing = false;
}

// --- sheet-1 rows ---

void ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::RegisterKind() {
  RegisterRowKind<ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData>(KIND_NAME);
}

// Looks up the row's nodes on first use. The copy constructor deliberately carries nothing over,
// so a copied component starts with mBound false and finds the nodes of its own row rather than
// keeping those of its source.
void ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::Bind() {
  if (mBound) return;
  mBound = true;
  engine::GameObject* obj = Under(&GetGameObject(), "Obj");
  ::Bind(mIcon, obj, "Icon");
  ::Bind(mName, obj, "Name");
  ::Bind(mPeriod, obj, "Period");
  ::Bind(mStateIcon, obj, "StateIcon");
  mBuyedInfoBtn.Reset(Under(obj, "BuyedInfoBtn"));
  ::Bind(mBuyedInfoLabel, mBuyedInfoBtn.Get(), "Label");
  ZR_Button::Create([this](engine::GameObject&) { OnBuyedInfo(); }, mBuyedInfoBtn.Get(), true);
  mType0LessCountNode.Reset(Under(obj, "Type0LessCountNode"));
  ::Bind(mType0Num1, mType0LessCountNode.Get(), "Num1");
  ::Bind(mType0Num1Label, mType0LessCountNode.Get(), "Num1Label");
  ::Bind(mType0Num2, mType0LessCountNode.Get(), "Num2");
  ::Bind(mType0Num2Label, mType0LessCountNode.Get(), "Num2Label");
  mType1OverTimeNode.Reset(Under(obj, "Type1OverTimeNode"));
  engine::GameObject* over = mType1OverTimeNode.Get();
  ::Bind(mType1Num1, over, "Num1");
  ::Bind(mType1Num1Label, over, "Num1Label");
  ::Bind(mType1Num2, over, "Num2");
  ::Bind(mType1Num2Label, over, "Num2Label");
  ::Bind(mType1LessLabel, over, "LessLabel");
  // The backgrounds are children of the number labels, so they can be looked up only once those
  // labels are bound.
  if (widgets::UILabel* n = mType1Num1.Get()) ::Bind(mType1Num1Bg, &n->GetGameObject(), "Bg");
  if (widgets::UILabel* n = mType1Num2.Get()) ::Bind(mType1Num2Bg, &n->GetGameObject(), "Bg");
  mType1LessCountNode.Reset(Under(obj, "Type1LessCountNode"));
  ::Bind(mLessNum1, mType1LessCountNode.Get(), "Num1");
  ::Bind(mLessNum1Label, mType1LessCountNode.Get(), "Num1Label");
  ::Bind(mLessNum2, mType1LessCountNode.Get(), "Num2");
  ::Bind(mLessNum2Label, mType1LessCountNode.Get(), "Num2Label");
  mWinnerTips.Reset(Under(obj, "WinnerTips"));
  engine::GameObject* win = mWinnerTips.Get();
  ::Bind(mWinnerOpenTime, win, "OpenTimeTips");
  ::Bind(mWinnerSoldCount, win, "SoldCountTips");
  ::Bind(mHeadIcon, win, "HeadIcon");
  ::Bind(mWinnerName, win, "Name");
  // Index 0 to 7 maps to the nodes RewardCode1 to RewardCode8.
  for (int k = 0; k < 8; ++k)
    mRewardCodes[static_cast<std::size_t>(k)].Reset(
        Under<widgets::UILabel>(win, engine::StringFormat::Format("RewardCode{0}", k + 1).c_str()));
  mPassTips.Reset(Under(obj, "PassTips"));
  ::Bind(mPassOpenTime, mPassTips.Get(), "OpenTimeTips");
}

// Fills the row from one record. The same row object is reused for different records while
// scrolling, so everything that depends on the state is first hidden and then switched on again
// for the record's Type.
void ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::Set(const DtoLuckyTreasureRecordData& r) {
  Bind();
  // Stored before the switch because UpdateCountdown, called from there, reads mData and returns
  // early without it.
  mData = r;
  for (auto* node : {&mType0LessCountNode, &mType1OverTimeNode, &mType1LessCountNode, &mWinnerTips, &mPassTips})
    panelpath::SetActive(*node, false);
  panelpath::SetActive(mBuyedInfoBtn, r.BuyCont > 0);
  panelpath::SetText(mBuyedInfoLabel, std::to_string(r.BuyCont));
  // Shows the codes sold next to the least number the draw needs. Used for lapsed periods and for
  // waiting timed draws.
  auto minimum = [this, &r] {
    panelpath::SetText(mLessNum1, std::to_string(r.SoldCount));
    panelpath::SetText(mLessNum2, std::to_string(r.LeastCodeCount));
    LeftToRight({&mLessNum1, &mLessNum1Label, &mLessNum2, &mLessNum2Label});
  };
  auto icon = [this](const char* name) {
    if (widgets::UISprite* s = mStateIcon.Get()) s->SetSpriteName(name);
  };
  const std::string endText = GLOBAL::ToServerTime(r.EndTime).ToString(TIME_PATTERN);
  switch (r.Type) {
    // The period lapsed: the sold count stays visible beside the required minimum, together with
    // the end time.
    case 2:
      icon("record_list_item_reward_pass");
      minimum();
      panelpath::SetText(mPassOpenTime, engine::StringFormat::Format(TEXT_OPEN_TIME, endText));
      panelpath::SetActive(mType1LessCountNode, true);
      panelpath::SetActive(mPassTips, true);
      break;
    // The draw has a winner; the icon depends on whether that is the local player. Without player
    // data the record is treated as not won.
    case 1: {
      const bool mine = PlayerDataGLOBAL::mPlayerData && r.Winner == PlayerDataGLOBAL::mPlayerData->mUserID;
      icon(mine ? "record_list_item_reward_getted" : "record_list_item_reward_not_getted");
      panelpath::SetText(mWinnerOpenTime, engine::StringFormat::Format(TEXT_OPEN_TIME, endText));
      panelpath::SetText(mWinnerSoldCount, engine::StringFormat::Format(TEXT_SOLD, r.SoldCount));
      if (widgets::UISprite* head = mHeadIcon.Get()) head->SetSpriteName(PlayerDataGLOBAL::GetHeadIcon(r.FaceID));
      LanguageChooseWndController::SetNickName(r.Nickname, mWinnerName.Get(), false);
      // Splits the prize number into eight digits from the left, with leading zeros: 1234 becomes
      // 0 0 0 0 1 2 3 4. The first label takes the whole quotient without the modulo, so a ninth
      // digit would appear there instead of being dropped: 123456789 starts with 12.
      std::int64_t divisor = 10000000;
      std::int64_t n = r.PrizeNumBer;
      for (int k = 0; k < 8; ++k, divisor /= 10) {
        const std::int64_t digit = k == 0 ? n / divisor : n / divisor % 10;
        panelpath::SetText(mRewardCodes[static_cast<std::size_t>(k)], std::to_string(digit));
      }
      panelpath::SetActive(mWinnerTips, true);
      break;
    }
    // Still waiting. A nonzero DrawType runs until an end time and shows a countdown plus the
    // minimum; DrawType 0 runs until the codes are sold and shows sold and remaining.
    case 0:
      icon("record_list_item_reward_waiting");
      if (r.DrawType != 0) {
        UpdateCountdown();
        minimum();
        panelpath::SetActive(mType1OverTimeNode, true);
        panelpath::SetActive(mType1LessCountNode, true);
      } else {
        panelpath::SetText(mType0Num1, std::to_string(r.SoldCount));
        // Remaining codes, computed in 64 bits and held at 0 if more were sold than planned: 100
        // codes with 30 sold leaves 70, with 105 sold leaves 0.
        panelpath::SetText(mType0Num2,
                           std::to_string(std::max<std::int64_t>(0, static_cast<std::int64_t>(r.CodeCount) - r.SoldCount)));
        LeftToRight({&mType0Num1, &mType0Num1Label, &mType0Num2, &mType0Num2Label});
        panelpath::SetActive(mType0LessCountNode, true);
      }
      break;
    default:
      break;
  }
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(r.TreasureIcon);
  panelpath::SetText(mName, engine::StringFormat::Format("{0} {1}", GLOBAL::NumToShowString(r.RewardPropsNum),
                                                         ItemName(r.RewardPropsID)));
  panelpath::SetText(mPeriod, engine::StringFormat::Format(TEXT_PERIOD, r.Period));
  // Has to follow the name text, whose width decides the place: a name at x 20 and 80 wide puts
  // the period at 105.
  SetX(mPeriod, XOf(mName) + static_cast<float>(WidthOf(mName)) + 5);
}

// Called by Set when the row is filled and by the sheet panel's update while the draw is open. The
// rest is EndTime minus server time, held at 0 once the end has passed, and is split into two
// numbers with their unit labels. As the texts change width, backgrounds and positions are worked
// out again each time.
void ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::UpdateCountdown() {
  if (!mData) return;
  const std::int64_t rest = std::max<std::int64_t>(0, SaturatingSub(mData->EndTime, Now()));
  const luckytreasure::Countdown shown = luckytreasure::TwoUnits(rest);
  panelpath::SetText(mType1Num1, shown.num1);
  panelpath::SetText(mType1Num1Label, shown.label1);
  panelpath::SetText(mType1Num2, shown.num2);
  panelpath::SetText(mType1Num2Label, shown.label2);
  // The background is 10 wider than the number it sits behind, so it has to be sized after the
  // text is set.
  if (widgets::UISprite* bg = mType1Num1Bg.Get()) bg->SetWidth(WidthOf(mType1Num1) + 10);
  if (widgets::UISprite* bg = mType1Num2Bg.Get()) bg->SetWidth(WidthOf(mType1Num2) + 10);
  LeftToRight({&mType1Num1, &mType1Num1Label, &mType1Num2, &mType1Num2Label, &mType1LessLabel});
}

// The record is checked again at the click; with no codes bought the button is hidden and no
// window opens. Treasure and period together select which codes are shown.
void ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::OnBuyedInfo() {
  if (!mData || mData->BuyCont < 1) {
    panelpath::SetActive(mBuyedInfoBtn, false);
    return;
  }
  LuckyTreasureMyCodeWndController::Instance().ShowWnd(mData->TreasureID, mData->Period);
}

// --- sheet-2 lines ---

void ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData::RegisterKind() {
  RegisterRowKind<ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData>(KIND_NAME);
}

// Binds its nodes on the first call, then overwrites every text, so a reused row keeps nothing
// from its former line. Blank padding lines pass through here too, with empty strings.
void ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData::Set(const LuckyTreasureRecordWndUpdateMsg::Sheet2InfoItem& item,
                                                            int index) {
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    ::Bind(mBackground, row, "Background");
    ::Bind(mName, row, "Name");
    ::Bind(mNickName, row, "NickName");
    ::Bind(mTime, row, "Time");
  }
  panelpath::SetText(mName, item.mName);
  LanguageChooseWndController::SetNickName(item.mNickName, mNickName.Get(), false);
  panelpath::SetText(mTime, item.mTime);
  if (widgets::UISprite* bg = mBackground.Get()) bg->SetEnabled(index % 2 == 1);
}

// --- the sheet panels ---

void LuckyTreasureRecordWnd::SheetItem::Select(bool on) {
  panelpath::SetActive(mNormal, !on);
  panelpath::SetActive(mSelected, on);
}

// Finds the list parts below the sheet's node and connects the list to FillRow, which each sheet
// implements for its own row type. The Item node serves as the template for the rows.
void LuckyTreasureRecordWnd::SheetPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* super = Under(root, "SupperScrollView");
  mNothing.Reset(Under(root, "Nothing"));
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mWrapper.Reset(Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  mItem.Reset(Under(super, "Item", false));
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    w->mOnClickRow = nullptr;
    if (engine::GameObject* item = mItem.Get()) w->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  // The template is not a row itself, so it is hidden after the list has been set up from it.
  panelpath::SetActive(mItem, false);
}

void LuckyTreasureRecordWnd::SheetPanel::OnDestroy() {
  mScrollView.Reset();
  mScrollPanel.Reset();
  mWrapper.Reset();
}

// Starts blank: neither old rows nor the Nothing node is visible until ShowRows runs with new
// data.
void LuckyTreasureRecordWnd::SheetPanel::OnShow() {
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(false);
  panelpath::SetActive(mNothing, false);
}

// With showNothingWhenEmpty false the Nothing node is left alone in both branches, and the caller
// decides about it.
void LuckyTreasureRecordWnd::SheetPanel::ShowRows(int count, bool showNothingWhenEmpty) {
  widgets::UIPanel* panel = mScrollPanel.Get();
  if (count < 1) {
    if (panel) panel->GetGameObject().SetActive(false);
    if (showNothingWhenEmpty) panelpath::SetActive(mNothing, true);
    return;
  }
  // A spring still running from an earlier scroll could pull the list away again after the reset
  // below.
  if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
  if (panel) {
    // Panel position and clip offset together make up the scroll state, so both go back to zero.
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset(engine::Vector2{0, 0});
  }
  if (showNothingWhenEmpty) panelpath::SetActive(mNothing, false);
  if (panel) panel->GetGameObject().SetActive(true);
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    w->Resize(count);
    w->SetProgress(0);
  }
}

// Runs for every window update, also those meant for the other sheet or for the tab choice;
// updateAll tells whether this part carries rows. The rows are copied, so the controller can reset
// and refill its message later.
void LuckyTreasureRecordWnd::Sheet1InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureRecordWndUpdateMsg::Sheet1InfoUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateAll) return;
  mItemInfos = msg->mItemInfos;
  mItemInfoNum = msg->mItemInfoNum;
  ShowRows(mItemInfoNum, true);
}

// Goes through the list's row objects rather than the records, so the cost depends on the rows in
// the pool, not on the length of the list.
void LuckyTreasureRecordWnd::Sheet1InfoPanel::OnUpdate() {
  widgets::UIRecycleList* w = mWrapper.Get();
  if (!w) return;
  for (std::size_t i = 0; i < w->GetRowObjectCount(); ++i) {
    engine::GameObject* row = w->GetRowObject(static_cast<int>(i));
    if (!row || !row->GetActiveSelf()) continue;
    auto* item = row->GetComponent<ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData>();
    if (!item || !item->mData) continue;
    const DtoLuckyTreasureRecordData& r = *item->mData;
    // The comparison includes equality, so a countdown can still be drawn at 0 in the moment the
    // end is reached; afterwards the row is left as it is.
    if (r.DrawType == 1 && r.Type == 0 && r.EndTime >= Now()) item->UpdateCountdown();
  }
}

// The index is checked against the count as well as the vector, which can be longer than the
// current list.
void LuckyTreasureRecordWnd::Sheet1InfoPanel::FillRow(engine::GameObject& row, int index) {
  if (index < 0 || index >= mItemInfoNum || static_cast<std::size_t>(index) >= mItemInfos.size()) return;
  if (auto* item = row.GetComponent<ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData>())
    item->Set(mItemInfos[static_cast<std::size_t>(index)].mData);
}

void LuckyTreasureRecordWnd::Sheet2InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureRecordWndUpdateMsg::Sheet2InfoUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateAll) return;
  mItemInfos = msg->mItemInfos;
  mItemInfoNum = msg->mItemInfoNum;
  ShowRows(mItemInfoNum, false);
  // Padding means a list without prizes still arrives with lines, so the count cannot tell that it
  // is empty. The message's flag does, and Nothing can appear along with the blank lines.
  if (mItemInfoNum >= 1) panelpath::SetActive(mNothing, msg->mIsShowNothing);
}

void LuckyTreasureRecordWnd::Sheet2InfoPanel::FillRow(engine::GameObject& row, int index) {
  if (index < 0 || index >= mItemInfoNum || static_cast<std::size_t>(index) >= mItemInfos.size()) return;
  if (auto* item = row.GetComponent<ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData>())
    item->Set(mItemInfos[static_cast<std::size_t>(index)], index);
}

// --- the window ---

LuckyTreasureRecordWnd::LuckyTreasureRecordWnd() : Window("LuckyTreasureRecordWnd", EWindowId::LuckyTreasureRecordWnd) {
  SetLayer(WINDOW_LAYER);
  // The window's buttons share this one message: each sets cmd before sending, and the tab buttons
  // also set arg1.
  mNotifyMsg.major = MSG;
  ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData::RegisterKind();
  ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData::RegisterKind();
  AddPanel(SHEET1INFO_PANEL_ID, &mSheet1InfoPanel);
  AddPanel(SHEET2INFO_PANEL_ID, &mSheet2InfoPanel);
}

// Binds the window's nodes and buttons, then the two sheet panels. A sheet missing from the layout
// is skipped, and its depth references stay empty.
void LuckyTreasureRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Under(root, "AniMove");
  engine::GameObject* close = Under(Under(ani, "CloseBtn", false), "CloseBtn");
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      close, true));
  for (int i = 0; i < 2; ++i) {
    SheetItem& s = mSheetItems[static_cast<std::size_t>(i)];
    engine::GameObject* tab = Under(ani, engine::StringFormat::Format("Sheet{0}", i + 1).c_str(), false);
    s.mGo.Reset(Under(tab, engine::StringFormat::Format("Sheet{0}Btn", i + 1).c_str()));
    s.mNormal.Reset(Under(s.mGo.Get(), "Normal"));
    s.mSelected.Reset(Under(s.mGo.Get(), "Selected"));
    s.mNormalRedPoint.Reset(Under(s.mNormal.Get(), "RedPoint"));
    s.mSelectedRedPoint.Reset(Under(s.mSelected.Get(), "RedPoint"));
    // The button sits on the Normal node, which Select(true) hides, so the tab already chosen
    // offers nothing to click. The handler flips both tabs at once (1 - i is the other one) and
    // then reports sheet 1 or 2 in arg1.
    mButtons.push_back(SetupClickButton(
        [this, i](engine::GameObject&) {
          mSheetItems[static_cast<std::size_t>(i)].Select(true);
          mSheetItems[static_cast<std::size_t>(1 - i)].Select(false);
          mNotifyMsg.cmd = BUTTON_SHEETBTN;
          mNotifyMsg.arg1 = i == 0 ? 1 : 2;
          SendMessage(&mNotifyMsg);
        },
        s.mNormal.Get(), true));
  }
  engine::GameObject* sheet1 = Under(ani, "Sheet1Info", false);
  engine::GameObject* sheet2 = Under(ani, "Sheet2Info", false);
  if (sheet1) mSheet1InfoPanel.Init(sheet1);
  if (sheet2) mSheet2InfoPanel.Init(sheet2);
  // Taken after the panels' Init, because SheetPanel::OnInit is what fills mScrollPanel.
  mResetDepth2 = mSheet1InfoPanel.mScrollPanel;
  mResetDepth3 = mSheet2InfoPanel.mScrollPanel;
  mResetDepth4.Reset(sheet2 ? sheet2->GetComponent<widgets::UIPanel>() : nullptr);
}

void LuckyTreasureRecordWnd::OnDestroy() {
  mButtons.clear();
  mSheet1InfoPanel.Destroy();
  mSheet2InfoPanel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
}

// Opens with no tab selected and both sheets hidden; the controller's first update chooses one.
void LuckyTreasureRecordWnd::OnShow() {
  for (SheetItem& s : mSheetItems) {
    panelpath::SetActive(s.mGo, true);
    s.Select(false);
  }
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
  // Each window depth gets a block of 100 sorting orders: depth 3 gives 300 for the window, 301
  // and 302 for the two lists and 303 for the second sheet's own panel.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(base + 3);
}

void LuckyTreasureRecordWnd::OnHide() {
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
}

void LuckyTreasureRecordWnd::OnUpdate() {
  mSheet1InfoPanel.Update();
  mSheet2InfoPanel.Update();
}

void LuckyTreasureRecordWnd::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureRecordWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateSheetSelect) {
    // Any value other than 2 selects sheet 1.
    const bool two = msg->mSelectedSheet == 2;
    mSheetItems[0].Select(!two);
    mSheetItems[1].Select(two);
    if (two) {
      // The tab choice comes before the panel refreshes below, because showing a panel blanks its
      // list and would hide rows that had just been filled.
      mSheet1InfoPanel.Hide();
      mSheet2InfoPanel.Show();
    } else {
      mSheet2InfoPanel.Hide();
      mSheet1InfoPanel.Show();
    }
  }
  mSheet1InfoPanel.Refresh(&msg->mSheet1InfoUpdateMsg);
  mSheet2InfoPanel.Refresh(&msg->mSheet2InfoUpdateMsg);
}

// --- the controller ---

LuckyTreasureRecordWndController::LuckyTreasureRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LuckyTreasureRecordWnd::Instance();
}

// Dropping the kept rewards makes each opening fetch them afresh. Show comes before the update,
// which the window would ignore while hidden.
void LuckyTreasureRecordWndController::ShowWnd() {
  mRewardData.reset();
  mCurSheet = 1;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.Reset();
  mMsg.updateSheetSelect = true;
  mMsg.mSelectedSheet = 1;
  HandleMessage(&mMsg);
  LuckyTreasureWndController::Instance().GetLuckyTreasureRecordData([](const GLOBAL::Params& p) {
    // The reply may arrive after the controller is gone, so the callback captures nothing and
    // looks the instance up again.
    if (HasInstance()) Instance().OnRecords(p);
  });
}

void LuckyTreasureRecordWndController::HideWnd() { mWindow->Hide(); }

void LuckyTreasureRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LuckyTreasureRecordWnd::BUTTON_CLOSE:
      HideWnd();
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    case LuckyTreasureRecordWnd::BUTTON_SHEETBTN:
      ChangeSheet(msg->arg1 == 1 ? 1 : 2);
      break;
    default:
      break;
  }
}

// Switches the tab first, so the sheet appears empty until its data is there. Records are
// requested on every return to sheet 1, while rewards are kept once received and reused until the
// window is opened again.
void LuckyTreasureRecordWndController::ChangeSheet(int sheet) {
  if (sheet == mCurSheet) return;
  mCurSheet = sheet;
  mMsg.Reset();
  mMsg.updateSheetSelect = true;
  mMsg.mSelectedSheet = sheet;
  HandleMessage(&mMsg);
  if (sheet == 2) {
    if (mRewardData)
      BuildSheet2();
    else
      LuckyTreasureWndController::Instance().GetLuckyTreasureRewardData([](const GLOBAL::Params& p) {
        if (HasInstance()) Instance().OnRewards(p);
      });
    return;
  }
  LuckyTreasureWndController::Instance().GetLuckyTreasureRecordData([](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().OnRecords(p);
  });
}

// Params holds a success flag and then the reply. A late answer is dropped if the window has
// closed or the player has moved to sheet 2; returning to sheet 1 asks again.
void LuckyTreasureRecordWndController::OnRecords(const GLOBAL::Params& Params) {
  if (!mWindow->isShow() || !FirstIsTrue(Params) || Params.size() < 2) return;
  const auto* reply = std::any_cast<WebResponse_GetLuckyTreasureRecordData>(&Params[1]);
  if (!reply || mCurSheet != 1) return;
  BuildSheet1(*reply);
}

void LuckyTreasureRecordWndController::OnRewards(const GLOBAL::Params& Params) {
  if (!mWindow->isShow() || !FirstIsTrue(Params) || Params.size() < 2) return;
  const auto* reply = std::any_cast<WebResponse_GetLuckyTreasureRewardData>(&Params[1]);
  if (!reply) return;
  // Kept even if the player has left sheet 2 meanwhile, so the next switch there can build the
  // lines without another request.
  mRewardData = *reply;
  if (mCurSheet == 2) BuildSheet2();
}

void LuckyTreasureRecordWndController::BuildSheet1(const WebResponse_GetLuckyTreasureRecordData& data) {
  mMsg.Reset();
  auto& sheet = mMsg.mSheet1InfoUpdateMsg;
  sheet.updateAll = true;
  const auto& list = data.LuckyTreasureRecordDatas;
  // Grows but never shrinks: after 12 records, a reply with 5 leaves 12 entries and sets
  // mItemInfoNum to 5. An empty reply gives 0, which makes ShowRows display Nothing.
  if (sheet.mItemInfos.size() < list.size()) sheet.mItemInfos.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) sheet.mItemInfos[i].mData = list[i];
  sheet.mItemInfoNum = static_cast<int>(list.size());
  HandleMessage(&mMsg);
}

void LuckyTreasureRecordWndController::BuildSheet2() {
  mMsg.Reset();
  auto& sheet = mMsg.mSheet2InfoUpdateMsg;
  sheet.updateAll = true;
  sheet.mIsShowNothing = true;
  // Returns the line at i, enlarging the vector when needed. Enlarging can move the entries, so a
  // returned reference holds only until the next call.
  auto line = [&sheet](std::size_t i) -> LuckyTreasureRecordWndUpdateMsg::Sheet2InfoItem& {
    if (sheet.mItemInfos.size() <= i) sheet.mItemInfos.resize(i + 1);
    return sheet.mItemInfos[i];
  };
  if (mRewardData && !mRewardData->LuckyTreasureRewardData.empty()) {
    sheet.mIsShowNothing = false;
    const auto& list = mRewardData->LuckyTreasureRewardData;
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto& l = line(i);
      l.mName = engine::StringFormat::Format("{0} {1}", GLOBAL::NumToShowString(list[i].RewardPropsNum),
                                             ItemName(list[i].RewardPropsID));
      l.mNickName = list[i].Nickname;
      l.mTime = GLOBAL::ToServerTime(list[i].ReceiveTime).ToString(TIME_PATTERN);
    }
    sheet.mItemInfoNum = static_cast<int>(list.size());
  }
  // Three prizes get five blank lines, for 8 in all; twelve prizes get none. Assigning an empty
  // item also wipes text left there by an earlier, longer list.
  while (sheet.mItemInfoNum < MIN_SHEET2_LINES) {
    line(static_cast<std::size_t>(sheet.mItemInfoNum)) = {};
    ++sheet.mItemInfoNum;
  }
  HandleMessage(&mMsg);
}
