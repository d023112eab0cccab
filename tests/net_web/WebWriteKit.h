#pragma once
// Checks that the JSON text writer gives the bytes of the tree's dump, on records as they are
// and on records filled member by member with awkward values (texts with escapes and
// non-ASCII letters, edge numbers, lists, dictionaries, kept trees).

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "net/web/IWebRequestBase.h"
#include "net/web/WebJsonText.h"

namespace webwrite {

// Fills every member it is shown with a value that differs from the default, picked by a seed;
// nested records, lists and shared entries stop a few levels down.
class Filler {
 public:
  explicit Filler(unsigned seed, int depth = 0) : mSeed(seed), mDepth(depth) {}

  template <class T>
  Filler& Field(const char*, T& v) {
    Fill(v);
    return *this;
  }

  template <class T>
  void Fill(T& v) {
    const unsigned n = Next();
    if constexpr (std::is_same_v<T, WebJson>) {
      v = WebJson::object();
      v["Text"] = "k\u00e9\n\"";
      v["Half"] = n % 2 ? 0.5 : 3.0;
      v["List"] = {1, -2, nullptr, true};
    } else if constexpr (std::is_same_v<T, bool>) {
      v = !v;
    } else if constexpr (std::is_enum_v<T>) {
      v = static_cast<T>(1 + n % 3);
    } else if constexpr (std::is_integral_v<T>) {
      const std::array<T, 5> values = {std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                                       static_cast<T>(7), static_cast<T>(std::is_signed_v<T> ? -1 : 1),
                                       static_cast<T>(100)};
      v = values[n % values.size()];
    } else if constexpr (std::is_floating_point_v<T>) {
      const std::array<double, 9> values = {0.1,        3.0,          -0.0,      1e21,  1e-7,
                                            123456.789, std::nan(""), -HUGE_VAL, 5e-324};
      v = static_cast<T>(values[n % values.size()]);
    } else if constexpr (std::is_same_v<T, std::string>) {
      static const std::array<const char*, 6> texts = {
          "plain",        "q\"b\\s/", "\b\f\n\r\t\x01\x1f\x7f", "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80",
          "{\"Data\":1}", ""};
      v = texts[n % texts.size()];
      if (v.empty()) v.push_back('\0');
    } else if constexpr (WebIsOptional<T>::value) {
      v.emplace();
      Fill(*v);
    } else if constexpr (WebIsShared<T>::value) {
      if (mDepth >= MAX_DEPTH) return;
      v = std::make_shared<typename T::element_type>();
      Filler inner(n, mDepth + 1);
      inner.Fill(*v);
    } else if constexpr (WebIsVector<T>::value) {
      if (mDepth >= MAX_DEPTH) return;
      v.resize(2);
      Filler inner(n, mDepth + 1);
      for (std::size_t i = 0; i < v.size(); ++i) {
        typename T::value_type e{};
        inner.Fill(e);
        v[i] = std::move(e);
      }
    } else if constexpr (WebIsArray<T>::value) {
      for (auto& e : v) Fill(e);
    } else if constexpr (WebIsMap<T>::value) {
      if (mDepth >= MAX_DEPTH) return;
      using K = typename T::key_type;
      Filler inner(n, mDepth + 1);
      for (K k : {static_cast<K>(std::is_signed_v<K> ? -3 : 3), static_cast<K>(0), static_cast<K>(42)})
        inner.Fill(v[k]);
    } else {
      static_assert(IsWebRecord<T>, "not a web record type");
      if (mDepth >= MAX_DEPTH) return;
      Filler inner(n, mDepth + 1);
      T::Fields(inner, v);
    }
  }

 private:
  static constexpr int MAX_DEPTH = 4;
  unsigned Next() {
    mSeed = mSeed * 1103515245u + 12345u;
    return mSeed >> 8;
  }
  unsigned mSeed;
  int mDepth;
};

// A record (or any member value) written by the text writer after a prefix, against its dump.
template <class T>
void ExpectWritesItsDump(const T& record) {
  const std::optional<std::string> dump = WebDumpJson(WebToJson(record));
  std::string out = "prefix";
  const bool ok = WebWriteJson(record, out);
  ASSERT_EQ(ok, dump.has_value());
  EXPECT_EQ(out, dump ? "prefix" + *dump : "prefix");
}

// A request envelope or Data record's WriteJson against the dump of its ToJson; out starts
// with other text, which WriteJson replaces.
template <class R>
void ExpectRequestWritesItsDump(const R& request) {
  const std::optional<std::string> dump = WebDumpJson(request.ToJson());
  std::string out = "left over from the last request";
  const bool ok = request.WriteJson(out);
  ASSERT_EQ(ok, dump.has_value());
  EXPECT_EQ(out, dump ? *dump : "");
}

// A request Data record and an envelope carrying it, as constructed and filled by a few seeds.
template <class D>
void ExpectDataRecordWritesItsDump(const char* name) {
  SCOPED_TRACE(name);
  D data;
  ExpectRequestWritesItsDump<IWebRequestData>(data);
  WebRequestWithData<D> request;
  ExpectRequestWritesItsDump<IWebRequest>(request);
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Filler(seed).Fill(data);
    ExpectRequestWritesItsDump<IWebRequestData>(data);
    Filler(seed * 7).Fill(request.Data);
    ExpectRequestWritesItsDump<IWebRequest>(request);
    Filler filler(seed);
    IWebRequestBase::Fields(filler, request);
    ExpectRequestWritesItsDump<IWebRequest>(request);
  }
}

}  // namespace webwrite
