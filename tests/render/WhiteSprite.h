#pragma once
// The tests' one image: "white", a 1 x 1 opaque white PNG (no atlas), which a sprite tints
// to exactly its colour, as the toolkit's plain boxes are drawn.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/FrameRenderer.h"

namespace rendertest {

inline constexpr const char* kWhite = "white";

// PNG bytes of a w x h picture whose pixels fill writes (premultiplied 0xAARRGGBB, rows).
template <class Fill>
std::shared_ptr<const std::vector<std::uint8_t>> MakePng(int w, int h, Fill fill) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  auto* d = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
  fill(d, cairo_image_surface_get_stride(s) / 4);
  cairo_surface_mark_dirty(s);
  auto bytes = std::make_shared<std::vector<std::uint8_t>>();
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      bytes.get());
  cairo_surface_destroy(s);
  return bytes;
}

inline void InstallWhiteSprite() {
  auto white = MakePng(1, 1, [](std::uint32_t* d, int) { d[0] = 0xFFFFFFFFu; });
  render::SetImageLookup([white](const std::string& atlas, const std::string& name) {
    return atlas.empty() && name == kWhite ? white : nullptr;
  });
}

}  // namespace rendertest
