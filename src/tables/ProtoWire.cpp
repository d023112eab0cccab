/*
 * Decodes and encodes the wire format one value at a time. The reader moves a position through a
 * borrowed byte view, and any malformed value clears a flag that is never set again, so callers
 * can tell a clean end from an error with Ok. The writer appends to its own string.
 */
#include "tables/ProtoWire.h"

// Gathers seven bits per byte, lowest group first, until a byte lacks the high bit. AC 02 gives 44
// + (2 << 7) = 300. Ten bytes is the limit.
bool ProtoReader::ReadVarint(std::uint64_t& v) {
  v = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    if (mPos >= mData.size()) return Fail();
    auto b = static_cast<std::uint8_t>(mData[mPos++]);
    // The tenth byte has room for bit 63 only.
    if (shift == 63 && (b & 0x7e)) return Fail();  // more than 64 bits
    v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return true;
  }
  return Fail();
}

bool ProtoReader::ReadTag(std::uint32_t& field, std::uint32_t& wire) {
  // Reaching the end here is normal and leaves Ok true.
  if (AtEnd()) return false;
  std::uint64_t key;
  if (!ReadVarint(key)) return false;
  field = static_cast<std::uint32_t>(key >> 3);
  wire = static_cast<std::uint32_t>(key & 7);
  // Key 0x12 is field 2 with wire type 2. Field 0 and keys above 32 bits are rejected.
  if (field == 0 || key >> 32) return Fail();
  return true;
}

bool ProtoReader::ReadFixed32(std::uint32_t& v) {
  if (mData.size() - mPos < 4) return Fail();
  v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(mData[mPos + i])) << (8 * i);
  mPos += 4;
  return true;
}

bool ProtoReader::ReadFixed64(std::uint64_t& v) {
  if (mData.size() - mPos < 8) return Fail();
  v = 0;
  for (int i = 0; i < 8; ++i)
    v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(mData[mPos + i])) << (8 * i);
  mPos += 8;
  return true;
}

bool ProtoReader::ReadLength(std::string_view& v) {
  std::uint64_t n;
  if (!ReadVarint(n)) return false;
  // Compares with the bytes left, because adding a huge n to mPos could wrap around. The resulting
  // view is valid only as long as the input bytes.
  if (n > mData.size() - mPos) return Fail();
  v = mData.substr(mPos, static_cast<std::size_t>(n));
  mPos += static_cast<std::size_t>(n);
  return true;
}

bool ProtoReader::Skip(std::uint32_t wire) {
  std::uint64_t u64;
  std::uint32_t u32;
  std::string_view sv;
  switch (wire) {
    case WIRE_VARINT:
      return ReadVarint(u64);
    case WIRE_FIXED64:
      return ReadFixed64(u64);
    case WIRE_LENGTH:
      return ReadLength(sv);
    case WIRE_FIXED32:
      return ReadFixed32(u32);
    default:
      return Fail();  // groups and unknown wire types are not part of the table format
  }
}

void ProtoWriter::Varint(std::uint64_t v) {
  // 300 is written as AC 02, and 0 still produces one byte.
  while (v >= 0x80) {
    mOut.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  mOut.push_back(static_cast<char>(v));
}

void ProtoWriter::Fixed32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) mOut.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void ProtoWriter::Fixed64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) mOut.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void ProtoWriter::Length(std::string_view v) {
  Varint(v.size());
  mOut.append(v);
}
