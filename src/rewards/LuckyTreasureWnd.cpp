/*
 * Runs the raffle list as a row of small state machines, one per entry, stepped by OnUpdate.
 * OnRefresh feeds them: a list update passes the controller's cached records to Set, and a period
 * reply goes to the matching entry's UpdateSingleData. Within an entry, mStatu drives polling,
 * mResultShowStatu the reveal and mDismissShowState the notice for a period without a winner. Both
 * endings meet in NextPeriod, which restarts the entry through Set or marks it over and has
 * CompactList close the gap. A nonzero mResultShowStatu in one entry blocks entry taps and the
 * rule and record buttons for the whole window.
 */
#include "rewards/LuckyTreasureWnd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "rewards/LuckyTreasureDetailWnd.h"
#include "rewards/LuckyTreasureRecordWnd.h"
#include "rewards/LuckyTreasureRuleWnd.h"
#include "rewards/LuckyTreasureWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

using panelpath::Under;

constexpr int MSG = static_cast<int>(EGameMsg::LuckyTreasureWnd);
using luckytreasure::kMinuteMs;

// Two clocks that must not be mixed: Now is server time in milliseconds, compared with TurnOnTime
// and EndTime, while Clock is engine time in seconds and times polls, reveals and notices. Without
// a GameEntry, Now is 0.
std::int64_t Now() { return GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0; }
double Clock() { return engine::Time::time(); }

// Inside ScrollItem this has to be called as ::Bind, because the class's own Bind member hides it.
template <class T>
void Bind(engine::Ref<T>& ref, engine::GameObject* parent, const char* name) {
  ref.Reset(Under<T>(parent, name));
}

void Vis(const engine::Ref<engine::GameObject>& go, bool on) { panelpath::SetActive(go, on); }
template <class T>
void ShowOf(const engine::Ref<T>& c, bool on) {
  if (T* x = c.Get()) x->GetGameObject().SetActive(on);
}

int WidthOf(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetWidth() : 0; }

void SetX(const engine::Ref<widgets::UILabel>& l, float x) {
  if (widgets::UILabel* label = l.Get()) {
    engine::Vector3 p = label->GetGameObject().GetLocalPosition();
    label->GetGameObject().SetLocalPosition({x, p.y, p.z});
  }
}
float XOf(const engine::Ref<widgets::UILabel>& l) {
  return l.Get() ? l->GetGameObject().GetLocalPosition().x : 0.0f;
}

// Places labels one after the other, the row centred on 0.
void CentreRow(std::initializer_list<const engine::Ref<widgets::UILabel>*> row) {
  // Labels 40 and 60 wide start at -50 and -10, so x is treated as a label's left edge. A missing
  // label counts as width 0 and leaves no gap.
  int sum = 0;
  for (const auto* l : row) sum += WidthOf(*l);
  float x = static_cast<float>(-sum / 2);
  for (const auto* l : row) {
    SetX(*l, x);
    x += static_cast<float>(WidthOf(*l));
  }
}

std::string ItemName(int itemType) {
  return ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or(std::string());
}

}  // namespace

LuckyTreasureWndUpdateMsg::LuckyTreasureWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- one entry ---

