/*
 * Runs two scrolling marquees, one for system notices and one for broadcasts about players' wins.
 * While started, Update moves the labels, starts a system notice that is due and polls both feeds;
 * each reply replaces the waiting records of its marquee. The head record then goes to an idle
 * label, or to a new clone when none is idle. System notices start by their time stamps, whereas a
 * player label calls for the next one once it has moved far enough. Initialize has to build the
 * labels before Start is of use, and a session number raised by Stop makes late replies harmless
 * to a newer run.
 */
#include "lobby/ZR_BroadCastManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NumberParse.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"
#include "shop/ExchangeWndController.h"
#include "widgets/UILabel.h"

namespace {

constexpr const char* ROOT_NAME = "WindowLayerBroadCast";
constexpr const char* WND_NAME = "BroadCastWnd";
constexpr const char* NORMAL_NAME = "NormalBroadCast";
constexpr const char* SYSTEM_NAME = "SystemBroadCast";
constexpr const char* PANEL_NAME = "LabelPanel";
constexpr const char* TIPS_NAME = "LabelTips";
constexpr const char* LABEL1_NAME = "Label1";
constexpr const char* NICKNAME_NAME = "NickName";
constexpr const char* LABEL2_NAME = "Label2";

// Movement and polling share this real-time clock, so a slow frame makes a label jump further
// instead of slowing it down.
double Now() { return engine::Time::realtimeSinceStartup(); }

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

widgets::UILabel* LabelOf(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = GLOBAL::findChildObj(name, parent, true);
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

// --- the second text's pieces ---

std::optional<std::string> Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id); }
// A text a template slot takes; a missing one is left empty.
std::string TextOrEmpty(int id) { return Text(id).value_or(std::string()); }

// A missing parameter and an unreadable one look the same to callers: both give no value.
std::optional<std::int32_t> IntParam(const std::vector<std::string>& params, std::size_t i) {
  if (i >= params.size()) return std::nullopt;
  return engine::NumberParse::ParseInt(params[i]);
}
// Amounts won are read in 64 bits, since they can exceed the range of an int.
std::optional<std::int64_t> LongParam(const std::vector<std::string>& params, std::size_t i) {
  if (i >= params.size()) return std::nullopt;
  return engine::NumberParse::ParseLong(params[i]);
}

std::string ItemName(int itemType) {
  return ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or(std::string());
}
// An unknown fish gives an empty name, so the broadcast still shows with that slot left blank.
std::string FishName(int fishId) {
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fishId);
  return row ? row->Name : std::string();
}

// The bet item type a mini-game record names at index i; 1 (gold) when it names none.
int BetItemType(const std::vector<std::string>& params, std::size_t i) {
  return IntParam(params, i).value_or(1);
}

// No value when the template is missing or empty; StartNormalHead then passes over the record.
std::optional<std::string> Fill(int templateId, std::initializer_list<engine::FormatArg> args) {
  std::optional<std::string> pattern = Text(templateId);
  if (!pattern || pattern->empty()) return std::nullopt;
  return engine::StringFormat::Format(*pattern, args);
}

}  // namespace

// --- LabelMoveEffect ---

LabelMoveEffect::LabelMoveEffect(engine::GameObject* go, Callback endCallback, Callback nextCallback)
    : mGo(go), mEndCallback(std::move(endCallback)), mNextCallback(std::move(nextCallback)) {
  mLabel1.Reset(LabelOf(go, LABEL1_NAME));
  mNickName.Reset(LabelOf(go, NICKNAME_NAME));
  mLabel2.Reset(LabelOf(go, LABEL2_NAME));
}

void LabelMoveEffect::Show(const std::string& label1, const std::string& nickName,
                           const std::string& label2, double startTimeStamp) {
  // The stamp is only stored here; the movement runs on its own clock, which StartMove reads.
  mStartTimeStamp = startTimeStamp;
  if (widgets::UILabel* l = mLabel1.Get()) l->SetText(label1);
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
  if (widgets::UILabel* l = mLabel2.Get()) l->SetText(label2);
  StartMove();
}

