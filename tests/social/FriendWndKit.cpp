#include "social/FriendWndKit.h"

#include <optional>
#include <vector>

#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace friendwndtest {

namespace {
// Does nothing on start or update, so engine ticks in a test set off no version work.
class IdleVersion : public ZR_VersionManager {
 public:
  void Initialize() override {}
  void Update() override {}
};
}  // namespace

void FriendWndsTest::SetUp() {
  FriendChatTest::SetUp();
  widgets::InstallToolkit();
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  std::vector<ZR_StringCfg> texts;
  // Each text is its own id with a T in front, so a tip reading T9706 tells a test exactly which
  // string was used.
  for (int id = 9601; id <= 9610; ++id) texts.push_back({id, "t", "T" + std::to_string(id)});
  for (int id = 9701; id <= 9710; ++id) texts.push_back({id, "t", "T" + std::to_string(id)});
  // Id 9510 is left out because it gets a format with two placeholders below; adding it here too
  // would put the id in the table twice.
  for (int id = 9501; id <= 9513; ++id)
    if (id != 9510) texts.push_back({id, "t", "T" + std::to_string(id)});
  texts.push_back({9510, "t", "{0}/{1}"});
  for (int id : {504, 507, 508, 517, 9805, 9806, 9807}) texts.push_back({id, "t", "T" + std::to_string(id)});
  const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.TimeZone = kZone;
  constants.GiveWarheadVIPLimit = kGiftVIP;
  const std::string constTable = ZR_ConstantConfig::Schema().EncodeTable(std::vector{constants});
  // The encoded tables are captured by value because the source is kept and may be asked after
  // SetUp has returned. Any other table name gives nullopt.
  TableParser::SetSource([table, constTable](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return table;
    if (name == ZR_ConstantConfigManager::TABLE_NAME) return constTable;
    return std::nullopt;
  });
  // The tables are loaded only after the source is set, since they are read through it.
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance();
  SoundManager::Install<chatwndtest::RecSound>();
  WaitingWndController::Install<chatwndtest::RecWaiting>();
  ZR_VersionManager::Install<IdleVersion>();
  // Lets the new objects start, then drops any message box that came up. The second tick completes
  // the hiding, and clearing the calls last keeps the setup out of the tests' records.
  engine::Engine::Tick(0);
  SysMessageWndController::Instance().DropWaiting();
  SysMessageWndController::Instance().HideWnd();
  engine::Engine::Tick(0);
  Calls().clear();
}

void FriendWndsTest::SignInPlayer() {
  // Must come first, because the lines below write through mPlayerData.
  SignIn(kMe);
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = kMyGameID;
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName = "Me";
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iFaceID = 4;
}

bool FriendWndsTest::Click(const std::string& path) { return widgets::Click(path); }

// False for a missing object and also for one whose parent is inactive, even if the object itself
// is switched on.
bool FriendWndsTest::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

widgets::UILabel* FriendWndsTest::Label(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

widgets::UIInput* FriendWndsTest::Input(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go ? go->GetComponent<widgets::UIInput>() : nullptr;
}

// An empty result can mean no window, a hidden one, a missing label or a label without text.
std::string FriendWndsTest::Box() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return "";
  widgets::UILabel* label = SysMessageWnd::Instance().mNormalMsgPanel.mContent.Get();
  return label ? label->GetText() : "";
}

std::string FriendWndsTest::CentreTip() {
  if (!SystemTipsWnd::HasInstance() || !SystemTipsWnd::Instance().isShow()) return "";
  widgets::UILabel* label = SystemTipsWnd::Instance().mCenterWordPanel.mContent.Get();
  return label ? label->GetText() : "";
}

void FriendWndsTest::DropTip() {
  if (SystemTipsWndController::HasInstance()) SystemTipsWndController::Instance().HideWnd();
  engine::Engine::Tick(0);
}

// Error tips appear in a different window from the centre tips, so DropTip does not remove them.
void FriendWndsTest::DropErrorTip() {
  if (RoleInfoTipsWnd::HasInstance()) RoleInfoTipsWnd::Instance().HideAtOnce();
  engine::Engine::Tick(0);
}

}  // namespace friendwndtest
