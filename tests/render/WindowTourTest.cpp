// The layout tour's main road: the client in this process against the local test server logs
// in as a visitor and opens the windows of src/windows/EWindowId.h through their real chains
// (the login screen, the day's first windows, the lobby's buttons, the grounds' tables). Each
// window, settled, is read by the layout check and drawn into build/<dir>/tour/. Every id has a
// tour stop here or in another tour test of this program, a reason the test server cannot reach
// it, or stands in the list of ids not yet toured; an id in none of them fails, naming it.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"

namespace {

using namespace windowtour;

const std::vector<GroundStop> kGroundStops = {
    {1, "Cartoon1", "ground1"},
    {2, "Cartoon2", "ground2"},
};
// The windows every table shows, read in each ground; any other window shown there is read
// as well.
const std::vector<std::string> kGroundWindows = {"GroundBaseWnd", "GroundBaseFunctionWnd"};
// Windows opened once the player may enter the arena, the mini-games and the pearl room (see
// GrantTheWayIn), with a match of each kind served.
const std::vector<Stop> kGrantedStops = {
    {"GemMazeWnd",
     "GemMazeWnd",
     "gold",
     {"MainWnd/CenterCenter/AniMove/SmallGame", "SmallGameRoomWnd/Item1/Button"}},
    {"KingKongMainWnd",
     "KingKongMainWnd",
     "gold",
     {"MainWnd/CenterCenter/AniMove/SmallGame", "SmallGameRoomWnd/Item2/Button"}},
    {"PearlSmallGameRoomWnd",
     "PearlSmallGameRoomWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/BulletField", "BulletFieldRoomWnd/Item3/Button"}},
    {"GemMazeRecordWnd",
     "GemMazeRecordWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/SmallGame", "SmallGameRoomWnd/Item1/Button",
      "GemMazeWnd/AniMove/LeftInfo/RecordBtn"}},
    {"GemMazeRuleWnd",
     "GemMazeRuleWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/SmallGame", "SmallGameRoomWnd/Item1/Button",
      "GemMazeWnd/AniMove/RuleBtn"}},
    {"ArenaRoomWnd", "ArenaRoomWnd", "main", {"MainWnd/CenterCenter/AniMove/ArenaModel"}},
    {"MatchGoldRoomWnd",
     "MatchGoldRoomWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/ArenaModel", "ArenaRoomWnd/Item1/Button"}},
    {"MatchGrandPrixRoomWnd",
     "MatchGrandPrixRoomWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/ArenaModel", "ArenaRoomWnd/Item2/Button"}},
    {"MatchRuleWnd",
     "MatchRuleWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/ArenaModel", "ArenaRoomWnd/Item1/Button", "MatchGoldRoomWnd/TipsBtn"}},
    {"MatchRecordWnd",
     "MatchRecordWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/ArenaModel", "ArenaRoomWnd/Item1/Button",
      "MatchGoldRoomWnd/EntryRecordBtn"}},
    {"MatchRankWnd",
     "MatchRankWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/ArenaModel", "ArenaRoomWnd/Item1/Button",
      "MatchGoldRoomWnd/ChampionInfo/LastRankBtn"}},
};

// The month's calendar: the lobby's sign-in button opens it after the first week.
const Stop kCalendarStop = {"SinInWnd", "SinInWnd", "main", {"MainWnd/CenterLeft/AniMove/MoveObj/SigninBtn"}};
// The leave: the system menu's exit asks to be sure.
const Stop kGroundExitStop = {
    "GroundExitSecondSureWnd",
    "GroundExitSecondSureWnd",
    "ground1",
    {"GroundBaseFunctionWnd/SystemInfo/OpenBtn", "GroundBaseFunctionWnd/SystemInfo/Info/ExitBtn"}};

