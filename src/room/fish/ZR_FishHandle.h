#pragma once
// A fish of the room as the room socket carries it (RoomFishHandle, net/tcp/IRoomSocketClient.h):
// the transport only hands it back to the room, which turns its own fish into a handle and back.

struct RoomFishHandle;
class ZR_Fish;

inline const RoomFishHandle* ToFishHandle(const ZR_Fish* fish) { return reinterpret_cast<const RoomFishHandle*>(fish); }
inline const ZR_Fish* FishOfHandle(const RoomFishHandle* handle) { return reinterpret_cast<const ZR_Fish*>(handle); }
