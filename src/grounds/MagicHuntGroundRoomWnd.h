#pragma once
// The magic-hunt room window. Its update message carries the ranking panel's record.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/MagicGoldExchangeRing.h"
#include "grounds/MagicHuntToplistViews.h"
#include "widgets/UILabel.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class MagicHuntGroundRoomWndUpdateMsg : public Message {
 public:
  class ToplistPanelUpdateMsg : public Message {
   public:
    using ItemInfo = MagicHuntRankItemInfo;
    void Reset() {
      update = false;
      mItemNum = 0;
      for (ItemInfo& item : mItemInfos) item.Reset();
    }
    bool update = false;
    std::int32_t mSheet = 0;  // 1 today, 2 yesterday
    std::int32_t mMyScore = 0;
    std::int32_t mMyRank = 0;
    std::int32_t mItemNum = 0;
    std::vector<ItemInfo> mItemInfos;  // reused from fill to fill
  };
  MagicHuntGroundRoomWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicHuntGroundRoomWnd); }
  void Reset() {
    updateMyInfo = false;
    mToplistPanelUpdateMsg.Reset();
  }
  bool updateMyInfo = false;
  std::int64_t mMyInfoMagicGold = 0;
  std::int64_t mMyInfoMagicExchangeToken = 0;
  std::int64_t mMyInfoMagicExchangeCount = 0;
  ToplistPanelUpdateMsg mToplistPanelUpdateMsg;
};

class MagicHuntGroundRoomWnd : public Window, public ZR_Singleton<MagicHuntGroundRoomWnd> {
 public:
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ENTER = 3;
  static constexpr int BUTTON_EXCHANGE = 4;
  static constexpr int BUTTON_GETTOPLISTDATA = 5;
  static constexpr int EXCHANGE_PANEL_ID = 1;
  static constexpr int TOPLIST_PANEL_ID = 2;

  // The panel that holds the ring of magic-gold exchange cards ("MoveObj" with the card
  // template "Item", drag zone "Zone__"; its previous and next buttons are the window's, under
  // "FontPanel"). A card's "ExchangeBtn" sends command 4 with the card's row, only while the
  // ring rests.
  class ExchangePanel : public Panel {
   public:
    static constexpr float SLOT_WIDTH = 354;
    explicit ExchangePanel(MagicHuntGroundRoomWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // The ring restarts at row 1.
    void OnShow() override { mRing.Show(); }
    // The drag and the slide.
    void OnUpdate() override { mRing.Update(); }
    void OnClickExchange(int row);
    MagicGoldExchangeRing mRing{SLOT_WIDTH};

   private:
    MagicHuntGroundRoomWnd& mOwner;
    engine::Ref<engine::GameObject> mZone;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
  };

  class ToplistPanel : public MagicHuntToplistView {
   public:
    explicit ToplistPanel(MagicHuntGroundRoomWnd& owner) : MagicHuntToplistView(false, owner, owner.mNotifyMsg) {}
  };

  MagicHuntGroundRoomWnd()
      : Window("MagicHuntGroundRoomWnd", EWindowId::MagicHuntGroundRoomWnd), mExchangePanel(*this), mToplistPanel(*this) {
    SetLayer(1);
    mNotifyMsg.major = static_cast<int>(EGameMsg::MagicHuntGroundRoomWnd);
    AddPanel(EXCHANGE_PANEL_ID, &mExchangePanel);
    AddPanel(TOPLIST_PANEL_ID, &mToplistPanel);
  }
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override { mExchangePanel.Update(); }
  void OnRefresh() override;

  void Send(int cmd, int arg1);

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mMyMagicGoldNum;
  engine::Ref<widgets::UILabel> mMyMagicExchangeToken;
  engine::Ref<widgets::UILabel> mMyMagicExchangeCount;
  ExchangePanel mExchangePanel;
  ToplistPanel mToplistPanel;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
