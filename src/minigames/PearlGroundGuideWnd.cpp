/*
 * Shows the guide and turns presses on its zone and its exchange button into messages for the
 * controller. The red point depends on a time stamp in the preferences: a press on the exchange
 * button writes it, and the next OnShow reads it back to decide whether the point shows. OnInit
 * looks up the nodes and hooks the presses, and OnDestroy unhooks them.
 */
#include "minigames/PearlGroundGuideWnd.h"

#include <optional>
#include <string>

#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlGroundGuideWnd);

// The user id is part of the key, so accounts on one device keep separate stamps: user 42 gets
// SAVE_KEY_REDPOINT_PEARLEXCHANGEBTN_42.
std::string RedPointKey() {
  return engine::StringFormat::Format(PearlGroundGuideWnd::SAVE_KEY_REDPOINT,
                                      {std::to_string(PlayerDataGLOBAL::UserID())});
}

void ClearPress(engine::GameObject* go) {
  if (auto* l = go ? go->GetComponent<widgets::UIEventListener>() : nullptr) l->mOnPress = nullptr;
}

}  // namespace

PearlGroundGuideWnd::PearlGroundGuideWnd() : Window("PearlGroundGuideWnd", EWindowId::PearlGroundGuideWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

bool PearlGroundGuideWnd::IsShowRedPoint() {
  const std::string value = engine::PlayerPrefs::GetString(RedPointKey(), "");
  const std::optional<std::int64_t> stamp = engine::NumberParse::ParseLong(value);
  return !stamp || !GLOBAL::IsSameDay(*stamp, PlayerDataGLOBAL::ServerTimeStamp());
}

void PearlGroundGuideWnd::SetRedPointFlag() {
  engine::PlayerPrefs::SetString(RedPointKey(), std::to_string(PlayerDataGLOBAL::ServerTimeStamp()));
  engine::PlayerPrefs::Save();
}

void PearlGroundGuideWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

void PearlGroundGuideWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = panelpath::Under(root, "AniMove");
  mZone.Reset(panelpath::Under(root, "Zone__"));
  mOpenBtn.Reset(panelpath::Under(ani, "OpenBtn"));
  mRedPoint.Reset(panelpath::Under(mOpenBtn.Get(), "RedPoint"));
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(panelpath::Under<engine::Armature>(ani, "MermaidAnimation"));
  // Both act when the press goes down; the release does nothing.
  if (engine::GameObject* zone = mZone.Get())
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool down) {
      if (down) Send(BUTTON_CLOSE);
    };
  if (engine::GameObject* open = mOpenBtn.Get())
    widgets::UIEventListener::Get(*open).mOnPress = [this](engine::GameObject&, bool down) {
      if (!down) return;
      Send(BUTTON_EXCHANGE);
      // Writing the stamp does not touch the visible red point, which is set again at the next
      // OnShow.
      SetRedPointFlag();
    };
}

void PearlGroundGuideWnd::OnDestroy() {
  // The press lambdas hold this window's pointer, so they are cleared first, while the references
  // still lead to their objects; after the resets ClearPress would find nothing.
  ClearPress(mZone.Get());
  ClearPress(mOpenBtn.Get());
  mZone.Reset();
  mOpenBtn.Reset();
  mRedPoint.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void PearlGroundGuideWnd::OnShow() {
  panelpath::SetActive(mRedPoint, IsShowRedPoint());
  // Each depth step spans 100 sorting orders: at depth 3 the panel gets 300 and the armature 301,
  // which puts the mermaid above the panel.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(base + 1);
}
