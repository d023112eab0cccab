#pragma once
// The small-game room window: the lobby's chooser for the two gold-bet mini-games, the gem
// maze (entry 1) and the slot machine (entry 2), each card printing its entry needs.
// SmallGameRoomWndController opens it and acts on it.
//
// Layout "SmallGameRoomWnd": "BackBtn"/"BackBtn"; cards "Item1" and "Item2", each with a
// "Button" that enters and, under "Button"/"JingBiPaoDengJi", the labels "CoinLimitDesc",
// "CannonLevelDesc" and "SingleDesc".

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"

class SmallGameRoomWnd : public Window, public ZR_Singleton<SmallGameRoomWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ITEM1 = 3;
  static constexpr int BUTTON_ITEM2 = 4;
  static constexpr int TEXT_CANNON_LEVEL = 601;
  static constexpr int TEXT_GOLD_NUM = 602;

  SmallGameRoomWnd();

  void OnInit() override;
  void OnDestroy() override;

  void Notify(int cmd);

  Message mNotifyMsg;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::array<std::shared_ptr<ZR_Button>, 2> mItemBtns;

 private:
  // The card's texts for gold limit G and cannon level limit L (1 counts as none); the
  // labels keep the visibility the layout gives them.
  static void FillTexts(engine::GameObject* card, std::int64_t G, int L);
};
