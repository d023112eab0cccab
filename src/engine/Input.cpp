/*
 * Answers with the installed source, or with the resting constant while that source is empty.
 */
#include "engine/Input.h"

#include <utility>

#include "engine/Registry.h"

namespace engine {
namespace {

Input::AccelerationSource& Source() {
  static Input::AccelerationSource source;
  // The static flag makes this registration happen once, on first use of the source.
  static const bool registered = [] {
    Registry::AddReset("engine.Input", [] { Source() = nullptr; });
    return true;
  }();
  (void)registered;
  return source;
}

}  // namespace

Vector3 Input::acceleration() {
  const AccelerationSource& source = Source();
  return source ? source() : RESTING_ACCELERATION;
}

void Input::SetAccelerationSource(AccelerationSource source) { Source() = std::move(source); }

}  // namespace engine
