#pragma once
// What a layout says of its own reading order, for the layout check (nothing draws by it):
// "overlap", why the widget on this object may overlap the text near it (a number on its
// badge, a label on its own button); "coversScreen", on a window's root, that the window
// covers the whole screen with its own background.

#include <string>

#include "engine/Component.h"

namespace widgets {

class LayoutMark : public engine::Cloneable<LayoutMark> {
 public:
  std::string mOverlap;
  bool mCoversScreen = false;
};

}  // namespace widgets