void LuckyTreasureWnd::ScrollItem::Bind(engine::GameObject* go) {
  mGO.Reset(go);
  ::Bind(mIcon, go, "Icon");
  mNameNode.Reset(Under(go, "NameNode"));
  ::Bind(mNameNum, mNameNode.Get(), "Num");
  ::Bind(mNameLabel, mNameNode.Get(), "Name");
  mConsumeNode.Reset(Under(go, "ConsumeNode"));
  ::Bind(mConsumeIcon, mConsumeNode.Get(), "Icon");
  ::Bind(mConsumeNum, mConsumeNode.Get(), "Num");
  mUpcomingTips.Reset(Under(go, "UpcomingTips"));
  ::Bind(mOpenTimeTips, go, "OpenTimeTips");
  mOverTimeNode.Reset(Under(go, "OverTimeNode"));
  engine::GameObject* over = mOverTimeNode.Get();
  ::Bind(mOverTimeNode_Num1, over, "Num1");
  ::Bind(mOverTimeNode_Num2, over, "Num2");
  ::Bind(mOverTimeNode_Num1Label, over, "Num1Label");
  ::Bind(mOverTimeNode_Num2Label, over, "Num2Label");
  ::Bind(mOverTimeNode_LessLabel, over, "LessLabel");
  // The background is a child of the number label, so it can only be looked up once that label was
  // found.
  if (widgets::UILabel* n = mOverTimeNode_Num1.Get()) ::Bind(mOverTimeNode_Num1Bg, &n->GetGameObject(), "Bg");
  if (widgets::UILabel* n = mOverTimeNode_Num2.Get()) ::Bind(mOverTimeNode_Num2Bg, &n->GetGameObject(), "Bg");
  mBuyedCountNode.Reset(Under(go, "BuyedCountNode"));
  ::Bind(mBuyedCountNode_Num, mBuyedCountNode.Get(), "Num");
  ::Bind(mBuyedCountNode_Label, mBuyedCountNode.Get(), "Label");
  ::Bind(mBar, go, "Bar");
  if (widgets::UIProgressBar* bar = mBar.Get()) ::Bind(mBar_ShuZi, &bar->GetGameObject(), "ShuZi");
  mLessCountNode.Reset(Under(go, "LessCountNode"));
  engine::GameObject* less = mLessCountNode.Get();
  ::Bind(mLessCountNode_Num1, less, "Num1");
  ::Bind(mLessCountNode_Num1Label, less, "Num1Label");
  ::Bind(mLessCountNode_Num2, less, "Num2");
  ::Bind(mLessCountNode_Num2Label, less, "Num2Label");
  mResultRoleShow.Reset(Under(go, "ResultRoleShow"));
  ::Bind(mResultRoleShowHeadIcon, mResultRoleShow.Get(), "HeadIcon");
  ::Bind(mResultRoleShowName, mResultRoleShow.Get(), "Name");
  mResultShow.Reset(Under(go, "ResultShow"));
  // Index 0 holds "Num1", the leftmost digit. The formatted name is a temporary that lives until
  // the end of the statement, long enough for the lookup.
  for (int k = 0; k < 8; ++k)
    mResultShowNums[static_cast<std::size_t>(k)].Reset(
        Under<widgets::UILabel>(mResultShow.Get(), engine::StringFormat::Format("Num{0}", k + 1).c_str()));
  mDismissShow.Reset(Under(go, "DismissShow"));
}

// Keeps the bindings and the button, so the entry can be filled again by Set. The timers keep
// their old values, which does no harm because they are read only in states that set them first.
void LuckyTreasureWnd::ScrollItem::Reset() {
  Vis(mGO, false);
  mData.reset();
  mStatu = STATU_FREE;
  mResultShowStatu = 0;
  mDismissShowState = 0;
}

void LuckyTreasureWnd::ScrollItem::HideAllInfo() {
  Vis(mOverTimeNode, false);
  Vis(mBuyedCountNode, false);
  ShowOf(mBar, false);
  Vis(mLessCountNode, false);
  Vis(mConsumeNode, false);
  ShowOf(mOpenTimeTips, false);
  Vis(mUpcomingTips, false);
  Vis(mDismissShow, false);
}

void LuckyTreasureWnd::ScrollItem::PollAfter(double seconds) { mStatuTime = Clock() + seconds; }

