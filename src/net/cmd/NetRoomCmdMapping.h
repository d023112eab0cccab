/*
 * Names the 16-bit main and sub ids that together identify a message, in one constants-only class
 * for the hall dispatcher and one for the room server. A sub id has a meaning only under its main
 * id: 102 is SUB_GR_LOGON_FINISH in main 1, SUB_GR_CONFIG_PROPERTY in main 2 and
 * SUB_GR_USER_STATUS in main 3. Record structs take their MAIN_ID and SUB_ID from these constants,
 * so changing a value here changes what those records are sent or recognised as. Both ends of a
 * connection must agree on the numbers.
 */
#pragma once
// Command ids of the hall and room protocols, both directions in one list. In main 200 the
// SUB_S_ ids travel from the server and the SUB_C_ ids from the client; their values overlap, so
// the direction tells them apart.

#include <cstdint>

// Hall dispatcher (main 300).
class NetHallCmdMapping {
 public:
  // The value 300 also occurs as a sub id in main 200, which is no clash, since main and sub ids
  // are separate parts of the pair.
  static constexpr std::uint16_t MDM_AUTO_DISPATCH = 300;
  // Client to server.
  static constexpr std::uint16_t SUB_QUERY_USER_POS = 101;
  static constexpr std::uint16_t SUB_DISPATCH_POS = 102;
  // Has no result id of its own in this list, unlike the two requests above.
  static constexpr std::uint16_t SUB_KICKOUT_ROOM = 103;
  // Server to client.
  static constexpr std::uint16_t SUB_DISPATCH_ERROR = 150;
  // Results lie 50 above their requests, 101 to 151 and 102 to 152; 150 is the error and matches
  // no request by this rule.
  static constexpr std::uint16_t SUB_QUERY_USER_POS_RESULT = 151;
  static constexpr std::uint16_t SUB_DISPATCH_POS_RESULT = 152;
};

