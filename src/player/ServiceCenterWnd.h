#pragma once
// The lobby's customer-service window: a start panel with two sheets, a scrolling page of
// questions and answers, and an online-service panel where the player types feedback and
// submits it to the server.
//
// Layout "ServiceCenterWnd": the panels "BasePanel" ("CloseBtn", "Sheet1Btn", "Sheet2Btn"),
// "QuestionPanel" ("CloseBtn", "ScrollView" under "ScrollViewObj") and "OnlineServicePanel"
// ("CloseBtn", "SubmitBtn", "SubmitDisable", "Option_Input" with its "Label"); each panel's
// root carries its scale tweener.

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"

class ServiceCenterWnd : public Window, public ZR_Singleton<ServiceCenterWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BASE_PANEL_ID = 2;
  static constexpr int QUESTION_PANEL_ID = 3;
  static constexpr int ONLINESERVICE_PANEL_ID = 4;
  static constexpr int BUTTON_BASE_CLOSE = 2;
  static constexpr int BUTTON_BASE_SHEET1 = 3;
  static constexpr int BUTTON_BASE_SHEET2 = 4;
  static constexpr int TEXT_FEEDBACK_REFUSED = 6001;
  static constexpr int TEXT_FEEDBACK_SENT = 6002;
  static constexpr float WAITING_SECONDS = 100;

  enum class PanelType { Base = 0, Question = 1, OnlineService = 2 };

  class BasePanel : public Panel {
   public:
    explicit BasePanel(ServiceCenterWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // Plays the scale tweener from its start.
    void OnShow() override;

    engine::Ref<widgets::TweenScale> mTweenScale;
    std::shared_ptr<ZR_Button> mCloseBtn;
    std::shared_ptr<ZR_Button> mSheet1Btn;
    std::shared_ptr<ZR_Button> mSheet2Btn;

   private:
    ServiceCenterWnd& mOwner;
  };

  class QuestionPanel : public Panel {
   public:
    explicit QuestionPanel(ServiceCenterWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // The page from its top, and the scale tweener from its start.
    void OnShow() override;
    void OnClickCloseBtn();

    engine::Ref<widgets::TweenScale> mTweenScale;
    std::shared_ptr<ZR_Button> mCloseBtn;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;

   private:
    ServiceCenterWnd& mOwner;
  };

  class OnlineServicePanel : public Panel {
   public:
    explicit OnlineServicePanel(ServiceCenterWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // An empty input in the font of the current language, the submit button greyed.
    void OnShow() override;
    // The live submit button while the input holds text, the greyed one otherwise.
    void OnUpdate() override;
    void OnClickCloseBtn();
    // Checks the text and sends it, tagged with the current language.
    void OnClickSubmitBtn();
    void SubmitFeedbackCallback(const GLOBAL::Params& Params);

    engine::Ref<widgets::TweenScale> mTweenScale;
    std::shared_ptr<ZR_Button> mCloseBtn;
    engine::Ref<widgets::UIInput> mOptionInput;
    engine::Ref<widgets::UILabel> mOptionInputLabel;
    engine::Ref<engine::GameObject> mSubmitBtn;
    engine::Ref<engine::GameObject> mSubmitDisable;

   private:
    std::shared_ptr<ZR_Button> mSubmitButton;
    ServiceCenterWnd& mOwner;
  };

  ServiceCenterWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  // Exactly the named panel shown, the other two hidden.
  void ShowPanel(PanelType type);
  void Send(int cmd);

  Message mNotifyMsg;
  BasePanel mBasePanel;
  QuestionPanel mQuestionPanel;
  OnlineServicePanel mOnlineServicePanel;
};

class ServiceCenterWndUpdateMsg : public Message {
 public:
  ServiceCenterWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
};

class ServiceCenterWndController : public ZR_Singleton<ServiceCenterWndController>, public IMessageHandler {
 public:
  ServiceCenterWndController();

  // Open sound, the callback kept for the close, the window.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Drops the callback and hides the window.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // The kept callback with an empty list (or the close sound without one), then hide.
  void OnBaseClose();
  void OnBaseSheet1();
  void OnBaseSheet2();

  GLOBAL::Callback mCallback;
  ServiceCenterWnd* mWindow = nullptr;
  ServiceCenterWndUpdateMsg mMsg;
};
