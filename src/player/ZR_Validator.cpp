#include "player/ZR_Validator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/TextEncoding.h"
#include "social/FriendChatManager.h"

namespace {

// --- a small regular-expression matcher over UTF-16 code units ---
//
// Enough for the validators' patterns: ^ $ . [...] [^...] with ranges, \d \D, \uXXXX, \t \n
// \r and escaped punctuation, ? * + {n} {n,} {n,m} (a trailing ? for laziness is accepted:
// whether a match exists does not depend on it), (...) and (?:...) groups, and |. It answers
// only whether the whole pattern matches somewhere; the validators' patterns are anchored.

struct Range {
  char16_t lo, hi;
};

struct Atom {
  enum class Kind { Set, Start, End, Group };
  Kind kind = Kind::Set;
  std::vector<Range> ranges;
  bool negated = false;
  std::size_t group = 0;
};

struct Term {
  Atom atom;
  std::size_t min = 1;
  std::size_t max = 1;  // kUnbounded: no upper bound
};

constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kMaxNesting = 32;

using Sequence = std::vector<Term>;
using Alternation = std::vector<Sequence>;

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

class Pattern {
 public:
  // Nothing when the text is not a pattern this matcher reads.
  static std::optional<Pattern> Parse(std::u16string_view text) {
    Pattern p;
    p.mText = text;
    p.mGroups.emplace_back();
    if (!p.ParseAlternation(0, 0) || p.mPos != text.size()) return std::nullopt;
    return p;
  }

  bool Matches(std::u16string_view input, bool ignoreCase) const {
    mInput = input;
    mIgnoreCase = ignoreCase;
    for (std::size_t start = 0; start <= input.size(); ++start)
      if (MatchAlternation(0, start, [](std::size_t) { return true; })) return true;
    return false;
  }

 private:
  using Next = std::function<bool(std::size_t)>;

  // --- parsing ---
  bool AtEnd() const { return mPos >= mText.size(); }
  char16_t Peek() const { return mText[mPos]; }

  bool ParseAlternation(std::size_t group, std::size_t depth) {
    if (depth > kMaxNesting) return false;
    for (;;) {
      Sequence seq;
      if (!ParseSequence(seq, depth)) return false;
      mGroups[group].push_back(std::move(seq));
      if (AtEnd() || Peek() != u'|') return true;
      ++mPos;
    }
  }

  bool ParseSequence(Sequence& seq, std::size_t depth) {
    while (!AtEnd() && Peek() != u'|' && Peek() != u')') {
      Term term;
      if (!ParseAtom(term.atom, depth) || !ParseQuantifier(term)) return false;
      seq.push_back(std::move(term));
    }
    return true;
  }

  bool ParseAtom(Atom& atom, std::size_t depth) {
    char16_t c = mText[mPos++];
    switch (c) {
      case u'^':
        atom.kind = Atom::Kind::Start;
        return true;
      case u'$':
        atom.kind = Atom::Kind::End;
        return true;
      case u'.':
        atom.ranges = {{u'\n', u'\n'}};
        atom.negated = true;
        return true;
      case u'(': {
        if (mText.substr(mPos, 2) == u"?:") mPos += 2;
        atom.kind = Atom::Kind::Group;
        atom.group = mGroups.size();
        mGroups.emplace_back();
        if (!ParseAlternation(atom.group, depth + 1) || AtEnd() || Peek() != u')') return false;
        ++mPos;
        return true;
      }
      case u'[':
        return ParseClass(atom);
      case u'\\':
        return ParseEscape(atom.ranges, atom.negated);
      case u'*':
      case u'+':
      case u'?':
        return false;  // a quantifier with nothing before it
      case u'{':
        if (QuantifierAhead()) return false;
        [[fallthrough]];
      default:
        atom.ranges = {{c, c}};
        return true;
    }
  }

  // After a backslash: one unit or a class escape into ranges.
  bool ParseEscape(std::vector<Range>& ranges, bool& negated) {
    if (AtEnd()) return false;
    char16_t c = mText[mPos++];
    switch (c) {
      case u'd':
      case u'D':
        ranges.push_back({u'0', u'9'});
        negated = c == u'D';
        return true;
      default: {
        std::optional<char16_t> unit = EscapedUnit(c);
        if (!unit) return false;
        ranges.push_back({*unit, *unit});
        return true;
      }
    }
  }

  // The unit of a single-unit escape whose letter c has been read.
  std::optional<char16_t> EscapedUnit(char16_t c) {
    switch (c) {
      case u't':
        return u'\t';
      case u'n':
        return u'\n';
      case u'r':
        return u'\r';
      case u'u': {
        if (mPos + 4 > mText.size()) return std::nullopt;
        int value = 0;
        for (int k = 0; k < 4; ++k) {
          int d = HexDigit(mText[mPos + k]);
          if (d < 0) return std::nullopt;
          value = value * 16 + d;
        }
        mPos += 4;
        return static_cast<char16_t>(value);
      }
      default:
        if (IsAsciiAlnum(c)) return std::nullopt;  // an escape this matcher does not know
        return c;
    }
  }

