// The small behaviours of effect, window and camera templates, each built from a template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ImageEffect.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "fx/EffectKinds.h"
#include "fx/EffectTest.h"
#include "fx/ScreenPostEffectBase.h"
#include "fx/ZR_DragoneMat.h"
#include "fx/ZR_MusicMatch.h"
#include "fx/ZR_UISpriteEffect.h"
#include "fx/zr_mesteriousboxwndgolddown.h"
#include "widgets/UISprite.h"

namespace {

// Each case writes a small JSON layout as a built-in template, loads and instantiates it through
// Make, then drives the copy by frames, by hiding and showing it, or by direct calls, and reads
// the result from its components. Sound volumes, image effect support and shader support are set
// through shared singletons or static calls, so a case sets them before it makes the object that
// reads them.
class SmallEffectTest : public fxtest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // Templates name their components by kind, so the kinds are registered before a case builds
    // its first one.
    RegisterEffectKinds();
  }
  // A copy of the built-in template written from text.
  engine::GameObject& Make(const std::string& name, const std::string& text) {
    WriteBuiltin("Fx/" + name + ".prefab", text);
    // Resources are addressed without the extension, so the path is the written one less
    // ".prefab".
    auto asset = engine::Resources::Load<engine::LayoutTemplate>("Fx/" + name);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    // A gtest ASSERT needs a function that returns void, and this one returns a reference. The
    // failure is therefore only recorded, and a placeholder object is returned to keep the
    // reference valid.
    EXPECT_NE(source, nullptr) << name;
    if (!source) return engine::GameObject::Create("missing " + name);
    return engine::Instantiate(*source);
  }
};

TEST_F(SmallEffectTest, ASpriteEffectCyclesItsNamesAtItsFrameRate) {
  engine::GameObject& anim = Make("Anim", R"({"name": "Anim", "components": [
    {"kind": "UISprite", "sprite": "idle"},
    {"kind": "ZR_UISpriteEffect", "mFrame": 2, "mSprites": ["a", "b", "c"]}]})");
  widgets::UISprite* sprite = anim.GetComponent<widgets::UISprite>();
  ASSERT_NE(sprite, nullptr);
  // The first entry is read before any frame has run. It is already "a" and not the template's
  // "idle", so the effect sets its first name as soon as it is shown.
  std::vector<std::string> seen{sprite->GetSpriteName()};
  for (int i = 0; i < 8; ++i) {
    // At 2 names a second each name lasts 0.5 s, which is two of these frames: "b" comes at 0.5 s,
    // "c" at 1 s and "a" again at 1.5 s.
    Frames(1, 0.25);
    seen.push_back(sprite->GetSpriteName());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "b", "b", "c", "c", "a", "a", "b"}));

  anim.SetActive(false);  // shown again: from the first name
  anim.SetActive(true);
  EXPECT_EQ(sprite->GetSpriteName(), "a");

  // A frame rate of 0 or an empty name list leaves the effect not playing, and the sprite keeps
  // the name from its own template.
  for (const char* text : {R"({"name": "Still", "components": [{"kind": "UISprite", "sprite": "idle"},
                              {"kind": "ZR_UISpriteEffect", "mFrame": 0, "mSprites": ["a", "b"]}]})",
                           R"({"name": "Still", "components": [{"kind": "UISprite", "sprite": "idle"},
                              {"kind": "ZR_UISpriteEffect", "mFrame": 3}]})"}) {
    engine::GameObject& still = Make("Still", text);
    Frames(4, 0.5);
    EXPECT_EQ(still.GetComponent<widgets::UISprite>()->GetSpriteName(), "idle");
    EXPECT_FALSE(still.GetComponent<ZR_UISpriteEffect>()->mPlayingFlag);
    engine::DestroyImmediate(&still);
  }
}