// Derives the whole entry afresh from a record, which is why a new list, the end of the preheat
// time and the next period all go through it. The pointer is taken by value since callers pass
// mData itself; the copy keeps the record alive during the move.
void LuckyTreasureWnd::ScrollItem::Set(std::shared_ptr<DtoLuckyTreasureData> data) {
  Vis(mDismissShow, false);
  mDismissShowState = 0;
  mData = std::move(data);
  if (!mData) return;
  const DtoLuckyTreasureData& d = *mData;
  if (widgets::UISprite* icon = mIcon.Get()) icon->SetSpriteName(d.TreasureIcon);
  panelpath::SetText(mNameNum, GLOBAL::NumToShowString(d.RewardPropsNum));
  panelpath::SetText(mNameLabel, engine::StringFormat::Format(" {0}", ItemName(d.RewardPropsID)));
  // The widths are read after the texts are set. A number 30 wide and a name 70 wide start at -50
  // and -20.
  const float nameX = static_cast<float>(-(WidthOf(mNameNum) + WidthOf(mNameLabel)) / 2);
  SetX(mNameNum, nameX);
  SetX(mNameLabel, nameX + static_cast<float>(WidthOf(mNameNum)));
  if (widgets::UISprite* icon = mConsumeIcon.Get()) icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(d.BuyPropsID));
  panelpath::SetText(mConsumeNum, GLOBAL::NumToShowString(d.BuyPropsNum));
  if (widgets::UISprite* icon = mConsumeIcon.Get()) {
    engine::GameObject& g = icon->GetGameObject();
    const engine::Vector3 p = g.GetLocalPosition();
    // The icon gets a fixed slot of 60. With a number 40 wide the icon sits at -50 and the number
    // at 10.
    const float x = static_cast<float>(-(WidthOf(mConsumeNum) + 60) / 2);
    g.SetLocalPosition({x, p.y, p.z});
    SetX(mConsumeNum, x + 60);
  }
  panelpath::SetText(mOpenTimeTips, engine::StringFormat::Format(
                                        TEXT_OPEN_TIME, GLOBAL::ToServerTime(d.TurnOnTime).ToString("yyyy.MM.dd HH:mm")));
  HideAllInfo();
  Vis(mResultShow, false);
  Vis(mResultRoleShow, false);
  mResultShowStatu = 0;

  // A preheating entry shows only its opening time and the upcoming mark, and it never polls.
  // Update calls Set again once the server clock reaches TurnOnTime.
  if (LuckyTreasureWndController::IsTreasurePreheat(d)) {
    mStatu = STATU_PREHEAT;
    ShowOf(mOpenTimeTips, true);
    Vis(mUpcomingTips, true);
    Vis(mGO, true);
    return;
  }
  Vis(mConsumeNode, true);
  // A nonzero DrawType is a period that ends at EndTime, shown with a countdown and the number
  // sold. With 0 the period ends when SoldCount reaches CodeCount, shown with the bar and the
  // number left.
  if (d.DrawType != 0) {
    UpdateOverTime(d.EndTime);
    UpdateBuyedCount(d.SoldCount);
    Vis(mOverTimeNode, true);
    Vis(mBuyedCountNode, true);
  } else {
    UpdateLessCount(d.SoldCount, d.CodeCount);
    ShowOf(mBar, true);
    Vis(mLessCountNode, true);
  }
  if (d.Type != 0) {
    // The record already carries a result, so the reveal or the notice starts at once and hides
    // the nodes switched on above.
    ShowDrawn(d.Winner, d.PrizeNumBer, d.Nickname, d.FaceID, d.NextPeriodEndTime);
  } else {
    mStatu = STATU_WAIT_POLL;
    // The random delay of at most 20 seconds keeps the entries from all polling at the same
    // moment. The branches below shorten it to 1 second when the period has ended and only its
    // result is awaited.
    PollAfter(engine::Random::Range(1, 20));
    if (d.DrawType != 0) {
      if (Now() >= d.EndTime) {
        PollAfter(1);
        mResultShowStatu = RESULT_BLOCKED;
      }
    } else if (d.SoldCount >= d.CodeCount) {
      PollAfter(1);
      StartWaiting();
    }
  }
  Vis(mGO, true);
}

void LuckyTreasureWnd::ScrollItem::ShowDrawn(std::int32_t winner, std::int64_t prizeNumber,
                                             const std::string& nickname, std::int32_t faceID,
                                             std::int64_t nextPeriodEndTime) {
  // A winner is shown only when id, number and nickname are all present; if one is lacking, the
  // period counts as having no winner and the notice appears instead.
  if (winner != 0 && prizeNumber > 0 && !nickname.empty()) {
    if (widgets::UISprite* head = mResultRoleShowHeadIcon.Get())
      head->SetSpriteName(PlayerDataGLOBAL::GetHeadIcon(faceID));
    LanguageChooseWndController::SetNickName(nickname, mResultRoleShowName.Get(), false);
    mResultShowNextEndTime = nextPeriodEndTime;
    StartReveal(prizeNumber);
  } else {
    // StartDismiss leaves the reveal state alone, so this value is what blocks the taps while the
    // notice is up. Set or Reset clears it afterwards.
    mResultShowStatu = RESULT_BLOCKED;
    StartDismiss();
    mResultShowNextEndTime = nextPeriodEndTime;
  }
  // Stops the polling, which Update does only in STATU_WAIT_POLL.
  mStatu = STATU_DRAWN;
}

