/*
 * Keeps the table's bullets in a list that owns them and a map that finds them by id. Fire enters
 * a bullet in both and then places it, Update moves them in list order, and DestroyBullet takes
 * one out of both. A removed bullet waits in mDestroyed until RecycleDestroyed resets it for a
 * later shot. The static functions convert positions and angles between chairs and the local
 * player's view.
 */
#include "room/ZR_BulletManager.h"

#include <algorithm>
#include <string>

#include "foundation/GLOBAL.h"
#include "engine/Camera.h"
#include "room/RoomPlayPhase.h"

const std::array<engine::Vector3, 4> ZR_BulletManager::SITPOS = {
    engine::Vector3{-60.4f, -58.5f, -80}, engine::Vector3{58, -58.5f, -80},
    engine::Vector3{58.5f, 58.5f, -80}, engine::Vector3{-60, 58.5f, -80}};

void ZR_BulletManager::Update() {
  // Takes in the bullets destroyed since the last walk; the second call takes in those the walk
  // itself destroyed.
  RecycleDestroyed();
  // The size is read anew at each step, since a bullet destroyed in its own update erases its list
  // entry, which would invalidate an iterator.
  for (std::size_t i = 0; i < mPlayerBulletList.size(); ++i) mPlayerBulletList[i]->Update();
  RecycleDestroyed();
}

void ZR_BulletManager::RecycleDestroyed() {
  for (auto& bullet : mDestroyed) {
    // With the free list full, the clear below frees the rest.
    if (mFreeBullets.size() >= MAX_FREE) break;
    *bullet = ZR_Bullet();
    mFreeBullets.push_back(std::move(bullet));
  }
  mDestroyed.clear();
}

void ZR_BulletManager::Clear() {
  for (auto& bullet : mPlayerBulletList) bullet->Destroy();
  for (auto& bullet : mPlayerBulletList) mDestroyed.push_back(std::move(bullet));
  mPlayerBulletList.clear();
  mPlayerBulletDic.clear();
  mPlayerBulletDestroyList.clear();
  mMyBulletIDs.clear();
}

void ZR_BulletManager::DestroyAllBullet() {
  for (auto& bullet : mPlayerBulletList) bullet->Destroy();
  for (auto& bullet : mPlayerBulletList) mDestroyed.push_back(std::move(bullet));
  mPlayerBulletList.clear();
  mPlayerBulletDic.clear();
  mMyBulletIDs.clear();
}

bool ZR_BulletManager::Fire(std::uint16_t chair, std::uint32_t bulletID, std::int64_t coin, float angle,
                            std::uint32_t lockFishID, std::int64_t bornTime, float speed,
                            engine::Vector3 start, engine::Vector3 cannonPos, int cannonType) {
  if (mPlayerBulletDic.count(bulletID)) {
    GLOBAL::LogError("ZR_BulletManager Fire: bullet id already flying:" + std::to_string(bulletID));
    return false;
  }
  // For chairs 0 to 3 the XOR exceeds 1 only between the pairs 0, 1 and 2, 3: 0 ^ 1 is 1, but 1 ^
  // 2 is 3.
  if ((chair ^ RoomPlayPhase::Instance().mMyChairID) > 1) {
    angle += 180;
    if (angle >= 360) angle = 0;
  }
  // GetBulletID leaves an id cached, so it is used up here, after the duplicate check: a refused
  // shot keeps its id.
  RemoveBulletID(bulletID);
  std::unique_ptr<ZR_Bullet> bullet;
  if (!mFreeBullets.empty()) {
    bullet = std::move(mFreeBullets.back());
    mFreeBullets.pop_back();
  } else {
    bullet = std::make_unique<ZR_Bullet>();
  }
  ZR_Bullet* raw = bullet.get();
  mPlayerBulletList.push_back(std::move(bullet));
  if (!mFreeNodes.empty()) {
    auto node = std::move(mFreeNodes.back());
    mFreeNodes.pop_back();
    // A node taken out of the map may change its key, so it goes back in under the new id without
    // a new node being allocated.
    node.key() = bulletID;
    node.mapped() = raw;
    mPlayerBulletDic.insert(std::move(node));
  } else {
    mPlayerBulletDic[bulletID] = raw;
  }
  // Init comes last because it may hit at once and have the manager destroy the bullet, which
  // needs the list and map entries. Fire returns true even then.
  raw->Init(chair, bulletID, coin, angle, lockFishID, bornTime, speed, start, cannonPos, cannonType);
  return true;
}

