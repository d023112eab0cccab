/*
 * Drives a task window with two sheets, a day panel and a main panel, drawn from update messages
 * and answering clicks with notify messages. Init caches scene nodes in references, and showing
 * hides the content until a refresh supplies data. OnRefresh first chooses the sheet, then hands
 * each panel its part of the message, where flags say which sections to redraw. Both panels share
 * one pooled list type whose rows are cloned from a template row. Clicks go out through Send,
 * which normally needs mStatu to be 2, a state reached only after the opening time has run out.
 */
#include "tasks/TaskWnd.h"

#include <algorithm>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "fx/ZR_DragoneMat.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/TaskWndController.h"
#include "windows/EGameMsg.h"
#include "windows/WindowManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::TaskWnd);

// A null parent gives null, so nested lookups can be chained without checks: one missing node
// makes everything below it null, and the setters below then skip it.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// The setters here resolve the reference on each call and do nothing when it yields null, so
// refresh code can run with nodes that were not found or were already reset.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

// A string ID without content clears the label instead of leaving the text that was in the scene.
void SetLabelText(engine::GameObject* parent, const std::string& name, int stringID) {
  if (auto* l = Under<widgets::UILabel>(parent, name))
    l->SetText(ZR_StringCfgManager::Instance().GetContent(stringID).value_or(std::string()));
}

// A bar's value; a bar whose maximum is 0 is empty.
float Ratio(std::int64_t cur, std::int64_t max) {
  // Both sides are cast before dividing, since integer division would give 0 for 30 of 120 instead
  // of 0.25. The result is not clamped here: 150 of 100 gives 1.5.
  return max == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max);
}

// Two separate clocks: GameNow times the opening state and RealNow the countdown. A deadline must
// be compared with the clock that set it.
float GameNow() { return static_cast<float>(engine::Time::time()); }
float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void SetSorting(const engine::Ref<widgets::UIPanel>& panel, int order) {
  if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(order);
}

}  // namespace

// --- the sheet buttons ---

void TaskWnd::SheetItem::Set(bool selected) {
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

// Each look of the button has its own dot and only one look is visible at a time, so both dots are
// set. The mark then stays right when the sheet is switched.
void TaskWnd::SheetItem::SetRedPoint(bool flag) {
  SetActive(mRedpoint1, flag);
  SetActive(mRedpoint2, flag);
}

// --- a chest ---

void TaskWnd::ChestsInfo::Init(engine::GameObject* base, engine::GameObject* click, bool week) {
  // A chest is split over two nodes: base, and click, which sits below the panel that is sorted
  // higher. Week and day chests use different child names, and the day chest keeps its Open node
  // under base, not under click.
  mWeek = week;
  mGo.Reset(base);
  mGo2.Reset(click);
  mClose.Reset(Under(click, week ? "Icon_Close" : "Close"));
  mOpen.Reset(week ? Under(click, "Icon_Open") : Under(base, "Open"));
  engine::GameObject* canGet = Under(click, "CanGetFlag");
  mCanGetFlag.Reset(canGet);
  mLiveNess.Reset(Under<widgets::UILabel>(base, week ? "Liveness" : "LiveNess"));
  mResetDepth[0].Reset(Under<engine::Renderer>(canGet, "xiaoxing"));
  mResetDepth[1].Reset(Under<engine::Renderer>(canGet, "guanquan"));
  mResetDepth[2].Reset(Under<engine::Renderer>(canGet, "xuanzhuanshexian (2)"));
}

// Fills the slot, or hides both of its nodes when info is null. A hidden slot keeps its old
// mChestsID. The nodes are switched on last, after their content has been set.
void TaskWnd::ChestsInfo::Set(const TaskWndUpdateMsg::DayTaskPanelChestsInfo* info, int depth) {
  if (!info) {
    SetActive(mGo, false);
    SetActive(mGo2, false);
    return;
  }
  mChestsID = info->ID;
  SetActive(mClose, !info->GettedFlag);
  SetActive(mOpen, info->GettedFlag);
  SetActive(mCanGetFlag, info->CanGetFlag);
  if (info->CanGetFlag) {
    // Sorting orders relative to the window's base order. With a base of 500 the renderers get
    // 504, 502 and 502, so the first draws above the chest's panel at 503 and the other two below
    // it.
    static constexpr int OFFSETS[3] = {4, 2, 2};
    for (std::size_t k = 0; k < mResetDepth.size(); ++k)
      if (engine::Renderer* r = mResetDepth[k].Get()) r->SetSortingOrder(depth + OFFSETS[k]);
  }
  // The same value reads differently by kind: 60 is shown as X60 on a week chest and as 60 on a
  // day chest.
  SetText(mLiveNess, engine::StringFormat::Format(mWeek ? "[b][i]X{0}[-][-]" : "[b][i]{0}[-][-]", info->LiveNess));
  SetActive(mGo, true);
  SetActive(mGo2, true);
}

// --- a row ---

void TaskWnd::TasksInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mGotoBtn.Reset(Under(go, "GotoBtn"));
  mGetBtn.Reset(Under(go, "GetBtn"));
  mFinished.Reset(Under(go, "Finished"));
  mLocked.Reset(Under(go, "Locked"));
  engine::GameObject* item1 = Under(go, "Item1");
  engine::GameObject* item2 = Under(go, "Item2");
  mItem1.Reset(item1);
  mItem2.Reset(item2);
  mItem1Icon.Reset(Under<widgets::UISprite>(item1, "Icon"));
  mItem2Icon.Reset(Under<widgets::UISprite>(item2, "Icon"));
  mItem1Num.Reset(Under<widgets::UILabel>(item1, "Num"));
  mItem2Num.Reset(Under<widgets::UILabel>(item2, "Num"));
  // The name Icon also occurs under Item1 and Item2, so the row's own icon is looked up from the
  // row with the flag false instead of through Under.
  engine::GameObject* icon = go ? Panel::FindChildObj("Icon", go, false) : nullptr;
  mIcon.Reset(Own<widgets::UISprite>(icon));
  mBar.Reset(Under<widgets::UIProgressBar>(go, "Bar"));
  mBarLabel.Reset(Under<widgets::UILabel>(go, "BarLabel"));
  mDesc.Reset(Under<widgets::UILabel>(go, "Desc"));
}

