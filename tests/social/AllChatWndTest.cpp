// The chat window driven by clicks on the manual clock: the slide, the face grid, the lists'
// scroll positions, the bubbles, the names and the inputs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "engine/PlayerPrefs.h"
#include "social/AllChatWndKit.h"
#include "social/ZR_AllChatWndFriendListItemData.h"
#include "widgets/DumpTree.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"
#include "engine/Engine.h"
#include <cstdio>

namespace chatwndtest {
namespace {

using Msg = AllChatWndUpdateMsg;
using Strings = std::vector<std::string>;

constexpr const char* kClose = "AniMove/CloseBtn";
constexpr const char* kFaceBtn2 = "AniMove/Sheet2Info/DownInfos/FaceChooseBtn";
constexpr const char* kGrid = "AniMove/FaceChoosePanel";

class AllChatWndTest : public ChatWndTest {
 protected:
  void SetUp() override {
    ChatWndTest::SetUp();
    AllChatWndController::Install<RecCommands>();
  }
  // Shows the window and runs no time yet.
  void ShowWindow() {
    Wnd().Show();
    Run(1, 0);
    ASSERT_TRUE(Wnd().isShow());
    Calls().clear();
  }
  // Shows the window and lets it slide in.
  void Open(int sheet) {
    ShowWindow();
    // Thirty frames make 0.3 s, a little more than the 0.25 s the slide takes; the assertion below
    // stops a test that would start mid-slide.
    Run(30, 0.01);
    ASSERT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPEN);
    // The fixture reuses one message for its updates, so each helper resets it before raising its
    // own flag.
    mMsg.Reset();
    mMsg.updateSheet = true;
    mMsg.mSheet = sheet;
    Push(mMsg);
    Run(1, 0);
    Calls().clear();
  }
  // A press right of the panel, where only the press area lies.
  void PressOutside() {
    widgets::UIPointer::Press(engine::Vector2{1200, 360});
    widgets::UIPointer::Release();
  }
  float X() { return Wnd().mAniMove.Get()->GetLocalPosition().x; }
  // Row i becomes user 100 + i, and even rows are online. Nine names therefore give (9 + 1) / 2 =
  // 5 online, rows 0, 2, 4, 6 and 8. An index that matches no row leaves every row unselected.
  void Friends(const std::vector<std::string>& names, int selected) {
    mMsg.Reset();
    mMsg.updateFriendList = true;
    mMsg.mFriendItemInfos.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      Msg::FriendItemInfo& f = mMsg.mFriendItemInfos[i];
      f.UserID = static_cast<std::uint32_t>(100 + i);
      f.Name = names[i];
      f.HeadIcon = "1";
      f.IsSelected = static_cast<int>(i) == selected;
      f.IsOnLine = i % 2 == 0;
    }
    mMsg.mFriendListCount = static_cast<int>(names.size());
    mMsg.mFriendListOnlineCount = static_cast<int>((names.size() + 1) / 2);
    mMsg.mFriendListSelectedIndex = selected;
    Push(mMsg);
    Run(1, 0);
  }
  // An empty text stands for a face message: it gets a face icon, while a row with text gets an
  // empty icon name.
  void Conversation(const std::vector<std::string>& texts) {
    mMsg.Reset();
    mMsg.updateFriendChatList = true;
    mMsg.mFriendChatItemInfos.resize(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      mMsg.mFriendChatItemInfos[i].MsgContent = texts[i];
      mMsg.mFriendChatItemInfos[i].FaceIcon = texts[i].empty() ? "faceicon_3" : "";
    }
    mMsg.mFriendChatListCount = static_cast<int>(texts.size());
    Push(mMsg);
    Run(1, 0);
  }
  // Works like Conversation but fills the world-chat fields, which also need a nickname. The rows
  // only come on view when sheet 2 is the current one.
  void World(const std::vector<std::string>& texts) {
    mMsg.Reset();
    mMsg.updateWordChatList = true;
    mMsg.mWordChatItemInfos.resize(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      mMsg.mWordChatItemInfos[i].MsgContent = texts[i];
      mMsg.mWordChatItemInfos[i].FaceIcon = texts[i].empty() ? "faceicon_3" : "";
      mMsg.mWordChatItemInfos[i].Nickname = "n|0";
    }
    mMsg.mWordChatListCount = static_cast<int>(texts.size());
    Push(mMsg);
    Run(1, 0);
  }
  // A child of row index of a list.
  engine::GameObject* Row(AllChatWnd::ListView& list, int index) {
    // Null when the list widget is gone, so callers can pass the result on unchecked to RowPart's
    // loop.
    widgets::UIRecycleList* w = list.wrapper.Get();
    return w ? w->GetRowObject(index) : nullptr;
  }
  // Walks the path one name at a time: "Left/MsgBg" first finds Left in the row, then MsgBg below
  // it. A missing row or child ends the loop with null, as does a last object without the
  // component T.
  template <class T>
  T* RowPart(AllChatWnd::ListView& list, int index, const std::string& path) {
    engine::GameObject* go = Row(list, index);
    for (std::size_t start = 0; go && start <= path.size();) {
      const std::size_t end = path.find('/', start);
      go = go->FindChild(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Measures the left-hand bubble of row 0. A missing bubble gives -1, which can't be mistaken for
  // an expected width.
  int BubbleWidth(AllChatWnd::ListView& list) {
    widgets::UISprite* bg = RowPart<widgets::UISprite>(list, 0, "Left/MsgBg");
    return bg ? bg->GetWidth() : -1;
  }
  Msg mMsg;
};

// --- slide and close ---

TEST_F(AllChatWndTest, SlidesInFromTheLeftThenOutAndOnlyThenAsksToClose) {
  // The slide covers 660 units, from -1300 to -640, and speeds up: the distances noted below
  // follow d = 1980t + 2640t². At 0.1 s that is 198 + 26.4, and at 0.25 s it is 495 + 165 = 660,
  // the whole way.
  ShowWindow();
  EXPECT_FLOAT_EQ(X(), AllChatWnd::CLOSED_X);
  Run(10, 0.01);  // t = 0.1: d = 198 + 26.4
  EXPECT_NEAR(X(), -1300 + 224.4, 0.5);
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPENING);
  // The close button and the press area do nothing during the slide-in.
  EXPECT_TRUE(Click(kClose));
  Run(5, 0.01);  // t = 0.15: d = 297 + 59.4
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPENING);
  EXPECT_NEAR(X(), -1300 + 356.4, 0.5);
  Run(10, 0.01);  // t = 0.25: d = 660
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPEN);
  EXPECT_FLOAT_EQ(X(), AllChatWnd::OPEN_X);
  EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());

  ASSERT_TRUE(Click(kClose));
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_CLOSING);
  // Closing follows the same curve from the open position, so 0.1 s brings it to -640 - 224.4 =
  // -864.4. The request to close must not have gone out yet.
  Run(10, 0.01);
  EXPECT_NEAR(X(), -640 - 224.4, 0.5);
  EXPECT_TRUE(Calls().empty());
  // With these 16 frames the slide-out has had 0.26 s, just past its 0.25 s. Command 2 is expected
  // only now that the window is out of sight.
  Run(16, 0.01);
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_CLOSED);
  EXPECT_FLOAT_EQ(X(), AllChatWnd::CLOSED_X);
  EXPECT_EQ(Calls(), (Strings{"cmd 2 0 0"}));
}

