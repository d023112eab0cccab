#pragma once
// A scene component with empty hooks.

#include "engine/Component.h"

class NewBehaviourScript : public engine::Cloneable<NewBehaviourScript> {};
