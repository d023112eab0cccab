/*
 * Converts rewards held as lists, maps, single items or chest slots into the slots of one reused
 * message and shows them in the popup. The ShowWnd forms reset mMsg, fill it from index 0 and hand
 * the number filled to Present. Present either runs the callback at once or keeps it, shows the
 * window and passes the message on through HandleMessage. The close command comes back through
 * HandleMessage too and ends in OnClose, which runs the kept callback. One mMsg and one mCallback
 * serve all popups, so a new popup overwrites both.
 */
#include "rewards/RewardGettedWndController.h"

#include <utility>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "rewards/RewardGettedWnd.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RewardGettedWnd);
constexpr int CANNON = static_cast<int>(EItemType::Cannon);
constexpr int GOLD = static_cast<int>(EItemType::Gold);
constexpr int MAX = RewardGettedWndUpdateMsg::ITEM_MAX;

// The low 32 bits of a count that carries a cannon type.
int CannonTypeOf(std::int64_t num) { return static_cast<int>(static_cast<std::uint32_t>(num)); }

}  // namespace

RewardGettedWndController::RewardGettedWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RewardGettedWnd::Instance();
}

// n is both the number of slots filled and the next free index. It moves only on success, so after
// a true return the new slot is at n - 1. Presented is not written here and keeps the false set by
// mMsg.Reset().
bool RewardGettedWndController::AddItem(int& n, int itemType, std::int64_t num) {
  if (n >= MAX) return false;
  auto& info = mMsg.mItemInfos[static_cast<std::size_t>(n++)];
  info.ID = itemType;
  info.IconType = RewardGettedWndUpdateMsg::ICON_ITEM;
  info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(itemType);
  info.Num = ZR_ItemTypeConfigManager::GetNumString(itemType, num, false, false);
  return true;
}

bool RewardGettedWndController::AddCannon(int& n, int cannonType) {
  if (n >= MAX) return false;
  // The lookup comes before n moves, so an unknown cannon leaves no gap and the next reward takes
  // the same index.
  const ZR_CannonTypeConfig* row = ZR_CannonTypeConfigManager::Instance().GetItem(cannonType);
  if (!row) return false;  // a cannon the table does not know takes no slot
  auto& info = mMsg.mItemInfos[static_cast<std::size_t>(n++)];
  info.ID = row->CannonType;
  info.IconType = RewardGettedWndUpdateMsg::ICON_CANNON;
  info.Icon = ZR_CannonTypeConfigManager::GetIcon(row->CannonType);
  // Reset keeps the old text, so without this a slot that last showed "X7" would show it again
  // beside the cannon.
  info.Num.clear();
  return true;
}

// Works for any element with ItemType and ItemNum. With goldMark, the entries gold 500, type 0,
// type 7 with count 0 and gold 20 give gold in slot 0, cannon 7 in slot 1 if the table knows it,
// and gold in slot 2 marked as presented; the result is 3.
template <class Item>
int RewardGettedWndController::FillList(const std::vector<Item>& itemBases, bool goldMark) {
  int n = 0;
  bool goldSeen = false;
  for (const Item& item : itemBases) {
    if (n >= MAX) break;
    if (item.ItemType <= 0 || item.ItemNum < 0) continue;
    if (item.ItemNum == 0) {
      AddCannon(n, item.ItemType);  // a count of 0 stands for the cannon of that type
    } else if (item.ItemType == CANNON) {
      AddCannon(n, CannonTypeOf(item.ItemNum));
    } else if (AddItem(n, item.ItemType, item.ItemNum) && goldMark && item.ItemType == GOLD) {
      // Reached only after AddItem took a slot, so n - 1 is that gold entry. goldSeen is still
      // false for the first one, which leaves it unmarked.
      mMsg.mItemInfos[static_cast<std::size_t>(n - 1)].Presented = goldSeen;
      goldSeen = true;
    }
  }
  return n;
}

