/*
 * Shows the novice tasks as a scrolling list and passes clicks on as messages. OnInit binds the
 * layout's single row, which doubles as the template; OnRefresh sorts the tasks, fills rows from
 * the top and clones the template when rows run out. Surplus rows are hidden and reused, so a
 * row's mID changes with the refreshes and is read at the moment of a click. OnShow puts the list
 * at the top and holds scrolling back until OnUpdate releases it.
 */
#include "tasks/NoviceTaskWnd.h"

#include <algorithm>
#include <limits>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NoviceTaskWnd);
constexpr int COST_ITEM_TYPE = 3;  // the reward's number format

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

NoviceTaskWndUpdateMsg::NoviceTaskWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

NoviceTaskWnd::NoviceTaskWnd() : Window("NoviceTaskWnd", EWindowId::NoviceTaskWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

std::string NoviceTaskWnd::GetProssContent(int conditionType, std::int64_t cur, std::int64_t target) {
  // Type 6 counts in cannon levels but shows their coin values: if level 3 is worth 50 and level 5
  // is worth 200, progress 3 of 5 reads "50/200". Progress past the target is capped, so for
  // another type 7 of 5 reads "5/5".
  if (conditionType == 6) {
    const ZR_CannonLevelConfigManager& levels = ZR_CannonLevelConfigManager::Instance();
    auto coinOf = [&levels](std::int64_t level) -> std::int64_t {
      // Checked before the narrowing cast; a level outside int counts as 0 coins instead of
      // turning into some other level.
      if (level < std::numeric_limits<int>::min() || level > std::numeric_limits<int>::max()) return 0;
      return levels.GetCoin(static_cast<int>(level));
    };
    const std::int64_t targetCoin = coinOf(target);
    return engine::StringFormat::Format("{0}/{1}", std::min(coinOf(cur), targetCoin), targetCoin);
  }
  return engine::StringFormat::Format("{0}/{1}", std::min(cur, target), target);
}

void NoviceTaskWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(ComponentOf<engine::Animator>(root));
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.clear();
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      ani ? Child("CloseBtn", ani, false) : nullptr, true));
  mAKeyToGetBtn.Reset(ani ? Child("AKeyToGetBtn", ani, false) : nullptr);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_AKEYTOGET;
        SendMessage(&mNotifyMsg);
      },
      mAKeyToGetBtn.Get(), true));
  if (engine::GameObject* tips = ani ? Child("DownTips", ani, false) : nullptr) {
    // Stays 0 without the pay row. The integer division drops the remainder, so a Price of 1250
    // shows as 12.
    std::int64_t price = 0;
    if (const ZR_PayBaseConfig* row =
            ZR_PayBaseConfigManager::Instance().GetItem(ZR_PayBaseConfigManager::PAYID_NOVICETASKGIFT_ID))
      price = row->Price / 100;
    if (widgets::UILabel* label = Control<widgets::UILabel>("DownTips", tips))
      label->SetTextFormat(Text(TEXT_DOWN_TIPS), GLOBAL::NumToShowString(price));
  }
  engine::GameObject* obj = ani ? Child("ScrollViewObj", ani, false) : nullptr;
  engine::GameObject* view = obj ? Child("ScrollView", obj, false) : nullptr;
  mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  // The same panel as mScrollViewPanel, kept twice: there for scrolling, here for its sorting
  // order.
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(view));
  mUIScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  engine::GameObject* grid = view ? Child("Grid", view, false) : nullptr;
  mScrollItems.clear();
  if (engine::GameObject* item = grid ? Child("Item", grid, false) : nullptr) {
    // Set on the template before anything is cloned from it, so the clones carry the text too.
    if (engine::GameObject* getted = Child("GettedFlag", item, false))
      if (widgets::UILabel* label = Control<widgets::UILabel>("Label", getted)) label->SetText(Text(TEXT_GETTED));
    BindRow(item);
  }
}

// Collects the row's widgets and appends them, so the index in mScrollItems follows the order of
// binding, which OnRefresh counts on. The button handlers capture no ID, as a row can show
// different tasks over time.
void NoviceTaskWnd::BindRow(engine::GameObject* row) {
  auto info = std::make_unique<ItemInfo>();
  info->mGo.Reset(row);
  info->mContent.Reset(Control<widgets::UILabel>("Content", row));
  info->mGettedFlag.Reset(Child("GettedFlag", row, false));
  info->mLockFlag.Reset(Child("LockFlag", row, false));
  info->mGotoBtn.Reset(Child("GotoBtn", row, false));
  info->mGetBtn.Reset(Child("GetBtn", row, false));
  info->mBar.Reset(Control<widgets::UIProgressBar>("Bar", row));
  info->mBarLabel.Reset(Control<widgets::UILabel>("BarLabel", row));
  engine::GameObject* reward = Child("Reward", row, false);
  info->mRewardNum.Reset(reward ? Control<widgets::UILabel>("Num", reward) : nullptr);
  info->mIcon.Reset(Control<widgets::UISprite>("Icon", row));
  mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { OnRowButton(go, BUTTON_GOTO); },
                                      info->mGotoBtn.Get(), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { OnRowButton(go, BUTTON_GET); },
                                      info->mGetBtn.Get(), true));
  mScrollItems.push_back(std::move(info));
}

