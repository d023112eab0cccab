/*
 * Shows unfinished orders as a short column of rows and marks the one just collected. OnInit binds
 * the layout's single row, and Row clones more from it on demand; when a later list is shorter,
 * spare rows are hidden and kept. OnRefresh treats two independent parts of a message: the list,
 * which fills rows and lifts the cover, and the id of a collected order, which lights that row's
 * mark and leaves the cover alone. The buttons only send messages, and the Get message names no
 * order, so the choice of order lies with its receiver.
 */
#include "shop/CashPayResidualWnd.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "shop/CashPayRowPayID.h"
#include "vip/ChargeActivityWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CashPayResidualWnd);


// Passes null through, so a missing child ends as an empty label reference, which FillRow skips.
widgets::UILabel* LabelOf(engine::GameObject* go) { return go ? go->GetComponent<widgets::UILabel>() : nullptr; }

}  // namespace

CashPayResidualWndUpdateMsg::CashPayResidualWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

CashPayResidualWnd::CashPayResidualWnd() : Window("CashPayResidualWnd", EWindowId::CashPayResidualWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void CashPayResidualWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove");
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickClose(); },
                               ani ? Child("CloseBtn", ani) : nullptr, true);
  mGetBtn = SetupClickButton([this](engine::GameObject&) { OnClickGet(); }, ani ? Child("GetBtn", ani) : nullptr,
                             true);
  // Row 0 must be the layout's own item, because Row clones from it and measures positions from
  // it; a row left from before would take that place.
  mOrderInfos.clear();
  engine::GameObject* list = ani ? Child("OrderInfos", ani) : nullptr;
  if (engine::GameObject* first = list ? Child("Item", list, false) : nullptr) {
    // Rows are held by pointer, so a reference returned by Row stays valid when the vector grows.
    auto row = std::make_unique<OrderInfo>();
    row->mGo.Reset(first);
    row->mTime.Reset(LabelOf(GLOBAL::findChildObj("Time", first, true)));
    row->mShopName.Reset(LabelOf(GLOBAL::findChildObj("ShopName", first, true)));
    row->mThirdType.Reset(LabelOf(GLOBAL::findChildObj("ThirdType", first, true)));
    // The layout spells this child's name the same way; the lookup here and the one in Row must
    // match it.
    row->mGettedFlag.Reset(GLOBAL::findChildObj("GettedFlalg", first, true));
    mOrderInfos.push_back(std::move(row));
  }
  mCover.Reset(root ? Child("Cover", root, false) : nullptr);
}

void CashPayResidualWnd::OnDestroy() {
  mResetDepth1.Reset();
  mOrderInfos.clear();
  mCover.Reset();
  mCloseBtn.reset();
  mGetBtn.reset();
}

void CashPayResidualWnd::OnShow() {
  // The rows still hold the orders of the last opening, so they are covered and hidden until a new
  // list arrives.
  if (engine::GameObject* cover = mCover.Get()) cover->SetActive(true);
  for (const auto& row : mOrderInfos)
    if (engine::GameObject* go = row->mGo.Get()) go->SetActive(false);
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
}

// Needs row 0 with a living object, which OnRefresh checks before it fills anything. Missing rows
// up to index are created in order.
CashPayResidualWnd::OrderInfo& CashPayResidualWnd::Row(std::size_t index) {
  while (mOrderInfos.size() <= index) {
    engine::GameObject* first = mOrderInfos.front()->mGo.Get();
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent());
    copy.SetLocalScale(first->GetLocalScale());
    engine::Vector3 p = first->GetLocalPosition();
    // The vector's size is the index of the row being made, so the offset counts from the first
    // row: with that one at y 100, the second lies at 20 and the fifth at 100 - 4 * 80 = -220.
    p.y -= ROW_STEP_Y * static_cast<float>(mOrderInfos.size());
    copy.SetLocalPosition(p);
    auto row = std::make_unique<OrderInfo>();
    row->mGo.Reset(&copy);
    row->mTime.Reset(LabelOf(GLOBAL::findChildObj("Time", &copy, true)));
    row->mShopName.Reset(LabelOf(GLOBAL::findChildObj("ShopName", &copy, true)));
    row->mThirdType.Reset(LabelOf(GLOBAL::findChildObj("ThirdType", &copy, true)));
    row->mGettedFlag.Reset(GLOBAL::findChildObj("GettedFlalg", &copy, true));
    mOrderInfos.push_back(std::move(row));
  }
  return *mOrderInfos[index];
}

