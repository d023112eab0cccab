// The give-item window on the manual clock against the scripted web server: the opening
// selection, the count buttons, the strip moves, the receiver checks and both kinds of gift.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "fx/SoundManager.h"
#include "net/web/EActionID.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "social/FriendGiveItemWndController.h"
#include "social/FriendWndController.h"
#include "social/FriendWndKit.h"
#include "widgets/UIPointer.h"

namespace friendwndtest {
namespace {

// Press and Text prepend kAni, so tests name only the tail of a widget's path. The confirmation's
// buttons hang under SecondSurePanel instead, outside AniMove, and are clicked through kSure with
// Click directly.
constexpr const char* kAni = "FriendGiveItemWnd/AniMove/";
constexpr const char* kSure = "FriendGiveItemWnd/SecondSurePanel/MessageBox/";
// The two kinds of gift travel as different actions: 60 for a gift to a friend, 21 for one to a
// typed game id. The tests tell them apart by counting requests per action.
constexpr int kGiveFriendProp = 60;
constexpr int kCreateGiveMail = 21;
constexpr std::uint32_t kFriend = 5000;

// Logs into the same list as the other fakes. The resetPos argument becomes part of the entry, so
// a test can check its value by matching the text.
class RecBackpack : public BackpackWndController {
 public:
  void RefreshItemPanel() override { Calls().push_back("Backpack.RefreshItemPanel"); }
  void RefreshFortPanel(bool resetPos) override {
    Calls().push_back(std::string("Backpack.RefreshFortPanel ") + (resetPos ? "true" : "false"));
  }
};

class FriendGiveItemWndTest : public FriendWndsTest {
 protected:
  void SetUp() override {
    FriendWndsTest::SetUp();
    SignInPlayer();
    BackpackWndController::Install<RecBackpack>();
  }
  FriendGiveItemWndController& Ctl() { return FriendGiveItemWndController::Instance(); }
  FriendGiveItemWnd& Wnd() { return FriendGiveItemWnd::Instance(); }
  void Own(std::vector<std::pair<int, std::int64_t>> counts) {
    // All four types are zeroed first, so a call replaces the stock instead of adding to it: 150
    // of type 104 followed by Own({{104, 3}}) leaves 3.
    for (int type = 101; type <= 104; ++type) PlayerDataGLOBAL::SetItemNum(type, 0);
    for (auto [type, n] : counts) PlayerDataGLOBAL::SetItemNum(type, n);
  }
  // Opens as the friend window or the backpack does, and lets the opening effect end.
  void Open(int giveType, int itemType = 0) {
    // Kind 0 passes a known receiver and name. Otherwise the window gets user 0 and an empty name,
    // and the test has to Type a game id before giving.
    if (giveType == 0)
      Ctl().ShowWnd(kFriend, "Bob|0", 0, itemType, nullptr);
    else
      Ctl().ShowWnd(0, "", 1, itemType, nullptr);
    // Two seconds in four frames. The log is cleared last, so later counts hold only what happened
    // after the opening.
    for (int k = 0; k < 4; ++k) engine::Engine::Tick(0.5);
    Calls().clear();
  }
  void Press(const std::string& rest) {
    // A failed ASSERT leaves only this helper, not the calling test. The zero-length frame after
    // the click keeps the clock still, so a press never advances a strip move by itself.
    ASSERT_TRUE(Click(kAni + rest)) << rest;
    engine::Engine::Tick(0);
  }
  std::string Text(const std::string& rest) {
    widgets::UILabel* label = Label(kAni + rest);
    // A missing label gives a text no test expects, so the comparison fails instead of a null
    // pointer being followed.
    return label ? label->GetText() : "<none>";
  }
  // Inside the fixture this name hides the call-log counter, which is why the tests spell out
  // friendtest::Count.
  std::string Count() { return Text("SendNumLabel/Num"); }
  int Selected() { return static_cast<int>(Wnd().mSelectedItemType); }
  bool SureShown() { return Shows("FriendGiveItemWnd/SecondSurePanel"); }
  void Type(const std::string& text) {
    widgets::UIInput* input = Input(std::string(kAni) + "AccountID_Input");
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
  }
  // The give button, then OK on the confirmation.
  void Give() {
    // Needs an owned item and a valid receiver, or the confirmation never shows and the helper
    // stops here. Nothing is sent before OK; Settle then waits until the reply has been handled.
    Press("SureBtn");
    ASSERT_TRUE(SureShown());
    ASSERT_TRUE(Click(std::string(kSure) + "BtnOk"));
    engine::Engine::Tick(0);
    ASSERT_TRUE(Settle());
    engine::Engine::Tick(0);
  }
};

TEST_F(FriendGiveItemWndTest, NoWarheadOwnedOpensOn104AndGivesNothing) {
  Own({});
  Open(0);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Selected(), 104);
  EXPECT_EQ(Text("HadNumLabel/Num"), "0");
  EXPECT_EQ(Count(), "1");
  EXPECT_TRUE(Shows(std::string(kAni) + "SendNicknameLabel"));
  EXPECT_FALSE(Shows(std::string(kAni) + "AccountID_Input"));
  // The count never falls below 1, even with none owned, so the buttons cannot express "nothing to
  // give". The refusal has to come from the give button, as a tip.
  Press("SendNumLabel/AddBtn");
  EXPECT_EQ(Count(), "1");
  Press("SendNumLabel/MaxBtn");
  EXPECT_EQ(Count(), "1");
  Press("SureBtn");
  EXPECT_EQ(CentreTip(), "T9805");
  EXPECT_FALSE(SureShown());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kGiveFriendProp), 0u);
}