void LuckyTreasureWnd::ScrollItem::StartReveal(std::int64_t code) {
  HideAllInfo();
  Vis(mResultShow, true);
  Vis(mResultRoleShow, false);
  mResultShowCode = code;
  mResultShowStatu = 1;
  // The first digit rolls for 2 seconds, the other seven for 1 second each, so the full number
  // stands after about 9 seconds.
  mResultShowTime = Clock() + 2;
}

void LuckyTreasureWnd::ScrollItem::StartWaiting() {
  HideAllInfo();
  Vis(mResultShow, true);
  Vis(mResultRoleShow, false);
  // This state has no timer: all eight digits roll until a reply with a result moves the entry on
  // through ShowDrawn.
  mResultShowStatu = RESULT_WAITING;
}

void LuckyTreasureWnd::ScrollItem::StartDismiss() {
  HideAllInfo();
  Vis(mResultShow, false);
  Vis(mResultRoleShow, false);
  Vis(mDismissShow, true);
  mDismissShowState = 1;
  mDismissShowTime = Clock() + 5;
}

// Runs on each update and moves at most one state forward: digits 1 to 8, the full number for 10
// seconds, the winner for 10 seconds, then the next period. The state values are not in numeric
// order, as RESULT_NUMBER_SHOWN (20) comes before RESULT_WINNER_SHOWN (9). State 0 and
// RESULT_BLOCKED match no branch and do nothing.
void LuckyTreasureWnd::ScrollItem::RevealStep() {
  const int s = mResultShowStatu;
  auto roll = [this](int from) {
    for (int k = from; k < 8; ++k)
      panelpath::SetText(mResultShowNums[static_cast<std::size_t>(k)], std::to_string(engine::Random::Range(0, 9)));
  };
  if (s == RESULT_WAITING) {
    roll(0);
    return;
  }
  if (s >= 1 && s <= 8) {
    // Labels before the current one keep their settled digits; the current one and those after it
    // go on rolling.
    roll(s - 1);
    if (Clock() < mResultShowTime) return;
    std::int64_t divisor = 1;
    // Ten to the power of the digits still to come. For code 12345678 in state 1 the divisor is
    // 10000000, so digit is 1 and 2345678 remains; in state 8 the divisor is 1 and the last digit
    // is left. A shorter code gets leading zeros, 42 ending as 00000042.
    for (int k = s; k < 8; ++k) divisor *= 10;
    const std::int64_t digit = mResultShowCode / divisor;
    mResultShowCode %= divisor;
    // A number past eight digits shows its leading digits in the first label.
    panelpath::SetText(mResultShowNums[static_cast<std::size_t>(s - 1)], std::to_string(digit));
    if (s < 8) {
      mResultShowStatu = s + 1;
      mResultShowTime = Clock() + 1;
    } else {
      mResultShowStatu = RESULT_NUMBER_SHOWN;
      mResultShowTime = Clock() + 10;
    }
    return;
  }
  if (s == RESULT_NUMBER_SHOWN) {
    if (Clock() < mResultShowTime) return;
    Vis(mResultShow, false);
    Vis(mResultRoleShow, true);
    mResultShowStatu = RESULT_WINNER_SHOWN;
    mResultShowTime = Clock() + 10;
    return;
  }
  if (s == RESULT_WINNER_SHOWN) {
    if (Clock() < mResultShowTime) return;
    // Still nonzero, so taps stay blocked until NextPeriod clears it through Set or through
    // CompactList's Reset.
    mResultShowStatu = RESULT_DONE;
    NextPeriod(true);
  }
}

// Rolls the record on to the next period locally, without waiting for a new list. The record is
// shared with the controller's cache, so the changes are seen there too. Period 3 of 5 becomes 4
// with nothing sold; period 5 of 5 ends the entry.
void LuckyTreasureWnd::ScrollItem::NextPeriod(bool afterReveal) {
  if (!mData) return;
  DtoLuckyTreasureData& d = *mData;
  if (d.Period < d.TotalPeriod) {
    d.Period += 1;
    d.SoldCount = 0;
    d.Type = 0;
    // After a reveal the end time is the one delivered with the result. After a notice it is
    // worked out: ContinuedTime is in minutes, so 30 adds 1800000 to the old EndTime.
    if (d.DrawType == 1)
      d.EndTime = afterReveal ? mResultShowNextEndTime
                              : SaturatingAdd(d.EndTime, SaturatingMul(d.ContinuedTime, kMinuteMs));
    Set(mData);
    return;
  }
  mStatu = STATU_OVER;
  // This resets the entry and drops mData, so d must not be used after the call.
  if (mOwner) mOwner->CompactList();
}

