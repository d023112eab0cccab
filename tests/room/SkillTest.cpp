// Skills: the open level of each skill, the shared cool-downs, a use and its echo for the own
// and the other seats, frost for the table, the wild cannon and its end; the seat's cannon
// level steps and style; the lock aim line.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/Engine.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/SkillManager.h"
#include "room/ZR_SkillLockEffect.h"
#include "room/fish/ZR_BuffManager.h"
#include "roomui/GroundBaseWnd.h"
#include "widgets/UISprite.h"

namespace basetest {
namespace {

// Runs the real skill manager and the real seats against a recording socket, HUD and effect
// manager. A use by my seat goes through SkillManager: the request is sent, the callback answers,
// and the price, status and cool-down follow if the socket took it. The server's echo goes to the
// seat itself, where it starts what has to wait for the server and shows other seats' skills. Most
// tests install skill rows, then seat players with Seat, then act and compare the trace. The clock
// set by At counts milliseconds, while engine time counts seconds.
constexpr int LOCK_CARD = 11;
// Skill prices a type at LOCK_CARD + type - 1, which for type 3 is this item.
constexpr int WILD_CARD = 13;

// Records the call instead of creating an effect. The parent's name is part of the record because
// it tells at which seat's node the effect would appear, with "-" for none.
class RecEffects : public ZR_FishDeadEffectManager {
 public:
  void ShowSkillUseEffect(std::uint32_t chair, int skillType, engine::GameObject* parent) override {
    Rec("Effect.SkillUse:" + Num(chair) + "," + Num(skillType) + "," + (parent ? parent->GetName() : "-"));
  }
};
// Records the buff without applying it, so no fish needs to exist for the frost tests.
class RecBuffs : public ZR_BuffManager {
 public:
  void AddBuff(std::int32_t ID, std::int64_t time) override { Rec("Buff:" + Num(ID) + "," + Num(time)); }
};
// Adds the locked-level marker to what the base HUD already records.
class MarkHud : public RecHud {
 public:
  void RefreshPaoTaiWeiJieSuo(int showIndex, bool flag) override {
    Rec("HUD.Locked:" + Num(showIndex) + "," + (flag ? "1" : "0"));
  }
};
class AutoFunction : public RecFunction {
 public:
  void RefreshAutoInfo(bool flag) override { Rec(std::string("Function.Auto:") + (flag ? "1" : "0")); }
  void ShowBoxTipsInfo(int level) override { Rec("Function.BoxTips:" + Num(level)); }
};

// A seat with the real skill, level and aim-line code.
class SkillSeat : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;
};

// Builds a row with two prices, one card or 20 diamonds, an action of 10 seconds and a shared
// cool-down of 30. Condition type 0, the default, leaves the skill open to everybody. The
// cool-down group equals the skill type, so each type cools down on its own.
ZR_SkillConfig Skill(int id, int type, int level, int condType = 0, int condParam = 0) {
  ZR_SkillConfig row;
  row.SkillID = id;
  row.SkillType = type;
  row.SkillLevel = level;
  row.OpenConditionType = condType;
  row.OpenConditionParam = condParam;
  // Types 1 to 4 take cards 11 to 14.
  row.ConsumeItem1Type = LOCK_CARD + type - 1;
  row.ConsumeItem1Num = 1;
  row.ConsumeItem2Type = RoomPlayer::DIAMOND_ITEM;
  row.ConsumeItem2Num = 20;
  row.ActionTime = 10;
  row.PublicCDType = type;
  row.PublicCDTime = 30;
  row.SkillName = "skill" + std::to_string(id);
  return row;
}

class SkillTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    // The Install calls put the recorders in the place of the real managers. They come before any
    // seat is made, so even a seat's entry talks to the recorders.
    mSocket = &RoomSocketManager::Install<RecRoomSocket>();
    // A request is refused when the link is None, so the tests start with a playing one.
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    mSkills = &SkillManager::Install<SkillManager>();
    ZR_FishDeadEffectManager::Install<RecEffects>();
    ZR_BuffManager::Install<RecBuffs>();
    GroundBaseWndController::Install<MarkHud>();
    GroundBaseFunctionWndController::Install<AutoFunction>();
    ZR_FishManager::Install<ScriptFish>();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& node = engine::GameObject::Create("Use" + std::to_string(i));
      // Each HUD seat gets a node named by its index, which lets a trace line such as "Use1" show
      // the view position and not the chair.
      GroundBaseWnd::Instance().mPlayerInfos[i].mSkillUseRoot.Reset(&node);
    }
    // Only these cannon types get a row; tests use 999 for a style that has none.
    PutCannonTypes({1, 2, 5});
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon"}, {"name": "LockEffectPanel"}]})");
    PutCannonLevels(10);
    // The account's unlocked level. The level tests treat anything above it as locked.
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 3;
    // Ten-second skills started now end at 60000.
    At(50000);
  }
  void PutSkills(const std::vector<ZR_SkillConfig>& rows) { Put<ZR_SkillConfigManager>(rows); }
  // Seats chair (of four real seats) from myChair's view on a ground of the type.
  SkillSeat& Seat(std::uint16_t chair, std::uint16_t myChair = 0, int groundType = 1, int style = 1,
                  int level = 2) {
    // The ground is laid once. A later call in the same test keeps the first myChair and
    // groundType, whatever it passes, unless mSeated is set back to false.
    if (!mSeated) PlayGround({Ground(1, groundType)}, myChair);
    mSeated = true;
    auto seat = std::make_unique<SkillSeat>(chair);
    SkillSeat& ref = *seat;
    // The room owns the seat from here on. The returned reference is good until that chair is
    // filled again.
    Room().mPlayers[chair] = std::move(seat);
    ref.Enter(chair, 1000, level, style, 100, "", 0x100 + chair);
    // Entering refreshes the HUD, so the record starts after it.
    Trace().clear();
    return ref;
  }
  // The callback's list as "ok,type,item,count".
  GLOBAL::Callback Keep() {
    return [this](const GLOBAL::Params& p) {
      // any_cast throws unless the stored type matches exactly, so this also pins the callback's
      // types: bool, int, int and a 64-bit count.
      mAnswer = std::string(std::any_cast<bool>(p[0]) ? "ok" : "no") + "," + Num(std::any_cast<int>(p[1])) +
                "," + Num(std::any_cast<int>(p[2])) + "," + Num(std::any_cast<std::int64_t>(p[3]));
      Rec("Callback:" + mAnswer);
    };
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> out;
    for (const Sent& s : mSocket->mSent) out.push_back(s.what);
    return out;
  }
  // The default birth time lies one second before the clock of SetUp, so a test can tell which of
  // the two a skill counts from.
  static CMD_S_UseSkill Echo(std::uint16_t chair, int skillID, int itemType, std::int64_t born = 49000) {
    CMD_S_UseSkill cmd;
    cmd.wChair = chair;
    cmd.iSkillID = skillID;
    cmd.lBornTime = born;
    cmd.iConsumeItemType = itemType;
    return cmd;
  }
  // Engine seconds, used for cool-downs and frost; not comparable with the milliseconds passed to
  // At.
  static float Now() { return static_cast<float>(engine::Time::time()); }

  RecRoomSocket* mSocket = nullptr;
  SkillManager* mSkills = nullptr;
  std::string mAnswer;
  bool mSeated = false;
};

