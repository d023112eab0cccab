#pragma once
// The controller of the window that lists the ways to get cost items: the rows of the table
// with their done state, the way to each (the seven-day sign-in or a ground) and to the mall
// exchange's cost sheet.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "rewards/SourceOfCostWndUpdateMsg.h"
#include "windows/Message.h"

class SourceOfCostWnd;
struct ZR_SourceOfCostConfig;

class SourceOfCostWndController : public ZR_Singleton<SourceOfCostWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_ALREADY_ON_GROUND = 2903;
  static constexpr float ALREADY_ON_GROUND_SECONDS = 2;

  SourceOfCostWndController();
  // Keeps the callback (may be null) for the close, shows, refreshes and plays "open2".
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Hides the window only.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void Refresh();
  void OnClose();
  void OnExchange();
  void OnScrollItemGoto(int id);
  // A row counts as done once every novice task is claimed, when its FinishedType says so.
  static bool IsSourceOfCostFinished(const ZR_SourceOfCostConfig& config);

  GLOBAL::Callback mCallback;
  SourceOfCostWnd* mWindow = nullptr;
  SourceOfCostWndUpdateMsg mMsg;
};
