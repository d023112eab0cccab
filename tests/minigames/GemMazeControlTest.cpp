// The control text (Base64, RC2-CBC with the configured key and IV, UTF-16LE, JSON), the
// control configuration's validity rules and the game configuration's JSON.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "engine/Crypto.h"
#include "engine/Registry.h"
#include "engine/TextEncoding.h"
#include "minigames/gemmaze/Game.h"

using namespace GemMazeBase::Logic;
using engine::Crypto;
using engine::TextEncoding;
using engine::TextEncodingKind;

namespace {

// Checks the control text in both directions, then the rules and JSON of the two configurations a
// round needs. Key and IV live in global settings, so the fixture reloads them before each of its
// tests; one test overwrites them. Cipher builds reference texts without going through Game, while
// kCtrlJson and Valid() hold one configuration as text and as struct, so a decoded result can be
// compared whole. The configuration tests at the end touch no settings and do without the fixture.
class GemMazeControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Registry::ResetAll();
    // A fatal failure in SetUp skips the test body, so no test runs on settings that did not load.
    // FISH_SOURCE_DIR has to be a string literal, because it is joined to the path at compile
    // time.
    ASSERT_TRUE(GLOBAL::LoadSettings(FISH_SOURCE_DIR "/assets/config/global.json"));
  }
  void TearDown() override { engine::Registry::ResetAll(); }

  // Enciphers bytes the way the server does, straight with the engine's cipher and the
  // values the server uses, so the settings are checked against them too.
  static std::string Cipher(const std::vector<std::uint8_t>& plain) {
    // UTF-16LE takes two bytes for each of these characters: 8 characters give the 16 bytes of a
    // 128-bit key, and the IV's 4 give 8 bytes, one RC2 block.
    const auto key = TextEncoding::Encode("Qp3!x9Lr", TextEncodingKind::Utf16LE);
    const auto iv = TextEncoding::Encode("k8$T", TextEncodingKind::Utf16LE);
    return Crypto::Base64Encode(*Crypto::Rc2CbcEncrypt(key, iv, 128, plain));
  }
};

const char* const kCtrlJson =
    R"({"Boom":1500,"Green":2000,"Blue":2000,"Yellow":2000,"Red":2000,"Purple":1500,"Block":500,)"
    R"("MaxRewardCount":12,"MaxBoomCount":3,"WinRewards":[1,2,3,4,5]})";

// Has to match kCtrlJson field by field. The weights other than Boom must add up to 10000: 4 x
// 2000 + 1500 + 500.
CtrlConfig Valid() {
  CtrlConfig c;
  c.Boom = 1500;
  c.Green = c.Blue = c.Yellow = c.Red = 2000;
  c.Purple = 1500;
  c.Block = 500;
  c.MaxRewardCount = 12;
  c.MaxBoomCount = 3;
  c.WinRewards = {1, 2, 3, 4, 5};
  return c;
}

}  // namespace

TEST_F(GemMazeControlTest, TheCommittedSettingsHoldTheServersKeyAndIV) {
  EXPECT_EQ(GLOBAL::GemMazeCtrlKey, "Qp3!x9Lr");
  EXPECT_EQ(GLOBAL::GemMazeCtrlIV, "k8$T");
}

TEST_F(GemMazeControlTest, AServerTextDecodesWithOrWithoutItsByteOrderMark) {
  for (bool bom : {false, true}) {
    const std::string text = Cipher(TextEncoding::Encode(kCtrlJson, TextEncodingKind::Utf16LE, bom));
    // kCtrlJson itself has no byte order mark, so equality in the second pass also shows that the
    // mark is dropped.
    EXPECT_EQ(Game::DecryptorString(text), kCtrlJson) << bom;
    const std::optional<CtrlConfig> c = Game::DecodeCtrlConfig(text);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, Valid());
  }
}