void NoviceTaskWnd::OnRowButton(engine::GameObject& go, int cmd) {
  // The clicked object is matched with the rows' own buttons to find the task that row shows now.
  // Without a match nothing is sent.
  for (const auto& row : mScrollItems) {
    const engine::GameObject* button = cmd == BUTTON_GOTO ? row->mGotoBtn.Get() : row->mGetBtn.Get();
    if (button != &go) continue;
    mNotifyMsg.cmd = cmd;
    mNotifyMsg.arg1 = row->mID;
    SendMessage(&mNotifyMsg);
    return;
  }
}

void NoviceTaskWnd::OnDestroy() {
  mWndAniCon.Reset();
  mAKeyToGetBtn.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mScrollItems.clear();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mButtons.clear();
}

void NoviceTaskWnd::ResetList() {
  // Scrolling moves the panel and its clip offset together, so both return to zero; the spring is
  // stopped first, or it would go on moving the list.
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset({0, 0});
  }
}

void NoviceTaskWnd::OnShow() {
  SetActive(mAKeyToGetBtn, false);
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  ResetList();
  // Scrolling stays off until OnUpdate sees SCROLL_HOLD_SECONDS gone by in real time; it then puts
  // the list back to the top once more and turns scrolling on.
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->SetEnabled(false);
  mFlag = true;
  mFlagEndTime = engine::Time::realtimeSinceStartup() + SCROLL_HOLD_SECONDS;
}

void NoviceTaskWnd::OnUpdate() {
  if (!mFlag || engine::Time::realtimeSinceStartup() < mFlagEndTime) return;
  ResetList();
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->SetEnabled(true);
  mFlag = false;
}

void NoviceTaskWnd::OnRefresh() {
  auto* msg = dynamic_cast<NoviceTaskWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateItems) return;
  // Keeps the loop inside mItemInfos: a negative count gives 0, and a count of 10 with room for
  // eight gives 8.
  const int count = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
  std::vector<const NoviceTaskWndUpdateMsg::ItemInfo*> order;
  // Three passes sort without disturbing the order inside a group: complete but uncollected tasks
  // first, unfinished next, collected last. Collected A, unfinished B and complete C come out as
  // C, B, A.
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i < count; ++i) {
      const auto& info = msg->mItemInfos[static_cast<std::size_t>(i)];
      const bool complete = info.CurProgress >= info.TargetProgress;
      const int group = info.GettedFlag ? 2 : complete ? 0 : 1;
      if (group == pass) order.push_back(&info);
    }
  engine::GameObject* templ = mScrollItems.empty() ? nullptr : mScrollItems.front()->mGo.Get();
  int used = 0;
  for (const auto* info : order) {
    if (!templ) break;
    // Clones stay for later refreshes, so their position is set once. The third row, with used at
    // 2, lies two ROW_SPACING below the template; BindRow appends it, which makes the index below
    // valid.
    if (static_cast<std::size_t>(used) >= mScrollItems.size()) {
      engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent(), false);
      copy.SetLocalScale(templ->GetLocalScale());
      const engine::Vector3 p = templ->GetLocalPosition();
      copy.SetLocalPosition({p.x, p.y - ROW_SPACING * static_cast<float>(used), p.z});
      copy.SetName(templ->GetName() + std::to_string(used));
      BindRow(&copy);
    }
    ItemInfo& row = *mScrollItems[static_cast<std::size_t>(used++)];
    row.mID = info->ID;
    SetText(row.mContent, info->Content);
    // The casts come before the division, so 3 of 10 gives 0.3 and not 0; a target of 0 skips the
    // division and gives an empty bar.
    if (widgets::UIProgressBar* bar = row.mBar.Get())
      bar->SetValue(info->TargetProgress > 0
                        ? static_cast<float>(static_cast<double>(info->CurProgress) /
                                             static_cast<double>(info->TargetProgress))
                        : 0.0f);
    SetText(row.mBarLabel, GetProssContent(info->ConditionType, info->CurProgress, info->TargetProgress));
    SetText(row.mRewardNum, ZR_ItemTypeConfigManager::GetNumString(COST_ITEM_TYPE, info->RewardItemNum, false, false));
    if (widgets::UISprite* icon = row.mIcon.Get()) icon->SetSpriteName(info->Icon);
    const bool complete = info->CurProgress >= info->TargetProgress;
    // Exactly one of these four is on: the flag for a collected task, the get button for a
    // complete one, and for an unfinished one the goto button if it is opened or the lock if not.
    SetActive(row.mGettedFlag, info->GettedFlag);
    SetActive(row.mGetBtn, !info->GettedFlag && complete);
    SetActive(row.mGotoBtn, !info->GettedFlag && !complete && info->OpenedFlag);
    SetActive(row.mLockFlag, !info->GettedFlag && !complete && !info->OpenedFlag);
    SetActive(row.mGo, true);
  }
  // After a refresh with five tasks, one with three hides rows 3 and 4 but keeps them bound.
  for (std::size_t i = static_cast<std::size_t>(used); i < mScrollItems.size(); ++i) SetActive(mScrollItems[i]->mGo, false);
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
    if (used > 0) {
      ResetList();
      if (widgets::UIScrollView* view = mUIScrollView.Get()) view->SetEnabled(used > SCROLL_ROWS);
    }
    panel->GetGameObject().SetActive(used > 0);
  }
  if (msg->mItemMoveFlag)
    if (engine::Animator* a = mWndAniCon.Get()) a->Play(ANI_DATA_CHANGE);
  SetActive(mAKeyToGetBtn, !PlayerDataGLOBAL::IsNoviceTaskAllFinished());
}
