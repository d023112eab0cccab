/*
 * Tests that asset bundles open from bytes in memory, find assets by name and type, and refuse
 * damaged data. The bytes come from the qxpack tool run on a temporary folder, from a zip built in
 * memory when a test needs a chosen entry order or the place of an entry's data, or from the
 * build's own sample. They go through AssetBundle, and the assets that come out are compared with
 * what was put in. Asynchronous loads move on only when a test runs frames. The layout factory is
 * static state, so the test that sets it also clears it.
 */
#include <nlohmann/json.hpp>

#include "TempFolderTest.h"
#include "ZipBuilder.h"
#include "engine/AssetBundle.h"
#include "engine/LayoutTemplate.h"

namespace fs = std::filesystem;
using namespace engine;
using engine::testing::BuildStoredZip;
using engine::testing::TempFolderTest;

namespace {

class BundleTest : public TempFolderTest {
 protected:
  // Packs a folder of the given files with the qxpack tool; the bundle's bytes.
  std::vector<std::uint8_t> Pack(const std::vector<std::pair<std::string, std::string>>& files) {
    // Cleared first, so a second Pack in one test holds only its own files.
    const fs::path src = mRoot / "src";
    fs::remove_all(src);
    fs::create_directories(src);
    for (auto& [name, content] : files) WriteFile(src / name, content);
    const fs::path out = mRoot / "out" / "bundle.qx";
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one. After a failed run the code still goes on to read the output.
    EXPECT_EQ(Run({std::string(FISH_BINARY_DIR) + "/qxpack", src.string(), out.string()}), 0);
    auto bytes = ReadFile(out);
    return {bytes.begin(), bytes.end()};
  }
  static std::string Text(const std::shared_ptr<Asset>& a) {
    auto t = std::dynamic_pointer_cast<TextAsset>(a);
    return t ? std::string(t->GetText()) : "<none>";
  }
};

TEST_F(BundleTest, QxpackBundleListsAndLoadsItsAssetsInPathOrder) {
  // Written out of order on purpose for the listing check: the expected order is by byte value, so
  // "Wnd.prefab" comes before "a/z.bytes". The literal after the byte-order mark is split because
  // the letters of "bee" are hex digits and would run on into the \xBF escape. The explicit length
  // 3 keeps the leading zero byte.
  auto bytes = Pack({{"hotfix/login.lua.txt", "print('login')"},
                     {"b.txt",
                      "\xEF\xBB\xBF"
                      "bee"},
                     {"Wnd.prefab", R"({"name":"Wnd"})"},
                     {"a/z.bytes", std::string("\0\1\2", 3)},
                     {"img.png", engine::testing::PngHeader(64, 32)},
                     {"snd.wav", engine::testing::Wav(8000)},
                     {"music.ogg", engine::testing::OggVorbis(88200)},
                     {"font.ttf", "font bytes"}});
  auto bundle = AssetBundle::LoadFromMemory(bytes);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Wnd.prefab", "a/z.bytes", "b.txt", "font.ttf", "hotfix/login.lua.txt",
                                      "img.png", "music.ogg", "snd.wav"}));

  auto all = bundle->LoadAllAssets();
  std::vector<std::string> names;
  for (auto& a : all) names.push_back(a->GetName());
  // An asset's name drops the folder and the last extension only: "hotfix/login.lua.txt" becomes
  // "login.lua".
  EXPECT_EQ(names, (std::vector<std::string>{"Wnd", "z", "b", "font", "login.lua", "img", "music", "snd"}));

  EXPECT_EQ(Text(bundle->LoadAsset("b")), "bee");  // byte-order mark left out of the text
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("z")->GetBytes(), (std::vector<std::uint8_t>{0, 1, 2}));
  auto img = bundle->LoadAsset<Texture>("img");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->GetWidth(), 64);
  EXPECT_EQ(img->GetHeight(), 32);
  // The lengths follow from the counts given to the builders: 8000 at 16000 a second is 0.5, and
  // 88200 at 44100 a second is 2.0.
  EXPECT_DOUBLE_EQ(bundle->LoadAsset<AudioClip>("snd")->GetLength(), 0.5);
  EXPECT_DOUBLE_EQ(bundle->LoadAsset<AudioClip>("music")->GetLength(), 2.0);
  EXPECT_EQ(bundle->LoadAsset<Font>("font")->GetBytes().size(), 10u);
  EXPECT_EQ(bundle->LoadAsset<LayoutTemplate>("Wnd")->GetJson(), R"({"name":"Wnd"})");
  // The same entry gives the same asset while it is alive.
  EXPECT_EQ(bundle->LoadAsset("img"), bundle->LoadAsset("img.png"));
}