namespace {

void DrawBar(TaskWnd::TasksInfo& row, std::int64_t cur, std::int64_t max) {
  if (widgets::UIProgressBar* bar = row.mBar.Get()) bar->SetValue(Ratio(cur, max));
  SetText(row.mBarLabel, engine::StringFormat::Format("[b]{0}/{1}[-]", cur, max));
}

}  // namespace

// Draws one day task, or hides the row when info is null. The row object stays in the pool and can
// be filled again by a later refresh.
void TaskWnd::TasksInfo::SetDay(const TaskWndUpdateMsg::DayTaskPanelTasksInfo* info) {
  if (!info) {
    SetActive(mGo, false);
    return;
  }
  // The click handlers read these IDs from the row when a click arrives, so they must be replaced
  // together with the visible content.
  mID = info->mID;
  mItem1ID = info->mItem1ID;
  mItem2ID = info->mItem2ID;
  SetSprite(mIcon, info->mIcon);
  DrawBar(*this, info->mCurBarParma, info->mMaxBarParma);
  SetText(mDesc, info->mDesc);
  SetText(mItem1Num, info->mItem1Num);
  SetSprite(mItem2Icon, info->mItem2Icon);
  SetText(mItem2Num, info->mItem2Num);
  // A task without a second reward shows no empty slot for it.
  SetActive(mItem2, info->mItem2ID != 0);
  // Exactly one of the three nodes is shown, and mGettedFlag wins: with both flags set only
  // Finished appears, with only mCanGetFlag the get button, with neither the goto button.
  SetActive(mGotoBtn, !info->mGettedFlag && !info->mCanGetFlag);
  SetActive(mGetBtn, !info->mGettedFlag && info->mCanGetFlag);
  SetActive(mFinished, info->mGettedFlag);
  SetActive(mGo, true);
}

// Main task counterpart of SetDay. It also fills the first reward's icon and knows a locked state.
void TaskWnd::TasksInfo::SetMain(const TaskWndUpdateMsg::MainTaskPanelTasksInfo* info) {
  if (!info) {
    SetActive(mGo, false);
    return;
  }
  mID = info->mID;
  mItem1ID = info->mItem1ID;
  mItem2ID = info->mItem2ID;
  DrawBar(*this, info->mCurBarParma, info->mMaxBarParma);
  SetText(mDesc, info->mDesc);
  SetSprite(mItem1Icon, info->mItem1Icon);
  SetText(mItem1Num, info->mItem1Num);
  SetSprite(mItem2Icon, info->mItem2Icon);
  SetText(mItem2Num, info->mItem2Num);
  SetActive(mItem2, info->mItem2ID != 0);
  // The states are ranked locked, claimed, claimable, then goto, and each excludes the ones before
  // it, so one node is shown for any mix of flags. A locked task with mCanGetFlag set still shows
  // only Locked.
  const bool locked = info->mLockedFlag;
  const bool claimed = !locked && info->mGettedFlag;
  const bool claimable = !locked && !claimed && info->mCanGetFlag;
  SetActive(mLocked, locked);
  SetActive(mFinished, claimed);
  SetActive(mGetBtn, claimable);
  SetActive(mGotoBtn, !locked && !claimed && !claimable);
  SetActive(mGo, true);
}

// --- a list ---

void TaskWnd::TaskList::Init(TaskWnd* wnd, engine::GameObject* tasks, float pitch, bool main) {
  mWnd = wnd;
  mPitch = pitch;
  mMain = main;
  engine::GameObject* scroll = Under(tasks, "ScrollView");
  mScrollViewPanel.Reset(Own<widgets::UIPanel>(scroll));
  mUIScrollView.Reset(Own<widgets::UIScrollView>(scroll));
  // The list starts with the scene's own Item as row 0, which is also the template for later rows.
  // Without that node the list stays empty and Row returns null.
  mTasksInfos.clear();
  if (engine::GameObject* first = Under(Under(scroll, "Grid"), "Item")) {
    auto row = std::make_unique<TasksInfo>();
    row->Init(first);
    mTasksInfos.push_back(std::move(row));
    Bind(*mTasksInfos.back(), 0);
  }
}

