#pragma once
// What the chat window's row components share: child look-ups, the two-sided message row
// ("Left" for others, "Right" for the player) and the bubble sizing.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace chatrows {

// The descendant of that name, searched like the windows do; null when missing.
engine::GameObject* Find(engine::GameObject* parent, const std::string& name);
template <class T>
T* Find(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Find(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void SetActive(engine::GameObject* go, bool active);
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* c = ref.Get()) SetActive(&c->GetGameObject(), active);
}
inline void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) { SetActive(ref.Get(), active); }
void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name);

// The widgets of one side of a message row.
struct MsgSide {
  engine::Ref<engine::GameObject> mGo;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UISprite> mVIPIcon;
  engine::Ref<widgets::UISprite> mMsgBg;
  engine::Ref<widgets::UISprite> mFace;
  engine::Ref<widgets::UILabel> mMsg;
  engine::Ref<widgets::UILabel> mNickname;  // world rows only
  void Bind(engine::GameObject* side);
};

// A face bubble is this wide; a text bubble is its text's width plus the margin, at least
// the minimum and at most the row kind's maximum.
inline constexpr int FACE_BUBBLE_WIDTH = 100;
inline constexpr int TEXT_BUBBLE_MARGIN = 30;
inline constexpr int TEXT_BUBBLE_MIN = 70;
inline constexpr int FRIENDCHAT_BUBBLE_MAX = 350;
inline constexpr int WORLDCHAT_BUBBLE_MAX = 400;

// Fills the message part of a side: a face when msg is empty, else the tagged text, measured
// first in the hidden measuring label.
void FillMessage(MsgSide& side, widgets::UILabel* measure, const std::string& msg, const std::string& faceIcon,
                 int maxWidth);

}  // namespace chatrows
