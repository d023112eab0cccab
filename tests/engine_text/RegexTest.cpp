// The engine's regular expressions: UTF-16 code units, the reading rules the validators rely
// on, patterns that do not compile, and the bound on a match's work.

#include "engine/Regex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Regex;
using Result = Regex::Result;

Regex Must(std::u16string_view pattern, bool ignoreCase = false) {
  std::string error;
  std::optional<Regex> r = Regex::Compile(pattern, ignoreCase, Regex::DEFAULT_MATCH_LIMIT, &error);
  EXPECT_TRUE(r.has_value()) << error;
  return r ? *r : *Regex::Compile(u"(?!)");
}

TEST(RegexTest, TheReadingRules) {
  struct Case {
    const char16_t* pattern;
    bool ignoreCase;
    const char16_t* subject;
    bool match;
  };
  const Case cases[] = {
      {u"^abc$", false, u"abc", true},
      {u"^abc$", false, u"abc\n", false},  // $ is the very end only
      {u"^a.c$", false, u"a\nc", false},   // . is any unit but the line feed
      {u"^a.c$", false, u"a\rc", true},
      {u"^\\u1000\\u109F$", false, u"\u1000\u109F", true},
      {u"^[\\u4e00-\\u9fa5]+$", false, u"\u4E2D\u6587", true},
      {u"^\\d+$", false, u"\u1041\u1042", false},  // Myanmar digits are no \d
      {u"^\\s$", false, u"\u3000", false},         // \s is ASCII only
      {u"^[a-c]+$", true, u"ABC", true},
      {u"^\\u00E9$", true, u"\u00C9", false},                   // caseless folds ASCII letters only
      {u"^k$", true, u"\u212A", false},                         // the Kelvin sign is no k
      {u"^[A-z]$", false, u"_", true},                          // a range covers every unit between its ends
      {u"^[\\uD800-\\uDFFF]{2}$", false, u"\U0001F600", true},  // a surrogate pair is two units
      {u"\\d{2}", false, u"xx42yy", true},                      // unanchored: anywhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.pattern)));
    EXPECT_EQ(Must(c.pattern, c.ignoreCase).Match(c.subject), c.match ? Result::Match : Result::NoMatch);
  }
}

TEST(RegexTest, APatternThatDoesNotCompileGivesNothingAndTheReason) {
  for (const char16_t* bad : {u"(ab", u"[z-a]", u"a{3,1}", u"*a", u"\\q", u"(*UTF)a", u"(*UCP)a", u"a\\Cb"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(bad)));
    std::string error;
    EXPECT_FALSE(Regex::Compile(bad, false, Regex::DEFAULT_MATCH_LIMIT, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

// Nested repetition over a subject that almost matches backtracks without end; the bound ends
// the match and says so. The same pattern still matches what it should.
TEST(RegexTest, AMatchThatWouldBacktrackWithoutEndReachesItsBound) {
  const Regex nested = Must(u"^(a+)+$");
  std::u16string subject(100000, u'a');
  EXPECT_EQ(nested.Match(subject + u"b"), Result::LimitReached);
  EXPECT_FALSE(nested.Matches(subject + u"b"));
  EXPECT_EQ(nested.Match(u"aaaa"), Result::Match);
  EXPECT_EQ(nested.Match(u"aaab"), Result::NoMatch);

  // A smaller bound is reached sooner, on a shorter subject.
  std::optional<Regex> tight = Regex::Compile(u"^(a|aa)*$", false, 1000);
  ASSERT_TRUE(tight);
  EXPECT_EQ(tight->Match(std::u16string(40, u'a') + u"b"), Result::LimitReached);
}

TEST(RegexTest, AnEmptySubjectAndACopyMatchAsTheOriginal) {
  const Regex r = Must(u"^$");
  EXPECT_EQ(r.Match(std::u16string_view()), Result::Match);
  const Regex copy = r;
  EXPECT_EQ(copy.Match(u""), Result::Match);
  EXPECT_EQ(copy.Match(u"x"), Result::NoMatch);
}

}  // namespace
