#include "minigames/gemmaze/Game.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "engine/Crypto.h"
#include "engine/TextEncoding.h"

namespace GemMazeBase::Logic {

using namespace Action;

namespace {

// The server's arithmetic wraps as two's complement; so does ours (WrappingAdd, WrappingMul),
// without undefined behaviour.

// The reward list's first capacity: the server's MaxRewardCount may be anything.
constexpr std::int32_t MAX_REWARD_RESERVE = 64;

constexpr EnGridObject kCandidates[] = {EnGridObject::Green, EnGridObject::Blue, EnGridObject::Yellow,
                                        EnGridObject::Red, EnGridObject::Purple};

struct CipherSettings {
  std::vector<std::uint8_t> key;
  std::vector<std::uint8_t> iv;
};

// The UTF-16LE bytes of the configured key and IV; nullopt unless they are 16 and 8 bytes.
std::optional<CipherSettings> Settings() {
  CipherSettings s{engine::TextEncoding::Encode(GLOBAL::GemMazeCtrlKey, engine::TextEncodingKind::Utf16LE),
                   engine::TextEncoding::Encode(GLOBAL::GemMazeCtrlIV, engine::TextEncodingKind::Utf16LE)};
  if (s.key.size() != 16 || s.iv.size() != engine::Crypto::RC2_BLOCK_SIZE) return std::nullopt;
  return s;
}
constexpr int EFFECTIVE_KEY_BITS = 128;

bool Inside(int x, int y) { return x >= 0 && x < Define::GAME_WIDTH && y >= 0 && y < Define::GAME_HEIGHT; }

// The flood of one link: depth-first pre-order, left, right, up, down.
void Flood(const Grid& ag, int x, int y, EnGridObject kind, Grid& visited, std::vector<Point2I>& cells) {
  if (!Inside(x, y)) return;
  if (visited[x][y] != EnGridObject::Empty) return;
  visited[x][y] = EnGridObject::Boom;  // any non-empty value marks the cell visited
  if (ag[x][y] != kind) return;
  cells.push_back({x, y});
  Flood(ag, x - 1, y, kind, visited, cells);
  Flood(ag, x + 1, y, kind, visited, cells);
  Flood(ag, x, y - 1, kind, visited, cells);
  Flood(ag, x, y + 1, kind, visited, cells);
}

EnGridObject At(const Grid& g, int x, int y) { return Inside(x, y) ? g[x][y] : EnGridObject::Border; }

}  // namespace

Game::Control::Control(const CtrlConfig& config) : Config(config) {
  GreenValue = config.Green;
  BlueValue = WrappingAdd(GreenValue, config.Blue);
  YellowValue = WrappingAdd(BlueValue, config.Yellow);
  RedValue = WrappingAdd(YellowValue, config.Red);
  PurpleValue = WrappingAdd(RedValue, config.Purple);
  BlockValue = WrappingAdd(PurpleValue, config.Block);
}

Game::Game() {
  for (auto& column : m_grids) column.fill(EnGridObject::Border);
  m_enableBoom = true;
}

// --- control text ---------------------------------------------------------------------------

std::optional<std::string> Game::DecryptorString(std::string_view src) {
  if (src.empty()) return std::nullopt;
  const std::optional<CipherSettings> settings = Settings();
  if (!settings) return std::nullopt;
  const auto cipher = engine::Crypto::Base64Decode(src);
  if (!cipher) return std::nullopt;
  const auto plain = engine::Crypto::Rc2CbcDecrypt(settings->key, settings->iv, EFFECTIVE_KEY_BITS, *cipher);
  if (!plain) return std::nullopt;
  std::span<const std::uint8_t> bytes(*plain);
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) bytes = bytes.subspan(2);
  return engine::TextEncoding::Decode(bytes, engine::TextEncodingKind::Utf16LE);
}

std::optional<std::string> Game::EncryptString(std::string_view src) {
  const std::optional<CipherSettings> settings = Settings();
  if (!settings) return std::nullopt;
  const std::vector<std::uint8_t> plain =
      engine::TextEncoding::Encode(src, engine::TextEncodingKind::Utf16LE);
  const auto cipher = engine::Crypto::Rc2CbcEncrypt(settings->key, settings->iv, EFFECTIVE_KEY_BITS, plain);
  if (!cipher) return std::nullopt;
  return engine::Crypto::Base64Encode(*cipher);
}

