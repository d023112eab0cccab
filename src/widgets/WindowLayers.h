#pragma once
// How window layers 1..4 map onto engine render layers. A window root is put into its
// window layer by giving its whole subtree the engine layer EngineLayerOf(windowLayer)
// (the window framework does so when it attaches a window to a layer root). Input ranks
// what it hits by the window layer read back from each object's engine layer.

#include <cstdint>

namespace widgets {

inline constexpr int WINDOW_LAYER_MIN = 1;
inline constexpr int WINDOW_LAYER_COUNT = 4;
// Window layer n lives on engine layer FIRST_WINDOW_ENGINE_LAYER + n - 1 (8, 9, 10, 11).
inline constexpr int FIRST_WINDOW_ENGINE_LAYER = 8;

// The engine layer of window layer 1..4 (anything else counts as 4, like the window manager).
inline int EngineLayerOf(int windowLayer) {
  if (windowLayer < WINDOW_LAYER_MIN || windowLayer > WINDOW_LAYER_COUNT) windowLayer = WINDOW_LAYER_COUNT;
  return FIRST_WINDOW_ENGINE_LAYER + windowLayer - 1;
}
// The window layer 1..4 of an engine layer, 0 for a layer that holds no windows.
inline int WindowLayerOf(int engineLayer) {
  int n = engineLayer - FIRST_WINDOW_ENGINE_LAYER + 1;
  return n >= WINDOW_LAYER_MIN && n <= WINDOW_LAYER_COUNT ? n : 0;
}
// The engine layers of the four window layers.
inline std::uint32_t WindowLayersMask() {
  return ((1u << WINDOW_LAYER_COUNT) - 1u) << FIRST_WINDOW_ENGINE_LAYER;
}

}  // namespace widgets
