/*
 * Hands out views that display nothing and note each request in a record shared with the host.
 * Create gives a view and its record the same index in two parallel lists; the record stays, while
 * the view's slot turns null in its destructor. The scripted events find a view by that index and
 * post through the base class.
 */
#include "engine/FakeWebViewHost.h"

namespace engine {

class FakeWebViewHost::FakeView : public WebView {
 public:
  FakeView(std::shared_ptr<std::vector<FakeView*>> views, std::size_t index,
           std::shared_ptr<ViewRecord> record)
      : mViews(std::move(views)), mIndex(index), mRecord(std::move(record)) {}
  ~FakeView() override {
    // The slot is nulled rather than erased, so the indexes of later views do not shift.
    mRecord->destroyed = true;
    (*mViews)[mIndex] = nullptr;
  }
  void Load(const std::string& url) override { mRecord->loads.push_back(url); }
  void Show(double fadeSeconds) override {
    ++mRecord->shows;
    mRecord->lastFade = fadeSeconds;
  }
  void SetFrame(const WebViewFrame& frame) override { mRecord->frame = frame; }
  void CleanCache() override { ++mRecord->cacheCleans; }

  void Fail(const std::string& url, int code, const std::string& message) {
    PostPageError(url, code, message);
  }
  void AskToClose() { PostShouldClose(); }

 protected:
  void Closed() override { mRecord->closed = true; }

 private:
  std::shared_ptr<std::vector<FakeView*>> mViews;
  std::size_t mIndex;
  std::shared_ptr<ViewRecord> mRecord;
};

FakeWebViewHost& FakeWebViewHost::Install() {
  return static_cast<FakeWebViewHost&>(WebViewHost::Install(std::make_unique<FakeWebViewHost>()));
}

std::unique_ptr<WebView> FakeWebViewHost::Create(const WebViewSettings& settings) {
  auto record = std::make_shared<ViewRecord>();
  record->settings = settings;
  const std::size_t index = mRecords.size();
  mRecords.push_back(record);
  auto view = std::make_unique<FakeView>(mViews, index, record);
  mViews->push_back(view.get());
  return view;
}

bool FakeWebViewHost::FailPage(std::size_t index, int errorCode, const std::string& message) {
  if (index >= mViews->size() || !(*mViews)[index]) return false;
  // The error names the page loaded last: after loads of "a" and "b" it is "b". A view that loaded
  // nothing reports an empty URL.
  const auto& loads = mRecords[index]->loads;
  (*mViews)[index]->Fail(loads.empty() ? std::string() : loads.back(), errorCode, message);
  return true;
}

bool FakeWebViewHost::AskToClose(std::size_t index) {
  if (index >= mViews->size() || !(*mViews)[index]) return false;
  (*mViews)[index]->AskToClose();
  return true;
}

}  // namespace engine
