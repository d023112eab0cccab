/*
 * Runs the lobby through one message path: the refreshes fill the shared mMsg and Push sends it
 * into HandleMessage, where the button commands arrive too. The entry popups are a chain of static
 * callbacks in which a step hands its window the next step, in the order festival, charge
 * activity, sign-in, charge gift, month card, residual check. A window that does not call back
 * therefore stops the chain. Progress is kept in an in-memory flag for the game entry and in
 * PlayerPrefs marks per player and server day; the box red points use the same kind of mark.
 */
#include "lobby/MainWndController.h"

#include <vector>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/Engine.h"
#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/LobbyLinks.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchTicketGetWndController.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleInfoWnd.h"
#include "player/ServiceCenterWnd.h"
#include "player/SetupWnd.h"
#include "rewards/BackpackWndController.h"
#include "rewards/LuckyTreasureWndController.h"
#include "rewards/ReliefPaymentWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"
#include "social/FriendWndController.h"
#include "social/MailManager.h"
#include "social/MailWndController.h"
#include "tasks/ActivityWndController.h"
#include "tasks/FestivalActivityWndController.h"
#include "tasks/HeroGameRewardWndController.h"
#include "tasks/RewardVideoWndController.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/SinInWndController.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/ChargeGiftWndController.h"
#include "vip/MonthCardWndController.h"
#include "vip/PiggyBankWndController.h"
#include "vip/VIPWndController.h"

// Lives in memory only, unlike the per-day marks, so it starts false with the process and goes
// back to false whenever the reset registered below runs.
bool MainWndController::mOpenWndForEveryEnterGameFlag = false;

namespace {
// The comma expression calls AddReset during static initialisation and then yields true; the
// constant exists only to carry that call.
[[maybe_unused]] const bool kMainWndReset =
    (engine::Registry::AddReset("MainWndController",
                                [] { MainWndController::mOpenWndForEveryEnterGameFlag = false; }),
     true);

// The task types whose claimable rows light the task red point; 5 (novice) is skipped.
bool IsTaskClaimable(const ZR_TaskConfig& row) {
  // A type outside 1 to 4 counts as not claimable, so a new task type leaves the red point dark
  // until it gets a case here.
  switch (row.TaskType) {
    case 1:
      return PlayerDataGLOBAL::IsDayTaskCanGet(row.TaskID);
    case 2:
      return PlayerDataGLOBAL::IsDayLivenessTaskCanGet(row.TaskID);
    case 3:
      return PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(row.TaskID);
    case 4:
      return PlayerDataGLOBAL::IsMainTaskCanGet(row.TaskID);
    default:
      return false;
  }
}

// The first claimable row settles the answer and the rest are not asked. Without a table the
// answer is false and the task button shows no point.
bool TaskRedPoint() {
  const auto* rows = ZR_TaskConfigManager::Instance().GetAllItem();
  if (!rows) return false;
  for (const ZR_TaskConfig& row : *rows)
    if (IsTaskClaimable(row)) return true;
  return false;
}

// The day marks and the month card test all read this one clock, so stamps written by MarkToday
// and read by IsMarkedToday stay comparable.
std::int64_t Now() { return PlayerDataGLOBAL::ServerTimeStamp(); }

// The month card is active: bought and valid after now.
bool MonthCardActive() {
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  // Without player data the card counts as inactive, so the popup chain goes on to the month card
  // window.
  if (!data) return false;
  // Both conditions must hold, and the comparison is strict: a card valid until 1000 is already
  // inactive when Now() is 1000.
  return !PlayerDataGLOBAL::PSF_IsNewMonthCard(data->mRoleBaseData.ulStateFlag) &&
         data->mRoleMonthCard.lValidTime > Now();
}
}  // namespace

MainWndController::MainWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::MainWnd), 0);
  mWindow = &MainWnd::Instance();
}

// Handles mMsg on the spot instead of sending it through MessageManager. The window is given a
// pointer to this very member, which the next refresh resets and refills, so finish and push one
// update before starting another.
void MainWndController::Push() { HandleMessage(&mMsg); }

// --- show and hide ---

