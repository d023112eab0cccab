/*
 * Builds and drives two windows, the list of exchange cards and the confirmation of one row. In
 * both, OnInit finds the widgets by path and wires the buttons, OnShow sets the drawing order,
 * OnRefresh copies an update message into the labels, and OnDestroy lets the widgets go. Presses
 * that need game logic leave as mNotifyMsg for the controller. The rest stays local: the list
 * hands arrows and drags to mRing, while the confirmation changes its row and amount itself and
 * reports them only when a pay button is pressed.
 */
#include "grounds/MagicGoldExchangeWnd.h"

#include <algorithm>
#include <string>

#include "engine/Armature.h"
#include "engine/StringFormat.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "widgets/UIEventListener.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MAGIC_GOLD = static_cast<int>(EItemType::MagicGold);

// Looks on the object itself, not by path, and passes a missing object on as null, so callers can
// chain it onto a lookup that failed.
template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void SetOrder(const engine::Ref<widgets::UIPanel>& panel, int order) {
  if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(order);
}

void SetArmatureOrder(const engine::Ref<engine::GameObject>& go, int order) {
  if (engine::Armature* a = Own<engine::Armature>(go.Get())) a->SetSortingOrder(order);
}

std::string Num(std::int64_t n) { return engine::StringFormat::Format("{0}", {n}); }

// Null when the table has no such row. The confirmation also uses this to find out whether a
// neighbouring row exists.
const ZR_MagicGoldExchangeConfig* Row(int id) { return ZR_MagicGoldExchangeConfigManager::Instance().GetItem(id); }

void SetIcon(const engine::Ref<widgets::UISprite>& icon, const std::string& name) {
  if (widgets::UISprite* s = icon.Get()) s->SetSpriteName(name);
}

}  // namespace

// --- the list ---

MagicGoldExchangeWnd::MagicGoldExchangeWnd() : Window("MagicGoldExchangeWnd", EWindowId::MagicGoldExchangeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::MagicGoldExchangeWnd);
}

void MagicGoldExchangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* font = panelpath::Obj(root, "FontPanel");
  engine::GameObject* info = panelpath::Obj(font, "MyInfo");
  // One message object serves all the buttons. arg1 is written on each send, so the row id of an
  // earlier card press does not travel with a later command.
  auto send = [this](int cmd, int arg1 = 0) {
    mNotifyMsg.cmd = cmd;
    mNotifyMsg.arg1 = arg1;
    SendMessage(&mNotifyMsg);
  };
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_CLOSE); }, panelpath::Obj(font, "CloseBtn/CloseBtn"), true);
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_MAGICEXCHANGETOKENADD); },
                   panelpath::Obj(info, "MagicExchangeToken/AddBtn"), true);
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_MAGICEXCHANGECOUNTADD); },
                   panelpath::Obj(info, "MagicExchangeCount/AddBtn"), true);
  SetupClickButton([](engine::GameObject&) { MagicHuntExchangeCountTipsWndController::Instance().ShowWnd(); },
                   panelpath::Obj(info, "MagicExchangeCount/ExchangeCountTips/Btn"), true);
  mMyMagicGoldNum.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicGold/Num"));
  mMyMagicExchangeToken.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicExchangeToken/Num"));
  mMyMagicExchangeCount.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicExchangeCount/Num"));

  engine::GameObject* fontBtn = panelpath::Obj(font, "FontMoveBtn/FontMoveBtn");
  engine::GameObject* nextBtn = panelpath::Obj(font, "NextMoveBtn/NextMoveBtn");
  // The arrows go straight to the ring; the controller hears nothing of the turning.
  SetupClickButton([this](engine::GameObject&) { mRing.OnClickFont(); }, fontBtn, true);
  SetupClickButton([this](engine::GameObject&) { mRing.OnClickNext(); }, nextBtn, true);
  engine::GameObject* exchange = panelpath::Obj(root, "ExchangePanel");
  // Init has to run before the loop below, since it makes the card copies whose buttons are wired
  // there.
  std::vector<MagicGoldExchangeRing::ItemInfo>& cards =
      mRing.Init(panelpath::Obj(exchange, "MoveObj"), fontBtn, panelpath::Obj(font, "FontMoveBtn/FontMoveDisable"),
                 nextBtn, panelpath::Obj(font, "NextMoveBtn/NextMoveDisable"));
  for (MagicGoldExchangeRing::ItemInfo& card : cards) {
    // The handler keeps a pointer into the ring's vector and reads the row id at the press,
    // because a card gets new rows as the ring turns: one filled with row 1 and later with row 5
    // sends 5. The vector must therefore not grow or reallocate while these buttons live.
    MagicGoldExchangeRing::ItemInfo* c = &card;
    // The list takes a card's button while the ring slides too.
    card.mButton = SetupClickButton([send, c](engine::GameObject&) { send(BUTTON_EXCHANGE, c->mExchangeID); },
                                    card.mExchangeBtn.Get(), true);
  }
  mZone.Reset(panelpath::Obj(exchange, "Zone__"));
  // Dragging works on this zone and not on the cards. A layout without the zone still has the
  // arrows.
  if (engine::GameObject* zone = mZone.Get()) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = [this](engine::GameObject&) { mRing.OnDragStart(); };
    l.mOnDragEnd = [this](engine::GameObject&) { mRing.OnDragEnd(); };
  }

  // These panels and armatures are only collected here; OnShow gives them their orders, as those
  // depend on the window's depth at that time.
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  engine::GameObject* back = panelpath::Obj(root, "BackPanel");
  mResetDepth2.Reset(panelpath::Obj(back, "5HaiCaiLeft", true));
  mResetDepth3.Reset(panelpath::Obj(back, "5HaiCaiRight", true));
  mResetDepth4.Reset(panelpath::Obj(back, "1ZiSeShanHu", true));
  mResetDepth5.Reset(panelpath::Obj(back, "4HuangSeShanHu", true));
  engine::GameObject* centre = panelpath::Obj(root, "CenterPanel");
  mResetDepth6.Reset(Own<widgets::UIPanel>(centre));
  mResetDepth7.Reset(panelpath::Obj(centre, "2FenSeShanHu", true));
  mResetDepth8.Reset(panelpath::Obj(centre, "3HongSeShanHu", true));
  mResetDepth9.Reset(Own<widgets::UIPanel>(exchange));
  mResetDepth10.Reset(Own<widgets::UIPanel>(font));
}

void MagicGoldExchangeWnd::OnDestroy() {
  // The drag handlers capture this window, so they are taken off the listener before the zone
  // reference and the ring are let go.
  if (engine::GameObject* zone = mZone.Get()) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = nullptr;
    l.mOnDragEnd = nullptr;
  }
  mZone.Reset();
  mRing.Destroy();
  mMyMagicGoldNum.Reset();
  mMyMagicExchangeToken.Reset();
  mMyMagicExchangeCount.Reset();
  for (auto* p : {&mResetDepth1, &mResetDepth6, &mResetDepth9, &mResetDepth10}) p->Reset();
  for (auto* g : {&mResetDepth2, &mResetDepth3, &mResetDepth4, &mResetDepth5, &mResetDepth7, &mResetDepth8}) g->Reset();
}

void MagicGoldExchangeWnd::OnShow() {
  // Each step of depth is worth 100 orders. At depth 3 the parts take 300 to 310, so they stay
  // below a window at depth 4, which starts at 400. A new part needs an offset under 100 that fits
  // its place between the others.
  const int d = depth() * 100;
  SetOrder(mResetDepth1, d);
  SetArmatureOrder(mResetDepth2, d + 1);
  SetArmatureOrder(mResetDepth3, d + 2);
  SetArmatureOrder(mResetDepth4, d + 3);
  SetArmatureOrder(mResetDepth5, d + 4);
  SetOrder(mResetDepth6, d + 5);
  SetArmatureOrder(mResetDepth7, d + 6);
  SetArmatureOrder(mResetDepth8, d + 7);
  SetOrder(mResetDepth9, d + 9);
  SetOrder(mResetDepth10, d + 10);
  // Each opening starts from the first row again, wherever the ring stood before.
  mRing.Show();
}

void MagicGoldExchangeWnd::OnUpdate() { mRing.Update(); }

void MagicGoldExchangeWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const MagicGoldExchangeWndUpdateMsg*>(refreshMsg());
  // The cast gives null for a message of another type. Without the flag the numbers in the message
  // are not meant for display, so the labels keep their text.
  if (!msg || !msg->updateMyInfo) return;
  panelpath::SetText(mMyMagicGoldNum, Num(msg->mMyInfoMagicGold));
  panelpath::SetText(mMyMagicExchangeToken, Num(msg->mMyInfoMagicExchangeToken));
  panelpath::SetText(mMyMagicExchangeCount, Num(msg->mMyInfoMagicExchangeCount));
}

// --- the confirmation ---

MagicGoldExchangeSureWnd::MagicGoldExchangeSureWnd()
    : Window("MagicGoldExchangeSureWnd", EWindowId::MagicGoldExchangeSureWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::MagicGoldExchangeSureWnd);
}

void MagicGoldExchangeSureWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = panelpath::Obj(root, "AniObj");
  engine::GameObject* info = panelpath::Obj(ani, "MyInfo");
  engine::GameObject* infos = panelpath::Obj(ani, "ExchangeInfos");
  engine::GameObject* item = panelpath::Obj(infos, "Item/Obj");
  // Sets the command alone. The arguments may still hold the last exchange, but the controller
  // reads them for BUTTON_EXCHANGE only, and OnExchange fills them anew.
  auto send = [this](int cmd) {
    mNotifyMsg.cmd = cmd;
    SendMessage(&mNotifyMsg);
  };
  mWndAniCon.Reset(Own<engine::Animator>(ani));
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_CLOSE); }, panelpath::Obj(ani, "CloseBtn/CloseBtn"), true);
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_MAGICEXCHANGETOKENADD); },
                   panelpath::Obj(info, "MagicExchangeToken/AddBtn"), true);
  SetupClickButton([send](engine::GameObject&) { send(BUTTON_MAGICEXCHANGECOUNTADD); },
                   panelpath::Obj(info, "MagicExchangeCount/AddBtn"), true);
  mMyMagicGoldNum.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicGold/Num"));
  mMyMagicExchangeToken.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicExchangeToken/Num"));
  mMyMagicExchangeCount.Reset(panelpath::Comp<widgets::UILabel>(info, "MagicExchangeCount/Num"));

  mFontMoveBtn.Reset(panelpath::Obj(ani, "FontMoveBtn/FontMoveBtn"));
  mFontMoveDisable.Reset(panelpath::Obj(ani, "FontMoveBtn/FontMoveDisable"));
  mNextMoveBtn.Reset(panelpath::Obj(ani, "NextMoveBtn/NextMoveBtn"));
  mNextMoveDisable.Reset(panelpath::Obj(ani, "NextMoveBtn/NextMoveDisable"));
  SetupClickButton(
      [this](engine::GameObject&) {
        // Tested before the animation starts; otherwise the card would slide at the end of the
        // table while SetExchangeID refused the row and the old one stayed.
        if (!Row(mExchangeID - 1)) return;
        if (engine::Animator* a = mWndAniCon.Get()) a->Play("ToRight");
        SetExchangeID(mExchangeID - 1);
      },
      mFontMoveBtn.Get(), true);
  SetupClickButton(
      [this](engine::GameObject&) {
        // The mirror of the handler above: the next row comes in with the opposite animation.
        if (!Row(mExchangeID + 1)) return;
        if (engine::Animator* a = mWndAniCon.Get()) a->Play("ToLeft");
        SetExchangeID(mExchangeID + 1);
      },
      mNextMoveBtn.Get(), true);

  mReward1Icon.Reset(panelpath::Comp<widgets::UISprite>(item, "Reward1/Icon"));
  mReward1Num.Reset(panelpath::Comp<widgets::UILabel>(item, "Reward1/Num"));
  mReward2Icon.Reset(panelpath::Comp<widgets::UISprite>(item, "Reward2/Icon"));
  mReward2Num.Reset(panelpath::Comp<widgets::UILabel>(item, "Reward2/Num"));
  mExchangeCountLabel.Reset(panelpath::Comp<widgets::UILabel>(item, "ShuLiang/Num"));
  mConsusmeNumLabel.Reset(panelpath::Comp<widgets::UILabel>(item, "XiaoHao/Num"));
  SetupClickButton([this](engine::GameObject&) { OnAdd(); }, panelpath::Obj(item, "ShuLiang/AddBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnSub(); }, panelpath::Obj(item, "ShuLiang/SubBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnMax(); }, panelpath::Obj(item, "ShuLiang/MaxBtn"), true);
  // Both pay buttons share the row and the amount; they differ only in the payment kind sent
  // along.
  SetupClickButton([this](engine::GameObject&) { OnExchange(EXCHANGE_BY_COUNT); },
                   panelpath::Obj(item, "CountExchangeBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnExchange(EXCHANGE_BY_TOKEN); },
                   panelpath::Obj(item, "TokenExchangeBtn"), true);

  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  mResetDepth2.Reset(Own<widgets::UIPanel>(infos));
}

