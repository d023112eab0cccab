#pragma once
// The battle scene "ClassicsRoomBattle": the object "RoomBattle" with the fish, bullet, scene
// effect, scene-UI effect and cannon roots (each with its camera), the warhead panels and the
// floor node the room binds after loading. The cameras draw over the lowest window layer and
// under the others.

namespace RoomBattleScene {
// The engine layers of the roots, in the order their cameras draw (fish first, scene-UI
// effects last): each root's objects are on its layer, drawn by its camera alone. The cannon
// camera also draws layer 0: the seats (scene roots of their own) and what lies under no root.
inline constexpr int FISH_LAYER = 16;
inline constexpr int BULLET_LAYER = 17;
inline constexpr int SCENE_EFFECT_LAYER = 18;
inline constexpr int CANNON_LAYER = 19;
inline constexpr int SCENE_UI_LAYER = 20;
// The drawing depth of the camera of a root's layer.
float CameraDepth(int layer);
// Registers the scene's builder with the engine.
void Register();
// Builds the scene's objects in the current world.
void Build();
}  // namespace RoomBattleScene
