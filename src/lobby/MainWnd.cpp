/*
 * Runs the lobby's main screen: sliding panels, the player's figures, buttons with red points and
 * countdowns. OnInit finds the objects by name tables, OnShow slides them in and draws the base
 * panel, OnRefresh redraws the parts whose flags a message sets, and OnUpdate moves the slide
 * state on and runs the countdown updates. Most presses leave as commands through Send. The mode
 * buttons also slide the panels out and open a room window, whose callback slides them back in;
 * mStatu guards that cycle.
 */
#include "lobby/MainWnd.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FacebookShareRewardConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "windows/EGameMsg.h"
#include "popups/SysMessageWnd.h"
#include "engine/DateTime.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "lobby/LobbyLinks.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/ClassicsRoomWndController.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "match/ArenaRoomWndController.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "player/LanguageChooseWnd.h"
#include "player/LevelExpShare.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureWndController.h"
#include "tasks/FestivalActivityWndController.h"

namespace {

// --- the layout's names ---
constexpr const char* PANELS[MainWnd::PANEL_COUNT] = {"TopLeft",   "TopRight",     "CenterLeft", "CenterCenter",
                                                      "CenterRight", "DownLeft", "DownCenter", "DownRight"};
constexpr const char* ANIMOVE = "AniMove";
constexpr const char* MOREINFO = "MoreInfo";
constexpr const char* HEADICON = "HeadIcon";
constexpr const char* ICONCLIP = "IconClip";
constexpr const char* ICON = "Icon";
constexpr const char* NAME = "Name";
constexpr const char* LEVEL = "Level";
constexpr const char* BAR = "Bar";
constexpr const char* VALUE = "Value";
constexpr const char* ADDBTN = "AddBtn";
constexpr const char* REDPOINT = "RedPoint";
constexpr const char* REWARDNUM = "RewardNum";
constexpr const char* REWARDICON = "RewardIcon";
constexpr const char* COLLING = "Colling";
constexpr const char* TIME = "Time";
constexpr const char* ICONUP = "IconUp";
constexpr const char* ICONDOWN = "IconDown";
constexpr const char* CHATINFO = "ChatInfo";
constexpr const char* CONTENT = "Content";
constexpr const char* FACE = "Face";
constexpr const char* VIPICON = "VIPIcon";
constexpr const char* MSGBG = "MsgBg";
constexpr const char* MSGLABEL = "MsgLabel";
constexpr const char* MOVEIN = "MoveIn";
constexpr const char* MOVEOUT = "MoveOut";
constexpr const char* IDLE = "Idle";

// The five bars in their order: name, item type shown, command of the add button.
struct BarDef {
  const char* name;
  int itemType;
  int addCmd;
};
constexpr BarDef BARS[MainWnd::BAR_COUNT] = {
    {"Gold", 1, MainWnd::BUTTON_GOLDADD},
    {"Diamond", 2, MainWnd::BUTTON_DIAMONDADD},
    {"Cost", 3, MainWnd::BUTTON_COSTADD},
    {"MatchTicket", 7, MainWnd::BUTTON_MATCHTICKETADD},
    {"Pearl", 6, MainWnd::BUTTON_PEARLADD},
};
// These index BARS by position, so moving a row there means changing them too; otherwise the Show
// methods would switch the wrong bar.
constexpr int BAR_COST = 2;
constexpr int BAR_MATCHTICKET = 3;
constexpr int BAR_PEARL = 4;

using Btn = MainWnd::Btn;

// The buttons of the shared handler: object name, panel, command (0: none of its own).
struct BtnDef {
  const char* name;
  int panel;
  int cmd;
};
// Rows must stand in the order of Btn: Index(btn) picks the row, and OnClickBtn turns a row number
// back into a Btn. The panel number indexes PANELS, so MailBtn with panel 1 is looked up under
// TopRight.
constexpr BtnDef BTNS[static_cast<int>(Btn::Count)] = {
    {"MailBtn", 1, MainWnd::BUTTON_MAIL},
    {"NoblegiftbagBtn", 1, MainWnd::BUTTON_NOBLEGIFTBAG},
    {"ServerBtn", 6, MainWnd::BUTTON_SERVICE},
    {"VIPBtn", 2, MainWnd::BUTTON_VIP},
    {"PiggybankBtn", 2, MainWnd::BUTTON_PIGGYBANK},
    {"SigninBtn", 2, MainWnd::BUTTON_SIGNIN},
    {"PhoneBlindBtn", 0, MainWnd::BUTTON_PHONEBLIND},
    {"ClassicModel", 3, MainWnd::BUTTON_CLASSICMODEL},
    {"ArenaModel", 3, MainWnd::BUTTON_ARENAMODEL},
    {"SmallGame", 3, MainWnd::BUTTON_SMALLGAME},
    {"BulletField", 3, MainWnd::BUTTON_BULLETFIELD},
    {"TopupgiftbagBtn", 4, MainWnd::BUTTON_TOPUPGIFTBAG},
    {"TaskBtn", 4, MainWnd::BUTTON_TASK},
    {"ActivitysBtn", 4, MainWnd::BUTTON_ACTIVITYS},
    {"FacebookShareBtn", 4, MainWnd::BUTTON_FACEBOOK_SHARE},
    {"LuckyTreasureBtn", 4, MainWnd::BUTTON_LUCKY_TREASURE},
    {"ShopBtn", 5, MainWnd::BUTTON_SHOP},
    {"ChatBtn", 2, MainWnd::BUTTON_CHAT},
    {"ExchangeBtn", 6, MainWnd::BUTTON_EXCHANGE},
    {"BackpackBtn", 6, MainWnd::BUTTON_BACKPACK},
    {"RankBtn", 6, MainWnd::BUTTON_RANK},
    {"FortBtn", 6, MainWnd::BUTTON_FORT},
    {"FriendBtn", 6, MainWnd::BUTTON_FRIEND},
    {"MoreBtn", 6, 0},
    {"SetBtn", 6, MainWnd::BUTTON_SET},
    {"ActivityBtn", 6, MainWnd::BUTTON_ACTIVITY},
    {"RelieffundBtn", 6, MainWnd::BUTTON_RELIEFFUND},
    {"QuickplayBtn", 7, MainWnd::BUTTON_QUICKPLAY},
    {"RewardVideoBtn", 4, MainWnd::BUTTON_REWARDVIDEO},
    {"HeroGameOpenBtn", 0, MainWnd::BUTTON_HEROGAMEOPEN},
};

constexpr int Index(Btn btn) { return static_cast<int>(btn); }

constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MS_PER_MINUTE = 60000;
constexpr std::int64_t MS_PER_HOUR = 3600000;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, std::string name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(std::move(name));
}

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* go) {
  return engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
}

