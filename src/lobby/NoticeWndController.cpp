/*
 * Fetches the notice document, caches it and feeds it to the board. ShowWnd spends the first-show
 * flag, then either starts the fetch or shows the cached document; the coroutine ends the fetch,
 * parses the reply and opens the board itself if the flag has been spent by then. Both refresh
 * methods copy the selected parts into the one reused message and send it through HandleMessage,
 * which also receives the board's clicks. The document and the flag are static, while the
 * selection and the fetch state belong to the instance.
 */
#include "lobby/NoticeWndController.h"

#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "engine/Registry.h"
#include "engine/TextEncoding.h"
#include "engine/WebRequest.h"
#include "fx/SoundManager.h"
#include "player/LoginWnd.h"

// Null stands for no usable document, whether not fetched, failed or without sheets; the code that
// reads it tests for that first.
std::shared_ptr<NoticeInfos> NoticeWndController::mNoticeInfos;
bool NoticeWndController::mFirstFlag = false;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NoticeWnd);

// The comma expression yields true whatever AddReset returns; the initializer is there for the
// registration, which happens during static initialization.
[[maybe_unused]] const bool kNoticeReset = (engine::Registry::AddReset("NoticeWndController",
                                                                       [] {
                                                                         NoticeWndController::mFirstFlag = false;
                                                                         NoticeWndController::mNoticeInfos.reset();
                                                                       }),
                                            true);

}  // namespace

NoticeWndController::NoticeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &NoticeWnd::Instance();
}

void NoticeWndController::SysInit() {
  mFirstFlag = true;
  mNoticeInfos.reset();
}

void NoticeWndController::ShowWnd() {
  if (!mFirstFlag) return;
  // Cleared before the checks below, so an empty address uses up the showing as well.
  // GetNoticeInfo also needs it false when the fetch ends, or it would not open the board.
  mFirstFlag = false;
  if (GLOBAL::NoticeInfoURL.empty()) return;
  if (!mGetNoticInfoFinished) {
    if (!mFetchStarted) GetNoticeInfoData();
    return;  // the fetch shows the board when it ends
  }
  if (mNoticeInfos) ShowBoard();
}

void NoticeWndController::ShowBoard() {
  // The window is shown first because its OnRefresh drops messages while it is hidden.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  RefreshSheet();
  RefreshContent();
}

void NoticeWndController::HideWnd() { mWindow->Hide(); }

bool NoticeWndController::HasNoticeSheet() const { return mNoticeInfos && !mNoticeInfos->SheetInfos.empty(); }

void NoticeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NoticeWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case NoticeWnd::BUTTON_SHEETBTN:
      OnSheet(msg->arg1);
      break;
    default:
      break;
  }
}

void NoticeWndController::GetNoticeInfoData() {
  mNoticeInfos.reset();
  mGetNoticInfoFinished = false;
  const std::string url = GLOBAL::NoticeInfoURL;
  if (url.empty()) return;
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    mGetNoticInfoFinished = true;  // nothing can run the fetch: it ends without a document
    return;
  }
  mFetchStarted = true;
  // The cover goes up before the task starts, since the task takes it down; in the other order a
  // task that ended at once would leave it up.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // A result of 0 is treated as a fetch that did not start: no coroutine will hide the cover, so
  // that is done here.
  if (main->StartInnerTask(GetNoticeInfo(url)) == 0) {
    WaitingWndController::Instance().HideWnd();
    mGetNoticInfoFinished = true;
  }
}

// The address is taken by value, so the coroutine owns it while suspended; the caller's local
// string is gone by then.
engine::Task NoticeWndController::GetNoticeInfo(std::string url) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  co_await request.Send();
  // The cover goes whatever the outcome: nothing else would take it down before its time-out.
  WaitingWndController::Instance().HideWnd();
  NoticeWndController& self = NoticeWndController::Instance();
  // Set before the outcome is looked at, so a failed fetch counts as ended too.
  self.mGetNoticInfoFinished = true;
  if (GLOBAL::NoticeInfoURL.empty() || request.HasError()) co_return;
  mNoticeInfos = ParseNoticeInfos(request.Bytes());
  // A flag that is still set means the board has not been asked for yet; the document then stays
  // cached for ShowWnd.
  if (!mNoticeInfos || mFirstFlag) co_return;
  self.ShowBoard();
}

std::shared_ptr<NoticeInfos> NoticeWndController::ParseNoticeInfos(const std::vector<std::uint8_t>& body) {
  const std::string text = engine::TextEncoding::DecodeWithBom(body, engine::TextEncodingKind::Utf16LE);
  std::optional<NoticeInfos> doc = WebParse<NoticeInfos>(text);
  // A document without sheets has nothing to show: it counts as none.
  if (!doc || doc->SheetInfos.empty()) return nullptr;
  return std::make_shared<NoticeInfos>(std::move(*doc));
}

void NoticeWndController::RefreshSheet() {
  mMsg.Reset();
  if (!mNoticeInfos) return;
  const auto& sheets = mNoticeInfos->SheetInfos;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i < mMsg.mSheetLabels.size())
      mMsg.mSheetLabels[i] = sheets[i].Sheet;
    else
      mMsg.mSheetLabels.push_back(sheets[i].Sheet);
  }
  // The count tells the window how many labels are current: after 5 sheets and then 3, the list
  // still holds 5 strings.
  mMsg.mSheetNums = static_cast<std::int32_t>(sheets.size());
  mMsg.mSheetSelected = mSheetSelect;
  mMsg.updateSheets = true;
  mMsg.mIsUnicode = mNoticeInfos->IsUnicode;
  HandleMessage(&mMsg);
}

void NoticeWndController::RefreshContent() {
  mMsg.Reset();
  if (!mNoticeInfos) return;
  const auto& sheets = mNoticeInfos->SheetInfos;
  if (mSheetSelect < 0 || static_cast<std::size_t>(mSheetSelect) >= sheets.size()) return;
  const SheetInfo& sheet = sheets[static_cast<std::size_t>(mSheetSelect)];
  for (std::size_t i = 0; i < sheet.ContentInfos.size(); ++i) {
    NoticeWndUpdateMsg::ContentInfo info{sheet.ContentInfos[i].Content, sheet.ContentInfos[i].Line};
    if (i < mMsg.mContentInfos.size())
      mMsg.mContentInfos[i] = std::move(info);
    else
      mMsg.mContentInfos.push_back(std::move(info));
  }
  mMsg.mContentLabelNums = static_cast<std::int32_t>(sheet.ContentInfos.size());
  mMsg.mContentTitle = sheet.ContentTitle;
  mMsg.updateContent = true;
  mMsg.mIsUnicode = mNoticeInfos->IsUnicode;
  HandleMessage(&mMsg);
}

void NoticeWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  LoginWnd::Instance().RefreshNoticeBtn();
}

void NoticeWndController::OnSheet(int index) {
  if (!mNoticeInfos || index < 0 || static_cast<std::size_t>(index) >= mNoticeInfos->SheetInfos.size() ||
      index == mSheetSelect)
    return;
  // Stored before the two refreshes because both read it, one for the highlighted button and the
  // other for the title and rows.
  mSheetSelect = index;
  RefreshSheet();
  RefreshContent();
}
