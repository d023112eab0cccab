#pragma once
// Reading records straight from JSON text, without building a JSON tree.
//
// One scan checks the whole text as the JSON parser does (the same texts are refused: bad
// UTF-8 or control characters in texts, bad escapes and surrogate pairs, the number grammar,
// the byte order mark, anything after the value but white space, the nesting limit) and notes
// every value in a flat list kept between calls: where it stands in the text, its kind, its
// number, an object member's key, and where the values inside it end. The record's Fields
// list is then walked twice over that list: first to check that every member fits (so that a
// failure leaves the record as it was), then to fill it. The rules are those of WebJsonReader
// and give exactly its results: a key appearing twice counts once, at its first place, with
// the value it had last (as the parser keeps objects); numbers are unsigned, signed or floating
// as the parser sorts them (an integer too big for 64 bits is a floating number).
//
// Reading into a record that is kept between replies reuses what it has: a text is assigned
// into the member's own string, a list is resized in place and its entries read where they
// stand, a dictionary keeps the entries whose keys come again, and a shared entry that nobody
// else holds is read in place. Members absent from the text go back to the record type's
// defaults (those of one default record of the type, made at its first read). Members of
// type WebJson are still built as JSON values.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/web/WebJson.h"

namespace webstream {

// Whether the text nests deeper than the reader accepts (the same check as WebParseJson's).
bool NestsTooDeep(std::string_view text);

enum class Kind : std::uint8_t { Null, False, True, Unsigned, Integer, Float, String, Array, Object };

struct Node {
  std::size_t begin = 0;  // the value's first character
  std::size_t end = 0;    // one past its last (a text's quotes included)
  std::size_t keyBegin = 0;  // an object member's key, inside its quotes
  std::size_t keyEnd = 0;
  std::uint32_t next = 0;   // the node after this value and everything inside it
  std::uint32_t count = 0;  // arrays and objects: their entries
  Kind kind = Kind::Null;
  bool escaped = false;     // a text with escapes
  bool keyEscaped = false;  // a key with escapes
  std::uint64_t unsignedValue = 0;
  std::int64_t integerValue = 0;
  double floatValue = 0;
};

// The scanned text and the scratch room kept between calls.
class Document {
 public:
  // False when the JSON parser would refuse the text.
  bool Scan(std::string_view text);

  const Node& Root() const { return mNodes.front(); }
  // The entries of an array or object: the first, and the one after an entry.
  const Node* First(const Node& container) const { return &container + 1; }
  const Node* After(const Node& entry) const { return mNodes.data() + entry.next; }
  // The member of an object named key: exactly, else the first differing only in letter case.
  const Node* Find(const Node& object, std::string_view key);
  // Whether an object member's key appeared before it in the same object, and the member
  // carrying the key's last value (the one the parser keeps).
  bool KeyCameBefore(const Node& object, const Node& member);
  const Node& LastOfKey(const Node& member, const Node* end);
  // An object member's key, decoded (valid until the next key is read).
  std::string_view Key(const Node& member) { return KeyText(member, mKeyA); }
  // A text value, decoded into out (its room reused).
  void ReadText(const Node& value, std::string& out) const;
  // A value's own text, for members kept as JSON values.
  std::string_view Span(const Node& value) const { return mText.substr(value.begin, value.end - value.begin); }
  // Room for the keys a dictionary read: a stack shared by nested dictionaries.
  std::vector<std::uint64_t>& MapKeys() { return mMapKeys; }
  // Gives back room a very large text took.
  void Trim();

 private:
  std::string_view KeyText(const Node& member, std::string& scratch) const;
  bool SameKey(const Node& a, const Node& b);
  bool ScanString(std::size_t& i, bool& escaped) const;
  bool ScanNumber(std::size_t& i, Node& node);

