#include "render/FrameRenderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Registry.h"
#include "widgets/FontMetrics.h"
#include "widgets/TextMeasure.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/UIWidget.h"
#include "widgets/WindowLayers.h"

namespace render {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// --- Picture ---

Picture::Picture(int width, int height)
    : mWidth(std::max(1, width)), mHeight(std::max(1, height)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), 0u) {}

Picture::Rgba Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {};
  const std::uint32_t p = mPixels[static_cast<std::size_t>(y) * mWidth + x];
  const std::uint8_t a = static_cast<std::uint8_t>(p >> 24);
  auto un = [a](std::uint32_t c) {
    if (a == 0) return std::uint8_t{0};
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
  };
  return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), a};
}

bool Picture::WritePng(const std::string& path, std::string& error) const {
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(mPixels.data())), CAIRO_FORMAT_ARGB32, mWidth,
      mHeight, StrideBytes());
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

namespace {

// --- images ---

struct ImageCache {
  ImageLookup lookup;
  std::map<std::string, cairo_surface_t*> surfaces;  // null: the lookup has none
  void Clear() {
    for (auto& [key, s] : surfaces)
      if (s) cairo_surface_destroy(s);
    surfaces.clear();
  }
  ~ImageCache() { Clear(); }
};

ImageCache& Images() {
  static ImageCache cache;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("render.ImageLookup", [] {
      Images().Clear();
      Images().lookup = nullptr;
    });
  }
  return cache;
}

struct PngReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The decoded image of a sprite or texture, or null.
cairo_surface_t* ImageOf(const std::string& atlas, const std::string& name) {
  ImageCache& cache = Images();
  if (!cache.lookup || name.empty()) return nullptr;
  const std::string key = atlas + '\n' + name;
  auto it = cache.surfaces.find(key);
  if (it != cache.surfaces.end()) return it->second;
  cairo_surface_t* surface = nullptr;
  if (auto bytes = cache.lookup(atlas, name); bytes && !bytes->empty()) {
    PngReader reader{bytes.get()};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) > 0 &&
        cairo_image_surface_get_height(s) > 0)
      surface = s;
    else
      cairo_surface_destroy(s);
  }
  cache.surfaces[key] = surface;
  return surface;
}