// --- the open skill of a type ---

TEST_F(SkillTest, TheHighestOpenLevelWins) {
  struct Case {
    const char* what;
    std::vector<ZR_SkillConfig> rows;
    // Condition type 1 is compared with the VIP level, 2 with the classic cannon level and 3 with
    // the role level; each is met when the level is at least the parameter. At VIP 4 the row
    // asking for 3 is open and the one asking for 5 is not, so ID 1 wins.
    int vip, classic, role;
    // The two lookups differ when nothing is open: this one gives -1, while the config falls back
    // to the type's first row and is null just when the type has no row.
    int open;    // GetOpenSkillID(1)
    int config;  // GetSkillConfig(1)'s id, 0 for none
  };
  const std::vector<Case> cases = {
      {"VIP 4 uses level 2", {Skill(1, 1, 2, 1, 3), Skill(2, 1, 3, 1, 5)}, 4, 0, 0, 1, 1},
      {"VIP 5 uses level 3", {Skill(1, 1, 2, 1, 3), Skill(2, 1, 3, 1, 5)}, 5, 0, 0, 2, 2},
      {"none open: the first row", {Skill(1, 1, 2, 1, 3), Skill(2, 1, 3, 1, 5)}, 2, 0, 0, -1, 1},
      {"equal levels keep the earlier row", {Skill(3, 1, 2), Skill(4, 1, 2)}, 0, 0, 0, 3, 3},
      {"level 0 never wins", {Skill(5, 1, 0)}, 0, 0, 0, -1, 5},
      {"role level reached", {Skill(6, 1, 1, 3, 10)}, 0, 0, 10, 6, 6},
      {"role level short", {Skill(6, 1, 1, 3, 10)}, 0, 0, 9, -1, 6},
      {"classic cannon level", {Skill(7, 1, 1, 2, 3), Skill(8, 1, 2, 2, 4)}, 0, 3, 0, 7, 7},
      {"an unknown condition is open", {Skill(9, 1, 1, 7, 99)}, 0, 0, 0, 9, 9},
      {"another type only", {Skill(10, 2, 1)}, 0, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutSkills(c.rows);
    PlayerData& data = *PlayerDataGLOBAL::mPlayerData;
    data.mRoleVIPData.iLevel = c.vip;
    data.mRoleClassicCannonLevel.iLevel = c.classic;
    data.mRoleLevel.iLevel = c.role;
    EXPECT_EQ(mSkills->GetOpenSkillID(1), c.open);
    // The static form takes the levels as arguments and must agree with the one that reads the
    // player's data.
    EXPECT_EQ(SkillManager::GetOpenSkillID(1, c.vip, c.classic, c.role), c.open);
    const ZR_SkillConfig* cfg = mSkills->GetSkillConfig(1);
    EXPECT_EQ(cfg ? cfg->SkillID : 0, c.config);
  }
  EXPECT_FALSE(SkillManager::IsSkillOpen(777));
}

TEST_F(SkillTest, ASharedCoolDownIsNeverShortened) {
  EXPECT_EQ(mSkills->GetPublicCDInfo(5), nullptr);
  EXPECT_FALSE(mSkills->IsInPublicCD(5));
  const float start = Now();
  mSkills->AddPublicCD(5, 10);
  StepFor(2);
  // This one would end at start + 5, before the running end of start + 10, so the end stays.
  // Amount is still overwritten with 3.
  mSkills->AddPublicCD(5, 3);  // a shorter one started later
  const SkillManager::PublicCDInfo* cd = mSkills->GetPublicCDInfo(5);
  ASSERT_NE(cd, nullptr);
  EXPECT_FLOAT_EQ(cd->EndTime, start + 10);
  EXPECT_FLOAT_EQ(cd->Amount, 3);
  EXPECT_TRUE(mSkills->IsInPublicCD(5));
  mSkills->AddPublicCD(5, 20);  // a longer one moves the end
  EXPECT_FLOAT_EQ(mSkills->GetPublicCDInfo(5)->EndTime, Now() + 20);
  // The end is 2 + 20 = 22 seconds after the start, and this step reaches 23.
  StepFor(21);
  EXPECT_FALSE(mSkills->IsInPublicCD(5));
  // An expired entry can still be looked up, so the null afterwards is the work of Clear.
  mSkills->Clear();
  EXPECT_EQ(mSkills->GetPublicCDInfo(5), nullptr);
}

// --- a use ---

TEST_F(SkillTest, ALockUseRunsItsStepsInOrder) {
  PutSkills({Skill(1, 1, 1)});
  // The first call fixes the view: chair 1 is my seat for the rest of the test.
  Seat(0, 1);
  Seat(1, 1);
  PlayerDataGLOBAL::SetItemNum(LOCK_CARD, 3);
  PlayerDataGLOBAL::SetItemNum(RoomPlayer::DIAMOND_ITEM, 100);
  mSkills->UseLock(Keep(), 1);
  // The own seat's take of the lock ends with its diamonds re-read from the store and shown.
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"Socket.UseSkill", "Callback:ok,1,11,1",
                                      "HUD.Info:1,1,1,,1000,100,20,on,ok,0", "Effect.SkillUse:1,1,Use1"}));
  ASSERT_EQ(mSocket->mSent.size(), 1u);
  // Two little-endian 32-bit numbers: skill 1 and consumed item 11, which is 0B.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes), "01 00 00 00 0B 00 00 00");
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(LOCK_CARD), 2);
  EXPECT_EQ(mSkills->mLockStatu, ESkillStatus::Using);
  EXPECT_EQ(mSkills->mLockUsingID, 1);
  // 50000 plus ten seconds in milliseconds.
  EXPECT_FLOAT_EQ(mSkills->mLockUsingEndTime, 60000.0f);
  EXPECT_EQ(mSkills->mLockLockFishID, 0xFFFFFFFFu);
  EXPECT_TRUE(mSkills->IsInPublicCD(1));
  // The own seat took the lock at once.
  RoomPlayer& me = *Room().mPlayers[1];
  // The seat does not wait for the echo to start its lock; the manager tells it during the use.
  EXPECT_EQ(me.mSkill_AutoLockStatu, 1);
  EXPECT_EQ(me.mSkill_AutoLockEndTime, 60000);
  EXPECT_EQ(me.mSkill_AutoLockID, 1);
}

