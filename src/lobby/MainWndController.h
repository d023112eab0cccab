#pragma once
// The lobby main window's controller: shows the lobby (scene, music, background, panels,
// first-entry guides and the entry popups), turns each lobby button into the window it
// opens, and computes every value the lobby shows (base panel, red points, chat line).
// Other parts of the client call its refreshes when the data behind them changes.
//
// The entry popups: each time the lobby comes up the charge activities (once per game
// entry), then on the first visit of a server day the sign-in calendar, the charge gift
// pack and the month card, and every time the check of unfinished payments. Four per-day
// marks give the ground box offers of the in-room function window their red points.

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "lobby/MainWnd.h"

class MainWndController : public ZR_Singleton<MainWndController>, public IMessageHandler {
 public:
  static constexpr const char* LOBBY_SCENE = "Empty";
  static constexpr int CHAT_CONTENT_TEXT = 1;
  static constexpr int CHAT_CONTENT_FACE = 2;
  static constexpr const char* FACEICON_FORMAT = "faceicon_{0}";
  static constexpr const char* VIPICON_FORMAT = "allchatwnd_vipicon_{0}";
  // Per-day marks, {0} the player's game id: a server stamp in ms as decimal text.
  static constexpr const char* OPENWNDFORDAYFIRSTENTERGAME_KEY = "OPENWNDFORDAYFIRSTENTERGAME_KEY_{0}";
  static constexpr const char* COLORBOXREDPOINT_KEY = "COLORBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_{0}";
  static constexpr const char* ROUGHBOXREDPOINT_KEY = "ROUGHBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_{0}";
  static constexpr const char* GEMSTONEBOXREDPOINT_KEY = "GEMSTONEBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_{0}";
  static constexpr const char* MAGICHUNTBOXREDPOINT_KEY = "MAGICHUNTBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_{0}";
  // The charge-activity sheets.
  static constexpr int SHEET_CHARGEACCUMULATIVE = 1;
  static constexpr int SHEET_DAILYGIFT = 2;

  MainWndController();

  // Scene, music, background style 2, the window with its bars, the seven refreshes, then
  // the first-entry guides or the festival window. callback is kept and never called.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  virtual bool IsShowing();

  // Each fills the update message and pushes its one flag. RefreshBase first has the other
  // windows that show the currencies redraw them; RefreshFriendRedPoint first refreshes the
  // friend window; both then stop while the lobby is hidden, as do the red point, chat red
  // point and chat line refreshes. The two timed-button refreshes always push.
  virtual void RefreshBase();
  virtual void RefreshRedPoint();
  virtual void RefreshChatRedPoint();
  virtual void RefreshFriendRedPoint();
  virtual void RefreshChatInfoContent();
  virtual void RefreshRewardVideo();
  virtual void RefreshHeroGameOpen();

  // The player's role information window (the head icons of the lobby and the slot machine).
  virtual void OnHeadIcon();

  // Command 0 hands msg to the window; the others are the lobby's buttons.
  void HandleMessage(Message* msg) override;

  // A share through the player data (check: first test today's share); a rewarded share
  // shows its rewards; the base panel is refreshed whatever the answer.
  virtual void OnFacebookShare(bool check);
  void OnFacebookShareCallback(const GLOBAL::Params& Params);

  // --- the entry popups ---
  // The festival window's answer when the lobby comes up: the chain starts.
  static void CheckFestivalActivityCallback(const GLOBAL::Params& Params);
  static void OpenWndForEveryEnterGame();
  // True when it opened the sign-in window, false when it went straight to the check of
  // unfinished payments.
  static bool OpenWndForDayFirstEnterGame();
  static void OpenWndForDayFirstEnterGame_ChargeActivityCallback(const GLOBAL::Params& Params);
  static void OpenWndForDayFirstEnterGame_SignInCallback(const GLOBAL::Params& Params);
  static void OpenWndForDayFirstEnterGame_ChargeGiftCallback(const GLOBAL::Params& Params);
  static void OpenWndForDayFirstEnterGame_MonthCardCallback(const GLOBAL::Params& Params);
  static void OpenWndForDayFirstEnterGame_CheckResidualInfoCallback(const GLOBAL::Params& Params);

  // --- the ground box red points: true until the offer is opened on this server day ---
  static bool ColorBoxRedPointForDayFirstEnterGame();
  static bool RoughBoxRedPointForDayFirstEnterGame();
  static bool GemStoneBoxRedPointForDayFirstEnterGame();
  static bool MagicHuntBoxRedPointForDayFirstEnterGame();
  static void CloseColorBoxRedPointForDayFirstEnterGame();
  static void CloseRoughBoxRedPointForDayFirstEnterGame();
  static void CloseGemStoneBoxRedPointForDayFirstEnterGame();
  static void CloseMagicHuntBoxRedPointForDayFirstEnterGame();

  MainWnd* mWindow = nullptr;
  MainWndUpdateMsg mMsg;
  GLOBAL::Callback mCallback;

  // True once the charge-activity window was opened in this game entry.
  static bool mOpenWndForEveryEnterGameFlag;

 private:
  void Push();
  // The check of unfinished payments that ends the chain.
  static void CheckResidualInfo();
  // The player's key of a per-day mark.
  static std::string DayKey(const char* format);
  // Whether the mark under the key is of this server day.
  static bool IsMarkedToday(const std::string& key);
  static void MarkToday(const std::string& key);
};
