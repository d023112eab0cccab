/*
 * Reads the rough pot's web data and turns it into the message blocks the views draw. A chain run
 * asks for the pot, the history, the running phase's keys and then the previous phase's keys, one
 * after the other. Each reply is stored before the next read starts, because later steps take the
 * phase from the stored pot reply. The refresh methods fill their blocks from whatever is stored,
 * so they also serve after a failed step. Each block goes out in its own delivery through the
 * owning controller's hooks.
 */
#include "grounds/RoughPotData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/StringFormat.h"
#include "foundation/SaturatingMath.h"
#include "net/web/WebGLOBAL.h"
#include "popups/WaitingWnd.h"
#include "tables/ZR_ConstantConfig.h"

namespace roughpot {
namespace {

constexpr float WAITING_SECONDS = 100;
constexpr std::int64_t SHOWN_KEY_OFFSET = 100000;

// Runs one request under the waiting cover. Data must match the reply type of the request; a
// missing reply, a nonzero error code, an empty body and a failed parse all end as the same
// {false}, so callers can't tell them apart.
template <class Data>
void Read(const IWebRequest& request, GLOBAL::Callback callback) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      request,
      [callback = std::move(callback)](const GLOBAL::Params& params) {
        // Hidden before the callback runs, because a chain step starts the next read in there and
        // that read shows the cover again.
        WaitingWndController::Instance().HideWnd();
        std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
        std::optional<Data> data;
        if (reply && reply->ErrorCode == 0 && !reply->Data.empty()) data = WebParse<Data>(reply->Data);
        if (!callback) return;
        if (!data) {
          callback(GLOBAL::Params{false});
          return;
        }
        callback(GLOBAL::Params{true, std::make_shared<Data>(std::move(*data))});
      },
      true);
}

// Unpacks what Read hands over. The any_cast needs the exact stored type, so asking for another
// Data gives null, just as a one-element {false} does.
template <class Data>
std::shared_ptr<Data> Take(const GLOBAL::Params& params) {
  if (params.size() < 2) return nullptr;
  const auto* ok = std::any_cast<bool>(&params[0]);
  const auto* data = std::any_cast<std::shared_ptr<Data>>(&params[1]);
  return ok && *ok && data ? *data : nullptr;
}

// Grows the list just enough to hold index i: with 3 rows and i = 3 it becomes 4. Growing can move
// the rows, so a returned reference must not be kept past the next call.
template <class Row>
Row& RowAt(std::vector<Row>& rows, std::size_t i) {
  if (rows.size() <= i) rows.resize(i + 1);
  return rows[i];
}

void SortKeys(std::vector<WebRoughPotRoleNumBase>& keys) {
  if (keys.size() >= 2)
    std::stable_sort(keys.begin(), keys.end(),
                     [](const WebRoughPotRoleNumBase& a, const WebRoughPotRoleNumBase& b) { return a.iNum > b.iNum; });
}

}  // namespace

void ReadCurRoughPotInfo(GLOBAL::Callback callback) {
  Read<WebResponse_GetCurRoughPotInfoData>(WebRequest_GetCurRoughPotInfo(), std::move(callback));
}

void ReadRoughPotHistoryReward(GLOBAL::Callback callback) {
  Read<WebResponse_GetRoughPotHistoryRewardData>(WebRequest_GetRoughPotHistoryReward(), std::move(callback));
}

void ReadRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback) {
  Read<WebResponse_GetRoughPotRoleNumsData>(WebRequest_GetRoughPotRoleNums(phase), std::move(callback));
}

// Key 23 shows as 100023. Six digits is a minimum width, so 1234567 shows as 1334567.
std::string ShownKeyNum(std::int64_t n) {
  return engine::StringFormat::Format("{0:D6}", SaturatingAdd(n, SHOWN_KEY_OFFSET));
}

const WebRoughPotHistoryRewardBase* PreviousPhaseRow(const WebResponse_GetRoughPotHistoryRewardData* history,
                                                     std::int64_t runningPhase) {
  if (!history) return nullptr;
  // With running phase 8 this finds the first row whose lPhase is 7. The pointer leads into the
  // history's own rows and is good only while those stay unchanged.
  for (const WebRoughPotHistoryRewardBase& row : history->Records)
    if (row.lPhase + 1 == runningPhase) return &row;
  return nullptr;
}

// --- Chain ---

Chain::Chain(Hooks hooks) : mHooks(std::move(hooks)), mAlive(std::make_shared<Chain*>(this)) {}

// Binds a step to the current run, so mRun must be raised before the first step of a new run is
// made. The weak pointer expires with the chain, which lets a late reply find out that there is
// nothing left to call.
GLOBAL::Callback Chain::Step(void (Chain::*step)(const GLOBAL::Params&)) {
  std::weak_ptr<Chain*> alive = mAlive;
  const int run = mRun;
  return [alive, run, step](const GLOBAL::Params& params) {
    std::shared_ptr<Chain*> self = alive.lock();
    if (!self || (*self)->mRun != run) return;
    ((*self)->*step)(params);
  };
}

