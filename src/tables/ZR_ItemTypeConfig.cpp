/*
 * Answers how an item type is named, described, priced, drawn and counted, from a table compiled
 * into this file. The text getters go through Find() to the type's entry, then StyledText() picks
 * a fixed text or asks ZR_StringCfgManager for the id, and Wrap() adds the markup. Icons, amounts
 * and editor labels need only the compiled table. The ZR_ItemTypeConfig rows that Schema() maps
 * are read here only by IsShowInBackpack(), which gets its row from the caller.
 */
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/TableCatalogEntry.h"

#include <array>

#include "tables/ZR_StringCfg.h"

const TableSchema<ZR_ItemTypeConfig>& ZR_ItemTypeConfig::Schema() {
  using R = ZR_ItemTypeConfig;
  static const TableSchema<R> schema{
      {"ItemType", &R::ItemType},
      {"ItemName", &R::ItemName},
      {"DropIcon", &R::DropIcon},
      {"ItemDesc", &R::ItemDesc},
      {"PriceDesc", &R::PriceDesc},
      {"Icon1", &R::Icon1},
      {"IsShowInBackpack", &R::IsShowInBackpack},
      {"UseType", &R::UseType},
      {"CanGive", &R::CanGive},
  };
  return schema;
}

namespace {

// The fixed texts of one item type: text-table ids (0: none), a fixed description and price
// text used instead of ids, the icon (null: the type number), the percentage amount form and
// the authors' label.
struct ItemTypeTexts {
  // The lookup key. Find() stops at the first match, so a second entry with the same type would
  // never be reached.
  int type;
  int nameId;
  int descId;
  int priceId;
  // Used for the description and the price but not for the name, and it wins over the ids.
  const char* fixedText;
  const char* icon;
  bool percent;
  // Must not be null, because GetEditorName() builds a std::string from it.
  const char* editor;
};

constexpr const char* NONE_LABEL = "无";

// The size has to follow the entries: too many fail to compile, while too few leave zero-filled
// entries of type 0 with a null editor. The text ids cannot be computed from the type number:
// 400007 has name id 100030, while 400009 has 100029.
constexpr std::array<ItemTypeTexts, 66> ITEM_TYPE_TEXTS{{
    {1, 100001, 101001, 102001, nullptr, nullptr, false, "金币"},
    {2, 100002, 101002, 102002, nullptr, nullptr, false, "钻石"},
    {3, 100003, 101003, 102003, nullptr, nullptr, false, "话费"},
    {4, 100004, 101004, 102004, nullptr, nullptr, false, "红包券"},
    {5, 100005, 101005, 102005, nullptr, nullptr, false, "魔金"},
    {6, 100006, 101006, 102006, nullptr, nullptr, false, "珍珠"},
    {7, 100040, 0, 0, "比赛券", nullptr, false, "比赛券"},
    {11, 100007, 101007, 102007, nullptr, nullptr, false, "锁定卡"},
    {12, 100008, 101008, 102008, nullptr, nullptr, false, "冰冻卡"},
    {13, 100009, 101009, 102009, nullptr, nullptr, false, "狂暴卡"},
    {14, 100010, 101010, 102010, nullptr, nullptr, false, "加速卡"},
    {101, 100011, 101011, 102011, nullptr, nullptr, false, "青铜弹头"},
    {102, 100012, 101012, 102012, nullptr, nullptr, false, "白银弹头"},
    {103, 100013, 101013, 102013, nullptr, nullptr, false, "黄金弹头"},
    {104, 100014, 101014, 102014, nullptr, nullptr, false, "白金弹头"},
    {111, 100015, 101015, 102015, nullptr, "MagicHuntTokenIcon", false, "魔金兑换令"},
    {121, 100016, 101016, 102016, nullptr, nullptr, false, "花色黑"},
    {122, 100017, 101017, 102017, nullptr, nullptr, false, "花色红"},
    {123, 100018, 101018, 102018, nullptr, nullptr, false, "花色梅"},
    {124, 100019, 101019, 102019, nullptr, nullptr, false, "花色方"},
    {125, 100020, 101020, 102020, nullptr, nullptr, false, "花色王"},
    {135, 100021, 101021, 102021, nullptr, nullptr, false, "花色王鱼召唤卡"},
    {141, 100032, 0, 0, nullptr, nullptr, false, "原石1"},
    {142, 100033, 0, 0, nullptr, nullptr, false, "原石2"},
    {143, 100034, 0, 0, nullptr, nullptr, false, "原石3"},
    {151, 100035, 0, 0, nullptr, nullptr, false, "原石钥匙1"},
    {152, 100036, 0, 0, nullptr, nullptr, false, "原石钥匙2"},
    {153, 100037, 0, 0, nullptr, nullptr, false, "原石钥匙3"},
    {161, 100038, 0, 0, nullptr, nullptr, false, "宝石"},
    {171, 100039, 0, 0, nullptr, nullptr, false, "珊瑚角"},
    {221, 100041, 101032, 102032, nullptr, nullptr, false, "高级花色黑"},
    {222, 100042, 101033, 102033, nullptr, nullptr, false, "高级花色红"},
    {223, 100043, 101034, 102034, nullptr, nullptr, false, "高级花色梅"},
    {224, 100044, 101035, 102035, nullptr, nullptr, false, "高级花色方"},
    {225, 100045, 101036, 102036, nullptr, nullptr, false, "高级花色王"},
    {235, 100046, 101037, 102037, nullptr, nullptr, false, "高级花色王鱼召唤卡"},
    {1001, 0, 0, 0, nullptr, nullptr, false, "真实话费"},
    {1002, 0, 0, 0, nullptr, nullptr, false, "真实Iphone测试"},
    {1003, 0, 0, 0, nullptr, nullptr, false, "真实Ipad测试"},
    {100000, 0, 0, 0, nullptr, nullptr, false, "现金"},
    {200000, 0, 0, 0, nullptr, nullptr, false, "炮台"},
    {200001, 0, 0, 0, nullptr, nullptr, false, "直升炮台等级"},
    {200002, 0, 0, 0, nullptr, nullptr, false, "单级炮台升级"},
    {200003, 0, 0, 0, nullptr, nullptr, false, NONE_LABEL},
    {210000, 0, 0, 0, nullptr, nullptr, false, "月卡天数"},
    {300000, 0, 0, 0, nullptr, "liveness", false, "活跃度"},
    {400000, 100022, 101022, 102022, nullptr, "PointsIcon", true, NONE_LABEL},
    {400001, 100023, 101023, 102023, nullptr, "IntegralBonusIcon", true, NONE_LABEL},
    {400002, 100024, 101024, 102024, nullptr, "PointsIcon", true, NONE_LABEL},
    {400003, 100025, 101025, 102025, nullptr, "IntegralBonusIcon", true, NONE_LABEL},
    {400004, 100026, 101026, 102026, nullptr, "PointsIcon", true, NONE_LABEL},
    {400005, 100027, 101027, 102027, nullptr, "IntegralBonusIcon", true, NONE_LABEL},
    {400006, 100028, 101028, 102028, nullptr, "JuniorShip", true, NONE_LABEL},
    {400007, 100030, 101030, 102030, nullptr, "IntegralBonusIcon", true, NONE_LABEL},
    {400008, 100031, 101031, 102031, nullptr, "WarheadProbabilityBonusIcon", true, NONE_LABEL},
    {400009, 100029, 101029, 102029, nullptr, "PointsIcon", true, NONE_LABEL},
    {410000, 100047, 101038, 102038, nullptr, "PointsIcon", true, NONE_LABEL},
    {410001, 100048, 101039, 102039, nullptr, "IntegralBonusIcon", true, NONE_LABEL},
    {500001, 0, 0, 0, nullptr, "groundscoreicon", false, NONE_LABEL},
    {500002, 0, 0, 0, nullptr, "groundluckyscore", false, NONE_LABEL},
    {500003, 0, 0, 0, nullptr, "groundscoreicon", false, NONE_LABEL},
    {500004, 0, 0, 0, nullptr, "groundluckyscore", false, NONE_LABEL},
    {500005, 0, 0, 0, nullptr, "groundscoreicon", false, NONE_LABEL},
    {500006, 0, 0, 0, nullptr, "groundscoreicon", false, NONE_LABEL},
    {510001, 0, 0, 0, nullptr, "groundscoreicon", false, NONE_LABEL},
    {510002, 0, 0, 0, nullptr, "groundluckyscore", false, NONE_LABEL},
}};

// Scans from the front, so with unique types the order of the entries does not change the result.
// The pointer leads into the constant table and stays valid for the whole run; null means the type
// has no entry.
const ItemTypeTexts* Find(int itemType) {
  for (const ItemTypeTexts& t : ITEM_TYPE_TEXTS)
    if (t.type == itemType) return &t;
  return nullptr;
}

std::string Wrap(std::string text, bool italic, bool bold) {
  // Italic goes on first, so with both flags "a" becomes "[b][i]a[/i][/b]".
  if (italic) text = "[i]" + text + "[/i]";
  if (bold) text = "[b]" + text + "[/b]";
  return text;
}

// The text of an id (0: none, unless a fixed text stands in its place), wrapped.
std::optional<std::string> StyledText(int id, const char* fixedText, bool italic, bool bold) {
  // Checked before the id, because type 7 has a fixed text while its description and price ids are
  // 0.
  if (fixedText) return Wrap(fixedText, italic, bold);
  if (id <= 0) return std::nullopt;
  // A missing row still counts as a text, so with only bold set the result is "[b][/b]" rather
  // than nothing.
  return Wrap(ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()), italic, bold);
}

}  // namespace