TEST_F(AllChatWndTest, APressOutsideClosesOnlyWhenOpenAndTabsWaitForTheSlide) {
  ShowWindow();
  // Both the press and the tab click land during the slide-in. They must leave no command behind
  // and must not turn the slide round, so the window still ends up open.
  PressOutside();
  EXPECT_TRUE(Click("AniMove/Sheet1/Normal"));
  Run(30, 0.01);
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPEN);
  EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
  ASSERT_TRUE(Click("AniMove/Sheet2/Normal"));
  // The first argument is the sheet asked for. The controller only records it here, so the window
  // itself does not change sheet.
  EXPECT_EQ(Calls(), (Strings{"cmd 3 2 0"}));
  PressOutside();
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_CLOSING);
}

// --- the face grid ---

TEST_F(AllChatWndTest, AFaceCountsOnlyOnceTheGridIsFullyOpenThenTheGridHides) {
  // The grid has its own opening animation, separate from the window's slide, and this test steps
  // through it in two halves.
  Open(2);
  ASSERT_TRUE(Click(kFaceBtn2));
  Run(1, 0);
  ASSERT_TRUE(Shows(kGrid));
  EXPECT_TRUE(Calls().empty());
  // Eighteen faces, five a row, 104 and 80 apart, each with its icon.
  const engine::Vector3 first = widgets::FindUIObject(std::string(kRoot) + kGrid + "/AniMove/Item1")->GetLocalPosition();
  ASSERT_EQ(Wnd().mFaceChoosePanel.mFaceItems.size(), 18u);
  // Index 17 is 3 · 5 + 2, so the last face lies in the third column of the fourth row: 208 to the
  // right of the first and 240 below it, with y growing upwards.
  engine::GameObject* face18 = Wnd().mFaceChoosePanel.mFaceItems[17].Get();
  EXPECT_FLOAT_EQ(face18->GetLocalPosition().x, first.x + 2 * 104);
  EXPECT_FLOAT_EQ(face18->GetLocalPosition().y, first.y - 3 * 80);
  EXPECT_EQ(face18->FindChild("Icon")->GetComponent<widgets::UISprite>()->mSpriteName, "faceicon_18");

  Run(10, 0.01);  // t = 0.1: 0.5 + 0.05
  // The name is read from the object, so the test does not depend on how the copies of Item1 are
  // named.
  const std::string face3 = std::string(kGrid) + "/AniMove/" + Wnd().mFaceChoosePanel.mFaceItems[2]->GetName();
  EXPECT_NEAR(Wnd().mFaceChoosePanel.mAniMove->GetLocalScale().y, 0.55f, 0.01f);
  Click(face3);  // still growing: nothing
  EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
  EXPECT_TRUE(Shows(kGrid));
  // The growth speeds up: the first 0.1 s added about 0.05 to the scale, and this second 0.1 s has
  // to cover the remaining 0.45.
  Run(10, 0.01);
  EXPECT_EQ(Wnd().mFaceChoosePanel.mAniMoveStatu, AllChatWnd::ANI_OPEN);
  EXPECT_FLOAT_EQ(Wnd().mFaceChoosePanel.mAniMove->GetLocalScale().y, 1.0f);
  EXPECT_NE(widgets::DumpTree().find("faceicon_18"), std::string::npos);
  ASSERT_TRUE(Click(face3));
  // The arguments are the sheet and the face number. Faces count from 1, so index 2 of the list is
  // sent as 3.
  EXPECT_EQ(Calls(), (Strings{"cmd 4 2 3"}));
  EXPECT_FALSE(Shows(kGrid));
  // A hidden grid drops out of the tree dump as well, which is why its icon names can no longer be
  // found there.
  EXPECT_EQ(widgets::DumpTree().find("faceicon_"), std::string::npos);
}

