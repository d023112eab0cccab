#pragma once
// An allocator for objects of one type made and freed again and again on the main thread
// (the state of an asynchronous load, with its shared count): a freed block is kept on a
// list of its type and handed out by the next allocation, so that once as many were alive
// at one time as will ever be, making one takes nothing from the heap. Up to KEPT blocks of
// each type are kept; the lists are never destroyed, so a block freed at process exit still
// comes back to one.
//
//   std::shared_ptr<State> s = std::allocate_shared<State>(engine::KeptAllocator<State>{});

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept block is off limits until it is handed out again: a use after free is still caught.
#define FISH_KEPT_BLOCK_FREED(p, size) ASAN_POISON_MEMORY_REGION(p, size)
#define FISH_KEPT_BLOCK_TAKEN(p, size) ASAN_UNPOISON_MEMORY_REGION(p, size)
#else
#define FISH_KEPT_BLOCK_FREED(p, size) ((void)(p), (void)(size))
#define FISH_KEPT_BLOCK_TAKEN(p, size) ((void)(p), (void)(size))
#endif

namespace engine {

template <class T>
class KeptAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t KEPT = 64;

  KeptAllocator() noexcept = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "kept blocks have the default alignment");
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    std::vector<void*>& list = Blocks();
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      FISH_KEPT_BLOCK_TAKEN(p, sizeof(T));
      return static_cast<T*>(p);
    }
    // Room for every block that may come back, taken now: deallocate never allocates.
    if (list.capacity() < KEPT) list.reserve(KEPT);
    return static_cast<T*>(::operator new(sizeof(T)));
  }

  void deallocate(T* p, std::size_t n) noexcept {
    std::vector<void*>& list = Blocks();
    if (n != 1 || list.size() >= list.capacity()) {
      ::operator delete(p);
      return;
    }
    FISH_KEPT_BLOCK_FREED(p, sizeof(T));
    list.push_back(p);
  }

  // The blocks kept for the next allocations.
  static std::size_t KeptCount() { return Blocks().size(); }

  template <class U>
  bool operator==(const KeptAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static std::vector<void*>& Blocks() {
    static auto* blocks = new std::vector<void*>();
    return *blocks;
  }
};

}  // namespace engine
