#include "social/AllChatWndKit.h"

#include <optional>

#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace chatwndtest {

namespace {
class IdleVersion : public ZR_VersionManager {
 public:
  void Initialize() override {}
  void Update() override {}
};
}  // namespace

void RecWaiting::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  // The timeout is cut to a whole number, so 2.9 is recorded as 2.
  Calls().push_back(engine::StringFormat::Format("wait {0}{1}{2}", {static_cast<int>(timeout),
                                                                     effectDelayShow ? " delayed" : "",
                                                                     timeOutCallback ? " callback" : ""}));
}

void RecRoleTips::ShowWnd(int type, const std::string& content) {
  Calls().push_back("roletips " + std::to_string(type) + " " + content);
}
void RecRoleTips::ShowWnd(int type, int stringid) {
  Calls().push_back("roletips " + std::to_string(type) + " #" + std::to_string(stringid));
}

void RecCommands::HandleMessage(Message* msg) {
  // Command 0 is the update that Push sends. It has to reach the real controller for the window to
  // change; other commands are only written down.
  if (msg->cmd == 0) {
    AllChatWndController::HandleMessage(msg);
    return;
  }
  std::string line = engine::StringFormat::Format("cmd {0} {1} {2}", {msg->cmd, msg->arg1, msg->arg2});
  // The pointer form of any_cast yields null on a type mismatch, so an argument of another type
  // adds nothing to the line. A uint32 of 102 in command 7 gives "cmd 7 0 0 u102".
  if (const auto* text = std::any_cast<std::string>(&msg->arg3)) line += " '" + *text + "'";
  if (const auto* id = std::any_cast<std::uint32_t>(&msg->arg3)) line += " u" + std::to_string(*id);
  Calls().push_back(line);
}

void ChatWndTest::SetUp() {
  FriendChatTest::SetUp();
  widgets::InstallToolkit();
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  std::vector<ZR_StringCfg> texts;
  for (int id : {9901, 9902, 9903, 9904, 9909, 9910, 9912, 10006})
    texts.push_back({id, "t", "T" + std::to_string(id)});
  // Texts with slots get their own wording, so a test can see the values filled in.
  texts.push_back({9905, "t", "free {0} of {1}"});
  texts.push_back({9911, "t", "pay {0}?"});
  texts.push_back({9906, "t", "need vip {0}"});
  const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
  // The encoded table is captured by copy because the source outlives this function.
  TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return table;
    return std::nullopt;
  });
  ZR_StringCfgManager::Instance().LoadTable();
  SoundManager::Install<RecSound>();
  WaitingWndController::Install<RecWaiting>();
  RoleInfoTipsWndController::Install<RecRoleTips>();
  // The entry object's update flow stays idle; the box its first check queued goes away.
  ZR_VersionManager::Install<IdleVersion>();
  engine::Engine::Tick(0);
  SysMessageWndController::Instance().DropWaiting();
  SysMessageWndController::Instance().HideWnd();
  engine::Engine::Tick(0);
  Calls().clear();
}

void ChatWndTest::Push(AllChatWndUpdateMsg& msg) {
  msg.cmd = 0;
  Ctl().HandleMessage(&msg);
}

void ChatWndTest::Run(int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine::Engine::Tick(dt);
}

bool ChatWndTest::Click(const std::string& rest) { return widgets::Click(kRoot + rest); }

bool ChatWndTest::Shows(const std::string& rest) {
  engine::GameObject* go = widgets::FindUIObject(kRoot + rest);
  // An active object under a hidden parent counts as not shown.
  return go && go->GetActiveInHierarchy();
}

widgets::UILabel* ChatWndTest::Label(const std::string& rest) {
  engine::GameObject* go = widgets::FindUIObject(kRoot + rest);
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

widgets::UISprite* ChatWndTest::Sprite(const std::string& rest) {
  engine::GameObject* go = widgets::FindUIObject(kRoot + rest);
  return go ? go->GetComponent<widgets::UISprite>() : nullptr;
}

std::string ChatWndTest::CentreTip() {
  // HasInstance is asked first, so Instance() is never reached when no window exists.
  if (!SystemTipsWnd::HasInstance() || !SystemTipsWnd::Instance().isShow()) return "";
  widgets::UILabel* label = SystemTipsWnd::Instance().mCenterWordPanel.mContent.Get();
  return label ? label->GetText() : "";
}

std::string ChatWndTest::Box() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return "";
  widgets::UILabel* label = SysMessageWnd::Instance().mNormalMsgPanel.mContent.Get();
  return label ? label->GetText() : "";
}

}  // namespace chatwndtest
