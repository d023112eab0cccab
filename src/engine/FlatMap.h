#pragma once
// A small map kept in one vector, for caches that are filled and cleared again and again:
// clearing keeps the room, so that filling it again allocates nothing. Lookups walk the
// entries, which is the fastest way for the few entries such caches hold.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class FlatMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  V& operator[](const K& key) {
    auto it = find(key);
    if (it != mEntries.end()) return it->second;
    mEntries.emplace_back(key, V{});
    return mEntries.back().second;
  }
  V& at(const K& key) {
    auto it = find(key);
    if (it == mEntries.end()) throw std::out_of_range("FlatMap::at");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == mEntries.end()) throw std::out_of_range("FlatMap::at");
    return it->second;
  }
  iterator find(const K& key) {
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&](const value_type& e) { return e.first == key; });
  }
  std::size_t count(const K& key) const { return find(key) == mEntries.end() ? 0 : 1; }
  bool contains(const K& key) const { return count(key) != 0; }
  std::size_t erase(const K& key) {
    auto it = find(key);
    if (it == mEntries.end()) return 0;
    mEntries.erase(it);
    return 1;
  }
  void clear() { mEntries.clear(); }
  bool empty() const { return mEntries.empty(); }
  std::size_t size() const { return mEntries.size(); }

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }

 private:
  std::vector<value_type> mEntries;
};

}  // namespace engine