// The novice ground suppresses the lock's effect but not the frost's. My own seat is drawn on the
// near side, so chair 3 uses node 1 and chair 2 uses node 0.
TEST_F(SkillTest, UseEffectsByGroundAndPriceByConsumeType) {
  struct Case {
    const char* what;
    int groundType;
    std::uint16_t myChair;
    int skillType;
    int consumeType;
    std::vector<std::string> effects;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"lock on the novice ground: no effect", 0, 0, 1, 1, {}, "ok,1,11,1"},
      {"lock with diamonds, chair 3 uses node 1", 1, 3, 1, 2, {"Effect.SkillUse:3,1,Use1"}, "ok,1,2,20"},
      {"frost on the novice ground shows", 0, 2, 2, 1, {"Effect.SkillUse:2,2,Use0"}, "ok,2,12,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutSkills({Skill(1, 1, 1), Skill(101, 2, 1)});
    // Without this Seat would keep the first case's ground type and view.
    mSeated = false;
    Seat(c.myChair, c.myChair, c.groundType);
    // Drops the status and cool-downs that the case before left behind.
    mSkills->Clear();
    PlayerDataGLOBAL::SetItemNum(LOCK_CARD, 3);
    PlayerDataGLOBAL::SetItemNum(LOCK_CARD + 1, 3);
    PlayerDataGLOBAL::SetItemNum(RoomPlayer::DIAMOND_ITEM, 100);
    if (c.skillType == 1)
      mSkills->UseLock(Keep(), c.consumeType);
    else
      mSkills->UseFrost(Keep(), c.consumeType);
    EXPECT_EQ(TraceOf("Effect."), c.effects);
    EXPECT_EQ(mAnswer, c.answer);
    // Consume type 2 takes the row's second price, 100 - 20 = 80, and the callback reports 20 as
    // its count. The card path must not touch the diamonds.
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(RoomPlayer::DIAMOND_ITEM), c.consumeType == 2 ? 80 : 100);
    Trace().clear();
  }
  // Frost started nothing at use: no status, no buff, the own seat not told.
  EXPECT_EQ(mSkills->mFrostStatu, ESkillStatus::None);
}

