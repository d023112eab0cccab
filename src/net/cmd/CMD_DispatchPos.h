/*
 * Lays out the messages with which a client asks the hall where a player sits, asks for a room
 * server and seat, or gives up an old seat. MAIN_ID and SUB_ID name the message, and Fields lists
 * the members in wire order for the ZR_NetRecord base. A query is answered by a position or an
 * error, a dispatch by a server address or an error. The two result records look alike but differ
 * in layout, so neither can be parsed as the other.
 */
#pragma once
// Hall dispatcher records (main 300): where the player sits and which room server to use.

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// Result codes of the hall dispatcher.
class NetHallErrorCode {
 public:
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_SUCCESS = 0;
  // Shares the value 1 with AUTO_DISPATCH_RESULT_ERRORTYPE, so the number alone cannot tell the
  // two apart and one switch cannot have a case for both.
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_DISPATCHED = 1;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_ERRORTYPE = 1;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_GROUNDID_UNFIAND = 2;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_NO_CHAIR = 3;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_UNLINK_CORRESPOND = 4;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_SYNCHRON = 5;
};

// Is the player still seated somewhere?
struct CMD_QueryUserPos : ZR_NetRecord<CMD_QueryUserPos> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_QUERY_USER_POS;
  static constexpr int CMD_LENGTH = 70;

  std::uint32_t dwUserID = 0;
  std::string szDynamicPass;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The text slot has a fixed size: the declared 70 bytes less 4 for the ID leave 66 for it.
    a.Field(r.dwUserID).FixedText(r.szDynamicPass, LEN_PASSWORD);
  }
};

// Asks for a room server and a seat on a ground.
struct CMD_DispatchPos : ZR_NetRecord<CMD_DispatchPos> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_DISPATCH_POS;
  static constexpr int CMD_LENGTH = 74;

  std::uint32_t dwUserID = 0;
  std::string szDynamicPass;
  std::int32_t iGroundID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // 4 + 66 + 4 = 74 bytes, with the ground ID at offset 70, behind the whole text slot.
    a.Field(r.dwUserID).FixedText(r.szDynamicPass, LEN_PASSWORD).Field(r.iGroundID);
  }
};

// Ends the player's old seat. Declared as 74 bytes; 70 are sent.
struct CMD_KickOutRoom : ZR_NetRecord<CMD_KickOutRoom> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_KICKOUT_ROOM;
  static constexpr int CMD_LENGTH = 74;

  std::uint32_t dwUserID = 0;
  std::string szDynamicPass;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwUserID).FixedText(r.szDynamicPass, LEN_PASSWORD);
  }
};

// The hall refused a query or a dispatch.
struct CMD_DispatchError : ZR_NetRecord<CMD_DispatchError> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_DISPATCH_ERROR;
  static constexpr int CMD_LENGTH = 4;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint32_t dwError = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwError);
  }
};

// Where the player still sits; table or chair 0xFFFF when nowhere.
struct CMD_QueryUserPosResult : ZR_NetRecord<CMD_QueryUserPosResult> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_QUERY_USER_POS_RESULT;
  static constexpr int CMD_LENGTH = 80;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::uint32_t dwUserID = 0;
  std::int32_t iGroundID = 0;
  std::uint16_t wServerID = 0;
  std::uint16_t wServerPort = 0;
  std::string szServerAddr;

  // Either marker is enough: table 5 with chair 0xFFFF is nowhere. A default record has table 0
  // and chair 0 and so counts as seated; ask only after the record has been filled.
  bool SitsNowhere() const { return wTableID == 0xFFFF || wChairID == 0xFFFF; }

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wTableID).Field(r.wChairID).Field(r.dwUserID).Field(r.iGroundID);
    // The numbers take 16 bytes, so the declared 80 leave 64 for the address, two bytes for each
    // of its 32 characters.
    a.Field(r.wServerID).Field(r.wServerPort).FixedText(r.szServerAddr, 32);
  }
};

// The room server and seat given for a ground.
struct CMD_DispatchPosResult : ZR_NetRecord<CMD_DispatchPosResult> {
  static constexpr std::uint16_t MAIN_ID = NetHallCmdMapping::MDM_AUTO_DISPATCH;
  static constexpr std::uint16_t SUB_ID = NetHallCmdMapping::SUB_DISPATCH_POS_RESULT;
  static constexpr int CMD_LENGTH = 84;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::uint32_t dwUserID = 0;
  std::int32_t iGroundID = 0;
  std::uint16_t wServerID = 0;
  // Has no counterpart in CMD_QueryUserPosResult. It stands between server ID and port on the
  // wire, which moves the port from offset 14 to 18 and the address from 16 to 20.
  std::uint32_t dwResult = 0;
  std::uint16_t wServerPort = 0;
  std::string szServerAddr;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wTableID).Field(r.wChairID).Field(r.dwUserID).Field(r.iGroundID).Field(r.wServerID);
    a.Field(r.dwResult).Field(r.wServerPort).FixedText(r.szServerAddr, 32);
  }
};
