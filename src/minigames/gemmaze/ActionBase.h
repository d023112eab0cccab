#pragma once
// The seven actions of a gem maze round. Each action that carries a board owns its copy; the
// lists belong to their action.

#include <vector>

#include "minigames/gemmaze/GemMazeDefine.h"

namespace GemMazeBase::Logic::Action {

class IAction {
 public:
  virtual ~IAction() = default;
  virtual EnGameAction GetAction() const = 0;
};

class ActionBase : public IAction {
 public:
  EnGameAction GetAction() const override { return Ac; }
  EnGameAction Ac = EnGameAction::INVALID;

 protected:
  explicit ActionBase(EnGameAction ac) : Ac(ac) {}
};

struct RandDropNode {
  EnGridObject O = EnGridObject::Empty;
  Point2I P;
  bool operator==(const RandDropNode&) const = default;
};

// M.B the cell the gem falls from, M.E the cell it lands on.
struct PressDropNode {
  EnGridObject O = EnGridObject::Empty;
  Vector M;
  bool operator==(const PressDropNode&) const = default;
};

struct LinkNode {
  EnGridObject O = EnGridObject::Empty;
  std::vector<Point2I> L;
  bool operator==(const LinkNode&) const = default;
};

class AcStart : public ActionBase {
 public:
  AcStart() : ActionBase(EnGameAction::Start) {}
};

class AcRandDrop : public ActionBase {
 public:
  AcRandDrop() : ActionBase(EnGameAction::RandDrop) {}
  Grid AG{};
  std::vector<RandDropNode> RD;
  Point2I BP{Define::INVALID_POS, Define::INVALID_POS};
};

class AcDemolish : public ActionBase {
 public:
  AcDemolish() : ActionBase(EnGameAction::Demolish) {}
  Point2I BP{Define::INVALID_POS, Define::INVALID_POS};
  // The cumulative bomb count before and after this bomb.
  std::int32_t BC = 0;
  std::int32_t AC = 0;
};

class AcPressDrop : public ActionBase {
 public:
  AcPressDrop() : ActionBase(EnGameAction::PressDrop) {}
  Grid AG{};
  std::vector<PressDropNode> PD;
};

class AcLink : public ActionBase {
 public:
  AcLink() : ActionBase(EnGameAction::Link) {}
  Grid AG{};
  std::vector<LinkNode> Ls;
};

class AcBlockFinish : public ActionBase {
 public:
  AcBlockFinish() : ActionBase(EnGameAction::BlockFinish) {}
};

class AcConclude : public ActionBase {
 public:
  AcConclude() : ActionBase(EnGameAction::Conclude) {}
};

}  // namespace GemMazeBase::Logic::Action