// Countdowns run on this server time in milliseconds, while the slide state runs on engine time in
// seconds; the two must not be mixed.
std::int64_t Now() { return PlayerDataGLOBAL::ServerTimeStamp(); }

// Handed to the room windows as their callback. It carries no pointer to the window and does
// nothing when no MainWnd exists at the time of the call.
void ReturnToLobby(const GLOBAL::Params& Params) {
  if (MainWnd::HasInstance()) MainWnd::Instance().OnClassicModelCallback(Params);
}

// The result keeps the address of the record's reward lists, not a copy, so it must not outlive
// the record. Both callers use it up within the same call.
template <class Record>
MainWnd::TimedActivity TimedOf(const Record& r) {
  return {r.StartTimestamp, r.EndTimestamp,  &r.RewardItems,         r.TimeInterval,
          r.IsResetEveryDay, r.RewardedCount, r.LastRewardTimestamp};
}

}  // namespace

// --- MainWndUpdateMsg ---

MainWndUpdateMsg::MainWndUpdateMsg() { major = static_cast<int>(EGameMsg::MainWnd); }

// Only the flags are cleared. The values keep what the last sender wrote, and OnRefresh does not
// use a value whose flag is off.
void MainWndUpdateMsg::Reset() {
  updateBase = false;
  updateRedPoint = false;
  updateChatRedPoint = false;
  updateFriendRedPoint = false;
  updateChatInfoContent = false;
  updateRewardVideo = false;
  updateHeroGameOpen = false;
}

// --- MainWnd ---

MainWnd::MainWnd() : Window("MainWnd", EWindowId::MainWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::MainWnd);
}

