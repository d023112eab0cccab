#pragma once
// The embedded web view for payment pages and the privacy agreement; a component of a
// scene object of the start-up scene.

#include "core/GLOBAL.h"
#include "engine/Component.h"
#include "engine/Object.h"

class QX_WebView : public engine::Cloneable<QX_WebView> {
 public:
  // Its close button: the pending callback gets {false}, then the view closes.
  void OnClickClose();
  // Closes the view without calling the callback.
  void ForceClose();

  GLOBAL::Callback mCallback;
};
