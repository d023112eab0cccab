#pragma once
// A sprite from an atlas, drawn simple, sliced, tiled or filled; and a plain texture.

#include <functional>
#include <optional>
#include <string>

#include "widgets/UIWidget.h"

namespace widgets {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct NativeSize {
  int width = 0;
  int height = 0;
};

class UISprite : public engine::Cloneable<UISprite, UIWidget> {
 public:
  std::string mAtlas;
  std::string mSpriteName;
  SpriteType mType = SpriteType::Simple;
  FillDirection mFillDirection = FillDirection::Horizontal;
  float mFillAmount = 1;
  bool mInvert = false;

  const std::string& GetAtlas() const { return mAtlas; }
  void SetAtlas(std::string atlas) { mAtlas = std::move(atlas); }
  const std::string& GetSpriteName() const { return mSpriteName; }
  void SetSpriteName(std::string name) { mSpriteName = std::move(name); }
  float GetFillAmount() const { return mFillAmount; }
  void SetFillAmount(float f) { mFillAmount = engine::Clamp01(f); }
  // Sets the widget to the sprite's size in its atlas, when the atlas knows it.
  bool MakePixelPerfect();

  // Where native sprite sizes come from (the resources layer sets it); none by default.
  using SizeLookup =
      std::function<std::optional<NativeSize>(const std::string& atlas, const std::string& sprite)>;
  static void SetNativeSizeLookup(SizeLookup lookup);

  std::string GetKindName() const override { return "UISprite"; }
  std::string DescribeContent() const override { return mSpriteName; }

  static std::optional<NativeSize> LookupNativeSize(const std::string& atlas, const std::string& name);
};

class UITexture : public engine::Cloneable<UITexture, UIWidget> {
 public:
  std::string mTextureName;

  const std::string& GetTextureName() const { return mTextureName; }
  void SetTextureName(std::string name) { mTextureName = std::move(name); }
  // Sets the widget to the texture's own size, when it is known ("" as the atlas name).
  bool MakePixelPerfect();

  std::string GetKindName() const override { return "UITexture"; }
  std::string DescribeContent() const override { return mTextureName; }
};

}  // namespace widgets