  bool ParseClass(Atom& atom) {
    if (!AtEnd() && Peek() == u'^') {
      atom.negated = true;
      ++mPos;
    }
    bool first = true;
    for (;;) {
      if (AtEnd()) return false;
      char16_t c = mText[mPos++];
      if (c == u']' && !first) return true;
      first = false;
      char16_t lo;
      if (c == u'\\') {
        if (AtEnd()) return false;
        char16_t e = mText[mPos++];
        if (e == u'd') {
          atom.ranges.push_back({u'0', u'9'});
          continue;
        }
        std::optional<char16_t> unit = EscapedUnit(e);
        if (!unit) return false;
        lo = *unit;
      } else {
        lo = c;
      }
      // A range, unless the dash closes the class.
      if (mPos + 1 < mText.size() && mText[mPos] == u'-' && mText[mPos + 1] != u']') {
        ++mPos;
        char16_t hc = mText[mPos++];
        char16_t hi = hc;
        if (hc == u'\\') {
          if (AtEnd()) return false;
          std::optional<char16_t> unit = EscapedUnit(mText[mPos++]);
          if (!unit) return false;
          hi = *unit;
        }
        if (hi < lo) return false;
        atom.ranges.push_back({lo, hi});
      } else {
        atom.ranges.push_back({lo, lo});
      }
    }
  }