ZR_Bullet* ZR_BulletManager::GetBullet(std::uint32_t bulletID) const {
  auto it = mPlayerBulletDic.find(bulletID);
  return it == mPlayerBulletDic.end() ? nullptr : it->second;
}

void ZR_BulletManager::DestroyBullet(ZR_Bullet* bullet) {
  if (!bullet) return;
  auto it = mPlayerBulletDic.find(bullet->mBulletObjID);
  // A bullet no longer in the map, or whose id now belongs to another one, is left alone, so a
  // second call does nothing.
  if (it == mPlayerBulletDic.end() || it->second != bullet) return;
  bullet->Destroy();
  if (mFreeNodes.size() < MAX_FREE)
    mFreeNodes.push_back(mPlayerBulletDic.extract(it));
  else
    mPlayerBulletDic.erase(it);
  auto pos = std::find_if(mPlayerBulletList.begin(), mPlayerBulletList.end(),
                          [bullet](const std::unique_ptr<ZR_Bullet>& b) { return b.get() == bullet; });
  if (pos == mPlayerBulletList.end()) return;
  // The bullet may be inside its own update: it is freed after the walk.
  mDestroyed.push_back(std::move(*pos));
  mPlayerBulletList.erase(pos);
}

void ZR_BulletManager::AddMyBulletIDs(const CMD_S_BulletID& cmd) {
  if (!cmd.bAdd) mMyBulletIDs.clear();
  // An id of 0 is no id (GetBulletID answers 0 for none): the unused rest of the array.
  for (std::uint32_t id : cmd.dwCache)
    if (id != 0) mMyBulletIDs.push_back(id);
}

void ZR_BulletManager::RemoveBulletID(std::uint32_t bulletID) {
  auto it = std::find(mMyBulletIDs.begin(), mMyBulletIDs.end(), bulletID);
  if (it != mMyBulletIDs.end()) mMyBulletIDs.erase(it);
}

void ZR_BulletManager::UnLockLockBullet(std::uint16_t chair) {
  for (auto& bullet : mPlayerBulletList)
    if (bullet->mChair == chair) bullet->SetUnlock();
}

engine::Vector3 ZR_BulletManager::SeatToPos(std::uint16_t seat, std::uint16_t mySeat) {
  // Seat 3 seen from chair 2 gives 3 ^ 2 = 1, the bottom right place; a seat above 3 gives the
  // zero vector.
  const int index = ChairToIndex(seat, mySeat);
  return index >= 0 && index < 4 ? SITPOS[static_cast<std::size_t>(index)] : engine::Vector3{};
}

float ZR_BulletManager::SeatToAngle(std::uint16_t seat, std::uint16_t mySeat, float angle) {
  if (mySeat < 2) return angle;
  // Both branches are the same half turn and differ only in sign: 270 becomes 90 for seat 2, and
  // 90 becomes 270 for seat 0.
  return seat >= 2 ? angle - 180 : angle + 180;
}

engine::Vector3 ZR_BulletManager::MapBetween(const engine::Camera* from, const engine::Camera* to,
                                             engine::Vector3 p) {
  if (!from || !to) return p;
  return to->ScreenToWorldPoint(from->WorldToScreenPoint(p));
}

engine::Vector3 ZR_BulletManager::MapBetween(const engine::Camera* from, const engine::Camera* to,
                                             engine::Vector3 p, float z) {
  if (!from || !to) return {p.x, p.y, z};
  engine::Vector3 screen = from->WorldToScreenPoint(p);
  screen.z = z;
  return to->ScreenToWorldPoint(screen);
}
