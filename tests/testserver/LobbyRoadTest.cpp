// The client in the lobby against the test server, in-process on ephemeral ports: after the
// visitor login it opens the lobby's windows by their buttons and finds the server's data in
// them; it collects mail, chats with a second player (a second client speaking the same web
// API over loopback), makes friends, pays for goods and exchanges them, with no error popup.

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/ZR_ConstantConfig.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/FakeWebViewHost.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/QX_WebView.h"
#include "social/MailManager.h"
#include "support/EngineTest.h"
#include "testserver/TestServer.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kErrorBox = "SysMessageWnd/MessageBox";

class LobbyRoadTest : public LocalServerClientTest {
 protected:
  LobbyRoadTest() : LocalServerClientTest("fishlobbyroad") {}

  // The program's start up to the lobby after a visitor login.
  void ToLobby(bool notice = false) {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999LOBBYDEVICE");
    // The marquee layer of the broadcasts, as the program's start-up scene has it.
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    mMain = &CreateEntryObjects();
    Frames(1);
    // After the entry object has set up the message bus: the lobby's buttons reach it.
    mLobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (notice) {
      // The notice board of the login screen shows the server's document; its button closes it.
      ASSERT_TRUE(RunUntil([&] { return Shows("NoticeWndNew") && Screen("The lobby is open. Fair winds!"); }))
          << widgets::DumpTree();
      ASSERT_TRUE(Screen("Harbour notice")) << widgets::DumpTree();
      ASSERT_TRUE(Close("NoticeWndNew/AniMove/CloseBtn", "NoticeWndNew")) << widgets::DumpTree();
    }
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();
    CloseDayFirstEntryWindows();
    Settle();
  }