// A copy of the image with every channel multiplied by the tint (premultiplied stays valid).
cairo_surface_t* Tinted(cairo_surface_t* image, Color tint) {
  cairo_surface_flush(image);
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const unsigned char* src = cairo_image_surface_get_data(image);
  unsigned char* dst = cairo_image_surface_get_data(out);
  const int ss = cairo_image_surface_get_stride(image), ds = cairo_image_surface_get_stride(out);
  const std::uint32_t tr = static_cast<std::uint32_t>(engine::Clamp01(tint.r) * 256);
  const std::uint32_t tg = static_cast<std::uint32_t>(engine::Clamp01(tint.g) * 256);
  const std::uint32_t tb = static_cast<std::uint32_t>(engine::Clamp01(tint.b) * 256);
  for (int y = 0; y < h; ++y) {
    const auto* s = reinterpret_cast<const std::uint32_t*>(src + y * ss);
    auto* d = reinterpret_cast<std::uint32_t*>(dst + y * ds);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = s[x];
      const std::uint32_t r = (((p >> 16) & 0xFF) * tr) >> 8, g = (((p >> 8) & 0xFF) * tg) >> 8,
                          b = ((p & 0xFF) * tb) >> 8;
      d[x] = (p & 0xFF000000u) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

// --- projection ---

// One camera's view onto the picture.
struct View {
  const engine::Camera* camera = nullptr;
  Vector3 position;
  engine::Quaternion inverseRotation;
  double left = 0, top = 0, width = 1, height = 1;  // the viewport in picture pixels
  double halfHeight = 1, aspect = 1;                // orthographic half height, or tan(fov/2)
};

View MakeView(const engine::Camera& cam, int pictureWidth, int pictureHeight) {
  View v;
  v.camera = &cam;
  const GameObject& go = cam.GetGameObject();
  v.position = go.GetPosition();
  v.inverseRotation = go.GetRotation().Inverse();
  const engine::ViewportRect r = cam.mRect;
  const double x0 = std::clamp<double>(r.x, 0, 1), y0 = std::clamp<double>(r.y, 0, 1);
  const double x1 = std::clamp<double>(r.x + r.width, 0, 1), y1 = std::clamp<double>(r.y + r.height, 0, 1);
  v.left = x0 * pictureWidth;
  v.width = std::max(0.0, (x1 - x0) * pictureWidth);
  v.top = (1 - y1) * pictureHeight;
  v.height = std::max(0.0, (y1 - y0) * pictureHeight);
  const double screenW = engine::Camera::ScreenWidth() * std::max(0.0, x1 - x0);
  const double screenH = engine::Camera::ScreenHeight() * std::max(0.0, y1 - y0);
  v.aspect = screenH > 0 ? screenW / screenH : 1;
  v.halfHeight = cam.mOrthographic ? cam.mOrthographicSize : std::tan(cam.mFieldOfView * 0.5 * engine::kDeg2Rad);
  return v;
}

struct Point {
  double x = 0, y = 0, depth = 0;  // picture pixels; distance in front of the camera
};

// The world point on the picture; false when it lies outside the camera's near and far planes.
bool Project(const View& v, Vector3 world, Point& out) {
  const Vector3 p = v.inverseRotation * (world - v.position);
  const engine::Camera& cam = *v.camera;
  out.depth = p.z;
  if (cam.mOrthographic) {
    if (p.z < cam.mNearClipPlane || p.z > cam.mFarClipPlane) return false;
  } else if (p.z < std::max(cam.mNearClipPlane, 1e-4f) || p.z > cam.mFarClipPlane) {
    return false;
  }
  const double halfH = cam.mOrthographic ? v.halfHeight : v.halfHeight * p.z;
  const double halfW = halfH * v.aspect;
  if (std::fabs(halfH) < 1e-12 || std::fabs(halfW) < 1e-12) return false;
  out.x = v.left + (p.x / halfW + 1) * 0.5 * v.width;
  out.y = v.top + (1 - (p.y / halfH + 1) * 0.5) * v.height;
  return true;
}

// The affine map, at a widget's centre, from its local rectangle (u right, v down, in local
// units from the centre) to picture pixels: exact for orthographic cameras, the tangent map
// at the centre for perspective ones. False when the centre does not project.
bool LocalMatrix(const View& v, const GameObject& go, Vector2 centre, Vector2 half, cairo_matrix_t& m) {
  const engine::Matrix4x4 toWorld = go.GetLocalToWorldMatrix();
  const double hx = std::max(1.0f, half.x), hy = std::max(1.0f, half.y);
  Point c, xa, xb, ya, yb;
  if (!Project(v, toWorld.MultiplyPoint({centre.x, centre.y, 0}), c)) return false;
  if (!Project(v, toWorld.MultiplyPoint({static_cast<float>(centre.x + hx), centre.y, 0}), xa) ||
      !Project(v, toWorld.MultiplyPoint({static_cast<float>(centre.x - hx), centre.y, 0}), xb) ||
      !Project(v, toWorld.MultiplyPoint({centre.x, static_cast<float>(centre.y - hy), 0}), ya) ||
      !Project(v, toWorld.MultiplyPoint({centre.x, static_cast<float>(centre.y + hy), 0}), yb))
    return false;
  cairo_matrix_init(&m, (xa.x - xb.x) / (2 * hx), (xa.y - xb.y) / (2 * hx), (ya.x - yb.x) / (2 * hy),
                    (ya.y - yb.y) / (2 * hy), c.x, c.y);
  // A widget seen edge-on has no area.
  const double det = m.xx * m.yy - m.xy * m.yx;
  return std::fabs(det) > 1e-9;
}

// --- what is drawn ---

enum class ItemKind { Box, Line, Widget };

struct Item {
  ItemKind kind;
  const GameObject* object;
  const widgets::UIWidget* widget = nullptr;
  const engine::BoxCollider* box = nullptr;
  const engine::LineRenderer* line = nullptr;
  int layer = 0;
  int sortingOrder = 0;
  int panelDepth = 0;
  int widgetDepth = 0;
  std::size_t sequence = 0;  // the order met in the walk of the world
};

void Collect(std::vector<Item>& items) {
  std::size_t sequence = 0;
  for (GameObject* root : engine::Engine::Roots()) {
    if (!root || !root->GetActiveInHierarchy()) continue;
    root->VisitDepthFirst(false, [&](const GameObject& go) {
      const int layer = go.GetLayer();
      bool widgetHere = false;
      for (const auto& c : go.GetAllComponents()) {
        if (!c || c->IsDestroyPending() || !c->IsEnabled()) continue;
        if (auto* w = dynamic_cast<const widgets::UIWidget*>(c.get())) {
          widgetHere = true;
          if (!w->IsVisible()) continue;
          Item it{ItemKind::Widget, &go};
          it.widget = w;
          it.layer = layer;
          const widgets::UIPanel* panel = w->GetPanel();
          it.sortingOrder = panel ? panel->GetSortingOrder() : 0;
          it.panelDepth = panel ? panel->GetDepth() : 0;
          it.widgetDepth = w->GetDepth();
          it.sequence = sequence++;
          items.push_back(it);
        } else if (auto* l = dynamic_cast<const engine::LineRenderer*>(c.get())) {
          if (l->GetPositionCount() < 2) continue;
          Item it{ItemKind::Line, &go};
          it.line = l;
          it.layer = layer;
          it.sortingOrder = l->GetSortingOrder();
          it.sequence = sequence++;
          items.push_back(it);
        }
      }
      // A box on a window layer, or beside a widget, is a touch area and draws nothing.
      if (!widgetHere && widgets::WindowLayerOf(layer) == 0)
        if (const auto* box = go.GetComponent<engine::BoxCollider>(); box && box->IsEnabled()) {
          Item it{ItemKind::Box, &go};
          it.box = box;
          it.layer = layer;
          it.sequence = sequence++;
          items.push_back(it);
        }
      return true;
    });
  }
}

// The items one camera shows, in the order it draws them.
std::vector<DrawnItem> SortForCamera(const engine::Camera& cam, const std::vector<Item>& all) {
  const View view = MakeView(cam, DEFAULT_WIDTH, DEFAULT_HEIGHT);
  struct Entry {
    const Item* item;
    int group;
    double distance;
  };
  std::vector<Entry> seen;
  for (const Item& it : all) {
    if (!cam.CullsLayer(it.layer)) continue;
    double distance = 0;
    if (it.kind != ItemKind::Widget) {
      const Vector3 p = view.inverseRotation * (it.object->GetPosition() - view.position);
      distance = p.z;
    }
    seen.push_back({&it, it.kind == ItemKind::Widget ? 1 : 0, distance});
  }
  // The toolkit's order: sorting order, then the scene's objects (far first) before the
  // widgets, which go by panel depth, then widget depth, then the order of the walk.
  std::stable_sort(seen.begin(), seen.end(), [](const Entry& a, const Entry& b) {
    return std::make_tuple(a.item->sortingOrder, a.group, a.item->panelDepth, a.item->widgetDepth, -a.distance,
                           a.item->sequence) < std::make_tuple(b.item->sortingOrder, b.group, b.item->panelDepth,
                                                               b.item->widgetDepth, -b.distance, b.item->sequence);
  });
  std::vector<DrawnItem> out;
  out.reserve(seen.size());
  for (const Entry& e : seen) out.push_back({e.item->object, e.item->widget, e.item->box, e.item->line});
  return out;
}

// --- text ---

// The markup's entity for a reserved character, or null for any other.
const char* MarkupEntity(char32_t code) {
  switch (code) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return nullptr;
  }
}

// "#rrggbb" of a colour, appended.
void AppendHex(std::string& out, Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(engine::Clamp01(c.r) * 255)),
                static_cast<int>(std::lround(engine::Clamp01(c.g) * 255)),
                static_cast<int>(std::lround(engine::Clamp01(c.b) * 255)));
  out += buf;
}

