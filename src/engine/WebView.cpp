#include "engine/WebView.h"

#include <vector>

#include "engine/DeviceServices.h"
#include "engine/FramePump.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

struct WebViewEvents {
  struct Event {
    WebView* view;
    std::weak_ptr<bool> alive;
    bool shouldClose;
    std::string url;
    int code;
    std::string message;
  };
  std::unique_ptr<WebViewHost> host = std::make_unique<DesktopWebViewHost>();
  std::vector<Event> queue;
  detail::FramePump pump{"web view", [] { WebViewHost::DeliverEvents(); }};

  static WebViewEvents& Get() {
    static WebViewEvents* state = [] {
      auto* s = new WebViewEvents();
      Registry::AddReset("engine.WebView", [] {
        WebViewEvents& st = Get();
        st.host = std::make_unique<DesktopWebViewHost>();
        st.queue.clear();
        st.pump.Remove();
      });
      return s;
    }();
    return *state;
  }

  void Post(Event e) {
    queue.push_back(std::move(e));
    pump.Ensure();
  }

  void Deliver() {
    auto batch = std::move(queue);
    queue.clear();
    for (Event& e : batch) {
      if (e.alive.expired()) continue;  // the view went away before its event came
      WebView* v = e.view;
      if (e.shouldClose) {
        auto handler = v->onShouldClose;  // the handler may destroy the view
        bool close = handler ? handler() : true;
        if (close && !e.alive.expired()) v->Closed();
      } else {
        auto handler = v->onPageError;
        if (handler) handler(e.url, e.code, e.message);
      }
    }
  }
};

WebView::WebView() : mAlive(std::make_shared<bool>(true)) {}
WebView::~WebView() = default;

void WebView::PostPageError(std::string url, int errorCode, std::string message) {
  WebViewEvents::Get().Post({this, mAlive, false, std::move(url), errorCode, std::move(message)});
}

void WebView::PostShouldClose() { WebViewEvents::Get().Post({this, mAlive, true, {}, 0, {}}); }

WebViewHost& WebViewHost::Current() { return *WebViewEvents::Get().host; }

WebViewHost& WebViewHost::Install(std::unique_ptr<WebViewHost> host) {
  auto& st = WebViewEvents::Get();
  st.host = host ? std::move(host) : std::make_unique<DesktopWebViewHost>();
  return *st.host;
}

void WebViewHost::DeliverEvents() { WebViewEvents::Get().Deliver(); }

namespace {

// No embedded view on a desktop: web pages go to the system browser.
class DesktopWebView : public WebView {
 public:
  void Load(const std::string& url) override {
    if (url.empty()) return;  // nothing to load; the view stays until its owner closes it
    if (!DeviceServices::IsWebAddress(url)) {
      LogWarning("web view: refused an address that is not http or https");
      PostShouldClose();
      return;
    }
    if (!DeviceServices::OpenURL(url)) PostPageError(url, -1, "cannot open the system browser");
  }
  void Show(double) override {}
  void SetFrame(const WebViewFrame&) override {}
  void CleanCache() override {}
};

}  // namespace

std::unique_ptr<WebView> DesktopWebViewHost::Create(const WebViewSettings&) {
  return std::make_unique<DesktopWebView>();
}

}  // namespace engine
