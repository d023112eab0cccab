#pragma once
// An embedded web view for pages such as payments and the privacy agreement, made by the
// installed host. Events (a page error, the view asking to close) reach their handlers on
// the main thread from the engine's pump, and never after the view was destroyed.
//
// The desktop host has no embedded view: loading an http or https address opens it in the
// system browser (the address as one argument to the opener, never through a shell);
// any other address is refused and the view asks to close, which its owner takes as a
// closed page. Tests install FakeWebViewHost.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WebViewFrame {
  float x = 0, y = 0, width = 0, height = 0;  // screen pixels
};

struct WebViewSettings {
  bool allowHttpAuthPopUpWindow = true;
  bool showSpinnerWhileLoading = true;
  bool loadWithOverviewMode = true;
  bool openLinksInExternalBrowser = false;
};

class WebView {
 public:
  WebView();
  virtual ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  virtual void Load(const std::string& url) = 0;
  virtual void Show(double fadeSeconds) = 0;
  virtual void SetFrame(const WebViewFrame& frame) = 0;
  virtual void CleanCache() = 0;

  // A page failed to load: its address, an error code and a message.
  std::function<void(const std::string& url, int errorCode, const std::string& message)> onPageError;
  // The view asks whether it may close (the device's back key, a refused page); true closes it.
  std::function<bool()> onShouldClose;

 protected:
  // Queue an event for the next pump.
  void PostPageError(std::string url, int errorCode, std::string message);
  void PostShouldClose();
  // Called after onShouldClose answered true (the view then is closed to its host).
  virtual void Closed() {}

 private:
  friend struct WebViewEvents;
  std::shared_ptr<bool> mAlive;
};

class WebViewHost {
 public:
  virtual ~WebViewHost() = default;
  static WebViewHost& Current();
  // Installs a host; null puts the desktop host back. Returns the installed host.
  static WebViewHost& Install(std::unique_ptr<WebViewHost> host);
  virtual std::unique_ptr<WebView> Create(const WebViewSettings& settings) = 0;
  // Delivers queued view events now (the pump's work; main thread only).
  static void DeliverEvents();
};

class DesktopWebViewHost : public WebViewHost {
 public:
  std::unique_ptr<WebView> Create(const WebViewSettings& settings) override;
};

}  // namespace engine
