#pragma once
// The in-room HUD window's controller. Only what the room base and the seats push is here so far.

#include <cstdint>
#include <string>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "engine/Math.h"

class GroundBaseWndController : public ZR_Singleton<GroundBaseWndController> {
 public:
  // Opens the HUD with the panels of the ground type; hides it.
  virtual void ShowWnd(int /*groundType*/) {}
  virtual void HideWnd() {}
  // A seat's state: shown coins and diamonds, coins per shot, off-line and broke flags and the
  // cost count its panel shows. A seat of chair 0xFFFF is hidden. The second form comes from a
  // refused shot's broke check.
  virtual void RefreshPlayerInfo(int /*showIndex*/, std::uint16_t /*chair*/, std::uint16_t /*myChair*/,
                                 const std::string& /*nickName*/, std::int64_t /*score*/,
                                 std::int64_t /*diamond*/, std::int64_t /*cannonCoin*/, bool /*offLine*/,
                                 bool /*poChan*/, std::int64_t /*cost*/) {}
  virtual void RefreshPlayerInfo2(int /*showIndex*/, std::uint16_t /*chair*/, std::uint16_t /*myChair*/,
                                  const std::string& /*nickName*/, std::int64_t /*score*/,
                                  std::int64_t /*diamond*/, std::int64_t /*cannonCoin*/, bool /*offLine*/,
                                  bool /*poChan*/, std::int64_t /*cost*/) {}
  // Re-checks which skill buttons are unlocked.
  virtual void CheckSkillIsUnLock() {}
  // The gained-coins label at the seat of the chair.
  virtual void ShowGetGoldLabel(std::uint16_t /*chair*/, std::int64_t /*amount*/) {}
  // The coin burst of a catch from the fish to the seat; the callback gets the list
  // {chair, amount} when the coins arrive.
  virtual void ShowGoldEffect(std::uint16_t /*chair*/, std::uint16_t /*myChair*/, std::int64_t /*goldScore*/,
                              int /*goldNum*/, bool /*isBoss*/, engine::Vector3 /*fishPos*/,
                              float /*delayTime*/, GLOBAL::Callback /*callback*/) {}
  // A match catch's burst: the same as ShowGoldEffect, each coin showing its amount / 100.
  virtual void ShowGoldEffectMatch(std::uint16_t /*chair*/, std::uint16_t /*myChair*/,
                                   std::int64_t /*goldScore*/, int /*goldNum*/, bool /*isBoss*/,
                                   engine::Vector3 /*fishPos*/, float /*delayTime*/,
                                   GLOBAL::Callback /*callback*/) {}
  // A seat's match panel: shown match coin, shown score and coins per shot.
  virtual void RefreshPlayerMatchInfo(int /*showIndex*/, std::uint16_t /*chair*/, std::uint16_t /*myChair*/,
                                      std::int64_t /*matchCoin*/, std::int64_t /*matchScore*/,
                                      std::int64_t /*bulletCoin*/) {}
  // The floating coin label at a window-layer-1 position.
  virtual void ShowGoldLabel(std::int64_t /*goldNum*/, engine::Vector3 /*pos*/, bool /*isBoss*/,
                             bool /*scale*/, float /*delayTime*/, bool /*isMe*/) {}
  // The own item counts changed.
  virtual void S_CommonLogic() {}
};
