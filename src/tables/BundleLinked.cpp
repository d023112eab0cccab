/*
 * Builds lookup maps from the bundle link rows once, in the constructor, and answers all later
 * queries from them. One map leads from a file to its row, one from a bundle to its folder and one
 * from a bundle to its files.
 */
#include "tables/BundleLinked.h"
#include "tables/TableCatalogEntry.h"

#include "engine/Log.h"

const TableSchema<BundleLinked>& BundleLinked::Schema() {
  static const TableSchema<BundleLinked> schema{
      {"ID", &BundleLinked::ID},
      {"FileType", &BundleLinked::FileType},
      {"FileName", &BundleLinked::FileName},
      {"BundleName", &BundleLinked::BundleName},
      {"BundlePath", &BundleLinked::BundlePath},
  };
  return schema;
}

BundleLinkedManager::BundleLinkedManager() {
  const auto* rows = GetAllItem();
  // Without rows the maps stay empty, so every lookup gives its not-found result.
  if (!rows) return;
  for (const BundleLinked& row : *rows) {
    // The first row of a file name wins. A duplicate is logged and skipped entirely, so it adds
    // neither a folder nor a second entry to a bundle's file list.
    if (mTableMap.count(row.FileName)) {
      engine::LogError("重复的档案名" + row.FileName);
      continue;
    }
    mTableMap[row.FileName] = row;
    mBundleMap.emplace(row.BundleName, row.BundlePath);  // the first row of a bundle fixes its folder
    mAssetsMap[row.BundleName].push_back(row.FileName);
  }
}

std::string BundleLinkedManager::GetBundleName(const std::string& FileName) const {
  if (FileName.empty()) return {};
  auto it = mTableMap.find(FileName);
  return it == mTableMap.end() ? std::string() : it->second.BundleName;
}

std::string BundleLinkedManager::GetBundlePath_By_BundleName(const std::string& BundleName) const {
  if (BundleName.empty()) return {};
  auto it = mBundleMap.find(BundleName);
  return it == mBundleMap.end() ? std::string() : it->second;
}

const std::vector<std::string>* BundleLinkedManager::GetFiles(const std::string& BundleName) const {
  auto it = mAssetsMap.find(BundleName);
  // Points into the manager's own map, so the caller must not keep it beyond the manager's life.
  return it == mAssetsMap.end() ? nullptr : &it->second;
}

EAssetKind BundleLinkedManager::GetFileType(const std::string& FileName) const {
  auto it = mTableMap.find(FileName);
  // An unlisted file gives Any, while a listed one with a type outside 1 to 4, such as 0 or 5,
  // gives None.
  if (it == mTableMap.end()) return EAssetKind::Any;
  switch (it->second.FileType) {
    case 1:
      return EAssetKind::Text;
    case 2:
      return EAssetKind::Template;
    case 3:
      return EAssetKind::Texture;
    case 4:
      return EAssetKind::Audio;
    default:
      return EAssetKind::None;
  }
}

FISH_TABLE_CATALOG_ENTRY(BundleLinked, BundleLinkedManager)
