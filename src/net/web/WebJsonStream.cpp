/*
 * Checks a JSON text in one pass and records its values as a flat list of nodes in text order,
 * without building a tree. A node keeps positions in the text and the index just past everything
 * inside it, so whole subtrees can be stepped over. Scan must succeed before anything else is
 * used, and the text must stay in place until the reads are done, because the document holds only
 * a view of it. Lookups and text reads then work on the raw bytes and decode escapes only where
 * the scan flagged them. A lease lends out one document per thread, so its buffers are reused from
 * read to read.
 */
#include "net/web/WebJsonStream.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/AsciiCase.h"
#include "engine/TextEncoding.h"

namespace webstream {
namespace {

// Open arrays and objects: NestsTooDeep lets no more than 65 through.
constexpr std::size_t MAX_OPEN = 72;
// Room kept for the next read; a larger text's room is given back after it.
constexpr std::size_t KEEP_NODES = std::size_t{1} << 16;
constexpr std::size_t KEEP_TEXT = std::size_t{1} << 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at s[at..at+4); -1 when there are not four.
int CodePoint(std::string_view s, std::size_t at) {
  if (at + 4 > s.size()) return -1;
  int cp = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int h = HexValue(s[at + k]);
    if (h < 0) return -1;
    cp = cp * 16 + h;
  }
  return cp;
}


// Decodes the inside of a checked text.
void Decode(std::string_view s, std::string& out) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '\\') {
      // Copies the whole stretch up to the next backslash at once.
      std::size_t j = s.find('\\', i);
      if (j == std::string_view::npos) j = s.size();
      out.append(s.data() + i, j - i);
      i = j;
      continue;
    }
    const char e = s[i + 1];
    i += 2;
    switch (e) {
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'u': {
        unsigned cp = static_cast<unsigned>(CodePoint(s, i));
        i += 4;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          const unsigned low = static_cast<unsigned>(CodePoint(s, i + 2));
          i += 6;
          cp = (cp << 10) + low - 0x35FDC00u;
        }
        engine::TextEncoding::AppendUtf8(out, static_cast<char32_t>(cp));
        break;
      }
      default:  // '"', '\\', '/'
        out.push_back(e);
        break;
    }
  }
}

char DecimalPoint() {
  const std::lconv* loc = std::localeconv();
  return (loc == nullptr || loc->decimal_point == nullptr) ? '.' : *loc->decimal_point;
}

thread_local Document tDocument;
// True while a lease on this thread holds tDocument.
thread_local bool tBusy = false;

}  // namespace

