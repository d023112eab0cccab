/*
 * Answers the web API's POST requests from accounts held in memory, keeping a log of requests and
 * a list of balance bookings. Handle parses the envelope, finds the caller by token unless the
 * action is open, runs the day check and passes the action to Dispatch, which asks the feature
 * handlers before its own switch. A phone account needs a token from CheckVerificationCode and
 * then Register, while a visitor's account is made by its first Login. One mutex guards this
 * state: Handle and the accessors take it, and the handlers run with it held, so a handler must
 * not call an accessor that locks.
 */
#include "testserver/WebApi.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "foundation/SaturatingMath.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// These are the actions a client sends before it has a login token. Handle answers an action not
// listed here with 401 when no token matches, so a new action needs a login unless it is added.
bool IsOpenAction(EActionID action) {
  switch (action) {
    case EActionID::GetVerificationCode:
    case EActionID::CheckVerificationCode:
    case EActionID::Register:
    case EActionID::Login:
    case EActionID::ChangePassword:
      return true;
    default:
      return false;
  }
}

}  // namespace

WebApi::WebApi() : WebApi(Settings{}) {}

WebApi::WebApi(Settings settings) : mSettings(std::move(settings)) {
  // The content opens by the system clock, as no request has brought a server time yet.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  AddPartner(now);
  StartContent(now);
}

// Turns the content's relative times into absolute ones counted from nowMs and builds each
// treasure's list of periods. It takes no lock; the constructor calls it while no other thread can
// know the object.
void WebApi::StartContent(std::int64_t nowMs) {
  LobbyContent& content = mSettings.content;
  if (mSettings.activitiesOn) {
    if (content.Activitys.ChargeAccumulativeData) content.Activitys.ChargeAccumulativeData->StartTimestamp = nowMs;
    if (content.Activitys.DailyGiftData) content.Activitys.DailyGiftData->StartTimestamp = nowMs;
    // A festival the content already shows is kept; the one for activities fills an empty place.
    if (!content.FestivalActivity) content.FestivalActivity = content.FestivalWithActivities;
  }
  // A VIP limit without treasures still goes on, so that the limit is stored along with an empty
  // list.
  if (content.LuckyTreasures.empty() && content.LuckyTreasureVIPLimit == 0) return;
  std::vector<Treasure> treasures;
  for (const LobbyTreasure& from : content.LuckyTreasures) {
    Treasure t;
    t.info = from.Info;
    t.remark = from.Remark;
    // The content gives TurnOnTime as an offset in milliseconds from the start. The saturating
    // sums keep a huge offset from overflowing.
    t.info.TurnOnTime = satmath::SaturatingAdd<std::int64_t>(nowMs, from.Info.TurnOnTime);
    // ContinuedTime is in minutes: 90 becomes 5400000 ms.
    const std::int64_t runMs = satmath::SaturatingMul<std::int64_t>(from.Info.ContinuedTime, 60000);
    const std::int64_t endMs = satmath::SaturatingAdd<std::int64_t>(t.info.TurnOnTime, runMs);
    // The drawn periods ended one run apart before this one opened.
    const std::int64_t drawn = static_cast<std::int64_t>(from.Drawn.size());
    // The step is at least an hour, so a zero or very short run still gives the past periods
    // distinct end times. With three drawn periods and a run of two hours, i = 0, 1, 2 end 6, 4
    // and 2 hours before TurnOnTime, so the list runs from oldest to newest.
    const std::int64_t stepMs = std::max<std::int64_t>(runMs, 3600000);
    for (std::int64_t i = 0; i < drawn; ++i) {
      const LobbyTreasureWinner& w = from.Drawn[static_cast<std::size_t>(i)];
      TreasurePeriod p;
      p.type = 1;
      p.sold = from.Info.CodeCount;
      p.endTime = satmath::SaturatingSub<std::int64_t>(t.info.TurnOnTime,
                                                       satmath::SaturatingMul<std::int64_t>(stepMs, drawn - i));
      p.winner = w.Winner;
      p.prizeNumber = w.PrizeNumber;
      p.faceID = w.FaceID;
      p.nickname = w.Nickname;
      p.winnerCodes = w.Codes;
      t.periods.push_back(std::move(p));
    }
    TreasurePeriod open;
    // Draw type 1 gives the open period an end time; for other types it stays 0.
    open.endTime = from.Info.DrawType == 1 ? endMs : 0;
    t.periods.push_back(open);
    // The open period is the last in the list and its number is the list's size: after three drawn
    // periods it is period 4.
    t.info.Period = static_cast<std::int32_t>(t.periods.size());
    t.info.EndTime = open.endTime;
    treasures.push_back(std::move(t));
  }
  mTreasures = std::move(treasures);
  mTreasureVIPLimit = content.LuckyTreasureVIPLimit;
}

