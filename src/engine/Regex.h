#pragma once
// Regular expressions over UTF-16 code units, on PCRE2's 16-bit library without its UTF mode:
// each code unit is one character (a surrogate half included), and a class range covers every
// unit from its first to its last end. A pattern is compiled once into a Regex and can then be
// matched any number of times, from any thread.
//
// The syntax is PCRE2's, read with these rules:
// - $ is the very end of the subject only (a trailing line feed does not match it), and . is
//   any unit but the line feed;
// - \uXXXX (exactly four hex digits) is a code unit;
// - \d, \s, \w and the POSIX classes are ASCII only, and a caseless match folds ASCII letters
//   only;
// - (*UTF), (*UCP) and \C are refused.
//
// Every match has a bound on its work (backtracking steps and memory): a subject made to
// backtrack without end reaches it quickly, and the match answers LimitReached.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Regex {
 public:
  // Backtracking steps one match may take.
  static constexpr std::uint32_t DEFAULT_MATCH_LIMIT = 100000;
  // Memory for the backtracking frames of one match, in KiB.
  static constexpr std::uint32_t HEAP_LIMIT_KIB = 4096;

  enum class Result { Match, NoMatch, LimitReached, Error };

  // Nothing for a pattern that does not compile; error, when given, receives PCRE2's reason.
  static std::optional<Regex> Compile(std::u16string_view pattern, bool ignoreCase = false,
                                      std::uint32_t matchLimit = DEFAULT_MATCH_LIMIT,
                                      std::string* error = nullptr);

  // Whether the pattern matches somewhere in the subject (anchors anchor it).
  Result Match(std::u16string_view subject) const;
  // Match, with a limit reached or an error counted as no match.
  bool Matches(std::u16string_view subject) const { return Match(subject) == Result::Match; }

 private:
  struct Compiled;
  explicit Regex(std::shared_ptr<const Compiled> compiled) : mCompiled(std::move(compiled)) {}
  std::shared_ptr<const Compiled> mCompiled;
};

}  // namespace engine
