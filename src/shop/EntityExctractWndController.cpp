/*
 * Drives the delivery form from opening to the exchange reply, holding the chosen address, the
 * receiver's data and one update message that is reused for each push. Window commands and the
 * controller's own pushes both pass through HandleMessage, which either hands the message to the
 * window or calls the matching handler. ShowWnd fills the default address and shows the goods;
 * OnAddressChoose changes a level and opens the next; OnSure checks and stores the input;
 * OnSecondSureOK sends it. OnSure has to run before OnSecondSureOK, because the request is built
 * from the stored fields.
 */
#include "shop/EntityExctractWndController.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "tables/ZR_Address1Config.h"
#include "tables/ZR_Address2Config.h"
#include "tables/ZR_Address3Config.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebReplyRecord.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ExchangeWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::EntityExctractWnd);

// An id without a text gives an empty string, so callers can format the result without a check.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// The pointer form of any_cast yields null instead of throwing, so an unset argument or one of
// another type becomes an empty string. OnSure then treats it as a field not filled in.
std::string TextArg(const std::any& value) {
  const auto* text = std::any_cast<std::string>(&value);
  return text ? *text : std::string();
}

// Checks HasInstance first, so a late reply finds null once the controller is gone.
EntityExctractWndController* Self() {
  return EntityExctractWndController::HasInstance() ? &EntityExctractWndController::Instance() : nullptr;
}

}  // namespace

EntityExctractWndController::EntityExctractWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &EntityExctractWnd::Instance();
}

// Passing mAddress2ID on even when it is 0 clears the area as well, so no area is left over under
// an unset city.
void EntityExctractWndController::FirstCityOf(int address1ID) {
  const auto* cities = ZR_Address2ConfigManager::Instance().GetCollection(address1ID);
  const ZR_Address2Config* city = cities && !cities->empty() ? cities->front() : nullptr;
  mAddress2ID = city ? city->Address2ID : 0;
  mAddress2 = city ? city->Content : std::string();
  FirstAreaOf(mAddress2ID);
}

void EntityExctractWndController::FirstAreaOf(int address2ID) {
  const auto* areas =
      address2ID != 0 ? ZR_Address3ConfigManager::Instance().GetCollection(address2ID) : nullptr;
  const ZR_Address3Config* area = areas && !areas->empty() ? areas->front() : nullptr;
  mAddress3ID = area ? area->Address3ID : 0;
  mAddress3 = area ? area->Content : std::string();
}

// The callback is stored before RefreshBase because RefreshBase may close the form at once, and
// OnClose must then run this opener's callback rather than the previous one.
void EntityExctractWndController::ShowWnd(int exchangeID, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mExchangeID = exchangeID;
  mName.clear();
  mPhone.clear();
  // Province 1 with its first city and area; a level the tables lack stays empty (id 0), so
  // OK asks for it.
  const ZR_Address1Config* province = ZR_Address1ConfigManager::Instance().GetItem(1);
  mAddress1ID = province ? 1 : 0;
  mAddress1 = province ? province->Content : std::string();
  if (province) {
    FirstCityOf(1);
  } else {
    // The fields outlive a single opening, so the lower levels would otherwise keep the last
    // address.
    mAddress2ID = mAddress3ID = 0;
    mAddress2.clear();
    mAddress3.clear();
  }
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshBase();
}

void EntityExctractWndController::HideWnd() { mWindow->Hide(); }

void EntityExctractWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case EntityExctractWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case EntityExctractWnd::BUTTON_ADDRESSCHOOSE:
      OnAddressChoose(msg->arg1, msg->arg2, TextArg(msg->arg3));
      break;
    case EntityExctractWnd::BUTTON_SURE:
      OnSure(TextArg(msg->arg3), TextArg(msg->arg4), TextArg(msg->arg5));
      break;
    case EntityExctractWnd::BUTTON_SECONDSURE_OK:
      OnSecondSureOK();
      break;
    default:
      break;
  }
}

