/*
 * Blends the width and height ratios as logarithms and converts back.
 */
#include "widgets/UICanvasScaler.h"

#include <cmath>

namespace widgets {

float UICanvasScaler::ScaleFactor(int width, int height) const {
  if (width <= 0 || height <= 0 || mReferenceResolution.x <= 0 || mReferenceResolution.y <= 0) return 1;
  const double byWidth = std::log2(static_cast<double>(width) / mReferenceResolution.x);
  const double byHeight = std::log2(static_cast<double>(height) / mReferenceResolution.y);
  const double m = mMatchWidthOrHeight;
  // For reference 1280x720 and match 0.5, a 2560x360 screen gives 1 and -1, which average to 0:
  // scale 1.
  return static_cast<float>(std::exp2(byWidth * (1 - m) + byHeight * m));
}

}  // namespace widgets