void WebApi::SetLobbyPort(std::uint16_t port) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.lobbyPort = port;
}

void WebApi::SetInRoomReplies(int n) {
  std::lock_guard<std::mutex> lock(mMutex);
  // Login replies use these up one by one, so 2 marks the next two logins as in a room; the
  // register reply does not count. Zero or less marks none.
  mInRoomReplies = n;
}

void WebApi::RevokeTokens() {
  std::lock_guard<std::mutex> lock(mMutex);
  // Clearing is enough to end the sessions, since ByToken matches no account to an empty token.
  // The dynamic pass the room's logon checks is left as it was.
  for (auto& [name, account] : mAccounts) account.token.clear();
}

void WebApi::RevokeTokensOn(std::int32_t actionId) {
  std::lock_guard<std::mutex> lock(mMutex);
  mRevokeOn = actionId;
}

std::vector<WebApi::Logged> WebApi::Log() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mLog;
}

std::optional<WebApi::Account> WebApi::FindAccount(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mAccounts.find(account);
  if (it == mAccounts.end()) return std::nullopt;
  // A copy, so it can be read without the lock, and changes made to it do not reach the stored
  // account.
  return it->second;
}

// The map is keyed by account name, so finding a user id takes a scan. What comes back is a copy
// of the account at this moment.
std::optional<WebApi::Account> WebApi::FindUser(std::uint32_t userID) const {
  std::lock_guard<std::mutex> lock(mMutex);
  for (const auto& [name, account] : mAccounts)
    if (account.player.mUserID == userID) return account;
  return std::nullopt;
}

// Sets the count and does not add to it, so a caller that wants to add must read the held count
// first, as the room's booking does. An item the account lacks is created.
void WebApi::SetItemCount(std::uint32_t userID, std::int32_t itemType, std::int64_t count) {
  std::lock_guard<std::mutex> lock(mMutex);
  for (auto& [name, account] : mAccounts) {
    if (account.player.mUserID != userID) continue;
    RoleItemBase& item = account.player.mRoleItemPackage.drDatas[itemType];
    item.iItemType = itemType;
    item.lItemCount = count;
    // The bound part cannot be larger than the whole: with 500 bound, setting the count to 300
    // leaves 300 bound, while setting it to 800 leaves 500.
    item.lBindCount = std::min(item.lBindCount, count);
  }
  // Action 0 marks a change that came from outside a web request.
  BookChangesLocked(0);
}

// Appends a booking for each account whose item counts differ from its last one. The caller holds
// mMutex. mLastBooking stores positions in mBookings, so entries must not be removed or reordered.
void WebApi::BookChangesLocked(std::int32_t action) {
  const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  for (const auto& [name, account] : mAccounts) {
    std::map<std::int32_t, std::int64_t> items;
    for (const auto& [type, item] : account.player.mRoleItemPackage.drDatas) items[type] = item.lItemCount;
    const std::uint32_t user = account.player.mUserID;
    auto last = mLastBooking.find(user);
    // An account without a booking gets its first one even if it holds nothing; after that,
    // unchanged counts add no entry.
    if (last != mLastBooking.end() && mBookings[last->second].items == items) continue;
    // Taken before the push, so it is the position the new entry will get. The booking's own
    // number is one higher: the first has position 0 and number 1.
    mLastBooking[user] = mBookings.size();
    mBookings.push_back({mBookings.size() + 1, ms, user, action, std::move(items)});
  }
}