TEST_F(AllChatWndTest, APressOnTheGridsZoneHidesItAtOnceAndASheetChangeHidesItToo) {
  Open(2);
  ASSERT_TRUE(Click(kFaceBtn2));
  Run(30, 0.01);
  // No frame runs between this press and the check, so the grid has to vanish without a closing
  // animation.
  ASSERT_TRUE(widgets::PressAt(std::string(kRoot) + kGrid + "/Zone__"));
  widgets::ReleasePointer();
  EXPECT_FALSE(Shows(kGrid));
  ASSERT_TRUE(Click(kFaceBtn2));
  Run(1, 0);
  ASSERT_TRUE(Shows(kGrid));
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = 1;
  // Here too the checks follow with no frame in between: the update itself must swap the two
  // sheets, their tabs and the grid.
  Push(mMsg);
  EXPECT_FALSE(Shows(kGrid));
  EXPECT_TRUE(Shows("AniMove/Sheet1Info"));
  EXPECT_FALSE(Shows("AniMove/Sheet2Info"));
  EXPECT_TRUE(Shows("AniMove/Sheet1/Selected"));
  EXPECT_TRUE(Shows("AniMove/Sheet2/Normal"));
  EXPECT_TRUE(Calls().empty());
}

// --- lists ---

TEST_F(AllChatWndTest, NineFriendsScrollToTheSelectedOneOnlyWhenFourMoreFollowIt) {
  // The friend list belongs to sheet 1, so that sheet is opened before rows are filled in.
  Open(1);
  struct Case {
    int selected;
    float progress;
  };
  // Of nine rows, index 3 has five after it and the list stays at the top. Index 4 has exactly
  // four after it and lands halfway, at 0.5. Index 5 has only three left, so the list goes to its
  // end.
  for (const Case& c : {Case{3, 0.0f}, Case{4, 0.5f}, Case{5, 1.0f}}) {
    Friends(Strings(9, "f|0"), c.selected);
    EXPECT_FLOAT_EQ(Wnd().mSheet1Friend.wrapper_progress, c.progress) << c.selected;
    // The stored progress and the widget's real position are separate values, so both are
    // compared.
    EXPECT_FLOAT_EQ(Wnd().mSheet1Friend.wrapper->GetProgress(), c.progress) << c.selected;
  }
  EXPECT_EQ(Label("AniMove/Sheet1Info/FriendOnLineInfo/OnLineNumTips")->GetText(), "5/9");
  EXPECT_TRUE(Shows("AniMove/Sheet1Info/FriendSupperScrollView/ScrollView"));
  // An empty list hides the scroll view altogether, and the selected index 0 that comes with it
  // matches no row.
  Friends({}, 0);
  EXPECT_FALSE(Shows("AniMove/Sheet1Info/FriendSupperScrollView/ScrollView"));
  EXPECT_EQ(Label("AniMove/Sheet1Info/FriendOnLineInfo/OnLineNumTips")->GetText(), "0/0");
}