// Each lookup is guarded by its parent, so one absent object leaves empty handles for everything
// below it. The small Set helpers skip empty handles, which lets the window run with a partial
// layout.
void MainWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1 = ComponentOf<widgets::UIPanel>(root);
  std::array<engine::GameObject*, PANEL_COUNT> panels{};
  for (int i = 0; i < PANEL_COUNT; ++i) {
    panels[i] = Child(PANELS[i], nullptr, false);
    engine::GameObject* move = panels[i] ? Child(ANIMOVE, panels[i]) : nullptr;
    // The animator sits on the AniMove child, so PlayPanels and PutPanelsAway switch that child on
    // and off and leave the panel object itself alone.
    mPanelAnimators[i] = ComponentOf<engine::Animator>(move);
  }
  engine::GameObject* topLeft = panels[TOPLEFT_PANEL];

  engine::GameObject* head = topLeft ? Child(HEADICON, topLeft) : nullptr;
  engine::GameObject* clip = head ? Child(ICONCLIP, head) : nullptr;
  mHeadIcon = ComponentOf<widgets::UISprite>(clip ? Child(ICON, clip) : nullptr);
  if (head) mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickHeadIcon(); }, head, true));
  mName = ComponentOf<widgets::UILabel>(topLeft ? Child(NAME, topLeft) : nullptr);
  engine::GameObject* level = topLeft ? Child(LEVEL, topLeft) : nullptr;
  mLevel = ComponentOf<widgets::UILabel>(level);
  mExpBar = ComponentOf<widgets::UISprite>(level ? Child(BAR, level) : nullptr);
  for (int i = 0; i < BAR_COUNT; ++i) {
    engine::GameObject* bar = topLeft ? Child(BARS[i].name, topLeft) : nullptr;
    mBars[i].Reset(bar);
    mBarValues[i] = ComponentOf<widgets::UILabel>(bar ? Child(VALUE, bar) : nullptr);
    // Each lambda carries its own copy of the command, so the add buttons can share OnClickAddBtn.
    const int cmd = BARS[i].addCmd;
    if (engine::GameObject* add = bar ? Child(ADDBTN, bar) : nullptr)
      mButtons.push_back(SetupClickButton([this, cmd](engine::GameObject&) { OnClickAddBtn(cmd); }, add, true));
  }

  // All table buttons share OnClickBtn, which recognises a button by its object. A button without
  // a RedPoint child keeps an empty handle, and SetRedPoint then has no effect on it.
  for (int i = 0; i < Index(Btn::Count); ++i) {
    engine::GameObject* panel = panels[BTNS[i].panel];
    engine::GameObject* go = panel ? Child(BTNS[i].name, panel) : nullptr;
    mBtns[i].Reset(go);
    mRedPoints[i].Reset(go ? Child(REDPOINT, go, false) : nullptr);
    if (go) mButtons.push_back(SetupClickButton([this](engine::GameObject& g) { OnClickBtn(g); }, go, true));
  }
  // Second handles to objects the loop above has found, so they have to be taken after it.
  mPhoneBlindBtn = mBtns[Index(Btn::PhoneBlind)];
  mTopupgiftbagBtn = mBtns[Index(Btn::Topupgiftbag)];
  mLuckyTreasureBtn = mBtns[Index(Btn::LuckyTreasure)];

  engine::GameObject* more = mBtns[Index(Btn::More)].Get();
  engine::GameObject* iconUp = more ? Child(ICONUP, more) : nullptr;
  mMoreIconUp.Reset(iconUp);
  mMoreIconDown.Reset(more ? Child(ICONDOWN, more) : nullptr);
  mMoreRedPoint.Reset(iconUp ? Child(REDPOINT, iconUp) : nullptr);
  engine::GameObject* downCenter = panels[6];
  mMoreInfoAnimator = ComponentOf<engine::Animator>(downCenter ? Child(MOREINFO, downCenter) : nullptr);

  // The three countdown buttons share one layout: Colling with Time inside it, and RewardNum
  // beside it. Button and red point are taken from the table loop's results, so this must come
  // after that loop.
  const std::pair<CountDown*, Btn> timed[] = {
      {&mFacebookShareCount, Btn::FacebookShare},
      {&mRewardVideoCount, Btn::RewardVideo},
      {&mHeroGameOpenCount, Btn::HeroGameOpen},
  };
  for (auto [count, btn] : timed) {
    engine::GameObject* go = mBtns[Index(btn)].Get();
    count->mButton.Reset(go);
    engine::GameObject* colling = go ? Child(COLLING, go) : nullptr;
    count->mColling.Reset(colling);
    count->mTime = ComponentOf<widgets::UILabel>(colling ? Child(TIME, colling) : nullptr);
    count->mRedPoint = mRedPoints[Index(btn)];
    count->mRewardNum = ComponentOf<widgets::UILabel>(go ? Child(REWARDNUM, go) : nullptr);
  }
  engine::GameObject* video = mBtns[Index(Btn::RewardVideo)].Get();
  mRewardVideoIcon = ComponentOf<widgets::UISprite>(video ? Child(REWARDICON, video) : nullptr);
  // These two stay hidden until a refresh finds their activity running. The share button is left
  // alone, since its countdown depends on the share table and not on an activity.
  SetActive(mRewardVideoCount.mButton, false);
  SetActive(mHeroGameOpenCount.mButton, false);

  engine::GameObject* chat = panels[2] ? Child(CHATINFO, panels[2]) : nullptr;
  mChatInfo.Reset(chat);
  mChatContent = ComponentOf<widgets::UILabel>(chat ? Child(CONTENT, chat) : nullptr);
  mChatFace = ComponentOf<widgets::UISprite>(chat ? Child(FACE, chat) : nullptr);
  mChatHeadIcon = ComponentOf<widgets::UISprite>(chat ? Child(HEADICON, chat) : nullptr);
  mChatVIPIcon = ComponentOf<widgets::UISprite>(chat ? Child(VIPICON, chat) : nullptr);
  mChatMsgBg = ComponentOf<widgets::UISprite>(chat ? Child(MSGBG, chat) : nullptr);
  mChatMsgLabel = ComponentOf<widgets::UILabel>(chat ? Child(MSGLABEL, chat) : nullptr);
}

void MainWnd::OnDestroy() {
  for (auto& a : mPanelAnimators) a.Reset();
  mMoreInfoAnimator.Reset();
  mResetDepth1.Reset();
  mHeadIcon.Reset();
  mName.Reset();
  mLevel.Reset();
  mExpBar.Reset();
  for (auto& b : mBars) b.Reset();
  for (auto& v : mBarValues) v.Reset();
  for (auto& b : mBtns) b.Reset();
  for (auto& r : mRedPoints) r.Reset();
  mButtons.clear();
  mPhoneBlindBtn.Reset();
  mTopupgiftbagBtn.Reset();
  mLuckyTreasureBtn.Reset();
  mRewardVideoIcon.Reset();
  mMoreIconUp.Reset();
  mMoreIconDown.Reset();
  mMoreRedPoint.Reset();
  // Assigning a fresh value drops the handles together with the end time and status, so no running
  // countdown survives the layout it was drawn on.
  for (CountDown* c : {&mFacebookShareCount, &mRewardVideoCount, &mHeroGameOpenCount}) *c = CountDown{};
  mChatInfo.Reset();
  mChatContent.Reset();
  mChatFace.Reset();
  mChatHeadIcon.Reset();
  mChatVIPIcon.Reset();
  mChatMsgBg.Reset();
  mChatMsgLabel.Reset();
}

