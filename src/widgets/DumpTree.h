#pragma once
// The visible UI as indented text: the headless picture of the screen.
//
// One block per visible window root (an active object with a UIPanel and no panel above
// it), bottom to top: by window layer, then panel depth. The root's line is
//   <Name> UIPanel layer=<window layer>
// then one line per visible widget below it (enabled, active, final alpha at least 0.01,
// so touch masks at alpha 0.005 do not show; and not wholly outside the clip region of a
// clipping panel above it), depth first in child order, indented two spaces per level below
// the root:
//   <path from the root> <kind>[ "<text>" | <sprite or texture name>][ <value>]
// The kind is the object's control (UIButton, UIToggle, UIInput, UISlider, UIScrollBar,
// UIProgressBar) when it has one, else its widget's kind. Texts are printed markup-free,
// with \n, \" and \\ escaped. Values: bars "value=0.50", toggles "value=on|off", inputs
// value="..." (a password input shows its mask characters), buttons "disabled" when disabled.

#include <string>

#include "engine/GameObject.h"

namespace widgets {

std::string DumpTree();
// One window root's block.
std::string DumpTree(const engine::GameObject& windowRoot);

}  // namespace widgets