TEST_F(SkillTest, AUseThatCannotBeSentChangesNothing) {
  PutSkills({Skill(1, 1, 1)});
  Seat(0, 0);
  PlayerDataGLOBAL::SetItemNum(LOCK_CARD, 3);
  // The socket refuses: the callback still comes, with "no" and zero item and count, and neither
  // price, status, cool-down nor effect may follow.
  mSocket->mAnswer = false;
  mSocket->SetStatus(RoomSocketManager::EStatus::None);
  mSkills->UseLock(Keep(), 1);
  EXPECT_EQ(mAnswer, "no,1,0,0");
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(LOCK_CARD), 3);
  EXPECT_EQ(mSkills->mLockStatu, ESkillStatus::None);
  EXPECT_EQ(mSkills->GetPublicCDInfo(1), nullptr);
  EXPECT_EQ(Room().mPlayers[0]->mSkill_AutoLockStatu, 0);
  EXPECT_TRUE(TraceOf("Effect.").empty());

  // While the table is still being made ready the request queues and the use goes on.
  mSocket->mAnswer = true;
  mSocket->SetStatus(RoomSocketManager::EStatus::Readying);
  mSkills->UseLock(Keep(), 1);
  EXPECT_EQ(mAnswer, "ok,1,11,1");
  // The recorder also keeps the refused request, so two names stand for one accepted use.
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"UseSkill", "UseSkill"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(LOCK_CARD), 2);
  EXPECT_TRUE(mSkills->IsInPublicCD(1));
}

// --- echoes ---

