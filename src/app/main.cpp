// fishclient: builds the engine and the start-up scene and runs frames.

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/ClientScript.h"
#include "platform/Base_GameSDKProvider.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Log.h"
#include "engine/MoviePlayer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/WebView.h"
#include "render/DesktopWindow.h"
#include "render/FrameRenderer.h"
#include "lobby/MainWndController.h"
#include "net/web/WebTraffic.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomBattleScene.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "shop/QX_WebView.h"
#include "tasks/TaskWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace {

struct Options {
  long frames = -1;  // run until asked to stop
  bool verbose = false;
  bool fast = false;        // no frame pacing
  bool dumpScreen = false;  // print the visible windows as text at the end
  std::string dataDir;      // persistent data folder; empty: the default one
  std::string script;       // steps to run; the client stops when they end
  long stepFrames = ClientScript::DEFAULT_STEP_FRAMES;
  double stepSeconds = ClientScript::DEFAULT_STEP_SECONDS;
  // Pictures: the last frame as PNG, the size of pictures and of the window, the folder the
  // script's relative shot names go to, and the desktop window.
  std::string screenshot;
  int width = render::DEFAULT_WIDTH;
  int height = render::DEFAULT_HEIGHT;
  std::string shotDir;
  bool window = false;
  bool noBrowser = false;  // web pages are printed, not opened in the system browser
};

// A web view that opens nothing: it prints the pages it is asked to load, and closes when its
// owner closes it (for unattended runs, where a system browser must not start).
class PrintedWebView : public engine::WebView {
 public:
  void Load(const std::string& url) override {
    std::printf("fishclient: frame %lld, web view page %s\n", static_cast<long long>(engine::Time::frameCount()),
                url.c_str());
  }
  void Show(double) override {}
  void SetFrame(const engine::WebViewFrame&) override {}
  void CleanCache() override {}
};
class PrintedWebViewHost : public engine::WebViewHost {
 public:
  std::unique_ptr<engine::WebView> Create(const engine::WebViewSettings&) override {
    return std::make_unique<PrintedWebView>();
  }
};

// Draws the frame and writes it as PNG; relative names go below the shot folder.
bool WriteShot(const Options& o, const std::string& file, bool belowShotDir, std::string& error) {
  std::string path = file;
  if (belowShotDir && !o.shotDir.empty() && !file.empty() && file[0] != '/') path = o.shotDir + "/" + file;
  const render::Picture picture = render::DrawFrame(o.width, o.height);
  if (!picture.WritePng(path, error)) return false;
  std::printf("fishclient: frame %lld, picture %s\n", static_cast<long long>(engine::Time::frameCount()),
              path.c_str());
  return true;
}

// Notes the lobby's show call, for the script and the printed road.
class ShownLobby : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    if (!mShown)
      std::printf("fishclient: frame %lld, the lobby opens\n",
                  static_cast<long long>(engine::Time::frameCount()));
    mShown = true;
    MainWndController::ShowWnd(std::move(callback));
  }
  bool mShown = false;
};

const char* RoomStatusName(RoomPlayPhase::PlayStatus s) {
  using S = RoomPlayPhase::PlayStatus;
  switch (s) {
    case S::NONE_ROOM:
      return "None";
    case S::WAIT_ROOM:
      return "Wait";
    case S::SYNC_ROOM:
      return "Sync";
    case S::PLAY_ROOM:
      return "Play";
    case S::RECONNECT_ROOM:
      return "Reconnect";
  }
  return "?";
}