// --- slide, show, refresh, update ---

void MainWnd::PlayPanels(const char* state, bool withTopLeft) {
  for (int i = 0; i < PANEL_COUNT; ++i) {
    if (i == TOPLEFT_PANEL && !withTopLeft) continue;
    if (engine::Animator* a = mPanelAnimators[i].Get()) {
      // A panel put away after its slide-out comes back for its slide-in.
      a->GetGameObject().SetActive(true);
      a->Play(state, 0, 0);
    }
  }
}

// The seven sliding panels are panels of their own, on the window's depth but not on the
// sorting order its root takes when shown: a mode window opened over the lobby (deeper on the
// layer) is drawn over them as they slide out, as the pointer ranks it, while the head panel
// stays drawn over it.
// Once slid out, the seven panels are put away: a mode window shows without them, and no tap
// reaches them, whatever the screen's width.
void MainWnd::PutPanelsAway() {
  for (int i = 0; i < PANEL_COUNT; ++i)
    if (engine::Animator* a = mPanelAnimators[i].Get(); a && i != TOPLEFT_PANEL) a->GetGameObject().SetActive(false);
}

void MainWnd::SlideIn(bool withTopLeft) {
  PlayPanels(MOVEIN, withTopLeft);
  mStatu = STATU_MOVEIN;
  // The end of a slide is judged by the clock and not by the animator; OnUpdate compares this
  // deadline with engine time.
  mStatuEndTime = engine::Time::time() + SLIDE_SECONDS;
}

void MainWnd::SlideOut() {
  if (engine::Animator* a = mMoreInfoAnimator.Get()) a->Play(IDLE, 0, 0);
  PlayPanels(MOVEOUT, false);
  mStatu = STATU_MOVEOUT;
  // OnUpdate puts the panels away at this deadline, so a move-out animation longer than
  // SLIDE_SECONDS would be cut off.
  mStatuEndTime = engine::Time::time() + SLIDE_SECONDS;
}

// Resets the toggle and its two arrows but plays no animation; OnClassicModelCallback puts the
// menu itself to Idle separately.
void MainWnd::CloseMorePanel() {
  mMoreBtnStatu = 0;
  SetActive(mMoreIconUp, true);
  SetActive(mMoreIconDown, false);
}

void MainWnd::OnShow() {
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  SlideIn(true);
  CloseMorePanel();
  // The points start lit. No message flag covers Noblegiftbag, PhoneBlind and Topupgiftbag: theirs
  // go out when pressed and come back with the next show. The others also follow the values in
  // update messages.
  for (Btn btn : {Btn::Mail, Btn::Noblegiftbag, Btn::VIP, Btn::Piggybank, Btn::Signin, Btn::PhoneBlind,
                  Btn::Topupgiftbag, Btn::Task, Btn::Activitys, Btn::Exchange, Btn::Rank, Btn::Relieffund,
                  Btn::Chat, Btn::Friend})
    SetRedPoint(btn, true);
  SetActive(mMoreRedPoint, true);
  SetRedPoint(Btn::Activity, false);
  RefreshBase();
}

void MainWnd::OnUpdate() {
  const double now = engine::Time::time();
  bool leftMoveIn = false;
  if (mStatu == STATU_MOVEIN && now >= mStatuEndTime) {
    mStatu = STATU_IDLE;
    leftMoveIn = true;
  }
  if (!leftMoveIn && mStatu == STATU_MOVEOUT && now >= mStatuEndTime) {
    mStatu = STATU_OUT;
    // Runs once, on the frame that changes the state to STATU_OUT. A slide-in started before the
    // deadline overwrites the state, so the panels are then not put away.
    PutPanelsAway();
  }
  UpdateFacebookShare();
  UpdateRewardVideoCoolingTime();
  UpdateHeroGameOpenCoolingTime();
}

void MainWnd::OnRefresh() {
  auto* msg = dynamic_cast<MainWndUpdateMsg*>(updateMsg());
  if (!msg) return;
  // The flags are independent, so one message may refresh several parts at once.
  if (msg->updateChatInfoContent) RefreshChatInfo(*msg);
  if (msg->updateBase) RefreshBase();
  if (msg->updateRedPoint) {
    SetRedPoint(Btn::Mail, msg->mMailRedPoint);
    SetRedPoint(Btn::VIP, msg->mVIPRedPoint);
    SetRedPoint(Btn::Piggybank, msg->mPiggybankRedPoint);
    SetRedPoint(Btn::Signin, msg->mSigninRedPoint);
    SetRedPoint(Btn::Task, msg->mTaskRedPoint);
    SetRedPoint(Btn::Exchange, msg->mExchangeRedPoint);
    SetRedPoint(Btn::Rank, msg->mRankRedPoint);
    SetRedPoint(Btn::Activitys, msg->mActivitysRedPoint);
    SetRedPoint(Btn::Relieffund, msg->mRelieffundPoint);
    // Has to follow the Relieffund point, because the point on the More button is derived from it
    // and from the Activity point.
    RefreshMoreRedPoint();
  }
  if (msg->updateChatRedPoint) SetRedPoint(Btn::Chat, msg->mChatRedPoint);
  if (msg->updateFriendRedPoint) SetRedPoint(Btn::Friend, msg->mFriendRedPoint);
  if (msg->updateRewardVideo) RefreshRewardVideo();
  if (msg->updateHeroGameOpen) RefreshHeroGameOpen();
}

