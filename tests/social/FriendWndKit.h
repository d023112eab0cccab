#pragma once
// The friend search and request-records windows against the scripted web server: the shipped
// layouts, a text table of "T<id>" texts, a server zone far from UTC, and the recording sound
// waiting cover and error tips of the chat-window tests.

#include <cstdint>
#include <string>

#include "social/AllChatWndKit.h"
#include "widgets/UIInput.h"

namespace friendwndtest {

using friendtest::Calls;

class FriendWndsTest : public friendtest::FriendChatTest {
 protected:
  static constexpr std::uint32_t kMyGameID = 777;
  // TimeZone of the constant table: +9:30.
  static constexpr int kZone = 950;
  // GiveWarheadVIPLimit of the constant table.
  static constexpr int kGiftVIP = 3;
  void SetUp() override;

  // The player signed in as kMe with game id kMyGameID.
  void SignInPlayer();
  bool Click(const std::string& path);
  bool Shows(const std::string& path);
  widgets::UILabel* Label(const std::string& path);
  widgets::UIInput* Input(const std::string& path);
  std::string CentreTip();
  // The text of the message box on screen (empty when none).
  std::string Box();
  // Closes the centre tip on screen (so the next one can be read).
  void DropTip();
  // Takes away the sender's error tip, whose mask covers the windows below it.
  void DropErrorTip();
};

}  // namespace friendwndtest
