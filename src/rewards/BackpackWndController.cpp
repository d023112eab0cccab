/*
 * Turns the player's counts and the config tables into what the backpack window shows, and the
 * window's clicks into actions. One message object, mMsg, is reused: a refresh resets it, fills
 * one part, raises that part's flag and delivers it before the next refresh starts. Deliveries and
 * button commands both pass through HandleMessage, which tells them apart by cmd. The two sheets
 * share mItemSelectedID, so it holds an item type or a cannon type depending on mSheetType. The
 * refreshes do nothing while the window is hidden, so it has to be shown first.
 */
#include "rewards/BackpackWndController.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/GameEntry.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/CannonChangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/FriendGiveItemWndController.h"
#include "vip/VIPWndController.h"

namespace {

constexpr const char* BOLD_FORMAT = "[b]{0}[-]";
constexpr int TEXT_VIP_GIVE = 517;
constexpr int TEXT_VISITOR_GIVE = 9807;
constexpr int GIVE_BY_GAME_ID = 1;

std::string Bold(const std::string& text) { return engine::StringFormat::Format(BOLD_FORMAT, text); }

// Days left as a row shows them: none for a skin without a limit, for a permanent one and for
// a negative count.
int DaysShown(const ZR_CannonTypeConfig& row) {
  if (row.CannonType == ZR_CannonTypeConfigManager::CANNONTYPE_SYSTEM || row.ValidTime < 1) return 0;
  const int days = PlayerDataGLOBAL::CannonTypeLessDay(row.CannonType);
  // Permanent is encoded as the largest 32-bit value and has to be caught before it is shown as a
  // number of days. 7 comes back as 7, -2 as 0.
  return days == std::numeric_limits<std::int32_t>::max() || days < 0 ? 0 : days;
}

// Returns slot n of a list that keeps its entries between refreshes. At most one entry is appended
// per call, so n must not exceed the current size; the callers count up from 0. A reused entry
// still holds its former values, so the caller has to write all its fields.
template <class Info>
Info& Entry(std::vector<std::shared_ptr<Info>>& list, int n) {
  if (static_cast<int>(list.size()) <= n) list.push_back(std::make_shared<Info>());
  if (!list[n]) list[n] = std::make_shared<Info>();
  return *list[n];
}

}  // namespace

BackpackWndController::BackpackWndController() : mCannonViewModule(std::make_unique<CannonViewModule>()) {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::BackpackWnd), 0);
  mWindow = &BackpackWnd::Instance();
}

bool BackpackWndController::ShownOn(SheetType sheet) const {
  return mWindow && mWindow->isShow() && mSheetType == sheet;
}

// Calls HandleMessage directly rather than through MessageManager, so the window has been handed
// the message by the time this returns.
void BackpackWndController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void BackpackWndController::ShowWnd(int selectedID, int sheet, GLOBAL::Callback callback,
                                    GLOBAL::Params params) {
  // OnClose compares this count to learn whether its callback opened the window again.
  ++mShows;
  SoundManager::Instance().PlayWndSound_Open3();
  // A sheet number other than 2, such as 0 or 5, falls back to the item sheet.
  mSheetType = sheet == static_cast<int>(SheetType::Fort) ? SheetType::Fort : SheetType::Item;
  mItemSelectedID = selectedID;
  mCallback = std::move(callback);
  mParams = std::move(params);
  mCurCannonModeId = -1;
  if (CannonViewModule* view = mCannonViewModule.get()) {
    view->Clear();
    view->Show();
  }
  mWindow->Show();
  RefreshBase();
  RefreshSheet();
}

// The preview is left as it is here, which is why OnAdd turns it off itself.
void BackpackWndController::HideWnd() {
  mCallback = nullptr;
  mParams.clear();
  mWindow->Hide();
}

void BackpackWndController::RefreshBase() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.mGoldValue = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::Gold));
  mMsg.mDiamondValue = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::Diamond));
  mMsg.updateBase = true;
  Deliver();
}