// Checks a text without decoding it. On entry i is at the opening quote, on success just past the
// closing one; escaped tells whether there was any backslash. After a failure i is left somewhere
// inside.
bool Document::ScanString(std::size_t& i, bool& escaped) const {
  const std::string_view t = mText;
  const std::size_t n = t.size();
  escaped = false;
  ++i;  // the opening quote
  // Whether the byte k places after i exists and lies in lo..hi, so a sequence cut off by the end
  // of the text fails.
  auto in = [&](std::size_t k, unsigned lo, unsigned hi) {
    if (i + k >= n) return false;
    const unsigned b = static_cast<unsigned char>(t[i + k]);
    return b >= lo && b <= hi;
  };
  while (true) {
    if (i >= n) return false;
    const unsigned c = static_cast<unsigned char>(t[i]);
    if (c == '"') {
      ++i;
      return true;
    }
    if (c == '\\') {
      escaped = true;
      if (i + 1 >= n) return false;
      switch (t[i + 1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          i += 2;
          continue;
        case 'u': {
          const int high = CodePoint(t, i + 2);
          if (high < 0) return false;
          i += 6;
          if (high >= 0xD800 && high <= 0xDBFF) {
            // A leading surrogate takes a trailing one right after it.
            if (i + 1 >= n || t[i] != '\\' || t[i + 1] != 'u') return false;
            const int low = CodePoint(t, i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            i += 6;
          } else if (high >= 0xDC00 && high <= 0xDFFF) {
            // A trailing surrogate with no leading one before it.
            return false;
          }
          continue;
        }
        default:
          return false;
      }
    }
    if (c < 0x20) return false;  // control characters are escaped
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing beyond U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      if (!in(1, 0x80, 0xBF)) return false;
      i += 2;
    } else if (c == 0xE0) {
      if (!in(1, 0xA0, 0xBF) || !in(2, 0x80, 0xBF)) return false;
      i += 3;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
      if (!in(1, 0x80, 0xBF) || !in(2, 0x80, 0xBF)) return false;
      i += 3;
    } else if (c == 0xED) {
      // Stopping at 0x9F keeps surrogates out: U+D800 would be ED A0 80.
      if (!in(1, 0x80, 0x9F) || !in(2, 0x80, 0xBF)) return false;
      i += 3;
    } else if (c == 0xF0) {
      if (!in(1, 0x90, 0xBF) || !in(2, 0x80, 0xBF) || !in(3, 0x80, 0xBF)) return false;
      i += 4;
    } else if (c >= 0xF1 && c <= 0xF3) {
      if (!in(1, 0x80, 0xBF) || !in(2, 0x80, 0xBF) || !in(3, 0x80, 0xBF)) return false;
      i += 4;
    } else if (c == 0xF4) {
      if (!in(1, 0x80, 0x8F) || !in(2, 0x80, 0xBF) || !in(3, 0x80, 0xBF)) return false;
      i += 4;
    } else {
      // Stray continuation bytes, C0, C1 and everything from F5 up end here.
      return false;
    }
  }
}

// Reads a number that starts at i with a minus or a digit, and leaves i just past it. What follows
// the number is left for Scan to judge.
bool Document::ScanNumber(std::size_t& i, Node& node) {
  const std::string_view t = mText;
  const std::size_t n = t.size();
  const std::size_t start = i;
  const bool negative = t[i] == '-';
  if (negative) ++i;
  // A leading zero stands alone: of 012 only the 0 is taken, and Scan then refuses the 1 because
  // it is no separator.
  if (i < n && t[i] == '0') {
    ++i;
  } else if (i < n && t[i] >= '1' && t[i] <= '9') {
    while (i < n && IsDigit(t[i])) ++i;
  } else {
    return false;
  }
  bool isFloat = false;
  if (i < n && t[i] == '.') {
    ++i;
    if (i >= n || !IsDigit(t[i])) return false;
    while (i < n && IsDigit(t[i])) ++i;
    isFloat = true;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= n || !IsDigit(t[i])) return false;
    while (i < n && IsDigit(t[i])) ++i;
    isFloat = true;
  }
  node.end = i;
  const char* b = t.data() + start;
  const char* e = t.data() + i;
  // An integer is unsigned, or signed with a minus; one that does not fit 64 bits is read as
  // a floating number.
  if (!isFloat && !negative) {
    // 18446744073709551615 still fits; one more makes from_chars report a range error, and the
    // number falls through to the floating read below.
    std::uint64_t u = 0;
    auto r = std::from_chars(b, e, u);
    if (r.ec == std::errc() && r.ptr == e) {
      node.kind = Kind::Unsigned;
      node.unsignedValue = u;
      return true;
    }
  } else if (!isFloat) {
    // -0 becomes the integer 0 here, while -0.0 goes on to the floating read and keeps its sign.
    std::int64_t s = 0;
    auto r = std::from_chars(b, e, s);
    if (r.ec == std::errc() && r.ptr == e) {
      node.kind = Kind::Integer;
      node.integerValue = s;
      return true;
    }
  }
  // Floating numbers as the C library reads them (rounding and underflow alike); one too
  // large for a double is refused.
  mNumber.assign(b, e);
  // strtod expects the decimal point of the current C locale. Where that is a comma, 1.5 would
  // otherwise stop at the point and read as 1.
  const char point = DecimalPoint();
  if (point != '.') std::replace(mNumber.begin(), mNumber.end(), '.', point);
  const double d = std::strtod(mNumber.c_str(), nullptr);
  // 1e400 overflows to infinity and fails; a number too small, such as 1e-400, is accepted as
  // whatever strtod gives.
  if (!std::isfinite(d)) return false;
  node.kind = Kind::Float;
  node.floatValue = d;
  return true;
}

