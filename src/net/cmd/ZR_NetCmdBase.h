#pragma once
// Wire records of the hall and room protocols.
//
// A record lists its fields once, in wire order, in a static `Fields(a, r)` template; three
// visitors walk that list: `ZR_NetWriter` builds the payload, `ZR_NetReader` fills the record
// from a payload and `ZR_NetSizer` measures the fixed part. Every record thus reads and writes
// the same bytes, which lets the test server speak to the client with the client's own records.
//
// Widths follow the C++ member types: bool and uint8_t 1 byte, uint16_t 2, int32_t and uint32_t
// 4, int64_t and double 8, enumerations their underlying type, std::array N elements back to
// back, a nested record its own fields. All little-endian, no padding, no length prefixes.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// Fixed text widths of the protocol, in UTF-16 code units.
inline constexpr std::size_t LEN_ACCOUNTS = 32;
inline constexpr std::size_t LEN_NICKNAME = 32;
inline constexpr std::size_t LEN_UNDER_WRITE = 32;
inline constexpr std::size_t LEN_PASSWORD = 33;
inline constexpr std::size_t LEN_MD5 = 33;
inline constexpr std::size_t LEN_MACHINE_ID = 33;
inline constexpr std::size_t LEN_GAME_DATA = 1024;

// Seats per table.
inline constexpr std::size_t GAME_PLAYER = 4;

using ZR_NetBytes = std::vector<std::uint8_t>;

class ZR_NetIntegerEdit;

// The record interface: payload out, payload in.
class ZR_INetCmdBase {
 public:
  virtual ~ZR_INetCmdBase() = default;
  // The record's payload; an empty array for a record without fields (the packet then carries the
  // head only); nullopt when a field cannot be encoded (a text longer than its fixed field).
  virtual std::optional<ZR_NetBytes> ToBytes() const = 0;
  // The same payload into a buffer of the caller's, cleared first and its room kept (a record
  // is sent for every shot and hit); false where ToBytes gives nullopt, out then unspecified.
  virtual bool WriteBytes(ZR_NetBytes& out) const {
    auto bytes = ToBytes();
    if (!bytes) return false;
    out.assign(bytes->begin(), bytes->end());
    return true;
  }
  // Fills the record from the payload starting at startIndex. False when the payload is too short;
  // the record is then left as it was.
  virtual bool Bytes2Value(std::span<const std::uint8_t> bytes, std::size_t startIndex) = 0;
  // The payload of a copy whose integer fields `edit` has rewritten (a test peer sending
  // hostile numbers); a record without a field list writes its payload as it is.
  virtual bool WriteEditedBytes(const ZR_NetIntegerEdit& edit, ZR_NetBytes& out) const {
    (void)edit;
    return WriteBytes(out);
  }
};

// Rewrites the integer fields of a record, one call a field in the order of its field list
// (nested records and arrays walked in place). `position` counts the integer fields walked so
// far; `bits` is the field's width. The value written back must fit the field.
class ZR_NetIntegerEdit {
 public:
  virtual ~ZR_NetIntegerEdit() = default;
  virtual void Signed(const char* record, std::size_t position, int bits, std::int64_t& value) const = 0;
  virtual void Unsigned(const char* record, std::size_t position, int bits, std::uint64_t& value) const = 0;
};

// Base of every record. On its own it writes nothing and reads nothing.
class ZR_NetCmdBase : public ZR_INetCmdBase {
 public:
  std::optional<ZR_NetBytes> ToBytes() const override { return ZR_NetBytes{}; }
  bool Bytes2Value(std::span<const std::uint8_t> bytes, std::size_t startIndex) override {
    return startIndex <= bytes.size();
  }
};

class ZR_NetWriter;
class ZR_NetReader;
class ZR_NetSizer;

// Marks the types that walk their fields with Fields(a, r).
struct ZR_NetRecordTag {};

template <class T>
inline constexpr bool IsNetRecord = std::is_base_of_v<ZR_NetRecordTag, T>;

