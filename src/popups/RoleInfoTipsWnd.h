#pragma once
// The tips popup: one line of text in one of two looks for about a second, then it closes
// itself; a tap on its mask closes it early. Also shows the texts of server error codes.
//
// Layout "RoleInfoTipsWnd": an animator on the root (state "Close"), the tap area "Mask__",
// the looks "AniObj/Type1" and "AniObj/Type2" and the labels "UpPanel/AniObj/Type1Tips" and
// "UpPanel/AniObj/Type2Tips".

#include <cstdint>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Renderer.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class RoleInfoTipsWndUpdateMsg : public Message {
 public:
  RoleInfoTipsWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  int mType = 1;  // the look: 1 or 2
  std::string mContent;
};

class RoleInfoTipsWnd : public Window, public ZR_Singleton<RoleInfoTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_SHOWN = 2;
  static constexpr int STATU_CLOSING = 3;
  static constexpr int STATU_DONE = 4;
  static constexpr float OPEN_TIME = 0.3f;
  static constexpr float SHOWN_TIME = 1.0f;
  static constexpr float CLOSE_TIME = 0.5f;

  RoleInfoTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;
  // A tap on the mask: closes early, only while fully shown.
  void OnClickCloseBtn();
  void ResetDepthShow(int depth);

  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = STATU_DONE;
  float mStatuEndTime = 0;
  engine::Ref<engine::GameObject> mType1;
  engine::Ref<engine::GameObject> mType2;
  engine::Ref<widgets::UILabel> mType1Content;
  engine::Ref<widgets::UILabel> mType2Content;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  engine::Ref<engine::Renderer> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<engine::Armature> mResetDepth5;
  engine::Ref<engine::Renderer> mResetDepth6;

 private:
  void StartClose();
  engine::Ref<engine::GameObject> mTapMask;
};

class RoleInfoTipsWndController : public ZR_Singleton<RoleInfoTipsWndController>, public IMessageHandler {
 public:
  RoleInfoTipsWndController();

  // Nothing for an empty text; otherwise the popup (re)starts with it in look `type`.
  virtual void ShowWnd(int type, const std::string& content);
  // The same with a text of the text table; an id it lacks shows nothing.
  virtual void ShowWnd(int type, int stringid);
  // The error-code table's text of the code in look 1, with format_str (when not empty) as
  // its {0}; nothing for a code whose row has no text.
  void ShowErrorCode(std::uint32_t errorCode, const std::string& format_str);
  void Refresh(int type, const std::string& content);
  void HideWnd();
  void HandleMessage(Message* msg) override;

  RoleInfoTipsWnd* mWindow = nullptr;
  RoleInfoTipsWndUpdateMsg mMsg;

 private:
  // Open sound, then hide and show again: a popup that can hide at once starts afresh.
  void Restart();
};