// One character of a label's text as markup: UTF-8, the markup's reserved characters as
// their entities.
void AppendEscapedCode(std::string& out, char32_t code) {
  if (const char* entity = MarkupEntity(code))
    out += entity;
  else
    widgets::FontMetrics::AppendUtf8(out, code);
}

// Whether two glyphs are drawn in one span (the same style and colour).
bool SameSpan(const widgets::Glyph& a, const widgets::Glyph& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
         a.colored == b.colored && (!a.colored || a.color == b.color);
}

// Pango markup for the toolkit's parsed glyphs, appended to out: one span per run of one style,
// coloured by the glyph's markup colour times the tint (the label's own colour where markup sets
// none). codeAt(k) is the character written for glyph k (the glyph's own, newlines as spaces on
// one line; the measure's cache key writes some digits otherwise).
template <class CodeAt>
void AppendPangoMarkup(std::string& out, const std::vector<widgets::Glyph>& glyphs, Color tint, float alpha,
                       CodeAt&& codeAt) {
  const int a = std::clamp(static_cast<int>(std::lround(engine::Clamp01(alpha) * 65535)), 1, 65535);
  char alphaText[8];
  const auto alphaEnd = std::to_chars(alphaText, alphaText + sizeof alphaText, a).ptr;
  std::size_t i = 0;
  while (i < glyphs.size()) {
    const widgets::Glyph& g = glyphs[i];
    std::size_t j = i + 1;
    while (j < glyphs.size() && SameSpan(glyphs[j], g)) ++j;
    Color c = tint;
    if (g.colored) c = Color(g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b);
    out += "<span foreground=\"";
    AppendHex(out, c);
    out += "\" fgalpha=\"";
    out.append(alphaText, alphaEnd);
    out += "\"";
    if (g.bold) out += " weight=\"bold\"";
    if (g.italic) out += " style=\"italic\"";
    if (g.underline) out += " underline=\"single\"";
    if (g.strike) out += " strikethrough=\"true\"";
    out += ">";
    for (std::size_t k = i; k < j; ++k) AppendEscapedCode(out, codeAt(k));
    out += "</span>";
    i = j;
  }
}

// The character a glyph is laid out as: on one line a newline is a space.
char32_t LaidOutCode(const widgets::Glyph& g, bool singleLine) {
  return singleLine && (g.code == '\n' || g.code == '\r') ? U' ' : g.code;
}

std::string PangoMarkup(const std::vector<widgets::Glyph>& glyphs, Color tint, float alpha, bool singleLine) {
  std::string out;
  AppendPangoMarkup(out, glyphs, tint, alpha, [&](std::size_t k) { return LaidOutCode(glyphs[k], singleLine); });
  return out;
}

PangoContext* NewContext() {
  PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
  pango_cairo_context_set_resolution(ctx, 72);  // one point is one pixel
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(ctx, options);
  cairo_font_options_destroy(options);
  return ctx;
}

PangoLayout* NewLayout(PangoContext* ctx, int fontSize) {
  PangoLayout* layout = pango_layout_new(ctx);
  PangoFontDescription* font = pango_font_description_from_string(FONT_FAMILY);
  pango_font_description_set_absolute_size(font, std::max(1, fontSize) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  return layout;
}

// The colour a sprite without an image is drawn in before its tint: a muted colour its name
// picks, the same in every picture.
Color StandInColour(const std::string& atlas, const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : atlas + '/' + name) h = (h ^ c) * 16777619u;
  const double hue = (h % 360) / 60.0, sat = 0.35 + ((h >> 9) % 20) / 100.0, val = 0.42 + ((h >> 17) % 18) / 100.0;
  const int sector = static_cast<int>(hue) % 6;
  const double f = hue - std::floor(hue), p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
  const double rgb[6][3] = {{val, t, p}, {q, val, p}, {p, val, t}, {p, q, val}, {t, p, val}, {val, p, q}};
  return Color(static_cast<float>(rgb[sector][0]), static_cast<float>(rgb[sector][1]),
               static_cast<float>(rgb[sector][2]));
}

// Text layouts kept between pictures: a label that shows the same text in the same shape is
// not shaped again (shaping is the costly part of a picture). Entries not used by the latest
// pictures go once the cache grows past its bound.
class TextLayouts {
 public:
  struct Entry {
    PangoLayout* layout = nullptr;
    int width = 0, height = 0;  // pixel size as laid out
    std::uint64_t used = 0;
  };
  static TextLayouts& Get() {
    static TextLayouts instance;
    return instance;
  }
  PangoContext* Context() {
    if (!mContext) mContext = NewContext();
    return mContext;
  }
  // The layout for key, made by make (given a fresh layout at the font size) when missing.
  template <class Make>
  Entry& Find(const std::string& key, int fontSize, Make&& make) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
      Entry e;
      e.layout = NewLayout(Context(), fontSize);
      make(e);
      it = mEntries.emplace(key, e).first;
    }
    it->second.used = mPicture;
    return it->second;
  }
  void EndPicture() {
    ++mPicture;
    if (mEntries.size() <= kBound) return;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
      if (it->second.used + 2 < mPicture) {
        g_object_unref(it->second.layout);
        it = mEntries.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  static constexpr std::size_t kBound = 4096;
  PangoContext* mContext = nullptr;
  std::unordered_map<std::string, Entry> mEntries;
  std::uint64_t mPicture = 0;
};

// --- Burmese ---

// Whether a label in the font shows Zawgyi text: the Zawgyi system font, or none at all (the
// system's own texts and untagged player texts).
bool IsZawgyiFont(const std::string& font) { return font.empty() || font == ZAWGYI_FONT; }

// Whether UTF-8 text holds a character of the Myanmar block (U+1000 to U+109F).
bool HasMyanmar(const std::string& text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) != 0xE1) continue;
    const auto b = static_cast<unsigned char>(text[i + 1]), c = static_cast<unsigned char>(text[i + 2]);
    if (b == 0x80 || b == 0x81 || (b == 0x82 && c <= 0x9F)) return true;
  }
  return false;
}

