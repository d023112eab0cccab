#pragma once
// The two folders the client reads and writes: the persistent data folder (writable) and the
// built-in data folder installed beside the binary (read-only).
//
// The data folder, and every folder made inside it, is created owner-only (0700); files are
// written owner-only (0600).
//
// A path is accepted as absolute inside one of the folders, as "file://" followed by such a
// path, or relative to the data folder. A path that would leave its folder is refused: the
// operation fails and touches nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // The persistent data folder: the "--data-dir" setting, else $XDG_DATA_HOME/fishclient,
  // else ~/.local/share/fishclient. Absolute, without a trailing "/".
  static void SetDataDir(std::string dir);
  static const std::string& GetDataDir();
  // The built-in data folder: a setting, else "builtin" beside the running binary.
  static void SetBuiltinDir(std::string dir);
  static const std::string& GetBuiltinDir();

  // The resource folder of the resource update, inside the data folder: "<data>/Assetbundle/".
  static std::string ResourceRoot();

  // The absolute, normalised path inside the data folder (or, when allowBuiltin, the built-in
  // folder) that path names; nothing when it is refused.
  static std::optional<std::string> Resolve(std::string_view path, bool allowBuiltin = true);

  // Reads work in both folders; writes, deletes and folder creation in the data folder only.
  static bool Exists(std::string_view path);
  static bool DirectoryExists(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
  static std::optional<std::int64_t> FileLength(std::string_view path);
  // Creates the parent folders; the file is replaced atomically (temporary file, fsync,
  // rename), so after any failure the old file, or none, is still there, never a part.
  static bool WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes);
  static bool WriteAllText(std::string_view path, std::string_view text);

  // A group of files replaced together, as atomically each as WriteAllBytes but with the
  // flushes to the disk shared: StageWrite writes the bytes to a temporary beside the target
  // and starts them on their way to the disk without waiting; CommitStaged then flushes every
  // staged temporary, renames each over its target in order and flushes each folder once.
  // Until a file's rename its old version stays; a temporary never committed is removed by
  // DiscardStaged (or, after a crash, left as an interrupted write leaves one).
  struct StagedFile {
    std::string temp;
    std::string target;
    std::size_t size = 0;
  };
  static std::optional<StagedFile> StageWrite(std::string_view path, const std::vector<std::uint8_t>& bytes);
  // False when a file could not be flushed or renamed; the files after it are discarded.
  // The list is empty afterwards.
  static bool CommitStaged(std::vector<StagedFile>& staged);
  static void DiscardStaged(std::vector<StagedFile>& staged);
  // True when the file is gone afterwards (also when it never existed).
  static bool Delete(std::string_view path);
  static bool CreateDirectory(std::string_view path);
  // Every regular file below the folder, as paths relative to it with "/" separators, sorted.
  // Symbolic links are not followed. Nothing when the folder is refused or missing.
  static std::optional<std::vector<std::string>> ListFiles(std::string_view folder);
};

}  // namespace engine