void LuckyTreasureWnd::ScrollItem::Update() {
  // Comes before the null check because its last step can end the entry and drop mData.
  RevealStep();
  if (!mData) return;
  const DtoLuckyTreasureData& d = *mData;
  if (mStatu == STATU_PREHEAT && Now() >= d.TurnOnTime) {
    Set(mData);
    return;
  }
  if (mStatu == STATU_WAIT_POLL && Clock() >= mStatuTime) {
    // Set before the request, so that a state set by the reply is not overwritten. It also holds
    // the entry to one request at a time, until UpdateSingleData arms the next poll.
    mStatu = STATU_POLLED;
    LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(d.TreasureId, d.Period, nullptr, false);
  }
  if (mDismissShowState == 1 && Clock() >= mDismissShowTime) {
    // Leaves state 1 first so that the notice ends only once; Set or Reset then brings the state
    // back to 0.
    mDismissShowState = 2;
    NextPeriod(false);
    return;
  }
  // The countdown runs only while no result is pending. Passing EndTime sets RESULT_BLOCKED, which
  // ends this branch, blocks the taps and leaves the next poll 1 second away.
  if (mData && mData->DrawType == 1 && mData->Type == 0 && mResultShowStatu == 0) {
    UpdateOverTime(mData->EndTime);
    if (Now() > mData->EndTime) {
      PollAfter(1);
      mResultShowStatu = RESULT_BLOCKED;
    }
  }
}

void LuckyTreasureWnd::ScrollItem::UpdateSingleData(const DtoLuckyTreasureNowData& r) {
  // A reply may arrive after the entry was reset, when there is no record left to apply it to.
  if (mStatu == STATU_PREHEAT || !mData) return;
  if (r.DrawType != 0)
    UpdateBuyedCount(r.SoldCount);
  else
    UpdateLessCount(r.SoldCount, r.CodeCount);
  if (r.Type != 0) {
    // Taken over before the result is shown, because NextPeriod later compares Period with it to
    // decide whether the treasure goes on.
    mData->TotalPeriod = r.TotalPeriod;
    ShowDrawn(r.Winner, r.PrizeNumBer, r.Nickname, r.FaceID, r.NextPeriodEndTime);
    return;
  }
  // No result yet, so the next poll is armed with the same delays as in Set; an ended or sold-out
  // period is thus asked about again about a second after each reply.
  mStatu = STATU_WAIT_POLL;
  PollAfter(engine::Random::Range(1, 20));
  if (r.DrawType != 0) {
    if (Now() >= r.EndTime) {
      PollAfter(1);
      mResultShowStatu = RESULT_BLOCKED;
    }
  } else if (r.SoldCount >= r.CodeCount) {
    PollAfter(1);
    StartWaiting();
  }
}

void LuckyTreasureWnd::ScrollItem::UpdateOverTime(std::int64_t endTime) {
  // A passed end time counts as 0 and shows "00" minutes and "00" seconds rather than negative
  // numbers.
  const std::int64_t rest = std::max<std::int64_t>(0, SaturatingSub(endTime, Now()));
  const luckytreasure::Countdown shown = luckytreasure::TwoUnits(rest);
  panelpath::SetText(mOverTimeNode_Num1, shown.num1);
  panelpath::SetText(mOverTimeNode_Num1Label, shown.label1);
  panelpath::SetText(mOverTimeNode_Num2, shown.num2);
  panelpath::SetText(mOverTimeNode_Num2Label, shown.label2);
  // The backgrounds follow the number's width with 10 to spare, so this has to come after the
  // texts are set.
  if (widgets::UISprite* bg = mOverTimeNode_Num1Bg.Get()) bg->SetWidth(WidthOf(mOverTimeNode_Num1) + 10);
  if (widgets::UISprite* bg = mOverTimeNode_Num2Bg.Get()) bg->SetWidth(WidthOf(mOverTimeNode_Num2) + 10);
  CentreRow({&mOverTimeNode_Num1, &mOverTimeNode_Num1Label, &mOverTimeNode_Num2, &mOverTimeNode_Num2Label,
             &mOverTimeNode_LessLabel});
}

