/*
 * Draws a horizontal list of goods rows from an update message and sends back the ID of the row
 * whose button is pressed. OnInit binds the rows found in the layout, and ApplyItems copies the
 * first one when the message has more entries and hides the rows left over. OnShow hides the list,
 * which comes back only with a refresh that has entries and asks for the position to be reset.
 */
#include "shop/RedEnvelopesExchangeWnd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "shop/ExchangeWnd.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RedEnvelopesExchangeWnd);

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }
template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* w = widget.Get()) w->GetGameObject().SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

RedEnvelopesExchangeWndUpdateMsg::RedEnvelopesExchangeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Only the flags are cleared. Texts and entries keep their old values, so a reader has to check
// the flag before using them.
void RedEnvelopesExchangeWndUpdateMsg::Reset() {
  updateBase = false;
  updateItemInfos = false;
}

// --- ItemInfo ---

void RedEnvelopesExchangeWnd::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  if (!go) return;
  // A null parent gives null, so a control missing from the layout leaves an empty reference that
  // the setters above skip.
  auto find = [](const char* name, engine::GameObject* parent) {
    return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
  };
  auto label = [&find](const char* name, engine::GameObject* parent) {
    engine::GameObject* c = find(name, parent);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
  };
  auto sprite = [&find](const char* name, engine::GameObject* parent) {
    engine::GameObject* c = find(name, parent);
    return c ? c->GetComponent<widgets::UISprite>() : nullptr;
  };
  mRecommendFlag.Reset(find("TipsIcon", go));
  mLessCount.Reset(label("LessTips", go));
  mName.Reset(label("Name", go));
  mBuyBtn.Reset(find("ExchangeBtn", go));
  engine::GameObject* price = find("Price", go);
  mPrice.Reset(price ? price->GetComponent<widgets::UILabel>() : nullptr);
  // The icon is looked up under the price label, not the row; it therefore moves along when Set
  // shifts the label.
  mPriceIcon.Reset(sprite("Icon", price));
  mDisable.Reset(find("Disable", go));
  mEntityIcon.Reset(sprite("EntityIcon", go));
  mInGameIcon.Reset(sprite("InGameIcon", go));
  engine::GameObject* realCost = find("RealCostIcon", go);
  mRealCostIcon.Reset(realCost ? realCost->GetComponent<widgets::UISprite>() : nullptr);
  for (std::size_t i = 0; i < mRealCostNums.size(); ++i)
    mRealCostNums[i].Reset(label(engine::StringFormat::Format("Num{0}", i + 1).c_str(), realCost));
}

void RedEnvelopesExchangeWnd::ItemInfo::Set(const RedEnvelopesExchangeWndUpdateMsg::ItemInfo* info) {
  if (!info) {
    // A hidden row keeps no goods ID.
    mID = 0;
    SetActive(mGO, false);
    return;
  }
  SetActive(mRecommendFlag, info->Recommend);
  SetText(mLessCount, info->LessCount);
  SetText(mName, info->Name);
  SetText(mPrice, info->Price);
  // The width can be measured only now that the new text is set.
  if (widgets::UILabel* price = mPrice.Get()) {
    // Price and icon together centred on the button.
    const int width = static_cast<int>(std::lround(price->GetPrintedWidth()));
    engine::Vector3 p = price->GetGameObject().GetLocalPosition();
    // The sum is done in whole numbers: a printed width of 60 gives 54 - (60 + 54) / 2 = -3.
    p.x = static_cast<float>(PRICE_CENTRE_X - (width + PRICE_ICON_WIDTH) / 2);
    price->GetGameObject().SetLocalPosition(p);
  }
  SetActive(mDisable, info->Disable);
  ExchangeWnd::ShowRewardPicture(mInGameIcon, mRealCostIcon, mEntityIcon, mRealCostNums, info->RewardUseType,
                                 info->IconType, info->RewardNum);
  mID = info->ID;
  SetActive(mGO, true);
}

// --- RedEnvelopesExchangeWnd ---

