#pragma once
// The in-room HUD over the fishing table: one panel per seat by show index (name, coins or
// pearls, diamonds, the own cost count, the cannon's coins, broke and off-line marks, the
// you-are-here marker, the level-locked marker, the face button and the own cannon + and -),
// the own seat's four skill buttons with card counts, locks and cool-down covers, and the
// fly-effect panel. It only shows what its controller pushes; clicks go back to it, except
// + and -, which step the own cannon level through the room phase.
//
// Layout "GroundBaseWnd": "Player{n}Info" (n = 1..4) holding "Info2" ("CannonCoin",
// "AddBtn", "SubBtn", "FaceBtn", "PoChan", "OffLine" with "Label", "YouAreHere",
// "SkillUseRoot", "PaoTaiWeiJieSuo"), "Type1" (n = 1, 2: "Name", "Gold", "Pearl", "Diamond",
// "Cost", the last four with "Label"), "Type2" ("Name", "Gold", "Pearl", "Diamond") and
// "Type3" ("Name", "Score", "Coin"); "NonePlayer{n}" with "Label"; "LockSkillInfo",
// "FrostSkillInfo", "WildSkillInfo", "ShadowCopySkillInfo", each holding "Obj" with "Label",
// "Locked", "Cover", "Cover2" and "Consume2" (a label with "Icon"); "GoldEffecPanel" and
// "OnGameRewardPanel".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tables/ZR_SkillConfig.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "roomui/GoldEffecPanel.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class GroundBaseWndUpdateMsg : public Message {
 public:
  struct PlayerInfo {
    std::uint16_t mChair = 0xFFFF;
    std::string Name;
    std::int64_t mFishCoin = 0;
    std::int64_t mDiamond = 0;
    std::int64_t mCost = 0;  // carried, not shown
    std::int64_t mCannonCoin = 0;
    bool mIsOffLine = false;
    bool mIsPoChan = false;
    bool mIsMe = false;
  };
  struct SkillInfo {
    ESkillType mSkillInfoSkillType = ESkillType::Lock;
    bool updateSkillInfoNum = false;
    std::int64_t mSkillInfoNum = 0;
    int mSkillInfoNumType = 1;  // 1 card count, 2 diamond price
    bool mSkillInfoIsLock = false;
    float mSkillInfoCDAmountEndTime = 0;  // game clock
    float mSkillInfoCDAmount = 0;         // seconds
    bool mSkillInfoAmountMoveFlag = false;
    bool updateSkillInfoIsLock = false;
    bool updateSkillInfoCDAmount = false;
    void Reset() { updateSkillInfoNum = updateSkillInfoIsLock = updateSkillInfoCDAmount = false; }
  };

  GroundBaseWndUpdateMsg();
  // Clears every flag; the value fields stay.
  void Reset();

  bool updateGroundType = false;
  int mGroundType = 0;
  bool updatePlayerInfo = false;
  int mPlayerIndex = 0;
  std::unique_ptr<PlayerInfo> mPlayerInfo;
  bool updatePlayerPoChan = false;
  bool updateSkillInfo = false;
  std::unique_ptr<SkillInfo> mSkillInfo;
  bool updatePaoTaiWeiJieSuo = false;
  bool mPaoTaiWeiJieSuoFlag = false;
  bool updatePlayerMatchInfo = false;
  std::int64_t mPlayerMatchInfo_MatchCoin = 0;
  std::int64_t mPlayerMatchInfo_MatchScore = 0;
  std::int64_t mPlayerMatchInfo_BulletCoin = 0;
  bool updateMyCost = false;
  std::int64_t mMyCost = 0;
};

