// The slot machine window's reels, result display and win effects.

#include <cmath>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "minigames/KingKongMainWnd.h"
#include "minigames/KingKongMainWndController.h"
#include "widgets/UIWidget.h"
#include "windows/PanelPath.h"

using panelpath::Obj;
using Ctl = KingKongMainWndController;

namespace {

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The size is fitted after the name is set, because it follows from the new sprite; the depth
// decides what lies on top where icons overlap, as with the giant.
void SetIcon(widgets::UISprite* s, const std::string& name, int depth) {
  if (!s) return;
  s->SetSpriteName(name);
  s->MakePixelPerfect();
  s->SetDepth(depth);
}

std::vector<engine::Ref<engine::Renderer>> RenderersUnder(engine::GameObject* go) {
  std::vector<engine::Ref<engine::Renderer>> out;
  if (go)
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) out.emplace_back(r);
  return out;
}

std::vector<engine::Ref<engine::AudioSource>> AudiosUnder(engine::GameObject* go) {
  std::vector<engine::Ref<engine::AudioSource>> out;
  if (go)
    for (engine::AudioSource* a : go->GetComponentsInChildren<engine::AudioSource>(true)) out.emplace_back(a);
  return out;
}

void Sort(const std::vector<engine::Ref<engine::Renderer>>& renderers, int order) {
  for (const auto& r : renderers)
    if (engine::Renderer* p = r.Get()) p->SetSortingOrder(order);
}

// A free member of a pool, else a clone of its first one under the same parent.
template <class E>
E* Take(std::vector<std::unique_ptr<E>>& pool, bool (*busy)(const E&)) {
  // The first member doubles as the template, so an empty pool or a lost first object gives null
  // and callers must test for it. The pool holds unique_ptrs, so a returned pointer stays valid
  // when the pool grows. Position, scale and rotation are copied over by hand to match the
  // template.
  for (auto& e : pool)
    if (!busy(*e)) return e.get();
  if (pool.empty() || !pool.front()->mRootObj.Get()) return nullptr;
  engine::GameObject* first = pool.front()->mRootObj.Get();
  engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
  copy.SetLocalPosition(first->GetLocalPosition());
  copy.SetLocalScale(first->GetLocalScale());
  copy.SetLocalRotation(first->GetLocalRotation());
  pool.push_back(std::make_unique<E>(&copy));
  return pool.back().get();
}

}  // namespace

// Indexed by pay line, in steps of 0 to 255; RewardLine::Show divides by 255.
const std::array<std::array<float, 3>, 30> KingKongMainWnd::AWARD_LINE_COLOR = {{
    {0, 255, 0},     {170, 170, 170}, {255, 255, 255}, {250, 205, 145}, {255, 255, 128}, {202, 249, 130},
    {128, 255, 255}, {129, 211, 248}, {128, 128, 255}, {194, 128, 255}, {217, 0, 27},    {245, 154, 35},
    {255, 255, 0},   {149, 242, 4},   {0, 255, 255},   {2, 167, 240},   {0, 0, 255},     {132, 0, 255},
    {163, 0, 20},    {184, 116, 26},  {191, 191, 0},   {112, 182, 3},   {0, 191, 191},   {2, 125, 180},
    {0, 0, 191},     {99, 0, 191},    {109, 0, 14},    {123, 77, 18},   {128, 128, 0},   {75, 121, 0},
}};

// --- a strip ---

KingKongMainWnd::IconRowMove::IconRowMove(int index, engine::GameObject* row, GLOBAL::Callback finishCallback)
    : mIndex(index), mFinishCallback(std::move(finishCallback)), mIconRowObj(row) {
  Reset();
}

// mPos counts upward while the object moves down, hence the minus sign. The other methods reckon
// in mPos only.
void KingKongMainWnd::IconRowMove::SetPosY(float p) {
  mPos = p;
  if (engine::GameObject* go = mIconRowObj.Get()) {
    engine::Vector3 pos = go->GetLocalPosition();
    pos.y = -p;
    go->SetLocalPosition(pos);
  }
}

void KingKongMainWnd::IconRowMove::Reset() {
  mStatu = STATU_REST;
  SetPosY(0);
}

// Starts from the current mPos, so a phase joins the one before without a jump.
void KingKongMainWnd::IconRowMove::Phase(int statu, float end, float speed) {
  mStatu = statu;
  mStartTime = Now();
  mStartPosY = mPos;
  mEndPosY = end;
  mMoveSpeed = speed;
}

void KingKongMainWnd::IconRowMove::StartMove(int targetGrid, bool isFast) {
  mTargetGrid = targetGrid;
  mSpeedScale = isFast ? 2.0f : 1.5f;
  SetPosY(0);
  Phase(STATU_RUN, GRID * static_cast<float>(targetGrid - 4), MOVE_SPEED * 1.5f);
}

