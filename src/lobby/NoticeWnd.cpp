/*
 * Binds the notice board's widgets and draws its sheet buttons and text rows from the update
 * messages that its controller passes in. OnInit finds the one sheet button and the one row of the
 * layout; the refresh methods clone these two when a document needs more, and hide spare ones
 * instead of destroying them. An item's place in its list is therefore also its index in the
 * message. Clicks change nothing here: they go out as messages with a command, plus the sheet's
 * index for a sheet button, and a later refresh brings the new selection.
 */
#include "lobby/NoticeWnd.h"

#include <algorithm>

#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "player/LanguageChooseWnd.h"

namespace {

// The controller registers its handler under this same id; with a different value on either side
// the clicks would not reach it.
constexpr int MSG = static_cast<int>(EGameMsg::NoticeWnd);

// --- the layout's names ---
constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* SHEET = "Sheet";
constexpr const char* SHEET_BTN = "SheetBtn";
constexpr const char* NORMAL = "Normal";
constexpr const char* SELECTED = "Selected";
constexpr const char* LABEL = "Label";
constexpr const char* CONTENT = "Content";
constexpr const char* TITLE = "Title";
constexpr const char* SCROLLVIEW_OBJ = "ScrollViewObj";
constexpr const char* SCROLLVIEW = "ScrollView";
constexpr const char* GRID = "Grid";
constexpr const char* ITEM = "Item";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Gives null when the parent, the child or its label component is missing; callers keep that as an
// empty reference and test it before use.
widgets::UILabel* LabelUnder(engine::GameObject* parent) {
  engine::GameObject* go = parent ? Panel::FindChildObj(LABEL, parent, true) : nullptr;
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

// --- NoticeWndUpdateMsg ---

NoticeWndUpdateMsg::NoticeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- NoticeWnd::SheetItem ---

void NoticeWnd::SheetItem::Init(engine::GameObject* go) {
  // A null object leaves all references empty, and the later calls skip the parts that are not
  // there.
  mGo.Reset(go);
  engine::GameObject* normal = go ? Panel::FindChildObj(NORMAL, go, false) : nullptr;
  engine::GameObject* selected = go ? Panel::FindChildObj(SELECTED, go, false) : nullptr;
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  mNormalLabel.Reset(LabelUnder(normal));
  mSelectedLabel.Reset(LabelUnder(selected));
}

void NoticeWnd::SheetItem::Show(const std::string& label, int index, bool isUnicode) {
  // Both states get the text and the font, so Set can switch between them without touching the
  // labels.
  for (widgets::UILabel* l : {mNormalLabel.Get(), mSelectedLabel.Get()}) {
    if (!l) continue;
    ApplyFont(l, isUnicode);
    l->SetText(label);
  }
  mIndex = index;
  SetActive(mGo, true);
}

void NoticeWnd::SheetItem::Set(bool selected) {
  // Exactly one of the two parts is active. mNormal is also the click target, so the selected
  // sheet's target is switched off with it.
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

void NoticeWnd::SheetItem::Hide() { SetActive(mGo, false); }

void NoticeWnd::SheetItem::Destroy() {
  mGo.Reset();
  mNormal.Reset();
  mNormalLabel.Reset();
  mSelected.Reset();
  mSelectedLabel.Reset();
  mButton.reset();
}

// --- NoticeWnd::ContentItemInfo ---

void NoticeWnd::ContentItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mUIWidget.Reset(go ? go->GetComponent<widgets::UIWidget>() : nullptr);
  mLabel.Reset(LabelUnder(go));
}

void NoticeWnd::ContentItemInfo::Show(const NoticeWndUpdateMsg::ContentInfo& info, bool isUnicode) {
  if (widgets::UILabel* l = mLabel.Get()) {
    ApplyFont(l, isUnicode);
    l->SetText(info.Content);
    // In 64 bits: a Line from the document cannot overflow the product.
    const std::int64_t height = static_cast<std::int64_t>(info.Line) * LINE_HEIGHT;
    // For example, 3 lines give 90 and -1 gives 0; the upper bound of 16777216 keeps the cast to
    // int in range.
    l->SetHeight(static_cast<int>(std::clamp<std::int64_t>(height, 0, 1 << 24)));
    // The row's widget takes the height its label reports, because RefreshContent measures this
    // widget to place the row below.
    if (widgets::UIWidget* w = mUIWidget.Get()) w->SetHeight(l->GetHeight());
  }
  SetActive(mGo, true);
}

void NoticeWnd::ContentItemInfo::Hide() { SetActive(mGo, false); }

void NoticeWnd::ContentItemInfo::Destroy() {
  mGo.Reset();
  mUIWidget.Reset();
  mLabel.Reset();
}

// --- NoticeWnd ---

NoticeWnd::NoticeWnd() : Window("NoticeWndNew", EWindowId::NoticeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void NoticeWnd::ApplyFont(widgets::UILabel* label, bool isUnicode) {
  if (!label) return;
  // Applied on each draw and not just once, because buttons and rows are reused and the flag comes
  // with each message.
  label->SetFont(LanguageChooseWndController::SystemFontName(isUnicode ? 0 : 1));
  label->SetDepth(isUnicode ? DEPTH_UNICODE : DEPTH_ZAWGYI);
}

void NoticeWnd::BindSheet(engine::GameObject* go) {
  auto item = std::make_unique<SheetItem>();
  // Init comes first: it finds mNormal, the object the click is bound to and by which
  // OnClickSheetBtn later recognises the sheet.
  item->Init(go);
  item->mButton =
      SetupClickButton([this](engine::GameObject& pressed) { OnClickSheetBtn(pressed); }, item->mNormal.Get(), true);
  mSheetItems.push_back(std::move(item));
}

void NoticeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* aniMove = Child(ANI_MOVE);
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); },
                               aniMove ? Child(CLOSE_BTN, aniMove) : Child(CLOSE_BTN), true);

  // The list restarts empty so that index 0 is the layout's own button, the one later clones are
  // copied from.
  mSheetItems.clear();
  engine::GameObject* sheet = Child(SHEET);
  if (engine::GameObject* first = sheet ? Child(SHEET_BTN, sheet) : nullptr) BindSheet(first);

  engine::GameObject* content = Child(CONTENT);
  engine::GameObject* title = content ? Child(TITLE, content) : nullptr;
  mContentTitle.Reset(title ? title->GetComponent<widgets::UILabel>() : nullptr);
  engine::GameObject* viewObj = content ? Child(SCROLLVIEW_OBJ, content) : nullptr;
  engine::GameObject* view = viewObj ? Child(SCROLLVIEW, viewObj) : nullptr;
  mContentScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  mContentUIScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  engine::GameObject* grid = view ? Child(GRID, view) : nullptr;
  mContentItemInfos.clear();
  // Without this row the list stays empty, and RefreshContent then draws the title alone.
  if (engine::GameObject* item = grid ? Child(ITEM, grid) : nullptr) {
    mContentItemInfos.push_back(std::make_unique<ContentItemInfo>());
    mContentItemInfos.back()->Init(item);
  }
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(mContentScrollViewPanel.Get());
}

void NoticeWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  for (auto& s : mSheetItems) s->Destroy();
  mSheetItems.clear();
  for (auto& c : mContentItemInfos) c->Destroy();
  mContentItemInfos.clear();
  mContentTitle.Reset();
  mContentScrollViewPanel.Reset();
  mContentUIScrollView.Reset();
  mCloseBtn.reset();
}

void NoticeWnd::OnShow() {
  // Depth 4 gives the orders 400 and 401: the scroll panel sorts just above its own window and
  // below a window one depth higher, which starts at 500.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  if (widgets::UIPanel* panel = mResetDepth2.Get()) panel->SetSortingOrder(depth() * 100 + 1);
}

void NoticeWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const NoticeWndUpdateMsg*>(refreshMsg());
  // A message that arrives while the window is hidden is dropped, so the window has to be shown
  // before it is refreshed.
  if (!msg || !isShow()) return;
  if (msg->updateSheets) RefreshSheets(*msg);
  if (msg->updateContent) RefreshContent(*msg);
}

void NoticeWnd::RefreshSheets(const NoticeWndUpdateMsg& msg) {
  // The label list never shrinks and may still hold labels of an earlier document, so the
  // announced count limits it too. With 8 sheets announced and 8 labels present, 6 are shown.
  const int shown = std::min<int>(std::min<std::int32_t>(msg.mSheetNums, MAX_SHEETS),
                                  static_cast<int>(msg.mSheetLabels.size()));
  if (mSheetItems.empty()) return;  // the layout has no sheet button
  engine::GameObject* first = mSheetItems.front()->mGo.Get();
  for (int i = 0; i < shown; ++i) {
    if (static_cast<std::size_t>(i) >= mSheetItems.size()) {
      if (!first) break;
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      const engine::Vector3 p = first->GetLocalPosition();
      copy.SetLocalScale(first->GetLocalScale());
      // Offsets are counted from the first button, not from the previous one: index 2 lies 176
      // below it.
      copy.SetLocalPosition({p.x, p.y - static_cast<float>(i) * SHEET_SPACING, p.z});
      BindSheet(&copy);
    }
    SheetItem& item = *mSheetItems[i];
    item.Show(msg.mSheetLabels[i], i, msg.mIsUnicode);
    item.Set(i == msg.mSheetSelected);
  }
  // A negative count in the message makes shown negative; without the floor of 0 the cast would
  // wrap to a huge index and old buttons would stay visible.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, shown)); i < mSheetItems.size(); ++i)
    mSheetItems[i]->Hide();
}

