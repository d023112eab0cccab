/*
 * Shows one period of a treasure on sheet 1, where codes are bought, and the past winners on sheet
 * 2. The controller asks LuckyTreasureWndController for data, checks that a period reply matches
 * the treasure and period on display, and passes it on in a shared mMsg; the window hands each
 * part to its panel. Clicks travel the other way, as mNotifyMsg to the controller's HandleMessage,
 * where a purchase goes through a confirmation and a balance check before the bet is sent. Sheet 1
 * keeps itself current by asking for the period again at random intervals. Showing a sheet clears
 * its former content, so its data has to be delivered after it is shown.
 */
#include "rewards/LuckyTreasureDetailWnd.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/LuckyTreasureMyCodeWnd.h"
#include "rewards/LuckyTreasureTime.h"
#include "rewards/LuckyTreasureWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

using panelpath::Under;

constexpr int MSG = static_cast<int>(EGameMsg::LuckyTreasureDetailWnd);
constexpr int LIST_INITIAL_ROWS = 1;

// Server time, used for the countdown to a period's end; it reads 0 while there is no GameEntry.
std::int64_t Now() { return GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0; }
// The engine's own clock, used to space the repeated requests and unaffected by changes of the
// server time.
double Clock() { return engine::Time::time(); }

// A missing label counts as 0 wide, so a row of labels closes up over it.
int WidthOf(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetWidth() : 0; }
float XOf(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetGameObject().GetLocalPosition().x : 0; }
void SetX(const engine::Ref<widgets::UILabel>& l, float x) {
  if (widgets::UILabel* label = l.Get()) {
    const engine::Vector3 p = label->GetGameObject().GetLocalPosition();
    label->GetGameObject().SetLocalPosition({x, p.y, p.z});
  }
}
// Num2 left of Num2Label, Num1Label left of Num2, Num1 left of Num1Label.
void FromTheRight(const engine::Ref<widgets::UILabel>& num1, const engine::Ref<widgets::UILabel>& num1Label,
                  const engine::Ref<widgets::UILabel>& num2, const engine::Ref<widgets::UILabel>& num2Label) {
  // Works from right to left, each step reading the x that the one before has set, and treats x as
  // a label's right edge. With num2Label at 100 and 30 wide, num2 goes to 70; if that is 20 wide,
  // num1Label goes to 50. The texts must be set beforehand, since the widths follow from them.
  SetX(num2, XOf(num2Label) - static_cast<float>(WidthOf(num2Label)));
  SetX(num1Label, XOf(num2) - static_cast<float>(WidthOf(num2)));
  SetX(num1, XOf(num1Label) - static_cast<float>(WidthOf(num1Label)));
}
template <class T>
void Bind(engine::Ref<T>& ref, engine::GameObject* parent, const char* name) {
  ref.Reset(Under<T>(parent, name));
}
std::string ItemName(int itemType) {
  return ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or(std::string());
}

// The eight digits of a winning number, the first holding whatever lies above them.
std::array<std::string, 8> EightDigits(std::int64_t n) {
  // Short numbers are filled with zeros: 42 gives six "0" entries, then "4" and "2". With nine
  // digits, 123456789 gives "12" first and then "3" to "9", so no digit is lost.
  std::array<std::string, 8> out;
  std::int64_t divisor = 10000000;
  for (int k = 0; k < 8; ++k, divisor /= 10)
    out[static_cast<std::size_t>(k)] = std::to_string(k == 0 ? n / divisor : n / divisor % 10);
  return out;
}

}  // namespace

LuckyTreasureDetailWndUpdateMsg::LuckyTreasureDetailWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

void LuckyTreasureDetailWndUpdateMsg::Reset() {
  updateData = false;
  updateSheet = false;
  mSheet1UpdateMsg.updateBase = false;
  mSheet1UpdateMsg.mData.reset();
  mSheet2UpdateMsg.updateBase = false;
  // mRecordInfos keeps its size and its old entries for reuse; mRecordInfoNum alone says how many
  // of them are valid.
  mSheet2UpdateMsg.mRecordInfoNum = 0;
}

// --- history rows ---

