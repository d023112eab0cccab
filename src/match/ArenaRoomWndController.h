#pragma once
// The arena entry window: the lobby's door to the matches. Opening it fetches the match list
// again; item 1 opens the gold match room, item 2 the grand-prix match room, when a match of
// that type is on show.
//
// Layout "ArenaRoomWnd": the root panel; the buttons "BackBtn" › "BackBtn" (close),
// "Item1" › "Button" and "Item2" › "Button".

#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class ArenaRoomWnd : public Window, public ZR_Singleton<ArenaRoomWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ITEM1 = 3;
  static constexpr int BUTTON_ITEM2 = 4;

  ArenaRoomWnd();
  void OnInit() override;
  void OnDestroy() override;

  Message mNotifyMsg;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class ArenaRoomWndController : public ZR_Singleton<ArenaRoomWndController>, public IMessageHandler {
 public:
  // Shown when neither entry has a match on show.
  static const std::string TEXT_NO_MATCH;

  ArenaRoomWndController();

  // Keeps the lobby's return callback, shows the window with the open sound and fetches the
  // match list behind the waiting cover.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Drops the callback and hides the window.
  virtual void HideWnd();
  virtual bool IsShow();
  // Command 2 OnClose; 3 OnItem1; 4 OnItem2.
  void HandleMessage(Message* msg) override;
  // The lobby's callback with an empty list (or, without one, the close sound); then hidden.
  void OnClose();
  // The gold match room, when a gold match is on show.
  void OnItem1();
  // The grand-prix match room, when a grand-prix match is on show.
  void OnItem2();

  GLOBAL::Callback mCallback;
  ArenaRoomWnd* mWindow = nullptr;

 private:
  void OpenRoom(bool gold);
};