void NoticeWnd::RefreshContent(const NoticeWndUpdateMsg& msg) {
  if (widgets::UILabel* title = mContentTitle.Get()) {
    ApplyFont(title, msg.mIsUnicode);
    title->SetText(msg.mContentTitle);
  }
  const int rows = std::min<int>(std::max<std::int32_t>(msg.mContentLabelNums, 0),
                                 static_cast<int>(msg.mContentInfos.size()));
  if (!mContentItemInfos.empty()) {
    engine::GameObject* first = mContentItemInfos.front()->mGo.Get();
    for (int i = 0; i < rows; ++i) {
      if (static_cast<std::size_t>(i) >= mContentItemInfos.size()) {
        if (!first) break;
        engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
        copy.SetLocalScale(first->GetLocalScale());
        mContentItemInfos.push_back(std::make_unique<ContentItemInfo>());
        mContentItemInfos.back()->Init(&copy);
      }
      ContentItemInfo& row = *mContentItemInfos[i];
      // Rows go from top to bottom because each needs the height that the previous row's Show has
      // just set. With the first row at y 0 and Line values 3 and 2, the second row sits at -90
      // and the third at -150.
      if (i >= 1) {
        // Below the previous row, by that row's height as it stands now.
        const ContentItemInfo& prev = *mContentItemInfos[i - 1];
        engine::GameObject* prevGo = prev.mGo.Get();
        engine::GameObject* go = row.mGo.Get();
        if (prevGo && go && first) {
          const float prevHeight = prev.mUIWidget ? static_cast<float>(prev.mUIWidget->GetHeight()) : 0.0f;
          go->SetLocalPosition({first->GetLocalPosition().x, prevGo->GetLocalPosition().y - prevHeight,
                                first->GetLocalPosition().z});
        }
      }
      row.Show(msg.mContentInfos[i], msg.mIsUnicode);
    }
    for (std::size_t i = static_cast<std::size_t>(rows); i < mContentItemInfos.size(); ++i)
      mContentItemInfos[i]->Hide();
  }
  // The spring is stopped before the position is reset; one still running could move the view away
  // again.
  if (widgets::UIScrollView* view = mContentUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* panel = mContentScrollViewPanel.Get()) {
    // Position and clip offset go back to zero together, so a newly chosen sheet does not open at
    // the last one's scroll position.
    panel->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    panel->SetClipOffset({0, 0});
  }
}

void NoticeWnd::OnClickSheetBtn(engine::GameObject& go) {
  for (const auto& item : mSheetItems) {
    // The sheet is matched by object identity, and the index sent is the one its last Show stored.
    if (item->mNormal.Get() != &go) continue;
    mNotifyMsg.cmd = BUTTON_SHEETBTN;
    mNotifyMsg.arg1 = item->mIndex;
    SendMessage(&mNotifyMsg);
    return;
  }
}

void NoticeWnd::OnClickCloseBtn() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}
