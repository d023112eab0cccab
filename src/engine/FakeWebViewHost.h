#pragma once
// A scriptable web-view host for tests: it records what each view was asked to do, and
// lets a test make a view fail a page or ask to close; those events reach the handlers on
// the main thread from the next frame's pump.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/WebView.h"

namespace engine {

class FakeWebViewHost : public WebViewHost {
 public:
  // What one view was asked to do; kept after the view is destroyed.
  struct ViewRecord {
    WebViewSettings settings;
    std::vector<std::string> loads;
    int shows = 0;
    double lastFade = 0;
    std::optional<WebViewFrame> frame;
    int cacheCleans = 0;
    bool closed = false;     // asked to close and allowed to
    bool destroyed = false;  // its owner destroyed it
  };

  // Creates a fake, installs it and returns it (the registry reset puts the desktop host back).
  static FakeWebViewHost& Install();

  std::unique_ptr<WebView> Create(const WebViewSettings& settings) override;

  std::size_t ViewCount() const { return mRecords.size(); }
  const ViewRecord& View(std::size_t index) const { return *mRecords.at(index); }
  // Scripted events of a view still alive; false when it is gone.
  bool FailPage(std::size_t index, int errorCode, const std::string& message);
  bool AskToClose(std::size_t index);

 private:
  class FakeView;
  std::vector<std::shared_ptr<ViewRecord>> mRecords;
  // Shared with the views, which may outlive the host.
  std::shared_ptr<std::vector<FakeView*>> mViews =
      std::make_shared<std::vector<FakeView*>>();  // null once destroyed
};

}  // namespace engine
