/*
 * Seats users at game tables through two paths that meet in one map of held seats. A hall request
 * picks a free chair and records it under the user's id; a room connection then logs on and may
 * sit only on the chair recorded there. Table calls fill a TableOut, which Route passes to the
 * sessions of the chairs, whether the cause was a packet, the timer or a caller's award. Shared
 * state lies behind one mutex in Shared, and the award and session-over calls post their table
 * work to the io_context. Listen has to succeed before connections are accepted and the timer
 * runs.
 */
#include "testserver/RoomServer.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "net/cmd/CMD_DispatchPos.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net/web/NetErrorCode.h"
#include "testserver/ExtremeNumbers.h"
#include "testserver/FramedSession.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;
using Map = NetRoomCmdMapping;
using HallMap = NetHallCmdMapping;

namespace {

// Declared ahead because Shared::Table points to sessions, while Session itself needs the complete
// Shared.
class Session;

// Reads a record of fixed length. A payload that is one byte short or one byte long is refused, as
// is one the record cannot parse, so callers test a single optional.
template <class R>
std::optional<R> ReadExact(const std::vector<std::uint8_t>& payload) {
  if (payload.size() != R::WireSize()) return std::nullopt;
  R record;
  if (!record.Bytes2Value(payload, 0)) return std::nullopt;
  return record;
}

// The payload goes out as the hostile-numbers mode has it, unless `asIs`.
HallPacket HallAnswer(std::uint16_t subID, const ZR_INetCmdBase& record, bool asIs = false) {
  HallPacket p;
  p.mainID = HallMap::MDM_AUTO_DISPATCH;
  p.subID = subID;
  // With asIs, a record that cannot be written goes out with an empty payload.
  p.payload = asIs ? record.ToBytes().value_or(ZR_NetBytes{}) : WirePayload(record);
  return p;
}

HallPacket DispatchError(std::uint32_t code) {
  CMD_DispatchError e;
  e.dwError = code;
  return HallAnswer(HallMap::SUB_DISPATCH_ERROR, e);
}

}  // namespace

// Owned jointly by the server, its sessions and the posted work, so a session that is still open
// after the server object is gone finds its tables and holds intact.
struct RoomServer::Shared {
  struct Table {
    std::unique_ptr<TableState> state;
    // Weak, because a session owns Shared: a strong pointer here would close a ring and neither
    // would ever be freed. A chair with no open connection, such as a house player's, locks to
    // null.
    std::array<std::weak_ptr<Session>, TableState::CHAIRS> sessions;
  };

  std::shared_ptr<const tcp::TCPSettings> settings;
  Options options;
  std::uint16_t port = 0;
  // Recursive, so a hook called under the lock, such as logon or onLeave, can call a public method
  // like HeldSeat on the same thread without a deadlock.
  mutable std::recursive_mutex mutex;
  // The index in the vector is the table id. The vectors are filled in the constructor and do not
  // grow later, so a Table pointer from FindTable stays valid.
  std::map<std::int32_t, std::vector<Table>> grounds;  // by ground id
  // One entry per user, in one of three states: handed out but not taken (seated false, releaseAt
  // 0), seated, or left by a closed socket (seated false, releaseAt the time it ends).
  std::map<std::uint32_t, Held> held;                  // by user id
  // Written by Release as a user leaves its seat; while the user sits, the table has the newer
  // numbers.
  std::map<std::uint32_t, SeatUser> accounts;          // the room's state of each user

