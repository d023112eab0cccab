#pragma once
// A stable unique identifier of this installation, kept in the data folder beside the
// resource folder: created once from the system's random source, then read back.

#include <string>

namespace engine {

class DeviceId {
 public:
  // 32 lower-case hexadecimal digits. When the file cannot be written the id still holds for
  // the rest of the run.
  static const std::string& Get();
  // The file that holds it, inside the data folder.
  static constexpr const char* FILE_NAME = "device-id";
};

}  // namespace engine
