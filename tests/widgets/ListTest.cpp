#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "UITestScene.h"
#include "widgets/UIGrid.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"

using engine::GameObject;
using widgets::UIPanel;
using widgets::UIRecycleList;
using widgets::UIScrollView;

namespace {

// A window with a 400 x 300 clipped scroll view and a list of 100-high rows whose first row
// sits at the top of the view.
class ListTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    wnd = &Window("FriendWnd", 3);
    scroll = &GameObject::Create("ScrollView", wnd);
    scroll->SetLayer(wnd->GetLayer());
    auto& panel = scroll->AddComponent<UIPanel>();
    panel.mClipping = true;
    panel.mClipSize = {400, 300};
    panel.mDepth = 1;
    scroll->AddComponent<UIScrollView>();
    wrapper = &GameObject::Create("Wrapper", scroll);
    wrapper->SetLocalPosition({0, 100, 0});
    list = &wrapper->AddComponent<UIRecycleList>();
    item = &Sprite(*wnd, "Item", 0, 0, 380, 100, 2, "row");
    item->SetActive(false);
    list->mOnFillRow = [this](GameObject& row, int index) {
      filled.push_back(index);
      row.GetComponent<widgets::UISprite>()->SetSpriteName("row" + std::to_string(index));
    };
  }
  std::vector<int> TakeFilled() {
    auto out = filled;
    filled.clear();
    return out;
  }
  int ActiveRows() const {
    int n = 0;
    for (std::size_t i = 0; i < wrapper->GetChildCount(); ++i) n += wrapper->GetChild(i)->GetActiveSelf();
    return n;
  }
  GameObject* wnd = nullptr;
  GameObject* scroll = nullptr;
  GameObject* wrapper = nullptr;
  GameObject* item = nullptr;
  UIRecycleList* list = nullptr;
  std::vector<int> filled;
};

TEST_F(ListTest, FillsExactlyTheVisibleRowsForADataSizeAndProgress) {
  struct Case {
    int size;
    float progress;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {20, 0, {0, 1, 2}},
      {20, 1, {17, 18, 19}},
      {20, 0.5f, {8, 9, 10, 11}},  // 850 of 1700 scrolled: row 8 half out at the top
      {2, 0, {0, 1}},
      {2, 1, {0, 1}},  // fits: nothing to scroll
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " rows at " << c.progress);
    list->Init(*item, c.size, c.progress);
    EXPECT_EQ(TakeFilled(), c.rows);
    EXPECT_EQ(list->GetVisibleIndices(), c.rows);
    EXPECT_EQ(ActiveRows(), static_cast<int>(c.rows.size()));
    for (int i : c.rows) {
      GameObject* row = list->GetRowObject(i);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->GetLocalPosition().y, -100.0f * static_cast<float>(i));
      EXPECT_EQ(row->GetComponent<widgets::UISprite>()->GetSpriteName(), "row" + std::to_string(i));
    }
  }
  EXPECT_FALSE(item->GetActiveSelf());
}