// The handlers capture the row's index, not the row itself, and look it up on each click. They
// therefore send the IDs of the latest refresh, and do nothing once Clear has emptied the list.
void TaskWnd::TaskList::Bind(TasksInfo& row, std::size_t index) {
  const int gotoCmd = mMain ? BUTTON_MAINTASK_ITEM_GOTO : BUTTON_DAYTASK_ITEM_GOTO;
  const int getCmd = mMain ? BUTTON_MAINTASK_ITEM_GET : BUTTON_DAYTASK_ITEM_GET;
  auto at = [this, index]() -> TasksInfo* { return index < mTasksInfos.size() ? mTasksInfos[index].get() : nullptr; };
  mWnd->SetupClickButton([this, at, gotoCmd](engine::GameObject&) { if (TasksInfo* r = at()) mWnd->Send(gotoCmd, r->mID); },
                         row.mGotoBtn.Get(), true);
  mWnd->SetupClickButton([this, at, getCmd](engine::GameObject&) { if (TasksInfo* r = at()) mWnd->Send(getCmd, r->mID); },
                         row.mGetBtn.Get(), true);
  mWnd->SetupClickButton(
      [this, at](engine::GameObject&) { if (TasksInfo* r = at()) mWnd->Send(BUTTON_MAINTASK_ITEM_ITEM, r->mItem1ID); },
      row.mItem1.Get(), true);
  const bool main = mMain;
  mWnd->SetupClickButton(
      [this, at, main](engine::GameObject&) {
        if (TasksInfo* r = at()) mWnd->Send(BUTTON_MAINTASK_ITEM_ITEM, main ? r->mItem2ID : r->mItem1ID);
      },
      row.mItem2.Get(), true);
}

// Returns row i, cloning the template until the list is long enough, or null when there is no
// template. The index must not be negative, because the cast would turn it into a huge count.
TaskWnd::TasksInfo* TaskWnd::TaskList::Row(int i) {
  const auto index = static_cast<std::size_t>(i);
  while (mTasksInfos.size() <= index) {
    engine::GameObject* first = mTasksInfos.empty() ? nullptr : mTasksInfos.front()->mGo.Get();
    if (!first) return nullptr;
    const std::size_t k = mTasksInfos.size();
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
    copy.SetLocalScale(first->GetLocalScale());
    const engine::Vector3 p = first->GetLocalPosition();
    // Positions count from the template, not from the previous row: with a pitch of 100 and the
    // template at y 0, row 3 lands at -300. The template itself must therefore stay in place.
    copy.SetLocalPosition({p.x, p.y - mPitch * static_cast<float>(k), p.z});
    copy.SetName(first->GetName() + std::to_string(k));
    auto row = std::make_unique<TasksInfo>();
    row->Init(&copy);
    mTasksInfos.push_back(std::move(row));
    // Bound only after the row is stored, so that k is already a valid index for the handlers.
    Bind(*mTasksInfos.back(), k);
  }
  return mTasksInfos[index].get();
}

// Sets the scroll area for the number of visible rows. No rows hides it, up to three pin it to the
// top without dragging, and more make it draggable. With four or more rows and posReset false
// nothing is touched, which keeps the player's scroll position.
void TaskWnd::TaskList::Place(int rows, bool posReset) {
  widgets::UIPanel* panel = mScrollViewPanel.Get();
  if (!panel) return;
  engine::GameObject& go = panel->GetGameObject();
  widgets::UIScrollView* view = mUIScrollView.Get();
  // The panel's local y and its clip offset together describe one scroll position, so both go back
  // to zero in the same step. Resetting one alone would shift the visible region against the rows.
  auto toTop = [&] {
    const engine::Vector3 local = go.GetLocalPosition();
    go.SetLocalPosition({local.x, 0, local.z});
    panel->SetClipOffset({0, 0});
  };
  if (rows <= 0) {
    go.SetActive(false);
    return;
  }
  if (rows <= 3) {
    if (view) view->SetDragEnabled(false);
    toTop();
    go.SetActive(true);
    return;
  }
  if (!posReset) return;
  if (view) {
    // A spring still running would go on moving the list after it was put at the top, so it is
    // stopped first.
    view->DisableSpring();
    view->SetDragEnabled(true);
  }
  toTop();
  go.SetActive(true);
}

