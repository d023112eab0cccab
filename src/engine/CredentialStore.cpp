#include "engine/CredentialStore.h"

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

// Reads the key file: a regular file of the owner, exactly KEY_SIZE bytes; its mode is
// tightened to owner-only if it was wider.
bool ReadKey(Key& key) {
  auto path = Files::Resolve(CredentialStore::KEY_FILE, false);
  if (!path) return false;
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
            st.st_size == static_cast<off_t>(KEY_SIZE);
  if (ok && (st.st_mode & 077) != 0) ok = ::fchmod(fd, 0600) == 0;
  std::size_t got = 0;
  while (ok && got < KEY_SIZE) {
    ssize_t n = ::read(fd, key.bytes + got, KEY_SIZE - got);
    if (n <= 0)
      ok = false;
    else
      got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return ok;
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

// The entries of the store file; nothing when the file is there but malformed.
std::optional<std::vector<Entry>> ReadStore() {
  auto bytes = Files::ReadAllBytes(CredentialStore::STORE_FILE);
  if (!bytes) return std::vector<Entry>{};
  const Bytes& b = *bytes;
  if (b.size() < 8 || std::memcmp(b.data(), MAGIC, 4) != 0) return std::nullopt;
  std::size_t pos = 4;
  const std::uint32_t count = ReadLe(b, pos, 4);
  if (count > MAX_ENTRIES) return std::nullopt;
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (b.size() - pos < 2) return std::nullopt;
    const std::size_t nameLength = ReadLe(b, pos, 2);
    if (b.size() - pos < nameLength + 4) return std::nullopt;
    Entry e;
    e.name.assign(reinterpret_cast<const char*>(b.data() + pos), nameLength);
    pos += nameLength;
    const std::size_t sealedLength = ReadLe(b, pos, 4);
    if (b.size() - pos < sealedLength) return std::nullopt;
    e.sealed.assign(b.begin() + static_cast<std::ptrdiff_t>(pos),
                    b.begin() + static_cast<std::ptrdiff_t>(pos + sealedLength));
    pos += sealedLength;
    entries.push_back(std::move(e));
  }
  if (pos != b.size()) return std::nullopt;
  return entries;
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

// The entries that still open with the key, without the one named skip.
std::vector<Entry> LiveEntries(const Key& key, std::string_view skip) {
  std::vector<Entry> out;
  if (auto entries = ReadStore())
    for (auto& e : *entries)
      if (e.name != skip && Open(key, e.name, e.sealed)) out.push_back(std::move(e));
  return out;
}

}  // namespace

std::optional<std::string> CredentialStore::Get(std::string_view name) {
  if (!ValidName(name)) return std::nullopt;
  Key key;
  if (!ReadKey(key)) return std::nullopt;
  auto entries = ReadStore();
  if (!entries) return std::nullopt;
  for (const Entry& e : *entries)
    if (e.name == name) return Open(key, name, e.sealed);
  return std::nullopt;
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
  if (!ValidName(name) || secret.size() > MAX_SECRET) return false;
  Key key;
  if (!ReadKey(key) && !MakeKey(key)) {
    LogWarning("CredentialStore: no key could be made");
    return false;
  }
  // Entries that no longer open (another key, damage) are dropped on the way.
  std::vector<Entry> entries = LiveEntries(key, name);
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
  auto entries = ReadStore();
  if (!entries) return WriteStore({});  // unreadable: nothing in it can be read anyway
  std::vector<Entry> kept;
  bool found = false;
  for (auto& e : *entries)
    if (e.name == name)
      found = true;
    else
      kept.push_back(std::move(e));
  return !found || WriteStore(kept);
}

}  // namespace engine
