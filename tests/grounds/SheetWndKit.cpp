#include "SheetWndKit.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "engine/GameObject.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/GemStoneInfoTipsWnd.h"
#include "grounds/GemStoneInfoWnd.h"
#include "grounds/RoughToplistWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/LayoutLoader.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UISprite.h"
#include "popups/SysMessageWnd.h"
#include "update/ZR_VersionManager.h"
#include "windows/WindowManager.h"

namespace rankfilltest {

// The bands join without a gap from place 1 to place 50 while the score limit falls from 5000 to
// 1000. The last band has an empty reward array, so code that reads a first reward meets a band
// without one.
const char* const kTwoRewardBands =
    R"({"RankRewards":[{"MinRank":1,"MaxRank":1,"ItemRewards":[{"ItemType":2,"ItemNum":50},{"ItemType":3,"ItemNum":7}],"ScoreLimit":5000},)"
    R"({"MinRank":2,"MaxRank":3,"ItemRewards":[{"ItemType":2,"ItemNum":30}],"ScoreLimit":3000},)"
    R"({"MinRank":4,"MaxRank":50,"ItemRewards":[],"ScoreLimit":1000}]})";

// A single band covers places 1 to 50, so a place in that range meets the zero count first; the 7
// of the second reward shows whether reading went on past it.
const char* const kEmptyFirstBands =
    R"({"RankRewards":[{"MinRank":1,"MaxRank":50,"ItemRewards":[{"ItemType":2,"ItemNum":0},{"ItemType":3,"ItemNum":7}],"ScoreLimit":1000}]})";

namespace {

// The start-up update stays where it is: no version check runs, so no connection message box
// covers the windows.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// The result may be null, so the helpers below test it before they use it.
engine::GameObject* Obj(const std::string& path) { return widgets::FindUIObject(path); }

// The host layout: the toplist's "SheetInfo" subtree with tabs of its own, under a root with
// an animator.
std::string HostLayout(const char* rootName, const char* windowName) {
  // The file is read straight from the source tree, not through engine::Files, so this doesn't
  // depend on the built-in folder set in SetUp.
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/assets/builtin/Windows/ColorToplistWnd.prefab");
  std::stringstream text;
  text << in.rdbuf();
  json doc = json::parse(text.str(), nullptr, false);
  json sheet;
  // The match is copied into `sheet`, so the rename and the added tabs below leave `doc` as it was
  // read.
  for (json& child : doc["children"])
    if (child.value("name", "") == "AniMove")
      for (json& inner : child["children"])
        if (inner.value("name", "") == "SheetInfo") sheet = inner;
  // The tabs are siblings of "SheetInfo" in the source layout. They are gathered here and then
  // added under the sheet, so that in the host they are reached through the sheet's own root.
  json tabs = json::array();
  for (json& child : doc["children"])
    if (child.value("name", "") == "AniMove")
      for (json& inner : child["children"])
        if (inner.value("name", "") == "Sheet1" || inner.value("name", "") == "Sheet2") tabs.push_back(inner);
  // The name must be the one the host class asks for in OnInit, "Sheet2Info" or "Sheet3Info".
  sheet["name"] = rootName;
  for (json& t : tabs) sheet["children"].push_back(t);
  // The animator needs an "Idle" state because Still() plays it by name. json::array is spelled
  // out since plain braces around a single json value can be read as that value and not as a list
  // of one.
  json host = {{"name", windowName},
               {"components", json::array({json{{"kind", "UIPanel"}, {"depth", 0}},
                                           json{{"kind", "Animator"},
                                                {"states", json::array({json{{"name", "Idle"}, {"length", 0.2}},
                                                                        json{{"name", "Sheet2Change"}, {"length", 0.2}},
                                                                        json{{"name", "Sheet3Change"}, {"length", 0.2}}})}}})},
               {"children", json::array({sheet})}};
  return host.dump();
}

}  // namespace

void ColorSheetHost::OnInit() { mSheet2InfoPanel.Init(Child("Sheet2Info")); }

// A message of another type, or none, makes the cast null and leaves the panel unchanged. The
// panel gets just its own part of the message.
void ColorSheetHost::OnRefresh() {
  if (auto* msg = dynamic_cast<ColorInfoWndUpdateMsg*>(refreshMsg()))
    mSheet2InfoPanel.Refresh(&msg->mSheet2InfoPanelUpdateMsg);
}

// This panel is a member of the host itself, built with the host as its argument; the colour host
// uses the panel it inherits.
void RoughSheetHost::OnInit() { mSheet3InfoPanel.Init(Child("Sheet3Info")); }

void RoughSheetHost::OnRefresh() {
  if (auto* msg = dynamic_cast<RoughInfoWndUpdateMsg*>(refreshMsg()))
    mSheet3InfoPanel.Refresh(&msg->mSheet3InfoPanelUpdateMsg);
}

// The base fixture goes first, so the folder and windows set here are the ones the test body
// finds.
void SheetWndTest::SetUp() {
  RankFillTest::SetUp();
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  widgets::InstallToolkit();
  ZR_VersionManager::Install<StillVersion>();
  // A message box left on show could take the presses meant for the windows under it.
  SysMessageWnd::Instance().HideAtOnce();
  ColorInfoWnd::Install<ColorInfoWnd>();
  ColorToplistWnd::Install<ColorToplistWnd>();
  RoughToplistWnd::Install<RoughToplistWnd>();
  GemStoneInfoWnd::Install<GemStoneInfoWnd>();
  GemStoneInfoTipsWnd::Install<GemStoneInfoTipsWnd>();
  // These two record instead of opening: a request for type 3 leaves "tips 3" or "gift 3" in
  // Calls(), where TakeCalls() finds it.
  GroundInfoTipsWndController::Install<RecTips>();
  GroundBoxGiftWndController::Install<RecGift>();
  mColorWnd = nullptr;
  mColorTopWnd = nullptr;
  mRoughTopWnd = nullptr;
  mGemWnd = nullptr;
}

void SheetWndTest::CacheSheetHost(EWindowId id, const char* rootName) {
  std::string error;
  // The std::string on the right makes this compare characters; two plain pointers would compare
  // addresses. A root name other than "Sheet2Info" is taken as the rough window's.
  const char* windowName = rootName == std::string("Sheet2Info") ? "ColorInfoWnd" : "RoughInfoWnd";
  std::unique_ptr<engine::GameObject> tpl =
      widgets::LoadTemplate(HostLayout(rootName, windowName), windowName, error);
  // ASSERT_TRUE leaves this function alone, so the calling test runs on after a failed load unless
  // it checks for the fatal failure.
  ASSERT_TRUE(tpl) << error;
  // The template dies with `tpl` at the end of this function, so the cache is given a separate
  // instance.
  engine::GameObject& copy = engine::Instantiate(*tpl);
  WindowManager::Instance().AddWindowCache(id, &copy);
}

// Places(3, 2) gives user 5001 with 99000, then the player with 98000 and the player's name, then
// 5003 with 97000; user 5002 is left out. The third value runs 10, 20, 30.
json SheetWndTest::Places(int n, int me) {
  json rows = json::array();
  for (int i = 1; i <= n; ++i)
    rows.push_back(Rec(i == me ? kMe : 5000 + i, 100000 - 1000 * i, 10 * i, i == me ? kMyName : ""));
  return rows;
}

bool SheetWndTest::Click(const std::string& path) {
  const bool ok = widgets::Click(path);
  if (!ok) {
    // Say what took the press instead.
    engine::GameObject* go = Obj(path);
    // Each lookup depends on the one before it, so a missing object has no point and no hit, and
    // the message reports both.
    std::optional<engine::Vector2> point = go ? widgets::UIPointer::ScreenPointOf(*go) : std::nullopt;
    engine::GameObject* hit = point ? widgets::UIPointer::HitTest(*point) : nullptr;
    ADD_FAILURE() << path << (go ? "" : " is missing") << (go && !go->GetActiveInHierarchy() ? " is hidden" : "")
                  << (point ? "" : " has no screen point") << "; the press reached "
                  << (hit ? hit->GetRoot().GetName() + "/" + (hit->GetParent() ? hit->GetParent()->GetName() : "") + "/" + hit->GetName() : std::string("nothing"));
  }
  // The frame runs after a failed press too, so the test goes on from the same timing.
  Frames(1);
  return ok;
}

bool SheetWndTest::On(const std::string& path) {
  engine::GameObject* go = Obj(path);
  return go && go->GetActiveInHierarchy();
}

std::string SheetWndTest::Text(const std::string& path) {
  engine::GameObject* go = Obj(path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : "<none>";
}

std::string SheetWndTest::Sprite(const std::string& path) {
  engine::GameObject* go = Obj(path);
  widgets::UISprite* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
  return sprite ? sprite->GetSpriteName() : "<none>";
}

// The position is relative to the parent; -9999 means that the object wasn't found.
float SheetWndTest::X(const std::string& path) {
  engine::GameObject* go = Obj(path);
  return go ? go->GetLocalPosition().x : -9999;
}

float SheetWndTest::Y(const std::string& path) {
  engine::GameObject* go = Obj(path);
  return go ? go->GetLocalPosition().y : -9999;
}

std::string SheetWndTest::State(const std::string& window) {
  engine::GameObject* go = Obj(window);
  engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  return animator ? animator->GetCurrentStateName() : "<none>";
}

// A missing window or animator is passed over without a failure.
void SheetWndTest::Still(const std::string& window) {
  engine::GameObject* go = Obj(window);
  if (engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr) animator->Play("Idle", 0, 0);
}

std::string SheetWndTest::Dump() { return widgets::DumpTree(); }

float SheetWndTest::Progress(const std::string& sheet) {
  engine::GameObject* go = Obj(sheet + "/SupperScrollView/ScrollView/Wrapper");
  widgets::UIRecycleList* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
  return list ? list->GetProgress() : -1;
}

// An empty list gives 0, while -1 means that the list itself wasn't found.
int SheetWndTest::Rows(const std::string& sheet) {
  engine::GameObject* go = Obj(sheet + "/SupperScrollView/ScrollView/Wrapper");
  widgets::UIRecycleList* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
  return list ? list->GetDataSize() : -1;
}

std::string SheetWndTest::FastMove(const std::string& sheet) {
  const std::string base = sheet + "/ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn/";
  std::string out;
  // Names are joined without a separator, so two buttons on show at once give "TopEnd" and match
  // no single name. The objects' own flag is read, so a hidden parent makes no difference.
  for (const char* name : {"Top", "MyRank", "End"})
    if (engine::GameObject* go = Obj(base + name); go && go->GetActiveSelf()) out += name;
  return out;
}

bool SheetWndTest::Settle() {
  const bool ok = RunUntil([] { return engine::WebRequest::ActiveCount() == 0; });
  // The two frames follow a timeout as well; the result tells whether the requests really ended.
  Frames(2);
  return ok;
}

std::vector<std::string> SheetWndTest::TakeCalls() {
  // The log is copied before it is cleared, so the next call returns just what was recorded in
  // between.
  std::vector<std::string> out = Calls();
  Calls().clear();
  return out;
}

}  // namespace rankfilltest