  // Frames of dt on the manual clock until pred holds, bounded by 20 s of real time.
  bool RunUntil(const std::function<bool()>& pred, double dt = 1.0 / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // A second of frames, with the server's answers let in.
  void Settle() {
    for (int i = 0; i < 60; ++i) {
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  bool Screen(const std::string& text) { return widgets::DumpTree().find(text) != std::string::npos; }
  // Every answer so far was a success.
  void NoErrors() {
    EXPECT_FALSE(Shows(kErrorBox)) << widgets::DumpTree();
    for (const auto& r : mServer.Web().Log()) {
      EXPECT_EQ(r.status, 200) << r.actionId;
      EXPECT_EQ(r.errorCode, 0u) << r.actionId << " " << r.data.dump();
    }
  }
  // Opens a window by a lobby button and waits for its answers; false when it never shows.
  bool Open(const std::string& button, const std::string& window) {
    if (!ClickWhenShown(button)) return false;
    if (!RunUntil([&] { return Shows(window); })) return false;
    Settle();
    return true;
  }
  bool Close(const std::string& button, const std::string& window) {
    if (!ClickWhenShown(button)) return false;
    return RunUntil([&] { return !Shows(window); });
  }
  // The player as a bound phone account of at least that VIP level, on the server and in the
  // client's copy alike (what a phone binding and purchases would have made of it).
  bool BindPhone(int vip) {
    auto bind = [vip](PlayerData& player) {
      player.mRoleBaseData.ulStateFlag |= static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor);
      player.mRoleBaseData.szPhoneNum = "09201234567";
      player.mRoleVIPData.iLevel = std::max(player.mRoleVIPData.iLevel, vip);
    };
    if (!PlayerDataGLOBAL::mPlayerData) return false;
    bind(*PlayerDataGLOBAL::mPlayerData);
    return mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                     [&](testserver::WebApi::Account& a) { bind(a.player); });
  }
  std::int64_t ServerOwned(int itemType) {
    auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(itemType);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }

  SceneMain* mMain = nullptr;
  LobbyShown* mLobby = nullptr;
};

TEST_F(LobbyRoadTest, EachWindowOfTheLobbyShowsTheServersDataAndClosesByItsButton) {
  ToLobby();
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  ASSERT_TRUE(account);
  const std::string gameID = std::to_string(account->player.mRoleBaseData.iGameID);
  struct Step {
    const char* button;
    const char* window;
    const char* close;
    std::string shows;  // a line of the screen with the server's data
  };
  const Step walk[] = {
      {"MainWnd/TopRight/AniMove/MoveObj/MailBtn", "MailWnd", "MailWnd/AniObj/CloseBtn",
       "MailWnd/SystemMailListPanel/List/ScrollView/Grid/Item2/Day"},
      {"MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd", "FriendWnd/AniMove/CloseBtn",
       "FriendWnd/Sheet1_SupperScrollView/MyGameID/Value UILabel \"" + gameID + "\""},
      {"MainWnd/CenterLeft/AniMove/MoveObj/ChatBtn", "AllChatWnd", "AllChatWnd/AniMove/CloseBtn",
       "Item/Left/Msg UILabel \"Fair winds, everyone!\""},
      {"MainWnd/DownCenter/AniMove/MoveObj/RankBtn", "RankingCollectionWnd", "RankingCollectionWnd/BackBtn",
       "RankingCollectionWnd/Gold/Value UILabel \"500,000\""},
      {"MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd", "ExchangeWnd/AniObj/CloseBtn",
       "GoodsPanel/Grid/Item/Name UILabel \"Gold x50000\""},
  };
  for (const Step& step : walk) {
    SCOPED_TRACE(step.window);
    ASSERT_TRUE(Open(step.button, step.window)) << widgets::DumpTree();
    EXPECT_TRUE(Screen(step.shows)) << widgets::DumpTree();
    EXPECT_FALSE(Shows(kErrorBox));
    ASSERT_TRUE(Close(step.close, step.window)) << widgets::DumpTree();
  }
  // The lobby's chat line is the partner's world text.
  EXPECT_TRUE(Screen("ChatInfo/Content UILabel \"Fair winds, everyone!\"")) << widgets::DumpTree();
  NoErrors();
}

// The shop with each of its sheets, the ground-entry windows of the lobby's mode buttons and
// the ground showcase of a classic card: each opens by its button and closes by its own.
TEST_F(LobbyRoadTest, TheShopSheetsAndTheGroundWindowsOpenAndCloseByTheirButtons) {
  ToLobby();
  ASSERT_TRUE(Open("MainWnd/DownLeft/AniMove/ShopBtn", "ShopWnd")) << widgets::DumpTree();
  EXPECT_TRUE(Screen("ShopWnd/GiftPanel/Item1/BuyBtn")) << widgets::DumpTree();
  const std::pair<const char*, const char*> sheets[] = {
      {"Sheet2", "ShopWnd/GoldPanel/ScrollViewObj/ScrollView/Grid/Item/Bg/Price"},
      {"Sheet3", "ShopWnd/DiamondPanel/ScrollViewObj/ScrollView/Grid/Item/Bg/Price"},
      {"Sheet4", "ShopWnd/ItemPanel/ScrollViewObj/ScrollView/Grid/Item/Bg/Price"},
      {"Sheet5", "ShopWnd/CannonPanel/ScrollViewObj/ScrollView/Grid/Item/BuyBtn"},
  };
  for (const auto& [sheet, shows] : sheets) {
    SCOPED_TRACE(sheet);
    ASSERT_TRUE(ClickWhenShown(std::string("ShopWnd/ShopTypes/") + sheet + "/SheetBtn/Normal"));
    ASSERT_TRUE(RunUntil([&] { return Screen(shows); })) << widgets::DumpTree();
  }
  ASSERT_TRUE(Close("ShopWnd/BackBtn/BackBtn", "ShopWnd")) << widgets::DumpTree();

  struct Mode {
    const char* button;
    const char* window;
    const char* shows;
  };
  const Mode modes[] = {
      {"MainWnd/CenterCenter/AniMove/ClassicModel", "ClassicsRoomWnd",
       "ClassicsRoomWnd/RoomBtns/Btn0/Cartoon1/UpPanel/JingBiPaoDengJi/SingleDesc UILabel \"Free entry\""},
      {"MainWnd/CenterCenter/AniMove/BulletField", "BulletFieldRoomWnd", "BulletFieldRoomWnd/Item1/Button"},
      {"MainWnd/CenterCenter/AniMove/SmallGame", "SmallGameRoomWnd", "SmallGameRoomWnd/Item1/Button"},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.window);
    ASSERT_TRUE(Open(m.button, m.window)) << widgets::DumpTree();
    EXPECT_TRUE(Screen(m.shows)) << widgets::DumpTree();
    if (std::string(m.window) == "ClassicsRoomWnd") {
      // The front card's rewards button acts on its press: the ground showcase of ground 1.
      ASSERT_TRUE(RunUntil([] {
        return widgets::PressAt("ClassicsRoomWnd/RoomBtns/Btn0/Cartoon1/DownPanel/Rewards/MoreBtn") ||
               Shows("GroundShowWnd");
      }));
      widgets::ReleasePointer();
      ASSERT_TRUE(RunUntil([] { return Shows("GroundShowWnd"); })) << widgets::DumpTree();
      Settle();
      EXPECT_TRUE(Screen("SpecialFishShow/ScrollView/Grid/Item/Bg0/Desc UILabel \"Golden dragon\""))
          << widgets::DumpTree();
      ASSERT_TRUE(Close("GroundShowWnd/AniMove/CloseBtn", "GroundShowWnd")) << widgets::DumpTree();
    }
    ASSERT_TRUE(Close(std::string(m.window) + "/BackBtn/BackBtn", m.window)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([] { return Shows("MainWnd/CenterCenter/AniMove/ClassicModel"); }));
    Settle();
  }
  NoErrors();
}