std::string CashPayResidualWnd::ThirdTypeText(int thirdType) {
  switch (thirdType) {
    case 1:
      return "WaveMoney";
    case 2:
      return "SMS";
    case 3:
      return "KBZPAY";
    default:
      return std::string();
  }
}

std::optional<std::string> CashPayResidualWnd::ShopNameText(const CashPayResidualWndUpdateMsg::OrderInf& info) {
  if (info.CashPayType == 13) {
    // The price of kind 13 comes from the charge activity, not from the order entry. It is in
    // hundredths, and the whole-number division drops any rest: 500000 gives 5000.
    const std::int64_t price = ChargeActivityWndController::Instance().GetDailyGiftPrice(info.ShopID) / 100;
    return engine::StringFormat::Format(DAILY_GIFT_NAME_FORMAT, price);
  }
  std::optional<int> payID = CashPayRowPayID(info.CashPayType, info.ShopID);
  if (!payID) return std::nullopt;
  const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(*payID);
  if (!pay) return std::nullopt;
  // An entry price of 150000 reads "1500Ks-" followed by the remark of the pay row.
  return engine::StringFormat::Format(SHOP_NAME_FORMAT, info.Price / 100, pay->Remark);
}

void CashPayResidualWnd::FillRow(OrderInfo& row, const CashPayResidualWndUpdateMsg::OrderInf& info) {
  // The order id is kept as the key by which OnRefresh later finds the row to mark.
  row.mOrderInfo = info.OrderInfo;
  if (widgets::UILabel* time = row.mTime.Get())
    time->SetText(GLOBAL::ToServerTime(info.Timestamp).ToString(TIME_FORMAT));
  if (widgets::UILabel* name = row.mShopName.Get())
    if (std::optional<std::string> text = ShopNameText(info)) name->SetText(*text);
  // The text is set even when it is empty, so a reused row does not keep the channel of its former
  // order.
  if (widgets::UILabel* channel = row.mThirdType.Get()) channel->SetText(ThirdTypeText(info.ThirdType));
  // A reused row may still show the mark of an order collected earlier.
  if (engine::GameObject* flag = row.mGettedFlag.Get()) flag->SetActive(false);
  if (engine::GameObject* go = row.mGo.Get()) go->SetActive(true);
}

void CashPayResidualWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const CashPayResidualWndUpdateMsg*>(refreshMsg());
  // Without the first row there is nothing to fill or clone, so the whole message is ignored and
  // the cover stays as it was.
  if (!msg || mOrderInfos.empty() || !mOrderInfos.front()->mGo.Get()) return;
  if (msg->update) {
    if (engine::GameObject* cover = mCover.Get()) cover->SetActive(false);
    // The stated number is limited by MAX_ROWS and by the entries present: 8 stated with 10
    // entries gives 5, with 3 entries gives 3. Clamping at 0 comes before the cast, since a
    // negative number would turn into a huge unsigned one.
    const std::size_t count = static_cast<std::size_t>(
        std::clamp(msg->mOrderInfoNum, 0, std::min<int>(MAX_ROWS, static_cast<int>(msg->mOrderInfs.size()))));
    for (std::size_t i = 0; i < count; ++i) FillRow(Row(i), msg->mOrderInfs[i]);
    // Rows beyond the new count are hidden for later use: with 4 rows and a count of 2, rows 2 and
    // 3 disappear.
    for (std::size_t i = count; i < mOrderInfos.size(); ++i)
      if (engine::GameObject* go = mOrderInfos[i]->mGo.Get()) go->SetActive(false);
  }
  // This part comes after the list part because FillRow clears the mark; a message carrying both
  // then marks the fresh row. An empty id is refused, as it would match a row that was never
  // filled.
  if (msg->updateGetSuccess && !msg->mGetSuccessOrderInfo.empty()) {
    for (const auto& row : mOrderInfos) {
      if (row->mOrderInfo != msg->mGetSuccessOrderInfo) continue;
      if (engine::GameObject* flag = row->mGettedFlag.Get()) flag->SetActive(true);
      break;
    }
  }
}

void CashPayResidualWnd::OnClickClose() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void CashPayResidualWnd::OnClickGet() {
  // The cover goes up before the message is sent. In the other order, a receiver that refreshes
  // the list at once would lift the cover first and this line would put it back for good.
  if (engine::GameObject* cover = mCover.Get()) cover->SetActive(true);
  mNotifyMsg.cmd = BUTTON_GET;
  SendMessage(&mNotifyMsg);
}