void LuckyTreasureWnd::ScrollItem::UpdateLessCount(std::int64_t bought, std::int64_t total) {
  panelpath::SetText(mLessCountNode_Num1, GLOBAL::NumToShowString(bought));
  // With 30 of 100 sold the labels show 30 and 70 and the bar stands at 0.3. With 120 of 100 the
  // number left stays at 0 and the bar at full.
  panelpath::SetText(mLessCountNode_Num2, GLOBAL::NumToShowString(std::max<std::int64_t>(0, total - bought)));
  panelpath::SetText(mBar_ShuZi, engine::StringFormat::Format("{0}/{1}", bought, total));
  // No codes on sale leaves the bar empty.
  if (widgets::UIProgressBar* bar = mBar.Get())
    bar->SetValue(total > 0 ? std::clamp(static_cast<float>(bought) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f);
  CentreRow({&mLessCountNode_Num1, &mLessCountNode_Num1Label, &mLessCountNode_Num2, &mLessCountNode_Num2Label});
}

void LuckyTreasureWnd::ScrollItem::UpdateBuyedCount(std::int64_t n) {
  panelpath::SetText(mBuyedCountNode_Num, GLOBAL::NumToShowString(n));
  CentreRow({&mBuyedCountNode_Num, &mBuyedCountNode_Label});
}

// --- the window ---

LuckyTreasureWnd::LuckyTreasureWnd() : Window("LuckyTreasureWnd", EWindowId::LuckyTreasureWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void LuckyTreasureWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Under(root, "AniMove");
  // Closing does not ask IsBlocked, so the window can be closed during a reveal, unlike the two
  // buttons below.
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(ani, "CloseBtn"), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        if (!IsBlocked()) LuckyTreasureRuleWndController::Instance().ShowWnd();
      },
      Under(ani, "RuleBtn"), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        if (!IsBlocked()) LuckyTreasureRecordWndController::Instance().ShowWnd();
      },
      Under(ani, "RecordBtn"), true));
  engine::GameObject* super = Under(ani, "SupperScrollView");
  mNothing.Reset(Under(super, "Nothing"));
  engine::GameObject* scroll = Under(super, "ScrollView");
  mListScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mListPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2 = mListPanel;
  if (engine::GameObject* item = Under(scroll, "Item")) {
    auto entry = std::make_unique<ScrollItem>(this);
    entry->Bind(item);
    // The button's callback keeps this raw pointer. It stays valid when the vector grows, since
    // the entries live on the heap and only their unique_ptrs move.
    ScrollItem* raw = entry.get();
    entry->mButton = SetupClickButton([this, raw](engine::GameObject&) { OnEntryTap(*raw); }, item, true);
    mScrollItems.push_back(std::move(entry));
  }
}

