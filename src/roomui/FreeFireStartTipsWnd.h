#pragma once
// The daily invitation to switch the free auto fire on: shown at most once a server day, only
// while the day's free seconds are untouched, no bought auto fire runs and auto fire is off.
// OK switches auto fire on through the function bar; the close button closes.
//
// Layout "FreeFireStartTipsWnd": the root panel; under "AniMove" the buttons "BtnOk" and
// "CloseBtn".

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/FreeFireTipsWnd.h"

class FreeFireStartTipsWnd : public FreeFireTipsWnd, public ZR_Singleton<FreeFireStartTipsWnd> {
 public:
  static constexpr int BUTTON_CLOSE = BUTTON_SECOND;

  FreeFireStartTipsWnd();
};

class FreeFireStartTipsWndController : public ZR_Singleton<FreeFireStartTipsWndController>,
                                       public IMessageHandler {
 public:
  // The server time stamp (ms, decimal text) of the last showing, by game id.
  static constexpr const char* SAVEKEY_FREEFIRE_TIPS = "FREEFIRE_TIPS_KEY_{0}";

  FreeFireStartTipsWndController();

  // Shows the invitation when it is due and answers whether it did; the showing's time is
  // stored and the preferences saved at once. The callback is not used.
  virtual bool ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // Command 0 to the window; 2 OnOK; 3 OnClose.
  void HandleMessage(Message* msg) override;
  // Auto fire on (or, with no free seconds left, the end prompt), then closed.
  void OnOK();
  // The close sound; hidden.
  void OnClose();

  // The preference key of the player.
  static std::string TipsKey();
  // Whether a stored value blocks today's showing: a stamp of the current server day.
  static bool ShownToday(const std::string& value);

  FreeFireStartTipsWnd* mWindow = nullptr;
};