TEST_F(SmallEffectTest, VolumeMatchesSetTheirSourcesOnlyWhenShown) {
  const std::string text = R"({"name": "Box", "components": [
      {"kind": "ZR_SoundMatch", "mAudioSources": ["Hit", "Deep/Ring"]},
      {"kind": "ZR_MusicMatch", "mAudioSources": ["Song"]}],
    "children": [
      {"name": "Hit", "components": [{"kind": "AudioSource", "volume": 0.7}]},
      {"name": "Deep", "children": [{"name": "Ring", "components": [{"kind": "AudioSource", "volume": 0.7}]}]},
      {"name": "Song", "components": [{"kind": "AudioSource", "volume": 0.7}]},
      {"name": "Other", "components": [{"kind": "AudioSource", "volume": 0.7}]}]})";
  SoundManager& sound = SoundManager::Instance();
  // The volumes are set before the box is made, because the match components copy them to their
  // sources at the moment they are shown.
  sound.OnSoundVolumeChange(0);
  sound.OnMusicVolumeChange(0.4f);
  engine::GameObject& box = Make("Box", text);
  // Paths are relative to the box, like the entries of mAudioSources. "Other" is in neither list,
  // so it must keep its 0.7.
  auto volume = [&](const char* path) { return box.Find(path)->GetComponent<engine::AudioSource>()->GetVolume(); };
  EXPECT_FLOAT_EQ(volume("Hit"), 0);  // shown at sound volume 0: silent
  EXPECT_FLOAT_EQ(volume("Deep/Ring"), 0);
  EXPECT_FLOAT_EQ(volume("Song"), 0.4f);
  EXPECT_FLOAT_EQ(volume("Other"), 0.7f);

  sound.OnSoundVolumeChange(1);  // not followed while the object stays shown
  sound.OnMusicVolumeChange(0.9f);
  EXPECT_FLOAT_EQ(volume("Hit"), 0);
  EXPECT_FLOAT_EQ(volume("Song"), 0.4f);
  box.SetActive(false);
  box.SetActive(true);
  EXPECT_FLOAT_EQ(volume("Hit"), 1);
  EXPECT_FLOAT_EQ(volume("Deep/Ring"), 1);
  EXPECT_FLOAT_EQ(volume("Song"), 0.9f);

  // Leaving out the source list gives an empty one, and showing the object is still fine.
  engine::GameObject& bare = Make("Bare", R"({"name": "Bare", "components": [{"kind": "ZR_SoundMatch"}]})");
  EXPECT_TRUE(bare.GetComponent<ZR_SoundMatch>()->mAudioSources.empty());
}

TEST_F(SmallEffectTest, TheWaveDistortionNeedsImageEffectsAndItsShader) {
  const std::string text = R"({"name": "Camera", "components": [
    {"kind": "ZR_WaveWwarp", "shader": "Hidden/Wave", "noiseTexture": "noise", "uvScale": 0.2}]})";
  engine::RenderImage source{"frame 1", nullptr};
  {
    engine::GameObject& cam = Make("Wave", text);
    ZR_WaveWwarp* wave = cam.GetComponent<ZR_WaveWwarp>();
    ASSERT_NE(wave, nullptr);
    engine::RenderImage out;
    // The content is the same whether the effect draws or just copies, so drawnWith is what tells
    // the two apart. The template gives no noise time scale, so the 1 read below is the
    // component's default.
    wave->OnRenderImage(source, out);
    EXPECT_EQ(out.content, "frame 1");
    ASSERT_NE(out.drawnWith, nullptr);
    EXPECT_FLOAT_EQ(out.drawnWith->GetFloat("_UVScale"), 0.2f);
    EXPECT_FLOAT_EQ(out.drawnWith->GetFloat("_NoiseTimeScale"), 1);
    EXPECT_EQ(out.drawnWith->GetTexture("_NoiseTex"), "noise");
    ASSERT_NE(wave->Material(), nullptr);
    EXPECT_EQ(wave->Material()->shader->name, "Hidden/Wave");
    EXPECT_TRUE(wave->Material()->dontSave);

    wave->SetEnabled(false);  // switched off: the material goes, made again on next use
    // The field is read directly because Material() would create the material again and hide that
    // it had gone.
    EXPECT_EQ(wave->_material, nullptr);
    wave->SetEnabled(true);
    EXPECT_NE(wave->Material(), nullptr);
    engine::DestroyImmediate(&cam);
  }

  // Support is switched off before the object is made, so the component never has a chance to
  // build its material.
  engine::SystemInfo::SetSupportsImageEffects(false);
  {
    engine::GameObject& cam = Make("Wave", text);
    ZR_WaveWwarp* wave = cam.GetComponent<ZR_WaveWwarp>();
    engine::RenderImage out;
    wave->OnRenderImage(source, out);
    EXPECT_EQ(out.content, "frame 1");  // passed through unchanged
    EXPECT_EQ(out.drawnWith, nullptr);
    EXPECT_EQ(wave->Material(), nullptr);
    engine::DestroyImmediate(&cam);
  }

  // Image effects are switched back on so that the unsupported shader is the only reason left for
  // a null material.
  engine::SystemInfo::SetSupportsImageEffects(true);
  engine::Shader::SetSupported("Hidden/Wave", false);
  engine::GameObject& cam = Make("Wave", text);
  EXPECT_EQ(cam.GetComponent<ZR_WaveWwarp>()->Material(), nullptr);
  engine::GameObject& plain = Make("Plain", R"({"name": "Plain", "components": [{"kind": "ScreenPostEffectBase"}]})");
  EXPECT_EQ(plain.GetComponent<ScreenPostEffectBase>()->Material(), nullptr);  // no shader
}