TEST_F(LobbyRoadTest, TheNoticeDocumentAtTheAddressATestNamesShowsOnTheLoginScreen) {
  mServer.SetNoticeURL(mServer.Url(TestServer::NOTICE_PATH));
  ToLobby(true);
  NoErrors();
}

TEST_F(LobbyRoadTest, TheMailRedPointComesWithTheFirstPollAndASystemMailIsCollectedAndBooked) {
  ToLobby();
  // The first poll comes ten seconds after the entry.
  ASSERT_TRUE(RunUntil([] { return MailManager::Instance().CheckSysMailRedPoint(); }, 0.1));
  EXPECT_TRUE(Shows("MainWnd/TopRight/AniMove/MoveObj/MailBtn/RedPoint"));
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  const std::int64_t serverGold = ServerOwned(1);
  ASSERT_TRUE(Open("MainWnd/TopRight/AniMove/MoveObj/MailBtn", "MailWnd"));
  ASSERT_TRUE(ClickWhenShown("MailWnd/SystemMailListPanel/AniObj/GetAllBtn")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) == gold + 20000; })) << widgets::DumpTree();
  // The rewards popup shows what was collected, then closes by itself.
  ASSERT_TRUE(RunUntil([] { return Shows("RewardGettedWnd/ItemPanel/Item1/Icon/ItemIcon"); }))
      << widgets::DumpTree();
  EXPECT_TRUE(Screen("ItemPanel/Item1/Icon/Num UILabel \"X20000\"")) << widgets::DumpTree();
  EXPECT_TRUE(Shows("RewardGettedWnd/Mask__"));
  ASSERT_TRUE(RunUntil([] { return !Shows("RewardGettedWnd"); })) << widgets::DumpTree();
  EXPECT_EQ(ServerOwned(1), serverGold + 20000);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerOwned(1));
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  for (const auto& mail : account->mails) {
    if (mail.emailType == 1 && mail.detail.HasAttachment) {
      EXPECT_TRUE(mail.detail.AttachmentGetted);
    }
  }
  NoErrors();
}