void EntityExctractWndController::RefreshBase() {
  const Http_ExchangeConfig* config = ExchangeWndController::GetHttpExchangeConfig(mExchangeID);
  // Goods that are missing or have no price close the form, which also runs the opener's callback;
  // the message is left untouched.
  if (!config || !ExchangeWndController::HasPrice(*config)) return OnClose();
  mMsg.Reset();
  const std::int64_t cost = config->ConsumeItem.ItemNum;
  mMsg.ItemID = config->ID;
  mMsg.ItemIcon = engine::StringFormat::Format("entity_{0}", config->IconType);
  mMsg.ItemName = config->Name;
  // A limit below 1 means no limit, so the label stays empty; OnSecondSureOK tests the same
  // boundary with NumLimit > 0.
  mMsg.ItemLessCount =
      config->NumLimit < 1 ? std::string() : engine::StringFormat::Format(Text(TEXT_LIMIT), config->NumLimit);
  mMsg.ItemPrice = engine::StringFormat::Format("{0}", cost);
  mMsg.ItemPriceIcon =
      engine::StringFormat::Format("entityextractwnd_consume{0}", config->ConsumeItem.ItemType);
  mMsg.ConsumeValue = engine::StringFormat::Format("[b]{0}[/b]", cost);
  // What remains after paying: with 500 held and a cost of 120 the label reads "[b]380[/b]".
  mMsg.LessValue = engine::StringFormat::Format(
      "[b]{0}[/b]", PlayerDataGLOBAL::ItemNum(config->ConsumeItem.ItemType) - cost);
  mMsg.Address1 = mAddress1;
  mMsg.Address2 = mAddress2;
  mMsg.Address3 = mAddress3;
  mMsg.updateBase = true;
  HandleMessage(&mMsg);
}

// Callers must Reset the message and fill the rows first. Reset clears updateBase, so this push
// carries the list alone, and it also zeroes the row count, so calling it after FillRows would
// lose the rows.
void EntityExctractWndController::PushChooser(int level) {
  EntityExctractWndUpdateMsg::AddressChoosePanelUpdateMsg& chooser = mMsg.mAddressChoosePanelUpdateMsg;
  chooser.mAddressType = level;
  chooser.updateItemInfos = true;
  HandleMessage(&mMsg);
}

namespace {
// Overwrites entries from the front and returns how many are valid. After 30 provinces, a list of
// 5 cities leaves 30 entries, of which 5 to 29 still hold provinces, so readers must stop at the
// returned count.
template <class Rows>
int FillRows(EntityExctractWndUpdateMsg::AddressChoosePanelUpdateMsg& chooser, const Rows& rows) {
  int count = 0;
  for (const auto& [id, content] : rows) {
    // The count rises by one per row, so a single new entry is enough to make this index valid.
    if (static_cast<int>(chooser.mItemInfos.size()) <= count) chooser.mItemInfos.emplace_back();
    chooser.mItemInfos[count].ID = id;
    chooser.mItemInfos[count].Content = content;
    ++count;
  }
  return count;
}
}  // namespace

// Copies the table into id and text pairs, the shape FillRows takes for all three levels. A
// missing table still pushes, with zero rows.
void EntityExctractWndController::RefreshAddress1ChoosePanel() {
  mMsg.Reset();
  std::vector<std::pair<int, std::string>> rows;
  if (const auto* all = ZR_Address1ConfigManager::Instance().GetAllItem())
    for (const ZR_Address1Config& row : *all) rows.emplace_back(row.Address1ID, row.Content);
  mMsg.mAddressChoosePanelUpdateMsg.mItemInfoNum = FillRows(mMsg.mAddressChoosePanelUpdateMsg, rows);
  PushChooser(1);
}

// Lists the cities under mAddress1ID, so a newly picked province must be stored before this runs.
void EntityExctractWndController::RefreshAddress2ChoosePanel() {
  mMsg.Reset();
  std::vector<std::pair<int, std::string>> rows;
  if (const auto* cities = ZR_Address2ConfigManager::Instance().GetCollection(mAddress1ID))
    for (const ZR_Address2Config* row : *cities) rows.emplace_back(row->Address2ID, row->Content);
  mMsg.mAddressChoosePanelUpdateMsg.mItemInfoNum = FillRows(mMsg.mAddressChoosePanelUpdateMsg, rows);
  PushChooser(2);
}