// Zawgyi text as standard Unicode Burmese, converted once per text: the same label drawn
// every frame is not converted again. Without ICU's transform the text stays as it is.
const std::string& ZawgyiToUnicode(const std::string& zawgyi) {
  static std::unique_ptr<icu::Transliterator> transform = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance("Zawgyi-my", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(t) : nullptr;
  }();
  static std::unordered_map<std::string, std::string> converted;
  if (!transform) return zawgyi;
  auto it = converted.find(zawgyi);
  if (it != converted.end()) return it->second;
  if (converted.size() >= 4096) converted.clear();
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(zawgyi);
  transform->transliterate(text);
  std::string out;
  text.toUTF8String(out);
  return converted.emplace(zawgyi, std::move(out)).first->second;
}

// What a label in the font shows of its markup: Zawgyi Burmese as the Unicode Burmese it means
// (the markup's tags are ASCII, which the transform leaves alone), any other text as it is.
// zawgyi says which, for the font family the layout takes.
const std::string& MarkupAsDrawn(const std::string& markup, const std::string& font, bool& zawgyi) {
  zawgyi = IsZawgyiFont(font) && HasMyanmar(markup);
  return zawgyi ? ZawgyiToUnicode(markup) : markup;
}

// A label's layout as the picture draws it and the toolkit measures it: the Myanmar family for
// converted Burmese, the markup, the letter spacing.
void SetLayoutText(PangoLayout* layout, const std::string& markup, bool zawgyi, int spacingX) {
  if (zawgyi) {
    PangoFontDescription* desc = pango_font_description_copy(pango_layout_get_font_description(layout));
    pango_font_description_set_family(desc, MYANMAR_FONT_FAMILY);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
  }
  pango_layout_set_markup(layout, markup.c_str(), -1);
  if (spacingX != 0) {
    PangoAttrList* attrs = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (!attrs) attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(spacingX * PANGO_SCALE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
}

// --- drawing ---

class Painter {
 public:
  Painter(Picture& picture) : mPicture(picture) {
    mSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Data()),
                                                   CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(),
                                                   picture.StrideBytes());
    mCr = cairo_create(mSurface);
  }
  ~Painter() {
    TextLayouts::Get().EndPicture();
    cairo_destroy(mCr);
    cairo_surface_flush(mSurface);
    cairo_surface_destroy(mSurface);
  }

  void Draw() {
    cairo_set_source_rgb(mCr, 0, 0, 0);
    cairo_paint(mCr);
    for (const CameraDraw& camera : DrawOrder()) DrawCamera(*camera.camera, camera.items);
  }

 private:
  void DrawCamera(const engine::Camera& cam, const std::vector<DrawnItem>& seen) {
    const View view = MakeView(cam, mPicture.Width(), mPicture.Height());
    if (view.width <= 0 || view.height <= 0) return;
    cairo_save(mCr);
    cairo_rectangle(mCr, view.left, view.top, view.width, view.height);
    cairo_clip(mCr);
    if (cam.mClearFlags == engine::CameraClearFlags::SolidColor ||
        cam.mClearFlags == engine::CameraClearFlags::Skybox) {
      const Color b = cam.mBackgroundColor;
      cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_rgba(mCr, b.r, b.g, b.b, engine::Clamp01(b.a));
      cairo_paint(mCr);
      cairo_set_operator(mCr, CAIRO_OPERATOR_OVER);
    }
    for (const DrawnItem& e : seen) {
      if (e.widget)
        DrawWidget(view, *e.widget);
      else if (e.box)
        DrawBox(view, *e.box);
      else if (e.line)
        DrawLine(view, *e.line);
    }
    cairo_restore(mCr);
  }

  // Clips to the regions of the clipping panels the widget lies in; false when a region does
  // not show through this camera.
  bool ClipToPanels(const View& view, const widgets::UIWidget& w) {
    for (const widgets::UIPanel* p = w.GetPanel(); p; p = p->GetParentPanel()) {
      Vector2 min, max;
      if (!p->mClipping || !p->GetViewRect(min, max)) continue;
      const engine::Matrix4x4 toWorld = p->GetGameObject().GetLocalToWorldMatrix();
      const Vector3 corners[4] = {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
      for (int i = 0; i < 4; ++i) {
        Point pt;
        if (!Project(view, toWorld.MultiplyPoint(corners[i]), pt)) return false;
        if (i == 0)
          cairo_move_to(mCr, pt.x, pt.y);
        else
          cairo_line_to(mCr, pt.x, pt.y);
      }
      cairo_close_path(mCr);
      cairo_clip(mCr);
    }
    return true;
  }

  void DrawWidget(const View& view, const widgets::UIWidget& w) {
    const Vector2 min = w.GetLocalMin(), max = w.GetLocalMax();
    const Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const Vector2 half{(max.x - min.x) / 2, (max.y - min.y) / 2};
    cairo_matrix_t m;
    if (!LocalMatrix(view, w.GetGameObject(), centre, half, m)) return;
    const float alpha = w.GetFinalAlpha();
    if (alpha < 0.01f) return;
    cairo_save(mCr);
    if (ClipToPanels(view, w)) {
      cairo_set_matrix(mCr, &m);
      if (auto* label = dynamic_cast<const widgets::UILabel*>(&w))
        DrawLabel(*label, half, alpha);
      else if (auto* sprite = dynamic_cast<const widgets::UISprite*>(&w))
        DrawSprite(w, sprite->GetAtlas(), sprite->GetSpriteName(), sprite, half, alpha);
      else if (auto* texture = dynamic_cast<const widgets::UITexture*>(&w))
        DrawSprite(w, "", texture->GetTextureName(), nullptr, half, alpha);
    }
    cairo_restore(mCr);
  }

  // The part of the rectangle a filled sprite shows.
  void ClipToFill(const widgets::UISprite& s, Vector2 half) {
    const double f = engine::Clamp01(s.GetFillAmount());
    const double w = 2.0 * half.x, h = 2.0 * half.y;
    if (s.mFillDirection == widgets::FillDirection::Horizontal) {
      const double x = s.mInvert ? half.x - w * f : -half.x;
      cairo_rectangle(mCr, x, -half.y, w * f, h);
    } else if (s.mFillDirection == widgets::FillDirection::Vertical) {
      const double y = s.mInvert ? -half.y : half.y - h * f;  // from the bottom up
      cairo_rectangle(mCr, -half.x, y, w, h * f);
    } else {
      // Radial: a slice from the top, clockwise (counter-clockwise inverted).
      const double r = std::hypot(half.x, half.y) * 2;
      const double start = -engine::kPi / 2, sweep = 2 * engine::kPi * f;
      cairo_move_to(mCr, 0, 0);
      if (s.mInvert)
        cairo_arc_negative(mCr, 0, 0, r, start, start - sweep);
      else
        cairo_arc(mCr, 0, 0, r, start, start + sweep);
      cairo_close_path(mCr);
    }
    cairo_clip(mCr);
  }

  void DrawSprite(const widgets::UIWidget& w, const std::string& atlas, const std::string& name,
                  const widgets::UISprite* sprite, Vector2 half, float alpha) {
    if (sprite && sprite->mType == widgets::SpriteType::Filled) {
      if (sprite->GetFillAmount() <= 0) return;
      ClipToFill(*sprite, half);
    }
    // A sprite or texture that names nothing draws nothing, as a plain widget does.
    if (name.empty()) return;
    const Color tint = w.GetColor();
    if (cairo_surface_t* image = ImageOf(atlas, name)) {
      const int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
      const bool white = tint.r >= 1 && tint.g >= 1 && tint.b >= 1;
      cairo_surface_t* source = white ? cairo_surface_reference(image) : Tinted(image, tint);
      cairo_rectangle(mCr, -half.x, -half.y, 2 * half.x, 2 * half.y);
      cairo_clip(mCr);
      cairo_translate(mCr, -half.x, -half.y);
      cairo_scale(mCr, 2.0 * half.x / iw, 2.0 * half.y / ih);
      cairo_set_source_surface(mCr, source, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(mCr), CAIRO_FILTER_BILINEAR);
      // The edge pixels repeat outward, so that the scaled image does not fade at its border.
      cairo_pattern_set_extend(cairo_get_source(mCr), CAIRO_EXTEND_PAD);
      cairo_paint_with_alpha(mCr, alpha);
      cairo_surface_destroy(source);
      return;
    }
    // A flat box in the widget's colour, outlined, with its name small inside. The sprite's
    // own colours are unknown: a muted colour of its name stands in for them, tinted.
    const Color own = StandInColour(atlas, name);
    const Color fill(own.r * tint.r, own.g * tint.g, own.b * tint.b);
    cairo_rectangle(mCr, -half.x, -half.y, 2 * half.x, 2 * half.y);
    cairo_set_source_rgba(mCr, fill.r, fill.g, fill.b, alpha);
    cairo_fill_preserve(mCr);
    cairo_save(mCr);
    cairo_identity_matrix(mCr);
    cairo_set_line_width(mCr, 1);
    cairo_set_source_rgba(mCr, fill.r * 0.5, fill.g * 0.5, fill.b * 0.5, alpha);
    cairo_stroke(mCr);
    cairo_restore(mCr);
    if (name.empty() || half.x < 8 || half.y < 5) return;
    const double luminance = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
    const double ink = luminance > 0.55 ? 0.1 : 0.95;
    const int width = static_cast<int>(2 * half.x * PANGO_SCALE);
    TextLayouts::Entry& text =
        TextLayouts::Get().Find("N\x1f" + std::to_string(width) + "\x1f" + name, 10, [&](TextLayouts::Entry& e) {
          pango_layout_set_text(e.layout, name.c_str(), -1);
          pango_layout_set_width(e.layout, width);
          pango_layout_set_ellipsize(e.layout, PANGO_ELLIPSIZE_END);
          pango_layout_set_alignment(e.layout, PANGO_ALIGN_CENTER);
          pango_layout_set_single_paragraph_mode(e.layout, TRUE);
          pango_layout_get_pixel_size(e.layout, &e.width, &e.height);
        });
    cairo_rectangle(mCr, -half.x, -half.y, 2 * half.x, 2 * half.y);
    cairo_clip(mCr);
    cairo_move_to(mCr, -half.x, -text.height / 2.0);
    cairo_set_source_rgba(mCr, ink, ink, ink, alpha * 0.8);
    pango_cairo_show_layout(mCr, text.layout);
  }

  void DrawLabel(const widgets::UILabel& label, Vector2 half, float alpha) {
    const widgets::UILabel::Layout& model = label.ComputeLayout();
    if (model.glyphs.empty()) return;
    const bool wrap = label.mMultiLine && label.mOverflow != widgets::Overflow::ResizeFreely;
    const std::string written = PangoMarkup(model.glyphs, label.GetColor(), alpha, !label.mMultiLine);
    bool zawgyi = false;
    const std::string& markup = MarkupAsDrawn(written, label.GetFont(), zawgyi);
    const Vector2 pivot = widgets::UIWidget::PivotOffset(label.GetPivot());
    const PangoAlignment align = pivot.x < 0.25f   ? PANGO_ALIGN_LEFT
                                 : pivot.x > 0.75f ? PANGO_ALIGN_RIGHT
                                                   : PANGO_ALIGN_CENTER;
    // Boxed text aligns inside the widget's width; free text is placed by the pivot.
    const bool boxed = wrap || label.mMaxLineCount > 0;
    const int boxWidth = static_cast<int>(std::max(1.0f, 2 * half.x) * PANGO_SCALE);
    std::string key = "L";
    for (int v : {model.fontSize, label.mSpacingX, label.mSpacingY, label.mMultiLine ? 1 : 0, wrap ? 1 : 0,
                  label.mMaxLineCount, boxed ? boxWidth : 0, static_cast<int>(align)})
      key += std::to_string(v) + "\x1f";
    if (zawgyi) key += "Z\x1f";
    key += markup;
    TextLayouts::Entry& text = TextLayouts::Get().Find(key, model.fontSize, [&](TextLayouts::Entry& e) {
      PangoLayout* layout = e.layout;
      SetLayoutText(layout, markup, zawgyi, label.mSpacingX);
      if (label.mSpacingY != 0) pango_layout_set_spacing(layout, label.mSpacingY * PANGO_SCALE);
      if (!label.mMultiLine) pango_layout_set_single_paragraph_mode(layout, TRUE);
      if (wrap) {
        pango_layout_set_width(layout, boxWidth);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
      }
      if (label.mMaxLineCount > 0) {
        pango_layout_set_height(layout, -label.mMaxLineCount);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        if (!wrap) pango_layout_set_width(layout, boxWidth);
      }
      pango_layout_set_alignment(layout, align);
      pango_layout_get_pixel_size(layout, &e.width, &e.height);
      if (!boxed) pango_layout_set_width(layout, e.width * PANGO_SCALE);
    });
    PangoLayout* layout = text.layout;
    const int tw = text.width, th = text.height;
    double x = -half.x;
    if (!boxed) {
      if (pivot.x > 0.75f)
        x = half.x - tw;
      else if (pivot.x >= 0.25f)
        x = -tw / 2.0;
    }
    double y = -th / 2.0;
    if (pivot.y > 0.75f)
      y = -half.y;  // top
    else if (pivot.y < 0.25f)
      y = half.y - th;  // bottom
    if (label.mOverflow == widgets::Overflow::ClampContent || label.mOverflow == widgets::Overflow::ShrinkContent) {
      cairo_rectangle(mCr, -half.x, -half.y, 2 * half.x, 2 * half.y);
      cairo_clip(mCr);
    }
    cairo_move_to(mCr, x, y);
    pango_cairo_show_layout(mCr, layout);
  }

  void DrawBox(const View& view, const engine::BoxCollider& box) {
    const engine::Matrix4x4 toWorld = box.GetGameObject().GetLocalToWorldMatrix();
    const Vector3 c = box.GetCenter(), h = box.GetSize() * 0.5f;
    if (h.x == 0 && h.y == 0 && h.z == 0) return;
    Point p[8];
    for (int i = 0; i < 8; ++i) {
      const Vector3 local{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
      if (!Project(view, toWorld.MultiplyPoint(local), p[i])) return;
    }
    const bool fish = box.GetGameObject().CompareTag("Fish");
    const double r = fish ? 0.45 : 1.0, g = fish ? 0.85 : 0.8, b = fish ? 1.0 : 0.3;
    // The near face filled faintly, then the twelve edges.
    cairo_move_to(mCr, p[0].x, p[0].y);
    cairo_line_to(mCr, p[1].x, p[1].y);
    cairo_line_to(mCr, p[3].x, p[3].y);
    cairo_line_to(mCr, p[2].x, p[2].y);
    cairo_close_path(mCr);
    cairo_set_source_rgba(mCr, r, g, b, 0.25);
    cairo_fill(mCr);
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                          {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : kEdges) {
      cairo_move_to(mCr, p[e[0]].x, p[e[0]].y);
      cairo_line_to(mCr, p[e[1]].x, p[e[1]].y);
    }
    cairo_set_source_rgba(mCr, r, g, b, 0.95);
    cairo_set_line_width(mCr, 1.5);
    cairo_stroke(mCr);
  }

  void DrawLine(const View& view, const engine::LineRenderer& line) {
    const engine::Matrix4x4 toWorld = line.GetGameObject().GetLocalToWorldMatrix();
    bool started = false;
    for (const Vector3& q : line.GetPositions()) {
      Point p;
      if (!Project(view, line.GetUseWorldSpace() ? q : toWorld.MultiplyPoint(q), p)) {
        started = false;
        continue;
      }
      if (started)
        cairo_line_to(mCr, p.x, p.y);
      else
        cairo_move_to(mCr, p.x, p.y);
      started = true;
    }
    const auto& material = line.GetSharedMaterial();
    const Color c = material ? material->color : Color::White();
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, engine::Clamp01(c.a));
    cairo_set_line_width(mCr, 2);
    cairo_stroke(mCr);
  }

  Picture& mPicture;
  cairo_surface_t* mSurface = nullptr;
  cairo_t* mCr = nullptr;
};

}  // namespace

