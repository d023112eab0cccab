#pragma once
// The friend search window: a game-id input, a search and a reset button and one result row
// (head, name, and either an add button or the mark that the player is a friend or was asked
// already). It sends commands to FriendSerchWndController and draws FriendSerchWndUpdateMsg.
//
// Layout "FriendSerchWnd": a root panel holding "AniMove" with "CloseBtn", "Title",
// "SerchBtn" and "ResetBtn" (each with "Label"), the input "SerchAccount_Input" and the row
// "Item" with "HeadIcon", "Name", "AgreeBtn" ("Label") and "AddedFlag".

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class FriendSerchWndUpdateMsg : public Message {
 public:
  FriendSerchWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::uint32_t mGameID = 0;  // shown in the input; 0 for an empty input
  std::uint32_t mUserID = 0;  // the result; 0 for none
  std::int32_t mFaceID = -1;  // the result's face; -1 for none
  std::string mNickname;      // tagged name
  bool mIsAdded = false;      // a friend, or asked during this opening
};

class FriendSerchWnd : public Window, public ZR_Singleton<FriendSerchWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "FriendSerchWnd";
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SERCH = 3;
  static constexpr int BUTTON_RESET = 4;
  static constexpr int BUTTON_ADD = 5;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_TITLE = 9701;
  static constexpr int TEXT_SERCH = 9702;
  static constexpr int TEXT_RESET = 9703;
  static constexpr int TEXT_INPUT = 9706;  // the placeholder, and the tip for a bad input
  static constexpr int TEXT_ADD = 9707;
  static constexpr int TEXT_SELF = 9709;

  FriendSerchWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override;

  void OnClickSerch();
  void Send(int cmd, std::uint32_t id);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  std::uint32_t mUserID = 0;
  engine::Ref<widgets::UIInput> mSerchAccount_Input;
  engine::Ref<engine::GameObject> mItem;
  engine::Ref<widgets::UISprite> mItemHeadIcon;
  engine::Ref<widgets::UILabel> mItemName;
  engine::Ref<engine::GameObject> mItemAgreeBtn;
  engine::Ref<engine::GameObject> mItemAddedFlag;
};
