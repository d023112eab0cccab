/*
 * Defines the payload layouts of the user messages as records whose static field lists drive
 * writing, reading and measuring alike. The order of calls in a field list is the wire order, so
 * moving one changes the protocol even though the members stay the same. Nested records carry no
 * ids of their own and are walked in place inside the message that holds them. A declared length
 * affects reading only where the record also asks for a window; elsewhere the field list alone
 * decides how many bytes are needed.
 */
#pragma once
// User records (main 3): taking and leaving the seat, and the server's user entries, scores,
// status changes and game data.

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// User status values.
inline constexpr std::uint8_t US_NULL = 0;
// These values travel as the single byte cbUserStatus, which is read without a range check, so
// code that switches on it needs a path for other values.
inline constexpr std::uint8_t US_FREE = 1;
inline constexpr std::uint8_t US_SIT = 2;
inline constexpr std::uint8_t US_READY = 3;
inline constexpr std::uint8_t US_LOOKON = 4;
inline constexpr std::uint8_t US_PLAYING = 5;
inline constexpr std::uint8_t US_OFFLINE = 6;

// Descriptor kinds of a user entry.
inline constexpr std::uint16_t DTP_GR_TABLE_PASSWORD = 1;
// The entry record below lists only this kind and DTP_GR_UNDER_WRITE; the reader passes over the
// others. A new kind must not be 0, because a kind of 0 ends the descriptor list.
inline constexpr std::uint16_t DTP_GR_NICK_NAME = 10;
inline constexpr std::uint16_t DTP_GR_GROUP_NAME = 11;
inline constexpr std::uint16_t DTP_GR_UNDER_WRITE = 12;
inline constexpr std::uint16_t DTP_GR_QQ = 13;
inline constexpr std::uint16_t DTP_GR_MOBILE_PHONE = 14;
inline constexpr std::uint16_t DTP_GR_USER_NOTE = 20;
inline constexpr std::uint16_t DTP_GR_CUSTOM_FACE = 21;

// Failure codes of a user request (3/103, which the client ignores).
inline constexpr std::uint8_t REQUEST_FAILURE_NORMAL = 0;
inline constexpr std::uint8_t REQUEST_FAILURE_NOGOLD = 1;
inline constexpr std::uint8_t REQUEST_FAILURE_NOSCORE = 2;
inline constexpr std::uint8_t REQUEST_FAILURE_PASSWORD = 3;

// Takes a seat at a table, with the table's password as fixed text. The password field is always
// written in full, so an empty password still costs 66 zero bytes.
struct CMD_GR_UserSitDown : ZR_NetRecord<CMD_GR_UserSitDown> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_SITDOWN;
  // 2 + 2 + 2 * 33 = 70, which matches the field list.
  static constexpr int CMD_LENGTH = 70;

  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::string szPassword;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // A password of more than 33 UTF-16 units fails the writer, and ToBytes then gives nullopt
    // instead of a cut text.
    a.Field(r.wTableID).Field(r.wChairID).FixedText(r.szPassword, LEN_PASSWORD);
  }
};

// Leaves the seat. Declared as 70 bytes; 5 are sent.
struct CMD_GR_UserStandUp : ZR_NetRecord<CMD_GR_UserStandUp> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_STANDUP;
  // No window is requested, so this number does not enter into reading or writing; the field list
  // gives 2 + 2 + 1 = 5.
  static constexpr int CMD_LENGTH = 70;

  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::uint8_t cbForceLeave = 1;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wTableID).Field(r.wChairID).Field(r.cbForceLeave);
  }
};

