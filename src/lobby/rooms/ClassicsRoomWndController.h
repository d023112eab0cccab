#pragma once
// The classic room selection window's controller (message major 13): opens the window with a
// card in front and a return callback, keeps its lock flags, and acts on its commands: back
// to the lobby, into the chosen ground, the showcase of a card's ground.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "lobby/rooms/ClassicsRoomWnd.h"

class ClassicsRoomWndController : public ZR_Singleton<ClassicsRoomWndController>, public IMessageHandler {
 public:
  ClassicsRoomWndController();

  // Opens the window afresh with the card of value defaultindex in front; callback returns
  // to the lobby.
  virtual void ShowWnd(int defaultindex, GLOBAL::Callback callback);
  // The same as ShowWnd: its argument is a card value.
  virtual void ShowWndFromGroundID(int groundID, GLOBAL::Callback callback);
  virtual void HideWnd();
  void OnClose();
  // Recomputes the six lock flags while the window is shown; otherwise does nothing.
  virtual void RefreshLockFlag();
  void HandleMessage(Message* msg) override;

  // The ground of a card value (the carousel's order); any other value gives ground 1.
  static int GroundOfValue(int value);

  void OnCloseStart();
  void OnRoomSelected(int value);
  void OnMore(int position);

  GLOBAL::Callback mCallback;
  ClassicsRoomWnd* mWindow = nullptr;
  ClassicsRoomWndUpdateMsg mMsg;
};