void TaskWnd::TaskList::Clear() {
  mTasksInfos.clear();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

// --- the day panel ---

void TaskWnd::DayTaskPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* week = Under(root, "WeekReward");
  if (engine::GameObject* tips = week ? Panel::FindChildObj("Tips", week, false) : nullptr)
    if (auto* l = Own<widgets::UILabel>(tips)) l->SetText(ZR_StringCfgManager::Instance().GetContent(172).value_or(""));
  engine::GameObject* weekUp = week ? Panel::FindChildObj("UpPanel", week, false) : nullptr;
  mResetDepth[0].Reset(Own<widgets::UIPanel>(weekUp));
  engine::GameObject* cur = Under(week, "CurLiveness");
  SetLabelText(cur, "Tips", 184);
  mCurWeekLiveness.Reset(Under<widgets::UILabel>(cur, "Value"));
  for (int k = 0; k < 2; ++k) {
    const std::string name = "Reward" + std::to_string(k + 1);
    engine::GameObject* base = week ? Panel::FindChildObj(name, week, false) : nullptr;
    engine::GameObject* click = Under(weekUp, name);
    mWeekChestsInfos[static_cast<std::size_t>(k)].Init(base, click, true);
    // The slot is read at click time, so the message carries the chest ID from the latest refresh.
    // The clicked node's screen position goes along as arg3.
    mWnd.SetupClickButton(
        [this, k](engine::GameObject& go) {
          mWnd.Send(BUTTON_DAYTASK_CHESTITEM, mWeekChestsInfos[static_cast<std::size_t>(k)].mChestsID,
                    ScreenPosition(&go));
        },
        click, true);
  }
  engine::GameObject* right = Under(root, "Right");
  engine::GameObject* dayReward = Under(right, "DayReward");
  mDayChestsBar.Reset(Under<widgets::UIProgressBar>(dayReward, "Bar"));
  engine::GameObject* dayUp = dayReward ? Panel::FindChildObj("UpPanel", dayReward, false) : nullptr;
  mResetDepth[1].Reset(Own<widgets::UIPanel>(dayUp));
  SetLabelText(Under(dayUp, "Tips"), "Label", 173);
  for (int k = 0; k < 4; ++k) {
    const std::string name = "Item" + std::to_string(k);
    // The same item name is looked up twice, once from DayReward for the base node and once from
    // UpPanel for the clickable one.
    engine::GameObject* base = dayReward ? Panel::FindChildObj(name, dayReward, false) : nullptr;
    engine::GameObject* click = Under(dayUp, name);
    mDayChestsInfos[static_cast<std::size_t>(k)].Init(base, click, false);
    mWnd.SetupClickButton(
        [this, k](engine::GameObject& go) {
          mWnd.Send(BUTTON_DAYTASK_CHESTITEM, mDayChestsInfos[static_cast<std::size_t>(k)].mChestsID,
                    ScreenPosition(&go));
        },
        click, true);
  }
  engine::GameObject* tasks = Under(right, "Tasks");
  mList.Init(&mWnd, tasks, DAY_ROW_PITCH, false);
  // Copies the reference that mList.Init has just filled, so it has to come after that call.
  // OnShow in the window uses it to sort the list.
  mResetDepth[2] = mList.mScrollViewPanel;
  // Only the template row gets its button texts. Further rows are cloned from it later and carry
  // the texts with them, so this must happen before the first refresh asks for more rows.
  if (!mList.mTasksInfos.empty()) {
    engine::GameObject* row = mList.mTasksInfos.front()->mGo.Get();
    SetLabelText(Under(row, "GotoBtn"), "Label", 174);
    SetLabelText(Under(row, "GetBtn"), "Label", 175);
    SetLabelText(Under(row, "Finished"), "Label", 176);
  }
  engine::GameObject* ok = right ? Panel::FindChildObj("BtnOk", right, false) : nullptr;
  mBtnOk.Reset(ok);
  // Passes true for always, so this button sends whatever mStatu is, unlike the row buttons.
  mWnd.SetupClickButton([this](engine::GameObject&) { mWnd.Send(BUTTON_DAYTASK_FASTGET, 0, {}, true); }, ok, true);
  mBtnOkDisable.Reset(right ? Panel::FindChildObj("BtnOkDisable", right, false) : nullptr);
}

void TaskWnd::DayTaskPanel::OnDestroy() {
  mDayChestsBar.Reset();
  for (ChestsInfo& c : mDayChestsInfos) c = ChestsInfo{};
  for (ChestsInfo& c : mWeekChestsInfos) c = ChestsInfo{};
  mCurWeekLiveness.Reset();
  mList.Clear();
  mBtnOk.Reset();
  mBtnOkDisable.Reset();
  for (auto& p : mResetDepth) p.Reset();
}

// Hides what the last showing left behind until new data arrives. The list returns through Place,
// which with four or more rows activates it only when posReset is set, so the first task update
// after this needs mPosReset.
void TaskWnd::DayTaskPanel::OnShow() {
  SetActive(mBtnOk, false);
  SetActive(mBtnOkDisable, false);
  if (widgets::UIPanel* p = mList.mScrollViewPanel.Get()) p->GetGameObject().SetActive(false);
}

// Asks the controller instead of the message, since a day, week or task section alone does not
// tell whether anything else can be claimed. Exactly one of the two buttons is shown.
void TaskWnd::DayTaskPanel::RefreshBtnOk() {
  const bool can = TaskWndController::IsDayTaskCanGet();
  SetActive(mBtnOk, can);
  SetActive(mBtnOkDisable, !can);
}