TEST_F(AllChatWndTest, ConversationsAboveSixAndWorldChatsAboveFiveStartAtTheNewest) {
  Open(1);
  // Each limit is tested from both sides: six messages stay at progress 0 and the seventh moves
  // the list to 1. World chat does the same between five and six.
  Conversation(Strings(6, "a|0"));
  EXPECT_FLOAT_EQ(Wnd().mSheet1Msg.wrapper_progress, 0);
  Conversation(Strings(7, "a|0"));
  EXPECT_FLOAT_EQ(Wnd().mSheet1Msg.wrapper_progress, 1);
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = 2;
  Push(mMsg);
  World(Strings(5, "a|0"));
  EXPECT_FLOAT_EQ(Wnd().mSheet2.wrapper_progress, 0);
  World(Strings(6, "a|0"));
  EXPECT_FLOAT_EQ(Wnd().mSheet2.wrapper_progress, 1);
}

TEST_F(AllChatWndTest, ListsOpenAtTheirStoredProgressOnceTheSlideEnds) {
  // Uses ShowWindow instead of Open because the rows must arrive while the window is still
  // sliding.
  ShowWindow();
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = 2;
  Push(mMsg);
  World(Strings(12, "a|0"));
  // Twelve rows are above the limit of five, so the stored progress is 1. This call moves only the
  // widget, and the end of the slide must put it back to the stored value.
  Wnd().mSheet2.wrapper->SetProgress(0.2f);  // moved during the slide
  Run(30, 0.01);
  EXPECT_EQ(Wnd().mAniMoveStatu, AllChatWnd::ANI_OPEN);
  EXPECT_FLOAT_EQ(Wnd().mSheet2.wrapper->GetProgress(), 1.0f);
}

