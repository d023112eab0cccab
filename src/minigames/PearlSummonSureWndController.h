#pragma once
// The pearl boss summon confirmation's controller (message major 78): asks before a summon
// unless this user confirmed one with the do-not-ask-again tick (device preference
// "SAVEKEY_PEARLSUMMON_TICKFLAG_{0}" with the user id: 1 skips the window). The window only
// decides; the summon is the caller's callback, handed the caller's params unchanged.

#include <functional>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlSummonSureWnd.h"
#include "windows/Message.h"

class PearlSummonSureWndController : public ZR_Singleton<PearlSummonSureWndController>, public IMessageHandler {
 public:
  using Callback = std::function<void(bool OK, std::shared_ptr<GLOBAL::Params> Params)>;
  static constexpr const char* SAVEKEY_PEARLSUMMON_TICKFLAG = "SAVEKEY_PEARLSUMMON_TICKFLAG_{0}";

  PearlSummonSureWndController();

  // Keeps both; runs the callback at once with OK when this user ticked before, else shows
  // the window unticked.
  virtual void ShowWnd(Callback callback, std::shared_ptr<GLOBAL::Params> Params);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Cancel: the callback with false, nothing stored.
  void OnClose();
  // Sure: the callback with true; the window's click stores the tick after it.
  void OnOK();

  // The preference of the current user: 1 when ticked, else 0 (not flushed here).
  static void StoreTick(bool ticked);
  static std::string TickKey();

  Callback mCallback;
  std::shared_ptr<GLOBAL::Params> mParams;
  PearlSummonSureWnd* mWindow = nullptr;
};