void LabelMoveEffect::ShowNoticeBroadCast(const std::string& label1, double startTimeStamp) {
  mStartTimeStamp = startTimeStamp;
  LanguageChooseWndController::SetNickName(label1, mLabel1.Get(), false);
  // The other two labels are emptied so that text left in them neither trails the notice nor adds
  // to the measured width.
  if (widgets::UILabel* l = mNickName.Get()) l->SetText(std::string());
  if (widgets::UILabel* l = mLabel2.Get()) l->SetText(std::string());
  StartMove();
}

void LabelMoveEffect::StartMove() {
  // A missing label counts as width 0.
  auto widthOf = [](widgets::UILabel* l) { return l ? l->GetWidth() : 0; };
  auto xOf = [](widgets::UILabel* l) { return l ? l->GetGameObject().GetLocalPosition().x : 0.0f; };
  auto place = [](widgets::UILabel* l, float x) {
    if (!l) return;
    engine::Vector3 p = l->GetGameObject().GetLocalPosition();
    p.x = x;
    l->GetGameObject().SetLocalPosition(p);
  };
  widgets::UILabel* l1 = mLabel1.Get();
  widgets::UILabel* nick = mNickName.Get();
  widgets::UILabel* l2 = mLabel2.Get();
  const int w1 = widthOf(l1), w2 = widthOf(nick), w3 = widthOf(l2);
  // The nickname is placed before the second text, which takes its x from the nickname's new
  // position. With the first label at 0 and widths 100 and 60, they land at 100 and 160. The texts
  // have to be set before this, as the widths depend on them.
  place(nick, xOf(l1) + static_cast<float>(w1));
  place(l2, xOf(nick) + static_cast<float>(w2));

  engine::GameObject* go = mGo.Get();
  const engine::Vector3 here = go ? go->GetLocalPosition() : engine::Vector3{};
  mStateStartPos = {START_X, here.y, here.z};
  // The end lies the full text width beyond the mirrored start: widths 100, 60 and 240 give
  // -START_X - 400.
  mStateEndPos = {-START_X - static_cast<float>(w1 + w2 + w3), here.y, here.z};
  // The time grows with the distance, so long and short texts scroll at the same speed.
  mStateMoveTime = (START_X - mStateEndPos.x) / SPEED;
  mStateStartTime = Now();
  mStateEndTime = mStateStartTime + mStateMoveTime;
  // The label moves towards smaller x, so this point, PHASE2_OFFSET before the end, is where a
  // follower may start.
  mStateMoveState2PosX = mStateEndPos.x + PHASE2_OFFSET;
  // State 0 is idle, 1 is moving and holding back the next player label, and 2 is moving with the
  // next one allowed to start.
  mState = 1;
  if (go) {
    go->SetLocalPosition(mStateStartPos);
    go->SetActive(true);
  }
}

void LabelMoveEffect::Hide() {
  // State 0 also marks the label as free for FreeLabel. No callback runs from here, so a caller
  // that hides labels has to deal with the strip itself.
  mState = 0;
  SetActive(mGo.Get(), false);
}

void LabelMoveEffect::Update() {
  if (mState == 0) return;
  const double now = Now();
  if (now >= mStateEndTime) {
    // Hidden before the callback, because OnLabelEnd looks for labels still moving and must not
    // count this one.
    Hide();
    if (mEndCallback) mEndCallback();
    return;
  }
  // The fraction comes from the clock and not from a step per frame, and it is kept within 0 and
  // 1. A move time of 0 counts as complete, which avoids the division.
  const double t = mStateMoveTime > 0 ? std::clamp((now - mStateStartTime) / mStateMoveTime, 0.0, 1.0) : 1.0;
  const engine::Vector3 p = mStateStartPos + (mStateEndPos - mStateStartPos) * static_cast<float>(t);
  if (engine::GameObject* go = mGo.Get()) go->SetLocalPosition(p);
  if (mState == 1 && p.x < mStateMoveState2PosX) {
    // The state changes before the callback, so the callback runs once per move and a state that
    // it sets is not overwritten afterwards.
    mState = 2;
    if (mNextCallback) mNextCallback();
  }
}

