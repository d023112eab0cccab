#pragma once
// Service traffic over the room socket (main 200): web-API actions sent as common logic, and the
// server's keep-alive ping.

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// A web-API action with its request data as UTF-8 JSON.
struct CMD_C_CommonLogic : ZR_NetRecord<CMD_C_CommonLogic> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_COMMON_LOGIC;

  std::int32_t iAction = 0;
  std::string sCommonLogicJsIn;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iAction).FreeTextUtf8(r.sCommonLogicJsIn);
  }
};

// The answer to a common-logic action: error code and reply data as UTF-8 JSON.
struct CMD_S_CommonLogic : ZR_NetRecord<CMD_S_CommonLogic> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_COMMON_LOGIC;

  std::int32_t iAction = 0;
  std::uint32_t dwErrorCode = 0;
  std::string sCommonLogicJsOut;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iAction).Field(r.dwErrorCode).FreeTextUtf8(r.sCommonLogicJsOut);
  }
};

// The server's ping. The client answers with the received payload unchanged (200/600).
struct CMD_S_Ping : ZR_NetRecord<CMD_S_Ping> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_PING;
  static constexpr int CMD_LENGTH = 8;

  std::int64_t lTime = 0;

  using ZR_NetRecord<CMD_S_Ping>::Bytes2Value;
  // Also keeps the payload as it came, trailing bytes included, for the echo.
  bool Bytes2Value(std::span<const std::uint8_t> bytes, std::size_t startIndex) override;
  // The answer's payload: the received bytes as they came, or this record's own bytes when it
  // was not received.
  ZR_NetBytes EchoBytes() const;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lTime);
  }

 private:
  std::optional<ZR_NetBytes> mReceived;
};