std::optional<std::string> ZR_ItemTypeConfigManager::GetItemName(int itemType, bool italic, bool bold) {
  const ItemTypeTexts* t = Find(itemType);
  // The fixed text is not passed on, so type 7 takes its name from id 100040.
  return t ? StyledText(t->nameId, nullptr, italic, bold) : std::nullopt;
}

std::optional<std::string> ZR_ItemTypeConfigManager::GetItemDesc(int itemType, bool italic, bool bold) {
  const ItemTypeTexts* t = Find(itemType);
  // For type 7 this gives the fixed text; for type 1001, which has neither a fixed text nor an id,
  // it gives nothing.
  return t ? StyledText(t->descId, t->fixedText, italic, bold) : std::nullopt;
}

std::optional<std::string> ZR_ItemTypeConfigManager::GetItemPriceDesc(int itemType, bool italic, bool bold) {
  const ItemTypeTexts* t = Find(itemType);
  return t ? StyledText(t->priceId, t->fixedText, italic, bold) : std::nullopt;
}

std::string ZR_ItemTypeConfigManager::GetNormalIcon(EItemType itemType) {
  return GetNormalIcon(static_cast<int>(itemType));
}

std::string ZR_ItemTypeConfigManager::GetNormalIcon(int itemType) {
  const ItemTypeTexts* t = Find(itemType);
  // Type 111 gives "MagicHuntTokenIcon". Type 101 has a null icon and falls through to "101", and
  // a type without an entry falls through in the same way.
  if (t && t->icon) return t->icon;
  return std::to_string(itemType);
}

std::string ZR_ItemTypeConfigManager::GetNumString(int itemType, std::int64_t num, bool italic, bool bold) {
  const ItemTypeTexts* t = Find(itemType);
  const std::string n = std::to_string(num);
  // Type 400000 with 15 gives "+15%" and type 1 with 500 gives "X500". A type without an entry
  // takes the X form, since the null test comes before percent is read.
  return Wrap(t && t->percent ? "+" + n + "%" : "X" + n, italic, bold);
}

// Decided by the fixed range 101 to 104; the CanGive column of the row is not consulted.
bool ZR_ItemTypeConfigManager::CanGive(int itemType) { return itemType >= 101 && itemType <= 104; }

bool ZR_ItemTypeConfigManager::IsShowInBackpack(const ZR_ItemTypeConfig* config) {
  // A null config counts as not shown, and so does a flag other than 1.
  return config && config->IsShowInBackpack == 1;
}

std::string ZR_ItemTypeConfigManager::GetEditorName(int itemtype) {
  const ItemTypeTexts* t = Find(itemtype);
  return t ? t->editor : NONE_LABEL;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ItemTypeConfig, ZR_ItemTypeConfigManager)
