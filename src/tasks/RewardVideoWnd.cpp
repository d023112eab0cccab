/*
 * Shows up to four rewards for the next view together with the number of views left, and passes
 * button clicks on as messages. OnInit binds the layout's nodes and sets the fixed texts. Each
 * OnShow makes the content visible and fills it from the activity data held by
 * FestivalActivityWndController. A refresh message only shows or hides the content, so changed
 * rewards appear at the next OnShow.
 */
#include "tasks/RewardVideoWnd.h"

#include <algorithm>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/FestivalActivityWndController.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RewardVideoWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

RewardVideoWndUpdateMsg::RewardVideoWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// A missing node leaves its reference null, and Show skips it. The slot starts hidden until Show
// gives it a count.
void RewardVideoWnd::RewardItem::Init(engine::GameObject* go) {
  mGo.Reset(go);
  engine::GameObject* icon = go ? Panel::FindChildObj("Icon", go, true) : nullptr;
  mIcon.Reset(icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
  engine::GameObject* num = go ? Panel::FindChildObj("Num", go, true) : nullptr;
  mNum.Reset(num ? num->GetComponent<widgets::UILabel>() : nullptr);
  SetActive(go, false);
}

void RewardVideoWnd::RewardItem::Show(int itemType, std::int64_t itemNum) {
  if (itemNum < 1) {
    SetActive(mGo.Get(), false);
    return;
  }
  // Icon and count are set before the slot is activated, so it doesn't appear with the content of
  // an earlier fill.
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  if (widgets::UILabel* l = mNum.Get()) l->SetTextFormat("[/b]X{0}[-]", itemNum);
  SetActive(mGo.Get(), true);
}

void RewardVideoWnd::RewardItem::Destroy() {
  mGo.Reset();
  mIcon.Reset();
  mNum.Reset();
}

RewardVideoWnd::RewardVideoWnd() : Window("RewardVideoWnd", EWindowId::RewardVideoWnd) {
  SetLayer(WINDOW_LAYER);
  // The controller registers its handler under this same id. Both buttons share the message, so
  // each click sets cmd just before sending.
  mNotifyMsg.major = MSG;
}

void RewardVideoWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove");
  mAniMove.Reset(ani);
  mCloseButton = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      ani ? Child("CloseBtn", ani) : nullptr, true);
  engine::GameObject* get = ani ? Child("GetBtn", ani) : nullptr;
  mGetButton = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_GET;
        SendMessage(&mNotifyMsg);
      },
      get, true);
  // The nodes are numbered from 1 and the array from 0, so "Item1" is slot 0.
  for (int k = 0; k < 4; ++k)
    mRewardItems[static_cast<std::size_t>(k)].Init(ani ? Child("Item" + std::to_string(k + 1), ani, false) : nullptr);
  mLessCount.Reset(ani ? Control<widgets::UILabel>("LessCount", ani) : nullptr);
  engine::GameObject* bg = ani ? Child("Background", ani, false) : nullptr;
  if (widgets::UILabel* l = bg ? Control<widgets::UILabel>("Title", bg) : nullptr) l->SetText(Text(TEXT_TITLE));
  if (engine::GameObject* tips = ani ? Child("Tips", ani, false) : nullptr)
    if (widgets::UILabel* l = tips->GetComponent<widgets::UILabel>()) l->SetText(Text(TEXT_TIPS));
  if (widgets::UILabel* l = get ? Control<widgets::UILabel>("Label", get) : nullptr) l->SetText(Text(TEXT_GET));
}

// Releases what OnInit bound, the two buttons included.
void RewardVideoWnd::OnDestroy() {
  mAniMove.Reset();
  for (RewardItem& item : mRewardItems) item.Destroy();
  mLessCount.Reset();
  mPanel.Reset();
  mCloseButton.reset();
  mGetButton.reset();
}

void RewardVideoWnd::OnShow() {
  // The content may still be hidden from the last advert, so it is switched on at each opening.
  SetActive(mAniMove.Get(), true);
  Fill();
  // Depth is scaled by 100, which leaves room between windows: depth 3 sorts at 300 and depth 4 at
  // 400.
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(depth() * 100);
}

void RewardVideoWnd::Fill() {
  const auto& data = FestivalActivityWndController::Instance().RewardVideoActivityData();
  if (!data) return;
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  int rewarded = data->RewardedCount;
  // On a new day an activity that resets daily starts again from 0. Only the local count changes;
  // the stored data stays as it is.
  if (!GLOBAL::IsSameDay(data->LastRewardTimestamp, now) && data->IsResetEveryDay) rewarded = 0;
  // The map is keyed by view number from 1. With 5 entries and 2 rewarded, 3 views are left and
  // entry 3 is shown; with all 5 rewarded it shows entry 1 again.
  const int count = static_cast<int>(data->RewardItems.size());
  if (widgets::UILabel* l = mLessCount.Get())
    l->SetTextFormat(Text(TEXT_LESS_COUNT), SaturatingSub(count, rewarded));
  // Clears all slots first, since this view may have fewer rewards than the one shown before.
  for (RewardItem& item : mRewardItems) SetActive(item.mGo.Get(), false);
  // A number missing from the map shows no items.
  auto it = data->RewardItems.find(rewarded < count ? rewarded + 1 : 1);
  int used = 0;
  if (it != data->RewardItems.end())
    for (const RewardItemBase& r : it->second) {
      // The layout has four slots, so further rewards of the view are not shown.
      if (used >= 4) break;
      mRewardItems[static_cast<std::size_t>(used++)].Show(r.ItemType, r.ItemNum);
    }
  // Centres the used slots around x = 0 at a spacing of 170. Two rewards start at -85 and sit at
  // -85 and 85; three sit at -170, 0 and 170. At least 1 is assumed, so an empty view leaves the
  // first slot at 0.
  const int n = std::max(used, 1);
  engine::GameObject* first = mRewardItems[0].mGo.Get();
  const engine::Vector3 p = first ? first->GetLocalPosition() : engine::Vector3{};
  for (int j = 0; j < 4; ++j)
    if (engine::GameObject* go = mRewardItems[static_cast<std::size_t>(j)].mGo.Get())
      go->SetLocalPosition({static_cast<float>((1 - n) * 85 + 170 * j), p.y, p.z});
}

void RewardVideoWnd::OnRefresh() {
  auto* msg = dynamic_cast<RewardVideoWndUpdateMsg*>(refreshMsg());
  // The cast gives null for a message of another type, which is ignored just like one that arrives
  // while the window is hidden.
  if (!msg || !isShow() || !msg->update) return;
  SetActive(mAniMove.Get(), msg->mIsShowAniMove);
}
