/*
 * Replaces the neighbouring windows with recorders, so that a click in a room window leaves a line
 * in the shared Calls() log instead of opening anything. The overrides do not call their base, so
 * the log shows what was asked for and with which arguments. A case usually opens a window, clears
 * the log, clicks and compares the log; where a recorder holds a callback, the case may then run
 * it to play the return. ChooserTest installs the whole set on top of the RoomsTest set-up.
 */
#pragma once
// Recording stand-ins for what the bullet-field and small-game room windows open: the VIP
// and easy-up gift windows, the magic-hunt room window, the pearl windows, the two gold
// games, the match data reload, the waiting cover and the tips popup. Each keeps the callback
// it was handed so a case can answer for it.

#include <string>

#include "foundation/GLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/rooms/RoomsKit.h"
#include "match/MatchManager.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "minigames/PearlSmallGameRoomWndController.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"

namespace roomstest {

// Marks only whether a callback was given, not which one; to tell that, a case has to run it and
// look at the effect.
inline std::string WithCallback(const std::string& call, const GLOBAL::Callback& callback) {
  return call + (callback ? "+callback" : "");
}

// Logs the level and whether there is a way back, but does not keep the callback, so a case cannot
// play a return from this window.
class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params) override {
    Calls().push_back(WithCallback("VIP(" + std::to_string(vipLevel) + ")", callback));
  }
};

class RecEasyUp : public EasyUpGiftWndController {
 public:
  void ShowWnd(int easyGiftID, GLOBAL::Callback callback) override {
    Calls().push_back(WithCallback("EasyUp(" + std::to_string(easyGiftID) + ")", callback));
    // Moved only after the line above has tested it; the other way round the log would miss the
    // "+callback". A later show replaces the callback kept here.
    mReturn = std::move(callback);
  }
  GLOBAL::Callback mReturn;
};

class RecMagicHunt : public MagicHuntGroundRoomWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(WithCallback("MagicHunt", callback));
    // Empty until the first show, and empty again after a show without a callback, so a case
    // should run it only once the log says "+callback".
    mReturn = std::move(callback);
  }
  GLOBAL::Callback mReturn;
};

class RecPearlRoom : public PearlSmallGameRoomWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(WithCallback("PearlRoom", callback));
    mReturn = std::move(callback);
  }
  GLOBAL::Callback mReturn;
};

class RecPearlExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(WithCallback("PearlExchange", callback));
  }
};

class RecGemMaze : public GemMazeWndController {
 public:
  // Takes no callback, so its log line never carries the suffix.
  void ShowWnd(int itemType) override { Calls().push_back("GemMaze(" + std::to_string(itemType) + ")"); }
};

class RecKingKong : public KingKongMainWndController {
 public:
  void ShowWnd(int itemType, GLOBAL::Callback callback) override {
    Calls().push_back(WithCallback("KingKong(" + std::to_string(itemType) + ")", callback));
  }
};

class RecMatch : public MatchManager {
 public:
  void GetMatchAllData(GLOBAL::Callback callback) override {
    Calls().push_back("GetMatchAllData");
    // Holds the reply back until the case runs it, which leaves time to check what is shown while
    // the data is awaited.
    mReply = std::move(callback);
  }
  GLOBAL::Callback mReply;
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback callback) override {
    // The cast drops any fraction of the time-out, so 10.0 and 10.9 both give "Waiting(10)". Delay
    // and callback are added only when present, as in "Waiting(10, delayed, callback)".
    Calls().push_back("Waiting(" + std::to_string(static_cast<int>(timeout)) +
                      (effectDelayShow ? ", delayed" : "") + (callback ? ", callback)" : ")"));
  }
  void HideWnd() override { Calls().push_back("Waiting.Hide"); }
};

class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("Tips(" + std::to_string(type) + ", " + content + ")");
  }
};

// Installs every stand-in above.
class ChooserTest : public RoomsTest {
 protected:
  // The base set-up comes first, then each recorder takes the place of its controller, before a
  // case opens its window. Pointers are kept only for some of them; the rest are seen through
  // Calls() alone.
  void SetUp() override {
    RoomsTest::SetUp();
    mVIP = &VIPWndController::Install<RecVIP>();
    mEasyUp = &EasyUpGiftWndController::Install<RecEasyUp>();
    mMagicHunt = &MagicHuntGroundRoomWndController::Install<RecMagicHunt>();
    mPearlRoom = &PearlSmallGameRoomWndController::Install<RecPearlRoom>();
    PearlExchangeWndController::Install<RecPearlExchange>();
    GemMazeWndController::Install<RecGemMaze>();
    KingKongMainWndController::Install<RecKingKong>();
    mMatch = &MatchManager::Install<RecMatch>();
    WaitingWndController::Install<RecWaiting>();
    RoleInfoTipsWndController::Install<RecTips>();
  }
  // The shared message box: whether it is up, and its text.
  bool BoxShows() { return Shows("SysMessageWnd/MessageBox/NormalMsg1"); }
  std::string BoxText() { return Text("SysMessageWnd/MessageBox/NormalMsg1/Content"); }

  // Borrowed from the installed controllers, not owned, and null until SetUp has run.
  RecVIP* mVIP = nullptr;
  RecEasyUp* mEasyUp = nullptr;
  RecMagicHunt* mMagicHunt = nullptr;
  RecPearlRoom* mPearlRoom = nullptr;
  RecMatch* mMatch = nullptr;
};

}  // namespace roomstest