RedEnvelopesExchangeWnd::RedEnvelopesExchangeWnd()
    : Window("RedEnvelopesExchangeWnd", EWindowId::RedEnvelopesExchangeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RedEnvelopesExchangeWnd::BindRow(ItemInfo& row) {
  // The handler keeps the row's address and reads mID at the press, so a reused row sends the
  // goods it shows now. The address stays valid while the list grows because each row is held by
  // its own unique_ptr.
  ItemInfo* item = &row;
  row.mButton = SetupClickButton([this, item](engine::GameObject&) { Send(BUTTON_ITEM, item->mID); },
                                 row.mBuyBtn.Get(), true);
}

void RedEnvelopesExchangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE); },
                                      ani ? Child("CloseBtn", ani) : nullptr, true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickRule(); },
                                      ani ? Child("RuleBtn", ani) : nullptr, true));
  mRedEnvelopesNum.Reset(ani ? Control<widgets::UILabel>("RedEnvelopesNum", ani) : nullptr);

  engine::GameObject* viewObj = Child("ScrollViewObj", nullptr, true);
  engine::GameObject* view = viewObj ? Child("ScrollView", viewObj) : nullptr;
  mItemInfoScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  // The same panel is held twice, here for its drawing order and above for its clipping and
  // visibility.
  mResetDepth2.Reset(mItemInfoScrollViewPanel.Get());
  mItemInfoUIScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  engine::GameObject* grid = view ? Child("Grid", view) : nullptr;
  mItemInfos.clear();
  for (int i = 1; i <= LAYOUT_ROWS; ++i) {
    engine::GameObject* go = grid ? Child(engine::StringFormat::Format("Item{0}", i), grid, false) : nullptr;
    // Stops at the first gap, because a row's index in the list is also its place in the grid.
    if (!go) break;
    mItemInfos.push_back(std::make_unique<ItemInfo>());
    mItemInfos.back()->Init(go);
    BindRow(*mItemInfos.back());
  }
}

void RedEnvelopesExchangeWnd::OnDestroy() {
  // The row buttons are not in this list; they are released with mItemInfos below.
  mButtons.clear();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mRedEnvelopesNum.Reset();
  mItemInfoScrollViewPanel.Reset();
  mItemInfoUIScrollView.Reset();
  mItemInfos.clear();
}

void RedEnvelopesExchangeWnd::OnShow() {
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  // The list draws one step above the frame: depth 3 gives 300 for the window and 301 for the
  // list.
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
  SetListShown(false);
}

void RedEnvelopesExchangeWnd::OnRefresh() {
  // A null message or one of another type gives null here and changes nothing.
  const auto* msg = dynamic_cast<const RedEnvelopesExchangeWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateBase) SetText(mRedEnvelopesNum, msg->mRedEnvelopesNum);
  if (msg->updateItemInfos) ApplyItems(*msg);
}

void RedEnvelopesExchangeWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  // The message is shared by all presses, so the argument not used here is emptied.
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}

void RedEnvelopesExchangeWnd::OnClickRule() {
  GroundInfoTipsWndController::Instance().ShowWnd(RULE_TIPS_TYPE, nullptr);
}

void RedEnvelopesExchangeWnd::SetListShown(bool shown) {
  if (widgets::UIPanel* p = mItemInfoScrollViewPanel.Get()) p->GetGameObject().SetActive(shown);
}

void RedEnvelopesExchangeWnd::ApplyItems(const RedEnvelopesExchangeWndUpdateMsg& msg) {
  // The message's vector may be longer than its valid part, and the count is held to both: 6
  // announced with 5 entries gives 5, and a negative number gives 0.
  const int count = std::max(0, std::min<int>(msg.mItemInfoNum, static_cast<int>(msg.mItemInfos.size())));
  // The first row is the pattern for copies: it supplies their parent, scale and starting
  // position.
  engine::GameObject* first = mItemInfos.empty() ? nullptr : mItemInfos.front()->mGO.Get();
  for (int i = 0; i < count; ++i) {
    if (i >= static_cast<int>(mItemInfos.size())) {
      if (!first) break;
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent());
      copy.SetLocalScale(first->GetLocalScale());
      engine::Vector3 p = first->GetLocalPosition();
      // Counted from the first row, not the previous one: the fifth row, i = 4, stands 4 * 252 =
      // 1008 to its right.
      p.x += ROW_STEP_X * static_cast<float>(i);
      copy.SetLocalPosition(p);
      mItemInfos.push_back(std::make_unique<ItemInfo>());
      mItemInfos.back()->Init(&copy);
      BindRow(*mItemInfos.back());
    }
    mItemInfos[i]->Set(&msg.mItemInfos[i]);
  }
  // Rows beyond the count are hidden and kept for a later, longer list.
  for (std::size_t i = static_cast<std::size_t>(count); i < mItemInfos.size(); ++i) mItemInfos[i]->Set(nullptr);
  if (count < 1) {
    SetListShown(false);
    return;
  }
  // Without the reset flag the scroll position and the list's visibility stay as they are, so a
  // reload after an exchange does not move the list under the player.
  if (!msg.mItemInfosResetPos) return;
  if (widgets::UIScrollView* view = mItemInfoUIScrollView.Get()) {
    // The spring is stopped first, or it could go on moving the view after the reset.
    view->DisableSpring();
    view->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    // Four rows stay fixed; a fifth makes the list draggable.
    view->SetDragEnabled(count > DRAGGABLE_ABOVE_ROWS);
  }
  // Scrolling shifts the view's position and its clip offset together, so both have to return to
  // zero.
  if (widgets::UIPanel* p = mItemInfoScrollViewPanel.Get()) p->SetClipOffset(engine::Vector2{0, 0});
  SetListShown(true);
}
