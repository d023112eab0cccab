// The in-room chat: what a received line becomes, the 50-line list, the scroll and slide, the
// sends and their refusals, quick phrases, and a peer's markup shown as typed.

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundFaceEffectWnd.h"
#include "roomui/GroundFaceEffectWndController.h"
#include "roomui/RoomChatKit.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

using Info = GroundChatWndUpdateMsg::ChatItemInfo;
// Separates the parts of a chat line. It is a std::string so that a literal can be joined to it
// with +, which two literals do not allow.
const std::string kDot = "\xE3\x80\x82";  // U+3002

class GroundChatWndTest : public RoomChatTest {
 protected:
  GroundChatWndController& Ctl() { return GroundChatWndController::Instance(); }
  GroundChatWnd& Wnd() { return GroundChatWnd::Instance(); }
  // The list is a static of the controller and may not exist yet; that reads as empty. The
  // fallback is static too, because a reference to it is returned.
  const std::vector<Info>& List() {
    static const std::vector<Info> empty;
    return GroundChatWndController::mChatItemInfos ? *GroundChatWndController::mChatItemInfos : empty;
  }
  // Shows the face effect window as well, where received faces play, and then waits out the slide,
  // which is over after 0.25 s.
  void Open() {
    GroundFaceEffectWndController::Instance().ShowWnd();
    Ctl().ShowWnd(nullptr);
    Run(0.3);
  }
  void Type(const std::string& text) { Wnd().mMsgInput.Get()->SetValue(text); }
  // Hands the controller a hand-made send message with the input's current text, so no click is
  // needed.
  void Send() {
    Message msg;
    msg.cmd = GroundChatWnd::BUTTON_MSG_SEND;
    msg.arg3 = Wnd().mMsgInput.Get()->GetValue();
    Ctl().HandleMessage(&msg);
  }
};

// The icon and text fields matter just for listed cases; for the others the loop stops after
// checking the size.
struct ParseCase {
  const char* name;
  int sendType;
  std::string content;
  bool listed;
  std::string vipIcon, headIcon, msg, faceIcon;
};

TEST_F(GroundChatWndTest, ReceivedLinesAreSplitIntoVipFaceAndPayload) {
  // A line is vip, head and payload. An unknown vip falls back to icon 0. Heads 13 and -3 both
  // give 5, as wrapping into 0 to 7 does (13 - 8, -3 + 8). For send type 1 the payload is a face
  // number: 99 is taken, while 0, 100 and text drop the whole line.
  const std::vector<ParseCase> cases = {
      {"three parts", 0, "3" + kDot + "5" + kDot + "hello|0", true, "allchatwnd_vipicon_3", "5", "hello|0", ""},
      {"two parts", 0, "3" + kDot + "13", true, "allchatwnd_vipicon_3", "5", "", ""},
      {"no separator", 0, "abc", true, "allchatwnd_vipicon_0", "0", "", ""},
      {"extra part cut", 0, "2" + kDot + "1" + kDot + "a" + kDot + "b", true, "allchatwnd_vipicon_2", "1", "a", ""},
      {"unknown vip and negative face", 0, "77" + kDot + "-3" + kDot + "x", true, "allchatwnd_vipicon_0", "5", "x",
       ""},
      {"face 99", 1, "1" + kDot + "2" + kDot + "99", true, "allchatwnd_vipicon_1", "2", "", "type1icon99"},
      {"face 0", 1, "1" + kDot + "2" + kDot + "0", false, "", "", "", ""},
      {"face 100", 1, "1" + kDot + "2" + kDot + "100", false, "", "", "", ""},
      {"face x", 1, "1" + kDot + "2" + kDot + "x", false, "", "", "", ""},
      {"other type", 3, "1" + kDot + "2" + kDot + "x", false, "", "", "", ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts every case from an empty list, so the size tells whether this one line was taken.
    GroundChatWndController::ClearChatList();
    Ctl().AddChatItemInfo(1, static_cast<std::uint16_t>(c.sendType), c.content, "Bob|0");
    ASSERT_EQ(List().size(), c.listed ? 1u : 0u);
    if (!c.listed) continue;
    const Info& e = List()[0];
    EXPECT_EQ(e.VIPLvIcon, c.vipIcon);
    EXPECT_EQ(e.HeadIcon, c.headIcon);
    EXPECT_EQ(e.MsgContent, c.msg);
    EXPECT_EQ(e.FaceIcon, c.faceIcon);
    EXPECT_EQ(e.Nickname, "Bob|0");
    EXPECT_FALSE(e.IsMe);
  }
  GroundChatWndController::ClearChatList();
  // A line without content or without a nickname is dropped too, even when the rest is well
  // formed.
  Ctl().AddChatItemInfo(1, 0, "", "Bob|0");
  Ctl().AddChatItemInfo(1, 0, "1" + kDot + "2" + kDot + "x", "");
  EXPECT_TRUE(List().empty());
}

TEST_F(GroundChatWndTest, AReceivedChatFacePlaysAtTheSendersSeat) {
  AddFaceModel(4);
  GroundFaceEffectWndController::Instance().ShowWnd();
  // The chat window is not opened here: the face plays at the seat all the same. Face 4 becomes a
  // two-digit icon name.
  Ctl().AddChatItemInfo(3, 1, "0" + kDot + "0" + kDot + "4", "Bob|0");
  auto& models = GroundFaceEffectWnd::Instance().mEffect6s;  // chair 3 sits in the top row
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0]->mIcon, "Ground_Face_04");
  EXPECT_FLOAT_EQ(models[0]->mGo.Get()->GetLocalPosition().x, -307);
}