TEST_F(SkillTest, AnotherSeatPaysDiamondsOnlyForDiamondEchoes) {
  PutSkills({Skill(301, 4, 1)});
  RoomPlayer& other = Seat(2, 0);
  struct Case {
    int itemType;
    std::int64_t diamonds;
  };
  // Diamonds are not reset between the cases. The card, 14, leaves 100; item 2 takes 20; item 5
  // takes nothing, so the 80 is carried over.
  for (const Case& c : {Case{14, 100}, Case{2, 80}, Case{5, 80}}) {
    SCOPED_TRACE(c.itemType);
    Trace().clear();
    other.S_UseSkill(Echo(2, 301, c.itemType));
    EXPECT_EQ(other.mCurDiamondNum, c.diamonds);
    EXPECT_EQ(other.mShowingDiamond, c.diamonds);
    EXPECT_EQ(other.mSkill_ShadowCopyStatu, 1);
    // Counted from the clock, 50000 + 10000, and not from the echo's birth time, which would give
    // 59000.
    EXPECT_EQ(other.mSkill_ShadowCopyEndTime, 60000);
    EXPECT_EQ(TraceOf("Effect."), (std::vector<std::string>{"Effect.SkillUse:2,4,Use2"}));
  }
  // An unknown skill changes nothing.
  Trace().clear();
  // The echo names diamonds as payment, but without a row there is no price to take.
  other.S_UseSkill(Echo(2, 999, 2));
  EXPECT_EQ(other.mCurDiamondNum, 80);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(SkillTest, FrostStartsAtTheEchoOnlyAlsoForTheOwnSeat) {
  ZR_SkillConfig frost = Skill(102, 2, 1);
  // Param is the ID of the buff that the echo adds, seen below as "Buff:7".
  frost.Param = 7;
  PutSkills({frost});
  RoomPlayer& me = Seat(0, 0);
  mSkills->UseFrost(Keep(), 1);
  EXPECT_TRUE(TraceOf("Buff:").empty());
  EXPECT_EQ(mSkills->mFrostStatu, ESkillStatus::None);

  // The ice effect is looked up under the skill ID, here 102.
  WriteBuiltin("OldEffects/Ef_Ice/Ef_Ice_102.prefab", R"({"name": "Ice102"})");
  Trace().clear();
  me.S_UseSkill(Echo(0, 102, 12, 48000));
  // The buff gets the echo's birth time, 48000, rather than the current clock.
  EXPECT_EQ(TraceOf("Buff:"), (std::vector<std::string>{"Buff:7,48000"}));
  EXPECT_TRUE(TraceOf("Effect.").empty());  // the own seat's use effect showed at use
  EXPECT_EQ(mSkills->mFrostStatu, ESkillStatus::Using);
  EXPECT_EQ(mSkills->mFrostUsingID, 102);
  // Frost keeps its end in engine seconds, unlike the lock, whose end is in milliseconds.
  EXPECT_FLOAT_EQ(mSkills->mFrostUsingEndTime, Now() + 10);
  EXPECT_NE(engine::SceneManager::FindObject("Ice102"), nullptr);
  // A non-frost row never slows the fish.
  Trace().clear();
  mSkills->UseSkillForOthers(0, 999, 1);
  EXPECT_TRUE(TraceOf("Buff:").empty());
}

TEST_F(SkillTest, TheOwnLockRestartsFromTheEcho) {
  PutSkills({Skill(1, 1, 1)});
  RoomPlayer& me = Seat(0, 0);
  PlayerDataGLOBAL::SetItemNum(RoomPlayer::DIAMOND_ITEM, 100);
  me.C_UseSkill(1);
  EXPECT_EQ(me.mSkill_AutoLockEndTime, 60000);
  At(52000);
  // Set so that the echo can be seen to drop a pending shot.
  me.mFireFlag = true;
  me.S_UseSkill(Echo(0, 1, 11));
  EXPECT_FALSE(me.mFireFlag);
  // The echo sets a new end from the current clock, 52000 + 10000, replacing the 60000 of the
  // local start.
  EXPECT_EQ(me.mSkill_AutoLockEndTime, 62000);
  // The echo of my own use takes no diamonds here.
  EXPECT_EQ(me.mCurDiamondNum, 100);
  EXPECT_TRUE(TraceOf("Effect.").empty());
  // One millisecond before the end the lock still holds. At exactly 62000 it is over, so the end
  // itself no longer belongs to the skill.
  At(61999);
  me.UpdateSkill();
  EXPECT_EQ(me.mSkill_AutoLockStatu, 1);
  At(62000);
  me.UpdateSkill();
  EXPECT_EQ(me.mSkill_AutoLockStatu, 0);
  EXPECT_EQ(me.mSkill_AutoLockID, 0);
}

// --- the wild cannon ---

TEST_F(SkillTest, TheStyleChosenDuringWildReturnsWhenItEnds) {
  ZR_SkillConfig wild = Skill(201, 3, 1);
  // The cannon to show while the skill runs; type 5 is among the rows of SetUp.
  wild.CannonType = 5;
  PutSkills({wild});
  RoomPlayer& me = Seat(0, 0);
  PlayerDataGLOBAL::SetItemNum(WILD_CARD, 1);
  mSkills->UseWild(Keep(), 1);
  EXPECT_EQ(mSkills->mWildStatu, ESkillStatus::Using);
  ASSERT_TRUE(mSkills->mWildUsingCannonTypeConfig);
  EXPECT_EQ(mSkills->mWildUsingCannonTypeConfig->CannonType, 5);
  EXPECT_EQ(me.mSkill_WildStatu, 1);
  ASSERT_TRUE(me.mCannonModel);
  EXPECT_EQ(me.mCannonModel->GetName(), "5");
  // Type 5 comes with 205 and 405, and type 2 below with 202: the intervals follow the cannon on
  // show, not the recorded style.
  EXPECT_EQ(me.mFireMinIntervalTime, 205);
  EXPECT_EQ(me.mAutoFireIntervalTime, 405);

  me.ChangeBaseStyle(2);  // chosen during the skill: recorded only
  EXPECT_EQ(me.mBaseStyle, 2);
  EXPECT_EQ(me.mCannonModel->GetName(), "5");
  me.RefreshCannonAngle(30);

  At(60000);
  me.UpdateSkill();
  EXPECT_EQ(me.mSkill_WildStatu, 0);
  EXPECT_EQ(me.mSkill_WildID, 0);
  ASSERT_TRUE(me.mCannonModel);
  // The style recorded during the skill is applied, not style 1 with which the seat entered.
  EXPECT_EQ(me.mCannonModel->GetName(), "2");
  EXPECT_EQ(me.mCannonTypeConfig->CannonType, 2);
  EXPECT_EQ(me.mFireMinIntervalTime, 202);
  // The new model starts at its own 90 degrees and does not take over the 30 given to the one it
  // replaced.
  EXPECT_NEAR(me.mCannonModel->GetLocalEulerAngles().z, 90, 1e-3);
}

TEST_F(SkillTest, AStyleWithoutARowKeepsTheCannon) {
  ZR_SkillConfig wild = Skill(201, 3, 1);
  wild.CannonType = 999;
  PutSkills({wild});
  RoomPlayer& me = Seat(0, 0, 1, 2);
  // Kept to compare identity: the same pointer later proves that the model was not destroyed and
  // rebuilt.
  engine::GameObject* model = me.mCannonModel.Get();
  ASSERT_NE(model, nullptr);
  me.ChangeBaseStyle(999);
  // The style number is recorded even though no row backs it. Model, config and both intervals
  // stay those of type 2, so the seat can still fire.
  EXPECT_EQ(me.mBaseStyle, 999);
  EXPECT_EQ(me.mCannonModel.Get(), model);
  EXPECT_EQ(me.mCannonTypeConfig->CannonType, 2);
  EXPECT_EQ(me.mFireMinIntervalTime, 202);
  EXPECT_EQ(me.mAutoFireIntervalTime, 402);
  me.C_UseSkill(201);  // a wild cannon the table lacks
  // The skill's status starts even when its cannon is missing; just the change of model is
  // skipped.
  EXPECT_EQ(me.mSkill_WildStatu, 1);
  EXPECT_EQ(me.mCannonModel.Get(), model);
  EXPECT_EQ(me.mFireMinIntervalTime, 202);
}

TEST_F(SkillTest, AnotherSeatsWildShowsItsEffectOnce) {
  ZR_SkillConfig wild = Skill(201, 3, 1);
  wild.CannonType = 5;
  PutSkills({wild});
  RoomPlayer& other = Seat(3, 0);
  other.SetLockingFishID(0xFFFFFFFF);
  other.S_UseSkill(Echo(3, 201, 2));
  EXPECT_EQ(other.mSkill_WildStatu, 1);
  EXPECT_EQ(other.mCannonModel->GetName(), "5");
  EXPECT_EQ(other.mCurDiamondNum, 80);
  // My seat shows its effect at use and another seat at the echo, so exactly one line is expected.
  // From chair 0 the nodes match the chairs.
  EXPECT_EQ(TraceOf("Effect."), (std::vector<std::string>{"Effect.SkillUse:3,3,Use3"}));
}

// --- cannon level and style ---

TEST_F(SkillTest, LevelStepsSendOnlyOpenLevels) {
  RoomPlayer& me = Seat(0, 0, 1, 1, 3);  // unlocked up to 3
  me.mAutoFireFlag = me.mFireFlag = true;
  // A locked level is shown with its cost, but it is not sent and automatic fire is switched off.
  me.CannonLevelChange(true);  // onto 4, locked
  EXPECT_EQ(me.mCannonLv, 4);
  EXPECT_EQ(me.mCurCannonCoin, 40);
  EXPECT_TRUE(mSocket->mSent.empty());
  EXPECT_FALSE(me.mAutoFireFlag);
  EXPECT_FALSE(me.mFireFlag);
  EXPECT_EQ(TraceOf("Function.Auto"), (std::vector<std::string>{"Function.Auto:0"}));
  EXPECT_EQ(TraceOf("HUD.Locked"), (std::vector<std::string>{"HUD.Locked:0,1"}));
  EXPECT_EQ(TraceOf("Sound.CoinChange"), (std::vector<std::string>{"Sound.CoinChange:1"}));
  // Shots stay refused while a locked level is on show, until the step is cancelled or the level
  // is unlocked.
  EXPECT_FALSE(me.Fire(false));  // the locked level is refused

  Trace().clear();
  me.CancelUnLockCannonLevel();  // back to an open level
  EXPECT_EQ(me.mCannonLv, 3);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CannonLevel"}));
  // The first message of the test, since the step onto level 4 sent none: level 3 in four
  // little-endian bytes.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes), "03 00 00 00");
  EXPECT_EQ(TraceOf("HUD.Locked"), (std::vector<std::string>{"HUD.Locked:0,0"}));
  Trace().clear();
  me.CancelUnLockCannonLevel();  // on an open level: nothing
  EXPECT_TRUE(Trace().empty());

  // The same level again changes nothing and refreshes nothing.
  me.RefreshCannonCoin(3);
  EXPECT_TRUE(TraceOf("HUD.Info").empty());
}

// The step is still sent for another seat, but marker and sound belong to my seat alone.
TEST_F(SkillTest, AnotherSeatsLevelStepShowsNoMarker) {
  RoomPlayer& other = Seat(1, 0, 1, 1, 2);
  other.CannonLevelChange(true);
  EXPECT_EQ(other.mCannonLv, 3);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CannonLevel"}));
  EXPECT_TRUE(TraceOf("HUD.Locked").empty());
  EXPECT_TRUE(TraceOf("Sound.").empty());
}

TEST_F(SkillTest, AnUnlockedLevelIsTakenWhenTheGroundHasIt) {
  WriteBuiltin("Cannon/Effects/PaoTaiShenJi.prefab", R"({"name": "LevelUp", "position": [0, 3, 0]})");
  RoomPlayer& me = Seat(0, 0, 1, 1, 4);
  // Raises the account from the 3 of SetUp, as the unlock would have done before the success call.
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 4;
  me.CannonLevelUpSuccess();
  engine::GameObject* effect = me.mCannonRoot->FindChild("LevelUp");
  ASSERT_NE(effect, nullptr);
  // The prefab's own offset must survive being attached under the cannon root.
  EXPECT_NEAR(effect->GetLocalPosition().y, 3, 1e-4);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CannonLevel"}));
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes), "04 00 00 00");
  EXPECT_EQ(TraceOf("HUD.Locked"), (std::vector<std::string>{"HUD.Locked:0,0"}));
  EXPECT_EQ(TraceOf("Function.BoxTips"), (std::vector<std::string>{"Function.BoxTips:0"}));
  // A level beyond the ground: nothing more.
  Trace().clear();
  // Clearing the trace does not empty the socket's list, so that is done separately.
  mSocket->mSent.clear();
  // One more than the ten levels installed in SetUp, so the ground has no such level to switch to.
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 11;
  me.CannonLevelUpSuccess();
  EXPECT_TRUE(mSocket->mSent.empty());
  EXPECT_TRUE(TraceOf("Function.").empty());
}