  // Milliseconds, from the clock hook when there is one. Hold time-outs and table time both come
  // from here, so a clock set by the caller moves them together.
  std::int64_t Now() const {
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  void Log(const std::string& line) const {
    if (options.log) options.log(line);
  }
  // Null for an unknown ground or a table id past the end. It uses find and not the index
  // operator, which would add an empty ground for each unknown id.
  Table* FindTable(std::int32_t groundID, std::uint16_t tableID) {
    auto it = grounds.find(groundID);
    if (it == grounds.end() || tableID >= it->second.size()) return nullptr;
    return &it->second[tableID];
  }
  // Tells of chairs promised to users who have not sat down yet, which the table itself still
  // reports as free. The asking user cannot block itself: the dispatch has by then reused or
  // erased its own hold.
  bool Reserved(std::int32_t groundID, std::uint16_t tableID, std::uint16_t chairID) {
    DropExpiredHolds();
    for (const auto& [user, h] : held)
      if (h.groundID == groundID && h.tableID == tableID && h.chairID == chairID) return true;
    return false;
  }
  // Sends what a table produced to the sessions of its chairs, one write each.
  void Route(Table& table, const TableOut& out);
  // Frees a user's seat: stands it up at its table and forgets the hand-out, or, keepHold,
  // keeps the hand-out until the hold's time-out.
  void Release(std::uint32_t userID, bool closeSession, bool keepHold = false);
  // Forgets the holds left by closed sockets whose time is over.
  void DropExpiredHolds() {
    const std::int64_t now = Now();
    // With a hold of 30000 ms, a socket closed at 1000000 keeps its seat until 1029999 and loses
    // it at 1030000. A seat handed out and never taken has releaseAt 0 and does not expire.
    std::erase_if(held, [now](const auto& entry) {
      return entry.second.releaseAt != 0 && !entry.second.seated && now >= entry.second.releaseAt;
    });
  }
  std::vector<HallPacket> Answer(const HallPacket& packet);
};

namespace {

// A room connection: the shared framing, with the logon, the seat and the table's records.
class Session : public FramedSession {
 public:
  // The base is constructed before mShared, so shared has not been moved from yet when its
  // settings and options are read.
  Session(asio::ip::tcp::socket socket, std::shared_ptr<RoomServer::Shared> shared)
      : FramedSession(std::move(socket), shared->settings, shared->options.heartbeat, shared->options.idle),
        mShared(std::move(shared)) {}

  // Ends the session once what is queued has gone out; its seat is left as it is.
  void CloseAfterWrites() {
    // Cleared so that OnEnd does not release the seat. When a user takes its seat over on a new
    // connection, the old session has the same user id, and its release would stand the new one
    // up.
    mSeated = false;
    FramedSession::CloseAfterWrites();
  }

  std::uint32_t UserID() const { return mUserID; }
  // Closes the connection now, as a lost link: a seat is freed, its hold kept.
  void Drop() { End(); }

 private:
  std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(shared_from_this()); }

  // Handle only queues this session's direct answers, such as the ping echo; the Flush after the
  // lock is released writes them. What a table produced has already been flushed by Route.
  void OnPacket(HallPacket& packet) override {
    {
      std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
      Handle(packet);
    }
    Flush();
  }

  // The order of the tests is the access rule. A logon comes first; sitting, standing, ping and
  // common logic need the logon; the rest goes to a table and needs a seat. A packet that fails
  // its test is dropped without an answer.
  void Handle(const HallPacket& p) {
    if (p.mainID == Map::MDM_GR_LOGON && p.subID == Map::SUB_GR_LOGON_USERID) return Logon(p.payload);
    if (!mLoggedOn) return;  // nothing else before the logon
    if (p.mainID == Map::MDM_GR_USER && p.subID == Map::SUB_GR_USER_SITDOWN) return SitDown(p.payload);
    if (p.mainID == Map::MDM_GR_USER && p.subID == Map::SUB_GR_USER_STANDUP) return StandUp(p.payload);
    if (p.mainID == Map::MDM_GF_GAME && p.subID == Map::SUB_S_PING_CLIENT) {
      Queue(Map::MDM_GF_GAME, Map::SUB_S_PING_CLIENT, {});
      return;
    }
    if (p.mainID == Map::MDM_GF_GAME && p.subID == Map::SUB_C_COMMON_LOGIC) return CommonLogic(p.payload);
    if (!mSeated) return;
    RoomServer::Shared::Table* table = mShared->FindTable(mGroundID, mTableID);
    if (!table) return;
    TableOut out;
    const std::int64_t now = mShared->Now();
    if (p.mainID == Map::MDM_GF_FRAME && p.subID == Map::SUB_GF_GAME_OPTION) {
      // The record is only checked for its form; the table is told that the option packet came,
      // not what it holds.
      if (!ReadExact<CMD_GF_GameOption>(p.payload)) return;
      table->state->GameOption(mChairID, now, out);
    } else if (p.mainID == Map::MDM_GF_GAME) {
      table->state->Receive(mChairID, p.subID, p.payload, now, out);
    }
    mShared->Route(*table, out);
  }

