#pragma once
// The bundle link table: which bundle holds an asset, where the bundle lies, what kind it is.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableManager.h"

// The kind of asset to ask a bundle for.
enum class EAssetKind { None, Any, Text, Template, Texture, Audio };

struct BundleLinked {
  int ID = 0;
  int FileType = 0;
  std::string FileName;
  std::string BundleName;
  std::string BundlePath;

  int Key() const { return ID; }
  static const TableSchema<BundleLinked>& Schema();
};

class BundleLinkedManager : public TableManager<BundleLinked, BundleLinkedManager> {
 public:
  static constexpr const char* TABLE_NAME = "BundleLink";
  BundleLinkedManager();

  // Empty text for an empty name or a file not in the table.
  std::string GetBundleName(const std::string& FileName) const;
  // Empty text for an empty name or a bundle not in the table.
  std::string GetBundlePath_By_BundleName(const std::string& BundleName) const;
  // Null for a bundle not in the table.
  const std::vector<std::string>* GetFiles(const std::string& BundleName) const;
  // Any for a file not in the table; Text..Audio for file types 1 to 4; None otherwise.
  EAssetKind GetFileType(const std::string& FileName) const;

 private:
  std::map<std::string, BundleLinked> mTableMap;
  std::map<std::string, std::string> mBundleMap;
  std::map<std::string, std::vector<std::string>> mAssetsMap;
};
