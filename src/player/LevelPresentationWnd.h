#pragma once
// The popup that lists the player levels with the experience each needs, scrolled so that the
// player's own level stands near the top. The player-info window opens it.
//
// Layout "LevelPresentationWnd": an animator on the root (the 0.3 s opening), "CloseBtn", and
// "ScrollViewObj" holding the scroll view "ScrollView" (a clipping panel) whose "Grid" holds
// the template row "Item" with its labels "Level" and "Exp".

#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class LevelPresentationWnd : public Window, public ZR_Singleton<LevelPresentationWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_STARTCLOSE = 3;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_SHOWN = 2;
  static constexpr int STATU_CLOSING = 3;
  static constexpr double OPENING_SECONDS = 0.3;
  static constexpr float ROW_HEIGHT = 60;
  // With fewer levels than this the list is not scrolled.
  static constexpr int SCROLL_MIN_LEVELS = 6;

  // One row of the list.
  class ItemInfo {
   public:
    explicit ItemInfo(engine::GameObject* go);
    void Set(int level, long long exp);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mLevel;
    engine::Ref<widgets::UILabel> mExp;
  };

  LevelPresentationWnd();

  // Builds the rows once per layout load: the template shows level 0, its clones levels 1 to
  // N - 1 with the experience of table rows 0 to N - 2.
  void OnInit() override;
  void OnDestroy() override;
  // Depths, the opening state and the scroll position of the player's level.
  void OnShow() override;
  // Ends the opening once its time is up.
  void OnUpdate() override;

  // Ignored while the window opens.
  void OnClickCloseBtn();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;
  double mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  std::vector<std::unique_ptr<ItemInfo>> mScrollItems;
  int mTotalLevelCount = 0;

 private:
  std::shared_ptr<ZR_Button> mCloseBtn;
};

class LevelPresentationWndUpdateMsg : public Message {
 public:
  LevelPresentationWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
};

class LevelPresentationWndController : public ZR_Singleton<LevelPresentationWndController>,
                                       public IMessageHandler {
 public:
  LevelPresentationWndController();

  // Opens the window afresh, keeping the callback that its close calls.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // The kept callback with an empty list (or the close sound without one), then hide.
  void OnStartClose();
  void OnClose();

  GLOBAL::Callback mCallback;
  LevelPresentationWnd* mWindow = nullptr;
  LevelPresentationWndUpdateMsg mMsg;
};