  // Reads a decimal number at mPos; nothing when there is no digit.
  std::optional<std::size_t> ParseCount() {
    std::size_t value = 0;
    std::size_t digits = 0;
    while (!AtEnd() && Peek() >= u'0' && Peek() <= u'9') {
      if (value > 100000) return std::nullopt;
      value = value * 10 + static_cast<std::size_t>(Peek() - u'0');
      ++mPos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }

  // Whether "n}", "n,}" or "n,m}" follows at mPos, the opening brace just read.
  bool QuantifierAhead() const {
    std::size_t i = mPos;
    auto digits = [&] {
      std::size_t start = i;
      while (i < mText.size() && mText[i] >= u'0' && mText[i] <= u'9') ++i;
      return i > start;
    };
    if (!digits()) return false;
    if (i < mText.size() && mText[i] == u',') {
      ++i;
      digits();
    }
    return i < mText.size() && mText[i] == u'}';
  }

  bool ParseQuantifier(Term& term) {
    if (AtEnd()) return true;
    char16_t c = Peek();
    if (c == u'*' || c == u'+' || c == u'?') {
      ++mPos;
      term.min = c == u'+' ? 1 : 0;
      term.max = c == u'?' ? 1 : kUnbounded;
    } else if (c == u'{') {
      ++mPos;
      if (!QuantifierAhead()) {
        --mPos;  // a literal brace: the next atom
        return true;
      }
      std::optional<std::size_t> lo = ParseCount();
      if (!lo) return false;
      std::optional<std::size_t> hi = lo;
      if (Peek() == u',') {
        ++mPos;
        hi = Peek() == u'}' ? std::optional<std::size_t>(kUnbounded) : ParseCount();
        if (!hi) return false;
      }
      ++mPos;  // the closing brace
      if (*hi < *lo) return false;
      term.min = *lo;
      term.max = *hi;
    } else {
      return true;
    }
    if (!AtEnd() && Peek() == u'?') ++mPos;  // lazy
    if (!AtEnd() && (Peek() == u'*' || Peek() == u'+' || Peek() == u'?')) return false;
    return true;
  }

  // --- matching ---
  bool Test(const Atom& atom, char16_t c) const {
    auto in = [&](char16_t u) {
      for (const Range& r : atom.ranges)
        if (u >= r.lo && u <= r.hi) return true;
      return false;
    };
    bool hit = in(c);
    if (!hit && mIgnoreCase) {
      if (c >= u'a' && c <= u'z')
        hit = in(static_cast<char16_t>(c - 32));
      else if (c >= u'A' && c <= u'Z')
        hit = in(static_cast<char16_t>(c + 32));
    }
    return hit != atom.negated;
  }

  bool MatchAlternation(std::size_t group, std::size_t pos, const Next& next) const {
    for (const Sequence& seq : mGroups[group])
      if (MatchSequence(seq, 0, pos, next)) return true;
    return false;
  }

  bool MatchSequence(const Sequence& seq, std::size_t index, std::size_t pos, const Next& next) const {
    if (index == seq.size()) return next(pos);
    const Term& term = seq[index];
    Next rest = [&](std::size_t p) { return MatchSequence(seq, index + 1, p, next); };
    switch (term.atom.kind) {
      case Atom::Kind::Start:
      case Atom::Kind::End: {
        bool holds = term.atom.kind == Atom::Kind::Start ? pos == 0 : pos == mInput.size();
        return (holds || term.min == 0) && rest(pos);
      }
      case Atom::Kind::Set: {
        std::size_t n = 0;
        while (n < term.max && pos + n < mInput.size() && Test(term.atom, mInput[pos + n])) ++n;
        for (std::size_t count = n + 1; count-- > term.min;)
          if (rest(pos + count)) return true;
        return false;
      }
      case Atom::Kind::Group:
        return Repeat(term, 0, pos, rest);
    }
    return false;
  }

  // Greedy repetition of a group; an empty pass counts only towards the minimum.
  bool Repeat(const Term& term, std::size_t count, std::size_t pos, const Next& next) const {
    if (count < term.max) {
      Next again = [&](std::size_t p) {
        if (p == pos && count >= term.min) return false;
        return Repeat(term, count + 1, p, next);
      };
      if (MatchAlternation(term.atom.group, pos, again)) return true;
    }
    return count >= term.min && next(pos);
  }

  std::u16string_view mText;
  std::size_t mPos = 0;
  std::vector<Alternation> mGroups;  // [0] the whole pattern
  mutable std::u16string_view mInput;
  mutable bool mIgnoreCase = false;
};

// --- helpers of the checks ---

bool IsWhiteSpace(char16_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsNullOrWhiteSpace(std::u16string_view text) {
  for (char16_t c : text)
    if (!IsWhiteSpace(c)) return false;
  return true;
}

std::size_t Utf16Count(std::string_view text) { return engine::TextEncoding::Utf8ToUtf16(text).size(); }

// An optional sign and decimal digits, no blanks, within the 32-bit range.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string IncludeClass(bool english, bool number, bool chinese) {
  std::string cls;
  if (english) cls += "a-zA-Z";
  if (number) cls += "0-9";
  if (chinese) cls += "\\u4E00-\\u9FA5";
  return cls;
}

std::string Counted(int lengthBegin, int lengthEnd) {
  return "{" + std::to_string(lengthBegin) + "," + std::to_string(lengthEnd) + "}$";
}

std::string PlayerText(const char* counted) {
  return "^[" + std::string(ZR_Validator::PLAYER_TEXT_CLASS) + "]" + counted;
}

}  // namespace

// --- the core ---

bool ZR_Validator::IsMatch(std::string_view inputStr, std::string_view patternStr, bool ifIgnoreCase,
                           bool ifValidateWhiteSpace) {
  const std::u16string input = engine::TextEncoding::Utf8ToUtf16(inputStr);
  if (!ifValidateWhiteSpace && IsNullOrWhiteSpace(input)) return false;
  const std::u16string pattern = engine::TextEncoding::Utf8ToUtf16(patternStr);
  std::optional<Pattern> compiled = Pattern::Parse(pattern);
  return compiled && compiled->Matches(input, ifIgnoreCase);
}

bool ZR_Validator::IsMatch(std::string_view inputStr, std::string_view patternStr) {
  return IsMatch(inputStr, patternStr, false, false);
}

bool ZR_Validator::IsMatch_IfIgnoreCase(std::string_view inputStr, std::string_view patternStr,
                                        bool ifIgnoreCase) {
  return IsMatch(inputStr, patternStr, ifIgnoreCase, false);
}

bool ZR_Validator::IsMatch_IfValidateWhiteSpace(std::string_view inputStr, std::string_view patternStr,
                                                bool ifValidateWhiteSpace) {
  return IsMatch(inputStr, patternStr, false, ifValidateWhiteSpace);
}

// --- the checks the windows use ---

bool ZR_Validator::IsAccountPassword(std::string_view input) {
  return IsStringLengthOnlyNumberAndEnglishCharacter(input, 6, 21);
}

bool ZR_Validator::IsExchangeCode(std::string_view input) {
  return IsStringLengthOnlyNumberAndEnglishCharacter(input, 4, 24);
}

bool ZR_Validator::IsPhoneNumWithMianDian(std::string_view input) {
  return IsMatch(input, PHONE_MIANDIAN_PATTERN);
}

bool ZR_Validator::IsCheckNumWithMianDian(std::string_view input) {
  return IsMatch(input, CHECK_NUM_MIANDIAN_PATTERN);
}

bool ZR_Validator::IsIntegerLength(std::string_view input, int lengthBegin, int lengthEnd) {
  const std::size_t length = Utf16Count(input);
  if (lengthBegin > 0 && length < static_cast<std::size_t>(lengthBegin)) return false;
  if (lengthEnd < 0 || length > static_cast<std::size_t>(lengthEnd)) return false;
  return ParseInt32(input).has_value();
}

bool ZR_Validator::IsNickName(std::string_view input) { return IsMatch(input, PlayerText("{6,15}$")); }

bool ZR_Validator::IsSignature(std::string_view input) { return IsMatch(input, PlayerText("{0,120}$")); }

bool ZR_Validator::IsFeedback(std::string_view input) { return IsMatch(input, PlayerText("{0,256}$")); }

bool ZR_Validator::IsChatMsg(std::string_view input) {
  if (FriendChatManager::Instance().IsSensitiveWord(std::string(input))) return false;
  return IsMatch(input, PlayerText("{0,120}$"));
}

// --- the builders ---

bool ZR_Validator::IsStringLengthOnlyNumberAndEnglishCharacter(std::string_view input, int lengthBegin,
                                                               int lengthEnd) {
  return IsMatch(input, "^[0-9a-zA-z]" + Counted(lengthBegin, lengthEnd));
}

bool ZR_Validator::IsStringInclude(std::string_view input, bool withEnglishCharater, bool withNumber,
                                   bool withChineseCharacter) {
  if (!withEnglishCharater && !withNumber && !withChineseCharacter) return false;
  return IsMatch(input, "^[" + IncludeClass(withEnglishCharater, withNumber, withChineseCharacter) + "]+$");
}

bool ZR_Validator::IsStringLengthByInclude(std::string_view input, bool withEnglishCharater, bool withNumber,
                                           bool withChineseCharacter, int lengthBegin, int lengthEnd) {
  if (!withEnglishCharater && !withNumber && !withChineseCharacter) return false;
  return IsMatch(input, "^[" + IncludeClass(withEnglishCharater, withNumber, withChineseCharacter) + "]" +
                            Counted(lengthBegin, lengthEnd));
}

// --- the other checks ---

bool ZR_Validator::IsNumber(std::string_view input) {
  return IsMatch(input, "^[-+]?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$");
}

bool ZR_Validator::IsInteger(std::string_view input) { return ParseInt32(input).has_value(); }

bool ZR_Validator::IsIntegerPositive(std::string_view input) {
  std::optional<std::int32_t> value = ParseInt32(input);
  return value && *value > 0;
}

bool ZR_Validator::IsIntegerNotNagtive(std::string_view input) { return IsMatch(input, "^\\d+$"); }

bool ZR_Validator::IsDecimal(std::string_view input) {
  return IsMatch(input, "^([-+]?[1-9]\\d*\\.\\d+|-?0\\.\\d*[1-9]\\d*)$");
}

bool ZR_Validator::IsEnglishCharacter(std::string_view input) { return IsMatch(input, "^[A-Za-z]+$"); }

bool ZR_Validator::IsChineseCharacter(std::string_view input) {
  return IsMatch(input, "^[\\u4e00-\\u9fa5]+$");
}

bool ZR_Validator::IsStringLength(std::string_view input, int lengthBegin, int lengthEnd) {
  const auto length = static_cast<std::int64_t>(Utf16Count(input));
  return lengthBegin <= length && length <= lengthEnd;
}

bool ZR_Validator::IsStringByteLength(std::string_view input, int lengthBegin, int lengthEnd) {
  const auto length = static_cast<std::int64_t>(engine::TextEncoding::SanitizeUtf8(input).size());
  return lengthBegin <= length && length <= lengthEnd;
}

bool ZR_Validator::IsDateTime(std::string_view input) {
  auto number = [&](std::size_t at, std::size_t digits) -> int {
    if (at + digits > input.size()) return -1;
    int value = 0;
    for (std::size_t k = 0; k < digits; ++k) {
      char c = input[at + k];
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  // yyyy-MM-dd or yyyy/MM/dd
  if (input.size() < 10 || (input[4] != '-' && input[4] != '/') || input[7] != input[4]) return false;
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > monthDays) return false;
  if (input.size() == 10) return true;
  // " HH:mm" or " HH:mm:ss"
  if (input.size() != 16 && input.size() != 19) return false;
  if (input[10] != ' ' || input[13] != ':') return false;
  const int hour = number(11, 2), minute = number(14, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
  if (input.size() == 16) return true;
  const int second = number(17, 2);
  return input[16] == ':' && second >= 0 && second <= 59;
}

bool ZR_Validator::IsTelePhoneNum(std::string_view input) { return IsMatch(input, TELEPHONE_PATTERN); }

bool ZR_Validator::IsMobilePhoneNum(std::string_view input) { return IsMatch(input, MOBILE_PHONE_PATTERN); }

bool ZR_Validator::IsPhoneNum(std::string_view input) {
  return IsMatch(input, std::string(MOBILE_PHONE_PATTERN) + "|" + std::string(TELEPHONE_PATTERN));
}