TEST_F(AllChatWndTest, BubblesFitTheirTextWithinTheRowKindsBoundsAndFacesAreAHundredWide) {
  Open(1);
  const std::string narrow = "__|0";           // 20 wide
  const std::string wide = std::string(50, '_') + "|0";  // 500 wide
  // The same two texts go through both lists because the upper bound differs: the 500-wide text is
  // held to 350 in a conversation and to 400 in world chat. The 20-wide one gives 70 in either.
  Conversation({narrow});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet1Msg), 70);
  EXPECT_TRUE(RowPart<widgets::UILabel>(Wnd().mSheet1Msg, 0, "Left/Msg")->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(RowPart<widgets::UISprite>(Wnd().mSheet1Msg, 0, "Left/Face")->GetGameObject().GetActiveSelf());
  Conversation({wide});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet1Msg), 350);
  // An empty text makes Conversation send a face, so the row must swap its label for the face
  // sprite.
  Conversation({""});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet1Msg), 100);
  EXPECT_EQ(RowPart<widgets::UISprite>(Wnd().mSheet1Msg, 0, "Left/Face")->mSpriteName, "faceicon_3");
  EXPECT_FALSE(RowPart<widgets::UILabel>(Wnd().mSheet1Msg, 0, "Left/Msg")->GetGameObject().GetActiveSelf());

  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = 2;
  Push(mMsg);
  World({wide});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet2), 400);
  World({narrow});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet2), 70);
  // The "|0" at the end of a text is not part of what the player sees.
  EXPECT_EQ(RowPart<widgets::UILabel>(Wnd().mSheet2, 0, "Left/Msg")->GetText(), "__");
  World({""});
  EXPECT_EQ(BubbleWidth(Wnd().mSheet2), 100);
  // The player's own message sits on the right.
  mMsg.mWordChatItemInfos[0].IsMe = true;
  // The message goes out again without a Reset, so the flag and row set by World still stand and
  // IsMe is the only difference.
  Push(mMsg);
  Run(1, 0);
  EXPECT_FALSE(Row(Wnd().mSheet2, 0)->FindChild("Left")->GetActiveSelf());
  EXPECT_TRUE(Row(Wnd().mSheet2, 0)->FindChild("Right")->GetActiveSelf());
}

TEST_F(AllChatWndTest, NamesOf125OrMoreGoToTheClippedLabelAndMarkupShowsAsTyped) {
  Open(1);
  // Digits are 11 wide, "_" is 10: 4·11 + 8·10 = 124 and 5·11 + 7·10 = 125.
  const std::string fits = "1111________|0";
  const std::string clipped = "11111_______|0";
  // Friends marks even rows as online, so row 1 is the offline one in the colour checks below and
  // row 2 an online one.
  Friends({fits, clipped, "[b]B[/b]|0"}, 0);
  engine::GameObject* row0 = Row(Wnd().mSheet1Friend, 0);
  engine::GameObject* row1 = Row(Wnd().mSheet1Friend, 1);
  engine::GameObject* row2 = Row(Wnd().mSheet1Friend, 2);
  ASSERT_TRUE(row0 && row1 && row2);
  // Row 0 is selected: its names are those of the selected look.
  engine::GameObject* selected = row0->FindChild("Selected");
  EXPECT_TRUE(selected->GetActiveSelf());
  EXPECT_TRUE(selected->FindChild("Nickname")->GetActiveSelf());
  EXPECT_FALSE(selected->FindChild("Nickname2")->GetActiveSelf());
  EXPECT_FALSE(row0->FindChild("Nickname")->GetActiveSelf());
  EXPECT_FALSE(row0->FindChild("RedPoint")->GetActiveSelf());
  // Row 1 is not: the clipped label of the row itself.
  EXPECT_FALSE(row1->FindChild("Selected")->GetActiveSelf());
  EXPECT_FALSE(row1->FindChild("Nickname")->GetActiveSelf());
  EXPECT_TRUE(row1->FindChild("Nickname2")->GetActiveSelf());
  EXPECT_EQ(row1->FindChild("Nickname2")->GetComponent<widgets::UILabel>()->GetText(), "11111_______");
  // A name holding markup is shown as typed, not read as colour codes.
  EXPECT_EQ(row2->FindChild("Nickname")->GetComponent<widgets::UILabel>()->GetPrintedText(), "[b]B[/b]");
  EXPECT_NE(widgets::DumpTree().find("Item/Nickname UILabel \"[b]B[/b]\""), std::string::npos) << widgets::DumpTree();
  // Offline rows are grey, online ones white.
  EXPECT_EQ(row1->FindChild("HeadIcon")->GetComponent<widgets::UISprite>()->GetColor(),
            engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(row2->FindChild("HeadIcon")->GetComponent<widgets::UISprite>()->GetColor(), engine::Color(1, 1, 1, 1));

  // The 124-wide name on an unselected row keeps its one-line label.
  mMsg.Reset();
  mMsg.updateFriendSelected = true;
  // User 101 is row 1. This update carries just the id and no frame runs after it, so the rows
  // already on screen must change their look at once.
  mMsg.mFriendSelectedUserID = 101;
  Push(mMsg);
  EXPECT_TRUE(row0->FindChild("Nickname")->GetActiveSelf());
  EXPECT_FALSE(row0->FindChild("Nickname2")->GetActiveSelf());
  EXPECT_FALSE(row0->FindChild("Selected")->GetActiveSelf());
  EXPECT_TRUE(row1->FindChild("Selected")->GetActiveSelf());
  EXPECT_TRUE(row1->FindChild("Selected")->FindChild("Nickname2")->GetActiveSelf());

  // A click on a row selects its friend.
  Calls().clear();
  auto& listener = widgets::UIEventListener::Get(*row2);
  // Calling an empty std::function throws, so the handler is checked before it is called directly,
  // without the pointer.
  ASSERT_TRUE(listener.mOnClick);
  listener.mOnClick(*row2);
  // The id travels as a uint32 in the third argument, which the recorder prints as "u102": row 2
  // is user 100 + 2.
  EXPECT_EQ(Calls(), (Strings{"cmd 7 0 0 u102"}));
}

// --- inputs, sending and the tick ---

TEST_F(AllChatWndTest, InputsTakeThePlaceholderFontAndDepthOfTheLanguageChoice) {
  struct Case {
    int language;
    const char* placeholder;
    int depth;
  };
  // The language is stored before the window is hidden and shown again, so the inputs take it up
  // on that new showing. The loop covers both sheets because each has its own input.
  for (const Case& c : {Case{0, "T9910", 101}, Case{1, "T9909", 100}}) {
    engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, c.language);
    Wnd().HideAtOnce();
    ShowWindow();
    for (const char* sheet : {"Sheet1Info", "Sheet2Info"}) {
      const std::string input = std::string("AniMove/") + sheet + "/DownInfos/Msg_Input";
      engine::GameObject* go = widgets::FindUIObject(kRoot + input);
      ASSERT_NE(go, nullptr);
      EXPECT_EQ(go->GetComponent<widgets::UIInput>()->mDefaultText, c.placeholder);
      EXPECT_EQ(Label(input + "/Label")->GetDepth(), c.depth) << c.language;
    }
  }
}