// --- ZR_BroadCastManager ---

void ZR_BroadCastManager::Initialize() {
  // Update does nothing while this is false, so the lists can be rebuilt here; Start has to be
  // called again afterwards.
  mStartFlag = false;
  mNormalBroadCastLabelMoveEffects.clear();
  mSystemBroadCastLabelMoveEffects.clear();
  engine::GameObject* root = engine::SceneManager::FindObject(ROOT_NAME);
  mRoot.Reset(root);
  mBroadCastWnd.Reset(GLOBAL::findChildObj(WND_NAME, root, true));
  mNormalBroadCast.Reset(GLOBAL::findChildObj(NORMAL_NAME, mBroadCastWnd.Get(), true));
  mSystemBroadCast.Reset(GLOBAL::findChildObj(SYSTEM_NAME, mBroadCastWnd.Get(), true));
  mNormalBroadCastLabelPanel.Reset(GLOBAL::findChildObj(PANEL_NAME, mNormalBroadCast.Get(), true));
  mSystemBroadCastLabelPanel.Reset(GLOBAL::findChildObj(PANEL_NAME, mSystemBroadCast.Get(), true));
  mNormalBroadCastInitLabel.Reset(GLOBAL::findChildObj(TIPS_NAME, mNormalBroadCastLabelPanel.Get(), true));
  mSystemBroadCastInitLabel.Reset(GLOBAL::findChildObj(TIPS_NAME, mSystemBroadCastLabelPanel.Get(), true));
  if (!root) {
    GLOBAL::LogError("ZR_BroadCastManager: no \"WindowLayerBroadCast\" in the scene");
    return;
  }
  // The templates stay hidden and are only copied; the labels that move are their clones.
  SetActive(mNormalBroadCastInitLabel.Get(), false);
  SetActive(mSystemBroadCastInitLabel.Get(), false);
  SetActive(mNormalBroadCast.Get(), false);
  SetActive(mSystemBroadCast.Get(), false);
  SetActive(mBroadCastWnd.Get(), true);
  engine::GameObject& top = root->GetRoot();
  // The topmost object is the one kept, because the engine keeps whole trees by their root; the
  // marquee then survives scene changes. The test avoids marking it twice.
  if (!top.GetParent() && !top.IsKeptOnLoad()) engine::DontDestroyOnLoad(top);
  // Each strip gets one label now. FreeLabel clones further ones from it, so a strip without a
  // template never gets a label.
  MakeLabel(mNormalBroadCastInitLabel.Get(), false);
  MakeLabel(mSystemBroadCastInitLabel.Get(), true);
}

LabelMoveEffect* ZR_BroadCastManager::MakeLabel(engine::GameObject* templ, bool system) {
  if (!templ) return nullptr;
  // The source may also be a label that is moving. That does no harm: StartMove sets x anew, and y
  // and z are the same along the way.
  engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent(), false);
  copy.SetLocalScale(templ->GetLocalScale());
  copy.SetLocalPosition(templ->GetLocalPosition());
  copy.SetActive(false);
  auto& list = system ? mSystemBroadCastLabelMoveEffects : mNormalBroadCastLabelMoveEffects;
  // Capturing this is sound because the manager owns the labels that hold the callbacks.
  LabelMoveEffect::Callback end = [this, system] { OnLabelEnd(system); };
  LabelMoveEffect::Callback next;
  // System labels get no follow-up callback: their successors wait for a time stamp, which Update
  // checks.
  if (!system) next = [this] { StartNormalHead(); };
  list.push_back(std::make_unique<LabelMoveEffect>(&copy, std::move(end), std::move(next)));
  return list.back().get();
}

void ZR_BroadCastManager::Start() {
  // Stopping first clears what an earlier run left and opens a new session.
  Stop();
  mStartFlag = true;
  // With 0 as the due time, both feeds are polled in the next Update.
  mSystemBroadCastNextGetTime = 0;
  mNormalBroadCastNextGetTime = 0;
}

