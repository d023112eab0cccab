#pragma once
// The hostile-numbers mode (fishtestserver --extreme-numbers SEED[,SHARE]): every integer
// field of the records the server answers with is replaced by a limit value that fits its
// type, so that the client meets the ends of every range it reads. Each value is drawn from a
// hash of (seed, record type, field position): a seed repeats. SHARE is the part of the
// fields that get replaced. Off unless the program switches it on before the servers start.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <optional>
#include <string>
#include <string_view>

#include "net/cmd/ZR_NetCmdBase.h"
#include "net/web/WebJson.h"

namespace testserver {

struct ExtremeNumbers {
  std::uint64_t seed = 1;
  double share = 1.0;  // 0 to 1

  // "SEED" or "SEED,SHARE"; nullopt with a reason for anything else.
  static std::optional<ExtremeNumbers> Parse(std::string_view text, std::string& error);

  // The value a field of `bits` width gets, or nullopt where it keeps its own.
  std::optional<std::int64_t> Signed(std::string_view record, std::size_t position, int bits) const;
  std::optional<std::uint64_t> Unsigned(std::string_view record, std::size_t position, int bits) const;
};

// The mode in force: set once before the servers start (process-wide), cleared with nullopt.
void SetExtremeNumbers(std::optional<ExtremeNumbers> mode);
const ExtremeNumbers* ActiveExtremeNumbers();

// The edit the wire records take.
class ExtremeNetEdit final : public ZR_NetIntegerEdit {
 public:
  explicit ExtremeNetEdit(const ExtremeNumbers& mode) : mMode(mode) {}
  void Signed(const char* record, std::size_t position, int bits, std::int64_t& value) const override;
  void Unsigned(const char* record, std::size_t position, int bits, std::uint64_t& value) const override;

 private:
  const ExtremeNumbers& mMode;
};

// A wire record's payload as the server sends it: edited while the mode is on.
ZR_NetBytes WirePayload(const ZR_INetCmdBase& record);
bool WriteWirePayload(const ZR_INetCmdBase& record, ZR_NetBytes& out);

// Every integer number of a JSON value whose member types are not known here (raw JSON
// replies, kept JSON members): the 32-bit limits, which fit any integer member.
void EditJsonIntegers(const ExtremeNumbers& mode, std::string_view record, WebJson& value);
// A raw JSON reply's text as the server sends it: edited while the mode is on.
std::string RawJsonReply(std::string_view record, WebJson value);

// Walks a web record's members (Fields(a, r)) and replaces its integers, of any nesting.
class ExtremeWebEditor {
 public:
  ExtremeWebEditor(const ExtremeNumbers& mode, std::string_view record) : mMode(mode), mRecord(record) {}

  template <class T>
  ExtremeWebEditor& Field(const char*, T& v) {
    Edit(v);
    return *this;
  }

  template <class T>
  void Edit(T& v) {
    if constexpr (std::is_same_v<T, WebJson>) {
      // A kept JSON member belongs to records read elsewhere, whose member types are not known
      // here: the server edits those records where it writes them (ExtremeCopy).
    } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_floating_point_v<T> ||
                         std::is_same_v<T, std::string>) {
      // Flags, kinds, doubles and texts are not amounts.
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      if (auto n = mMode.Signed(mRecord, mPosition, static_cast<int>(8 * sizeof(T)))) v = static_cast<T>(*n);
      ++mPosition;
    } else if constexpr (std::is_integral_v<T>) {
      if (auto n = mMode.Unsigned(mRecord, mPosition, static_cast<int>(8 * sizeof(T)))) v = static_cast<T>(*n);
      ++mPosition;
    } else if constexpr (WebIsOptional<T>::value) {
      if (v) Edit(*v);
    } else if constexpr (WebIsShared<T>::value) {
      // A shared entry may be held elsewhere: the reply gets an edited copy.
      if (v) {
        auto copy = std::make_shared<typename T::element_type>(*v);
        Edit(*copy);
        v = std::move(copy);
      }
    } else if constexpr (WebIsVector<T>::value || WebIsArray<T>::value) {
      for (auto& e : v) Edit(e);
    } else if constexpr (WebIsMap<T>::value) {
      for (auto& [k, e] : v) Edit(e);
    } else {
      static_assert(IsWebRecord<T>, "not a web record type");
      T::Fields(*this, v);
    }
  }

 private:
  const ExtremeNumbers& mMode;
  std::string_view mRecord;
  std::size_t mPosition = 0;
};

// A record as the server sends it, by value: edited while the mode is on (the player record
// and its sections, written into a reply's kept JSON members).
template <class T>
T ExtremeCopy(T record) {
  if (const ExtremeNumbers* mode = ActiveExtremeNumbers()) {
    ExtremeWebEditor editor(*mode, typeid(T).name());
    editor.Edit(record);
  }
  return record;
}

// A web reply record as the server sends it: an edited copy while the mode is on.
template <class T>
const T& ExtremeWebRecord(const T& record, std::optional<T>& copy) {
  const ExtremeNumbers* mode = ActiveExtremeNumbers();
  if (!mode) return record;
  copy.emplace(record);
  ExtremeWebEditor editor(*mode, typeid(T).name());
  editor.Edit(*copy);
  return *copy;
}

}  // namespace testserver
