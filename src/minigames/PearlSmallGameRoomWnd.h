#pragma once
// The pearl small-game room window: the bullet-field room's chooser for the two pearl-bet
// mini-games, the gem maze (entry 1) and the slot machine (entry 2), each card printing its
// pearl and VIP needs. PearlSmallGameRoomWndController opens it and acts on it.
//
// Layout "PearlSmallGameRoomWnd": "BackBtn"/"BackBtn"; cards "Item1" and "Item2", each with a
// "Button" that enters and, under its "JingBiPaoDengJi", the labels "CoinLimitDesc",
// "CannonLevelDesc" and "SingleDesc".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

class PearlSmallGameRoomWnd : public Window, public ZR_Singleton<PearlSmallGameRoomWnd> {
 public:
  static constexpr int WINDOW_LAYER = 2;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ITEM1 = 3;
  static constexpr int BUTTON_ITEM2 = 4;
  static constexpr int TEXT_VIP_LIMIT = 603;
  static constexpr int TEXT_PEARL_LIMIT = 604;

  PearlSmallGameRoomWnd();

  void OnInit() override;
  void OnDestroy() override;

  void Notify(int cmd);

  // The three limit labels under desc for pearl limit P and VIP limit V (below 1: none):
  // both on two lines, one of them on the single line, none all empty. The labels' visibility
  // is left to the caller.
  struct LimitTexts {
    std::string coinLimit, cannonLevel, single;
  };
  static LimitTexts TextsFor(std::int64_t P, int V);
  static void FillTexts(engine::GameObject* desc, std::int64_t P, int V);

  Message mNotifyMsg;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::array<std::shared_ptr<ZR_Button>, 2> mItemBtns;
};
