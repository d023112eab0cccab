/*
 * Builds the second half of the room dispatch table, which the dispatch test splices into its own
 * rows and sends over the connection. Each row pairs a message's ids and encoded payload with the
 * calls it must cause. Most records keep their default values, since only their arrival is
 * checked; the two that carry a chair are filled in because their effect depends on it.
 */
#include "net_tcp/RoomDispatchRows.h"

#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net/tcp/RoomSocketManager.h"

namespace tcptest {

// The order matters: the test sends the rows as listed and expects the calls in the same sequence,
// including both calls of 399. A row with an empty call list, such as 602, is sent but must cause
// none.
std::vector<Row> SpecialPlayAndMatchRows() {
  CMD_S_Main mainChair;
  // The value shows up in the expected call, "Robot.OnMainChair:2".
  mainChair.wMainChair = 2;
  CMD_SCostExchangeCountChange ownCount;
  // Chair 2 must equal the mMyChairID the test sets; only then is the count of 9 stored in the
  // player's record.
  ownCount.wChair = 2;
  ownCount.iCostExchangeCount = 9;
  return {
      R<CMD_S_BossSummon>(200, 219, {"S_OnBossSummon"}),
      R<CMD_S_MermaidPlayFinish>(200, 220, {"S_OnMermaidPlayFinish"}),
      R<CMD_S_SeaRoverStart>(200, 221, {"S_SeaRoverStart"}),
      R<CMD_S_SeaRoverKillFish>(200, 222, {"S_SeaRoverKillFish"}),
      R<CMD_S_SeaRoverEnd>(200, 223, {"S_SeaRoverEnd"}),
      R<CMD_S_MysteriousTurntableStart>(200, 224, {"S_MysteriousTurntableStart"}),
      R<CMD_S_MysteriousTurntableEnd>(200, 225, {"S_MysteriousTurntableEnd"}),
      R<CMD_S_MysteriousBoxStart>(200, 226, {"S_MysteriousBoxStart"}),
      R<CMD_S_MysteriousBoxShake>(200, 227, {"S_MysteriousBoxShake"}),
      R<CMD_S_MysteriousBoxEnd>(200, 228, {"S_MysteriousBoxEnd"}),
      R<CMD_S_FishBorn>(200, 230, {"S_FishBorn"}), R<CMD_S_FishShoal>(200, 231, {"S_FishShoal"}),
      R<CMD_S_DropItem>(200, 232, {"S_DropItem"}), R<CMD_S_GetGroundScore>(200, 233, {"S_GroundScore"}),
      R<CMD_S_WarheadGuideKillFish>(200, 234, {"S_WarheadGuideKillFish"}),
      R<CMD_SCostExchangeCountChange>(200, 235, {"ExchangeWnd.CostExchangeCountChange"}, ownCount),
      R<CMD_S_GameStage>(200, 250, {"S_GameStage"}), R<CMD_S_FishSync>(200, 300, {"S_OnFishSync"}),
      R<CMD_S_BulletSync>(200, 301, {"S_OnBulletSync"}), R<CMD_S_PlayerSync>(200, 302, {"S_OnPlayerSync"}),
      R<CMD_S_BuffSync>(200, 303, {"S_OnBuffSync"}), Empty(200, 304, {"S_OnClientEndSync"}),
      R<CMD_S_CommonLogic>(200, 399, {"S_CommonLogic", "Waiting.HideWnd"}), Empty(200, 450, {"S_CTRL_Begin"}),
      R<CMD_S_CTRL_SuperKill>(200, 451, {"S_CTRL_Super_Kill"}), Empty(200, 500, {"S_CTRL_End"}),
      R<CMD_S_Main>(200, 601, {"Robot.OnMainChair:2"}, mainChair), Empty(200, 602, {}, {1, 2}),
      R<CMD_S_Match_Fire>(200, 800, {"S_Match_Fire"}), R<CMD_S_Match_Catch>(200, 801, {"S_Match_Catch"}),
      R<CMD_S_Match_Bomb>(200, 802, {"S_Match_Bomb"}),
      R<CMD_S_Match_UserDataSync>(200, 803, {"S_Match_UserDataSync"}),
      R<CMD_S_Match_SessionOver>(200, 804, {"S_Match_SessionOver"}),
      R<CMD_S_Match_AllUserDataSync>(200, 805, {"S_Match_AllUserDataSync"}),
      R<CMD_S_Mutual_Use_Face>(200, 900, {"S_Mutual_Use_Face"}),
      R<CMD_S_Mutual_Chat>(200, 901, {"S_Mutual_Chat"})
  };
}

}  // namespace tcptest
