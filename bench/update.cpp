// The resource update over loopback: N files totalling 50 MB, served by the local test
// server beside the build's own resource tree, downloaded by the client's version update
// with its MD5 checks and its writes into the data folder (the time is that of its download
// step), beside plain libcurl easy transfers of the same files on one reused handle, each
// checked with nettle's MD5 and written to a folder, in the same program: once written
// plainly, once flushed to the disk before its rename as the client writes (Synced). Bytes
// per second are of the 50 MB.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <curl/curl.h>
#include <nettle/md5.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

namespace fs = benchclient::fs;

constexpr std::size_t TOTAL = 50u * 1024 * 1024;

// A resource tree: the build's own, plus `count` files of random bytes under "benchdata/".
struct Tree {
  fs::path root;
  std::vector<std::string> names;  // of the added files, relative to the tree
  std::unique_ptr<testserver::TestServer> server;

  // The trees live until the program ends; the server goes first, then its files.
  ~Tree() {
    server.reset();
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }
};

Tree* TreeFor(int count) {
  static std::map<int, std::unique_ptr<Tree>> trees;
  auto& slot = trees[count];
  if (slot) return slot->server ? slot.get() : nullptr;
  slot = std::make_unique<Tree>();
  Tree& t = *slot;
  t.root = benchclient::TempDir("fishbench-update");
  std::error_code ec;
  fs::copy(fs::path(FISH_BINARY_DIR) / "resources", t.root, fs::copy_options::recursive, ec);
  fs::create_directories(t.root / "benchdata");
  std::mt19937_64 random(static_cast<std::uint64_t>(count));
  const std::size_t each = TOTAL / static_cast<std::size_t>(count);
  std::vector<char> bytes(each);
  for (int i = 0; i < count; ++i) {
    for (std::size_t k = 0; k < each; k += 8) {
      const std::uint64_t v = random();
      std::memcpy(bytes.data() + k, &v, std::min<std::size_t>(8, each - k));
    }
    const std::string name = "benchdata/part_" + std::to_string(i) + ".bin";
    std::ofstream(t.root / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(each));
    t.names.push_back(name);
  }
  t.server = std::make_unique<testserver::TestServer>();
  testserver::TestServer::Options options;
  options.port = 0;
  options.resources = t.root;
  std::string error;
  if (!t.server->Start(options, error)) {
    t.server.reset();
    return nullptr;
  }
  t.server->RunInBackground();
  return &t;
}

void BM_Update_Client(benchmark::State& state) {
  Tree* tree = TreeFor(static_cast<int>(state.range(0)));
  if (!tree) {
    state.SkipWithError("the test server did not start");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto data = benchclient::TempDir("fishbench-update-client");
    const benchclient::RunResult r = benchclient::RunToLogin(*tree->server, data);
    std::error_code ec;
    const bool all = fs::exists(data / "Assetbundle" / tree->names.back(), ec);
    if (std::getenv("FISH_BENCH_VERBOSE")) {
      for (const auto& e : fs::recursive_directory_iterator(data, ec)) std::fprintf(stderr, "%s\n", e.path().c_str());
    }
    fs::remove_all(data, ec);
    if (!r.ok || !all) {
      state.SkipWithError("the update did not complete");
      break;
    }
    const auto it = r.inUpdate.find("DownloadResource");
    const double seconds = it == r.inUpdate.end() ? 0 : it->second;
    state.SetIterationTime(seconds);
    total += r.seconds;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TOTAL));
  state.counters["start_to_login_ms"] = 1000 * total / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

std::size_t Collect(char* data, std::size_t size, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// Writes the file as the client's update does: a temporary beside it, flushed to the disk,
// then renamed over it.
bool WriteSynced(const fs::path& file, const std::string& bytes) {
  const std::string temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  return ok && ::rename(temp.c_str(), file.c_str()) == 0;
}

// synced: each file written as the client writes it (flushed to the disk before its rename).
void PlainCurl(benchmark::State& state, bool synced) {
  Tree* tree = TreeFor(static_cast<int>(state.range(0)));
  if (!tree) {
    state.SkipWithError("the test server did not start");
    return;
  }
  CURL* curl = curl_easy_init();
  std::string body;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  for (auto _ : state) {
    const auto dir = benchclient::TempDir("fishbench-update-curl");
    for (const std::string& name : tree->names) {
      body.clear();
      const std::string url = tree->server->Url("/resources/" + name);
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      long status = 0;
      if (curl_easy_perform(curl) != CURLE_OK || curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
          status != 200) {
        state.SkipWithError("a transfer failed");
        break;
      }
      md5_ctx md5;
      md5_init(&md5);
      md5_update(&md5, body.size(), reinterpret_cast<const std::uint8_t*>(body.data()));
      std::uint8_t digest[MD5_DIGEST_SIZE];
      md5_digest(&md5, sizeof digest, digest);
      benchmark::DoNotOptimize(digest);
      const fs::path file = dir / name;
      fs::create_directories(file.parent_path());
      if (synced) {
        if (!WriteSynced(file, body)) state.SkipWithError("a write failed");
      } else {
        std::ofstream(file, std::ios::binary).write(body.data(), static_cast<std::streamsize>(body.size()));
      }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  curl_easy_cleanup(curl);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TOTAL));
}

void BM_Update_PlainCurl(benchmark::State& state) { PlainCurl(state, false); }
void BM_Update_PlainCurlSynced(benchmark::State& state) { PlainCurl(state, true); }

}  // namespace

BENCHMARK(BM_Update_Client)->Arg(10)->Arg(100)->Arg(500)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update_PlainCurl)->Arg(10)->Arg(100)->Arg(500)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update_PlainCurlSynced)->Arg(10)->Arg(100)->Arg(500)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