void MagicGoldExchangeSureWnd::OnDestroy() {
  mWndAniCon.Reset();
  // The references are grouped by widget type because a braced list of pointers in a range-for
  // needs a single element type.
  for (auto* l : {&mMyMagicGoldNum, &mMyMagicExchangeToken, &mMyMagicExchangeCount, &mReward1Num, &mReward2Num,
                  &mExchangeCountLabel, &mConsusmeNumLabel})
    l->Reset();
  for (auto* g : {&mFontMoveBtn, &mFontMoveDisable, &mNextMoveBtn, &mNextMoveDisable}) g->Reset();
  mReward1Icon.Reset();
  mReward2Icon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void MagicGoldExchangeSureWnd::OnShow() {
  // No row counts as shown after opening. Without this, closing on row 3 and opening on row 3
  // again would hit the early return in SetExchangeID and keep the old amount instead of going
  // back to 1.
  mExchangeID = -1;
  const int d = depth() * 100;
  SetOrder(mResetDepth1, d);
  SetOrder(mResetDepth2, d + 1);
}

void MagicGoldExchangeSureWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const MagicGoldExchangeSureWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // The two parts are independent, and one message may carry both.
  if (msg->updateMyInfo) {
    panelpath::SetText(mMyMagicGoldNum, Num(msg->mMyInfoMagicGold));
    panelpath::SetText(mMyMagicExchangeToken, Num(msg->mMyInfoMagicExchangeToken));
    panelpath::SetText(mMyMagicExchangeCount, Num(msg->mMyInfoMagicExchangeCount));
  }
  // If the message names the row already shown, SetExchangeID returns at once, so a refresh of the
  // balances does not reset the amount the player has picked.
  if (msg->updateExchangeInfo) SetExchangeID(msg->mExchangeInfoID);
}

// Switches the card to a row and sets the amount back to 1. An unknown id is logged and the row on
// display stays complete, because nothing is changed before the lookup has succeeded.
void MagicGoldExchangeSureWnd::SetExchangeID(int id) {
  if (id == mExchangeID) return;
  const ZR_MagicGoldExchangeConfig* row = Row(id);
  if (!row) {
    GLOBAL::LogError("ZR_MagicGoldExchangeConfig Not Found!exchangeID:" + std::to_string(id));
    return;
  }
  mExchangeID = id;
  // Must be set before SetExchangeCount below, which multiplies by it for the price label.
  mConsumeNumForOneCount = row->ConsumeItemNum;
  const bool prev = Row(id - 1) != nullptr;
  const bool next = Row(id + 1) != nullptr;
  // Each arrow and its disabled look are switched as opposites, so one of the two shows at either
  // end of the table.
  panelpath::SetActive(mFontMoveBtn, prev);
  panelpath::SetActive(mFontMoveDisable, !prev);
  panelpath::SetActive(mNextMoveBtn, next);
  panelpath::SetActive(mNextMoveDisable, !next);
  SetIcon(mReward1Icon, ZR_ItemTypeConfigManager::GetNormalIcon(row->Reward1ItemType));
  panelpath::SetText(mReward1Num, ZR_ItemTypeConfigManager::GetNumString(row->Reward1ItemType, row->Reward1ItemNum,
                                                                         false, false));
  SetIcon(mReward2Icon, ZR_ItemTypeConfigManager::GetNormalIcon(row->Reward2ItemType));
  panelpath::SetText(mReward2Num, ZR_ItemTypeConfigManager::GetNumString(row->Reward2ItemType, row->Reward2ItemNum,
                                                                         false, false));
  // Going at amount 1 from a row costing 50 to one costing 80, SetExchangeCount(1) would otherwise
  // see no change and the price would still read 50.
  mExchangeCount = 0;  // so the labels are written
  SetExchangeCount(1);
}