std::vector<CameraDraw> DrawOrder() {
  std::vector<Item> items;
  Collect(items);
  std::vector<CameraDraw> out;
  for (engine::Camera* cam : engine::Camera::AllCameras()) out.push_back({cam, SortForCamera(*cam, items)});
  return out;
}

bool ProjectToPicture(const engine::Camera& camera, engine::Vector3 world, double& x, double& y, int width,
                      int height) {
  const View view = MakeView(camera, width, height);
  Point p;
  if (!Project(view, world, p)) return false;
  x = p.x;
  y = p.y;
  return true;
}

void DrawFrame(Picture& picture) {
  Painter painter(picture);
  painter.Draw();
}

Picture DrawFrame(int width, int height) {
  Picture picture(width, height);
  DrawFrame(picture);
  return picture;
}

void SetImageLookup(ImageLookup lookup) {
  ImageCache& cache = Images();
  cache.Clear();
  cache.lookup = std::move(lookup);
}

std::string TextAsDrawn(const std::string& text, const std::string& font) {
  bool zawgyi = false;
  return MarkupAsDrawn(text, font, zawgyi);
}

TextMeasure MeasureText(const std::string& text, int fontSize, bool encoding) {
  PangoContext* ctx = NewContext();
  PangoLayout* layout = NewLayout(ctx, fontSize);
  const std::string markup = PangoMarkup(widgets::FontMetrics::Parse(text, encoding), Color::White(), 1, true);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  TextMeasure m;
  m.width = static_cast<double>(logical.width) / PANGO_SCALE;
  m.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  g_object_unref(layout);
  g_object_unref(ctx);
  return m;
}

