#pragma once
// A file trial: at start it forms the path of the fish path file among the built-in data
// and drops it.

#include <string>

#include "engine/Component.h"
#include "engine/Files.h"

class textreadtest : public engine::Cloneable<textreadtest> {
 public:
  void Start() override {
    [[maybe_unused]] std::string path = engine::Files::GetBuiltinDir() + "/NormalPathData";
  }
};