void MainWnd::RefreshChatInfo(const MainWndUpdateMsg& msg) {
  mChatInfoUserID = msg.mChatInfoUserID;
  // A user id of 0 means there is no chat line to show, so the whole chat object is hidden and the
  // other fields are not used.
  if (mChatInfoUserID == 0) {
    SetActive(mChatInfo, false);
    return;
  }
  SetSprite(mChatHeadIcon, msg.mChatInfoHeadIcon);
  SetSprite(mChatVIPIcon, msg.mChatInfoVIPIcon);
  SetActive(mChatInfo, true);
  widgets::UISprite* bg = mChatMsgBg.Get();
  if (msg.mChatInfoContentType == 1) {
    // A player's text: shown with its markup escaped, in its language's font.
    LanguageChooseWndController::SetNickName(msg.mChatInfoContent, mChatMsgLabel.Get(), false);
    LanguageChooseWndController::SetNickName(msg.mChatInfoContent, mChatContent.Get(), false);
    // The background follows the width of mChatMsgLabel, which received the same text just above;
    // measured any earlier, it would fit the previous message. The padded width is held between
    // CHATBG_MIN and CHATBG_MAX, and without the label it starts from the padding alone.
    int width = (mChatMsgLabel ? mChatMsgLabel->GetWidth() : 0) + CHATBG_PADDING;
    width = std::min(width, CHATBG_MAX);
    if (width < CHATBG_MIN) width = CHATBG_MIN;
    if (bg) bg->SetWidth(width);
    if (widgets::UILabel* content = mChatContent.Get()) content->GetGameObject().SetActive(true);
    if (widgets::UISprite* face = mChatFace.Get()) face->GetGameObject().SetActive(false);
    return;
  }
  // Every content type other than 1 is drawn as a face: the content is then a sprite name and the
  // background takes a fixed width.
  if (bg) bg->SetWidth(CHATBG_FACE);
  SetSprite(mChatFace, msg.mChatInfoContent);
  if (widgets::UILabel* content = mChatContent.Get()) content->GetGameObject().SetActive(false);
  if (widgets::UISprite* face = mChatFace.Get()) face->GetGameObject().SetActive(true);
}

// --- red points ---

void MainWnd::SetRedPoint(Btn btn, bool on) { SetActive(mRedPoints[Index(btn)], on); }

// Reads the state back from the object itself, so there is no second copy to keep in step. A
// button without a red point counts as off.
bool MainWnd::RedPointOn(Btn btn) const {
  const engine::GameObject* go = mRedPoints[Index(btn)].Get();
  return go && go->GetActiveSelf();
}

void MainWnd::RefreshMoreRedPoint() {
  SetActive(mMoreRedPoint, RedPointOn(Btn::Activity) || RedPointOn(Btn::Relieffund));
}

// --- the base panel ---

void MainWnd::RefreshBase() {
  // Until there is player data a default record stands in, so the fields are drawn from default
  // values instead of through a null pointer. The local shared pointer keeps the real record alive
  // to the end of the method.
  static const PlayerData kNoPlayer;
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  const PlayerData& player = data ? *data : kNoPlayer;

  // True while no phone number is on record. It shows the phone button and also picks the hero
  // game button's x, whose other coordinates are kept.
  const bool phoneBind = player.mRoleBaseData.szPhoneNum.empty();
  SetActive(mPhoneBlindBtn, phoneBind);
  if (engine::GameObject* hero = mHeroGameOpenCount.mButton.Get()) {
    engine::Vector3 position = hero->GetLocalPosition();
    position.x = phoneBind ? HEROGAME_X_WITH_PHONEBIND : HEROGAME_X;
    hero->SetLocalPosition(position);
  }
  SetActive(mTopupgiftbagBtn, PlayerDataGLOBAL::CurChargeGiftConfig() != nullptr);

  SetSprite(mHeadIcon, PlayerDataGLOBAL::GetMyHeadIcon());
  LanguageChooseWndController::SetNickName(player.mRoleBaseData.szNickName, mName.Get(), false);
  const int level = player.mRoleLevel.iLevel;
  SetText(mLevel, engine::StringFormat::Format(LEVEL_FORMAT, level));

  if (widgets::UISprite* bar = mExpBar.Get()) {
    bar->SetFillAmount(LevelExpShare(player));
    engine::GameObject& go = bar->GetGameObject();
    engine::Vector3 position = go.GetLocalPosition();
    // The bar begins right after the level text, so this must run after mLevel got its new text: a
    // three-digit level pushes the bar further than a one-digit one.
    position.x = static_cast<float>(mLevel ? mLevel->GetWidth() : 0) + EXPBAR_GAP;
    go.SetLocalPosition(position);
  }

  for (int i = 0; i < BAR_COUNT; ++i)
    SetText(mBarValues[i], GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(BARS[i].itemType)));

  SetActive(mLuckyTreasureBtn, LuckyTreasureWndController::Instance().IsShowEnterBtn());
  // OnRefresh has no flag for the share button, so its reward and countdown are recomputed with
  // each base refresh.
  RefreshFacebookShare();
}

