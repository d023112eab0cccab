/*
 * Keeps one process-wide function pointer, null until it is set; the setter overwrites it without
 * locking.
 */
#include "widgets/TextMeasure.h"

namespace widgets {

namespace {
constinit LayoutMeasure gLayoutMeasure = nullptr;
}  // namespace

void SetLayoutMeasure(LayoutMeasure measure) { gLayoutMeasure = measure; }
LayoutMeasure GetLayoutMeasure() { return gLayoutMeasure; }

}  // namespace widgets
