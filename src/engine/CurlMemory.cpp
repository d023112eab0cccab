#include "engine/CurlMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FISH_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FISH_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FISH_POISON(p, n) ((void)(p), (void)(n))
#define FISH_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::curlmemory {

namespace {

// Each block starts with its header; what curl sees follows it, aligned as malloc's is.
struct alignas(16) Header {
  Header* next;  // on its class's list while kept
  std::uint32_t cls;
  std::uint32_t unused;
};
static_assert(sizeof(Header) == 16);

// Sizes 32 << k bytes, k below CLASSES (32 bytes to 512 KB: curl's receive buffer, 256 KB here,
// fits the largest); a larger block goes to the heap and back.
constexpr std::uint32_t CLASSES = 15;
constexpr std::uint32_t LARGE = CLASSES;
constexpr std::size_t SMALLEST = 32;
// Blocks kept a class: many small ones (a request holds dozens), few large ones.
constexpr std::size_t KEEP_SMALL = 256;
constexpr std::size_t KEEP_LARGE = 16;
constexpr std::uint32_t FIRST_LARGE_CLASS = 12;  // 128 KB

constexpr std::size_t ClassSize(std::uint32_t cls) { return SMALLEST << cls; }

std::uint32_t ClassOf(std::size_t size) {
  std::uint32_t cls = 0;
  while (cls < CLASSES && ClassSize(cls) < size) ++cls;
  return cls;
}

struct Pool {
  std::mutex mutex;
  Header* kept[CLASSES] = {};
  std::size_t keptCount[CLASSES] = {};
  std::size_t heapBlocks = 0;
  std::size_t keptBlocks = 0;
};

// Never destroyed: curl may free its blocks while the program's statics go.
Pool& ThePool() {
  static Pool* pool = new Pool();
  return *pool;
}

Header* HeaderOf(const void* p) {
  return const_cast<Header*>(reinterpret_cast<const Header*>(static_cast<const char*>(p) - sizeof(Header)));
}

}  // namespace

void* Malloc(std::size_t size) {
  if (size == 0) size = 1;
  const std::uint32_t cls = ClassOf(size);
  Pool& pool = ThePool();
  if (cls < CLASSES) {
    std::lock_guard lock(pool.mutex);
    if (Header* h = pool.kept[cls]) {
      pool.kept[cls] = h->next;
      --pool.keptCount[cls];
      --pool.keptBlocks;
      FISH_UNPOISON(h + 1, ClassSize(cls));
      h->next = nullptr;
      return h + 1;
    }
  }
  const std::size_t payload = cls < CLASSES ? ClassSize(cls) : size;
  if (payload > SIZE_MAX - sizeof(Header)) return nullptr;
  auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + payload));
  if (!h) return nullptr;
  h->next = nullptr;
  h->cls = cls < CLASSES ? cls : LARGE;
  h->unused = 0;
  {
    std::lock_guard lock(pool.mutex);
    ++pool.heapBlocks;
  }
  return h + 1;
}

void Free(void* p) {
  if (!p) return;
  Header* h = HeaderOf(p);
  const std::uint32_t cls = h->cls;
  if (cls < CLASSES) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    if (pool.keptCount[cls] < (cls < FIRST_LARGE_CLASS ? KEEP_SMALL : KEEP_LARGE)) {
      h->next = pool.kept[cls];
      pool.kept[cls] = h;
      ++pool.keptCount[cls];
      ++pool.keptBlocks;
      FISH_POISON(p, ClassSize(cls));
      return;
    }
  }
  std::free(h);
}

void* Realloc(void* p, std::size_t size) {
  if (!p) return Malloc(size);
  if (size == 0) size = 1;
  Header* h = HeaderOf(p);
  if (h->cls == LARGE) {
    // A large block stays one; it is resized in place where the heap can.
    if (ClassOf(size) == LARGE) {
      auto* grown = static_cast<Header*>(std::realloc(h, sizeof(Header) + size));
      return grown ? grown + 1 : nullptr;
    }
    void* q = Malloc(size);
    if (q) {
      std::memcpy(q, p, size);  // smaller than the large block
      Free(p);
    }
    return q;
  }
  const std::size_t capacity = ClassSize(h->cls);
  if (ClassOf(size) == h->cls) return p;
  void* q = Malloc(size);
  if (!q) return nullptr;  // p stays curl's, as with realloc
  std::memcpy(q, p, size < capacity ? size : capacity);
  Free(p);
  return q;
}

char* Strdup(const char* s) {
  const std::size_t n = std::strlen(s) + 1;
  auto* copy = static_cast<char*>(Malloc(n));
  if (copy) std::memcpy(copy, s, n);
  return copy;
}

void* Calloc(std::size_t n, std::size_t size) {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(n, size, &bytes)) return nullptr;
  void* p = Malloc(bytes);
  if (p) std::memset(p, 0, bytes);
  return p;
}

std::size_t HeapBlocks() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.heapBlocks;
}

std::size_t KeptBlocks() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.keptBlocks;
}

}  // namespace engine::curlmemory
