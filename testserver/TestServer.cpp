/*
 * Runs a web, a hall and a room server on one io_context, each behind a fault proxy when faults
 * are asked for, and answers HTTP requests by path. Start builds the servers as locals and moves
 * them into the members once nothing can fail; Run or RunInBackground then drives the io_context,
 * and Stop posts the shutdown onto it. Handle picks between the package-control record, the hosted
 * tree, a few fixed pages and the WebApi. The notice address and invite type share one mutex and
 * the hold and drop controls another, so a test can change them while requests are served.
 */
#include "testserver/TestServer.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "update/ResourceList.h"
#include "engine/TextEncoding.h"
#include "testserver/TableRules.h"
#include "testserver/WebApi.h"

// The tables and rules the servers play by are set up in TestServerRules.cpp.

namespace testserver {

namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Copies by range, so zero bytes in a resource or in a UTF-16 document stay in the body.
std::string AsString(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TestServer::TestServer() = default;

TestServer::~TestServer() {
  Stop();
  // Stop only posts the shutdown, so this join is what waits until the serving thread has carried
  // it out; after it the members can be taken down from this thread.
  if (mThread.joinable()) mThread.join();
  // The HTTP server goes while the io_context is idle; its pending work is dropped with it.
  mHttp.reset();
  // The hall goes before the room because its answer callback points at the room. mIo is declared
  // first and so destroyed last, after what was built on it.
  mHall.reset();
  mRoom.reset();
  mProxies.clear();
}

bool TestServer::Start(const Options& options, std::string& error) {
  // mHttp is set by a Start that succeeded and stays set after Stop, so a stopped server cannot be
  // started again.
  if (mHttp) {
    error = "already started";
    return false;
  }
  // Set before anything else: Log reads mOptions.log, and skipped files are reported from within
  // Start.
  mOptions = options;
  std::vector<std::string> skipped;
  // Loaded before the room's options are made, because RoomOptions looks for the path file in
  // mResources.
  if (!mResources.Load(options.resources, error, &skipped)) return false;
  for (const std::string& s : skipped) Log("not hosted: " + s);
  std::shared_ptr<const Narvo::Net::TCP::TCPSettings> tcp = options.tcpSettings;
  if (!tcp) {
    const std::string path = Narvo::Net::TCP::Common::DefaultSettingsPath();
    std::string why;
    auto loaded = Narvo::Net::TCP::TCPSettings::LoadFile(path, &why);
    if (!loaded) {
      error = "the TCP settings " + path + " do not load: " + why;
      return false;
    }
    tcp = std::make_shared<const Narvo::Net::TCP::TCPSettings>(std::move(*loaded));
  }
  const bool faulty = options.faults.has_value();
  // Behind a faulty network the servers take free ports and the proxies the asked ones.
  const auto proxy = [&](const char* name, FaultProxy::Framing framing, std::uint16_t upstream,
                         std::uint16_t port) -> std::shared_ptr<FaultProxy> {
    FaultProxy::Options po;
    po.name = name;
    po.framing = framing;
    po.upstreamPort = upstream;
    // The lambda is called with faulty true, so the optional holds a value here.
    po.spec = *options.faults;
    po.log = options.faultLog ? options.faultLog : options.log;
    auto p = std::make_shared<FaultProxy>(mIo, std::move(po));
    if (!p->Listen(port, error)) return nullptr;
    // The order of the calls below fixes the indexes: 0 is the room's proxy, 1 the hall's, 2 the
    // web's. Port, HallPort and RoomPort rely on it.
    mProxies.push_back(p);
    return p;
  };
  // The callbacks that RoomOptions installs read mWeb when they are called, so the room can be
  // built before the web API exists.
  auto room = std::make_unique<RoomServer>(mIo, tcp, RoomOptions(options));
  if (!room->Listen(ADDRESS, faulty ? 0 : options.roomPort, error)) return false;
  std::shared_ptr<FaultProxy> roomProxy, hallProxy, webProxy;
  if (faulty) {
    roomProxy = proxy("room", FaultProxy::Framing::Packets, room->Port(), options.roomPort);
    if (!roomProxy) return false;
    // Needs the proxy to be listening already: with an asked port of 0 the real number is known
    // only then.
    room->AdvertisePort(roomProxy->Port());
  }
  HallServer::Options hallOptions;
  hallOptions.heartbeat = options.heartbeat;
  hallOptions.log = options.log;
  // A plain pointer to the room: moving the unique_ptr into mRoom later leaves the object where it
  // is, so the pointer stays good.
  hallOptions.answer = [r = room.get()](const HallPacket& p) { return r->AnswerHall(p); };
  auto hall = std::make_unique<HallServer>(mIo, std::move(tcp), hallOptions);
  if (!hall->Listen(ADDRESS, faulty ? 0 : options.hallPort, error)) return false;
  auto http = std::make_unique<HttpServer>([this](const HttpRequest& r) { return Handle(r); });
  if (!http->Listen(ADDRESS, faulty ? 0 : options.port, error)) return false;
  if (faulty) {
    hallProxy = proxy("hall", FaultProxy::Framing::Packets, hall->Port(), options.hallPort);
    if (!hallProxy) return false;
    webProxy = proxy("web", FaultProxy::Framing::Http, http->Port(), options.port);
    if (!webProxy) return false;
  }
  // What clients are told must be the proxies' ports where there are proxies, or their traffic
  // would pass the faults by.
  const std::uint16_t webPort = webProxy ? webProxy->Port() : http->Port();
  const std::uint16_t hallPort = hallProxy ? hallProxy->Port() : hall->Port();
  WebApi::Settings web = options.web;
  const std::filesystem::path contentPath =
      options.lobbyContent.empty() ? LobbyContent::DefaultPath() : options.lobbyContent;
  std::error_code ec;
  // A path given in the options goes to Load without an existence check, and a failure there ends
  // Start. The default path is skipped when absent, and web.content then stays as the options gave
  // it.
  if (!options.lobbyContent.empty() || std::filesystem::exists(contentPath, ec)) {
    std::optional<LobbyContent> content = LobbyContent::Load(contentPath, error);
    if (!content) return false;
    web.content = std::move(*content);
  }
  mNotice = WebDumpJson(WebToJson(web.content.Notice)).value_or("{}");
  web.payURL = std::string("http://") + ADDRESS + ":" + std::to_string(webPort) + PAY_PATH;
  // Copied before web is moved away. StartContent stamps times into the WebApi's own settings, so
  // ResetWeb needs this unstamped copy to open the content anew.
  mWebSettings = web;
  mLobbyPort = hallPort;
  mWeb = std::make_unique<WebApi>(std::move(web));
  mWeb->SetLobbyPort(hallPort);
  mHall = std::move(hall);
  mRoom = std::move(room);
  mHttp = std::move(http);
  mWork.emplace(mIo.get_executor());
  return true;
}

// With faults on, the proxies stand where the client connects: web, hall, room.
std::uint16_t TestServer::Port() const {
  // Three proxies mean that faults are on and the last one is up. Otherwise the server's own port
  // is given, or 0 before Start.
  if (mProxies.size() == 3) return mProxies[2]->Port();
  return mHttp ? mHttp->Port() : 0;
}

std::uint16_t TestServer::HallPort() const {
  if (mProxies.size() == 3) return mProxies[1]->Port();
  return mHall ? mHall->Port() : 0;
}

std::uint16_t TestServer::RoomPort() const {
  if (mProxies.size() == 3) return mProxies[0]->Port();
  return mRoom ? mRoom->Port() : 0;
}

std::vector<std::pair<std::string, FaultProxy::Tally>> TestServer::FaultCounts() const {
  std::vector<std::pair<std::string, FaultProxy::Tally>> counts;
  for (const auto& p : mProxies) counts.emplace_back(p->Name(), p->Counts());
  return counts;
}

bool TestServer::ResetWeb() {
  if (!mWeb) return false;
  mWeb = std::make_unique<WebApi>(mWebSettings);
  // mWebSettings was saved without the hall's port, so a fresh WebApi has to be told it again for
  // its login replies.
  mWeb->SetLobbyPort(mLobbyPort);
  return true;
}

// The port is the proxy's when there is one, so links lead through it. The path is appended as it
// stands and has to bring its own leading slash.
std::string TestServer::Url(const std::string& path) const {
  return std::string("http://") + ADDRESS + ":" + std::to_string(Port()) + path;
}

void TestServer::Run() {
  if (!mHttp) return;
  mIo.run();
}

void TestServer::RunInBackground() {
  // A second call does nothing while the first thread is joinable; assigning over a joinable
  // std::thread would end the process.
  if (!mHttp || mThread.joinable()) return;
  // Done before the thread exists, so the rules do not change under a running room. Rules given in
  // the options or set by LoadHostedTables leave mClientRules false and are kept.
  if (mClientRules && mRoom) mRoom->SetRules(TableRules{});
  mThread = std::thread([this] { mIo.run(); });
}

void TestServer::DropNextWebAnswer(std::int32_t actionId) {
  std::lock_guard<std::mutex> lock(mAnswerMutex);
  // There is one slot: a second call before the answer goes out replaces the first, and 0 clears
  // it.
  mDropAction = actionId;
}

void TestServer::HoldWebAnswers(bool hold) {
  {
    std::lock_guard<std::mutex> lock(mAnswerMutex);
    mHoldAnswers = hold;
  }
  // Wakes all waiters, as several requests may be held, and does so after the lock is released so
  // they can take it.
  if (!hold) mAnswerReleased.notify_all();
}

void TestServer::Stop() {
  // Held requests are let go first; one of them could otherwise keep its thread for up to
  // MAX_WEB_HOLD.
  HoldWebAnswers(false);
  // Posted rather than called, so the servers are closed on the thread that runs mIo.
  asio::post(mIo, [this] {
    if (mHttp) mHttp->Close();
    if (mHall) mHall->Close();
    if (mRoom) mRoom->Close();
    for (const auto& p : mProxies) p->Close();
    mWork.reset();
    mIo.stop();
  });
}

std::string TestServer::PackageControlJson() const {
  // One "Default" record for every client: the service open, resources from this host's
  // tree, the web API and the privacy page here, visitor and phone login offered.
  nlohmann::ordered_json record;
  record["State"] = 0;
  record["StateWord"] = "";
  record["NeedUpdate"] = true;
  record["SourceURL"] = Url(RESOURCE_PATH);
  // The pay channels the cash orders here take (WavePay, the client's channel 1, and Google
  // Play); with none open the shop does not open at all.
  record["IsWavePayOpen"] = true;
  record["IsGooglePayOpen"] = true;
  record["LoginURL"] = Url(WEB_API_PATH);
  record["NewVersionURL"] = "";
  record["VistorLogin"] = true;
  record["PhoneLogin"] = true;
  record["FacebookLogin"] = false;
  {
    std::lock_guard<std::mutex> lock(mNoticeMutex);
    record["InviteType"] = mOptions.inviteType;
    record["NoticeURL"] = mNoticeURL;
  }
  record["PolicyURL"] = Url(POLICY_PATH);
  record["IsShowFestivalEffect"] = false;
  nlohmann::ordered_json doc;
  doc["mPackageControlInfo"]["Default"] = std::move(record);
  return doc.dump();
}

std::vector<std::uint8_t> TestServer::PackageControlBytes() const {
  return engine::TextEncoding::Encode(PackageControlJson(), engine::TextEncodingKind::Utf16LE, true);
}

void TestServer::SetNoticeURL(const std::string& url) {
  std::lock_guard<std::mutex> lock(mNoticeMutex);
  mNoticeURL = url;
}

void TestServer::SetInviteType(int type) {
  std::lock_guard<std::mutex> lock(mNoticeMutex);
  mOptions.inviteType = type;
}

// Paths must match whole, except below RESOURCE_PATH, where the prefix is enough. The
// package-control file and the resources take GET, the WebApi checks for POST itself, and the
// other pages answer whatever the method.
HttpResponse TestServer::Handle(const HttpRequest& request) {
  HttpResponse response;
  std::string note;
  if (request.path == PACKAGE_CONTROL_PATH) {
    response = request.method == "GET" ? HttpResponse::Bytes(200, AsString(PackageControlBytes()),
                                                             "application/json; charset=utf-16")
                                       : HttpResponse::Text(405, "GET only\n");
  } else if (request.path.rfind(RESOURCE_PATH, 0) == 0) {
    response = HandleResource(request);
  } else if (request.path == POLICY_PATH) {
    response = HttpResponse::Bytes(
        200,
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Privacy</title></head>"
        "<body><p>fishtestserver: a local test peer; it keeps no data.</p></body></html>\n",
        "text/html; charset=utf-8");
  } else if (request.path == NOTICE_PATH) {
    response = HttpResponse::Bytes(
        200, AsString(engine::TextEncoding::Encode(mNotice, engine::TextEncodingKind::Utf16LE, true)),
        "application/json; charset=utf-16");
  } else if (request.path == PAY_PATH) {
    // A stand-in payment page: paying happens when a test marks the order as paid.
    response = HttpResponse::Bytes(
        200,
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Payment</title></head>"
        "<body><p>fishtestserver: this order is paid once the test marks it so.</p></body></html>\n",
        "text/html; charset=utf-8");
  } else if (request.path == WEB_API_PATH) {
    {
      std::unique_lock<std::mutex> lock(mAnswerMutex);
      // Waiting gives up the lock, so the controls stay usable meanwhile. The request has not
      // reached the WebApi yet, so a held action has changed nothing.
      mAnswerReleased.wait_for(lock, MAX_WEB_HOLD, [this] { return !mHoldAnswers; });
    }
    WebApi::Outcome outcome;
    response = mWeb->Handle(request, Now(), &outcome);
    if (outcome.envelope)
      note =
          " action " + std::to_string(outcome.actionId) + " error code " + std::to_string(outcome.errorCode);
    if (outcome.envelope && outcome.actionId != 0) {
      std::lock_guard<std::mutex> lock(mAnswerMutex);
      // The action has already run and its effects stay. Test and reset share one lock, so a
      // single answer is dropped even if two to the same action finish together.
      if (outcome.actionId == mDropAction) {
        mDropAction = 0;
        response.drop = true;
        note += " answer dropped";
      }
    }
  } else {
    response = HttpResponse::Text(404, "not found\n");
  }
  Log(request.method + " " + request.path + " " + std::to_string(response.status) + " " +
      std::to_string(response.body.size()) + " bytes" + note);
  return response;
}

HttpResponse TestServer::HandleResource(const HttpRequest& request) {
  if (request.method != "GET") return HttpResponse::Text(405, "GET only\n");
  // The client joins its source address and a file's name with one "/"; leading slashes are
  // dropped, so a name joined with one "/" too many still finds its file.
  std::string_view name = std::string_view(request.path).substr(std::string_view(RESOURCE_PATH).size());
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // Checked after the slashes are gone, so the test sees the very name that Find gets:
  // "/resources//a/b" is looked up as "a/b".
  if (!ResourceList::IsSafeFileName(name))
    return HttpResponse::Text(403, "refused: not a path in the tree\n");
  const std::vector<std::uint8_t>* bytes = mResources.Find(name);
  if (!bytes) return HttpResponse::Text(404, "not found\n");
  return HttpResponse::Bytes(200, AsString(*bytes), "application/octet-stream");
}

std::int64_t TestServer::Now() const { return mOptions.clock ? mOptions.clock() : NowMs(); }

void TestServer::Log(const std::string& line) const {
  if (mOptions.log) mOptions.log(line);
}

}  // namespace testserver