void ZR_LuckyTreasureDetailWndScrollViewItemData::RegisterKind() {
  // Makes repeated calls harmless, since a kind that is already known is left as it is.
  if (widgets::FindComponentKind(KIND_NAME)) return;
  // The kind accepts no properties of its own. A node built with it receives a fresh, unbound
  // component that looks up its labels on the first Set.
  widgets::RegisterComponentKind(KIND_NAME, [](engine::GameObject& node, const nlohmann::json& props,
                                               std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(ZR_LuckyTreasureDetailWndScrollViewItemData());
    return true;
  });
}

void ZR_LuckyTreasureDetailWndScrollViewItemData::Set(const LuckyTreasureDetailWndUpdateMsg::RecordInfo& info) {
  // The list reuses its rows, so the child nodes are looked up once per row and later calls just
  // replace the contents.
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    ::Bind(mPeriod, row, "Period");
    ::Bind(mHeadIcon, row, "HeadIcon");
    ::Bind(mName, row, "Name");
    engine::GameObject* bought = Under(row, "BuyedCountNode");
    ::Bind(mBuyedCount, bought, "Num");
    ::Bind(mBuyedCountLabel, bought, "Label");
    ::Bind(mOpenTimeTips, row, "OpenTimeTips");
    // The node names count from 1, so RewardCode1 shows entry 0, the leading part of the number.
    for (int k = 0; k < 8; ++k)
      mRewardCodes[static_cast<std::size_t>(k)].Reset(
          Under<widgets::UILabel>(row, engine::StringFormat::Format("RewardCode{0}", k + 1).c_str()));
  }
  panelpath::SetText(mPeriod, info.PeriodStr);
  if (widgets::UISprite* head = mHeadIcon.Get()) head->SetSpriteName(info.Icon);
  LanguageChooseWndController::SetNickName(info.Name, mName.Get(), false);
  panelpath::SetText(mBuyedCount, info.BuyedCount);
  // Placed after the count's text is set, because its width decides the position: a count at x 10
  // and 24 wide puts the label at 39.
  SetX(mBuyedCountLabel, XOf(mBuyedCount) + static_cast<float>(WidthOf(mBuyedCount)) + 5);
  panelpath::SetText(mOpenTimeTips, info.OpenTimeTips);
  for (std::size_t k = 0; k < 8; ++k) panelpath::SetText(mRewardCodes[k], info.RewardNums[k]);
}

// --- sheet 1 ---

void LuckyTreasureDetailWnd::Sheet1Panel::OnInit() {
  engine::GameObject* root = panelNode();
  ::Bind(mIcon, root, "Icon");
  ::Bind(mName, root, "Name");
  ::Bind(mPeriod, root, "Period");
  ::Bind(mRewardTips, root, "RewardTips");
  // Kept in a local because the same node receives the click handler further down.
  engine::GameObject* buy = Under(root, "BuyBtn");
  ::Bind(mConsumeIcon, buy, "ConsumeIcon");
  ::Bind(mConsumeNum, buy, "ConsumeNum");
  ::Bind(mShuZi, Under(root, "ExchangeNum"), "ShuZi");
  mBuyedInfoBtn.Reset(Under(root, "BuyedInfoBtn"));
  ::Bind(mBuyedInfoLabel, mBuyedInfoBtn.Get(), "Label");
  mType0TipsNode.Reset(Under(root, "Type0TipsNode"));
  mType0LessCountNode.Reset(Under(root, "Type0LessCountNode"));
  ::Bind(mType0Num1, mType0LessCountNode.Get(), "Num1");
  ::Bind(mType0Num1Label, mType0LessCountNode.Get(), "Num1Label");
  ::Bind(mType0Num2, mType0LessCountNode.Get(), "Num2");
  ::Bind(mType0Num2Label, mType0LessCountNode.Get(), "Num2Label");
  ::Bind(mType0Bar, root, "Type0Bar");
  if (widgets::UIProgressBar* bar = mType0Bar.Get()) ::Bind(mType0BarShuZi, &bar->GetGameObject(), "ShuZi");
  mType1OverTimeNode.Reset(Under(root, "Type1OverTimeNode"));
  for (int k = 0; k < 4; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    mOverNums[i].Reset(Under<widgets::UILabel>(mType1OverTimeNode.Get(), engine::StringFormat::Format("Num{0}", k + 1).c_str()));
    mOverLabels[i].Reset(
        Under<widgets::UILabel>(mType1OverTimeNode.Get(), engine::StringFormat::Format("Num{0}Label", k + 1).c_str()));
    if (widgets::UILabel* n = mOverNums[i].Get()) ::Bind(mOverBgs[i], &n->GetGameObject(), "Bg");
  }
  ::Bind(mOverLessLabel, mType1OverTimeNode.Get(), "LessLabel");
  mType1LessCountNode.Reset(Under(root, "Type1LessCountNode"));
  ::Bind(mType1Num1, mType1LessCountNode.Get(), "Num1");
  ::Bind(mType1Num1Label, mType1LessCountNode.Get(), "Num1Label");
  ::Bind(mType1Num2, mType1LessCountNode.Get(), "Num2");
  ::Bind(mType1Num2Label, mType1LessCountNode.Get(), "Num2Label");
  // The three step buttons pass their step unchecked; RefreshCount brings the sum back into range.
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { ChangeCount(-1); }, Under(root, "SubBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { ChangeCount(1); }, Under(root, "AddBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { ChangeCount(5); }, Under(root, "AddFiveBtn"), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        // Before the first reply there is no price or stock to buy against, so the click is
        // dropped. The controller receives the count in arg1 and looks up the price itself.
        if (!mData || !mOwner) return;
        mOwner->mNotifyMsg.cmd = BUTTON_BUYBTN;
        mOwner->mNotifyMsg.arg1 = static_cast<std::int32_t>(mBuyCount);
        mOwner->SendMessage(&mOwner->mNotifyMsg);
      },
      buy, true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        if (!mData) return;
        LuckyTreasureMyCodeWndController::Instance().ShowWnd(mData->TreasureID, mData->Period);
      },
      mBuyedInfoBtn.Get(), true));
}

