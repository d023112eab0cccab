/*
 * Keeps the big links of the gem maze in one static list and hands them to the record window.
 * ResetForGemMazeEnter loads the list from the preferences, AddRecord extends it and writes it
 * back, and Refresh copies it into mMsg when the window asks. The list does not remember its bet
 * item, so AddRecord must get the item type that was last loaded; with another one it would store
 * this list under the other item's key.
 */
#include "minigames/GemMazeRecordWndController.h"

#include <algorithm>
#include <string_view>

#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "minigames/GemMazeRecordWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GemMazeRecordWnd);
constexpr int ITEM_GOLD = 1;

// Keeps empty pieces: "a|b|" split at "|" gives "a", "b" and an empty piece, and an empty text
// gives one empty piece. The pieces are views into the text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

void SortNewestFirst(std::vector<GemMazeRecordWndUpdateMsg::RecordInfo>& records) {
  // The stable sort leaves records with the same Time text in the order they had, so sorting again
  // in Refresh does not shuffle the records of one minute.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.Time > b.Time; });
}

}  // namespace

std::unique_ptr<std::vector<GemMazeRecordWndController::RecordInfo>> GemMazeRecordWndController::mRecordInfos;

namespace {
// The initializer registers the reset as the program starts; the comma expression is there to give
// the constant a value. The reset empties the list in memory and leaves the stored text alone.
[[maybe_unused]] const bool kRecordsReset = (engine::Registry::AddReset("GemMazeRecordWndController",
                                                                        [] {
                                                                          GemMazeRecordWndController::GetRecordInfos()
                                                                              .clear();
                                                                        }),
                                             true);
}  // namespace

GemMazeRecordWndController::GemMazeRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GemMazeRecordWnd::Instance();
}

std::vector<GemMazeRecordWndController::RecordInfo>& GemMazeRecordWndController::GetRecordInfos() {
  // Made on first use, so the reset and the static methods work before any controller exists.
  if (!mRecordInfos) mRecordInfos = std::make_unique<std::vector<RecordInfo>>();
  return *mRecordInfos;
}

std::string GemMazeRecordWndController::SaveKey(int itemType) {
  // Without player data the highest 32-bit number stands in for the user id. User 42 gets
  // "42_GemMazeRecord_Data" for item type 1 and "42_GemMazeRecord_Data_2" for item type 2.
  const std::uint32_t user = PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mUserID : 0xFFFFFFFFu;
  const std::string key = engine::StringFormat::Format(KEY_FORMAT, std::to_string(user));
  if (itemType == ITEM_GOLD) return key;
  return engine::StringFormat::Format("{0}_{1}", key, itemType);
}

// The count here is the number of gems in the link, not the combo number. The limit depends on the
// kind: 10 green gems do not qualify, 10 blue ones do. A kind without a limit, Boom among them,
// qualifies with any count.
bool GemMazeRecordWndController::IsBigRecord(EnGridObject kind, int count) {
  switch (kind) {
    case EnGridObject::Green:
      return count >= 11;
    case EnGridObject::Blue:
      return count >= 10;
    case EnGridObject::Yellow:
      return count >= 9;
    case EnGridObject::Red:
      return count >= 8;
    case EnGridObject::Purple:
      return count >= 7;
    default:
      return true;
  }
}

std::string GemMazeRecordWndController::GemIcon(EnGridObject kind) {
  switch (kind) {
    case EnGridObject::Boom:
      return "gem_bomb";
    case EnGridObject::Green:
      return "gem_green";
    case EnGridObject::Blue:
      return "gem_blue";
    case EnGridObject::Yellow:
      return "gem_roes";
    case EnGridObject::Red:
      return "gem_red";
    case EnGridObject::Purple:
      return "gem_purple";
    default:
      return std::string();
  }
}