// No files is a valid bundle, not a failure: it opens and lists nothing. Zero bytes of input, by
// contrast, do not open at all.
TEST_F(BundleTest, AnEmptyFolderPacksIntoAnEmptyBundle) {
  auto bundle = AssetBundle::LoadFromMemory(Pack({}));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  EXPECT_TRUE(bundle->LoadAllAssets().empty());
  EXPECT_FALSE(bundle->LoadAsset("anything"));
}

TEST_F(BundleTest, NamesMatchPathThenFileNameThenNameWithoutLastExtension) {
  // Archive order is kept as stored, not sorted.
  auto bundle = AssetBundle::LoadFromMemory(BuildStoredZip({{"z/login.lua.txt", "z login"},
                                                            {"hotfix/login.lua.txt", "hotfix login"},
                                                            {"login.lua", "plain login.lua"},
                                                            {"dir/", ""},
                                                            {"Table.bytes", "table"}}));
  ASSERT_TRUE(bundle);
  // The folder entry "dir/" is not listed as an asset.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"z/login.lua.txt", "hotfix/login.lua.txt",
                                                                  "login.lua", "Table.bytes"}));
  struct Case {
    std::string name;
    std::string expected;
  };
  // "login" finds the third entry because "login.lua" without its last extension is "login", while
  // "z/login.lua.txt" only shortens to "login.lua". A name with a folder has to be the whole path,
  // so "z/login.lua" finds nothing, and neither does a mere part of a name such as "lua".
  const std::vector<Case> cases = {
      {"hotfix/login.lua.txt", "hotfix login"},  // whole path
      {"login.lua.txt", "z login"},              // file name: first in archive order
      {"login.lua", "plain login.lua"},          // a file name wins over a name without extension
      {"login", "plain login.lua"},              // name without the last extension
      {"Table", "table"},
      {"table", "table"},  // letter case is a last resort
      {"Table.bytes", "table"},
      {"lua", "<none>"},
      {"z/login.lua", "<none>"},
      {"", "<none>"},
      {"dir/", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(bundle->LoadAsset(c.name)), c.expected) << c.name;
  EXPECT_TRUE(bundle->Contains("login"));
  EXPECT_FALSE(bundle->Contains("missing"));
}

TEST_F(BundleTest, ATypeNarrowsTheLoad) {
  auto bundle = AssetBundle::LoadFromMemory(BuildStoredZip({{"Bg.png", engine::testing::PngHeader(2, 3)},
                                                            {"Fake.png", "not a png"},
                                                            {"clip.json", R"({"length": 1.25})"},
                                                            {"Wnd.json", R"({"name":"Wnd"})"},
                                                            {"Bad.prefab", "{broken"},
                                                            {"data.txt", "text"}}));
  ASSERT_TRUE(bundle);
  struct Case {
    std::string name;
    AssetType type;
    bool loads;
  };
  // The content must fit the type for images and layouts: "Fake" has no PNG header and fails even
  // as Any, and the broken JSON of "Bad" fails at the load itself. A font gets no such check, so
  // plain text loads as one. "clip" loads both as audio, with its length taken from the JSON, and
  // as text.
  const std::vector<Case> cases = {
      {"Bg", AssetType::Texture, true},         {"Bg", AssetType::Any, true},
      {"Bg", AssetType::TextAsset, false},      {"Bg", AssetType::AudioClip, false},
      {"Fake", AssetType::Texture, false},      {"Fake", AssetType::Any, false},
      {"clip", AssetType::AudioClip, true},     {"clip", AssetType::TextAsset, true},
      {"Wnd", AssetType::LayoutTemplate, true}, {"Bad", AssetType::LayoutTemplate, false},
      {"data", AssetType::Texture, false},      {"data", AssetType::Font, true},
  };
  for (const auto& c : cases) {
    auto a = bundle->LoadAsset(c.name, c.type);
    EXPECT_EQ(a != nullptr, c.loads) << c.name << " as " << static_cast<int>(c.type);
    // Any is a request, not the type of a loaded asset, so there is nothing to compare it with.
    if (a && c.type != AssetType::Any) {
      EXPECT_EQ(a->GetType(), c.type) << c.name;
    }
  }
  EXPECT_DOUBLE_EQ(bundle->LoadAsset<AudioClip>("clip")->GetLength(), 1.25);
  EXPECT_EQ(bundle->LoadAllAssets(AssetType::Texture).size(), 1u);  // the fake one does not load
  EXPECT_EQ(bundle->LoadAllAssets(AssetType::TextAsset).size(), 3u);
}

