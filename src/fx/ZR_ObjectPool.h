#pragma once
// Inactive objects kept by pool name, each list first in, first out. The map is made on first
// use and dropped by Clear; objects are held weakly, so one that went with its parent while it
// waited is skipped and forgotten instead of being handed out.

#include <map>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RingQueue.h"

class ZR_ObjectPool {
 public:
  // A ring that keeps its room: a busy table's pools take and put every frame.
  using List = engine::RingQueue<engine::Ref<engine::GameObject>>;

  // An empty map (replacing any there was, without destroying its objects).
  void Make() { mCachObjs.emplace(); }
  // The first waiting object of the name that still exists, taken off its list; null when none.
  engine::GameObject* Take(const std::string& name) {
    if (!mCachObjs) return nullptr;
    auto it = mCachObjs->find(name);
    if (it == mCachObjs->end()) return nullptr;
    List& list = it->second;
    while (!list.empty()) {
      engine::GameObject* obj = list.front().Get();
      list.pop_front();
      if (obj && !obj->IsDestroyPending()) return obj;
    }
    return nullptr;
  }
  // Deactivates obj where it stands and appends it to the list of the name.
  void Put(const std::string& name, engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    if (!mCachObjs) mCachObjs.emplace();
    (*mCachObjs)[name].emplace_back(obj);
  }
  // Destroys every waiting object at once and drops the map.
  void Clear() {
    if (mCachObjs) {
      for (auto& [name, list] : *mCachObjs)
        list.ForEach([](engine::Ref<engine::GameObject>& ref) {
          if (engine::GameObject* obj = ref.Get()) engine::DestroyImmediate(obj);
        });
    }
    mCachObjs.reset();
  }

  bool HasMap() const { return mCachObjs.has_value(); }
  // Entries of the name, destroyed ones included.
  std::size_t Count(const std::string& name) const {
    if (!mCachObjs) return 0;
    auto it = mCachObjs->find(name);
    return it == mCachObjs->end() ? 0 : it->second.size();
  }

  std::optional<std::map<std::string, List>> mCachObjs;
};