  // A web-API action carried by the room socket: answered with 200/399 and the same action id.
  void CommonLogic(const std::vector<std::uint8_t>& payload) {
    CMD_C_CommonLogic request;
    if (payload.size() < 4 || !request.Bytes2Value(payload, 0)) return;
    CMD_S_CommonLogic answer;
    answer.iAction = request.iAction;
    answer.dwErrorCode = NetErrorCode::Fail;  // no rules for it
    if (mShared->options.commonLogic) {
      // At a table the seat holds the user's coins; before it sits, the logon's state.
      RoomServer::Shared::Table* table = mSeated ? mShared->FindTable(mGroundID, mTableID) : nullptr;
      const SeatUser* seat = table ? table->state->User(mChairID) : nullptr;
      // The hook works on a copy, so the seat changes only through SetPurse below, once the hook
      // has returned.
      SeatUser user = seat ? *seat : mUser;
      auto [code, json] = mShared->options.commonLogic(user, request.iAction, request.sCommonLogicJsIn);
      answer.dwErrorCode = code;
      answer.sCommonLogicJsOut = std::move(json);
      if (seat) table->state->SetPurse(mChairID, user);
      // Just these three fields come back to the session's own copy, so a user who is logged on
      // but not seated takes them along when it sits down.
      mUser.fishCoin = user.fishCoin;
      mUser.diamonds = user.diamonds;
      mUser.dropped = user.dropped;
    }
    Queue(Map::MDM_GF_GAME, Map::SUB_S_COMMON_LOGIC, WirePayload(answer));
    mShared->Log("room: user " + std::to_string(mUserID) + " common logic " +
                 std::to_string(request.iAction) + " error code " + std::to_string(answer.dwErrorCode));
  }

  void Logon(const std::vector<std::uint8_t>& payload) {
    // A second logon on the same connection is ignored, so a session cannot change its user.
    if (mLoggedOn) return;
    auto logon = ReadExact<CMD_GR_LogonUserID>(payload);
    std::optional<SeatUser> user;
    // Without a logon hook user stays empty and every logon is refused.
    if (logon && mShared->options.logon) user = mShared->options.logon(logon->dwUserID, logon->szPassword);
    // The hook must return the very user that was asked for. If user is set, logon is too, so
    // reading it here is valid; an unreadable payload has left both empty and is logged as user 0.
    if (!user || user->userID != logon->dwUserID) {
      CMD_GR_LogonFailure failure;
      failure.lErrorCode = 1;
      failure.szDescribeString = "The logon was refused.";
      Queue(Map::MDM_GR_LOGON, Map::SUB_GR_LOGON_FAILURE, WirePayload(failure));
      mShared->Log("room: a logon refused for user " + std::to_string(logon ? logon->dwUserID : 0));
      CloseAfterWrites();
      return;
    }
    // Without a hook that hands what play changed back to the accounts, the room keeps it:
    // a returning user has its coins of the last table.
    auto known = mShared->accounts.find(user->userID);
    if (!mShared->options.onLeave && known != mShared->accounts.end()) *user = known->second;
    // This copy is what SitDown puts on the chair.
    mUser = *user;
    mUserID = user->userID;
    mLoggedOn = true;
    Queue(Map::MDM_GR_LOGON, Map::SUB_GR_LOGON_SUCCESS,
          WirePayload(CMD_GR_LogonSuccess{}));
    Queue(Map::MDM_GR_LOGON, Map::SUB_GR_LOGON_FINISH,
          WirePayload(CMD_GR_LogonFinish{}));
    mShared->Log("room: user " + std::to_string(mUserID) + " logged on");
  }

  // Takes the chair that the hall handed out. The request names a table and a chair but no ground,
  // so the ground comes from the hold.
  void SitDown(const std::vector<std::uint8_t>& payload) {
    if (mSeated) return;
    auto sit = ReadExact<CMD_GR_UserSitDown>(payload);
    // Done before the lookup, so a user who comes back too late is treated like one without a seat
    // and has to ask the hall again.
    mShared->DropExpiredHolds();
    auto held = mShared->held.find(mUserID);
    if (!sit || held == mShared->held.end() || held->second.tableID != sit->wTableID ||
        held->second.chairID != sit->wChairID) {
      mShared->Log("room: user " + std::to_string(mUserID) + " asked for a seat the hall did not give it");
      CloseAfterWrites();
      return;
    }
    RoomServer::Shared::Table* table = mShared->FindTable(held->second.groundID, sit->wTableID);
    if (!table) return CloseAfterWrites();
    TableOut out;
    // A user coming back to its seat on a new connection takes it over from the old one.
    if (const SeatUser* there = table->state->User(sit->wChairID); there && there->userID == mUserID) {
      // Copied before StandUp empties the chair: the new connection goes on with the coins as they
      // stand at the table, not with those of its logon.
      mUser = *there;
      TableOut leave;
      table->state->StandUp(sit->wChairID, leave);
      mShared->Route(*table, leave);  // the others, and the old connection on its way out
      if (auto old = table->sessions[sit->wChairID].lock()) old->CloseAfterWrites();
      // The slot is emptied so that nothing more from this table reaches the old session.
      table->sessions[sit->wChairID].reset();
    }
    if (!table->state->Sit(sit->wChairID, mUser, out)) {
      mShared->Log("room: the seat of user " + std::to_string(mUserID) + " is taken");
      mShared->Route(*table, out);
      return CloseAfterWrites();
    }
    // From here the hold lasts until the seat is released. Setting releaseAt back to 0 matters for
    // the next dispatch, which takes any other value for a hold without a socket and erases it.
    held->second.seated = true;
    held->second.releaseAt = 0;
    mGroundID = held->second.groundID;
    mTableID = sit->wTableID;
    mChairID = sit->wChairID;
    mSeated = true;
    // Entered before Route, or the new session would miss the packets that its own Sit produced.
    table->sessions[mChairID] = Self();
    mShared->Route(*table, out);
    mShared->Log("room: user " + std::to_string(mUserID) + " sits at table " + std::to_string(mTableID) +
                 ", chair " + std::to_string(mChairID));
  }