void KingKongMainWnd::IconRowMove::Update() {
  // Relies on the order of the constants: the four moving phases must lie together from STATU_RUN
  // to STATU_SETTLE.
  if (mStatu < STATU_RUN || mStatu > STATU_SETTLE) return;
  const float t = static_cast<float>(Now() - mStartTime);
  // The bounce runs backwards, so the direction is taken from the two ends. The position is
  // computed from the phase's start time and not added up per frame, so the frame rate does not
  // change the path.
  const float dir = mEndPosY >= mStartPosY ? 1.0f : -1.0f;
  const float p = mStartPosY + dir * mMoveSpeed * mSpeedScale * t;
  if ((dir > 0 && p < mEndPosY) || (dir < 0 && p > mEndPosY)) {
    SetPosY(p);
    return;
  }
  // Snaps to the exact end before the next phase, so no overshoot is carried along. The bounce
  // goes back 10 units and settles again; at scale 1.5 that takes about 0.02 and 0.07 seconds.
  SetPosY(mEndPosY);
  const float land = GRID * static_cast<float>(mTargetGrid - 3);
  switch (mStatu) {
    case STATU_RUN:
      Phase(STATU_APPROACH, land, MOVE_SPEED);
      break;
    case STATU_APPROACH:
      Phase(STATU_BOUNCE, land - 10.0f, 300.0f);
      break;
    case STATU_BOUNCE:
      Phase(STATU_SETTLE, land, 100.0f);
      break;
    default:
      // Set before the callback, which may call Reset on this row; the other way round, STOPPED
      // would overwrite the rest state.
      mStatu = STATU_STOPPED;
      if (mFinishCallback) mFinishCallback(GLOBAL::Params{mIndex});
      break;
  }
}

// Rounds up, so a grid that is only partly passed counts as passed.
int KingKongMainWnd::IconRowMove::GetPassedGridNum() const {
  return static_cast<int>(std::ceil(std::ceil(mPos) / GRID));
}

// After the skip the target lies seven grids beyond those passed, which leaves some run and the
// whole landing. With target 24 and 5 passed, 12 can go: the target becomes 12, the run ends at
// grid 8 and the strip lands at 9. In the other phases nothing can be skipped.
int KingKongMainWnd::IconRowMove::GetCanSkinGridNum() const {
  if (mStatu != STATU_RUN) return 0;
  const int passed = GetPassedGridNum();
  return passed < mTargetGrid - 7 ? mTargetGrid - passed - 7 : 0;
}

// Only the end of the run moves. Start time and start position stay, so the strip goes on at the
// same speed without a jump.
void KingKongMainWnd::IconRowMove::SkinGridNum(int n) {
  mTargetGrid -= n;
  if (mStatu == STATU_RUN) mEndPosY = GRID * static_cast<float>(mTargetGrid - 4);
}

// --- the reels of the window ---

void KingKongMainWnd::ResetIconsForFirstEnter() {
  for (auto& row : mRows) row->Reset();
  for (auto& icons : mIcons)
    for (auto& s : icons) {
      if (widgets::UISprite* sprite = s.Get()) {
        SetIcon(sprite, engine::StringFormat::Format(ICON_FORMAT, engine::Random::Range(1, 12)), 1);
        sprite->GetGameObject().SetActive(true);
      }
    }
}

// A GKKX of -1 means no giant and gives false for each cell.
bool KingKongMainWnd::InGiant(int x, int y) const {
  const int gx = mTurnResultBase.GKKX, gy = mTurnResultBase.GKKY;
  return gx >= 0 && x >= gx && x < gx + 3 && y >= gy && y < gy + 3;
}

// Sprites are counted from the bottom of the strip: at rest, row 0 is sprite 2 and row 2 is sprite
// 0.
widgets::UISprite* KingKongMainWnd::CellSprite(int x, int y) const {
  const auto& icons = mIcons[static_cast<std::size_t>(x)];
  const std::size_t k = static_cast<std::size_t>(2 - y);
  return k < icons.size() ? icons[k].Get() : nullptr;
}

// Evaluates the current spin's cells as received. The giant plays no part here, so its cells count
// with whatever Area holds for them.
int KingKongMainWnd::LinePay(int line, int* icon, int* sam) const {
  int i = 0, s = 0;
  Ctl::LineMatch(mTurnResultBase.Area, line, i, s);
  if (icon) *icon = i;
  if (sam) *sam = s;
  return Ctl::GetKingKongMultiple(s, i);
}

