#pragma once
// The chat window and its controller on the friend-chat world (a scripted web server on
// loopback and the real manager): the shipped layouts, a text table of "T<id>" texts, and
// recording stand-ins for the sounds, the waiting cover and the role-info tips.

#include <cstdint>
#include <string>
#include <vector>

#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "social/AllChatWnd.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatKit.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace chatwndtest {

using friendtest::Calls;

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override;
  void HideWnd() override { Calls().push_back("unwait"); }
};
class RecRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override;
  void ShowWnd(int type, int stringid) override;
};
// The controller, recording the window's commands instead of acting on them.
class RecCommands : public AllChatWndController {
 public:
  void HandleMessage(Message* msg) override;
};

class ChatWndTest : public friendtest::FriendChatTest {
 protected:
  static constexpr const char* kRoot = "AllChatWnd/";
  void SetUp() override;

  AllChatWnd& Wnd() { return AllChatWnd::Instance(); }
  AllChatWndController& Ctl() { return AllChatWndController::Instance(); }
  // Sends an update through the controller, as the controller does itself.
  void Push(AllChatWndUpdateMsg& msg);
  // Frames of dt seconds each.
  void Run(int frames, double dt);
  bool Click(const std::string& rest);
  bool Shows(const std::string& rest);
  widgets::UILabel* Label(const std::string& rest);
  widgets::UISprite* Sprite(const std::string& rest);
  // The texts of the centre tip and the message box on screen ("" when none).
  std::string CentreTip();
  std::string Box();
};

}  // namespace chatwndtest