  void StandUp(const std::vector<std::uint8_t>& payload) {
    if (!mSeated) return;
    auto up = ReadExact<CMD_GR_UserStandUp>(payload);
    // A stand-up that names another seat is ignored and the user stays seated. After a valid one
    // the connection stays logged on, but the hold is gone, so sitting again takes a new dispatch.
    if (!up || up->wTableID != mTableID || up->wChairID != mChairID) return;
    LeaveSeat();
  }

  // keepHold: the socket closed without a stand-up; the user may come back to the seat.
  void LeaveSeat(bool keepHold = false) {
    if (!mSeated) return;
    // Cleared before Release, which may write to this very session: if the link ends meanwhile,
    // OnEnd finds no seat left to free.
    mSeated = false;
    mShared->Release(mUserID, false, keepHold);
  }

  void OnRefused(const std::string& why) override { mShared->Log("room: closing a peer: " + why); }

  void OnEnd() override {
    // A socket closed without a stand-up frees the seat as one would, but the hall's hold on
    // it stays for a while: a re-logon sits there again on a new connection.
    if (mSeated) {
      std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
      LeaveSeat(true);
    }
  }

  std::shared_ptr<RoomServer::Shared> mShared;
  bool mLoggedOn = false;
  bool mSeated = false;
  std::uint32_t mUserID = 0;
  // The user's state from the logon, used until it sits. While it is seated, the table's copy is
  // the one in play.
  SeatUser mUser;
  // The ground, table and chair have a meaning only while mSeated is true.
  std::int32_t mGroundID = 0;
  std::uint16_t mTableID = 0;
  std::uint16_t mChairID = 0;
};

}  // namespace

// Queues everything first and flushes afterwards. A chair with three packets is in touched three
// times, but its first Flush already finds all three queued.
void RoomServer::Shared::Route(Table& table, const TableOut& out) {
  std::vector<std::shared_ptr<Session>> touched;
  for (const TableSend& send : out) {
    if (send.chair >= table.sessions.size()) continue;
    auto session = table.sessions[send.chair].lock();
    // Packets for a chair without a connection, such as a house player's, are dropped here.
    if (!session) continue;
    session->Queue(send.mainID, send.subID, send.payload);
    touched.push_back(std::move(session));
  }
  for (auto& s : touched) s->Flush();
}