void KingKongMainWnd::StartIconRun(const TurnResultBase& spin) {
  mCurBet_RoundGettedGoldNum = 0;
  // Must come before mTurnResultBase is replaced, since it restores the old cells and needs the
  // old giant's place to know which ones stay hidden.
  ShowRewardEffect(false);
  ShowWordTips_Auto();
  mTurnResultBase = spin;
  mRound_Reward_Line_Num = 0;
  mRound_Total_Multiple = 0;
  // Lines are summed once here, in thousandths of the bet; ShowRewardEffect later decides by this
  // sum whether the big-win overlay appears.
  for (int line = 0; line < Ctl::LINE_COUNT; ++line) {
    const int pay = LinePay(line);
    if (pay > 0) {
      ++mRound_Reward_Line_Num;
      mRound_Total_Multiple += pay;
    }
  }
  for (std::size_t x = 0; x < mIcons.size(); ++x) {
    if (x < mRows.size()) mRows[x]->Reset();
    auto& icons = mIcons[x];
    for (std::size_t k = 0; k < icons.size(); ++k) {
      widgets::UISprite* s = icons[k].Get();
      if (!s) continue;
      // The lowest five sprites keep their icons: IconRunFinishCallback copied the last result
      // there, so the strip starts with the picture the player already sees.
      if (k >= 5) SetIcon(s, engine::StringFormat::Format(ICON_FORMAT, engine::Random::Range(1, 12)), 1);
      s->GetGameObject().SetActive(true);
    }
  }
  const int gx = spin.GKKX, gy = spin.GKKY;
  // Each reel stops four grids after the one before: 24, 28, 32, 36, 40, 44. The giant's three
  // reels share one target so that they stop together. With the giant at reel 1 the targets are
  // 24, 28, 28, 28, 32, 36.
  auto target = [gx](int x) {
    if (gx < 0 || x < gx) return 24 + 4 * x;
    if (x < gx + 3) return 24 + 4 * gx;
    return 24 + 4 * (x - 2);
  };
  for (int x = 0; x < 6; ++x) {
    auto& icons = mIcons[static_cast<std::size_t>(x)];
    const int T = target(x);
    for (int y = 0; y < 3; ++y) {
      // The strip lands at T - 3, so sprites T - 3 to T - 1 end up visible, with row 0 on top. For
      // T = 24 the rows 0, 1, 2 go to sprites 23, 22, 21.
      const std::size_t k = static_cast<std::size_t>(T - 1 - y);
      if (k < icons.size())
        SetIcon(icons[k].Get(),
                IconSprite(spin.Area[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]), 1);
    }
  }
  if (gx >= 0 && gy >= 0) {
    auto& icons = mIcons[static_cast<std::size_t>(gx)];
    const std::size_t k = static_cast<std::size_t>(target(gx) - 1 - gy);
    // Depth 2 puts the giant over the ordinary icons at depth 1.
    if (k < icons.size()) SetIcon(icons[k].Get(), GIANT_ICON, 2);
    if (gx == 0)
      for (int x = 0; x < 3; ++x)
        for (int y = gy; y < gy + 3 && y < 3; ++y) {
          if (x == gx && y == gy) continue;
          const std::size_t c = static_cast<std::size_t>(target(x) - 1 - y);
          auto& reel = mIcons[static_cast<std::size_t>(x)];
          if (c < reel.size() && reel[c].Get()) reel[c].Get()->GetGameObject().SetActive(false);
        }
  }
  for (int x = 0; x < static_cast<int>(mRows.size()); ++x)
    mRows[static_cast<std::size_t>(x)]->StartMove(target(x), mFastFlag);
}

void KingKongMainWnd::IconRunFinishCallback(int reel) {
  // A strip may report after the machine has left its running states; such a late call must not
  // start a result.
  if (mGameState != STATE_RUN && mGameState != STATE_FREE_RUN) return;
  if (reel < 0 || reel >= static_cast<int>(mRows.size())) return;
  SpinSound(mSoundRunStop);
  IconRowMove& row = *mRows[static_cast<std::size_t>(reel)];
  auto& icons = mIcons[static_cast<std::size_t>(reel)];
  const int T = row.mTargetGrid;
  // Copies the three visible icons and the two above them to the bottom of the strip. With T = 24,
  // sprites 21 to 25 go to 0 to 4, so the jump back to position 0 below does not show.
  for (int k = 0; k < 5; ++k) {
    const std::size_t from = static_cast<std::size_t>(T - 3 + k);
    if (from >= icons.size() || !icons[from].Get() || !icons[static_cast<std::size_t>(k)].Get()) continue;
    SetIcon(icons[static_cast<std::size_t>(k)].Get(), icons[from].Get()->GetSpriteName(),
            icons[from].Get()->GetDepth());
  }
  row.Reset();
  // The copy above carries names and depths but no active state, so the cells under the giant are
  // hidden here again. Its top-left cell stays, as it carries the giant's sprite.
  if (mTurnResultBase.GKKX >= 0)
    for (int y = 0; y < 3; ++y)
      if (InGiant(reel, y) && !(reel == mTurnResultBase.GKKX && y == mTurnResultBase.GKKY))
        if (widgets::UISprite* s = CellSprite(reel, y)) s->GetGameObject().SetActive(false);
  // Reel 5 has the longest way, shared with reels 3 and 4 if the giant stands there, so its stop
  // ends the spin. The state changes before ShowRewardEffect runs, because that method and the
  // line effects choose their path by it.
  if (reel != 5) return;
  if (mGameState == STATE_RUN) {
    mGameState = STATE_RESULT;
  } else {
    mGameState = STATE_FREE_RESULT;
    panelpath::SetLabel(mLessCountLabel.Get(),
                        "[b]" + std::to_string(mCurBet_FreeCount - mCurFreeRoundIndex) + "[/b]");
    // The amounts handed to SetValueLabel are bet times multiple, not yet divided by 1000. The win
    // comes from the server's Multiple and not from the line sum.
    SetValueLabel(mLastFreeWinLabel,
                  static_cast<std::int64_t>(mTurnResultBase.Multiple) * mCurBet_FreeBetGoldNum);
    std::int64_t started = 0;
    const auto& free = mBetResult.BetResult.FreeRt;
    for (int i = 0; i < mCurFreeRoundIndex && i < static_cast<int>(free.size()); ++i)
      started += free[static_cast<std::size_t>(i)].Multiple;
    SetValueLabel(mTotalFreeWinLabel, started * mCurBet_FreeBetGoldNum);
  }
  RefreshType1AutoType();
  ShowRewardEffect(true);
}