TEST_F(BundleTest, TruncatedOrGarbageBundlesFailCleanly) {
  auto bytes = Pack({{"a.txt", "alpha"}, {"b.txt", std::string(2000, 'b')}});
  ASSERT_TRUE(AssetBundle::LoadFromMemory(bytes));
  // Tries each shorter prefix, from no bytes to one byte short. A cut bundle may be refused or may
  // open, but "b" must not load from it.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    auto cut = std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    auto bundle = AssetBundle::LoadFromMemory(cut);
    if (bundle) {
      EXPECT_FALSE(bundle->LoadAsset("b")) << "cut at " << n;  // never a wrong or partial asset
    }
  }
  // The last one is a zip end record of the right size, 4 signature bytes and 18 more, with each
  // count, size and offset at its maximum, so a reader that believes these fields would go far
  // outside the 22 bytes.
  const std::vector<std::vector<std::uint8_t>> garbage = {
      {},
      Bytes("PK"),
      Bytes("not a zip at all"),
      std::vector<std::uint8_t>(4096, 0xFF),
      Bytes(std::string("PK\5\6") + std::string(18, '\xFF'))};
  for (const auto& g : garbage) EXPECT_FALSE(AssetBundle::LoadFromMemory(g)) << g.size();
}

TEST_F(BundleTest, ACorruptEntryIsAFailedLoadOfThatEntryOnly) {
  std::vector<engine::testing::ZipEntryPlace> places;
  const std::vector<std::pair<std::string, std::string>> entries = {{"a.txt", "alpha"}, {"b.txt", "bravo"}};
  auto bytes = BuildStoredZip(entries, &places);
  // Entries are stored uncompressed, so offset 1 in the data is the "l" of "alpha", which turns
  // into "m".
  bytes[places[0].dataOffset + 1] ^= 0x01;  // "alpha" no longer matches its checksum
  auto bundle = AssetBundle::LoadFromMemory(bytes);
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset("a"));
  EXPECT_EQ(Text(bundle->LoadAsset("b")), "bravo");

  // Any single flipped byte: no crash, and whatever still loads is an original content.
  auto clean = BuildStoredZip(entries);
  // Flipping 0x20 changes the case of a letter, so damaged text would still look plausible. Names
  // can be hit as well, which is why the loop asks for whatever names the damaged bundle lists.
  for (std::size_t i = 0; i < clean.size(); ++i) {
    auto damaged = clean;
    damaged[i] ^= 0x20;
    auto b = AssetBundle::LoadFromMemory(damaged);
    if (!b) continue;
    for (const auto& name : b->GetAllAssetNames()) {
      std::string t = Text(b->LoadAsset(name));
      EXPECT_TRUE(t == "<none>" || t == "alpha" || t == "bravo") << "byte " << i << ": " << t;
    }
  }
}

