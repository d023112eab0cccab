#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

namespace {

enum ValueType : int { INT_VALUE = 0, FLOAT_VALUE = 1, STRING_VALUE = 2 };
constexpr int BUSY_TIMEOUT_MS = 2000;
using Value = std::variant<int, float, std::string>;

struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Statement() { sqlite3_finalize(s); }
  explicit operator bool() const { return s != nullptr; }
};

class Store {
 public:
  ~Store() { Close(); }

  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> dirty;  // changed or deleted since the last save
  bool wipe = false;                         // DeleteAll since the last save

  void EnsureOpen() {
    if (mOpened) return;
    mOpened = true;
    const std::string dir = Files::GetDataDir();
    mPath = dir + "/" + PlayerPrefs::FILE_NAME;
    Files::CreateDirectory(dir);
    const int rc = OpenAndRead();
    if (rc == SQLITE_OK) return;
    values.clear();
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) {
      // A damaged file is set aside, with its log, so the preferences work again from empty.
      // The files move before the failed connection closes: closing would delete the log.
      SetAside();
      Close();
      LogWarning(
          "PlayerPrefs: the preferences file is damaged; it was set aside and preferences start from empty");
      if (OpenAndRead() == SQLITE_OK) return;
      Close();
      values.clear();
      LogWarning("PlayerPrefs: the preferences file cannot be opened; changes will not be kept");
      return;
    }
    // Busy, locked, read-only, full or failing storage: the file is left as it is. What it
    // holds is still read where that is possible; this run's changes stay in memory.
    Close();
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) ReadOnly();
    LogWarning(
        "PlayerPrefs: the preferences file cannot be opened for writing; this run's changes stay in memory");
  }

  bool Save() {
    EnsureOpen();
    if (!wipe && dirty.empty()) return true;
    if (!mDb) return false;
    bool ok = Exec("BEGIN IMMEDIATE");
    if (ok && wipe) ok = Exec("DELETE FROM prefs");
    if (ok) {
      Statement put(mDb, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
      Statement del(mDb, "DELETE FROM prefs WHERE key = ?1");
      ok = put && del;
      for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
        auto v = values.find(*it);
        sqlite3_stmt* s = v == values.end() ? del.s : put.s;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, it->data(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
        if (v != values.end()) {
          if (auto* i = std::get_if<int>(&v->second)) {
            sqlite3_bind_int(s, 2, INT_VALUE);
            sqlite3_bind_int(s, 3, *i);
          } else if (auto* f = std::get_if<float>(&v->second)) {
            sqlite3_bind_int(s, 2, FLOAT_VALUE);
            sqlite3_bind_double(s, 3, *f);
          } else {
            const std::string& str = std::get<std::string>(v->second);
            sqlite3_bind_int(s, 2, STRING_VALUE);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
          }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
      }
    }
    if (ok) ok = Exec("COMMIT");
    if (!ok) {
      Exec("ROLLBACK");
      LogWarning("PlayerPrefs: saving the preferences failed");
      return false;
    }
    dirty.clear();
    wipe = false;
    return true;
  }

 private:
  bool Exec(const char* sql) { return sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  void Close() {
    if (mDb) sqlite3_close_v2(mDb);
    mDb = nullptr;
  }

  // The primary SQLite result of opening the file and reading every row.
  int OpenAndRead() {
    MakeOwnerOnly();
    int rc = sqlite3_open_v2(mPath.c_str(), &mDb,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return rc & 0xff;
    sqlite3_busy_timeout(mDb, BUSY_TIMEOUT_MS);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"}) {
      rc = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return rc & 0xff;
    }
    return ReadRows(mDb);
  }

  // Reads the rows through a read-only connection, leaving the file and its folder alone;
  // as a last resort the file alone, as it stands on disk.
  void ReadOnly() {
    const std::string uri = "file:" + UriPath(mPath);
    for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
      sqlite3* db = nullptr;
      int rc = sqlite3_open_v2(name.c_str(), &db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        rc = ReadRows(db);
      }
      sqlite3_close_v2(db);
      if (rc == SQLITE_OK) return;
      values.clear();
    }
  }

  int ReadRows(sqlite3* db) {
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(q);
      return rc & 0xff;
    }
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
      // Rows are checked as they enter: a row whose stored value does not fit its type is left out.
      if (sqlite3_column_type(q, 0) != SQLITE_TEXT) continue;
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                      static_cast<std::size_t>(sqlite3_column_bytes(q, 0)));
      const int type = sqlite3_column_int(q, 1);
      const int stored = sqlite3_column_type(q, 2);
      if (type == INT_VALUE && stored == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(q, 2);
        if (v >= INT32_MIN && v <= INT32_MAX) values[key] = static_cast<int>(v);
      } else if (type == FLOAT_VALUE && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        values[key] = static_cast<float>(sqlite3_column_double(q, 2));
      } else if (type == STRING_VALUE && stored == SQLITE_TEXT) {
        const unsigned char* t = sqlite3_column_text(q, 2);
        values[key] = std::string(reinterpret_cast<const char*>(t),
                                  static_cast<std::size_t>(sqlite3_column_bytes(q, 2)));
      }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE ? SQLITE_OK : rc & 0xff;
  }

  // The file is made owner-only before SQLite opens it; SQLite gives its -wal and -shm files
  // the mode of the file.
  void MakeOwnerOnly() {
    int fd = ::open(mPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
  }

  void SetAside() {
    std::error_code ec;
    std::filesystem::rename(mPath, mPath + ".bad", ec);
    std::filesystem::remove(mPath + ".bad-wal", ec);
    std::filesystem::rename(mPath + "-wal", mPath + ".bad-wal", ec);
    std::filesystem::remove(mPath + "-shm", ec);
  }

  // A path as the path of a "file:" URI.
  static std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        static const char* hex = "0123456789ABCDEF";
        out += '%';
        out += hex[static_cast<unsigned char>(c) >> 4];
        out += hex[static_cast<unsigned char>(c) & 15];
      } else {
        out += c;
      }
    }
    return out;
  }

  bool mOpened = false;
  std::string mPath;
  sqlite3* mDb = nullptr;
};

std::optional<Store>& Holder() {
  static std::optional<Store> store;
  static bool registered = false;
  if (!registered) {
    registered = true;
    // Unsaved changes are dropped, as when the process ends without a save.
    Registry::AddReset("engine.PlayerPrefs", [] { store.reset(); });
  }
  return store;
}

Store& Get() {
  auto& h = Holder();
  if (!h) h.emplace();
  h->EnsureOpen();
  return *h;
}

template <class T>
T Read(std::string_view key, T defaultValue) {
  Store& s = Get();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

void Write(std::string_view key, Value value) {
  Store& s = Get();
  std::string k(key);
  s.values[k] = std::move(value);
  s.dirty.insert(std::move(k));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Read<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Read<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Write(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& s = Get();
  return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = Get();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty.emplace(key);
}

void PlayerPrefs::DeleteAll() {
  Store& s = Get();
  s.values.clear();
  s.dirty.clear();
  s.wipe = true;
}

bool PlayerPrefs::Save() {
  // Nothing was read or changed yet: there is nothing to write, and no file to make.
  if (!Holder()) return true;
  return Get().Save();
}

}  // namespace engine
