#pragma once
// Managers of the configuration tables: each reads its whole table once, on first use, and
// indexes the rows by key. Row classes provide `static const TableSchema<Row>& Schema()` and
// `Key()`; managers provide `static constexpr const char* TABLE_NAME`.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "tables/TableParser.h"

class ITableManager {
 public:
  virtual ~ITableManager() = default;
  virtual std::string TableName() const = 0;
  virtual void LoadTable() = 0;
};

// One row per int key (or unsigned key, through KeyT).
template <class Row, class Manager, class KeyT = int>
class TableManagerOf : public ZR_Singleton<Manager>, public ITableManager {
 public:
  std::string TableName() const override { return Manager::TABLE_NAME; }

  void LoadTable() override {
    mItemArray.reset();
    mKeyItemMap.clear();
    auto rows = TableParser::Parse<Row>(Manager::TABLE_NAME);
    if (!rows) return;
    mItemArray = std::move(*rows);
    for (std::size_t i = 0; i < mItemArray->size(); ++i)
      mKeyItemMap[static_cast<KeyT>((*mItemArray)[i].Key())] = i;  // a repeated key maps to its last row
  }

  // The row of the key, or null.
  virtual const Row* GetItem(KeyT key) const {
    auto it = mKeyItemMap.find(key);
    return it == mKeyItemMap.end() ? nullptr : &(*mItemArray)[it->second];
  }

  // The rows in stored order; null when the table was not read.
  const std::vector<Row>* GetAllItem() const { return mItemArray ? &*mItemArray : nullptr; }
  const std::vector<Row>* TableData() const { return GetAllItem(); }

 protected:
  TableManagerOf() { TableManagerOf::LoadTable(); }

  std::optional<std::vector<Row>> mItemArray;
  std::unordered_map<KeyT, std::size_t> mKeyItemMap;
};

template <class Row, class Manager>
using TableManager = TableManagerOf<Row, Manager, int>;
template <class Row, class Manager>
using UTableManager = TableManagerOf<Row, Manager, std::uint32_t>;

// Groups runs of consecutive rows that share an int key.
template <class Row, class Manager>
class CollectionTableManager : public ZR_Singleton<Manager>, public ITableManager {
 public:
  using Group = std::vector<const Row*>;

  std::string TableName() const override { return Manager::TABLE_NAME; }

  void LoadTable() override {
    mItemCollection.clear();
    mKeyCollectionMap.clear();
    mAllItemArray.reset();
    auto rows = TableParser::Parse<Row>(Manager::TABLE_NAME);
    if (!rows) return;
    mAllItemArray = std::move(*rows);
    std::size_t g = 0, p = 0;
    while (p < mAllItemArray->size()) {
      int key = (*mAllItemArray)[p].Key();
      mKeyCollectionMap[key] = g;
      p = FillItemCollection(key, p);
      ++g;
    }
  }

  // The group of the key (the last run of that key), or null.
  const Group* GetCollection(int key) const {
    auto it = mKeyCollectionMap.find(key);
    return it == mKeyCollectionMap.end() ? nullptr : &mItemCollection[it->second];
  }
  const std::vector<Group>& GetAllCollection() const { return mItemCollection; }
  const std::vector<Row>* TableData() const { return mAllItemArray ? &*mAllItemArray : nullptr; }

 protected:
  CollectionTableManager() { CollectionTableManager::LoadTable(); }

  std::size_t FillItemCollection(int key, std::size_t startPos) {
    Group group;
    std::size_t p = startPos;
    const auto& rows = *mAllItemArray;
    group.push_back(&rows[p++]);
    while (p < rows.size() && rows[p].Key() == key) group.push_back(&rows[p++]);
    mItemCollection.push_back(std::move(group));
    return p;
  }

  std::optional<std::vector<Row>> mAllItemArray;
  std::vector<Group> mItemCollection;
  std::unordered_map<int, std::size_t> mKeyCollectionMap;
};