std::optional<CtrlConfig> Game::DecodeCtrlConfig(std::string_view src) {
  const std::optional<std::string> text = DecryptorString(src);
  if (!text) return std::nullopt;
  return WebParse<CtrlConfig>(*text);
}

int Game::RandWinRewardIndex(std::span<const std::int32_t> weights, MyRandom& rd) {
  std::int32_t sum = 0;
  for (std::int32_t w : weights) sum = WrappingAdd(sum, w);
  const std::optional<std::int32_t> drawn = rd.GameNext(0, sum);
  if (!drawn) return 0;
  std::int32_t r = *drawn;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > r) return static_cast<int>(i);
    r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) - static_cast<std::uint32_t>(weights[i]));
  }
  return 0;
}

// --- round ----------------------------------------------------------------------------------

bool Game::Star(std::string_view ctrlConfig, const GameConfig& gameConfig, std::int32_t cumulateBoom,
                std::int64_t bet, std::int64_t cumulateBet, std::int32_t seed) {
  const std::optional<CtrlConfig> ctrl = DecodeCtrlConfig(ctrlConfig);
  if (!ctrl) return false;
  return Star(*ctrl, gameConfig, cumulateBoom, bet, cumulateBet, seed);
}

bool Game::Star(const CtrlConfig& ctrlConfig, const GameConfig& gameConfig, std::int32_t cumulateBoom,
                std::int64_t bet, std::int64_t cumulateBet, std::int32_t seed) {
  m_Ctrl = Control(ctrlConfig);
  m_config = gameConfig;
  if (cumulateBoom >= m_config.BoomWin) return false;
  const EnGroundType ground = AdapterGroundType(cumulateBoom);
  m_rand.emplace(seed);
  m_createBoom = 0;
  SetGround(ground);
  mFinishAction.reset();
  m_enableBoom = true;
  mState = EnGameState::Play;
  mNextAction = std::make_shared<AcStart>();
  mRawBoom = cumulateBoom;
  mCumulateBet = WrappingAdd(bet, cumulateBet);
  mBet = bet;
  mRewards = {};
  mRewards.reserve(static_cast<std::size_t>(std::clamp(m_Ctrl.Config.MaxRewardCount, 0, MAX_REWARD_RESERVE)));
  mLinkTotalReward = 0;
  mLinkTotalMultiple = 0;
  mPass = false;
  mTotalLink = 0;
  return true;
}

EnGroundType Game::AdapterGroundType(std::int32_t boom) const {
  if (boom >= m_config.BoomWin) return EnGroundType::ZRWin;
  if (boom >= m_config.Boom6X6) return EnGroundType::ZR6X6;
  if (boom >= m_config.Boom5X5) return EnGroundType::ZR5X5;
  return EnGroundType::ZR4X4;
}

void Game::SetGround(EnGroundType ground) {
  mGround = ground;
  switch (ground) {
    case EnGroundType::ZR4X4:
      m_groundRange = {{2, 3}, {5, 6}};
      break;
    case EnGroundType::ZR5X5:
      m_groundRange = {{2, 2}, {6, 6}};
      break;
    case EnGroundType::ZR6X6:
      m_groundRange = {{1, 1}, {6, 6}};
      break;
    case EnGroundType::ZRWin:
      m_groundRange = {{-1, -1}, {-1, -1}};
      break;
  }
  const Vector& r = m_groundRange;
  for (int x = 0; x < Define::GAME_WIDTH; ++x)
    for (int y = 0; y < Define::GAME_HEIGHT; ++y) {
      const bool inside =
          ground != EnGroundType::ZRWin && x >= r.B.X && x <= r.E.X && y >= r.B.Y && y <= r.E.Y;
      m_grids[x][y] = inside ? EnGridObject::Empty : EnGridObject::Border;
    }
}

EnGridObject Game::GetGridObject(int x, int y) const { return At(m_grids, x, y); }

void Game::Stop() {
  mState = EnGameState::ShutDown;
  mFinishAction.reset();
  mNextAction.reset();
}

