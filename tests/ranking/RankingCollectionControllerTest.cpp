// The ranking collection's controller: opening, the sheet and day commands with their
// guards, the fetches behind the waiting cover, go-to-ground and tips, the friend request
// and the rank button's red point.

#include <gtest/gtest.h>

#include "RankingKit.h"
#include "popups/SystemTipsWnd.h"
#include "engine/PlayerPrefs.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UILabel.h"

namespace rankingtest {
namespace {

using W = RankingCollectionWnd;

// Fixture for the controller alone. Most tests compare Calls(), the ordered log of what the
// controller triggered, as a whole, so a step that is added, dropped or moved fails them.
// ClearAll() empties that log and the window's recorded pushes, so each stage of a test sees just
// its own.
class RankingControllerTest : public RankingTest {
 protected:
  // Opens on a score kind and lets its loader answer.
  void OpenScore(Kind kind, HeldCallback& loader) {
    // The loader keeps the controller's callback until Answer() runs it, so the open is finished
    // only after that. Pass the loader that belongs to the kind; the opening calls are then
    // cleared away.
    Ctl().ShowWnd(kind);
    loader.Answer(true);
    ClearAll();
  }
  std::string CentreTip() {
    // No tips window, a hidden one and one without a label all read as an empty string.
    if (!SystemTipsWnd::HasInstance() || !SystemTipsWnd::Instance().isShow()) return "";
    widgets::UILabel* label = SystemTipsWnd::Instance().mCenterWordPanel.mContent.Get();
    return label ? label->GetText() : "";
  }
};

TEST_F(RankingControllerTest, ShowWndSelectsTodayPushesTheSheetsAndFetchesBehindTheCover) {
  // Starts on yesterday, so the check for today further down proves that ShowWnd resets the view.
  Ctl().mType1InfoIsToday = false;
  Ctl().ShowWnd(Kind::ColorLuckyScore);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"window shown", "sound open2", "push", "wait 1000 delayed",
                                               "load colour"}));
  ASSERT_EQ(mWnd->mPushes.size(), 1u);
  EXPECT_TRUE(mWnd->mPushes[0].updateRankType);
  EXPECT_EQ(mWnd->mPushes[0].mCurRankType, Kind::ColorLuckyScore);
  // The first push carries the sheet selection alone; the panel is switched once the loader has
  // answered.
  EXPECT_FALSE(mWnd->mPushes[0].updateShowTypeInfo);
  EXPECT_TRUE(Ctl().mType1InfoIsToday);
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::ColorLuckyScore);

  // A failed load still builds the list from what is held, then the cover goes.
  ClearAll();
  mColor->mHeld.Answer(false);
  // Order matters here: the first push switches to panel 1, the second fills it, and the cover is
  // lowered last, so the player never reaches a half-built panel.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"push", "push", "unwait"}));
  ASSERT_EQ(mWnd->mPushes.size(), 2u);
  EXPECT_TRUE(mWnd->mPushes[0].updateShowTypeInfo);
  EXPECT_EQ(mWnd->mPushes[0].mTypeInfoType, 1);
  EXPECT_TRUE(mWnd->mPushes[1].mType1InfoPanelUpdateMsg.update);
  EXPECT_EQ(mWnd->mPushes[1].mType1InfoPanelUpdateMsg.mCurRankType, Kind::ColorLuckyScore);
}

TEST_F(RankingControllerTest, EachKindFetchesFromItsLoaderAndOthersOnlyHideTheCover) {
  struct Case {
    Kind kind;
    std::string call;
  };
  // Lucky and plain kinds share a loader, so the log shows which loader was asked but not for
  // which of the two.
  const Case cases[] = {
      {Kind::ColorScore, "load colour"},         {Kind::RoughLuckyScore, "load rough"},
      {Kind::RoughScore, "load rough"},          {Kind::GemStoneScore, "load gem stone"},
      {Kind::MagicHuntScore, "load magic hunt"}, {Kind::Color_A_LuckyScore, "load colour A"},
      {Kind::Color_A_Score, "load colour A"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ClearAll();
    // Called directly, without opening the window. The held callbacks are not answered, so no
    // "unwait" follows the load.
    Ctl().GetRankData(c.kind);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"wait 1000 delayed", c.call}));
  }
  ClearAll();
  // 11 has no loader. The cover is raised before the kind is sorted out, and with no callback to
  // come the same call has to lower it again, or it would stay up.
  Ctl().ShowWnd(static_cast<Kind>(11));
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"window shown", "sound open2", "push", "wait 1000 delayed", "unwait"}));
}