TEST_F(LobbyRoadTest, AnotherPlayersWorldTextReachesTheLobbyLineAndTheChatWindow) {
  ToLobby();
  // The second client: another device on the same web API.
  Reply other = Call(mServer.Port(), 4,
                     {{"Account", "999SECONDCLIENT"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(other.errorCode, 0u);
  const std::string token = other.data["Token"];
  ASSERT_EQ(
      Call(mServer.Port(), 55, {{"Content", "Ahoy from the other ship"}, {"SendType", 0}}, token).errorCode,
      0u);
  ASSERT_TRUE(RunUntil([&] { return Screen("ChatInfo/Content UILabel \"Ahoy from the other ship\""); }, 0.1))
      << widgets::DumpTree();
  ASSERT_TRUE(Open("MainWnd/CenterLeft/AniMove/MoveObj/ChatBtn", "AllChatWnd"));
  EXPECT_TRUE(Screen("Msg UILabel \"Ahoy from the other ship\"")) << widgets::DumpTree();
  NoErrors();
}

TEST_F(LobbyRoadTest, FiveMinutesInTheLobbyBringNoErrorPopup) {
  ToLobby();
  for (int i = 0; i < 3000; ++i) {
    engine::Engine::Tick(0.1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  Settle();
  EXPECT_TRUE(Shows("MainWnd"));
  NoErrors();
  // The lobby polled the server all along.
  int polls = 0;
  for (const auto& r : mServer.Web().Log())
    polls += r.actionId == static_cast<int>(EActionID::GetRedPointInfo);
  EXPECT_GT(polls, 10);
}

// What left the lobby's buttons dead in a scripted walk: a close tap that lands while the mail
// or chat window still plays its opening is dropped by the window, which stays open over the
// lobby and takes the lobby's taps. Once the opening is over the same tap closes it and the
// lobby answers again.
TEST_F(LobbyRoadTest, ACloseTapDuringTheOpeningIsDroppedAndTheLobbyAnswersOnceTheWindowCloses) {
  ToLobby();
  struct Case {
    const char* button;
    const char* window;
    const char* close;
  };
  const Case cases[] = {
      {"MainWnd/TopRight/AniMove/MoveObj/MailBtn", "MailWnd", "MailWnd/AniObj/CloseBtn"},
      {"MainWnd/CenterLeft/AniMove/MoveObj/ChatBtn", "AllChatWnd", "AllChatWnd/AniMove/CloseBtn"},
  };
  const std::string lobbyButton = "MainWnd/DownCenter/AniMove/MoveObj/FriendBtn";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(ClickWhenShown(c.button));
    ASSERT_TRUE(RunUntil([&] { return Shows(c.close); }));
    // The tap lands on the button, yet the window is not done opening.
    EXPECT_TRUE(widgets::Click(c.close));
    Settle();
    EXPECT_TRUE(Shows(c.window)) << widgets::DumpTree();
    EXPECT_FALSE(widgets::Click(lobbyButton));  // the window takes the tap
    Settle();
    EXPECT_FALSE(Shows("FriendWnd"));
    // (A tap beside the chat window closes it as well.)
    ASSERT_TRUE(RunUntil([&] { return !Shows(c.window) || (Shows(c.close) && widgets::Click(c.close)); }));
    ASSERT_TRUE(RunUntil([&] { return !Shows(c.window); })) << widgets::DumpTree();
    ASSERT_TRUE(Open(lobbyButton, "FriendWnd")) << widgets::DumpTree();
    ASSERT_TRUE(Close("FriendWnd/AniMove/CloseBtn", "FriendWnd"));
  }
  NoErrors();
}

// The ranking collection loads the special grounds' rank-reward configurations and day lists
// from the server: its first sheet shows places, not the no-data note.
TEST_F(LobbyRoadTest, TheRankingCollectionLoadsTheSpecialGroundsRankingsAndShowsTheirPlaces) {
  ToLobby();
  ASSERT_TRUE(Open("MainWnd/DownCenter/AniMove/MoveObj/RankBtn", "RankingCollectionWnd"));
  std::set<int> configs;
  std::set<std::pair<int, bool>> lists;
  for (const auto& r : mServer.Web().Log()) {
    if (r.actionId == static_cast<int>(EActionID::GetConfig)) configs.insert(r.data.value("ConfigID", 0));
    if (r.actionId == static_cast<int>(EActionID::FisheryScoreRank))
      lists.insert({r.data.value("RankType", -1), r.data.value("IsToday", false)});
  }
  // The first sheet is the colour ground's lucky score: both colour configurations, then the
  // four day lists of its two rankings.
  EXPECT_TRUE(configs.count(13) && configs.count(14)) << ::testing::PrintToString(configs);
  EXPECT_EQ(lists, (std::set<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}, {1, false}}));
  EXPECT_FALSE(Screen("NoRankData")) << widgets::DumpTree();
  // Its score sheet shows the server's leader.
  ASSERT_TRUE(ClickWhenShown("ColorItem/Btn/Small/Small2/Normal")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Screen("\"Captain Reef\""); })) << widgets::DumpTree();
  EXPECT_FALSE(Screen("NoRankData"));
  ASSERT_TRUE(Close("RankingCollectionWnd/BackBtn", "RankingCollectionWnd"));
  NoErrors();
}