// Prints the table's shots and catches as the room server reports them, for the printed road.
class ShownTable : public RoomPlayPhase {
 public:
  // A table left: a catch or a shot at it no longer tells what the next table's HUD shows.
  static void TableLeft() {
    sLastCatchTime = -1;
    sLastShotTime = -1;
  }
  void S_Fire(const CMD_S_Fire& cmd) override {
    ++sShots;
    if (cmd.wChair == mMyChairID) {
      sOwnCoins = cmd.lCurFishCoin;
      sLastShotTime = engine::Time::time();
    }
    std::printf("fishclient: frame %lld, shot %u of chair %u at level %d, its coins after it %lld\n",
                Frame(), cmd.dwBulletObjID, cmd.wChair, cmd.iCannonLevel, static_cast<long long>(cmd.lCurFishCoin));
    RoomPlayPhase::S_Fire(cmd);
  }
  void S_Catch(const CMD_S_Catch& cmd) override {
    ++sCatches;
    std::printf("fishclient: frame %lld, chair %u caught fish %u (kind %d) for %lld coins, its coins %lld\n",
                Frame(), cmd.wChair, cmd.stCatch.dwFishObjID, cmd.stCatch.iFishID,
                static_cast<long long>(cmd.stCatch.lReceiveCoin), static_cast<long long>(cmd.lCurFishCoin));
    if (cmd.wChair == mMyChairID) OwnCatch(cmd.lCurFishCoin);
    RoomPlayPhase::S_Catch(cmd);
  }
  void S_Bomb(const CMD_S_Bomb& cmd) override {
    ++sCatches;
    std::printf("fishclient: frame %lld, chair %u caught bomb fish %u and %zu more, its coins %lld\n", Frame(),
                cmd.wChair, cmd.stCatch.dwFishObjID, cmd.stAnotherCatch.size(),
                static_cast<long long>(cmd.lCurFishCoin));
    if (cmd.wChair == mMyChairID) OwnCatch(cmd.lCurFishCoin);
    RoomPlayPhase::S_Bomb(cmd);
  }
  // The last own catch or shot echo for the walk's coin check: when the server last reported
  // the own coins, and that count. A shot's echo carries the server's count as well, and the
  // check waits from the later of the two, so that a shot still on its way when the firing
  // stops (its cost already off the HUD) is echoed before the HUD is compared.
  static std::optional<ClientScript::World::CatchCoins> LastCatch() {
    const double last = std::max(sLastCatchTime, sLastShotTime);
    if (last >= 0) return ClientScript::World::CatchCoins{last, sOwnCoins};
    return std::nullopt;
  }
  // Kept outside the instance, which the registry may replace.
  static inline int sShots = 0;
  static inline int sCatches = 0;
  static inline double sLastCatchTime = -1;
  static inline double sLastShotTime = -1;
  static inline std::int64_t sOwnCoins = 0;

 private:
  static long long Frame() { return static_cast<long long>(engine::Time::frameCount()); }
  static void OwnCatch(std::int64_t coins) {
    sLastCatchTime = engine::Time::time();
    sOwnCoins = coins;
  }
};

// The own seat's coin label on the HUD (the own panel's gold or pearl label that shows) and
// the item it counts (coins, or the pearl ground's pearls); an empty text when none shows.
std::pair<std::string, int> OwnCoinLabelAndItem() {
  const std::uint16_t me = RoomPlayPhase::Instance().mMyChairID;
  const std::string panel =
      "GroundBaseWnd/Player" + std::to_string(ZR_BulletManager::ChairToIndex(me, me) + 1) + "Info/";
  // The pearl ground shows the seat's coins as pearls.
  for (const char* type : {"Type1", "Type2"}) {
    for (const auto& [coins, item] : {std::pair{"/Gold/Label", 1}, std::pair{"/Pearl/Label", 6}}) {
      engine::GameObject* go = widgets::FindUIObject(panel + type + coins);
      if (!go || !go->GetActiveInHierarchy()) continue;
      if (const widgets::UILabel* label = go->GetComponent<widgets::UILabel>()) return {label->GetText(), item};
    }
  }
  return {};
}

std::string OwnCoinLabel() { return OwnCoinLabelAndItem().first; }

// The resident memory of this process in kB, from /proc; -1 when it cannot be read.
long ResidentKB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

