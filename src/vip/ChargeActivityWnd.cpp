/*
 * Draws the charge-activity window: a column of up to three tabs, a recycled list of
 * accumulated-charge targets, and a strip of day cards for the daily gift. Clicks on the tabs,
 * gifts and buy buttons go out as messages through Notify, while the list rows call the controller
 * directly. New content comes back in OnRefresh as a ChargeActivityWndUpdateMsg, whose flags say
 * which parts to redraw and whose nested messages feed the two sheet panels. The daily-gift panel
 * also reads the controller's cached activity data itself, so that cache must be filled before the
 * panel is shown. Its mDayInfoMoveStatu decides whether the strip is idle, sliding or dragged, and
 * OnUpdate moves the strip each frame.
 */
#include "vip/ChargeActivityWnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/DateTime.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/ChargeActivityWndController.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ChargeActivityWnd);
constexpr int TIPS_TYPE_RULES = 11;
constexpr int LIST_ROWS = 5;
// {0} takes the percentage from the constant table when the daily-gift panel is initialised; the
// bracketed codes are label markup for colour and bold.
constexpr const char* WAVEPAY_TIP = "[-]Wave Money ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FFE800][b]{0}%[/b][-]ရမည္";

ChargeActivityWndController& Ctl() { return ChargeActivityWndController::Instance(); }

// Like the helpers below, it does nothing when the reference is empty, so a child missing from the
// layout costs only that element and callers need no checks of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Reads the object's own switch, not whether its parents are shown. RefreshDayInfos relies on this
// to ask whether a card was just filled, whatever the state of the window around it.
bool IsActive(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g && g->GetActiveSelf();
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

// A null parent gives null, so lookups can be nested several levels deep and a missing level
// simply yields null at the end.
engine::GameObject* Find(engine::GameObject* parent, const char* name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Comp(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// Changes x alone; y and z stay as the layout has them.
void SetLocalX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.x = x;
  go->SetLocalPosition(p);
}

void SetLocalY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.y = y;
  go->SetLocalPosition(p);
}

// A copy of a template object beside it: same parent, scale and local position.
engine::GameObject* CopyBeside(engine::GameObject& templ) {
  engine::GameObject& copy = engine::Instantiate(templ, templ.GetParent());
  copy.SetLocalScale(templ.GetLocalScale());
  copy.SetLocalPosition(templ.GetLocalPosition());
  return &copy;
}

// std::to_chars without a precision writes the shortest text that reads back as the same float,
// with a point whatever the locale: 2.5f gives "2.5", with no trailing zeros.
std::string FloatText(float f) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// The same condition under which a row shows its claim button, so the list scrolls to rows where
// that button is visible.
bool Claimable(const ChargeActivityWndUpdateMsg::Sheet1InfoItem& row) {
  return !row.IsGetted && row.CurMoney >= row.TargetMoney;
}

}  // namespace

// --- accumulated-charge row ---------------------------------------------------------------------

void ZR_ChargeActivityWndSheetInfoItemData::RewardItem::Find(engine::GameObject* go) {
  // The leading :: is needed here and in the other Find methods: inside the class the plain name
  // means the member, which hides the file's helper.
  mGo.Reset(go);
  mIcon.Reset(Comp<widgets::UISprite>(::Find(go, "Icon")));
  mNum.Reset(Comp<widgets::UILabel>(::Find(go, "ShuZi")));
}

// Gold up to 100000 is written in full, and above that in units of 100000: 100000 stays "100000",
// while 250000 becomes "2.5Lakhs". Other item types are a count with an X in front, such as "X5".
std::string ZR_ChargeActivityWndSheetInfoItemData::NumText(int itemType, std::int64_t itemNum) {
  if (itemType != static_cast<int>(EItemType::Gold)) return engine::StringFormat::Format("[b]X{0}[/b]", itemNum);
  if (itemNum <= 100000) return engine::StringFormat::Format("[b]{0}[/b]", itemNum);
  return "[b]" + FloatText(static_cast<float>(itemNum) / 100000.0f) + "Lakhs[/b]";
}

void ZR_ChargeActivityWndSheetInfoItemData::RewardItem::Set(int itemType, std::int64_t itemNum) {
  // Types start at 1, so a row with a single reward passes 0 for the second one and its slot is
  // hidden.
  if (itemType < 1) {
    SetActive(mGo, false);
    return;
  }
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  SetText(mNum, NumText(itemType, itemNum));
  SetActive(mGo, true);
}

void ZR_ChargeActivityWndSheetInfoItemData::RewardItem::Destroy() {
  mGo.Reset();
  mIcon.Reset();
  mNum.Reset();
}

// Looks up the row's children once, on the first Show. The flag is set first, so a row with
// missing children is not searched again every time it is filled.
void ZR_ChargeActivityWndSheetInfoItemData::Find() {
  mFound = true;
  engine::GameObject* go = &GetGameObject();
  engine::GameObject* target = ::Find(go, "TargetValue");
  mTargetValueValue.Reset(Comp<widgets::UILabel>(::Find(target, "Value")));
  mTargetValueWord2.Reset(::Find(target, "Word2"));
  engine::GameObject* bar = ::Find(go, "Bar");
  mBar.Reset(Comp<widgets::UIProgressBar>(bar));
  mBarLabel.Reset(Comp<widgets::UILabel>(::Find(bar, "ShuZi")));
  engine::GameObject* rewards = ::Find(go, "Rewards");
  mRewardItem1.Find(::Find(rewards, "Item1"));
  mRewardItem2.Find(::Find(rewards, "Item2"));
  mGotoChargeBtn.Reset(::Find(go, "GotoChargeBtn"));
  mGetRewardBtn.Reset(::Find(go, "GetRewardBtn"));
  mGettedFlag.Reset(::Find(go, "GettedFlag"));
  // Both callbacks read mTargetValue at the time of the click, not when they are created. The list
  // reuses row objects for different targets, so a value captured here would soon belong to
  // another row. The HasInstance check drops clicks that come when there is no controller.
  mGotoChargeButton = ZR_Button::Create(
      [this](engine::GameObject&) {
        if (ChargeActivityWndController::HasInstance()) Ctl().OnSheet1GotoCharge(mTargetValue);
      },
      mGotoChargeBtn.Get(), true);
  mGetRewardButton = ZR_Button::Create(
      [this](engine::GameObject&) {
        if (ChargeActivityWndController::HasInstance()) Ctl().OnSheet1GetReward(mTargetValue);
      },
      mGetRewardBtn.Get(), true);
}