void ZR_BroadCastManager::Clear() { Stop(); }

void ZR_BroadCastManager::Stop() {
  mStartFlag = false;
  // Requests still under way carry the old number, so their replies are ignored even if Start
  // follows at once.
  ++mSession;
  for (auto& l : mNormalBroadCastLabelMoveEffects) l->Hide();
  for (auto& l : mSystemBroadCastLabelMoveEffects) l->Hide();
  // Hiding a label runs no end callback, so the strips have to be switched off here.
  SetActive(mNormalBroadCast.Get(), false);
  SetActive(mSystemBroadCast.Get(), false);
  mNormalBroadCastsRecords.clear();
  mSystemBroadCastsRecords.clear();
}

void ZR_BroadCastManager::Update() {
  if (!mStartFlag) return;
  // Labels made while these run (the next player label) start moving from the next frame.
  const std::size_t normal = mNormalBroadCastLabelMoveEffects.size();
  // The loop goes by index because a callback may add a label and make the vector reallocate,
  // which would invalidate iterators. The second bound covers a list that got shorter meanwhile.
  for (std::size_t i = 0; i < normal && i < mNormalBroadCastLabelMoveEffects.size(); ++i)
    if (mNormalBroadCastLabelMoveEffects[i]->mState != 0) mNormalBroadCastLabelMoveEffects[i]->Update();
  const std::size_t system = mSystemBroadCastLabelMoveEffects.size();
  for (std::size_t i = 0; i < system && i < mSystemBroadCastLabelMoveEffects.size(); ++i)
    if (mSystemBroadCastLabelMoveEffects[i]->mState != 0) mSystemBroadCastLabelMoveEffects[i]->Update();
  if (!mStartFlag) return;  // a callback stopped the marquee

  const double now = Now();
  if (!mSystemBroadCastsRecords.empty() && mSystemBroadCastsRecords.front().StartTimeStamp <= now)
    StartSystemHead();
  if (now >= mSystemBroadCastNextGetTime) {
    // Moved ahead before sending, so the request is not repeated every frame while the reply is
    // pending. The reply sets the regular interval; without one, the poll is tried again after
    // IN_FLIGHT_SECONDS. Setting this after the send could overwrite the time set by an immediate
    // reply.
    mSystemBroadCastNextGetTime = now + IN_FLIGHT_SECONDS;
    SendSystem();
  }
  if (now >= mNormalBroadCastNextGetTime) {
    mNormalBroadCastNextGetTime = now + IN_FLIGHT_SECONDS;
    SendNormal();
  }
}

void ZR_BroadCastManager::SendSystem() {
  // Copied at the moment of sending, so the reply can be compared with the session that is current
  // when it arrives.
  const std::uint64_t session = mSession;
  KeptRequest(mSystemRequest);
  WebGLOBAL::SendActionInLogined(
      *mSystemRequest,
      [session](const GLOBAL::Params& Params) { ZR_BroadCastManager::Instance().OnSystemReply(Params, session); },
      true);
}

void ZR_BroadCastManager::SendNormal() {
  const std::uint64_t session = mSession;
  KeptRequest(mNormalRequest);
  WebGLOBAL::SendActionInLogined(
      *mNormalRequest,
      [session](const GLOBAL::Params& Params) { ZR_BroadCastManager::Instance().OnNormalReply(Params, session); },
      true);
}

