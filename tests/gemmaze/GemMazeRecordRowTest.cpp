// One row of the gem maze record list: its controls found once under "Type", the five texts
// of a record written on each Set, and the gem number aligned with its icon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "minigames/GemMazeRecordWnd.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace {

using Record = GemMazeRecordWndUpdateMsg::RecordInfo;

class GemMazeRecordRowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    // The row as the layout has it: "Type" with the labels and the object "Label2", whose
    // label "Num" holds the icon.
    mRow = &engine::GameObject::Create("Item");
    engine::GameObject& type = engine::GameObject::Create("Type", mRow);
    for (const char* name : {"Label1", "Label3", "Label4"}) Label(name, &type);
    engine::GameObject& label2 = engine::GameObject::Create("Label2", &type);
    widgets::UILabel& num = Label("Num", &label2);
    num.SetOverflow(widgets::Overflow::ClampContent);
    num.GetGameObject().SetLocalPosition({7, 3, 2});
    engine::GameObject& icon = engine::GameObject::Create("Icon", &num.GetGameObject());
    icon.AddComponent<widgets::UISprite>();
    icon.SetLocalPosition({-40, 4, 1});
    mItem = &mRow->AddComponent<ZR_GemMazeRecordWndScrollViewItem>();
  }
  static widgets::UILabel& Label(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent).AddComponent<widgets::UILabel>();
  }
  std::vector<std::string> Texts() const {
    const auto text = [](const engine::Ref<widgets::UILabel>& l) { return l ? l.Get()->GetText() : "-"; };
    const widgets::UISprite* icon = mItem->mLabel2Icon.Get();
    return {text(mItem->mLabel1), text(mItem->mLabel2Num), icon ? icon->GetSpriteName() : "-",
            text(mItem->mLabel3), text(mItem->mLabel4)};
  }

  engine::GameObject* mRow = nullptr;
  ZR_GemMazeRecordWndScrollViewItem* mItem = nullptr;
};

TEST_F(GemMazeRecordRowTest, TheIconAndTheNumberAlignByTheNumbersWidth) {
  const struct {
    int width;
    float iconX, numX;
  } cases[] = {{40, -45, 45}, {41, -46, 46}, {0, -5, 25}, {1, -6, 26}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    engine::GameObject* num = mRow->Find("Type/Label2/Num");
    ASSERT_NE(num, nullptr);
    num->GetComponent<widgets::UILabel>()->SetWidth(c.width);
    mItem->Set({"3", "gem_red", "X8", "1,200", "11-14 09:30"});
    ASSERT_EQ(mItem->mLabel2Num->GetWidth(), c.width);
    const engine::Vector3 iconAt = mItem->mLabel2Icon->GetGameObject().GetLocalPosition();
    const engine::Vector3 numAt = num->GetLocalPosition();
    EXPECT_EQ(iconAt.x, c.iconX);
    EXPECT_EQ(numAt.x, c.numX);
    // y and z stay.
    EXPECT_EQ(iconAt.y, 4);
    EXPECT_EQ(iconAt.z, 1);
    EXPECT_EQ(numAt.y, 3);
    EXPECT_EQ(numAt.z, 2);
  }
}

TEST_F(GemMazeRecordRowTest, AReusedRowKeepsItsControlsAndRewritesAllFive) {
  mItem->Set({"3", "gem_red", "X8", "1,200", "11-14 09:30"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3", "X8", "gem_red", "1,200", "11-14 09:30"}));
  widgets::UILabel* first = mItem->mLabel1.Get();
  ASSERT_NE(first, nullptr);
  // The list hands the row another record; an empty icon name clears the icon.
  mItem->Set({"12", "", "X15", "98,765", "12-01 23:59"});
  EXPECT_EQ(mItem->mLabel1.Get(), first);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"12", "X15", "", "98,765", "12-01 23:59"}));
  // Bound once: a label added later under the same name is not picked up.
  engine::GameObject* type = mRow->Find("Type");
  mRow->Find("Type/Label1")->SetParent(nullptr);
  Label("Label1", type);
  mItem->Set({"1", "gem_blue", "X6", "300", "12-02 00:00"});
  EXPECT_EQ(first->GetText(), "1");
  EXPECT_EQ(mItem->mLabel1.Get(), first);
}

}  // namespace
