/*
 * Fills a scrolling list of kill records from an update message and lays out each row. OnInit
 * binds the rows present in the layout, and OnShow hides both the list and the no-data note until
 * an answer comes. OnRefresh then sorts the records, adds rows when the records outnumber them,
 * fills them and hides the surplus. Added rows stay in mScrollItems for later refreshes until
 * OnDestroy drops them.
 */
#include "minigames/PearlGroundRecordWnd.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "player/LanguageChooseWnd.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlGroundRecordWnd);
constexpr int TEXT_HEADERS[3] = {3602, 3603, 3604};
constexpr const char* ROW_FORMAT = "Item{0}";

using panelpath::Obj;

template <class T>
T* Comp(engine::GameObject* parent, const std::string& path) {
  return panelpath::Comp<T>(parent, path);
}

}  // namespace

PearlGroundRecordWndUpdateMsg::PearlGroundRecordWndUpdateMsg() { major = MSG; }

PearlGroundRecordWnd::PearlGroundRecordWnd() : Window("PearlGroundRecordWnd", EWindowId::PearlGroundRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PearlGroundRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Obj(root, "AniObj");
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Obj(ani, "CloseBtn/CloseBtn"), true);
  for (int i = 0; i < 3; ++i) {
    const std::string text = ZR_StringCfgManager::Instance().GetContent(TEXT_HEADERS[i]).value_or("");
    panelpath::SetLabel(Comp<widgets::UILabel>(ani, "Menu/Label" + std::to_string(i + 1)), text);
  }
  engine::GameObject* viewObj = Obj(ani, "ScrollViewObj");
  engine::GameObject* view = Obj(viewObj, "ScrollView");
  mScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  mNoRankData.Reset(Obj(viewObj, "NoRankData"));
  mScrollItems.clear();
  engine::GameObject* grid = Obj(view, "Grid");
  for (int i = 1; i <= INITIAL_ROWS; ++i) {
    engine::GameObject* row = Obj(grid, engine::StringFormat::Format(ROW_FORMAT, {std::to_string(i)}));
    // Stops at the first gap, so mScrollItems[i] stands for row i + 1 without holes, as the
    // position formula in OnRefresh expects.
    if (!row) break;
    mScrollItems.push_back(std::make_unique<ItemInfo>());
    mScrollItems.back()->Init(row);
  }
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(mScrollViewPanel.Get());
}

void PearlGroundRecordWnd::OnDestroy() {
  mCloseBtn.reset();
  mScrollItems.clear();
  mScrollViewPanel.Reset();
  mScrollView.Reset();
  mNoRankData.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void PearlGroundRecordWnd::OnShow() {
  // Neither the note nor the list shows until OnRefresh knows which one applies, so rows of an
  // earlier opening are not seen.
  panelpath::SetActive(mNoRankData, false);
  ShowList(false);
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(depth() * 100 + 1);
}

void PearlGroundRecordWnd::ShowList(bool show) {
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) p->GetGameObject().SetActive(show);
}