void BackpackWndController::RefreshSheet() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.mSheetType = mSheetType;
  mMsg.updateSheetChange = true;
  Deliver();
  // Both are called, but ShownOn lets through just the one for the current sheet. They reset mMsg,
  // so the sheet change has to be delivered before them.
  RefreshItemPanel();
  RefreshFortPanel(true);
}

void BackpackWndController::RefreshItemPanel() {
  if (!ShownOn(SheetType::Item)) return;
  mMsg.Reset();
  BackpackWndUpdateMsg::ItemPanelUpdateMsg& panel = mMsg.mItemPanelUpdateMsg;
  int n = 0;
  if (const auto* rows = ZR_ItemTypeConfigManager::Instance().GetAllItem()) {
    for (const ZR_ItemTypeConfig& row : *rows) {
      if (!ZR_ItemTypeConfigManager::IsShowInBackpack(&row)) continue;
      // With nothing chosen, the first listed item becomes the choice, and the details below then
      // describe it.
      if (n == 0 && mItemSelectedID == -1) mItemSelectedID = row.ItemType;
      BackpackWndUpdateMsg::ItemPanelItemInfo& info = Entry(panel.mItemInfos, n);
      info.ID = row.ItemType;
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(row.ItemType);
      info.Num = Bold(GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(row.ItemType)));
      info.Selected = n == 0;
      ++n;
    }
  }
  // The vector does not shrink: after 12 items and then 9, entries 9 to 11 still hold old data,
  // and this count marks where the valid ones end.
  panel.mItemNum = n;
  panel.updateAll = true;
  Deliver();
  // Resets the same message, item count included, so it must follow the delivery of the rows.
  RefreshItemPanelTips();
}

void BackpackWndController::RefreshItemPanelTips() {
  if (!ShownOn(SheetType::Item)) return;
  const int type = mItemSelectedID;
  mMsg.Reset();
  BackpackWndUpdateMsg::ItemPanelUpdateMsg& panel = mMsg.mItemPanelUpdateMsg;
  panel.mSelectedID = type;
  panel.mName = ZR_ItemTypeConfigManager::GetItemName(type, false, false).value_or(std::string());
  panel.mIcon = ZR_ItemTypeConfigManager::GetNormalIcon(type);
  panel.mPriceTips = ZR_ItemTypeConfigManager::GetItemPriceDesc(type, false, false).value_or(std::string());
  panel.mDesc = ZR_ItemTypeConfigManager::GetItemDesc(type, false, false).value_or(std::string());
  panel.mCanGive = ZR_ItemTypeConfigManager::CanGive(type);
  // Independent of mCanGive: a type that can be given but of which the player has 0 sets both
  // flags.
  panel.mCanGiveDisable = PlayerDataGLOBAL::ItemNum(type) < 1;
  panel.updateSelectedInfo = true;
  Deliver();
}

void BackpackWndController::RefreshFortPanel(bool resetPos) {
  if (!ShownOn(SheetType::Fort)) return;
  const int equipped = PlayerDataGLOBAL::UsingCannonType();
  mCurCannonModeId = equipped;
  if (CannonViewModule* view = mCannonViewModule.get()) view->Clear();
  mMsg.Reset();
  BackpackWndUpdateMsg::FortPanelUpdateMsg& panel = mMsg.mFortPanelUpdateMsg;
  int n = 0;
  auto add = [&](const ZR_CannonTypeConfig& row) {
    BackpackWndUpdateMsg::FortPanelItemInfo& info = Entry(panel.mItemInfos, n);
    info.ID = row.CannonType;
    info.Name = Bold(row.CannonName);
    info.Icon = ZR_CannonTypeConfigManager::GetIcon(row.CannonType);
    info.Selected = row.CannonType == equipped;
    info.EquipFlag = row.CannonType == equipped;
    info.TimeLimitDay = DaysShown(row);
    ++n;
  };
  // Cannon type 0 stands first for every player; a table without it lists the owned ones only.
  if (const ZR_CannonTypeConfig* first =
          ZR_CannonTypeConfigManager::Instance().GetItem(ZR_CannonTypeConfigManager::CANNONTYPE_SYSTEM))
    add(*first);
  if (const auto* rows = ZR_CannonTypeConfigManager::Instance().GetAllItem()) {
    // The order of the ranges is the order on the sheet: an owned type 350 stands before an owned
    // type 20. They do not overlap and leave out 0, so no row is added twice, the first one
    // included. A type between them, such as 250, is not listed.
    static constexpr int RANGES[5][2] = {{301, 400}, {401, 500}, {501, 700}, {1, 100}, {101, 200}};
    for (const auto& range : RANGES)
      for (const ZR_CannonTypeConfig& row : *rows)
        if (row.CannonType >= range[0] && row.CannonType <= range[1] &&
            PlayerDataGLOBAL::HadCannonType(row.CannonType))
          add(row);
  }
  panel.mItemNum = n;
  // Reset() leaves mResetPos alone, so it has to be written on each rebuild or the last value
  // would carry over.
  panel.mResetPos = resetPos;
  panel.updateAll = true;
  Deliver();
  RefreshFortPanelTips();
}