TEST_F(SkillTest, ThePearlGroundAlwaysShowsStyle701) {
  // Style 701 needs a row of its own here, as the model is chosen through the cannon table.
  PutCannonTypes({1, 2, 701});
  // Ground type 21 replaces the requested style 2 on entry, and the later change as well, so even
  // the recorded style reads 701.
  RoomPlayer& me = Seat(0, 0, 21, 2);
  EXPECT_EQ(me.mBaseStyle, 701);
  me.ChangeBaseStyle(2);
  EXPECT_EQ(me.mBaseStyle, 701);
  EXPECT_EQ(me.mCannonModel->GetName(), "701");
}

TEST_F(SkillTest, RobotsCycleBelowTheMaximum) {
  RoomPlayer& robot = Seat(2, 0, 1, 1, 8);  // ground levels 1..10
  struct Step {
    int expect;
  };
  // From 8 the robot goes to 9 and then wraps to 1: level 10, the ground's highest, is left out.
  for (const Step& s : {Step{9}, Step{1}, Step{2}}) {
    robot.RobotChangeCannonIndex();
    EXPECT_EQ(robot.mCannonLv, s.expect);
  }
  ASSERT_EQ(mSocket->mSent.size(), 3u);
  EXPECT_EQ(mSocket->mSent[1].what, "RobotCannonLevel");
  // The robot's message names its chair first: 2 in two bytes, then level 1 in four, all
  // little-endian.
  EXPECT_EQ(Hex(mSocket->mSent[1].bytes), "02 00 01 00 00 00");
}