// Fills the row for one target and can be called again for another as the list recycles it, so
// every element is set on each call. With a target of 5000 and 3000 charged, the bar stands at
// 0.6, the label pairs both amounts, and the button that leads to charging shows.
void ZR_ChargeActivityWndSheetInfoItemData::Show(std::int64_t targetValue, std::int64_t curValue, int itemType1,
                                                 std::int64_t itemNum1, int itemType2, std::int64_t itemNum2,
                                                 bool isGetted) {
  if (!mFound) Find();
  mTargetValue = targetValue;
  if (widgets::UILabel* l = mTargetValueValue.Get()) {
    // Longer amounts get a smaller font: 32 below 1,000,000, 26 below 10,000,000 and 23 from there
    // on. Font size and text must be set before the width is read, because the word after the
    // amount is placed one unit past its right edge.
    l->SetFontSize(targetValue < 1000000 ? 32 : targetValue < 10000000 ? 26 : 23);
    l->SetText(GLOBAL::NumToShowString(targetValue));
    SetLocalX(mTargetValueWord2.Get(), l->GetGameObject().GetLocalPosition().x + static_cast<float>(l->GetWidth()) + 1);
  }
  // A target below 1 leaves the bar empty instead of dividing by zero.
  if (widgets::UIProgressBar* bar = mBar.Get())
    bar->SetValue(targetValue >= 1 ? static_cast<float>(curValue) / static_cast<float>(targetValue) : 0.0f);
  SetText(mBarLabel, engine::StringFormat::Format("{0}/{1}", GLOBAL::NumToShowString(curValue),
                                                  GLOBAL::NumToShowString(targetValue)));
  // The three conditions exclude each other, so exactly one of the two buttons and the claimed
  // mark is switched on.
  SetActive(mGotoChargeBtn, !isGetted && curValue < targetValue);
  SetActive(mGetRewardBtn, !isGetted && curValue >= targetValue);
  SetActive(mGettedFlag, isGetted);
  mRewardItem1.Set(itemType1, itemNum1);
  mRewardItem2.Set(itemType2, itemNum2);
}

// --- tabs ---------------------------------------------------------------------------------------

void ChargeActivityWnd::SheetItem::Find(Panel& owner, engine::GameObject* group, const char* buttonName) {
  (void)owner;
  engine::GameObject* go = ::Find(group, buttonName);
  mGo.Reset(go);
  engine::GameObject* normal = ::Find(go, "Normal");
  mNormal.Reset(normal);
  mNormalRedPoint.Reset(::Find(normal, "RedPoint"));
  engine::GameObject* selected = ::Find(go, "Selected");
  mSelected.Reset(selected);
  mSelectedRedPoint.Reset(::Find(selected, "RedPoint"));
}

// A tab starts with its red point lit whenever its visibility is set. The real red-point state
// must therefore be applied after this call, as the window's OnRefresh does.
void ChargeActivityWnd::SheetItem::Show(bool flag) {
  SetRedPoint(true);
  SetActive(mGo, flag);
}

// The normal and selected looks are two separate objects, and exactly one of them is shown.
void ChargeActivityWnd::SheetItem::Set(bool selected) {
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

// Both looks have their own red point; setting the two together keeps the state when the tab is
// selected or deselected.
void ChargeActivityWnd::SheetItem::SetRedPoint(bool flag) {
  SetActive(mNormalRedPoint, flag);
  SetActive(mSelectedRedPoint, flag);
}

void ChargeActivityWnd::SheetItem::Forget() {
  mGo.Reset();
  mNormal.Reset();
  mNormalRedPoint.Reset();
  mSelected.Reset();
  mSelectedRedPoint.Reset();
}

// --- the window ---------------------------------------------------------------------------------

ChargeActivityWnd::ChargeActivityWnd() : Window("ChargeActivityWnd", EWindowId::ChargeActivityWnd) {
  // Both panels are members of the window and are registered by address, so they live exactly as
  // long as it does.
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(SHEET1INFO_PANEL_ID, &mSheet1InfoPanel);
  AddPanel(SHEET2INFO_PANEL_ID, &mSheet2InfoPanel);
}

// One message object is reused for every notification. All three values are written each time, so
// nothing from an earlier click is left in it.
void ChargeActivityWnd::Notify(int cmd, int arg1, int arg2) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg2 = arg2;
  SendMessage(&mNotifyMsg);
}

void ChargeActivityWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Child("AniMove");
  engine::GameObject* closeOuter = ani ? Child("CloseBtn", ani) : nullptr;
  // The clickable close object sits inside a parent of the same name; if the inner one is missing,
  // the outer one takes the click.
  engine::GameObject* close = closeOuter ? Child("CloseBtn", closeOuter) : nullptr;
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, close ? close : closeOuter, true);
  mSheet1.Reset(ani ? Child("Sheet1", ani) : nullptr);
  mSheet2.Reset(ani ? Child("Sheet2", ani) : nullptr);
  mSheet3.Reset(ani ? Child("Sheet3", ani) : nullptr);
  mSheetItem1.Find(*this, mSheet1.Get(), "Sheet1Btn");
  mSheetItem2.Find(*this, mSheet2.Get(), "Sheet2Btn");
  mSheetItem3.Find(*this, mSheet3.Get(), "Sheet3Btn");
  // The click handler sits on each tab's normal look, which is hidden while the tab is selected,
  // so the open tab cannot be chosen again. The tabs must have run Find before this, since the
  // handlers need mNormal.
  SheetItem* items[3] = {&mSheetItem1, &mSheetItem2, &mSheetItem3};
  for (std::size_t k = 0; k < 3; ++k)
    mSheetBtns[k] = SetupClickButton([this](engine::GameObject& go) { OnClickSheetBtn(go); },
                                     items[k]->mNormal.Get(), true);
  engine::GameObject* sheet1 = ani ? Child("Sheet1Info", ani) : nullptr;
  engine::GameObject* sheet2 = ani ? Child("Sheet2Info", ani) : nullptr;
  mSheet1InfoPanel.Init(sheet1);
  mSheet2InfoPanel.Init(sheet2);
  msound_bg.Reset(Control<engine::AudioSource>("sound_bg"));
  mResetDepth1.Reset(Comp<widgets::UIPanel>(root));
  engine::GameObject* super = ::Find(sheet1, "SupperScrollView");
  mResetDepth2.Reset(Comp<widgets::UIPanel>(::Find(super, "ScrollView")));
  mResetDepth3.Reset(Comp<widgets::UIPanel>(::Find(::Find(sheet2, "Types"), "ScrollView")));
  mResetDepth4.Reset(Comp<widgets::UIPanel>(::Find(sheet2, "DayInfoPanel")));
}

// Drops the references and buttons that OnInit collected, because the objects behind them go with
// the window; OnInit looks them up afresh if the window is built again.
void ChargeActivityWnd::OnDestroy() {
  mSheetItem1.Forget();
  mSheetItem2.Forget();
  mSheetItem3.Forget();
  mSheet1InfoPanel.Destroy();
  mSheet2InfoPanel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mSheet1.Reset();
  mSheet2.Reset();
  mSheet3.Reset();
  msound_bg.Reset();
  mCloseBtn.reset();
  for (auto& b : mSheetBtns) b.reset();
}

void ChargeActivityWnd::OnShow() {
  if (engine::AudioSource* a = msound_bg.Get()) a->SetVolume(SoundManager::Instance().SoundVolume());
  // Everything starts hidden, so nothing from the last opening shows until a refresh says which
  // tabs exist and which one is selected.
  mSheetItem1.Show(false);
  mSheetItem2.Show(false);
  mSheetItem3.Show(false);
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
  // Each window depth gets a band of 100 sorting orders. At depth 3 the window draws at 300, both
  // scroll views at 301 and the day cards at 302, so the inner panels stay above their own
  // background and below the next window.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(d + 2);
}

void ChargeActivityWnd::OnRefresh() {
  auto* msg = dynamic_cast<ChargeActivityWndUpdateMsg*>(refreshMsg());
  // Any other message type, or a refresh while the window is hidden, changes nothing.
  if (!msg || !isShow()) return;
  if (msg->updateSheet) {
    mSheetItem1.Show(msg->mSheet1Show);
    mSheetItem2.Show(msg->mSheet2Show);
    // The tabs close up when an earlier one is missing, 95 units apart from 198 downwards. With
    // tabs 1 and 2 shown, tab 2 is at 103 and tab 3 at 8; with either one missing, tab 3 moves up
    // to 103, and with both missing to 198.
    const float y = msg->mSheet1Show ? 103.0f : 198.0f;
    SetLocalY(mSheet2.Get(), y);
    mSheetItem3.Show(msg->mSheet3Show);
    if (engine::GameObject* g3 = mSheet3.Get()) {
      // Tab 3 takes x and z from tab 2, so the column stays straight; without tab 2 it keeps its
      // own.
      engine::Vector3 p = mSheet2.Get() ? mSheet2->GetLocalPosition() : g3->GetLocalPosition();
      p.y = msg->mSheet2Show ? y - 95.0f : y;
      g3->SetLocalPosition(p);
    }
  }
  if (msg->updateSheetSelect) {
    const int s = msg->mSelectedSheet;
    // A number outside 1 to 3 leaves the selection as it is. Tab 3 has no panel in this window, so
    // selecting it hides both sheets.
    if (s >= 1 && s <= 3) {
      if (s == 1) mSheet1InfoPanel.Show(); else mSheet1InfoPanel.Hide();
      if (s == 2) mSheet2InfoPanel.Show(); else mSheet2InfoPanel.Hide();
      mSheetItem1.Set(s == 1);
      mSheetItem2.Set(s == 2);
      mSheetItem3.Set(s == 3);
    }
  }
  // This block must come after the visibility block, because SheetItem::Show lights the red
  // points. It reads the same mSheetNShow fields, here as red-point states, so a message that sets
  // both flags uses one value per tab for both purposes.
  if (msg->updateSheetRedPoint) {
    mSheetItem1.SetRedPoint(msg->mSheet1Show);
    mSheetItem2.SetRedPoint(msg->mSheet2Show);
    mSheetItem3.SetRedPoint(msg->mSheet3Show);
  }
  // The panels are refreshed last, after the selection has shown or hidden them. Each gets a part
  // of this message, not a copy of it.
  mSheet1InfoPanel.Refresh(&msg->mSheet1InfoUpdateMsg);
  mSheet2InfoPanel.Refresh(&msg->mSheet2InfoUpdateMsg);
}

void ChargeActivityWnd::OnUpdate() { mSheet2InfoPanel.Update(); }

void ChargeActivityWnd::OnClickClose() { Notify(BUTTON_CLOSE); }

