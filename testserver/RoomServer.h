#pragma once
// The test room server over Asio on loopback, with the hall's dispatch of its seats. The
// hall answers main 300: where a user holds a seat (151), a seat at a table of a ground
// (152, the second user at the first one's table) or a refusal (150); a kick-out frees the
// held seat. The room port speaks the hall's framing: the validation block first, then the
// logon (1/1, checked against the accounts), the sit-down at the dispatched seat (3/3), the
// game option (100/1) and the game records the table plays (main 200); a stand-up or a closed
// socket frees the seat. A stand-up also gives the hall's hold on the seat back; after a closed
// socket the hold stays for a while, so that the user can sit there again on a new connection
// (a re-logon), until a kick-out, a new dispatch or the hold's time-out ends it. What each table
// sends to a client after one of its packets leaves in one write.
//
// Thread-safe views for tests; everything else runs on the io_context's thread.

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp/Common.h"
#include "testserver/HallProtocol.h"
#include "testserver/TableState.h"

namespace testserver {

class RoomServer {
 public:
  static constexpr std::uint16_t NO_SEAT = 0xFFFF;
  static constexpr const char* ADDRESS = "127.0.0.1";

  struct Ground {
    std::int32_t groundID = 0;
    std::int32_t groundType = 0;
  };

  struct Options {
    std::vector<Ground> grounds;
    int tablesPerGround = 1;
    // Every table's settings; the ground's id and type are filled in per ground.
    TableSettings table;
    TableRules rules;
    // The seat user of a user id and its dynamic pass, or nothing when they do not match.
    std::function<std::optional<SeatUser>(std::uint32_t userID, const std::string& pass)> logon;
    // The server clock in ms; unset: the system clock.
    std::function<std::int64_t()> clock;
    // How often the tables advance; 0: only when Advance() is called.
    std::chrono::milliseconds tick{100};
    std::chrono::milliseconds heartbeat{5000};
    std::chrono::milliseconds idle{30000};
    std::uint16_t serverID = 1;
    // How long the hold on a seat lasts after its socket closed without a stand-up (server
    // clock).
    std::chrono::milliseconds holdAfterClose{60000};
    // A user left its seat with this state (its coins and diamonds after play).
    std::function<void(const SeatUser&)> onLeave;
    // Answers a web-API action the client sends over the room socket (common logic, 200/399)
    // with an error code and the reply record's JSON text. The user's state at its table is
    // handed in (its seat's coins and diamonds; the logon's state before it sits) and what
    // the action changes in it is kept. Unset: every action answers an error.
    std::function<std::pair<std::uint32_t, std::string>(SeatUser& user, std::int32_t action,
                                                        const std::string& json)>
        commonLogic;
    std::function<void(const std::string&)> log;
    // Chairs of every table taken from the start by players without a connection (from the
    // last chair down, at most three), so a visitor shares the table with others.
    int houseSeats = 0;
  };

  // A seat the hall handed out, and whether its user sits there now.
  struct Held {
    std::int32_t groundID = 0;
    std::uint16_t tableID = 0;
    std::uint16_t chairID = 0;
    bool seated = false;
    // Server ms at which a hold left by a closed socket ends; 0: a hold without an end.
    std::int64_t releaseAt = 0;
  };

  RoomServer(asio::io_context& io, std::shared_ptr<const Narvo::Net::TCP::TCPSettings> settings,
             Options options);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return mPort; }
  // The port the hall's answers name for this server (a proxy in front of it); Listen sets
  // its own.
  void AdvertisePort(std::uint16_t port);
  void Close();

  // The hall's answers to one packet (none for a kick-out or a record it cannot read).
  std::vector<HallPacket> AnswerHall(const HallPacket& packet);
  // Forgets every seat the hall handed out (who sits at the tables stays as it is): a room
  // server that has only answered the hall is then as it was built.
  void ForgetHolds();
  // Advances every table to the clock now.
  void Advance();
  // Replaces every table's rules (thread-safe): for a client in the same process, the rules
  // copied out of its tables once it has loaded them.
  void SetRules(const TableRules& rules);
  // Changes how long a hold lasts after a closed socket (thread-safe); from the next close on.
  void SetHoldAfterClose(std::chrono::milliseconds hold);
  // Closes the user's room connection as a lost link would, without a stand-up; call on the
  // io_context's thread.
  void DropLink(std::uint32_t userID);
  // Ends the user's match session at its seat on a match ground (804 with these scores);
  // false when it sits at no match table. Thread-safe: the record goes out on the io thread.
  bool SessionOver(std::uint32_t userID, std::int64_t baseScore, std::int64_t timeScore, std::int64_t vipScore);
  // Awards the user's seat a special play (5 mysterious turntable, 6 mysterious box; see
  // TableState::AwardPlay); false when it sits nowhere. Thread-safe: the records go out on the
  // io thread.
  bool AwardPlay(std::uint32_t userID, std::int32_t type, std::int64_t param, std::int64_t param2);
  // Holds every table's play ends back, or releases them (thread-safe).
  void HoldPlayEnds(bool hold);

  // Runs the action on the io thread at the user's table and seat (its clock now) and sends what
  // it adds; false when the user sits nowhere. Thread-safe.
  using SeatAction =
      std::function<void(TableState& table, std::uint16_t chair, std::int64_t now, TableOut& out)>;
  bool AtSeat(std::uint32_t userID, SeatAction action);
  // Control calls for the awards (RoomServerAwards.cpp), each as AtSeat.
  bool SetLottery(std::uint32_t userID, std::int32_t fish, std::int64_t score);
  bool HoldLotteryAnswers(std::uint32_t userID, bool hold);
  bool AwardSpecialPlay(std::uint32_t userID, const CMD_S_GetSpecialPlay& award);
  // Awards the user's seat the dice play on a catch of coin, as a catch of a dice fish would;
  // false when it sits nowhere. Thread-safe: the records go out on the io thread.
  bool AwardDice(std::uint32_t userID, std::int64_t coin);
  // A catch's progress for the user's seat (RoomServerProgress.cpp), each as AtSeat: its
  // level-up to the level and experience (the seat alone is told), and a drop of the items to
  // it (booked to the user as the table's drops are).
  bool LevelUp(std::uint32_t userID, std::int32_t level, std::int64_t exp);
  bool DropItems(std::uint32_t userID, std::vector<tagItemData> items);

  // --- thread-safe views ---
  std::optional<Held> HeldSeat(std::uint32_t userID) const;
  std::optional<SeatUser> SeatedUser(std::int32_t groundID, std::uint16_t tableID,
                                     std::uint16_t chairID) const;
  std::vector<std::uint32_t> AliveFish(std::int32_t groundID, std::uint16_t tableID) const;
  // The room's latest state of a user (its coins after play), or nothing before its first seat.
  std::optional<SeatUser> Account(std::uint32_t userID) const;

  struct Shared;

 private:
  void Accept();
  void ArmTick();

  asio::io_context& mIo;
  asio::ip::tcp::acceptor mAcceptor;
  asio::steady_timer mTick;
  std::shared_ptr<Shared> mShared;
  std::uint16_t mPort = 0;
};

}  // namespace testserver