// --- the lock aim line ---

class LockLineTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    // The effect finds its sprites by these child names, so the tree has to keep the paths
    // Icon/Texture and Line/Sprite.
    WriteBuiltin("SkillLock/SkillLockFish.prefab", R"({"name": "Mark", "children": [
      {"name": "Icon", "children": [{"name": "Texture", "components": [{"kind": "UISprite"}]}]},
      {"name": "Line", "rotation": [10, 20, 0],
       "children": [{"name": "Sprite", "components": [{"kind": "UISprite"}]}]}]})");
  }
  // Call it after a show: the root does not exist before, and the lookup goes straight through it.
  static widgets::UISprite* Mark(ZR_SkillLockEffect& e) {
    return e.mRoot->Find("Icon/Texture")->GetComponent<widgets::UISprite>();
  }
};

TEST_F(LockLineTest, ColoursAreSetAtTheFirstShowAndTheLineSpansTheDistance) {
  engine::GameObject& parent = engine::GameObject::Create("LockEffectPanel");
  parent.SetPosition({100, 0, 0});
  ZR_SkillLockEffect effect;
  effect.Hide();  // before any show: nothing
  EXPECT_FALSE(effect.mRoot);
  // The two points are 30 and 40 apart, so the distance is 50. The angle passed in is returned
  // unchanged.
  EXPECT_FLOAT_EQ(effect.Show(2, {100, 0, 7}, {130, 40, 7}, 53, &parent), 53);
  ASSERT_TRUE(effect.mRoot);
  ASSERT_TRUE(effect.mLineSprite);
  EXPECT_EQ(Mark(effect)->GetColor(), engine::Color(214 / 255.0f, 178 / 255.0f, 45 / 255.0f));
  EXPECT_EQ(effect.mLineSprite->GetColor(), engine::Color(1, 254 / 255.0f, 182 / 255.0f));
  // The root is scaled to 0.25, so the width is four times the distance: 50 * 4 = 200.
  EXPECT_EQ(effect.mLineSprite->GetWidth(), 200);
  // The target relative to the panel at x 100: 130 - 100 = 30. The depth of 7 is dropped and the
  // mark lies flat on its panel.
  const engine::Vector3 at = effect.mRoot->GetLocalPosition();
  EXPECT_NEAR(at.x, 30, 1e-3);
  EXPECT_NEAR(at.y, 40, 1e-3);
  EXPECT_NEAR(at.z, 0, 1e-3);
  EXPECT_NEAR(effect.mRoot->GetLocalScale().x, 0.25, 1e-6);
  EXPECT_NEAR(effect.mLineObj->GetLocalEulerAngles().z, 53, 1e-3);

  // Later shows move and stretch, never recolour; 10.3 units truncate to 41.
  effect.Hide();
  EXPECT_FALSE(effect.mRoot->GetActiveSelf());
  // Passes chair 0 after chair 2 to show that the first chair's colours stay. The width is 10.3 *
  // 4 = 41.2, cut to 41.
  effect.Show(0, {100, 0, 0}, {110.3f, 0, 0}, 0, &parent);
  EXPECT_TRUE(effect.mRoot->GetActiveSelf());
  EXPECT_EQ(effect.mLineSprite->GetColor(), engine::Color(1, 254 / 255.0f, 182 / 255.0f));
  EXPECT_EQ(effect.mLineSprite->GetWidth(), 41);
  effect.Destroy();
  EXPECT_FALSE(effect.mRoot);
  EXPECT_FALSE(effect.mLineObj);
}