void ZR_BroadCastManager::OnSystemReply(const GLOBAL::Params& Params, std::uint64_t session) {
  if (!mStartFlag || session != mSession) return;
  // Set before the reply is read, so an empty or unreadable one also waits for the full interval.
  mSystemBroadCastNextGetTime = Now() + SYSTEM_POLL_SECONDS;
  // Only the first record counts; one that does not read as a record is no record.
  mSystemFirst.resize(1);
  if (WebReplyRecord::ReadRecordInto(Params, mSystemRecords)) {
    // When the reply reads as a whole but its first entry is empty, the notices already waiting
    // stay as they are.
    if (mSystemRecords.Records.empty() || !mSystemRecords.Records.front()) return;
    mSystemFirst.front() = *mSystemRecords.Records.front();
  } else {
    // Some entry is not a record: the first may still be one.
    if (!WebReplyRecord::ReadRecordInto(Params, mSystemReply) || mSystemReply.Records.empty()) return;
    DtoBroadcastSimple first;
    // Only the first entry is converted here, so a bad one further back cannot spoil it.
    if (!mSystemReply.Records.front().is_object() || !first.FromJson(mSystemReply.Records.front())) return;
    mSystemFirst.front() = std::move(first);
  }
  AddSystemBroadCastRecords(mSystemFirst);
}

void ZR_BroadCastManager::OnNormalReply(const GLOBAL::Params& Params, std::uint64_t session) {
  if (!mStartFlag || session != mSession) return;
  mNormalBroadCastNextGetTime = Now() + NORMAL_POLL_SECONDS;
  if (!WebReplyRecord::ReadRecordInto(Params, mNormalReply) || mNormalReply.Records.empty()) return;
  // An empty reply has returned above, so the waiting records are replaced only when new ones have
  // come.
  AddNormalBroadCastRecords(mNormalReply.Records);
}

void ZR_BroadCastManager::AddSystemBroadCastRecords(const std::vector<DtoBroadcastSimple>& records) {
  if (records.empty()) return;
  const DtoBroadcastSimple& first = records.front();
  // A new notice replaces the repeats of the old one that have not started; a label already moving
  // finishes its run.
  mSystemBroadCastsRecords.clear_kept();
  const double now = Now();
  double base = now;
  for (const auto& l : mSystemBroadCastLabelMoveEffects) {
    // If a notice is moving and its interval has not passed, the new series continues from it.
    // With a start at 100, an interval of 30 and the time now 110, the base is 130; at 135 the
    // interval is over and the base is 135.
    if (l->mState != 0 && now <= l->mStartTimeStamp + first.IntervalTime) {
      base = l->mStartTimeStamp + first.IntervalTime;
      break;
    }
  }
  // A frequency of 0 or less takes the default, and a large one is capped, which bounds the queue.
  const int n = first.Frequency < 1 ? DEFAULT_FREQUENCY : std::min(first.Frequency, MAX_FREQUENCY);
  for (int j = 0; j < n; ++j) {
    DtoBroadcastSimple& copy = mSystemBroadCastsRecords.push_back_reused();
    copy = first;
    // With a base of 130 and an interval of 30, three repeats are due at 130, 160 and 190.
    copy.StartTimeStamp = base + static_cast<double>(j) * first.IntervalTime;
  }
  // Starts the first repeat at once if the base is now; otherwise this does nothing and Update
  // starts it when it is due.
  StartSystemHead();
}

void ZR_BroadCastManager::AddNormalBroadCastRecords(const std::vector<WebDtoBroadCastInfo>& records) {
  if (records.empty()) return;
  mNormalBroadCastsRecords.clear();
  const std::int64_t serverNow = PlayerDataGLOBAL::ServerTimeStamp();
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  for (const WebDtoBroadCastInfo& r : records) {
    // Both times are server time in milliseconds; a record exactly at the age limit is still kept.
    if (r.AddTime < serverNow - NORMAL_MAX_AGE_MS) continue;
    if (r.BroadCastType == EBroadCastType::GemMazeBigReward) {
      // Records with fewer than four parameters name no bet item and count as gold.
      const int itemType = r.Params.size() >= 4 ? BetItemType(r.Params, 3) : 1;
      // The player's own wins are skipped here because they are added locally by the methods
      // below; otherwise they could show twice.
      if (!GemMazeWndController::Instance().IsShow(itemType) || r.UserID == me) continue;
    } else if (r.BroadCastType == EBroadCastType::KingKongPrize) {
      // The multiple and the gain are checked now, since no text can be made without them.
      if (!IntParam(r.Params, 0) || !LongParam(r.Params, 1)) continue;
      const int itemType = r.Params.size() >= 3 ? BetItemType(r.Params, 2) : 1;
      if (!KingKongMainWndController::Instance().IsShow(itemType) || r.UserID == me) continue;
    }
    mNormalBroadCastsRecords.push_back(r);
  }
  // A label in phase 1 starts the next record itself when it reaches phase 2. Starting one here as
  // well would make the two texts overlap.
  if (!AnyNormalInPhase1()) StartNormalHead();
}

