#pragma once
// The cannon-unlock tips window's controller: picks go-charge or unlock for the next level of
// the current ground's cannon table (classic on the classic and magic-hunt grounds, pearl on
// the pearl ground) and runs the buttons.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/RoomBattleTipsWnd.h"

class RoomBattleTipsWndController : public ZR_Singleton<RoomBattleTipsWndController>, public IMessageHandler {
 public:
  static constexpr int PEARL_GROUND = 21;
  static constexpr int DIAMOND_SHEET = 3;
  static constexpr int UNLOCK_BUTTON = 3;
  static constexpr int TEXT_ITEM_LACK = 3001;
  static constexpr float WAITING_SECONDS = 10;

  RoomBattleTipsWndController();

  // Decides by the current ground's type (the argument is not read); nothing on a ground
  // without cannon levels or at the top level.
  virtual void ShowWnd(int groundType, GLOBAL::Callback callback);
  virtual void ShowWndForCannonLvUnLockTips(int type, std::int64_t num, GLOBAL::Callback callback);
  void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnGotoCharge();
  void OnContinue();
  void OnUnlock();
  void OnUnlockPearlCannonLevelCallback(const GLOBAL::Params& result);

  // The ground types whose levels are the classic cannon levels.
  static bool IsClassicGround(int groundType);

  // The pearl cannon upgrade (action 1102 with an empty data object: the server picks the
  // level) behind the waiting cover; the reply goes to onReply. Shared with the pearl cannon
  // level-up window.
  static void SendPearlUnlock(float waitingSeconds, GLOBAL::Callback onReply);
  // Books a reply of that upgrade: hides the waiting cover; on success takes the cost of the
  // reply's level from the player's data (none for a level the table lacks: the level is
  // still the server's word) and sets the player's pearl cannon level. The level booked, or
  // nothing on a transport failure, an error code or an unreadable reply.
  static std::optional<int> BookPearlUnlock(const GLOBAL::Params& result);

  RoomBattleTipsWnd* mWindow = nullptr;
  RoomBattleTipsWndUpdateMsg mMsg;
  GLOBAL::Callback mCallback;  // kept at show, never called
};
