#pragma once
// The loads every ground score ranking shares: a rank-reward configuration by GetConfig, a
// day's list by FisheryScoreRank, and the rank-all chain that runs such loads one after the
// other. Replies reach their controller anew through Owner::Instance(), so a reply never
// writes into a controller that has gone away; the fields and callback holders they name are
// members of that singleton.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/GLOBAL.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebRankActions.h"

namespace rankloads {

// Calls whatever the holder holds now with {value}.
inline void Answer(const GLOBAL::Callback& holder, bool value) {
  if (!holder) return;
  GLOBAL::Callback callback = holder;  // the call may replace the holder
  callback(GLOBAL::Params{value});
}

// The {loaded} of a load's answer; false for anything else.
inline bool Loaded(const GLOBAL::Params& params) {
  const bool* loaded = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  return loaded && *loaded;
}

// Clears the held configuration, keeps the callback in its holder (replacing an earlier one)
// and asks for the configuration. Its reply holds the configuration read from ConfigJson and
// calls the holder's callback with {loaded}; a failed request, an absent Data or ConfigJson,
// or text that does not read as the record leaves it cleared and answers {false}.
template <class Owner, class Config>
void LoadConfig(EConfigID id, std::shared_ptr<Config> Owner::*held, GLOBAL::Callback Owner::*holder,
                GLOBAL::Callback callback) {
  Owner& self = Owner::Instance();
  (self.*held).reset();
  self.*holder = std::move(callback);
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetConfig(id),
      [held, holder](const GLOBAL::Params& params) {
        if (!Owner::HasInstance()) return;
        Owner& owner = Owner::Instance();
        bool loaded = false;
        std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
        if (reply && reply->ErrorCode == 0 && !reply->Data.empty()) {
          std::optional<WebResponse_GetConfigData> data = WebParse<WebResponse_GetConfigData>(reply->Data);
          std::optional<Config> config;
          if (data && !data->ConfigJson.empty()) config = WebParse<Config>(data->ConfigJson);
          if (config) {
            owner.*held = std::make_shared<Config>(std::move(*config));
            loaded = true;
          }
        }
        Answer(owner.*holder, loaded);
      },
      true);
}

using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

// Asks for a day's list of a ranking; its reply, parsed as it came, replaces the field and
// done gets true; a failed request or a reply that does not read gets false and leaves the
// field as it was.
template <class Owner>
void LoadList(EGroundScoreRankType type, bool today, RankData Owner::*into, std::function<void(bool)> done) {
  WebGLOBAL::SendActionInLogined(
      WebRequest_FisheryScoreRank(type, today),
      [into, done = std::move(done)](const GLOBAL::Params& params) {
        if (!Owner::HasInstance()) return;
        std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
        std::optional<WebResponse_FisheryScoreRankData> data;
        if (reply && reply->ErrorCode == 0 && !reply->Data.empty())
          data = WebParse<WebResponse_FisheryScoreRankData>(reply->Data);
        if (data)
          Owner::Instance().*into = std::make_shared<WebResponse_FisheryScoreRankData>(std::move(*data));
        done(data.has_value());
      },
      true);
}

// One step of a chain: it starts a load and calls next with whether it succeeded.
using Step = std::function<void(std::function<void(bool)> next)>;

// Runs the steps in order, each once the one before it succeeded; the chain's holder (its
// callback kept by Owner, replacing an earlier one) gets {true} after the last step, or
// {false} at the first failure, after which nothing more is sent.
template <class Owner>
void RunChain(GLOBAL::Callback Owner::*holder, GLOBAL::Callback callback, std::vector<Step> steps) {
  Owner::Instance().*holder = std::move(callback);
  auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
  auto run = std::make_shared<std::function<void(std::size_t)>>();
  // The chain keeps itself alive through the callbacks in flight, not through a cycle.
  std::weak_ptr<std::function<void(std::size_t)>> weak = run;
  *run = [shared, holder, weak](std::size_t index) {
    if (index == shared->size()) {
      if (Owner::HasInstance()) Answer(Owner::Instance().*holder, true);
      return;
    }
    auto self = weak.lock();
    (*shared)[index]([shared, holder, self, index](bool ok) {
      if (!ok) {
        if (Owner::HasInstance()) Answer(Owner::Instance().*holder, false);
        return;
      }
      (*self)(index + 1);
    });
  };
  (*run)(0);
}

// The step that loads a configuration (its own holder gets the chain's next step).
template <class Owner, class Config>
Step ConfigStep(EConfigID id, std::shared_ptr<Config> Owner::*held, GLOBAL::Callback Owner::*holder) {
  return [id, held, holder](std::function<void(bool)> next) {
    LoadConfig<Owner, Config>(id, held, holder, [next = std::move(next)](const GLOBAL::Params& params) {
      const bool* loaded = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
      next(loaded && *loaded);
    });
  };
}

// The step that loads a day's list.
template <class Owner>
Step ListStep(EGroundScoreRankType type, bool today, RankData Owner::*into) {
  return [type, today, into](std::function<void(bool)> next) {
    LoadList<Owner>(type, today, into, std::move(next));
  };
}

}  // namespace rankloads
