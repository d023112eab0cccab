#pragma once
// The two marquee lines that scroll across the lobby and the rooms: the system channel, which
// repeats an operator message on a schedule, and the player channel, which announces big wins.
// Both are fed by polling the web API on real time (60 s and 30 s after each reply); the
// player channel's texts are built here from text-table templates, table names and the
// record's values, which only ever fill a template's placeholders.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RingQueue.h"
#include "net/web/WebJson.h"
#include "net/web/WebMailActions.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
}

enum class EBroadcastType : std::int32_t { System = 1 };

// One system broadcast as the server sends it, plus the real time its copy is due.
struct DtoBroadcastSimple : WebRecord<DtoBroadcastSimple> {
  EBroadcastType BroadcastType = EBroadcastType::System;
  std::string Content;
  std::int32_t IntervalTime = 0;  // seconds between repetitions
  std::int32_t Frequency = 0;     // repetitions; below 1 means 30
  double StartTimeStamp = 0;      // real time the copy is due (the client's own, not sent)
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("BroadcastType", r.BroadcastType)
        .Field("Content", r.Content)
        .Field("IntervalTime", r.IntervalTime)
        .Field("Frequency", r.Frequency);
  }
};

// One scrolling label: three texts end to end, moving right to left at 100 units a second.
class LabelMoveEffect {
 public:
  static constexpr float START_X = 293;
  static constexpr float SPEED = 100;
  // Phase 2 begins when the right end passes START_X - NEXT_GAP: the next label then starts
  // NEXT_GAP units behind this one.
  static constexpr float PHASE2_OFFSET = 536;

  using Callback = std::function<void()>;
  LabelMoveEffect(engine::GameObject* go, Callback endCallback, Callback nextCallback);

  void Show(const std::string& label1, const std::string& nickName, const std::string& label2,
            double startTimeStamp);
  void ShowNoticeBroadCast(const std::string& label1, double startTimeStamp);
  void Hide();
  void Update();

  engine::Ref<engine::GameObject> mGo;
  engine::Ref<widgets::UILabel> mLabel1;
  engine::Ref<widgets::UILabel> mNickName;
  engine::Ref<widgets::UILabel> mLabel2;
  int mState = 0;  // 0 idle, 1 moving, 2 moving and the next label started
  double mStartTimeStamp = 0;
  engine::Vector3 mStateStartPos{};
  engine::Vector3 mStateEndPos{};
  double mStateMoveTime = 0;
  double mStateStartTime = 0;
  double mStateEndTime = 0;
  float mStateMoveState2PosX = 0;
  Callback mEndCallback;
  Callback mNextCallback;

 private:
  // Lays the three labels out end to end and starts the move from the right edge.
  void StartMove();
};

class ZR_BroadCastManager : public ManagerBase<ZR_BroadCastManager> {
 public:
  static constexpr double IN_FLIGHT_SECONDS = 1000;  // a request out blocks its channel this long
  static constexpr double SYSTEM_POLL_SECONDS = 60;
  static constexpr double NORMAL_POLL_SECONDS = 30;
  static constexpr std::int64_t NORMAL_MAX_AGE_MS = 60000;
  static constexpr int DEFAULT_FREQUENCY = 30;
  // Most copies one system record schedules, whatever its Frequency says.
  static constexpr int MAX_FREQUENCY = 1000;
  static constexpr int TEXT_LABEL1 = 104000;
  static constexpr const char* REWARD_JOIN = "、";

  // Finds the marquee's objects, keeps them across scene loads and makes one label per channel.
  void Initialize() override;
  // Stops: every label hidden, both channels hidden, both queues emptied; the poll times stay.
  void Clear() override;
  void Update() override;
  // Clears, then runs with both polls due at once.
  virtual void Start();

  // The player's own wins, announced at once.
  virtual void AddNormalBroadCastRecordsForGemMazeBigReward(int count, int gemNum, std::int64_t winScore,
                                                            int itemType);
  virtual void AddNormalBroadCastRecordsForKingKongPrize(int multiple, std::int64_t gainNum, int itemType);

  void AddSystemBroadCastRecords(const std::vector<DtoBroadcastSimple>& records);
  void AddNormalBroadCastRecords(const std::vector<WebDtoBroadCastInfo>& records);

  static std::string GetNormalBroadCastLabel1();
  // The record's second text; nothing when the record lacks a value its type reads (a
  // parameter, a number, the first reward) or the template has no text.
  static std::optional<std::string> GetNormalBroadCastLabel2(EBroadCastType type,
                                                             const std::vector<std::string>& params,
                                                             const std::vector<RewardItemBase>& rewards);

  bool mStartFlag = false;
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::GameObject> mBroadCastWnd;
  engine::Ref<engine::GameObject> mNormalBroadCast;
  engine::Ref<engine::GameObject> mSystemBroadCast;
  engine::Ref<engine::GameObject> mNormalBroadCastLabelPanel;
  engine::Ref<engine::GameObject> mSystemBroadCastLabelPanel;
  engine::Ref<engine::GameObject> mNormalBroadCastInitLabel;
  engine::Ref<engine::GameObject> mSystemBroadCastInitLabel;
  double mSystemBroadCastNextGetTime = 0;
  double mNormalBroadCastNextGetTime = 0;
  std::vector<WebDtoBroadCastInfo> mNormalBroadCastsRecords;
  // Copies shown leave the queue with their text's room kept for the next reply's copies.
  engine::RingQueue<DtoBroadcastSimple> mSystemBroadCastsRecords;
  std::vector<std::unique_ptr<LabelMoveEffect>> mNormalBroadCastLabelMoveEffects;
  std::vector<std::unique_ptr<LabelMoveEffect>> mSystemBroadCastLabelMoveEffects;

 private:
  // What Clear does; Start runs it too.
  void Stop();
  void SendSystem();
  void SendNormal();
  void OnSystemReply(const GLOBAL::Params& Params, std::uint64_t session);
  void OnNormalReply(const GLOBAL::Params& Params, std::uint64_t session);
  void StartSystemHead();
  void StartNormalHead();
  bool AnyNormalInPhase1() const;
  void OnLabelEnd(bool system);
  LabelMoveEffect* FreeLabel(bool system);
  LabelMoveEffect* MakeLabel(engine::GameObject* templ, bool system);

  // Counts the Clear calls: a reply sent before the last one is not heard.
  std::uint64_t mSession = 0;
  // Kept between polls, so that a poll's requests and replies reuse their room.
  std::optional<WebRequest_GetSystemBroadcast> mSystemRequest;
  std::optional<WebRequest_GetBroadCastInfos> mNormalRequest;
  WebResponse_GetSystemBroadcastData mSystemReply;
  // The system reply read as records (a missing one is nothing); the reply above is the
  // way of any reply one of whose entries is not a record.
  struct SystemRecords : WebRecord<SystemRecords> {
    std::vector<std::optional<DtoBroadcastSimple>> Records;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records);
    }
  };
  SystemRecords mSystemRecords;
  std::vector<DtoBroadcastSimple> mSystemFirst;  // the list of one record a reply adds
  WebResponse_GetBroadCastInfosData mNormalReply;
};