TEST_F(ListTest, ResizeRefillsAndScrollingReusesRows) {
  list->Init(*item, 20, 0);
  TakeFilled();
  list->Resize(5);
  EXPECT_EQ(TakeFilled(), (std::vector<int>{0, 1, 2}));
  list->SetProgress(1);
  EXPECT_EQ(TakeFilled(), (std::vector<int>{3, 4}));  // rows 0 and 1 went out, their objects came back
  EXPECT_EQ(list->GetVisibleIndices(), (std::vector<int>{2, 3, 4}));
  EXPECT_FLOAT_EQ(list->GetProgress(), 1);
  // Shrinking below the scroll position brings the list back within range.
  list->Resize(3);
  EXPECT_EQ(list->GetVisibleIndices(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(TakeFilled(), (std::vector<int>{0, 1, 2}));
  EXPECT_LE(list->GetRowObjectCount(), 4u);
  list->RefreshAll();
  EXPECT_EQ(TakeFilled(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ListTest, DraggingTheListShowsNewRowsAndReportsRowClicks) {
  list->Init(*item, 20, 0);
  TakeFilled();
  std::vector<int> clicked;
  list->mOnClickRow = [&](GameObject&, int index) { clicked.push_back(index); };
  EXPECT_TRUE(widgets::Click("FriendWnd/ScrollView/Wrapper/Item"));  // the row at the top
  EXPECT_EQ(clicked, std::vector<int>{0});

  // Drag the content up by 150 pixels: rows 1 to 4 show.
  ASSERT_TRUE(widgets::PressAt("FriendWnd/ScrollView/Wrapper/Item"));
  widgets::DragBy({0, 150}, 3);
  widgets::ReleasePointer();
  EXPECT_EQ(list->GetVisibleIndices(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(TakeFilled(), (std::vector<int>{3, 4}));
  EXPECT_EQ(clicked, std::vector<int>{0});  // a drag is no click

  // Dragged past the start, the list springs back.
  widgets::Drag("FriendWnd/ScrollView/Wrapper/Item", {0, -400}, 4);
  EXPECT_TRUE(scroll->GetComponent<UIScrollView>()->IsSpringing());
  Frames(120);
  EXPECT_FALSE(scroll->GetComponent<UIScrollView>()->IsSpringing());
  EXPECT_NEAR(list->GetProgress(), 0, 1e-4);
  EXPECT_EQ(list->GetVisibleIndices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ListTest, ScrollViewStopsAndResetsOnRequest) {
  list->Init(*item, 20, 0.5f);
  auto* sv = scroll->GetComponent<UIScrollView>();
  sv->MoveRelative({0, 5000, 0});
  sv->Press(false);
  EXPECT_TRUE(sv->IsSpringing());
  sv->DisableSpring();
  Frames(10);
  EXPECT_FALSE(sv->IsSpringing());
  EXPECT_GT(scroll->GetLocalPosition().y, 4000);
  sv->ResetPosition();
  EXPECT_NEAR(list->GetProgress(), 0, 1e-4);
  EXPECT_FLOAT_EQ(scroll->GetLocalPosition().y, 0);
  EXPECT_EQ(scroll->GetComponent<UIPanel>()->GetClipOffset(), engine::Vector2(0, 0));
  // With dragging off, the pointer leaves it in place.
  sv->SetDragEnabled(false);
  widgets::Drag("FriendWnd/ScrollView/Wrapper/Item", {0, 150}, 3);
  EXPECT_FLOAT_EQ(scroll->GetLocalPosition().y, 0);
}

// The finger drags the list past its start, and the row it pressed is destroyed before it
// lets go: the view still follows the finger and springs back on the release.
TEST_F(ListTest, ADragPastTheStartSpringsBackWhenThePressedRowIsDestroyed) {
  list->Init(*item, 20, 0);
  auto* sv = scroll->GetComponent<UIScrollView>();
  GameObject* row = list->GetRowObject(0);
  ASSERT_TRUE(widgets::PressAt("FriendWnd/ScrollView/Wrapper/Item"));
  ASSERT_EQ(widgets::UIPointer::GetPressed(), row);
  widgets::DragBy({0, -200}, 4);
  engine::DestroyImmediate(row);
  widgets::DragBy({0, -50}, 2);
  EXPECT_NEAR(scroll->GetLocalPosition().y, -250, 1e-3);
  widgets::ReleasePointer();
  EXPECT_TRUE(sv->IsSpringing());
  TakeFilled();
  Frames(120);
  EXPECT_FALSE(sv->IsSpringing());
  EXPECT_NEAR(scroll->GetLocalPosition().y, 0, 1e-3);
  EXPECT_EQ(list->GetVisibleIndices(), (std::vector<int>{0, 1, 2}));
  // The lost row came back, filled again.
  ASSERT_NE(list->GetRowObject(0), nullptr);
  EXPECT_EQ(list->GetRowObject(0)->GetComponent<widgets::UISprite>()->GetSpriteName(), "row0");
  EXPECT_EQ(ActiveRows(), 3);
}

// Scrolled up by 50, row 0 pokes out above the clipped view onto a tab button: a touch there
// reaches the button, one inside the view the row.
TEST_F(ListTest, ThePartOfARowOutsideTheClipTakesNoTouch) {
  GameObject& tab = Button(*wnd, "TabBtn", 0, 175);
  int tabClicks = 0;
  tab.GetComponent<widgets::UIButton>()->mOnClick.push_back([&] { ++tabClicks; });
  std::vector<int> rowClicks;
  list->mOnClickRow = [&](GameObject&, int index) { rowClicks.push_back(index); };
  list->Init(*item, 20, 0);
  scroll->GetComponent<UIScrollView>()->MoveRelative({0, 50, 0});
  GameObject* row0 = list->GetRowObject(0);
  ASSERT_NE(row0, nullptr);
  ASSERT_TRUE(row0->GetActiveInHierarchy());
  EXPECT_EQ(widgets::UIPointer::HitTest(Screen(0, 175)), &tab);
  EXPECT_EQ(widgets::UIPointer::HitTest(Screen(0, 125)), row0);
  EXPECT_TRUE(widgets::Click("FriendWnd/TabBtn"));
  EXPECT_EQ(tabClicks, 1);
  widgets::UIPointer::Press(Screen(0, 125));
  widgets::UIPointer::Release();
  EXPECT_EQ(rowClicks, std::vector<int>{0});
}

// A fill callback that changes the list: once it returns, exactly the rows of the new range
// are active, each filled for its own index, and no index at or past the data size is filled.
TEST_F(ListTest, AFillCallbackThatChangesTheListLeavesExactlyTheNewRange) {
  struct Case {
    const char* what;
    int size;
    int atIndex;  // the fill of this index changes the list, once (-1: every fill)
    std::function<void(UIRecycleList&, GameObject& item)> change;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"smaller", 20, 1, [](UIRecycleList& l, GameObject&) { l.Resize(1); }, {0}},
      {"larger", 1, 0, [](UIRecycleList& l, GameObject&) { l.Resize(5); }, {0, 1, 2}},
      {"refreshed", 20, 2, [](UIRecycleList& l, GameObject&) { l.RefreshAll(); }, {0, 1, 2}},
      {"made again", 20, 1, [](UIRecycleList& l, GameObject& t) { l.Init(t, 2, 0); }, {0, 1}},
      {"scrolled", 20, 0, [](UIRecycleList& l, GameObject&) { l.SetProgress(1); }, {17, 18, 19}},
      {"emptied", 20, 0, [](UIRecycleList& l, GameObject&) { l.Resize(0); }, {}},
      {"resized by every fill", 20, -1, [](UIRecycleList& l, GameObject&) { l.Resize(3); }, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->mOnFillRow = nullptr;
    list->Init(*item, 0, 0);
    Frames(1);  // rows an earlier case left for the end of the frame go
    bool changed = false;
    std::vector<std::pair<int, int>> fills;  // index, data size at the time
    list->mOnFillRow = [&](GameObject& row, int index) {
      fills.emplace_back(index, list->GetDataSize());
      row.GetComponent<widgets::UISprite>()->SetSpriteName("row" + std::to_string(index));
      if (c.atIndex < 0 || (index == c.atIndex && !changed)) {
        changed = true;
        c.change(*list, *item);
      }
    };
    list->Init(*item, c.size, 0);
    EXPECT_TRUE(changed);
    for (auto [index, size] : fills) EXPECT_LT(index, size);
    EXPECT_EQ(list->GetVisibleIndices(), c.rows);
    EXPECT_EQ(ActiveRows(), static_cast<int>(c.rows.size()));
    for (int i : c.rows) {
      GameObject* row = list->GetRowObject(i);
      ASSERT_NE(row, nullptr) << i;
      EXPECT_TRUE(row->GetActiveSelf());
      EXPECT_EQ(row->GetLocalPosition().y, -100.0f * static_cast<float>(i));
      if (c.atIndex >= 0) {
        EXPECT_EQ(row->GetComponent<widgets::UISprite>()->GetSpriteName(), "row" + std::to_string(i));
      }
    }
    // Nothing is left to do on the next frames.
    fills.clear();
    Frames(2);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(ActiveRows(), static_cast<int>(c.rows.size()));
  }
}

// Destroys its object the first time a row carrying it is enabled, while kills are left.
struct KillOnFirstEnable : engine::Cloneable<KillOnFirstEnable> {
  void OnEnable() override {
    if (enabledOnce) return;
    enabledOnce = true;
    if (!killsLeft || *killsLeft <= 0) return;
    --*killsLeft;
    if (immediate)
      engine::DestroyImmediate(&GetGameObject());
    else
      engine::Destroy(&GetGameObject());
  }
  bool enabledOnce = false;
  bool immediate = true;
  std::shared_ptr<int> killsLeft;
};

TEST_F(ListTest, ARowDestroyedByItsOwnEnableIsNeverFilled) {
  struct Case {
    const char* what;
    bool immediate;
    int kills;
    float progress;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"the first row, at once", true, 1, 0, {0, 1, 2}},
      {"two rows, at once", true, 2, 0, {0, 1, 2}},
      {"the first row, at the frame's end", false, 1, 0, {0, 1, 2}},
      {"rows at the end of the list", true, 2, 1, {17, 18, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->mOnFillRow = nullptr;
    list->Init(*item, 0, 0);
    Frames(1);  // rows an earlier case left go
    GameObject& tmpl = GameObject::Create("KillingItem", wnd);
    tmpl.SetActive(false);
    tmpl.AddComponent<widgets::UISprite>();
    auto& killer = tmpl.AddComponent<KillOnFirstEnable>();
    killer.immediate = c.immediate;
    killer.killsLeft = std::make_shared<int>(c.kills);
    std::vector<engine::Ref<GameObject>> filledRows;
    std::vector<int> indices;
    list->mOnFillRow = [&](GameObject& row, int index) {
      EXPECT_TRUE(row.IsAlive());
      EXPECT_FALSE(row.IsDestroyPending());
      EXPECT_LT(index, list->GetDataSize());
      filledRows.emplace_back(&row);
      indices.push_back(index);
      row.GetComponent<widgets::UISprite>()->SetSpriteName("row" + std::to_string(index));
    };
    list->Init(tmpl, 20, c.progress);
    EXPECT_EQ(*killer.killsLeft, 0);
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, c.rows) << "each visible index filled once, by a live row";
    EXPECT_EQ(list->GetVisibleIndices(), c.rows);
    Frames(1);  // a deferred destroy lands
    EXPECT_EQ(ActiveRows(), static_cast<int>(c.rows.size()));
    for (int i : c.rows) {
      GameObject* row = list->GetRowObject(i);
      ASSERT_NE(row, nullptr) << i;
      EXPECT_TRUE(row->GetActiveSelf());
      EXPECT_EQ(row->GetLocalPosition().y, -100.0f * static_cast<float>(i));
      EXPECT_EQ(row->GetComponent<widgets::UISprite>()->GetSpriteName(), "row" + std::to_string(i));
    }
    list->mOnFillRow = nullptr;
    list->Init(*item, 0, 0);
    engine::DestroyImmediate(&tmpl);
  }
}

TEST(GridTest, RepositionPlacesCellsRowByRow) {
  auto root = GameObject::CreateDetached("Grid");
  auto& grid = root->AddComponent<widgets::UIGrid>();
  grid.mCellWidth = 100;
  grid.mCellHeight = 50;
  grid.mMaxPerLine = 2;
  for (int i = 0; i < 6; ++i) GameObject::Create("Cell" + std::to_string(i), root.get());
  root->GetChild(2)->SetActive(false);  // hidden cells take no place
  grid.Reposition();
  const engine::Vector3 expected[] = {{0, 0, 0},   {100, 0, 0},   {0, 0, 0},
                                      {0, -50, 0}, {100, -50, 0}, {0, -100, 0}};
  for (int i = 0; i < 6; ++i) {
    if (i == 2) continue;
    EXPECT_EQ(root->GetChild(i)->GetLocalPosition(), expected[i]) << i;
  }
  grid.mArrangement = widgets::UIGrid::Arrangement::Vertical;
  grid.Reposition();
  EXPECT_EQ(root->GetChild(1)->GetLocalPosition(), engine::Vector3(0, -50, 0));
  EXPECT_EQ(root->GetChild(3)->GetLocalPosition(), engine::Vector3(100, 0, 0));
  EXPECT_EQ(root->GetChild(4)->GetLocalPosition(), engine::Vector3(100, -50, 0));
}

}  // namespace
