#pragma once
// The face chooser's controller: opens the chooser for a seat, sends the chosen face (a chat
// face as a chat line of type 1, a thrown face with the use-face record), plays it, and keeps
// the shared cool-down start in the preferences per game id.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/GroundFaceChooseWnd.h"

class GroundFaceChooseWndController : public ZR_Singleton<GroundFaceChooseWndController>, public IMessageHandler {
 public:
  static constexpr const char* GROUND_FACE_LAST_SEND_TIMESTAMP_SAVE_KEY = "GROUND_FACE_LAST_SEND_TIMESTAMP_SAVE_KEY_{0}";
  static constexpr const char* VIP_LIMIT_TIPS =
      "VIP{0} အဆင့္ျမႇင့္တင္လွ်င္ ထိုမ်က္ႏွာအသြင္အျပင္ကို ေသာ့ဖြင့္နိုင္မည္။ ဆက္လက္လုပ္ေဆာင္မလား?";

  GroundFaceChooseWndController();

  // Opens the chooser beside the seat at screen index showIndex; isMe: the own seat.
  virtual void ShowWnd(int showIndex, bool isMe, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  // Sends face faceID chosen in chooser index (0..3 thrown faces at that seat, 4 and 5 the
  // chat faces). Nothing is sent while the cool-down runs.
  void OnItemInfo(int index, int faceID);
  static void VIPLimitTipsCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);

  // The cool-down start in server ms: 0 when unset or unreadable, never later than now.
  static std::int64_t LastSendTimestamp();
  static void SaveLastSendTimestamp(std::int64_t timestamp);

  GLOBAL::Callback mCallback;
  GroundFaceChooseWnd* mWindow = nullptr;
  GroundFaceChooseWndUpdateMsg mMsg;
  bool mIsMe = false;
};