class GroundBaseWnd : public Window, public ZR_Singleton<GroundBaseWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int GOLDEFFECT_PANEL_ID = 2;
  static constexpr int BUTTON_SKILL = 2;
  static constexpr int BUTTON_FACE = 3;
  static constexpr int PEARL_GROUND_TYPE = 21;
  static constexpr float YOU_ARE_HERE_SECONDS = 5;
  static constexpr float HOLD_FIRST_STEP = 1.0f;  // real seconds from the press
  static constexpr float HOLD_REPEAT = 0.15f;
  static constexpr float CLICK_MIN_LEAD = 0.1f;
  static constexpr float CLICK_NEXT_STEP = 0.3f;

  class PlayerInfo {
   public:
    void Init(engine::GameObject* go, engine::GameObject* nonePlayer, int index);
    void SetGroundType(int groundType);
    void Set(int groundType, const GroundBaseWndUpdateMsg::PlayerInfo& info);
    void SetPoChan(int groundType, const GroundBaseWndUpdateMsg::PlayerInfo& info);
    void SetCost(std::int64_t cost);
    void SetMatchData(std::int64_t matchCoin, std::int64_t score, std::int64_t bulletCoin);
    void SetPaoTaiWeiJieSuoFlag(int groundType, bool flag);
    void Hide();
    void Update();

    std::uint16_t mChair = 0xFFFF;
    int mIndex = 0;
    engine::Ref<engine::GameObject> mGo, mNonePlayerObj;
    engine::Ref<widgets::UILabel> mCannonCoin;
    engine::Ref<engine::GameObject> mAddBtn, mSubBtn, mFaceBtn, mPoChan, mOffLine, mYouAreHere;
    int mYouAreHereState = 0;  // 0 not yet shown, 1 showing, 2 done
    float mYouAreHereTime = 0;
    engine::Ref<engine::GameObject> mSkillUseRoot, mPaoTaiWeiJieSuo;
    engine::Ref<engine::GameObject> mType1Obj;
    engine::Ref<widgets::UILabel> mType1Name;
    engine::Ref<engine::GameObject> mType1GoldObj;
    engine::Ref<widgets::UILabel> mType1GoldLabel;
    engine::Ref<engine::GameObject> mType1PearlObj;
    engine::Ref<widgets::UILabel> mType1PearlLabel;
    engine::Ref<engine::GameObject> mType1DiamondObj;
    engine::Ref<widgets::UILabel> mType1DiamondLabel;
    engine::Ref<engine::GameObject> mType1CostObj;
    engine::Ref<widgets::UILabel> mType1CostLabel;
    engine::Ref<engine::GameObject> mType2Obj;
    engine::Ref<widgets::UILabel> mType2Name;
    engine::Ref<engine::GameObject> mType2GoldObj;
    engine::Ref<widgets::UILabel> mType2GoldLabel;
    engine::Ref<engine::GameObject> mType2PearlObj;
    engine::Ref<widgets::UILabel> mType2PearlLabel;
    engine::Ref<engine::GameObject> mType2DiamondObj;
    engine::Ref<widgets::UILabel> mType2DiamondLabel;
    engine::Ref<engine::GameObject> mType3Obj;
    engine::Ref<widgets::UILabel> mType3Name;
    engine::Ref<engine::GameObject> mType3ScoreObj;
    engine::Ref<widgets::UILabel> mType3ScoreLabel;
    engine::Ref<engine::GameObject> mType3CoinObj;
    engine::Ref<widgets::UILabel> mType3CoinLabel;
  };

  class SkillInfo {
   public:
    void Init(engine::GameObject* go);
    void SetNum(std::int64_t num, int consumeType);
    void SetLocked(bool isLock);
    void SetCDCover(float endTime, float amount, bool moveFlag);
    void SetCDCoverUnUse();
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mAmountFlag = false;
    float mAmountTime = 0;
    float mAmountEndTime = 0;
    bool mAmountMoveFlag = false;
    engine::Ref<widgets::UILabel> mNum;
    engine::Ref<engine::GameObject> mLocked;
    engine::Ref<widgets::UISprite> mCDCover;
    engine::Ref<engine::GameObject> mCDCover2;
    engine::Ref<widgets::UILabel> mConsume2;
    engine::Ref<engine::GameObject> mConsume2Icon;
  };

  GroundBaseWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The anchor of skill-use effects at the seat panel of show index 0..3; null outside.
  engine::GameObject* SkillUseRoot(int index) const;

  // --- rewards in flight ---
  // The coins of a catch: at most 20, the remainder on the last; a goldNum of 0 or below
  // gives one coin with the whole amount. The callback gets {chair, amount} per coin.
  void ShowGoldEffect(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore, int goldNum,
                      bool isBoss, engine::Vector3 fishPos, float delayTime, GLOBAL::Callback callback);
  // The same; each coin shows its amount / 100.
  void ShowGoldEffectMatch(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore, int goldNum,
                           bool isBoss, engine::Vector3 fishPos, float delayTime, GLOBAL::Callback callback);
  void ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, engine::Vector3 startPos, float scalefrom,
                      float scaleto, float startTime, float delayTime, float speed, GLOBAL::Callback callback,
                      GLOBAL::Params Params);
  void ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool isBoss, bool scale, float delayTime,
                     bool isMe);
  // Own chair only, at most one per 0.1 s.
  void ShowGetGoldLabel(std::uint16_t chair, std::int64_t goldNum);
  void ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum, engine::Vector3 startPos,
                         float scalefrom, float scaleto, float startTime, float speed,
                         GLOBAL::Callback callback, GLOBAL::Params Params);
  void ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum, engine::Vector3 startPos,
                         float startTime, float speed, GLOBAL::Callback callback, GLOBAL::Params Params);

  // --- input ---
  void OnAddPress(bool pressed);
  void OnSubPress(bool pressed);
  void OnAddClick();
  void OnSubClick();
  void OnSkillClick(engine::GameObject& go);
  void OnFacePress(int index, bool pressed);

  Message mNotifyMsg;
  std::array<PlayerInfo, 4> mPlayerInfos;
  SkillInfo mLockSkillInfo, mFrostSkillInfo, mWildSkillInfo, mShadowCopySkillInfo;
  GoldEffecPanel mGoldEffecPanel;
  engine::Ref<engine::GameObject> mOnGameRewardPanelObj;
  int mCannonCoinChangeStatu = 0;        // 0 idle, 1 + held, 2 - held
  float mCannonCoinChangeStatuTime = 0;  // real time of the next held step

 private:
  void Burst(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore, int goldNum, bool isBoss,
             engine::Vector3 fishPos, float delayTime, const GLOBAL::Callback& callback, bool match);
  // A coin's parameters (chair, amount), written in place for each coin of a burst.
  GLOBAL::Params mBurstParams;
  const GLOBAL::Params& CoinParams(std::uint16_t chair, std::int64_t amount);
  void OnPress(int statu, bool pressed);
  void OnClick(bool up);
  SkillInfo* SkillButton(ESkillType type);
  std::shared_ptr<ZR_Button> mSkillButtons[4];
};
