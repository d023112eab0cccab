#pragma once
// fishtestserver on loopback: the package-control file, the resource host and the web API
// on one HTTP port, and the hall on a TCP port of its own. The package-control record points
// the client back at this server: its resources below RESOURCE_PATH, its web API at
// WEB_API_PATH, its privacy page at POLICY_PATH; the login reply names the hall's port.
//
//   TestServer server;
//   if (!server.Start(options, error)) ...;
//   server.RunInBackground();   // or Run() on the calling thread until Stop()
//   ...
//   server.Stop();

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/tcp/Common.h"
#include "room/fish/ZR_PathManager.h"
#include "testserver/FaultProxy.h"
#include "testserver/HallServer.h"
#include "testserver/HttpServer.h"
#include "testserver/ResourceHost.h"
#include "testserver/RoomServer.h"
#include "testserver/WebApi.h"

namespace testserver {

class TestServer {
 public:
  // The address the client's settings file names for its package-control file.
  static constexpr const char* PACKAGE_CONTROL_PATH =
      "/Mirel/VelmoraPackageControl/Android/PackageControl_Google.json";
  static constexpr const char* RESOURCE_PATH = "/resources/";
  static constexpr const char* WEB_API_PATH = "/api/WebService/Handle";
  // The privacy-agreement page the record names.
  static constexpr const char* POLICY_PATH = "/policy.html";
  // The cash orders' payment page, and the notice document (UTF-16LE with its mark).
  static constexpr const char* PAY_PATH = "/pay";
  static constexpr const char* NOTICE_PATH = "/notice.txt";
  static constexpr const char* ADDRESS = "127.0.0.1";
  static constexpr std::uint16_t DEFAULT_PORT = 8084;

  struct Options {
    std::uint16_t port = DEFAULT_PORT;  // 0: a free port
    std::filesystem::path resources;    // the resource tree to host
    std::uint16_t hallPort = 0;         // 0: a free port
    // The byte maps and key the client reads; null: read from the settings file beside the
    // program (config/tcp.json), as the client does.
    std::shared_ptr<const Narvo::Net::TCP::TCPSettings> tcpSettings;
    std::chrono::milliseconds heartbeat{5000};
    WebApi::Settings web;
    // The package-control record's "InviteType": 0 lets every login straight in; any other
    // type makes the client ask CheckIsInvited and, for an account not invited yet, take a
    // code that web.inviteCodes lists.
    int inviteType = 0;
    // The room server: its port (0: a free one), grounds, tables and rules; empty grounds:
    // the classic, magic-hunt, pearl and match (101) grounds, priced by the client's tables. Its logon
    // checks the web API's accounts.
    std::uint16_t roomPort = 0;
    RoomServer::Options room;
    // The lobby's content: this file, or when empty config/testserver/lobby.json beside the
    // program when it exists (else an empty lobby). web.content is replaced by it.
    std::filesystem::path lobbyContent;
    // One line per event (requests, skipped files); unset: silent.
    std::function<void(const std::string&)> log;
    // The web API's clock in ms since 1970 (server times, days of the daily allowances);
    // unset: the system clock.
    std::function<std::int64_t()> clock;
    // A faulty network in front of the web API's port, the hall and the room server (see
    // FaultProxy.h): the ports above are then the proxies', and the servers listen on free
    // ports behind them. Unset: no proxy. Its lines go to faultLog, else to log.
    std::optional<FaultSpec> faults;
    std::function<void(const std::string&)> faultLog;
  };

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Loads the resource tree and binds the port; false with the reason.
  bool Start(const Options& options, std::string& error);
  std::uint16_t Port() const;
  std::uint16_t HallPort() const;
  std::uint16_t RoomPort() const;
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path = "/") const;

  // Serves on the calling thread until Stop().
  void Run();
  // Serves on a thread of its own until Stop() or destruction. The default rules read the
  // table managers, which a client in this process loads on its own thread: until
  // SnapshotClientTables the tables run without them (no births, free shots).
  void RunInBackground();
  // Ends serving; safe from any thread. Before Run() it makes Run() return at once.
  void Stop();

