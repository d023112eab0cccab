/*
 * Maps a caller's path into the data or built-in folder and does the file work there. Public
 * operations that take a path pass it through ResolvePath first and then use only the normalised
 * result. A write goes to a temporary beside the target and is renamed over it; a group splits
 * this into StageWrite calls followed by one CommitStaged or DiscardStaged. Both folder settings
 * live in one static state, filled on first use and emptied by the registry reset.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Folders {
  std::optional<std::string> data;
  std::optional<std::string> builtin;
};

Folders& State() {
  static Folders folders;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.Files", [] { folders = {}; });
  }
  return folders;
}

// Works on the text alone and never looks at the disk: "/a/b/../c/" normalises to "/a/c/" and then
// loses its trailing slash. The size test keeps the root "/" from becoming empty.
std::string Clean(const fs::path& p) {
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string MakeAbsolute(std::string dir) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(dir), ec);
  return Clean(ec ? fs::path(dir) : p);
}

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Only an absolute value counts. Otherwise HOME is tried, then the password database, and last a
  // folder under the current directory.
  if (xdg && xdg[0] == '/') return Clean(fs::path(xdg) / "fishclient");
  const char* home = std::getenv("HOME");
  std::string h = home && home[0] == '/' ? home : "";
  if (h.empty())
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') h = pw->pw_dir;
  if (h.empty()) return MakeAbsolute("fishclient-data");
  return Clean(fs::path(h) / ".local" / "share" / "fishclient");
}

std::string DefaultBuiltinDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return MakeAbsolute("builtin");
  return Clean(exe.parent_path() / "builtin");
}

// Whether p is root or lies below it, compared component by component.
bool Inside(const fs::path& p, const fs::path& root) {
  // Comparing whole components keeps "/database" out of "/data", which a plain prefix test would
  // let in.
  auto pi = p.begin();
  for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *ri) return false;
  }
  return true;
}

bool InsideFolder(const fs::path& p, const std::string& root) {
  const fs::path r(root);
  if (!Inside(p, r)) return false;
  // A symbolic link inside the folder must not lead out of it either.
  std::error_code ec1, ec2;
  // weakly_canonical resolves links in the part that exists and keeps the rest as written, so a
  // file about to be created can be checked too.
  fs::path cp = fs::weakly_canonical(p, ec1);
  fs::path cr = fs::weakly_canonical(r, ec2);
  // A path that can't be resolved counts as outside.
  if (ec1 || ec2) return false;
  return Inside(cp, cr);
}

std::optional<fs::path> ResolvePath(std::string_view path, bool allowBuiltin) {
  // The C calls end a path at a NUL, so they would open another file than the one checked here.
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  if (path.substr(0, 7) == "file://") {
    path.remove_prefix(7);
    if (path.empty() || path.front() != '/') return std::nullopt;  // "file://host/..." is not local
  }
  while (path.size() > 1 && path[0] == '/' && path[1] == '/') path.remove_prefix(1);
  fs::path p(path);
  const std::string& data = Files::GetDataDir();
  if (p.is_relative()) p = fs::path(data) / p;
  // Normalising has to come before the folder checks, since Inside does not interpret "..". With
  // the data folder "/data", "a/../../b" becomes "/b" and is refused.
  p = fs::path(Clean(p));
  if (InsideFolder(p, data)) return p;
  if (allowBuiltin && InsideFolder(p, Files::GetBuiltinDir())) return p;
  return std::nullopt;
}

// For operations that should leave a trace when refused; Exists, DirectoryExists and FileLength
// call ResolvePath directly and stay quiet.
std::optional<fs::path> ResolveOrLog(std::string_view path, bool allowBuiltin, const char* op) {
  auto p = ResolvePath(path, allowBuiltin);
  if (!p)
    LogWarning(std::string("Files.") + op + ": refused path outside the data folders: " + std::string(path));
  return p;
}

// write may take fewer bytes than offered, so the loop moves on by what was taken and repeats
// after an interrupting signal.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Creates dir and its missing parents. The data folder and every folder inside it are made
// owner-only (0700); folders above the data folder get the usual mode.
bool MakeFolders(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  const fs::path data(Files::GetDataDir());
  if (!Inside(dir, data)) {
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
  }
  if (!fs::is_directory(data, ec)) {
    if (data.has_parent_path()) fs::create_directories(data.parent_path(), ec);
    // EEXIST is accepted because another thread or process may have made the folder meanwhile. If
    // a plain file has that name, the final is_directory test reports the failure.
    if (::mkdir(data.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  fs::path current = data;
  // For "/data/a/b" the parts are "a" and "b", made one at a time so that each gets mode 0700. The
  // data folder itself gives ".", which is skipped.
  for (const fs::path& part : dir.lexically_relative(data)) {
    if (part.empty() || part == ".") continue;
    current /= part;
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return fs::is_directory(dir, ec);
}

// A rename is lasting only once its folder is flushed as well. This is best effort: a failure is
// not reported.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void Files::SetDataDir(std::string dir) { State().data = MakeAbsolute(std::move(dir)); }

// The reference points into the shared state, so it must not be kept across SetDataDir or a
// registry reset.
const std::string& Files::GetDataDir() {
  auto& s = State();
  if (!s.data) s.data = DefaultDataDir();
  return *s.data;
}

void Files::SetBuiltinDir(std::string dir) { State().builtin = MakeAbsolute(std::move(dir)); }

const std::string& Files::GetBuiltinDir() {
  auto& s = State();
  if (!s.builtin) s.builtin = DefaultBuiltinDir();
  return *s.builtin;
}

std::string Files::ResourceRoot() { return GetDataDir() + "/" + "Assetbundle/"; }

std::optional<std::string> Files::Resolve(std::string_view path, bool allowBuiltin) {
  auto p = ResolvePath(path, allowBuiltin);
  if (!p) return std::nullopt;
  return p->string();
}

bool Files::Exists(std::string_view path) {
  auto p = ResolvePath(path, true);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool Files::DirectoryExists(std::string_view path) {
  auto p = ResolvePath(path, true);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(std::string_view path) {
  auto p = ResolveOrLog(path, true, "ReadAllBytes");
  if (!p) return std::nullopt;
  int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The check uses the open descriptor, so it concerns the very file that is read even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  // The size is only a hint for the reservation; the loop reads to the end of the file, even if it
  // has grown since.
  out.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

std::optional<std::int64_t> Files::FileLength(std::string_view path) {
  auto p = ResolvePath(path, true);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  auto size = fs::file_size(*p, ec);
  if (ec) return std::nullopt;
  return static_cast<std::int64_t>(size);
}

bool Files::WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  auto p = ResolveOrLog(path, false, "WriteAllBytes");
  if (!p) return false;
  const fs::path target = *p;
  const fs::path dir = target.parent_path();
  std::error_code ec;
  if (!MakeFolders(dir) || fs::is_directory(target, ec)) return false;

  // The temporary sits in the target's folder because rename can't cross file systems. mkostemp
  // replaces the X's with a unique ending and creates the file with mode 0600.
  std::string tmp = (dir / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // close stands first so that it runs even when ok is already false.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    LogWarning("Files.WriteAllBytes: could not write " + target.string());
    return false;
  }
  SyncFolder(dir);
  return true;
}

std::optional<Files::StagedFile> Files::StageWrite(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  auto p = ResolveOrLog(path, false, "StageWrite");
  if (!p) return std::nullopt;
  const fs::path target = *p;
  const fs::path dir = target.parent_path();
  std::error_code ec;
  if (!MakeFolders(dir) || fs::is_directory(target, ec)) return std::nullopt;
  std::string tmp = (dir / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  bool ok = WriteFully(fd, bytes.data(), bytes.size());
#ifdef __linux__
  // Start the write-back now, so that it runs while the caller goes on (the commit's flush
  // then finds little left to wait for).
  if (ok) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(tmp.c_str());
    LogWarning("Files.StageWrite: could not write " + target.string());
    return std::nullopt;
  }
  // The bytes are not guaranteed to be on the disk yet, and the target is untouched. The caller
  // must pass this record to CommitStaged or DiscardStaged, or the temporary stays behind.
  return StagedFile{tmp, target.string(), bytes.size()};
}

bool Files::CommitStaged(std::vector<StagedFile>& staged) {
  // Every temporary on the disk first: no rename may outrun its file's bytes. The flushes
  // run side by side, a few threads at once, so that the file system joins those that wait
  // together into one commit of its journal instead of one commit per file.
  std::atomic<bool> flushed{true};
  const std::size_t count = staged.size();
  auto flush = [&](std::size_t from, std::size_t step) {
    // Each worker takes every step-th file from its own start: with 10 files and 8 workers, worker
    // 0 flushes files 0 and 8, worker 1 files 1 and 9. One failure makes the others stop early.
    for (std::size_t i = from; i < count && flushed.load(std::memory_order_relaxed); i += step) {
      // fsync acts on the file rather than on the descriptor that wrote it, so a fresh read-only
      // one is enough.
      int fd = ::open(staged[i].temp.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0 || ::fsync(fd) != 0) flushed = false;
      if (fd >= 0) ::close(fd);
    }
  };
  constexpr std::size_t MAX_FLUSHERS = 8;
  // Three files are flushed by the calling thread alone, five use five workers and twenty use
  // eight. The caller counts as worker 0, so the loop below starts at 1.
  const std::size_t flushers = count < 4 ? 1 : std::min(MAX_FLUSHERS, count);
  std::vector<std::thread> helpers;
  for (std::size_t w = 1; w < flushers; ++w) {
    try {
      helpers.emplace_back(flush, w, flushers);
    } catch (const std::system_error&) {
      break;  // no thread to spare: this one flushes the rest
    }
  }
  // Short of threads, this one goes over every file (a second flush of one finds nothing).
  if (helpers.size() + 1 == flushers)
    flush(0, flushers);
  else
    flush(0, 1);
  // The helpers read staged and flushed by reference, so they must end before the result is read
  // and the list is cleared.
  for (auto& t : helpers) t.join();
  bool ok = flushed.load();
  std::vector<fs::path> folders;
  std::size_t renamed = 0;
  if (ok) {
    // The first failed rename ends the loop, and targets already replaced keep their new content.
    for (; renamed < staged.size(); ++renamed) {
      const StagedFile& f = staged[renamed];
      if (::rename(f.temp.c_str(), f.target.c_str()) != 0) {
        ok = false;
        break;
      }
      const fs::path dir = fs::path(f.target).parent_path();
      if (std::find(folders.begin(), folders.end(), dir) == folders.end()) folders.push_back(dir);
    }
  }
  // Starts at the first file not renamed. If the third of five renames fails, the first two files
  // stay replaced and the last three temporaries are removed. After a failed flush renamed is
  // still 0, so all of them go.
  for (std::size_t i = renamed; i < staged.size(); ++i) {
    ::unlink(staged[i].temp.c_str());
    if (!ok) LogWarning("Files.CommitStaged: could not write " + staged[i].target);
  }
  // Runs after a partial failure too, so that the renames that did succeed last.
  for (const fs::path& dir : folders) SyncFolder(dir);
  staged.clear();
  return ok;
}

void Files::DiscardStaged(std::vector<StagedFile>& staged) {
  for (const StagedFile& f : staged) ::unlink(f.temp.c_str());
  staged.clear();
}

bool Files::WriteAllText(std::string_view path, std::string_view text) {
  return WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::Delete(std::string_view path) {
  auto p = ResolveOrLog(path, false, "Delete");
  if (!p) return false;
  std::error_code ec;
  // Looks at the link itself, so deleting a symbolic link removes the link and leaves its target.
  auto st = fs::symlink_status(*p, ec);
  if (ec || st.type() == fs::file_type::not_found) return true;
  if (st.type() == fs::file_type::directory) return false;
  return fs::remove(*p, ec) && !ec;
}

bool Files::CreateDirectory(std::string_view path) {
  auto p = ResolveOrLog(path, false, "CreateDirectory");
  if (!p) return false;
  return MakeFolders(*p);
}

std::optional<std::vector<std::string>> Files::ListFiles(std::string_view folder) {
  auto p = ResolveOrLog(folder, true, "ListFiles");
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!fs::is_directory(*p, ec)) return std::nullopt;
  std::vector<std::string> out;
  fs::recursive_directory_iterator it(*p, fs::directory_options::skip_permission_denied, ec), end;
  if (ec) return std::nullopt;
  for (; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    const auto& entry = *it;
    // A separate error code keeps a failed query on one entry from being taken for a failure of
    // the walk.
    std::error_code e2;
    // is_regular_file follows links, so without this test a link to a file would be listed as a
    // file.
    if (entry.is_symlink(e2)) {
      it.disable_recursion_pending();
      continue;
    }
    if (entry.is_regular_file(e2)) out.push_back(entry.path().lexically_relative(*p).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