TEST_F(FriendGiveItemWndTest, TheOpeningSelection) {
  struct Case {
    std::vector<std::pair<int, std::int64_t>> owned;
    int defaultType;
    int selected;
  };
  // With default 0 the highest owned type wins: 102 and 103 owned opens on 103, and none owned on
  // 104. A valid default is taken even when not owned (102 with only 101 in stock), while 7 is no
  // item of the strip and falls back to 104, although 101 is owned.
  const std::vector<Case> cases = {
      {{{104, 2}, {101, 5}}, 0, 104}, {{{101, 5}}, 0, 101},   {{{102, 1}, {103, 1}}, 0, 103}, {{}, 0, 104},
      {{{101, 5}}, 7, 104},           {{{101, 5}}, 102, 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Own(c.owned);
    Open(0, c.defaultType);
    EXPECT_EQ(Selected(), c.selected);
    Ctl().HideWnd();
    engine::Engine::Tick(1);
  }
}

TEST_F(FriendGiveItemWndTest, TheCountButtonsAreBoundedByOwnershipAnd99) {
  Own({{104, 150}});
  Open(0);
  Press("SendNumLabel/SubBtn");
  EXPECT_EQ(Count(), "1");
  Press("SendNumLabel/MaxBtn");
  EXPECT_EQ(Count(), "99");
  Press("SendNumLabel/AddBtn");
  EXPECT_EQ(Count(), "99");
  Press("SendNumLabel/SubBtn");
  EXPECT_EQ(Count(), "98");
  // The stock changes while the window is open. Max goes from 98 to 3, so the limit is read at
  // each press and not kept from the opening.
  Own({{104, 3}});
  Press("SendNumLabel/MaxBtn");
  EXPECT_EQ(Count(), "3");
  Press("SendNumLabel/AddBtn");
  EXPECT_EQ(Count(), "3");
}

TEST_F(FriendGiveItemWndTest, TwoQuickNextClicksMoveOneStepBack) {
  Own({{104, 10}, {103, 4}});
  Open(0);
  Press("SendNumLabel/AddBtn");
  EXPECT_EQ(Count(), "2");
  Press("NextBtn");
  EXPECT_FALSE(Shows(std::string(kAni) + "SelectedItemName"));
  engine::Engine::Tick(0.1);
  Press("NextBtn");  // ignored while the strip moves
  Press("SureBtn");  // so is the give button
  EXPECT_FALSE(SureShown());
  // The clock is now 0.2 s into the move. The selection changes only when the move ends, so 104 is
  // still selected while the strip is already displaced.
  engine::Engine::Tick(0.1);
  EXPECT_EQ(Selected(), 104);
  engine::GameObject* strip = widgets::FindUIObject(std::string(kAni) + "Items/AniMove");
  ASSERT_NE(strip, nullptr);
  EXPECT_GT(strip->GetLocalPosition().x, 0);
  for (int k = 0; k < 3; ++k) engine::Engine::Tick(0.1);
  // At 0.5 s the single step is done: the strip is back at 0, the count has gone from 2 to 1 and
  // the owned number is that of 103. A remembered second click would have left the strip moving or
  // the selection further on.
  EXPECT_EQ(Selected(), 103);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Text("HadNumLabel/Num"), "4");
  EXPECT_EQ(strip->GetLocalPosition().x, 0);
  EXPECT_TRUE(Shows(std::string(kAni) + "SelectedItemName"));
  // Left wraps 104 round to 101.
  Open(0, 104);
  Press("FontBtn");
  for (int k = 0; k < 4; ++k) engine::Engine::Tick(0.1);
  // None of 101 is owned here, so a move does not skip types that are out of stock.
  EXPECT_EQ(Selected(), 101);
}