void LuckyTreasureDetailWnd::Sheet1Panel::OnShow() {
  // Runs on each showing, including a return from sheet 2, so the count starts again at 1 and the
  // panel ignores clicks until new data arrives. That is why ChangeSheet asks for the period
  // again. A mStatu of 0 also halts the repeated requests.
  mData.reset();
  mBuyCount = 1;
  mStatu = 0;
}

void LuckyTreasureDetailWnd::Sheet1Panel::ChangeCount(int delta) {
  if (!mData) return;
  mBuyCount += delta;
  RefreshCount();
}

void LuckyTreasureDetailWnd::Sheet1Panel::RefreshCount() {
  if (!mData) return;
  const DtoLuckyTreasureNowData& d = *mData;
  // With DrawType 0 the unsold codes are the limit; for other types MAX_COUNT is what bounds the
  // count. With 100 codes and 97 sold, 3 are available, so raising the count from 1 by 5 ends at
  // 3.
  const std::int64_t available = d.DrawType == 0
                                     ? std::max<std::int64_t>(0, static_cast<std::int64_t>(d.CodeCount) - d.SoldCount)
                                     : std::numeric_limits<std::int32_t>::max();
  if (mBuyCount > available) mBuyCount = available;
  // Comes after the stock limit so that the lower bound wins: with nothing left the count is first
  // cut to 0 and then shown as 1.
  mBuyCount = std::clamp<std::int64_t>(mBuyCount, 1, MAX_COUNT);
  panelpath::SetText(mShuZi, std::to_string(mBuyCount));
  // The product saturates, so a large price cannot wrap round to a small or negative cost.
  panelpath::SetText(mConsumeNum, std::to_string(SaturatingMul(mBuyCount, d.BuyPropsNum)));
}

