#pragma once
// The player info window: the signed-in player's own profile (head icon, nickname, level and
// experience, game id, VIP level, month-card days, signature, phone, diamonds, gold), the
// head-icon picker, and the ways to the nickname and signature editors, the phone binding,
// the VIP, month-card, shop and level-reward windows.
//
// Layout "RoleInfoWnd": "AniObj" holds "Left", "RightUp", "RightDown" and "CloseBtn".
//   "Left": sprite "HeadIcon"; labels "Name", "Level", "AccountID", "VIPLevel",
//     "TimeRemaining", "PhoneNum"; progress bar "LevelBar"; buttons "HeadEditBtn",
//     "LevelTipsBtn", "NameEditBtn", "AccountIDCopyBtn", "VIPLevelCheckBtn",
//     "TimeRemainingCheckBtn", "PhoneNumChangeBtn", "PhoneNumBindBtn".
//   "RightUp": label "Signature", button "SignatureEditBtn", armature "0PersonalSignature".
//   "RightDown": "Diamond" and "Gold", each with label "Value" and button "AddBtn".
// "HeadIconChangePanel" (anywhere under the root): "AniObj" with "Item0".."Item7" (each holds
// "Item", which holds "Selected") and "OKBtn" inside "OKBtn"; "Mask__" closes it.

#include <array>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Armature.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"

class RoleInfoWndUpdateMsg : public Message {
 public:
  RoleInfoWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::string mHeadIcon;
  std::string mName;  // stored, with its language tag
  std::string mLevel;
  float mLevelExp = 0;
  std::string mAccountID;
  std::string mVIPLevel;
  std::string mTimeRemaining;
  std::string mSignature;  // stored, with its language tag
  std::string mPhoneNum;
  std::string mDiamondValue;
  std::string mGoldValue;
};

class RoleInfoWnd : public Window, public ZR_Singleton<RoleInfoWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_NAMEEDIT = 3;
  static constexpr int BUTTON_ACCOUNTIDCOPY = 4;
  static constexpr int BUTTON_VIPLEVELCHECK = 5;
  static constexpr int BUTTON_TIMEREMAININGCHECK = 6;
  static constexpr int BUTTON_SIGNATUREEDIT = 7;
  static constexpr int BUTTON_HEADICONCHANGE = 8;
  static constexpr int BUTTON_PHONENUMCHANGE = 9;
  static constexpr int BUTTON_STARTCLOSE = 10;
  static constexpr int BUTTON_DIAMONDADD = 11;
  static constexpr int BUTTON_GOLDADD = 12;
  static constexpr int BUTTON_LEVELTIPS = 13;
  static constexpr int HEADICONCHANGE_PANEL_ID = 2;
  static constexpr int ICON_COUNT = 8;
  static constexpr double OPEN_SECONDS = 0.3;
  static constexpr int TEXT_NO_SIGNATURE = 2500;

  class HeadIconChangePanel : public Panel {
   public:
    static constexpr int STATU_OPENING = 1;
    static constexpr int STATU_READY = 2;
    static constexpr int STATU_CLOSED = 4;

    explicit HeadIconChangePanel(RoleInfoWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    // Opens on the icon in use.
    void Show(int curIndex);
    using Panel::Show;
    void OnClickItem(int index);
    void OnClickOK();
    void OnClickMask();

    int mCurIndex = 0;
    int mStatu = STATU_CLOSED;
    double mStatuEndTime = 0;
    std::array<engine::Ref<engine::GameObject>, ICON_COUNT> mItems;
    std::array<engine::Ref<engine::GameObject>, ICON_COUNT> mItemsSelected;
    engine::Ref<engine::GameObject> mWndAniCon;

   private:
    void Mark();
    RoleInfoWnd& mOwner;
  };

  RoleInfoWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The five edit and check buttons.
  void OnClickButton(int cmd);
  void OnClickCloseBtn();
  void OnClickHeadEditBtn();
  void OnClickPhoneBtn();
  void OnClickAddBtn(int cmd);
  void OnClickLevelTipsBtn();
  // Sends the notify message with a command (and arg1).
  void Send(int cmd, int arg1 = 0);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mWndAniCon;
  int mStatu = 0;
  double mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;

  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UILabel> mName;
  engine::Ref<widgets::UILabel> mLevel;
  engine::Ref<widgets::UIProgressBar> mLevelExp;
  engine::Ref<widgets::UILabel> mAccountID;
  engine::Ref<widgets::UILabel> mVIPLevel;
  engine::Ref<widgets::UILabel> mTimeRemaining;
  engine::Ref<widgets::UILabel> mSignature;
  engine::Ref<widgets::UILabel> mPhoneNum;
  engine::Ref<widgets::UILabel> mDiamondValue;
  engine::Ref<widgets::UILabel> mGoldValue;

  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mNameEditBtn;
  std::shared_ptr<ZR_Button> mAccountIDCopyBtn;
  std::shared_ptr<ZR_Button> mVIPLevelCheckBtn;
  std::shared_ptr<ZR_Button> mTimeRemainingCheckBtn;
  std::shared_ptr<ZR_Button> mSignatureEditBtn;
  std::shared_ptr<ZR_Button> mHeadEditBtn;
  std::shared_ptr<ZR_Button> mLevelTipsBtn;
  std::shared_ptr<ZR_Button> mPhoneNumChangeBtnWrap;
  std::shared_ptr<ZR_Button> mPhoneNumBindBtnWrap;
  std::shared_ptr<ZR_Button> mDiamondAddBtn;
  std::shared_ptr<ZR_Button> mGoldAddBtn;
  engine::Ref<engine::GameObject> mPhoneNumChangeBtn;
  engine::Ref<engine::GameObject> mPhoneNumBindBtn;
  HeadIconChangePanel mHeadIconChangePanel;
};

class RoleInfoWndController : public ZR_Singleton<RoleInfoWndController>, public IMessageHandler {
 public:
  RoleInfoWndController();

  // Opens the window afresh and fills it; isme has no effect.
  virtual void ShowWnd(bool isme = true);
  void HideWnd();
  // While the window is shown: fills the update message from the player record.
  void RefreshBase();
  void HandleMessage(Message* msg) override;

  // The experience bar's fill: the level's experience over the row's OpenNeedExp; 0 when the
  // row is missing or needs no experience.
  static float LevelExpFill(int level, std::int64_t exp);
  // The month card's days left at the server time now (ms).
  static int MonthCardDaysLeft(std::uint64_t stateFlag, std::int64_t validTime, std::int64_t now);

  RoleInfoWnd* mWindow = nullptr;
  RoleInfoWndUpdateMsg mMsg;
  std::string mVerificationTokenOld;

 private:
  void ChangeHeadIcon(int index);
  void ChangePhone();
  // The callback that re-opens this window.
  static GLOBAL::Callback ReOpen();
};