TEST_F(LobbyRoadTest, AFriendFoundByGameIDApprovesTheRequestAndIsGivenAWarhead) {
  ToLobby();
  const std::string partnerName = mServer.Web().PartnerAccount();
  auto partner = mServer.Web().FindAccount(partnerName);
  ASSERT_TRUE(partner);
  const std::uint32_t partnerID = partner->player.mRoleBaseData.iGameID;
  ASSERT_TRUE(Open("MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd"));
  ASSERT_TRUE(ClickWhenShown("FriendWnd/Sheet1_SupperScrollView/AddBtn"));
  ASSERT_TRUE(RunUntil([] { return Shows("FriendSerchWnd"); }));
  Settle();
  engine::GameObject* field = widgets::FindUIObject("FriendSerchWnd/AniMove/SerchAccount_Input");
  ASSERT_NE(field, nullptr);
  widgets::UIInput* input = field->GetComponent<widgets::UIInput>();
  ASSERT_NE(input, nullptr);
  input->SetValue(std::to_string(partnerID));
  ASSERT_TRUE(ClickWhenShown("FriendSerchWnd/AniMove/SerchBtn"));
  ASSERT_TRUE(ClickWhenShown("FriendSerchWnd/AniMove/Item/AgreeBtn")) << widgets::DumpTree();
  // The partner approves at once: both lists hold the other.
  ASSERT_TRUE(RunUntil([&] {
    auto me = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    return me && me->friends.count(partnerID) > 0;
  }));
  Settle();
  if (Shows("FriendSerchWnd")) {
    ASSERT_TRUE(Close("FriendSerchWnd/AniMove/CloseBtn", "FriendSerchWnd"));
  }
  ASSERT_TRUE(Close("FriendWnd/AniMove/CloseBtn", "FriendWnd"));
  ASSERT_TRUE(Open("MainWnd/DownCenter/AniMove/MoveObj/FriendBtn", "FriendWnd"));
  ASSERT_TRUE(RunUntil([&] { return Screen("UILabel \"Marin\""); })) << widgets::DumpTree();

  // A warhead for the friend, from the row's gift button: gifts are for bound phones of the
  // VIP level the constants name.
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  ASSERT_TRUE(BindPhone(constants ? constants->GiveWarheadVIPLimit : 0));
  const std::int64_t warheads = ServerOwned(101);
  const std::int64_t theirs = [&] {
    auto p = mServer.Web().FindAccount(partnerName);
    auto it = p->player.mRoleItemPackage.drDatas.find(101);
    return it == p->player.mRoleItemPackage.drDatas.end() ? std::int64_t{0} : it->second.lItemCount;
  }();
  ASSERT_TRUE(ClickWhenShown("FriendWnd/Sheet1_SupperScrollView/ScrollView/Wrapper/Item/GiftBtn"))
      << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows("FriendGiveItemWnd"); })) << widgets::DumpTree();
  Settle();
  ASSERT_TRUE(ClickWhenShown("FriendGiveItemWnd/AniMove/SureBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("FriendGiveItemWnd/SecondSurePanel/MessageBox/BtnOk")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return ServerOwned(101) == warheads - 1; })) << widgets::DumpTree();
  auto after = mServer.Web().FindAccount(partnerName);
  EXPECT_EQ(after->player.mRoleItemPackage.drDatas[101].lItemCount, theirs + 1);
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(101) == warheads - 1; }));
  NoErrors();
}