TEST_F(GemMazeControlTest, EncryptStringIsTheInverseAndMatchesTheServersCipherText) {
  const std::optional<std::string> text = Game::EncryptString(kCtrlJson);
  ASSERT_TRUE(text);
  // With a fixed key and IV the cipher is deterministic, so the two texts can be compared
  // directly.
  EXPECT_EQ(*text, Cipher(TextEncoding::Encode(kCtrlJson, TextEncodingKind::Utf16LE)));
  EXPECT_EQ(Game::DecryptorString(*text), kCtrlJson);
  const std::string chinese = "炸弹 必须大于 0";
  EXPECT_EQ(Game::DecryptorString(*Game::EncryptString(chinese)), chinese);
}

TEST_F(GemMazeControlTest, EachMalformedControlTextFailsTheStart) {
  const std::string good = *Game::EncryptString(kCtrlJson);
  // The last plain byte (the pad length) follows from the second last cipher block's last byte.
  std::vector<std::uint8_t> cipher = *Crypto::Base64Decode(good);
  // With 8-byte blocks, size - 9 is the last byte of the second last block. CBC XORs it into the
  // last plain byte, so a pad length of 1 to 8 turns into a value between 0x50 and 0x5D, longer
  // than a block and therefore invalid.
  cipher[cipher.size() - 9] ^= 0x55;
  const std::string badPadding = Crypto::Base64Encode(cipher);
  // The rows fail at successively later stages: Base64, block size, padding, JSON, field types.
  // Five bytes are no multiple of 8, and 4294967296 is 2^32, which would pass as 0 if it were cut
  // to 32 bits.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not Base64", "not base64!"},
      {"not whole blocks", Crypto::Base64Encode(std::vector<std::uint8_t>{1, 2, 3, 4, 5})},
      {"bad padding", badPadding},
      {"not JSON", *Game::EncryptString("{\"Boom\": 12")},
      {"not an object", *Game::EncryptString("[1, 2, 3]")},
      {"a field of the wrong type", *Game::EncryptString(R"({"Boom": "many"})")},
      {"a number beyond 32 bits", *Game::EncryptString(R"({"Boom": 4294967296})")},
  };
  GameConfig config;
  for (const auto& c : cases) {
    Game game;
    EXPECT_FALSE(game.Star(c.text, config, 0, 1000, 0, 1)) << c.what;
    EXPECT_EQ(game.State(), EnGameState::StandBy) << c.what;
    EXPECT_FALSE(game.NextAction()) << c.what;
  }
  Game game;
  // The same arguments start a round once the text is good, so the failures above come from the
  // text alone.
  EXPECT_TRUE(game.Star(good, config, 0, 1000, 0, 1));
  EXPECT_EQ(game.Ctrl().Config, Valid());
}

TEST_F(GemMazeControlTest, SettingsOfTheWrongLengthDecipherNothing) {
  const std::string good = *Game::EncryptString(kCtrlJson);
  // Three characters make 6 bytes, short of the 8-byte block.
  GLOBAL::GemMazeCtrlIV = "k8$";
  EXPECT_FALSE(Game::DecryptorString(good));
  EXPECT_FALSE(Game::EncryptString(kCtrlJson));
  // The IV is put back first, so the key is the only wrong setting in the last check.
  GLOBAL::GemMazeCtrlIV = "k8$T";
  GLOBAL::GemMazeCtrlKey = "";
  EXPECT_FALSE(Game::DecryptorString(good));
}