template <class T>
struct ZR_NetIsStdArray : std::false_type {};
template <class T, std::size_t N>
struct ZR_NetIsStdArray<std::array<T, N>> : std::true_type {};

// A kind and a text of a size-prefixed descriptor list.
template <class S>
struct ZR_NetDescriptor {
  std::uint16_t mKind;
  S* mText;
};

// Builds a payload. A field that cannot be encoded marks the writer as failed.
// The bytes go in at a write position inside room made ahead (Reserve, or doubling when a
// tail runs past it), so a field costs one copy and no growth check per byte; Bytes() cuts
// the buffer to what was written.
class ZR_NetWriter {
 public:
  ZR_NetWriter() : mBytes(mOwn) {}
  // Appends to a buffer of the caller's.
  explicit ZR_NetWriter(ZR_NetBytes& into) : mBytes(into), mEnd(into.size()) {}
  // A caller's buffer is left holding exactly the bytes written.
  ~ZR_NetWriter() {
    if (&mBytes != &mOwn) mBytes.resize(mEnd);
  }
  ZR_NetWriter(const ZR_NetWriter&) = delete;
  ZR_NetWriter& operator=(const ZR_NetWriter&) = delete;

  template <class T>
  ZR_NetWriter& Field(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      Byte(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      Field(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
      PutLE(static_cast<std::make_unsigned_t<T>>(v));
    } else if constexpr (std::is_same_v<T, double>) {
      PutLE(std::bit_cast<std::uint64_t>(v));
    } else if constexpr (ZR_NetIsStdArray<T>::value) {
      using E = typename T::value_type;
      if constexpr (std::endian::native == std::endian::little && std::is_integral_v<E> &&
                    !std::is_same_v<E, bool>) {
        // An array of integers is its memory on a little-endian machine: one copy for all.
        Raw(reinterpret_cast<const std::uint8_t*>(v.data()), sizeof(E) * v.size());
      } else {
        for (const auto& e : v) Field(e);
      }
    } else {
      static_assert(IsNetRecord<T>, "not a wire type");
      T::Fields(*this, v);
    }
    return *this;
  }
  // Fixed UTF-16LE text of `units` code units, zero-padded; a longer text fails the writer.
  ZR_NetWriter& FixedText(const std::string& s, std::size_t units);
  // UTF-16LE text to the end of the payload, no terminator.
  ZR_NetWriter& FreeText(const std::string& s);
  // UTF-8 text to the end of the payload, no terminator.
  ZR_NetWriter& FreeTextUtf8(const std::string& s);
  // Elements back to back, no count.
  template <class T>
  ZR_NetWriter& Tail(const std::vector<T>& list) {
    for (const auto& e : list) Field(e);
    return *this;
  }
  // Each non-empty text as u16 size, u16 kind, UTF-8 bytes.
  template <class S, std::size_t N>
  ZR_NetWriter& Descriptors(const std::array<ZR_NetDescriptor<S>, N>& list) {
    for (const auto& d : list) Descriptor(d.mKind, *d.mText);
    return *this;
  }

  // Room for n more bytes without growing.
  void Reserve(std::size_t n) {
    if (mBytes.size() - mEnd < n) mBytes.resize(mEnd + n);
  }

  bool Ok() const { return mOk; }
  // The buffer, holding exactly the bytes written so far.
  ZR_NetBytes& Bytes() {
    mBytes.resize(mEnd);
    return mBytes;
  }

 private:
  ZR_NetWriter& Byte(std::uint8_t b) {
    Raw(&b, 1);
    return *this;
  }
  // A field's bytes go in with one append, not one growth check per byte.
  template <class U>
  void PutLE(U v) {
    static_assert(std::is_unsigned_v<U>);
    std::uint8_t b[sizeof(U)];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(b, &v, sizeof(U));
    } else {
      for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    Raw(b, sizeof(U));
  }
  void Raw(const std::uint8_t* p, std::size_t n) {
    if (n == 0) return;
    std::memcpy(Room(n), p, n);
  }
  // n bytes at the write position, which moves past them.
  std::uint8_t* Room(std::size_t n) {
    if (mBytes.size() - mEnd < n) mBytes.resize(std::max(mEnd + n, 2 * mBytes.size()));
    std::uint8_t* at = mBytes.data() + mEnd;
    mEnd += n;
    return at;
  }
  void Descriptor(std::uint16_t kind, const std::string& text);

  ZR_NetBytes mOwn;
  ZR_NetBytes& mBytes;
  std::size_t mEnd = 0;  // the write position: bytes past it are room, not payload
  bool mOk = true;
};

// Reads a payload front to back. A read past the end reads nothing and marks the reader as failed;
// every later read is then a no-op.
class ZR_NetReader {
 public:
  explicit ZR_NetReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