TEST_F(SmallEffectTest, MaterialHoldersComeWithTheirTemplates) {
  const std::string text = R"({"name": "Dragon", "components": [
    {"kind": "ZR_DragoneMat", "color": "FF0000"}, {"kind": "zr_mat", "color": "00FF00"}]})";
  engine::GameObject& a = Make("Dragon", text);
  // The copy is taken from the live object, not from the template, and both hold the same
  // material. Blue set through one is therefore read back through the other.
  engine::GameObject& b = engine::Instantiate(a);
  ZR_DragoneMat* dragon = a.GetComponent<ZR_DragoneMat>();
  ASSERT_NE(dragon, nullptr);
  ASSERT_NE(dragon->material, nullptr);
  EXPECT_FLOAT_EQ(dragon->material->color.r, 1);
  dragon->SetColor({0, 0, 1, 1});
  EXPECT_FLOAT_EQ(b.GetComponent<ZR_DragoneMat>()->material->color.b, 1);  // a shared material
  ASSERT_NE(a.GetComponent<zr_mat>()->Mat, nullptr);
  EXPECT_FLOAT_EQ(a.GetComponent<zr_mat>()->Mat->color.g, 1);
  // This component is built on its own, with no object or template behind it, so its material is
  // null and SetColor has to return without using it.
  ZR_DragoneMat none;
  none.SetColor({1, 1, 1, 1});  // without a material: nothing
}

TEST_F(SmallEffectTest, TheMysteriousBoxHolderPlaysItsClipsAndSetsItsMusic) {
  WriteBuiltin("QXSound/others/tick.json", R"({"length": 0.2})");
  WriteBuiltin("QXSound/others/tick_end.json", R"({"length": 0.5})");
  WriteBuiltin("QXSound/others/gold.json", R"({"length": 10})");
  engine::GameObject& wnd = Make("Box", R"({"name": "MysteriousBoxWnd", "children": [
    {"name": "luojinlizi", "components": [{"kind": "zr_mesteriousboxwndgolddown", "MinProduceTime": 2,
      "mCountDown": "QXSound/others/tick", "mCountDownEnd": "QXSound/others/tick_end",
      "mGoldDown": "QXSound/others/gold", "mBeginMusic": "../Begin", "mBgMusic": "../Bg"}]},
    {"name": "Begin", "components": [{"kind": "AudioSource"}]},
    {"name": "Bg", "components": [{"kind": "AudioSource"}]}]})");
  // The music paths start with "../" because they are resolved from this child, and "Begin" and
  // "Bg" are its siblings under the window.
  auto* holder = wnd.FindChild("luojinlizi")->GetComponent<zr_mesteriousboxwndgolddown>();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->mCountDown, nullptr);
  engine::AudioSource* ui = SoundManager::Instance().UISoundAudioSource();
  ASSERT_NE(ui, nullptr);
  // Only shots still sounding are listed, so a clip drops out once its length has passed. The clip
  // lengths above decide what each check can see.
  auto played = [&] {
    std::vector<std::string> names;
    for (const auto& shot : ui->GetOneShots()) names.push_back(shot.clip);
    return names;
  };
  // No frame runs between these calls, so no clip ends before the check. Nine calls leave five
  // clips, three ticks and then two end clips, so a call does not always play something.
  for (int second : {7, 6, 5, 5, 4, 1, 0, 0, -1}) holder->CountDownChanged(second);
  EXPECT_EQ(played(), (std::vector<std::string>{"tick", "tick", "tick", "tick_end", "tick_end"}));

  Frames(1, 2);  // the ticks are over
  holder->GoldRainStarted();
  Frames(1, 1);
  holder->GoldRainStarted();  // within MinProduceTime: not again
  EXPECT_EQ(played(), std::vector<std::string>{"gold"});
  Frames(1, 1);
  // Exactly 2 s after the first start the clip may play again, so the limit itself counts as long
  // enough. The first "gold" lasts 10 s and is still listed, which makes two.
  holder->GoldRainStarted();
  EXPECT_EQ(played().size(), 2u);

  // The volume is changed before WindowShown, which has to bring it to both music sources.
  SoundManager::Instance().OnMusicVolumeChange(0.3f);
  holder->WindowShown();
  EXPECT_FLOAT_EQ(holder->mBeginMusic->GetVolume(), 0.3f);
  EXPECT_FLOAT_EQ(holder->mBgMusic->GetVolume(), 0.3f);
}

}  // namespace