void KingKongMainWnd::OnClickStopBtn() {
  if (mRows.empty()) return;
  // The first reel sets the skip for the whole machine. One common number keeps the gaps between
  // the stops as they were.
  const int n = mRows.front()->GetCanSkinGridNum();
  if (n < 1) return;
  for (std::size_t x = 0; x < mRows.size(); ++x) {
    auto& icons = mIcons[x];
    const int passed = mRows[x]->GetPassedGridNum();
    const int count = static_cast<int>(icons.size());
    // Starts at the first sprite above the visible part, so nothing in view changes. Each icon
    // moves down by n, as the target does: with n = 12 and target 24, the result moves from
    // sprites 21 to 23 to sprites 9 to 11, where the shortened run lands.
    for (int k = passed + 3; k <= count - n - 1; ++k) {
      widgets::UISprite* to = icons[static_cast<std::size_t>(k)].Get();
      widgets::UISprite* from = icons[static_cast<std::size_t>(k + n)].Get();
      if (!to || !from) continue;
      SetIcon(to, from->GetSpriteName(), from->GetDepth());
      // The active state moves along too, or cells hidden under a giant on reel 0 would show up
      // again.
      to->GetGameObject().SetActive(from->GetGameObject().GetActiveSelf());
    }
    mRows[x]->SkinGridNum(n);
  }
}

// --- the result display ---

void KingKongMainWnd::HideCellEffects() {
  for (auto& l : mLightnings) l->Hide();
  for (auto& l : mRewardLines) l->Hide();
  for (auto& a : mSmallKingKongEffects) a->Hide();
  for (auto& a : mSmallManEffects) a->Hide();
  if (mBigKingKongEffect) mBigKingKongEffect->Hide();
}

void KingKongMainWnd::ShowRewardEffect(bool show) {
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 3; ++y) {
      // The giant's top-left cell is shown again, as it carries the giant's sprite; the other
      // cells under it stay hidden.
      const bool hiddenByGiant = InGiant(x, y) && !(x == mTurnResultBase.GKKX && y == mTurnResultBase.GKKY);
      if (widgets::UISprite* s = CellSprite(x, y); s && !hiddenByGiant) s->GetGameObject().SetActive(true);
    }
  HideCellEffects();
  mShowingSmallKingKongFlag = {};
  mShowingSmallManFlag = {};
  mCurShowingSmallKingKongCount = mCurShowingSmallManCount = 0;
  mBigKingKongEffectIsShow = false;
  mLineHiddenCells.clear();
  mShowRewardState = show;
  mShowingLineIndex = -1;
  if (!show) return;
  // Holds the time of the next step, not of the first one; UpdateRewardEffect waits for it and
  // then sets it anew.
  mShowRewardStateStartTime = Now() + LINE_SECONDS;
  int first = -1;
  for (int line = 0; line < Ctl::LINE_COUNT && first < 0; ++line)
    if (LinePay(line) > 0) first = line;
  // Without a win the line index stays -1, so in a result state the next due step of
  // UpdateRewardEffect goes straight to RoundOver.
  if (first < 0) {
    if (mAutoFlag) mShowRewardStateStartTime = Now() + AUTO_SECONDS;
    return;
  }
  // The big-win state is set before the first line is shown. ShowLineEffects then neither adds
  // line wins to the running amount nor starts the six-symbol banner under the overlay.
  if (mRound_Total_Multiple > Ctl::BIG_WIN_MULTIPLE) {
    mGameState = mGameState == STATE_RESULT ? STATE_BIG_WIN : STATE_FREE_BIG_WIN;
    ShowBigRewardEffect(true, mRound_Total_Multiple, mCurBet_RoundBetGoldNum);
  }
  SpinSound(engine::Random::Range(0, 2) == 0 ? mSoundLinkNormal1 : mSoundLinkNormal2);
  ShowSingleRewardLine(first);
}

void KingKongMainWnd::UpdateRewardEffect() {
  if (!mShowRewardState || Now() < mShowRewardStateStartTime) return;
  if ((mGameState == STATE_RESULT || mGameState == STATE_FREE_RESULT) && mShowingLineIndex < 0) {
    RoundOver();
    return;
  }
  for (int line = mShowingLineIndex + 1; line < Ctl::LINE_COUNT; ++line)
    if (LinePay(line) > 0) {
      ShowSingleRewardLine(line);
      mShowRewardStateStartTime = Now() + LINE_SECONDS;
      return;
    }
  ShowAllRewardLine();
  mShowingLineIndex = -1;
  mShowRewardStateStartTime = Now() + (mAutoFlag ? AUTO_SECONDS : ALL_LINES_SECONDS);
}

void KingKongMainWnd::ShowSingleRewardLine(int line) {
  mShowingLineIndex = line;
  for (auto& l : mRewardLines) l->Hide();
  // A single line always uses the first pool member; the further ones are needed only when all
  // lines show at once.
  if (!mRewardLines.empty()) mRewardLines.front()->Show(line, 0);
  int icon = 0, sam = 0;
  LinePay(line, &icon, &sam);
  ShowWordTips_RewardLine(icon, sam);
  ShowLineEffects(icon, line, sam);
}

