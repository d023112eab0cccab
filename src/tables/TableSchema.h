#pragma once
// A row class declares its fields once; from that list come the stored form (protocol-buffers
// wire format, fields numbered 1.. in ordinal order of their names) and the tab-separated text
// form.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/ProtoWire.h"
#include "engine/Math.h"

enum class TableFieldKind {
  Int32,
  Int64,
  UInt32,
  Float,
  String,
  Double,
  Bool,
  UInt8,
  UInt64,
  Vector3,
  Quaternion
};

// The runtime's name of a field type, as parse errors show it.
const char* TableFieldKindName(TableFieldKind kind);

// Parsing of one text cell into a typed value; false when the text does not parse.
bool ParseTableInt(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out);
bool ParseTableUInt(std::string_view s, std::uint64_t hi, std::uint64_t& out);
bool ParseTableDouble(std::string_view s, double& out);
bool ParseTableBool(std::string_view s, bool& out);
engine::Vector3 TableTextToVector3(std::string_view s);
engine::Quaternion TableTextToQuaternion(std::string_view s);
std::string UnquoteTableText(std::string_view s);

template <class Row>
struct TableField {
  using Member = std::variant<int Row::*, std::int64_t Row::*, std::uint32_t Row::*, float Row::*,
                              std::string Row::*, double Row::*, bool Row::*, std::uint8_t Row::*,
                              std::uint64_t Row::*, engine::Vector3 Row::*, engine::Quaternion Row::*>;
  std::string name;
  Member member;
  int number = 0;  // assigned by the schema
  // Optional names of an enumeration stored in an int field (text form only).
  std::vector<std::pair<std::string, int>> enumNames;

  template <class M>
  TableField(std::string n, M Row::*m, std::vector<std::pair<std::string, int>> names = {})
      : name(std::move(n)), member(m), enumNames(std::move(names)) {}

  TableFieldKind Kind() const { return static_cast<TableFieldKind>(member.index()); }
};

template <class Row>
class TableSchema {
 public:
  TableSchema(std::initializer_list<TableField<Row>> fields) : mFields(fields) {
    std::vector<std::size_t> order(mFields.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Ordinal order: plain byte comparison of the names.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return mFields[a].name < mFields[b].name; });
    mByNumber.resize(mFields.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
      mFields[order[n]].number = static_cast<int>(n + 1);
      mByNumber[n] = order[n];
    }
  }

  // Fields in declaration order.
  const std::vector<TableField<Row>>& Fields() const { return mFields; }
  const TableField<Row>* ByNumber(std::uint32_t number) const {
    if (number == 0 || number > mByNumber.size()) return nullptr;
    return &mFields[mByNumber[number - 1]];
  }
  const TableField<Row>* ByName(std::string_view name) const {
    for (auto& f : mFields)
      if (f.name == name) return &f;
    return nullptr;
  }

  // Reads one row message; false when the bytes do not decode.
  bool DecodeRow(std::string_view bytes, Row& row) const {
    ProtoReader r(bytes);
    std::uint32_t field, wire;
    while (r.ReadTag(field, wire)) {
      const TableField<Row>* f = ByNumber(field);
      if (!f) {
        if (!r.Skip(wire)) return false;
        continue;
      }
      if (!DecodeField(r, wire, *f, row)) return false;
    }
    return r.Ok();
  }

  // Writes one row message: every field whose value differs from a new row's, by number.
  std::string EncodeRow(const Row& row) const {
    static const Row blank{};
    ProtoWriter w;
    for (std::size_t n = 0; n < mByNumber.size(); ++n) {
      const TableField<Row>& f = mFields[mByNumber[n]];
      EncodeField(w, f, row, blank);
    }
    return w.Take();
  }

  // The stored form of a whole table: field 1 repeated, one row message each.
  std::optional<std::vector<Row>> DecodeTable(std::string_view bytes) const {
    std::vector<Row> rows;
    ProtoReader r(bytes);
    std::uint32_t field, wire;
    while (r.ReadTag(field, wire)) {
      if (field != 1) {
        if (!r.Skip(wire)) return std::nullopt;
        continue;
      }
      std::string_view sub;
      if (wire != WIRE_LENGTH || !r.ReadLength(sub)) return std::nullopt;
      Row row{};
      if (!DecodeRow(sub, row)) return std::nullopt;
      rows.push_back(std::move(row));
    }
    if (!r.Ok()) return std::nullopt;
    return rows;
  }

  std::string EncodeTable(const std::vector<Row>& rows) const {
    ProtoWriter w;
    for (const Row& row : rows) {
      w.Tag(1, WIRE_LENGTH);
      w.Length(EncodeRow(row));
    }
    return w.Take();
  }

  // Parses one text cell into the field; false when it does not parse.
  bool ParseValue(Row& row, const TableField<Row>& f, std::string_view text) const {
    // The visit instantiates every alternative for every row class; GCC's optimiser then
    // warns about the vector alternatives of rows that have no vector member, which the
    // field's own member pointer never selects.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    return std::visit([&](auto m) { return ParseInto(row.*m, f, text); }, f.member);
#pragma GCC diagnostic pop
  }

 private:
  // The same false -Warray-bounds of GCC's optimiser as in ParseValue: the visits below are
  // instantiated for every alternative, also those a row's member pointer never selects.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  static bool DecodeField(ProtoReader& r, std::uint32_t wire, const TableField<Row>& f, Row& row) {
    std::uint64_t v = 0;
    std::uint32_t v32 = 0;
    switch (f.Kind()) {
      case TableFieldKind::Int32:
      case TableFieldKind::Int64:
      case TableFieldKind::UInt32:
      case TableFieldKind::Bool:
      case TableFieldKind::UInt8:
      case TableFieldKind::UInt64:
        if (wire != WIRE_VARINT || !r.ReadVarint(v)) return false;
        std::visit(
            [&](auto m) {
              using T = std::remove_reference_t<decltype(row.*m)>;
              if constexpr (std::is_same_v<T, bool>)
                row.*m = v != 0;
              else if constexpr (std::is_integral_v<T>)
                row.*m = static_cast<T>(v);  // truncation to the field width, as the format defines
            },
            f.member);
        return true;
      case TableFieldKind::Float:
        if (wire != WIRE_FIXED32 || !r.ReadFixed32(v32)) return false;
        {
          float fl;
          std::memcpy(&fl, &v32, 4);
          row.*std::get<float Row::*>(f.member) = fl;
        }
        return true;
      case TableFieldKind::Double:
        if (wire != WIRE_FIXED64 || !r.ReadFixed64(v)) return false;
        {
          double d;
          std::memcpy(&d, &v, 8);
          row.*std::get<double Row::*>(f.member) = d;
        }
        return true;
      case TableFieldKind::String: {
        std::string_view s;
        if (wire != WIRE_LENGTH || !r.ReadLength(s)) return false;
        row.*std::get<std::string Row::*>(f.member) = std::string(s);
        return true;
      }
      default:
        return r.Skip(wire);  // vectors have no stored form
    }
  }