TEST_F(FriendGiveItemWndTest, BadGameIdsAndTheOwnIdSendNothing) {
  Own({{101, 5}});
  Open(1, 101);
  EXPECT_TRUE(Shows(std::string(kAni) + "AccountID_Input"));
  EXPECT_FALSE(Shows(std::string(kAni) + "SendNicknameLabel"));
  // 4294967296 is one more than a 32-bit unsigned id can hold and would wrap to 0 if merely cut
  // down. 777 is a well-formed number but gets the other tip, the one OnSure gives for kMyGameID.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "T508"}, {"abc", "T508"}, {"4294967296", "T508"}, {"", "T508"}, {"777", "T504"}};
  for (const auto& [input, tip] : cases) {
    SCOPED_TRACE(input);
    Type(input);
    Press("SureBtn");
    EXPECT_EQ(CentreTip(), tip);
    EXPECT_FALSE(SureShown());
    // Four cases in a row expect the same tip; without dropping it, a case could pass on the tip
    // left by the one before.
    DropTip();
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kCreateGiveMail), 0u);
}

TEST_F(FriendGiveItemWndTest, AFriendGiftBooksTheReplyAndCloses) {
  Own({{104, 10}});
  AnswerData(kGiveFriendProp, {{"FriendID", kFriend}, {"ItemType", 104}, {"ItemCount", 3}});
  Open(0);
  Press("SendNumLabel/AddBtn");
  Press("SendNumLabel/AddBtn");
  Give();
  ASSERT_EQ(Sent(kGiveFriendProp), 1u);
  const nlohmann::json data = Bodies(kGiveFriendProp)[0]["Data"];
  EXPECT_EQ(data["FriendID"], kFriend);
  EXPECT_EQ(data["ItemType"], 104);
  EXPECT_EQ(data["ItemCount"], 3);
  // The count starts at 1 and two presses make it 3, so 10 - 3 = 7 remain.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(104), 7);
  EXPECT_EQ(CentreTip(), "T9806");
  // The player data is synced and the give/receive log asked for.
  Settle();
  EXPECT_EQ(Sent(static_cast<int>(EActionID::PlayerDataSync)), 1u);
  EXPECT_EQ(Sent(static_cast<int>(EActionID::GetMailRecords)), 1u);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(friendtest::Count("sound " + std::string(SoundManager::WNDSOUND_CLOSE1)), 1);
}

TEST_F(FriendGiveItemWndTest, AFailedFriendGiftChangesNothingAndCloses) {
  Own({{104, 10}});
  // Error code 7 with no data. The window closes as after a success, so the unchanged stock is
  // what shows that nothing was booked.
  Answer(kGiveFriendProp, friendtest::Script{7});
  Open(0);
  Give();
  EXPECT_EQ(Sent(kGiveFriendProp), 1u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(104), 10);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(friendtest::Count("Backpack.RefreshItemPanel"), 0);
}

