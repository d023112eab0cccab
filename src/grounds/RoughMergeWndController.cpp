/*
 * Checks the player's pieces, sends the merge request and books its reply, and feeds the merge
 * window and its key panel. Clicks arrive through HandleMessage as commands, and answers go back
 * through the same method as command 0, carrying the one shared message mMsg. That message is
 * reset before it is filled, so flags from an earlier update are not repeated. A request number
 * links each merge to its cover and its reply, and the key panel's data comes from the pot chain.
 */
#include "grounds/RoughMergeWndController.h"

#include <algorithm>
#include <optional>

#include "engine/StringFormat.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"

namespace {
constexpr float WAITING_SECONDS = 100;
constexpr const char* TIME_FORMAT = "MM-dd HH:mm";
}  // namespace

// The chain fills the key panel's part of mMsg and uses these hooks to read the selected sheet,
// clear the message and deliver it with command 0.
RoughMergeWndController::RoughMergeWndController()
    : mPotChain({&mMsg.mMyKeyInfoPanelUpdateMsg, nullptr, [this] { return mMyKeyInfoPanelSheet; },
                 [this] { mMsg.Reset(); },
                 [this] {
                   mMsg.cmd = 0;
                   HandleMessage(&mMsg);
                 }}) {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::RoughMergeWnd), 0);
}

void RoughMergeWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  RoughMergeWnd::Instance().Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void RoughMergeWndController::HideWnd() { RoughMergeWnd::Instance().Hide(); }

void RoughMergeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      RoughMergeWnd::Instance().SetUpdateMsg(msg);
      break;
    case RoughMergeWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case RoughMergeWnd::BUTTON_MERGE:
      OnMerge();
      break;
    case RoughMergeWnd::BUTTON_FASTMERGE:
      OnFastMerge();
      break;
    case RoughMergeWnd::BUTTON_MYKEY:
      OnMyKey();
      break;
    case RoughMergeWnd::BUTTON_SHEET1INFO_MYKEYINFO_SHEET:
      OnMyKeyInfoPanelSheet(msg->arg1);
      break;
    default:
      break;
  }
}

// Refreshes the piece counts and also releases a window that waits in STATU_REQUEST, so paths that
// end a merge without a result finish here.
void RoughMergeWndController::DeliverUpdate() {
  mMsg.Reset();
  mMsg.update = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void RoughMergeWndController::Lacking(int itemType) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_ITEM_SHORT);
  const std::string name = ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or("");
  RoleInfoTipsWndController::Instance().ShowWnd(1, engine::StringFormat::Format(pattern.value_or(""), {name}));
  DeliverUpdate();
}

// Names the first lacking piece in the order ROUGH1 to ROUGH3 and sends nothing in that case.
void RoughMergeWndController::OnMerge() {
  for (int item : {ROUGH1, ROUGH2, ROUGH3}) {
    if (!PlayerDataGLOBAL::IsItemEnough(item, 1)) {
      Lacking(item);
      return;
    }
  }
  SendMerge(1);
}

void RoughMergeWndController::OnFastMerge() {
  const std::int64_t n1 = PlayerDataGLOBAL::ItemNum(ROUGH1);
  const std::int64_t n2 = PlayerDataGLOBAL::ItemNum(ROUGH2);
  const std::int64_t n3 = PlayerDataGLOBAL::ItemNum(ROUGH3);
  if (n1 < 1) return Lacking(ROUGH1);
  if (n2 < 1) return Lacking(ROUGH2);
  if (n3 <= 0) return Lacking(ROUGH3);
  // Each merge takes one of each piece, so the scarcest sets the count: 5, 3 and 8 pieces give 3,
  // unless FAST_MERGE_LIMIT is lower.
  SendMerge(static_cast<int>(std::min<std::int64_t>({n1, n2, n3, FAST_MERGE_LIMIT})));
}