  std::string_view mText;
  std::vector<Node> mNodes;
  std::string mKeyA;
  std::string mKeyB;
  std::string mNumber;
  std::vector<std::uint64_t> mMapKeys;
};

// The calling thread's document for the length of one read (a fresh one when a read runs
// inside another on the same thread).
class DocumentLease {
 public:
  DocumentLease();
  ~DocumentLease();
  DocumentLease(const DocumentLease&) = delete;
  DocumentLease& operator=(const DocumentLease&) = delete;
  Document& operator*() { return *mDoc; }
  Document* operator->() { return mDoc; }

 private:
  Document* mDoc;
  std::unique_ptr<Document> mOwn;
};

// A value-initialised object of the type, made once: what a fresh list entry, dictionary
// entry or optional value starts from.
template <class T>
const T& DefaultOf() {
  static const T value{};
  return value;
}

template <class T>
bool IntegerOf(const Node& n, T* out) {
  switch (n.kind) {
    case Kind::Unsigned:
      if (n.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      if (out) *out = static_cast<T>(n.unsignedValue);
      return true;
    case Kind::Integer: {
      const std::int64_t s = n.integerValue;
      if constexpr (std::is_unsigned_v<T>) {
        if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) return false;
      } else {
        if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) return false;
      }
      if (out) *out = static_cast<T>(s);
      return true;
    }
    case Kind::Float: {
      // 3.0 is read as 3; a fraction or a value out of range is not an integer.
      const double d = n.floatValue;
      if (!std::isfinite(d) || std::trunc(d) != d) return false;
      if (d < static_cast<double>(std::numeric_limits<T>::min()) || d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
        return false;
      if (out) *out = static_cast<T>(d);
      return true;
    }
    default:
      return false;
  }
}

template <class T>
bool FloatOf(const Node& n, T* out) {
  double d = 0;
  switch (n.kind) {
    case Kind::Unsigned:
      d = static_cast<double>(n.unsignedValue);
      break;
    case Kind::Integer:
      d = static_cast<double>(n.integerValue);
      break;
    case Kind::Float:
      d = n.floatValue;
      break;
    default:
      return false;
  }
  // A number beyond the member's range has no value there (converting it is undefined).
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  if (out) *out = static_cast<T>(d);
  return true;
}

// A dictionary key: the whole text is the number.
template <class K>
bool MapKeyOf(std::string_view key, K& k) {
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, k);
  return ec == std::errc() && ptr == end && !key.empty();
}

template <class T>
bool CheckValue(Document& doc, const Node& n, const T& obj);

// Checks that a record's members fit, without touching it.
class Checker {
 public:
  Checker(Document& doc, const Node& object) : mDoc(doc), mObject(object), mOk(object.kind == Kind::Object) {}

  template <class T>
  Checker& Field(const char* key, const T& v) {
    if (!mOk) return *this;
    if (const Node* n = mDoc.Find(mObject, key)) {
      if (n->kind != Kind::Null && !CheckValue(mDoc, *n, v)) mOk = false;
    }
    return *this;
  }
  bool Ok() const { return mOk; }

 private:
  Document& mDoc;
  const Node& mObject;
  bool mOk;
};