// Every item's count as JSON members, closing the items object and the record.
void AppendItemCounts(const PlayerData& player, std::string& text) {
  bool first = true;
  for (const auto& [type, item] : player.mRoleItemPackage.drDatas) {
    text += (first ? "\"" : ", \"") + std::to_string(type) + "\": " + std::to_string(item.lItemCount);
    first = false;
  }
  text += "}}\n";
}

// Writes (mode "w") or appends (mode "a") the text; false with the error when the file fails.
bool WriteText(const std::string& file, const char* mode, const std::string& text, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), mode);
  const bool ok = f && std::fputs(text.c_str(), f) >= 0;
  if (!f || std::fclose(f) != 0 || !ok) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

// The player's record as the client holds it: ids, and the count of every item.
bool WriteState(const std::string& file, std::string& error) {
  const std::shared_ptr<PlayerData> player = PlayerDataGLOBAL::mPlayerData;
  if (!player) {
    error = "there is no player record";
    return false;
  }
  std::string text = "{\"userID\": " + std::to_string(player->mUserID) +
                     ", \"gameID\": " + std::to_string(player->mRoleBaseData.iGameID) + ", \"items\": {";
  AppendItemCounts(*player, text);
  if (!WriteText(file, "w", text, error)) return false;
  std::printf("fishclient: state written to %s: %s", file.c_str(), text.c_str());
  return true;
}

// The text of a label that shows; nullopt when none does.
std::optional<std::string> ShownLabel(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  if (!go || !go->GetActiveInHierarchy()) return std::nullopt;
  const widgets::UILabel* label = go->GetComponent<widgets::UILabel>();
  if (!label) return std::nullopt;
  return label->GetText();
}

// A JSON object of counts by action id.
std::string ActionCounts(const std::map<std::int32_t, int>& counts, const std::map<std::int32_t, int>* since) {
  std::string text = "{";
  for (const auto& [action, n] : counts) {
    int d = n;
    if (since)
      if (auto it = since->find(action); it != since->end()) d -= it->second;
    if (d <= 0) continue;
    text += (text.size() > 1 ? ", \"" : "\"") + std::to_string(action) + "\": " + std::to_string(d);
  }
  return text + "}";
}