void ChargeActivityWnd::OnClickSheetBtn(engine::GameObject& go) {
  int sheet = 3;
  // The sender is told apart by object identity: these are the objects the click handlers were set
  // on in OnInit. Anything that is neither tab 1 nor tab 2 counts as tab 3.
  if (&go == mSheetItem1.mNormal.Get())
    sheet = 1;
  else if (&go == mSheetItem2.mNormal.Get())
    sheet = 2;
  Notify(BUTTON_SHEETBTN, sheet);
}

// --- accumulated-charge sheet -------------------------------------------------------------------

void ChargeActivityWnd::Sheet1InfoPanel::OnInit() {
  engine::GameObject* up = Child("UpBg");
  mTimeStart1.Reset(Comp<widgets::UILabel>(::Find(up, "TimeStart1")));
  mTimeStart2.Reset(Comp<widgets::UILabel>(::Find(up, "TimeStart2")));
  mTimeTo.Reset(Comp<widgets::UILabel>(::Find(up, "TimeTo")));
  mTimeEnd1.Reset(Comp<widgets::UILabel>(::Find(up, "TimeEnd1")));
  mTimeEnd2.Reset(Comp<widgets::UILabel>(::Find(up, "TimeEnd2")));
  mTipsBtn = SetupClickButton(
      [](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE_RULES, nullptr); },
      ::Find(up, "TipsBtn"), true);
  engine::GameObject* super = Child("SupperScrollView");
  engine::GameObject* scroll = ::Find(super, "ScrollView");
  wrapperUIScrollView.Reset(Comp<widgets::UIScrollView>(scroll));
  wrapperUIPanel.Reset(Comp<widgets::UIPanel>(scroll));
  wrapper.Reset(Comp<widgets::UIRecycleList>(::Find(scroll, "Wrapper")));
  engine::GameObject* item = super ? Child("Item", super, false) : nullptr;
  mItem.Reset(item);
  if (!item) return;
  // The template must carry the row component before the list is initialised with it, so that the
  // rows made from it have one too; FillRow adds it where it is still missing. The template itself
  // stays hidden.
  if (!item->GetComponent<ZR_ChargeActivityWndSheetInfoItemData>())
    item->AddComponent<ZR_ChargeActivityWndSheetInfoItemData>();
  item->SetActive(false);
  if (widgets::UIRecycleList* list = wrapper.Get()) {
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    list->Init(*item, LIST_ROWS, 0);
  }
}

void ChargeActivityWnd::Sheet1InfoPanel::OnShow() {
  // The list stays hidden until a refresh with updateAll brings rows, so old rows do not flash up.
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(false);
}

void ChargeActivityWnd::Sheet1InfoPanel::SetProgress(int index, int count) {
  // The position is the row's share of the list: row 3 of 10 gives 0.3. An empty list is left
  // alone, which also avoids dividing by zero.
  if (widgets::UIRecycleList* list = wrapper.Get(); list && count > 0)
    list->SetProgress(static_cast<float>(index) / static_cast<float>(count));
}

void ChargeActivityWnd::Sheet1InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<ChargeActivityWndUpdateMsg::Sheet1InfoUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateAll) {
    // Both timestamps are shown in server time, not in the device's time zone. The date is written
    // without padding and the clock with two digits, for example "3.7" and "09:05".
    const engine::DateTime s = GLOBAL::ToServerTime(msg->mStartTimestamp);
    const engine::DateTime e = GLOBAL::ToServerTime(msg->mEndTimestamp);
    SetText(mTimeStart1, engine::StringFormat::Format("{0}.{1}", s.Month(), s.Day()));
    SetText(mTimeStart2, engine::StringFormat::Format("{0:D2}:{1:D2}", s.Hour(), s.Minute()));
    SetText(mTimeEnd1, engine::StringFormat::Format("{0}.{1}", e.Month(), e.Day()));
    SetText(mTimeEnd2, engine::StringFormat::Format("{0:D2}:{1:D2}", e.Hour(), e.Minute()));
    widgets::UILabel* chain[5] = {mTimeStart1.Get(), mTimeStart2.Get(), mTimeTo.Get(), mTimeEnd1.Get(),
                                  mTimeEnd2.Get()};
    // Lays the five labels out in a line, each 5 units after the right edge of the one before: a
    // label at 10 with width 40 puts the next at 55. This has to follow the texts, which decide
    // the widths, and run left to right, since each step reads the position just set.
    for (int k = 1; k < 5; ++k) {
      if (!chain[k] || !chain[k - 1]) continue;
      SetLocalX(&chain[k]->GetGameObject(), chain[k - 1]->GetGameObject().GetLocalPosition().x +
                                               static_cast<float>(chain[k - 1]->GetWidth()) + 5);
    }
    // The stated number and the real size may differ; the smaller one keeps the row indexes inside
    // the vector.
    const int count = std::min<int>(msg->mItemInfoNum, static_cast<int>(msg->mItemInfos.size()));
    if (count < 1) {
      if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(false);
    } else {
      // Picks the row to scroll to: the first one that can be claimed, else the first not yet
      // claimed, else the top. With targets 1000, 5000 and 10000, 6000 charged and the first
      // claimed, the focus is row 1 and the list goes to 1/3.
      int focus = -1;
      for (int i = 0; i < count && focus < 0; ++i)
        if (Claimable(msg->mItemInfos[static_cast<std::size_t>(i)])) focus = i;
      for (int i = 0; i < count && focus < 0; ++i)
        if (!msg->mItemInfos[static_cast<std::size_t>(i)].IsGetted) focus = i;
      if (focus < 0) focus = 0;
      // The spring is stopped first; one still running from an earlier scroll would pull the view
      // away from the position set next.
      if (widgets::UIScrollView* view = wrapperUIScrollView.Get()) view->DisableSpring();
      if (widgets::UIPanel* p = wrapperUIPanel.Get()) {
        p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
        p->SetClipOffset(engine::Vector2{0, 0});
      }
      // Keeps a pointer to the message's rows, not a copy. The vector must stay alive and in place
      // while the list can ask for rows, and the claim update below writes into it. Pointer and
      // count are set before Resize, because FillRow reads both.
      wrapperMyKeyInfosItemInfos = &msg->mItemInfos;
      mShownCount = count;
      if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(true);
      if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(count);
      SetProgress(focus, count);
    }
  }
  // After a claim only one row changes, found by its target amount, which serves as the row's
  // identity. All visible rows are then redrawn, and the list moves on to the next claimable row
  // below; if there is none, it stays where it is.
  if (msg->updateItemInfo && wrapperMyKeyInfosItemInfos) {
    auto& rows = *wrapperMyKeyInfosItemInfos;
    const int count = std::min<int>(mShownCount, static_cast<int>(rows.size()));
    for (int i = 0; i < count; ++i) {
      if (rows[static_cast<std::size_t>(i)].TargetMoney != msg->mTargetMoney) continue;
      rows[static_cast<std::size_t>(i)].IsGetted = msg->mIsGetted;
      if (widgets::UIRecycleList* list = wrapper.Get()) list->RefreshAll();
      for (int j = i + 1; j < count; ++j)
        if (Claimable(rows[static_cast<std::size_t>(j)])) {
          SetProgress(j, count);
          break;
        }
      break;
    }
  }
}

