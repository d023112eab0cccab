#pragma once
// A list of handlers for one event of an object. Handlers belong to the instance they were
// added to: a copy (a cloned component) starts with none, so a clone never calls back into
// the owner of its template.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class EventList {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = int;

  EventList() = default;
  EventList(const EventList&) {}
  EventList& operator=(const EventList&) = delete;
  ~EventList() { *mAlive = false; }

  // Returns the id that removes the handler again; 0 for an empty handler.
  HandlerId Add(Handler handler) {
    if (!handler) return 0;
    HandlerId id = ++mNextId;
    mHandlers.emplace_back(id, std::move(handler));
    return id;
  }
  // Replaces every handler with this one.
  HandlerId Set(Handler handler) {
    mHandlers.clear();
    return Add(std::move(handler));
  }
  bool Remove(HandlerId id) {
    auto it = std::find_if(mHandlers.begin(), mHandlers.end(), [&](auto& h) { return h.first == id; });
    if (it == mHandlers.end()) return false;
    mHandlers.erase(it);
    return true;
  }
  void Clear() { mHandlers.clear(); }
  std::size_t Count() const { return mHandlers.size(); }

  // Calls the handlers present when the call began, in the order they were added. A handler
  // removed by an earlier one is skipped; the list may die inside a handler.
  void Invoke(Args... args) {
    if (mHandlers.empty()) return;
    std::shared_ptr<bool> alive = mAlive;
    auto snapshot = mHandlers;
    for (auto& [id, handler] : snapshot) {
      if (!*alive) return;
      bool present = std::any_of(mHandlers.begin(), mHandlers.end(), [&](auto& h) { return h.first == id; });
      if (present) handler(args...);
    }
  }

 private:
  std::vector<std::pair<HandlerId, Handler>> mHandlers;
  HandlerId mNextId = 0;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace engine
