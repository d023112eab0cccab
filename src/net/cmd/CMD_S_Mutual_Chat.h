#pragma once
// Chat lines and interactive faces between the seats of a table (main 200).

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// The player throws a face at a seat.
struct CMD_C_Mutual_Use_Face : ZR_NetRecord<CMD_C_Mutual_Use_Face> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MUTUAL_USE_FACE;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wUseChair = 0;
  std::uint16_t wBeUsedChair = 0;
  std::uint16_t wFaceIndex = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wUseChair).Field(r.wBeUsedChair).Field(r.wFaceIndex);
  }
};

// A seat threw a face.
struct CMD_S_Mutual_Use_Face : ZR_NetRecord<CMD_S_Mutual_Use_Face> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MUTUAL_USE_FACE;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wUseChair = 0;
  std::uint16_t wBeUsedChair = 0;
  std::uint16_t wFaceIndex = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wUseChair).Field(r.wBeUsedChair).Field(r.wFaceIndex);
  }
};

// The player says something at the table. Send types: 0 typed text, 1 emoji id, 2 quick-chat id.
struct CMD_C_Mutual_Chat : ZR_NetRecord<CMD_C_Mutual_Chat> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MUTUAL_CHAT;

  std::uint16_t wSendType = 0;
  std::string sContent;

  // The line as it travels: "{0}。{1}。{2}" of VIP level, face id and content.
  static std::string MakeContent(int vipLevel, int faceId, const std::string& content);

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wSendType).FreeText(r.sContent);
  }
};

// A seat said something.
struct CMD_S_Mutual_Chat : ZR_NetRecord<CMD_S_Mutual_Chat> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MUTUAL_CHAT;

  std::uint16_t wChair = 0;
  std::uint16_t wSendType = 0;
  std::string sContent;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.wSendType).FreeText(r.sContent);
  }
};
