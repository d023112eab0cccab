#pragma once
// The profile windows' world: the login flow's world (loopback web API, bridge fake, shipped
// layouts) with a signed-in player record, the tables the windows read, and recording
// stand-ins for the windows they open that are built elsewhere (lobby, shop, VIP, month
// card, level reward, phone binding and phone check).

#include <string>
#include <vector>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FacebookShareRewardConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "lobby/MainWndController.h"
#include "player/LevelPresentationWnd.h"
#include "player/LoginFlowKit.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ShopWndNewController.h"
#include "vip/MonthCardWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/UIPointer.h"

namespace profile {

using loginflow::Calls;
using loginflow::json;

class RecMain : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("Main.RefreshBase"); }
};

class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) override {
    Calls().push_back("VIP.ShowWnd(" + std::to_string(vipLevel) + "," + std::to_string(Params.size()) + ")");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

class RecMonthCard : public MonthCardWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back("MonthCard.ShowWnd");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// A shop with no payment channel open: it opens nothing and calls back at once.
class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override {
    Calls().push_back("Shop.ShowWnd(" + std::to_string(static_cast<int>(shopType)) + ")");
    if (callback) callback(GLOBAL::Params{});
  }
};

class RecLevel : public LevelPresentationWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(std::string("LevelPresentation.ShowWnd(") + (callback ? "callback" : "null") + ")");
  }
};

class RecPhoneBlind : public PhoneBlindWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back("PhoneBlind.ShowWnd");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// The phone check with its second form (the old number's token) recorded too.
class RecPhoneCheck2 : public loginflow::RecPhoneCheck {
 public:
  using loginflow::RecPhoneCheck::ShowWnd;
  void ShowWnd(const std::string& oldPhoneToken, const std::string& phoneNum, bool phoneNumInputFlag,
               bool nextFlag, EPhoneCheckType type, GLOBAL::Callback callback) override {
    Calls().push_back("PhoneCheck.token(" + oldPhoneToken + ")");
    loginflow::RecPhoneCheck::ShowWnd(phoneNum, phoneNumInputFlag, nextFlag, type, std::move(callback));
  }
};

class ProfileTest : public loginflow::LoginFlowTest {
 protected:
  static constexpr int kChangeNickname = 8, kChangeFaceID = 1001, kChangeSignature = 1002, kShare = 2104;
  static constexpr std::int64_t kNow = 1700000000000;  // the server's clock at the start of a case

  void SetUp() override;

  // Loads the tables below (and the text table whose texts are "T<id>").
  void LoadTables();
  std::vector<ZR_PlayerLevelConfig> mLevels;
  ZR_ConstantConfig mConst;
  std::vector<ZR_FacebookShareRewardConfig> mShareRows;

  PlayerData& Record() { return *PlayerDataGLOBAL::mPlayerData; }

  // --- the screen ---
  bool Press(const std::string& path) { return widgets::Click(path); }
  engine::GameObject* Find(const std::string& path) { return widgets::FindUIObject(path); }
  widgets::UILabel* Label(const std::string& path);
  void SetInput(const std::string& path, const std::string& text);
  // The text of the tips popup in look 1 or 2 while it shows; empty otherwise.
  std::string TipOf(int type);
  // The centre notice's text while it shows.
  std::string CenterTip();
  // Opens the player info window and lets it open.
  void OpenInfo();
  // Lets opening windows and popups settle.
  void Settle();
  bool Waiting();

  RecPhoneCheck2* mCheck = nullptr;
  RecVIP* mVIP = nullptr;
  RecMonthCard* mMonthCard = nullptr;
  RecPhoneBlind* mPhoneBlind = nullptr;
};

}  // namespace profile