void KingKongMainWnd::ShowAllRewardLine() {
  int i = 0;
  std::int64_t a = 0;
  for (int line = 0; line < Ctl::LINE_COUNT; ++line) {
    const int pay = LinePay(line);
    if (pay <= 0) continue;
    a += pay;
    // Grows the pool by copying its first line until entry i exists. An empty pool or a missing
    // first object ends the loop, and the lines without an entry are left out.
    while (static_cast<int>(mRewardLines.size()) <= i && !mRewardLines.empty() &&
           mRewardLines.front()->mRootObj.Get()) {
      engine::GameObject* first = mRewardLines.front()->mRootObj.Get();
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalPosition(first->GetLocalPosition());
      mRewardLines.push_back(std::make_unique<RewardLine>(&copy));
    }
    // The running number is also the depth, so later lines lie over earlier ones.
    if (i < static_cast<int>(mRewardLines.size())) mRewardLines[static_cast<std::size_t>(i)]->Show(line, i);
    ++i;
  }
  for (auto& l : mLightnings) l->Hide();
  if (a >= 1) {
    // Bet 2000 with a sum of 300 gives 600000: the text shows 600, while mRoundTotalWin and the
    // win label get the undivided amount.
    const std::int64_t bet = mCurBet_RoundBetGoldNum;
    panelpath::SetLabel(mWordTips.Get(), "[b]Game pays " + GLOBAL::NumToShowString(bet * a / 1000) + "[/b]");
    mRoundTotalWin = bet * a;
    SetValueLabel(mWinLabel, bet * a);
  }
}

void KingKongMainWnd::ShowWordTips_RewardLine(int icon, int sam) {
  const std::string name = icon >= 0 && icon < static_cast<int>(ICON_NAME_STR.size())
                               ? ICON_NAME_STR[static_cast<std::size_t>(icon)]
                               : "";
  const std::int64_t pay =
      static_cast<std::int64_t>(Ctl::GetKingKongMultiple(sam, icon)) * mCurBet_RoundBetGoldNum / 1000;
  panelpath::SetLabel(mWordTips.Get(), "[b]" + std::to_string(sam) + "x " + name + " pays " +
                                           GLOBAL::NumToShowString(pay) + "[/b]");
}

void KingKongMainWnd::PlayLinkKingKong() {
  const bool first = engine::Random::Range(0, 2) == 0;
  // Both go off first, so the chosen one is activated afresh even if it was already on.
  Active(mLinkKingKong1, false);
  Active(mLinkKingKong2, false);
  Active(first ? mLinkKingKong1 : mLinkKingKong2, true);
}

