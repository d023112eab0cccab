#pragma once
// The protected credential store: named secrets (the remembered login password) encrypted at
// rest with AES-256-GCM under a random per-install key. The key lives in its own owner-only
// file, apart from the store; both sit in the data folder beside the resource folder.
//
// An entry that was tampered with, or that cannot be read or decrypted, reads as absent.
// A new key is made only when there is no key file (or the file is whole but not a key):
// while the key or the store is there but cannot be read, Set and Delete fail and change
// nothing, so a passing failure never costs the stored secrets.
// Nothing of the store is ever logged.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
 public:
  // Nothing when the entry is absent, tampered with or unreadable.
  static std::optional<std::string> Get(std::string_view name);
  // Stores or replaces the entry; false when it could not be stored.
  static bool Set(std::string_view name, std::string_view secret);
  // True when the entry is gone afterwards.
  static bool Delete(std::string_view name);

  static constexpr const char* STORE_FILE = "credentials.dat";
  static constexpr const char* KEY_FILE = "credential.key";
};

}  // namespace engine
