// Every validator answers for a text of 100,000 characters made to backtrack (a long run that
// almost matches, spoilt at its end), and gives the right answer for long texts that do match.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/ZR_Validator.h"
#include "support/EngineTest.h"

namespace {

using V = ZR_Validator;

// Used as a number of repetitions, so a text made of longer units has more bytes than this.
constexpr int kLong = 100000;

// Reserves the full size once, counted in bytes: the Chinese letter takes three bytes in UTF-8, so
// its text comes to 300,000.
std::string Repeated(std::string_view unit, int n = kLong) {
  std::string out;
  out.reserve(unit.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

// One row of the table. The check is held as a std::function so that plain validators and lambdas
// with fixed bounds fit the same list.
struct Case {
  const char* check;
  std::function<bool(std::string_view)> fn;
  std::string input;
  bool expected;
};

class ValidatorLongInputTest : public engine::testing::EngineTest {};

TEST_F(ValidatorLongInputTest, EachValidatorAnswersForALongTextMadeToBacktrack) {
  const std::string digits = Repeated("1");
  const std::string letters = Repeated("a");
  // Most texts run on in accepted characters and are spoilt by the last one, so a matcher has gone
  // through the long run before it fails. Others hold nothing but accepted characters and fail on
  // length or range, such as 100,000 digits given to the 32-bit integer check. The rows that
  // expect true make sure that a long text isn't refused for its length alone.
  const std::vector<Case> cases = {
      {"password", V::IsAccountPassword, letters + "!", false},
      {"exchange", V::IsExchangeCode, letters + "!", false},
      {"phone", V::IsPhoneNumWithMianDian, "0920" + digits + "x", false},
      {"sms", V::IsCheckNumWithMianDian, digits + "x", false},
      {"invite", [](std::string_view s) { return V::IsIntegerLength(s, 8, 8); }, digits, false},
      {"nick", V::IsNickName, letters + "|", false},
      {"signature", V::IsSignature, letters + "|", false},
      {"feedback", V::IsFeedback, letters + "|", false},
      {"chat", V::IsChatMsg, letters + "|", false},
      {"only number and english",
       [](std::string_view s) { return V::IsStringLengthOnlyNumberAndEnglishCharacter(s, 1, 65535); },
       letters + "!", false},
      {"include", [](std::string_view s) { return V::IsStringInclude(s, true, true, true); }, letters + "!",
       false},
      {"include", [](std::string_view s) { return V::IsStringInclude(s, true, true, true); }, letters, true},
      {"length by include",
       [](std::string_view s) { return V::IsStringLengthByInclude(s, true, true, false, 1, 65535); },
       letters + "!", false},
      {"number", V::IsNumber, digits + "x", false},
      {"number", V::IsNumber, digits + ".5e" + digits, true},
      {"integer", V::IsInteger, digits, false},
      {"positive", V::IsIntegerPositive, digits, false},
      {"not negative", V::IsIntegerNotNagtive, digits + "x", false},
      {"not negative", V::IsIntegerNotNagtive, digits, true},
      {"decimal", V::IsDecimal, digits + "x", false},
      {"decimal", V::IsDecimal, digits + "." + digits + ".", false},
      {"decimal", V::IsDecimal, "-0." + Repeated("0") + "1", true},
      {"decimal", V::IsDecimal, "0." + digits + "x", false},
      {"decimal", V::IsDecimal, "0." + Repeated("0") + digits, true},
      {"english", V::IsEnglishCharacter, letters + "1", false},
      {"chinese", V::IsChineseCharacter, Repeated("\u4E2D") + "a", false},
      {"date", V::IsDateTime, digits, false},
      {"tele", V::IsTelePhoneNum, digits + "x", false},
      {"mobile", V::IsMobilePhoneNum, "86" + digits, false},
      {"phone", V::IsPhoneNum, "0" + digits, false},
      {"length", [](std::string_view s) { return V::IsStringLength(s, 0, kLong); }, letters, true},
      {"byte length", [](std::string_view s) { return V::IsStringByteLength(s, 0, kLong - 1); }, letters,
       false},
  };
  for (const Case& c : cases) {
    // Names the size and the last three bytes instead of printing the whole text. The substring
    // needs an input of at least three bytes, because the subtraction would wrap around below
    // that; the rows here are far longer.
    SCOPED_TRACE(std::string(c.check) + ", " + std::to_string(c.input.size()) + " bytes ending \"" +
                 c.input.substr(c.input.size() - 3) + "\"");
    EXPECT_EQ(c.fn(c.input), c.expected);
  }
}

// A pattern of the core that backtracks without end: the match stops at its bound and the
// check answers false, as for any text it does not take.
TEST_F(ValidatorLongInputTest, ThePatternCoreAnswersFalseWhenAMatchReachesItsBound) {
  // A nested repeat can divide a run of n letters in 2^(n-1) ways, 8 for four letters. The final
  // "b" rules out a match, so a plain backtracking search would try them without a practical end.
  const std::string almost = Repeated("a") + "b";
  EXPECT_FALSE(V::IsMatch(almost, "^(a+)+$"));
  EXPECT_FALSE(V::IsMatch(almost, "^(a|aa)*$"));
  EXPECT_FALSE(V::IsMatch_IfIgnoreCase(almost, "^(A+)+$", true));
  // The same patterns still take what they describe.
  EXPECT_TRUE(V::IsMatch("aaaa", "^(a+)+$"));
  // Mixed case passes through the flag, which shows that the false answers above come from the
  // text and not from a pattern the core can't read.
  EXPECT_TRUE(V::IsMatch_IfIgnoreCase("AAaa", "^(a|aa)*$", true));
}

}  // namespace