TEST_F(GroundChatWndTest, QuickPhrasesResolveInTheOwnTableAndUnknownIdsShowTheirNumber) {
  // Type 2 carries the number of a phrase, not its text. Number 2 is in the table; 7 is not, so
  // the number itself becomes the line.
  Ctl().AddChatItemInfo(2, 2, "0" + kDot + "0" + kDot + "2", "Bob|0");
  Ctl().AddChatItemInfo(2, 2, "0" + kDot + "0" + kDot + "7", "Bob|0");
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[0].MsgContent, "Nice shot|0");
  EXPECT_EQ(List()[1].MsgContent, "7");
}

TEST_F(GroundChatWndTest, FiftyLinesKeepTheNewestFifty) {
  for (int i = 0; i < 51; ++i) Ctl().AddChatItemInfo(1, 0, "0" + kDot + "0" + kDot + std::to_string(i), "Bob|0");
  ASSERT_EQ(List().size(), 50u);
  EXPECT_EQ(List().front().MsgContent, "1");
  EXPECT_EQ(List().back().MsgContent, "50");
}

TEST_F(GroundChatWndTest, SlidesInAndOutAlongItsCurve) {
  GroundFaceEffectWndController::Instance().ShowWnd();
  Ctl().ShowWnd(nullptr);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound open2"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_GROUNDBASEFUNCTIONWND_CHATBTN_REDPOINT_9"), 1);
  engine::GameObject* node = Wnd().mAniMove.Get();
  ASSERT_NE(node, nullptr);
  EXPECT_FLOAT_EQ(node->GetLocalPosition().x, -1300);
  Frames(1, 0.1);
  // The way is 660 units, from -1300 to -640. After 0.1 s the curve has covered 224.4 of them, or
  // 34 percent; closing covers the same distance the other way.
  EXPECT_NEAR(node->GetLocalPosition().x, -1300 + 198 + 26.4, 0.01);
  EXPECT_EQ(Wnd().mAniMoveStatu, GroundChatWnd::ANI_OPENING);
  Frames(1, 0.15);
  EXPECT_FLOAT_EQ(node->GetLocalPosition().x, -640);
  EXPECT_EQ(Wnd().mAniMoveStatu, GroundChatWnd::ANI_OPEN);

  // A release on the zone closes as a press does.
  Wnd().OnZonePress(false);
  EXPECT_EQ(Wnd().mAniMoveStatu, GroundChatWnd::ANI_CLOSING);
  Frames(1, 0.1);
  EXPECT_NEAR(node->GetLocalPosition().x, -640 - 198 - 26.4, 0.01);
  Frames(1, 0.15);
  // The window stays shown while it slides out and is hidden at the end of the way.
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound close1"}));
}

TEST_F(GroundChatWndTest, ClosingWithACallbackPlaysNoSound) {
  int called = 0;
  Ctl().ShowWnd([&](const GLOBAL::Params& params) {
    EXPECT_TRUE(params.empty());
    ++called;
  });
  Run(0.3);
  TakeCalls();
  Ctl().OnClose();
  // The callback has run by the time OnClose returns, without waiting for the slide, and it takes
  // the place of the closing sound.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(GroundChatWndTest, TabsWorkOnlyWhileOpen) {
  Ctl().ShowWnd(nullptr);
  // A tab pressed during the slide is ignored, not remembered: after the slide the same press has
  // to be made again.
  Wnd().OnSheetBtn(2);  // still sliding
  EXPECT_EQ(Ctl().mMainSheet, 1);
  Run(0.3);
  Wnd().OnSheetBtn(2);
  EXPECT_EQ(Ctl().mMainSheet, 2);
  EXPECT_TRUE(Wnd().mSheet2Info.Get()->GetActiveSelf());
  EXPECT_FALSE(Wnd().mSheet1Info.Get()->GetActiveSelf());
}

