/*
 * Fills one chat row from the values it is given, on one of its two mirrored sides. The side is
 * chosen first, and each widget is then looked up beneath it, so a widget missing from the layout
 * is skipped without stopping the rest.
 */
#include "roomui/ZR_GroundChatListItemData.h"

#include <algorithm>

#include "windows/Panel.h"
#include "player/LanguageChooseWnd.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace {

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = parent ? Panel::FindChildObj(name, parent, true) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

void Active(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void ZR_GroundChatListItemData::Set(std::uint32_t userID, const std::string& headIcon,
                                            const std::string& vipLvIcon, const std::string& nickname,
                                            const std::string& msg, const std::string& faceIcon, bool isMe) {
  mUserID = userID;
  engine::GameObject& row = GetGameObject();
  engine::GameObject* left = Panel::FindChildObj("Left", &row, false);
  engine::GameObject* right = Panel::FindChildObj("Right", &row, false);
  // Both sides are switched on each call, so a row refilled for another speaker does not keep the
  // old side showing.
  Active(left, !isMe);
  Active(right, isMe);
  engine::GameObject* side = isMe ? right : left;
  if (!side) return;
  if (auto* s = Under<widgets::UISprite>(side, "HeadIcon")) s->SetSpriteName(headIcon);
  if (auto* s = Under<widgets::UISprite>(side, "VIPIcon")) s->SetSpriteName(vipLvIcon);
  LanguageChooseWndController::SetNickName(nickname, Under<widgets::UILabel>(side, "Nickname"), false);
  auto* label = Under<widgets::UILabel>(side, "Msg");
  auto* face = Under<widgets::UISprite>(side, "FaceIcon");
  auto* bubble = Under<widgets::UISprite>(side, "Bubble");
  if (msg.empty()) {
    if (label) label->SetText("");
    if (face) {
      face->SetSpriteName(faceIcon);
      face->GetGameObject().SetActive(true);
    }
    // No text to measure here, so the width is fixed.
    if (bubble) bubble->SetWidth(FACE_BUBBLE_WIDTH);
    return;
  }
  if (face) face->GetGameObject().SetActive(false);
  LanguageChooseWndController::SetNickName(msg, label, false);
  // Measured only after the text is set. A width of 120 gives 150, 20 gives 50 and is raised to
  // 70, 500 gives 530 and is cut to 400; without a label the result is 70.
  const float w = label ? label->GetPrintedWidth() : 0;
  if (bubble) bubble->SetWidth(std::clamp(static_cast<int>(w) + BUBBLE_PADDING, BUBBLE_MIN, BUBBLE_MAX));
}