TEST_F(LobbyRoadTest, ACostExchangeLowersTheAllowanceAndItsRecordIsListedInBothRecordSheets) {
  ToLobby();
  // Exchanges are for bound phones.
  ASSERT_TRUE(BindPhone(0));
  const int allowance = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount;
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(3);
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(Open("MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn", "ExchangeWnd"));
  ASSERT_TRUE(Screen("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/Name UILabel \"Gold x50000\""))
      << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) == gold + 50000; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), cost - 1000);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount, allowance - 1);
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  EXPECT_EQ(account->player.mRoleBaseData.iCostExchangeCount, allowance - 1);
  Settle();
  EXPECT_TRUE(
      Screen("ExchangeWnd/AniObj/ExchangeCount/Obj/Count UILabel \"" + std::to_string(allowance - 1) + "\""))
      << widgets::DumpTree();

  ASSERT_TRUE(ClickWhenShown("ExchangeWnd/AniObj/RecordBtn"));
  ASSERT_TRUE(RunUntil([] { return Shows("ExchangeRecordWnd"); }));
  const std::string name = account->player.mRoleBaseData.szNickName;
  // My records, then everyone's: the exchange is in both.
  const std::string row =
      "ExchangeRecordWnd/AniObj/SupperScrollView/ScrollView/Wrapper/Item/Name UILabel \"Gold x50000\"";
  ASSERT_TRUE(RunUntil([&] { return Screen("Sheet1Btn/Selected/Label") && Screen(row); }))
      << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("ExchangeRecordWnd/AniObj/Sheet2Btn/Normal"));
  ASSERT_TRUE(RunUntil([&] { return Screen("Sheet2Btn/Selected/Label") && Screen(row); }))
      << widgets::DumpTree();
  bool mine = false, all = false;
  for (const auto& r : mServer.Web().Log()) {
    mine |= r.actionId == static_cast<int>(EActionID::GetMallExchangeRecords);
    all |= r.actionId == static_cast<int>(EActionID::GetMallAllExchangeRecords);
  }
  EXPECT_TRUE(mine && all);
  NoErrors();
}

// --- payments ---------------------------------------------------------------------------------

constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kContinue = "PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn";
constexpr const char* kResidualGet = "CashPayResidualWnd/AniMove/GetBtn";

class LobbyPayTest : public LobbyRoadTest {
 protected:
  void SetUp() override {
    LobbyRoadTest::SetUp();
    mViews = &engine::FakeWebViewHost::Install();
    mBridge = &engine::FakeAndroidBridge::Install();
    mBridge->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity");
  }
  void Pay(ECashPay kind, int shopID, int channel) {
    mPaid.reset();
    CashPayDeal::CashPay(
        kind, shopID,
        [this](const GLOBAL::Params& p) {
          const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
          mPaid = ok && *ok;
        },
        channel);
  }
  std::vector<testserver::WebApi::Order> Orders() {
    auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    return account ? account->orders : std::vector<testserver::WebApi::Order>{};
  }
  bool OrderCount(std::size_t n) {
    return RunUntil([&] { return Orders().size() == n; });
  }

