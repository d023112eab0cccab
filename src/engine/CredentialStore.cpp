#include "engine/CredentialStore.h"

#include <errno.h>
#include <fcntl.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Store file: "FCS1", u32 entry count, then per entry u16 name length, name, u32 sealed
// length, sealed = nonce (12) + ciphertext + tag (16); all little-endian. Nothing may follow.
constexpr char MAGIC[4] = {'F', 'C', 'S', '1'};
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = GCM_IV_SIZE;
constexpr std::size_t TAG_SIZE = GCM_DIGEST_SIZE;
constexpr std::size_t MAX_SECRET = 1 << 20;
constexpr std::size_t MAX_ENTRIES = 1024;

using Bytes = std::vector<std::uint8_t>;

struct Key {
  std::uint8_t bytes[KEY_SIZE] = {};
  ~Key() { explicit_bzero(bytes, sizeof bytes); }
};

struct Entry {
  std::string name;
  Bytes sealed;
};

bool FillRandom(std::uint8_t* out, std::size_t size) {
  while (size > 0) {
    ssize_t n = getrandom(out, size, 0);
    if (n <= 0) return false;
    out += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

enum class KeyState { Read, Absent, Damaged, Unreadable };

// Reads the key file: a regular file of the owner, exactly KEY_SIZE bytes; its mode is
// tightened to owner-only if it was wider. Absent only when the file does not exist; a file
// that is there but cannot be opened or read now is unreadable, never replaced.
KeyState ReadKey(Key& key) {
  auto path = Files::Resolve(CredentialStore::KEY_FILE, false);
  if (!path) return KeyState::Unreadable;
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT ? KeyState::Absent : KeyState::Unreadable;
  struct stat st {};
  KeyState state = KeyState::Read;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
    state = KeyState::Unreadable;
  else if (st.st_size != static_cast<off_t>(KEY_SIZE))
    state = KeyState::Damaged;  // whole but not a key: nothing sealed with it can be opened
  else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
    state = KeyState::Unreadable;
  std::size_t got = 0;
  while (state == KeyState::Read && got < KEY_SIZE) {
    ssize_t n = ::read(fd, key.bytes + got, KEY_SIZE - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      state = KeyState::Unreadable;
    else
      got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return state;
}

// A new random key, written owner-only (the atomic write makes its file with mode 0600).
bool MakeKey(Key& key) {
  if (!FillRandom(key.bytes, KEY_SIZE)) return false;
  Bytes bytes(key.bytes, key.bytes + KEY_SIZE);
  bool ok = Files::WriteAllBytes(CredentialStore::KEY_FILE, bytes);
  explicit_bzero(bytes.data(), bytes.size());
  return ok;
}

Bytes AssociatedData(std::string_view name) {
  static const char label[] = "fishclient credential";
  // The label with its NUL, so the name cannot run into it.
  Bytes ad(sizeof label + name.size());
  std::memcpy(ad.data(), label, sizeof label);
  if (!name.empty()) std::memcpy(ad.data() + sizeof label, name.data(), name.size());
  return ad;
}

Bytes Seal(const Key& key, std::string_view name, std::string_view secret) {
  Bytes out(NONCE_SIZE + secret.size() + TAG_SIZE);
  if (!FillRandom(out.data(), NONCE_SIZE)) return {};
  Bytes ad = AssociatedData(name);
  gcm_aes256_ctx ctx;
  gcm_aes256_set_key(&ctx, key.bytes);
  gcm_aes256_set_iv(&ctx, NONCE_SIZE, out.data());
  gcm_aes256_update(&ctx, ad.size(), ad.data());
  gcm_aes256_encrypt(&ctx, secret.size(), out.data() + NONCE_SIZE,
                     reinterpret_cast<const std::uint8_t*>(secret.data()));
  gcm_aes256_digest(&ctx, TAG_SIZE, out.data() + NONCE_SIZE + secret.size());
  explicit_bzero(&ctx, sizeof ctx);
  return out;
}

std::optional<std::string> Open(const Key& key, std::string_view name, const Bytes& sealed) {
  if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
  const std::size_t length = sealed.size() - NONCE_SIZE - TAG_SIZE;
  Bytes ad = AssociatedData(name);
  std::string plain(length, '\0');
  std::uint8_t tag[TAG_SIZE];
  gcm_aes256_ctx ctx;
  gcm_aes256_set_key(&ctx, key.bytes);
  gcm_aes256_set_iv(&ctx, NONCE_SIZE, sealed.data());
  gcm_aes256_update(&ctx, ad.size(), ad.data());
  gcm_aes256_decrypt(&ctx, length, reinterpret_cast<std::uint8_t*>(plain.data()), sealed.data() + NONCE_SIZE);
  gcm_aes256_digest(&ctx, TAG_SIZE, tag);
  explicit_bzero(&ctx, sizeof ctx);
  if (!nettle_memeql_sec(tag, sealed.data() + NONCE_SIZE + length, TAG_SIZE)) {
    explicit_bzero(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

std::uint32_t ReadLe(const Bytes& b, std::size_t& pos, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= std::uint32_t{b[pos + static_cast<std::size_t>(i)]} << (8 * i);
  pos += static_cast<std::size_t>(width);
  return v;
}

void WriteLe(Bytes& b, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

enum class StoreState { Read, Malformed, Unreadable };

// The entries of the store file (none when there is no file). Malformed: the file is there
// and whole but not a store; unreadable: it is there but cannot be read now.
StoreState ReadStore(std::vector<Entry>& entries) {
  entries.clear();
  auto bytes = Files::ReadAllBytes(CredentialStore::STORE_FILE);
  if (!bytes) {
    auto path = Files::Resolve(CredentialStore::STORE_FILE, false);
    struct stat st {};
    if (path && ::lstat(path->c_str(), &st) != 0 && errno == ENOENT) return StoreState::Read;
    return StoreState::Unreadable;
  }
  const Bytes& b = *bytes;
  if (b.size() < 8 || std::memcmp(b.data(), MAGIC, 4) != 0) return StoreState::Malformed;
  std::size_t pos = 4;
  const std::uint32_t count = ReadLe(b, pos, 4);
  if (count > MAX_ENTRIES) return StoreState::Malformed;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (b.size() - pos < 2) return StoreState::Malformed;
    const std::size_t nameLength = ReadLe(b, pos, 2);
    if (b.size() - pos < nameLength + 4) return StoreState::Malformed;
    Entry e;
    e.name.assign(reinterpret_cast<const char*>(b.data() + pos), nameLength);
    pos += nameLength;
    const std::size_t sealedLength = ReadLe(b, pos, 4);
    if (b.size() - pos < sealedLength) return StoreState::Malformed;
    e.sealed.assign(b.begin() + static_cast<std::ptrdiff_t>(pos),
                    b.begin() + static_cast<std::ptrdiff_t>(pos + sealedLength));
    pos += sealedLength;
    entries.push_back(std::move(e));
  }
  if (pos != b.size()) return StoreState::Malformed;
  return StoreState::Read;
}

bool WriteStore(const std::vector<Entry>& entries) {
  Bytes b(MAGIC, MAGIC + 4);
  WriteLe(b, static_cast<std::uint32_t>(entries.size()), 4);
  for (const Entry& e : entries) {
    WriteLe(b, static_cast<std::uint32_t>(e.name.size()), 2);
    b.insert(b.end(), e.name.begin(), e.name.end());
    WriteLe(b, static_cast<std::uint32_t>(e.sealed.size()), 4);
    b.insert(b.end(), e.sealed.begin(), e.sealed.end());
  }
  return Files::WriteAllBytes(CredentialStore::STORE_FILE, b);
}

bool ValidName(std::string_view name) { return !name.empty() && name.size() <= 0xFFFF; }

}  // namespace

std::optional<std::string> CredentialStore::Get(std::string_view name) {
  if (!ValidName(name)) return std::nullopt;
  Key key;
  if (ReadKey(key) != KeyState::Read) return std::nullopt;
  std::vector<Entry> entries;
  if (ReadStore(entries) != StoreState::Read) return std::nullopt;
  for (const Entry& e : entries)
    if (e.name == name) return Open(key, name, e.sealed);
  return std::nullopt;
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
  if (!ValidName(name) || secret.size() > MAX_SECRET) return false;
  Key key;
  const KeyState state = ReadKey(key);
  if (state == KeyState::Unreadable) {
    // Making a new key now would lose every stored secret for a passing failure.
    LogWarning("CredentialStore: the key cannot be read now; nothing stored");
    return false;
  }
  if (state != KeyState::Read && !MakeKey(key)) {
    LogWarning("CredentialStore: no key could be made");
    return false;
  }
  std::vector<Entry> stored;
  const StoreState store = ReadStore(stored);
  if (store == StoreState::Unreadable) {
    LogWarning("CredentialStore: the store cannot be read now; nothing stored");
    return false;
  }
  // Entries that no longer open (another key, damage) are dropped on the way.
  std::vector<Entry> entries;
  for (auto& e : stored)
    if (e.name != name && Open(key, e.name, e.sealed)) entries.push_back(std::move(e));
  if (entries.size() >= MAX_ENTRIES) return false;
  Bytes sealed = Seal(key, name, secret);
  if (sealed.empty()) return false;
  entries.push_back({std::string(name), std::move(sealed)});
  if (!WriteStore(entries)) {
    LogWarning("CredentialStore: the store could not be written");
    return false;
  }
  return true;
}

bool CredentialStore::Delete(std::string_view name) {
  if (!ValidName(name)) return false;
  std::vector<Entry> entries;
  const StoreState store = ReadStore(entries);
  if (store == StoreState::Unreadable) return false;
  if (store == StoreState::Malformed) return WriteStore({});  // nothing in it can be read anyway
  std::vector<Entry> kept;
  bool found = false;
  for (auto& e : entries)
    if (e.name == name)
      found = true;
    else
      kept.push_back(std::move(e));
  return !found || WriteStore(kept);
}

}  // namespace engine
