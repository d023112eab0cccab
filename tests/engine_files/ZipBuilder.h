#pragma once
// Writes a ZIP archive of stored (uncompressed) entries byte by byte from the format's
// layout: local headers with their data, the central directory, the end record. Used to
// check the bundle reader against archives our own packer did not make.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

inline std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

struct ZipEntryPlace {
  std::size_t dataOffset;
  std::size_t dataSize;
};

// entries: (path, content) in archive order. places receives where each entry's data lies.
inline std::vector<std::uint8_t> BuildStoredZip(
    const std::vector<std::pair<std::string, std::string>>& entries,
    std::vector<ZipEntryPlace>* places = nullptr) {
  constexpr std::uint32_t DOS_TIME = 0, DOS_DATE = (20u << 9) | (1u << 5) | 1u;  // 2000-01-01
  std::vector<std::uint8_t> out, central;
  for (const auto& [name, data] : entries) {
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(data), size = static_cast<std::uint32_t>(data.size());
    Put32(out, 0x04034b50);  // local file header
    Put16(out, 20);          // version needed
    Put16(out, 0);           // flags
    Put16(out, 0);           // method: stored
    Put16(out, DOS_TIME);
    Put16(out, DOS_DATE);
    Put32(out, crc);
    Put32(out, size);  // compressed size
    Put32(out, size);  // uncompressed size
    Put16(out, static_cast<std::uint32_t>(name.size()));
    Put16(out, 0);  // extra length
    out.insert(out.end(), name.begin(), name.end());
    if (places) places->push_back({out.size(), data.size()});
    out.insert(out.end(), data.begin(), data.end());

    Put32(central, 0x02014b50);  // central directory header
    Put16(central, 20);          // made by
    Put16(central, 20);          // needed
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, DOS_TIME);
    Put16(central, DOS_DATE);
    Put32(central, crc);
    Put32(central, size);
    Put32(central, size);
    Put16(central, static_cast<std::uint32_t>(name.size()));
    Put16(central, 0);  // extra
    Put16(central, 0);  // comment
    Put16(central, 0);  // disk
    Put16(central, 0);  // internal attributes
    Put32(central, 0);  // external attributes
    Put32(central, offset);
    central.insert(central.end(), name.begin(), name.end());
  }
  const std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  Put32(out, 0x06054b50);  // end of central directory
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(central.size()));
  Put32(out, centralOffset);
  Put16(out, 0);
  return out;
}

// A PNG's signature and IHDR chunk (the CRC is not read by the header reader).
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  return s;
}

inline std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A PCM WAV file: 8000 Hz, mono, 16 bit (16000 bytes a second) with dataBytes of samples.
inline std::string Wav(std::uint32_t dataBytes, bool oddChunkFirst = false) {
  std::string fmt =
      "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(8000, 4) + Le(16000, 4) + Le(2, 2) + Le(16, 2);
  std::string list = oddChunkFirst ? "LIST" + Le(3, 4) + std::string("abc") + std::string(1, '\0') : "";
  std::string data = "data" + Le(dataBytes, 4) + std::string(dataBytes, '\0');
  std::string body = "WAVE" + fmt + list + data;
  return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

inline std::string OggPage(std::uint8_t type, std::uint64_t granule, std::uint32_t sequence,
                           const std::string& packet) {
  std::string s = "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(type));
  s += Le(static_cast<std::uint32_t>(granule), 4) + Le(static_cast<std::uint32_t>(granule >> 32), 4);
  s += Le(1, 4) + Le(sequence, 4) + Le(0, 4);  // serial, sequence, checksum (not read)
  s += std::string(1, '\x01') + std::string(1, static_cast<char>(packet.size()));
  return s + packet;
}

// An Ogg Vorbis stream at 44100 Hz whose last page ends at the given sample.
inline std::string OggVorbis(std::uint64_t samples) {
  std::string id = std::string(1, '\x01') + "vorbis" + Le(0, 4) + std::string(1, '\x02') + Le(44100, 4) +
                   std::string(12, '\0') + std::string(1, '\xB8') + std::string(1, '\x01');
  return OggPage(2, 0, 0, id) + OggPage(0, samples / 2, 1, std::string(5, 'x')) +
         OggPage(4, samples, 2, std::string(3, 'y'));
}

}  // namespace engine::testing
