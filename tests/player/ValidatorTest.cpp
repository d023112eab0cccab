/*
 * Checks the validators for player input, such as passwords, phone numbers, names, chat and dates,
 * and the small pattern matcher behind them. Most of the coverage is in tables of rows that pair a
 * check with a text and the expected answer; one helper runs them and labels each failure with the
 * check and the text. Further tests fix what a length counts, how broken UTF-8 is read, what the
 * matcher's flags do and how patterns are built from options. The chat check also depends on the
 * installed FriendChatManager, so that test asks once before and twice after it installs its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/ZR_Validator.h"
#include "social/FriendChatManager.h"
#include "support/EngineTest.h"

namespace {

using V = ZR_Validator;
using Check = std::function<bool(std::string_view)>;

// One row of a table: the label for the failure message, the check to call, its text and the
// expected answer.
struct Case {
  const char* check;
  Check fn;
  std::string input;
  bool expected;
};

// Counts units, not characters: ten times "a1" is a text of 20.
std::string Repeat(std::string_view unit, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

class ValidatorTest : public engine::testing::EngineTest {
 protected:
  // Uses EXPECT rather than ASSERT, so one wrong row is reported and the remaining rows still run.
  static void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.check) + " \"" + c.input + "\"");
      EXPECT_EQ(c.fn(c.input), c.expected);
    }
  }
};

const Check kPassword = V::IsAccountPassword;
const Check kExchange = V::IsExchangeCode;
const Check kPhone = V::IsPhoneNumWithMianDian;
const Check kSms = V::IsCheckNumWithMianDian;
const Check kNick = V::IsNickName;
const Check kSignature = V::IsSignature;
const Check kFeedback = V::IsFeedback;
const Check kChat = V::IsChatMsg;
// Equal lower and upper bounds make the check demand exactly eight units.
const Check kInvite = [](std::string_view s) { return V::IsIntegerLength(s, 8, 8); };

// Burmese letters of U+1000..U+109F: "မြန်မာစာ" is eight code units.
const std::string kBurmese = "\u1019\u103C\u1014\u103A\u1019\u102C\u1005\u102C";
// Four digits would be a fitting length for an SMS code, so the refusal in the table must come
// from the kind of digit.
const std::string kMyanmarDigits = "\u1041\u1042\u1043\u1044";  // ၁၂၃၄
// Added to "abcde" it makes seven units, inside the nickname's 6 to 15, so that row fails on the
// character and not on the length.
const std::string kEmoji = "\U0001F600";                        // two UTF-16 code units

TEST_F(ValidatorTest, TheChecksTheWindowsUse) {
  // Length limits are tested in pairs, the last accepted length beside the first refused one. Rows
  // about a forbidden character keep a fitting length so that only the character can fail them: "
  // 1234567" has the eight units an invitation code needs and is refused for its space, while
  // "-1234567" passes because the sign counts as one of the eight. The rows ending in a line break
  // show that the end of a pattern means the very end of the text, not the place before a last
  // newline.
  RunCases({
      // Passwords: 6 to 21 of 0-9, a-z and the range A-z, which holds [ \ ] ^ _ and `.
      {"password", kPassword, "abc123", true},
      {"password", kPassword, "abc12", false},
      {"password", kPassword, Repeat("a1", 10) + "b", true},  // 21
      {"password", kPassword, Repeat("a1", 11), false},       // 22
      {"password", kPassword, "abc_123", true},
      {"password", kPassword, "ab[]^`\\12", true},
      {"password", kPassword, "abc 123", false},
      {"password", kPassword, "abc123!", false},
      {"password", kPassword, "abc123\n", false},  // $ is the very end
      {"password", kPassword, "", false},
      {"exchange", kExchange, "AB12", true},
      {"exchange", kExchange, "AB1", false},
      {"exchange", kExchange, Repeat("x", 24), true},
      {"exchange", kExchange, Repeat("x", 25), false},
      // Myanmar mobile numbers.
      {"phone", kPhone, "09201234567", true},
      {"phone", kPhone, "08881234567", true},
      {"phone", kPhone, "09981234567", true},
      {"phone", kPhone, "0973123456", true},
      {"phone", kPhone, "09731234567", false},  // 0973 takes exactly six more digits
      {"phone", kPhone, "095012345", true},
      {"phone", kPhone, "09641234", false},
      {"phone", kPhone, "09501234", false},
      {"phone", kPhone, "09601234567", false},  // 0960 is no prefix
      {"phone", kPhone, "0920123456", false},
      {"phone", kPhone, "09201234567\n", false},
      {"phone", kPhone, " 09201234567", false},
      // SMS codes.
      {"sms", kSms, "123", true},
      {"sms", kSms, "123456", true},
      {"sms", kSms, "12", false},
      {"sms", kSms, "1234567", false},
      {"sms", kSms, "1234\n", false},
      {"sms", kSms, kMyanmarDigits, false},  // \d and 0-9 are ASCII digits only
      // Invitation codes: eight units that read as a 32-bit integer.
      {"invite", kInvite, "12345678", true},
      {"invite", kInvite, "1234567a", false},
      {"invite", kInvite, "12345678901", false},
      {"invite", kInvite, "-1234567", true},
      {"invite", kInvite, " 1234567", false},
      {"invite", kInvite, "1234567 ", false},
      {"invite", kInvite, "", false},
      // Nicknames: 6 to 15 units of the player-text class.
      {"nick", kNick, "abcde", false},
      {"nick", kNick, "abcdef", true},
      {"nick", kNick, Repeat("a", 15), true},
      {"nick", kNick, Repeat("a", 16), false},
      {"nick", kNick, "abc|def", false},  // the language tag's separator
      {"nick", kNick, kBurmese, true},
      {"nick", kNick, "Ko Aung\u2026\u2019", true},  // ellipsis and right quotation mark
      {"nick", kNick, "[ff0000]x", true},            // brackets are player text (shown escaped)
      {"nick", kNick, "a~}{@*'_b", true},
      {"nick", kNick, "abcde" + kEmoji, false},
      {"nick", kNick, "abcdef\n", false},
      {"nick", kNick, "\u4E2D\u6587\u6635\u79F0\u540D\u5B57", false},  // Chinese is not player text
      // Signatures, feedback and chat: up to 120 / 256 / 120 units, never empty or blank.
      {"signature", kSignature, "", false},
      {"signature", kSignature, "   ", false},
      {"signature", kSignature, "\u3000\u00A0\t", false},  // White_Space units only
      {"signature", kSignature, "Hi!", true},
      {"signature", kSignature, Repeat("s", 120), true},
      {"signature", kSignature, Repeat("s", 121), false},
      {"signature", kSignature, "a|0", false},
      {"feedback", kFeedback, Repeat("f", 256), true},
      {"feedback", kFeedback, Repeat("f", 257), false},
      {"chat", kChat, "hello there", true},
      {"chat", kChat, Repeat("c", 121), false},
      {"chat", kChat, " ", false},
  });
}

// Stands in for the chat manager with a single sensitive word.
class SensitiveChat : public FriendChatManager {
 public:
  bool IsSensitiveWord(const std::string& content) const override {
    // Finds the word anywhere in the message, also inside a longer word, and respects case.
    return content.find("badword") != std::string::npos;
  }
};

TEST_F(ValidatorTest, AChatMessageWithASensitiveWordFailsThoughThePatternMatches) {
  // Has to run before the manager below is installed; it shows that the pattern alone accepts this
  // text.
  EXPECT_TRUE(V::IsChatMsg("a badword here"));  // no list yet: nothing is sensitive
  FriendChatManager::Install<SensitiveChat>();
  EXPECT_FALSE(V::IsChatMsg("a badword here"));
  // A message without the word still passes, so the new manager doesn't simply refuse everything.
  EXPECT_TRUE(V::IsChatMsg("a good word here"));
}

TEST_F(ValidatorTest, TheOtherChecks) {
  const Check number = V::IsNumber;
  const Check integer = V::IsInteger;
  // These two go through the 32-bit integer reading, while the "not negative" check is a pattern.
  // That is why a number of 21 digits passes the latter.
  const Check positive = V::IsIntegerPositive;
  const Check notNegative = V::IsIntegerNotNagtive;
  const Check decimal = V::IsDecimal;
  const Check english = V::IsEnglishCharacter;
  const Check chinese = V::IsChineseCharacter;
  const Check date = V::IsDateTime;
  const Check tele = V::IsTelePhoneNum;
  const Check mobile = V::IsMobilePhoneNum;
  const Check anyPhone = V::IsPhoneNum;
  // The integer rows sit on both edges of 32 bits: 2147483647 passes and one more fails. The date
  // rows check the calendar and not just the shape: 1900 is divisible by 100 but not by 400 and
  // has no 29 February, while 2000 has one. Decimals need a point and a value other than zero, and
  // a plus sign is taken before 12.0 but not before 0.5. Mobile numbers have eleven digits,
  // optionally after 86 or +86 and a further 0.
  RunCases({
      {"number", number, "42", true},
      {"number", number, "-1.5", true},
      {"number", number, "+2.5e-3", true},
      {"number", number, "1E10", true},
      {"number", number, " 1", false},
      {"number", number, "1 ", false},
      {"number", number, "1,000", false},
      {"number", number, "abc", false},
      {"number", number, "", false},
      {"integer", integer, "2147483647", true},
      {"integer", integer, "2147483648", false},
      {"integer", integer, "-2147483648", true},
      {"integer", integer, "-2147483649", false},
      {"integer", integer, "+7", true},
      {"integer", integer, "-", false},
      {"integer", integer, " 7", false},
      {"integer", integer, "7 ", false},
      {"integer", integer, "7.0", false},
      {"integer", integer, "\uFF17", false},  // a full-width seven
      {"integer", integer, "\u1047", false},  // a Myanmar seven
      {"positive", positive, "1", true},
      {"positive", positive, "0", false},
      {"positive", positive, "-3", false},
      {"not negative", notNegative, "0", true},
      {"not negative", notNegative, "123456789012345678901", true},  // a pattern: any length
      {"not negative", notNegative, "-1", false},
      {"not negative", notNegative, kMyanmarDigits, false},
      {"decimal", decimal, "1.5", true},
      {"decimal", decimal, "-0.05", true},
      {"decimal", decimal, "+12.0", true},
      {"decimal", decimal, "0.0", false},
      {"decimal", decimal, "01.5", false},
      {"decimal", decimal, "1", false},
      {"decimal", decimal, "+0.5", false},
      {"english", english, "Hello", true},
      {"english", english, "Hello1", false},
      {"english", english, "Hello_", false},
      {"chinese", chinese, "\u4E2D\u6587", true},
      {"chinese", chinese, "\u4E2Da", false},
      {"chinese", chinese, "\u9FA6", false},
      // Dates: yyyy-MM-dd or yyyy/MM/dd, then optionally " HH:mm" or " HH:mm:ss".
      {"date", date, "2024-02-29", true},
      {"date", date, "2023-02-29", false},
      {"date", date, "1900-02-29", false},
      {"date", date, "2000-02-29", true},
      {"date", date, "2024-04-31", false},
      {"date", date, "2024-13-01", false},
      {"date", date, "2024-00-10", false},
      {"date", date, "0000-01-01", false},
      {"date", date, "2024/12/31 23:59", true},
      {"date", date, "2024/12/31 23:59:59", true},
      {"date", date, "2024-01-01 24:00", false},
      {"date", date, "2024-01-01 12:60", false},
      {"date", date, "2024-01-01 12:00:60", false},
      {"date", date, "2024-01/01", false},
      {"date", date, "2024-1-1", false},
      {"date", date, "2024-01-01T10:00", false},
      {"date", date, "2024-01-01 ", false},
      {"date", date, "2024-01-01\n", false},
      {"tele", tele, "12345678", true},
      {"tele", tele, "1234567", true},
      {"tele", tele, "123456", false},
      {"tele", tele, "010-12345678", true},
      {"tele", tele, "010 12345678-123", true},
      {"tele", tele, "0755-1234567", true},
      {"mobile", mobile, "13812345678", true},
      {"mobile", mobile, "+8613812345678", true},
      {"mobile", mobile, "86013812345678", true},
      {"mobile", mobile, "12812345678", false},
      {"mobile", mobile, "1381234567", false},
      {"phone", anyPhone, "13812345678", true},
      {"phone", anyPhone, "010-12345678", true},
      {"phone", anyPhone, "phone", false},
  });
}

TEST_F(ValidatorTest, LengthsCountUtf16UnitsAndBytesCountUtf8) {
  EXPECT_TRUE(V::IsStringLength("", 0, 5));  // no pattern: the empty text passes
  EXPECT_FALSE(V::IsStringLength("", 1, 5));
  EXPECT_TRUE(V::IsStringLength("abc", 3, 3));
  EXPECT_FALSE(V::IsStringLength("abcd", 1, 3));
  // The text has eight units but 24 bytes in UTF-8, so counting bytes would fail here.
  EXPECT_TRUE(V::IsStringLength(kBurmese, 8, 8));
  // The emoji tells the three ways of counting apart: one code point, two UTF-16 units, four UTF-8
  // bytes.
  EXPECT_TRUE(V::IsStringLength(kEmoji, 2, 2));  // outside the BMP: two units
  EXPECT_FALSE(V::IsStringLength(kEmoji, 1, 1));
  EXPECT_TRUE(V::IsStringLength("abcde" + kEmoji, 7, 7));
  // The same text would have length 1 in the unit count; the byte count gives 3.
  EXPECT_TRUE(V::IsStringByteLength("\u4E2D", 3, 3));
  EXPECT_FALSE(V::IsStringByteLength("\u4E2D", 1, 2));
  EXPECT_TRUE(V::IsStringByteLength(kEmoji, 4, 4));
  // A class range covers code units: both halves of a surrogate pair fall in D800-DFFF.
  EXPECT_TRUE(V::IsMatch(kEmoji, "^[\\uD800-\\uDFFF]{2}$"));
  // A class matches one unit at a time, so a single class leaves the second half of the pair over
  // and the anchored pattern fails.
  EXPECT_FALSE(V::IsMatch(kEmoji, "^[\\uD800-\\uDFFF]$"));
}

TEST_F(ValidatorTest, InvalidUtf8ReadsAsReplacementCharactersAndNeverBreaksACheck) {
  // Different ways to break UTF-8: a byte that never occurs, a lead byte without its follower, a
  // three-byte sequence cut short, an encoded surrogate, continuation bytes without a lead, and a
  // code point above U+10FFFF.
  const std::string broken[] = {"\xFF", "\xC3", "\xE4\xB8", "\xED\xA0\x80", "\x80\x80", "\xF4\x90\x80\x80"};
  for (const std::string& text : broken) {
    // Prints the bytes in escaped form, since raw broken bytes would make the failure message
    // unreadable.
    SCOPED_TRACE(testing::PrintToString(text));
    // "abcdef" alone is a valid nickname, and "abc123" below a valid password, so the refusals are
    // due to the broken part.
    EXPECT_FALSE(V::IsNickName(text + "abcdef"));
    EXPECT_FALSE(V::IsAccountPassword(text + "abc123"));
    EXPECT_FALSE(V::IsInteger(text));
    EXPECT_FALSE(V::IsDateTime(text));
    // Allows one or more replacement characters, as a broken sequence may turn into several of
    // them.
    EXPECT_TRUE(V::IsMatch(text, "^[\\uFFFD]+$"));
  }
  EXPECT_TRUE(V::IsStringLength("\xFF", 1, 1));
  // The byte count is taken after the replacement: one broken byte in the input counts as three.
  EXPECT_TRUE(V::IsStringByteLength("\xFF", 3, 3));  // U+FFFD is three bytes
}

TEST_F(ValidatorTest, TheCoreFlagsAndUnreadablePatterns) {
  // Without the white-space flag, empty and blank texts fail even where the pattern takes them.
  EXPECT_FALSE(V::IsMatch("", "^$"));
  EXPECT_TRUE(V::IsMatch_IfValidateWhiteSpace("", "^$", true));
  // The pattern itself accepts two spaces; the refusal comes from the check for blank texts that
  // goes with it.
  EXPECT_FALSE(V::IsMatch("  ", "^ *$"));
  EXPECT_TRUE(V::IsMatch_IfValidateWhiteSpace("  ", "^ *$", true));
  EXPECT_TRUE(V::IsMatch_IfIgnoreCase("ABC", "^[a-c]+$", true));
  EXPECT_FALSE(V::IsMatch_IfIgnoreCase("ABC", "^[a-c]+$", false));
  // The third argument ignores case and the fourth is the white-space flag. The text fits only
  // with case ignored, since both its "A" and its "c" differ in case from the pattern.
  EXPECT_TRUE(V::IsMatch("Abc", "^a(b|x)C$", true, false));
  // Unanchored patterns find a match anywhere; groups repeat and alternate.
  EXPECT_TRUE(V::IsMatch("xx42yy", "\\d{2}"));
  EXPECT_TRUE(V::IsMatch("ababab", "^(ab){2,3}$"));
  // Four pairs are one too many. Without the end anchor the first three would match and the answer
  // would be true.
  EXPECT_FALSE(V::IsMatch("abababab", "^(ab){2,3}$"));
  EXPECT_TRUE(V::IsMatch("a{b", "^a{b$"));  // a brace that is no count is a character
  for (const char* bad : {"^[a-$", "(ab", "ab)", "a{3,1}", "*a", "\\q", "[z-a]", "^\\u12$"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(V::IsMatch("abc", bad));
  }
}

TEST_F(ValidatorTest, TheBuilders) {
  EXPECT_TRUE(V::IsStringLengthOnlyNumberAndEnglishCharacter("a1", 2, 2));
  EXPECT_FALSE(V::IsStringLengthOnlyNumberAndEnglishCharacter("a1", 3, 4));
  // Reversed bounds give false instead of being swapped; swapped to 1 and 3 they would accept this
  // text of two.
  EXPECT_FALSE(V::IsStringLengthOnlyNumberAndEnglishCharacter("a1", 3, 1));  // bounds the wrong way
  // The three flags admit letters, digits and Chinese characters, in this order.
  EXPECT_TRUE(V::IsStringInclude("abc", true, false, false));
  EXPECT_FALSE(V::IsStringInclude("abc1", true, false, false));
  EXPECT_TRUE(V::IsStringInclude("abc1", true, true, false));
  EXPECT_TRUE(V::IsStringInclude("\u4E2D\u6587", false, false, true));
  // With no kind of character selected there is nothing a text could consist of, so the answer is
  // false.
  EXPECT_FALSE(V::IsStringInclude("abc", false, false, false));
  EXPECT_TRUE(V::IsStringLengthByInclude("ab12", true, true, false, 2, 4));
  EXPECT_FALSE(V::IsStringLengthByInclude("ab12", true, true, false, 5, 6));
  // The bounds 0 to 9 would admit these four characters, so the refusal comes from the empty
  // selection.
  EXPECT_FALSE(V::IsStringLengthByInclude("ab12", false, false, false, 0, 9));
}

}  // namespace
