// libcurl's memory: kept blocks keep what curl wrote in them across realloc, and a steady run of
// requests takes no new block from the heap.

#include "engine/CurlMemory.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/WebRequest.h"
#include "support/HttpTestServer.h"
#include "WebRequestFixture.h"

namespace {

namespace cm = engine::curlmemory;

void Fill(void* p, std::size_t n, std::uint8_t seed) {
  auto* b = static_cast<std::uint8_t*>(p);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
}

bool Holds(const void* p, std::size_t n, std::uint8_t seed) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  for (std::size_t i = 0; i < n; ++i)
    if (b[i] != static_cast<std::uint8_t>(seed + i * 7)) return false;
  return true;
}

TEST(CurlMemoryTest, ReallocKeepsTheContentsAcrossEverySizeOfBlock) {
  struct Case {
    std::size_t from, to;
  };
  // Within a block, to a larger and a smaller one, into and out of the heap's own blocks.
  const Case cases[] = {{1, 20},         {20, 33},          {33, 4000},       {4000, 40},
                        {100, 300000},   {300000, 600000},  {600000, 900000}, {900000, 1000},
                        {600000, 524288}, {0, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    void* p = cm::Malloc(c.from);
    ASSERT_NE(p, nullptr);
    Fill(p, c.from, 3);
    void* q = cm::Realloc(p, c.to);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(Holds(q, std::min(c.from, c.to), 3));
    Fill(q, c.to, 5);  // all of it is usable
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(q) % 16, 0u);
    cm::Free(q);
  }
  cm::Free(nullptr);
}

TEST(CurlMemoryTest, CallocZeroesStrdupCopiesAndAnOverflowingCountFails) {
  // A kept block that held other bytes comes back zeroed.
  void* dirty = cm::Malloc(200);
  std::memset(dirty, 0xAB, 200);
  cm::Free(dirty);
  auto* zeroed = static_cast<unsigned char*>(cm::Calloc(25, 8));
  ASSERT_NE(zeroed, nullptr);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(zeroed[i], 0) << i;
  cm::Free(zeroed);

  EXPECT_EQ(cm::Calloc(SIZE_MAX / 2, 3), nullptr);
  char* copy = cm::Strdup("Content-Type: text/plain");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Content-Type: text/plain");
  cm::Free(copy);
}

TEST(CurlMemoryTest, FreedBlocksAreGivenAgainWithoutTheHeap) {
  std::vector<void*> blocks;
  for (std::size_t size : {24u, 500u, 9000u, 262145u}) blocks.push_back(cm::Malloc(size));
  for (void* p : blocks) cm::Free(p);
  const std::size_t heap = cm::HeapBlocks();
  for (int round = 0; round < 3; ++round) {
    blocks.clear();
    for (std::size_t size : {30u, 400u, 10000u, 300000u}) blocks.push_back(cm::Malloc(size));
    for (void* p : blocks) cm::Free(p);
  }
  EXPECT_EQ(cm::HeapBlocks(), heap);
  EXPECT_GE(cm::KeptBlocks(), 4u);
}

class CurlMemoryRequestsTest : public webrequesttest::WebRequestFixture {};

// curl allocates through the kept blocks: once a few requests have run, more of the same take
// no new block from the heap.
TEST_F(CurlMemoryRequestsTest, RepeatedRequestsTakeNoNewBlockFromTheHeap) {
  server.Route("/poll", engine::testing::HttpTestResponse::Text(200, std::string(3000, 'p')));
  auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      engine::WebRequest get = engine::WebRequest::Get(server.Url("/poll?n=" + std::to_string(i % 10)));
      get.Send();
      engine::WebRequest post = engine::WebRequest::Post(server.Url("/poll"), std::string("a=1"));
      post.SetRequestHeader("X-Token", "t");
      post.Send();
      ASSERT_TRUE(TickUntil([&] { return get.IsDone() && post.IsDone(); }));
      ASSERT_EQ(get.GetResult(), engine::WebRequest::Result::Success);
      ASSERT_EQ(post.GetResult(), engine::WebRequest::Result::Success);
    }
  };
  run(10);
  // On a loaded machine the two requests of a round may overlap differently and curl takes its
  // largest set of blocks later: the warm-up goes on until a round takes no new block.
  std::size_t heap = cm::HeapBlocks();
  for (int round = 0; round < 5; ++round) {
    run(10);
    if (cm::HeapBlocks() == heap) break;
    heap = cm::HeapBlocks();
  }
  EXPECT_GT(heap, 0u);
  EXPECT_GT(cm::KeptBlocks(), 0u);
  run(30);
  EXPECT_EQ(cm::HeapBlocks(), heap);
}

}  // namespace
