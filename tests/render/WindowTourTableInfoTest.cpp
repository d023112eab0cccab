// The layout tour at the tables: the windows a player opens from a table's buttons (the system
// menu, the cannon change, the cost and novice boxes, the special grounds' information panels,
// the chat and the faces), the table's first guide step by step, and the windows of the lobby
// that lead to a table (the ground's showcase) or tell the player a short tip. Each is opened by
// its chain of clicks, settled, read by the layout check and drawn into build/<dir>/tour/.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"
#include "roomui/FreeFireStartTipsWnd.h"

namespace {

using namespace windowtour;

// Read at the classic ground 1 and from the lobby.
const Registered kClassicIds{
    "CannonChangeWnd", "FishShowWnd",         "GroundShowWnd",       "RoomSetupWnd",
    "RoleInfoTipsWnd", "SourceOfCostWnd",     "NoviceTaskWnd",       "GroundGuideWnd",
    "GroundChatWnd",   "GroundFaceChooseWnd", "GroundFaceEffectWnd",
};
// Read at colour ground 2 and rough ground 3.
const Registered kSpecialIds{
    "ColorInfoWnd",  "ColorToplistWnd", "GroundInfoTipsWnd", "GroundBoxGiftWnd",
    "RoughInfoWnd",  "RoughToplistWnd", "RoughMergeWnd",
};

const GroundStop kGround1 = {1, "Cartoon1", "ground1"};
const GroundStop kGround2 = {2, "Cartoon2", "ground2"};
const GroundStop kGround3 = {3, "Cartoon3", "ground3"};

constexpr const char* kFunction = "GroundBaseFunctionWnd/";

class WindowTourTable : public WindowTour {
 protected:
  // The full path ("Window/.../name") of the window's first active object of that name; empty
  // when none.
  std::deque<std::string> mKept;

  static std::string PathOf(const std::string& window, const std::string& name) {
    std::string found;
    engine::GameObject* root = widgets::FindUIObject(window);
    if (!root) return found;
    root->VisitDepthFirst(false, [&](const engine::GameObject& g) {
      if (found.empty() && g.GetActiveInHierarchy() && g.GetName() == name && &g != root) {
        std::string path;
        for (const engine::GameObject* at = &g; at && at != root; at = at->GetParent())
          path = "/" + at->GetName() + path;
        found = window + path;
      }
      return found.empty();
    });
    return found;
  }

  // Opens the stop's window at the table by its clicks and reads it. A menu's open button is
  // passed over when the menu is already open (its next button shows). The window is closed by
  // its own button after when asked.
  bool VisitAtTable(const Stop& stop, bool close = true) {
    for (std::size_t i = 0; i < stop.chain.size(); ++i) {
      const std::string click = stop.chain[i];
      if (i + 1 < stop.chain.size() && !Shows(click) && Shows(stop.chain[i + 1])) continue;
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << stop.id << ": cannot click " << click << "; shown:" << ShownWindows();
        return false;
      }
      Settle();
    }
    if (!RunUntil([&] { return Shows(stop.window); }, 10)) {
      ADD_FAILURE() << stop.id << ": " << stop.window << " did not show; shown:" << ShownWindows();
      return false;
    }
    ReadSettled(stop, close);
    Settle();
    return true;
  }

  // The window a guide's last step opened, read and closed; then the rest of the guide.
  void ReadGuideOpened(const Stop& stop) {
    if (Shows(stop.window)) {
      Settle();
      Visit(stop);
      EXPECT_TRUE(CloseByItsButton(stop.window));
    } else {
      ADD_FAILURE() << "the guide did not open " << stop.window << "; shown:" << ShownWindows();
    }
    ClearTableGuides();
  }