bool Game::Playing() {
  if (mState != EnGameState::Play || !mNextAction) return false;
  std::shared_ptr<ActionBase> action = mNextAction;
  if (!Perform(*action)) {
    Stop();
    return false;
  }
  mFinishAction = action;
  if (action->GetAction() == EnGameAction::Conclude) {
    mNextAction.reset();
    return false;
  }
  mNextAction = Decide(*action);
  if (!mNextAction) {
    Stop();
    return false;
  }
  return true;
}

bool Game::Perform(ActionBase& action) {
  switch (action.GetAction()) {
    case EnGameAction::RandDrop:
      m_grids = static_cast<AcRandDrop&>(action).AG;
      return true;
    case EnGameAction::PressDrop:
      m_grids = static_cast<AcPressDrop&>(action).AG;
      return true;
    case EnGameAction::Link:
      return DoLinkAction(static_cast<AcLink&>(action));
    case EnGameAction::Demolish:
      DoDemolishAction(static_cast<AcDemolish&>(action));
      return true;
    case EnGameAction::Conclude:
      mState = EnGameState::ShutDown;
      return true;
    default:
      return true;
  }
}

std::shared_ptr<ActionBase> Game::Decide(const ActionBase& finished) {
  switch (finished.GetAction()) {
    case EnGameAction::Start:
    case EnGameAction::PressDrop:
      return CreateRandDropAction();
    case EnGameAction::RandDrop: {
      const auto& drop = static_cast<const AcRandDrop&>(finished);
      if (drop.BP != Point2I{Define::INVALID_POS, Define::INVALID_POS}) {
        auto demolish = std::make_shared<AcDemolish>();
        demolish->BP = drop.BP;
        demolish->BC = WrappingAdd(mRawBoom, m_createBoom);
        demolish->AC = WrappingAdd(demolish->BC, 1);
        return demolish;
      }
      std::shared_ptr<AcLink> link = CreateLinkAction();
      if (link->Ls.empty()) return std::make_shared<AcBlockFinish>();
      return link;
    }
    case EnGameAction::Demolish: {
      const auto& demolish = static_cast<const AcDemolish&>(finished);
      if (demolish.BP.Y == m_groundRange.B.Y) return CreateRandDropAction();
      return CreatePressDropAction();
    }
    case EnGameAction::Link:
      return GemHangsOverHole() ? CreatePressDropAction() : CreateRandDropAction();
    case EnGameAction::BlockFinish:
      return std::make_shared<AcConclude>();
    default:
      return nullptr;
  }
}

std::shared_ptr<ActionBase> Game::CreateRandDropAction() {
  auto drop = std::make_shared<AcRandDrop>();
  drop->AG = m_grids;
  Grid& ag = drop->AG;
  const Vector& r = m_groundRange;
  const Control& c = m_Ctrl;
  for (int x = r.B.X; x <= r.E.X; ++x) {
    for (int y = r.B.Y; y <= r.E.Y; ++y) {
      if (ag[x][y] != EnGridObject::Empty) continue;
      EnGridObject kind = EnGridObject::Block;
      if (mTotalLink < c.Config.MaxRewardCount) {
        const std::optional<std::int32_t> drawn = m_rand->GameNext(0, c.BlockValue);
        if (!drawn) return nullptr;  // weights that sum below zero
        const std::int32_t v = *drawn;
        if (v < c.GreenValue)
          kind = EnGridObject::Green;
        else if (v < c.BlueValue)
          kind = EnGridObject::Blue;
        else if (v < c.YellowValue)
          kind = EnGridObject::Yellow;
        else if (v < c.RedValue)
          kind = EnGridObject::Red;
        else if (v < c.PurpleValue)
          kind = EnGridObject::Purple;
      }
      ag[x][y] = kind;
      drop->RD.push_back({kind, {x, y}});
    }
  }
  for (RandDropNode& node : drop->RD) {
    if (node.O != EnGridObject::Block) continue;
    const int x = node.P.X, y = node.P.Y;
    const std::int32_t s = *m_rand->GameNext(0, 5);
    for (int j = 0; j < 5; ++j) {
      const EnGridObject candidate = kCandidates[(s + j) % 5];
      if (candidate != At(ag, x - 1, y) && candidate != At(ag, x + 1, y) && candidate != At(ag, x, y - 1) &&
          candidate != At(ag, x, y + 1)) {
        ag[x][y] = candidate;
        node.O = candidate;
        break;
      }
    }
  }
  if (m_enableBoom && m_createBoom < c.Config.MaxBoomCount) {
    const std::int32_t t = *m_rand->GameNext(0, Define::CTRL_PRECISION);
    if (t < c.Config.Boom) {
      const std::int32_t i = *m_rand->GameNext(0, static_cast<std::int32_t>(drop->RD.size()));
      // A drop that filled no cell has nowhere to put the bomb; the draws still count.
      if (!drop->RD.empty()) {
        RandDropNode& node = drop->RD[static_cast<std::size_t>(i)];
        node.O = EnGridObject::Boom;
        ag[node.P.X][node.P.Y] = EnGridObject::Boom;
        drop->BP = node.P;
      }
    }
  }
  return drop;
}

