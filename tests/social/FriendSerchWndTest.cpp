// The friend search window by clicks against the scripted web server: input checks, one
// request at a time, answers dropped after a reset, and the added mark.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "social/FriendSerchWndController.h"
#include "social/FriendWndKit.h"
#include "widgets/DumpTree.h"

namespace friendwndtest {
namespace {

// Widget paths in the tests are built on this prefix, so moving the window's panel means changing
// it here.
constexpr const char* kAni = "FriendSerchWnd/AniMove/";
constexpr int kSearch = 51;
constexpr int kAdd = 53;
constexpr int kApplies = 59;

// A search reply for one player. The nickname and face id matter beyond the row shown: the add
// request must send them back as FriendNickname and FriendFaceID.
nlohmann::json Found(std::uint32_t userID) {
  return {{"UserID", userID}, {"Nickname", "Bob|0"}, {"FaceID", 3}, {"Gold", 10}, {"VIPLevel", 1}, {"IsOnline", true}};
}

class FriendSerchWndTest : public FriendWndsTest {
 protected:
  // The base SetUp goes first, since it installs the toolkit and the tables. Signing in gives the
  // player the own id that the search refuses and the name and face that an add sends.
  void SetUp() override {
    FriendWndsTest::SetUp();
    SignInPlayer();
  }
  FriendSerchWndController& Ctl() { return FriendSerchWndController::Instance(); }
  // The tick lets the window come up before a test touches its widgets. Clearing the calls
  // afterwards leaves only what the test itself causes.
  void Open() {
    Ctl().ShowWnd(nullptr);
    engine::Engine::Tick(0);
    Calls().clear();
  }
  void Type(const std::string& text) {
    widgets::UIInput* input = Input(std::string(kAni) + "SerchAccount_Input");
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
  }
  // Clicks and ticks once but does not wait for an answer, so a test must call Settle before it
  // looks at the result. A failed ASSERT in here ends only this helper, not the test.
  void Search(const std::string& text) {
    Type(text);
    ASSERT_TRUE(Click(std::string(kAni) + "SerchBtn"));
    engine::Engine::Tick(0);
  }
  bool RowShown() { return Shows(std::string(kAni) + "Item"); }
  bool AddShown() { return Shows(std::string(kAni) + "Item/AgreeBtn"); }
  bool MarkShown() { return Shows(std::string(kAni) + "Item/AddedFlag"); }
  std::string InputText() {
    widgets::UIInput* input = Input(std::string(kAni) + "SerchAccount_Input");
    return input ? input->GetValue() : "<none>";
  }
  void ClickAdd() {
    ASSERT_TRUE(Click(std::string(kAni) + "Item/AgreeBtn"));
    engine::Engine::Tick(0);
  }
};

TEST_F(FriendSerchWndTest, BadInputsAndTheOwnIdSendNothing) {
  struct Case {
    std::string input;
    std::string tip;
  };
  // 4294967296 is one more than an unsigned 32-bit id can hold, so it is refused like text that is
  // no number. 777 is well formed and gets the tip for the player's own id instead.
  const Case cases[] = {{"", "T9706"}, {"abc", "T9706"}, {"12a", "T9706"}, {"4294967296", "T9706"},
                        {"-5", "T9706"}, {"777", "T9709"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Search(c.input);
    EXPECT_EQ(CentreTip(), c.tip);
    DropTip();
  }
  // The controller checks the own id too.
  Ctl().OnSerch(kMyGameID);
  engine::Engine::Tick(0);
  EXPECT_EQ(CentreTip(), "T9709");
  // Settling before the count gives a wrongly sent request time to show up.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kSearch), 0u);
  EXPECT_FALSE(RowShown());
}

// Zero is a valid id to search for, and so is 4294967295, the largest unsigned 32-bit value. Both
// must arrive in the request as numbers. After a failure the typed text stays in the input.
TEST_F(FriendSerchWndTest, ZeroIsSearchedAndAFailedSearchKeepsTheId) {
  Answer(kSearch, friendtest::Script{7});
  Open();
  Search("0");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kSearch), 1u);
  EXPECT_EQ(Bodies(kSearch)[0]["Data"]["GameID"], 0);
  EXPECT_FALSE(RowShown());
  DropErrorTip();
  Answer(kSearch, friendtest::Script{7});
  Search("4294967295");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kSearch), 2u);
  EXPECT_EQ(Bodies(kSearch)[1]["Data"]["GameID"], 4294967295u);
  EXPECT_FALSE(RowShown());
  EXPECT_EQ(InputText(), "4294967295");
}