namespace {
// Builds the same shape of record as the feed delivers, so own wins take the same path to the
// screen. The nickname stays empty while there is no player data.
WebDtoBroadCastInfo OwnRecord(EBroadCastType type, std::vector<std::string> params) {
  WebDtoBroadCastInfo r;
  r.UserID = PlayerDataGLOBAL::UserID();
  if (PlayerDataGLOBAL::mPlayerData) r.Nickname = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName;
  r.BroadCastType = type;
  r.AddTime = PlayerDataGLOBAL::ServerTimeStamp();
  r.Params = std::move(params);
  return r;
}
}  // namespace

void ZR_BroadCastManager::AddNormalBroadCastRecordsForGemMazeBigReward(int count, int gemNum,
                                                                       std::int64_t winScore, int itemType) {
  // The own win takes the place of the records still waiting, so it is the next to show.
  mNormalBroadCastsRecords.clear();
  // The order must match what GetNormalBroadCastLabel2 reads for this type: count, gems, win, bet
  // item.
  mNormalBroadCastsRecords.push_back(OwnRecord(
      EBroadCastType::GemMazeBigReward,
      {std::to_string(count), std::to_string(gemNum), std::to_string(winScore), std::to_string(itemType)}));
  if (!AnyNormalInPhase1()) StartNormalHead();
}

void ZR_BroadCastManager::AddNormalBroadCastRecordsForKingKongPrize(int multiple, std::int64_t gainNum,
                                                                    int itemType) {
  mNormalBroadCastsRecords.clear();
  // Here the bet item is third, not fourth as in the gem maze record.
  mNormalBroadCastsRecords.push_back(
      OwnRecord(EBroadCastType::KingKongPrize,
                {std::to_string(multiple), std::to_string(gainNum), std::to_string(itemType)}));
  if (!AnyNormalInPhase1()) StartNormalHead();
}

bool ZR_BroadCastManager::AnyNormalInPhase1() const {
  return std::any_of(mNormalBroadCastLabelMoveEffects.begin(), mNormalBroadCastLabelMoveEffects.end(),
                     [](const auto& l) { return l->mState == 1; });
}

LabelMoveEffect* ZR_BroadCastManager::FreeLabel(bool system) {
  auto& list = system ? mSystemBroadCastLabelMoveEffects : mNormalBroadCastLabelMoveEffects;
  // Idle labels are reused first, so a strip has only as many labels as once moved at the same
  // time.
  for (auto& l : list)
    if (l->mState == 0) return l.get();
  if (list.empty()) return nullptr;  // the scene had no template to copy
  engine::GameObject* first = list.front()->mGo.Get();
  return MakeLabel(first, system);
}

void ZR_BroadCastManager::StartSystemHead() {
  if (mSystemBroadCastsRecords.empty()) return;
  const double now = Now();
  // The queue is in order of time, so when the head is not due, nothing behind it is either.
  if (mSystemBroadCastsRecords.front().StartTimeStamp > now) return;
  LabelMoveEffect* label = FreeLabel(true);
  // The record is still in the queue at this point, so without a label nothing is lost.
  if (!label) return;
  // The label keeps the actual start time, from which AddSystemBroadCastRecords later measures the
  // interval.
  label->ShowNoticeBroadCast(mSystemBroadCastsRecords.front().Content, now);
  SetActive(mSystemBroadCast.Get(), true);
  // Removed only after its content has been handed over, as the call above reads it in place.
  mSystemBroadCastsRecords.pop_front_kept();
}

