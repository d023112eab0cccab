#pragma once
// The classic room selection window: the six classic grounds as cards on a carousel, their
// locks, what each takes to play, the live rough-pot jackpot on the card of ground 3, and the
// way into the chosen ground. ClassicsRoomWndController opens it.
//
// Layout "ClassicsRoomWnd": "BackBtn"/"BackBtn", "RoomBtns" (the carousel) holding the cards
// "Cartoon1".."Cartoon6" (grounds 1, 2, 3, 4, 5, 7), each with "UpPanel"/"LockFlag",
// "UpPanel"/"JingBiPaoDengJi" (labels "CoinLimitDesc", "CannonLevelDesc", "SingleDesc") and
// "DownPanel"/"Rewards"/"MoreBtn"; "Cartoon3"/"UpPanel"/"PotNum"/"Num" shows the jackpot. The
// root's animator has the state "MoveOut".

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "lobby/rooms/RoomBtnsControl.h"
#include "widgets/UILabel.h"

class ClassicsRoomWndUpdateMsg : public Message {
 public:
  static constexpr int GROUND_NUM = 6;
  ClassicsRoomWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    updateLockFlag = false;
    mLoackFlags.fill(false);
  }

  bool updateWnd = false;
  int mSelectedIndex = 1;  // the card value to put in front
  bool updateLockFlag = false;
  std::array<bool, GROUND_NUM> mLoackFlags{};  // true = locked, by card position
};

class ClassicsRoomWnd : public Window, public ZR_Singleton<ClassicsRoomWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SELECTROOM = 3;
  static constexpr int BUTTON_CLOSE_START = 4;
  static constexpr int BUTTON_MORE = 5;
  static constexpr int GROUND_NUM = 6;
  static constexpr float OPEN_TIME = 0.3f;
  static constexpr float CLOSE_TIME = 0.2f;
  static constexpr float JACKPOT_SYNC_TIME = 5.0f;
  static constexpr float JACKPOT_MOVE_TIME = 5.0f;
  static constexpr int TEXT_CANNON_LEVEL = 601;
  static constexpr int TEXT_ITEM_NUM = 602;

  // The ground of a card position (the object "Cartoon{position + 1}").
  static int GroundOfPosition(int position);

  ClassicsRoomWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickCloseBtn();
  void OnClickMoreBtn(engine::GameObject& go);
  void SelectRoom(const GLOBAL::Params& Params);
  void GetCurRoughPotInfoCallback(const GLOBAL::Params& Params);
  // Requests the rough pot; the reply comes to GetCurRoughPotInfoCallback.
  void SyncJackpotInfo();
  void RefreshJackpotLabel();

  int mStatu = 4;
  float mStatuEndTime = 0;
  Message mNotifyMsg;
  engine::Ref<engine::Animator> mAnimator;
  std::shared_ptr<ZR_Button> mCloseBtn;
  engine::Ref<RoomBtnsControl> mRoomBtnsControl;
  std::array<engine::Ref<engine::GameObject>, GROUND_NUM> mLockFlags;
  std::array<engine::Ref<engine::GameObject>, GROUND_NUM> mMoreBtns;
  std::array<std::shared_ptr<ZR_Button>, GROUND_NUM> mMoreButtons;
  engine::Ref<widgets::UILabel> mRoughPotNum;
  bool mSyncJackpotInfo = false;
  float mSyncJackpotInfoEndTime = 0;
  bool mJackpotDataFirstFlag = true;
  int mJackpotMoveStatu = 0;
  std::int64_t mJackpotCurNum = 0;
  std::int64_t mJackpotStartNum = 0;
  std::int64_t mJackpotTargetNum = 0;
  float mJackpotMoveStartTime = 0;
  float mJackpotMoveEndTime = 0;

 private:
  void FillEntryTexts(engine::GameObject* card, int groundID);
};
