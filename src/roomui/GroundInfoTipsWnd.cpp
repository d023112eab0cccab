/*
 * Binds the popup's nodes once, then shows pages in two steps. OnShow hides all pages and derives
 * the sorting orders from the window depth; OnRefresh then reveals the page named by the update
 * message. That order matters, because a refresh is ignored until the window is shown and a page
 * revealed before OnShow would be hidden again. The close button only sends a message, and the
 * decision to close is left to whoever handles it.
 */
#include "roomui/GroundInfoTipsWnd.h"

#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundInfoTipsWnd);

constexpr const char* ANIMOVE = "AniMove";
constexpr const char* LEAF = "YeZi";
constexpr const char* LEAF_ANIMATION = "2LeafAnimation";
constexpr const char* CENTER_PANEL = "CenterPanel";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* LESS_COUNT = "LessCount";
constexpr const char* LESS_COUNT_LABEL = "Label";
constexpr const char* LESS_COUNT_COUNT = "Count";

// The page animations whose sorting order follows the window: tips type, node name.
struct PageAnimation {
  int tipsType;
  const char* name;
};
// Types 12 and 13 use the same node names as types 1 and 2. The names don't clash because each one
// is looked up under its own page.
constexpr PageAnimation PAGE_ANIMATIONS[6] = {{1, "3YellowFishAnimatio"},  {2, "4BlueDolphinAnimation"},
                                              {3, "07ProtolithFishAnim"},  {5, "17PirateFishAnimatio"},
                                              {12, "3YellowFishAnimatio"}, {13, "4BlueDolphinAnimation"}};

// Passes null through, so OnInit can chain lookups and a missing node just leaves its reference
// empty.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// Only x changes; y and z stay as the layout placed them.
void SetX(widgets::UILabel& label, int x) {
  engine::Vector3 p = label.GetGameObject().GetLocalPosition();
  p.x = static_cast<float>(x);
  label.GetGameObject().SetLocalPosition(p);
}

}  // namespace

GroundInfoTipsWndUpdateMsg::GroundInfoTipsWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

GroundInfoTipsWnd::GroundInfoTipsWnd() : Window("GroundInfoTipsWnd", EWindowId::GroundInfoTipsWnd) {
  SetLayer(WINDOW_LAYER);
  // The major id matches the one the controller registers for, which is how a click on the close
  // button reaches it. The cmd is filled in at the click.
  mNotifyMsg.major = MSG;
}

void GroundInfoTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* move = Child(ANIMOVE);
  engine::GameObject* center = move ? Child(CENTER_PANEL, move) : nullptr;
  engine::GameObject* leaf = move ? Child(LEAF, move) : nullptr;
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(ComponentOf<engine::Armature>(leaf ? Child(LEAF_ANIMATION, leaf) : nullptr));
  mResetDepth3.Reset(ComponentOf<widgets::UIPanel>(center));
  for (int i = 0; i < PAGE_COUNT; ++i) mPages[i].Reset(center ? Child(PAGE_NAMES[i], center, false) : nullptr);
  // Has to follow the loop that fills mPages, since PageOf reads that array. The same goes for the
  // lookup of page 8 below.
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* page = PageOf(PAGE_ANIMATIONS[i].tipsType);
    mPageAnimations[i].Reset(ComponentOf<engine::Armature>(page ? Child(PAGE_ANIMATIONS[i].name, page) : nullptr));
  }
  engine::GameObject* costPage = PageOf(COST_EXCHANGE_PAGE);
  engine::GameObject* lessCount = costPage ? Child(LESS_COUNT, costPage) : nullptr;
  mCostExchangeRuleTipsLessCountLabel.Reset(
      ComponentOf<widgets::UILabel>(lessCount ? Child(LESS_COUNT_LABEL, lessCount) : nullptr));
  mCostExchangeRuleTipsLessCountCount.Reset(
      ComponentOf<widgets::UILabel>(lessCount ? Child(LESS_COUNT_COUNT, lessCount) : nullptr));
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      center ? Child(CLOSE_BTN, center) : nullptr, true);
}

void GroundInfoTipsWnd::OnDestroy() {
  for (auto& page : mPages) page.Reset();
  for (auto& animation : mPageAnimations) animation.Reset();
  mCostExchangeRuleTipsLessCountLabel.Reset();
  mCostExchangeRuleTipsLessCountCount.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mCloseBtn.reset();
}

engine::GameObject* GroundInfoTipsWnd::PageOf(int tipsType) const {
  // Types count from 1 and the array from 0: type 13 reads index 12, while 0 and 14 give null.
  // OnRefresh relies on this to ignore an unknown type.
  if (tipsType < 1 || tipsType > PAGE_COUNT) return nullptr;
  return mPages[tipsType - 1].Get();
}

void GroundInfoTipsWnd::OnShow() {
  for (auto& page : mPages)
    if (engine::GameObject* go = page.Get()) go->SetActive(false);
  // A window at depth 4 gets 400 for its root panel, 401 for the leaf, 402 for the centre panel
  // and 403 for the page animations. The factor of 100 keeps these four layers below those of a
  // window at depth 5, which start at 500.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
  for (auto& animation : mPageAnimations)
    if (engine::Armature* a = animation.Get()) a->SetSortingOrder(base + 3);
}

void GroundInfoTipsWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GroundInfoTipsWndUpdateMsg*>(refreshMsg());
  // The cast gives null for a missing message or one of another type, and both are ignored.
  if (!msg || !isShow()) return;
  if (msg->updateWnd) {
    // The count is filled in before the page becomes active, so the page does not appear with an
    // old number.
    if (msg->mTipsType == COST_EXCHANGE_PAGE) FillCostExchangeCount();
    // The page asked for joins whatever the show step left visible.
    if (engine::GameObject* page = PageOf(msg->mTipsType)) page->SetActive(true);
  }
  if (msg->updateCostExchangeCountChange) {
    engine::GameObject* page = PageOf(COST_EXCHANGE_PAGE);
    // A change that arrives while page 8 is hidden can be skipped, because revealing the page
    // reads the count again.
    if (page && page->GetActiveSelf()) FillCostExchangeCount();
  }
}

void GroundInfoTipsWnd::FillCostExchangeCount() {
  widgets::UILabel* label = mCostExchangeRuleTipsLessCountLabel.Get();
  widgets::UILabel* count = mCostExchangeRuleTipsLessCountCount.Get();
  if (!label || !count) return;
  // Without player data the count reads 0.
  const std::int32_t exchanges =
      PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount : 0;
  // The text is set before the widths are read, so that the pair is centred for the new number of
  // digits.
  count->SetTextFormat("{0}", exchanges);
  const int wL = label->GetWidth();
  const int wC = count->GetWidth();
  // Treats x as the left edge of a label. With widths 120 and 31 the pair is 151 wide: -151 / 2
  // gives -75 for the label, and the count follows directly at -75 + 120 = 45.
  const int x = (-wL - wC) / 2;  // truncated toward zero
  SetX(*label, x);
  SetX(*count, x + wL);
}
