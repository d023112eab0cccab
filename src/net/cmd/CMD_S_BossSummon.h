/*
 * Lays out the in-game messages for special plays, lottery, boss summons and warhead guide, first
 * those the client sends, then those the server sends. Of the client records only the robot dice
 * decision names a seat; server records about one seat carry it in wChair. The sea rover,
 * turntable and box each have a start and an end record, and the end brings the coin figure and
 * the items. Fields sets the wire order, with lists last through Tail. Two values, the dice number
 * and the box time, are not members but are worked out from CMD_S_GetSpecialPlay.
 */
#pragma once
// Special plays (laser gun, dice, mermaid, sea rover, mysterious turntable and box), the in-room
// lottery, boss summons, the warhead guide, and the server's main-chair and control records
// (main 200).

#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// Client to server.

// 0 keeps the stake; otherwise the player's pick.
struct CMD_C_DiceFish_Bet : ZR_NetRecord<CMD_C_DiceFish_Bet> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_DICEFISH_BET;
  static constexpr int CMD_LENGTH = 4;

  // The default 0 is a real answer, so a record sent without setting this still makes a decision.
  std::int32_t iBetType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iBetType);
  }
};

// A robot seat's dice decision, sent by the client that drives the robots (0 = take the winnings).
struct CMD_C_Robot_DiceFish_Bet : ZR_NetRecord<CMD_C_Robot_DiceFish_Bet> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_DICEFISH_BET;
  static constexpr int CMD_LENGTH = 6;

  // Needed because one client decides for the robot seats; CMD_C_DiceFish_Bet has no such member.
  std::uint16_t wChair = 0;
  std::int32_t iBetType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iBetType);
  }
};

// The player's lottery choice by index. CMD_S_Lottery repeats it beside the result index, so
// choice and outcome can be compared there.
struct CMD_C_Lottery : ZR_NetRecord<CMD_C_Lottery> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_LOTTERY;
  static constexpr int CMD_LENGTH = 4;

  std::int32_t iSelectedIndex = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iSelectedIndex);
  }
};

// Asks to start the lottery. Nothing is listed in Fields, so the message is known by its IDs
// alone; the parameters are unnamed because the body does not use them.
struct CMD_C_LotteryStart : ZR_NetRecord<CMD_C_LotteryStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_LOTTERY_START;

  template <class A, class R>
  static void Fields(A&, R&) {}
};

// Asks for a boss by ID and names the type of item to be spent. CMD_S_BossSummon carries both
// numbers again behind the seat.
struct CMD_C_BossSummon : ZR_NetRecord<CMD_C_BossSummon> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_BOSSSUMMON;
  static constexpr int CMD_LENGTH = 8;

  std::int32_t iBossSummonID = 0;
  std::int32_t iConsumeItemType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iBossSummonID).Field(r.iConsumeItemType);
  }
};

// Asks for the sea rover at wIndex. The index is 16 bits wide here and in the server's start and
// end records, so its width has to change in all three together.
struct CMD_C_SeaRoverSummon : ZR_NetRecord<CMD_C_SeaRoverSummon> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_SEAROVER_SUMMON;
  static constexpr int CMD_LENGTH = 2;

  std::uint16_t wIndex = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wIndex);
  }
};

// Reports fish hit by the sea rover. The list is the whole payload and no count is listed before
// it, so the size depends on the hits: at 16 bytes each, three hits make 48. Hence there is no
// declared length.
struct CMD_C_SeaRoverKillFish : ZR_NetRecord<CMD_C_SeaRoverKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_SEAROVER_KILLFISH;

  std::vector<tagHitFishData> stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Tail(r.stHit);
  }
};

// Asks to start the turntable. The request names no outcome; that comes from the server as
// wResultIndex in CMD_S_MysteriousTurntableStart.
struct CMD_C_MysteriousTurntableStart : ZR_NetRecord<CMD_C_MysteriousTurntableStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MYSTERIOUSTURNTABLE_START;

  template <class A, class R>
  static void Fields(A&, R&) {}
};