// Returns the new slot count instead of changing n. With n = 2 and 7 days, slot 2 gets "X7" and
// the result is 3; with seven slots already taken the entry is dropped and n comes back as it was.
int RewardGettedWndController::AddAutoFire(int n, int autoFireDay) {
  if (autoFireDay <= 0 || n >= MAX) return n;
  auto& info = mMsg.mItemInfos[static_cast<std::size_t>(n)];
  info.ID = 0;
  info.IconType = RewardGettedWndUpdateMsg::ICON_ITEM;
  info.Icon = "autofire";
  info.Num = engine::StringFormat::Format("X{0}", autoFireDay);
  return n + 1;
}

// The empty case returns before mMsg's header fields, the sound, the kept callback or the window
// are touched.
void RewardGettedWndController::Present(int n, bool mask, bool restart, GLOBAL::Callback callback) {
  if (n <= 0) {
    if (callback) callback(GLOBAL::Params{});
    return;
  }
  mMsg.mItemInfoNum = n;
  mMsg.mMaskFlag = mask;
  mMsg.updateWnd = true;
  SoundManager::Instance().PlayWndSound_Open4();
  // Replaces the callback of a popup that is still up, without running that one.
  mCallback = std::move(callback);
  if (restart) mWindow->Hide();
  mWindow->Show();
  if (!mWindow->isShow()) {
    // No layout to show: the caller's next step must not wait for a close that never comes.
    if (GLOBAL::Callback now = mCallback) now(GLOBAL::Params{});
    return;
  }
  // HandleMessage chooses by cmd, so this must be set before the call. The call is direct, so the
  // window is handed the slots before Present returns.
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void RewardGettedWndController::ShowWnd(const std::vector<RewardItemBase>& itemBases,
                                        GLOBAL::Callback callback) {
  // Clears the presented marks of the last popup; FillList writes a mark only for gold under
  // goldMark, so an old one would otherwise stay.
  mMsg.Reset();
  Present(FillList(itemBases, false), true, true, std::move(callback));
}

void RewardGettedWndController::ShowWnd(const std::vector<ItemBase>& itemBases, GLOBAL::Callback callback) {
  mMsg.Reset();
  Present(FillList(itemBases, false), true, true, std::move(callback));
}

void RewardGettedWndController::ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay,
                                        GLOBAL::Callback callback) {
  mMsg.Reset();
  // The list is filled first, so the auto-fire entry lands behind the rewards.
  Present(AddAutoFire(FillList(itemBases, false), autoFireDay), true, true, std::move(callback));
}

// The key is the item type here and the entry's own ItemType is not read. The map runs in
// ascending key order, so the slots do too, and when more than seven qualify the highest keys are
// left out.
void RewardGettedWndController::ShowWnd(const std::map<int, RewardItemBase>& itemBases,
                                        GLOBAL::Callback callback) {
  mMsg.Reset();
  int n = 0;
  for (const auto& [key, item] : itemBases) {
    if (n >= MAX) break;
    if (key <= 0 || item.ItemNum < 0) continue;
    if (key == CANNON)
      AddCannon(n, CannonTypeOf(item.ItemNum));
    else
      AddItem(n, key, item.ItemNum);
  }
  Present(n, true, true, std::move(callback));
}

// No filter applies: a count of 0 still fills the slot, so Present gets 1 and does not take its
// empty path.
void RewardGettedWndController::ShowWnd(const RewardItemBase& itemBases, GLOBAL::Callback callback) {
  mMsg.Reset();
  int n = 0;
  AddItem(n, itemBases.ItemType, itemBases.ItemNum);
  Present(n, true, true, std::move(callback));
}

void RewardGettedWndController::ShowWnd(int itemType1, std::int64_t itemNum1, int itemType2,
                                        std::int64_t itemNum2, int itemType3, std::int64_t itemNum3,
                                        int itemType4, std::int64_t itemNum4, int itemType5,
                                        std::int64_t itemNum5, int itemType6, std::int64_t itemNum6,
                                        GLOBAL::Callback callback) {
  ShowWnd(itemType1, itemNum1, false, itemType2, itemNum2, false, itemType3, itemNum3, false, itemType4,
          itemNum4, false, itemType5, itemNum5, false, itemType6, itemNum6, false, std::move(callback));
}

