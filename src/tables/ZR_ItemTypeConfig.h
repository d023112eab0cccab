#pragma once
// The item types with their names, icons and texts.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <optional>

// Every currency, card, warhead, ground item, bookkeeping value and score type. Members below
// 100000 are storable items of the player's item map; from 100000 up they are pseudo types
// used by rewards and displays.
enum class EItemType : int {
  Gold = 1,
  Diamond = 2,
  Cost = 3,
  RedEnvelopes = 4,
  MagicGold = 5,
  Pearl = 6,
  MatchTicket = 7,
  LockCard = 11,
  FrostCard = 12,
  WildCard = 13,
  ShadowCopyCard = 14,
  Warhead1 = 101,
  Warhead2 = 102,
  Warhead3 = 103,
  Warhead4 = 104,
  MagicExchangeToken = 111,
  Color1 = 121,
  Color2 = 122,
  Color3 = 123,
  Color4 = 124,
  Color5 = 125,
  Color5SummonCard = 135,
  Rough1 = 141,
  Rough2 = 142,
  Rough3 = 143,
  RoughKey1 = 151,
  RoughKey2 = 152,
  RoughKey3 = 153,
  GemStone = 161,
  PearlBossSummonCard = 171,
  Color_A_1 = 221,
  Color_A_2 = 222,
  Color_A_3 = 223,
  Color_A_4 = 224,
  Color_A_5 = 225,
  Color_A_5SummonCard = 235,
  RealCost = 1001,
  RealIphone = 1002,
  RealIpad = 1003,
  Cash = 100000,
  Cannon = 200000,
  CannonEasyUp = 200001,
  CannonSingleUp = 200002,
  PearlCannonSingleUp = 200003,
  MonthCardDay = 210000,
  Liveness = 300000,
  ColorScore = 400000,
  ColorExchange = 400001,
  RoughScore = 400002,
  KillMermaid = 400003,
  GemStoneScore = 400004,
  KillPirate = 400005,
  GemStoneExchange = 400006,
  KillMagicFish = 400007,
  MagicGoldExchange = 400008,
  MagicGoldScore = 400009,
  Color_A_Score = 410000,
  Color_A_Exchange = 410001,
  GroundColorScore = 500001,
  GroundColorLuckyScore = 500002,
  GroundRoughScore = 500003,
  GroundRoughLuckyScore = 500004,
  GroundGemStoneScore = 500005,
  GroundMagicGoldScore = 500006,
  GroundColor_A_Score = 510001,
  GroundColor_A_LuckyScore = 510002,
};

// How an item is used.
enum class EItemUseType : int { None = 0, InGame = 1, RealCost = 2, Entity = 3 };

// The percentage additions of the special grounds' gift packs, in the order of the ground
// bonus item types 400000 .. 400009, 410000, 410001.
enum class EGroundGiftAdditionType : int {
  ColorScore = 1,
  ColorExchange = 2,
  RoughScore = 3,
  KillMermaid = 4,
  GemStoneScore = 5,
  KillPirate = 6,
  GemStoneExchange = 7,
  KillMagicFish = 8,
  MagicGoldExchange = 9,
  MagicGoldScore = 10,
  Color_A_Score = 11,
  Color_A_Exchange = 12,
};

struct ZR_ItemTypeConfig {
  int ItemType = 0;
  std::string ItemName;
  std::string DropIcon;
  std::string ItemDesc;
  std::string PriceDesc;
  std::string Icon1;
  int IsShowInBackpack = 0;
  int UseType = 0;
  int CanGive = 0;

  int Key() const { return ItemType; }
  static const TableSchema<ZR_ItemTypeConfig>& Schema();
};

class ZR_ItemTypeConfigManager : public TableManager<ZR_ItemTypeConfig, ZR_ItemTypeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ItemTypeConfig";
  // The texts of an item type from the text table, wrapped in the bold and italic markup the
  // flags ask for. Nothing for a type without such a text; an id without a row gives "".
  static std::optional<std::string> GetItemName(int itemType, bool italic, bool bold);
  static std::optional<std::string> GetItemDesc(int itemType, bool italic, bool bold);
  static std::optional<std::string> GetItemPriceDesc(int itemType, bool italic, bool bold);
  // The icon sprite: a fixed name for some types, otherwise the type number ("1" for gold).
  static std::string GetNormalIcon(EItemType itemType);
  static std::string GetNormalIcon(int itemType);
  // "+{num}%" for the twelve ground bonus types, "X{num}" otherwise, wrapped by the flags.
  static std::string GetNumString(int itemType, std::int64_t num, bool italic, bool bold);
  // Only the four warheads may be given to friends.
  static bool CanGive(int itemType);
  static bool IsShowInBackpack(const ZR_ItemTypeConfig* config);
  // The authors' label of the type; "无" for a type without one.
  static std::string GetEditorName(int itemtype);
};