TEST_F(RankingControllerTest, SheetCommandOnlyForAnotherKind) {
  OpenScore(Kind::ColorLuckyScore, mColor->mHeld);
  // The kind is already selected, so the command is dropped whole, without even a push.
  Command(W::BUTTON_SHEETTYPES, Kind::ColorLuckyScore);
  EXPECT_TRUE(Calls().empty());

  // Leaves today's view first, to give the sheet change below something to reset.
  Command(W::BUTTON_TYPE1INFO_YESTERDAY, Kind::ColorLuckyScore);
  ASSERT_FALSE(Ctl().mType1InfoIsToday);
  ClearAll();
  Command(W::BUTTON_SHEETTYPES, Kind::RoughScore);
  // The same steps as an opening, less the window and its sound.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"push", "wait 1000 delayed", "load rough"}));
  EXPECT_TRUE(Ctl().mType1InfoIsToday);
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::RoughScore);
  ASSERT_EQ(mWnd->mPushes.size(), 1u);
  EXPECT_TRUE(mWnd->mPushes[0].updateRankType);
  EXPECT_EQ(mWnd->mPushes[0].mCurRankType, Kind::RoughScore);
}

TEST_F(RankingControllerTest, TodayAndYesterdayOnlyForTheSelectedKindInTheOtherView) {
  OpenScore(Kind::RoughLuckyScore, mRough->mHeld);
  // Each of these two commands breaks one guard only: the first has the right kind but the current
  // view, the second the other view but the wrong kind. Together they show that both conditions
  // are checked.
  Command(W::BUTTON_TYPE1INFO_TODAY, Kind::RoughLuckyScore);  // already today
  Command(W::BUTTON_TYPE1INFO_YESTERDAY, Kind::RoughScore);   // not the selection
  EXPECT_TRUE(Calls().empty());

  Command(W::BUTTON_TYPE1INFO_YESTERDAY, Kind::RoughLuckyScore);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"push", "push"}));  // panel switch, list; no fetch
  ASSERT_EQ(Type1Pushes().size(), 1u);
  EXPECT_FALSE(Type1Pushes()[0]->mType1InfoPanelUpdateMsg.IsToday);
  ClearAll();
  // The same pair of guards, now seen from yesterday's view.
  Command(W::BUTTON_TYPE1INFO_YESTERDAY, Kind::RoughLuckyScore);
  Command(W::BUTTON_TYPE1INFO_TODAY, Kind::RoughScore);
  EXPECT_TRUE(Calls().empty());
  Command(W::BUTTON_TYPE1INFO_TODAY, Kind::RoughLuckyScore);
  ASSERT_EQ(Type1Pushes().size(), 1u);
  EXPECT_TRUE(Type1Pushes()[0]->mType1InfoPanelUpdateMsg.IsToday);
  // The way back to today is also served from what the loader holds.
  EXPECT_FALSE(Saw("load rough"));
}