void ZR_BroadCastManager::StartNormalHead() {
  // Records that give no text are passed over.
  while (!mNormalBroadCastsRecords.empty()) {
    WebDtoBroadCastInfo head = std::move(mNormalBroadCastsRecords.front());
    // Taken out before its text is built, so each pass shortens the list and the loop ends even if
    // no record gives a text.
    mNormalBroadCastsRecords.erase(mNormalBroadCastsRecords.begin());
    std::optional<std::string> label2 = GetNormalBroadCastLabel2(head.BroadCastType, head.Params, head.Rewards);
    if (!label2) continue;
    LabelMoveEffect* label = FreeLabel(false);
    if (!label) return;
    // The stamp is 0 because only system labels are spaced by their start time.
    label->Show(GetNormalBroadCastLabel1(), head.Nickname, *label2, 0);
    SetActive(mNormalBroadCast.Get(), true);
    return;
  }
}

void ZR_BroadCastManager::OnLabelEnd(bool system) {
  const auto& list = system ? mSystemBroadCastLabelMoveEffects : mNormalBroadCastLabelMoveEffects;
  // Two labels can overlap on a strip, so it is hidden only when the last one has finished.
  const bool moving = std::any_of(list.begin(), list.end(), [](const auto& l) { return l->mState != 0; });
  if (!moving) SetActive(system ? mSystemBroadCast.Get() : mNormalBroadCast.Get(), false);
}

std::string ZR_BroadCastManager::GetNormalBroadCastLabel1() { return TextOrEmpty(TEXT_LABEL1); }