// Room server.
class NetRoomCmdMapping {
 public:
  // Main ids
  static constexpr std::uint16_t MDM_GR_LOGON = 1;
  static constexpr std::uint16_t MDM_GR_CONFIG = 2;
  static constexpr std::uint16_t MDM_GR_USER = 3;
  // Holds messages about the table too, such as the game scene and the ground jackpot, so handling
  // main 200 alone does not cover all that happens in play.
  static constexpr std::uint16_t MDM_GF_FRAME = 100;
  static constexpr std::uint16_t MDM_GF_GAME = 200;
  // Main 1
  static constexpr std::uint16_t SUB_GR_LOGON_USERID = 1;
  static constexpr std::uint16_t SUB_GR_LOGON_MOBILE = 2;
  static constexpr std::uint16_t SUB_GR_LOGON_ACCOUNTS = 3;
  // 100 to 102 appear again under main 3 as enter, score and status. Code that looks at the sub id
  // has to look at the main id first.
  static constexpr std::uint16_t SUB_GR_LOGON_SUCCESS = 100;
  static constexpr std::uint16_t SUB_GR_LOGON_FAILURE = 101;
  static constexpr std::uint16_t SUB_GR_LOGON_FINISH = 102;
  static constexpr std::uint16_t SUB_GR_UPDATE_NOTIFY = 200;
  // Main 2
  static constexpr std::uint16_t SUB_GR_CONFIG_PROPERTY = 102;
  // 103 and 104 are SUB_GR_REQUEST_FAILURE and SUB_GR_USER_GAME_DATA in main 3, so a mixed-up main
  // id turns a finished configuration into a failure.
  static constexpr std::uint16_t SUB_GR_CONFIG_FINISH = 103;
  static constexpr std::uint16_t SUB_GR_CONFIG_USER_RIGHT = 104;
  // Main 3
  static constexpr std::uint16_t SUB_GR_USER_RULE = 1;
  static constexpr std::uint16_t SUB_GR_USER_LOOKON = 2;
  static constexpr std::uint16_t SUB_GR_USER_SITDOWN = 3;
  static constexpr std::uint16_t SUB_GR_USER_STANDUP = 4;
  static constexpr std::uint16_t SUB_GR_USER_INVITE = 5;
  static constexpr std::uint16_t SUB_GR_USER_INVITE_REQ = 6;
  static constexpr std::uint16_t SUB_GR_USER_REPULSE_SIT = 7;
  static constexpr std::uint16_t SUB_GR_USER_KICK_USER = 8;
  static constexpr std::uint16_t SUB_GR_USER_INFO_REQ = 9;
  static constexpr std::uint16_t SUB_GR_USER_CHAIR_REQ = 10;
  static constexpr std::uint16_t SUB_GR_USER_CHAIR_INFO_REQ = 11;
  static constexpr std::uint16_t SUB_GR_USER_WAIT_DISTRIBUTE = 12;
  // The values jump from 12 to 100 here, leaving 13 to 99 free in main 3.
  static constexpr std::uint16_t SUB_GR_USER_ENTER = 100;
  static constexpr std::uint16_t SUB_GR_USER_SCORE = 101;
  static constexpr std::uint16_t SUB_GR_USER_STATUS = 102;
  static constexpr std::uint16_t SUB_GR_REQUEST_FAILURE = 103;
  static constexpr std::uint16_t SUB_GR_USER_GAME_DATA = 104;
  // From 201 to 206 chat has the odd values and expression the even ones, in three pairs. The same
  // numbers are SUB_S_CATCH to SUB_S_TIME_OUT in main 200.
  static constexpr std::uint16_t SUB_GR_USER_CHAT = 201;
  static constexpr std::uint16_t SUB_GR_USER_EXPRESSION = 202;
  static constexpr std::uint16_t SUB_GR_WISPER_CHAT = 203;
  static constexpr std::uint16_t SUB_GR_WISPER_EXPRESSION = 204;
  static constexpr std::uint16_t SUB_GR_COLLOQUY_CHAT = 205;
  static constexpr std::uint16_t SUB_GR_COLLOQUY_EXPRESSION = 206;
  static constexpr std::uint16_t SUB_GR_GROWLEVEL_QUERY = 410;
  static constexpr std::uint16_t SUB_GR_GROWLEVEL_PARAMETER = 411;
  static constexpr std::uint16_t SUB_GR_GROWLEVEL_UPGRADE = 412;
  // Main 100
  static constexpr std::uint16_t SUB_GF_GAME_OPTION = 1;
  // CMD_S_GameScene uses this id in main 100, while the sync records that complete the scene use
  // 300 to 303 in main 200.
  static constexpr std::uint16_t SUB_GF_GAME_SCENE = 101;
  static constexpr std::uint16_t SUB_GF_ACTION_MESSAGE = 201;
  static constexpr std::uint16_t SUB_GF_PERSONAL_MESSAGE = 501;
  static constexpr std::uint16_t SUB_GF_NOTICE_READ = 502;
  static constexpr std::uint16_t SUB_GF_NOTICE_LEAVE = 503;
  // Used by CMD_S_GroundJackpot. 600 is also the ping in main 200.
  static constexpr std::uint16_t SUB_GF_JACKPOT_NUM = 600;
  // Main 200, server to client
  static constexpr std::uint16_t SUB_S_FIRE = 200;
  static constexpr std::uint16_t SUB_S_CATCH = 201;
  static constexpr std::uint16_t SUB_S_BOMB = 202;
  // The id of CMD_S_CannonIndex; record and constant are named differently.
  static constexpr std::uint16_t SUB_S_CANNON_LEVEL = 203;
  static constexpr std::uint16_t SUB_S_BOSS_SUMMON_FAIL = 204;
  static constexpr std::uint16_t SUB_S_BULLET_ID = 205;
  static constexpr std::uint16_t SUB_S_TIME_OUT = 206;
  static constexpr std::uint16_t SUB_S_USE_SKILL = 207;
  static constexpr std::uint16_t SUB_S_GET_SPECIALPLAY = 208;
  static constexpr std::uint16_t SUB_S_LASERGUN_FIRE = 209;
  static constexpr std::uint16_t SUB_S_LASERGUN_CATCH = 210;
  static constexpr std::uint16_t SUB_S_DICEFISH_BET = 211;
  static constexpr std::uint16_t SUB_S_USE_ITEM_KILL_FISH = 212;
  static constexpr std::uint16_t SUB_S_LOTTERY = 213;
  static constexpr std::uint16_t SUB_S_LOTTERY_START = 214;
  static constexpr std::uint16_t SUB_S_ONGAMEREWARD_GET = 215;
  static constexpr std::uint16_t SUB_S_LOTTERYINFO_CHANGE = 216;
  static constexpr std::uint16_t SUB_S_ROLELEVEL_UP = 217;
  static constexpr std::uint16_t SUB_S_USERDATA_SYNC = 218;
  static constexpr std::uint16_t SUB_S_BOSSSUMMON = 219;
  static constexpr std::uint16_t SUB_S_MERMAIDPLAYFINISH = 220;
  static constexpr std::uint16_t SUB_S_SEAROVER_START = 221;
  static constexpr std::uint16_t SUB_S_SEAROVER_KILLFISH = 222;
  static constexpr std::uint16_t SUB_S_SEAROVER_END = 223;
  static constexpr std::uint16_t SUB_S_MYSTERIOUSTURNTABLE_START = 224;
  static constexpr std::uint16_t SUB_S_MYSTERIOUSTURNTABLE_END = 225;
  static constexpr std::uint16_t SUB_S_MYSTERIOUSBOX_START = 226;
  static constexpr std::uint16_t SUB_S_MYSTERIOUSBOX_SHAKE = 227;
  static constexpr std::uint16_t SUB_S_MYSTERIOUSBOX_END = 228;
  // Stands apart from the other two laser gun ids, 209 and 210, so a range test cannot pick out
  // one feature's messages.
  static constexpr std::uint16_t SUB_S_LASERGUN_END = 229;
  static constexpr std::uint16_t SUB_S_FISH_BORN = 230;
  static constexpr std::uint16_t SUB_S_FISH_SHOAL = 231;
  static constexpr std::uint16_t SUB_S_DROP_ITEM = 232;
  static constexpr std::uint16_t SUB_S_GET_GROUNDSCORE = 233;
  static constexpr std::uint16_t SUB_S_WARHEAD_GUIDE_KILL_FISH = 234;
  static constexpr std::uint16_t SUB_S_COSTEXCHANGE_COUNT_CHANGE = 235;
  // The game stage follows a gap: 236 to 249 are not assigned in this list.
  static constexpr std::uint16_t SUB_S_GAME_STAGE = 250;
  // The sync group, 300 to 304. The client list starts at 300 too: received it means a fish sync,
  // sent it means SUB_C_FIRE.
  static constexpr std::uint16_t SUB_S_FISH_SYNC = 300;
  static constexpr std::uint16_t SUB_S_BULLET_SYNC = 301;
  static constexpr std::uint16_t SUB_S_PLAYER_SYNC = 302;
  static constexpr std::uint16_t SUB_S_BUFF_SYNC = 303;
  static constexpr std::uint16_t SUB_S_CLIENT_END_SYNC = 304;
  static constexpr std::uint16_t SUB_S_COMMON_LOGIC = 399;
  // Begin and end enclose the control ids, here 450 to 500 with 451 between them. The client's
  // block is another one, 400 to 450, so 450 opens this range and closes that one.
  static constexpr std::uint16_t SUB_S_CTRL_CMD_BEGIN = 450;
  static constexpr std::uint16_t SUB_S_CTRL_SUPER_KILL = 451;
  static constexpr std::uint16_t SUB_S_CTRL_CMD_END = 500;
  // The ping has the same value in both directions, as does SUB_S_PING_CLIENT at 604.
  static constexpr std::uint16_t SUB_S_PING = 600;
  static constexpr std::uint16_t SUB_S_MAIN = 601;
  static constexpr std::uint16_t SUB_S_ROBOT_CHAIR = 602;
  static constexpr std::uint16_t SUB_S_PING_CLIENT = 604;
  // The match block, 800 to 805. The first three values are shared with the client's match
  // records, whose layouts differ.
  static constexpr std::uint16_t SUB_S_MATCH_FIRE = 800;
  static constexpr std::uint16_t SUB_S_MATCH_CATCH = 801;
  static constexpr std::uint16_t SUB_S_MATCH_BOMB = 802;
  static constexpr std::uint16_t SUB_S_MATCH_USERDATA_SYNC = 803;
  static constexpr std::uint16_t SUB_S_MATCH_SESSION_OVER = 804;
  static constexpr std::uint16_t SUB_S_MATCH_ALL_USERDATA_SYNC = 805;
  // Both mutual ids, 900 and 901, have the same values as their client counterparts.
  static constexpr std::uint16_t SUB_S_MUTUAL_USE_FACE = 900;
  static constexpr std::uint16_t SUB_S_MUTUAL_CHAT = 901;
  // Main 200, client to server
  static constexpr std::uint16_t SUB_C_FIRE = 300;
  // A client id cannot be computed from the server id: fire is 300 against 200 and the cannon
  // level 303 against 203, but skill use is 305 against 207.
  static constexpr std::uint16_t SUB_C_HIT_FISH = 301;
  static constexpr std::uint16_t SUB_C_HIT_BOMB = 302;
  static constexpr std::uint16_t SUB_C_CANNON_LEVEL = 303;
  // 304 is skipped in this list; from the server that value is SUB_S_CLIENT_END_SYNC.
  static constexpr std::uint16_t SUB_C_USE_SKILL = 305;
  static constexpr std::uint16_t SUB_C_LASERGUN_FIRE = 306;
  static constexpr std::uint16_t SUB_C_LASERGUN_HIT_FISH = 307;
  static constexpr std::uint16_t SUB_C_DICEFISH_BET = 308;
  static constexpr std::uint16_t SUB_C_USE_ITEM_KILL_FISH = 309;
  static constexpr std::uint16_t SUB_C_LOTTERY = 310;
  static constexpr std::uint16_t SUB_C_LOTTERY_START = 311;
  static constexpr std::uint16_t SUB_C_ONGAMEREWARD_GET = 312;
  static constexpr std::uint16_t SUB_C_BOSSSUMMON = 313;
  static constexpr std::uint16_t SUB_C_SEAROVER_SUMMON = 314;
  static constexpr std::uint16_t SUB_C_SEAROVER_KILLFISH = 315;
  static constexpr std::uint16_t SUB_C_MYSTERIOUSTURNTABLE_START = 316;
  static constexpr std::uint16_t SUB_C_MYSTERIOUSBOX_START = 317;
  static constexpr std::uint16_t SUB_C_MYSTERIOUSBOX_SHAKE = 318;
  static constexpr std::uint16_t SUB_C_LASERGUN_END = 319;
  static constexpr std::uint16_t SUB_C_WARHEAD_GUIDE_KILL_FISH = 320;
  // The same value as SUB_S_COMMON_LOGIC, just below the control block that begins at 400.
  static constexpr std::uint16_t SUB_C_COMMON_LOGIC = 399;
  static constexpr std::uint16_t SUB_C_CTRL_CMD_BEGIN = 400;
  static constexpr std::uint16_t SUB_C_CTRL_SUPER_KILL = 401;
  static constexpr std::uint16_t SUB_C_CTRL_TEST = 402;
  static constexpr std::uint16_t SUB_C_CTRL_FISH_BORN = 403;
  // Upper end of the client's control block; its named commands are 401 to 403.
  static constexpr std::uint16_t SUB_C_CTRL_CMD_END = 450;
  static constexpr std::uint16_t SUB_C_PING = 600;
  static constexpr std::uint16_t SUB_C_PING_CLIENT = 604;
  // The robot block, 700 to 710, repeats player actions under ids of their own, so a handler for
  // SUB_C_FIRE does not see a robot's shot unless it also takes this id.
  static constexpr std::uint16_t SUB_C_ROBOT_FIRE = 700;
  static constexpr std::uint16_t SUB_C_ROBOT_HIT_FISH = 701;
  static constexpr std::uint16_t SUB_C_ROBOT_HIT_BOMB = 702;
  static constexpr std::uint16_t SUB_C_ROBOT_CANNON_LEVEL = 703;
  // The distance to the player ids changes here: the first four robot ids lie 400 above theirs,
  // but this one is 704 against 305, a distance of 399. Look up each pair instead of adding an
  // offset.
  static constexpr std::uint16_t SUB_C_ROBOT_USE_SKILL = 704;
  static constexpr std::uint16_t SUB_C_ROBOT_LASERGUN_FIRE = 705;
  static constexpr std::uint16_t SUB_C_ROBOT_LASERGUN_HIT_FISH = 706;
  static constexpr std::uint16_t SUB_C_ROBOT_DICEFISH_BET = 707;
  static constexpr std::uint16_t SUB_C_ROBOT_USE_ITEM_KILL_FISH = 708;
  // Has no counterpart among the player ids, and so moves SUB_C_ROBOT_LASERGUN_END to 710 against
  // 319.
  static constexpr std::uint16_t SUB_C_ROBOT_EXIT = 709;
  static constexpr std::uint16_t SUB_C_ROBOT_LASERGUN_END = 710;
  // 800 to 802 line up with the server's match fire, catch and bomb: the client reports a hit
  // under 801 and the server's catch record bears 801 as well.
  static constexpr std::uint16_t SUB_C_MATCH_FIRE = 800;
  static constexpr std::uint16_t SUB_C_MATCH_HIT_FISH = 801;
  static constexpr std::uint16_t SUB_C_MATCH_HIT_BOMB = 802;
  static constexpr std::uint16_t SUB_C_MUTUAL_USE_FACE = 900;
  static constexpr std::uint16_t SUB_C_MUTUAL_CHAT = 901;
};