void RoughMergeWndController::SendMerge(int count) {
  // mRequest holds the number being waited for, 0 for none. If request 4 times out and 5 is sent,
  // a late reply to 4 neither hides the cover of 5 nor ends its wait.
  const int request = ++mRequestCounter;
  mRequest = request;
  // A reply that never comes must not leave the window waiting: at the cover's time-out the
  // window goes back to idle, and a reply arriving after that only books the pieces.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, [request] {
    RoughMergeWndController& self = RoughMergeWndController::Instance();
    if (self.mRequest != request) return;
    self.mRequest = 0;
    self.DeliverUpdate();
  });
  WebRequest_RoughComposition_Composition webRequest(count);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(webRequest.ActionId), webRequest, webRequest.Data,
                             [request](const GLOBAL::Params& params) {
                               RoughMergeWndController::Instance().OnMergeCallback(params, request);
                             });
}

void RoughMergeWndController::OnMergeCallback(const GLOBAL::Params& params, int request) {
  const bool current = request == mRequest;
  if (current) {
    mRequest = 0;
    WaitingWndController::Instance().HideWnd();
  }
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  std::optional<WebResponse_RoughComposition_CompositionData> data;
  if (reply && reply->ErrorCode == 0 && !reply->Data.empty())
    data = WebParse<WebResponse_RoughComposition_CompositionData>(reply->Data);
  if (!data) {
    if (current) DeliverUpdate();
    return;
  }
  // Booked even for a late reply, since the server has carried out the merge. A Count of 3 takes
  // three of each piece.
  if (data->Count > 0)
    for (int item : {ROUGH1, ROUGH2, ROUGH3}) PlayerDataGLOBAL::SubItemNum(item, data->Count);
  // The window may have been reopened since the request and so have left STATU_REQUEST; then only
  // its counts are refreshed.
  if (current && RoughMergeWnd::Instance().mStatu == RoughMergeWnd::STATU_REQUEST) {
    if (!data->KeyNums.empty())
      SetResult(1, data->KeyNums);
    else
      SetResult(0, {});
  } else if (current) {
    DeliverUpdate();
  }
  GroundBaseFunctionWndController::Instance().RefreshRoughInfo();
}

void RoughMergeWndController::SetResult(int ItemNum, const std::vector<std::int32_t>& RewardNums) {
  mMsg.Reset();
  mMsg.mItemNum = ItemNum;
  mMsg.mRewardNums = RewardNums;
  // The time is the server's at the moment the reply is handled, not one from the reply itself.
  mMsg.mRewardNumTime = GLOBAL::ToServerTime(GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0).ToString(TIME_FORMAT);
  mMsg.updateResult = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void RoughMergeWndController::OnClose() {
  RoughMergeWnd::Instance().Hide();
  if (mCallback) {
    // A copy is called, so a callback that opens this window again can replace mCallback while it
    // runs.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

void RoughMergeWndController::OnMyKey() {
  // Set before the chain starts, because the chain reads the sheet through its hook.
  mMyKeyInfoPanelSheet = 1;
  RefreshSheet1InfoPanel();
}

void RoughMergeWndController::OnMyKeyInfoPanelSheet(int sheet) {
  if (sheet == mMyKeyInfoPanelSheet) return;
  mMyKeyInfoPanelSheet = sheet;
  // A tab change repeats only the chain's header and key list steps, not the whole chain.
  mPotChain.RefreshSheet1InfoPanelMyKeyInfoSheetInfo();
  mPotChain.RefreshSheet1InfoPanelMyKeyInfoItemInfos();
}

bool RoughMergeWndController::CanRefreshSheet1InfoPanel() { return RoughMergeWnd::Instance().isShow(); }

// Runs only while the window is shown, as a hidden one ignores its updates.
void RoughMergeWndController::RefreshSheet1InfoPanel() {
  if (CanRefreshSheet1InfoPanel()) mPotChain.RefreshSheet1InfoPanel();
}