void MainWnd::ShowCostObj(bool show) { SetActive(mBars[BAR_COST], show); }
void MainWnd::ShowMatchTicket(bool show) { SetActive(mBars[BAR_MATCHTICKET], show); }
void MainWnd::ShowPearl(bool show) { SetActive(mBars[BAR_PEARL], show); }

// --- the timed buttons ---

void MainWnd::RefreshFacebookShare() {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  const FacebookShareData share = data ? data->mFacebookShareData : FacebookShareData{};
  // A negative count from the server means no share made yet: it must not index the table.
  const std::int64_t n = std::max<std::int64_t>(0, share.iSharedCount);
  const auto* rows = ZR_FacebookShareRewardConfigManager::Instance().GetAllItem();
  CountDown& count = mFacebookShareCount;
  // Without reward rows the button shows 0 and is ready at once, since there is no waiting time to
  // read.
  if (!rows || rows->empty()) {
    SetText(count.mRewardNum, "0");
    Ready(count);
    return;
  }
  const std::int64_t rowCount = static_cast<std::int64_t>(rows->size());
  // After n shares, row n holds the next reward and row n - 1 the wait that follows the last
  // share. With n = 2 and a CoolingTime of 30 in row 1, the end lies 1,800,000 ms after the last
  // share. With n = 0 the end is 0, which is already past, so the button is ready.
  if (n < rowCount) {
    SetText(count.mRewardNum, std::to_string((*rows)[n].Reward1ItemNum));
    const std::int64_t cooling = n == 0 ? 0 : static_cast<std::int64_t>((*rows)[n - 1].CoolingTime) * MS_PER_MINUTE;
    count.mCountEndTimeStamp = n == 0 ? 0 : SaturatingAdd(share.lLastShareTime, cooling);
  } else {
    // The count has run past the table: the first row's reward is shown again, and the wait lasts
    // until the time that ServerDayLastMs gives for now.
    SetText(count.mRewardNum, std::to_string((*rows)[0].Reward1ItemNum));
    count.mCountEndTimeStamp = FestivalActivityWndController::ServerDayLastMs(Now());
  }
  StartCountDown(count);
}

void MainWnd::RefreshRewardVideo() {
  const auto& record = FestivalActivityWndController::Instance().mRewardVideoActivityData;
  std::optional<TimedActivity> timed;
  // A missing record goes on as a null pointer, which RefreshTimedActivity answers by hiding the
  // button.
  if (record) timed = TimedOf(*record);
  RefreshTimedActivity(mRewardVideoCount, timed ? &*timed : nullptr, false);
}

void MainWnd::RefreshHeroGameOpen() {
  const auto& record = FestivalActivityWndController::Instance().mHeroGameOpenActivityData;
  std::optional<TimedActivity> timed;
  if (record) timed = TimedOf(*record);
  RefreshTimedActivity(mHeroGameOpenCount, timed ? &*timed : nullptr, true);
}

void MainWnd::RefreshTimedActivity(CountDown& count, const TimedActivity* record, bool heroGame) {
  // Stops the old countdown before anything else, because the paths that hide the button return
  // without starting a new one, and Tick does nothing unless the status is 1.
  count.mCountStatu = 0;
  if (!record || !record->RewardItems) {
    SetActive(count.mButton, false);
    return;
  }
  // The activities' own next-reward rule; both timed activities carry the same fields.
  WebResponse_GetRewardVideoActivityData fields;
  // NextRewardOf takes this one type, so each record is copied into it. A field left out here
  // would reach the rule with its default value.
  fields.StartTimestamp = record->StartTimestamp;
  fields.EndTimestamp = record->EndTimestamp;
  fields.RewardItems = *record->RewardItems;
  fields.TimeInterval = record->TimeInterval;
  fields.IsResetEveryDay = record->IsResetEveryDay;
  fields.RewardedCount = record->RewardedCount;
  fields.LastRewardTimestamp = record->LastRewardTimestamp;
  const FestivalActivityWndController::NextReward next =
      FestivalActivityWndController::NextRewardOf(&fields, Now());
  if (!next.running) {
    SetActive(count.mButton, false);
    return;
  }
  const auto& lists = *record->RewardItems;

  // The reward of a list: the first reward's icon and count, or for the hero game the count
  // of its first gold reward.
  auto show = [&](const std::vector<RewardItemBase>& list) {
    if (heroGame) {
      auto gold = std::find_if(list.begin(), list.end(), [](const RewardItemBase& r) { return r.ItemType == 1; });
      // Without a gold reward in the list the label keeps its earlier number.
      if (gold != list.end()) SetText(count.mRewardNum, std::to_string(gold->ItemNum));
      return;
    }
    if (list.empty()) return;
    SetSprite(mRewardVideoIcon, ZR_ItemTypeConfigManager::GetNormalIcon(list.front().ItemType));
    SetText(count.mRewardNum, std::to_string(list.front().ItemNum));
  };

  if (next.usedUp) {
    // The largest possible end time stands for a reward that never comes due; the button is hidden
    // as well.
    count.mCountEndTimeStamp = std::numeric_limits<std::int64_t>::max();
    SetActive(count.mButton, false);
    return;
  }
  // Out of lists with a daily restart: the first list, for the end of the day.
  if (auto it = lists.find(next.number); it != lists.end())
    show(it->second);
  else if (auto first = lists.find(1); first != lists.end())
    show(first->second);
  count.mCountEndTimeStamp = next.due;
  // Due at or after the end: nothing more before the activity ends.
  if (next.due >= record->EndTimestamp) {
    SetActive(count.mButton, false);
    return;
  }
  // The countdown is set up before the button is shown, so the button does not appear with the
  // time or red point of an earlier state.
  StartCountDown(count);
  SetActive(count.mButton, true);
}