TEST_F(RankingControllerTest, GoToTakesTheKindOfTheCommandAndTipsTheSelection) {
  OpenScore(Kind::ColorLuckyScore, mColor->mHeld);
  // The selection stays on ColorLuckyScore while the argument changes, so the ground can come only
  // from the argument. Both Color_A kinds lead to ground 7.
  const std::pair<Kind, std::string> goTo[] = {
      {Kind::ColorScore, "go to ground 2"},    {Kind::RoughLuckyScore, "go to ground 3"},
      {Kind::GemStoneScore, "go to ground 4"}, {Kind::MagicHuntScore, "go to ground 11"},
      {Kind::Color_A_Score, "go to ground 7"}, {Kind::Color_A_LuckyScore, "go to ground 7"}};
  for (const auto& [kind, call] : goTo) {
    ClearAll();
    Command(W::BUTTON_TYPE1INFO_FIRSTGOTO, kind);
    EXPECT_EQ(Calls(), std::vector<std::string>{call});
  }
  ClearAll();
  // Gold and warhead have no ground to go to, so nothing is called.
  Command(W::BUTTON_TYPE1INFO_FIRSTGOTO, Kind::RoleGold);
  Command(W::BUTTON_TYPE1INFO_FIRSTGOTO, Kind::RoleWarhead);
  EXPECT_TRUE(Calls().empty());

  // The reverse of the jump: here the selection changes and the argument stays fixed. An empty
  // text means that no call is expected.
  const std::pair<Kind, std::string> tips[] = {{Kind::ColorScore, "tips 2"},
                                               {Kind::RoughScore, "tips 4"},
                                               {Kind::GemStoneScore, "tips 5"},
                                               {Kind::MagicHuntScore, "tips 10"},
                                               {Kind::Color_A_LuckyScore, "tips 13"},
                                               {Kind::RoleWarhead, ""},
                                               {Kind::RoleGold, ""}};
  for (const auto& [kind, call] : tips) {
    // Set on the field, not by the sheet command, which would start a load for each kind.
    Ctl().mSelectedRankType = kind;
    ClearAll();
    Command(W::BUTTON_TIPS, Kind::ColorLuckyScore);  // the argument plays no part
    EXPECT_EQ(Calls(), call.empty() ? std::vector<std::string>{} : std::vector<std::string>{call});
  }
}

TEST_F(RankingControllerTest, CloseHidesWithItsSoundAndHideWndWithout) {
  OpenScore(Kind::ColorLuckyScore, mColor->mHeld);
  Command(W::BUTTON_CLOSE);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"window hidden", "sound close1"}));
  ClearAll();
  // HideWnd is the silent path; the close command adds the sound after it. The selection outlives
  // both.
  Ctl().HideWnd();
  EXPECT_EQ(Calls(), std::vector<std::string>{"window hidden"});
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::ColorLuckyScore);
}

TEST_F(RankingControllerTest, GoldAndDiamondOnlyWhileShown) {
  // The window has not been opened yet, so the refresh pushes nothing.
  Ctl().RefreshGoldAndDiamond();
  EXPECT_TRUE(Calls().empty());
  OpenScore(Kind::ColorLuckyScore, mColor->mHeld);
  Ctl().RefreshGoldAndDiamond();
  ASSERT_EQ(mWnd->mPushes.size(), 1u);
  EXPECT_TRUE(mWnd->mPushes[0].updateGold);
  // The pushes made while opening set these two flags; a gold refresh must go out with them off,
  // or it would redraw the panels as well.
  EXPECT_FALSE(mWnd->mPushes[0].updateShowTypeInfo);
  EXPECT_FALSE(mWnd->mPushes[0].mType1InfoPanelUpdateMsg.update);
}