void BackpackWndController::RefreshFortPanelTips() {
  if (!ShownOn(SheetType::Fort)) return;
  const int equipped = PlayerDataGLOBAL::UsingCannonType();
  // The default is stored, not just used, so a later equip acts on the cannon whose details are
  // shown.
  if (mItemSelectedID == -1) mItemSelectedID = equipped;
  const ZR_CannonTypeConfig* row = ZR_CannonTypeConfigManager::Instance().GetItem(mItemSelectedID);
  // A type without a table row sends no details and starts no preview.
  if (!row) return;
  mMsg.Reset();
  BackpackWndUpdateMsg::FortPanelUpdateMsg& panel = mMsg.mFortPanelUpdateMsg;
  panel.mSelectedID = mItemSelectedID;
  panel.mName = Bold(row->CannonName);
  panel.mDesc = row->Desc;
  panel.mEquipFlag = mItemSelectedID == equipped;
  panel.updateSelectedInfo = true;
  Deliver();
  // Started for the equipped cannon as well: the sheet's refresh cleared the preview.
  if (GameEntry* main = GameEntry::Instance()) main->StartInnerTask(LoadCannonTask(mItemSelectedID));
}

// Points the shared preview at a cannon, waits a frame and then hands its texture to the window.
// It is static and takes the type by value, and the inner block ends the first reference before
// the wait, because the controller may be gone when the task resumes. Hence the instance and the
// view are looked up again afterwards.
engine::Task BackpackWndController::LoadCannonTask(int cannonType) {
  {
    BackpackWndController& self = Instance();
    if (cannonType != self.mCurCannonModeId) self.mCurCannonModeId = cannonType;
    if (CannonViewModule* view = self.mCannonViewModule.get()) view->RefreshCannon(cannonType, std::string());
  }
  co_await engine::NextFrame{};
  if (!HasInstance()) co_return;
  BackpackWndController& self = Instance();
  // The window closed, or the sheet changed, in the meantime: nothing to hand over.
  if (!self.ShownOn(SheetType::Fort)) co_return;
  self.mMsg.Reset();
  CannonViewModule* view = self.mCannonViewModule.get();
  // Without a view a null texture is delivered, still with updateModule set.
  self.mMsg.mFortPanelUpdateMsg.mTexture = view ? view->GetTexture() : nullptr;
  self.mMsg.mFortPanelUpdateMsg.updateModule = true;
  self.Deliver();
}

void BackpackWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case BackpackWnd::BUTTON_SHEET:
      OnSheet(msg->arg1);
      break;
    case BackpackWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case BackpackWnd::BUTTON_GOLDADD:
      OnAdd(static_cast<int>(ShopWndNew::SheetType::Gold));
      break;
    case BackpackWnd::BUTTON_DIAMONDADD:
      OnAdd(static_cast<int>(ShopWndNew::SheetType::Diamond));
      break;
    case BackpackWnd::BUTTON_ITEMITEM:
      // arg1 carries the item type of the tapped row; for the cannon rows below it is the cannon
      // type.
      mItemSelectedID = msg->arg1;
      RefreshItemPanelTips();
      break;
    case BackpackWnd::BUTTON_ITEMGIVE:
      OnGive();
      break;
    case BackpackWnd::BUTTON_FORTITEM:
      mItemSelectedID = msg->arg1;
      RefreshFortPanelTips();
      break;
    case BackpackWnd::BUTTON_FORTEQUIP:
      OnEquip();
      break;
    case BackpackWnd::BUTTON_FORTFIRE:
      if (CannonViewModule* view = mCannonViewModule.get()) view->CannonPlayFire();
      break;
    default:
      break;
  }
}