std::size_t WebApi::AccountCount() const {
  std::lock_guard<std::mutex> lock(mMutex);
  // The scripted partner is the content's, not a player's.
  return static_cast<std::size_t>(
      std::count_if(mAccounts.begin(), mAccounts.end(), [](const auto& a) { return !a.second.scripted; }));
}

std::string WebApi::NewSecret() {
  // One device per thread, so drawing from it needs no lock.
  static thread_local std::random_device device;
  static const char* kHex = "0123456789abcdef";
  std::string out;
  // Each digit uses the low four bits of one draw, so the result is 32 hex digits, or 128 bits.
  for (int i = 0; i < 32; ++i) out.push_back(kHex[device() & 15]);
  return out;
}

// The pointer leads into mAccounts, so it may be used only while mMutex is held.
WebApi::Account* WebApi::ByToken(const std::string& token) {
  // Accounts that are not logged in have an empty token, so without this test a request lacking
  // the header would match one of them.
  if (token.empty()) return nullptr;
  for (auto& [name, account] : mAccounts)
    if (account.token == token) return &account;
  return nullptr;
}

HttpResponse WebApi::Handle(const HttpRequest& request, std::int64_t serverTimeMs, Outcome* outcome) {
  if (request.method != "POST") return HttpResponse::Text(405, "the web API takes POST\n");
  std::optional<WebRequestEnvelope> envelope = WebParse<WebRequestEnvelope>(request.body);
  if (!envelope) return HttpResponse::Text(400, "not a request envelope\n");
  const std::int32_t actionId = static_cast<std::int32_t>(envelope->ActionId);
  if (outcome) {
    outcome->envelope = true;
    outcome->actionId = actionId;
  }

  // Taken after the parse, since the checks above touch no shared state, and held to the end, so
  // actions run one at a time. Requests refused above do not reach mLog.
  std::lock_guard<std::mutex> lock(mMutex);
  // Fires once, before the caller is looked up. The request that sets it off therefore gets the
  // 401 itself, unless its action is an open one.
  if (actionId == mRevokeOn) {
    mRevokeOn = -1;
    for (auto& [name, account] : mAccounts) account.token.clear();
  }
  Account* caller = nullptr;
  if (!IsOpenAction(envelope->ActionId)) {
    caller = ByToken(request.Header("Auth"));
    if (!caller) {
      // A request without a valid token is logged too, but it causes no day check, no action and
      // no booking.
      mLog.push_back({actionId, envelope->Data, 401, 0});
      return HttpResponse::Text(401, "a login token is required\n");
    }
  }
  // Comes before Dispatch, so that whatever the day check changes is in place when the action
  // runs.
  NewDayCheck(serverTimeMs);
  Answer answer = Dispatch(envelope->ActionId, envelope->Data, caller, serverTimeMs);
  mLog.push_back({actionId, envelope->Data, 200, answer.errorCode});
  // Compares balances after the action, so handlers need not report what they changed. A balance
  // moved by the day check would be booked under this action as well.
  BookChangesLocked(actionId);
  if (outcome) outcome->errorCode = answer.errorCode;

  IWebResponse reply;
  // A failed action still travels with HTTP status 200; the client learns of the failure from this
  // code.
  reply.ErrorCode = answer.errorCode;
  reply.Action = std::to_string(actionId);
  reply.ServerTime = serverTimeMs;
  // The hostile-numbers mode replaces the clock too; the error code and action stay, or no
  // reply could be read at all.
  if (const ExtremeNumbers* mode = ActiveExtremeNumbers())
    if (auto n = mode->Signed("ServerTime", 0, 64)) reply.ServerTime = *n;
  reply.Data = std::move(answer.data);
  return HttpResponse::Bytes(200, WebDumpJson(reply.ToJson()).value_or("{}"),
                             "application/json; charset=utf-8");
}

