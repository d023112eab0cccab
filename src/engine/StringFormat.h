#pragma once
// Composite formatting in the style of the game's original runtime: "{0}", "{1,5}",
// "{0:D2}", "{0:N0}", "{{" and "}}", invariant culture. A placeholder that is malformed,
// names a missing argument or asks for a format the value does not support (D on a real
// number; the letters other than D, N, F, G, R; custom numeric patterns such as "0.00")
// stays in the result as text; formatting never throws.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of a composite format: a small variant of the value kinds the game formats.
class FormatArg {
 public:
  enum class Kind { Int64, UInt64, Double, Float, String, Bool };

  FormatArg() : mKind(Kind::String) {}
  FormatArg(bool v) : mKind(Kind::Bool) { mScalar.b = v; }
  FormatArg(char c) : mKind(Kind::String), mText(1, c) {}
  FormatArg(float v) : mKind(Kind::Float) { mScalar.f = v; }
  FormatArg(double v) : mKind(Kind::Double) { mScalar.d = v; }
  FormatArg(const char* s) : mKind(Kind::String), mText(s ? s : "") {}
  FormatArg(std::string s) : mKind(Kind::String), mText(std::move(s)) {}
  FormatArg(std::string_view s) : mKind(Kind::String), mText(s) {}
  template <typename T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>,
                             int> = 0>
  FormatArg(T v) {
    if constexpr (std::is_signed_v<T>) {
      mKind = Kind::Int64;
      mScalar.i = static_cast<std::int64_t>(v);
    } else {
      mKind = Kind::UInt64;
      mScalar.u = static_cast<std::uint64_t>(v);
    }
  }
  template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

  Kind kind() const { return mKind; }
  std::int64_t AsInt64() const { return mKind == Kind::Int64 ? mScalar.i : 0; }
  std::uint64_t AsUInt64() const { return mKind == Kind::UInt64 ? mScalar.u : 0; }
  double AsDouble() const { return mKind == Kind::Double ? mScalar.d : 0; }
  float AsFloat() const { return mKind == Kind::Float ? mScalar.f : 0; }
  bool AsBool() const { return mKind == Kind::Bool && mScalar.b; }
  const std::string& AsString() const { return mText; }

 private:
  Kind mKind = Kind::Int64;
  union {
    std::int64_t i;
    std::uint64_t u;
    double d;
    float f;
    bool b;
  } mScalar{0};
  std::string mText;
};

class StringFormat {
 public:
  // Largest precision or field width accepted in a placeholder; larger ones stay as text.
  static constexpr int MAX_WIDTH = 9999;

  static std::string Format(std::string_view pattern, std::span<const FormatArg> args);
  static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
  }
  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return Format(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
  }

  // The same text written into out (emptied first), reusing its room: a text formatted again
  // and again into one kept string allocates only when it outgrows it. The pattern and the
  // arguments must not be out itself.
  static void FormatInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args);
  template <typename... Args>
  static void FormatInto(std::string& out, std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    FormatInto(out, pattern, std::span<const FormatArg>(list, sizeof...(Args)));
  }

  // The value as the runtime's ToString(format) writes it: "" is the general form, "Dn"
  // (integers), "Nn", "Fn", "Gn" and "R". Empty when the format is not supported for it.
  static std::optional<std::string> ToString(const FormatArg& arg, std::string_view format = {});

  // General forms: at most 7 significant digits for single precision, 15 for double.
  static std::string ToString(float v) { return *ToString(FormatArg(v)); }
  static std::string ToString(double v) { return *ToString(FormatArg(v)); }
};

}  // namespace engine
