// The pearl ground's action of the test server's web API: the boss kills of the asked ground
// (30), from the content, newest last as stored; a scripted error code in their place.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

std::optional<WebApi::Answer> WebApi::DispatchPearl(EActionID action, const WebJson& data) {
  if (action != EActionID::GetKillBossRecords) return std::nullopt;
  if (mKillBossError != 0) return Answer{mKillBossError, std::nullopt};
  auto request = ReadData<WebRequest_GetKillBossRecordsData>(data);
  if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
  WebResponse_GetKillBossRecordsData reply;
  reply.GroundType = mKillBossGround != 0 ? static_cast<EGroundType>(mKillBossGround) : request->GroundType;
  for (const WebDtoKillBossRecordInfo& record : mSettings.content.KillBossRecords)
    if (record.GroundType == reply.GroundType) reply.Records.push_back(record);
  return Answer{0, Dump(reply)};
}

void WebApi::SetKillBossRecords(std::vector<WebDtoKillBossRecordInfo> records) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.content.KillBossRecords = std::move(records);
}

void WebApi::SetKillBossRecordsError(std::uint32_t errorCode) {
  std::lock_guard<std::mutex> lock(mMutex);
  mKillBossError = errorCode;
}

void WebApi::SetKillBossRecordsGround(std::int32_t groundType) {
  std::lock_guard<std::mutex> lock(mMutex);
  mKillBossGround = groundType;
}

}  // namespace testserver
