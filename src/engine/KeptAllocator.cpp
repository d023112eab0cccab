/*
 * Recycles freed memory blocks through one list for each 64-byte size step, so repeated
 * allocations of like sizes seldom reach the heap. A block must be freed with the size it was
 * allocated with, since that picks the list.
 */
#include "engine/KeptAllocator.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FISH_KEPT_BLOCK_FREED(p, size) ASAN_POISON_MEMORY_REGION(p, size)
#define FISH_KEPT_BLOCK_TAKEN(p, size) ASAN_UNPOISON_MEMORY_REGION(p, size)
#else
#define FISH_KEPT_BLOCK_FREED(p, size) ((void)(p), (void)(size))
#define FISH_KEPT_BLOCK_TAKEN(p, size) ((void)(p), (void)(size))
#endif

namespace engine::detail {

namespace {

constexpr std::size_t STEP = 64;
constexpr std::size_t CLASSES = 64;
constexpr std::size_t KEPT = 64;

struct BlockLists {
  std::vector<void*> lists[CLASSES];
};
BlockLists& Blocks() {
  static auto* blocks = new BlockLists();
  return *blocks;
}

// The class of a size, from 1; 0 for a size no list keeps.
std::size_t ClassOf(std::size_t size) {
  // Rounds up: 1 to 64 bytes give class 1, 65 gives 2 and 4096 gives 64, while 4097 gives 65 and
  // so 0.
  const std::size_t cls = (size + STEP - 1) / STEP;
  return cls > CLASSES ? 0 : cls;
}

}  // namespace

void* KeptBlockAlloc(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == 0) return ::operator new(size);
  std::vector<void*>& list = Blocks().lists[cls - 1];
  if (!list.empty()) {
    void* p = list.back();
    list.pop_back();
    FISH_KEPT_BLOCK_TAKEN(p, cls * STEP);
    return p;
  }
  // Room for every block that may come back, taken now: freeing never allocates.
  if (list.capacity() < KEPT) list.reserve(KEPT);
  // The full class size is allocated, because any size of the class may reuse the block.
  return ::operator new(cls * STEP);
}

void KeptBlockFree(void* block, std::size_t size) noexcept {
  const std::size_t cls = ClassOf(size);
  if (cls == 0) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& list = Blocks().lists[cls - 1];
  // A full list sends the block back to the heap, so push_back never reallocates in this noexcept
  // function.
  if (list.size() >= list.capacity()) {
    ::operator delete(block);
    return;
  }
  FISH_KEPT_BLOCK_FREED(block, cls * STEP);
  list.push_back(block);
}

}  // namespace engine::detail
