#pragma once
// Masks secrets (tokens, passwords, dynamic passes) before a text may reach a log.

#include <string>
#include <string_view>

namespace engine {

// Keeps at most the first 2 characters of a secret and replaces the rest with "***":
// 2 of a secret of 8 characters or more, 1 of one of 4 to 7, none of a shorter one, so
// that a short secret is never shown whole. The length of the secret is not shown.
// An empty text stays empty. Characters are UTF-8 code points, never cut in half.
std::string MaskSecret(std::string_view secret);

}  // namespace engine
