#pragma once
// The two box gifts of each special ground, by the box-gift window's own ground number:
// 1 colour, 2 rough, 3 gem stone, 4 magic hunt, 5 colour A. Each ground has its gift table,
// its bought list of the day in the player data, its cash kind and its addition key.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"
#include "platform/ECashPay.h"

struct RoleBoxGiftBase;

namespace GroundBoxGiftRows {

constexpr int GROUND_MIN = 1;
constexpr int GROUND_MAX = 5;
inline bool IsGround(int ground) { return ground >= GROUND_MIN && ground <= GROUND_MAX; }

// One gift row as the box gifts read it.
struct Row {
  int ShopID = 0;
  // Extra gold per channel: WavePay, CodaPay, KBZPay, BluePlanet, OKDollar, GooglePay.
  std::array<int, 6> Percents{};
  // The popup's list: the bonus lines (pseudo item types) and the rewards, in the ground's order.
  std::vector<ItemBase> Popup;
  // The window's items "Item1" ... "Item6": a bonus line with its percent, a reward with its
  // count, none where the ground's panel has no such item.
  struct Item {
    int ItemType = 0;
    std::int64_t Amount = 0;
    bool Bonus = false;
  };
  std::array<std::optional<Item>, 6> Items;
};

// The row `id` of the ground's table; none for a missing row or ground.
std::optional<Row> Find(int ground, int id);
// The ground's table name ("ZR_ColorGiftConfig" ...), empty for another number.
std::string TableName(int ground);
// The ground's bought list of the day; null without player data or for another number.
RoleBoxGiftBase* BoughtList(int ground);
bool Bought(int ground, int id);
ECashPay Kind(int ground);
// The unfinished-order rule of the ground for a gift: its row exists and it is not bought.
bool CheckOrderCanGet(int ground, int id);

}  // namespace GroundBoxGiftRows
