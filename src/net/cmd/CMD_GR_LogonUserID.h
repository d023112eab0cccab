/*
 * Defines the versions and kind ID a client reports to a room server, the logon messages, and the
 * option record sent once the player is at the table. CMD_GR_LogonUserID opens the exchange;
 * success, failure, finish and update notices come back under the same main ID. Fields fixes the
 * wire order of each record, and the members follow one another without padding.
 */
#pragma once
// Room server logon (main 1) and the game option that asks for the scene (main 100, sub 1).

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// Sent as a member default in both the logon and the game option, so a change here alters what the
// server is told in two places.
inline constexpr std::uint32_t VERSION_FRAME = 0x06070001;
inline constexpr std::uint32_t VERSION_CLIENT = 0x06070001;
inline constexpr std::uint32_t VERSION_SERVER = 0x06070001;
inline constexpr std::uint16_t KIND_ID = 101;

// Logs the player on to the room server. Declared as 215 bytes; 217 are sent.
struct CMD_GR_LogonUserID : ZR_NetRecord<CMD_GR_LogonUserID> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_LOGON;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_LOGON_USERID;
  static constexpr int CMD_LENGTH = 215;

  // All three versions start from VERSION_FRAME; VERSION_CLIENT is reported only in
  // CMD_GF_GameOption. The constants are equal now, but changing one alone affects just the
  // records that use it.
  std::uint32_t dwPlazaVersion = VERSION_FRAME;
  std::uint32_t dwFrameVersion = VERSION_FRAME;
  std::uint32_t dwProcessVersion = VERSION_FRAME;
  std::uint32_t dwUserID = 0;
  std::string szPassword;
  std::string szServerPasswd;
  std::string szMachineID;
  std::uint16_t wKindID = KIND_ID;
  std::uint8_t byFlag = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwPlazaVersion).Field(r.dwFrameVersion).Field(r.dwProcessVersion).Field(r.dwUserID);
    a.FixedText(r.szPassword, LEN_PASSWORD).FixedText(r.szServerPasswd, LEN_PASSWORD);
    // 16 bytes of numbers, three text slots of 66 and 3 closing bytes make the 217 sent.
    a.FixedText(r.szMachineID, LEN_MACHINE_ID).Field(r.wKindID).Field(r.byFlag);
  }
};

// Logon accepted. Both members have the same type, so swapping them in Fields would still compile
// and still give 8 bytes, yet exchange the two rights.
struct CMD_GR_LogonSuccess : ZR_NetRecord<CMD_GR_LogonSuccess> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_LOGON;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_LOGON_SUCCESS;
  static constexpr int CMD_LENGTH = 8;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint32_t dwUserRight = 0;
  std::uint32_t dwMasterRight = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwUserRight).Field(r.dwMasterRight);
  }
};

// Logon refused, with the server's reason. Declared as 260 bytes; the text runs to the end.
struct CMD_GR_LogonFailure : ZR_NetRecord<CMD_GR_LogonFailure> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_LOGON;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_LOGON_FAILURE;
  static constexpr int CMD_LENGTH = 260;

  std::int32_t lErrorCode = 0;
  std::string szDescribeString;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The text must stay last because it takes all that follows the 4-byte code.
    a.Field(r.lErrorCode).FreeText(r.szDescribeString);
  }
};

// Logon finished, with a single flag; the declared length shows that a bool takes one byte on the
// wire.
struct CMD_GR_LogonFinish : ZR_NetRecord<CMD_GR_LogonFinish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_LOGON;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_LOGON_FINISH;
  static constexpr int CMD_LENGTH = 1;
  static constexpr bool READ_IN_WINDOW = true;

  bool bGuideTask = false;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.bGuideTask);
  }
};

// Version notice: three one-byte flags and three 32-bit versions, 3 + 12 = 15 bytes. In memory the
// versions are aligned to 4, so the payload cannot be copied over the members as one block and has
// to go through Fields.
struct CMD_GR_UpdateNotify : ZR_NetRecord<CMD_GR_UpdateNotify> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_LOGON;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_UPDATE_NOTIFY;
  static constexpr int CMD_LENGTH = 15;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint8_t cbMustUpdatePlaza = 0;
  std::uint8_t cbMustUpdateClient = 0;
  std::uint8_t cbAdviceUpdateClient = 0;
  std::uint32_t dwCurrentPlazaVersion = 0;
  std::uint32_t dwCurrentFrameVersion = 0;
  std::uint32_t dwCurrentClientVersion = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.cbMustUpdatePlaza).Field(r.cbMustUpdateClient).Field(r.cbAdviceUpdateClient);
    a.Field(r.dwCurrentPlazaVersion).Field(r.dwCurrentFrameVersion).Field(r.dwCurrentClientVersion);
  }
};

// Ready at the table: asks the server for the scene.
struct CMD_GF_GameOption : ZR_NetRecord<CMD_GF_GameOption> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_FRAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GF_GAME_OPTION;
  static constexpr int CMD_LENGTH = 9;

  std::uint8_t cbAllowLookon = 1;
  std::uint32_t dwFrameVersion = VERSION_FRAME;
  std::uint32_t dwClientVersion = VERSION_CLIENT;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // 1 + 4 + 4 = 9 bytes: the first version starts at offset 1, right behind the flag.
    a.Field(r.cbAllowLookon).Field(r.dwFrameVersion).Field(r.dwClientVersion);
  }
};