// On success node 0 is the root. On failure the list may hold nodes of the part already read, so
// it must not be used. An empty text fails, as it has no value.
bool Document::Scan(std::string_view text) {
  mText = text;
  mNodes.clear();
  if (NestsTooDeep(text)) return false;
  const std::string_view t = text;
  const std::size_t n = t.size();
  std::size_t i = 0;
  // A byte order mark at the start, whole.
  if (n > 0 && static_cast<unsigned char>(t[0]) == 0xEF) {
    if (n < 3 || static_cast<unsigned char>(t[1]) != 0xBB || static_cast<unsigned char>(t[2]) != 0xBF) return false;
    i = 3;
  }
  // The next character after white space; -1 at the end, which a zero byte also marks.
  auto next = [&]() -> int {
    while (i < n && IsSpace(t[i])) ++i;
    if (i >= n || t[i] == '\0') return -1;
    return static_cast<unsigned char>(t[i]);
  };
  // Indices of the open containers, innermost last. Pointers would dangle when mNodes grows.
  std::uint32_t open[MAX_OPEN];
  std::size_t depth = 0;
  // A key is read before its value's node exists, so it waits in these variables until the next
  // node takes it.
  bool haveKey = false;
  std::size_t keyBegin = 0;
  std::size_t keyEnd = 0;
  bool keyEscaped = false;
  // A member's key and its colon, from the opening quote.
  auto scanKey = [&]() {
    // The key's range leaves out both quotes.
    keyBegin = i + 1;
    if (!ScanString(i, keyEscaped)) return false;
    keyEnd = i - 1;
    if (next() != ':') return false;
    ++i;
    haveKey = true;
    return true;
  };
  auto literal = [&](std::string_view word) {
    // Only the word itself is compared; truex passes here and fails at the separator check after
    // the value.
    if (t.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
  };

  for (;;) {
    // A value.
    const int c = next();
    // Keeps index and next within 32 bits.
    if (mNodes.size() >= std::numeric_limits<std::uint32_t>::max() - 1) return false;
    const auto index = static_cast<std::uint32_t>(mNodes.size());
    Node& node = mNodes.emplace_back();
    node.begin = i;
    // Final for plain values and empty containers; a container with entries gets its real value
    // when it closes.
    node.next = index + 1;
    if (haveKey) {
      node.keyBegin = keyBegin;
      node.keyEnd = keyEnd;
      node.keyEscaped = keyEscaped;
      haveKey = false;
    }
    // Counts every entry, so a key that appears twice counts twice.
    if (depth > 0) ++mNodes[open[depth - 1]].count;
    bool opened = false;
    switch (c) {
      case '{':
      case '[': {
        node.kind = c == '{' ? Kind::Object : Kind::Array;
        if (depth == MAX_OPEN) return false;
        open[depth++] = index;
        ++i;
        const int d = next();
        if (d == (c == '{' ? '}' : ']')) {
          ++i;
          node.end = i;
          --depth;
        } else if (c == '{') {
          // An object's first key is read here, later ones after their comma.
          if (d != '"' || !scanKey()) return false;
          opened = true;
        } else {
          opened = true;
        }
        break;
      }
      case '"': {
        bool escaped = false;
        if (!ScanString(i, escaped)) return false;
        node.kind = Kind::String;
        node.escaped = escaped;
        node.end = i;
        break;
      }
      case 't':
        if (!literal("true")) return false;
        node.kind = Kind::True;
        node.end = i;
        break;
      case 'f':
        if (!literal("false")) return false;
        node.kind = Kind::False;
        node.end = i;
        break;
      case 'n':
        if (!literal("null")) return false;
        node.kind = Kind::Null;
        node.end = i;
        break;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        if (!ScanNumber(i, node)) return false;
        break;
      default:
        return false;
    }
    // The container's first entry comes next, so the closing loop must wait.
    if (opened) continue;
    // After a value: a separator, or the ends of the containers it closes.
    for (;;) {
      // After the root only white space may follow.
      if (depth == 0) return next() == -1;
      Node& top = mNodes[open[depth - 1]];
      const int d = next();
      if (d == ',') {
        ++i;
        // This refuses a trailing comma in an object; in an array the value read that follows
        // fails on the bracket.
        if (top.kind == Kind::Object && (next() != '"' || !scanKey())) return false;
        break;
      }
      if (d != (top.kind == Kind::Object ? '}' : ']')) return false;
      ++i;
      top.end = i;
      // Everything added since the container opened lies inside it. For {"a":[1,2]} the nodes are
      // object 0, array 1 and numbers 2 and 3; both containers get next 4.
      top.next = static_cast<std::uint32_t>(mNodes.size());
      --depth;
    }
  }
}

// The result points into the text or, for a key with escapes, into scratch, so it holds only until
// scratch is used again.
std::string_view Document::KeyText(const Node& member, std::string& scratch) const {
  const std::string_view raw = mText.substr(member.keyBegin, member.keyEnd - member.keyBegin);
  if (!member.keyEscaped) return raw;
  scratch.clear();
  Decode(raw, scratch);
  return scratch;
}

bool Document::SameKey(const Node& a, const Node& b) {
  if (!a.keyEscaped && !b.keyEscaped)
    return mText.substr(a.keyBegin, a.keyEnd - a.keyBegin) == mText.substr(b.keyBegin, b.keyEnd - b.keyBegin);
  return KeyText(a, mKeyA) == KeyText(b, mKeyB);
}

// An exact match anywhere beats one that differs in letter case. Otherwise the first such key in
// the text is chosen, with the value of its last repetition: looking up id in
// {"ID":1,"Id":2,"ID":3} gives 3.
const Node* Document::Find(const Node& object, std::string_view key) {
  const Node* end = After(object);
  const Node* exact = nullptr;
  for (const Node* m = First(object); m != end; m = After(*m))
    if (KeyText(*m, mKeyA) == key) exact = m;  // the last of the same key holds the value
  if (exact) return exact;
  for (const Node* m = First(object); m != end; m = After(*m))
    if (engine::EqualsIgnoreCase(KeyText(*m, mKeyA), key)) return &LastOfKey(*m, end);
  return nullptr;
}

// The member must belong to this object, since the walk ends only on reaching it. Each call starts
// from the first member.
bool Document::KeyCameBefore(const Node& object, const Node& member) {
  for (const Node* m = First(object); m != &member; m = After(*m))
    if (SameKey(*m, member)) return true;
  return false;
}

// Compares keys exactly, letter case included; end is the node after the object.
const Node& Document::LastOfKey(const Node& member, const Node* end) {
  const Node* last = &member;
  for (const Node* m = After(member); m != end; m = After(*m))
    if (SameKey(*m, member)) last = m;
  return *last;
}

// For String nodes only, whose range includes the quotes: with begin 5 and end 9 the body is the 2
// bytes from 6. Replaces what out held.
void Document::ReadText(const Node& value, std::string& out) const {
  const std::string_view body = mText.substr(value.begin + 1, value.end - value.begin - 2);
  if (!value.escaped) {
    out.assign(body.data(), body.size());
    return;
  }
  out.clear();
  Decode(body, out);
}

void Document::Trim() {
  // The nodes' positions mean nothing once the view is dropped, so this comes after the last read.
  mText = {};
  // Swapping with an empty vector frees the memory, which clear would keep. The limit counts
  // nodes, not bytes.
  if (mNodes.capacity() > KEEP_NODES) std::vector<Node>().swap(mNodes);
  if (mMapKeys.capacity() > KEEP_NODES) std::vector<std::uint64_t>().swap(mMapKeys);
  for (std::string* s : {&mKeyA, &mKeyB, &mNumber})
    if (s->capacity() > KEEP_TEXT) std::string().swap(*s);
}

// A lease taken while another is held on the same thread gets a document of its own, so the outer
// read keeps its nodes.
DocumentLease::DocumentLease() {
  if (!tBusy) {
    tBusy = true;
    mDoc = &tDocument;
  } else {
    mOwn = std::make_unique<Document>();
    mDoc = mOwn.get();
  }
}

DocumentLease::~DocumentLease() {
  // Only the lease on the thread's document trims and frees it for the next; an own document goes
  // with its lease. Since tBusy is per thread, a lease must end on the thread that took it.
  if (!mOwn) {
    mDoc->Trim();
    tBusy = false;
  }
}

}  // namespace webstream
