#pragma once
// The pool of fish models, by the name of the template they were made from: removed models
// wait inactive for reuse, and the loaded templates are kept. When a room loads, the templates
// of the ground's fish types are loaded in the background so the first fish of a type does not
// stall a frame.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/RingQueue.h"
#include "engine/Task.h"

class ZR_FishObjectPoolManager : public ManagerBase<ZR_FishObjectPoolManager> {
 public:
  // The room's loading calls it once its scene objects and cameras are set: a clear, then the
  // preload of the ground's templates (and its entry effects) when a ground is being entered.
  virtual void Start();
  // Takes the oldest pooled model of that name that still exists off the pool; null when none.
  // Entries whose model went with its node are dropped on the way.
  virtual engine::GameObject* GetFishObj(const std::string& name);
  // The template of that name among the built-in resources, loaded on the first request and
  // kept (also when there is none: then null every time).
  virtual const engine::GameObject* GetFishObjSource(const std::string& name);
  // Takes a model back: deactivated where it is and appended to its name's list.
  virtual void FishRecycle(const std::string& name, engine::GameObject* obj);
  // Destroys every pooled model, forgets the templates and ends a preload still running.
  void Clear() override;

  std::size_t PooledCount(const std::string& name) const;
  bool HasSource(const std::string& name) const { return mFishObjSourceDic.count(name) != 0; }

 private:
  engine::Task Preload(int groundID, std::uint64_t generation);

  std::map<std::string, engine::RingQueue<engine::Ref<engine::GameObject>>> mFishObjDic;
  std::map<std::string, std::shared_ptr<engine::LayoutTemplate>> mFishObjSourceDic;
  // Moves on at every clear, so a preload of an earlier room stores nothing.
  std::uint64_t mGeneration = 0;
};