void RewardGettedWndController::ShowWnd(int itemType1, std::int64_t itemNum1, bool presented1, int itemType2,
                                        std::int64_t itemNum2, bool presented2, int itemType3,
                                        std::int64_t itemNum3, bool presented3, int itemType4,
                                        std::int64_t itemNum4, bool presented4, int itemType5,
                                        std::int64_t itemNum5, bool presented5, int itemType6,
                                        std::int64_t itemNum6, bool presented6, GLOBAL::Callback callback) {
  // Like every form, it keeps the callback only when something shows: one that shows nothing
  // runs its callback at once and leaves an up popup's callback for that popup's close.
  mMsg.Reset();
  // Gathers the parallel arguments so that one loop can filter them in order.
  struct Pair {
    int type;
    std::int64_t num;
    bool presented;
  };
  const Pair pairs[6] = {{itemType1, itemNum1, presented1}, {itemType2, itemNum2, presented2},
                         {itemType3, itemNum3, presented3}, {itemType4, itemNum4, presented4},
                         {itemType5, itemNum5, presented5}, {itemType6, itemNum6, presented6}};
  int n = 0;
  for (const Pair& p : pairs) {
    if (p.type < 1 || p.num < 1) continue;
    const bool added = p.type == CANNON ? AddCannon(n, CannonTypeOf(p.num)) : AddItem(n, p.type, p.num);
    // When nothing was added, n - 1 is the previous reward's slot, or -1 before the first, so the
    // flag may be written only after a success.
    if (added) mMsg.mItemInfos[static_cast<std::size_t>(n - 1)].Presented = p.presented;
  }
  Present(n, true, false, std::move(callback));
}

void RewardGettedWndController::ShowWnd(
    const std::array<BoxOpenWndUpdateMsg::ItemInfo, BoxOpenWndUpdateMsg::ITEM_MAX>& itemInfos,
    int itemInfoNum, GLOBAL::Callback callback) {
  mMsg.Reset();
  // A negative number becomes 0, and Present then runs the callback at once.
  const int n = std::clamp(itemInfoNum, 0, BoxOpenWndUpdateMsg::ITEM_MAX);
  for (int k = 0; k < n; ++k) {
    const auto& from = itemInfos[static_cast<std::size_t>(k)];
    auto& to = mMsg.mItemInfos[static_cast<std::size_t>(k)];
    // The four display fields are copied; Presented stays false from the reset.
    to.ID = from.ID;
    to.IconType = from.IconType;
    to.Icon = from.Icon;
    to.Num = from.Num;
  }
  // No mask: the chest window's own stays the background.
  Present(n, false, false, std::move(callback));
}

void RewardGettedWndController::ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases,
                                                           int autoFireDay, bool presented,
                                                           GLOBAL::Callback callback) {
  mMsg.Reset();
  const int n = AddAutoFire(FillList(itemBases, true), autoFireDay);
  // Starts at 1, so the first entry is not marked by this loop. For gold, an item and gold,
  // presented marks slots 1 and 2, while without it only slot 2 carries the mark from FillList. An
  // auto-fire entry behind the first slot is marked as well.
  if (presented && n > 1)
    for (int k = 1; k < n; ++k) mMsg.mItemInfos[static_cast<std::size_t>(k)].Presented = true;
  Present(n, true, true, std::move(callback));
}

void RewardGettedWndController::ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases,
                                                           GLOBAL::Callback callback) {
  mMsg.Reset();
  Present(FillList(itemBases, true), true, true, std::move(callback));
}

void RewardGettedWndController::ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& itemBases,
                                                              GLOBAL::Callback callback) {
  mMsg.Reset();
  Present(FillList(itemBases, true), true, true, std::move(callback));
}

void RewardGettedWndController::HideWnd() { mWindow->Hide(); }

// Serves both directions: Present calls it with the update for the window, and the close command
// leads to the callback. Other commands are ignored.
void RewardGettedWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RewardGettedWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void RewardGettedWndController::OnClose() {
  if (!mCallback) return;
  // A ShowWnd inside the callback assigns mCallback; running a copy keeps the function alive until
  // it returns.
  GLOBAL::Callback callback = mCallback;  // the callback may show another popup
  callback(GLOBAL::Params{});
}