void MainWnd::StartCountDown(CountDown& count) {
  // An end equal to the current time already counts as reached.
  if (Now() < count.mCountEndTimeStamp) {
    count.mCountStatu = 1;
    SetActive(count.mColling, true);
    SetActive(count.mRedPoint, false);
    // Tick never works out a second count of -1, so its first call writes the label even if the
    // new wait begins on the same count as the last one.
    count.mLastShowSecond = -1;
    Tick(count);
  } else {
    Ready(count);
  }
}

void MainWnd::Ready(CountDown& count) {
  count.mCountStatu = 0;
  SetActive(count.mColling, false);
  SetActive(count.mRedPoint, true);
}

void MainWnd::Tick(CountDown& count) {
  if (count.mCountStatu != 1) return;
  // The subtraction is done in 128 bits because an extreme end time minus the current time may not
  // fit into 64. A difference that is too large is cut to the 64-bit maximum below.
  const __int128 wide = static_cast<__int128>(count.mCountEndTimeStamp) - Now();
  // Less than one full second counts as ready, so the label never shows a wait of zero.
  // StartCountDown with 500 ms left therefore ends in the ready state at once.
  if (wide < MS_PER_SECOND) {
    Ready(count);
    return;
  }
  const std::int64_t remaining =
      wide > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                      : static_cast<std::int64_t>(wide);
  const std::int64_t seconds = remaining / MS_PER_SECOND;
  // Calls within the same second leave the label alone, so the text is formatted at most once for
  // each second shown.
  if (seconds == count.mLastShowSecond) return;
  count.mLastShowSecond = seconds;
  // With 3,725,400 ms left, seconds is 3725 and hours is 1; minutes is (3725 - 3600) / 60 = 2, and
  // the rest is 3725 - 62 * 60 = 5, shown as 1 hour, 2 minutes and 5 seconds. Hours are not capped
  // at 24.
  const std::int64_t hours = remaining / MS_PER_HOUR;
  const std::int64_t minutes = (seconds - hours * 3600) / 60;
  const std::int64_t secondsInMinute = seconds - (remaining / MS_PER_MINUTE) * 60;
  SetText(count.mTime, engine::StringFormat::Format(COUNTDOWN_FORMAT, hours, minutes, secondsInMinute));
}

// --- clicks ---

void MainWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

void MainWnd::OnClickHeadIcon() {
  // The head panel stays in place while a mode window is open, so its presses count in STATU_OUT
  // as well as when idle. Presses during a slide are dropped, and OnClickAddBtn follows the same
  // rule.
  if (mStatu == STATU_IDLE || mStatu == STATU_OUT) Send(BUTTON_HEADICON);
}

void MainWnd::OnClickAddBtn(int cmd) {
  if (mStatu == STATU_IDLE || mStatu == STATU_OUT) Send(cmd);
}

void MainWnd::OnClickBtn(engine::GameObject& go) {
  int found = -1;
  // The pressed object is matched by address against the table's handles; an object that is not in
  // the table is ignored.
  for (int i = 0; i < Index(Btn::Count); ++i)
    if (mBtns[i].Get() == &go) {
      found = i;
      break;
    }
  if (found < 0) return;
  const Btn btn = static_cast<Btn>(found);
  switch (btn) {
    case Btn::Noblegiftbag:
    case Btn::PhoneBlind:
    case Btn::Topupgiftbag:
      // No update message covers these three points, so the press itself puts them out.
      SetRedPoint(btn, false);
      Send(BTNS[found].cmd);
      break;
    case Btn::ClassicModel:
    case Btn::ArenaModel:
    case Btn::SmallGame:
    case Btn::BulletField:
      // The table command is not sent here, because OnClickModelBtn sends it itself once its own
      // checks have passed.
      OnClickModelBtn(btn);
      break;
    case Btn::Rank:
      Send(BUTTON_RANK);
      SetRedPoint(btn, false);
      // Putting out the point changes only the picture; this call marks the collection as seen for
      // today.
      LobbyLinks::Instance().RankingSetRedPointFlag();
      break;
    case Btn::More:
      OnClickMoreBtn();
      break;
    case Btn::Activity:
      Send(BUTTON_ACTIVITY);
      SetRedPoint(btn, false);
      // The point on the More button depends on the Activity point, so it is worked out again
      // after that one has changed.
      RefreshMoreRedPoint();
      break;
    default:
      Send(BTNS[found].cmd);
      break;
  }
}