TEST_F(FriendGiveItemWndTest, AGiftByGameIdBooksTheReplyRefreshesTheBackpackAndCloses) {
  Own({{102, 4}});
  AnswerData(kCreateGiveMail, {{"GameID", 4242}, {"NickName", "Zed|0"}, {"ItemType", 102}, {"ItemNum", 1}});
  Open(1, 102);
  Type("4242");
  Give();
  ASSERT_EQ(Sent(kCreateGiveMail), 1u);
  const nlohmann::json data = Bodies(kCreateGiveMail)[0]["Data"];
  EXPECT_EQ(data["GameID"], 4242);
  EXPECT_EQ(data["ItemType"], 102);
  EXPECT_EQ(data["ItemNum"], 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(102), 3);
  EXPECT_EQ(CentreTip(), "T507");
  // Open cleared the log, so these entries come from the gift itself. Both backpack panels are
  // refreshed, the fort panel with resetPos true.
  EXPECT_EQ(friendtest::Count("Backpack.RefreshItemPanel"), 1);
  EXPECT_EQ(friendtest::Count("Backpack.RefreshFortPanel true"), 1);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(FriendGiveItemWndTest, AFailedGiftByGameIdChangesNothingAndCloses) {
  Own({{102, 4}});
  Answer(kCreateGiveMail, friendtest::Script{7});
  Open(1, 102);
  Type("4242");
  Give();
  EXPECT_EQ(Sent(kCreateGiveMail), 1u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(102), 4);
  EXPECT_EQ(friendtest::Count("Backpack.RefreshItemPanel"), 0);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(FriendGiveItemWndTest, TheConfirmationLineAndCancel) {
  Own({{101, 5}});
  Open(1, 101);
  Type("4242");
  Press("SendNumLabel/AddBtn");
  Press("SureBtn");
  ASSERT_TRUE(SureShown());
  const std::string line = std::string(kSure) + "Line1/";
  widgets::UILabel* nick = Label(line + "Line1_Nickname");
  widgets::UILabel* label2 = Label(line + "Line1_Label2");
  widgets::UILabel* label3 = Label(line + "Line1_Label3");
  ASSERT_TRUE(nick && label2 && label3);
  EXPECT_EQ(nick->GetText(), "4242");
  // Only the tail is compared, so the test does not depend on the item's name in front of the
  // count.
  EXPECT_EQ(label3->GetText().substr(label3->GetText().size() - 3), " *2");
  const float nickX = nick->GetGameObject().GetLocalPosition().x;
  // The three labels are laid end to end, each starting where the one before it ends, so a longer
  // receiver name pushes the others along.
  EXPECT_EQ(label2->GetGameObject().GetLocalPosition().x, nickX + static_cast<float>(nick->GetWidth()));
  EXPECT_EQ(label3->GetGameObject().GetLocalPosition().x,
            label2->GetGameObject().GetLocalPosition().x + static_cast<float>(label2->GetWidth()));
  const int sum = nick->GetWidth() + label2->GetWidth() + label3->GetWidth();
  engine::GameObject* row = widgets::FindUIObject(line.substr(0, line.size() - 1));
  ASSERT_NE(row, nullptr);
  // The division is on integers and drops the half: widths summing to 206 give -400 / 2 = -200,
  // and 207 gives -401 / 2 = -200 as well. Dividing as floats would break the exact comparison for
  // odd sums.
  EXPECT_EQ(row->GetLocalPosition().x, static_cast<float>((-sum - 194) / 2));
  ASSERT_TRUE(Click(std::string(kSure) + "Cancel"));
  engine::Engine::Tick(0);
  EXPECT_FALSE(SureShown());
  // Cancel closes the confirmation only; the gift window stays open and nothing is sent.
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kCreateGiveMail), 0u);
}

TEST_F(FriendGiveItemWndTest, TheSideSlotsMoveTheStripAndTheFriendWindowOpensTheWindow) {
  Own({{101, 1}, {102, 1}});
  FriendWndController::Instance().OpenGiveItemWnd(kFriend, "Bob|0", 0, 0);
  for (int k = 0; k < 4; ++k) engine::Engine::Tick(0.5);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Selected(), 102);
  EXPECT_EQ(Wnd().mUserID, kFriend);
  // Item2 steps down like NextBtn (102 to 101) and Item4 steps up like FontBtn (101 to 102).
  Press("Items/AniMove/Item2");
  for (int k = 0; k < 3; ++k) engine::Engine::Tick(0.1);
  EXPECT_EQ(Selected(), 101);
  Press("Items/AniMove/Item4");
  for (int k = 0; k < 3; ++k) engine::Engine::Tick(0.1);
  EXPECT_EQ(Selected(), 102);
}

TEST_F(FriendGiveItemWndTest, TheRechecksBeforeSendingStopTheGift) {
  Own({{101, 5}});
  Open(1, 101);
  Type("4242");
  Press("SureBtn");
  ASSERT_TRUE(SureShown());
  Own({});  // spent elsewhere while the confirmation showed
  // Ownership was fine when the confirmation opened, so this tip proves that OK checks the stock
  // again.
  ASSERT_TRUE(Click(std::string(kSure) + "BtnOk"));
  engine::Engine::Tick(0);
  EXPECT_EQ(CentreTip(), "T9805");
  DropTip();
  Own({{101, 5}});
  Press("SendNumLabel/AddBtn");
  Own({{101, 1}});
  // Called directly to reach the check behind the buttons: 2 are asked for and only 1 is left.
  // Besides the tip, the refusal puts the count of 2 back to 1.
  Ctl().OnItemGiveOKSecondSureCallback(true, EItemType::Warhead1, 2, 4242);
  engine::Engine::Tick(0);
  EXPECT_EQ(CentreTip(), "T9805");
  EXPECT_EQ(Count(), "1");  // the strip was reset
  DropTip();
  Ctl().OnSure(EItemType::Warhead1, 1, kMyGameID);
  engine::Engine::Tick(0);
  EXPECT_EQ(CentreTip(), "T504");
  // Type 5 is not one of the four items. The request count below covers this call and each refusal
  // above it.
  Ctl().OnSure(static_cast<EItemType>(5), 1, 4242);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kCreateGiveMail), 0u);
  EXPECT_TRUE(Wnd().isShow());
}

}  // namespace
}  // namespace friendwndtest