void LuckyTreasureDetailWnd::Sheet1Panel::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureDetailWndUpdateMsg::Sheet1UpdateMsg*>(refreshMsg());
  // The window passes its message to both panels on every refresh, so one without this panel's
  // flag and data is ignored here.
  if (!msg || !msg->updateBase || !msg->mData) return;
  mData = msg->mData;
  const DtoLuckyTreasureNowData& d = *mData;
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(d.TreasureIcon);
  panelpath::SetText(mName, engine::StringFormat::Format("{0} {1}", d.RewardPropsNum, ItemName(d.RewardPropsID)));
  panelpath::SetText(mPeriod, engine::StringFormat::Format("[အသုတ္ {0}/{1}]", d.Period, d.TotalPeriod));
  LanguageChooseWndController::SetNickName(d.Remark, mRewardTips.Get(), false);
  if (widgets::UISprite* s = mConsumeIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(d.BuyPropsID));
  // The chosen count survives a repeated reply, but it is cut down if codes were sold in the
  // meantime, and the cost is worked out again from the new price.
  RefreshCount();
  panelpath::SetActive(mBuyedInfoBtn, d.BuyNumber > 0);
  if (d.BuyNumber > 0) panelpath::SetText(mBuyedInfoLabel, std::to_string(d.BuyNumber));
  // DrawType 0 shows the sold-count nodes and the bar, DrawType 1 the countdown and the
  // least-count nodes. Both groups are switched on each refresh, so a type other than these two
  // leaves both hidden.
  const bool soldOut = d.DrawType == 0;
  panelpath::SetActive(mType0LessCountNode, soldOut);
  panelpath::SetActive(mType0TipsNode, soldOut);
  if (widgets::UIProgressBar* bar = mType0Bar.Get()) bar->GetGameObject().SetActive(soldOut);
  if (soldOut) {
    panelpath::SetText(mType0Num1, std::to_string(d.SoldCount));
    // Widened to 64 bits before the subtraction so that it cannot overflow. The number may differ
    // from the stock limit in RefreshCount, which is held at 0 or more.
    panelpath::SetText(mType0Num2, std::to_string(static_cast<std::int64_t>(d.CodeCount) - d.SoldCount));
    // Has to follow the two SetText calls, since it measures the new numbers.
    FromTheRight(mType0Num1, mType0Num1Label, mType0Num2, mType0Num2Label);
    // No codes on sale leaves the bar empty.
    if (widgets::UIProgressBar* bar = mType0Bar.Get())
      bar->SetValue(d.CodeCount > 0 ? std::clamp(static_cast<float>(d.SoldCount) / static_cast<float>(d.CodeCount), 0.0f, 1.0f)
                                    : 0.0f);
    panelpath::SetText(mType0BarShuZi, engine::StringFormat::Format("{0}/{1}", d.SoldCount, d.CodeCount));
  }
  const bool timed = d.DrawType == 1;
  panelpath::SetActive(mType1OverTimeNode, timed);
  panelpath::SetActive(mType1LessCountNode, timed);
  if (timed) {
    // Fills the countdown at once instead of leaving old numbers until the next frame.
    UpdateOverTime();
    panelpath::SetText(mType1Num1, std::to_string(d.SoldCount));
    panelpath::SetText(mType1Num2, std::to_string(d.LeastCodeCount));
    FromTheRight(mType1Num1, mType1Num1Label, mType1Num2, mType1Num2Label);
  }
  mStatu = 1;
  // Each reply sets the next request a random 1 to 10 seconds ahead, so that many open windows do
  // not ask in step.
  mStatuTime = Clock() + engine::Random::Range(1, 10);
}

void LuckyTreasureDetailWnd::Sheet1Panel::UpdateOverTime() {
  if (!mData) return;
  // The subtraction saturates and the result is held at 0, so a period already over shows zeros
  // and never a negative time.
  const std::int64_t rest = std::max<std::int64_t>(0, SaturatingSub(mData->EndTime, Now()));
  const luckytreasure::TimeSplit left = luckytreasure::Split(rest);
  // The days are written as a plain number, while the other three parts go through D2.
  panelpath::SetText(mOverNums[0], std::to_string(left.days));
  panelpath::SetText(mOverNums[1], luckytreasure::D2(left.hours));
  panelpath::SetText(mOverNums[2], luckytreasure::D2(left.minutes));
  panelpath::SetText(mOverNums[3], luckytreasure::D2(left.seconds));
  // The backgrounds are sized after the new texts, 6 wider than the number each one holds.
  for (std::size_t k = 0; k < 4; ++k)
    if (widgets::UISprite* bg = mOverBgs[k].Get()) bg->SetWidth(WidthOf(mOverNums[k]) + 6);
  // The first number stays put and each following label starts where the one before ends. With the
  // first number at 0 and 12 wide, its label goes to 12; if that is 20 wide, the second number
  // goes to 32. The chain alternates number and label and ends with mOverLessLabel. Changing the
  // order breaks it, because each step reads the position just set.
  const engine::Ref<widgets::UILabel>* prev = &mOverNums[0];
  auto next = [&prev](const engine::Ref<widgets::UILabel>& l) {
    SetX(l, XOf(*prev) + static_cast<float>(WidthOf(*prev)));
    prev = &l;
  };
  next(mOverLabels[0]);
  for (std::size_t k = 1; k < 4; ++k) {
    next(mOverNums[k]);
    next(mOverLabels[k]);
  }
  next(mOverLessLabel);
}

