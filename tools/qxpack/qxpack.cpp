// qxpack: packs a folder into a ".qx" resource bundle, a ZIP archive with one entry per file,
// named by its path below the folder with "/" separators, in sorted path order.
//
//   qxpack <folder> <output.qx>
//
// The output is the same for the same input (fixed entry times), and replaces the output
// file only once it is complete.

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 2000-01-01 00:00 UTC: entry times do not depend on when the bundle was built.
constexpr time_t FIXED_TIME = 946684800;

int Fail(const std::string& message) {
  std::fprintf(stderr, "qxpack: %s\n", message.c_str());
  return 1;
}

bool WriteEmptyArchive(const fs::path& out) {
  // An archive without entries is its end-of-central-directory record alone.
  const unsigned char eocd[22] = {'P', 'K', 5, 6};
  std::ofstream f(out, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(eocd), sizeof eocd);
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: qxpack <folder> <output.qx>");
  const fs::path folder = argv[1];
  const fs::path output = argv[2];
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail("not a folder: " + folder.string());

  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path().lexically_relative(folder).generic_string());
  if (ec) return Fail("cannot list " + folder.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());

  if (!output.parent_path().empty()) fs::create_directories(output.parent_path(), ec);
  const fs::path temp = output.string() + ".tmp";
  fs::remove(temp, ec);

  if (files.empty()) {
    if (!WriteEmptyArchive(temp)) return Fail("cannot write " + temp.string());
  } else {
    int error = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return Fail("cannot create " + temp.string());
    for (const std::string& name : files) {
      const fs::path source = folder / name;
      zip_source_t* src = zip_source_file(archive, source.c_str(), 0, -1);
      if (!src) {
        zip_discard(archive);
        return Fail("cannot read " + source.string());
      }
      zip_int64_t index = zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8);
      if (index < 0) {
        zip_source_free(src);
        zip_discard(archive);
        return Fail("cannot add " + name);
      }
      zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_TIME, 0);
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(archive) != 0) {
      std::string message = zip_strerror(archive);
      zip_discard(archive);
      return Fail("cannot write " + temp.string() + ": " + message);
    }
  }
  fs::rename(temp, output, ec);
  if (ec) return Fail("cannot replace " + output.string() + ": " + ec.message());
  return 0;
}