#pragma GCC diagnostic pop

  static void EncodeField(ProtoWriter& w, const TableField<Row>& f, const Row& row, const Row& blank) {
    std::visit(
        [&](auto m) {
          using T = std::remove_cv_t<std::remove_reference_t<decltype(row.*m)>>;
          const T& value = row.*m;
          if constexpr (std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Quaternion>) {
            return;
          } else {
            if (value == blank.*m) return;
            auto n = static_cast<std::uint32_t>(f.number);
            if constexpr (std::is_same_v<T, std::string>) {
              w.Tag(n, WIRE_LENGTH);
              w.Length(value);
            } else if constexpr (std::is_same_v<T, float>) {
              std::uint32_t bits;
              std::memcpy(&bits, &value, 4);
              w.Tag(n, WIRE_FIXED32);
              w.Fixed32(bits);
            } else if constexpr (std::is_same_v<T, double>) {
              std::uint64_t bits;
              std::memcpy(&bits, &value, 8);
              w.Tag(n, WIRE_FIXED64);
              w.Fixed64(bits);
            } else if constexpr (std::is_signed_v<T>) {
              w.Tag(n, WIRE_VARINT);
              // Negative numbers as ten-byte two's complement, not zig-zag.
              w.Varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
            } else {
              w.Tag(n, WIRE_VARINT);
              w.Varint(static_cast<std::uint64_t>(value));
            }
          }
        },
        f.member);
  }

  template <class T>
  static bool ParseInto(T& dst, const TableField<Row>& f, std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
      dst = UnquoteTableText(text);
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      return ParseTableBool(text, dst);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
      double d;
      if (!ParseTableDouble(text, d)) return false;
      dst = static_cast<T>(d);
      return true;
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
      dst = TableTextToVector3(text);  // the vector helper's rules: unreadable text gives zero
      return true;
    } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
      dst = TableTextToQuaternion(text);
      return true;
    } else if constexpr (std::is_signed_v<T>) {
      for (auto& [name, value] : f.enumNames)
        if (name == text) {
          dst = static_cast<T>(value);
          return true;
        }
      std::int64_t v;
      if (!ParseTableInt(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
      dst = static_cast<T>(v);
      return true;
    } else {
      std::uint64_t v;
      if (!ParseTableUInt(text, std::numeric_limits<T>::max(), v)) return false;
      dst = static_cast<T>(v);
      return true;
    }
  }

  std::vector<TableField<Row>> mFields;
  std::vector<std::size_t> mByNumber;
};