void LuckyTreasureDetailWnd::Sheet1Panel::OnUpdate() {
  if (!mData) return;
  // Asking again stops once Type is no longer 0, and does not begin before the first reply has set
  // mStatu to 1.
  if (mData->Type == 0 && mStatu == 1 && Clock() >= mStatuTime) {
    LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(mData->TreasureID, mData->Period, nullptr, true);
    // The timer is set again without waiting for the answer, so a lost reply delays the next
    // request by 5 to 15 seconds at most and does not end the cycle. A reply that arrives replaces
    // this time in OnRefresh.
    mStatuTime = Clock() + engine::Random::Range(5, 15);
  }
  // Runs on each update so that the seconds count down between replies. Past EndTime the labels
  // keep their last values.
  if (mData->DrawType == 1 && mData->Type == 0 && mData->EndTime >= Now()) UpdateOverTime();
}

// --- sheet 2 ---

void LuckyTreasureDetailWnd::Sheet2Panel::OnInit() {
  engine::GameObject* root = panelNode();
  mNothing.Reset(Under(root, "Nothing"));
  engine::GameObject* super = Under(root, "SupperScrollView");
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mWrapper.Reset(Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  mItem.Reset(Under(super, "Item", false));
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    // The list asks for its rows through this handler and recycles the row nodes, so FillRow must
    // set the complete content each time. The handler captures this panel, which therefore has to
    // outlive the list's use of it.
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    w->mOnClickRow = nullptr;
    if (engine::GameObject* item = mItem.Get()) w->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  // The template is no history row itself and must not show beside the list.
  panelpath::SetActive(mItem, false);
}

// Neither the empty note nor the list is shown until a history arrives, so a pending request does
// not look like an empty result.
void LuckyTreasureDetailWnd::Sheet2Panel::OnShow() {
  panelpath::SetActive(mNothing, false);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(false);
}

void LuckyTreasureDetailWnd::Sheet2Panel::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureDetailWndUpdateMsg::Sheet2UpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateBase) return;
  widgets::UIPanel* panel = mScrollPanel.Get();
  // An empty history swaps the list for the note and returns early, leaving the old rows in place
  // but hidden.
  if (msg->mRecordInfoNum < 1) {
    panelpath::SetActive(mNothing, true);
    if (panel) panel->GetGameObject().SetActive(false);
    return;
  }
  // A spring still running would go on moving the panel after the reset below.
  if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
  if (panel) {
    // Scrolling shifts the panel and its clip offset together, so both go back to 0; resetting one
    // alone would leave the list displaced.
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset(engine::Vector2{0, 0});
  }
  // Rows and count are stored before Resize, because FillRow reads both when the list asks for its
  // rows.
  mRecordInfos = msg->mRecordInfos;
  wrapperCount = msg->mRecordInfoNum;
  panelpath::SetActive(mNothing, false);
  if (panel) panel->GetGameObject().SetActive(true);
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    w->Resize(wrapperCount);
    w->SetProgress(0);
  }
}

void LuckyTreasureDetailWnd::Sheet2Panel::FillRow(engine::GameObject& row, int index) {
  // The count hides entries left over from a longer history, and the size test guards the array
  // access itself. With 20 stored entries and a count of 5, index 5 is refused.
  if (index < 0 || index >= wrapperCount || static_cast<std::size_t>(index) >= mRecordInfos.size()) return;
  if (auto* item = row.GetComponent<ZR_LuckyTreasureDetailWndScrollViewItemData>())
    item->Set(mRecordInfos[static_cast<std::size_t>(index)]);
}

// --- the window ---

void LuckyTreasureDetailWnd::SheetItem::Select(bool on) {
  // The click handler sits on mNormal, so hiding that node also keeps the selected tab from being
  // clicked again.
  panelpath::SetActive(mNormal, !on);
  panelpath::SetActive(mSelected, on);
}