template <class T>
bool CheckValue(Document& doc, const Node& n, [[maybe_unused]] const T& obj) {
  if constexpr (std::is_same_v<T, WebJson>) {
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    return n.kind == Kind::True || n.kind == Kind::False;
  } else if constexpr (std::is_enum_v<T>) {
    return IntegerOf<std::underlying_type_t<T>>(n, nullptr);
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerOf<T>(n, nullptr);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatOf<T>(n, nullptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return n.kind == Kind::String;
  } else if constexpr (WebIsOptional<T>::value) {
    using V = typename T::value_type;
    return CheckValue<V>(doc, n, obj ? *obj : DefaultOf<V>());
  } else if constexpr (WebIsShared<T>::value) {
    using V = typename T::element_type;
    return CheckValue<V>(doc, n, DefaultOf<V>());
  } else if constexpr (WebIsVector<T>::value || WebIsArray<T>::value) {
    using V = typename T::value_type;
    if (n.kind != Kind::Array) return false;
    std::size_t limit = n.count;
    if constexpr (WebIsArray<T>::value) limit = std::min<std::size_t>(limit, std::tuple_size_v<T>);
    const Node* e = doc.First(n);
    for (std::size_t i = 0; i < limit; ++i, e = doc.After(*e))
      if (e->kind != Kind::Null && !CheckValue<V>(doc, *e, DefaultOf<V>())) return false;
    return true;
  } else if constexpr (WebIsMap<T>::value) {
    static_assert(std::is_integral_v<typename T::key_type>, "dictionary keys are integers");
    using V = typename T::mapped_type;
    if (n.kind != Kind::Object) return false;
    const Node* end = doc.After(n);
    for (const Node* m = doc.First(n); m != end; m = doc.After(*m)) {
      if (doc.KeyCameBefore(n, *m)) continue;
      typename T::key_type k{};
      if (!MapKeyOf(doc.Key(*m), k)) return false;
      const Node& value = doc.LastOfKey(*m, end);
      if (value.kind != Kind::Null && !CheckValue<V>(doc, value, DefaultOf<V>())) return false;
    }
    return true;
  } else {
    static_assert(IsWebRecord<T>, "not a web record type");
    Checker c(doc, n);
    T::Fields(c, obj);
    return c.Ok();
  }
}

template <class T>
void FillValue(Document& doc, const Node& n, T& v, const T* def);

// Fills a checked record. Members absent from the text take their defaults from `defaults`
// (the same place in a default record), or stay as they are when there are none (a record
// made for this read).
class Filler {
 public:
  Filler(Document& doc, const Node& object, const void* record, std::size_t size, const void* defaults)
      : mDoc(doc), mObject(object), mRecord(static_cast<const char*>(record)), mSize(size),
        mDefaults(static_cast<const char*>(defaults)) {}

  template <class T>
  Filler& Field(const char* key, T& v) {
    const T* def = nullptr;
    if (mDefaults) {
      const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const char*>(&v) - mRecord);
      assert(at + sizeof(T) <= mSize);
      (void)mSize;
      def = reinterpret_cast<const T*>(mDefaults + at);
    }
    Member(mDoc, mDoc.Find(mObject, key), v, def);
    return *this;
  }
  bool Ok() const { return true; }

  template <class T>
  static void Member(Document& doc, const Node* n, T& v, const T* def) {
    if (!n) {
      if (def) v = *def;
      return;
    }
    if (n->kind == Kind::Null) {
      if (!WebClearForNull(v) && def) v = *def;
      return;
    }
    FillValue(doc, *n, v, def);
  }

 private:
  Document& mDoc;
  const Node& mObject;
  const char* mRecord;
  std::size_t mSize;
  const char* mDefaults;
};