TEST_F(RankingControllerTest, GoldFetchFillsTheRowsAndRefetchesOnlyForTheSelection) {
  // Scripted before the window opens, because ShowWnd sends the request itself.
  mWeb.Reply(
      kGoldRank, 0,
      json{{"Records", {{{"Link", 1}, {"UserID", 7}, {"Nickname", "A|1"}, {"FaceID", 2}, {"Gold", 900}}}},
           {"TotalCount", 1}}
          .dump());
  Ctl().ShowWnd(Kind::RoleGold);
  // The web reply comes in later frames. "unwait" is the last step of handling it, so the pushes
  // are complete once it is seen.
  ASSERT_TRUE(WaitCall("unwait"));
  EXPECT_EQ(Requests(kGoldRank).size(), 1u);
  EXPECT_EQ(Requests(kGoldRank)[0], json::object());
  ASSERT_EQ(Pushes(&Msg::updateShowTypeInfo).size(), 1u);
  EXPECT_EQ(Pushes(&Msg::updateShowTypeInfo)[0]->mTypeInfoType, 2);
  ASSERT_EQ(Type2Pushes().size(), 1u);
  const Msg::Type2InfoPanelUpdateMsg& panel = Type2Pushes()[0]->mType2InfoPanelUpdateMsg;
  EXPECT_EQ(panel.RecordNum, 1);
  // The row keeps the raw nickname; the part after the bar is dropped only when the window draws
  // it.
  EXPECT_EQ(panel.Records[0].Name, "A|1");
  EXPECT_EQ(panel.Records[0].Value1, 900);

  ClearAll();
  // Warhead is not the selected kind, so its refetch is refused before a cover is raised.
  Command(W::BUTTON_TYPE2INFO_REGETDATA, Kind::RoleWarhead);
  EXPECT_TRUE(Calls().empty());
  Command(W::BUTTON_TYPE2INFO_REGETDATA, Kind::RoleGold);
  EXPECT_EQ(Calls(), std::vector<std::string>{"wait 1000 delayed"});
  ASSERT_TRUE(WaitCall("unwait"));
  // ClearAll() leaves the request record alone, so this counts the opening fetch and the refetch.
  EXPECT_EQ(Requests(kGoldRank).size(), 2u);
  // The handler has the guard too, not just the command. The frames give a wrongly sent request
  // time to arrive before zero is counted.
  Ctl().OnType2InfoReGetData(Kind::RoleWarhead);
  Frames(3);
  EXPECT_EQ(Requests(kBulletRank).size(), 0u);
}

TEST_F(RankingControllerTest, AFailedGoldFetchShowsThePanelWithoutAList) {
  const std::pair<std::string, std::function<void(WebScript&)>> failures[] = {
      {"error code",
       [](WebScript& w) {
         w.Reply(16, 5, json{{"Records", json::array()}}.dump());
       }},
      {"http 500", [](WebScript& w) { w.Raw(16, engine::testing::HttpTestResponse::Text(500, "down")); }},
  };
  for (const auto& [name, script] : failures) {
    SCOPED_TRACE(name);
    ClearAll();
    script(mWeb);
    // Once gold is selected, the next failure goes through the refetch command, so a failure is
    // handled alike on that path.
    if (Ctl().mSelectedRankType == Kind::RoleGold)
      Command(W::BUTTON_TYPE2INFO_REGETDATA, Kind::RoleGold);
    else
      Ctl().ShowWnd(Kind::RoleGold);
    ASSERT_TRUE(WaitCall("unwait"));
    ASSERT_EQ(Pushes(&Msg::updateShowTypeInfo).size(), 1u);
    EXPECT_EQ(Pushes(&Msg::updateShowTypeInfo)[0]->mTypeInfoType, 2);
    // Unlike a failed score load, which still builds its list from held data, a failed gold fetch
    // sends no list at all.
    EXPECT_TRUE(Type2Pushes().empty());
  }
}

TEST_F(RankingControllerTest, ALateGoldReplySwitchesThePanelButFillsNothing) {
  mWeb.Reply(kGoldRank, 0, json{{"Records", json::array()}}.dump());
  Ctl().ShowWnd(Kind::RoleGold);
  Command(W::BUTTON_SHEETTYPES, Kind::ColorLuckyScore);  // the cover would stop this in play
  // The colour loader is never answered here, so this "unwait" can come only from the gold reply.
  // The selection is checked just before the list is filled, after the panel switch has gone out.
  ASSERT_TRUE(WaitCall("unwait"));
  EXPECT_EQ(Pushes(&Msg::updateShowTypeInfo).size(), 1u);
  EXPECT_TRUE(Type2Pushes().empty());
}

