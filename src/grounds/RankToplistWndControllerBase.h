#pragma once
// What the colour and rough toplist controllers share: the window's commands (0 the update,
// 2 close, 3 a main sheet, 4 a day), the sheet and day they stand on, and the close with its
// callback. Each controller names its window and requests its own sheet.

#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "windows/Message.h"
#include "windows/Window.h"

class RankToplistWndControllerBase : public IMessageHandler {
 public:
  void HandleMessage(Message* msg) override {
    switch (msg->cmd) {
      case 0:
        ToplistWindow().SetUpdateMsg(msg);
        break;
      case 2:
        OnClose();
        break;
      case 3:
        OnMainSheet(msg->arg1);
        break;
      case 4:
        OnSheetInfoDayType(msg->arg1);
        break;
      default:
        break;
    }
  }
  // Commands 3 and 4: a new sheet (back to today) or a new day, then its request; the same
  // value again asks for nothing.
  void OnMainSheet(int sheet) {
    if (sheet == mCurSheet) return;
    mCurSheet = sheet;
    mSheetInfoDayType = 1;
    RefreshSheetInfoPanel();
  }
  void OnSheetInfoDayType(int dayType) {
    if (dayType == mSheetInfoDayType) return;
    mSheetInfoDayType = dayType;
    RefreshSheetInfoPanel();
  }
  void HideWnd() { ToplistWindow().Hide(); }
  // Command 2: hides the window; the callback, when given, takes the close sound's place.
  void OnClose() {
    ToplistWindow().Hide();
    if (mCallback) {
      GLOBAL::Callback callback = mCallback;
      callback(GLOBAL::Params{});
    } else {
      SoundManager::Instance().PlayWndSound_Close1();
    }
  }
  // Today's or yesterday's score or lucky-score list.
  virtual void RefreshSheetInfoPanel() = 0;

  GLOBAL::Callback mCallback;
  int mCurSheet = 1;          // 1 score, 2 lucky score
  int mSheetInfoDayType = 1;  // 1 today, 2 yesterday

 protected:
  virtual Window& ToplistWindow() = 0;
};