// The client's own view of the player, added to the file as one JSON line before any sync
// replaces it: the items as the client holds them, the labels that show them (the HUD's own
// coin label at a table, the lobby's gold and diamond labels), the web requests still on
// their way and those left unanswered since the last view, whether the record was replaced
// since then, and the moment (milliseconds of the system clock, which the test server's
// booking log also keeps), by which the server's account is read at the same point.
bool WriteView(const std::string& file, int line, std::string& error) {
  static int sViews = 0;
  static std::weak_ptr<PlayerData> sLastRecord;
  static std::map<std::int32_t, int> sUnansweredBefore;
  const std::shared_ptr<PlayerData> player = PlayerDataGLOBAL::mPlayerData;
  if (!player) {
    error = "there is no player record";
    return false;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  const auto quoted = [](const std::optional<std::string>& s) {
    if (!s) return std::string("null");
    std::string out = "\"";
    for (char c : *s) {
      if (c == '"' || c == '\\') out += '\\';
      if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
  };
  const bool atTable = RoomPlayPhase::Instance().Status() != RoomPlayPhase::PlayStatus::NONE_ROOM;
  std::optional<std::string> hud;
  int hudItem = 1;
  if (atTable) {
    const auto [label, item] = OwnCoinLabelAndItem();
    if (!label.empty()) hud = label;
    hudItem = item;
  }
  std::string text = "{\"view\": " + std::to_string(++sViews) + ", \"line\": " + std::to_string(line) +
                     ", \"ms\": " + std::to_string(ms) + ", \"userID\": " + std::to_string(player->mUserID) +
                     ", \"replaced\": " + (sLastRecord.lock() != player ? "true" : "false") +
                     ", \"atTable\": " + (atTable ? "true" : "false") + ", \"hudCoins\": " + quoted(hud) +
                     ", \"hudItem\": " + std::to_string(hudItem) +
                     ", \"lobbyCoins\": " + quoted(atTable ? std::nullopt : ShownLabel("MainWnd/TopLeft/AniMove/MoveObj/Gold/Value")) +
                     ", \"lobbyDiamonds\": " +
                     quoted(atTable ? std::nullopt : ShownLabel("MainWnd/TopLeft/AniMove/MoveObj/Diamond/Value")) +
                     ", \"waiting\": " + ActionCounts(WebTraffic::Waiting(), nullptr) +
                     ", \"unanswered\": " + ActionCounts(WebTraffic::Unanswered(), &sUnansweredBefore) +
                     ", \"items\": {";
  AppendItemCounts(*player, text);
  if (!WriteText(file, "a", text, error)) return false;
  sLastRecord = player;
  sUnansweredBefore = WebTraffic::Unanswered();
  std::printf("fishclient: view written to %s: %s", file.c_str(), text.c_str());
  return true;
}

void PrintHelp() {
  std::puts(
      "usage: fishclient [options]\n"
      "  --frames N     stop after N frames\n"
      "  --fast         run frames back to back instead of at the target frame rate\n"
      "  --data-dir DIR keep the persistent data (resources, preferences) in DIR\n"
      "  --verbose      write the log to standard error\n"
      "  --dump-screen  print the visible windows as text after the last frame\n"
      "  --screenshot FILE  draw the last frame and write it as PNG to FILE\n"
      "  --size WxH     the size of pictures and of the window (default 1280x720)\n"
      "  --shot-dir DIR the folder the script's relative shot names are written to\n"
      "  --no-browser   print the web pages the client opens (payment pages) instead of\n"
      "                 opening them in the system browser\n"
      "  --window       show the frames in a desktop window: the mouse is the finger, the\n"
      "                 keyboard types into the selected input, closing it quits; without a\n"
      "                 display the client says so and ends with status 1\n"
      "  --script FILE  run the steps of FILE between frames and stop when they end; a step\n"
      "                 that fails prints the screen and ends the client with status 1.\n"
      "                 One step a line (\"#\" starts a comment):\n"
      "                   wait N            run N frames\n"
      "                   status NAME       wait for the game status NAME (Login, Playing...)\n"
      "                   find PATH | PATH  wait until one of the objects shows\n"
      "                   click PATH        wait until a click at the object lands\n"
      "                   click-if PATH     click the object if it shows now\n"
      "                   press PATH        wait until a press at the object reaches it\n"
      "                   gone PATH         wait until the object no longer shows\n"
      "                   type PATH TEXT    set the text input's value\n"
      "                   expect TEXT       wait until the screen's text contains TEXT\n"
      "                   lobby             wait until the lobby opens\n"
      "                   dump              print the screen as text\n"
      "                   ground N          enter ground N; wait until playing at its table\n"
      "                   room NAME         wait for the room status NAME (None, Wait, Sync,\n"
      "                                     Play, Reconnect)\n"
      "                   hold PATH N       press the object and keep it down N frames\n"
      "                   leave             leave the table as the player does\n"
      "                   catch-coins S     S s after the last own catch or shot echo, the HUD's own coin\n"
      "                                     label shows the server's count after it\n"
      "                   shot FILE         draw the frame and write it as PNG to FILE\n"
      "                   loop S ... end    repeat the steps between until S seconds passed\n"
      "                   dismiss PATH | PATH  from now on click these whenever they show\n"
      "                   memory            print the resident memory in kB\n"
      "                   sync              fetch the player's record from the server\n"
      "                   state FILE        write the player's items as JSON to FILE\n"
      "                   view FILE         add the client's own view of the player (items,\n"
      "                                     labels, requests on their way) to FILE\n"
      "                 PATH is \"WindowName/Child/...\"; a waiting step gives up once it\n"
      "                 has passed both the --step-frames and the --step-seconds bound\n"
      "  --step-frames N  frames a waiting script step may take (default 3600)\n"
      "  --step-seconds S real seconds a waiting script step may take (default 60)\n"
      "  --help         show this text");
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n < 0) {
        std::fprintf(stderr, "fishclient: --frames takes a whole number\n");
        return false;
      }
      o.frames = n;
    } else if (a == "--data-dir" && i + 1 < argc) {
      o.dataDir = argv[++i];
      if (o.dataDir.empty()) {
        std::fprintf(stderr, "fishclient: --data-dir takes a folder\n");
        return false;
      }
    } else if (a == "--script" && i + 1 < argc) {
      o.script = argv[++i];
    } else if (a == "--step-frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n <= 0) {
        std::fprintf(stderr, "fishclient: --step-frames takes a positive whole number\n");
        return false;
      }
      o.stepFrames = n;
    } else if (a == "--step-seconds" && i + 1 < argc) {
      char* end = nullptr;
      double seconds = std::strtod(argv[++i], &end);
      if (!end || *end || !(seconds > 0) || !std::isfinite(seconds)) {
        std::fprintf(stderr, "fishclient: --step-seconds takes a positive number\n");
        return false;
      }
      o.stepSeconds = seconds;
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
      if (o.screenshot.empty()) {
        std::fprintf(stderr, "fishclient: --screenshot takes a file name\n");
        return false;
      }
    } else if (a == "--size" && i + 1 < argc) {
      const std::string size = argv[++i];
      char* end = nullptr;
      const long w = std::strtol(size.c_str(), &end, 10);
      long h = 0;
      if (end && (*end == 'x' || *end == 'X')) h = std::strtol(end + 1, &end, 10);
      if (!end || *end || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "fishclient: --size takes WIDTHxHEIGHT, each 1 to 8192\n");
        return false;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--shot-dir" && i + 1 < argc) {
      o.shotDir = argv[++i];
    } else if (a == "--no-browser") {
      o.noBrowser = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--dump-screen") {
      o.dumpScreen = true;
    } else if (a == "--fast") {
      o.fast = true;
    } else {
      std::fprintf(stderr, "fishclient: unknown option %s (see --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

// The start-up scene: the entry object and the three scene objects it drives.
const char* GameStatusName(EGameStatus s) {
  switch (s) {
    case EGameStatus::None:
      return "None";
    case EGameStatus::SplashCompany:
      return "SplashCompany";
    case EGameStatus::InitSDK:
      return "InitSDK";
    case EGameStatus::CheckVersion:
      return "CheckVersion";
    case EGameStatus::Login:
      return "Login";
    case EGameStatus::Playing:
      return "Playing";
    case EGameStatus::ReConnect:
      return "ReConnect";
    case EGameStatus::Waiting:
      return "Waiting";
  }
  return "?";
}

// The start-up update's states worth a line (Waiting only means a task is running).
const char* UpdateStatusName(ZR_VersionManager::UpdateStatus s) {
  using S = ZR_VersionManager::UpdateStatus;
  switch (s) {
    case S::CheckVersion:
      return "CheckVersion (package-control file)";
    case S::AskUpdateVersion:
      return "AskUpdateVersion";
    case S::SystemInMaintenance:
      return "SystemInMaintenance";
    case S::CheckResource:
      return "CheckResource (resource list)";
    case S::AskUpdateResource:
      return "AskUpdateResource";
    case S::DownloadResource:
      return "DownloadResource";
    case S::LoadHotfix:
      return "LoadHotfix";
    case S::LoadTable:
      return "LoadTable";
    case S::Finish:
      return "Finish";
    case S::Error:
      return "Error";
    case S::None:
    case S::Waiting:
      break;
  }
  return nullptr;
}

void BuildStartScene() {
  // The marquee layer of the broadcasts; the broadcast manager finds it by name.
  if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
    if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
  engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
  engine::GameObject& webView = engine::GameObject::Create("QX_WebView");
  QX_WebView& web = webView.AddComponent<QX_WebView>();
  engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
  // The platform's messages are addressed to the entry object by this name.
  engine::GameObject& entry = engine::GameObject::Create(Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME);
  SceneMain& main = entry.AddComponent<SceneMain>();
  main.mOpenMovieObj = &movie;
  main.mWebView = &web;
  main.mJX_GoogleAdMob = &ad;
  main.mMoviePlayer = [](const std::string& file, engine::Color background, bool showControls) {
    engine::MoviePlayer::PlayFullScreenMovie(
        file, background, showControls ? engine::MovieControlMode::Full : engine::MovieControlMode::Hidden);
  };
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) return 2;
  std::optional<ClientScript> script;
  if (!opt.script.empty()) {
    std::string error;
    script = ClientScript::Load(opt.script, error);
    if (!script) {
      std::fprintf(stderr, "fishclient: %s\n", error.c_str());
      return 2;
    }
  }
  // One line at a time, so that the walk interleaves with the servers' lines in a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  engine::SetLogVerbose(opt.verbose);
  widgets::InstallToolkit();
  // The company splash shipped with the client.
  engine::MoviePlayer::RegisterMovie("openvideo.mp4", 2.0);
  if (!opt.dataDir.empty()) engine::Files::SetDataDir(opt.dataDir);
  engine::SceneManager::RegisterScene("Start", BuildStartScene);
  // The login phase passes through this scene so that nothing of the last one remains.
  engine::SceneManager::RegisterScene("Empty", [] {});
  RoomBattleScene::Register();
  RoomPlayPhase::Install<ShownTable>();
  // Installed after the first frame: the entry object's start sets up the message bus, and a
  // controller registered before it would never get its window's button messages.
  ShownLobby* lobby = nullptr;
  if (script) {
    script->SetStepFrames(opt.stepFrames);
    script->SetStepSeconds(opt.stepSeconds);
    script->SetRealClock([] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
    script->SetWorld({[] {
                        SceneMain* entry = SceneMain::Instance();
                        return std::string(entry ? GameStatusName(entry->GameStatus()) : "None");
                      },
                      [&lobby] { return lobby && lobby->mShown; },
                      [](const std::string& line) { std::printf("fishclient: %s\n", line.c_str()); },
                      [] { return std::string(RoomStatusName(RoomPlayPhase::Instance().Status())); },
                      [](int groundID) {
                        // The go-to-ground entry the lobby's ground choices use: only from the
                        // lobby, with no table.
                        SceneMain* entry = SceneMain::Instance();
                        RoomPlayPhase& phase = RoomPlayPhase::Instance();
                        if (!entry || entry->GameStatus() != EGameStatus::Playing ||
                            phase.Status() != RoomPlayPhase::PlayStatus::NONE_ROOM)
                          return false;
                        TaskWndController::Instance().GotoGround(groundID, nullptr);
                        return true;
                      },
                      [] {
                        RoomPlayPhase& phase = RoomPlayPhase::Instance();
                        if (phase.Status() != RoomPlayPhase::PlayStatus::PLAY_ROOM || phase.mLeaveUnderWay)
                          return false;
                        std::size_t fish = 0;
                        for (const ZR_Fish* f : ZR_FishManager::Instance().FishList()) fish += f && !f->IsDead();
                        std::printf("fishclient: frame %lld, leaving the table with %zu live fish\n",
                                    static_cast<long long>(engine::Time::frameCount()), fish);
                        phase.ExitRoom();
                        return true;
                      },
                      [] { return ShownTable::LastCatch(); }, [] { return OwnCoinLabel(); },
                      [&opt](const std::string& file, std::string& error) { return WriteShot(opt, file, true, error); },
                      ResidentKB, WriteState,
                      [](std::function<void(bool)> done) {
                        PlayerDataGLOBAL::SyncPlayerData([done](const GLOBAL::Params& p) {
                          const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
                          done(ok && *ok);
                        });
                      },
                      WriteView});
  }
  std::unique_ptr<render::DesktopWindow> window;
  if (opt.window) {
    std::string error;
    window = render::DesktopWindow::Open(opt.width, opt.height, "fishclient", error);
    if (!window) {
      std::fprintf(stderr, "fishclient: --window: %s\n", error.c_str());
      return 1;
    }
  }
  if (opt.noBrowser) engine::WebViewHost::Install(std::make_unique<PrintedWebViewHost>());
  engine::SceneManager::LoadScene("Start");

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frame = 0;
  int shownStatus = -1;
  int shownRoom = static_cast<int>(RoomPlayPhase::PlayStatus::NONE_ROOM);
  const char* shownUpdate = nullptr;
  while (!engine::Application::quitRequested && (opt.frames < 0 || frame < opt.frames)) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // The window's mouse and keys reach the toolkit before the frame that reads them.
    if (window && !window->HandleEvents()) break;
    engine::Engine::Tick(opt.fast ? 1.0 / 60 : dt);
    ++frame;
    if (window) window->Present();
    if (!lobby) lobby = &MainWndController::Install<ShownLobby>();
    if (SceneMain* entry = SceneMain::Instance()) {
      int status = static_cast<int>(entry->GameStatus());
      if (status != shownStatus) {
        shownStatus = status;
        std::printf("fishclient: frame %ld, game status %s\n", frame, GameStatusName(entry->GameStatus()));
      }
      if (entry->GameStatus() == EGameStatus::CheckVersion) {
        const char* update = UpdateStatusName(ZR_VersionManager::Instance().mStatus);
        if (update && update != shownUpdate) {
          shownUpdate = update;
          std::printf("fishclient: frame %ld, update %s\n", frame, update);
        }
      }
    }
    if (const RoomPlayPhase::PlayStatus room = RoomPlayPhase::Instance().Status();
        static_cast<int>(room) != shownRoom) {
      shownRoom = static_cast<int>(room);
      std::printf("fishclient: frame %ld, room status %s\n", frame, RoomStatusName(room));
      if (room == RoomPlayPhase::PlayStatus::NONE_ROOM) ShownTable::TableLeft();
    }
    if (script && !script->Advance()) break;
    if (!opt.fast) {
      int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
      auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  int status = 0;
  if (script && script->Failed()) {
    std::printf("fishclient: %s\n", script->Error().c_str());
    status = 1;
  } else if (script && opt.frames >= 0 && frame >= opt.frames && !script->Done()) {
    std::printf("fishclient: the script did not end within %ld frames\n", opt.frames);
    status = 1;
  }
  if (opt.dumpScreen || status != 0) {
    const std::string screen = widgets::DumpTree();
    if (screen.empty()) {
      std::printf("fishclient: no window is visible\n");
    } else {
      std::printf("fishclient: the screen after frame %ld:\n%s", frame, screen.c_str());
      if (screen.back() != '\n') std::printf("\n");
    }
  }
  if (!opt.screenshot.empty()) {
    std::string error;
    if (!WriteShot(opt, opt.screenshot, false, error)) {
      std::fprintf(stderr, "fishclient: %s\n", error.c_str());
      status = status != 0 ? status : 1;
    }
  }
  window.reset();
  if (ShownTable::sShots > 0 || ShownTable::sCatches > 0)
    std::printf("fishclient: the table reported %d shots and %d catches\n", ShownTable::sShots,
                ShownTable::sCatches);
  engine::Engine::SendApplicationQuit();
  engine::PlayerPrefs::Save();  // preferences changed since the last save are kept on quit
  std::printf("fishclient: ran %ld frames, %.2f s of game time\n", frame, engine::Time::time());
  // Tear the world and the singletons down while everything they point at still exists.
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  return status;
}