// The one place where a seat is given up, for a stand-up, a kick or a lost link. It settles the
// hold first, then saves the user's state, empties the chair and tells the table.
void RoomServer::Shared::Release(std::uint32_t userID, bool closeSession, bool keepHold) {
  auto it = held.find(userID);
  if (it == held.end()) return;
  // A copy, because erasing the hold below makes the iterator invalid while the seat's position is
  // still needed.
  const Held h = it->second;
  if (keepHold) {
    it->second.seated = false;
    // Never 0, which would be a hold without an end.
    it->second.releaseAt = std::max<std::int64_t>(1, Now() + options.holdAfterClose.count());
  } else {
    held.erase(it);
  }
  Table* table = FindTable(h.groundID, h.tableID);
  if (!table) return;
  const SeatUser* user = table->state->User(h.chairID);
  // A hand-out that was never taken ends here: the chair is empty or someone else's, so there is
  // no state to save and nobody to stand up.
  if (!user || user->userID != userID) return;
  // Saved and handed to the hook before StandUp, since user points into the chair that it empties.
  accounts[userID] = *user;
  if (options.onLeave) options.onLeave(*user);
  auto session = table->sessions[h.chairID].lock();
  // Emptied before Route below, so the leaver does not get its packets twice; its own are sent by
  // hand from the pointer taken above.
  table->sessions[h.chairID].reset();
  TableOut out;
  table->state->StandUp(h.chairID, out);
  // The leaver's own connection gets its US_FREE too while it is open; one that is closing
  // (the link is lost) gets nothing more.
  if (session && !keepHold) {
    for (const TableSend& send : out)
      if (send.chair == h.chairID) session->Queue(send.mainID, send.subID, send.payload);
    session->Flush();
    // A kick comes here without passing through LeaveSeat, and CloseAfterWrites is what clears the
    // session's mSeated.
    if (closeSession) session->CloseAfterWrites();
  }
  Route(*table, out);
  Log("room: user " + std::to_string(userID) + " left table " + std::to_string(h.tableID) + ", chair " +
      std::to_string(h.chairID));
}

// Returns the packets for the hall connection to send. The result is empty for an unreadable or
// unknown request and for a kick, which is not answered even when it succeeds.
std::vector<HallPacket> RoomServer::Shared::Answer(const HallPacket& packet) {
  if (packet.mainID != HallMap::MDM_AUTO_DISPATCH) return {};
  // Each hall request proves its user again through the logon hook; without a hook all of them
  // fail.
  const auto checked = [&](std::uint32_t userID, const std::string& pass) {
    return options.logon && options.logon(userID, pass).has_value();
  };
  switch (packet.subID) {
    case HallMap::SUB_QUERY_USER_POS: {
      auto query = ReadExact<CMD_QueryUserPos>(packet.payload);
      if (!query) return {};
      if (!checked(query->dwUserID, query->szDynamicPass))
        return {DispatchError(NetHallErrorCode::AUTO_DISPATCH_RESULT_ERRORTYPE)};
      CMD_QueryUserPosResult result;
      // Stays like this when the user holds no seat; the server's address and port are sent either
      // way.
      result.wTableID = NO_SEAT;
      result.wChairID = NO_SEAT;
      result.dwUserID = query->dwUserID;
      result.wServerID = options.serverID;
      result.wServerPort = port;
      result.szServerAddr = ADDRESS;
      DropExpiredHolds();
      // A hold left by a closed socket is reported too, so a client that lost its link can find
      // its old chair. A new dispatch, in contrast, ends such a hold.
      if (auto it = held.find(query->dwUserID); it != held.end()) {
        result.wTableID = it->second.tableID;
        result.wChairID = it->second.chairID;
        result.iGroundID = it->second.groundID;
      }
      return {HallAnswer(HallMap::SUB_QUERY_USER_POS_RESULT, result)};
    }
    case HallMap::SUB_KICKOUT_ROOM: {
      auto kick = ReadExact<CMD_QueryUserPos>(packet.payload);  // the same fields are sent
      if (kick && checked(kick->dwUserID, kick->szDynamicPass)) Release(kick->dwUserID, true);
      return {};
    }
    case HallMap::SUB_DISPATCH_POS: {
      auto ask = ReadExact<CMD_DispatchPos>(packet.payload);
      if (!ask) return {};
      if (!checked(ask->dwUserID, ask->szDynamicPass))
        return {DispatchError(NetHallErrorCode::AUTO_DISPATCH_RESULT_ERRORTYPE)};
      auto ground = grounds.find(ask->iGroundID);
      if (ground == grounds.end())
        return {DispatchError(NetHallErrorCode::AUTO_DISPATCH_RESULT_GROUNDID_UNFIAND)};
      std::optional<Held> seat;
      DropExpiredHolds();
      if (auto it = held.find(ask->dwUserID); it != held.end()) {
        if (it->second.releaseAt != 0) {
          held.erase(it);  // a new dispatch ends the hold a closed socket left
        } else if (it->second.groundID == ask->iGroundID) {
          // Asking again for the same ground gives the same chair, so repeated requests do not use
          // up more seats. The copy keeps seated as it was.
          seat = it->second;
        } else if (it->second.seated) {
          // A seated user has to leave its table before it can be sent to another ground.
          return {DispatchError(NetHallErrorCode::AUTO_DISPATCH_RESULT_DISPATCHED)};
        } else {
          held.erase(it);  // a seat handed out and never taken gives way to the new ground
        }
      }
      // Takes the lowest table with a free chair, and there the lowest chair: with table 0 full
      // and table 1 empty, the answer is table 1, chair 0. The test of seat skips the search when
      // a seat was reused, and ends the outer loop once the inner one has found a chair.
      for (std::uint16_t t = 0; !seat && t < ground->second.size(); ++t) {
        const TableState& table = *ground->second[t].state;
        for (std::uint16_t c = 0; c < TableState::CHAIRS; ++c) {
          if (!table.IsFree(c) || Reserved(ask->iGroundID, t, c)) continue;
          seat = Held{ask->iGroundID, t, c, false};
          break;
        }
      }
      if (!seat) return {DispatchError(NetHallErrorCode::AUTO_DISPATCH_RESULT_NO_CHAIR)};
      // From here Reserved keeps the chair from other users, although the table does not know of
      // this user until it sits.
      held[ask->dwUserID] = *seat;
      CMD_DispatchPosResult result;
      result.wTableID = seat->tableID;
      result.wChairID = seat->chairID;
      result.dwUserID = ask->dwUserID;
      result.iGroundID = ask->iGroundID;
      result.wServerID = options.serverID;
      result.dwResult = NetHallErrorCode::AUTO_DISPATCH_RESULT_SUCCESS;
      result.wServerPort = port;
      result.szServerAddr = ADDRESS;
      if (options.log)  // the line is built only for a log that takes it
        Log("hall: user " + std::to_string(ask->dwUserID) + " dispatched to ground " +
            std::to_string(ask->iGroundID) + ", table " + std::to_string(seat->tableID) + ", chair " +
            std::to_string(seat->chairID));
      // The hostile-numbers mode keeps the result and the port: without them no client
      // reaches a table at all.
      if (const ExtremeNumbers* mode = ActiveExtremeNumbers()) {
        CMD_DispatchPosResult sent = result;
        CMD_DispatchPosResult::EditIntegers(ExtremeNetEdit(*mode), sent);
        sent.dwResult = result.dwResult;
        sent.wServerPort = result.wServerPort;
        // Sent as is, because WirePayload would apply the mode to the two restored fields again.
        return {HallAnswer(HallMap::SUB_DISPATCH_POS_RESULT, sent, true)};
      }
      return {HallAnswer(HallMap::SUB_DISPATCH_POS_RESULT, result)};
    }
    default:
      return {};
  }
}