  template <class T>
  ZR_NetReader& Field(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      std::uint8_t u = 0;
      if (GetLE(u)) v = u != 0;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> u{};
      Field(u);
      if (mOk) v = static_cast<T>(u);
    } else if constexpr (std::is_integral_v<T>) {
      std::make_unsigned_t<T> u = 0;
      if (GetLE(u)) v = static_cast<T>(u);
    } else if constexpr (std::is_same_v<T, double>) {
      std::uint64_t u = 0;
      if (GetLE(u)) v = std::bit_cast<double>(u);
    } else if constexpr (ZR_NetIsStdArray<T>::value) {
      for (auto& e : v) Field(e);
    } else {
      static_assert(IsNetRecord<T>, "not a wire type");
      T::Fields(*this, v);
    }
    return *this;
  }
  // Exactly `units` UTF-16LE code units, decoded, leading and trailing NULs removed.
  ZR_NetReader& FixedText(std::string& s, std::size_t units);
  // The rest of the payload as UTF-16LE (an odd last byte is dropped), NULs trimmed.
  ZR_NetReader& FreeText(std::string& s);
  // The rest of the payload as UTF-8, NULs trimmed.
  ZR_NetReader& FreeTextUtf8(std::string& s);
  // As many whole elements as the rest of the payload holds; a remainder is ignored.
  template <class T>
  ZR_NetReader& Tail(std::vector<T>& list);
  // Size-prefixed UTF-8 descriptors to the end of the payload: the listed kinds fill their texts,
  // other kinds are passed over; a size or kind of 0 ends the list, and a descriptor that runs
  // past the end yields the bytes that remain.
  template <std::size_t N>
  ZR_NetReader& Descriptors(const std::array<ZR_NetDescriptor<std::string>, N>& list) {
    ReadDescriptors(list.data(), N);
    return *this;
  }

  bool Ok() const { return mOk; }
  std::size_t Position() const { return mPos; }
  std::size_t Remaining() const { return mBytes.size() - mPos; }

 private:
  template <class U>
  bool GetLE(U& v) {
    static_assert(std::is_unsigned_v<U>);
    if (!mOk || Remaining() < sizeof(U)) {
      mOk = false;
      return false;
    }
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, mBytes.data() + mPos, sizeof(U));
    } else {
      v = 0;
      for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(U{mBytes[mPos + i]} << (8 * i));
    }
    mPos += sizeof(U);
    return true;
  }
  std::span<const std::uint8_t> TakeRest();
  void ReadDescriptors(const ZR_NetDescriptor<std::string>* list, std::size_t n);

  std::span<const std::uint8_t> mBytes;
  std::size_t mPos = 0;
  bool mOk = true;
};