void BackpackWndController::OnSheet(int sheet) {
  if (sheet != static_cast<int>(SheetType::Item) && sheet != static_cast<int>(SheetType::Fort)) return;
  if (sheet == static_cast<int>(mSheetType)) return;
  SoundManager::Instance().PlayWndSound_Open3();
  mSheetType = static_cast<SheetType>(sheet);
  // An item type means nothing as a cannon type and the reverse, so the choice is dropped and the
  // new sheet picks its own default: the first item or the equipped cannon.
  mItemSelectedID = -1;
  RefreshSheet();
}

void BackpackWndController::PreviewOff() {
  if (CannonViewModule* view = mCannonViewModule.get()) {
    view->Clear();
    view->Hide();
  }
}

void BackpackWndController::OnClose() {
  // Comes before the callback: if that reopens the backpack, ShowWnd turns the preview on again
  // and it must stay on.
  PreviewOff();
  // Callback and parameters are moved to locals and the members emptied before the call. A
  // callback may run ShowWnd, which stores new ones; clearing afterwards would wipe those.
  GLOBAL::Callback callback = std::move(mCallback);
  GLOBAL::Params params = std::move(mParams);
  mCallback = nullptr;
  mParams.clear();
  // If the count is 4 here and the callback reopens the window, it is 5 afterwards and the Hide
  // below is skipped.
  const int shows = mShows;
  if (callback) {
    callback(params);
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
  // A callback that opened the backpack again keeps it open.
  if (mShows == shows) mWindow->Hide();
}

void BackpackWndController::OnAdd(int shopSheet) {
  // The shop uses the same preview, so it is switched off before the shop opens; doing it later
  // could blank what the shop has just shown. HideWnd then drops the stored callback without
  // running it.
  PreviewOff();
  ShopWndNewController::Instance().ShowWnd(static_cast<ShopWndNew::SheetType>(shopSheet), nullptr);
  HideWnd();
}

// The checks run in order and the first that fails ends the call: the type must be one that can be
// given, the player no visitor, and the VIP level high enough. The two message boxes lead on to
// the matching window if the player accepts.
void BackpackWndController::OnGive() {
  const int type = mItemSelectedID;
  if (!ZR_ItemTypeConfigManager::CanGive(type)) return;
  if (PlayerDataGLOBAL::IsVisitor(false)) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_VISITOR_GIVE,
        [](bool ok, std::shared_ptr<GLOBAL::Params>) {
          if (ok) PhoneBlindWndController::Instance().ShowWnd(nullptr);
        },
        true, nullptr);
    return;
  }
  const int vipLimit = ZR_ConstantConfigManager::Instance().Const()->GiveWarheadVIPLimit;
  // The limit itself is enough: with a limit of 3, level 2 is stopped and level 3 passes. The
  // lambda copies the number because it may run after this method has returned.
  if (PlayerDataGLOBAL::VIPLevel() < vipLimit) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_VIP_GIVE,
        [vipLimit](bool ok, std::shared_ptr<GLOBAL::Params>) {
          if (ok) VIPWndController::Instance().ShowWnd(vipLimit, nullptr, GLOBAL::Params{});
        },
        true, nullptr);
    return;
  }
  FriendGiveItemWndController::Instance().ShowWnd(0, std::string(), GIVE_BY_GAME_ID, type, nullptr);
}

void BackpackWndController::OnEquip() {
  CannonChangeWndController::Instance().OnItemEquip(mItemSelectedID);
  // Rebuilds the rows so the equip marks are read afresh, while false keeps the list where the
  // player had scrolled it.
  RefreshFortPanel(false);
}
