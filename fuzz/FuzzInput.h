#pragma once
// Splits a fuzzer's input into the choices a harness makes and the bytes it feeds: choices
// are taken from the front, the rest is the outside input. Reading past the end gives zeros.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : mData(data, size) {}

  std::uint8_t Byte() { return mPos < mData.size() ? mData[mPos++] : 0; }
  std::uint16_t U16() {
    const std::uint16_t lo = Byte();
    return static_cast<std::uint16_t>(lo | (Byte() << 8));
  }
  std::uint32_t U32() {
    const std::uint32_t lo = U16();
    return lo | (static_cast<std::uint32_t>(U16()) << 16);
  }
  // A choice in [0, count).
  std::size_t Pick(std::size_t count) { return count == 0 ? 0 : U16() % count; }

  // Up to n bytes.
  std::span<const std::uint8_t> Take(std::size_t n) {
    const std::size_t k = n < Remaining() ? n : Remaining();
    auto out = mData.subspan(mPos, k);
    mPos += k;
    return out;
  }
  std::span<const std::uint8_t> Rest() { return Take(Remaining()); }
  std::string RestString() {
    auto r = Rest();
    return std::string(reinterpret_cast<const char*>(r.data()), r.size());
  }
  // Bytes up to a separator byte (not included; consumed), or the rest.
  std::string_view TakeUntil(std::uint8_t separator) {
    std::size_t end = mPos;
    while (end < mData.size() && mData[end] != separator) ++end;
    std::string_view out(reinterpret_cast<const char*>(mData.data() + mPos), end - mPos);
    mPos = end < mData.size() ? end + 1 : end;
    return out;
  }

  std::size_t Remaining() const { return mData.size() - mPos; }
  bool Empty() const { return Remaining() == 0; }

 private:
  std::span<const std::uint8_t> mData;
  std::size_t mPos = 0;
};

// A broken promise of a parser: the fuzzer reports it as a crash with the message.
[[noreturn]] void FuzzFail(const char* what);
#define FUZZ_CHECK(cond)                                      \
  do {                                                        \
    if (!(cond)) FuzzFail(__FILE__ ": check failed: " #cond); \
  } while (0)
