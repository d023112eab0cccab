// The novice tutorial's end on the test server's web API: the caller's tutorial flag set, its
// gold set to the amount the client reports, and the whole record returned.

#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

void WebApi::SetNoviceGuide(bool on) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.noviceGuide = on;
}

WebApi::Answer WebApi::NoviceGuideFinish(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_NoviceGuideFinishData>(data);
  if (!request || request->GoldNum < 0) return {NetErrorCode::ParError, std::nullopt};
  PlayerData& player = caller.player;
  PlayerDataGLOBAL::PSF_SetFinishNoviceGuide(player.mRoleBaseData.ulStateFlag);
  RoleItemBase& gold = player.mRoleItemPackage.drDatas[1];
  gold.iItemType = 1;
  gold.lItemCount = request->GoldNum;
  if (gold.lBindCount > gold.lItemCount) gold.lBindCount = gold.lItemCount;
  WebResponse_NoviceGuideFinishData reply;
  reply.PlayerData = PlayerDataJson::Write(ExtremeCopy(player));
  return {0, Dump(reply)};
}

}  // namespace testserver