// Colours are picked by chair with a fallback, so even 0xFFFF gets a colour instead of running
// past a table.
TEST_F(LockLineTest, OtherChairsTakeChairThreesColours) {
  for (std::uint16_t chair : {3, 4, 0xFFFF}) {
    EXPECT_EQ(ZR_SkillLockEffect::GetIconColor(chair), engine::Color(0, 156 / 255.0f, 94 / 255.0f));
    EXPECT_EQ(ZR_SkillLockEffect::GetLineColor(chair),
              engine::Color(80 / 255.0f, 253 / 255.0f, 204 / 255.0f));
  }
  EXPECT_EQ(ZR_SkillLockEffect::GetIconColor(0), engine::Color(238 / 255.0f, 104 / 255.0f, 221 / 255.0f));
  EXPECT_EQ(ZR_SkillLockEffect::GetLineColor(1), engine::Color(109 / 255.0f, 1, 253 / 255.0f));
}

TEST_F(LockLineTest, TheSeatsLineLivesUnderItsLockPanel) {
  RoomPlayer& me = Seat(0, 0);
  me.ShowLockLine({0, 0, 0}, {0, 10, 0}, 90);
  ASSERT_TRUE(me.mLockEffect && me.mLockEffect->mRoot);
  EXPECT_EQ(me.mLockEffect->mRoot->GetParent(), me.mLockEffecParent.Get());
  // Hiding switches the mark off but keeps it for the next show.
  me.HideLockLine();
  EXPECT_FALSE(me.mLockEffect->mRoot->GetActiveSelf());
  me.Destroy();
  // Destroying the seat releases the scene objects, while the effect object itself stays, which is
  // why it can still be asked here.
  EXPECT_FALSE(me.mLockEffect->mRoot);
}

}  // namespace
}  // namespace basetest
