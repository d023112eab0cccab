// The client's built-in data carries a model for every fish type of its tables, in each form
// the type's row asks for, so a fish is created without downloaded models too.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tables/TableParser.h"
#include "tables/ZR_FishTypeCfg.h"
#include "engine/BoxCollider.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace {

class BuiltinModelsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();  // the component kinds the models name
    const std::string builtin = std::string(FISH_BINARY_DIR) + "/builtin";
    engine::Files::SetBuiltinDir(builtin);
    TableParser::SetSource([builtin](const std::string& name) -> std::optional<std::string> {
      std::ifstream in(builtin + "/tables/" + name + ".bytes", std::ios::binary);
      if (!in) return std::nullopt;
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    });
  }
};

TEST_F(BuiltinModelsTest, EveryFishTypeHasItsModelsBuiltIn) {
  const auto* types = ZR_FishTypeCfgManager::Instance().GetAllItem();
  ASSERT_TRUE(types);
  ASSERT_FALSE(types->empty());
  int models = 0;
  for (const ZR_FishTypeCfg& type : *types) {
    for (bool inverted : {false, true}) {
      for (bool shoal : {false, true}) {
        auto name = ZR_FishTypeCfgManager::GetGroundFishTemplateName(type.FishType, inverted, shoal);
        ASSERT_TRUE(name);
        SCOPED_TRACE(*name);
        const engine::GameObject* model = ZR_FishObjectPoolManager::Instance().GetFishObjSource(*name);
        ASSERT_NE(model, nullptr);
        // Hit by bullets and picked by the lock: a collider and the fish tag.
        EXPECT_NE(model->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(model->CompareTag("Fish"));
        ++models;
      }
    }
  }
  EXPECT_EQ(models, static_cast<int>(types->size()) * 4);
}

}  // namespace
