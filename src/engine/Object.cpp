#include "engine/Object.h"

namespace engine {

namespace {
std::int64_t gNextInstanceId = 1;
}

Object::Object() : mInstanceId(gNextInstanceId++), mAlive(std::make_shared<bool>(true)) {}

Object::Object(const Object& other)
    : mName(other.mName), mInstanceId(gNextInstanceId++), mAlive(std::make_shared<bool>(true)) {}

Object::~Object() { *mAlive = false; }

}  // namespace engine
