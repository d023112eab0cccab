/*
 * Shows one of six animated gift styles together with the icons and texts of the gift's three
 * rewards. OnInit looks up the controls, OnShow hides all styles and sets the drawing order, and
 * OnRefresh then picks the style and fills the items from the gift's table row. Clicks change
 * nothing here: they are sent as messages for the controller to act on.
 */
#include "vip/EasyUpGiftWnd.h"

#include <string>

#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"
#include "engine/StringFormat.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::EasyUpGiftWnd);

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

EasyUpGiftWndUpdateMsg::EasyUpGiftWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// Wraps any index into 0 ... 5. In C++ the remainder keeps the sign, hence the added 6: -1 gives
// 5, and 7 gives 1. The other armatures keep the colour they have.
void EasyUpGiftNewWndCartoonCon::Show(int index) {
  const int k = ((index % 6) + 6) % 6;
  if (engine::Armature* a = mDragonBonesMats[static_cast<std::size_t>(k)].Get())
    a->SetColor(engine::Color(1, 1, 1, 1));
}

EasyUpGiftWnd::EasyUpGiftWnd() : Window("EasyUpGiftNewWnd", EWindowId::EasyUpGiftWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Each lookup is made only if its parent was found, so a layout lacking a node leaves empty
// references, which the later methods test before use.
void EasyUpGiftWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove");
  mAniMove.Reset(ani);
  for (int k = 0; k < STYLE_COUNT; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    engine::GameObject* type = ani ? Child("Type" + std::to_string(k + 1), ani, false) : nullptr;
    mTypes[i].Reset(type);
    engine::GameObject* cartoon = type ? Child("Cartoon", type, false) : nullptr;
    mArmatures[i].Reset(cartoon ? Control<engine::Armature>(ARMATURES[k], cartoon) : nullptr);
    // The colour helper refers to the same armatures as mArmatures, so OnDestroy has to release
    // both lists.
    mCartoonCon.mDragonBonesMats[i] = mArmatures[i];
  }
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* item = ani ? Child("Item" + std::to_string(k + 1), ani) : nullptr;
    mItems[static_cast<std::size_t>(k)].mIcon.Reset(item ? Control<widgets::UISprite>("Icon", item)
                                                         : nullptr);
    mItems[static_cast<std::size_t>(k)].mTips1.Reset(item ? Control<widgets::UILabel>("Tips1", item)
                                                          : nullptr);
  }
  engine::GameObject* close = ani ? Child("CloseBtn", ani) : nullptr;
  engine::GameObject* okOuter = ani ? Child("OKBtn", ani, false) : nullptr;
  // The button sits inside an outer node of the same name; the inner one takes the click.
  engine::GameObject* ok = okOuter ? Child("OKBtn", okOuter, false) : nullptr;
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, close, true);
  mOKBtn = SetupClickButton([this](engine::GameObject&) { OnClickOK(); }, ok, true);
}

void EasyUpGiftWnd::OnDestroy() {
  mPanel.Reset();
  mAniMove.Reset();
  for (auto& t : mTypes) t.Reset();
  for (auto& a : mArmatures) a.Reset();
  for (auto& a : mCartoonCon.mDragonBonesMats) a.Reset();
  for (auto& item : mItems) {
    item.mIcon.Reset();
    item.mTips1.Reset();
  }
  mCloseBtn.reset();
  mOKBtn.reset();
}

void EasyUpGiftWnd::OnShow() {
  for (auto& t : mTypes) SetActive(t.Get(), false);
  // Each depth step spans 100 sorting orders. At depth 3 the panel draws at 300 and the armatures
  // at 301, just above it.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(base);
  for (auto& a : mArmatures)
    if (engine::Armature* arm = a.Get()) arm->SetSortingOrder(base + 1);
}

// Ignores a message of another type, a hidden window, or a message whose flag was reset.
void EasyUpGiftWnd::OnRefresh() {
  auto* msg = dynamic_cast<EasyUpGiftWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateShowTypes) return;
  // Unlike the colour helper, this comparison does not wrap: an index outside 0 ... 5 would hide
  // every style. The controller clamps the index before sending it.
  for (int k = 0; k < STYLE_COUNT; ++k)
    SetActive(mTypes[static_cast<std::size_t>(k)].Get(), k == msg->mShowIndex);
  mCartoonCon.Show(msg->mShowIndex);
  const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(msg->mGiftID);
  // The style has already switched by now; without a row the items keep their previous icons and
  // texts.
  if (!row) return;
  const std::pair<int, std::int64_t> rewards[3] = {{row->Reward1ItemType, row->Reward1ItemNum},
                                                   {row->Reward2ItemType, row->Reward2ItemNum},
                                                   {row->Reward3ItemType, row->Reward3ItemNum}};
  for (int k = 0; k < 3; ++k) {
    const auto& [type, num] = rewards[k];
    const Item& item = mItems[static_cast<std::size_t>(k)];
    if (widgets::UISprite* s = item.mIcon.Get())
      s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(type));
    // Name and amount are joined without a space. An item type without a name shows the amount
    // alone.
    if (widgets::UILabel* l = item.mTips1.Get())
      l->SetText(engine::StringFormat::Format(
          "{0}{1}", ZR_ItemTypeConfigManager::GetItemName(type, false, false).value_or(std::string()),
          ZR_ItemTypeConfigManager::GetNumString(type, num, false, false)));
  }
}

void EasyUpGiftWnd::OnClickClose() {
  // Sends BUTTON_STARTCLOSE rather than BUTTON_CLOSE, because the controller answers the opener
  // only on the former. The message is reused for both buttons; its major was set in the
  // constructor, so only cmd changes.
  mNotifyMsg.cmd = BUTTON_STARTCLOSE;
  SendMessage(&mNotifyMsg);
}

void EasyUpGiftWnd::OnClickOK() {
  mNotifyMsg.cmd = BUTTON_OK;
  SendMessage(&mNotifyMsg);
}