LuckyTreasureDetailWnd::LuckyTreasureDetailWnd() : Window("LuckyTreasureDetailWnd", EWindowId::LuckyTreasureDetailWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  // Done in the constructor, ahead of OnInit, so that the kind is known by name before rows are
  // built from it.
  ZR_LuckyTreasureDetailWndScrollViewItemData::RegisterKind();
  // The panel sends its purchase click through the owner's mNotifyMsg; without the owner that
  // click does nothing.
  mSheet1Panel.mOwner = this;
  AddPanel(SHEET1_PANEL_ID, &mSheet1Panel);
  AddPanel(SHEET2_PANEL_ID, &mSheet2Panel);
}

void LuckyTreasureDetailWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mAniMove.Reset(Under(root, "AniObj", false));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(root, "CloseBtn", false), true));
  for (int i = 0; i < 2; ++i) {
    SheetItem& s = mSheetItems[static_cast<std::size_t>(i)];
    s.mSheetIndex = i;
    s.mGo.Reset(Under(root, engine::StringFormat::Format("Sheet{0}Btn", i + 1).c_str(), false));
    s.mNormal.Reset(Under(s.mGo.Get(), "Normal"));
    s.mSelected.Reset(Under(s.mGo.Get(), "Selected"));
    s.mRedpoint1.Reset(Under(s.mNormal.Get(), "RedPoint"));
    s.mRedpoint2.Reset(Under(s.mSelected.Get(), "RedPoint"));
    mButtons.push_back(SetupClickButton(
        [this, i](engine::GameObject&) {
          // The tabs change at once on the click, and the panels follow when the controller sends
          // the sheet back in an update. With two tabs, 1 - i is the other one. The message counts
          // sheets from 1.
          mSheetItems[static_cast<std::size_t>(i)].Select(true);
          mSheetItems[static_cast<std::size_t>(1 - i)].Select(false);
          mNotifyMsg.cmd = BUTTON_SHEETBTN;
          mNotifyMsg.arg1 = i + 1;
          SendMessage(&mNotifyMsg);
        },
        s.mNormal.Get(), true));
  }
  if (engine::GameObject* p = Under(mAniMove.Get(), "Sheet1Panel")) mSheet1Panel.Init(p);
  if (engine::GameObject* p = Under(mAniMove.Get(), "Sheet2Panel")) mSheet2Panel.Init(p);
  // Copied after Init, since the sheet's OnInit is what binds mScrollPanel; taken earlier it would
  // be empty.
  mResetDepth2 = mSheet2Panel.mScrollPanel;
}

void LuckyTreasureDetailWnd::OnDestroy() {
  // The click handlers capture the window and its panel, so they are released before the panels
  // are destroyed.
  mButtons.clear();
  mSheet1Panel.mButtons.clear();
  mSheet1Panel.Destroy();
  mSheet2Panel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void LuckyTreasureDetailWnd::OnShow() {
  mSheet1Panel.Hide();
  mSheet2Panel.Hide();
  // The content node stays hidden until an update with updateData arrives, so the window opens
  // without the numbers of the treasure shown before.
  panelpath::SetActive(mAniMove, false);
  // Each window depth has 100 sorting orders to itself. At depth 3 the window draws at 300 and the
  // history list at 301, just above it.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

void LuckyTreasureDetailWnd::OnHide() {
  mSheet1Panel.Hide();
  mSheet2Panel.Hide();
}

void LuckyTreasureDetailWnd::OnUpdate() {
  mSheet1Panel.Update();
  mSheet2Panel.Update();
}

void LuckyTreasureDetailWnd::SelectSheet(int sheet) {
  // A number other than 2 selects the first sheet.
  const bool two = sheet == 2;
  mSheetItems[0].Select(!two);
  mSheetItems[1].Select(two);
  for (SheetItem& s : mSheetItems) panelpath::SetActive(s.mGo, true);
  if (two) {
    mSheet1Panel.Hide();
    mSheet2Panel.Show();
  } else {
    mSheet2Panel.Hide();
    mSheet1Panel.Show();
  }
}

void LuckyTreasureDetailWnd::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureDetailWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  // The sheet is shown before the panels are refreshed, because OnShow clears sheet 1's data; in
  // the reverse order, data in the same message would be lost.
  if (msg->updateSheet) SelectSheet(msg->mSheet);
  if (msg->updateData) panelpath::SetActive(mAniMove, true);
  mSheet1Panel.Refresh(&msg->mSheet1UpdateMsg);
  mSheet2Panel.Refresh(&msg->mSheet2UpdateMsg);
}

// --- the controller ---

LuckyTreasureDetailWndController::LuckyTreasureDetailWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LuckyTreasureDetailWnd::Instance();
}

