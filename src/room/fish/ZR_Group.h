#pragma once
// A group of fish that moves as a formation along its own path. Only what a fish needs of it
// is here so far: a fish keeps the group it belongs to.

class ZR_Group {
 public:
  virtual ~ZR_Group() = default;
};
