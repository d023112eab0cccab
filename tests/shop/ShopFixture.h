#pragma once
// The payment world: the shipped built-in layouts and texts of the case, the entry object
// started with its web-view object (the scriptable web-view host installed), a sound manager
// that records window sounds, and a browser that records the addresses it is asked to open.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/FakeWebViewHost.h"
#include "fx/SoundManager.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace shoptest {

// Reading the built window back: an object by its path, whether it shows, and its label,
// sprite and position (markers when the object or component is missing).
namespace probe {
inline engine::GameObject* At(const std::string& path) { return widgets::FindUIObject(path); }
inline bool Shown(const std::string& path) {
  engine::GameObject* go = At(path);
  return go && go->GetActiveInHierarchy();
}
inline std::string LabelAt(const std::string& path) {
  engine::GameObject* go = At(path);
  widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return l ? l->GetText() : std::string("<missing>");
}
inline std::string SpriteAt(const std::string& path) {
  engine::GameObject* go = At(path);
  widgets::UISprite* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
  return s ? s->GetSpriteName() : std::string("<missing>");
}
inline engine::Vector3 Pos(const std::string& path) {
  engine::GameObject* go = At(path);
  return go ? go->GetLocalPosition() : engine::Vector3{-9999, -9999, -9999};
}
}  // namespace probe

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mPlayed.push_back(SoundName); }
  std::vector<std::string> mPlayed;
};

// A callback's list as text: "{false}", "{true,11,3,[2],1}" (a reward list by its size, or
// null).
std::string Show(const GLOBAL::Params& params);

class ShopFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Rows of the text table (Burmese column).
  void Texts(const std::map<int, std::string>& rows);
  // Starts the entry object with the web-view object, as the start-up scene places them.
  void StartEntry();
  // One frame (the entry object updates the windows).
  void Step(double dt = 0.05);
  // A callback that records what it gets.
  GLOBAL::Callback Into(std::vector<std::string>& got) {
    return [&got](const GLOBAL::Params& p) { got.push_back(Show(p)); };
  }
  bool Logged(std::string_view text) const;

  std::vector<std::string>& Sounds() { return mSound->mPlayed; }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLogs;
  std::vector<std::string> mBrowser;  // addresses the system browser was asked to open
  bool mBrowserOpens = true;
  RecSound* mSound = nullptr;
  engine::FakeWebViewHost* mHost = nullptr;
  SceneMain* mMain = nullptr;
  QX_WebView* mWeb = nullptr;
};

}  // namespace shoptest