void LuckyTreasureDetailWndController::ShowWnd(std::int64_t treasureID, std::int32_t period) {
  // Both replies belong to the treasure shown before. A history left here would be displayed for
  // the new one, since ChangeSheet does not ask again while it has one.
  mData.reset();
  mHistoryRewardData.reset();
  mTreasureID = treasureID;
  mPeriod = period;
  mCurSheet = 1;
  // The window must be showing before the sheet message goes out, since its OnRefresh ignores
  // updates while hidden.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = 1;
  HandleMessage(&mMsg);
  AskPeriod();
}

// Used on opening and on each return to sheet 1. The answer is matched by treasure and period in
// GetLuckyTreasureNowDataCallback.
void LuckyTreasureDetailWndController::AskPeriod() {
  LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(mTreasureID, mPeriod, nullptr, true);
}

void LuckyTreasureDetailWndController::HideWnd() { mWindow->Hide(); }

void LuckyTreasureDetailWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LuckyTreasureDetailWnd::BUTTON_CLOSE:
      HideWnd();
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    case LuckyTreasureDetailWnd::BUTTON_SHEETBTN:
      ChangeSheet(msg->arg1 == 2 ? 2 : 1);
      break;
    case LuckyTreasureDetailWnd::BUTTON_BUYBTN:
      OnBuy(msg->arg1);
      break;
    default:
      break;
  }
}

void LuckyTreasureDetailWndController::GetLuckyTreasureNowDataCallback(const GLOBAL::Params& Params) {
  if (!mWindow->isShow()) return;
  // Entry 0 is the success flag and entry 1 the reply. The pointer form of any_cast gives null for
  // a wrong type where the reference form would throw.
  const bool* ok = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
  if (!ok || !*ok) {
    HideWnd();
    return;
  }
  const auto* reply = Params.size() < 2 ? nullptr : std::any_cast<WebResponse_GetLuckyTreasureNowData>(&Params[1]);
  // Requests can overlap when another treasure is opened, so an answer for a different treasure or
  // period is dropped without touching the window.
  if (!reply || reply->LuckyTreasureNow.TreasureID != mTreasureID || reply->LuckyTreasureNow.Period != mPeriod) return;
  mData = *reply;
  // Passed on before the Type test, so the other controller learns of the change even when this
  // window closes over it.
  LuckyTreasureWndController::Instance().UpdateSingleData(*reply);
  // A period whose Type is not 0 is no longer shown here, so the window closes instead of filling
  // the sheet.
  if (reply->LuckyTreasureNow.Type != 0) {
    HideWnd();
    return;
  }
  // Two messages are sent: the first makes the content node visible, the second fills sheet 1.
  // Reset between them keeps the first flag from being sent twice.
  mMsg.Reset();
  mMsg.updateData = true;
  HandleMessage(&mMsg);
  mMsg.Reset();
  mMsg.mSheet1UpdateMsg.updateBase = true;
  mMsg.mSheet1UpdateMsg.mData = reply->LuckyTreasureNow;
  HandleMessage(&mMsg);
}

void LuckyTreasureDetailWndController::ChangeSheet(int sheet) {
  if (sheet == mCurSheet) return;
  mCurSheet = sheet;
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = sheet;
  HandleMessage(&mMsg);
  // Showing sheet 1 has just cleared its data, so the period is requested anew.
  if (sheet == 1) {
    AskPeriod();
    return;
  }
  // The history is fetched once per opening; later visits to sheet 2 rebuild the rows from the
  // stored reply.
  if (mHistoryRewardData) {
    BuildHistory();
    return;
  }
  LuckyTreasureWndController::Instance().RGetLuckyTreasureRewardHistoryData(mTreasureID, [](const GLOBAL::Params& p) {
    // The answer may come after the controller is gone, so the instance is looked up again and not
    // captured.
    if (HasInstance()) Instance().OnHistory(p);
  });
}

void LuckyTreasureDetailWndController::OnHistory(const GLOBAL::Params& Params) {
  if (!mWindow->isShow()) return;
  const bool* ok = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
  // Unlike a failed period request, a failed history leaves the window open. Nothing is stored, so
  // the next switch to sheet 2 asks again.
  if (!ok || !*ok || Params.size() < 2) return;
  const auto* reply = std::any_cast<WebResponse_GetLuckyTreasureRewardHistoryData>(&Params[1]);
  if (!reply) return;
  mHistoryRewardData = *reply;
  BuildHistory();
}

