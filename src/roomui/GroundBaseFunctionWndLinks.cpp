#include "roomui/GroundBaseFunctionWndLinks.h"

#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "lobby/NewGroundOpenWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/SourceOfCostWndController.h"
#include "roomui/FishShowWndController.h"
#include "roomui/FreeFireEndTipsWnd.h"
#include "roomui/GroundExitSecondSureWnd.h"
#include "roomui/RoomSetupWnd.h"

void GroundBaseFunctionWndLinks::ShowRoomSetupWnd() { RoomSetupWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowFishShowWnd() { FishShowWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowGroundExitWnd(int groundType) {
  GroundExitSecondSureWndController::Instance().ShowWnd(groundType);
}

void GroundBaseFunctionWndLinks::ShowNewGroundOpenWnd() { NewGroundOpenWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowCostSourceWnd() { SourceOfCostWndController::Instance().ShowWnd(nullptr); }

namespace {

std::string PearlExchangeRedPointKey() {
  return engine::StringFormat::Format(GroundBaseFunctionWndLinks::SAVE_KEY_REDPOINT_PEARLEXCHANGEBTN,
                                      PlayerDataGLOBAL::UserID());
}

}  // namespace

bool GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint() {
  const std::string value = engine::PlayerPrefs::GetString(PearlExchangeRedPointKey(), "");
  const std::optional<std::int64_t> stamp = engine::NumberParse::ParseLong(value);
  return !stamp || !GLOBAL::IsSameDay(*stamp, PlayerDataGLOBAL::ServerTimeStamp());
}

void GroundBaseFunctionWndLinks::SetPearlGroundGuideRedPointFlag() {
  engine::PlayerPrefs::SetString(PearlExchangeRedPointKey(), std::to_string(PlayerDataGLOBAL::ServerTimeStamp()));
  engine::PlayerPrefs::Save();
}

void GroundBaseFunctionWndLinks::ShowAutoFireFreeEndTipsWnd() {
  FreeFireEndTipsWndController::Instance().ShowWnd(nullptr);
}