void MainWnd::OnClickMoreBtn() {
  engine::Animator* more = mMoreInfoAnimator.Get();
  // Status 0 means the menu is closed and 1 that it is open. Status and arrows change even when
  // the layout has no menu animator.
  if (mMoreBtnStatu == 0) {
    mMoreBtnStatu = 1;
    SetActive(mMoreIconUp, false);
    SetActive(mMoreIconDown, true);
    if (more) more->Play(MOVEIN, 0, 0);
  } else {
    mMoreBtnStatu = 0;
    SetActive(mMoreIconUp, true);
    SetActive(mMoreIconDown, false);
    if (more) more->Play(MOVEOUT, 0, 0);
  }
}

void MainWnd::OnClickModelBtn(Btn btn) {
  // Modes open only from the idle state. During a slide, or with the panels already out, a second
  // press must not open another room window over the first.
  if (mStatu != STATU_IDLE) return;
  switch (btn) {
    case Btn::ClassicModel: {
      Send(BUTTON_CLASSICMODEL);
      SlideOut();
      ShowCostObj(true);
      ShowMatchTicket(false);
      ShowPearl(false);
      // The card of the highest classic ground the player can enter.
      int card = 1;
      // The grounds are asked in the order 4, 7, 3, 2 and the first one open to the player
      // decides. Card numbers are not ground numbers: ground 4 gives card 5 and ground 7 gives
      // card 4. A player who may enter 2 and 3 but neither 4 nor 7 gets card 3, and with none of
      // them open it stays card 1.
      if (GLOBAL::IsGroundCanEnter(4))
        card = 5;
      else if (GLOBAL::IsGroundCanEnter(7))
        card = 4;
      else if (GLOBAL::IsGroundCanEnter(3))
        card = 3;
      else if (GLOBAL::IsGroundCanEnter(2))
        card = 2;
      ClassicsRoomWndController::Instance().ShowWndFromGroundID(card, ReturnToLobby);
      break;
    }
    case Btn::ArenaModel: {
      const int limit = ZR_ConstantConfigManager::Instance().Const()->MatchCannonLevelLimit;
      // This check stands before Send and SlideOut, so a refused player keeps the lobby as it is.
      // The message quotes the Coin value of the limit's row; without such a row the press does
      // nothing.
      if (PlayerDataGLOBAL::ClassicCannonLevel() < limit) {
        if (const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(limit))
          SysMessageWndController::Instance().ShowNormalMsg1(
              engine::StringFormat::Format(ARENA_CANNON_TEXT, row->Coin), nullptr, true, nullptr);
        return;
      }
      Send(BUTTON_ARENAMODEL);
      // The arena shows the match tickets in place of the cost bar; OnClassicModelCallback
      // switches the bars back on return.
      ShowCostObj(false);
      ShowMatchTicket(true);
      ShowPearl(false);
      SlideOut();
      ArenaRoomWndController::Instance().ShowWnd(ReturnToLobby);
      break;
    }
    case Btn::SmallGame:
      Send(BUTTON_SMALLGAME);
      OpenSmallGame();
      break;
    case Btn::BulletField:
      Send(BUTTON_BULLETFIELD);
      OpenBulletField();
      break;
    default:
      break;
  }
}

// Shared by the mode button and OnClickSmallGameBtn. The idle check sits in OnClickModelBtn and
// not here, so a direct call opens the room in whatever state the panels are.
void MainWnd::OpenSmallGame() {
  ShowCostObj(true);
  ShowMatchTicket(false);
  ShowPearl(false);
  SlideOut();
  SmallGameRoomWndController::Instance().ShowWnd(ReturnToLobby);
}

// Works like OpenSmallGame, but the pearl bar is the one of the three switchable bars that stays
// visible.
void MainWnd::OpenBulletField() {
  ShowCostObj(false);
  ShowMatchTicket(false);
  ShowPearl(true);
  SlideOut();
  BulletFieldRoomWndController::Instance().ShowWnd(ReturnToLobby);
}

void MainWnd::OnClickSmallGameBtn() { OpenSmallGame(); }

void MainWnd::OnClickBulletFieldBtn() { OpenBulletField(); }

void MainWnd::OnClassicModelCallback(const GLOBAL::Params& Params) {
  (void)Params;
  // Undoes what opening a mode changed: the cost bar comes back, tickets and pearls go, and the
  // More menu is closed before the panels return.
  ShowCostObj(true);
  ShowMatchTicket(false);
  ShowPearl(false);
  CloseMorePanel();
  if (engine::Animator* more = mMoreInfoAnimator.Get()) more->Play(IDLE, 0, 0);
  // The head panel is left out because SlideOut did not move it either; the put-away panels are
  // switched on again by PlayPanels.
  SlideIn(false);
  SoundManager::Instance().PlayWndSound_Close2();
  // At most one of these windows opens per return: a guide that reports true ends the method, and
  // the festival window has its turn only when neither guide does. Its callback carries on in
  // MainWndController.
  if (KingKongGuideWndController::Instance().ShowWnd()) return;
  if (PearlSmallGameGuideWndController::Instance().ShowWnd()) return;
  FestivalActivityWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { MainWndController::CheckFestivalActivityCallback(p); });
}
