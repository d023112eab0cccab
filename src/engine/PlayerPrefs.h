#pragma once
// Persistent key-value preferences of the device: int, float and string values kept in one
// SQLite file in the data folder (beside the resource folder, never inside it).
//
// Changes are held in memory and written by Save in one transaction. Reading a key that holds
// a value of another type gives the default. Keys and values are never logged.
//
// The file is owner-only (0600). Only a file SQLite reports as damaged is set aside (as
// "prefs.db.bad", its log with it) so the preferences start again from empty. Any other
// failure to open it (busy with another connection, read-only folder, full disk) leaves the
// file alone: what it holds is read if it can be, and this run's changes stay in memory.

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes every change since the last save; false when the file could not be written (the
  // changes are kept and the next save tries again; when the file could not be opened at
  // all, they are kept in memory until the process ends).
  static bool Save();

  // The file, inside the data folder.
  static constexpr const char* FILE_NAME = "prefs.db";
};

}  // namespace engine
