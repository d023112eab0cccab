#pragma once
// The magic-gold exchange windows (layer 3 each):
// - MagicGoldExchangeWnd (id 73, major 71): the exchange list, a ring of four cards with the
//   player's magic gold, exchange tokens and free exchanges on top.
// - MagicGoldExchangeSureWnd (id 56, major 54): the confirmation of one row, browsing to the
//   neighbouring rows, an amount of 1 to 99 and payment by free exchanges or tokens.

#include <cstdint>
#include <memory>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/MagicGoldExchangeRing.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Window.h"

class MagicGoldExchangeWndUpdateMsg : public Message {
 public:
  MagicGoldExchangeWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicGoldExchangeWnd); }
  void Reset() { updateMyInfo = false; }
  bool updateMyInfo = false;
  std::int64_t mMyInfoMagicGold = 0;
  std::int64_t mMyInfoMagicExchangeToken = 0;
  std::int64_t mMyInfoMagicExchangeCount = 0;
};

class MagicGoldExchangeWnd : public Window, public ZR_Singleton<MagicGoldExchangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAGICEXCHANGETOKENADD = 3;
  static constexpr int BUTTON_MAGICEXCHANGECOUNTADD = 4;
  static constexpr int BUTTON_EXCHANGE = 5;
  static constexpr float SLOT_WIDTH = 320;

  MagicGoldExchangeWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mMyMagicGoldNum, mMyMagicExchangeToken, mMyMagicExchangeCount;
  MagicGoldExchangeRing mRing{SLOT_WIDTH};
  engine::Ref<engine::GameObject> mZone;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth6, mResetDepth9, mResetDepth10;
  engine::Ref<engine::GameObject> mResetDepth2, mResetDepth3, mResetDepth4, mResetDepth5, mResetDepth7,
      mResetDepth8;
};

class MagicGoldExchangeSureWndUpdateMsg : public Message {
 public:
  MagicGoldExchangeSureWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicGoldExchangeSureWnd); }
  // The stored row is kept: every later refresh applies it again.
  void Reset() { updateMyInfo = false; }
  bool updateMyInfo = false;
  std::int64_t mMyInfoMagicGold = 0;
  std::int64_t mMyInfoMagicExchangeToken = 0;
  std::int64_t mMyInfoMagicExchangeCount = 0;
  bool updateExchangeInfo = false;
  int mExchangeInfoID = 0;
};

class MagicGoldExchangeSureWnd : public Window, public ZR_Singleton<MagicGoldExchangeSureWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAGICEXCHANGETOKENADD = 3;
  static constexpr int BUTTON_MAGICEXCHANGECOUNTADD = 4;
  static constexpr int BUTTON_EXCHANGE = 5;
  static constexpr int MAX_EXCHANGE_COUNT = 99;
  static constexpr int EXCHANGE_BY_COUNT = 1;
  static constexpr int EXCHANGE_BY_TOKEN = 2;

  MagicGoldExchangeSureWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void SetExchangeID(int id);
  void OnAdd();
  void OnSub();
  void OnMax();
  void OnExchange(int exchangeType);
  // min(magic gold held / one unit's cost, 99); 0 when the cost is 0.
  int Affordable() const;

  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  engine::Ref<widgets::UILabel> mMyMagicGoldNum, mMyMagicExchangeToken, mMyMagicExchangeCount;
  engine::Ref<engine::GameObject> mFontMoveBtn, mFontMoveDisable, mNextMoveBtn, mNextMoveDisable;
  engine::Ref<widgets::UISprite> mReward1Icon, mReward2Icon;
  engine::Ref<widgets::UILabel> mReward1Num, mReward2Num;
  engine::Ref<widgets::UILabel> mExchangeCountLabel, mConsusmeNumLabel;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  int mExchangeID = -1;
  int mExchangeCount = 1;
  std::int64_t mConsumeNumForOneCount = 0;

 private:
  void SetExchangeCount(int count);
};
