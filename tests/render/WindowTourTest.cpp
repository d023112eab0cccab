// The layout tour: the client in this process against the local test server logs in as a
// visitor and opens the windows of src/windows/EWindowId.h through their real chains (the
// login screen, the day's first windows, the lobby's buttons). Each window, settled, is read
// by the layout check (render/LayoutCheck.h) and drawn into build/<dir>/tour/<Window>_<face>.png.
// Every id has a tour stop, a reason the test server cannot reach it, or stands in the list
// of ids not yet toured; an id in none of them fails the tour, naming it. The findings of the
// layouts not yet mended are listed in TourOpenFindings.txt: a finding not listed fails, as
// does a listed one that no longer shows (take it off the list).

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/PlayerPrefs.h"
#include "game/SceneMain.h"
#include "render/FrameRenderer.h"
#include "render/LayoutCheck.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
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
  const char* id;      // its EWindowId
  const char* window;  // its root object
  const char* face;
  std::vector<const char*> chain;
};

const std::vector<Stop> kLobbyStops = {
    {"MailWnd", "MailWnd", "main", {"MainWnd/TopRight/AniMove/MoveObj/MailBtn"}},
    {"FriendWnd", "FriendWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn"}},
    {"AllChatWnd", "AllChatWnd", "main", {"MainWnd/CenterLeft/AniMove/MoveObj/ChatBtn"}},
    {"RankingCollectionWnd", "RankingCollectionWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/RankBtn"}},
    {"ExchangeWnd", "ExchangeWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn"}},
    {"BackpackWnd", "BackpackWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn"}},
    {"TaskWnd", "TaskWnd", "main", {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn"}},
    {"TaskWnd", "TaskWnd", "sheet2", {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn", "TaskWnd/AniObj/Sheet2Btn/Normal"}},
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
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn", "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ActivityBtn"}},
    {"SetupWnd",
     "SetupWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn", "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/SetBtn"}},
    {"ReliefFundWnd",
     "ReliefFundWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/RelieffundBtn"}},
    {"ServiceCenterWnd",
     "ServiceCenterWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn", "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ServerBtn"}},
    {"RewardVideoWnd", "RewardVideoWnd", "main", {"MainWnd/CenterRight/AniMove/MoveObj/RewardVideoBtn"}},
    // Windows opened from the lobby's windows.
    {"FriendWnd", "FriendWnd", "sheet2", {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/AniMove/Sheet2/Normal"}},
    {"FriendSerchWnd", "FriendSerchWnd", "main", {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/Sheet1_SupperScrollView/AddBtn"}},
    {"FriendAddRecordWnd",
     "FriendAddRecordWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd/AniMove/Sheet2/Normal", "FriendWnd/Sheet2_SupperScrollView/RecordBtn"}},
    {"MailWnd", "MailWnd", "sheet2", {"MainWnd/TopRight/AniMove/MoveObj/MailBtn", "MailWnd/AniObj/Sheet2/Normal"}},
    {"NickNameChangeWnd", "NickNameChangeWnd", "main", {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/Left/NameEditBtn"}},
    {"SignatureChangeWnd", "SignatureChangeWnd", "main", {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/RightUp/SignatureEditBtn"}},
    {"PhoneBlindWnd", "PhoneBlindWnd", "main", {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/Left/PhoneNumBindBtn"}},
    {"ExchangeWnd",
     "ExchangeWnd",
     "sheet2",
     {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd/AniObj/Sheet2Btn/Normal"}},
    {"ExchangeRecordWnd",
     "ExchangeRecordWnd",
     "main",
     {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd/AniObj/RecordBtn"}},
    {"CashPayRecordWnd", "CashPayRecordWnd", "main", {"MainWnd/DownLeft/AniMove/ShopBtn", "ShopWnd/ChargeRecordBtn"}},
    {"ServiceCenterWnd",
     "ServiceCenterWnd",
     "sheet2",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn", "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ServerBtn",
      "ServiceCenterWnd/BasePanel/Sheet2Btn"}},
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
    "SinInWnd", "ArenaRoomWnd", "GemMazeWnd", "KingKongMainWnd", "PearlSmallGameRoomWnd", "LuckyTreasureWnd", "ChargeActivityWnd", "CannonChangeWnd", "SysMessageWnd", "SystemTipsWnd", "NoticeWnd", "ShopWnd", "ToplistWnd", "EasyUpGiftWnd", "FishShowWnd", "PhoneCheckWnd", "NewPasswordWnd", "ReliefPaymentWnd",
    "DiceWnd", "RedEnvelopesExchangeWnd", "EntityExctractWnd", "RealCostExtractWnd", "LotteryWnd", "CostRandWnd", "GroundShowWnd", "RoomSetupWnd", "BoxOpenWnd", "RewardGettedWnd", "BoxTipsWnd",
    "RoomBattleTipsWnd", "RoleLevelUpWnd", "RoleInfoTipsWnd", "LevelPresentationWnd", "SourceOfCostWnd",
    "MagicHuntGroundTipsWnd", "MagicGoldExchangeSureWnd", "MermaidPlayWnd",
    "GroundBaseWnd", "MysteriousturntableWnd", "MysteriousBoxWnd", "GroundBaseFunctionWnd", "ColorInfoWnd",
    "RoughInfoWnd", "GemStoneInfoWnd", "GroundInfoTipsWnd", "GroundBoxGiftWnd", "LuckyScoreRandWnd",
    "GemStoneInfoTipsWnd", "RoughMergeWnd", "NoviceTaskWnd", "MagicGoldExchangeWnd", "MagicHuntInfoTipsWnd",
    "MagicHuntToplistWnd", "PayCancelSureWnd", "PearlCannonLevelUpWnd", "PearlExchangeWnd", "PearlGroundRecordWnd",
    "PearlSummonSureWnd", "PearlGroundGuideWnd", "ThirdPayTypeChooseWnd", "NoviceGuideWnd", "GroundGuideWnd",
    "FreeFireEndTipsWnd", "RoughToplistWnd", "FreeFireStartTipsWnd", "ColorToplistWnd", "GroundExitSecondSureWnd",
    "NewGroundOpenWnd", "EnterGroundGoldLimitTipsWnd", "RoughPotOpenWnd", "InvitCodeInputWnd",
    "MagicHuntExchangeCountTipsWnd", "MatchTicketGetWnd", "CashPayResidualWnd", "MatchGoldRoomWnd",
    "MatchRecordWnd", "MatchRuleWnd", "MatchRankWnd", "MatchGrandPrixRoomWnd", "MatchGroundWnd",
    "MatchRoundResultWnd", "MatchSessionResultWnd", "MatchWaitResultWnd", "MatchRemindWnd", "GroundFaceChooseWnd", "GroundFaceEffectWnd", "GemMazeRecordWnd", "GemMazeRuleWnd",
    "GemMazeTurnCardWnd", "FriendGiveItemWnd", "GroundChatWnd",
    "KingKongTipsWnd", "KingKongGuideWnd", "GroundNotOpenTipsWnd", 
    "PearlSmallGameGuideWnd", "FestivalActivityWnd", "LuckyTreasureRuleWnd", "LuckyTreasureDetailWnd",
    "LuckyTreasureMyCodeWnd", "LuckyTreasureRecordWnd", "HeroGameRewardWnd",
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
  for (const auto* list : {&kLobbyStops, &kLoginStops, &kDayStops})
    for (const Stop& s : *list) out.insert(s.id);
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

class WindowTourTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir("fishwindowtour");
    ASSERT_FALSE(mRoot.empty());
    std::string error;
    ASSERT_TRUE(mServer.Start(LocalServerOptions(), error)) << error;
    mServer.RunInBackground();
    mTourDir = fs::path(FISH_BINARY_DIR) / "tour";
    fs::create_directories(mTourDir);
    mOptions.plainBackgrounds = layoutcheck::LoadPlainBackgrounds();
  }
  void TearDown() override {
    engine::Engine::SendApplicationQuit();
    engine::PlayerPrefs::Save();
    ResetClientDevice();
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }
  bool RunUntil(const std::function<bool()>& pred, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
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

  fs::path mRoot, mTourDir;
  TestServer mServer;
  layoutcheck::Options mOptions;
  std::vector<layoutcheck::Finding> mFindings;
  std::set<std::string> mToured;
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
  ASSERT_TRUE(RunUntil([&] { return main->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick)); }))
      << widgets::DumpTree();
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

  auto visit = [&](const Stop& stop) {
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
    EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
  };
  for (const Stop& stop : kLobbyStops) {
    SCOPED_TRACE(std::string(stop.window) + "[" + stop.face + "]");
    visit(stop);
    // Back to the lobby: what the close brought back (a window under it) goes as well.
    for (int i = 0; i < 3; ++i) {
      bool any = false;
      for (const std::string& shown : ShownWindowList())
        if (shown != "BroadCastWnd" && shown != "BackgroundWnd" && shown != "MainWnd") {
          any = true;
          CloseByItsButton(shown);
        }
      if (!any) break;
      Settle();
    }
  }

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
    bool toured = false;
    for (const auto* list : {&kLobbyStops, &kLoginStops, &kDayStops})
      for (const Stop& s : *list) toured = toured || (window == s.window && mToured.count(s.id));
    if (toured) EXPECT_TRUE(seen.count(key)) << key << ": no longer found; take it off TourOpenFindings.txt";
  }
  std::string notToured;
  for (const std::string& id : kNotYetToured) notToured += " " + id;
  std::printf("Tour: %zu ids toured, %zu unreachable with a reason, %zu not yet toured:%s\nPictures in %s\n",
              mToured.size(), kUnreachable.size(), kNotYetToured.size(), notToured.c_str(), mTourDir.c_str());
}

}  // namespace
