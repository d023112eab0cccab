/*
 * Turns the raw bytes of an entry into a typed asset. MakeAsset settles the type from the path's
 * extension and the type asked for, then has the matching reader check the content. Textures and
 * audio clips keep only the size or length found in their headers, while text, fonts and layout
 * templates keep their data. The readers check bounds before they touch the bytes and set their
 * results only on success, so they can be tried one after another.
 */
#include "engine/Asset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/LayoutTemplate.h"

namespace engine {

namespace {

// Big-endian, as PNG stores its numbers; four bytes must be readable at p. Widening before the
// shift keeps a high first byte out of an int's sign bit.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
std::uint64_t Le64(const std::uint8_t* p) {
  return std::uint64_t{Le32(p)} | (std::uint64_t{Le32(p + 4)} << 32);
}

std::string_view FileNameOf(std::string_view path) {
  auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Walks the RIFF chunks until "data", whose size divided by the byte rate from "fmt " is the
// length: 88200 bytes at 176400 per second give 0.5 s. "fmt " must come first, as the rate is
// needed by then.
bool ReadWavLength(const std::vector<std::uint8_t>& b, double& seconds) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return false;
  std::uint32_t byteRate = 0;
  bool haveFmt = false;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint8_t* chunk = b.data() + pos;
    const std::uint64_t size = Le32(chunk + 4);
    const std::size_t body = pos + 8;
    const std::size_t available = b.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) return false;
      byteRate = Le32(b.data() + body + 8);
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFmt || byteRate == 0) return false;
      // A streamed file may give a size larger than what is there: count what is there.
      const std::uint64_t data = std::min<std::uint64_t>(size, available);
      seconds = static_cast<double>(data) / byteRate;
      return true;
    }
    // Checked before pos moves, so the addition below cannot run past the buffer or wrap.
    if (size > available) return false;
    // Chunks are padded to an even size: one of 5 bytes is followed by a pad byte, so the next
    // header starts 6 bytes after the body's start.
    pos = body + static_cast<std::size_t>(size) + (size & 1);
  }
  return false;
}

// The page at pos, when a whole page header and body fit: its granule position and length.
bool OggPage(const std::vector<std::uint8_t>& b, std::size_t pos, std::uint64_t& granule,
             std::size_t& length) {
  if (pos + 27 > b.size() || std::memcmp(b.data() + pos, "OggS", 4) != 0 || b[pos + 4] != 0) return false;
  const std::size_t segments = b[pos + 26];
  if (pos + 27 + segments > b.size()) return false;
  std::size_t body = 0;
  // The segment table holds one length byte for each segment, and their sum is the body's size.
  // One segment of 30 bytes makes a page of 27 + 1 + 30 = 58 bytes.
  for (std::size_t i = 0; i < segments; ++i) body += b[pos + 27 + i];
  length = 27 + segments + body;
  if (pos + length > b.size()) return false;
  granule = Le64(b.data() + pos + 6);
  return true;
}

bool ReadOggLength(const std::vector<std::uint8_t>& b, double& seconds) {
  std::uint64_t granule = 0;
  std::size_t length = 0;
  if (!OggPage(b, 0, granule, length)) return false;
  // The first packet starts right after the 27 header bytes and the segment table. b[26] can be
  // read because OggPage has accepted the page at 0.
  const std::size_t packet = 27 + b[26];
  // Vorbis identification header: type 1, "vorbis", version, channels, sample rate.
  if (length < packet + 16 || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
    return false;
  const std::uint32_t rate = Le32(b.data() + packet + 12);
  if (rate == 0) return false;
  // The granule position of the last whole page is the number of samples.
  for (std::size_t pos = b.size() >= 27 ? b.size() - 27 : 0;; --pos) {
    // Searches backwards one byte at a time, from the last place a header could fit. A granule
    // position with all bits set means that no packet ends on that page, so the search goes on to
    // an earlier one. At 48000 samples per second, a position of 96000 gives 2 s.
    if (OggPage(b, pos, granule, length) && granule != ~std::uint64_t{0}) {
      seconds = static_cast<double>(granule) / rate;
      return true;
    }
    // Tested before the loop's decrement, which would wrap the unsigned pos.
    if (pos == 0) return false;
  }
}

bool ReadAudioStub(const std::vector<std::uint8_t>& b, double& seconds) {
  // Parsing without exceptions gives a discarded value on bad input, which then fails the object
  // test. A file holding {"length": 1.5} counts as 1.5 s of audio.
  auto doc = nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
  if (!doc.is_object()) return false;
  auto it = doc.find("length");
  if (it == doc.end() || !it->is_number()) return false;
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < 0) return false;
  seconds = v;
  return true;
}

}  // namespace

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Asset(TYPE, std::move(name)), mBytes(std::move(bytes)) {}