TEST_F(BundleTest, AsyncLoadsCompleteOnALaterFrameAndAreAwaitable) {
  auto bytes = BuildStoredZip({{"hello.txt", "hello"}});
  auto request = AssetBundle::LoadFromMemoryAsync(bytes);
  // Even with the bytes already in memory, the request is not done in the frame that made it.
  EXPECT_FALSE(request.IsDone());
  Frames(1);
  ASSERT_TRUE(request.IsDone());
  ASSERT_TRUE(request.GetResult());

  auto& host = GameObject::Create("Host");
  std::vector<std::string> steps;
  // The coroutine reaches its captures through this lambda object, so the lambda and the captured
  // locals must outlive the task. The bytes come in as a by-value parameter, which lives in the
  // coroutine's own frame.
  auto task = [&](std::vector<std::uint8_t> data) -> Task {
    steps.push_back("start " + std::to_string(Time::frameCount()));
    std::shared_ptr<AssetBundle> bundle = co_await AssetBundle::LoadFromMemoryAsync(std::move(data));
    steps.push_back("bundle " + std::to_string(Time::frameCount()) + (bundle ? " ok" : " null"));
    std::shared_ptr<Asset> asset = co_await bundle->LoadAssetAsync("hello", AssetType::TextAsset);
    steps.push_back("asset " + std::to_string(Time::frameCount()) + " " + Text(asset));
    std::shared_ptr<AssetBundle> bad = co_await AssetBundle::LoadFromMemoryAsync(Bytes("garbage"));
    steps.push_back(std::string("garbage ") + (bad ? "ok" : "null"));
    bundle->Unload(false);
  };
  StartTask(host, task(bytes));
  // StartTask runs the body at once up to its first co_await. The frame count is 1 because one
  // frame has already run above.
  EXPECT_EQ(steps, std::vector<std::string>{"start 1"});
  // More frames than the three awaits need. Each load ends one frame after it is asked for: the
  // bundle in frame 2, the asset in frame 3.
  Frames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"start 1", "bundle 2 ok", "asset 3 hello", "garbage null"}));
}

TEST_F(BundleTest, UnloadKeepsOrDropsTheLoadedAssets) {
  auto bytes = BuildStoredZip({{"a.txt", "alpha"}, {"b.txt", "bravo"}});
  auto kept = AssetBundle::LoadFromMemory(bytes);
  auto a = kept->LoadAsset<TextAsset>("a");
  kept->Unload(false);
  EXPECT_TRUE(kept->IsUnloaded());
  EXPECT_TRUE(a->IsLoaded());
  EXPECT_EQ(a->GetText(), "alpha");
  EXPECT_FALSE(kept->LoadAsset("b"));  // closed: nothing more comes out
  // On a closed bundle the asynchronous load still returns a request that is pending in this
  // frame, just as on an open one.
  EXPECT_FALSE(kept->LoadAssetAsync("b").IsDone());
  Frames(1);

  auto dropped = AssetBundle::LoadFromMemory(bytes);
  auto b = dropped->LoadAsset<TextAsset>("b");
  dropped->Unload(true);
  // The pointer held here stays valid after Unload(true), but the asset behind it is emptied.
  EXPECT_FALSE(b->IsLoaded());
  EXPECT_EQ(b->GetText(), "");
}