// Writes the amount and the total price together, so they cannot drift apart: 3 units at 50 show
// 150. It does not check the range; the callers pass 0 to 99, with 0 coming only from OnSub when
// nothing is affordable.
void MagicGoldExchangeSureWnd::SetExchangeCount(int count) {
  if (count == mExchangeCount) return;
  mExchangeCount = count;
  panelpath::SetText(mExchangeCountLabel, Num(mExchangeCount));
  panelpath::SetText(mConsusmeNumLabel, Num(static_cast<std::int64_t>(mExchangeCount) * mConsumeNumForOneCount));
}

int MagicGoldExchangeSureWnd::Affordable() const {
  // Guards the division below against a cost of zero, including the time before a row has been
  // set.
  if (mConsumeNumForOneCount <= 0) return 0;
  const std::int64_t a = PlayerDataGLOBAL::ItemNum(MAGIC_GOLD) / mConsumeNumForOneCount;
  // Clamped while still 64 bits wide, so a huge balance cannot overflow the int. At 50 a unit,
  // 1234 gold gives 24, and 10000 gold gives 200, cut to 99.
  return static_cast<int>(std::clamp<std::int64_t>(a, 0, MAX_EXCHANGE_COUNT));
}

// Wraps round past the upper end: with 24 affordable, 24 goes to 1. With none affordable the
// result is 1 as well, so the amount can stand above what the player can pay; the controller
// checks the balance again.
void MagicGoldExchangeSureWnd::OnAdd() {
  const int next = mExchangeCount + 1;
  SetExchangeCount(next > Affordable() ? 1 : next);
}

// Wraps the other way: with 24 affordable, 1 goes to 24. With none affordable it goes to 0, an
// amount for which the controller sends no request.
void MagicGoldExchangeSureWnd::OnSub() {
  const int next = mExchangeCount - 1;
  SetExchangeCount(next >= 1 ? next : Affordable());
}

// Picks the largest amount for one kind of payment, as an exchange cannot mix the two. Free
// exchanges come first even when tokens would allow more: with 24 affordable, 1 free and 20 tokens
// give 1, while 0 free and 20 tokens give 20. With neither, the amount is 1.
void MagicGoldExchangeSureWnd::OnMax() {
  const std::int64_t a = mConsumeNumForOneCount <= 0 ? 0 : PlayerDataGLOBAL::ItemNum(MAGIC_GOLD) / mConsumeNumForOneCount;
  const std::int64_t free = PlayerDataGLOBAL::MagicGoldExchangeFreeCount();
  const std::int64_t tokens = PlayerDataGLOBAL::ItemNum(EItemType::MagicExchangeToken);
  std::int64_t n = 1;
  if (free >= 1)
    n = std::min(free, a);
  else if (tokens >= 1)
    n = std::min(tokens, a);
  // The lower bound matters when no unit is affordable: the minimum above is then 0, and the label
  // shows 1. The upper bound applies here because the counts above are not capped.
  SetExchangeCount(static_cast<int>(std::clamp<std::int64_t>(n, 1, MAX_EXCHANGE_COUNT)));
}

// Sends the choice without checking it; the controller decides whether payment, amount and balance
// allow a request.
void MagicGoldExchangeSureWnd::OnExchange(int exchangeType) {
  mNotifyMsg.cmd = BUTTON_EXCHANGE;
  mNotifyMsg.arg1 = exchangeType;
  mNotifyMsg.arg2 = mExchangeID;
  // arg3 is read back with any_cast, which matches the exact type. It must stay std::int32_t on
  // both sides, or the controller takes the amount as 0.
  mNotifyMsg.arg3 = static_cast<std::int32_t>(mExchangeCount);
  SendMessage(&mNotifyMsg);
}