void KingKongMainWnd::ShowLineEffects(int icon, int line, int sam) {
  for (auto& l : mLightnings) l->Hide();
  // Brings back the icons that the previous line replaced with effects, before this line hides its
  // own.
  for (const auto& [x, y] : mLineHiddenCells)
    if (widgets::UISprite* s = CellSprite(x, y)) s->GetGameObject().SetActive(true);
  mLineHiddenCells.clear();
  const int gx = mTurnResultBase.GKKX, gy = mTurnResultBase.GKKY;
  const auto& rows = Ctl::AWARD_LINE[static_cast<std::size_t>(line)];
  for (int x = 0; x < sam && x < 6; ++x) {
    const int y = rows[static_cast<std::size_t>(x)];
    const engine::Vector3 pos = CellPos(x, y);
    if (InGiant(x, y)) {
      // The flag lets the giant start once per result, although several cells of a line and
      // several lines may cross it. For gx = 1 and gy = 0 it is placed at -78, 0.
      if (!mBigKingKongEffectIsShow && mBigKingKongEffect) {
        mBigKingKongEffectIsShow = true;
        mBigKingKongEffect->Show("loop_3_3", engine::Vector3(155.0f * static_cast<float>(gx) - 233.0f,
                                                             -154.0f * static_cast<float>(gy), 0));
        PlayLinkKingKong();
      }
    } else {
      const int cell = mTurnResultBase.Area[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      auto busy = [](const CellAnimation& a) { return a.IsShowing(); };
      if (cell == Ctl::ICON_TINY_KING_KONG) {
        // Wild and symbol 9 animations run on from line to line, so the flag for each cell keeps a
        // second line through it from starting another. The lightning is different: it was hidden
        // above and is handed out anew for each line.
        bool& shown = mShowingSmallKingKongFlag[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (!shown) {
          shown = true;
          if (CellAnimation* a = Take<CellAnimation>(mSmallKingKongEffects, busy)) a->Show("loop", pos);
          ++mCurShowingSmallKingKongCount;
          PlayLinkKingKong();
        }
      } else if (cell == Ctl::ICON_NUM9) {
        bool& shown = mShowingSmallManFlag[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (!shown) {
          shown = true;
          if (CellAnimation* a = Take<CellAnimation>(mSmallManEffects, busy)) a->Show("loop", pos);
          ++mCurShowingSmallManCount;
        }
      } else if (MagicalLightningEffect* l = Take<MagicalLightningEffect>(
                     mLightnings, [](const MagicalLightningEffect& e) { return e.mIsShowing; })) {
        l->Show(cell, pos);
      }
    }
    // The effect takes the place of the still icon. Only icons that were active are noted, and of
    // the giant only its top-left cell, so the next line cannot uncover what lies beneath it.
    if (widgets::UISprite* s = CellSprite(x, y); s && s->GetGameObject().GetActiveSelf()) {
      s->GetGameObject().SetActive(false);
      if (!InGiant(x, y) || (x == gx && y == gy)) mLineHiddenCells.emplace_back(x, y);
    }
  }
  SortCellEffects(depth() * 100);
  // Adds up line by line in the normal result state only. This is a running amount for the window;
  // the controller booked the whole net result when the reply came.
  if (mGameState == STATE_RESULT) {
    mCurBet_RoundGettedGoldNum +=
        static_cast<std::int64_t>(Ctl::GetKingKongMultiple(sam, icon)) * mCurBet_RoundBetGoldNum / 1000;
    RefreshBalance();
  }
  if ((mGameState == STATE_RESULT || mGameState == STATE_FREE_RESULT) && sam == 6)
    ShowSixKingKongEffect(true);
}

// Fixes the layers within the window: lightning, symbol 9, wild, giant from back to front, all
// below the banners at d + 30 and the big-win overlay at d + 40. It runs after the effects are
// taken, so fresh clones are covered too.
void KingKongMainWnd::SortCellEffects(int d) {
  for (auto& l : mLightnings) Sort(l->mRenderers, d + 3);
  for (auto& a : mSmallManEffects)
    if (engine::Armature* arm = a->mArmature.Get()) arm->SetSortingOrder(d + 4);
  for (auto& a : mSmallKingKongEffects)
    if (engine::Armature* arm = a->mArmature.Get()) arm->SetSortingOrder(d + 5);
  if (mBigKingKongEffect)
    if (engine::Armature* arm = mBigKingKongEffect->mArmature.Get()) arm->SetSortingOrder(d + 6);
}

// --- reward lines and cell effects ---

KingKongMainWnd::RewardLine::RewardLine(engine::GameObject* go) : mRootObj(go) {
  for (int i = 0; i < REWARD_LINE_SEGMENTS; ++i) {
    widgets::UISprite* s =
        panelpath::Comp<widgets::UISprite>(go, engine::StringFormat::Format("line{0}", i + 1));
    mLines[static_cast<std::size_t>(i)].Reset(s);
    // Kept because Show moves the segments and still needs the x of the first one and the z of the
    // next six.
    mLayoutPos[static_cast<std::size_t>(i)] = s ? s->GetGameObject().GetLocalPosition() : engine::Vector3();
  }
}

void KingKongMainWnd::RewardLine::Hide() {
  mLine = -1;
  Active(mRootObj, false);
}

void KingKongMainWnd::RewardLine::Show(int line, int depth) {
  mLine = line;
  const auto& c = AWARD_LINE_COLOR[static_cast<std::size_t>(line)];
  const auto& rows = Ctl::AWARD_LINE[static_cast<std::size_t>(line)];
  std::array<engine::Vector3, REWARD_LINE_SEGMENTS> pos = mLayoutPos;
  // The first segment keeps its x and takes only its height from the line's first row: 154, 0 or
  // -154 for rows 0, 1, 2.
  pos[0].y = 154.0f - 154.0f * static_cast<float>(rows[0]);
  for (int k = 0; k < 6; ++k) {
    pos[static_cast<std::size_t>(k + 1)] = CellPos(k, rows[static_cast<std::size_t>(k)]);
    pos[static_cast<std::size_t>(k + 1)].z = mLayoutPos[static_cast<std::size_t>(k + 1)].z;
  }
  for (int i = 0; i < REWARD_LINE_SEGMENTS; ++i) {
    widgets::UISprite* s = mLines[static_cast<std::size_t>(i)].Get();
    if (!s) continue;
    s->SetDepth(depth);
    s->SetColor(engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1));
    engine::GameObject& go = s->GetGameObject();
    go.SetLocalPosition(pos[static_cast<std::size_t>(i)]);
    // Segments 1 to 4 span reels 0 to 4, each turned and stretched towards the next. Segment 5
    // needs no turn, as rows 4 and 5 are the same in each line of AWARD_LINE. For dx 155 and dy
    // 154 the length 218.5 becomes 219 and, with one more, 220, which closes the joint.
    if (i >= 1 && i <= 4) {
      const engine::Vector3 from = pos[static_cast<std::size_t>(i)],
                            to = pos[static_cast<std::size_t>(i + 1)];
      go.SetLocalEulerAngles({0, 0, GLOBAL::PointToXYAngle(from, to)});
      const float dx = to.x - from.x, dy = to.y - from.y;
      s->SetWidth(static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))) + 1);
    }
  }
  Active(mRootObj, true);
}

KingKongMainWnd::MagicalLightningEffect::MagicalLightningEffect(engine::GameObject* go) : mRootObj(go) {
  mIcon.Reset(panelpath::Comp<widgets::UISprite>(go, "Icon"));
  mRenderers = RenderersUnder(Obj(go, "LightningEffect"));
}

void KingKongMainWnd::MagicalLightningEffect::Show(int icon, engine::Vector3 pos) {
  if (engine::GameObject* go = mRootObj.Get()) go->SetLocalPosition(pos);
  // Passes the icon's present depth back in, since SetIcon would otherwise change it.
  SetIcon(mIcon.Get(), IconSprite(icon), mIcon.Get() ? mIcon.Get()->GetDepth() : 0);
  mIsShowing = true;
  mEndTime = Now() + LINE_SECONDS;
  Active(mRootObj, true);
}

void KingKongMainWnd::MagicalLightningEffect::Hide() {
  mIsShowing = false;
  Active(mRootObj, false);
}

KingKongMainWnd::CellAnimation::CellAnimation(engine::GameObject* go)
    : mRootObj(go), mArmature(go ? go->GetComponentInChildren<engine::Armature>(true) : nullptr) {}