void MainWndController::ShowWnd(GLOBAL::Callback callback) {
  // The load is skipped when the lobby scene is already the active one, so showing the lobby again
  // does not reload it.
  if (engine::SceneManager::GetActiveSceneName() != LOBBY_SCENE) engine::SceneManager::LoadScene(LOBBY_SCENE);
  SoundManager::Instance().PlayMainBgMusic();
  BackgroundWndController::Instance().ShowWnd(2);
  mCallback = std::move(callback);
  // Must come before the refreshes: five of the seven return early while IsShowing() is false, and
  // the lobby would then come up without its base panel values, red points and chat line.
  mWindow->Show();
  mWindow->ShowCostObj(true);
  mWindow->ShowMatchTicket(false);
  mWindow->ShowPearl(false);
  RefreshBase();
  RefreshRedPoint();
  RefreshChatRedPoint();
  RefreshFriendRedPoint();
  RefreshChatInfoContent();
  RefreshRewardVideo();
  RefreshHeroGameOpen();
  // A guide that returns true takes the place of everything after it: the festival window is not
  // opened, so its callback cannot start the popup chain in this call. The second guide is asked
  // only when the first returned false.
  if (KingKongGuideWndController::Instance().ShowWnd()) return;
  if (PearlSmallGameGuideWndController::Instance().ShowWnd()) return;
  FestivalActivityWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& Params) { CheckFestivalActivityCallback(Params); });
}

void MainWndController::HideWnd() { mWindow->Hide(); }

bool MainWndController::IsShowing() { return mWindow->isShow(); }

// --- refreshes ---

void MainWndController::RefreshBase() {
  // A new window that shows the player's currencies has to join this list above the IsShowing()
  // test; placed below it, the window would miss changes made while the lobby is hidden.
  GemMazeWndController::Instance().RefreshGoldNum();
  KingKongMainWndController::Instance().UpdateBaseInfo();
  MagicHuntGroundRoomWndController::Instance().RefreshMyInfo();
  MagicGoldExchangeWndController::Instance().RefreshMyInfo();
  MagicGoldExchangeSureWndController::Instance().RefreshMyInfo();
  LobbyLinks::Instance().RankingRefreshGoldAndDiamond();
  MatchGoldRoomWndController::Instance().RefreshBase();
  MatchGrandPrixRoomWndController::Instance().RefreshBase();
  if (!IsShowing()) return;
  mMsg.Reset();
  mMsg.updateBase = true;
  Push();
}

void MainWndController::RefreshRedPoint() {
  if (!IsShowing()) return;
  // All nine points are worked out again on each call, since the message is reset first. A caller
  // cannot update a single button, and even a mail change costs a walk through the task table.
  mMsg.Reset();
  MailManager& mail = MailManager::Instance();
  mMsg.mMailRedPoint = mail.CheckSysMailRedPoint() || mail.CheckFriendMailRedPoint();
  mMsg.mPiggybankRedPoint = PiggyBankWndController::Instance().CheckRedPoint();
  mMsg.mSigninRedPoint = SinInWndController::Instance().CheckRedPoint();
  mMsg.mTaskRedPoint = TaskRedPoint();
  mMsg.mExchangeRedPoint = LobbyLinks::Instance().ExchangeCheckCostRedPoint();
  mMsg.mRankRedPoint = LobbyLinks::Instance().RankingCheckRedPoint();
  mMsg.mVIPRedPoint = VIPWndController::Instance().CheckRedPoint();
  mMsg.mRelieffundPoint = ReliefPaymentWndController::Instance().CheckRedPoint();
  mMsg.mActivitysRedPoint = ChargeActivityWndController::Instance().RedPoint();
  mMsg.updateRedPoint = true;
  Push();
}

void MainWndController::RefreshChatRedPoint() {
  if (!IsShowing()) return;
  FriendChatManager& chat = FriendChatManager::Instance();
  mMsg.Reset();
  // IsFriendSheetRedPoint() feeds this point and the friend button's point as well, so a change in
  // it needs both RefreshChatRedPoint and RefreshFriendRedPoint.
  mMsg.mChatRedPoint = chat.IsWorldChatCheckRedPoint() || chat.IsFriendSheetRedPoint();
  mMsg.updateChatRedPoint = true;
  Push();
}

void MainWndController::RefreshFriendRedPoint() {
  FriendWndController::Instance().RefreshSheet1RedPoint();
  FriendWndController::Instance().RefreshSheet1ListRedPoint();
  if (!IsShowing()) return;
  FriendChatManager& chat = FriendChatManager::Instance();
  mMsg.Reset();
  // Lit by an open friend application or by the friend sheet; the second source is shared with the
  // chat button.
  mMsg.mFriendRedPoint = chat.IsFriendApplyRedPoint() || chat.IsFriendSheetRedPoint();
  mMsg.updateFriendRedPoint = true;
  Push();
}

