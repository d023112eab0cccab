#pragma once
// The ground showcase's controller (message major 39): opens the showcase on the entry of a
// ground, computes the selected entry's right side, and acts on the sheets, the enter button,
// the unlock offer of a closed ground and the close button.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "grounds/GroundShowWnd.h"

struct ZR_GroundShowConfig;

class GroundShowWndController : public ZR_Singleton<GroundShowWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_NEED_CANNON = 9201;
  static constexpr int TEXT_NEED_VIP = 9202;

  GroundShowWndController();

  // Opens the showcase on the last showcase row of that ground; nothing without such a row.
  virtual void ShowWnd(int groundID, GLOBAL::Callback callback);
  virtual void HideWnd();
  // While shown: recomputes the selected entry's right side.
  virtual void RefreshRightInfo();
  // While shown: recomputes only the selected entry's open state and condition.
  virtual void RefreshForUnLockSuccess();
  void HandleMessage(Message* msg) override;

  void RefreshSheet(bool resetPos);
  void OnClose();
  void OnSheet(int showID);
  void OnOpen();
  void OnEnter();

  GLOBAL::Callback mCallback;
  GroundShowWnd* mWindow = nullptr;
  GroundShowWndUpdateMsg mMsg;
  int mShowID = 0;        // the selected entry
  int mGotoGroundID = 0;  // the ground whose unlock was last offered

 private:
  // The open state and condition of a row's ground into the message.
  void FillState(const ZR_GroundShowConfig& row);
};
