/*
 * Builds the room window from its prefab nodes and turns clicks into messages for its controller.
 * The labels and most buttons belong to the window, while the card ring and the ranking are panels
 * that are initialised, shown, hidden and destroyed along with it. Close, enter and exchange
 * clicks go out through Send; the shop, VIP and tips buttons open their windows directly. Data
 * comes back in one update message, which OnRefresh spreads over the labels and the ranking panel.
 */
#include "grounds/MagicHuntGroundRoomWnd.h"

#include "engine/StringFormat.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "shop/ExchangeWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/UIEventListener.h"
#include "windows/PanelPath.h"

using panelpath::Obj;
using panelpath::SetText;
using panelpath::Under;

void MagicHuntGroundRoomWnd::ExchangePanel::OnInit() {
  // The lookup starts at the window's node because these buttons lie outside the panel's own node.
  engine::GameObject* font = Under(mOwner.wndNode(), "FontPanel");
  engine::GameObject* fontBtn = Obj(font, "FontMoveBtn/FontMoveBtn");
  engine::GameObject* nextBtn = Obj(font, "NextMoveBtn/NextMoveBtn");
  mButtons.clear();
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { mRing.OnClickFont(); }, fontBtn, true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { mRing.OnClickNext(); }, nextBtn, true));
  engine::GameObject* root = panelNode();
  std::vector<MagicGoldExchangeRing::ItemInfo>& cards =
      mRing.Init(Obj(root, "MoveObj"), fontBtn, Obj(font, "FontMoveBtn/FontMoveDisable"), nextBtn,
                 Obj(font, "NextMoveBtn/NextMoveDisable"));
  for (MagicGoldExchangeRing::ItemInfo& card : cards) {
    // The lambda keeps a pointer into the ring's card vector, so that vector must not grow or move
    // while the buttons live. The row is read at click time, not at setup: a card whose
    // mExchangeID has become 3 sends row 3.
    MagicGoldExchangeRing::ItemInfo* c = &card;
    card.mButton = SetupClickButton([this, c](engine::GameObject&) { OnClickExchange(c->mExchangeID); },
                                    card.mExchangeBtn.Get(), true);
  }
  mZone.Reset(Obj(root, "Zone__"));
  if (engine::GameObject* zone = mZone.Get()) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = [this](engine::GameObject&) { mRing.OnDragStart(); };
    l.mOnDragEnd = [this](engine::GameObject&) { mRing.OnDragEnd(); };
  }
}

void MagicHuntGroundRoomWnd::ExchangePanel::OnDestroy() {
  // The listener sits on the scene node and its lambdas hold this panel, so they are removed
  // before the reference to the node is dropped.
  if (engine::GameObject* zone = mZone.Get()) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = nullptr;
    l.mOnDragEnd = nullptr;
  }
  mZone.Reset();
  // The card buttons point at cards owned by the ring, so they go before the ring is destroyed.
  mButtons.clear();
  mRing.Destroy();
}

void MagicHuntGroundRoomWnd::ExchangePanel::OnClickExchange(int row) {
  // Unlike the exchange list, the room window's cards wait for the ring to rest.
  if (!mRing.IsIdle()) return;
  mOwner.Send(BUTTON_EXCHANGE, row);
}

// One message object is reused for all sends and is also handed to the ranking panel, so both
// fields are written every time; otherwise an old argument could travel with a new command.
void MagicHuntGroundRoomWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void MagicHuntGroundRoomWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* my = Obj(root, "CenterPanel/MyInfo", true);
  mMyMagicGoldNum.Reset(Under<widgets::UILabel>(Under(my, "MagicGold"), "Num"));
  engine::GameObject* token = Under(my, "MagicExchangeToken");
  engine::GameObject* count = Under(my, "MagicExchangeCount");
  mMyMagicExchangeToken.Reset(Under<widgets::UILabel>(token, "Num"));
  mMyMagicExchangeCount.Reset(Under<widgets::UILabel>(count, "Num"));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { ExchangeWndController::Instance().ShowWnd(ExchangeWnd::SheetType::Cost); },
      Under(token, "AddBtn"), true));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), nullptr, {}); },
      Under(count, "AddBtn"), true));
  engine::GameObject* font = Under(root, "FontPanel");
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); },
                                      Obj(font, "BackBtn/BackBtn", true), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_ENTER, 0); },
                                      Obj(font, "EnterBtn/EnterBtn", true), true));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(10, nullptr); },
      Obj(font, "RewardBtn/RewardBtn", true), true));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { MagicHuntExchangeCountTipsWndController::Instance().ShowWnd(); },
      Obj(font, "ExchangeCountTips/Btn", true), true));
  mExchangePanel.Init(Under(root, "ExchangePanel"));
  mToplistPanel.Init(Under(root, "ToplistPanel"));
}

void MagicHuntGroundRoomWnd::OnDestroy() {
  mButtons.clear();
  mMyMagicGoldNum.Reset();
  mMyMagicExchangeToken.Reset();
  mMyMagicExchangeCount.Reset();
  mExchangePanel.Destroy();
  mToplistPanel.Destroy();
}

void MagicHuntGroundRoomWnd::OnShow() {
  // The panels do not follow the window by themselves here: showing restarts the ring, and OnHide
  // has to mirror both calls.
  mExchangePanel.Show();
  mToplistPanel.Show();
}

void MagicHuntGroundRoomWnd::OnHide() {
  mExchangePanel.Hide();
  mToplistPanel.Hide();
}

void MagicHuntGroundRoomWnd::OnRefresh() {
  // A message of another type gives null from the cast and is ignored, as is a refresh that
  // arrives while the window is hidden.
  auto* msg = dynamic_cast<MagicHuntGroundRoomWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  // The labels change only when the sender marked the numbers as filled, so a message without them
  // leaves the old text in place.
  if (msg->updateMyInfo) {
    SetText(mMyMagicGoldNum, engine::StringFormat::Format("{0}", msg->mMyInfoMagicGold));
    SetText(mMyMagicExchangeToken, engine::StringFormat::Format("{0}", msg->mMyInfoMagicExchangeToken));
    SetText(mMyMagicExchangeCount, engine::StringFormat::Format("{0}", msg->mMyInfoMagicExchangeCount));
  }
  // The ranking record is passed on at every refresh and carries its own update flag, separate
  // from the one for the player's numbers.
  mToplistPanel.Refresh(&msg->mToplistPanelUpdateMsg);
}
