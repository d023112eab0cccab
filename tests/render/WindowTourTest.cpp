// The layout tour: the client in this process against the local test server logs in as a
// visitor and opens the windows of src/windows/EWindowId.h through their real chains (the
// login screen, the day's first windows, the lobby's buttons). Each window, settled, is read
// by the layout check (render/LayoutCheck.h) and drawn into build/<dir>/tour/<Window>_<face>.png.
// Every id has a tour stop, a reason the test server cannot reach it, or stands in the list
// of ids not yet toured; an id in none of them fails the tour, naming it. The findings of the
// layouts not yet mended are listed in TourOpenFindings.txt: a finding not listed fails, as
// does a listed one that no longer shows (take it off the list).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "minigames/PearlSmallGameRoomWndController.h"
#include "net/web/WebMatchRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "render/FrameRenderer.h"
#include "render/LayoutCheck.h"
#include "room/RoomPlayPhase.h"
#include "LocalServerClientTest.h"
#include "support/EngineTest.h"
#include "tables/ZR_ConstantConfig.h"
#include "tasks/SinInWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LobbyContent.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIButton.h"
#include "widgets/UIPointer.h"

namespace {

using testserver::TestServer;
using namespace testservertest;

// A window opened from the lobby by its chain of clicks, checked in one face.
struct Stop {
  std::string id;      // its EWindowId
  std::string window;  // its root object
  std::string face;
  std::vector<const char*> chain;
};

// A ground entered from the classic rooms' carousel by its card; the windows shown at its
// table are read in the face.
struct GroundStop {
  int ground;
  const char* card;  // the carousel's card of the ground
  const char* face;
};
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

// The step guides the lobby shows once the player may enter a mini-game: each step points at
// the button its press stands for.
struct GuideStop {
  const char* window;
  const char* step1;  // under Step1
  const char* step2;  // under Step2
};
const std::vector<GuideStop> kGuideStops = {
    {"KingKongGuideWnd", "SmallGame", "Item2/Button"},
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
};

// Ids with a chain the tour does not run yet: not passing, just not toured.
const std::set<std::string> kNotYetToured = {
    "LuckyTreasureWnd",
    "ChargeActivityWnd",
    "CannonChangeWnd",
    "SysMessageWnd",
    "SystemTipsWnd",
    "NoticeWnd",
    "ShopWnd",
    "ToplistWnd",
    "EasyUpGiftWnd",
    "FishShowWnd",
    "PhoneCheckWnd",
    "NewPasswordWnd",
    "ReliefPaymentWnd",
    "DiceWnd",
    "RedEnvelopesExchangeWnd",
    "EntityExctractWnd",
    "RealCostExtractWnd",
    "LotteryWnd",
    "CostRandWnd",
    "GroundShowWnd",
    "RoomSetupWnd",
    "BoxOpenWnd",
    "RewardGettedWnd",
    "BoxTipsWnd",
    "RoomBattleTipsWnd",
    "RoleLevelUpWnd",
    "RoleInfoTipsWnd",
    "LevelPresentationWnd",
    "SourceOfCostWnd",
    "MagicHuntGroundTipsWnd",
    "MagicGoldExchangeSureWnd",
    "MermaidPlayWnd",
    "MysteriousturntableWnd",
    "MysteriousBoxWnd",
    "ColorInfoWnd",
    "RoughInfoWnd",
    "GemStoneInfoWnd",
    "GroundInfoTipsWnd",
    "GroundBoxGiftWnd",
    "LuckyScoreRandWnd",
    "GemStoneInfoTipsWnd",
    "RoughMergeWnd",
    "NoviceTaskWnd",
    "MagicGoldExchangeWnd",
    "MagicHuntInfoTipsWnd",
    "MagicHuntToplistWnd",
    "PayCancelSureWnd",
    "PearlCannonLevelUpWnd",
    "PearlExchangeWnd",
    "PearlGroundRecordWnd",
    "PearlSummonSureWnd",
    "PearlGroundGuideWnd",
    "ThirdPayTypeChooseWnd",
    "NoviceGuideWnd",
    "GroundGuideWnd",
    "FreeFireEndTipsWnd",
    "RoughToplistWnd",
    "FreeFireStartTipsWnd",
    "ColorToplistWnd",
    "NewGroundOpenWnd",
    "EnterGroundGoldLimitTipsWnd",
    "RoughPotOpenWnd",
    "InvitCodeInputWnd",
    "MagicHuntExchangeCountTipsWnd",
    "MatchTicketGetWnd",
    "CashPayResidualWnd",
    "MatchGroundWnd",
    "MatchRoundResultWnd",
    "MatchSessionResultWnd",
    "MatchWaitResultWnd",
    "MatchRemindWnd",
    "GroundFaceChooseWnd",
    "GroundFaceEffectWnd",
    "GemMazeTurnCardWnd",
    "FriendGiveItemWnd",
    "GroundChatWnd",
    "KingKongTipsWnd",
    "GroundNotOpenTipsWnd",
    "PearlSmallGameGuideWnd",
    "FestivalActivityWnd",
    "LuckyTreasureRuleWnd",
    "LuckyTreasureDetailWnd",
    "LuckyTreasureMyCodeWnd",
    "LuckyTreasureRecordWnd",
    "HeroGameRewardWnd",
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

// "rule N: path" of each finding listed as not yet mended.
std::set<std::string> OpenFindings() {
  std::set<std::string> out;
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/tests/render/TourOpenFindings.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
}

// The windows shown on the window layers.
std::vector<std::string> ShownWindowList() {
  std::vector<std::string> out;
  for (engine::GameObject* root : engine::Engine::Roots()) {
    if (!root || !root->GetActiveInHierarchy() || root->GetName().rfind("WindowLayer", 0) != 0) continue;
    for (const auto& child : root->GetChildren())
      if (child->GetActiveInHierarchy() && child->GetName() != "Camera") out.push_back(child->GetName());
  }
  return out;
}
std::string ShownWindows() {
  std::string out;
  for (const std::string& name : ShownWindowList()) out += " " + name;
  return out;
}

std::set<std::string> AllStopIds() {
  std::set<std::string> out;
  for (const auto* list : {&kLobbyStops, &kLoginStops, &kDayStops, &kGrantedStops})
    for (const Stop& s : *list) out.insert(s.id);
  out.insert(kGroundWindows.begin(), kGroundWindows.end());
  out.insert(kGroundExitStop.id);
  out.insert(kCalendarStop.id);
  for (const GuideStop& g : kGuideStops) out.insert(g.window);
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

class WindowTourTest : public LocalServerClientTest {
 protected:
  WindowTourTest() : LocalServerClientTest("fishwindowtour") {}
  void SetUp() override {
    LocalServerClientTest::SetUp();
    if (HasFatalFailure()) return;
    mTourDir = fs::path(FISH_BINARY_DIR) / "tour";
    fs::create_directories(mTourDir);
    mOptions.plainBackgrounds = layoutcheck::LoadPlainBackgrounds();
  }
  void TearDown() override {
    engine::Engine::SendApplicationQuit();
    engine::PlayerPrefs::Save();
    LocalServerClientTest::TearDown();
  }
  static bool RunUntil(const std::function<bool()>& pred, int seconds = 20) { return TickUntil(pred, seconds); }
  // Frames until the window's tweens have ended and the server's answers are in.
  void Settle() {
    int frames = 0;
    RunUntil([&] { return ++frames > 90; });
  }
  bool ClickWhenShown(const std::string& path, int seconds = 10) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); }, seconds);
  }
  // Reads the settled window, draws its picture and keeps its findings.
  void Visit(const Stop& stop) {
    mOptions.face = stop.face;
    mOptions.windows = {stop.window};
    for (const layoutcheck::Finding& f : layoutcheck::Check(mOptions)) mFindings.push_back(f);
    std::string error;
    const fs::path png = mTourDir / (std::string(stop.window) + "_" + stop.face + ".png");
    EXPECT_TRUE(render::DrawFrame().WritePng(png.string(), error)) << error;
    mToured.insert(stop.id);
    mTouredWindows.insert(stop.window);
  }
  // Closes the window by its own close or back button, as a player would: a panel of the
  // window may close first and show the window's own button next.
  bool CloseByItsButton(const std::string& window) {
    auto activeClose = [&] {
      std::string close;
      engine::GameObject* root = widgets::FindUIObject(window);
      if (!root) return close;
      root->VisitDepthFirst(false, [&](const engine::GameObject& g) {
        const std::string& n = g.GetName();
        if (close.empty() && (n == "CloseBtn" || n == "BackBtn" || n == "closebtn" || n == "Close")) {
          std::string path;
          for (const engine::GameObject* at = &g; at; at = at->GetParent()) {
            path = at->GetName() + (path.empty() ? "" : "/") + path;
            if (at == root) break;
          }
          close = path;
        }
        return close.empty();
      });
      return close;
    };
    if (activeClose().empty()) return !Shows(window);
    int frames = 0;
    return RunUntil(
        [&] {
          if (frames++ % 30 == 0)
            if (const std::string close = activeClose(); !close.empty()) widgets::Click(close);
          return !Shows(window);
        },
        5);
  }

  // The player's means raised to what the arena, the mini-games, the pearl room and the
  // grounds ask, on the server's account and the client's copy alike; and a match of each
  // kind served, its rounds running all day.
  // Whether the lobby's step guides count as seen: held back while the tour opens the rooms
  // by their buttons, let out at its end.
  static void SetGuidesSeen(bool seen) {
    const std::string user = std::to_string(PlayerDataGLOBAL::UserID());
    for (const char* format : {KingKongGuideWndController::SAVE_KINGKONG_GUIDE_KEY_FORMAT,
                               PearlSmallGameGuideWndController::SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT})
      engine::PlayerPrefs::SetInt(engine::StringFormat::Format(format, {user}), seen ? 1 : 0);
  }
  void GrantTheWayIn() {
    SetGuidesSeen(true);
    const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
    ASSERT_TRUE(c);
    const int level =
        std::max({c->MatchCannonLevelLimit, c->GemMazeCannonLevelLimit, c->KingKongCannonLevelLimit,
                  PearlSmallGameGuideWndController::MIN_CANNON_LEVEL});
    const int vip = std::max({c->PearlSmallGameVIPLimit, c->PearlSmallGameVIPLimit_GemMaze,
                              c->PearlSmallGameVIPLimit_KingKong, 1});
    const std::int64_t gold =
        10 * std::max({c->GemMazeGoldLimit, c->KingKongGoldLimit, std::int64_t{1000000}});
    const std::int64_t pearls =
        10 * std::max({c->PearlSmallGamePearlLimit, c->PearlSmallGamePearlLimit_GemMaze,
                       c->PearlSmallGamePearlLimit_KingKong, std::int64_t{1000}});
    auto grant = [&](PlayerData& p) {
      p.mRoleClassicCannonLevel.iLevel = std::max(p.mRoleClassicCannonLevel.iLevel, level);
      p.mRoleVIPData.iLevel = std::max(p.mRoleVIPData.iLevel, vip);
      for (const auto& [type, count] : {std::pair<int, std::int64_t>{1, gold}, {6, pearls}}) {
        RoleItemBase& item = p.mRoleItemPackage.drDatas[type];
        item.iItemType = type;
        item.lItemCount = std::max(item.lItemCount, count);
      }
    };
    grant(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { grant(a.player); }));
    std::vector<testserver::LobbyMatch> matches;
    for (const auto& [id, type] : {std::pair{7, EMatchType::Gold}, {8, EMatchType::GrandPrix}}) {
      testserver::LobbyMatch match;
      Match_Config& m = match.Config;
      m.MatchID = id;
      m.GroundID = 101;
      m.MatchType = type;
      m.Name = type == EMatchType::Gold ? "Gold Cup" : "Grand Prix";
      m.OpenDays = 2;
      m.StartMinuteForEveryDay = 0;
      m.CountForDay = 24;
      m.MatchHour = 1;
      m.IntervalMinutes = 0;
      m.SignLimit = 3;
      m.BulletCoin = 100;
      m.RankRewards = {{1, 1, RewardItemBase(1, 500, false)}, {2, 3, RewardItemBase(1, 100, false)}};
      match.StartDayFromToday = -1;
      matches.push_back(std::move(match));
    }
    mServer.Web().SetMatches(std::move(matches));
  }

  fs::path mTourDir;
  layoutcheck::Options mOptions;
  std::vector<layoutcheck::Finding> mFindings;
  std::set<std::string> mToured, mTouredWindows;
};