// Measures the fixed part of a record: everything before its tail list or free text.
class ZR_NetSizer {
 public:
  template <class T>
  ZR_NetSizer& Field(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T> ||
                  std::is_same_v<T, double>) {
      mSize += sizeof(T);
    } else if constexpr (ZR_NetIsStdArray<T>::value) {
      for (const auto& e : v) Field(e);
    } else {
      static_assert(IsNetRecord<T>, "not a wire type");
      T::Fields(*this, v);
    }
    return *this;
  }
  ZR_NetSizer& FixedText(const std::string&, std::size_t units) {
    mSize += 2 * units;
    return *this;
  }
  ZR_NetSizer& FreeText(const std::string&) { return *this; }
  ZR_NetSizer& FreeTextUtf8(const std::string&) { return *this; }
  template <class T>
  ZR_NetSizer& Tail(const std::vector<T>&) {
    return *this;
  }
  template <class S, std::size_t N>
  ZR_NetSizer& Descriptors(const std::array<ZR_NetDescriptor<S>, N>&) {
    return *this;
  }

  std::size_t Size() const { return mSize; }

 private:
  std::size_t mSize = 0;
};

// Walks a record's integer fields for a ZR_NetIntegerEdit; texts and bools stay as they are.
class ZR_NetIntegerEditor {
 public:
  ZR_NetIntegerEditor(const ZR_NetIntegerEdit& edit, const char* record) : mEdit(edit), mRecord(record) {}

  template <class T>
  ZR_NetIntegerEditor& Field(T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, double>) {
      // Flags, kinds and doubles are not amounts.
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      std::int64_t wide = v;
      mEdit.Signed(mRecord, mPosition++, static_cast<int>(8 * sizeof(T)), wide);
      v = static_cast<T>(wide);
    } else if constexpr (std::is_integral_v<T>) {
      std::uint64_t wide = v;
      mEdit.Unsigned(mRecord, mPosition++, static_cast<int>(8 * sizeof(T)), wide);
      v = static_cast<T>(wide);
    } else if constexpr (ZR_NetIsStdArray<T>::value) {
      for (auto& e : v) Field(e);
    } else {
      static_assert(IsNetRecord<T>, "not a wire type");
      T::Fields(*this, v);
    }
    return *this;
  }
  ZR_NetIntegerEditor& FixedText(std::string&, std::size_t) { return *this; }
  ZR_NetIntegerEditor& FreeText(std::string&) { return *this; }
  ZR_NetIntegerEditor& FreeTextUtf8(std::string&) { return *this; }
  template <class T>
  ZR_NetIntegerEditor& Tail(std::vector<T>& list) {
    for (auto& e : list) Field(e);
    return *this;
  }
  template <class S, std::size_t N>
  ZR_NetIntegerEditor& Descriptors(const std::array<ZR_NetDescriptor<S>, N>&) {
    return *this;
  }

 private:
  const ZR_NetIntegerEdit& mEdit;
  const char* mRecord;
  std::size_t mPosition = 0;
};

// Size of a wire type's fixed part. It depends on the type alone, so it is measured once.
template <class T>
std::size_t ZR_NetWireSize() {
  static const std::size_t size = [] {
    ZR_NetSizer sizer;
    sizer.Field(T{});
    return sizer.Size();
  }();
  return size;
}

template <class T>
ZR_NetReader& ZR_NetReader::Tail(std::vector<T>& list) {
  list.clear();
  if (!mOk) return *this;
  const std::size_t size = ZR_NetWireSize<T>();
  const std::size_t count = Remaining() / size;
  list.resize(count);
  for (auto& e : list) Field(e);
  return *this;
}

// Base of the records with a field list. Derived declares
//   template <class A, class R> static void Fields(A& a, R& r)
// listing r's wire fields in wire order. A record read in a fixed window declares
//   static constexpr bool READ_IN_WINDOW = true;
// and its CMD_LENGTH is the window: a shorter payload fails, bytes past it are never looked at.
template <class Derived>
class ZR_NetRecord : public ZR_NetCmdBase, public ZR_NetRecordTag {
 public:
  std::optional<ZR_NetBytes> ToBytes() const override {
    ZR_NetWriter w;
    w.Reserve(WireSize());
    Derived::Fields(w, static_cast<const Derived&>(*this));
    if (!w.Ok()) return std::nullopt;
    return std::move(w.Bytes());
  }