void LuckyTreasureDetailWndController::BuildHistory() {
  mMsg.Reset();
  auto& sheet = mMsg.mSheet2UpdateMsg;
  sheet.updateBase = true;
  // The conditional yields a temporary copy, which the const reference keeps alive until the
  // method ends.
  const auto& list = mHistoryRewardData ? mHistoryRewardData->LuckyTreasureRewardHistory
                                        : std::vector<GetLuckyTreasureRewardHistoryData>{};
  // The list grows but never shrinks: after a history of 20, one of 5 rewrites the first 5 entries
  // and mRecordInfoNum tells the panel to stop there.
  if (sheet.mRecordInfos.size() < list.size()) sheet.mRecordInfos.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const GetLuckyTreasureRewardHistoryData& h = list[i];
    LuckyTreasureDetailWndUpdateMsg::RecordInfo& r = sheet.mRecordInfos[i];
    r.Period = h.Period;
    r.PeriodStr = std::to_string(h.Period);
    r.Icon = PlayerDataGLOBAL::GetHeadIcon(h.FaceID);
    r.Name = h.Nickname;
    r.BuyedCount = std::to_string(h.BuyNumber);
    r.OpenTimeTips = engine::StringFormat::Format(
        "{0} ဆုဖြင့္မည္", GLOBAL::ToServerTime(h.EndTime).ToString("yyyy.MM.dd HH:mm"));
    r.RewardNums = EightDigits(h.PrizeNumBer);
  }
  sheet.mRecordInfoNum = static_cast<int>(list.size());
  HandleMessage(&mMsg);
}

void LuckyTreasureDetailWndController::OnBuy(std::int64_t count) {
  if (!mData) return;
  const DtoLuckyTreasureNowData& d = mData->LuckyTreasureNow;
  // Checked against the last reply received, for each DrawType, so the answer is only as fresh as
  // the latest request.
  if (static_cast<std::int64_t>(d.CodeCount) - d.SoldCount < 1) {
    SystemTipsWndController::Instance().ShowCenterWordTips(2, std::string(TEXT_SOLD_OUT));
    return;
  }
  const std::int64_t total = SaturatingMul(d.BuyPropsNum, count);
  // The order and exact types, int, int64 and int, are a contract with OnBuySure, whose any_casts
  // throw on a mismatch. The total is fixed here, so the balance check uses the amount the player
  // was shown.
  auto params = std::make_shared<GLOBAL::Params>(
      GLOBAL::Params{static_cast<int>(d.BuyPropsID), total, static_cast<int>(count)});
  SysMessageWndController::Instance().ShowNormalMsg1(
      engine::StringFormat::Format(TEXT_CONFIRM, GLOBAL::NumToShowString(total), ItemName(d.BuyPropsID), count),
      [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
        if (HasInstance()) Instance().OnBuySure(OK, p);
      },
      true, params);
}

void LuckyTreasureDetailWndController::OnBuySure(bool OK, const std::shared_ptr<GLOBAL::Params>& Params) {
  if (!OK || !Params || Params->size() < 3) return;
  const int item = std::any_cast<int>((*Params)[0]);
  const std::int64_t total = std::any_cast<std::int64_t>((*Params)[1]);
  const int count = std::any_cast<int>((*Params)[2]);
  // The balance is tested after the confirmation, so items spent while the box was open are taken
  // into account.
  if (!PlayerDataGLOBAL::IsItemEnough(item, total)) {
    const std::string format = ZR_StringCfgManager::Instance().GetContent(TEXT_NOT_ENOUGH).value_or(std::string());
    RoleInfoTipsWndController::Instance().ShowWnd(1, engine::StringFormat::Format(format, ItemName(item)));
    return;
  }
  // Copied into the capture so that the request after the bet concerns the period bet on, even if
  // the window shows another one by then.
  const std::int64_t id = mTreasureID;
  const std::int32_t period = mPeriod;
  // The bet's own result is not read here; the period is requested again whatever it was, and the
  // new counts reach sheet 1 with that reply.
  LuckyTreasureWndController::Instance().LuckyTreasureBet(id, period, count, [id, period](const GLOBAL::Params&) {
    LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(id, period, nullptr, true);
  });
}
