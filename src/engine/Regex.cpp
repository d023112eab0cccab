/*
 * Compiles a UTF-16 pattern into a shared, read-only PCRE2 program and matches subjects against it
 * under work limits. Compile keeps the limits in the same object as the code, so Match needs only
 * its own match data, created and freed within each call. Failures come back as an empty optional
 * or a Result value.
 */
#include "engine/Regex.h"

// Must come before the pcre2.h include, which uses it to map the generic pcre2_ names to the
// 16-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace engine {

// The compiled pattern and the match context that carries the limits; both are only read
// while matching, so one Regex serves several threads at once.
struct Regex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  // Either pointer may still be null when Compile gives up early; both free functions accept null.
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

std::optional<Regex> Regex::Compile(std::u16string_view pattern, bool ignoreCase, std::uint32_t matchLimit,
                                    std::string* error) {
  pcre2_compile_context* cctx = pcre2_compile_context_create(nullptr);
  if (!cctx) {
    if (error) *error = "out of memory";
    return std::nullopt;
  }
  pcre2_set_newline(cctx, PCRE2_NEWLINE_LF);
  std::uint32_t options =
      PCRE2_DOLLAR_ENDONLY | PCRE2_ALT_BSUX | PCRE2_NEVER_UTF | PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C;
  if (ignoreCase) options |= PCRE2_CASELESS;
  int code = 0;
  PCRE2_SIZE offset = 0;
  auto compiled = std::make_shared<Compiled>();
  compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &code,
                                 &offset, cctx);
  pcre2_compile_context_free(cctx);
  if (!compiled->code) {
    if (error) {
      PCRE2_UCHAR buffer[256];
      const int n = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
      std::string text;
      // The message arrives in 16-bit units, so each is narrowed to a char; a negative n leaves
      // the text empty.
      for (int i = 0; i < n; ++i) text += buffer[i] < 0x80 ? static_cast<char>(buffer[i]) : '?';
      *error = text + " at unit " + std::to_string(offset);
    }
    return std::nullopt;
  }
  compiled->context = pcre2_match_context_create(nullptr);
  if (!compiled->context) {
    if (error) *error = "out of memory";
    return std::nullopt;
  }
  pcre2_set_match_limit(compiled->context, matchLimit);
  pcre2_set_depth_limit(compiled->context, matchLimit);
  pcre2_set_heap_limit(compiled->context, HEAP_LIMIT_KIB);
  return Regex(std::move(compiled));
}

Regex::Result Regex::Match(std::u16string_view subject) const {
  if (!mCompiled) return Result::Error;
  // One pair of offsets is enough, as only the outcome is wanted. A pattern whose capture groups
  // take part then gives rc 0, which still means a match, hence the >= 0 test below.
  pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
  if (!data) return Result::Error;
  // An empty view may carry no pointer; PCRE2 wants one even for zero units.
  static constexpr char16_t kEmpty[1] = {0};
  const char16_t* units = subject.empty() ? kEmpty : subject.data();
  const int rc = pcre2_match(mCompiled->code, reinterpret_cast<PCRE2_SPTR>(units), subject.size(), 0, 0, data,
                             mCompiled->context);
  pcre2_match_data_free(data);
  if (rc >= 0) return Result::Match;
  switch (rc) {
    case PCRE2_ERROR_NOMATCH:
      return Result::NoMatch;
    case PCRE2_ERROR_MATCHLIMIT:
    case PCRE2_ERROR_DEPTHLIMIT:
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_NOMEMORY:
      return Result::LimitReached;
    default:
      return Result::Error;
  }
}

}  // namespace engine
