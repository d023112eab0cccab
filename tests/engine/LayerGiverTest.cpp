// Objects that give their layer to what is put under them: created there, moved there or
// copied there, at any depth; an object on a layer of its own keeps it.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerGiver.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class LayerGiverTest : public engine::testing::EngineTest {};

TEST_F(LayerGiverTest, WhatIsPutUnderAGiverTakesItsLayerUnlessItHasOneOfItsOwn) {
  GameObject& fish = GameObject::Create("FishRoot");
  fish.SetLayer(16);
  GameObject& before = GameObject::Create("Before", &fish);
  engine::SetGivesLayer(fish, true);
  EXPECT_TRUE(engine::GivesLayer(fish));
  EXPECT_EQ(before.GetLayer(), 16) << "what is there already";
  GameObject& bullets = GameObject::Create("BulletRoot");
  bullets.SetLayer(17);
  engine::SetGivesLayer(bullets, true);

  // Created under it, at any depth.
  GameObject& node = GameObject::Create("Fish", &fish);
  GameObject& model = GameObject::Create("Model", &node);
  EXPECT_EQ(node.GetLayer(), 16);
  EXPECT_EQ(model.GetLayer(), 16);

  // Moved there from outside, with its subtree; a touch area on a window layer keeps it.
  GameObject& loose = GameObject::Create("Loose");
  GameObject& part = GameObject::Create("Part", &loose);
  GameObject& touch = GameObject::Create("Touch", &loose);
  touch.SetLayer(8);
  loose.SetParent(&node, false);
  EXPECT_EQ(loose.GetLayer(), 16);
  EXPECT_EQ(part.GetLayer(), 16);
  EXPECT_EQ(touch.GetLayer(), 8);

  // Moved from one giver to another: the new one's layer.
  loose.SetParent(&bullets, false);
  EXPECT_EQ(loose.GetLayer(), 17);
  EXPECT_EQ(part.GetLayer(), 17);
  EXPECT_EQ(touch.GetLayer(), 8);

  // A copy made under it.
  GameObject& copy = engine::Instantiate(loose, &fish);
  EXPECT_EQ(copy.GetLayer(), 16);
  EXPECT_EQ(copy.GetChild(0)->GetLayer(), 16);

  // Out of a giver the layer stays; under an object that gives nothing nothing changes.
  loose.SetParent(nullptr, false);
  EXPECT_EQ(loose.GetLayer(), 17);
  GameObject& plain = GameObject::Create("Plain");
  GameObject& under = GameObject::Create("Under", &plain);
  EXPECT_EQ(under.GetLayer(), 0);

  // A giver turned off gives no more.
  engine::SetGivesLayer(fish, false);
  EXPECT_EQ(GameObject::Create("Later", &fish).GetLayer(), 0);
}

}  // namespace