void Chain::Deliver() {
  if (mHooks.deliver) mHooks.deliver();
}

void Chain::RefreshSheet1InfoPanel() {
  ++mRun;
  // Old replies are dropped up front, so a run that stops halfway can't mix its data with that of
  // the run before.
  mCurRoughPotInfoData.reset();
  mRoughPotHistoryRewardData.reset();
  mCurRoughPotRoleNumsData.reset();
  mLastRoughPotRoleNumsData.reset();
  ReadCurRoughPotInfo(Step(&Chain::RGetCurRoughPotInfoCallback));
}

void Chain::RGetCurRoughPotInfoCallback(const GLOBAL::Params& params) {
  auto data = Take<WebResponse_GetCurRoughPotInfoData>(params);
  if (!data) return;  // nothing on the views changes
  mCurRoughPotInfoData = std::move(data);
  ReadRoughPotHistoryReward(Step(&Chain::RGetRoughPotHistoryRewardCallback));
  if (mHooks.sheet1) RefreshSheet1InfoPanelJackPotInfos();
}

void Chain::RGetRoughPotHistoryRewardCallback(const GLOBAL::Params& params) {
  auto data = Take<WebResponse_GetRoughPotHistoryRewardData>(params);
  if (!data) {
    GetRoughPotInfosError();
    return;
  }
  mRoughPotHistoryRewardData = std::move(data);
  // The phase comes from the pot reply stored one step earlier.
  ReadRoughPotRoleNums(mCurRoughPotInfoData ? mCurRoughPotInfoData->lPhase : 0,
                       Step(&Chain::RGetCurRoughPotRoleNumsCallback));
  if (mHooks.sheet1) RefreshSheet1InfoPanelHistoryInfos();
}

void Chain::RGetCurRoughPotRoleNumsCallback(const GLOBAL::Params& params) {
  auto data = Take<WebResponse_GetRoughPotRoleNumsData>(params);
  const std::int64_t phase = mCurRoughPotInfoData ? mCurRoughPotInfoData->lPhase : 0;
  if (data) mCurRoughPotRoleNumsData = std::move(data);
  // Phase 1 has no earlier phase to ask for, so the chain ends here even when the keys loaded. The
  // error path then still lists the running phase's keys.
  if (!mCurRoughPotRoleNumsData || phase <= 1) {
    GetRoughPotInfosError();
    return;
  }
  ReadRoughPotRoleNums(phase - 1, Step(&Chain::RGetLastRoughPotRoleNumsCallback));
}

void Chain::RGetLastRoughPotRoleNumsCallback(const GLOBAL::Params& params) {
  auto data = Take<WebResponse_GetRoughPotRoleNumsData>(params);
  const bool ok = data != nullptr;
  if (ok) mLastRoughPotRoleNumsData = std::move(data);
  // Without sheet1 a failed last read still refreshes the two key blocks, with no previous keys
  // stored. With sheet1 the jackpot and history blocks are sent again as well.
  if (mHooks.sheet1 && !ok) {
    GetRoughPotInfosError();
    return;
  }
  RefreshSheet1InfoPanelMyKeyInfoSheetInfo();
  RefreshSheet1InfoPanelMyKeyInfoItemInfos();
}

// Ends the chain early by sending the blocks from the replies that did arrive; those without data
// go out as zeros or empty lists.
void Chain::GetRoughPotInfosError() {
  if (mHooks.sheet1) {
    RefreshSheet1InfoPanelJackPotInfos();
    RefreshSheet1InfoPanelHistoryInfos();
  }
  RefreshSheet1InfoPanelMyKeyInfoSheetInfo();
  RefreshSheet1InfoPanelMyKeyInfoItemInfos();
}

void Chain::RefreshSheet1InfoPanelJackPotInfos() {
  Sheet1InfoPanelUpdateMsg* msg = mHooks.sheet1;
  if (!msg) return;
  // Clears the flags of earlier deliveries, so the view sees just the one set below. This hook is
  // called unchecked and must be given along with keys or sheet1, whereas deliver may be empty.
  mHooks.clearFlags();
  const WebResponse_GetCurRoughPotInfoData pot = mCurRoughPotInfoData ? *mCurRoughPotInfoData
                                                                      : WebResponse_GetCurRoughPotInfoData{};
  msg->mJackPotInfosPotNum = pot.RoughPotNum;
  msg->mJackPotInfosPlayerNum = pot.TotalHaveKeyPlayerNum;
  msg->mJackPotInfosKeyNum = pot.TotalKeyNum;
  msg->updateJackPotInfos = true;
  Deliver();
}