std::optional<std::string> ZR_BroadCastManager::GetNormalBroadCastLabel2(
    EBroadCastType type, const std::vector<std::string>& params, const std::vector<RewardItemBase>& rewards) {
  const std::string none;
  const RewardItemBase* reward = rewards.empty() ? nullptr : &rewards.front();
  // Most texts name just the first reward; rewardList below joins them all for the two gemstone
  // types.
  const std::string rc = reward ? std::to_string(reward->ItemNum) : std::string();
  const std::string rn = reward ? ItemName(reward->ItemType) : std::string();
  auto rewardList = [&rewards] {
    std::string out;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      if (i > 0) out += REWARD_JOIN;
      out += std::to_string(rewards[i].ItemNum) + ItemName(rewards[i].ItemType);
    }
    return out;
  };
  auto choice = [](std::optional<std::int32_t> v) {
    // An unreadable value equals neither 1 nor 0, so it takes the third text, as do other numbers.
    return v == 1 ? TextOrEmpty(103102) : v == 0 ? TextOrEmpty(103101) : TextOrEmpty(103103);
  };
  switch (type) {
    case EBroadCastType::NoviceFishingGroundKill: {
      auto ground = IntParam(params, 0);
      auto fish = IntParam(params, 1);
      if (!ground || !fish || !reward) return std::nullopt;
      return Fill(104001, {ZR_GroundCfgManager::Name(*ground).value_or(none), FishName(*fish), rc, rn, none, none});
    }
    case EBroadCastType::BulletKill: {
      auto item = IntParam(params, 0);
      auto fish = IntParam(params, 1);
      if (!item || !fish || !reward) return std::nullopt;
      return Fill(104011, {ItemName(*item), FishName(*fish), rc, rn, none, none});
    }
    case EBroadCastType::MallExchange: {
      auto id = IntParam(params, 0);
      const auto& configs = ExchangeWndController::mHttp_ExchangeConfigs;
      // The shop's configuration may not be loaded yet; the record is then passed over, not shown
      // without a name.
      if (!id || !configs) return std::nullopt;
      auto row = configs->Configs.find(*id);
      if (row == configs->Configs.end()) return std::nullopt;
      const int consume = row->second.ConsumeItem.ItemType;
      // Only consumed item types 3 and 4 have a template, so an exchange paid with something else
      // gives no text.
      if (consume != 4 && consume != 3) return std::nullopt;
      return Fill(consume == 4 ? 104022 : 104021, {row->second.Name, none, none});
    }
    case EBroadCastType::Lottery: {
      if (params.empty() || !reward) return std::nullopt;
      auto kind = IntParam(params, 0);
      // Kinds 1 to 6 map to texts 801 to 806, so 3 gives 803; 0, 7 or an unreadable kind falls
      // back to 801.
      const int id = kind && *kind >= 1 && *kind <= 6 ? 800 + *kind : 801;
      return Fill(104031, {TextOrEmpty(id), rc, rn, none, none});
    }
    case EBroadCastType::GemstoneFishingGroundBoat:
      if (params.empty()) return std::nullopt;
      return Fill(104041, {TextOrEmpty(103004), choice(IntParam(params, 0)), rewardList(), none, none});
    case EBroadCastType::GemstoneFishingGroundTurntable: {
      if (params.size() < 3) return std::nullopt;
      // Anything other than 5, an unreadable value included, takes the second text.
      const int kind = IntParam(params, 2) == 5 ? 103205 : 103206;
      return Fill(104051, {TextOrEmpty(103004), choice(IntParam(params, 1)), TextOrEmpty(kind), rewardList(),
                           none, none});
    }
    case EBroadCastType::MagicHuntingGroupExchange:
      if (!reward) return std::nullopt;
      return Fill(104061, {TextOrEmpty(103007), rc, rn, none, none});
    case EBroadCastType::StoneFishingGroundJackpot: {
      auto item = IntParam(params, 1);
      if (!item || !reward) return std::nullopt;
      return Fill(104071, {TextOrEmpty(103003), ItemName(*item), rc, rn, none, none});
    }
    case EBroadCastType::StoneFishingGroundKill: {
      auto fish = IntParam(params, 1);
      if (!fish || !reward) return std::nullopt;
      return Fill(104081, {TextOrEmpty(103003), FishName(*fish), rc, rn, none, none});
    }
    case EBroadCastType::RoughPotOpenReward: {
      // This text needs nothing from the record itself: its number comes from the constants table,
      // so parameters and rewards are not checked.
      const ZR_ConstantConfig* row = ZR_ConstantConfigManager::Instance().GetItem(1);
      if (!row) return std::nullopt;
      return Fill(104091, {row->RoughPotOpenRewardItemNum});
    }
    case EBroadCastType::GemMazeBigReward: {
      auto count = IntParam(params, 0);
      auto gem = IntParam(params, 1);
      auto win = LongParam(params, 2);
      if (!count || !gem || !win) return std::nullopt;
      auto bet = params.size() >= 4 ? IntParam(params, 3) : std::nullopt;
      // A missing or unreadable bet item counts as 1, the gold text; another item switches to the
      // second template.
      return Fill(bet && *bet != 1 ? 104096 : 104092, {*count, *gem, *win});
    }
    case EBroadCastType::KingKongPrize: {
      auto m = IntParam(params, 0);
      auto gain = LongParam(params, 1);
      if (!m || !gain) return std::nullopt;
      auto bet = params.size() >= 3 ? IntParam(params, 2) : std::nullopt;
      const bool pearl = bet && *bet != 1;
      // The steps begin at 32000 and 16000: a multiple of 20000 gives 104094 with bet item 1 and
      // 104098 with another one, while 15999 still falls in the lowest step.
      const int id = *m > 31999 ? (pearl ? 104099 : 104095) : *m > 15999 ? (pearl ? 104098 : 104094)
                                                                          : (pearl ? 104097 : 104093);
      return Fill(id, {*gain});
    }
    case EBroadCastType::LuckyTreasureReward: {
      auto p0 = IntParam(params, 0);
      if (!p0 || !reward) return std::nullopt;
      // The amount is turned into display text first, unlike in the other cases, which insert the
      // plain number.
      return Fill(104100, {*p0, GLOBAL::NumToShowString(reward->ItemNum), rn});
    }
  }
  // A type that has no case above gives no text and is passed over.
  return std::nullopt;
}