// Asks to start the box. Like the turntable request it has no fields, so SUB_ID is all that tells
// the two apart.
struct CMD_C_MysteriousBoxStart : ZR_NetRecord<CMD_C_MysteriousBoxStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MYSTERIOUSBOX_START;

  template <class A, class R>
  static void Fields(A&, R&) {}
};

// Reports a shake of the box without any number; the figures come from the server in
// CMD_S_MysteriousBoxShake.
struct CMD_C_MysteriousBoxShake : ZR_NetRecord<CMD_C_MysteriousBoxShake> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MYSTERIOUSBOX_SHAKE;

  template <class A, class R>
  static void Fields(A&, R&) {}
};

// Reports one fish hit by the warhead guide, not a list as for the sea rover. The single hit fills
// the declared 16 bytes, which gives the wire size of tagHitFishData.
struct CMD_C_WarheadGuideKillFish : ZR_NetRecord<CMD_C_WarheadGuideKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_WARHEAD_GUIDE_KILL_FISH;
  static constexpr int CMD_LENGTH = 16;

  tagHitFishData stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stHit);
  }
};

// Server to client.

// A seat's catch started a special play.
struct CMD_S_GetSpecialPlay : ZR_NetRecord<CMD_S_GetSpecialPlay> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_GET_SPECIALPLAY;
  static constexpr int CMD_LENGTH = 58;

  std::uint16_t wChair = 0;
  std::int32_t iSpecialPlayType = 0;
  // Its meaning depends on the play type. For a mysterious box BoxOpenSeconds keeps only the low
  // half: 0x10000001E gives 30, and a low half of 0xFFFFFFFF gives -1.
  std::int64_t lSpecialPlayParam = 0;
  std::int64_t lSpecialPlayParam2 = 0;
  tagCatchFishData stCatch;
  // Also the source of the dice number: 20 gives 20 % 6 + 1 = 3, and so does -20. The result lies
  // in 1 to 6, and clients given the same time agree on it without a field of its own.
  std::int64_t lStartTime = 0;

  // The dice number of a dice play: |lStartTime| mod 6 + 1, defined for every start time.
  int DiceNumber() const;
  // The box's open time in seconds of a mysterious box play: the low 32 bits of the first parameter.
  std::int32_t BoxOpenSeconds() const;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iSpecialPlayType).Field(r.lSpecialPlayParam).Field(r.lSpecialPlayParam2);
    // 22 bytes come before the catch and 8 after it, so the declared 58 leave 28 for
    // tagCatchFishData.
    a.Field(r.stCatch).Field(r.lStartTime);
  }
};

// A seat's dice bet as the server announces it. The 64-bit value starts at offset 2, right behind
// the seat, and so is not aligned in the payload.
struct CMD_S_DiceFish_Bet : ZR_NetRecord<CMD_S_DiceFish_Bet> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_DICEFISH_BET;
  static constexpr int CMD_LENGTH = 22;

  std::uint16_t wChair = 0;
  std::int64_t lBetValue = 0;
  std::int32_t iBetType = 0;
  std::int32_t iBetCount = 0;
  std::int32_t iBetResult = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lBetValue).Field(r.iBetType).Field(r.iBetCount).Field(r.iBetResult);
  }
};

// The lottery outcome for a seat: the index chosen, the index that came up, and the coin figure at
// offset 14.
struct CMD_S_Lottery : ZR_NetRecord<CMD_S_Lottery> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_LOTTERY;
  static constexpr int CMD_LENGTH = 22;

  std::uint16_t wChair = 0;
  std::int32_t iLotteryType = 0;
  std::int32_t iSelectedIndex = 0;
  std::int32_t iResultIndex = 0;
  std::int64_t lCurFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair)
        .Field(r.iLotteryType)
        .Field(r.iSelectedIndex)
        .Field(r.iResultIndex)
        .Field(r.lCurFishCoin);
  }
};

