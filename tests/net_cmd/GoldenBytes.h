#pragma once
// Hand-written payloads for the wire record tests: hex strings, zero runs and ASCII texts as
// UTF-16LE, joined with +.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/cmd/ZR_NetCmdBase.h"

struct Golden {
  std::vector<std::uint8_t> b;
  Golden operator+(const Golden& o) const {
    Golden r = *this;
    r.b.insert(r.b.end(), o.b.begin(), o.b.end());
    return r;
  }
  std::size_t size() const { return b.size(); }
  Golden First(std::size_t n) const {
    return Golden{{b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)}};
  }
};

// "01 ff 3A" -> bytes.
inline Golden H(const std::string& hex) {
  Golden g;
  int hi = -1;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (hi < 0) {
      hi = v;
    } else {
      g.b.push_back(static_cast<std::uint8_t>(hi * 16 + v));
      hi = -1;
    }
  }
  return g;
}

// n zero bytes.
inline Golden Z(std::size_t n) { return Golden{std::vector<std::uint8_t>(n, 0)}; }

// ASCII letters as UTF-16LE: each letter followed by a zero byte.
inline Golden A16(const std::string& ascii) {
  Golden g;
  for (char c : ascii) {
    g.b.push_back(static_cast<std::uint8_t>(c));
    g.b.push_back(0);
  }
  return g;
}

// ASCII or raw bytes as they stand (UTF-8 payloads).
inline Golden A8(const std::string& s) { return Golden{{s.begin(), s.end()}}; }

inline std::vector<std::uint8_t> Bytes(const ZR_INetCmdBase& r) {
  return r.ToBytes().value_or(std::vector<std::uint8_t>{0xEE});
}

// One record checked against its golden payload in both directions.
struct GoldenCase {
  std::string name;
  std::function<std::unique_ptr<ZR_INetCmdBase>()> filled;  // the record the golden bytes show
  std::function<std::unique_ptr<ZR_INetCmdBase>()> fresh;   // a default record to parse into
  Golden golden;
  std::size_t fixedPart;  // bytes below which parsing must fail
};

template <class T>
GoldenCase MakeCase(std::string name, T filled, Golden golden, std::size_t fixedPart = 0) {
  const std::size_t fixed = fixedPart ? fixedPart : golden.size();
  return GoldenCase{std::move(name), [filled] { return std::make_unique<T>(filled); },
                    [] { return std::make_unique<T>(); }, std::move(golden), fixed};
}

inline std::string CaseName(const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; }

// Writes the filled record and compares with the golden bytes; parses the golden bytes into a
// fresh record, which must then write the same bytes (so every field was read where the layout
// puts it); a payload one byte shorter than the fixed part must fail.
inline void CheckGoldenCase(const GoldenCase& c) {
  const auto filled = c.filled();
  const auto written = filled->ToBytes();
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, c.golden.b);

  auto parsed = c.fresh();
  ASSERT_TRUE(parsed->Bytes2Value(c.golden.b, 0));
  EXPECT_EQ(Bytes(*parsed), c.golden.b);

  // The same payload behind a prefix, read from its start index.
  Golden shifted = H("AA BB") + c.golden;
  auto parsedAt = c.fresh();
  ASSERT_TRUE(parsedAt->Bytes2Value(shifted.b, 2));
  EXPECT_EQ(Bytes(*parsedAt), c.golden.b);

  if (c.fixedPart > 0) {
    auto shortOne = c.fresh();
    EXPECT_FALSE(shortOne->Bytes2Value(c.golden.First(c.fixedPart - 1).b, 0));
    EXPECT_EQ(Bytes(*shortOne), Bytes(*c.fresh())) << "a failed parse changed the record";
  }
}

inline void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