void MainWndController::RefreshChatInfoContent() {
  if (!IsShowing()) return;
  mMsg.Reset();
  const auto& records = FriendChatManager::Instance().mWorldChatRecords;
  // With no records, user id 0 and an empty text are still pushed, so a line shown earlier is
  // replaced rather than left standing. The icon fields are not set in this case.
  if (!records || records->empty()) {
    mMsg.mChatInfoUserID = 0;
    mMsg.mChatInfoContent.clear();
  } else {
    // Only the last record of the world chat is shown; the earlier ones are ignored.
    const auto& last = records->back();
    if (last.SendType != 0) {
      mMsg.mChatInfoContentType = CHAT_CONTENT_FACE;
      // For a face record the content is the icon's number and not text to show: content "12"
      // becomes "faceicon_12". The content type tells the window which of the two it has got.
      mMsg.mChatInfoContent = engine::StringFormat::Format(FACEICON_FORMAT, last.Content);
    } else {
      mMsg.mChatInfoContentType = CHAT_CONTENT_TEXT;
      mMsg.mChatInfoContent = last.Content;
    }
    mMsg.mChatInfoUserID = last.Sender;
    mMsg.mChatInfoHeadIcon = PlayerDataGLOBAL::GetHeadIcon(last.FaceID);
    // The level goes straight into the icon name, so VIP level 3 gives "allchatwnd_vipicon_3".
    mMsg.mChatInfoVIPIcon = engine::StringFormat::Format(VIPICON_FORMAT, last.VipLevel);
  }
  mMsg.updateChatInfoContent = true;
  Push();
}

void MainWndController::RefreshRewardVideo() {
  mMsg.Reset();
  mMsg.updateRewardVideo = true;
  Push();
}

void MainWndController::RefreshHeroGameOpen() {
  mMsg.Reset();
  mMsg.updateHeroGameOpen = true;
  Push();
}

// --- the buttons ---

void MainWndController::OnHeadIcon() { RoleInfoWndController::Instance().ShowWnd(true); }

void MainWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MainWnd::BUTTON_HEADICON:
      OnHeadIcon();
      break;
    case MainWnd::BUTTON_GOLDADD:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
      break;
    case MainWnd::BUTTON_DIAMONDADD:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, nullptr);
      break;
    case MainWnd::BUTTON_PHONEBLIND:
      PhoneBlindWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_RELIEFFUND:
      ReliefPaymentWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_ACTIVITY:
      ActivityWndController::Instance().ShowWnd(0, nullptr);
      break;
    case MainWnd::BUTTON_PIGGYBANK:
      PiggyBankWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_SIGNIN:
      // Opened with no callback, so nothing follows it here, while the entry chain passes its next
      // step to the same window. The charge gift and month card buttons below differ from the
      // chain in the same way.
      SignIn7DayWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_TASK:
      TaskWndController::Instance().ShowWnd(1, 0, nullptr);
      break;
    case MainWnd::BUTTON_SERVICE:
      ServiceCenterWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_SET:
      SetupWndController::Instance().ShowWnd();
      break;
    case MainWnd::BUTTON_SHOP:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gift, nullptr);
      break;
    case MainWnd::BUTTON_CHAT:
      AllChatWndController::Instance().ShowWordWnd(nullptr);
      break;
    case MainWnd::BUTTON_EXCHANGE:
    case MainWnd::BUTTON_COSTADD:
      LobbyLinks::Instance().ExchangeShowWnd(1);
      break;
    case MainWnd::BUTTON_VIP:
      // The level is read at the moment of the click, so the window opens on the player's present
      // VIP level.
      VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), nullptr, GLOBAL::Params{});
      break;
    case MainWnd::BUTTON_RANK:
      LobbyLinks::Instance().RankingShowWnd(1);
      break;
    case MainWnd::BUTTON_FORT:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Cannon, nullptr);
      break;
    case MainWnd::BUTTON_BACKPACK:
      BackpackWndController::Instance().ShowWnd(-1, 1, nullptr, GLOBAL::Params{});
      break;
    case MainWnd::BUTTON_FRIEND:
      FriendWndController::Instance().ShowWnd(1, nullptr);
      break;
    case MainWnd::BUTTON_QUICKPLAY:
      // The one case here that plays a sound itself before it acts.
      SoundManager::Instance().PlayWndSound_Open1();
      TaskWndController::Instance().QuickInClassicsRoom();
      break;
    case MainWnd::BUTTON_TOPUPGIFTBAG:
      ChargeGiftWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_NOBLEGIFTBAG:
      MonthCardWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_MAIL:
      MailWndController::Instance().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, nullptr);
      break;
    case MainWnd::BUTTON_ACTIVITYS:
      ChargeActivityWndController::Instance().ShowWnd(SHEET_CHARGEACCUMULATIVE, nullptr);
      break;
    case MainWnd::BUTTON_FACEBOOK_SHARE:
      OnFacebookShare(true);
      break;
    case MainWnd::BUTTON_MATCHTICKETADD:
      MatchTicketGetWndController::Instance().ShowWnd(0, nullptr);
      break;
    case MainWnd::BUTTON_PEARLADD:
      PearlExchangeWndController::Instance().ShowWnd(nullptr);
      break;
    case MainWnd::BUTTON_LUCKY_TREASURE:
      LuckyTreasureWndController::Instance().ShowWnd();
      break;
    case MainWnd::BUTTON_REWARDVIDEO:
      RewardVideoWndController::Instance().ShowWnd();
      break;
    case MainWnd::BUTTON_HEROGAMEOPEN:
      HeroGameRewardWndController::Instance().ShowWnd();
      break;
    default:  // 23 to 26: the window has opened the mode window itself
      break;
  }
}