namespace {

// House players: user ids far above the accounts the web API makes, one skin each.
void SeatHouse(TableState& table, std::int32_t groundID, int tableIndex, int count) {
  static constexpr std::int32_t STYLES[] = {101, 201, 301};
  // At least one chair per table is left for a real user, however many house seats are asked for;
  // a negative count gives none.
  count = std::clamp(count, 0, static_cast<int>(TableState::CHAIRS) - 1);
  for (int h = 0; h < count; ++h) {
    SeatUser user;
    // Each ground has a block of 0x1000 ids and each table 8 of them. Ground 101, table 2, h 1
    // gives 0x7F000000 + 0x65000 + 0x10 + 1 = 0x7F065011. The ids stay distinct while a ground has
    // no more than 512 tables.
    user.userID = 0x7F000000u + static_cast<std::uint32_t>(groundID) * 0x1000u +
                  static_cast<std::uint32_t>(tableIndex) * 8u + static_cast<std::uint32_t>(h);
    user.gameID = user.userID;
    user.nickName = "House " + std::to_string(h + 1);
    user.fishCoin = table.Settings().startCoins;
    user.baseStyle = STYLES[h % 3];
    TableOut unsent;  // nobody sits there yet
    // Filled from the last chair down, while a dispatch searches from chair 0 up. House players
    // have no hold and no session; the table alone knows that they sit there.
    table.Sit(static_cast<std::uint16_t>(TableState::CHAIRS - 1 - h), user, unsent);
  }
}

}  // namespace