void KingKongMainWnd::CellAnimation::Show(const char* anim, engine::Vector3 pos) {
  engine::GameObject* go = mRootObj.Get();
  if (!go) return;
  go->SetLocalPosition(pos);
  go->SetActive(true);
  if (engine::Armature* a = mArmature.Get()) a->Play(anim, 0);
}

void KingKongMainWnd::CellAnimation::Hide() { Active(mRootObj, false); }

// The object's own active flag is the state, so Hide is enough to make the animation available to
// Take again.
bool KingKongMainWnd::CellAnimation::IsShowing() const {
  return mRootObj.Get() && mRootObj.Get()->GetActiveSelf();
}

// --- banners ---

KingKongMainWnd::Banner::Banner(engine::GameObject* root, float seconds)
    : mRoot(root),
      mPanel(Own<widgets::UIPanel>(root)),
      mRenderers(RenderersUnder(root)),
      mAudios(AudiosUnder(root)),
      mSeconds(seconds) {}

void KingKongMainWnd::Banner::Start(int d) {
  const float volume = SoundManager::Instance().SoundVolume();
  // Read at each start, so a volume changed since the last banner takes effect.
  for (auto& a : mAudios)
    if (engine::AudioSource* s = a.Get()) s->SetVolume(volume);
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(d + 30);
  Sort(mRenderers, d + 31);
  // Off and on again, so that a banner that is still showing begins anew rather than running on.
  // The end time is set anew as well.
  Active(mRoot, false);
  Active(mRoot, true);
  mIsShow = true;
  mShowEndTime = Now() + mSeconds;
}

void KingKongMainWnd::Banner::Update() {
  if (mIsShow && Now() >= mShowEndTime) Reset();
}

void KingKongMainWnd::Banner::Reset() {
  mIsShow = false;
  Active(mRoot, false);
}

KingKongMainWnd::FreeCountGettedEffect::FreeCountGettedEffect(engine::GameObject* root)
    : Banner(root, 3.0f),
      mCount(panelpath::Comp<widgets::UILabel>(root, "CONGRATULULATIONS_kaishi_Panel/10", true)) {}

KingKongMainWnd::TotalFreeRewardEffect::TotalFreeRewardEffect(engine::GameObject* root) : Banner(root, 3.0f) {
  mjiangli_shuzi.Reset(Obj(root, "CONGRATULULATIONS_Panel/jiangli_shuzi", true));
  mCount.Reset(panelpath::Comp<widgets::UILabel>(mjiangli_shuzi.Get(), "jiangli_shuzi_zi"));
  mditu_jingbi.Reset(Obj(root, "CONGRATULULATIONS_Panel/zhu_  kuang/ditu_jingbi", true));
}

void KingKongMainWnd::TotalFreeRewardEffect::SetAmount(std::int64_t amount) {
  widgets::UILabel* label = mCount.Get();
  panelpath::SetLabel(label, GLOBAL::NumToShowString(amount / 1000));
  // Centres the coin, reckoned as 92 wide, and the number as one block around 0. A label 308 wide
  // gives -200 for the coin and -108 for the number, so the block reaches from -200 to 200. The
  // text must be set before, as the width depends on it.
  const int coinX = (-(label ? label->GetWidth() : 0) - 92) / 2;
  if (engine::GameObject* coin = mditu_jingbi.Get()) {
    engine::Vector3 p = coin->GetLocalPosition();
    p.x = static_cast<float>(coinX);
    coin->SetLocalPosition(p);
  }
  if (engine::GameObject* number = mjiangli_shuzi.Get()) {
    engine::Vector3 p = number->GetLocalPosition();
    p.x = static_cast<float>(coinX + 92);
    number->SetLocalPosition(p);
  }
}

void KingKongMainWnd::ShowSixKingKongEffect(bool show) {
  if (!mSixKingKongEffect) return;
  if (show)
    mSixKingKongEffect->Start(depth() * 100);
  else
    mSixKingKongEffect->Reset();
}

void KingKongMainWnd::ShowFreeCountGettedEffect(bool show, int count) {
  if (!mFreeCountGettedEffect) return;
  if (!show) {
    mFreeCountGettedEffect->Reset();
    return;
  }
  panelpath::SetLabel(mFreeCountGettedEffect->mCount.Get(), std::to_string(count));
  mFreeCountGettedEffect->Start(depth() * 100);
}

void KingKongMainWnd::ShowTotalFreeRewardEffect(bool show, std::int64_t amount) {
  if (!mTotalFreeRewardEffect) return;
  if (!show) {
    mTotalFreeRewardEffect->Reset();
    return;
  }
  // Started first, so the label is active by the time SetAmount measures it.
  mTotalFreeRewardEffect->Start(depth() * 100);
  mTotalFreeRewardEffect->SetAmount(amount);
}

// --- the big-win overlay ---

KingKongMainWnd::BigRewardEffect::BigRewardEffect(engine::GameObject* root, GLOBAL::Callback finish)
    : mRoot(root), mFinish(std::move(finish)) {
  mAniCon.Reset(root ? root->GetComponentInChildren<engine::Animator>(true) : nullptr);
  mPanel.Reset(Own<widgets::UIPanel>(root));
  engine::GameObject* levelPanel = Obj(root, "ZhongJiangDengJi_Panel", true);
  mZhongJiangDengJi_Panel.Reset(Own<widgets::UIPanel>(levelPanel));
  mCount.Reset(panelpath::Comp<widgets::UILabel>(root, "ziti_donghua/shuzi", true));
  mFontRenderers = RenderersUnder(Obj(root, "huohua_pengshe", true));
  // Splits the renderers so that each stands in one list only: the sparks get a layer of their own
  // above the level panel, the rest stay below it.
  for (auto& r : RenderersUnder(root)) {
    bool font = false;
    for (auto& f : mFontRenderers) font = font || f.Get() == r.Get();
    if (!font) mRenderers.push_back(r);
  }
  mAudios = AudiosUnder(root);
}