// Each flagged section is applied on its own, and sections without a flag keep what they show. A
// message of another type, or none, is ignored.
void TaskWnd::DayTaskPanel::OnRefresh() {
  auto* msg = dynamic_cast<TaskWndUpdateMsg::DayTaskPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  const int d = mWnd.depth() * 100;
  if (msg->updateDayChests) {
    if (widgets::UIProgressBar* bar = mDayChestsBar.Get()) bar->SetValue(Ratio(msg->mCurLiveNess, msg->mMaxLiveness));
    // Takes the smaller of the stated count and the real length, so leftover entries past the
    // count are not drawn and the index stays in range.
    const int n = std::min<int>(msg->mChestsInfoNum, static_cast<int>(msg->mChestsInfos.size()));
    for (int k = 0; k < 4; ++k) {
      ChestsInfo& slot = mDayChestsInfos[static_cast<std::size_t>(k)];
      if (k >= n) {
        slot.Set(nullptr, d);
        continue;
      }
      const TaskWndUpdateMsg::DayTaskPanelChestsInfo& info = msg->mChestsInfos[static_cast<std::size_t>(k)];
      // Places the chest at its share of the bar: one that needs 50 of 100 sits half of CHEST_SPAN
      // to the right of CHEST_LEFT. A maximum of 0 puts all chests at the left end and avoids
      // dividing by zero.
      const float x = msg->mMaxLiveness == 0
                          ? CHEST_LEFT
                          : static_cast<float>(info.LiveNess) * CHEST_SPAN / static_cast<float>(msg->mMaxLiveness) +
                                CHEST_LEFT;
      // The base node and the clickable node are separate objects, so both get the same x. Their
      // own y and z are kept.
      for (engine::GameObject* go : {slot.mGo.Get(), slot.mGo2.Get()}) {
        if (!go) continue;
        const engine::Vector3 p = go->GetLocalPosition();
        go->SetLocalPosition({x, p.y, p.z});
      }
      slot.Set(&info, d);
    }
    RefreshBtnOk();
  }
  if (msg->updateTasks) {
    const int n = std::min<int>(msg->mTasksInfoNum, static_cast<int>(msg->mTasksInfos.size()));
    // Counts the rows really drawn, which can be fewer than n when Row has no template to clone.
    // Hiding and placing both go by this number.
    int shown = 0;
    for (int k = 0; k < n; ++k) {
      TasksInfo* row = mList.Row(k);
      if (!row) break;
      row->SetDay(&msg->mTasksInfos[static_cast<std::size_t>(k)]);
      ++shown;
    }
    RefreshBtnOk();
    // Rows are kept for reuse, so a shorter list must hide the rest: with seven rows in the pool
    // and five tasks, rows 5 and 6 are switched off.
    for (std::size_t k = static_cast<std::size_t>(shown); k < mList.mTasksInfos.size(); ++k)
      mList.mTasksInfos[k]->SetDay(nullptr);
    mList.Place(shown, msg->mPosReset);
  }
  // The week chests read the same mChestsInfos and mCurLiveNess fields as the day chests, so one
  // message can carry the data of only one of the two sets.
  if (msg->updateWeekChests) {
    SetText(mCurWeekLiveness, engine::StringFormat::Format("X{0}", msg->mCurLiveNess));
    const int n = std::min<int>(msg->mChestsInfoNum, static_cast<int>(msg->mChestsInfos.size()));
    for (int k = 0; k < 2; ++k)
      mWeekChestsInfos[static_cast<std::size_t>(k)].Set(k < n ? &msg->mChestsInfos[static_cast<std::size_t>(k)] : nullptr,
                                                        d);
    RefreshBtnOk();
  }
}

// --- the main panel ---

std::string TaskWnd::MainTaskPanel::CountDownText(std::int64_t s) {
  // Splits seconds into days and a two-digit clock. For 90061 the parts are 1 day, then 01:01:01:
  // 3661 seconds remain after the day, and 61 after the full hours.
  return engine::StringFormat::Format("ရက္ {0} {1:D2}:{2:D2}:{3:D2}", s / 86400, (s % 86400) / 3600, (s % 3600) / 60,
                                      s % 60);
}

