#pragma once
// Objects that give their layer to what is put under them: a scene root drawn by a camera of
// its own. An object attached anywhere below a giver (created there, moved there or copied
// there) takes the giver's layer through its subtree, where it is on layer 0 or on a layer
// some giver gives; an object put on another layer (a touch area on a window layer) keeps it.

namespace engine {

class GameObject;

// Turning it on also gives the layer to what is below the object already.
void SetGivesLayer(GameObject& go, bool gives);
bool GivesLayer(const GameObject& go);

}  // namespace engine