RoomServer::RoomServer(asio::io_context& io, std::shared_ptr<const tcp::TCPSettings> settings,
                       Options options)
    : mIo(io), mAcceptor(io), mTick(io), mShared(std::make_shared<Shared>()) {
  mShared->settings = std::move(settings);
  mShared->options = std::move(options);
  const std::int64_t now = mShared->Now();
  // A ground has one table at least, even when the option is zero or negative.
  const int tables = std::max(1, mShared->options.tablesPerGround);
  for (const Ground& g : mShared->options.grounds) {
    auto& list = mShared->grounds[g.groundID];
    // A ground id listed twice keeps the tables of its first entry.
    if (!list.empty()) continue;
    for (int t = 0; t < tables; ++t) {
      TableSettings ts = mShared->options.table;
      ts.groundID = g.groundID;
      ts.groundType = g.groundType;
      // Each table of a ground gets its own seed: a base of 7 gives 7, 8, 9 and so on. Tables with
      // the same index on different grounds share one.
      ts.seed = mShared->options.table.seed + static_cast<std::uint32_t>(t);
      Shared::Table table;
      table.state = std::make_unique<TableState>(static_cast<std::uint16_t>(t), std::move(ts),
                                                 mShared->options.rules, now);
      SeatHouse(*table.state, g.groundID, t, mShared->options.houseSeats);
      list.push_back(std::move(table));
    }
  }
}

RoomServer::~RoomServer() { Close(); }

bool RoomServer::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  if (!mShared->settings) {
    error = "the room server has no TCP settings";
    return false;
  }
  if (!ListenOnLoopback(mAcceptor, address, port, "room server", error)) return false;
  // Read back from the socket, because with port 0 the system chooses the port.
  mPort = mAcceptor.local_endpoint().port();
  {
    std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
    mShared->port = mPort;
  }
  Accept();
  ArmTick();
  return true;
}

// Changes only the port that hall answers give, not the one listened on. Listen sets the same
// field, so call this after it.
void RoomServer::AdvertisePort(std::uint16_t port) {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  mShared->port = port;
}

// Stops new connections and the timer. Sessions that are already open go on.
void RoomServer::Close() {
  asio::error_code ignored;
  mAcceptor.close(ignored);
  mTick.cancel();
}

void RoomServer::Accept() {
  mAcceptor.async_accept([this, shared = mShared](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec) {
      // A cancelled accept ends the chain. Any other error falls through to the next Accept, so
      // one failed connection does not stop the server.
      if (ec == asio::error::operation_aborted || !mAcceptor.is_open()) return;
    } else {
      std::make_shared<Session>(std::move(socket), shared)->Start();
    }
    Accept();
  });
}

void RoomServer::ArmTick() {
  // A tick of zero or less means no timer; the tables then move on only through direct calls to
  // Advance.
  if (mShared->options.tick.count() <= 0) return;
  mTick.expires_after(mShared->options.tick);
  mTick.async_wait([this](const asio::error_code& ec) {
    if (ec || !mAcceptor.is_open()) return;
    Advance();
    // Armed again only after Advance has returned, so a slow pass delays the next tick and does
    // not overlap it.
    ArmTick();
  });
}

void RoomServer::Advance() {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  mShared->DropExpiredHolds();
  // Read once, so all tables in this pass are advanced to the same time.
  const std::int64_t now = mShared->Now();
  for (auto& [id, tables] : mShared->grounds) {
    for (auto& table : tables) {
      TableOut out;
      table.state->Advance(now, out);
      mShared->Route(table, out);
    }
  }
}

void RoomServer::SetRules(const TableRules& rules) {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  mShared->options.rules = rules;
  for (auto& [id, tables] : mShared->grounds)
    for (auto& table : tables) table.state->SetRules(rules);
}

void RoomServer::SetHoldAfterClose(std::chrono::milliseconds hold) {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  // Counts for sockets that close from now on; a hold that is already running keeps the end time
  // it was given.
  mShared->options.holdAfterClose = hold;
}

void RoomServer::DropLink(std::uint32_t userID) {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  auto it = mShared->held.find(userID);
  // Sessions are found through their chair, so a user who is logged on but not seated is not
  // affected.
  if (it == mShared->held.end() || !it->second.seated) return;
  Shared::Table* table = mShared->FindTable(it->second.groundID, it->second.tableID);
  if (!table) return;
  if (auto session = table->sessions[it->second.chairID].lock()) session->Drop();
}

