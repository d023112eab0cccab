/*
 * Keeps the payload of the room's fire, hit, cannon level and skill requests, and puts scripted
 * fish in place of the real fish manager, so that a test can compare a shot byte by byte. The
 * request overrides build a record where they get loose values, then hand it to one shared
 * template that serialises, stores and traces it before giving the scripted answer. Fish are added
 * by server id and looked up as borrowed pointers, while the bomb and kind queries both read one
 * scripted id list. A test sets the clock, acts on a seat, then reads the stored payloads as hex
 * text.
 */
#pragma once
// Stand-ins for the shots' world: a room socket that keeps every request's bytes, a fish
// manager with scripted fish, and helpers for the room clock.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RoomBaseKit.h"
#include "engine/GameObject.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"

namespace basetest {

struct Sent {
  std::string what;  // the record's name
  std::vector<std::uint8_t> bytes;
};

// Requests are kept with their payload; they answer mAnswer.
class RecRoomSocket : public RoomSocketManager {
 public:
  template <class T>
  bool Keep(const char* what, const T& cmd) {
    auto bytes = cmd.ToBytes();
    // ToBytes can yield nothing; the request is then still listed, with an empty payload. The
    // entry is stored before mAnswer goes back, so a refused request shows up in mSent too.
    mSent.push_back({what, bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end())
                                 : std::vector<std::uint8_t>{}});
    Rec(std::string("Socket.") + what);
    return mAnswer;
  }
  bool Request_CMD_C_Fire(const CMD_C_Fire& cmd) override { return Keep("Fire", cmd); }
  bool Request_CMD_C_HitFish(const CMD_C_HitFish& cmd) override { return Keep("HitFish", cmd); }
  bool Request_CMD_C_HitBomb(const CMD_C_HitBomb& cmd) override { return Keep("HitBomb", cmd); }
  bool Request_CMD_C_CannonLevel(std::int32_t level) override {
    CMD_C_CannonLevel cmd;
    cmd.iCannonLevel = level;
    return Keep("CannonLevel", cmd);
  }
  bool Request_CMD_C_Robot_Fire(const CMD_C_Robot_Fire& cmd) override { return Keep("RobotFire", cmd); }
  bool Request_CMD_C_Robot_HitFish(const CMD_C_Robot_HitFish& cmd) override {
    return Keep("RobotHitFish", cmd);
  }
  bool Request_CMD_C_Robot_HitBomb(const CMD_C_RobotHitBomb& cmd) override {
    return Keep("RobotHitBomb", cmd);
  }
  bool Request_CMD_C_Robot_CannonLevel(std::uint16_t chair, std::int32_t level) override {
    CMD_C_Robot_CannonLevel cmd;
    cmd.wChair = chair;
    cmd.iCannonLevel = level;
    return Keep("RobotCannonLevel", cmd);
  }
  bool Request_CMD_C_UseSkill(std::int32_t skillID, std::int32_t consumeItemType) override {
    CMD_C_UseSkill cmd;
    cmd.iSkillID = skillID;
    cmd.iConsumeItemType = consumeItemType;
    return Keep("UseSkill", cmd);
  }
  std::vector<Sent> mSent;
  bool mAnswer = true;
};

// Fish by server id, each with a model at its position; scripted bomb and kind lists.
class ScriptFish : public ZR_FishManager {
 public:
  using ZR_FishManager::GetKindIDFishs;
  // The map owns the fish. The returned reference holds until the same id is added again, because
  // that replaces and destroys the earlier fish.
  ZR_Fish& Add(std::uint32_t serverID, int fishID, engine::Vector3 pos) {
    auto fish = std::make_unique<ZR_Fish>();
    fish->mServerID = serverID;
    fish->mFishID = fishID;
    engine::GameObject& model = engine::GameObject::Create(std::to_string(serverID));
    model.SetPosition(pos);
    fish->mModel = &model;
    ZR_Fish& ref = *fish;
    mFish[serverID] = std::move(fish);
    return ref;
  }
  ZR_Fish* GetFish(std::uint32_t serverID) override {
    auto it = mFish.find(serverID);
    return it == mFish.end() ? nullptr : it->second.get();
  }
  void AttackFish(std::uint32_t id) override { Rec("Fish.Attack:" + std::to_string(id)); }
  std::uint32_t GetSkillLockFish() override { return mLockChoice; }
  std::vector<ZR_Fish*> GetBombOtherFish(std::uint32_t id, engine::Vector3, float radius) override {
    Rec("Fish.BombOthers:" + std::to_string(id) + "," + std::to_string(static_cast<int>(radius)));
    return Pick(mOthers);
  }
  std::vector<ZR_Fish*> GetKindIDFishs(std::uint32_t id, int kindID) override {
    Rec("Fish.KindOthers:" + std::to_string(id) + "," + std::to_string(kindID));
    return Pick(mOthers);
  }
  // An id that was not added gives a null entry instead of being skipped, so the result is as long
  // as the list.
  std::vector<ZR_Fish*> Pick(const std::vector<std::uint32_t>& ids) {
    std::vector<ZR_Fish*> out;
    for (std::uint32_t id : ids) out.push_back(GetFish(id));
    return out;
  }
  std::map<std::uint32_t, std::unique_ptr<ZR_Fish>> mFish;
  std::vector<std::uint32_t> mOthers;
  std::uint32_t mLockChoice = 0xFFFFFFFF;
};

// The room clock reads t.
inline void At(std::int64_t t) {
  ZR_ServerTimeManager& clock = ZR_ServerTimeManager::Instance();
  clock.SetServerTime(t);
  clock.Update();
}

// Single blanks part the bytes and none trails: {0x6E, 0xB2} gives "6E B2". Byte i therefore
// starts at character 3 x i, which is how the tests cut one field out with substr.
inline std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

}  // namespace basetest
