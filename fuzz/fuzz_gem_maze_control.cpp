// The gem maze's control text from the bet reply (Base64, RC2-CBC, UTF-16LE, the JSON of the
// control configuration) and the game configuration's JSON, each followed by a round played
// with what they gave. The first byte chooses the layer fed, the next five the seed and the
// bomb count; the rest is the outside input:
//  0: the control text as it arrives;
//  1: the plain bytes, enciphered with the configured key and IV (reaches the text and JSON);
//  2: the game configuration's JSON, played with a fixed control configuration.
// Promises: a failed decode starts nothing; a round keeps its board within the ground and its
// reward list one entry per scored link, and its steps stop on a failure or at the end.

#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "foundation/GLOBAL.h"
#include "engine/Crypto.h"
#include "engine/TextEncoding.h"
#include "minigames/gemmaze/Game.h"

using namespace GemMazeBase::Logic;

namespace {

GameConfig Rewards() {
  GameConfig g;
  for (int k = 2; k <= 6; ++k)
    for (int n = 4; n <= 15; ++n) g.Reward[static_cast<EnGridObject>(k)][n] = 100 * k + 10 * n;
  return g;
}

CtrlConfig FixedCtrl() {
  CtrlConfig c;
  c.Boom = 2000;
  c.Green = 4000;
  c.Blue = c.Yellow = c.Red = c.Purple = 1400;
  c.Block = 400;
  c.MaxRewardCount = 8;
  c.MaxBoomCount = 3;
  c.WinRewards = {1, 1, 1, 1, 1};
  return c;
}

bool Gem(EnGridObject o) { return o >= EnGridObject::Green && o <= EnGridObject::Purple; }

void Play(Game& game) {
  const Vector r = game.GroundRange();
  for (int step = 0; step < 400 && game.Playing(); ++step) {
    FUZZ_CHECK(game.State() == EnGameState::Play);
    FUZZ_CHECK(game.FinishAction() && game.NextAction());
    for (int x = 0; x < Define::GAME_WIDTH; ++x)
      for (int y = 0; y < Define::GAME_HEIGHT; ++y) {
        const EnGridObject o = game.GetGridObject(x, y);
        const bool inside = x >= r.B.X && x <= r.E.X && y >= r.B.Y && y <= r.E.Y;
        FUZZ_CHECK(inside ? (Gem(o) || o == EnGridObject::Empty || o == EnGridObject::Boom)
                          : o == EnGridObject::Border);
      }
    FUZZ_CHECK(game.Rewards().size() == static_cast<std::size_t>(game.TotalLink()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool settings = GLOBAL::LoadSettings(FUZZ_SOURCE_DIR "/assets/config/global.json");
  FUZZ_CHECK(settings);
  FuzzInput in(data, size);
  const int mode = in.Byte() % 3;
  const auto seed = static_cast<std::int32_t>(in.U32());
  const std::int32_t boom = in.Byte() % 50;

  Game game;
  if (mode == 2) {
    const std::optional<WebJson> json = WebParseJson(in.RestString());
    if (!json) return 0;
    const std::optional<GameConfig> config = GameConfig::FromJson(*json);
    if (!config) return 0;
    if (game.Star(FixedCtrl(), *config, boom, 1000, 0, seed)) Play(game);
    return 0;
  }

  std::string text;
  if (mode == 0) {
    text = in.RestString();
  } else {
    const std::optional<std::string> plain = Game::EncryptString("");
    FUZZ_CHECK(plain && Game::DecryptorString(*plain) == "");
    const auto key = engine::TextEncoding::Encode(GLOBAL::GemMazeCtrlKey, engine::TextEncodingKind::Utf16LE);
    const auto iv = engine::TextEncoding::Encode(GLOBAL::GemMazeCtrlIV, engine::TextEncodingKind::Utf16LE);
    const auto rest = in.Rest();
    const auto cipher = engine::Crypto::Rc2CbcEncrypt(key, iv, 128, rest);
    FUZZ_CHECK(cipher);
    text = engine::Crypto::Base64Encode(*cipher);
  }
  const std::optional<CtrlConfig> ctrl = Game::DecodeCtrlConfig(text);
  const bool started = game.Star(text, Rewards(), boom, 1000, 0, seed);
  FUZZ_CHECK(started == (ctrl.has_value() && boom < GameConfig{}.BoomWin));
  if (!started) {
    FUZZ_CHECK(game.State() == EnGameState::StandBy && !game.NextAction());
    return 0;
  }
  std::string info;
  FUZZ_CHECK(ctrl->Check(info) == info.empty());
  Play(game);
  return 0;
}