// A seat's lottery begins. The type stands at offset 2, as it does in CMD_S_Lottery.
struct CMD_S_LotteryStart : ZR_NetRecord<CMD_S_LotteryStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_LOTTERY_START;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wChair = 0;
  std::int32_t iLotteryType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iLotteryType);
  }
};

// Lottery figures. Unlike the other two server lottery records this one names no seat, so a
// handler cannot learn from it whom it concerns.
struct CMD_S_LotteryInfoChange : ZR_NetRecord<CMD_S_LotteryInfoChange> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_LOTTERYINFO_CHANGE;
  static constexpr int CMD_LENGTH = 12;

  std::int32_t iLotteryRewardFishNum = 0;
  std::int64_t lLotteryCumulativeNum = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iLotteryRewardFishNum).Field(r.lLotteryCumulativeNum);
  }
};

// A seat summoned a boss. bSuccess is not on the wire and stays true.
struct CMD_S_BossSummon : ZR_NetRecord<CMD_S_BossSummon> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_BOSSSUMMON;
  static constexpr int CMD_LENGTH = 10;

  std::uint16_t wChair = 0;
  std::int32_t iBossSummonID = 0;
  std::int32_t iConsumeItemType = 0;
  bool bSuccess = true;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // With bSuccess in this list the record would need 11 bytes against the declared 10.
    a.Field(r.wChair).Field(r.iBossSummonID).Field(r.iConsumeItemType);
  }
};

// Ends a seat's mermaid play. The coin figure has a different offset in each closing record: 2
// here, 4 for the sea rover, 6 for the turntable and 12 for the box.
struct CMD_S_MermaidPlayFinish : ZR_NetRecord<CMD_S_MermaidPlayFinish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MERMAIDPLAYFINISH;
  static constexpr int CMD_LENGTH = 10;

  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurFishCoin);
  }
};

// A seat's sea rover sets out. CMD_S_SeaRoverEnd has seat and index at the same offsets, which
// lets an end be matched to its start.
struct CMD_S_SeaRoverStart : ZR_NetRecord<CMD_S_SeaRoverStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_SEAROVER_START;
  static constexpr int CMD_LENGTH = 12;

  std::uint16_t wChair = 0;
  std::uint16_t wIndex = 0;
  std::int64_t lStartTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.wIndex).Field(r.lStartTime);
  }
};

// Fish destroyed by a seat's sea rover: hit records, not catch records. Declared as 12 bytes.
struct CMD_S_SeaRoverKillFish : ZR_NetRecord<CMD_S_SeaRoverKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_SEAROVER_KILLFISH;
  static constexpr int CMD_LENGTH = 12;

  std::uint16_t wChair = 0;
  std::vector<tagHitFishData> stCatch;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // 2 bytes for the seat plus 16 for each hit: one hit makes 18 bytes, two make 34.
    a.Field(r.wChair).Tail(r.stCatch);
  }
};

// Ends a seat's sea rover. The numbers take 2 + 2 + 8 + 4 = 16 bytes and the items fill the rest,
// so the payload has no fixed length.
struct CMD_S_SeaRoverEnd : ZR_NetRecord<CMD_S_SeaRoverEnd> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_SEAROVER_END;

  std::uint16_t wChair = 0;
  std::uint16_t wIndex = 0;
  std::int64_t lCurFishCoin = 0;
  std::int32_t iSpecialPlayType = 0;
  std::vector<tagItemData> stItem;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.wIndex).Field(r.lCurFishCoin).Field(r.iSpecialPlayType).Tail(r.stItem);
  }
};

// The outcome is known from the start: wResultIndex arrives here at offset 2 and again in the end
// record, there at offset 4 behind wIndex.
struct CMD_S_MysteriousTurntableStart : ZR_NetRecord<CMD_S_MysteriousTurntableStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MYSTERIOUSTURNTABLE_START;
  static constexpr int CMD_LENGTH = 12;

  std::uint16_t wChair = 0;
  std::uint16_t wResultIndex = 0;
  std::int64_t lStartTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.wResultIndex).Field(r.lStartTime);
  }
};