void ChargeActivityWnd::Sheet1InfoPanel::FillRow(engine::GameObject& row, int index) {
  // The list may ask for a row before any data has arrived or past the shown count; such a row is
  // left as it is.
  if (!wrapperMyKeyInfosItemInfos || index < 0 || index >= mShownCount ||
      index >= static_cast<int>(wrapperMyKeyInfosItemInfos->size()))
    return;
  auto* data = row.GetComponent<ZR_ChargeActivityWndSheetInfoItemData>();
  if (!data) data = &row.AddComponent<ZR_ChargeActivityWndSheetInfoItemData>();
  const auto& r = (*wrapperMyKeyInfosItemInfos)[static_cast<std::size_t>(index)];
  data->Show(r.TargetMoney, r.CurMoney, r.ItemType1, r.ItemNum1, r.ItemType2, r.ItemNum2, r.IsGetted);
}

// --- daily-gift sheet ---------------------------------------------------------------------------

void ChargeActivityWnd::Sheet2InfoPanel::PackEntry::Set(int shopID, std::int64_t price) {
  mShopID = shopID;
  if (shopID >= 1) {
    const std::string text = engine::StringFormat::Format("[b]{0}Ks[/b]", GLOBAL::NumToShowString(price));
    SetText(mNormalPrice, text);
    SetText(mSelectedPrice, text);
    SetActive(mGo, true);
  } else {
    SetActive(mGo, false);
  }
}