namespace {

// --- the toolkit's measure ---

// Lines of text as Pango lays it out, one paragraph a line: each line's logical width and
// height in Pango units, and the number of lines.
std::size_t ParagraphSizes(const std::string& markup, int fontSize, std::vector<std::pair<int, int>>& sizes) {
  sizes.clear();
  PangoLayout* layout = NewLayout(TextLayouts::Get().Context(), fontSize);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    sizes.emplace_back(logical.width, logical.height);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  g_object_unref(layout);
  return sizes.size();
}

// Digits that may stand for one another in the measure's cache key. A label's number that
// changes (a counter, a coin count) would otherwise be laid out by Pango afresh at each change,
// and every layout allocates. Two texts that differ only in which digits they hold are laid out
// alike when every digit has the same advance beside each neighbour it has: the same widths,
// so the same line breaks (digits break alike) and the same lines. That is checked once for a
// font size and style by laying out each digit alone and every pair of digits, and once for
// each neighbour character on either side of each digit; Pango's advances are whole units, so
// equal widths are equal advances. Letter spacing and Burmese are not checked (the measure writes
// their digits as themselves).
class DigitClasses {
 public:
  // Whether digits in the font size and style stand for one another beside neighbour (0: the
  // text's edge or another digit). With probe, what was not checked yet is checked now;
  // without, it does not pass and unchecked is set.
  bool Passes(int fontSize, bool bold, bool italic, char32_t neighbour, bool probe, bool& unchecked) {
    Style* style = nullptr;
    for (Style& s : mStyles)
      if (s.fontSize == fontSize && s.bold == bold && s.italic == italic) style = &s;
    if (!style) {
      if (!probe) return unchecked = true, false;
      style = &mStyles.emplace_back(Style{fontSize, bold, italic, CheckDigits(fontSize, bold, italic), {}, {}});
    }
    if (!style->digits) return false;
    if (neighbour == 0) return true;
    if (std::find(style->passed.begin(), style->passed.end(), neighbour) != style->passed.end()) return true;
    if (std::find(style->failed.begin(), style->failed.end(), neighbour) != style->failed.end()) return false;
    if (!Checkable(neighbour)) return false;
    if (!probe) return unchecked = true, false;
    const bool ok = CheckNeighbour(*style, neighbour);
    (ok ? style->passed : style->failed).push_back(neighbour);
    return ok;
  }