  // A path kept for a stop's chain, built once the table shows which of a panel's layouts is in use.
  const char* Keep(std::string path) { return mKept.emplace_back(std::move(path)).c_str(); }
  // The path of the first shown object of that name under the panel, kept; the panel's own
  // path (which fails to click, naming it) when none shows.
  const char* Under(const std::string& panel, const std::string& name) {
    const std::string path = PathOf(panel, name);
    return Keep(path.empty() ? panel + "/" + name : path);
  }
  // Opens the window by the chain and reads each of its sheets by its tab, then closes it.
  void VisitSheets(const Stop& stop, const std::vector<std::pair<const char*, const char*>>& sheets) {
    if (!VisitAtTable(stop, false)) return;
    for (const auto& [face, tab] : sheets) {
      const std::string btn = PathOf(stop.window, tab);
      const std::string path = btn.empty() ? btn : btn + "/Normal";
      if (path.empty() || !ClickWhenShown(path)) {
        ADD_FAILURE() << stop.window << ": no tab " << tab;
        continue;
      }
      Settle();
      Stop sheet = stop;
      sheet.face = stop.face + "_" + face;
      Visit(sheet);
    }
    EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
    Settle();
  }

  // The guide panels shown now, by name.
  static std::vector<std::string> GuidePanels() {
    std::vector<std::string> out;
    if (engine::GameObject* guide = widgets::FindUIObject("GroundGuideWnd"))
      for (const auto& child : guide->GetChildren())
        if (child->GetActiveInHierarchy()) out.push_back(child->GetName());
    return out;
  }

  // The table's guide read at each step, in the face "<ground>_<panel>", and followed as a
  // player does: its button or its full-screen zone pressed. Stops when no panel shows, or
  // when the step opened a window (left open for the caller); only the first step is read
  // when not followed.
  void ReadTableGuide(const std::string& ground, bool follow = true) {
    for (const std::string& window : ShownWindowList())
      if (window != "GroundBaseWnd" && window != "GroundBaseFunctionWnd" && window != "GroundGuideWnd" &&
          window != "GroundFaceEffectWnd" && window != "ItemDropEffectWnd" && window != "BroadCastWnd")
        CloseByItsButton(window);
    Settle();
    for (int step = 0; step < 6 && Shows("GroundGuideWnd"); ++step) {
      const std::vector<std::string> panels = GuidePanels();
      if (panels.empty()) break;
      const std::string panel = "GroundGuideWnd/" + panels.front();
      std::string target;
      if (engine::GameObject* root = widgets::FindUIObject(panel))
        root->VisitDepthFirst(false, [&](const engine::GameObject& g) {
          if (target.empty() && g.GetActiveInHierarchy() && g.GetComponent<engine::BoxCollider>()) {
            std::string path;
            for (const engine::GameObject* at = &g; at; at = at->GetParent()) {
              path = at->GetName() + (path.empty() ? "" : "/") + path;
              if (at->GetName() == "GroundGuideWnd") break;
            }
            target = path;
          }
          return target.empty();
        });
      Visit({"GroundGuideWnd", "GroundGuideWnd", ground + "_" + panels.front(), {}});
      const std::vector<std::string> before = ShownWindowList();
      if (target.empty() || !follow) break;
      widgets::PressAt(target);
      widgets::ReleasePointer();
      Settle();
      if (ShownWindowList().size() > before.size()) break;
    }
  }

  // The chat slides in from the left; a press outside it slides it back.
  void CloseChat() {
    int frames = 0;
    RunUntil(
        [&] {
          if (frames++ % 30 == 0) {
            widgets::UIPointer::Press({1000, 360});
            widgets::UIPointer::Release();
          }
          return !Shows("GroundChatWnd");
        },
        5);
    EXPECT_FALSE(Shows("GroundChatWnd")) << "the chat does not close";
  }

  // The player's classic cannon level, on the server's account and the client's copy.
  void SetCannonLevel(int level) {
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = level;
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [level](testserver::WebApi::Account& a) {
      a.player.mRoleClassicCannonLevel.iLevel = level;
    }));
  }
  // The free auto-fire prompt counts as shown today, as after an earlier table of the day.
  static void SeenFreeFirePromptToday() {
    engine::PlayerPrefs::SetString(FreeFireStartTipsWndController::TipsKey(),
                                   std::to_string(PlayerDataGLOBAL::ServerTimeStamp()));
  }

  // The first-fire guide comes back: the player's record as before the first shot.
  void ForgetFirstShot() {
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGroundGuideStep = 0;
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [](testserver::WebApi::Account& a) {
      a.player.mRoleBaseData.iGroundGuideStep = 0;
    }));
  }
};

