/*
 * Runs the volume window as two halves: the window owns the widgets and forwards slider moves
 * straight to SoundManager, while the controller decides when it opens, closes and saves. The
 * close button does not hide the window itself; it sends a message that comes back to the
 * controller's HandleMessage. SoundManager holds the current volumes, and the sliders are filled
 * from it again at each show.
 */
#include "roomui/RoomSetupWnd.h"

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "widgets/UILabel.h"

namespace {

// The number that ties the halves together: the window stamps it on its message and the controller
// registers under it, so both must use the same one.
constexpr int MSG = static_cast<int>(EGameMsg::RoomSetupWnd);

constexpr const char* ANIMOVE = "AniMove";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* MUSIC_BAR = "MusicBar";
constexpr const char* SOUND_BAR = "SoundBar";
constexpr const char* LABEL = "Label";

}  // namespace

// --- RoomSetupWnd ---

RoomSetupWnd::RoomSetupWnd() : Window("RoomSetupWnd", EWindowId::RoomSetupWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RoomSetupWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mScaleTween.Reset(root ? root->GetComponent<widgets::TweenScale>() : nullptr);
  // The button and both sliders are looked up beneath this node, so they must stay its children in
  // the layout.
  engine::GameObject* move = Child(ANIMOVE);
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN, move), true);
  engine::GameObject* music = Child(MUSIC_BAR, move);
  engine::GameObject* sound = Child(SOUND_BAR, move);
  mMusicBar.Reset(music ? music->GetComponent<widgets::UISlider>() : nullptr);
  mSoundBar.Reset(sound ? sound->GetComponent<widgets::UISlider>() : nullptr);
  // Heard at once; stored only by the close button.
  if (widgets::UISlider* bar = mMusicBar.Get()) bar->mOnChange.push_back([this] { OnMusicVolumeChange(); });
  if (widgets::UISlider* bar = mSoundBar.Get()) bar->mOnChange.push_back([this] { OnSoundVolumeChange(); });
  // A slider missing from the layout is skipped together with its label, and a text id without an
  // entry leaves the label empty.
  const ZR_StringCfgManager& texts = ZR_StringCfgManager::Instance();
  const std::pair<engine::GameObject*, int> labels[] = {{music, SETUPWND_LABEL1}, {sound, SETUPWND_LABEL2}};
  for (const auto& [go, id] : labels)
    if (go)
      if (widgets::UILabel* label = Control<widgets::UILabel>(LABEL, go))
        label->SetText(texts.GetContent(id).value_or(std::string()));
}

void RoomSetupWnd::OnDestroy() {
  // Once these references are empty, OnShow and the slider handlers get null and skip their work.
  mCloseBtn.reset();
  mScaleTween.Reset();
  mMusicBar.Reset();
  mSoundBar.Reset();
  mResetDepth1.Reset();
}

void RoomSetupWnd::OnShow() {
  // Depth 3 gives sorting order 300, which leaves 99 orders free below the next depth.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  // The lobby's settings may have changed them since the last show.
  const SoundManager& sound = SoundManager::Instance();
  if (widgets::UISlider* bar = mMusicBar.Get()) bar->SetValue(sound.mMusicVolume);
  if (widgets::UISlider* bar = mSoundBar.Get()) bar->SetValue(sound.mSoundVolume);
  if (widgets::TweenScale* tween = mScaleTween.Get()) {
    // Rewound before playing, so a window opened again pops from the start and not from where the
    // last show ended.
    tween->ResetToBeginning();
    tween->GetGameObject().SetActive(true);
    tween->PlayForward();
  }
}

void RoomSetupWnd::OnClickCloseBtn() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void RoomSetupWnd::OnMusicVolumeChange() {
  if (widgets::UISlider* bar = mMusicBar.Get()) SoundManager::Instance().OnMusicVolumeChange(bar->GetValue());
}

void RoomSetupWnd::OnSoundVolumeChange() {
  if (widgets::UISlider* bar = mSoundBar.Get()) SoundManager::Instance().OnSoundVolumeChange(bar->GetValue());
}

// --- RoomSetupWndController ---

RoomSetupWndController::RoomSetupWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoomSetupWnd::Instance();
}

void RoomSetupWndController::ShowWnd() {
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
}

void RoomSetupWndController::HideWnd() { mWindow->Hide(); }

void RoomSetupWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RoomSetupWnd::BUTTON_CLOSE:
      SoundManager::Instance().PlayWndSound_Close1();
      HideWnd();
      // Saving belongs to this command alone: a plain HideWnd call leaves the volumes heard but
      // not stored.
      SoundManager::Instance().SaveVolumeChange();
      break;
    default:
      break;
  }
}
