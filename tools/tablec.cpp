// tablec: compiles a table from its tab-separated text form into the stored form.
//
//   tablec TABLE_NAME input.tsv output.bytes
//   tablec --list

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tables/TableCatalog.h"

// Looks the table up in the catalog, reads the whole input into memory and hands it to the entry's
// compile function, which gives the bytes or an error text. The output is touched only after
// compiling succeeded. Wrong usage or an unknown table exits with 2, a failed read, compile or
// write with 1.
int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (auto& e : TableCatalog()) std::printf("%s\n", e.tableName.c_str());
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: tablec TABLE_NAME input.tsv output.bytes | tablec --list\n");
    return 2;
  }
  const TableCatalogEntry* entry = FindTableCatalogEntry(argv[1]);
  if (!entry) {
    std::fprintf(stderr, "tablec: no table named %s\n", argv[1]);
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tablec: cannot read %s\n", argv[2]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto bytes = entry->compile(text.str(), error);
  if (!bytes) {
    std::fprintf(stderr, "tablec: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  // Written beside the output and renamed over it, so a failed write leaves an earlier output as
  // it was.
  std::string tmp = std::string(argv[3]) + ".tmp";
  {
    // The block closes the stream, and so flushes its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
      std::fprintf(stderr, "tablec: cannot write %s\n", argv[3]);
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[3]) != 0) {
    std::fprintf(stderr, "tablec: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