void ChargeActivityWnd::Sheet2InfoPanel::PackEntry::SetSelected(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

void ChargeActivityWnd::Sheet2InfoPanel::DayInfoItem::Set(int itemType, std::int64_t itemNum) {
  if (itemType < 1) {
    SetActive(mGo, false);
    return;
  }
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  SetText(mNum, engine::StringFormat::Format("X{0}", itemNum));
  SetActive(mGo, true);
}

void ChargeActivityWnd::Sheet2InfoPanel::DayInfo::Find(engine::GameObject* go) {
  mGo.Reset(go);
  engine::GameObject* dayInfo = ::Find(go, "DayInfo");
  engine::GameObject* dayNum = ::Find(dayInfo, "DayNum");
  mDayNum.Reset(Comp<widgets::UILabel>(dayNum));
  mDayNumLabel.Reset(Comp<widgets::UILabel>(::Find(dayNum, "Label")));
  // The layout has a single reward slot. It becomes the first element and the model from which
  // SetData clones further ones, so the list is never empty after this.
  engine::GameObject* slot = ::Find(::Find(go, "Reward"), "Item");
  mRewardItems.clear();
  DayInfoItem first;
  first.mGo.Reset(slot);
  first.mIcon.Reset(Comp<widgets::UISprite>(::Find(slot, "Icon")));
  first.mNum.Reset(Comp<widgets::UILabel>(::Find(slot, "Num")));
  mRewardItems.push_back(first);
  mBuyBtn.Reset(::Find(go, "BuyBtn"));
  mBuyDisable.Reset(::Find(go, "BuyDisable"));
  mBuyed.Reset(::Find(go, "Buyed"));
}

// Shows one of three marks: 1 the buy button, 2 its disabled look, 3 the bought mark. Any other
// state hides all three.
void ChargeActivityWnd::Sheet2InfoPanel::DayInfo::SetState(int state) {
  SetActive(mBuyBtn, state == 1);
  SetActive(mBuyDisable, state == 2);
  SetActive(mBuyed, state == 3);
}

// Fills the card with one day of a gift, or hides it when the day has no rewards entry. Passing 0,
// 0 is the way to clear a card.
void ChargeActivityWnd::Sheet2InfoPanel::DayInfo::SetData(int shopID, int day) {
  mShopID = shopID;
  const Activitys_DailyGiftOptionDayRewards* entry =
      shopID == 0 || day == 0 ? nullptr : Ctl().GetDailyGiftOptionDayReward(shopID, day);
  if (!entry) {
    mData.reset();
    SetActive(mGo, false);
    return;
  }
  mData = *entry;  // a copy: a later fetch replaces the cache
  if (widgets::UILabel* num = mDayNum.Get()) {
    num->SetText(engine::StringFormat::Format("{0}", mData->Day));
    if (widgets::UILabel* word = mDayNumLabel.Get()) {
      // The word is placed relative to the number, 3 units past its width, and the number is then
      // shifted left so that the pair stays centred as it grows. A number 27 wide puts the word at
      // 30 and the number at -(30 + 218) / 2 = -124.
      const float wordX = static_cast<float>(num->GetWidth()) + 3;
      SetLocalX(&word->GetGameObject(), wordX);
      SetLocalX(&num->GetGameObject(), -(wordX + 218) / 2);
    }
  }
  const std::vector<RewardItemBase>& rewards = mData->Rewards;
  // A card has room for four rewards; later ones are not shown.
  const std::size_t count = std::min<std::size_t>(rewards.size(), 4);
  // Missing slots are cloned from the first one and kept, so a card that once showed four rewards
  // reuses them on later days.
  for (std::size_t i = mRewardItems.size(); i < count; ++i) {
    engine::GameObject* templ = mRewardItems.front().mGo.Get();
    if (!templ) break;
    engine::GameObject* copy = CopyBeside(*templ);
    DayInfoItem item;
    item.mGo.Reset(copy);
    item.mIcon.Reset(Comp<widgets::UISprite>(::Find(copy, "Icon")));
    item.mNum.Reset(Comp<widgets::UILabel>(::Find(copy, "Num")));
    mRewardItems.push_back(item);
  }
  // Row n holds the x positions for n + 1 rewards, 116 apart and centred on 0. With no rewards the
  // loop does not run, so count - 1 is never used as an index.
  static const float spread[4][4] = {{0}, {-58, 58}, {-116, 0, 116}, {-174, -58, 58, 174}};
  const float y0 = mRewardItems.front().mGo ? mRewardItems.front().mGo->GetLocalPosition().y : 0;
  const float z0 = mRewardItems.front().mGo ? mRewardItems.front().mGo->GetLocalPosition().z : 0;
  for (std::size_t i = 0; i < count && i < mRewardItems.size(); ++i) {
    mRewardItems[i].Set(rewards[i].ItemType, rewards[i].ItemNum);
    if (engine::GameObject* g = mRewardItems[i].mGo.Get())
      g->SetLocalPosition(engine::Vector3{spread[count - 1][i], y0, z0});
  }
  // Slots left over from a day with more rewards are hidden.
  for (std::size_t i = count; i < mRewardItems.size(); ++i) mRewardItems[i].Set(0, 0);
  SetState(Ctl().GetDailyGiftState(mShopID, mData->Day));
  SetActive(mGo, true);
}

void ChargeActivityWnd::Sheet2InfoPanel::OnInit() {
  // Dragging is caught on a separate zone object; its callbacks only start and end the drag, while
  // the strip follows the pointer in DayInfoMoveUpdate.
  if (engine::GameObject* zone = Child("Zone__")) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = [this](engine::GameObject&) { OnDragStartDayInfo(); };
    l.mOnDragEnd = [this](engine::GameObject&) { OnDragEndDayInfo(); };
  }
  if (widgets::UILabel* tip = Comp<widgets::UILabel>(::Find(::Find(Child("UpBg"), "Tips"), "Label")))
    tip->SetText(engine::StringFormat::Format(
        WAVEPAY_TIP, ZR_ConstantConfigManager::Instance().Const()->DailyGiftWayPayGoldPercent));
  engine::GameObject* scroll = ::Find(Child("Types"), "ScrollView");
  mTypesScrollViewPanel.Reset(Comp<widgets::UIPanel>(scroll));
  mTypesScrollView.Reset(Comp<widgets::UIScrollView>(scroll));
  // Only the first entry exists in the layout; OnShow clones the others once it knows how many
  // gifts there are.
  mPackEntries.clear();
  PackEntry first;
  engine::GameObject* item = ::Find(::Find(scroll, "Grid"), "Item");
  first.mGo.Reset(item);
  first.mNormal.Reset(::Find(item, "Normal"));
  first.mNormalPrice.Reset(Comp<widgets::UILabel>(::Find(first.mNormal.Get(), "Price")));
  first.mSelected.Reset(::Find(item, "Selected"));
  first.mSelectedPrice.Reset(Comp<widgets::UILabel>(::Find(first.mSelected.Get(), "Price")));
  first.mButton = SetupClickButton([this](engine::GameObject& go) { OnClickTypes(go); }, first.mNormal.Get(), true);
  mPackEntries.push_back(first);
  engine::GameObject* strip = ::Find(Child("DayInfoPanel"), "MoveObj");
  mDayInfoMoveObj.Reset(strip);
  engine::GameObject* info = ::Find(strip, "Info");
  // Three cards are enough for any number of days: the previous, the current and the next one.
  // After each slide they are refilled and the strip is put back to the middle.
  engine::GameObject* cards[3] = {info, info ? CopyBeside(*info) : nullptr, info ? CopyBeside(*info) : nullptr};
  for (std::size_t k = 0; k < 3; ++k) {
    mDayInfos[k].Find(cards[k]);
    mDayInfos[k].mButton = SetupClickButton([this](engine::GameObject& go) { OnClicDayInfoBuy(go); },
                                            mDayInfos[k].mBuyBtn.Get(), true);
  }
  engine::GameObject* font = Child("FontBtn");
  mFontBtn.Reset(font ? Child("FontBtn", font) : nullptr);
  mFontBtnFontBtnDisable.Reset(::Find(font, "FontBtnDisable"));
  engine::GameObject* next = Child("NextBtn");
  mNextBtn.Reset(::Find(next, "FontBtn"));
  mNextBtnFontBtnDisable.Reset(::Find(next, "FontBtnDisable"));
  mFontButton = SetupClickButton([this](engine::GameObject&) { OnClickFontBtn(); }, mFontBtn.Get(), true);
  mNextButton = SetupClickButton([this](engine::GameObject&) { OnClickNextBtn(); }, mNextBtn.Get(), true);
}

