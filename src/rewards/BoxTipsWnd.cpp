/*
 * Shows a bubble with a chest's contents and closes it on a press, with window and controller
 * working as a pair. ShowWnd stores the callback, shows the window, turns the six pairs into slots
 * in one reused message and hands it over through HandleMessage; OnRefresh then places the bubble
 * and lays out the item views. A press on the zone travels back as a BUTTON_CLOSE message and ends
 * in OnClose, which hides the window before it runs the callback.
 */
#include "rewards/BoxTipsWnd.h"

#include <algorithm>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "fx/SoundManager.h"
#include "rewards/BoxTipsWndController.h"
#include "rewards/ChestSlots.h"
#include "widgets/UIEventListener.h"

namespace {

// The update message, the window's notify message and the handler registration share this id,
// which is how a press in the window reaches the controller.
constexpr int MSG = static_cast<int>(EGameMsg::BoxTipsWnd);

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

BoxTipsWndUpdateMsg::BoxTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- one item view ---

void BoxTipsWnd::ItemInfo::Init(engine::GameObject* go) {
  // A null object leaves all four references empty, and Setup and SetShown then skip what is
  // missing.
  mGo.Reset(go);
  mItemIcon.Reset(ComponentOf<widgets::UISprite>(go ? Panel::FindChildObj("ItemIcon", go, true) : nullptr));
  mItemNum.Reset(ComponentOf<widgets::UILabel>(go ? Panel::FindChildObj("ItemNum", go, true) : nullptr));
  mCannonIcon.Reset(
      ComponentOf<widgets::UISprite>(go ? Panel::FindChildObj("CannonIcon", go, true) : nullptr));
}

void BoxTipsWnd::ItemInfo::SetShown(bool on) {
  if (engine::GameObject* go = mGo.Get()) go->SetActive(on);
}

void BoxTipsWnd::ItemInfo::Setup(const BoxTipsWndUpdateMsg::ItemInfo& info) {
  mID = info.ID;
  mIconType = info.IconType;
  // Any IconType other than 1 takes the cannon branch: the item icon and the count label are
  // hidden and the cannon icon is shown.
  const bool item = info.IconType == 1;
  if (widgets::UISprite* s = mItemIcon.Get()) {
    s->GetGameObject().SetActive(item);
    if (item) s->SetSpriteName(info.Icon);
  }
  if (widgets::UILabel* l = mItemNum.Get()) {
    l->GetGameObject().SetActive(item);
    if (item) l->SetText(info.Num);
  }
  if (widgets::UISprite* s = mCannonIcon.Get()) {
    s->GetGameObject().SetActive(!item);
    if (!item) s->SetSpriteName(info.Icon);
  }
}

// --- the window ---

BoxTipsWnd::BoxTipsWnd() : Window("BoxTipsWnd", EWindowId::BoxTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void BoxTipsWnd::OnInit() {
  if (engine::GameObject* zone = Child("Zone__")) {
    // The handler captures this, so OnDestroy has to clear it from the listener.
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      OnPressZone(pressed);
    };
  }
  mBG.Reset(Child("BG"));
  mBGSprite.Reset(mBG ? Control<widgets::UISprite>("Sprite", mBG.Get()) : nullptr);
  mItems.clear();
  // Without "BG" the template is looked up from the window itself, so the item views can still
  // work.
  if (engine::GameObject* item = mBG ? Child("Item", mBG.Get()) : Child("Item")) {
    mItems.push_back(std::make_unique<ItemInfo>());
    mItems.back()->Init(item);
  }
}

void BoxTipsWnd::OnDestroy() {
  if (engine::GameObject* zone = Child("Zone__"))
    if (auto* listener = zone->GetComponent<widgets::UIEventListener>()) listener->mOnPress = nullptr;
  mBG.Reset();
  mBGSprite.Reset();
  mItems.clear();
}

void BoxTipsWnd::OnShow() {
  if (widgets::UIPanel* p = ComponentOf<widgets::UIPanel>(wndNode())) p->SetSortingOrder(depth() * 100);
  // A show with no slots sends no update, so the views are hidden here rather than left with an
  // earlier chest's icons.
  for (auto& item : mItems) item->SetShown(false);
}

void BoxTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<BoxTipsWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  const int n = std::clamp(msg->mItemInfoNum, 0, BoxTipsWndUpdateMsg::ITEM_MAX);
  if (engine::GameObject* bg = mBG.Get()) {
    bg->SetPosition(msg->mPos);
    // The local position is read back after the world position is set, so DROP is taken off in the
    // parent's units and not in world units.
    engine::Vector3 local = bg->GetLocalPosition();
    local.y -= DROP;
    bg->SetLocalPosition(local);
  }
  // Three slots give 60 * 3 + 18 = 198 wide.
  if (widgets::UISprite* s = mBGSprite.Get()) s->SetDimensions(ITEM_WIDTH * n + BG_MARGIN, BG_HEIGHT);
  if (mItems.empty() || !mItems.front()->mGo) return;  // no template in the layout
  // This refers to the game object and not to an element of mItems, so it stays valid while the
  // vector grows below.
  engine::GameObject& tmpl = *mItems.front()->mGo.Get();
  const engine::Vector3 at = tmpl.GetLocalPosition();
  // Views are added only when a chest needs more than exist; they stay in mItems for later shows
  // until OnDestroy.
  while (static_cast<int>(mItems.size()) < n) {
    engine::GameObject& copy = engine::Instantiate(tmpl, tmpl.GetParent(), false);
    copy.SetLocalScale(tmpl.GetLocalScale());
    mItems.push_back(std::make_unique<ItemInfo>());
    mItems.back()->Init(&copy);
  }
  for (int k = 0; k < static_cast<int>(mItems.size()); ++k) {
    ItemInfo& view = *mItems[static_cast<std::size_t>(k)];
    if (k >= n) {
      view.SetShown(false);
      continue;
    }
    // Slots are 60 apart and centred on x = 0: for n = 3 they stand at -60, 0 and 60, for n = 2 at
    // -30 and 30. The template is slot 0 and moves too, but y and z keep its values.
    if (engine::GameObject* go = view.mGo.Get())
      go->SetLocalPosition(
          {30.0f - 30.0f * static_cast<float>(n) + 60.0f * static_cast<float>(k), at.y, at.z});
    view.Setup(msg->mItemInfos[static_cast<std::size_t>(k)]);
    view.SetShown(true);
  }
}

