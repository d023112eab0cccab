#pragma once
// A first-in, first-out queue in one ring of slots that only grows: once it has held its
// largest count, pushing and popping allocate nothing (a std::deque allocates a block each
// time its tail crosses one, however few it holds).

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
 public:
  bool empty() const { return mCount == 0; }
  std::size_t size() const { return mCount; }
  T& front() { return mSlots[mHead]; }
  const T& front() const { return mSlots[mHead]; }
  // The i-th waiting value from the front.
  T& operator[](std::size_t i) { return mSlots[(mHead + i) % mSlots.size()]; }
  const T& operator[](std::size_t i) const { return mSlots[(mHead + i) % mSlots.size()]; }

  template <class... Args>
  void emplace_back(Args&&... args) {
    if (mCount == mSlots.size()) Grow(mSlots.empty() ? 8 : mSlots.size() * 2);
    mSlots[(mHead + mCount) % mSlots.size()] = T(std::forward<Args>(args)...);
    ++mCount;
  }
  void push_back(T value) { emplace_back(std::move(value)); }
  // The front value is reset (so that what it holds goes now) and leaves the queue.
  void pop_front() {
    mSlots[mHead] = T();
    mHead = (mHead + 1) % mSlots.size();
    --mCount;
  }
  void clear() {
    for (std::size_t i = 0; i < mCount; ++i) (*this)[i] = T();
    mHead = 0;
    mCount = 0;
  }
  // For values that hold room of their own (texts, lists), kept from one use of a slot to the
  // next: the slot behind the last value joins the queue as its last user left it, and the
  // caller assigns it in place; a value popped or cleared this way stays in its slot.
  T& push_back_reused() {
    if (mCount == mSlots.size()) Grow(mSlots.empty() ? 8 : mSlots.size() * 2);
    ++mCount;
    return (*this)[mCount - 1];
  }
  void pop_front_kept() {
    mHead = (mHead + 1) % mSlots.size();
    --mCount;
  }
  void clear_kept() {
    mHead = 0;
    mCount = 0;
  }
  // Room for n values without allocating.
  void reserve(std::size_t n) {
    if (n > mSlots.size()) Grow(n);
  }

  template <class F>
  void ForEach(F&& f) {
    for (std::size_t i = 0; i < mCount; ++i) f((*this)[i]);
  }

 private:
  void Grow(std::size_t slots) {
    std::vector<T> next(slots);
    for (std::size_t i = 0; i < mCount; ++i) next[i] = std::move((*this)[i]);
    mSlots = std::move(next);
    mHead = 0;
  }

  std::vector<T> mSlots;
  std::size_t mHead = 0;
  std::size_t mCount = 0;
};

}  // namespace engine