TEST_F(BundleTest, LayoutTemplateIsBuiltOnFirstUseThroughTheFactory) {
  auto bundle = AssetBundle::LoadFromMemory(
      BuildStoredZip({{"LoginWnd.prefab", R"({"name":"LoginWnd"})"}, {"Broken.prefab", R"({"name":7})"}}));
  auto login = bundle->LoadAsset<LayoutTemplate>("LoginWnd");
  ASSERT_TRUE(login);
  // Without a factory the template is null and an error is set. That failure is not kept: the same
  // asset builds further down, once a factory is there.
  LayoutTemplate::SetFactory(nullptr);
  EXPECT_EQ(login->GetTemplate(), nullptr);
  EXPECT_FALSE(login->GetError().empty());

  int calls = 0;
  LayoutTemplate::SetFactory([&](std::string_view json, const std::string& name, std::string& error) {
    ++calls;
    auto doc = nlohmann::json::parse(json);
    // A factory reports failure by filling in the error and returning null. The name it gets is
    // the asset's name, "Broken", not the file's path.
    if (!doc["name"].is_string()) {
      error = name + ": name is not text";
      return std::unique_ptr<GameObject>();
    }
    return GameObject::CreateDetached(doc["name"].get<std::string>());
  });
  const GameObject* root = login->GetTemplate();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "LoginWnd");
  EXPECT_EQ(login->GetTemplate(), root);  // built once
  EXPECT_EQ(calls, 1);
  GameObject& copy = Instantiate(*root);
  EXPECT_EQ(copy.GetName(), "LoginWnd");

  // The load succeeds because the JSON is well formed; only building the template fails.
  auto broken = bundle->LoadAsset<LayoutTemplate>("Broken");
  EXPECT_EQ(broken->GetTemplate(), nullptr);
  EXPECT_EQ(broken->GetError(), "Broken: name is not text");
  // The factory holds a reference to the local counter, so it must not stay set after this test
  // returns.
  LayoutTemplate::SetFactory(nullptr);
}

TEST_F(BundleTest, AudioAndImageHeaders) {
  struct Case {
    std::string bytes;
    bool ok;
    double seconds;
  };
  // A WAV header takes 44 bytes, so the third case keeps 8000 of 16000 data bytes, half a second.
  // The cut to 30 bytes ends inside the header and fails. A JSON clip needs an object whose length
  // is a number and not negative: the text "3" and an array are both refused.
  const std::vector<Case> audio = {
      {engine::testing::Wav(16000), true, 1.0},
      {engine::testing::Wav(4000, true), true, 0.25},  // an odd-sized chunk before the samples is padded
      {engine::testing::Wav(16000).substr(0, 44 + 8000), true, 0.5},  // cut short: what is there counts
      {engine::testing::Wav(100).substr(0, 30), false, 0},
      {engine::testing::OggVorbis(22050), true, 0.5},
      {engine::testing::OggVorbis(22050).substr(0, 20), false, 0},
      {R"({"length": 3})", true, 3.0},
      {R"({"length": -1})", false, 0},
      {R"({"length": "3"})", false, 0},
      {R"([1,2])", false, 0},
      {"RIFF", false, 0},
      {"", false, 0},
  };
  for (std::size_t i = 0; i < audio.size(); ++i) {
    // Starts at a value no case expects, so a success that leaves the length unwritten fails the
    // comparison.
    double seconds = -1;
    EXPECT_EQ(ReadAudioLength(Bytes(audio[i].bytes), seconds), audio[i].ok) << i;
    if (audio[i].ok) {
      EXPECT_DOUBLE_EQ(seconds, audio[i].seconds) << i;
    }
  }
  int w = 0, h = 0;
  EXPECT_TRUE(ReadPngSize(Bytes(engine::testing::PngHeader(1024, 1)), w, h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 1);
  // A width of zero is refused, and so is 0x80000000, one more than a signed 32-bit int can hold.
  // The last header is cut to 23 bytes, one short of the 24 that reach the end of the height
  // field.
  EXPECT_FALSE(ReadPngSize(Bytes(engine::testing::PngHeader(0, 5)), w, h));
  EXPECT_FALSE(ReadPngSize(Bytes(engine::testing::PngHeader(0x80000000u, 5)), w, h));
  EXPECT_FALSE(ReadPngSize(Bytes(engine::testing::PngHeader(5, 5).substr(0, 23)), w, h));
}

TEST_F(BundleTest, TheBuildPacksTheSampleFolder) {
  // Reads a bundle made by the build, so the build step has to run before this test. The names and
  // text below must change together with the sample folder.
  auto bytes = ReadFile(std::string(FISH_BINARY_DIR) + "/resources/sample.qx");
  auto bundle = AssetBundle::LoadFromMemory({bytes.begin(), bytes.end()});
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"a.txt", "texts/hello.txt"}));
  EXPECT_EQ(Text(bundle->LoadAsset("hello")), "Hello from the sample bundle.\n");
}

}  // namespace