void BoxTipsWnd::OnPressZone(bool pressed) {
  // Only the press closes the bubble; the release that follows is ignored.
  if (!pressed) return;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

// --- the controller ---

BoxTipsWndController::BoxTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &BoxTipsWnd::Instance();
}

void BoxTipsWndController::ShowWnd(int item1Type, std::int64_t item1Num, int item2Type, std::int64_t item2Num,
                                   int item3Type, std::int64_t item3Num, int item4Type, std::int64_t item4Num,
                                   int item5Type, std::int64_t item5Num, int item6Type, std::int64_t item6Num,
                                   engine::Vector3 screenPos, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  mMsg.Reset();
  const int n = chestslots::Fill(mMsg.mItemInfos,
                                 {{{item1Type, item1Num},
                                   {item2Type, item2Num},
                                   {item3Type, item3Num},
                                   {item4Type, item4Num},
                                   {item5Type, item5Num},
                                   {item6Type, item6Num}}},
                                 true);
  if (n == 0) {
    // The empty bubble stays up; its callback has run, so the close only plays its sound.
    if (mCallback) {
      // The member is emptied before the call, so a callback that opens the bubble again can store
      // a new one without it being wiped afterwards.
      GLOBAL::Callback now = std::move(mCallback);
      mCallback = nullptr;
      now(GLOBAL::Params{});
    }
    return;
  }
  engine::Camera* camera = WindowManager::Instance().WndCamera(BoxTipsWnd::WINDOW_LAYER);
  // With no camera for the layer the screen position is used unconverted.
  mMsg.mPos = camera ? camera->ScreenToWorldPoint(screenPos) : screenPos;
  mMsg.updateWnd = true;
  mMsg.mItemInfoNum = n;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
  SoundManager::Instance().PlayWndSound_Open2();
}

void BoxTipsWndController::HideWnd() { mWindow->Hide(); }

void BoxTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case BoxTipsWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void BoxTipsWndController::OnClose() {
  // Hiding comes first, so a bubble opened from inside the callback is not hidden by this close.
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = std::move(mCallback);
    mCallback = nullptr;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}