void Chain::RefreshSheet1InfoPanelHistoryInfos() {
  Sheet1InfoPanelUpdateMsg* msg = mHooks.sheet1;
  if (!msg) return;
  mHooks.clearFlags();
  std::size_t n = 0;
  if (mRoughPotHistoryRewardData) {
    std::vector<WebRoughPotHistoryRewardBase>& rows = mRoughPotHistoryRewardData->Records;
    // Newest phase first, sorted within the stored reply. Being stable, the sort keeps rows of
    // equal phase in reply order, so PreviousPhaseRow picks the same row before and after it.
    if (rows.size() >= 2)
      std::stable_sort(rows.begin(), rows.end(),
                       [](const WebRoughPotHistoryRewardBase& a, const WebRoughPotHistoryRewardBase& b) {
                         return a.lPhase > b.lPhase;
                       });
    const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
    const std::int64_t openReward = constants ? constants->RoughPotOpenRewardItemNum : 0;
    for (const WebRoughPotHistoryRewardBase& row : rows) {
      HistoryInfoItemInfo& info = RowAt(msg->mHistoryInfosItemInfos, n++);
      info.mPhase = row.lPhase;
      info.mRewardKeyNum = row.iRewardNum;
      info.mRewardTime = row.lTime;
      info.mRewardNickName = row.szNickName;
      // A row without its own reward item shows the configured opening reward, or 0 when the
      // constants are not there.
      info.mRewardItemNum = row.RewardItem ? row.RewardItem->ItemNum : openReward;
      info.mUserID = row.dwUserID;
    }
  }
  msg->mHistoryInfosNum = static_cast<std::int32_t>(n);
  msg->updateHistoryInfos = true;
  Deliver();
}

void Chain::RefreshSheet1InfoPanelMyKeyInfoSheetInfo() {
  RoughKeySheetMsg* msg = mHooks.keys;
  if (!msg) return;
  mHooks.clearFlags();
  const std::int64_t phase = mCurRoughPotInfoData ? mCurRoughPotInfoData->lPhase : 0;
  msg->mMyKeyInfoSheetSeleted = mHooks.keySheet ? mHooks.keySheet() : 1;
  msg->mMyKeyInfoSheetPhase = phase;
  if (!mLastRoughPotRoleNumsData || mLastRoughPotRoleNumsData->Records.empty()) {
    msg->mMyKeyInfoSheetIsWin = RoughKeySheetMsg::NO_PREVIOUS_KEY;
  } else {
    const WebRoughPotHistoryRewardBase* row = PreviousPhaseRow(mRoughPotHistoryRewardData.get(), phase);
    bool won = false;
    // A winning number below 1 can't match, so a row with 0 does not turn a key numbered 0 into a
    // win. A missing row also leads to NOT_WIN.
    if (row && row->iRewardNum >= 1)
      for (const WebRoughPotRoleNumBase& key : mLastRoughPotRoleNumsData->Records)
        if (key.iNum == row->iRewardNum) won = true;
    msg->mMyKeyInfoSheetIsWin = won ? RoughKeySheetMsg::IS_WIN : RoughKeySheetMsg::NOT_WIN;
  }
  msg->updateMyKeyInfoSheet = true;
  Deliver();
}

void Chain::RefreshSheet1InfoPanelMyKeyInfoItemInfos() {
  RoughKeySheetMsg* msg = mHooks.keys;
  if (!msg) return;
  mHooks.clearFlags();
  const std::int64_t phase = mCurRoughPotInfoData ? mCurRoughPotInfoData->lPhase : 0;
  const bool previous = mHooks.keySheet && mHooks.keySheet() == 2;
  // Both key lists stay stored, so calling this again after a tab change fills the other list
  // without a new read.
  std::shared_ptr<WebResponse_GetRoughPotRoleNumsData>& keys =
      previous ? mLastRoughPotRoleNumsData : mCurRoughPotRoleNumsData;
  if (previous) {
    const WebRoughPotHistoryRewardBase* row = PreviousPhaseRow(mRoughPotHistoryRewardData.get(), phase);
    msg->mMyKeyInfosRewardNum = row ? row->iRewardNum : 0;
    msg->mMyKeyInfosPhase = phase - 1;
  } else {
    msg->mMyKeyInfosRewardNum = 0;
    msg->mMyKeyInfosPhase = phase;
  }
  std::size_t n = 0;
  if (keys) {
    // Sorting comes before the limit so that the highest numbers survive it: keys 5, 9, 7 with a
    // limit of 2 give 9, 7.
    SortKeys(keys->Records);
    for (const WebRoughPotRoleNumBase& key : keys->Records) {
      if (n >= mHooks.keyLimit) break;
      MyKeyInfoItemInfo& info = RowAt(msg->mMyKeyInfosItemInfos, n++);
      info.mKeyNum = key.iNum;
      info.mTime = key.lTime;
    }
  }
  msg->mMyKeyInfosNum = static_cast<std::int32_t>(n);
  msg->updateMyKeyInfos = true;
  Deliver();
}

}  // namespace roughpot