TEST_F(AllChatWndTest, SendCarriesTheTextAsTypedAndAnEmptyInputSendsNothing) {
  Open(2);
  ASSERT_TRUE(Click("AniMove/Sheet2Info/DownInfos/SendBtn"));
  EXPECT_TRUE(Calls().empty());
  Wnd().mSheet2Info_MsgInput->SetValue("  hi ");
  ASSERT_TRUE(Click("AniMove/Sheet2Info/DownInfos/SendBtn"));
  // The spaces around the text survive, and the first argument names the sheet it was typed on.
  EXPECT_EQ(Calls(), (Strings{"cmd 5 2 0 '  hi '"}));
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "  hi ");  // the controller empties it
  mMsg.Reset();
  mMsg.updateResetInput = true;
  Push(mMsg);
  EXPECT_EQ(Wnd().mSheet2Info_MsgInput->GetValue(), "");
  mMsg.Reset();
  mMsg.updateWordChatFreeCount = true;
  mMsg.mWordChatFreeCount = 2;
  mMsg.mWordChatMaxFreeCount = 5;
  Push(mMsg);
  // The text comes from entry 9905 of the kit's table, "free {0} of {1}", with 2 and 5 filled in.
  EXPECT_EQ(Label("AniMove/Sheet2Info/LessSendTips/NickName")->GetText(), "free 2 of 5");
}

TEST_F(AllChatWndTest, TheRefreshTickSleepsUntilReArmedThenFiresOnce) {
  Open(2);
  // A fixed delay of 3 s replaces the random one, so the moment of firing can be checked to the
  // second.
  Wnd().mRandomSeconds = [] { return 3; };
  // A hundred seconds pass without a command because nothing has armed the tick yet.
  Run(100, 1.0);
  EXPECT_TRUE(Calls().empty());
  mMsg.Reset();
  mMsg.updateResetRefreshNextTime = true;
  Push(mMsg);
  // Two of the three seconds have passed, so it is still too early; the next frame completes them.
  Run(2, 1.0);
  EXPECT_TRUE(Calls().empty());
  Run(1, 1.0);
  EXPECT_EQ(Calls(), (Strings{"cmd 6 0 0"}));
  // Twenty more seconds would have room for several rounds of 3 s, so a count of one shows that
  // the tick does not re-arm itself.
  Run(20, 1.0);
  EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace
}  // namespace chatwndtest