TEST_F(RankingControllerTest, AddFriendSendsOwnNameAndPollsOnAGoodReply) {
  mWeb.Reply(kAddFriend, 0, json{{"FriendID", 77}, {"Nickname", "B|1"}, {"FaceID", 4}}.dump());
  RankingCollectionWndController::OnType2ItemAddFriend(77, 4, "B|1");
  EXPECT_EQ(Calls(), std::vector<std::string>{"wait 100 delayed"});
  ASSERT_TRUE(WaitCall("unwait"));
  ASSERT_EQ(Requests(kAddFriend).size(), 1u);
  // The request carries both sides: the player's own name and face, and those of the friend as
  // passed in.
  EXPECT_EQ(Requests(kAddFriend)[0], (json{{"FriendID", 77},
                                           {"Nickname", kMyName},
                                           {"FaceID", kMyFace},
                                           {"FriendNickname", "B|1"},
                                           {"FriendFaceID", 4}}));
  // The log may go on after the poll, so just the first three entries are compared.
  ASSERT_GE(Calls().size(), 3u);
  EXPECT_EQ(std::vector<std::string>(Calls().begin(), Calls().begin() + 3),
            (std::vector<std::string>{"wait 100 delayed", "unwait", "friend requests polled"}));
  EXPECT_EQ(CentreTip(), "T9710");
  // mLifeTime is a point in time, not a duration; less the current time it leaves the tip two
  // seconds.
  EXPECT_FLOAT_EQ(
      SystemTipsWnd::Instance().mCenterWordPanel.mLifeTime - static_cast<float>(engine::Time::time()), 2.0f);
}

TEST_F(RankingControllerTest, AddFriendFailuresOnlyHideTheCover) {
  const std::pair<std::string, std::function<void(WebScript&)>> failures[] = {
      {"error code",
       [](WebScript& w) {
         w.Reply(53, 7, json{{"FriendID", 77}}.dump());
       }},
      {"null data", [](WebScript& w) { w.Reply(53, 0, std::nullopt); }},
      {"http 500", [](WebScript& w) { w.Raw(53, engine::testing::HttpTestResponse::Text(500, "down")); }},
  };
  for (const auto& [name, script] : failures) {
    SCOPED_TRACE(name);
    ClearAll();
    script(mWeb);
    RankingCollectionWndController::OnType2ItemAddFriend(77, 4, "B|1");
    ASSERT_TRUE(WaitCall("unwait"));
    // Leaves two frames in which a wrongly started poll would show up.
    Frames(2);
    EXPECT_FALSE(Saw("friend requests polled"));
    EXPECT_EQ(CentreTip(), "");
  }
}

TEST_F(RankingControllerTest, RedPointOncePerServerDay) {
  const std::string key = "SAVE_KEY_REDPOINT_MAINWND_RANKBTN_1000";
  EXPECT_EQ(RankingCollectionWndController::RedPointKey(), key);
  // Nothing is saved yet, which counts as not seen today.
  EXPECT_TRUE(RankingCollectionWndController::CheckRedPoint());

  mMain->SetServerTimeStamp(Utc(2026, 5, 10, 23, 59, 0));
  RankingCollectionWndController::SetRedPointFlag();
  // The flag is the server time itself, saved as decimal text.
  EXPECT_EQ(engine::PlayerPrefs::GetString(key), std::to_string(Utc(2026, 5, 10, 23, 59, 0)));
  EXPECT_FALSE(RankingCollectionWndController::CheckRedPoint());
  // Only 90 seconds after the saved time, yet the point is back: the change of date counts, not 24
  // hours gone by.
  mMain->SetServerTimeStamp(Utc(2026, 5, 11, 0, 0, 30));  // the next server day
  EXPECT_TRUE(RankingCollectionWndController::CheckRedPoint());

  // No number, a number with a tail, one too large for 64 bits and an empty text: each must be
  // taken as not seen, without an exception.
  for (const char* text : {"abc", "12x", "99999999999999999999", ""}) {
    SCOPED_TRACE(text);
    engine::PlayerPrefs::SetString(key, text);
    EXPECT_TRUE(RankingCollectionWndController::CheckRedPoint());
  }
}

}  // namespace
}  // namespace rankingtest