 private:
  struct Style {
    int fontSize;
    bool bold, italic;
    bool digits;  // each digit alone and each pair measure alike
    std::vector<char32_t> passed, failed;
  };

  // Printable characters only; control characters, surrogates and line separators are left out.
  static bool Checkable(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) && c != 0x2028 &&
           c != 0x2029 && c <= 0x10FFFF;
  }

  // The probe's span in the style.
  void Open(bool bold, bool italic) {
    mProbe.assign("<span");
    if (bold) mProbe += " weight=\"bold\"";
    if (italic) mProbe += " style=\"italic\"";
    mProbe += ">";
  }

  // Every entry of [from, from + count) of the sizes alike.
  bool Alike(std::size_t from, std::size_t count) const {
    for (std::size_t i = from + 1; i < from + count; ++i)
      if (mSizes[i] != mSizes[from]) return false;
    return true;
  }

  bool CheckDigits(int fontSize, bool bold, bool italic) {
    Open(bold, italic);
    for (char d = '0'; d <= '9'; ++d) (mProbe += d) += '\n';
    for (char d = '0'; d <= '9'; ++d)
      for (char e = '0'; e <= '9'; ++e) ((mProbe += d) += e) += '\n';
    mProbe.pop_back();
    mProbe += "</span>";
    if (ParagraphSizes(mProbe, fontSize, mSizes) != 110) return false;
    return Alike(0, 10) && Alike(10, 100) && mSizes[0].second == mSizes[10].second;
  }

  bool CheckNeighbour(const Style& style, char32_t neighbour) {
    Open(style.bold, style.italic);
    for (char d = '0'; d <= '9'; ++d) {
      AppendEscapedCode(mProbe, neighbour);
      (mProbe += d) += '\n';
    }
    for (char d = '0'; d <= '9'; ++d) {
      mProbe += d;
      AppendEscapedCode(mProbe, neighbour);
      mProbe += '\n';
    }
    mProbe.pop_back();
    mProbe += "</span>";
    if (ParagraphSizes(mProbe, style.fontSize, mSizes) != 20) return false;
    return Alike(0, 10) && Alike(10, 10);
  }

  std::vector<Style> mStyles;
  std::string mProbe;
  std::vector<std::pair<int, int>> mSizes;
};