  asio::io_context& Io() { return mIo; }
  const ResourceHost& Resources() const { return mResources; }
  WebApi& Web() { return *mWeb; }
  // Replaces the web API by a fresh one with the settings it started with (rules given since,
  // such as SnapshotSignInRules, are not kept): no account, order, mail or record of the
  // requests before is kept. On the serving thread, or while nothing serves. False before Start.
  bool ResetWeb();
  HallServer& Hall() { return *mHall; }
  RoomServer& Room() { return *mRoom; }
  // The faults each proxy met so far, by name ("web", "hall", "room"); empty without faults.
  // On the serving thread, or once it has ended.
  std::vector<std::pair<std::string, FaultProxy::Tally>> FaultCounts() const;
  // Copies the client's tables as they are loaded now into the room's rules, for a client in
  // this process: the default rules read the table managers from the server's thread.
  void SnapshotClientTables();
  // Copies the client's sign-in and VIP tables as loaded now into the web API's sign-in.
  void SnapshotSignInRules();
  // For a server alone in its process (no client beside it): reads the client's tables from
  // the table bundle the server hosts (the file the client downloads) through the table
  // managers, and plays by a copy of them. Call it on the thread that serves, before Run();
  // false with the reason when the bundle is missing or holds no readable tables.
  bool LoadHostedTables(std::string& error);

  // The package-control document: JSON text, and the file's bytes (UTF-16LE with its mark).
  std::string PackageControlJson() const;
  std::vector<std::uint8_t> PackageControlBytes() const;
  // The notice address the package-control record names; empty by default. Safe from any
  // thread; the next fetch of the record carries it.
  void SetNoticeURL(const std::string& url);
  // The package-control record's "InviteType" (see Options::inviteType) from the next fetch
  // of the record on. Safe from any thread.
  void SetInviteType(int type);

  // Controls of the web API's answers, safe from any thread. The next answer to actionId is
  // made as usual (the server acts) and then lost: the connection closes without a byte of
  // it, as when a reply dies on the way.
  void DropNextWebAnswer(std::int32_t actionId);
  // While held, the web API's requests wait before they are handled (each at most
  // MAX_WEB_HOLD, then it is answered anyway); releasing answers them in arrival order
  // as far as the worker threads go. Stop() releases them.
  void HoldWebAnswers(bool hold);
  static constexpr std::chrono::seconds MAX_WEB_HOLD{10};

  // One request's answer (what the HTTP server calls, on the I/O thread).
  HttpResponse Handle(const HttpRequest& request);

 private:
  HttpResponse HandleResource(const HttpRequest& request);
  RoomServer::Options RoomOptions(const Options& options);
  void Log(const std::string& line) const;
  std::int64_t Now() const;

  asio::io_context mIo;
  // Keeps Run() going while nothing is pending.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
  std::unique_ptr<HttpServer> mHttp;
  std::unique_ptr<HallServer> mHall;
  std::unique_ptr<RoomServer> mRoom;
  std::vector<std::shared_ptr<FaultProxy>> mProxies;  // web, hall, room when faults are on
  std::shared_ptr<const ZR_PathManager::PathTable> mPaths;  // of the hosted path file
  std::vector<std::int32_t> mGroundTypes;
  bool mClientRules = false;  // the room plays by the table managers, read live
  std::unique_ptr<WebApi> mWeb;
  WebApi::Settings mWebSettings;  // what mWeb started with, for ResetWeb
  std::uint16_t mLobbyPort = 0;
  ResourceHost mResources;
  Options mOptions;
  std::thread mThread;
  mutable std::mutex mNoticeMutex;
  std::string mNoticeURL;
  std::mutex mAnswerMutex;
  std::condition_variable mAnswerReleased;
  bool mHoldAnswers = false;
  std::int32_t mDropAction = 0;
  std::string mNotice;  // the content's notice document as JSON text
};

}  // namespace testserver