// --- the share ---

void MainWndController::OnFacebookShare(bool check) {
  PlayerDataGLOBAL::FacebookShare(check, [](const GLOBAL::Params& Params) {
    // The answer may come after the controller is gone, so the lambda captures no pointer and
    // looks the instance up again. If there is none, the answer is dropped without creating a new
    // controller.
    if (HasInstance()) Instance().OnFacebookShareCallback(Params);
  });
}

void MainWndController::OnFacebookShareCallback(const GLOBAL::Params& Params) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing, and the size is
  // tested before each element is touched. An answer holding just {true} thus leaves rewards null:
  // no reward window opens and only the base panel is refreshed.
  const bool* ok = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
  const auto* rewards = Params.size() > 1 ? std::any_cast<std::vector<RewardItemBase>>(&Params[1]) : nullptr;
  if (ok && *ok && rewards && !rewards->empty()) RewardGettedWndController::Instance().ShowWnd(*rewards, nullptr);
  RefreshBase();
}

// --- the entry popups ---

void MainWndController::CheckFestivalActivityCallback(const GLOBAL::Params& Params) {
  (void)Params;
  OpenWndForEveryEnterGame();
}

void MainWndController::OpenWndForEveryEnterGame() {
  ChargeActivityWndController& charge = ChargeActivityWndController::Instance();
  const bool accumulative = charge.IsChargeAccumulativeOpen();
  const bool dailyGift = charge.IsDailyGiftOpen();
  // The flag is left alone when neither activity is open, so if one opens later in the same game
  // entry, the next lobby visit can still show it.
  if (mOpenWndForEveryEnterGameFlag || (!accumulative && !dailyGift)) {
    OpenWndForDayFirstEnterGame();
    return;
  }
  // With one activity open its own sheet is taken: daily gift alone gives 2, accumulative alone
  // gives 1. The configured order matters only when both are open.
  int sheet = dailyGift ? SHEET_DAILYGIFT : SHEET_CHARGEACCUMULATIVE;
  if (accumulative && dailyGift) {
    const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
    // The higher order wins and a tie goes to the daily gift: orders 3 and 3 give sheet 2, while
    // daily 1 against accumulative 2 gives sheet 1.
    sheet = constants->DailyGiftOrder >= constants->ChargeAccumulativeOrder ? SHEET_DAILYGIFT
                                                                            : SHEET_CHARGEACCUMULATIVE;
  }
  // Set before the window opens, so a lobby shown again while the window is still up goes to the
  // daily step instead of opening it twice.
  mOpenWndForEveryEnterGameFlag = true;
  charge.ShowWnd(sheet, [](const GLOBAL::Params& Params) { OpenWndForDayFirstEnterGame_ChargeActivityCallback(Params); });
}

bool MainWndController::OpenWndForDayFirstEnterGame() {
  const std::string key = DayKey(OPENWNDFORDAYFIRSTENTERGAME_KEY);
  // Later visits on the same day skip the three daily windows but still run the payment check.
  if (IsMarkedToday(key)) {
    CheckResidualInfo();
    return false;
  }
  // Marked before the window opens: an interrupted chain is not repeated the same day.
  MarkToday(key);
  SignIn7DayWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& Params) { OpenWndForDayFirstEnterGame_SignInCallback(Params); });
  return true;
}