TEST_F(FriendSerchWndTest, AFriendIsFoundWithTheMark) {
  // The friend list is put straight into the manager, so no fetch is needed. The mark depends on
  // the UserID in the reply, 5000, and not on the typed 123.
  auto friends = std::make_shared<FriendChatManager::WebResponse_GetMyFriendsData>();
  friends->Records.resize(1);
  friends->Records[0].UserID = 5000;
  Mgr().mWebResponse_GetMyFriendsData = friends;
  AnswerData(kSearch, Found(5000));
  Open();
  Search("123");
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_TRUE(RowShown());
  EXPECT_TRUE(MarkShown());
  EXPECT_FALSE(AddShown());
  EXPECT_EQ(InputText(), "123");
  EXPECT_NE(widgets::DumpTree().find("Bob"), std::string::npos);
  // No add for a friend.
  Ctl().OnAdd(5000);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kAdd), 0u);
}

TEST_F(FriendSerchWndTest, AResetDuringASearchDropsTheLateAnswer) {
  // The last field holds the answer back until the server is released, which leaves time to reset
  // while the search is still running.
  Answer(kSearch, friendtest::Script{0, Found(5001), true});
  Open();
  Search("123");
  // Waits until the request has reached the server; a reset before that would not test a late
  // answer.
  ASSERT_TRUE(RunUntil([&] { return Sent(kSearch) == 1; }));
  ASSERT_TRUE(Click(std::string(kAni) + "ResetBtn"));
  engine::Engine::Tick(0);
  EXPECT_EQ(CentreTip(), "T9704");
  EXPECT_EQ(InputText(), "");
  mServer.Release();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_FALSE(RowShown());
  // The dropped answer must not be stored either, or the row's data would outlive the reset.
  EXPECT_EQ(Ctl().mSerchBackData, nullptr);
  EXPECT_EQ(friendtest::Count("unwait"), 2);  // the reset's and the dropped answer's
}

TEST_F(FriendSerchWndTest, AFailedAddKeepsTheAddButton) {
  AnswerData(kSearch, Found(5002));
  Answer(kAdd, friendtest::Script{9});
  Open();
  Search("123");
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(AddShown());
  ClickAdd();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_EQ(Sent(kAdd), 1u);
  EXPECT_TRUE(RowShown());
  EXPECT_TRUE(AddShown());
  EXPECT_FALSE(MarkShown());
  // A failed add must not be remembered, otherwise the player would be shown as already asked and
  // could not be asked again.
  EXPECT_TRUE(Ctl().mAddSendedUserIDs.empty());
  DropErrorTip();
  // An accepted add whose reply does not parse takes the added look, remembering nobody.
  Answer(kAdd, friendtest::Script{0, "not json"});
  ClickAdd();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_EQ(Sent(kAdd), 2u);
  EXPECT_TRUE(MarkShown());
  EXPECT_FALSE(AddShown());
  EXPECT_TRUE(Ctl().mAddSendedUserIDs.empty());
}

TEST_F(FriendSerchWndTest, ASuccessfulAddShowsTheMarkUntilReopened) {
  StartManager();
  AnswerData(kSearch, Found(5003));
  AnswerData(kAdd, {{"FriendID", 5003}, {"Nickname", "Me"}, {"FaceID", 4}});
  Open();
  Search("123");
  ASSERT_TRUE(Settle());
  // Taken before the click, because requests for the pending list may already have been sent. A
  // successful add must raise this count.
  const std::size_t polls = Sent(kApplies);
  ClickAdd();
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  ASSERT_EQ(Sent(kAdd), 1u);
  // The add joins two sources: the signed-in player's name and face, and the found player's name
  // and face from the search reply. FriendID is the reply's 5003, not the typed 123.
  const nlohmann::json data = Bodies(kAdd)[0]["Data"];
  EXPECT_EQ(data["FriendID"], 5003);
  EXPECT_EQ(data["Nickname"], "Me");
  EXPECT_EQ(data["FaceID"], 4);
  EXPECT_EQ(data["FriendNickname"], "Bob|0");
  EXPECT_EQ(data["FriendFaceID"], 3);
  EXPECT_GT(Sent(kApplies), polls);
  EXPECT_EQ(CentreTip(), "T9710");
  EXPECT_TRUE(MarkShown());
  // Searched again in the same opening: still asked.
  DropTip();
  // The friend list does not hold 5003, so the mark can only come from the ids remembered since
  // the window was opened.
  Search("123");
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_TRUE(MarkShown());
  EXPECT_FALSE(AddShown());
  // Reopened: only the friend list marks a player.
  ASSERT_TRUE(Click(std::string(kAni) + "CloseBtn"));
  engine::Engine::Tick(0);
  EXPECT_FALSE(FriendSerchWnd::Instance().isShow());
  // Opening again clears the input and forgets the remembered ids, so the same search offers the
  // add button once more.
  Open();
  EXPECT_EQ(InputText(), "");
  Search("123");
  ASSERT_TRUE(Settle());
  engine::Engine::Tick(0);
  EXPECT_TRUE(AddShown());
  EXPECT_FALSE(MarkShown());
}

}  // namespace
}  // namespace friendwndtest