std::shared_ptr<AcLink> Game::CreateLinkAction() const {
  auto link = std::make_shared<AcLink>();
  link->AG = m_grids;
  Grid& ag = link->AG;
  const Vector& r = m_groundRange;
  for (int y = r.B.Y; y <= r.E.Y; ++y) {
    for (int x = r.B.X; x <= r.E.X; ++x) {
      if (ag[x][y] == EnGridObject::Empty) continue;
      LinkNode node{ag[x][y], {}};
      Grid visited{};
      Flood(ag, x, y, node.O, visited, node.L);
      if (static_cast<std::int64_t>(node.L.size()) < m_config.RewardMinLink) continue;
      for (const Point2I& p : node.L) ag[p.X][p.Y] = EnGridObject::Empty;
      link->Ls.push_back(std::move(node));
    }
  }
  return link;
}

std::shared_ptr<ActionBase> Game::CreatePressDropAction() const {
  auto press = std::make_shared<AcPressDrop>();
  press->AG = m_grids;
  Grid& ag = press->AG;
  const Vector& r = m_groundRange;
  for (int x = r.B.X; x <= r.E.X; ++x) {
    for (int y = r.E.Y; y >= r.B.Y; --y) {
      if (ag[x][y] != EnGridObject::Empty) continue;
      for (int k = y - 1; k >= r.B.Y; --k) {
        if (ag[x][k] == EnGridObject::Empty) continue;
        press->PD.push_back({ag[x][k], {{x, k}, {x, y}}});
        ag[x][y] = ag[x][k];
        ag[x][k] = EnGridObject::Empty;
        break;
      }
    }
  }
  return press;
}

bool Game::GemHangsOverHole() const {
  const Vector& r = m_groundRange;
  for (int x = r.B.X; x <= r.E.X; ++x)
    for (int y = r.B.Y; y < r.E.Y; ++y)
      if (m_grids[x][y] != EnGridObject::Empty && m_grids[x][y + 1] == EnGridObject::Empty) return true;
  return false;
}

bool Game::DoLinkAction(const AcLink& action) {
  m_grids = action.AG;
  for (const LinkNode& node : action.Ls) {
    const auto n = static_cast<std::int32_t>(node.L.size());
    const std::optional<std::int32_t> multiple =
        m_config.Multiple(node.O, std::min(n, m_config.RewardMaxLink));
    if (!multiple) return false;
    // Truncated toward zero, as the server's 64-bit division.
    const std::int64_t reward = WrappingMul(mBet, *multiple) / Define::MULTIPLE_PRECISION;
    mLinkTotalReward = WrappingAdd(mLinkTotalReward, reward);
    mTotalLink = WrappingAdd(mTotalLink, 1);
    mLinkTotalMultiple = WrappingAdd(mLinkTotalMultiple, *multiple);
    mRewards.push_back({mTotalLink, node.O, n, *multiple, reward});
  }
  m_enableBoom = true;
  return true;
}

void Game::DoDemolishAction(const AcDemolish& action) {
  if (Inside(action.BP.X, action.BP.Y)) m_grids[action.BP.X][action.BP.Y] = EnGridObject::Empty;
  m_createBoom = WrappingAdd(m_createBoom, 1);
  for (std::int32_t t : {m_config.Boom5X5, m_config.Boom6X6, m_config.BoomWin})
    if (action.BC < t && t <= action.AC) mPass = true;
  m_enableBoom = false;
}

}  // namespace GemMazeBase::Logic