void MainWndController::OpenWndForDayFirstEnterGame_ChargeActivityCallback(const GLOBAL::Params& Params) {
  (void)Params;
  OpenWndForDayFirstEnterGame();
}

void MainWndController::OpenWndForDayFirstEnterGame_SignInCallback(const GLOBAL::Params& Params) {
  (void)Params;
  // The charge gift window comes next whatever the sign-in window answered, as Params is not
  // looked at in these chain steps.
  ChargeGiftWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { OpenWndForDayFirstEnterGame_ChargeGiftCallback(p); });
}

void MainWndController::OpenWndForDayFirstEnterGame_ChargeGiftCallback(const GLOBAL::Params& Params) {
  (void)Params;
  // A player with an active card is not offered another one; the chain goes directly to its last
  // step.
  if (MonthCardActive()) {
    CheckResidualInfo();
    return;
  }
  MonthCardWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { OpenWndForDayFirstEnterGame_MonthCardCallback(p); });
}

void MainWndController::OpenWndForDayFirstEnterGame_MonthCardCallback(const GLOBAL::Params& Params) {
  (void)Params;
  CheckResidualInfo();
}

// The end of the chain: the answer is taken and no further window follows.
void MainWndController::OpenWndForDayFirstEnterGame_CheckResidualInfoCallback(const GLOBAL::Params& Params) {
  (void)Params;
}

void MainWndController::CheckResidualInfo() {
  LobbyLinks::Instance().CheckResidualInfo(
      [](const GLOBAL::Params& Params) { OpenWndForDayFirstEnterGame_CheckResidualInfoCallback(Params); });
}

// --- per-day marks ---

std::string MainWndController::DayKey(const char* format) {
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  // The id keeps the marks of several players on one device apart: id 10025 gives a key ending in
  // "_10025". While no player data is loaded the id is 0, so a mark made then is not found under
  // the player's real id later.
  const std::uint32_t gameID = data ? data->mRoleBaseData.iGameID : 0;
  return engine::StringFormat::Format(format, gameID);
}

bool MainWndController::IsMarkedToday(const std::string& key) {
  const std::string value = engine::PlayerPrefs::GetString(key, "");
  // A missing mark and a text that does not parse as a number both count as not marked, so damaged
  // data shows a popup or a red point once more instead of blocking it.
  if (value.empty()) return false;
  const std::optional<std::int64_t> stamp = engine::NumberParse::ParseLong(value);
  return stamp && GLOBAL::IsSameDay(*stamp, Now());
}

// Overwrites the earlier stamp, so a key holds one value and old days need no cleaning up. Save
// follows at once, so the mark does not wait for some later save.
void MainWndController::MarkToday(const std::string& key) {
  engine::PlayerPrefs::SetString(key, std::to_string(Now()));
  engine::PlayerPrefs::Save();
}

// The point is the opposite of the mark: lit while no stamp of today exists, and lit again on the
// next server day without any reset. The three queries below work alike, each with its own key.
bool MainWndController::ColorBoxRedPointForDayFirstEnterGame() {
  return !IsMarkedToday(DayKey(COLORBOXREDPOINT_KEY));
}
bool MainWndController::RoughBoxRedPointForDayFirstEnterGame() {
  return !IsMarkedToday(DayKey(ROUGHBOXREDPOINT_KEY));
}
bool MainWndController::GemStoneBoxRedPointForDayFirstEnterGame() {
  return !IsMarkedToday(DayKey(GEMSTONEBOXREDPOINT_KEY));
}
bool MainWndController::MagicHuntBoxRedPointForDayFirstEnterGame() {
  return !IsMarkedToday(DayKey(MAGICHUNTBOXREDPOINT_KEY));
}
// Each Close function must use the same key as its query above, or the point would never go out.
// It only writes the mark and redraws nothing, so a window already on screen has to ask the query
// again.
void MainWndController::CloseColorBoxRedPointForDayFirstEnterGame() { MarkToday(DayKey(COLORBOXREDPOINT_KEY)); }
void MainWndController::CloseRoughBoxRedPointForDayFirstEnterGame() { MarkToday(DayKey(ROUGHBOXREDPOINT_KEY)); }
void MainWndController::CloseGemStoneBoxRedPointForDayFirstEnterGame() {
  MarkToday(DayKey(GEMSTONEBOXREDPOINT_KEY));
}
void MainWndController::CloseMagicHuntBoxRedPointForDayFirstEnterGame() {
  MarkToday(DayKey(MAGICHUNTBOXREDPOINT_KEY));
}