void PearlGroundRecordWnd::OnRefresh() {
  auto* msg = dynamic_cast<PearlGroundRecordWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  // Bounds the count by the entries present: mItemNum 7 with 5 entries gives 5, and a negative
  // number gives 0. Without it the sort's end could lie outside the vector.
  const int count = std::clamp(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
  // Sorts just the leading valid entries, as those behind them may be left over from a longer
  // reply. Records with equal times keep their order.
  std::stable_sort(msg->mItemInfos.begin(), msg->mItemInfos.begin() + count,
                   [](const auto& a, const auto& b) { return a.mTime > b.mTime; });
  if (count < 1) {
    panelpath::SetActive(mNoRankData, true);
    ShowList(false);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(i) >= mScrollItems.size()) {
      engine::GameObject* first = mScrollItems.empty() ? nullptr : mScrollItems[0]->mGo.Get();
      // The fourth row is the model once four exist, else the first; with no row at all there is
      // nothing to copy and the loop ends.
      engine::GameObject* model = mScrollItems.size() >= 4 ? mScrollItems[3]->mGo.Get() : first;
      if (!first || !model) break;
      engine::GameObject& copy = engine::Instantiate(*model, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      // Measured from the first row, not the last: with rows 82 apart, the sixth record (i = 5)
      // sits 410 below it.
      const engine::Vector3 at = first->GetLocalPosition();
      copy.SetLocalPosition({at.x, at.y - ROW_HEIGHT * static_cast<float>(i), at.z});
      mScrollItems.push_back(std::make_unique<ItemInfo>());
      mScrollItems.back()->Init(&copy);
    }
    mScrollItems[static_cast<std::size_t>(i)]->Set(msg->mItemInfos[static_cast<std::size_t>(i)]);
  }
  // Rows beyond the count may still hold records of a longer list: 3 records on 5 rows hide the
  // last two.
  for (std::size_t i = static_cast<std::size_t>(count); i < mScrollItems.size(); ++i)
    panelpath::SetActive(mScrollItems[i]->mGo, false);
  panelpath::SetActive(mNoRankData, false);
  if (widgets::UIScrollView* view = mScrollView.Get()) {
    // A spring still running could move the list away from the start position set below. With 4
    // records dragging is off, with 5 it is on.
    view->DisableSpring();
    view->SetEnabled(count >= SCROLL_MIN_ROWS);
  }
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  ShowList(true);
}

std::string PearlGroundRecordWnd::TimeText(std::int64_t ms) {
  // hh: the 12-hour clock; no AM/PM mark is written.
  return engine::StringFormat::Format(TIME_FORMAT, {GLOBAL::ToServerTime(ms).ToString("yyyy.MM.dd hh:mm:ss")});
}

std::string PearlGroundRecordWnd::CountText(std::int64_t num) {
  // 999 becomes X999, while 1000 has no X added here and goes through NumToShowString.
  if (num < 1000) return engine::StringFormat::Format("X{0}", {std::to_string(num)});
  return GLOBAL::NumToShowString(num);
}

void PearlGroundRecordWnd::ItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mNickName.Reset(Comp<widgets::UILabel>(go, "NickName"));
  mTime.Reset(Comp<widgets::UILabel>(go, "Time"));
  mReward1.Reset(Obj(go, "Rewards/Item1"));
  mReward1Icon.Reset(Comp<widgets::UISprite>(mReward1.Get(), "Icon"));
  mReward1Num.Reset(Comp<widgets::UILabel>(mReward1.Get(), "ShuZi"));
  mReward2.Reset(Obj(go, "Rewards/Item2"));
  mReward2Icon.Reset(Comp<widgets::UISprite>(mReward2.Get(), "Icon"));
  mReward2Num.Reset(Comp<widgets::UILabel>(mReward2.Get(), "ShuZi"));
}

void PearlGroundRecordWnd::ItemInfo::Set(const PearlGroundRecordWndUpdateMsg::ItemInfo& info) {
  mUserID = info.mUserID;
  LanguageChooseWndController::SetNickName(info.mNickName, mNickName.Get(), true);
  panelpath::SetLabel(mTime.Get(), TimeText(info.mTime));
  // Fills one reward slot and reports whether it shows. It needs a type and a count of at least 1
  // each; otherwise the slot is hidden and its old icon and number are left as they are.
  const auto slot = [](engine::GameObject* reward, widgets::UISprite* icon, widgets::UILabel* num, int type,
                       std::int64_t count) {
    const bool shows = type >= 1 && count >= 1;
    if (shows) {
      if (icon) icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(type));
      panelpath::SetLabel(num, CountText(count));
    }
    panelpath::SetActive(reward, shows);
    return shows;
  };
  slot(mReward1.Get(), mReward1Icon.Get(), mReward1Num.Get(), info.mReward1ItemType, info.mReward1ItemNum);
  const bool second =
      slot(mReward2.Get(), mReward2Icon.Get(), mReward2Num.Get(), info.mReward2ItemType, info.mReward2ItemNum);
  if (engine::GameObject* r1 = mReward1.Get()) {
    const engine::Vector3 at = r1->GetLocalPosition();
    // With a second reward the first moves to x 0 to make room; alone it sits at 90. Both cases
    // are written on each fill, because the row may have held the other one before.
    r1->SetLocalPosition({second ? 0.0f : REWARD_ALONE_X, at.y, at.z});
    if (engine::GameObject* r2 = second ? mReward2.Get() : nullptr) {
      widgets::UILabel* num = mReward1Num.Get();
      // A number label at x 40 with a width of 60 puts the second reward at 40 + 60 + 50 = 150.
      // The width is read after slot has set the text, so it is not that of the row's previous
      // record.
      const float x = num ? num->GetGameObject().GetLocalPosition().x + static_cast<float>(num->GetWidth()) : 0.0f;
      r2->SetLocalPosition({x + REWARD_GAP, at.y, at.z});
    }
  }
  panelpath::SetActive(mGo, true);
}