void TaskWnd::MainTaskPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* left = Under(root, "Left");
  mTotalNum.Reset(Under<widgets::UILabel>(left, "TotalNum"));
  mPriceValue.Reset(Under<widgets::UILabel>(left, "PriceValue"));
  if (auto* l = Under<widgets::UILabel>(left, "Label1")) l->SetText(ZR_StringCfgManager::Instance().GetContent(177).value_or(""));
  if (auto* l = Under<widgets::UILabel>(left, "Label2")) l->SetText(ZR_StringCfgManager::Instance().GetContent(178).value_or(""));
  engine::GameObject* get = left ? Panel::FindChildObj("GetBtn", left, false) : nullptr;
  SetLabelText(get, "Label", 180);
  mWnd.SetupClickButton([this](engine::GameObject&) { mWnd.Send(BUTTON_MAINTASK_GET); }, get, true);
  mWnd.SetupClickButton(
      [](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(RULE_TIPS_TYPE, nullptr); },
      Under(left, "RuleBtn"), true);
  mShowCountDownTime.Reset(Under<widgets::UILabel>(Under(left, "ShowCountDown"), "CountTime"));
  engine::GameObject* right = Under(root, "Right");
  engine::GameObject* sheetPanel = Under(right, "SheetPanel");
  mResetDepth[1].Reset(Own<widgets::UIPanel>(sheetPanel));
  engine::GameObject* tabs = Under(sheetPanel, "AniObj");
  for (int k = 0; k < STAGE_TABS; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    engine::GameObject* sheet = Under(tabs, "Sheet" + std::to_string(k + 1));
    mSheetObjs[i].Reset(sheet);
    engine::GameObject* btn = Under(sheet, "SheetBtn");
    mSheetBtns[i].Reset(btn);
    // The armature sits on the button's first child, so the child count is checked before it is
    // fetched.
    engine::GameObject* first = btn && btn->GetChildCount() > 0 ? btn->GetChild(0) : nullptr;
    mSheetCartoons[i].Reset(Own<engine::Armature>(first));
    mSheetCartoonMats[i].Reset(Own<zr_mat>(btn));
    mSheetBtnsCollider[i].Reset(Own<engine::BoxCollider>(btn));
    const int tab = k + 1;
    mWnd.SetupClickButton(
        [this, tab](engine::GameObject&) {
          // Send checks the state too, but the animation does not, so the test stands before both.
          if (mWnd.mStatu != 2) return;
          mWnd.PlayAni("MainTaskSheetChange");
          mWnd.Send(BUTTON_MAINTASK_SHEET, tab);
        },
        btn, true);
  }
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* point = Under(tabs, "Point" + std::to_string(k + 1));
    mPointObjs[static_cast<std::size_t>(k)].Reset(point);
    mPointOpenFlags[static_cast<std::size_t>(k)].Reset(Under(point, "OpenFlag"));
  }
  engine::GameObject* selectPanel = Under(sheetPanel, "SheetSelectPanel");
  mResetDepth[2].Reset(Own<widgets::UIPanel>(selectPanel));
  mSheetSelectedObj.Reset(Under(selectPanel, "Selected"));
  mList.Init(&mWnd, Under(right, "Tasks"), MAIN_ROW_PITCH, true);
  mResetDepth[0] = mList.mScrollViewPanel;
  if (!mList.mTasksInfos.empty()) {
    engine::GameObject* row = mList.mTasksInfos.front()->mGo.Get();
    SetLabelText(Under(row, "GotoBtn"), "Label", 181);
    SetLabelText(Under(row, "GetBtn"), "Label", 182);
    SetLabelText(Under(row, "Finished"), "Label", 183);
  }
  engine::GameObject* ok = right ? Panel::FindChildObj("BtnOk", right, false) : nullptr;
  mBtnOk.Reset(ok);
  mWnd.SetupClickButton([this](engine::GameObject&) { mWnd.Send(BUTTON_MAINTASK_FASTGET); }, ok, true);
  mBtnOkDisable.Reset(right ? Panel::FindChildObj("BtnOkDisable", right, false) : nullptr);
}

void TaskWnd::MainTaskPanel::OnDestroy() {
  for (auto& r : mSheetObjs) r.Reset();
  for (auto& r : mSheetBtns) r.Reset();
  for (auto& r : mSheetCartoons) r.Reset();
  for (auto& r : mSheetCartoonMats) r.Reset();
  for (auto& r : mSheetBtnsCollider) r.Reset();
  for (auto& r : mPointObjs) r.Reset();
  for (auto& r : mPointOpenFlags) r.Reset();
  for (auto& r : mResetDepth) r.Reset();
  mTotalNum.Reset();
  mPriceValue.Reset();
  mList.Clear();
  mSheetSelectedObj.Reset();
  mBtnOk.Reset();
  mBtnOkDisable.Reset();
  mShowCountDownTime.Reset();
}

void TaskWnd::MainTaskPanel::OnShow() {
  // The tabs cannot be clicked and their animations stand still until a sheet update arrives,
  // which sets the colliders and the speeds again.
  for (auto& c : mSheetBtnsCollider)
    if (engine::BoxCollider* col = c.Get()) col->SetEnabled(false);
  for (auto& a : mSheetCartoons)
    if (engine::Armature* arm = a.Get()) arm->SetTimeScale(0);
  SetActive(mSheetSelectedObj, false);
  SetActive(mBtnOk, false);
  SetActive(mBtnOkDisable, false);
  if (widgets::UIPanel* p = mList.mScrollViewPanel.Get()) p->GetGameObject().SetActive(false);
  const PlayerData* data = PlayerDataGLOBAL::mPlayerData.get();
  const ZR_ConstantConfig* constants =
      ZR_ConstantConfigManager::Instance().HasConst() ? ZR_ConstantConfigManager::Instance().Const() : nullptr;
  const std::int64_t days = constants ? constants->MainTaskShowDay : 0;
  // The division by 1000 turns milliseconds into the seconds used below. With MainTaskShowDay 7
  // and a registration two days ago, 604800 - 172800 leaves 432000 seconds, or five days. A period
  // that has passed is clamped to 0.
  const std::int64_t since =
      (PlayerDataGLOBAL::ServerTimeStamp() - (data ? data->mRoleBaseData.lRegisterTime : 0)) / 1000;
  mShowCountDownLessSecond = std::max<std::int64_t>(0, days * 86400 - since);
  // Despite its name this holds the time when the next tick is due, not that of the last one.
  mShowCountDownLastTickTime = RealNow() + 1;
  SetText(mShowCountDownTime, CountDownText(mShowCountDownLessSecond));
}