// The view points into mBytes, so it must not be used after the asset is released or destroyed.
std::string_view TextAsset::GetText() const {
  std::string_view s(reinterpret_cast<const char*>(mBytes.data()), mBytes.size());
  if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  return s;
}

std::string AssetNameOf(std::string_view path) {
  std::string_view file = FileNameOf(path);
  auto dot = file.find_last_of('.');
  // A leading dot does not start an extension here: ".config" keeps its whole name.
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

AssetType AssetTypeOfPath(std::string_view path) {
  std::string_view file = FileNameOf(path);
  auto dot = file.find_last_of('.');
  if (dot == std::string_view::npos) return AssetType::TextAsset;
  const std::string ext = Lower(file.substr(dot));
  if (ext == ".png") return AssetType::Texture;
  if (ext == ".wav" || ext == ".ogg") return AssetType::AudioClip;
  if (ext == ".prefab") return AssetType::LayoutTemplate;
  if (ext == ".ttf" || ext == ".otf") return AssetType::Font;
  return AssetType::TextAsset;
}

bool ReadPngSize(const std::vector<std::uint8_t>& b, int& width, int& height) {
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature (8), the chunk's length and type (8) and the width and height
  // (8).
  if (b.size() < 24 || std::memcmp(b.data(), signature, 8) != 0) return false;
  if (Be32(b.data() + 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
  const std::uint32_t w = Be32(b.data() + 16), h = Be32(b.data() + 20);
  // Larger values would not fit the int results.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool ReadAudioLength(const std::vector<std::uint8_t>& bytes, double& seconds) {
  // The content decides, not the extension, so a JSON stub named ".wav" is accepted. The stub
  // comes last because it has no signature to recognise it by.
  return ReadWavLength(bytes, seconds) || ReadOggLength(bytes, seconds) || ReadAudioStub(bytes, seconds);
}

std::shared_ptr<Asset> MakeAsset(std::string_view path, AssetType type, std::vector<std::uint8_t> bytes) {
  const AssetType natural = AssetTypeOfPath(path);
  if (type == AssetType::Any) type = natural;
  // "a.png" asked for as an audio clip gives null, while "a.txt" asked for as a texture passes
  // here and must then hold a PNG.
  if (type != natural && natural != AssetType::TextAsset) return nullptr;
  std::string name = AssetNameOf(path);
  switch (type) {
    case AssetType::Any:
    case AssetType::TextAsset:
      return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
    case AssetType::Font:
      return std::make_shared<Font>(std::move(name), std::move(bytes));
    case AssetType::Texture: {
      int w = 0, h = 0;
      if (!ReadPngSize(bytes, w, h)) return nullptr;
      return std::make_shared<Texture>(std::move(name), w, h);
    }
    case AssetType::AudioClip: {
      double length = 0;
      if (!ReadAudioLength(bytes, length)) return nullptr;
      return std::make_shared<AudioClip>(std::move(name), length);
    }
    case AssetType::LayoutTemplate: {
      std::string json(bytes.begin(), bytes.end());
      // The byte-order mark is dropped so that the template's text begins with the JSON itself.
      if (json.size() >= 3 && json.compare(0, 3, "\xEF\xBB\xBF") == 0) json.erase(0, 3);
      // Checks only that the text is valid JSON, not that it describes a layout.
      if (!nlohmann::json::accept(json)) return nullptr;
      return std::make_shared<LayoutTemplate>(std::move(name), std::move(json));
    }
  }
  return nullptr;
}

}  // namespace engine