void ChargeActivityWnd::Sheet2InfoPanel::OnShow() {
  // State 0 blocks the arrows and dragging until a gift has been selected. Old entries and cards
  // are cleared before the checks below, so when the activity is absent or has not started the
  // sheet stays empty.
  mDayInfoMoveStatu = 0;
  for (PackEntry& e : mPackEntries) e.Set(0, 0);
  for (DayInfo& d : mDayInfos) d.SetData(0, 0);
  ChargeActivityWndController& ctl = Ctl();
  if (!ctl.mActivitysData || !ctl.mActivitysData->DailyGiftData) return;
  const Activitys_DailyGift& gift = *ctl.mActivitysData->DailyGiftData;
  if (gift.StartTimestamp > PlayerDataGLOBAL::ServerTimeStamp() || !gift.Options || gift.Options->empty()) return;
  const std::vector<std::optional<Activitys_DailyGiftOption>>& options = *gift.Options;
  int selected = -1;
  std::size_t j = 0;
  for (std::size_t k = 0; k < options.size(); ++k) {
    const auto& o = options[k];
    // Null entries, gifts without a price and gifts without reward days are skipped. j counts the
    // entries shown and k the position in the list, so after a skip j lags behind.
    if (!o || o->Price < 1 || !o->DayRewards || o->DayRewards->empty()) continue;
    if (j >= mPackEntries.size()) {
      engine::GameObject* templ = mPackEntries.front().mGo.Get();
      if (!templ) break;
      engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent());
      copy.SetLocalScale(templ->GetLocalScale());
      const engine::Vector3 p = templ->GetLocalPosition();
      copy.SetLocalPosition(engine::Vector3{p.x, p.y - ENTRY_PITCH * static_cast<float>(k), p.z});
      PackEntry e;
      e.mGo.Reset(&copy);
      e.mNormal.Reset(::Find(&copy, "Normal"));
      e.mNormalPrice.Reset(Comp<widgets::UILabel>(::Find(e.mNormal.Get(), "Price")));
      e.mSelected.Reset(::Find(&copy, "Selected"));
      e.mSelectedPrice.Reset(Comp<widgets::UILabel>(::Find(e.mSelected.Get(), "Price")));
      e.mButton = SetupClickButton([this](engine::GameObject& go) { OnClickTypes(go); }, e.mNormal.Get(), true);
      mPackEntries.push_back(e);
    }
    // Prices arrive in hundredths of a Ks and are shown in whole Ks: 150000 becomes 1500.
    mPackEntries[j].Set(o->ID, o->Price / 100);
    // The first gift that can be bought today is preselected.
    if (selected < 0 && ctl.IsDailyGiftCanBuyToday(o->ID)) selected = static_cast<int>(j);
    ++j;
  }
  if (widgets::UIScrollView* view = mTypesScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = mTypesScrollViewPanel.Get()) {
    engine::GameObject& go = p->GetGameObject();
    // The first six entries are reached with the list at its top. For a later one the panel moves
    // up and the clip offset goes the opposite way by the same amount; both must change together,
    // or the visible window would move along with the content.
    if (selected <= 5) {
      go.SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    } else {
      const float y = static_cast<float>(selected) * ENTRY_PITCH - 400;
      SetLocalY(&go, y);
      p->SetClipOffset(engine::Vector2{p->GetClipOffset().x, -y});
    }
  }
  ChargeActivityWnd::Instance().Notify(BUTTON_SHEET2INFO_TYPE,
                                       selected >= 0 ? mPackEntries[static_cast<std::size_t>(selected)].mShopID : 1);
}

void ChargeActivityWnd::Sheet2InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<ChargeActivityWndUpdateMsg::Sheet2InfoUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateTypeSelected) {
    // The highlight is set here and not in the click handler, so it follows the gift the message
    // names.
    for (PackEntry& e : mPackEntries) e.SetSelected(e.mShopID == msg->mSelectedShopID);
    // Returning to idle also ends a slide or drag in progress. It is set before RefreshDayInfos,
    // which returns early, without touching the state, when the gift has no current day.
    mDayInfoMoveStatu = 1;
    mShopID = msg->mSelectedShopID;
    mCurDay = Ctl().GetDailyGiftDay(mShopID);
    mTotalDay = Ctl().GetDailyGiftTotalDay(mShopID);
    RefreshDayInfos();
  }
  if (msg->updateDayInfoState) RefreshDayInfos();
}

// Puts the cards around mCurDay and the strip back to its centre. On day 1 of 7 the left card is
// hidden and the right one shows day 2. After a slide, the shifted contents and the reset strip
// cancel each other out, so the player sees the new day stay in the middle.
void ChargeActivityWnd::Sheet2InfoPanel::RefreshDayInfos() {
  if (mCurDay == 0 || mTotalDay == 0) {
    for (DayInfo& d : mDayInfos) d.SetData(0, 0);
    return;
  }
  if (mCurDay >= 2)
    mDayInfos[0].SetData(mShopID, mCurDay - 1);
  else
    mDayInfos[0].SetData(0, 0);
  mDayInfos[1].SetData(mShopID, mCurDay);
  if (mCurDay < mTotalDay)
    mDayInfos[2].SetData(mShopID, mCurDay + 1);
  else
    mDayInfos[2].SetData(0, 0);
  // The arrows follow the cards, not the day numbers: a neighbouring day without a rewards entry
  // leaves its card hidden and its arrow disabled.
  const bool left = IsActive(mDayInfos[0].mGo);
  if (left) SetLocalX(mDayInfos[0].mGo.Get(), -CARD_X);
  SetActive(mFontBtn, left);
  SetActive(mFontBtnFontBtnDisable, !left);
  const bool right = IsActive(mDayInfos[2].mGo);
  if (right) SetLocalX(mDayInfos[2].mGo.Get(), CARD_X);
  SetActive(mNextBtn, right);
  SetActive(mNextBtnFontBtnDisable, !right);
  if (engine::GameObject* strip = mDayInfoMoveObj.Get()) strip->SetLocalPosition(engine::Vector3{0, 0, 0});
  mDayInfoMoveStatu = 1;
}

