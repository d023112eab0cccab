#pragma once
// The task window's controller, and the shared go-to-ground entry every feature uses to send
// the player to a ground: it refuses what cannot be entered with a tip, offers the unlock of
// a closed ground, leaves the current room first, asks the hall for a seat on the new ground
// and arranges what happens when the player comes out of it (the caller's callback, or the
// lobby).

//
// The task window: sheet 1 the day tasks with the day and week liveness chests, sheet 2 the
// main tasks of the first MainTaskShowDay days after registration, by stage. The task record
// is synced from the server on every open; claims go to the server and an accepted claim is
// mirrored into the record (claimed ids, liveness, the main-stage rollover).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "tasks/TaskWndUpdateMsg.h"
#include "windows/Message.h"

class Window;

class TaskWndController : public ZR_Singleton<TaskWndController>, public IMessageHandler {
 public:
  static constexpr float CLAIM_WAITING_SECONDS = 100;
  static constexpr int TEXT_RED_ENVELOPES = 179;
  static constexpr int TEXT_LOCKED_STAGE2 = 186;
  static constexpr int TEXT_LOCKED_LATER = 187;
  static constexpr int LIVENESS_ITEM = 300000;

  TaskWndController();

  // Recomputes the task window's sheet red points while it is open.
  virtual void RefreshRedPoint();
  // Opens the task window on a sheet (and the main-task sheet), syncing the task record.
  virtual void ShowWnd(int sheet, int mainTaskSheet, GLOBAL::Callback callback);
  virtual void HideWnd();
  void OnClose();
  void HandleMessage(Message* msg) override;

  // Syncs the task record; the callback gets [bool ok]. The last sync's callback answers
  // every sync reply.
  static void SyncTaskData(GLOBAL::Callback callback);
  // While shown: the rows of the current sheet again, the list left where it is.
  void TaskProssChange();
  // Some day task, day chest or week chest can be claimed.
  static bool IsDayTaskCanGet();
  // Opens where a condition can be worked on; true when another window was opened.
  static bool TaskGoToFinish(int conditionType, GLOBAL::Callback callback);

  // --- the window's commands ---
  void OnSheetChange(int sheet);
  void OnMainTaskSheetChange(int sheet);
  void OnTaskGet(int taskID);
  void OnTaskGoTo(int taskID);
  void OnDayTaskFastGet();
  void OnMainTaskFastGet();
  void OnDayTaskChestItem(int taskID, engine::Vector3 screenPos);
  void OnMainTaskGet();
  void OnStartClose();
  void OnMainTaskItemGoto(int id) { OnTaskGoTo(id); }
  void OnDayTaskGoto(int id) { OnTaskGoTo(id); }
  void OnMainTaskItemGet(int id) { OnTaskGet(id); }
  void OnDayTaskGet(int id) { OnTaskGet(id); }
  void OnMainTaskItemItem(int itemID) { (void)itemID; }
  void OnMainTaskGetCallback() {}
  void OnTaskGetRewardCallback(const GLOBAL::Params& params);

  // --- the fills ---
  void RefreshSheet();
  void RefreshDayTaskPanel(bool posReset);
  void RefreshMainTaskPanel(bool posReset);
  void RefreshDayChests();
  void RefreshWeekChests();
  void RefreshDayTasks(bool posReset);
  void RefreshMainBaseInfo();
  void RefreshMainTaskSheet();
  void RefreshMainTasks(bool posReset);

  // Same item types summed, the first occurrence keeping its place and bind flag.
  static std::vector<RewardItemBase> MergeRewards(const std::vector<RewardItemBase>& rewards);

  GLOBAL::Callback mCallback;
  Window* mWindow = nullptr;
  TaskWndUpdateMsg mMsg;
  int mCurSheet = 1;
  int mMainTaskSheet = 0;
  bool mMainTaskShowFlag = false;
  static GLOBAL::Callback mSyncTaskDataCallback;
  // Quick start (from the lobby and the exchange): outside a room, into the highest classic
  // ground the player may enter.
  virtual void QuickInClassicsRoom();
  // The shared go-to-ground entry: checks the ground, leaves the current room, enters it.
  virtual void GotoGround(int groundID, GLOBAL::Callback callback);

  // Why GotoGround would refuse a ground now, in the order it checks; None: it goes on.
  enum class GotoGroundRefusal { None, AlreadyThere, NoRow, NotEnterable, NotOpen, TicketShort };
  virtual GotoGroundRefusal CheckGotoGround(int groundID) const;
  // Whether GotoGround would go on into the ground now; shows nothing. For callers that
  // prepare the screen before the entry, so that a refusal leaves it as it was.
  bool CanGotoGround(int groundID) const { return CheckGotoGround(groundID) == GotoGroundRefusal::None; }

  // Texts of the text table.
  static constexpr int TEXT_ALREADY_THERE = 2903;
  static constexpr int TEXT_ASK_TO_OPEN = 3000;
  static constexpr int TEXT_ITEM_SHORT = 3001;  // {0}: the ticket item's name
  static constexpr float ALREADY_THERE_SECONDS = 2.0f;
  static constexpr float WAITING_SECONDS = 1000;
  static constexpr int BACKGROUND_STYLE = 2;

  // The pending request: the last one past the already-there test, refused or not; its
  // unlock prompt and retry use it.
  int mGotoGroundID = 0;
  GLOBAL::Callback mGotoGroundCallback;
  // The last request that went on into its ground: the ground left the old room for, and
  // what runs when the player comes out of it. A refused request leaves these alone.
  int mEnterGroundID = 0;
  GLOBAL::Callback mEnterGroundCallback;

  // The answer of the not-open prompt: the unlock offer of the ground.
  void GotoGround_AskToOpenCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  // The VIP or easy-upgrade window closed: on into the ground when it is open now.
  void GotoGround_ShowOtherWndCallback(const GLOBAL::Params& Params);
  // The old room has been left: on into the new ground.
  void GotoGround_ExitOldGroundCallback(const GLOBAL::Params& Params);
  // The player came out of the new ground (or its entry gave up).
  void GotoGround_NewOutGroundCallback(const GLOBAL::Params& Params);
};
