#pragma once
// Blocks made and freed again and again on the main thread (coroutine frames of tasks, the
// states of asynchronous loads with their shared counts): a freed block is kept on the list of
// its size class (64-byte steps up to 4 KB, up to 64 blocks a class) and handed out by the
// next allocation of that class, so that once as many were alive at one time as will ever be,
// making one takes nothing from the heap. The lists are never destroyed: a block freed at
// process exit still comes back to one. A kept block is off limits to the address sanitizer
// until it is handed out again, so a use after free is still caught.
//
//   std::shared_ptr<State> s = std::allocate_shared<State>(engine::KeptAllocator<State>{});

#include <cstddef>

namespace engine {

namespace detail {
void* KeptBlockAlloc(std::size_t size);
void KeptBlockFree(void* block, std::size_t size) noexcept;
}  // namespace detail

template <class T>
class KeptAllocator {
 public:
  using value_type = T;

  KeptAllocator() noexcept = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "kept blocks have the default alignment");
    return static_cast<T*>(detail::KeptBlockAlloc(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { detail::KeptBlockFree(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const KeptAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