bool RoomServer::SessionOver(std::uint32_t userID, std::int64_t baseScore, std::int64_t timeScore,
                             std::int64_t vipScore) {
  {
    std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
    auto it = mShared->held.find(userID);
    // Only ground ids 100 to 199 qualify: 99 and 200 both give false.
    if (it == mShared->held.end() || !it->second.seated || it->second.groundID < 100 || it->second.groundID > 199)
      return false;
  }
  CMD_S_Match_SessionOver over;
  over.lCurBaseScore = baseScore;
  over.lCurTimeScore = timeScore;
  over.lCurVipScore = vipScore;
  asio::post(mIo, [shared = mShared, userID, over] {
    std::lock_guard<std::recursive_mutex> lock(shared->mutex);
    // Looked up again, because the user may have left between the call and this posted step. True
    // from SessionOver therefore means that the user was seated at the time of the call, not that
    // the packet went out.
    auto it = shared->held.find(userID);
    if (it == shared->held.end() || !it->second.seated) return;
    Shared::Table* table = shared->FindTable(it->second.groundID, it->second.tableID);
    if (!table) return;
    TableOut out;
    table->state->SessionOver(it->second.chairID, over, out);
    shared->Route(*table, out);
  });
  return true;
}

bool RoomServer::AwardPlay(std::uint32_t userID, std::int32_t type, std::int64_t param, std::int64_t param2) {
  return AtSeat(userID, [type, param, param2](TableState& table, std::uint16_t chair, std::int64_t now, TableOut& out) {
    table.AwardPlay(chair, type, param, param2, now, out);
  });
}

void RoomServer::HoldPlayEnds(bool hold) {
  // Captures shared and not this, so the posted step does not depend on the server object still
  // being there.
  asio::post(mIo, [shared = mShared, hold] {
    std::lock_guard<std::recursive_mutex> lock(shared->mutex);
    for (auto& [id, tables] : shared->grounds)
      for (auto& table : tables) {
        TableOut out;
        table.state->HoldPlayEnds(hold, shared->Now(), out);
        shared->Route(table, out);
      }
  });
}

// The common path for awards: checks the seat now for the return value, then posts the action,
// which finds the seat afresh and routes what the table produced. If the user has left by then,
// the action is dropped.
bool RoomServer::AtSeat(std::uint32_t userID, SeatAction action) {
  {
    std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
    auto it = mShared->held.find(userID);
    if (it == mShared->held.end() || !it->second.seated) return false;
  }
  asio::post(mIo, [shared = mShared, userID, action = std::move(action)] {
    std::lock_guard<std::recursive_mutex> lock(shared->mutex);
    auto it = shared->held.find(userID);
    if (it == shared->held.end() || !it->second.seated) return;
    Shared::Table* table = shared->FindTable(it->second.groundID, it->second.tableID);
    if (!table) return;
    TableOut out;
    action(*table->state, it->second.chairID, shared->Now(), out);
    shared->Route(*table, out);
  });
  return true;
}

bool RoomServer::AwardDice(std::uint32_t userID, std::int64_t coin) {
  return AtSeat(userID, [coin](TableState& table, std::uint16_t chair, std::int64_t now, TableOut& out) {
    table.AwardDice(chair, coin, now, out);
  });
}

std::vector<HallPacket> RoomServer::AnswerHall(const HallPacket& packet) {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  return mShared->Answer(packet);
}

void RoomServer::ForgetHolds() {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  mShared->held.clear();
}

std::optional<RoomServer::Held> RoomServer::HeldSeat(std::uint32_t userID) const {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  // Possible in a const method because const covers the pointer and not the Shared it points to.
  // Without it an expired hold would still be reported.
  mShared->DropExpiredHolds();
  auto it = mShared->held.find(userID);
  if (it == mShared->held.end()) return std::nullopt;
  return it->second;
}

std::optional<SeatUser> RoomServer::SeatedUser(std::int32_t groundID, std::uint16_t tableID,
                                               std::uint16_t chairID) const {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  Shared::Table* table = mShared->FindTable(groundID, tableID);
  if (!table) return std::nullopt;
  const SeatUser* user = table->state->User(chairID);
  if (!user) return std::nullopt;
  // A copy, so the caller can read it after the lock is released. House players are reported like
  // any other user.
  return *user;
}

std::vector<std::uint32_t> RoomServer::AliveFish(std::int32_t groundID, std::uint16_t tableID) const {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  Shared::Table* table = mShared->FindTable(groundID, tableID);
  // An unknown table gives an empty list, the same as a table without live fish.
  return table ? table->state->AliveFish() : std::vector<std::uint32_t>{};
}

std::optional<SeatUser> RoomServer::Account(std::uint32_t userID) const {
  std::lock_guard<std::recursive_mutex> lock(mShared->mutex);
  auto it = mShared->accounts.find(userID);
  // Empty until the user has left a seat for the first time, because only Release writes accounts.
  if (it == mShared->accounts.end()) return std::nullopt;
  return it->second;
}

}  // namespace testserver
