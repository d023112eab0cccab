#pragma once
// Draws one frame of the world as the cameras see it: each active camera by its depth, with
// its clear flags, viewport, culling mask and projection; in its view the UI widgets
// (sprites, textures, labels) in the toolkit's order (sorting order, panel depth, widget
// depth), clipped by their clipping panels, with their tint and final alpha; the box
// colliders of the scene's objects (the fish, the bullets) as their projected outline, and
// line renderers as their polyline. Sprites and textures come from images when the image
// lookup has one, else a flat box in a colour of their name, tinted by the widget's, with
// the name written small inside; one that names nothing draws nothing (docs/rendering.md).
// Text is shaped by Pango (HarfBuzz) with fonts found through fontconfig, so complex scripts
// (Myanmar among them) shape as they should.
//
// Nothing here runs unless a picture is asked for: the headless client never calls it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class BoxCollider;
class Camera;
class GameObject;
class LineRenderer;
}  // namespace engine
namespace widgets {
class UIWidget;
}  // namespace widgets

namespace render {

// A picture of width x height pixels, rows top first, each pixel 0xAARRGGBB with its colour
// premultiplied by its alpha (the layout Cairo draws into).
class Picture {
 public:
  Picture(int width, int height);
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  std::uint32_t* Data() { return mPixels.data(); }
  const std::uint32_t* Data() const { return mPixels.data(); }
  int StrideBytes() const { return mWidth * 4; }

  struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  // The pixel at (x, y) from the top-left corner, unpremultiplied; transparent outside.
  Rgba At(int x, int y) const;
  // Writes the picture as PNG; false with the reason when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;

 private:
  int mWidth;
  int mHeight;
  std::vector<std::uint32_t> mPixels;
};

// The design size shots are taken at.
inline constexpr int DEFAULT_WIDTH = 1280;
inline constexpr int DEFAULT_HEIGHT = 720;

// Draws the world's current frame into the picture; the screen (Application::screenWidth x
// screenHeight) is scaled to the picture's size.
void DrawFrame(Picture& picture);
Picture DrawFrame(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);

// One thing a camera draws: a widget (sprite, texture or label), a scene object's box
// outline or a line renderer's polyline.
struct DrawnItem {
  const engine::GameObject* object = nullptr;
  const widgets::UIWidget* widget = nullptr;
  const engine::BoxCollider* box = nullptr;
  const engine::LineRenderer* line = nullptr;
};
struct CameraDraw {
  const engine::Camera* camera = nullptr;
  std::vector<DrawnItem> items;  // in the order drawn, the first at the bottom
};
// What DrawFrame draws: each camera, lowest depth first, with the items it shows in the order
// it draws them (the toolkit's: sorting order, scene objects before widgets, panel depth,
// widget depth, the order of the hierarchy). Invisible widgets are left out.
std::vector<CameraDraw> DrawOrder();

// Where a world point shows on a picture of width x height through the camera (pixels from
// the top-left corner); false when it lies outside the camera's near and far planes.
bool ProjectToPicture(const engine::Camera& camera, engine::Vector3 world, double& x, double& y,
                      int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);

// Where sprite and texture images come from: the PNG bytes of a sprite of an atlas (a
// texture asks with an empty atlas), or nothing. None is set by default.
using ImageLookup = std::function<std::shared_ptr<const std::vector<std::uint8_t>>(const std::string& atlas,
                                                                                     const std::string& name)>;
void SetImageLookup(ImageLookup lookup);

// The font family labels are drawn in; fontconfig falls back to other installed families
// (Noto Sans Myanmar and the like) for characters it lacks.
inline constexpr const char* FONT_FAMILY = "Noto Sans";

// Burmese in a label: the system's own texts, untagged player texts and every label in the
// Zawgyi system font ("Zawgyi-One") are Zawgyi-encoded. No Zawgyi font is installed, so they
// are turned into standard Unicode Burmese (ICU's "Zawgyi-my" transform) and shaped with
// MYANMAR_FONT_FAMILY; a label in the Unicode system font ("Unicode_New") holds Unicode
// Burmese and is drawn as it is. The label's own text is never changed.
inline constexpr const char* ZAWGYI_FONT = "Zawgyi-One";
inline constexpr const char* MYANMAR_FONT_FAMILY = "Noto Sans,Noto Sans Myanmar";
// The text Pango is handed for a label in `font` that shows `text` (markup or plain): the
// converted text for a Zawgyi label that holds Burmese, else the text unchanged.
std::string TextAsDrawn(const std::string& text, const std::string& font);

// How Pango lays out a text on one line at a font size in pixels (markup of the toolkit
// read when encoding is on): its logical width in pixels and how many of its characters
// found no glyph in any font.
struct TextMeasure {
  double width = 0;
  int unknownGlyphs = 0;
};
TextMeasure MeasureText(const std::string& text, int fontSize, bool encoding = true);

}  // namespace render
