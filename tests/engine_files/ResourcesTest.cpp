/*
 * Checks that built-in assets load by a path without its extension, with the requested type
 * deciding which file matches. The fixture lays out a small tree of built-in files plus one file
 * just outside it. One test looks paths up synchronously and compares the type that comes back,
 * and the other awaits loads inside a task that moves on as engine frames run.
 */
#include "TempFolderTest.h"
#include "ZipBuilder.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"

using namespace engine;
using engine::testing::TempFolderTest;

namespace {

class ResourcesTest : public TempFolderTest {
 protected:
  // The base SetUp has to run first: it creates mRoot, on which BuiltinPath builds, and points the
  // engine at the built-in folder.
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteFile(BuiltinPath("SystemFont/Unicode_New.ttf"), "unicode font");
    WriteFile(BuiltinPath("FishRes/NewPrefab/Fish_1.prefab"), R"({"name":"Fish_1"})");
    WriteFile(BuiltinPath("FishRes/NewPrefab/Fish_1.png"), engine::testing::PngHeader(8, 4));
    WriteFile(BuiltinPath("QXSound/noviceguide/step1.wav"), engine::testing::Wav(8000));
    WriteFile(BuiltinPath("Tables/ZR_FishCfg.bytes"), "rows");
    WriteFile(BuiltinPath("hotfix/login.lua.txt"), "print(1)");
    // This file exists one level above the built-in folder, so a ../outside lookup that finds
    // nothing shows the path was refused, not that the file was absent.
    WriteFile(mRoot / "outside.txt", "outside");
  }
};

TEST_F(ResourcesTest, LoadsByPathAndTypeWithTheExtensionInferred) {
  struct Case {
    std::string path;
    AssetType type;
    AssetType expected;  // Any: nothing found
  };
  const std::vector<Case> cases = {
      {"SystemFont/Unicode_New", AssetType::Font, AssetType::Font},
      {"SystemFont/Unicode_New", AssetType::Any, AssetType::Font},
      {"SystemFont/Unicode_New.ttf", AssetType::Font, AssetType::Font},
      {"SystemFont/Unicode_New", AssetType::Texture, AssetType::Any},
      {"FishRes/NewPrefab/Fish_1", AssetType::LayoutTemplate, AssetType::LayoutTemplate},
      {"FishRes/NewPrefab/Fish_1", AssetType::Texture, AssetType::Texture},
      {"FishRes/NewPrefab/Fish_1", AssetType::Any, AssetType::Texture},  // name order: .png before .prefab
      {"QXSound/noviceguide/step1", AssetType::AudioClip, AssetType::AudioClip},
      {"Tables/ZR_FishCfg", AssetType::TextAsset, AssetType::TextAsset},
      {"hotfix/login.lua", AssetType::TextAsset, AssetType::TextAsset},
      {"FishRes/NewPrefab/Fish_2", AssetType::Any, AssetType::Any},
      {"FishRes/NewPrefab", AssetType::Any, AssetType::Any},
      {"../outside", AssetType::TextAsset, AssetType::Any},
      {"../outside.txt", AssetType::TextAsset, AssetType::Any},
      {"/etc/passwd", AssetType::TextAsset, AssetType::Any},
      {"", AssetType::Any, AssetType::Any},
  };
  for (const auto& c : cases) {
    auto a = Resources::Load(c.path, c.type);
    EXPECT_EQ(a ? a->GetType() : AssetType::Any, c.expected) << c.path;
  }
  auto font = Resources::Load<Font>("SystemFont/Unicode_New");
  EXPECT_EQ(font->GetName(), "Unicode_New");
  EXPECT_EQ(std::string(font->GetBytes().begin(), font->GetBytes().end()), "unicode font");
  EXPECT_EQ(Resources::Load<Font>("SystemFont/Unicode_New"), font);  // the same asset again
  EXPECT_EQ(Resources::Load<Texture>("FishRes/NewPrefab/Fish_1")->GetWidth(), 8);
}

TEST_F(ResourcesTest, AsyncLoadIsAwaitable) {
  auto& host = GameObject::Create("Host");
  std::vector<std::string> steps;
  // The closure stays in a named local because the coroutine reaches its captures through it after
  // each suspension; a temporary lambda would be destroyed too early.
  auto task = [&]() -> Task {
    std::shared_ptr<Asset> clip =
        co_await Resources::LoadAsync("QXSound/noviceguide/step1", AssetType::AudioClip);
    auto c = std::dynamic_pointer_cast<AudioClip>(clip);
    // The clip has 8000 data bytes at 16000 bytes a second, so its length prints as 0.500000.
    steps.push_back("clip " + std::to_string(Time::frameCount()) + " " +
                    (c ? std::to_string(c->GetLength()) : "-"));
    std::shared_ptr<Asset> none =
        co_await Resources::LoadAsync("QXSound/noviceguide/missing", AssetType::AudioClip);
    steps.push_back(none ? "found" : "missing");
  };
  StartTask(host, task());
  // StartTask returns with the first load still pending; the result arrives in frame 1.
  EXPECT_TRUE(steps.empty());
  Frames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"clip 1 0.500000", "missing"}));
}

}  // namespace
