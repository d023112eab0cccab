#pragma once
// The phone check, phone binding and new-password windows driven by clicks against the
// scripted web API of the login flow's world, with the real controllers in place of the
// login flow's stand-ins, a text table of "T<id>" texts, a signed-in visitor and a
// recording rewards popup.

#include <string>
#include <vector>

#include "player/LoginFlowKit.h"
#include "player/NewPasswordWndController.h"
#include "player/PhoneBlindWndController.h"
#include "player/PhoneCheckWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "widgets/UIPointer.h"

namespace loginflow {

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  std::vector<RewardItemBase> mShown;
};

class PhoneWndTest : public LoginFlowTest {
 protected:
  static constexpr int kGetCode = 1, kCheckCode = 2, kChangePhone = 9, kBind = 10, kBindReward = 2100;
  static constexpr const char* kPhone = "09201234567";
  static constexpr const char* kOtherPhone = "09207654321";
  static constexpr const char* kOldToken = "OLDTOKEN";

  void SetUp() override;

  // Click at a path that starts with its window's name.
  bool ClickAt(const std::string& path) { return widgets::Click(path); }
  widgets::UIInput* Field(const std::string& path);
  // Click into the field, then type.
  void TypeAt(const std::string& path, const std::string& text);
  // Sets the field's value as it would stand after typing (also empty).
  void Fill(const std::string& path, const std::string& text);
  std::string LabelText(const std::string& path);
  bool ActiveAt(const std::string& path);
  bool Waiting();
  // Runs frames until the popups of a step are gone.
  void Settle();
  // Frames of the manual clock over the given seconds.
  void Advance(double seconds);
  // The requests of one action, whole (headers and body).
  engine::testing::CheckedList<engine::testing::HttpTestRequest> RawRequests(int action) const;

  // A recording callback: each answer is kept, with whether the window was shown then.
  GLOBAL::Callback Recorder(const Window& window);
  std::vector<GLOBAL::Params> mAnswers;
  std::vector<bool> mShownAtAnswer;

  PhoneCheckWndController* mCheck = nullptr;
  NewPasswordWndController* mNew = nullptr;
  PhoneBlindWndController* mBlind = nullptr;
  RecRewards* mRewards = nullptr;
};

// The parts of an answer.
bool Flag(const GLOBAL::Params& params);
std::string TextAt(const GLOBAL::Params& params, std::size_t index);

}  // namespace loginflow