void LuckyTreasureWnd::OnDestroy() {
  // OnInit appends to both vectors, so they must be emptied before it can run again.
  mButtons.clear();
  mScrollItems.clear();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void LuckyTreasureWnd::OnShow() {
  // Old records and running reveals are dropped and the panel stays hidden until UpdateList fills
  // it.
  for (auto& item : mScrollItems) item->Reset();
  if (widgets::UIPanel* p = mListPanel.Get()) p->GetGameObject().SetActive(false);
  Vis(mNothing, false);
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

void LuckyTreasureWnd::OnUpdate() {
  // An entry's step may compact the list; walk by index.
  for (std::size_t i = 0; i < mScrollItems.size(); ++i) mScrollItems[i]->Update();
}

void LuckyTreasureWnd::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  // A message may carry both flags; the list is rebuilt first, so the reply lands on the new
  // entries.
  if (msg->update) UpdateList();
  if (msg->updateSingle) {
    const DtoLuckyTreasureNowData& r = msg->mSingleData.LuckyTreasureNow;
    for (auto& item : mScrollItems) {
      if (!item->mData) continue;
      if (item->mData->TreasureId == r.TreasureID) {
        item->UpdateSingleData(r);
        break;
      }
    }
  }
}

void LuckyTreasureWnd::UpdateList() {
  const auto& cache = LuckyTreasureWndController::Instance().LuckyTreasureData();
  widgets::UIPanel* panel = mListPanel.Get();
  if (!cache || cache->LuckyTreasureDatas.empty()) {
    Vis(mNothing, true);
    if (panel) panel->GetGameObject().SetActive(false);
    return;
  }
  for (auto& item : mScrollItems) item->Reset();
  if (mScrollItems.empty()) return;
  // Entry 0 is both the first shown entry and the template for copies. It is always placed back at
  // its own position, so the origin does not drift from one rebuild to the next.
  engine::GameObject* templ = mScrollItems[0]->mGO.Get();
  const engine::Vector3 origin = templ ? templ->GetLocalPosition() : engine::Vector3{0, 0, 0};
  std::size_t j = 0;
  for (const auto& data : cache->LuckyTreasureDatas) {
    if (!data || !LuckyTreasureWndController::IsTreasureShow(*data)) continue;
    // Entries from earlier lists are used again, and copies are made only when the list is longer
    // than before. Surplus entries stay hidden from the Reset above.
    if (j >= mScrollItems.size() && templ) {
      engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent(), false);
      copy.SetLocalScale(templ->GetLocalScale());
      auto entry = std::make_unique<ScrollItem>(this);
      entry->Bind(&copy);
      ScrollItem* raw = entry.get();
      entry->mButton = SetupClickButton([this, raw](engine::GameObject&) { OnEntryTap(*raw); }, &copy, true);
      mScrollItems.push_back(std::move(entry));
    }
    if (j >= mScrollItems.size()) break;
    ScrollItem& entry = *mScrollItems[j];
    // Placement uses j, which skips records that are not shown, so the row has no gaps: the third
    // shown entry sits 712 right of the first.
    if (engine::GameObject* go = entry.mGO.Get())
      go->SetLocalPosition({origin.x + static_cast<float>(j) * ENTRY_SPACING, origin.y, origin.z});
    entry.Set(data);
    ++j;
  }
  if (widgets::UIScrollView* view = mListScrollView.Get()) view->DisableSpring();
  if (panel) {
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset(engine::Vector2{0, 0});
  }
  Vis(mNothing, false);
  if (panel) panel->GetGameObject().SetActive(true);
}

// Runs from inside an entry's own NextPeriod, within OnUpdate's loop, so it hides and resets
// entries but must not erase them from the vector.
void LuckyTreasureWnd::CompactList() {
  if (mScrollItems.empty()) return;
  engine::GameObject* first = mScrollItems[0]->mGO.Get();
  // Entry 0 marks the row's start even when it is hidden, because Reset does not move it. If the
  // first of three entries ends, the other two move from 356 and 712 to 0 and 356 beyond that
  // start.
  const engine::Vector3 origin = first ? first->GetLocalPosition() : engine::Vector3{0, 0, 0};
  int placed = 0;
  for (auto& item : mScrollItems) {
    if (item->mStatu == STATU_FREE) continue;
    if (item->mStatu == STATU_OVER) {
      item->Reset();
      continue;
    }
    if (engine::GameObject* go = item->mGO.Get())
      go->SetLocalPosition({origin.x + static_cast<float>(placed) * ENTRY_SPACING, go->GetLocalPosition().y,
                            go->GetLocalPosition().z});
    ++placed;
  }
  if (widgets::UIScrollView* view = mListScrollView.Get()) view->ResetPosition();
}

bool LuckyTreasureWnd::IsBlocked() const {
  // Free entries have state 0 after Reset, so only entries in use can block.
  for (const auto& item : mScrollItems)
    if (item->mResultShowStatu != 0) return true;
  return false;
}

void LuckyTreasureWnd::OnEntryTap(ScrollItem& item) {
  if (IsBlocked() || !item.mData) return;
  // A preheating treasure has no detail page to open yet and gets a short message instead.
  if (LuckyTreasureWndController::IsTreasurePreheat(*item.mData)) {
    SysMessageWndController::Instance().ShowNormalMsg1(TEXT_PREHEAT_TAP, nullptr, true, nullptr);
    return;
  }
  LuckyTreasureDetailWndController::Instance().ShowWnd(item.mData->TreasureId, item.mData->Period);
}