void AppendNumber(std::string& out, int n) {
  char buf[16];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// What the measure keeps between calls: the key and markup texts, the glyphs' offsets, the
// results by key. Labels are laid out on the main thread only, and so is this.
struct MeasureState {
  std::string key, written;
  std::vector<int> starts;
  std::unordered_map<std::string, std::vector<widgets::MeasuredLine>> cache;
  DigitClasses digits;
  std::thread::id thread = std::this_thread::get_id();
};

// The cache key of a measure: the shape's numbers and the markup as measured, with each digit
// that may stand for any other (DigitClasses) written as 0.
void MeasureKey(MeasureState& s, const std::vector<widgets::Glyph>& glyphs, int fontSize, int spacingX, int width,
                bool multiLine, bool zawgyi, bool probe, bool& unchecked) {
  std::string& key = s.key;
  key.clear();
  AppendNumber(key, fontSize);
  key += '\x1f';
  AppendNumber(key, spacingX);
  key += '\x1f';
  AppendNumber(key, width);
  key += multiLine ? "\x1fM" : "\x1fS";
  if (zawgyi) key += "\x1fZ";
  const bool singleLine = !multiLine;
  const bool classes = spacingX == 0 && !zawgyi;
  auto isDigit = [](char32_t c) { return c >= '0' && c <= '9'; };
  AppendPangoMarkup(key, glyphs, Color::White(), 1, [&](std::size_t k) {
    const widgets::Glyph& g = glyphs[k];
    const char32_t code = LaidOutCode(g, singleLine);
    if (!classes || !isDigit(code)) return code;
    auto side = [&](std::size_t n, bool inside) {
      char32_t c = 0;
      if (inside) {
        if (!SameSpan(glyphs[n], g)) return false;
        c = LaidOutCode(glyphs[n], singleLine);
        if (isDigit(c)) c = 0;
      }
      return s.digits.Passes(fontSize, g.bold, g.italic, c, probe, unchecked);
    };
    return side(k - 1, k > 0) && side(k + 1, k + 1 < glyphs.size()) ? U'0' : code;
  });
}

// The toolkit's labels measured as DrawLabel lays them out: the same markup, font, letter
// spacing, paragraph mode and wrapping, and Zawgyi Burmese converted to the Unicode Burmese that
// is drawn, so that what a label wraps, shrinks and sizes to is what the picture shows. Results
// are kept (a label shrinking through its sizes asks often, a counter shows number after number),
// and a result found takes nothing from the heap.
void MeasureLayout(const std::vector<widgets::Glyph>& glyphs, const std::string& font, int fontSize, int spacingX,
                   float maxWidth, bool multiLine, std::vector<widgets::MeasuredLine>& lines) {
  static MeasureState s;
  assert(s.thread == std::this_thread::get_id() && "labels are measured on the main thread only");
  lines.clear();
  if (glyphs.empty()) return;
  bool zawgyi = false;
  if (IsZawgyiFont(font))
    for (const widgets::Glyph& g : glyphs) zawgyi = zawgyi || (g.code >= 0x1000 && g.code <= 0x109F);
  const int width = maxWidth > 0 ? static_cast<int>(std::max(1.0f, maxWidth) * PANGO_SCALE) : -1;
  bool unchecked = false;
  MeasureKey(s, glyphs, fontSize, spacingX, width, multiLine, zawgyi, false, unchecked);
  auto it = s.cache.find(s.key);
  if (it == s.cache.end() && unchecked) {
    MeasureKey(s, glyphs, fontSize, spacingX, width, multiLine, zawgyi, true, unchecked);
    it = s.cache.find(s.key);
  }
  if (it != s.cache.end()) {
    lines = it->second;
    return;
  }
  s.written.clear();
  AppendPangoMarkup(s.written, glyphs, Color::White(), 1,
                    [&](std::size_t k) { return LaidOutCode(glyphs[k], !multiLine); });
  const std::string& markup = zawgyi ? ZawgyiToUnicode(s.written) : s.written;
  PangoLayout* layout = NewLayout(TextLayouts::Get().Context(), fontSize);
  SetLayoutText(layout, markup, zawgyi, spacingX);
  if (!multiLine) pango_layout_set_single_paragraph_mode(layout, TRUE);
  if (width > 0) {
    pango_layout_set_width(layout, width);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  // Byte offsets of the glyphs in the laid-out text (one UTF-8 sequence each). Converted
  // Burmese has other characters in another order: a line's bounds are then placed among the
  // glyphs by their share of the drawn characters (the label keeps its own text; only the
  // number of lines and their sizes are read from the bounds' neighbourhood).
  std::vector<int>& starts = s.starts;
  starts.clear();
  int at = 0;
  for (const widgets::Glyph& g : glyphs) {
    starts.push_back(at);
    const char32_t c = g.code;
    at += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  }
  starts.push_back(at);
  const std::string_view drawn = pango_layout_get_text(layout);
  auto charsBefore = [&](int byte) {
    std::size_t n = 0;
    for (int i = 0; i < byte && i < static_cast<int>(drawn.size()); ++i)
      if ((static_cast<unsigned char>(drawn[i]) & 0xC0) != 0x80) ++n;
    return n;
  };
  const std::size_t drawnChars = charsBefore(static_cast<int>(drawn.size()));
  auto glyphAt = [&](int byte) {
    if (!zawgyi)
      return static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    if (drawnChars == 0) return std::size_t{0};
    return std::min(glyphs.size(), (charsBefore(byte) * glyphs.size() + drawnChars / 2) / drawnChars);
  };
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    std::size_t begin = glyphAt(line->start_index), end = glyphAt(line->start_index + line->length);
    while (end > begin && (glyphs[end - 1].code == '\n' || glyphs[end - 1].code == '\r')) --end;
    lines.push_back({begin, end, static_cast<float>(logical.width) / PANGO_SCALE,
                     static_cast<float>(logical.height) / PANGO_SCALE});
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  g_object_unref(layout);
  if (s.cache.size() > 8192) s.cache.clear();
  s.cache.emplace(s.key, lines);
}

// Filled when the program loads: wherever the renderer is linked, the toolkit measures by it.
[[maybe_unused]] const bool kMeasureInstalled = (widgets::SetLayoutMeasure(&MeasureLayout), true);

}  // namespace

}  // namespace render

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its font cache, and the D-Bus connection SDL opens for the desktop stays,
// for the life of the process; the leak checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