WebApi::Answer WebApi::Dispatch(EActionID action, const WebJson& data, Account* caller, std::int64_t nowMs) {
  if (caller) {
    // Each handler returns nullopt for an action it does not take, and the first real answer ends
    // the search. An action named both in one of these and in the switch below therefore reaches
    // the switch only when the handler declines it.
    if (std::optional<Answer> answer = DispatchLobby(action, data, *caller, nowMs)) return *answer;
    if (std::optional<Answer> answer = DispatchMatch(action, data, *caller, nowMs)) return *answer;
    if (std::optional<Answer> answer = DispatchGemMaze(action, data, *caller, nowMs)) return *answer;
    if (std::optional<Answer> answer = DispatchPearl(action, data)) return *answer;
    if (std::optional<Answer> answer = DispatchLuckyTreasure(action, data, *caller)) return *answer;
    if (std::optional<Answer> answer = DispatchRoughPot(action, data)) return *answer;
    if (std::optional<Answer> answer = DispatchKingKong(action, data, *caller)) return *answer;
    if (std::optional<Answer> answer = DispatchRoughMerge(action, data, *caller)) return *answer;
    if (std::optional<Answer> answer = DispatchPearlCannon(action, *caller)) return *answer;
    if (action == EActionID::UpgradeClassic) return UpgradeClassic(*caller);
  }
  switch (action) {
    case EActionID::PlayerDataSync: {
      if (!caller) return {0, std::nullopt};
      WebResponse_PlayerDataSyncData reply;
      reply.PlayerData = PlayerDataJson::Write(ExtremeCopy(caller->player));
      return {0, Dump(reply)};
    }
    case EActionID::GetVerificationCode:
      return GetVerificationCode(data);
    case EActionID::CheckVerificationCode:
      return CheckVerificationCode(data);
    case EActionID::Register:
      return Register(data, nowMs);
    case EActionID::Login:
      return Login(data, nowMs);
    case EActionID::ChangePassword:
      return ChangePassword(data);
    case EActionID::CheckIsInvited:
      if (!caller) return {NetErrorCode::Fail, std::nullopt};
      return CheckIsInvited(data, *caller);
    case EActionID::BlindInvitCode:
      if (!caller) return {NetErrorCode::Fail, std::nullopt};
      return BlindInvitCode(data, *caller);
    case EActionID::NoviceGuideFinish:
      if (!caller) return {NetErrorCode::Fail, std::nullopt};
      return NoviceGuideFinish(data, *caller);
    case EActionID::GetRewardVideoActivityData:
      return {0, Dump(WebResponse_GetRewardVideoActivityData{})};
    case EActionID::GetHeroGameOpenActivityData:
      return {0, Dump(WebResponse_GetHeroGameOpenActivityData{})};
    case EActionID::GetAllMatchs:
    case EActionID::GetLuckyTreasureData:
      // Nothing on offer: a record whose lists are all empty.
      return {0, std::string("{}")};
    default:
      // An action nobody handles is answered as a success without data, not as an error.
      return {0, std::nullopt};
  }
}

