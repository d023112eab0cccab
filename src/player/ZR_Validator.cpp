/*
 * Decides whether a typed text has an accepted form and never changes it. Most checks name or
 * build a pattern and go through IsMatch, which turns the text into UTF-16, refuses blank text
 * unless told otherwise, and runs the pattern from a table of compiled ones that all callers share
 * under one lock. The 32-bit integer, length and date checks use no pattern: they parse or count
 * the text directly, so the blank rule of IsMatch does not apply to them. Chat texts also pass a
 * word lookup first.
 */
#include "player/ZR_Validator.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "foundation/GLOBAL.h"
#include "engine/Regex.h"
#include "engine/TextEncoding.h"
#include "social/FriendChatManager.h"

namespace {

// Compiled patterns by text and case flag: each pattern is compiled once. A pattern that does
// not compile is kept as nothing, so it is not compiled again either. The table is bounded:
// the validators use a handful of patterns, and callers that build many start it afresh.
constexpr std::size_t kMaxCachedPatterns = 256;

// The lock is held through the compile as well, so when two threads ask for the same new pattern,
// the second waits and finds the entry. The result is shared: a caller still matching keeps its
// regex alive even if another thread clears the table meanwhile. Null means the pattern does not
// compile.
std::shared_ptr<const engine::Regex> CompiledPattern(std::string_view patternStr, bool ignoreCase) {
  static std::mutex lock;
  static std::map<std::pair<std::string, bool>, std::shared_ptr<const engine::Regex>> cache;
  std::pair<std::string, bool> key(std::string(patternStr), ignoreCase);
  std::lock_guard<std::mutex> guard(lock);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string error;
  std::optional<engine::Regex> regex = engine::Regex::Compile(
      engine::TextEncoding::Utf8ToUtf16(patternStr), ignoreCase, engine::Regex::DEFAULT_MATCH_LIMIT, &error);
  std::shared_ptr<const engine::Regex> entry;
  if (regex)
    entry = std::make_shared<const engine::Regex>(std::move(*regex));
  else
    GLOBAL::LogError("ZR_Validator: a pattern that does not compile (" + error + "): " + key.first);
  // Clearing comes before the insert, so the new entry survives: asking for a 257th pattern
  // empties the table and leaves one entry. The key is moved only after the log line has used it.
  if (cache.size() >= kMaxCachedPatterns) cache.clear();
  cache.emplace(std::move(key), entry);
  return entry;
}

// --- helpers of the checks ---

bool IsWhiteSpace(char16_t c) {
  // The range ends at U+200A, so a text made of zero width spaces (U+200B) does not count as
  // blank.
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The empty text is blank too, as the loop finds nothing against it.
bool IsNullOrWhiteSpace(std::u16string_view text) {
  for (char16_t c : text)
    if (!IsWhiteSpace(c)) return false;
  return true;
}

// A character such as U+1F600 counts two here and four in IsStringByteLength.
std::size_t Utf16Count(std::string_view text) { return engine::TextEncoding::Utf8ToUtf16(text).size(); }

// An optional sign and decimal digits, no blanks, within the 32-bit range.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Fails the empty text and a sign with nothing after it.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The limit is one past the largest value because the sign is applied later: "-2147483648" has
    // to get through as 2147483648. Stopping here also keeps the 64-bit sum from overflowing on a
    // long run of digits.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Without a minus sign, 2147483648 gets this far and fails here.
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

// 6 and 21 give "{6,21}$". The $ closes the pattern, so nothing can be added behind it.
std::string Counted(int lengthBegin, int lengthEnd) {
  return "{" + std::to_string(lengthBegin) + "," + std::to_string(lengthEnd) + "}$";
}

// Only the start is anchored here; the counted part has to bring the closing $.
std::string PlayerText(const char* counted) {
  return "^[" + std::string(ZR_Validator::PLAYER_TEXT_CLASS) + "]" + counted;
}

}  // namespace

// --- the core ---

bool ZR_Validator::IsMatch(std::string_view inputStr, std::string_view patternStr, bool ifIgnoreCase,
                           bool ifValidateWhiteSpace) {
  const std::u16string input = engine::TextEncoding::Utf8ToUtf16(inputStr);
  // Blank text is refused before the pattern is looked up. So a pattern that accepts the empty
  // text, such as the {0,120} of IsSignature, still answers false for it unless
  // ifValidateWhiteSpace is set.
  if (!ifValidateWhiteSpace && IsNullOrWhiteSpace(input)) return false;
  const std::shared_ptr<const engine::Regex> compiled = CompiledPattern(patternStr, ifIgnoreCase);
  if (!compiled) return false;
  // A subject that would take the match past its bound of work answers false.
  return compiled->Match(input) == engine::Regex::Result::Match;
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

// The prefix fixes the length: 0973 takes six more digits (10 in all), 0950 to 0959 and 0964 take
// five (9 in all), and the other listed prefixes take seven (11 in all).
bool ZR_Validator::IsPhoneNumWithMianDian(std::string_view input) {
  return IsMatch(input, PHONE_MIANDIAN_PATTERN);
}

bool ZR_Validator::IsCheckNumWithMianDian(std::string_view input) {
  return IsMatch(input, CHECK_NUM_MIANDIAN_PATTERN);
}

bool ZR_Validator::IsIntegerLength(std::string_view input, int lengthBegin, int lengthEnd) {
  const std::size_t length = Utf16Count(input);
  // A lower bound of zero or less sets no limit. The next line tests for a negative upper bound
  // before the cast, as -1 would turn into a huge unsigned number. A sign counts towards the
  // length: "+12" has length 3.
  if (lengthBegin > 0 && length < static_cast<std::size_t>(lengthBegin)) return false;
  if (lengthEnd < 0 || length > static_cast<std::size_t>(lengthEnd)) return false;
  return ParseInt32(input).has_value();
}

bool ZR_Validator::IsNickName(std::string_view input) { return IsMatch(input, PlayerText("{6,15}$")); }

bool ZR_Validator::IsSignature(std::string_view input) { return IsMatch(input, PlayerText("{0,120}$")); }

bool ZR_Validator::IsFeedback(std::string_view input) { return IsMatch(input, PlayerText("{0,256}$")); }

bool ZR_Validator::IsChatMsg(std::string_view input) {
  // The lookup gets the raw text before its form is tested, so it also runs for texts that the
  // pattern would refuse.
  if (FriendChatManager::Instance().IsSensitiveWord(std::string(input))) return false;
  return IsMatch(input, PlayerText("{0,120}$"));
}

// --- the builders ---

bool ZR_Validator::IsStringLengthOnlyNumberAndEnglishCharacter(std::string_view input, int lengthBegin,
                                                               int lengthEnd) {
  return IsMatch(input, "^[0-9a-zA-z]" + Counted(lengthBegin, lengthEnd));
}

// The flags widen the class and demand nothing: with letters and digits allowed, "abc" passes
// without a digit, while "a-1" fails on the hyphen.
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
  // "-1.5e3" passes; ".5" and "1." fail, because the point needs digits on both sides.
  return IsMatch(input, "^[-+]?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$");
}

bool ZR_Validator::IsInteger(std::string_view input) { return ParseInt32(input).has_value(); }

// The value has to fit 32 bits: "+5" is true, "0" and "2147483648" are false.
bool ZR_Validator::IsIntegerPositive(std::string_view input) {
  std::optional<std::int32_t> value = ParseInt32(input);
  return value && *value > 0;
}

// Digits only and no upper limit: "99999999999" passes and "+5" fails. A caller that converts the
// text has to deal with overflow itself.
bool ZR_Validator::IsIntegerNotNagtive(std::string_view input) { return IsMatch(input, "^\\d+$"); }

// A zero before the point needs a nonzero digit after it. The zeros are matched apart from
// the digits that follow, so no digit can go to either of two runs and the match stays linear.
bool ZR_Validator::IsDecimal(std::string_view input) {
  // In "0.05" the 0* takes the zero after the point and [1-9] takes the 5. "0.00" fails, as no
  // nonzero digit is left for [1-9].
  return IsMatch(input, "^([-+]?[1-9]\\d*\\.\\d+|-?0\\.0*[1-9]\\d*)$");
}

bool ZR_Validator::IsEnglishCharacter(std::string_view input) { return IsMatch(input, "^[A-Za-z]+$"); }

bool ZR_Validator::IsChineseCharacter(std::string_view input) {
  return IsMatch(input, "^[\\u4e00-\\u9fa5]+$");
}

bool ZR_Validator::IsStringLength(std::string_view input, int lengthBegin, int lengthEnd) {
  // The signed 64-bit type keeps a negative bound negative in the comparison. Blank text is
  // counted like any other, so three spaces have length 3.
  const auto length = static_cast<std::int64_t>(Utf16Count(input));
  return lengthBegin <= length && length <= lengthEnd;
}

bool ZR_Validator::IsStringByteLength(std::string_view input, int lengthBegin, int lengthEnd) {
  // Counted after SanitizeUtf8, so for invalid input the result can differ from input.size().
  const auto length = static_cast<std::int64_t>(engine::TextEncoding::SanitizeUtf8(input).size());
  return lengthBegin <= length && length <= lengthEnd;
}

// Works on fixed byte positions, so each size test has to come before the indexes it covers. The
// two date separators must agree: "2024-05/01" fails.
bool ZR_Validator::IsDateTime(std::string_view input) {
  // Gives -1 for a non-digit or a read past the end; the range tests below turn that into false.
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
  // The month was checked above, so the index stays within the table. February 2024 gets 28 + 1 =
  // 29 days; 1900 divides by 100 but not by 400, so 1900-02-29 is false.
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
  // Both patterns carry their own ^ and $, and | binds loosest, so they can be joined without
  // brackets.
  return IsMatch(input, std::string(MOBILE_PHONE_PATTERN) + "|" + std::string(TELEPHONE_PATTERN));
}