void EntityExctractWndController::RefreshAddress3ChoosePanel() {
  mMsg.Reset();
  std::vector<std::pair<int, std::string>> rows;
  if (const auto* areas = ZR_Address3ConfigManager::Instance().GetCollection(mAddress2ID))
    for (const ZR_Address3Config* row : *areas) rows.emplace_back(row->Address3ID, row->Content);
  mMsg.mAddressChoosePanelUpdateMsg.mItemInfoNum = FillRows(mMsg.mAddressChoosePanelUpdateMsg, rows);
  PushChooser(3);
}

// Only a changed id resets the levels below. With province 1 set, picking 7 stores 7, takes its
// first city and area and refreshes the form; picking 1 again keeps the city and area already
// chosen.
void EntityExctractWndController::OnAddressChoose(int level, int id, const std::string& content) {
  switch (level) {
    case 1:
      if (id != mAddress1ID) {
        mAddress1ID = id;
        mAddress1 = content;
        FirstCityOf(id);
        RefreshBase();
      }
      // Stands outside the check so that confirming the current province also leads on to the city
      // list.
      mWindow->OnClickDownBtn(2);
      break;
    case 2:
      if (id != mAddress2ID) {
        mAddress2ID = id;
        mAddress2 = content;
        FirstAreaOf(id);
        RefreshBase();
      }
      mWindow->OnClickDownBtn(3);
      break;
    case 3:
      if (id != mAddress3ID) {
        mAddress3ID = id;
        mAddress3 = content;
        RefreshBase();
      }
      break;
    default:
      break;
  }
}

void EntityExctractWndController::OnSure(const std::string& name, const std::string& phone,
                                         const std::string& address4) {
  // The order decides which tip appears, as only the first empty value is reported: with phone and
  // area both empty, the player sees TEXT_NO_PHONE. The three picked levels come from the
  // controller's own fields, the rest from the window.
  const std::pair<const std::string*, int> checks[] = {
      {&name, TEXT_NO_NAME},          {&phone, TEXT_NO_PHONE},        {&mAddress1, TEXT_NO_ADDRESS1},
      {&mAddress2, TEXT_NO_ADDRESS2}, {&mAddress3, TEXT_NO_ADDRESS3}, {&address4, TEXT_NO_ADDRESS4}};
  for (const auto& [value, tip] : checks) {
    if (value->empty()) {
      RoleInfoTipsWndController::Instance().ShowWnd(1, tip);
      return;
    }
  }
  mName = name;
  mPhone = phone;
  mAddress4 = address4;
  mWindow->ShowSecondSurePanel(mName, mPhone, mAddress1, mAddress2, mAddress3, mAddress4);
}

void EntityExctractWndController::OnSecondSureOK() {
  // The goods may have gone out of reach since the form opened.
  const Http_ExchangeConfig* config = ExchangeWndController::StillInReach(mExchangeID);
  if (!config) return OnClose();
  // The reply arrives later, so the lambda looks the controller up through Self instead of
  // capturing this.
  ExchangeWndController::SendMallExchange(
      WebRequest_MallExchange(mExchangeID, mPhone, mName, mAddress1, mAddress2, mAddress3, mAddress4,
                              config->NumLimit > 0),
      [](const GLOBAL::Params& Params) {
        if (EntityExctractWndController* self = Self()) self->MallExchangeCallback(Params);
      });
}

void EntityExctractWndController::MallExchangeCallback(const GLOBAL::Params& Params) {
  // The reply's rewards travel by post: they are neither booked nor shown.
  if (!ExchangeWndController::BookExchangeReply(Params, false)) {
    // On failure the form stays open with its values and the callback does not run, so the waiting
    // cover has to be hidden here.
    WaitingWndController::Instance().HideWnd();
    return;
  }
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_DONE);
  // The opener's reload hides the waiting cover; without an opener nobody would.
  if (!mCallback) WaitingWndController::Instance().HideWnd();
  OnClose();
}

void EntityExctractWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
  // Runs a copy, since the callback may open the form again and ShowWnd would replace mCallback
  // while it is still executing. Hiding comes first for the same reason: a form reopened by the
  // callback stays visible.
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{});
}
