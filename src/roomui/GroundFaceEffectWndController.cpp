/*
 * Turns requests for face effects and word bubbles into one reusable update message for the
 * window. Both request paths run the same way: drop the request if the window is hidden or a chair
 * is out of range, reset mMsg, fill it, then pass it through HandleMessage. That handler is also
 * the one registered with the message manager, so direct calls and dispatched messages reach the
 * window at the same point.
 */
#include "roomui/GroundFaceEffectWndController.h"

#include "tables/ZR_GroundFaceConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::GroundFaceEffectWnd);
// Chairs are unsigned, so this single upper bound is enough to keep them in 0 to 3.
constexpr std::uint16_t MAX_CHAIR = 3;
}  // namespace

GroundFaceEffectWndController::GroundFaceEffectWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundFaceEffectWnd::Instance();
}

void GroundFaceEffectWndController::ShowWnd() { mWindow->Show(); }

void GroundFaceEffectWndController::HideWnd() { mWindow->Hide(); }

void GroundFaceEffectWndController::ShowEffect(std::uint16_t useChair, std::uint16_t beUsedChair,
                                               std::uint16_t faceIndex) {
  if (!mWindow->isShow()) return;
  // Peers name chairs and faces freely: only the four seats and the faces of the table play.
  if (useChair > MAX_CHAIR || beUsedChair > MAX_CHAIR) return;
  if (!ZR_GroundFaceConfigManager::Instance().GetItem(faceIndex)) return;
  // mMsg is a member shared by both request methods, so it is reset before the new flag and chairs
  // go in.
  mMsg.Reset();
  switch (faceIndex) {
    case 102: mMsg.updateEffect4 = true; break;
    case 101: mMsg.updateEffect3 = true; break;
    case 100: mMsg.updateEffect2 = true; break;
    case 103: mMsg.updateEffect1 = true; break;
    // Only this branch fills mFaceID: face 7, if the table has it, travels as updateEffect5 with
    // mFaceID 7, while the four ids above are told apart by their flag alone.
    default:
      mMsg.updateEffect5 = true;
      mMsg.mFaceID = faceIndex;
      break;
  }
  mMsg.mChair1 = useChair;
  mMsg.mChair2 = beUsedChair;
  HandleMessage(&mMsg);
}

void GroundFaceEffectWndController::ShowWordEffect(std::uint16_t chair, std::uint16_t myChair,
                                                   const std::string& content) {
  if (!mWindow->isShow()) return;
  if (chair > MAX_CHAIR || myChair > MAX_CHAIR) return;
  mMsg.Reset();
  mMsg.mChair1 = chair;
  mMsg.mChair2 = myChair;
  mMsg.mWordEffectContent = content;
  mMsg.updateWordEffect = true;
  HandleMessage(&mMsg);
}

void GroundFaceEffectWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) mWindow->SetUpdateMsg(msg);
}