TEST_F(WindowTourTest, EveryToursWindowIsReadableAsDrawn) {
  PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999TOURDEVICE");
  // The marquee layer of the broadcasts, as the program's start-up scene has it.
  if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
    if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
  SceneMain* main = &CreateEntryObjects();
  engine::Engine::Tick(1.0 / 60);
  // After the entry object has set up the message bus: the lobby's buttons reach it.
  LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
  GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);

  // The login screen: the language window first, then the login window under it.
  ASSERT_TRUE(RunUntil([&] {
    return main->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick));
  })) << widgets::DumpTree();
  Settle();
  if (Shows(kSure)) {
    Visit(kLoginStops[0]);
    ASSERT_TRUE(ClickWhenShown(kSure));
    ASSERT_TRUE(RunUntil([] { return !Shows(kSure); }));
  }
  ASSERT_TRUE(RunUntil([] { return Shows(kQuick); }));
  Settle();
  Visit(kLoginStops[1]);
  ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();

  // The day's first windows, each read as it comes and closed by its button.
  for (int quiet = 0; quiet < 3;) {
    Settle();
    bool any = false;
    for (const Stop& stop : kDayStops) {
      if (std::string(stop.window) == "MainWnd" || !Shows(stop.window) || mToured.count(stop.id)) continue;
      any = true;
      Visit(stop);
      EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
    }
    quiet = any ? 0 : quiet + 1;
  }
  CloseDayFirstEntryWindows();
  Settle();
  Visit(kDayStops.back());

  auto visit = [&](const Stop& stop, bool close = true) {
    bool reached = true;
    for (const char* click : stop.chain) {
      reached = ClickWhenShown(click);
      if (!reached) {
        ADD_FAILURE() << stop.id << ": cannot click " << click << "; shown:" << ShownWindows();
        break;
      }
      Settle();
    }
    if (!reached) return;
    // A click may drop while the lobby still plays its return; the player clicks again.
    int frames = 0;
    if (!RunUntil(
            [&] {
              if (++frames % 120 == 0 && !stop.chain.empty() && Shows(stop.chain.back()))
                widgets::Click(stop.chain.back());
              return Shows(stop.window);
            },
            10)) {
      ADD_FAILURE() << stop.id << ": " << stop.window << " did not show; shown:" << ShownWindows();
      return;
    }
    Settle();
    Visit(stop);
    if (close)
      EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
  };
  auto closeAll = [&] {
    for (int i = 0; i < 3; ++i) {
      bool any = false;
      for (const std::string& shown : ShownWindowList())
        if (shown != "BroadCastWnd" && shown != "BackgroundWnd" && shown != "MainWnd" &&
            CloseByItsButton(shown))
          any = true;
      Settle();
      if (!any) break;
    }
  };
  // A step guide over the lobby is read at each step and followed as a player would: its
  // presses open the windows it points at, which are closed after.
  auto followGuides = [&] {
    for (const GuideStop& guide : kGuideStops) {
      if (!Shows(guide.window)) continue;
      SCOPED_TRACE(guide.window);
      const std::string root = guide.window;
      Visit({root, root, "step1", {}});
      EXPECT_TRUE(widgets::PressAt(root + "/Step1/" + guide.step1)) << root << ": step 1 takes no press";
      widgets::ReleasePointer();
      Settle();
      if (Shows(root + "/Step2")) {
        Visit({root, root, "step2", {}});
        EXPECT_TRUE(widgets::PressAt(root + "/Step2/" + guide.step2)) << root << ": step 2 takes no press";
        widgets::ReleasePointer();
        Settle();
      }
      EXPECT_FALSE(Shows(root)) << root << " still shows after its steps";
      // The guide's presses open the room and the game without sliding the lobby's buttons
      // away, and those buttons take the clicks meant for the game's back button: the
      // windows it opened are closed by their controllers.
      for (auto hide : {+[] { KingKongMainWndController::Instance().HideWnd(); },
                        +[] { PearlSmallGameRoomWndController::Instance().HideWnd(); },
                        +[] { SmallGameRoomWndController::Instance().HideWnd(); },
                        +[] { BulletFieldRoomWndController::Instance().HideWnd(); }})
        hide();
      Settle();
      closeAll();
    }
  };
  auto backToLobby = [&] {
    closeAll();
    followGuides();
  };

  for (const Stop& stop : kLobbyStops) {
    SCOPED_TRACE(std::string(stop.window) + "[" + stop.face + "]");
    visit(stop);
    // Back to the lobby: what the close brought back (a window under it) goes as well.
    backToLobby();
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
    visit(calendar, false);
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
    backToLobby();
  }

  // The arena with its matches, the mini-games and the pearl room, for a player who may enter.
  GrantTheWayIn();
  Settle();
  backToLobby();
  for (const Stop& stop : kGrantedStops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    visit(stop);
    backToLobby();
  }

  // The tables: each ground entered from the classic rooms' carousel, its windows read, then
  // left by the system menu's exit.
  const std::vector<std::string> ids = WindowIds();
  const std::set<std::string> idSet(ids.begin(), ids.end());
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  for (const GroundStop& ground : kGroundStops) {
    SCOPED_TRACE(std::string("ground ") + std::to_string(ground.ground));
    if (!ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) {
      ADD_FAILURE() << "cannot open the classic rooms; shown:" << ShownWindows();
      continue;
    }
    Settle();
    // The card's holder: a side card turns to the front at the first tap, the front one enters.
    // The carousel shows four of its cards around the one in front; while the ground's card is
    // not among them, the lowest shown card (a side one) is tapped to turn it in.
    auto holderOf = [](const std::string& card) {
      std::string holder;
      int lowest = 1 << 30;
      std::string lowestHolder;
      if (engine::GameObject* btns = widgets::FindUIObject("ClassicsRoomWnd/RoomBtns"))
        for (const auto& btn : btns->GetChildren())
          for (const auto& c : btn->GetChildren()) {
            if (!c->GetActiveInHierarchy() || c->GetName().rfind("Cartoon", 0) != 0) continue;
            if (c->GetName() == card) holder = btn->GetName();
            const int n = std::atoi(c->GetName().c_str() + 7);
            if (n < lowest) lowest = n, lowestHolder = btn->GetName();
          }
      return std::pair{holder, lowestHolder};
    };
    std::string holder;
    for (int turn = 0; turn < 6 && holder.empty(); ++turn) {
      auto [found, lowest] = holderOf(ground.card);
      holder = found;
      if (holder.empty() && !lowest.empty()) {
        widgets::Click("ClassicsRoomWnd/RoomBtns/" + lowest);
        Settle();
      }
    }
    if (holder.empty()) {
      ADD_FAILURE() << ground.card << " is on no button of the carousel";
      continue;
    }
    int frames = 0;
    if (!RunUntil(
            [&] {
              if (frames++ % 60 == 0 && Shows("ClassicsRoomWnd/RoomBtns/" + holder))
                widgets::Click("ClassicsRoomWnd/RoomBtns/" + holder);
              return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && Shows("GroundBaseWnd");
            },
            30)) {
      ADD_FAILURE() << "ground " << ground.ground << " not entered; shown:" << ShownWindows();
      continue;
    }
    // The scene's fish and the table's first guides come in.
    for (int i = 0; i < 3; ++i) Settle();
    for (const std::string& window : ShownWindowList()) {
      const std::string id = window == "ShopWnd" ? "ShopWndNew" : window;
      if (window == "BroadCastWnd" || window == "BackgroundWnd" || !idSet.count(id) || kUnreachable.count(id))
        continue;
      Visit({id, window, ground.face, {}});
    }
    for (const std::string& window : kGroundWindows)
      EXPECT_TRUE(mTouredWindows.count(window)) << window << " did not show at the table";
    // The table's first boxes are closed by their buttons, and its first guide holds the
    // screen until its target is tapped, as a player does.
    for (const std::string& window : ShownWindowList())
      if (window != "GroundBaseWnd" && window != "GroundBaseFunctionWnd" && window != "GroundGuideWnd")
        CloseByItsButton(window);
    Settle();
    for (int step = 0; step < 6 && Shows("GroundGuideWnd"); ++step) {
      std::string target;
      if (engine::GameObject* guide = widgets::FindUIObject("GroundGuideWnd"))
        guide->VisitDepthFirst(false, [&](const engine::GameObject& g) {
          const std::string& n = g.GetName();
          if (target.empty() && g.GetActiveInHierarchy() && g.GetComponent<engine::BoxCollider>() &&
              n.find("__") == std::string::npos && n.find("Mask") == std::string::npos) {
            std::string path;
            for (const engine::GameObject* at = &g; at; at = at->GetParent()) {
              path = at->GetName() + (path.empty() ? "" : "/") + path;
              if (at == guide) break;
            }
            target = path;
          }
          return target.empty();
        });
      if (target.empty()) break;
      widgets::PressAt(target);
      widgets::ReleasePointer();
      Settle();
    }
    // The leave asks first; its own window is read once.
    Stop exit = kGroundExitStop;
    exit.face = ground.face;
    bool asked = true;
    for (const char* click : exit.chain) {
      asked = ClickWhenShown(click);
      if (!asked) {
        ADD_FAILURE() << "cannot click " << click << "; shown:" << ShownWindows();
        break;
      }
      Settle();
    }
    if (!asked || !RunUntil([&] { return Shows(exit.window); }, 10)) {
      ADD_FAILURE() << "the leave did not ask; shown:" << ShownWindows();
      break;
    }
    Settle();
    Visit(exit);
    const int shown = lobby->mShown;
    ASSERT_TRUE(ClickWhenShown("GroundExitSecondSureWnd/AniMove/BtnOk"));
    ASSERT_TRUE(RunUntil(
        [&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM && lobby->mShown > shown; }, 30))
        << "the lobby did not come back; shown:" << ShownWindows();
    for (int i = 0; i < 2; ++i) Settle();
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
    followGuides();
  }
  for (const GuideStop& guide : kGuideStops)
    EXPECT_TRUE(mToured.count(guide.window)) << guide.window << " never showed";
  std::printf("%s", layoutcheck::Describe(mFindings).c_str());
  // The findings against the list of layouts not yet mended.
  const std::set<std::string> open = OpenFindings();
  std::set<std::string> seen;
  for (const layoutcheck::Finding& f : mFindings) {
    const std::string key = "rule " + std::to_string(f.rule) + ": " + f.path;
    seen.insert(key);
    EXPECT_TRUE(open.count(key)) << layoutcheck::Describe(f);
  }
  for (const std::string& key : open) {
    const std::string window = key.substr(key.find(": ") + 2, key.find('[') - key.find(": ") - 2);
    if (mTouredWindows.count(window))
      EXPECT_TRUE(seen.count(key)) << key << ": no longer found; take it off TourOpenFindings.txt";
  }
  std::string notToured;
  for (const std::string& id : kNotYetToured) notToured += " " + id;
  std::printf("Tour: %zu ids toured, %zu unreachable with a reason, %zu not yet toured:%s\nPictures in %s\n",
              mToured.size(), kUnreachable.size(), kNotYetToured.size(), notToured.c_str(), mTourDir.c_str());
}

}  // namespace