// Declared as 12 bytes; 14 plus the items are on the wire.
struct CMD_S_MysteriousTurntableEnd : ZR_NetRecord<CMD_S_MysteriousTurntableEnd> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MYSTERIOUSTURNTABLE_END;
  static constexpr int CMD_LENGTH = 12;

  std::uint16_t wChair = 0;
  std::uint16_t wIndex = 0;
  std::uint16_t wResultIndex = 0;
  std::int64_t lCurFishCoin = 0;
  std::vector<tagItemData> stItem;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The list must stay last: a member behind it would have an offset that depends on the number
    // of items.
    a.Field(r.wChair).Field(r.wIndex).Field(r.wResultIndex).Field(r.lCurFishCoin).Tail(r.stItem);
  }
};

// Declared as 26 bytes; 22 are read.
struct CMD_S_MysteriousBoxStart : ZR_NetRecord<CMD_S_MysteriousBoxStart> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MYSTERIOUSBOX_START;
  static constexpr int CMD_LENGTH = 26;

  std::uint16_t wChair = 0;
  std::int64_t lCurNum = 0;
  std::int64_t lStartTime = 0;
  std::int32_t iContinueSecond = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurNum).Field(r.lStartTime).Field(r.iContinueSecond);
  }
};

// The box figures after a shake. lCurNum is at offset 2 here and in the start record, but at 4 in
// the end record, where wIndex comes before it.
struct CMD_S_MysteriousBoxShake : ZR_NetRecord<CMD_S_MysteriousBoxShake> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MYSTERIOUSBOX_SHAKE;
  static constexpr int CMD_LENGTH = 18;

  std::uint16_t wChair = 0;
  std::int64_t lCurNum = 0;
  std::int64_t lGettedNum = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurNum).Field(r.lGettedNum);
  }
};

// Ends a seat's box play. The numbers take 2 + 2 + 8 + 8 = 20 bytes, and the items follow from
// there.
struct CMD_S_MysteriousBoxEnd : ZR_NetRecord<CMD_S_MysteriousBoxEnd> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MYSTERIOUSBOX_END;

  std::uint16_t wChair = 0;
  std::uint16_t wIndex = 0;
  std::int64_t lCurNum = 0;
  std::int64_t lCurFishCoin = 0;
  std::vector<tagItemData> stItem;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.wIndex).Field(r.lCurNum).Field(r.lCurFishCoin).Tail(r.stItem);
  }
};

// A fish caught by the warhead guide. The catch comes first and the seat only at offset 28, while
// the other server records with wChair begin with it: 28 + 2 + 8 = 38.
struct CMD_S_WarheadGuideKillFish : ZR_NetRecord<CMD_S_WarheadGuideKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_WARHEAD_GUIDE_KILL_FISH;
  static constexpr int CMD_LENGTH = 38;

  tagCatchFishData stCatch;
  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stCatch).Field(r.wChair).Field(r.lCurFishCoin);
  }
};

// Control flags, one per seat; no effect in the client.
struct CMD_S_CTRL_SuperKill : ZR_NetRecord<CMD_S_CTRL_SuperKill> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_CTRL_SUPER_KILL;
  static constexpr int CMD_LENGTH = 4;

  // At one byte per bool the declared 4 bytes mean four seats, so GAME_PLAYER and CMD_LENGTH must
  // change together. The braces start all flags as false.
  std::array<bool, GAME_PLAYER> bSuperKill{};

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.bSuperKill);
  }
};

// The seat that acts as the table's main client.
struct CMD_S_Main : ZR_NetRecord<CMD_S_Main> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MAIN;
  static constexpr int CMD_LENGTH = 2;

  // The default 0 also looks like a chair number, so an unfilled record cannot be told from one
  // that names chair 0.
  std::uint16_t wMainChair = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wMainChair);
  }
};
