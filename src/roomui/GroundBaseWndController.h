#pragma once
// The in-room HUD window's controller. The room and the seats push seat, skill, cost and
// match values through it (each push is one update message, applied only while the HUD
// shows); it keeps the own skill cards as a current and a pending count per card (a dropped
// card counts once its icon lands), runs the skill-use flow of the skill buttons, opens the
// face chooser of a seat, and passes the rewards in flight on to the window.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tables/ZR_SkillConfig.h"
#include "windows/Message.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "net/cmd/CMD_S_Fire.h"
#include "roomui/GroundBaseWnd.h"

class GroundBaseWndController : public ZR_Singleton<GroundBaseWndController>, public IMessageHandler {
 public:
  static constexpr int DIAMOND_ITEM = 2;
  static constexpr int SKILL_NOT_OPEN_TEXT = 1101;
  static constexpr int SKILL_DIAMOND_ASK_TEXT = 1102;
  static constexpr int SKILL_DIAMOND_LACK_TEXT = 1103;

  GroundBaseWndController();

  // Shows the HUD for the ground type: panels emptied, skill counts, locks and covers
  // reloaded, the cannon backgrounds found, the item-drop and face effect windows shown.
  virtual void ShowWnd(int groundType);
  // Hides the HUD, the item-drop and the face effect windows.
  virtual void HideWnd();
  virtual bool IsShow();
  void RefreshGroundType(int groundType);
  // A seat's state: shown coins and diamonds, coins per shot, off-line and broke flags and the
  // cost count it carries. A seat of chair 0xFFFF is hidden. The second form also sets the
  // broke mark.
  virtual void RefreshPlayerInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                 const std::string& nickName, std::int64_t score, std::int64_t diamond,
                                 std::int64_t cannonCoin, bool offLine, bool poChan, std::int64_t cost);
  virtual void RefreshPlayerInfo2(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                  const std::string& nickName, std::int64_t score, std::int64_t diamond,
                                  std::int64_t cannonCoin, bool offLine, bool poChan, std::int64_t cost);
  // Match values carry two decimals.
  virtual void RefreshPlayerMatchInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                      std::int64_t matchCoin, std::int64_t matchScore,
                                      std::int64_t bulletCoin);
  virtual void RefreshPaoTaiWeiJieSuo(int showIndex, bool flag);
  virtual void RefreshMyCost(std::int64_t cost);
  // The own item counts changed: each card count that differs from the store is taken again.
  virtual void S_CommonLogic();
  // Cards dropped to the own seat are counted now and shown when they land.
  virtual void DropItem(const CMD_S_DropItem& data);
  virtual void DropItem(int itemType, std::int64_t itemNum);
  virtual void DropItemFlyFinish(int itemType, std::int64_t itemNum);
  virtual void AddItem(int itemType, std::int64_t itemNum);
  void RefreshSkillInfoNum(int skillType);
  void RefreshSkillInfoIsLock(int skillType);
  // Re-checks which skill buttons are unlocked.
  virtual void CheckSkillIsUnLock();
  void RefreshSkillInfoCDAmount(int skillType, bool amountMoveFlag);
  void ResetSkillInfoCDAmount(int skillType);
  void SetSkillInfoOnEnterGround();
  // A skill button: card first, else diamonds after a confirmation.
  virtual void OnUseSkill(int skillType);
  virtual void OnFace(int chair);
  void HandleMessage(Message* msg) override;
  void UseSkillWithDiamondCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  // {success, skill type used, item type consumed, count consumed}.
  void UseSkillSuccessCallback(const GLOBAL::Params& Params);

  // --- rewards in flight, on the window ---
  // The gained-coins label at the own seat.
  virtual void ShowGetGoldLabel(std::uint16_t chair, std::int64_t amount);
  // The coin burst of a catch from the fish to the seat; the callback gets the list
  // {chair, amount} as each coin arrives. The match form shows each coin's amount / 100.
  virtual void ShowGoldEffect(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore, int goldNum,
                              bool isBoss, engine::Vector3 fishPos, float delayTime,
                              GLOBAL::Callback callback);
  virtual void ShowGoldEffectMatch(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore,
                                   int goldNum, bool isBoss, engine::Vector3 fishPos, float delayTime,
                                   GLOBAL::Callback callback);
  // The floating coin label at a window-layer-1 position.
  virtual void ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool isBoss, bool scale,
                             float delayTime, bool isMe);
  // One diamond or item icon from a window-layer-1 position.
  virtual void ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum, engine::Vector3 startPos,
                                 float scalefrom, float scaleto, float startTime, float speed,
                                 GLOBAL::Callback callback, GLOBAL::Params Params);
  virtual void ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum,
                                 engine::Vector3 startPos, float startTime, float speed,
                                 GLOBAL::Callback callback, GLOBAL::Params Params);

  // The count a card's button shows: current minus pending.
  std::int64_t ShownCardNum(int skillType) const;

  GroundBaseWnd* mWindow = nullptr;
  GroundBaseWndUpdateMsg mMsg;
  int mGroundType = 0;
  std::array<engine::Ref<engine::GameObject>, 4> mCannonObjs;
  std::int64_t mCurLockCardNum = 0, mCacheLockCardNum = 0;
  std::int64_t mCurFrostCardNum = 0, mCacheFrostCardNum = 0;
  std::int64_t mCurWildCardNum = 0, mCacheWildCardNum = 0;
  std::int64_t mCurShadowCopyCardNum = 0, mCacheShadowCopyCardNum = 0;

 private:
  void Push();
  void FillPlayerInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair, const std::string& nickName,
                      std::int64_t score, std::int64_t diamond, std::int64_t cannonCoin, bool offLine,
                      bool poChan, std::int64_t cost);
  // The current and pending counts of a card item (11..14) or a skill type (1..4); null
  // outside.
  std::int64_t* CurOfItem(int itemType);
  std::int64_t* CacheOfItem(int itemType);
  void UseSkill(int skillType, int consumeType);
};
