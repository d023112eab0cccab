#pragma once
// The in-room function window's controller: shows and hides the window with the room, pushes
// fresh numbers into its panels, answers its buttons' commands and runs the requests they
// start (boss and pirate-ship summons, the classic cannon unlock).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/web/RewardItemBase.h"
#include "roomui/GroundBaseFunctionWnd.h"

class GroundBaseFunctionWndController : public ZR_Singleton<GroundBaseFunctionWndController>, public IMessageHandler {
 public:
  static constexpr const char* SAVEKEY_HAIDAOCHUAN_SELECTED = "SAVEKEY_HAIDAOCHUAN_SELECTED";
  static constexpr std::int64_t MY_COST_MAX = 3000;
  static constexpr float WAITING_TIMEOUT = 100;
  static constexpr float CENTER_TIPS_SECONDS = 2;
  static constexpr int TIPS_TYPE_SMALL = 1;
  static constexpr int TEXT_ITEM_SHORT = 3001;
  static constexpr int TEXT_SUMMON_COOLING = 3211;
  static constexpr int TEXT_SUMMON_NOT_SENT = 3225;
  static constexpr int TEXT_PEARL_SUMMON_FAILED = 3226;
  static constexpr int TEXT_SUMMON_CARD_SHORT = 3231;
  // The ship is being summoned, please wait.
  static constexpr const char* TEXT_SHIP_BUSY = "ဓားျပသေဘၤာကိုဆင့္ေခၚေနတုန္း, ေစာင့္ဆိုင္းေပးပါ！";

  GroundBaseFunctionWndController();

  void HandleMessage(Message* msg) override;

  // --- the stay on a ground ---
  virtual void ShowWnd(int groundType);
  virtual void GroundStart();
  virtual void HideWnd();
  bool IsShow() const;

  // --- pushes ---
  virtual void RefreshCannonLevelUpInfo();
  // While the window is shown: the lottery kill count and cumulative amount of the player.
  virtual void RefreshLotteryInfo();
  // The own warhead counts.
  virtual void RefreshBulletInfo();
  virtual void RefreshColorSummonInfo();
  virtual void RefreshColorSummonInfo_A();
  virtual void RefreshMyCostInfo();
  // The novice task panel shows the task counters again.
  virtual void RefreshNoviceTaskInfo();
  virtual void RefreshColorInfo(std::int64_t color1, std::int64_t color2, std::int64_t color3, std::int64_t color4,
                        std::int64_t color5);
  virtual void RefreshColorInfo_A(std::int64_t color1, std::int64_t color2, std::int64_t color3, std::int64_t color4,
                          std::int64_t color5);
  // Without counts: the counts of the previous push again.
  void RefreshRoughInfo();
  virtual void RefreshRoughInfo(std::int64_t rough1, std::int64_t rough2, std::int64_t rough3);
  virtual void RefreshRoughInfoJackpot(std::int64_t jackpot, std::int64_t time, bool moveFlag);
  void RefreshGemStoneInfo(int selectedID);
  virtual void RefreshGemStoneInfo2(std::int64_t haveNum);
  virtual void RefreshMagicHuntInfo(std::int64_t magicGoldNum);
  void RefreshPearlExchangeInfo();
  void RefreshPearlBossCountDownInfo(float time, std::uint32_t fishServerID);
  // The auto-fire panel shows the flag.
  virtual void RefreshAutoInfo(bool flag);
  // The charge-gift entry of the function bar after a purchase.
  virtual void RefreshChargeGiftInfo();
  // Recomputes and shows the function bar's red points while it is shown.
  virtual void RefreshRedPoint();
  // The cannon-level box tips of the level; level 0 (no tips row) closes them.
  virtual void ShowBoxTipsInfo(int cannonLevel);
  // An item dropped in the room: the red points again.
  virtual void DropItem(const CMD_S_DropItem& /*data*/) { RefreshRedPoint(); }
  // The fish of the room changed (some removed, a group created): the summon panels recount.
  virtual void FishChange();
  // A fish was created: the window checks whether the summonable boss came in.
  virtual void PearlBossIn(int fishID, std::uint32_t serverID);

  // --- commands ---
  void OnAutoInfoBtn(int arg1);
  void OnNoviceTaskInfo(int arg1);
  void OnColorSummonInfo(int arg1);
  void OnColorSummonInfo_A(int arg1);
  void OnPearlSummonInfo(int arg1);
  void OnPearlSummonInfoCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void OnColorSummonInfoSuccess(bool success);
  void OnColorSummonInfoSuccess_A(bool success);
  void OnPearlSummonInfoSuccess(bool success);
  void OnGemStoneSummon();
  virtual void OnCannonLevelUpInfoBtn(int arg1);
  void OnCannonLevelUpInfoUnLockCallback(const GLOBAL::Params& Params);
  void ShowCannonLevelUpRewardCallback(const GLOBAL::Params& Params);

  // The novice task's text for its condition.
  static std::string NoviceContent(int conditionType, std::int64_t curPross, std::int64_t targetPross);
  // The same text written into out, reusing its room.
  static void NoviceContentInto(std::string& out, int conditionType, std::int64_t curPross, std::int64_t targetPross);

  GroundBaseFunctionWnd* mWindow = nullptr;
  GroundBaseFunctionWndUpdateMsg mMsg;
  int mEGroundType = 0;
  int mBossSummonFishID = 0;
  std::uint32_t mBossSummonFishServerID = 0;
  int mBossSummonCDTime = 0;
  std::int64_t mBossSummonTime = 0;
  static inline int mGemStoneInfoSelectedID = 1;

 private:
  // The web action of the unlock and the level and rewards of its answer (nothing unless
  // the transport succeeded with error code 0).
  struct UpgradeClassicReply {
    int CannonLv = 0;
    std::vector<RewardItemBase> Rewards;
  };
  static void SendUpgradeClassic(GLOBAL::Callback callback);
  static std::optional<UpgradeClassicReply> ReadUpgradeClassic(const GLOBAL::Params& Params);
  void Push();
  void OnWarheadCmd(int arg1);
  void ColorSummon(bool colourA);
  void RefreshColorSummon(bool colourA);
  // The current ground row's type; 0 without a row.
  static int RoomGroundType();
  // The room clock in ms.
  static std::int64_t ServerNow();
  static bool IsClutterStage();
};
