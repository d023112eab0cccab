// The test server's lobby content file: JSON read with the client's own web records, the
// exchange catalogue in its document order and the rank-reward sets checked by their ids.

#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "testserver/LobbyContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<testserver::LobbyContent> content =
      testserver::LobbyContent::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!content) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  // Every offer is found by its own id.
  for (const Http_ExchangeConfig& offer : content->ExchangeOffers()) FUZZ_CHECK(content->FindOffer(offer.ID));
  return 0;
}