void ChargeActivityWnd::Sheet2InfoPanel::OnClickTypes(engine::GameObject& go) {
  for (const PackEntry& e : mPackEntries)
    if (e.mNormal.Get() == &go) {
      ChargeActivityWnd::Instance().Notify(BUTTON_SHEET2INFO_TYPE, e.mShopID);
      return;
    }
}

void ChargeActivityWnd::Sheet2InfoPanel::OnClicDayInfoBuy(engine::GameObject& go) {
  for (const DayInfo& d : mDayInfos)
    if (d.mBuyBtn.Get() == &go) {
      // Sends the day the card actually shows along with the gift's id, so the receiver need not
      // work out the day again.
      ChargeActivityWnd::Instance().Notify(BUTTON_SHEET2INFO_BUY, d.mShopID, d.mData ? d.mData->Day : 0);
      return;
    }
}

// Starts a slide from wherever the strip is now, which lets a released drag go on without a jump.
// State 2 moves right and 3 moves left, so the caller must choose the one that leads towards endX.
void ChargeActivityWnd::Sheet2InfoPanel::StartSlide(float endX, int state) {
  engine::GameObject* strip = mDayInfoMoveObj.Get();
  if (!strip) return;
  mDayInfoMoveStartPos = strip->GetLocalPosition();
  mDayInfoMoveEndPos = mDayInfoMoveStartPos;
  mDayInfoMoveEndPos.x = endX;
  mDayInfoMoveStartTime = engine::Time::time();
  mDayInfoMoveStatu = state;
}

void ChargeActivityWnd::Sheet2InfoPanel::OnClickFontBtn() {
  // Only an idle strip accepts a click. mCurDay changes at once while the cards are refilled only
  // when the slide ends, so a second click in between would skip a day.
  if (!mShowState || mDayInfoMoveStatu != 1) return;
  // The strip moves right to bring the card on its left, the previous day, into the middle; the
  // next button does the reverse.
  StartSlide(CARD_X, 2);
  mCurDay = std::max(mCurDay - 1, 1);
}

void ChargeActivityWnd::Sheet2InfoPanel::OnClickNextBtn() {
  if (!mShowState || mDayInfoMoveStatu != 1) return;
  StartSlide(-CARD_X, 3);
  mCurDay = std::min(mCurDay + 1, mTotalDay);
}

void ChargeActivityWnd::Sheet2InfoPanel::OnDragStartDayInfo() {
  engine::GameObject* strip = mDayInfoMoveObj.Get();
  if (mDayInfoMoveStatu != 1 || !strip) return;
  // The start position and pointer x are remembered so that each frame can place the strip from
  // the total drag distance.
  mDayInfoMoveStartPos = strip->GetLocalPosition();
  mDayInfoDragStartX = widgets::UIPointer::GetPosition().x;
  mDayInfoMoveStatu = 4;
}

void ChargeActivityWnd::Sheet2InfoPanel::OnDragEndDayInfo() {
  engine::GameObject* strip = mDayInfoMoveObj.Get();
  if (mDayInfoMoveStatu != 4 || !strip) return;
  const float x = strip->GetLocalPosition().x;
  // Without any movement no slide is needed, and the strip is idle again.
  if (x == 0) {
    mDayInfoMoveStatu = 1;
    return;
  }
  if (x < 0) {
    if (mCurDay < mTotalDay) {
      // A strip dragged to the left goes on to the next day. If it was already pulled past the
      // card's place it has to come back to the right, hence state 2, otherwise it continues left
      // with 3.
      StartSlide(-CARD_X, x < -CARD_X ? 2 : 3);
      mCurDay += 1;
    } else {
      // There is no later day, so the strip returns to the centre and the day stays the same; the
      // branch for the first day mirrors this.
      StartSlide(0, 2);
    }
  } else {
    if (mCurDay >= 2) {
      StartSlide(CARD_X, x <= CARD_X ? 2 : 3);
      mCurDay = std::max(mCurDay - 1, 1);
    } else {
      StartSlide(0, 3);
    }
  }
}

void ChargeActivityWnd::Sheet2InfoPanel::OnUpdate() { DayInfoMoveUpdate(); }

void ChargeActivityWnd::Sheet2InfoPanel::DayInfoMoveUpdate() {
  engine::GameObject* strip = mDayInfoMoveObj.Get();
  if (!strip) return;
  // The distance is worked out from the start time rather than added up per frame, so the speed
  // does not depend on the frame rate. Only states 2 and 3 use it.
  const float t = static_cast<float>((engine::Time::time() - mDayInfoMoveStartTime) * MOVE_SPEED);
  engine::Vector3 p = mDayInfoMoveStartPos;
  switch (mDayInfoMoveStatu) {
    case 2:
      // On reaching or passing the end, the cards are refilled and centred instead of being set to
      // the end position; this also makes the strip idle again.
      if (mDayInfoMoveStartPos.x + t >= mDayInfoMoveEndPos.x) {
        RefreshDayInfos();
        return;
      }
      p.x += t;
      strip->SetLocalPosition(p);
      break;
    case 3:
      if (mDayInfoMoveStartPos.x - t <= mDayInfoMoveEndPos.x) {
        RefreshDayInfos();
        return;
      }
      p.x -= t;
      strip->SetLocalPosition(p);
      break;
    case 4: {
      const float dx = widgets::UIPointer::GetPosition().x - mDayInfoDragStartX;
      // A long drag ends by itself at this distance. The state is then no longer 4, so the
      // listener's own drag end, when the finger lifts, is ignored and does not move a second day.
      if (std::fabs(dx) >= DRAG_END) {
        OnDragEndDayInfo();
        return;
      }
      p.x += dx;
      strip->SetLocalPosition(p);
      break;
    }
    default:
      break;
  }
}