TEST_F(WindowTourTable, ClassicGroundWindowsAreReadableAsDrawn) {
  StartClient();
  ReachLobby();
  if (HasFatalFailure()) return;
  GrantTheWayIn();
  Settle();
  BackToLobby();

  // The ground's showcase, from the classic rooms' card.
  if (ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) {
    Settle();
    // A side card turns to the front at the first tap; its showcase opens at the next.
    for (int tap = 0; tap < 3 && !Shows("GroundShowWnd"); ++tap) {
      const std::string more = PathOf("ClassicsRoomWnd", "MoreBtn");
      if (!more.empty()) widgets::Click(more);
      Settle();
    }
    if (Shows("GroundShowWnd")) {
      Visit({"GroundShowWnd", "GroundShowWnd", "main", {}});
    } else {
      ADD_FAILURE() << "the showcase did not open; shown:" << ShownWindows();
    }
  }
  BackToLobby();
  // A short tip: the player's id copied from the player's card.
  {
    Stop card = {"RoleInfoWnd", "RoleInfoWnd", "tips", {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon"}};
    if (VisitAtTable(card, false)) {
      const std::string copy = PathOf("RoleInfoWnd", "AccountIDCopyBtn");
      if (ClickWhenShown(copy) && RunUntil([] { return Shows("RoleInfoTipsWnd"); }, 5)) {
        // Past its opening, within its second on screen.
        int frames = 0;
        RunUntil([&] { return ++frames > 30; });
        Visit({"RoleInfoTipsWnd", "RoleInfoTipsWnd", "copied", {}});
      } else {
        ADD_FAILURE() << "no tip after the copy; shown:" << ShownWindows();
      }
    }
    BackToLobby();
  }

  ForgetFirstShot();
  ASSERT_TRUE(EnterGround(kGround1));
  ReadTableGuide("ground1");
  ClearTableGuides();
  const std::vector<Stop> stops = {
      {"RoomSetupWnd",
       "RoomSetupWnd",
       "ground1",
       {"GroundBaseFunctionWnd/SystemInfo/OpenBtn", "GroundBaseFunctionWnd/SystemInfo/Info/SetupBtn"}},
      {"FishShowWnd",
       "FishShowWnd",
       "ground1",
       {"GroundBaseFunctionWnd/SystemInfo/OpenBtn", "GroundBaseFunctionWnd/SystemInfo/Info/FishShowBtn"}},
      {"SourceOfCostWnd", "SourceOfCostWnd", "ground1", {"GroundBaseFunctionWnd/MyCostInfo/OpenBtn"}},
      {"NoviceTaskWnd", "NoviceTaskWnd", "ground1", {"GroundBaseFunctionWnd/NoviceTaskInfo/MoveObj/OpenBtn"}},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    VisitAtTable(stop);
  }
  // The cannon skins, before and after another owned skin is put on.
  if (VisitAtTable({"CannonChangeWnd", "CannonChangeWnd", "ground1", {"GroundBaseFunctionWnd/CannonChangeInfo/OpenBtn"}},
                   false)) {
    const std::string equip = PathOf("CannonChangeWnd", "EquipBtn");
    if (!equip.empty() && ClickWhenShown(equip)) {
      Settle();
      Visit({"CannonChangeWnd", "CannonChangeWnd", "ground1_picked", {}});
    } else {
      ADD_FAILURE() << "no other skin to put on; shown:" << ShownWindows();
    }
    EXPECT_TRUE(CloseByItsButton("CannonChangeWnd"));
    Settle();
  }
  // The chat on both sheets.
  bool sent = false;
  if (VisitAtTable({"GroundChatWnd", "GroundChatWnd", "ground1", {"GroundBaseFunctionWnd/ChatBtn"}}, false)) {
    if (ClickWhenShown("GroundChatWnd/AniMove/Sheet2/Normal")) {
      Settle();
      Visit({"GroundChatWnd", "GroundChatWnd", "ground1_sheet2", {}});
      // A quick phrase sent: the chat list holds its line, the seat shows its word bubble.
      const std::string phrase = PathOf("GroundChatWnd/AniMove/Sheet2Info", "Item");
      if (!phrase.empty() && ClickWhenShown(phrase)) {
        Settle();
        if (Shows("GroundChatWnd/AniMove/Sheet2/Normal")) {
          widgets::Click("GroundChatWnd/AniMove/Sheet1/Normal");
          Settle();
        }
        Visit({"GroundChatWnd", "GroundChatWnd", "ground1_line", {}});
        sent = true;
      } else {
        ADD_FAILURE() << "no quick phrase to send at " << phrase;
      }
    } else {
      ADD_FAILURE() << "the chat's second sheet does not open";
    }
    CloseChat();
  }
  if (sent) Visit({"GroundFaceEffectWnd", "GroundFaceEffectWnd", "ground1_words", {}});
  // The faces: the own seat's face button opens the choice, a chosen face plays over the seat.
  {
    std::string face;
    for (const char* seat : {"Player1Info", "Player2Info", "Player3Info", "Player4Info"})
      if (face.empty() && Shows(std::string("GroundBaseWnd/") + seat + "/Info2/FaceBtn"))
        face = std::string("GroundBaseWnd/") + seat + "/Info2/FaceBtn";
    if (!face.empty() && widgets::PressAt(face)) {
      widgets::ReleasePointer();
      if (RunUntil([] { return Shows("GroundFaceChooseWnd"); }, 5)) {
        Settle();
        Visit({"GroundFaceChooseWnd", "GroundFaceChooseWnd", "ground1", {}});
        const std::string item = PathOf("GroundFaceChooseWnd", "Item");
        if (!item.empty() && widgets::Click(item)) {
          int frames = 0;
          RunUntil([&] { return ++frames > 20; });
          Visit({"GroundFaceEffectWnd", "GroundFaceEffectWnd", "ground1", {}});
        } else {
          ADD_FAILURE() << "no face to choose at " << item;
        }
      } else {
        ADD_FAILURE() << "the face choice did not open; shown:" << ShownWindows();
      }
    } else {
      ADD_FAILURE() << "no face button at the table";
    }
  }
  // A tap beside the face choice closes it.
  if (Shows("GroundFaceChooseWnd")) {
    widgets::PressAt("GroundFaceChooseWnd/Zone__");
    widgets::ReleasePointer();
    EXPECT_TRUE(RunUntil([] { return !Shows("GroundFaceChooseWnd"); }, 5)) << "the face choice does not close";
    Settle();
  }
  LeaveGround("ground1", false);

  // Back at ground 1 with the classic cannon at the warhead guide's level: the warhead guide.
  // Then, with the free auto-fire prompt seen today, the face guide, whose button opens the
  // face choice.
  SetCannonLevel(ZR_ConstantConfigManager::Instance().Const()->WarheadGuideClassicCannonLevel);
  SeenFreeFirePromptToday();
  if (EnterGround(kGround1)) {
    // Its fire button would start the warhead's aim, which holds the table's buttons.
    ReadTableGuide("ground1_warhead", false);
    LeaveGround("ground1", false);
  }
  GrantTheWayIn();
  SeenFreeFirePromptToday();
  if (EnterGround(kGround1)) {
    ReadTableGuide("ground1_face");
    if (Shows("GroundFaceChooseWnd")) {
      Settle();
      Visit({"GroundFaceChooseWnd", "GroundFaceChooseWnd", "ground1_guide", {}});
    } else {
      ADD_FAILURE() << "the face guide did not open the face choice; shown:" << ShownWindows();
    }
    ClearTableGuides();
    LeaveGround("ground1", false);
  }
  ExpectToured(kClassicIds);
  CheckFindings();
}

TEST_F(WindowTourTable, SpecialGroundWindowsAreReadableAsDrawn) {
  StartClient();
  ReachLobby();
  if (HasFatalFailure()) return;
  GrantTheWayIn();
  Settle();
  BackToLobby();

  // Colour ground 2: its pre-guide and first colour step, whose button opens the colour window.
  ASSERT_TRUE(EnterGround(kGround2));
  ReadTableGuide("ground2");
  ReadGuideOpened({"ColorInfoWnd", "ColorInfoWnd", "ground2_guide", {}});
  {
    const std::string colour = "GroundBaseFunctionWnd/ColorInfo";
    VisitSheets({"ColorInfoWnd", "ColorInfoWnd", "ground2", {Under(colour, "OpenBtn")}},
                {{"sheet2", "Sheet2Btn"}, {"sheet1", "Sheet1Btn"}});
    VisitSheets({"ColorToplistWnd", "ColorToplistWnd", "ground2", {Under(colour, "ToplistBtn")}},
                {{"sheet2", "Sheet2Btn"}});
    VisitAtTable({"GroundInfoTipsWnd", "GroundInfoTipsWnd", "ground2", {Under(colour, "TipsBtn")}});
    if (!PathOf(colour, "CostGetBtn").empty())
      VisitAtTable({"SourceOfCostWnd", "SourceOfCostWnd", "ground2", {Under(colour, "CostGetBtn")}});
    VisitAtTable({"GroundBoxGiftWnd", "GroundBoxGiftWnd", "ground2", {"GroundBaseFunctionWnd/ColorBoxInfo/OpenBtn"}});
  }
  LeaveGround("ground2", false);

  // Rough ground 3: its pre-guide and guide, whose button opens the rough window.
  ASSERT_TRUE(EnterGround(kGround3));
  ReadTableGuide("ground3");
  ReadGuideOpened({"RoughInfoWnd", "RoughInfoWnd", "ground3_guide", {}});
  {
    const std::string rough = "GroundBaseFunctionWnd/RoughInfo";
    VisitSheets({"RoughInfoWnd", "RoughInfoWnd", "ground3", {Under(rough, "OpenBtn")}},
                {{"sheet2", "Sheet2Btn"}, {"sheet3", "Sheet3Btn"}});
    // The merge, from the rough window's first sheet.
    if (VisitAtTable({"RoughInfoWnd", "RoughInfoWnd", "ground3", {Under(rough, "OpenBtn")}}, false)) {
      const std::string merge = PathOf("RoughInfoWnd", "MergeBtn");
      if (!merge.empty() && ClickWhenShown(merge) && RunUntil([] { return Shows("RoughMergeWnd"); }, 10)) {
        Settle();
        Visit({"RoughMergeWnd", "RoughMergeWnd", "ground3", {}});
        EXPECT_TRUE(CloseByItsButton("RoughMergeWnd"));
      } else {
        ADD_FAILURE() << "the merge did not open from " << merge << "; shown:" << ShownWindows();
      }
      // The merge's back button brings the rough window back.
      Settle();
      EXPECT_TRUE(CloseByItsButton("RoughInfoWnd"));
      Settle();
    }
    VisitSheets({"RoughToplistWnd", "RoughToplistWnd", "ground3", {Under(rough, "ToplistBtn")}},
                {{"sheet2", "Sheet2Btn"}});
    VisitAtTable({"GroundInfoTipsWnd", "GroundInfoTipsWnd", "ground3", {Under(rough, "TipsBtn")}});
    VisitAtTable({"GroundBoxGiftWnd", "GroundBoxGiftWnd", "ground3", {"GroundBaseFunctionWnd/RoughBoxInfo/OpenBtn"}});
  }
  LeaveGround("ground3", false);
  ExpectToured(kSpecialIds);
  CheckFindings();
}

}  // namespace
