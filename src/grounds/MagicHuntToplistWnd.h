/*
 * Declares the record that carries one sheet of the ranking and the window that shows it. The
 * window forwards show, hide, update and refresh to mView, which sends the tab requests through
 * the window's own mNotifyMsg and reads the record when it arrives.
 */
#pragma once
// The magic-hunt toplist window: today's or yesterday's places.

#include <cstdint>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/MagicHuntToplistViews.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class MagicHuntToplistWndUpdateMsg : public Message {
 public:
  struct ItemInfo : MagicHuntRankItemInfo {
    std::int64_t mAdditionScore = 0;
  };
  MagicHuntToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicHuntToplistWnd); }
  // Keeps the item vector's entries for reuse, so its size says nothing about valid places;
  // mItemNum does. Clearing update makes the view reject the record until it is filled again.
  void Reset() {
    update = false;
    mItemNum = 0;
    for (ItemInfo& item : mItemInfos) item.Reset();
  }
  bool update = false;
  std::int32_t mSheet = 0;  // 1 today, 2 yesterday
  std::int32_t mMyScore = 0;
  std::int32_t mMyRank = 0;
  std::int64_t mRankTime = 0;
  std::int32_t mItemNum = 0;
  std::vector<ItemInfo> mItemInfos;  // reused from fill to fill
};

class MagicHuntToplistWnd : public Window, public ZR_Singleton<MagicHuntToplistWnd> {
 public:
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_TIPS = 3;
  static constexpr int BUTTON_GIFT = 4;
  static constexpr int BUTTON_GETTOPLISTDATA = 5;
  static constexpr int TOPLIST_PANEL_ID = 1;

  // mView keeps references to this window and to mNotifyMsg, so the message is declared before it
  // and outlives it. AddPanel receives the address of a member, which the window itself owns.
  MagicHuntToplistWnd() : Window("MagicHuntToplistWnd", EWindowId::MagicHuntToplistWnd), mView(true, *this, mNotifyMsg) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::MagicHuntToplistWnd);
    AddPanel(TOPLIST_PANEL_ID, &mView);
  }
  // Layout: the root (UIPanel, Animator with "SheetChange") holds "AniObj" with the list view's
  // controls and "CloseBtn"/"CloseBtn", "TipsBtn", "GiftBtn"/"GiftBtn".
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override { mView.Update(); }
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  MagicHuntToplistView mView;

 private:
  void Send(int cmd, int arg1);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
