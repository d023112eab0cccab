#pragma once
// One visible shot of a seat. Only what the room phase hands on to the room is here so far.

#include <cstdint>

class ZR_Bullet {
 public:
  virtual ~ZR_Bullet() = default;

  std::uint16_t mChair = 0;        // firing chair
  std::uint32_t mBulletObjID = 0;  // the server's bullet id
};
