/*
 * Builds the shared ground for the tests of the phone check, new password and phone binding
 * windows. SetUp() installs their controllers on top of the login fixture, swaps the reward window
 * for a recorder and gives the player fresh data and a known token. The path helpers then drive
 * and read the UI, while Recorder() collects the answers a window gives its caller and
 * RawRequests() picks the requests of one action out of the server's log.
 */
#include "player/PhoneWndKit.h"

#include <any>
#include <thread>

#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIPointer.h"

namespace loginflow {

namespace {

// Every text the three windows show.
const int kTextIds[] = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2016, 2018,
                        2019, 2020, 2021, 2022, 2023, 2024, 2025, 2101, 2102, 2103, 2104, 2105, 2106,
                        2107, 2109, 2110, 2114, 2116, 2119, 2120, 2400, 2401, 2402, 2403, 2404, 2405,
                        2406, 2407, 2408, 2409};

}  // namespace

// Nothing is shown and the callback is not run; mShown keeps just the last list.
void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
  Calls().push_back(std::string("Rewards.ShowWnd") + (callback ? " with callback" : ""));
  mShown = itemBases;
}

// A missing value or one of another type also reads as false, so a false result needs a size check
// beside it.
bool Flag(const GLOBAL::Params& params) {
  const bool* flag = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  return flag && *flag;
}

std::string TextAt(const GLOBAL::Params& params, std::size_t index) {
  const std::string* text = index < params.size() ? std::any_cast<std::string>(&params[index]) : nullptr;
  return text ? *text : "<none>";
}

void PhoneWndTest::SetUp() {
  LoginFlowTest::SetUp();
  mCheck = &PhoneCheckWndController::Install<PhoneCheckWndController>();
  mNew = &NewPasswordWndController::Install<NewPasswordWndController>();
  mBlind = &PhoneBlindWndController::Install<PhoneBlindWndController>();
  mRewards = &RewardGettedWndController::Install<RecRewards>();
  mPhoneCheck = nullptr;
  mNewPassword = nullptr;

  LoadTexts(kTextIds);

  auto player = std::make_shared<PlayerData>();
  player->mUserID = kUserID;
  PlayerDataGLOBAL::mPlayerData = player;
  PlayerDataGLOBAL::mToken = kOldToken;
}

widgets::UIInput* PhoneWndTest::Field(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go ? go->GetComponent<widgets::UIInput>() : nullptr;
}

void PhoneWndTest::TypeAt(const std::string& path, const std::string& text) {
  ASSERT_TRUE(ClickAt(path)) << path;
  widgets::UIInput* input = Field(path);
  ASSERT_NE(input, nullptr) << path;
  input->Insert(text);
}

void PhoneWndTest::Fill(const std::string& path, const std::string& text) {
  widgets::UIInput* input = Field(path);
  ASSERT_NE(input, nullptr) << path;
  input->SetValue(text);
}

std::string PhoneWndTest::LabelText(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : "<no label>";
}

bool PhoneWndTest::ActiveAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

bool PhoneWndTest::Waiting() { return WaitingWndController::Instance().IsShow(); }

// Between two cases the old tip has to be gone, or a row expecting the same text could pass on it.
void PhoneWndTest::Settle() {
  ASSERT_TRUE(RunUntil([&] { return Tip().empty() && !Waiting(); }));
}

// The 0.5 rounds to whole ticks of 0.1 second: 59.5 gives 595 ticks, and a product just under a
// whole number does not lose one.
void PhoneWndTest::Advance(double seconds) {
  const int frames = static_cast<int>(seconds * 10 + 0.5);
  for (int i = 0; i < frames; ++i) engine::Engine::Tick(0.1);
}

// The parse is told not to throw, so a body that is not a JSON object is skipped.
engine::testing::CheckedList<engine::testing::HttpTestRequest> PhoneWndTest::RawRequests(int action) const {
  std::vector<engine::testing::HttpTestRequest> out;
  for (const engine::testing::HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(r);
  }
  return out;
}

// The window is held by reference and asked at the moment of the answer, which is how a test sees
// whether hiding came before or after the callback. Entries in both lists share an index, so clear
// them together.
GLOBAL::Callback PhoneWndTest::Recorder(const Window& window) {
  return [this, &window](const GLOBAL::Params& params) {
    mAnswers.push_back(params);
    mShownAtAnswer.push_back(window.isShow());
  };
}

}  // namespace loginflow
