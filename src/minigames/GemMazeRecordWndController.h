#pragma once
// The gem maze's big-link records (message major 116): a local list per user and bet item,
// kept in the device preferences, newest first, and the window that lists it. The same class
// owns the gem kind to sprite name table of the gem maze.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "minigames/GemMazeRecordWndUpdateMsg.h"
#include "minigames/gemmaze/GemMazeDefine.h"
#include "windows/Message.h"

class GemMazeRecordWnd;

class GemMazeRecordWndController : public ZR_Singleton<GemMazeRecordWndController>, public IMessageHandler {
 public:
  using RecordInfo = GemMazeRecordWndUpdateMsg::RecordInfo;
  using EnGridObject = GemMazeBase::Logic::EnGridObject;

  static constexpr int MAX_STORED = 100;
  static constexpr int MAX_SHOWN = 150;
  static constexpr const char* KEY_FORMAT = "{0}_GemMazeRecord_Data";
  static constexpr const char* RECORD_FORMAT = "{0}&{1}&{2}&{3}&{4}|";

  GemMazeRecordWndController();

  // Clears the list and loads the stored records of this user and bet item (at most 100;
  // malformed pieces are skipped).
  static void ResetForGemMazeEnter(int itemType);
  // Adds a record of a big link and stores the newest 100.
  static void AddRecord(int count, EnGridObject kind, int gemNum, std::int64_t score, int itemType);
  static bool IsBigRecord(EnGridObject kind, int count);
  // The sprite of a gem kind; empty for a kind without one.
  static std::string GemIcon(EnGridObject kind);
  static std::vector<RecordInfo>& GetRecordInfos();
  // The preference key of the current user and a bet item.
  static std::string SaveKey(int itemType);
  // The stored text's records: pieces split at "|", fields at "&"; a piece without five
  // non-empty fields is skipped; at most 100.
  static std::vector<RecordInfo> ParseStored(std::string_view text);
  // The first 100 records in the stored form, each ending with "|".
  static std::string JoinStored(const std::vector<RecordInfo>& records);

  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnRefresh() { Refresh(); }

  GemMazeRecordWnd* mWindow = nullptr;
  GemMazeRecordWndUpdateMsg mMsg;

 private:
  void Refresh();
  static std::unique_ptr<std::vector<RecordInfo>> mRecordInfos;
};