// Gem range rules are tested before the sum: Green = 0 also lowers the sum to 8000, yet the green
// text is expected. Boom is not part of the sum.
TEST(GemMazeCtrlConfigTest, EveryRuleInItsOrderWithItsText) {
  const struct {
    void (*breakIt)(CtrlConfig&);
    const char* info;
  } rules[] = {
      {[](CtrlConfig& c) { c.Boom = 0; }, "炸弹 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Boom = 10000; }, "炸弹 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Green = 0; }, "绿宝石 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Blue = 10000; }, "蓝宝石 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Yellow = -1; }, "黄宝石 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Red = 0; }, "红宝石 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Purple = 0; }, "紫宝石 必须大于 0 小于10000"},
      {[](CtrlConfig& c) { c.Block = -1; }, "阻塞宝石 必须大于等于 0 小于10000"},
      {[](CtrlConfig& c) { c.Block = 10000; }, "阻塞宝石 必须大于等于 0 小于10000"},
      {[](CtrlConfig& c) { c.MaxRewardCount = 0; }, "最大奖励数量 必须大于 0"},
      {[](CtrlConfig& c) { c.MaxBoomCount = 0; }, "最大炸弹数量 必须大于 0"},
      {[](CtrlConfig& c) { c.Block = 501; }, "宝石 总和必须等于 10000"},
      {[](CtrlConfig& c) { c.WinRewards[2] = -1; }, "通关奖励3 必须大于等于 0"},
      {[](CtrlConfig& c) {
         c.WinRewards = {0, 0, 0, 0, 0};
       },
       "通关奖励总和必须大于 0"},
      // The first broken rule is the one named.
      {[](CtrlConfig& c) {
         c.Red = 0;
         c.MaxBoomCount = 0;
       },
       "红宝石 必须大于 0 小于10000"},
  };
  std::string info = "stale";
  // A passing check must also clear the text left by an earlier one.
  EXPECT_TRUE(Valid().Check(info));
  EXPECT_EQ(info, "");
  // Block may be 0 as long as its 500 goes elsewhere; here Purple takes it and the sum stays
  // 10000.
  CtrlConfig noBlock = Valid();
  noBlock.Block = 0;
  noBlock.Purple = 2000;
  EXPECT_TRUE(noBlock.Check(info));
  for (const auto& rule : rules) {
    CtrlConfig c = Valid();
    rule.breakIt(c);
    EXPECT_FALSE(c.Check(info)) << rule.info;
    EXPECT_EQ(info, rule.info);
  }
}

TEST(GemMazeGameConfigTest, DefaultsAndBothFormsOfTheGemKindKeys) {
  const GameConfig defaults;
  EXPECT_EQ(defaults.Boom5X5, 15);
  EXPECT_EQ(defaults.Boom6X6, 30);
  EXPECT_EQ(defaults.BoomWin, 45);
  EXPECT_EQ(defaults.RewardMinLink, 4);
  EXPECT_EQ(defaults.RewardMaxLink, 15);
  EXPECT_TRUE(defaults.Reward.empty());
  EXPECT_EQ(defaults.WinRewards.size(), 5u);
  EXPECT_TRUE(defaults.Bets.empty());

  const auto parsed = GameConfig::FromJson(
      *WebParseJson(R"({"Boom5X5":10,"BoomWin":40,"Reward":{"Green":{"4":100,"15":900},"6":{"5":2500}},)"
                    R"("WinRewards":[{"ItemType":1,"Param":500}],"Bets":[100,1000],"Unknown":1})"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Boom5X5, 10);
  EXPECT_EQ(parsed->Boom6X6, 30);
  EXPECT_EQ(parsed->BoomWin, 40);
  EXPECT_EQ(parsed->Multiple(EnGridObject::Green, 4), 100);
  EXPECT_EQ(parsed->Multiple(EnGridObject::Green, 15), 900);
  EXPECT_EQ(parsed->Multiple(EnGridObject::Purple, 5), 2500);
  // A link length without its own entry has no multiple, even between two that have one (4 and
  // 15).
  EXPECT_EQ(parsed->Multiple(EnGridObject::Green, 5), std::nullopt);
  EXPECT_EQ(parsed->Multiple(EnGridObject::Red, 4), std::nullopt);
  EXPECT_EQ(parsed->WinRewards, (std::vector<WinReward>{{1, 500}}));
  EXPECT_EQ(parsed->Bets, (std::vector<std::int64_t>{100, 1000}));

  // Each text is well-formed JSON, so the parse result can be dereferenced and the refusal comes
  // from FromJson.
  for (const char* bad :
       {R"({"Reward":{"Grey":{"4":1}}})", R"({"Reward":{"2":{"four":1}}})", R"({"Reward":{"2":{"4":"x"}}})",
        R"({"Reward":[1]})", R"({"BoomWin":"45"})", "[]"}) {
    EXPECT_FALSE(GameConfig::FromJson(*WebParseJson(bad))) << bad;
  }
}
