#include "player/AccountWndKit.h"

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIPointer.h"

namespace accountwnd {

using loginflow::Calls;

void RecWaiting::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  // Recorded before the base class runs, so anything that records in there comes later in the
  // list. The cast drops the fraction: 2.9 is written as 2.
  Calls().push_back("Waiting.ShowWnd(" + std::to_string(static_cast<int>(timeout)) + "," +
                    (effectDelayShow ? "delayed" : "at once") + ")");
  WaitingWndController::ShowWnd(timeout, effectDelayShow, std::move(timeOutCallback));
}

void RecWaiting::HideWnd() {
  Calls().push_back("Waiting.HideWnd");
  WaitingWndController::HideWnd();
}

void ReadyPhase::Init() {
  Calls().push_back("LoginPhase.Init");
  ChangeStatus(EStatus::Login);
}

namespace {
// Every text the windows and the flow they lead to show.
const int kTextIds[] = {2016, 2301, 2303, 2306, 2315, 2316, 2317, 2318, 2319, 2320, 2321, 2322,
                        2323, 2324, 2325, 2326, 2600, 2601, 2700, 2701, 2702, 2703, 6001, 6002};
}  // namespace

void AccountWndTest::SetUp() {
  LoginFlowTest::SetUp();
  // A fatal failure in the base SetUp only returns from that function, so it has to be checked
  // here.
  if (HasFatalFailure()) return;
  LoadTexts(kTextIds);
  WaitingWndController::Install<RecWaiting>();
  UserLoginPhase::Install<ReadyPhase>();
  engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, 0);
  LogIn(kPhone);
  // Comes last, so that a test does not see calls recorded during set-up.
  Calls().clear();
}

void AccountWndTest::LogIn(const std::string& phone) {
  auto player = std::make_shared<PlayerData>();
  player->mUserID = kUserID;
  player->mRoleBaseData.szPhoneNum = phone;
  PlayerDataGLOBAL::mPlayerData = player;
  PlayerDataGLOBAL::mToken = kToken;
}

bool AccountWndTest::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  // False both for an object that is not found and for one hidden by an inactive parent.
  return go && go->GetActiveInHierarchy();
}

// The last matching request wins; the result is empty when none matches.
std::string AccountWndTest::AuthOf(int action) const {
  std::string auth;
  for (const auto& r : mServer.Requests()) {
    // With exceptions off, a body that is not JSON gives a discarded value, which is_object then
    // rejects.
    nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", -1) == action) auth = r.Header("Auth");
  }
  return auth;
}

}  // namespace accountwnd