// Takes off one second per due tick and moves the due time on. At 0 it stops, so the label stays
// at zero and the value never turns negative.
void TaskWnd::MainTaskPanel::OnUpdate() {
  if (mShowCountDownLessSecond < 1 || RealNow() < mShowCountDownLastTickTime) return;
  mShowCountDownLastTickTime = RealNow() + 1;
  mShowCountDownLessSecond -= 1;
  SetText(mShowCountDownTime, CountDownText(mShowCountDownLessSecond));
}

void TaskWnd::MainTaskPanel::OnRefresh() {
  auto* msg = dynamic_cast<TaskWndUpdateMsg::MainTaskPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateBaseInfo) {
    SetText(mTotalNum, msg->mTotalNum);
    SetText(mPriceValue, msg->mPriceValue);
  }
  if (msg->updateSheet) {
    for (int k = 1; k <= STAGE_TABS; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      const bool selected = k == msg->mSheet;
      // The selected tab loses its collider, so it cannot be chosen again, while the others become
      // clickable.
      if (engine::BoxCollider* col = mSheetBtnsCollider[i].Get()) col->SetEnabled(!selected);
      if (zr_mat* mat = mSheetCartoonMats[i].Get())
        if (mat->Mat) mat->Mat->color = msg->mOpenedSheed >= k ? mSheetCartoonMatOpenColor : mSheetCartoonMatCloseColor;
      if (engine::GameObject* btn = mSheetBtns[i].Get()) {
        const float s = selected ? 1.2f : 1.0f;
        btn->SetLocalScale({s, s, s});
      }
      if (engine::Armature* arm = mSheetCartoons[i].Get()) arm->SetTimeScale(selected ? 1 : 0.3);
      // The first tab has no point before it, so tab k uses flag k - 2: with mOpenedSheed 3, tabs
      // 2 and 3 switch on flags 0 and 1.
      if (k >= 2) SetActive(mPointOpenFlags[static_cast<std::size_t>(k - 2)], msg->mOpenedSheed >= k);
    }
    // The range is checked before mSheet - 1 is used as an index. A value outside it leaves the
    // marker as it was.
    if (msg->mSheet >= 1 && msg->mSheet <= STAGE_TABS)
      if (engine::GameObject* marker = mSheetSelectedObj.Get())
        if (engine::GameObject* tab = mSheetObjs[static_cast<std::size_t>(msg->mSheet - 1)].Get()) {
          marker->SetLocalPosition(tab->GetLocalPosition());
          marker->SetActive(true);
        }
  }
  if (msg->updateTasks) {
    const int n = std::min<int>(msg->mTasksInfoNum, static_cast<int>(msg->mTasksInfos.size()));
    int shown = 0;
    bool any = false;
    for (int k = 0; k < n; ++k) {
      TasksInfo* row = mList.Row(k);
      if (!row) break;
      const TaskWndUpdateMsg::MainTaskPanelTasksInfo& info = msg->mTasksInfos[static_cast<std::size_t>(k)];
      row->SetMain(&info);
      any = any || info.mCanGetFlag;
      ++shown;
    }
    SetActive(mBtnOk, any);
    SetActive(mBtnOkDisable, !any);
    for (std::size_t k = static_cast<std::size_t>(shown); k < mList.mTasksInfos.size(); ++k)
      mList.mTasksInfos[k]->SetMain(nullptr);
    mList.Place(shown, msg->mPosReset);
  }
}

// --- the window ---

TaskWnd::TaskWnd() : Window("TaskWnd", EWindowId::TaskWnd) {
  SetLayer(WINDOW_LAYER);
  // The major ID is set once here, and Send fills in only the other fields.
  mNotifyMsg.major = MSG;
  AddPanel(DAYTASK_PANEL_ID, &mDayTaskPanel);
  AddPanel(MAINTASK_PANEL_ID, &mMainTaskPanel);
}

// Gives the node's position through the chest layer's camera. Without a camera the world position
// is returned unconverted, and a null node gives a default vector.
engine::Vector3 TaskWnd::ScreenPosition(engine::GameObject* go) {
  if (!go) return {};
  engine::Camera* camera = WindowManager::Instance().WndCamera(CHEST_CAMERA_LAYER);
  return camera ? camera->WorldToScreenPoint(go->GetPosition()) : go->GetPosition();
}

// Drops the message unless mStatu is 2 or always is set. One message object is reused for each
// send, so a receiver must not keep the pointer. arg3 is overwritten each time, so an old chest
// position cannot travel with a later command.
void TaskWnd::Send(int cmd, int arg1, std::any arg3, bool always) {
  if (!always && mStatu != 2) return;
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg3 = std::move(arg3);
  SendMessage(&mNotifyMsg);
}

void TaskWnd::PlayAni(const char* state) {
  if (engine::Animator* a = mWndAniCon.Get()) a->Play(state);
}

void TaskWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  mWndAniCon.Reset(Own<engine::Animator>(root));
  engine::GameObject* ani = root ? Panel::FindChildObj("AniObj", root, false) : nullptr;
  SetupClickButton(
      [this](engine::GameObject&) {
        if (mStatu != 2) return;
        // Leaving state 2 first makes a second click on close, and the other guarded clicks, do
        // nothing. The message itself then needs always, because Send would reject it in state 4.
        mStatu = 4;
        Send(BUTTON_START_CLOSE, 0, {}, true);
      },
      Under(ani, "CloseBtn"), true);
  for (int k = 0; k < 2; ++k) {
    SheetItem& item = mSheetItems[static_cast<std::size_t>(k)];
    engine::GameObject* go = Under(ani, "Sheet" + std::to_string(k + 1) + "Btn");
    item.mGo.Reset(go);
    item.mSheetIndex = k;
    engine::GameObject* normal = Under(go, "Normal");
    engine::GameObject* selected = Under(go, "Selected");
    item.mNormal.Reset(normal);
    item.mSelected.Reset(selected);
    item.mRedpoint1.Reset(Under(normal, "RedPoint"));
    item.mRedpoint2.Reset(Under(selected, "RedPoint"));
    const int sheet = k + 1;
    // Only the normal look is clickable, so the sheet that is already selected sends nothing.
    SetupClickButton(
        [this, sheet](engine::GameObject&) {
          if (mStatu != 2) return;
          Send(BUTTON_SHEET, sheet);
          PlayAni("SheetChange");
        },
        normal, true);
  }
  mDayTaskPanel.Init(Under(ani, "DayTaskPanel"));
  mMainTaskPanel.Init(Under(ani, "MainTaskPanel"));
}

void TaskWnd::OnDestroy() {
  mDayTaskPanel.Destroy();
  mMainTaskPanel.Destroy();
  mResetDepth1.Reset();
  mWndAniCon.Reset();
  for (SheetItem& s : mSheetItems) s = SheetItem{};
}

void TaskWnd::OnShow() {
  // Each depth step leaves a range of 100 orders, and the offsets must stay below that to keep
  // windows apart. At depth 5 the window gets 500, both lists 501, the tab panel 502, the tabs 503
  // onwards, and the selection marker one more than the last tab.
  const int d = depth() * 100;
  SetSorting(mResetDepth1, d);
  SetSorting(mDayTaskPanel.mResetDepth[0], d + 3);
  SetSorting(mDayTaskPanel.mResetDepth[1], d + 3);
  SetSorting(mDayTaskPanel.mResetDepth[2], d + 1);
  SetSorting(mMainTaskPanel.mResetDepth[0], d + 1);
  SetSorting(mMainTaskPanel.mResetDepth[1], d + 2);
  for (int k = 1; k <= STAGE_TABS; ++k)
    if (engine::Armature* a = mMainTaskPanel.mSheetCartoons[static_cast<std::size_t>(k - 1)].Get())
      a->SetSortingOrder(d + 2 + k);
  SetSorting(mMainTaskPanel.mResetDepth[2], d + STAGE_TABS + 3);
  // Neither sheet is shown yet. The first refresh with updateSheet chooses one and switches the
  // buttons on.
  for (SheetItem& s : mSheetItems) SetActive(s.mGo, false);
  mDayTaskPanel.Hide();
  mMainTaskPanel.Hide();
  mStatu = 1;
  mStatuEndTime = GameNow() + OPEN_SECONDS;
}

void TaskWnd::OnUpdate() {
  // Ends the opening state. Until then guarded clicks are dropped, even if a refresh has already
  // drawn the content.
  if (mStatu == 1 && GameNow() >= mStatuEndTime) {
    if (engine::GameObject* root = wndNode()) root->SetActive(true);
    mStatu = 2;
  }
  mMainTaskPanel.Update();
}

// The sheet is switched before the panels are refreshed, because a panel's OnShow hides its list
// and buttons. In the reverse order it would hide what the same message had just drawn.
void TaskWnd::OnRefresh() {
  auto* msg = dynamic_cast<TaskWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow()) return;
  if (msg->updateSheet) {
    SheetItem& day = mSheetItems[0];
    SheetItem& main = mSheetItems[1];
    if (msg->mMainTaskShowFlag) {
      // Any sheet other than 1 or 2 leaves the buttons and the panels as they are.
      if (msg->mSheet == 2 || msg->mSheet == 1) {
        const bool mainSheet = msg->mSheet == 2;
        day.Set(!mainSheet);
        main.Set(mainSheet);
        SetActive(day.mGo, true);
        SetActive(main.mGo, true);
        if (mainSheet) {
          mDayTaskPanel.Hide();
          mMainTaskPanel.Show();
        } else {
          mMainTaskPanel.Hide();
          mDayTaskPanel.Show();
        }
      }
    } else {
      // Without the main tasks the day sheet is forced, whatever mSheet says, and the main button
      // is hidden.
      day.Set(true);
      SetActive(day.mGo, true);
      SetActive(main.mGo, false);
      mMainTaskPanel.Hide();
      mDayTaskPanel.Show();
    }
  }
  if (msg->updateSheetRedPoint) {
    mSheetItems[0].SetRedPoint(msg->mSheet1RedPoint);
    mSheetItems[1].SetRedPoint(msg->mSheet2RedPoint);
  }
  // Both panels get their part whichever sheet was chosen. The flags inside each part decide what
  // is redrawn.
  mDayTaskPanel.Refresh(&msg->mDayTaskPanelUpdateMsg);
  mMainTaskPanel.Refresh(&msg->mMainTaskPanelUpdateMsg);
}
