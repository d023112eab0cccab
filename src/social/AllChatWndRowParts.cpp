/*
 * Finds and drives the widgets of a chat row's two sides. Bind looks a side's widgets up by name,
 * and FillMessage then shows either the face or the text on it and sizes the bubble to fit. The
 * look-up, SetActive and SetSprite helpers skip null objects, so a side without a given widget
 * leaves that part out.
 */
#include "social/AllChatWndRowParts.h"

#include <algorithm>
#include <cmath>

#include "foundation/GLOBAL.h"
#include "player/LanguageChooseWnd.h"

namespace chatrows {

engine::GameObject* Find(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

void MsgSide::Bind(engine::GameObject* side) {
  mGo = side;
  mHeadIcon = Find<widgets::UISprite>(side, "HeadIcon");
  mVIPIcon = Find<widgets::UISprite>(side, "VIPIcon");
  mMsgBg = Find<widgets::UISprite>(side, "MsgBg");
  mFace = Find<widgets::UISprite>(side, "Face");
  mMsg = Find<widgets::UILabel>(side, "Msg");
  mNickname = Find<widgets::UILabel>(side, "NickName");
}

void FillMessage(MsgSide& side, widgets::UILabel* measure, const std::string& msg, const std::string& faceIcon,
                 int maxWidth) {
  widgets::UISprite* bg = side.mMsgBg.Get();
  if (msg.empty()) {
    if (bg) bg->SetWidth(FACE_BUBBLE_WIDTH);
    SetSprite(side.mFace, faceIcon);
    SetActive(side.mFace, true);
    SetActive(side.mMsg, false);
    return;
  }
  float measured = 0;
  if (measure) {
    LanguageChooseWndController::SetNickName(msg, measure, false);
    measured = measure->GetPrintedWidth();
  }
  int width = static_cast<int>(std::lround(measured)) + TEXT_BUBBLE_MARGIN;
  // maxWidth must be at least TEXT_BUBBLE_MIN, since std::clamp needs ordered bounds. With a
  // maximum of 350, a text measured at 120.4 gives 120 + 30 = 150, and one of 10 gives 40, raised
  // to 70. Without a measuring label the width is 70 too.
  width = std::clamp(width, TEXT_BUBBLE_MIN, maxWidth);
  if (bg) bg->SetWidth(width);
  LanguageChooseWndController::SetNickName(msg, side.mMsg.Get(), false);
  SetActive(side.mMsg, true);
  SetActive(side.mFace, false);
}

}  // namespace chatrows