WebApi::Answer WebApi::CheckIsInvited(const WebJson& data, const Account& caller) {
  auto request = ReadData<WebRequest_CheckIsInvitedData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_CheckIsInvitedData reply;
  reply.IsInvited = caller.invited;
  reply.CodeType = request->CodeType;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::BlindInvitCode(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_BlindInvitCodeData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::string code = request->InviteCode.value_or("");
  // An empty code is refused even if the settings list one. Codes are not used up, so one code can
  // admit several accounts.
  if (code.empty() || mSettings.inviteCodes.count(code) == 0) return {NetErrorCode::Fail, std::nullopt};
  caller.invited = true;
  WebResponse_BlindInvitCodeData reply;
  reply.InviteCode = code;
  reply.CodeType = request->CodeType;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::GetVerificationCode(const WebJson& data) {
  auto request = ReadData<WebRequest_GetVerificationCodeData>(data);
  // Also ensures that PhoneNum holds a value, which the lines below dereference.
  if (!request || request->PhoneNum.value_or("").empty()) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_GetVerificationCodeData reply;
  reply.PhoneNum = *request->PhoneNum;
  // Tells the client whether the number already has an account. No code is made here;
  // CheckVerificationCode compares with the one in the settings.
  reply.IsExists = mAccounts.count(reply.PhoneNum) > 0;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::CheckVerificationCode(const WebJson& data) {
  auto request = ReadData<WebRequest_CheckVerificationCodeData>(data);
  if (!request || request->PhoneNum.value_or("").empty()) return {NetErrorCode::ParError, std::nullopt};
  // One code from the settings serves all phone numbers, and an earlier GetVerificationCode is not
  // required.
  if (request->VerificationCode.value_or("") != mSettings.smsCode)
    return {NetErrorCode::VerificationCodeError, std::nullopt};
  WebResponse_CheckVerificationCodeData reply;
  reply.PhoneNum = *request->PhoneNum;
  reply.VerificationCode = *request->VerificationCode;
  reply.SendType = request->SendType;
  reply.Token = NewSecret();
  // The token stands for the checked number: Register and ChangePassword take the phone from this
  // map and not from their own request.
  mCheckTokens[reply.Token] = reply.PhoneNum;
  return {0, Dump(reply)};
}

WebApi::Account& WebApi::NewAccount(const std::string& name, const std::string& password,
                                    ELoginPlatform platform, std::int64_t nowMs) {
  // Creates the entry, but would overwrite the fields of an existing one, so Register and Login
  // make sure the name is free first.
  Account& account = mAccounts[name];
  account.account = name;
  account.password = password;
  account.platform = platform;
  PlayerData& player = account.player;
  player.mUserID = mNextUserID++;
  player.mFreshDayTime = nowMs;
  RoleBaseData& base = player.mRoleBaseData;
  base.iGameID = player.mUserID;
  base.szNickName = "Guest" + std::to_string(player.mUserID);
  base.lRegisterTime = nowMs;
  // Past the novice guide and the first ground's guide: the sync ends in the lobby. With the
  // tutorial setting the novice guide is still ahead: the sync starts the offline tutorial.
  if (!mSettings.noviceGuide) PlayerDataGLOBAL::PSF_SetFinishNoviceGuide(base.ulStateFlag);
  base.iGroundGuideStep = mSettings.newAccountGroundGuideStep;
  // A visitor's name is its device, so it is not stored as a phone number; for other platforms the
  // name is the number.
  if (platform != ELoginPlatform::visitor) {
    base.ulStateFlag |= static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor);
    base.szPhoneNum = name;
  }
  GiveStartContent(account, nowMs);
  return account;
}

std::string WebApi::LoginReply(Account& account, bool withInRoom) {
  // Both secrets are replaced at each login, so an older session of the same account gets 401 on
  // its next request, and the room refuses its old dynamic pass.
  account.token = NewSecret();
  account.dynamicPass = NewSecret();
  WebResponse_LoginData reply;
  reply.LobbyIP = mSettings.lobbyIP;
  reply.LobbyPort = mSettings.lobbyPort;
  reply.DynamicPass = account.dynamicPass;
  reply.Token = account.token;
  reply.PlayerData = PlayerDataJson::Write(ExtremeCopy(account.player));
  if (withInRoom && mInRoomReplies > 0) {
    --mInRoomReplies;
    reply.IsInRoom = true;
  }
  return Dump(reply);
}

WebApi::Answer WebApi::Register(const WebJson& data, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_RegisterData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  auto check = mCheckTokens.find(request->Token.value_or(""));
  if (check == mCheckTokens.end()) return {NetErrorCode::VerificationTokenError, std::nullopt};
  // A copy, because erasing the check entry below destroys the string it came from.
  const std::string phone = check->second;
  const std::string password = request->Password.value_or("");
  if (password.empty()) return {NetErrorCode::PasswordCanNotBeNull, std::nullopt};
  if (mAccounts.count(phone)) return {NetErrorCode::AccountAlreadyExists, std::nullopt};
  // Used up only after the checks have passed, so a refused password or a number already taken
  // leaves the token good for another try.
  mCheckTokens.erase(check);
  Account& account = NewAccount(phone, password, ELoginPlatform::phone, nowMs);
  // Without a nickname the "Guest" name that NewAccount made from the user id stays.
  if (!request->NickName.value_or("").empty()) account.player.mRoleBaseData.szNickName = *request->NickName;
  // The register reply is the login reply without IsInRoom.
  account.token = NewSecret();
  account.dynamicPass = NewSecret();
  WebResponse_RegisterData reply;
  reply.LobbyIP = mSettings.lobbyIP;
  reply.LobbyPort = mSettings.lobbyPort;
  reply.DynamicPass = account.dynamicPass;
  reply.Token = account.token;
  reply.PlayerData = PlayerDataJson::Write(ExtremeCopy(account.player));
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::Login(const WebJson& data, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_LoginData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::string name = request->Account.value_or("");
  const std::string password = request->Password.value_or("");
  if (name.empty()) return {NetErrorCode::AccountOrPasswordWrong, std::nullopt};
  // One lookup serves all platforms. An unknown name leaves it at end(), so each case tests that
  // before it reads the account.
  auto it = mAccounts.find(name);
  switch (request->PlatformID) {
    case ELoginPlatform::visitor:
      // A visitor is its device: the first login makes the account.
      if (it == mAccounts.end()) {
        Account& made = NewAccount(name, "", ELoginPlatform::visitor, nowMs);
        // Runs once, when the account is made, and before LoginReply so that the reply shows its
        // result.
        if (mSettings.boundPlayersVIP) BindNewPlayer(made);
        return {0, LoginReply(made, true)};
      }
      // The visitor login checks no password, so it must not open a phone account of the same
      // name.
      if (it->second.platform != ELoginPlatform::visitor) return {NetErrorCode::NotAVisitor, std::nullopt};
      return {0, LoginReply(it->second, true)};
    case ELoginPlatform::phone:
      // Visitor accounts carry an empty password; the platform test keeps a phone login with an
      // empty password from matching one. An account of the wrong platform is reported as not
      // existing.
      if (it == mAccounts.end() || it->second.platform != ELoginPlatform::phone)
        return {NetErrorCode::AccountNotExists, std::nullopt};
      if (it->second.password != password) return {NetErrorCode::AccountOrPasswordWrong, std::nullopt};
      return {0, LoginReply(it->second, true)};
    case ELoginPlatform::facebook:
      break;
  }
  // Facebook logins and platform values outside the enum end here.
  return {NetErrorCode::ThirdPlatformLoginError, std::nullopt};
}

WebApi::Answer WebApi::ChangePassword(const WebJson& data) {
  auto request = ReadData<WebRequest_ChangePasswordData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  auto check = mCheckTokens.find(request->Token.value_or(""));
  if (check == mCheckTokens.end()) return {NetErrorCode::VerificationTokenError, std::nullopt};
  auto it = mAccounts.find(check->second);
  // Possible because CheckVerificationCode gives a token to a number whether or not it has an
  // account.
  if (it == mAccounts.end()) return {NetErrorCode::AccountNotExists, std::nullopt};
  const std::string password = request->Password.value_or("");
  if (password.empty()) return {NetErrorCode::PasswordCanNotBeNull, std::nullopt};
  if (password == it->second.password) return {NetErrorCode::TheSameWithOldPasswd, std::nullopt};
  // As in Register, a refused attempt leaves the token usable: an empty password or one equal to
  // the old returns before this.
  mCheckTokens.erase(check);
  it->second.password = password;
  // A new password ends the sessions of the old one.
  it->second.token.clear();
  WebResponse_ChangePasswordData reply;
  reply.UserID = static_cast<std::int32_t>(it->second.player.mUserID);
  reply.Token = NewSecret();
  WebJson json = WebToJson(reply);
  // Only the record's own members travel in Data.
  WebJson only;
  only["UserID"] = json["UserID"];
  only["Token"] = json["Token"];
  return {0, RawJsonReply("ChangePassword", std::move(only))};
}

}  // namespace testserver