  bool WriteBytes(ZR_NetBytes& out) const override {
    out.clear();
    ZR_NetWriter w(out);
    w.Reserve(WireSize());
    Derived::Fields(w, static_cast<const Derived&>(*this));
    w.Bytes();
    return w.Ok();
  }

  bool Bytes2Value(std::span<const std::uint8_t> bytes, std::size_t startIndex) override {
    std::span<const std::uint8_t> view;
    if (!Payload(bytes, startIndex, view)) return false;
    ZR_NetReader reader(view);
    return Bytes2Value(reader);
  }

  // As Bytes2Value, read straight into the record, without the copy that keeps it whole on a
  // failure: on a failure it holds a mix of old and new values. On success every field holds
  // the payload's value and the lists keep their room.
  bool ReadInPlace(std::span<const std::uint8_t> bytes, std::size_t startIndex) {
    std::span<const std::uint8_t> view;
    if (!Payload(bytes, startIndex, view)) return false;
    ZR_NetReader reader(view);
    Derived::Fields(reader, static_cast<Derived&>(*this));
    return reader.Ok();
  }

  // Reads the fields from a shared reader at its position (nested records). On failure the record
  // keeps its previous values.
  bool Bytes2Value(ZR_NetReader& reader) {
    Derived parsed = static_cast<const Derived&>(*this);
    Derived::Fields(reader, parsed);
    if (!reader.Ok()) return false;
    static_cast<Derived&>(*this) = std::move(parsed);
    return true;
  }

  bool WriteEditedBytes(const ZR_NetIntegerEdit& edit, ZR_NetBytes& out) const override {
    Derived copy = static_cast<const Derived&>(*this);
    EditIntegers(edit, copy);
    return copy.WriteBytes(out);
  }

  // Rewrites the integer fields of a record of this type through edit.
  static void EditIntegers(const ZR_NetIntegerEdit& edit, Derived& record) {
    ZR_NetIntegerEditor editor(edit, typeid(Derived).name());
    Derived::Fields(editor, record);
  }

  // Length of the fixed part on the wire.
  static std::size_t WireSize() { return ZR_NetWireSize<Derived>(); }

 private:
  // The bytes a read looks at: from startIndex, cut to the window for a windowed record;
  // false when they are too few.
  static bool Payload(std::span<const std::uint8_t> bytes, std::size_t startIndex,
                      std::span<const std::uint8_t>& view) {
    if (startIndex > bytes.size()) return false;
    view = bytes.subspan(startIndex);
    if constexpr (ReadsInWindow()) {
      if (view.size() < static_cast<std::size_t>(Derived::CMD_LENGTH)) return false;
      view = view.first(static_cast<std::size_t>(Derived::CMD_LENGTH));
    }
    return true;
  }
  static constexpr bool ReadsInWindow() {
    if constexpr (requires { Derived::READ_IN_WINDOW; }) {
      return Derived::READ_IN_WINDOW;
    } else {
      return false;
    }
  }
};

// Reads a received record and hands it to fn; false (fn not called) when the payload does not
// read. A record type that declares `static constexpr bool KEEP_DECODED = true` (one that
// arrives often and carries a list) is read into one record kept for the next messages, so
// that its list keeps its room; a message handed over while that record is in use (from inside
// fn) is read into a fresh one. Main thread only.
template <class T, class Fn>
bool ZR_NetDecode(std::span<const std::uint8_t> data, Fn&& fn) {
  if constexpr (requires { T::KEEP_DECODED; }) {
    static T kept;
    static bool busy = false;
    if (!busy) {
      if (!kept.ReadInPlace(data, 0)) return false;
      busy = true;
      fn(static_cast<const T&>(kept));
      busy = false;
      return true;
    }
  }
  T cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  fn(static_cast<const T&>(cmd));
  return true;
}
