// The nesting limit of replies at its edge: a value inside 64 arrays and objects is read, one
// inside 65 is refused; brackets inside texts do not count.

#include <gtest/gtest.h>

#include <string>

#include "net/web/WebJson.h"

namespace {

std::string Arrays(int n, const std::string& inner) { return std::string(n, '[') + inner + std::string(n, ']'); }

TEST(WebJsonDepthTest, TheLimitFallsBetween64And65EnclosingContainers) {
  struct Case {
    std::string text;
    bool read;
  };
  const Case cases[] = {
      {Arrays(64, "1"), true},          // the number inside 64 arrays
      {Arrays(65, "1"), false},         // inside 65
      {Arrays(65, ""), true},           // the innermost array itself inside 64
      {Arrays(66, ""), false},          // inside 65
      {Arrays(63, R"({"k":1})"), true},   // the key inside 64
      {Arrays(64, R"({"k":1})"), false},  // inside 65
      {Arrays(64, "{}"), true},
      {Arrays(65, "{}"), false},
      {Arrays(64, R"("[[[[")"), true},  // brackets in a text are no nesting
      {Arrays(64, R"("a\"[[{")"), true},
      {Arrays(64, R"("\\")"), true},    // an escaped backslash ends before the quote
      {R"({"k":")" + std::string(200, '[') + R"("})", true},
      {R"({"k":")" + std::string(200, '{') + R"(\"x"})", true},
      {Arrays(30, "1, 2") + "x", false},  // not JSON
  };
  for (const Case& c : cases) EXPECT_EQ(WebParseJson(c.text).has_value(), c.read) << c.text;
}

}  // namespace