// A user enters the room: 103 fixed bytes, then the nickname and signature descriptors.
struct tagUserInfoHead : ZR_NetRecord<tagUserInfoHead> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_ENTER;

  // The fixed fields up to dwAgentID add up to 103 bytes; the two texts at the end are not part of
  // that size.
  std::uint32_t dwGameID = 0;
  std::uint32_t dwUserID = 0;
  std::uint32_t dwGroupID = 0;
  std::uint16_t wFaceID = 0;
  std::uint32_t dwCustomID = 0;
  bool bIsAndroid = false;
  std::uint8_t cbGender = 0;
  std::uint8_t cbMemberOrder = 0;
  std::uint8_t cbMasterOrder = 0;
  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::uint8_t cbUserStatus = 0;
  std::int64_t lScore = 0;
  std::int64_t lGrade = 0;
  std::int64_t lInsure = 0;
  std::int64_t lIngot = 0;
  double dBeans = 0;
  std::uint32_t dwWinCount = 0;
  std::uint32_t dwLostCount = 0;
  std::uint32_t dwDrawCount = 0;
  std::uint32_t dwFleeCount = 0;
  std::uint32_t dwExperience = 0;
  std::int32_t lLoveLiness = 0;
  std::int64_t lIntegralCount = 0;
  std::uint32_t dwAgentID = 0;
  std::string szNickName;
  std::string szUnderWrite;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // Table, chair and status come after the four one-byte fields and before the scores. All of it
    // is packed without padding, so a field of the wrong width would shift everything behind it.
    a.Field(r.dwGameID).Field(r.dwUserID).Field(r.dwGroupID).Field(r.wFaceID).Field(r.dwCustomID);
    a.Field(r.bIsAndroid).Field(r.cbGender).Field(r.cbMemberOrder).Field(r.cbMasterOrder);
    a.Field(r.wTableID).Field(r.wChairID).Field(r.cbUserStatus);
    a.Field(r.lScore).Field(r.lGrade).Field(r.lInsure).Field(r.lIngot).Field(r.dBeans);
    a.Field(r.dwWinCount).Field(r.dwLostCount).Field(r.dwDrawCount).Field(r.dwFleeCount);
    a.Field(r.dwExperience).Field(r.lLoveLiness).Field(r.lIntegralCount).Field(r.dwAgentID);
    // The descriptor's text type is deduced from r: const when writing, plain std::string when
    // reading, as the reader needs. A nickname of 3 bytes takes 7 on the wire: size 3, kind 10,
    // then the text. An empty text is not written, and reading leaves it empty.
    a.Descriptors(std::array{ZR_NetDescriptor{DTP_GR_NICK_NAME, &r.szNickName},
                             ZR_NetDescriptor{DTP_GR_UNDER_WRITE, &r.szUnderWrite}});
  }
};

// The score block nested in CMD_GR_UserScore: five 8-byte values, four counters, then 8 + 4 + 4,
// 72 bytes in all. Here lIntegralCount comes before dwExperience, while tagUserInfoHead has it
// after lLoveLiness, so the two field lists cannot be shared.
struct tagUserScore : ZR_NetRecord<tagUserScore> {
  std::int64_t lScore = 0;
  std::int64_t lGrade = 0;
  std::int64_t lInsure = 0;
  std::int64_t lIngot = 0;
  double dBeans = 0;
  std::uint32_t dwWinCount = 0;
  std::uint32_t dwLostCount = 0;
  std::uint32_t dwDrawCount = 0;
  std::uint32_t dwFleeCount = 0;
  std::int64_t lIntegralCount = 0;
  std::uint32_t dwExperience = 0;
  std::int32_t lLoveLiness = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lScore).Field(r.lGrade).Field(r.lInsure).Field(r.lIngot).Field(r.dBeans);
    a.Field(r.dwWinCount).Field(r.dwLostCount).Field(r.dwDrawCount).Field(r.dwFleeCount);
    a.Field(r.lIntegralCount).Field(r.dwExperience).Field(r.lLoveLiness);
  }
};

// Brings new scores for the user named by dwUserID.
struct CMD_GR_UserScore : ZR_NetRecord<CMD_GR_UserScore> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_SCORE;
  // 4 for the user id + 72 for tagUserScore = 76. Because this is also the read window, a field
  // added to the nested record must raise it too, or the read would run out of bytes and fail.
  static constexpr int CMD_LENGTH = 76;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint32_t dwUserID = 0;
  tagUserScore UserScore;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwUserID).Field(r.UserScore);
  }
};

// Declared as 6 bytes; 5 are on the wire.
struct tagUserStatus : ZR_NetRecord<tagUserStatus> {
  // The enclosing message walks this record's fields and does not look at this length.
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wTableID = 0;
  std::uint16_t wChairID = 0;
  std::uint8_t cbUserStatus = US_NULL;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wTableID).Field(r.wChairID).Field(r.cbUserStatus);
  }
};

// Tells which table, chair and status a user now has.
struct CMD_GR_UserStatus : ZR_NetRecord<CMD_GR_UserStatus> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_STATUS;
  // 4 + 5 = 9, counting the nested status by its 5 wire bytes and not by its declared 6. With 10
  // here, a payload of exactly 9 bytes would be refused.
  static constexpr int CMD_LENGTH = 9;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint32_t dwUserID = 0;
  tagUserStatus UserStatus;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwUserID).Field(r.UserStatus);
  }
};

struct CMD_GR_UserGameData : ZR_NetRecord<CMD_GR_UserGameData> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GR_USER;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GR_USER_GAME_DATA;
  // 4 + 2 * 1024 = 2052. A shorter payload is refused even if its text is short, so the sender has
  // to pad the text to full width, as FixedText does.
  static constexpr int CMD_LENGTH = 2052;
  static constexpr bool READ_IN_WINDOW = true;

  std::uint32_t dwUserID = 0;
  std::string szUserGameData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // Reading trims NULs at both ends, so the string holds the text without its padding; writing
    // more than 1024 UTF-16 units fails.
    a.Field(r.dwUserID).FixedText(r.szUserGameData, LEN_GAME_DATA);
  }
};
