/*
 * Resizes sprites and textures to a native size obtained from one shared, replaceable callback.
 * While no callback is set, or it returns no size, the widget keeps its dimensions and the call
 * returns false.
 */
#include "widgets/UISprite.h"

#include "engine/Registry.h"

namespace widgets {

namespace {
UISprite::SizeLookup& Lookup() {
  static UISprite::SizeLookup lookup;
  static bool registered = false;
  if (!registered) {
    registered = true;
    // Registered once, on first use, so a registry reset drops the callback. The lambda needs no
    // capture because lookup is static.
    engine::Registry::AddReset("widgets.UISprite.sizes", [] { lookup = nullptr; });
  }
  return lookup;
}
}  // namespace

void UISprite::SetNativeSizeLookup(SizeLookup lookup) { Lookup() = std::move(lookup); }

std::optional<NativeSize> UISprite::LookupNativeSize(const std::string& atlas, const std::string& name) {
  auto& l = Lookup();
  if (!l) return std::nullopt;
  return l(atlas, name);
}

bool UISprite::MakePixelPerfect() {
  auto size = LookupNativeSize(mAtlas, mSpriteName);
  if (!size) return false;
  SetDimensions(size->width, size->height);
  return true;
}

bool UITexture::MakePixelPerfect() {
  auto size = UISprite::LookupNativeSize("", mTextureName);
  if (!size) return false;
  SetDimensions(size->width, size->height);
  return true;
}

}  // namespace widgets
