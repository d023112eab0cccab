#pragma once
// The message box: a modal text with OK and close. Only the calls of the player data store are
// here so far; the window itself lands with its own work.

#include <functional>
#include <string>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class SysMessageWndController : public ZR_Singleton<SysMessageWndController> {
 public:
  // OK is true for the OK button, false for the close button; Params come back unchanged.
  using Callback = std::function<void(bool OK, const GLOBAL::Params& Params)>;

  virtual void ShowNormalMsg1(const std::string& /*content*/, Callback /*callback*/, bool /*mask*/,
                              GLOBAL::Params /*Params*/) {}
  // The same with a text of the text table.
  virtual void ShowNormalMsg1(int /*stringID*/, Callback /*callback*/, bool /*mask*/,
                              GLOBAL::Params /*Params*/) {}
};