TEST_F(GroundChatWndTest, ScrollsToTheNewestFromFourLines) {
  Open();
  for (int i = 1; i <= 4; ++i) {
    Ctl().AddChatItemInfo(1, 0, "0" + kDot + "0" + kDot + "line" + std::to_string(i), "Bob|0");
    EXPECT_EQ(Wnd().mSheet1RowCount, i);
    // Up to three lines the list stays at the top, progress 0; from the fourth on it jumps to the
    // end, progress 1.
    EXPECT_FLOAT_EQ(Wnd().wrapper_progress_Sheet1, i >= 4 ? 1.0f : 0.0f) << i;
  }
}

TEST_F(GroundChatWndTest, APeersMarkupShowsAsTyped) {
  Open();
  Ctl().AddChatItemInfo(1, 0, "0" + kDot + "0" + kDot + "[ff0000]x|0", "[b]Bob|0");
  const std::string dump = Dump();
  // The tag after the bar is cut off for display, but the square brackets must stay visible
  // instead of being taken as colour or style.
  EXPECT_NE(dump.find("\"[ff0000]x\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"[b]Bob\""), std::string::npos) << dump;
  // The bubble over seat 1 too.
  EXPECT_NE(dump.find("WordEffect2/Content UILabel \"[ff0000]x\""), std::string::npos) << dump;
}

TEST_F(GroundChatWndTest, SendingTagsListsAndEmptiesTheInput) {
  Open();
  TakeCalls();
  Type("hello");
  Send();
  // The text goes out with "|0" added, and the same tagged text is listed at once as an own line,
  // without waiting for an echo.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"chat 0 hello|0"}));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_TRUE(List()[0].IsMe);
  EXPECT_EQ(List()[0].MsgContent, "hello|0");
  EXPECT_EQ(List()[0].Nickname, "Me|0");
  EXPECT_EQ(List()[0].VIPLvIcon, "allchatwnd_vipicon_3");
  EXPECT_EQ(Wnd().mMsgInput.Get()->GetValue(), "");
}

TEST_F(GroundChatWndTest, EmptyAndRefusedTextsAreNotSent) {
  Open();
  TakeCalls();
  Type("");
  Send();
  EXPECT_NE(Dump().find("T10004"), std::string::npos);
  // The bar is what sets off the tag at the end of a text, and a typed one is refused. The input
  // keeps the text, so the player can change it.
  Type("a|b");
  Send();
  EXPECT_NE(Dump().find("T10006"), std::string::npos);
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Wnd().mMsgInput.Get()->GetValue(), "a|b");
  // Other calls, such as a tip's sound, may be recorded here, so this checks just that none begins
  // with "chat"; rfind with position 0 is a starts-with test.
  for (const std::string& c : TakeCalls()) EXPECT_EQ(c.rfind("chat", 0), std::string::npos) << c;
}

TEST_F(GroundChatWndTest, ASendTheClosedSocketRefusesIsNotListed) {
  Open();
  mSocket->mAccept = false;  // the real request: no room link
  Type("hello");
  Send();
  // A quick phrase follows the same rule: a send that is refused leaves no line and no tip, and
  // typed text stays in the input.
  Ctl().OnFastChatSelect(1);
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Wnd().mMsgInput.Get()->GetValue(), "hello");
  EXPECT_EQ(Dump().find("T10007"), std::string::npos);
}

TEST_F(GroundChatWndTest, AQuickPhraseIsSentListedAndTipped) {
  Open();
  Wnd().OnSheetBtn(2);
  TakeCalls();
  Ctl().OnFastChatSelect(1);
  // The number of the phrase is sent, and each receiver looks up the words in its own table. The
  // own list and the bubble get the resolved text.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"chat 2 1", "sound open8"}));  // the tip's sound
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].MsgContent, "Hello all|0");
  // Picking a phrase on sheet 2 leads back to sheet 1, where the new line is listed.
  EXPECT_EQ(Ctl().mMainSheet, 1);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("T10007"), std::string::npos);
  EXPECT_NE(dump.find("WordEffect1/Content UILabel \"Hello all\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace roomchattest
