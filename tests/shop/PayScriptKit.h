#pragma once
// A scripted loopback web server for the payment flow: queued answers per action, an answer
// that can be held back until the case lets it go, and what was asked, in order. Plus the
// frames-until helper the payment cases share.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/HttpTestServer.h"

namespace shoptest {

class PayScript {
 public:
  struct Reply {
    std::string data;        // the Data text of a good answer
    std::uint32_t code = 0;  // not 0: the answer carries this error and no data
  };
  static constexpr const char* PATH = "/api/WebService/Handle";

  PayScript();
  bool Started() const { return mServer.Started(); }
  std::string Url() const { return mServer.Url(PATH); }

  void Script(int action, std::vector<Reply> replies);
  // The answers of that action wait until Release().
  void Hold(int action);
  void Release() { mServer.Release(); }

  std::vector<int> Actions();
  // The Data of each request of that action, as JSON text.
  std::vector<std::string> DataOf(int action);

 private:
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& r);

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::set<int> mHeld;
  std::vector<int> mActions;
  std::map<int, std::vector<std::string>> mData;
};

// Frames of 1/60 s until pred holds, bounded by real time (only loopback sockets are waited
// for).
bool RunFramesUntil(const std::function<bool()>& pred,
                    std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
// No web request in flight, then a few frames.
void SettleFrames();

}  // namespace shoptest
