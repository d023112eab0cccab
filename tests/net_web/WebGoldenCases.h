#pragma once
// The case records and fixtures shared by the golden tests of the web requests and records,
// whose catalogues are split over several files to keep each compile small.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>


#include "foundation/GLOBAL.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "net/web/WebTaskActions.h"
#include "support/EngineTest.h"


namespace webgolden {

using Json = nlohmann::json;

struct RequestCase {
  const char* name;
  std::function<std::unique_ptr<IWebRequest>()> make;
  int actionId;
  const char* data;  // nullptr: no Data key
};
// Test names and listings show the case's name, not its bytes.
inline void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

template <class T, class... Args>
std::function<std::unique_ptr<IWebRequest>()> Make(Args... args) {
  return [=] { return std::make_unique<T>(args...); };
}

// The device, channel and player the golden envelopes name.
class WebGoldenIdentityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::MashineID = "999dev";
    GLOBAL::PACKAGECHANNEL = 7;
    WebGLOBAL::GetHooks().PlayerGameID = [] { return 4000000001u; };
  }
};

class WebRequestGoldenTest : public WebGoldenIdentityTest,
                             public ::testing::WithParamInterface<RequestCase> {};


struct RecordCase {
  const char* name;
  std::function<std::optional<WebJson>(std::string_view)> roundTrip;
  const char* golden;
};
inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

template <class T>
std::optional<WebJson> RoundTrip(std::string_view text) {
  std::optional<T> record = WebParse<T>(text);
  if (!record) return std::nullopt;
  return WebToJson(*record);
}

class WebRecordGoldenTest : public ::testing::TestWithParam<RecordCase> {};

#define REWARDS \
  R"([{"ItemType":1,"ItemNum":500,"BindFlag":true},{"ItemType":2,"ItemNum":3000000000,"BindFlag":false}])"

}  // namespace webgolden
