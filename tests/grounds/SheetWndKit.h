#pragma once
// The rank sheet windows' world: the ground rankings' world (the local test server on
// loopback answering configurations and day lists) with the shipped toplist and gem-stone
// windows and their layouts, recording stand-ins for the rules popup and the box-gift window,
// host windows for the sheets of the colour and rough info windows, and clicks by path.

#include <cstdint>
#include <string>
#include <vector>

#include "RankFillKit.h"
#include "grounds/ColorInfoWnd.h"
#include "grounds/RoughInfoWnd.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "vip/GroundBoxGiftWndController.h"

namespace rankfilltest {

class RecTips : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int tipsType, GLOBAL::Callback) override { Calls().push_back("tips " + std::to_string(tipsType)); }
};

class RecGift : public GroundBoxGiftWndController {
 public:
  void ShowWnd(int groundType, GLOBAL::Callback) override { Calls().push_back("gift " + std::to_string(groundType)); }
};

// The colour info window carrying only its rank sheet (layout "SheetHost": the toplist's
// "SheetInfo" with the sheet's own tabs, as "Sheet2Info").
class ColorSheetHost : public ColorInfoWnd {
 public:
  void OnInit() override;
  void OnDestroy() override { mSheet2InfoPanel.Destroy(); }
  void OnShow() override { mSheet2InfoPanel.Show(); }
  void OnHide() override { mSheet2InfoPanel.Hide(); }
  void OnUpdate() override {}
  void OnRefresh() override;
};

class RoughSheetHost : public RoughInfoWnd {
 public:
  RoughSheetHost() : mSheet3InfoPanel(*this) {}
  void OnInit() override;
  void OnDestroy() override { mSheet3InfoPanel.Destroy(); }
  void OnShow() override { mSheet3InfoPanel.Show(); }
  void OnHide() override { mSheet3InfoPanel.Hide(); }
  void OnRefresh() override;
  Sheet3InfoPanel mSheet3InfoPanel;
};

class SheetWndTest : public RankFillTest {
 protected:
  void SetUp() override;

  // Places 1 to n held by users 5001 …, with the player at place `me` (0: not listed); the
  // scores fall from 100000 by 1000 a place.
  static json Places(int n, int me = 0);
  // Caches the host layout for a window id (the toplist's sheet with its own tabs).
  static void CacheSheetHost(EWindowId id, const char* rootName);

  // Press and release at the object; then one frame.
  bool Click(const std::string& path);
  // Active in the hierarchy.
  static bool On(const std::string& path);
  static std::string Text(const std::string& path);
  static std::string Sprite(const std::string& path);
  static float X(const std::string& path);
  static float Y(const std::string& path);
  static std::string State(const std::string& window);
  // The animator of a window root set to "Idle", so the next play shows.
  static void Still(const std::string& window);
  static std::string Dump();
  // The list's progress and data size under a sheet root.
  static float Progress(const std::string& sheet);
  static int Rows(const std::string& sheet);
  // The fast-move child on show: "Top", "MyRank", "End" (or "" for none).
  static std::string FastMove(const std::string& sheet);
  // Frames until the requests settle.
  bool Settle();
  std::vector<std::string> TakeCalls();
};

// Bands with two rewards for place 1 ({2: 50}, {3: 7}), one for 2 and 3 and none from 4.
extern const char* const kTwoRewardBands;
// Bands whose first reward has no count (a valid second one follows).
extern const char* const kEmptyFirstBands;

}  // namespace rankfilltest
