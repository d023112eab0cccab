#pragma once
// What the one entry object offers the layers below it: the server clock, the host of the
// tasks of classes that are not scene objects, the count of login sessions, the status
// machine's entry and the Android bridge and web view. The entry object (game/SceneMain)
// derives from it and fills the calls that belong to the layers above.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Task.h"
#include "foundation/GLOBAL.h"

enum class EGameStatus {
  None = 0,           // passed through to force a fresh entry into Login
  SplashCompany = 1,  // opening movie
  InitSDK = 2,        // platform provider's init phase
  CheckVersion = 3,   // version and resource update
  Login = 4,          // tables and windows loaded, login window shown
  Playing = 5,        // logged in: lobby and rooms
  ReConnect = 6,      // declared, never entered
  Waiting = 7,        // declared, never entered
};

class GameEntry : public engine::Component {
 public:
  // A coarse phase record; nothing decides on it.
  enum class EXEGameStatus {
    None = 0,
    Init = 1,
    Playing = 2,
    Pause = 3,
    Change = 4,
    Destroy = 5,
    Finish = 6
  };

  // The running entry object, or null before it started (or after it was destroyed).
  static GameEntry* Instance();
  static EXEGameStatus XEGameStatus();
  static void SetXEGameStatus(EXEGameStatus status);

  // --- the status machine (the entry object's own) ---
  virtual EGameStatus GameStatus() const = 0;
  // The status machine's only entry; re-entrant.
  virtual void ChangeGameStatus(EGameStatus NewStatus) = 0;
  // Back to a fresh login phase with every window hidden.
  virtual void RestartGame() = 0;
  // Back to a fresh login phase; callers hide their windows themselves.
  virtual void OnChangeAccount() = 0;

  // Server time in ms since 1970-01-01 UTC: the last stamp received plus the real time
  // elapsed since, truncated to whole milliseconds.
  std::int64_t ServerTimeStamp() const;
  // The current server time as a date-time in the server's zone.
  engine::DateTime ServerDateTime() const;
  // Records a server time received just now.
  void SetServerTimeStamp(std::int64_t value);

  // Runs a task on this object, which lives for the whole run; 0 when it could not start.
  engine::TaskId StartInnerTask(engine::Task task);

  // Counts the returns to Login (every entry but the start-up's), the one login generation of
  // the client: work begun for a session (a fetch and the steps after it) and the web
  // sender's replies go on only while the count is the one they started under.
  std::uint64_t LoginGeneration() const { return mLoginGeneration; }
  // The count of the running entry object; 0 without one.
  static std::uint64_t CurrentLoginGeneration();
  // False once the client went back to login after the count was taken (with no entry
  // object there is no session that could have ended: true).
  static bool IsSessionOf(std::uint64_t generation);

  // --- Android bridge: calls by method name on the running activity (the entry object's) ---

  // Buys the product of (eCashPay, shopID); the answer goes to callback.
  virtual void JX_GooglePay_PayItem(int eCashPay, int shopID, const std::string& orderId,
                                    GLOBAL::Callback callback) = 0;
  // Consumes a confirmed purchase; clears the pending purchase callback.
  virtual void JX_GooglePay_PayConsume(int eCashPay, int shopID, const std::string& token) = 0;
  virtual void JX_GooglePay_CopyTextToClipboard(const std::string& text) = 0;
  // Whether another app is installed; false when the Android side cannot be asked.
  virtual bool JX_IsInstalledPackage(const std::string& packageName) = 0;
  // Shows a rewarded video of GLOBAL::AdMobUnitID.
  virtual void ShowGoogleAdMob(GLOBAL::Callback callback) = 0;
  virtual void JX_OpenOtherApp(const std::string& packageName) = 0;
  virtual void JX_FacebookLogin(GLOBAL::Callback callback) = 0;
  virtual void JX_FacebookLogOut() = 0;
  virtual void JX_FacebookShare(GLOBAL::Callback callback, const std::string& share_url) = 0;

  // --- the embedded web view ---
  virtual void WebView_ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback) = 0;
  virtual void WebView_ShowCashPay(const std::string& url, GLOBAL::Callback callback) = 0;
  virtual void WebView_Close() = 0;

 protected:
  // The entry object names itself the running one when it starts.
  static void SetInstance(GameEntry* entry);
  std::uint64_t mLoginGeneration = 0;

 private:
  std::int64_t mServerTimeStamp = 0;      // ms since 1970-01-01 UTC
  double mServerTimeStampRecordTime = 0;  // real time since start, when the stamp was received
};