template <class T>
void FillValue(Document& doc, const Node& n, T& v, [[maybe_unused]] const T* def) {
  if constexpr (std::is_same_v<T, WebJson>) {
    const std::string_view span = doc.Span(n);
    v = WebJson::parse(span.begin(), span.end(), nullptr, /*allow_exceptions=*/false);
  } else if constexpr (std::is_same_v<T, bool>) {
    v = n.kind == Kind::True;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> u{};
    IntegerOf(n, &u);
    v = static_cast<T>(u);
  } else if constexpr (std::is_integral_v<T>) {
    IntegerOf(n, &v);
  } else if constexpr (std::is_floating_point_v<T>) {
    FloatOf(n, &v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    doc.ReadText(n, v);
  } else if constexpr (WebIsOptional<T>::value) {
    using V = typename T::value_type;
    if (!v) v.emplace();
    FillValue<V>(doc, n, *v, &DefaultOf<V>());
  } else if constexpr (WebIsShared<T>::value) {
    using V = typename T::element_type;
    // An entry someone else holds is theirs: a new one takes its place.
    if (!v || v.use_count() != 1) v = std::make_shared<V>();
    FillValue<V>(doc, n, *v, &DefaultOf<V>());
  } else if constexpr (WebIsVector<T>::value || WebIsArray<T>::value) {
    using V = typename T::value_type;
    std::size_t size = n.count;
    if constexpr (WebIsVector<T>::value) {
      v.resize(n.count);
    } else {
      size = std::tuple_size_v<T>;
    }
    const Node* e = doc.First(n);
    for (std::size_t i = 0; i < size; ++i) {
      if (i >= n.count || e->kind == Kind::Null) {
        v[i] = DefaultOf<V>();
      } else if constexpr (std::is_same_v<V, bool>) {
        bool b = false;
        FillValue<bool>(doc, *e, b, nullptr);
        v[i] = b;
      } else {
        FillValue<V>(doc, *e, v[i], &DefaultOf<V>());
      }
      if (i < n.count) e = doc.After(*e);
    }
  } else if constexpr (WebIsMap<T>::value) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    std::vector<std::uint64_t>& seen = doc.MapKeys();
    const std::size_t base = seen.size();
    const Node* end = doc.After(n);
    for (const Node* m = doc.First(n); m != end; m = doc.After(*m)) {
      if (doc.KeyCameBefore(n, *m)) continue;
      K k{};
      MapKeyOf(doc.Key(*m), k);
      const Node& value = doc.LastOfKey(*m, end);
      V& item = v.try_emplace(k).first->second;
      if (value.kind == Kind::Null)
        item = DefaultOf<V>();
      else
        FillValue<V>(doc, value, item, &DefaultOf<V>());
      // An entry that carries its own key (MapKey) takes the one it is filed under.
      if constexpr (requires { item.MapKey() = k; }) item.MapKey() = k;
      seen.push_back(static_cast<std::uint64_t>(k));
    }
    // Entries whose keys did not come again go.
    std::sort(seen.begin() + static_cast<std::ptrdiff_t>(base), seen.end());
    for (auto it = v.begin(); it != v.end();) {
      if (std::binary_search(seen.begin() + static_cast<std::ptrdiff_t>(base), seen.end(),
                             static_cast<std::uint64_t>(it->first)))
        ++it;
      else
        it = v.erase(it);
    }
    seen.resize(base);
  } else {
    static_assert(IsWebRecord<T>, "not a web record type");
    Filler f(doc, n, &v, sizeof(T), def);
    T::Fields(f, v);
  }
}

// Checks and then fills a record from text; defaults as for Filler.
template <class T>
bool Read(std::string_view text, T& record, const T* defaults) {
  static_assert(IsWebRecord<T>, "not a web record type");
  DocumentLease doc;
  if (!doc->Scan(text)) return false;
  const Node& root = doc->Root();
  if (!CheckValue<T>(*doc, root, std::as_const(record))) return false;
  FillValue<T>(*doc, root, record, defaults);
  return true;
}

}  // namespace webstream

// Reads JSON text into a record the caller keeps. On success the record is what WebParse<T>
// gives for the text (members the text lacks are back at the type's defaults); lists,
// dictionaries and texts reuse the room they have, so reading a reply of the same shape again
// takes no new memory. On failure the record is left as it was.
template <class T>
bool WebParseInto(std::string_view text, T& record) {
  return webstream::Read<T>(text, record, &webstream::DefaultOf<T>());
}

// Parses a record from JSON text over a freshly constructed record; nullopt when the text is
// not JSON, not an object, or does not fit the record.
template <class T>
std::optional<T> WebParse(std::string_view text) {
  std::optional<T> record(std::in_place);
  if (!webstream::Read<T>(text, *record, nullptr)) return std::nullopt;
  return record;
}

// WebParse by way of a JSON tree (WebParseJson and WebFromJson): the same results, kept to
// check the reader above against.
template <class T>
std::optional<T> WebParseTree(std::string_view text) {
  std::optional<WebJson> json = WebParseJson(text);
  if (!json) return std::nullopt;
  T record;
  if (!WebFromJson(*json, record)) return std::nullopt;
  return record;
}
