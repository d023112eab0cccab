/*
 * Asks the player to confirm leaving a ground and, on OK, carries the exit out. The controller
 * shows the window and then hands it an update with the ground type, and the window switches on
 * the word panel for that type. A click travels back as a command in the window's own message to
 * the controller's handler, which leaves the room or just closes. Showing has to come before
 * updating, because the refresh ignores a message while the window is hidden.
 */
#include "roomui/GroundExitSecondSureWnd.h"

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "windows/WindowManager.h"
#include "engine/AudioSource.h"
#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "room/RoomPlayPhase.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundExitSecondSureWnd);

constexpr const char* ANIMOVE = "AniMove";
constexpr const char* CHARACTER = "ZhangYuDongHua";
constexpr const char* WORD = "Word";
constexpr const char* OK_BTN = "BtnOk";
constexpr const char* CANCEL_BTN = "Cancel";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

GroundExitSecondSureWndUpdateMsg::GroundExitSecondSureWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- GroundExitSecondSureWnd ---

GroundExitSecondSureWnd::GroundExitSecondSureWnd()
    : Window("GroundExitSecondSureWnd", EWindowId::GroundExitSecondSureWnd) {
  SetLayer(WINDOW_LAYER);
  // The controller registers under this same major id, which ties a click here to its
  // HandleMessage.
  mNotifyMsg.major = MSG;
}

// Gives pointers to the refs so that setup, hiding and release can loop over them. The order must
// match NAMES in OnInit, which pairs the two by index: slot 4 is mGround7Obj and takes the child
// "Ground7".
std::array<engine::Ref<engine::GameObject>*, GroundExitSecondSureWnd::WORD_PANEL_COUNT>
GroundExitSecondSureWnd::WordPanels() {
  return {&mGround1Obj, &mGround2Obj,  &mGround3Obj,  &mGround4Obj,
          &mGround7Obj, &mGround11Obj, &mGround21Obj, &mGround100Obj};
}

void GroundExitSecondSureWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* move = Child(ANIMOVE);
  engine::GameObject* character = Child(CHARACTER, move);
  engine::GameObject* word = Child(WORD, move);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(character ? character->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth3.Reset(word ? word->GetComponent<widgets::UIPanel>() : nullptr);
  static constexpr const char* NAMES[WORD_PANEL_COUNT] = {"Ground1", "Ground2",  "Ground3",  "Ground4",
                                                          "Ground7", "Ground11", "Ground21", "Ground100"};
  auto panels = WordPanels();
  for (int i = 0; i < WORD_PANEL_COUNT; ++i) panels[i]->Reset(word ? Child(NAMES[i], word) : nullptr);
  mOkBtn = SetupClickButton([this](engine::GameObject&) { Send(BUTTON_OK); }, Child(OK_BTN, move), true);
  mCancelBtn =
      SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CANCEL); }, Child(CANCEL_BTN, move), true);
}

// Drops the refs and both buttons, whose click callbacks hold a pointer to this window.
void GroundExitSecondSureWnd::OnDestroy() {
  for (auto* panel : WordPanels()) panel->Reset();
  mOkBtn.reset();
  mCancelBtn.reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
}

void GroundExitSecondSureWnd::OnShow() {
  for (auto* panel : WordPanels()) SetActive(*panel, false);
  // Multiplying by 100 leaves room between window depths: depth 3 gives 300 for the root, 301 for
  // the character and 302 for the words, so the words sort last.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
}

engine::GameObject* GroundExitSecondSureWnd::WordPanelOf(int groundType) {
  // The match test comes before the switch, so a match ground gets the Ground100 panel even if its
  // number is also one of the cases below.
  if (GLOBAL::IsMatchGround(groundType)) return mGround100Obj.Get();
  switch (groundType) {
    case 1:
      return mGround1Obj.Get();
    case 2:
      return mGround2Obj.Get();
    case 3:
      return mGround3Obj.Get();
    case 4:
      return mGround4Obj.Get();
    case 7:
      return mGround7Obj.Get();
    case 11:
      return mGround11Obj.Get();
    case 21:
      return mGround21Obj.Get();
    default:
      return nullptr;
  }
}

void GroundExitSecondSureWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GroundExitSecondSureWndUpdateMsg*>(refreshMsg());
  // The cast gives null both for no message and for one of another type.
  if (!msg || !isShow() || !msg->updateWnd) return;
  engine::GameObject* panel = WordPanelOf(msg->mGroundType);
  // A ground type without a word panel leaves the window up with no words; OK and cancel do not
  // depend on it.
  if (!panel) return;
  // The volume is set before the panel is activated, so the sound does not start at a level left
  // from an earlier showing.
  if (engine::GameObject* soundGo = Child(SOUND_BG, panel))
    if (engine::AudioSource* source = soundGo->GetComponent<engine::AudioSource>())
      source->SetVolume(SoundManager::Instance().mSoundVolume);
  panel->SetActive(true);  // its sound plays as it comes on
}

void GroundExitSecondSureWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- GroundExitSecondSureWndController ---

GroundExitSecondSureWndController::GroundExitSecondSureWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundExitSecondSureWnd::Instance();
}

void GroundExitSecondSureWndController::ShowWnd(int groundType) {
  mGroundType = groundType;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The message is a member, so the pointer given to the window stays valid after this call
  // returns.
  mMsg.updateWnd = true;
  mMsg.mGroundType = mGroundType;
  HandleMessage(&mMsg);
}

void GroundExitSecondSureWndController::HideWnd() { mWindow->Hide(); }

void GroundExitSecondSureWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundExitSecondSureWnd::BUTTON_OK:
      OnOk();
      break;
    case GroundExitSecondSureWnd::BUTTON_CANCEL:
      OnCancel();
      break;
    default:
      break;
  }
}

void GroundExitSecondSureWndController::OnOk() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
  // This has to precede the next two calls, or the background and the waiting window would be
  // hidden with the rest.
  WindowManager::Instance().HideActiveWnds();
  BackgroundWndController::Instance().ShowWnd(BACKGROUND_STYLE);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // Leaving comes last, when the waiting window is already up to cover the exit.
  RoomPlayPhase::Instance().ExitRoom();
}

void GroundExitSecondSureWndController::OnCancel() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}