std::vector<GemMazeRecordWndController::RecordInfo> GemMazeRecordWndController::ParseStored(std::string_view text) {
  std::vector<RecordInfo> records;
  if (text.empty()) return records;
  for (std::string_view piece : Split(text, '|')) {
    // JoinStored ends every record with "|", so a stored text normally yields an empty last piece.
    if (piece.empty()) continue;
    const std::vector<std::string_view> parts = Split(piece, '&');
    if (parts.size() < 5) continue;
    // Looks at the first five fields; any beyond them are ignored.
    if (std::any_of(parts.begin(), parts.begin() + 5, [](std::string_view p) { return p.empty(); })) continue;
    RecordInfo r;
    // Assigning a view to a string copies the characters, so the records do not depend on the
    // stored text afterwards.
    r.Count = parts[0];
    r.GemIcon = parts[1];
    r.GemNum = parts[2];
    r.Score = parts[3];
    r.Time = parts[4];
    records.push_back(std::move(r));
    // Counts accepted records, so skipped pieces do not use up the limit.
    if (static_cast<int>(records.size()) >= MAX_STORED) break;
  }
  return records;
}

// Fields are written as they are, so none may contain "&" or "|", or ParseStored would cut it in
// the wrong place. Since the cut is made at the end of the list, the caller has to sort first.
std::string GemMazeRecordWndController::JoinStored(const std::vector<RecordInfo>& records) {
  std::string stored;
  const std::size_t n = std::min<std::size_t>(records.size(), MAX_STORED);
  for (std::size_t i = 0; i < n; ++i) {
    const RecordInfo& x = records[i];
    stored += engine::StringFormat::Format(RECORD_FORMAT, x.Count, x.GemIcon, x.GemNum, x.Score, x.Time);
  }
  return stored;
}

void GemMazeRecordWndController::ResetForGemMazeEnter(int itemType) {
  std::vector<RecordInfo>& records = GetRecordInfos();
  // Replaces the whole list, so nothing of the previous user or item remains; a key that was never
  // stored gives an empty list.
  records = ParseStored(engine::PlayerPrefs::GetString(SaveKey(itemType), ""));
}

void GemMazeRecordWndController::AddRecord(int count, EnGridObject kind, int gemNum, std::int64_t score,
                                           int itemType) {
  // A link below the limit returns here, before the list or the preferences are touched.
  if (!IsBigRecord(kind, gemNum)) return;
  RecordInfo r;
  r.Count = engine::StringFormat::Format("{0}", count);
  r.GemIcon = GemIcon(kind);
  r.GemNum = engine::StringFormat::Format("X{0}", gemNum);
  r.Score = engine::StringFormat::Format("{0}", GLOBAL::NumToShowString(score));
  const GameEntry* entry = GameEntry::Instance();
  r.Time = entry ? entry->ServerDateTime().ToString("MM-dd HH:mm")
                 : GLOBAL::ToServerTime(0).ToString("MM-dd HH:mm");
  std::vector<RecordInfo>& records = GetRecordInfos();
  // The list in memory is not trimmed; JoinStored cuts its text to MAX_STORED. So during a session
  // Refresh may show up to MAX_SHOWN records, while a reload brings back at most 100.
  records.push_back(std::move(r));
  SortNewestFirst(records);
  engine::PlayerPrefs::SetString(SaveKey(itemType), JoinStored(records));
  engine::PlayerPrefs::Save();
}

void GemMazeRecordWndController::ShowWnd() {
  // Sends no records; the window asks for them itself with BUTTON_REFRESH once its delay is over.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void GemMazeRecordWndController::HideWnd() { mWindow->Hide(); }

void GemMazeRecordWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void GemMazeRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GemMazeRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GemMazeRecordWnd::BUTTON_REFRESH:
      Refresh();
      break;
    default:
      break;
  }
}

void GemMazeRecordWndController::Refresh() {
  // Lowered while the message is rewritten, as OnRefresh ignores a message without this flag.
  mMsg.update = false;
  mMsg.RecordNum = 0;
  std::vector<RecordInfo>& records = GetRecordInfos();
  int n = 0;
  if (!records.empty()) {
    SortNewestFirst(records);
    for (const RecordInfo& r : records) {
      if (n >= MAX_SHOWN) break;
      // Overwrites the slots of earlier refreshes and grows the vector when they run out. After 10
      // records and then 4, Records still holds 10 entries and RecordNum is 4, so readers must go
      // by RecordNum.
      if (n < static_cast<int>(mMsg.Records.size()))
        mMsg.Records[static_cast<std::size_t>(n)] = r;
      else
        mMsg.Records.push_back(r);
      ++n;
    }
  }
  mMsg.RecordNum = n;
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  // Goes directly into the UPDATE_WND case above, which gives the window a pointer to mMsg; the
  // message is a member, so it is still there after this call returns.
  HandleMessage(&mMsg);
}
