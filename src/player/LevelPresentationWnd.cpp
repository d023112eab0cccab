/*
 * Fills a scroll list with one row per level and opens it at the player's own level. The rows are
 * built when the layout loads, while each showing sets the draw order, the opening timer and the
 * scroll position. A state number guards the close button: a click counts only after OnUpdate has
 * ended the opening. That click sends a message to the controller, which answers the caller's
 * callback and hides the window.
 */
#include "player/LevelPresentationWnd.h"

#include <utility>

#include "tables/ZR_PlayerLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LevelPresentationWnd);

// --- the layout's names ---
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* SCROLLVIEW_OBJ = "ScrollViewObj";
constexpr const char* SCROLLVIEW = "ScrollView";
constexpr const char* GRID = "Grid";
constexpr const char* ITEM = "Item";
constexpr const char* LEVEL_LABEL = "Level";
constexpr const char* EXP_LABEL = "Exp";

// Level 0 stands in while there is no player data.
int PlayerLevel() {
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  return player ? player->mRoleLevel.iLevel : 0;
}

}  // namespace

// --- LevelPresentationWnd::ItemInfo ---

LevelPresentationWnd::ItemInfo::ItemInfo(engine::GameObject* go) : mGo(go) {
  // A missing object or label leaves its reference empty, and Set then skips it.
  if (!go) return;
  if (engine::GameObject* level = Panel::FindChildObj(LEVEL_LABEL, go, true))
    mLevel.Reset(level->GetComponent<widgets::UILabel>());
  if (engine::GameObject* exp = Panel::FindChildObj(EXP_LABEL, go, true))
    mExp.Reset(exp->GetComponent<widgets::UILabel>());
}

void LevelPresentationWnd::ItemInfo::Set(int level, long long exp) {
  if (widgets::UILabel* label = mLevel.Get()) label->SetText(engine::StringFormat::Format("{0}", {level}));
  if (widgets::UILabel* label = mExp.Get()) label->SetText(engine::StringFormat::Format("{0}", {exp}));
}

// Only lets go of the references; the engine objects are not destroyed here.
void LevelPresentationWnd::ItemInfo::Destroy() {
  mGo.Reset();
  mLevel.Reset();
  mExp.Reset();
}

// --- LevelPresentationWnd ---

LevelPresentationWnd::LevelPresentationWnd()
    : Window("LevelPresentationWnd", EWindowId::LevelPresentationWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void LevelPresentationWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN), true);

  // Each lookup needs the one before it. A gap at one step leaves item null, and the list then has
  // no rows.
  engine::GameObject* viewObj = Child(SCROLLVIEW_OBJ);
  engine::GameObject* view = viewObj ? Child(SCROLLVIEW, viewObj) : nullptr;
  mScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* grid = view ? Child(GRID, view) : nullptr;
  engine::GameObject* item = grid ? Child(ITEM, grid) : nullptr;

  mScrollItems.clear();
  const std::vector<ZR_PlayerLevelConfig>* levels = ZR_PlayerLevelConfigManager::Instance().GetAllItem();
  const int count = levels ? static_cast<int>(levels->size()) : 0;
  if (item) {
    // The template itself serves as the first row, so that row is there even when the level table
    // is empty.
    mScrollItems.push_back(std::make_unique<ItemInfo>(item));
    mScrollItems.back()->Set(0, 0);
    engine::GameObject* parent = item->GetParent();
    const engine::Vector3 position = item->GetLocalPosition();
    const engine::Vector3 scale = item->GetLocalScale();
    for (int k = 1; k < count; ++k) {
      engine::GameObject& row = engine::Instantiate(*item, parent, false);
      row.SetLocalScale(scale);
      // Rows run downward: with the template at y = 0, row 2 lies at -2 * 60 = -120.
      row.SetLocalPosition({position.x, position.y - static_cast<float>(k) * ROW_HEIGHT, position.z});
      mScrollItems.push_back(std::make_unique<ItemInfo>(&row));
      // With 4 table rows k runs from 1 to 3 and reads indices 0 to 2, so k - 1 stays inside the
      // table.
      mScrollItems.back()->Set(k, (*levels)[k - 1].OpenNeedExp);
    }
  }
  mTotalLevelCount = count;
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(mScrollViewPanel.Get());
}

void LevelPresentationWnd::OnDestroy() {
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mScrollViewPanel.Reset();
  for (auto& item : mScrollItems) item->Destroy();
  mScrollItems.clear();
  mCloseBtn.reset();
}

void LevelPresentationWnd::OnShow() {
  // At depth 5 the window's panel gets order 500 and the list 501, which puts the list just above
  // its window.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  if (widgets::UIPanel* panel = mResetDepth2.Get()) panel->SetSortingOrder(depth() * 100 + 1);
  mStatu = STATU_OPENING;
  mStatuEndTime = engine::Time::time() + OPENING_SECONDS;
  widgets::UIPanel* panel = mScrollViewPanel.Get();
  if (!panel) return;
  engine::GameObject& view = panel->GetGameObject();
  // Both values go back to zero because the list may still be scrolled from an earlier showing.
  if (mTotalLevelCount < SCROLL_MIN_LEVELS) {
    view.SetLocalPosition(engine::Vector3::Zero());
    panel->SetClipOffset({0, 0});
    return;
  }
  // In floating point: a level from the server cannot overflow the product.
  const float top = static_cast<float>(PlayerLevel()) * ROW_HEIGHT + ROW_HEIGHT;
  // Level 10 gives top = 10 * 60 + 60 = 660. The view moves up by that much and the clip offset
  // down by the same amount, so the visible area stays in place while the rows slide through it.
  // Changing only one of the two would move the visible area itself.
  view.SetLocalPosition({0, top, 0});
  panel->SetClipOffset({0, -top});
}

void LevelPresentationWnd::OnUpdate() {
  // Leaving STATU_OPENING makes the rest run once per showing.
  if (mStatu != STATU_OPENING || engine::Time::time() < mStatuEndTime) return;
  mStatu = STATU_SHOWN;
  // The root ends at full scale wherever the opening animation left it.
  if (engine::GameObject* root = wndNode()) root->SetLocalScale(engine::Vector3::One());
}

void LevelPresentationWnd::OnClickCloseBtn() {
  // This also drops a second click while closing, so one showing sends at most one close message;
  // OnShow starts the cycle again.
  if (mStatu != STATU_SHOWN) return;
  mStatu = STATU_CLOSING;
  mNotifyMsg.cmd = BUTTON_STARTCLOSE;
  SendMessage(&mNotifyMsg);
}

// --- LevelPresentationWndUpdateMsg ---

LevelPresentationWndUpdateMsg::LevelPresentationWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- LevelPresentationWndController ---

LevelPresentationWndController::LevelPresentationWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LevelPresentationWnd::Instance();
}

void LevelPresentationWndController::ShowWnd(GLOBAL::Callback callback) {
  // Hidden first, so that the window opens afresh.
  mWindow->HideAtOnce();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
}

void LevelPresentationWndController::HideWnd() { mWindow->Hide(); }

void LevelPresentationWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    // BUTTON_CLOSE hides the window without answering the callback, while BUTTON_STARTCLOSE
    // answers it first.
    case LevelPresentationWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case LevelPresentationWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

void LevelPresentationWndController::OnStartClose() {
  replyhelpers::AnswerClosed(mCallback, GLOBAL::Params{});
  HideWnd();
}

void LevelPresentationWndController::OnClose() { HideWnd(); }