  engine::FakeWebViewHost* mViews = nullptr;
  engine::FakeAndroidBridge* mBridge = nullptr;
  std::optional<bool> mPaid;
};

TEST_F(LobbyPayTest, AGoldPurchaseMarkedPaidBeforeTheViewClosesIsBookedAndShown) {
  ToLobby();
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  Pay(ECashPay::Gold, 1, 1);
  ASSERT_TRUE(OrderCount(1));
  ASSERT_TRUE(RunUntil([] { return Shows(kPayClose); })) << widgets::DumpTree();
  const testserver::WebApi::Order order = Orders()[0];
  // The embedded view shows the order's page on the server's host.
  ASSERT_EQ(mViews->ViewCount(), 1u);
  const auto& loads = mViews->View(0).loads;
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back(), mServer.Url(TestServer::PAY_PATH) + "?token=" + order.checkToken);

  ASSERT_TRUE(mServer.Web().MarkOrderPaid(order.checkToken));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return mPaid.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*mPaid);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 100000);
  EXPECT_EQ(ServerOwned(1), gold + 100000);
  EXPECT_TRUE(Orders()[0].collected);
  Settle();
  EXPECT_TRUE(Screen("MainWnd/TopLeft/AniMove/MoveObj/Gold/Value UILabel \"600,000\""))
      << widgets::DumpTree();
  NoErrors();
}

TEST_F(LobbyPayTest, AnUnpaidPurchasePaidLaterIsCollectedThroughTheUnfinishedOrderWindow) {
  ToLobby();
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  Pay(ECashPay::Gold, 1, 1);
  ASSERT_TRUE(OrderCount(1));
  ASSERT_TRUE(ClickWhenShown(kPayClose));
  // Not paid yet: the player is asked whether to go on.
  ASSERT_TRUE(RunUntil([] { return Shows(kContinue); })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold);
  // Paid meanwhile; going on lists it as unfinished and the window collects it.
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kContinue));
  ASSERT_TRUE(ClickWhenShown(kResidualGet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) == gold + 100000; })) << widgets::DumpTree();
  EXPECT_EQ(ServerOwned(1), gold + 100000);
  EXPECT_TRUE(Orders()[0].collected);
  // Nothing but the unpaid check's answers was refused.
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId;
}

TEST_F(LobbyPayTest, AGooglePlayPurchaseThroughTheBridgeIsPaidByTheStoresTokenAndConsumed) {
  ToLobby();
  const std::int64_t diamonds = PlayerDataGLOBAL::ItemNum(2);
  Pay(ECashPay::Diamond, 1, 6);
  ASSERT_TRUE(RunUntil([&] { return mBridge->CallCount("JX_GooglePay") == 1; })) << widgets::DumpTree();
  std::string orderId;
  for (const auto& call : mBridge->Calls())
    if (call.method == "JX_GooglePay" && call.args.size() > 2)
      if (const std::string* s = std::get_if<std::string>(&call.args[2])) orderId = *s;
  ASSERT_EQ(orderId, Orders().at(0).checkToken);
  mBridge->Deliver({Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME, "JX_GooglePayResult",
                    "1|1|" + orderId + "|diamond_100|0|store-purchase-token"});
  ASSERT_TRUE(RunUntil([&] { return mPaid.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*mPaid);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), diamonds + 100);
  EXPECT_EQ(ServerOwned(2), diamonds + 100);
  EXPECT_EQ(mBridge->CallCount("JX_GooglePayConsume"), 1u);
  NoErrors();
}

}  // namespace
}  // namespace testservertest