float KingKongMainWnd::BigRewardEffect::Start(int d, std::int64_t multiple, std::int64_t bet) {
  float seconds = 0;
  // Tested from the top down, so the highest level reached wins: 20000 is level 2. Below 8000
  // nothing is touched and 0 comes back.
  if (multiple >= Ctl::ULTRA_WIN_MULTIPLE) {
    mLevel = 3;
    seconds = ULTRA_SECONDS;
  } else if (multiple >= Ctl::MEGA_WIN_MULTIPLE) {
    mLevel = 2;
    seconds = MEGA_SECONDS;
  } else if (multiple >= Ctl::BIG_WIN_MULTIPLE) {
    mLevel = 1;
    seconds = BIG_SECONDS;
  } else {
    return 0;
  }
  mMultiple = multiple;
  mBetNum = bet;
  // In thousandths: multiple 20000 with bet 500 gives 10000000, shown as 10000 at the end of the
  // count.
  mTotalRewardNum = multiple * bet;
  const float volume = SoundManager::Instance().SoundVolume();
  for (auto& a : mAudios)
    if (engine::AudioSource* s = a.Get()) s->SetVolume(volume);
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(d + 40);
  Sort(mRenderers, d + 41);
  if (widgets::UIPanel* p = mZhongJiangDengJi_Panel.Get()) p->SetSortingOrder(d + 42);
  Sort(mFontRenderers, d + 43);
  Active(mRoot, false);
  Active(mRoot, true);
  mShownCount = 0;
  panelpath::SetLabel(mCount.Get(), "0");
  // State 0 is a pause of 0.1 seconds between activating the overlay and playing its level
  // animation in Update.
  mState = 0;
  mStateStartNum = 0;
  mStateStartTime = Now();
  mStateEndTime = Now() + 0.1;
  mIsShow = true;
  mShowEndTime = Now() + seconds;
  return seconds;
}

void KingKongMainWnd::BigRewardEffect::Update() {
  if (!mIsShow) return;
  const double now = Now();
  if (now >= mShowEndTime) {
    // Reset comes before the callback, so a callback that starts the overlay again is not undone.
    Reset();
    if (mFinish) mFinish(GLOBAL::Params{});
    return;
  }
  // The counting phases of each level: {to, seconds}.
  struct Count {
    std::int64_t to;
    double seconds;
  };
  // The count rests on the level marks. Bet 1000 with multiple 20000 climbs to 8000000 in 3.4
  // seconds and to 20000000 in the next 7.4; after 1.7 seconds the label shows 4000.
  const std::int64_t b8 = mBetNum * Ctl::BIG_WIN_MULTIPLE, b16 = mBetNum * Ctl::MEGA_WIN_MULTIPLE;
  std::vector<Count> phases;
  if (mLevel == 1) phases = {{mTotalRewardNum, 3.0}};
  if (mLevel == 2) phases = {{b8, 3.4}, {mTotalRewardNum, 7.4}};
  if (mLevel == 3) phases = {{b8, 3.4}, {b16, 8.0}, {mTotalRewardNum, 9.5}};
  if (mState == 0) {
    if (now < mStateEndTime) return;
    if (engine::Animator* a = mAniCon.Get())
      a->Play(mLevel == 3 ? "UltraWin" : mLevel == 2 ? "MegaWin" : "BigWin");
    mState = 1;
    mStateStartNum = 0;
    mStateStartTime = now;
  }
  // A loop, since a long frame may pass the end of a phase. The start time advances by the phase's
  // length and not to now, so the surplus counts for the next one: 4.0 seconds into a first phase
  // of 3.4 means 0.6 seconds into the second. Past the last phase the full amount stays.
  while (mState >= 1 && mState <= static_cast<int>(phases.size())) {
    const Count& c = phases[static_cast<std::size_t>(mState - 1)];
    const double e = now - mStateStartTime;
    if (e < c.seconds) {
      mShownCount = mStateStartNum +
                    static_cast<std::int64_t>(static_cast<double>(c.to - mStateStartNum) * (e / c.seconds));
      break;
    }
    mShownCount = c.to;
    mStateStartNum = c.to;
    mStateStartTime += c.seconds;
    ++mState;
  }
  panelpath::SetLabel(mCount.Get(), GLOBAL::NumToShowString(mShownCount / 1000));
}

// Does not call mFinish. Hiding the overlay from outside therefore ends it silently; only the
// elapsed time in Update reports the finish.
void KingKongMainWnd::BigRewardEffect::Reset() {
  mIsShow = false;
  mState = 0;
  Active(mRoot, false);
}

// Returns the display time in seconds, or 0 if nothing was started.
float KingKongMainWnd::ShowBigRewardEffect(bool show, std::int64_t multiple, std::int64_t bet) {
  if (!mBigRewardEffect) return 0;
  if (!show) {
    mBigRewardEffect->Reset();
    return 0;
  }
  return mBigRewardEffect->Start(depth() * 100, multiple, bet);
}
