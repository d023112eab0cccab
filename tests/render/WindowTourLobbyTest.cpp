// The layout tour of the login screen's account windows and of the lobby's shop, payment,
// raffle, activity and friend windows: each opened through the player's own clicks against the
// local test server, settled, read by the layout check and drawn into build/<dir>/tour/.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"
#include "engine/FakeWebViewHost.h"
#include "ranking/ToplistWndController.h"
#include "widgets/UIInput.h"

namespace {

using namespace windowtour;

// The login screen's windows, and the lobby's.
const windowtour::Registered kLoginIds{"NoticeWnd", "PhoneCheckWnd", "NewPasswordWnd", "InvitCodeInputWnd",
                                       "SystemTipsWnd"};
const windowtour::Registered kIds{
    "SysMessageWnd",          "ShopWnd",
    "ReliefPaymentWnd",       "LuckyTreasureWnd",
    "LuckyTreasureRuleWnd",   "LuckyTreasureDetailWnd",
    "LuckyTreasureMyCodeWnd", "LuckyTreasureRecordWnd",
    "ChargeActivityWnd",      "FestivalActivityWnd",
    "ThirdPayTypeChooseWnd",  "PayCancelSureWnd",
    "CashPayResidualWnd",     "ToplistWnd",
    "FriendGiveItemWnd",      "RedEnvelopesExchangeWnd",
    "EasyUpGiftWnd",          "EntityExctractWnd",
    "RealCostExtractWnd",
};

constexpr const char* kLobbyDevice = "999TOURLOBBYDEVICE";

// The lobby's windows a visitor opens by the lobby's buttons, each closed by its own button.
const std::vector<Stop> kVisitorStops = {
    // The arena asks a cannon level the new player lacks: the message box says so.
    {"SysMessageWnd", "SysMessageWnd", "arena_locked", {"MainWnd/CenterCenter/AniMove/ArenaModel"}},
    // The shop's layout, opened on its gold and diamond sheets by the counters' add buttons.
    {"ShopWnd", "ShopWnd", "gold", {"MainWnd/TopLeft/AniMove/MoveObj/Gold/AddBtn"}},
    {"ShopWnd", "ShopWnd", "diamond", {"MainWnd/TopLeft/AniMove/MoveObj/Diamond/AddBtn"}},
    {"ShopWnd",
     "ShopWnd",
     "items",
     {"MainWnd/TopLeft/AniMove/MoveObj/Diamond/AddBtn", "ShopWnd/ShopTypes/Sheet4/SheetBtn/Normal"}},
    {"LuckyTreasureWnd",
     "LuckyTreasureWnd",
     "main",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn"}},
    {"LuckyTreasureRuleWnd",
     "LuckyTreasureRuleWnd",
     "main",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn", "LuckyTreasureWnd/AniMove/RuleBtn"}},
    {"LuckyTreasureRecordWnd",
     "LuckyTreasureRecordWnd",
     "main",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn", "LuckyTreasureWnd/AniMove/RecordBtn"}},
    {"LuckyTreasureRecordWnd",
     "LuckyTreasureRecordWnd",
     "sheet2",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn", "LuckyTreasureWnd/AniMove/RecordBtn",
      "LuckyTreasureRecordWnd/AniMove/Sheet2/Sheet2Btn/Normal"}},
    {"LuckyTreasureDetailWnd",
     "LuckyTreasureDetailWnd",
     "main",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn",
      "LuckyTreasureWnd/AniMove/SupperScrollView/ScrollView/Item"}},
    {"LuckyTreasureDetailWnd",
     "LuckyTreasureDetailWnd",
     "sheet2",
     {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn",
      "LuckyTreasureWnd/AniMove/SupperScrollView/ScrollView/Item",
      "LuckyTreasureDetailWnd/Sheet2Btn/Normal"}},
    {"ChargeActivityWnd", "ChargeActivityWnd", "main", {"MainWnd/CenterRight/AniMove/MoveObj/ActivitysBtn"}},
    {"ChargeActivityWnd",
     "ChargeActivityWnd",
     "sheet2",
     {"MainWnd/CenterRight/AniMove/MoveObj/ActivitysBtn",
      "ChargeActivityWnd/AniMove/Sheet2/Sheet2Btn/Normal"}},
    // The main tasks' red-envelope exchange.
    {"RedEnvelopesExchangeWnd",
     "RedEnvelopesExchangeWnd",
     "main",
     {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn", "TaskWnd/AniObj/Sheet2Btn/Normal",
      "TaskWnd/AniObj/MainTaskPanel/Left/GetBtn"}},
    // The relief fund as the player whose gold has run out meets it.
    {"ReliefPaymentWnd",
     "ReliefFundWnd",
     "payment",
     {"MainWnd/DownCenter/AniMove/MoveObj/MoreBtn",
      "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/RelieffundBtn"}},
};

class WindowTourLobby : public WindowTour {
 protected:
  // Types the text into the input as a player does: a tap on it, then the keys.
  bool Type(const std::string& path, const std::string& text) {
    if (!ClickWhenShown(path)) return false;
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UIInput* input = go ? go->GetComponent<widgets::UIInput>() : nullptr;
    if (!input) return false;
    input->Insert(text);
    return true;
  }
  // The day's first windows, which come one after another as each is closed: each closed by
  // its button until none has come for a while.
  void CloseDayWindows() {
    for (int quiet = 0; quiet < 3;) {
      bool any = false;
      for (const char* close :
           {"ChargeActivityWnd/AniMove/CloseBtn/CloseBtn", "SignIn7DayWnd/AniObj/CloseBtn",
            "MonthCardWnd/AniObj/CloseBtn", "ChargeGiftNewWnd/AniMove/Type1/CloseBtn",
            "ChargeGiftNewWnd/AniMove/Type2/CloseBtn", "ChargeGiftNewWnd/AniMove/Type3/CloseBtn"})
        if (Shows(close)) any = widgets::Click(close) || any;
      Settle();
      quiet = any ? 0 : quiet + 1;
    }
  }
  // Presses and releases on the object, as a finger does; true when the press reached it.
  static bool ClickObject(engine::GameObject& go) {
    const std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(go);
    if (!at || widgets::UIPointer::HitTest(*at) != &go) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  // Opens the classic rooms and taps the ground's card on the carousel until `until` shows: a
  // side card turns to the front at its first tap, the front one is chosen. False, with a
  // failure, when it did not show.
  bool ChooseClassicGround(const std::string& card, const std::string& until) {
    if (!ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) {
      ADD_FAILURE() << "cannot open the classic rooms; shown:" << ShownWindows();
      return false;
    }
    Settle();
    for (int tap = 0; tap < 8 && !Shows(until); ++tap) {
      const std::string tapped = CarouselTap(card);
      if (tapped.empty()) break;
      widgets::Click("ClassicsRoomWnd/RoomBtns/" + tapped);
      Settle();
    }
    if (!Shows(until)) ADD_FAILURE() << card << " did not bring " << until << "; shown:" << ShownWindows();
    return Shows(until);
  }
  // Reads the window once it shows; false, with a failure, when it does not.
  bool VisitWhenShown(const Stop& stop, int seconds = 10) {
    if (!RunUntil([&] { return Shows(stop.window); }, seconds)) {
      ADD_FAILURE() << stop.id << ": " << stop.window << " did not show; shown:" << ShownWindows();
      return false;
    }
    Settle();
    Visit(stop);
    return true;
  }
};

// The login screen: the notice board as the screen opens, the phone check and the new password
// of a forgotten password, and the invitation code a new account is asked for, with the tip a
// refused code brings.
TEST_F(WindowTourLobby, LoginScreenAccountWindows) {
  mServer.SetNoticeURL(mServer.Url(testserver::TestServer::NOTICE_PATH));
  mServer.SetInviteType(1);
  StartClient("999TOURLOGINDEVICE");
  ASSERT_TRUE(RunUntil([&] {
    return mMain->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick));
  })) << widgets::DumpTree();
  // The notice board comes over the login screen as it opens.
  if (VisitWhenShown({"NoticeWnd", "NoticeWndNew", "main", {}})) {
    EXPECT_TRUE(CloseByItsButton("NoticeWndNew")) << "NoticeWndNew has no close button that closes it";
  }
  Settle();
  if (Shows(kSure)) {
    ASSERT_TRUE(ClickWhenShown(kSure)) << ShownWindows();
    ASSERT_TRUE(RunUntil([] { return !Shows(kSure); }));
  }

  // A forgotten password: the phone check, then the new password once the code is right.
  ASSERT_TRUE(ClickWhenShown("LoginWnd/BasePanel/NormalLoginBtn/NormalLoginBtn")) << ShownWindows();
  Settle();
  ASSERT_TRUE(ClickWhenShown("LoginWnd/NormalLoginPanel/AniMove/ForgetPWBtn")) << ShownWindows();
  if (VisitWhenShown({"PhoneCheckWnd", "PhoneCheckWnd", "password", {}})) {
    EXPECT_TRUE(Type("PhoneCheckWnd/AniObj/InfosInput/PhoneNum_Input", "09201234567"));
    EXPECT_TRUE(ClickWhenShown("PhoneCheckWnd/AniObj/InfosInput/GetSMSCodeBtn"));
    Settle();
    Visit({"PhoneCheckWnd", "PhoneCheckWnd", "code_sent", {}});
    EXPECT_TRUE(Type("PhoneCheckWnd/AniObj/InfosInput/SMSCode_Input", "123456"));
    EXPECT_TRUE(ClickWhenShown("PhoneCheckWnd/AniObj/NextBtn/NextBtn"));
    if (VisitWhenShown({"NewPasswordWnd", "NewPasswordWnd", "main", {}})) {
      EXPECT_TRUE(CloseByItsButton("NewPasswordWnd")) << "NewPasswordWnd has no close button that closes it";
    }
  }
  Settle();
  CloseByItsButton("LoginWnd/NormalLoginPanel");
  Settle();

  // A new visitor's account is not invited: the code window, and a refused code's tip.
  ASSERT_TRUE(ClickWhenShown(kQuick)) << ShownWindows();
  if (VisitWhenShown({"InvitCodeInputWnd", "InvitCodeInputWnd", "main", {}})) {
    EXPECT_TRUE(Type("InvitCodeInputWnd/AniObj/CodeInput", "87654321"));
    EXPECT_TRUE(ClickWhenShown("InvitCodeInputWnd/AniObj/NextBtn/NextBtn"));
    VisitWhenShown({"SystemTipsWnd", "SystemTipsWnd", "refused_code", {}});
    // The account invited after all (as by another device's code): the next login goes in.
    ASSERT_TRUE(mServer.Web().EditAccount("999TOURLOGINDEVICE",
                                          [](testserver::WebApi::Account& a) { a.invited = true; }));
    EXPECT_TRUE(CloseByItsButton("InvitCodeInputWnd"))
        << "InvitCodeInputWnd has no close button that closes it";
  }
  Settle();
  ReachLobby();
  if (HasFatalFailure()) return;
  ExpectToured(kLoginIds);
  CheckFindings();
}

// The lobby's shop, raffle, activity and payment windows, and the friend gift of a player who has
// bound a phone.
TEST_F(WindowTourLobby, LobbyShopPaymentRaffleAndActivityWindows) {
  mServer.Web().TurnActivitiesOn();
  engine::FakeWebViewHost& webViews = engine::FakeWebViewHost::Install();
  StartClient(kLobbyDevice);
  // The day's first windows, the charge activities among them; the festival's gift comes as
  // the lobby shows and is taken by its button.
  ReachLobby({}, {{"ChargeActivityWnd", "ChargeActivityWnd", "day", {}}});
  if (HasFatalFailure()) return;
  CloseDayWindows();
  if (VisitWhenShown({"FestivalActivityWnd", "FestivalActivityWnd", "main", {}})) {
    // The gift opens at a tap once it has landed, shows its reward, and closes at the next.
    int frames = 0;
    if (RunUntil(
            [&] {
              if (frames++ % 30 == 0 && Shows("FestivalActivityWnd/GetBtn"))
                widgets::Click("FestivalActivityWnd/GetBtn");
              return Shows("FestivalActivityWnd/RewardPanel");
            },
            8)) {
      Settle();
      Visit({"FestivalActivityWnd", "FestivalActivityWnd", "reward", {}});
    } else {
      ADD_FAILURE() << "the festival's gift does not open; shown:" << ShownWindows();
    }
    EXPECT_TRUE(RunUntil(
        [&] {
          if (frames++ % 30 == 0 && Shows("FestivalActivityWnd/FBShareBtn"))
            widgets::Click("FestivalActivityWnd/FBShareBtn");
          return !Shows("FestivalActivityWnd");
        },
        8))
        << "the festival's gift does not close";
  }
  CloseDayWindows();

  for (const Stop& stop : kVisitorStops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    if (stop.id == "ReliefPaymentWnd") {
      // The gold run out, on the server's account and the client's copy alike.
      for (PlayerData* p : {PlayerDataGLOBAL::mPlayerData.get()})
        p->mRoleItemPackage.drDatas[1].lItemCount = 0;
      ASSERT_TRUE(mServer.Web().EditAccount(kLobbyDevice, [](testserver::WebApi::Account& a) {
        a.player.mRoleItemPackage.drDatas[1].lItemCount = 0;
      }));
    }
    VisitChain(stop);
    BackToLobby();
  }

  // A classic ground the player's cannon has not opened yet, chosen on the carousel: the
  // easy-upgrade gift that opens it.
  {
    SCOPED_TRACE("EasyUpGiftWnd");
    if (ChooseClassicGround("Cartoon2", "EasyUpGiftNewWnd") &&
        VisitWhenShown({"EasyUpGiftWnd", "EasyUpGiftNewWnd", "main", {}})) {
      EXPECT_TRUE(CloseByItsButton("EasyUpGiftNewWnd")) << "EasyUpGiftNewWnd does not close";
    }
    BackToLobby();
  }

  // The codes the player bought in a treasure: one bought in its detail window first.
  {
    SCOPED_TRACE("LuckyTreasureMyCodeWnd");
    const Stop detail = {"LuckyTreasureDetailWnd",
                         "LuckyTreasureDetailWnd",
                         "before_buy",
                         {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn",
                          "LuckyTreasureWnd/AniMove/SupperScrollView/ScrollView/Item"}};
    if (VisitChain(detail, false) && ClickWhenShown("LuckyTreasureDetailWnd/AniObj/Sheet1Panel/BuyBtn")) {
      Settle();
      if (Shows("SysMessageWnd/MessageBox/NormalMsg1/BtnOk")) {
        Visit({"SysMessageWnd", "SysMessageWnd", "treasure_buy", {}});
        ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk");
        Settle();
      }
      const Stop myCodes = {"LuckyTreasureMyCodeWnd",
                            "LuckyTreasureMyCodeWnd",
                            "main",
                            {"LuckyTreasureDetailWnd/AniObj/Sheet1Panel/BuyedInfoBtn"}};
      VisitChain(myCodes);
      BackToLobby();
      // The player's records now hold the period of the code bought.
      const Stop records = {
          "LuckyTreasureRecordWnd",
          "LuckyTreasureRecordWnd",
          "bought",
          {"MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn", "LuckyTreasureWnd/AniMove/RecordBtn"}};
      VisitChain(records);
    }
    BackToLobby();
  }

  // A cash order given up: the month card's buy asks the channel, the payment page is closed
  // unpaid, the player is asked whether to give up; the order paid meanwhile is then offered
  // among the unfinished ones.
  {
    SCOPED_TRACE("payment");
    const Stop choose = {"ThirdPayTypeChooseWnd",
                         "ThirdPayTypeChooseWnd",
                         "main",
                         {"MainWnd/TopRight/AniMove/MoveObj/NoblegiftbagBtn", "MonthCardWnd/AniObj/BuyBtn"}};
    if (VisitChain(choose, false)) {
      const std::size_t views = webViews.ViewCount();
      EXPECT_TRUE(ClickWhenShown("ThirdPayTypeChooseWnd/AniMove/WavePay"));
      Settle();
      Visit({"ThirdPayTypeChooseWnd", "ThirdPayTypeChooseWnd", "chosen", {}});
      EXPECT_TRUE(ClickWhenShown("ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn"));
      Settle();
      if (RunUntil([&] { return webViews.ViewCount() > views; }, 10)) {
        webViews.AskToClose(webViews.ViewCount() - 1);
        if (VisitWhenShown({"PayCancelSureWnd", "PayCancelSureWnd", "main", {}})) {
          std::string token;
          if (auto account = mServer.Web().FindAccount(kLobbyDevice); account && !account->orders.empty())
            token = account->orders.back().checkToken;
          EXPECT_TRUE(mServer.Web().MarkOrderPaid(token)) << "no order was made";
          EXPECT_TRUE(ClickWhenShown("PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn"));
          if (VisitWhenShown({"CashPayResidualWnd", "CashPayResidualWnd", "main", {}})) {
            // Collected: the row marked, the rewards shown over it.
            if (ClickWhenShown("CashPayResidualWnd/AniMove/GetBtn")) {
              Settle();
              Visit({"CashPayResidualWnd", "CashPayResidualWnd", "collected", {}});
            }
            CloseAll();
            EXPECT_TRUE(CloseByItsButton("CashPayResidualWnd")) << "CashPayResidualWnd does not close";
          }
        }
      } else {
        ADD_FAILURE() << "no payment page opened; shown:" << ShownWindows();
      }
    }
    BackToLobby();
  }

  // The warhead and treasure top list: no part of the client opens it (its open has no
  // caller), so it is opened by its controller, on both sheets.
  {
    SCOPED_TRACE("ToplistWnd");
    ToplistWndController::Instance().ShowWnd(EToplistType::Warhead, nullptr);
    VisitWhenShown({"ToplistWnd", "ToplistWnd", "warhead", {}});
    if (ClickWhenShown("ToplistWnd/AniObj/Sheet2/Normal")) {
      Settle();
      Visit({"ToplistWnd", "ToplistWnd", "treasure", {}});
    }
    EXPECT_TRUE(CloseByItsButton("ToplistWnd")) << "ToplistWnd does not close";
    BackToLobby();
  }

  // A player who has bound a phone and reached the VIP level gifts need: a row of the
  // backpack given to a friend.
  {
    SCOPED_TRACE("FriendGiveItemWnd");
    const int vip = ZR_ConstantConfigManager::Instance().Const()->GiveWarheadVIPLimit;
    auto bind = [&](PlayerData& p) {
      p.mRoleBaseData.ulStateFlag |= static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor);
      p.mRoleBaseData.szPhoneNum = "09912345678";
      p.mRoleVIPData.iLevel = std::max(p.mRoleVIPData.iLevel, vip);
    };
    bind(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(
        mServer.Web().EditAccount(kLobbyDevice, [&](testserver::WebApi::Account& a) { bind(a.player); }));
    // The rows are tapped in turn until one the player may give (a warhead) is chosen.
    constexpr const char* kGive = "BackpackWnd/UpLeft/ItemPanel/Tips/GiveBtn";
    if (ClickWhenShown("MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn")) {
      Settle();
      const std::string grid = "BackpackWnd/UpLeft/ItemPanel/ScrollViewObj/ScrollView/Grid/Item";
      for (int row = 0; row < 12 && !Shows(kGive); ++row) {
        if (!widgets::Click(grid + (row == 0 ? std::string() : std::to_string(row)))) break;
        Settle();
      }
    }
    const Stop give = {"FriendGiveItemWnd", "FriendGiveItemWnd", "main", {kGive}};
    if (VisitChain(give, false)) {
      // The next warhead picked on the strip and back, then a game id typed: the give asks to
      // be sure.
      if (ClickWhenShown("FriendGiveItemWnd/AniMove/NextBtn")) {
        Settle();
        Visit({"FriendGiveItemWnd", "FriendGiveItemWnd", "next", {}});
        // Back to the warhead the player holds.
        EXPECT_TRUE(ClickWhenShown("FriendGiveItemWnd/AniMove/FontBtn"));
        Settle();
      }
      std::uint32_t partner = 1;
      if (auto account = mServer.Web().FindAccount(mServer.Web().PartnerAccount()))
        partner = account->player.mRoleBaseData.iGameID;
      EXPECT_TRUE(Type("FriendGiveItemWnd/AniMove/AccountID_Input", std::to_string(partner)));
      EXPECT_TRUE(ClickWhenShown("FriendGiveItemWnd/AniMove/SureBtn"));
      if (RunUntil([] { return Shows("FriendGiveItemWnd/SecondSurePanel"); }, 5)) {
        Settle();
        Visit({"FriendGiveItemWnd", "FriendGiveItemWnd", "sure", {}});
        EXPECT_TRUE(ClickWhenShown("FriendGiveItemWnd/SecondSurePanel/MessageBox/Cancel"));
        Settle();
      } else {
        ADD_FAILURE() << "the give does not ask to be sure; shown:" << ShownWindows();
      }
      EXPECT_TRUE(CloseByItsButton("FriendGiveItemWnd")) << "FriendGiveItemWnd does not close";
    }
    BackToLobby();

    // The red envelopes changed into phone credit ask for the number to top up.
    const Stop credit = {"RealCostExtractWnd",
                         "RealCostExtractWnd",
                         "main",
                         {"MainWnd/CenterRight/AniMove/MoveObj/TaskBtn", "TaskWnd/AniObj/Sheet2Btn/Normal",
                          "TaskWnd/AniObj/MainTaskPanel/Left/GetBtn",
                          "RedEnvelopesExchangeWnd/ScrollViewObj/ScrollView/Grid/Item1/ExchangeBtn"}};
    VisitChain(credit);
    BackToLobby();

    // The exchange of a physical good asks where to send it: its row, on the first sheet, is
    // the one showing the goods' icon (the rows share their template's name).
    if (ClickWhenShown("MainWnd/DownCenter/AniMove/MoveObj/ExchangeBtn")) {
      Settle();
      engine::GameObject* button = nullptr;
      if (engine::GameObject* grid = widgets::FindUIObject("ExchangeWnd/AniObj/GoodsPanel/Grid"))
        for (const auto& row : grid->GetChildren()) {
          engine::GameObject* icon = row->FindChild("EntityIcon");
          if (row->GetActiveInHierarchy() && icon && icon->GetActiveInHierarchy())
            button = row->FindChild("ExchangeBtn");
        }
      if (button && ClickObject(*button))
        VisitWhenShown({"EntityExctractWnd", "EntityExctractWnd", "main", {}});
      else
        ADD_FAILURE() << "no row of a physical good to exchange; shown:" << ShownWindows();
    }
    BackToLobby();
  }

  ExpectToured(kIds);
  CheckFindings();
}

}  // namespace
