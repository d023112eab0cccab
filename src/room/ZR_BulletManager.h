#pragma once
// Every bullet of the table, the server-issued ids for own shots, and the mapping between
// chairs and screen seats. A player in chair 2 or 3 sees the table turned half a turn.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "net/cmd/CMD_S_Fire.h"
#include "room/ZR_Bullet.h"

namespace engine {
class Camera;
}

class ZR_BulletManager : public ManagerBase<ZR_BulletManager> {
 public:
  static const std::array<engine::Vector3, 4> SITPOS;

  void Initialize() override {}
  // Each bullet's update by index in list order: a bullet destroyed on the way lets the one
  // behind it take its index, so that one moves only on the next frame.
  void Update() override;
  void Clear() override;
  // Creates a bullet; false (with a diagnostic) for an id that is already flying.
  virtual bool Fire(std::uint16_t chair, std::uint32_t bulletID, std::int64_t coin, float angle,
                    std::uint32_t lockFishID, std::int64_t bornTime, float speed, engine::Vector3 start,
                    engine::Vector3 cannonPos, int cannonType);
  ZR_Bullet* GetBullet(std::uint32_t bulletID) const;
  void DestroyBullet(ZR_Bullet* bullet);
  // Destroys every bullet and forgets the own bullet ids.
  virtual void DestroyAllBullet();
  // bAdd false replaces the cached own ids; the ids are appended in order.
  void AddMyBulletIDs(const CMD_S_BulletID& cmd);
  // The first cached own id (it stays cached); 0 with none.
  std::uint32_t GetBulletID() const { return mMyBulletIDs.empty() ? 0 : mMyBulletIDs.front(); }
  void RemoveBulletID(std::uint32_t bulletID);
  virtual void UnLockLockBullet(std::uint16_t chair);

  // The screen seat (0 bottom left, 1 bottom right, 2 top right, 3 top left) of a chair as seen
  // from my chair. A chair outside the table keeps its number.
  static int ChairToIndex(std::uint16_t chair, std::uint16_t myChair) {
    if (myChair < 2 || chair > 3) return chair;
    return chair ^ 2;
  }
  // The same mapping: it is its own inverse.
  static std::uint16_t IndexToChair(int index, std::uint16_t myChair) {
    return static_cast<std::uint16_t>(ChairToIndex(static_cast<std::uint16_t>(index), myChair));
  }
  static engine::Vector3 SeatToPos(std::uint16_t seat, std::uint16_t mySeat);
  static float SeatToAngle(std::uint16_t seat, std::uint16_t mySeat, float angle);
  // A point turned into a screen point by one camera and back into a world point by the other
  // (at the same depth, or at depth z when given); without both cameras the point itself.
  static engine::Vector3 MapBetween(const engine::Camera* from, const engine::Camera* to, engine::Vector3 p);
  static engine::Vector3 MapBetween(const engine::Camera* from, const engine::Camera* to, engine::Vector3 p,
                                    float z);

  std::vector<std::unique_ptr<ZR_Bullet>> mPlayerBulletList;
  std::unordered_map<std::uint32_t, ZR_Bullet*> mPlayerBulletDic;
  std::vector<std::uint32_t> mPlayerBulletDestroyList;
  std::vector<std::uint32_t> mMyBulletIDs;

 private:
  // Bullets destroyed while they may still be running their own update; kept for reuse
  // after the walk.
  std::vector<std::unique_ptr<ZR_Bullet>> mDestroyed;
  // Bullets and id-map nodes kept for the next shots, so that a steady table allocates none.
  std::vector<std::unique_ptr<ZR_Bullet>> mFreeBullets;
  std::vector<std::unordered_map<std::uint32_t, ZR_Bullet*>::node_type> mFreeNodes;
  // The destroyed bullets join the free ones (their models went back to their pool already).
  void RecycleDestroyed();
  // Most bullets and nodes kept for reuse.
  static constexpr std::size_t MAX_FREE = 256;
};
