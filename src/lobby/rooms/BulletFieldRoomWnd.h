#pragma once
// The bullet-field room window: the lobby's chooser for the pearl side of the game, with three
// entry cards (the magic-hunt ground 11, the pearl ground 21 and the pearl small games), each
// printing what it takes to enter. BulletFieldRoomWndController opens it and acts on it.
//
// Layout "BulletFieldRoomWnd": "BackBtn"/"BackBtn"; cards "Item1", "Item2", "Item3", each with
// a "Button" that enters and, under "Button"/"JingBiPaoDengJi", the labels "CoinLimitDesc",
// "CannonLevelDesc" and "SingleDesc"; "Item1" and "Item2" also with "Rewards"/"MoreBtn".

#include <array>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"

class BulletFieldRoomWndUpdateMsg : public Message {
 public:
  BulletFieldRoomWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  bool mMagicGoldLockFlag = false;
  bool mPearlLockFlag = false;
};

class BulletFieldRoomWnd : public Window, public ZR_Singleton<BulletFieldRoomWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAGICGOLDGROUND = 3;
  static constexpr int BUTTON_PEARLGROUND = 4;
  static constexpr int BUTTON_MAGICGOLDGROUND_MORE = 5;
  static constexpr int BUTTON_PEARLGROUND_MORE = 6;
  static constexpr int BUTTON_PEARLSMALLGAME = 7;
  static constexpr int TEXT_CANNON_LEVEL = 601;
  static constexpr int TEXT_ITEM_NUM = 602;
  static constexpr int TEXT_VIP_LEVEL = 603;
  static constexpr int TEXT_PEARL_NUM = 604;

  BulletFieldRoomWnd();

  void OnInit() override;
  void OnDestroy() override;

  void Notify(int cmd);

  Message mNotifyMsg;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::array<std::shared_ptr<ZR_Button>, 5> mButtons;  // the three entries, the two showcases

 private:
  // The card of a ground row's entry needs; the bet with digit groups when betWithCommas.
  void FillGroundTexts(engine::GameObject* card, int groundID, bool betWithCommas);
  void FillSmallGameTexts(engine::GameObject* card);
};
