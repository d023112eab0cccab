#include "engine/Object.h"

#include <vector>

namespace engine {

namespace {
std::int64_t gNextInstanceId = 1;

// Liveness flags cut off by RenewHandles: false for good while a handle still holds one, and
// free for the next renewal once the list is its only owner. Never destroyed.
constexpr std::size_t MAX_RETIRED_FLAGS = 256;
std::vector<std::shared_ptr<bool>>& RetiredFlags() {
  static auto* flags = new std::vector<std::shared_ptr<bool>>();
  return *flags;
}
}  // namespace

Object::Object() : mInstanceId(gNextInstanceId++), mAlive(std::make_shared<bool>(true)) {}

Object::Object(const Object& other)
    : mName(other.mName), mInstanceId(gNextInstanceId++), mAlive(std::make_shared<bool>(true)) {}

Object::~Object() { *mAlive = false; }

void Object::RenewHandles() {
  mInstanceId = gNextInstanceId++;
  // A flag only the object holds has no handle to cut off.
  if (mAlive.use_count() == 1) return;
  *mAlive = false;
  std::vector<std::shared_ptr<bool>>& retired = RetiredFlags();
  for (std::shared_ptr<bool>& flag : retired)
    if (flag.use_count() == 1) {
      flag.swap(mAlive);
      *mAlive = true;
      return;
    }
  if (retired.size() < MAX_RETIRED_FLAGS) {
    if (retired.capacity() == 0) retired.reserve(MAX_RETIRED_FLAGS);
    retired.push_back(std::move(mAlive));
  }
  mAlive = std::make_shared<bool>(true);
}

}  // namespace engine