const std::vector<Stop> kLobbyStops = {
    {"MailWnd", "MailWnd", "main", {"MainWnd/TopRight/AniMove/MoveObj/MailBtn"}},
    {"FriendWnd", "FriendWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn"}},
    {"AllChatWnd", "AllChatWnd", "main", {"MainWnd/CenterLeft/AniMove/MoveObj/ChatBtn"}},
    {"RankingCollectionWnd", "RankingCollectionWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/RankBtn"}},
    {"ExchangeWnd", "ExchangeWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn"}},
    {"BackpackWnd", "BackpackWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn"}},
    {"TaskWnd", "TaskWnd", "main", {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn"}},
    {"TaskWnd",
     "TaskWnd",
     "sheet2",
     {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn", "TaskWnd/AniObj/Sheet2Btn/Normal"}},
    {"SignIn7DayWnd", "SignIn7DayWnd", "lobby", {"MainWnd/CenterLeft/AniMove/MoveObj/SigninBtn"}},
    {"VIPWnd", "VIPWnd", "main", {"MainWnd/CenterLeft/AniMove/MoveObj/VIPBtn"}},
    {"PiggyBankWnd", "PiggyBankWnd", "main", {"MainWnd/CenterLeft/AniMove/MoveObj/PiggybankBtn"}},
    {"ShopWndNew", "ShopWnd", "main", {"MainWnd/DownLeft/AniMove/ShopBtn"}},
    {"ShopWndNew", "ShopWnd", "fort", {"MainWnd/DownCenter/AniMove/MoveObj/FortBtn"}},
    {"ClassicsRoomWnd", "ClassicsRoomWnd", "main", {"MainWnd/CenterCenter/AniMove/ClassicModel"}},
    {"SmallGameRoomWnd", "SmallGameRoomWnd", "main", {"MainWnd/CenterCenter/AniMove/SmallGame"}},
    {"BulletFieldRoomWnd", "BulletFieldRoomWnd", "main", {"MainWnd/CenterCenter/AniMove/BulletField"}},
    {"MagicHuntGroundRoomWnd",
     "MagicHuntGroundRoomWnd",
     "main",
     {"MainWnd/CenterCenter/AniMove/BulletField", "BulletFieldRoomWnd/Item1/Button"}},

    {"RoleInfoWnd", "RoleInfoWnd", "main", {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon"}},
    {"ActivityWnd",
     "ActivityWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ActivityBtn"}},
    {"SetupWnd",
     "SetupWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/SetBtn"}},
    {"ReliefFundWnd",
     "ReliefFundWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/RelieffundBtn"}},
    {"ServiceCenterWnd",
     "ServiceCenterWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ServerBtn"}},
    {"RewardVideoWnd", "RewardVideoWnd", "main", {"MainWnd/CenterRight/AniMove/MoveObj/RewardVideoBtn"}},
    // Windows opened from the lobby's windows.
    {"FriendWnd",
     "FriendWnd",
     "sheet2",
     {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/AniMove/Sheet2/Normal"}},
    {"FriendSerchWnd",
     "FriendSerchWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/Sheet1_SupperScrollView/AddBtn"}},
    {"FriendAddRecordWnd",
     "FriendAddRecordWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/AniMove/Sheet2/Normal",
      "FriendWnd/Sheet2_SupperScrollView/RecordBtn"}},
    {"MailWnd",
     "MailWnd",
     "sheet2",
     {"MainWnd/TopRight/AniMove/MoveObj/MailBtn", "MailWnd/AniObj/Sheet2/Normal"}},
    {"NickNameChangeWnd",
     "NickNameChangeWnd",
     "main",
     {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/Left/NameEditBtn"}},
    {"SignatureChangeWnd",
     "SignatureChangeWnd",
     "main",
     {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/RightUp/SignatureEditBtn"}},
    {"PhoneBlindWnd",
     "PhoneBlindWnd",
     "main",
     {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/Left/PhoneNumBindBtn"}},
    {"ExchangeWnd",
     "ExchangeWnd",
     "sheet2",
     {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd/AniObj/Sheet2Btn/Normal"}},
    {"ExchangeRecordWnd",
     "ExchangeRecordWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd/AniObj/RecordBtn"}},
    {"CashPayRecordWnd",
     "CashPayRecordWnd",
     "main",
     {"MainWnd/DownLeft/AniMove/ShopBtn", "ShopWnd/ChargeRecordBtn"}},
    {"ServiceCenterWnd",
     "ServiceCenterWnd",
     "sheet2",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ServerBtn", "ServiceCenterWnd/BasePanel/Sheet2Btn"}},
    {"BackpackWnd",
     "BackpackWnd",
     "row",
     {"MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn",
      "BackpackWnd/UpLeft/ItemPanel/ScrollViewObj/ScrollView/Grid/Item"}},
    // The cannon sheet, a skin chosen: its rows hold the skin's name and its equipped flag.
    {"BackpackWnd",
     "BackpackWnd",
     "cannon_row",
     {"MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn", "BackpackWnd/UpLeft/Sheets/Sheet2",
      "BackpackWnd/UpLeft/CannonPanel/ScrollViewObj/ScrollView/Grid/Item"}},
};

// The windows of the login screen and of the day's first lobby entry, checked as they come.
const std::vector<Stop> kLoginStops = {
    {"LanguageChooseWnd", "LanguageChooseWnd", "main", {}},
    {"LoginWnd", "LoginWnd", "main", {}},
};
const std::vector<Stop> kDayStops = {
    {"SignIn7DayWnd", "SignIn7DayWnd", "main", {}},
    {"ChargeGiftWnd", "ChargeGiftNewWnd", "main", {}},
    {"MonthCardWnd", "MonthCardWnd", "main", {}},
    {"MainWnd", "MainWnd", "main", {}},
};

// Ids the test server cannot bring, with the reason.
const std::map<std::string, std::string> kUnreachable = {
    {"None", "not a window"},
    {"WaitingWnd", "shown only while a request is outstanding; it has no layout of text to read"},
    {"BackgroundWnd", "the lobby's backdrop, read with MainWnd, has no text of its own"},
    {"CostFlyWnd", "a flight of coins over a catch: sprites only, gone within a second"},
    {"ItemDropEffectWnd", "an item flying to the backpack: sprites only, gone within a second"},
    {"BroadCastWnd", "the marquee runs on the broadcast layer, read with the lobby"},
    {"BoxOpenWnd",
     "shown only for a cannon level whose unlock rewards an item besides the ground's coin; the shipped cannon "
     "table rewards gold alone, the coin of every ground with that panel"},
    {"EnterGroundGoldLimitTipsWnd",
     "shown only for a newly opened ground that asks gold to enter; no ground of the shipped ground table does"},
    {"GemStoneInfoWnd", "opened only at the gem-stone ground 4, which the ground table has no row for"},
    {"GemStoneInfoTipsWnd", "opened only from the gem-stone window of ground 4, which the ground table has no row for"},
    {"PearlSummonSureWnd",
     "the pearl ground's row of the shipped ground table names no boss summon, so its summon button asks nothing"},
};

// Ids with a chain the tour does not run yet: not passing, just not toured.
const std::set<std::string> kNotYetToured = {
};

std::vector<std::string> WindowIds() {
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/src/windows/EWindowId.h");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> ids;
  const std::regex entry(R"(\n\s+(\w+) = \d+,)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
    ids.push_back((*it)[1]);
  return ids;
}

std::set<std::string> AllStopIds() {
  std::set<std::string> out;
  for (const auto* list : {&kLobbyStops, &kLoginStops, &kDayStops, &kGrantedStops})
    for (const Stop& s : *list) out.insert(s.id);
  out.insert(kGroundWindows.begin(), kGroundWindows.end());
  out.insert(kGroundExitStop.id);
  out.insert(kCalendarStop.id);
  for (const GuideStop& g : kGuideStops) out.insert(g.window);
  out.insert(RegisteredIds().begin(), RegisteredIds().end());
  return out;
}

TEST(WindowTourListTest, EveryWindowIdHasATourStopAReasonOrIsListedAsNotYetToured) {
  const std::set<std::string> toured = AllStopIds();
  const std::vector<std::string> ids = WindowIds();
  ASSERT_GT(ids.size(), 100u);
  const std::set<std::string> known(ids.begin(), ids.end());
  for (const std::string& id : ids) {
    const int places = static_cast<int>(toured.count(id) + kUnreachable.count(id) + kNotYetToured.count(id));
    EXPECT_EQ(places, 1) << id << (places == 0 ? ": no tour stop and no reason" : ": listed more than once");
  }
  for (const std::string& id : toured) EXPECT_TRUE(known.count(id)) << id << ": not a window id";
  for (const auto& [id, reason] : kUnreachable) EXPECT_TRUE(known.count(id)) << id << ": not a window id";
  for (const std::string& id : kNotYetToured) EXPECT_TRUE(known.count(id)) << id << ": not a window id";
}

// The tables' other chairs taken by players of the server's own, so that the far seats show
// their names and counters as a full table has them.
class WindowTourTest : public WindowTour {
 protected:
  void EditServerOptions(testserver::TestServer::Options& options) override { options.room.houseSeats = 3; }
};

TEST_F(WindowTourTest, EveryToursWindowIsReadableAsDrawn) {
  StartClient();
  ReachLobby(kLoginStops, {kDayStops.begin(), kDayStops.end() - 1}, &kDayStops.back());
  if (HasFatalFailure()) return;

  for (const Stop& stop : kLobbyStops) {
    SCOPED_TRACE(std::string(stop.window) + "[" + stop.face + "]");
    VisitChain(stop);
    BackToLobby();
  }

  // The month's calendar, for a player registered nine days ago: signed, catch-up, today's
  // and future cells before today's sign-in, then today's signed.
  {
    SCOPED_TRACE("SinInWnd");
    mServer.SnapshotSignInRules();
    const std::int64_t registered = SceneMain::Instance()->ServerTimeStamp() - 9 * 86400000LL;
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = registered;
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) {
      a.player.mRoleBaseData.lRegisterTime = registered;
    }));
    const Stop& calendar = kCalendarStop;
    VisitChain(calendar, false);
    const int today = SinInWndController::CurDay();
    const std::string cell = "SinInWnd/AniMove/Days/ScrollViewObj/ScrollView/Grid/Item" +
                             (today == 1 ? std::string() : std::to_string(today - 1));
    if (Shows(calendar.window) && ClickWhenShown(cell)) {
      Settle();
      Stop signedToday = calendar;
      signedToday.face = "signed";
      Visit(signedToday);
    } else {
      ADD_FAILURE() << "cannot sign today's cell " << cell << "; shown:" << ShownWindows();
    }
    BackToLobby();
  }

  // The day's tasks done (signed in, fish caught, draws and exchanges made): the day panel's
  // claim button shows.
  {
    SCOPED_TRACE("TaskWnd[claimable]");
    auto done = [](PlayerData& p) {
      TaskData_New& t = p.mTaskData;
      t.lDaySignin = std::max<std::int64_t>(t.lDaySignin, 100);
      t.lDayAccFish = std::max<std::int64_t>(t.lDayAccFish, 1000000);
      t.lDayAccLottery = std::max<std::int64_t>(t.lDayAccLottery, 100);
      t.iDayExchargeTimes = std::max(t.iDayExchargeTimes, 100);
    };
    done(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { done(a.player); }));
    VisitChain({"TaskWnd", "TaskWnd", "claimable", {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn"}});
    BackToLobby();
  }

  // The arena with its matches, the mini-games and the pearl room, for a player who may enter.
  GrantTheWayIn();
  Settle();
  BackToLobby();
  for (const Stop& stop : kGrantedStops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    VisitChain(stop);
    BackToLobby();
  }

  // The tables: each ground entered from the classic rooms' carousel, its windows read, then
  // left by the system menu's exit.
  const std::vector<std::string> ids = WindowIds();
  const std::set<std::string> idSet(ids.begin(), ids.end());
  for (const GroundStop& ground : kGroundStops) {
    SCOPED_TRACE(std::string("ground ") + std::to_string(ground.ground));
    if (!EnterGround(ground)) continue;
    for (const std::string& window : ShownWindowList()) {
      const std::string id = window == "ShopWnd" ? "ShopWndNew" : window;
      if (window == "BroadCastWnd" || window == "BackgroundWnd" || !idSet.count(id) || kUnreachable.count(id))
        continue;
      Visit({id, window, ground.face, {}});
    }
    for (const std::string& window : kGroundWindows)
      EXPECT_TRUE(mTouredWindows.count(window)) << window << " did not show at the table";
    ClearTableGuides();
    // The leave asks first; its own window is read once.
    if (!LeaveGround(ground.face, true)) break;
  }

  // Last, the step guides: each shows on the lobby's return once it is no longer marked seen
  // (the classic rooms opened and closed), and is followed through its steps.
  // The tables' sync may have lowered the cannon level the pearl guide asks for: granted again.
  GrantTheWayIn();
  SetGuidesSeen(false);
  for (std::size_t i = 0; i < kGuideStops.size(); ++i) {
    if (ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) {
      Settle();
      EXPECT_TRUE(CloseByItsButton("ClassicsRoomWnd")) << "the classic rooms do not close";
      Settle();
    } else {
      ADD_FAILURE() << "cannot open the classic rooms for the guides; shown:" << ShownWindows();
    }
    if (!Shows(kGuideStops[i].window))
      ADD_FAILURE() << kGuideStops[i].window << " not shown; shown:" << ShownWindows();
    FollowGuides();
  }
  for (const GuideStop& guide : kGuideStops)
    EXPECT_TRUE(mToured.count(guide.window)) << guide.window << " never showed";
  CheckFindings();
  std::string notToured;
  for (const std::string& id : kNotYetToured) notToured += " " + id;
  std::printf("Tour: %zu ids toured, %zu unreachable with a reason, %zu not yet toured:%s\nPictures in %s\n",
              mToured.size(), kUnreachable.size(), kNotYetToured.size(), notToured.c_str(), mTourDir.c_str());
}

}  // namespace
