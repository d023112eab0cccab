#pragma once
// Protocol-buffers wire format: the bounds-checked reader and the writer the tables use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum WireType : std::uint32_t { WIRE_VARINT = 0, WIRE_FIXED64 = 1, WIRE_LENGTH = 2, WIRE_FIXED32 = 5 };

class ProtoReader {
 public:
  explicit ProtoReader(std::string_view bytes) : mData(bytes) {}
  bool AtEnd() const { return mPos >= mData.size(); }
  bool Ok() const { return mOk; }
  // Reads a field key; false at the end or on a malformed key.
  bool ReadTag(std::uint32_t& field, std::uint32_t& wire);
  bool ReadVarint(std::uint64_t& v);
  bool ReadFixed32(std::uint32_t& v);
  bool ReadFixed64(std::uint64_t& v);
  bool ReadLength(std::string_view& v);
  bool Skip(std::uint32_t wire);

 private:
  bool Fail() { return mOk = false; }
  std::string_view mData;
  std::size_t mPos = 0;
  bool mOk = true;
};

class ProtoWriter {
 public:
  void Tag(std::uint32_t field, std::uint32_t wire) {
    Varint((static_cast<std::uint64_t>(field) << 3) | wire);
  }
  void Varint(std::uint64_t v);
  void Fixed32(std::uint32_t v);
  void Fixed64(std::uint64_t v);
  void Length(std::string_view v);
  const std::string& Bytes() const { return mOut; }
  std::string Take() { return std::move(mOut); }

 private:
  std::string mOut;
};
