#pragma once
// A sandboxed Lua 5.4 environment for hot-fix scripts. Only the base library (without
// dofile and loadfile), string, table, math and utf8 are open; `load` and every module
// take text chunks only, never precompiled bytecode. `require` asks the loader the owner
// gives and runs each module once. A script has no files, commands or native code.
// Every entry is protected: script errors come back as text, never as a crash.
//
// Each entry call (RunChunk, CallFunction) runs under an instruction budget: once the
// script, with everything it calls, has run more Lua instructions than the limit, the call
// ends as a script error ("... script stopped: instruction limit exceeded") that no pcall
// inside the script can keep going. The environment stays usable, and the next entry call
// starts with a fresh budget. Host functions called back from a script count towards the
// same call; an entry made from inside a host function shares the budget of the call it
// is nested in. Because Lua runs finalizers with its hooks off, scripts cannot make them
// (setmetatable refuses a metatable with __gc), and once the budget is spent an xpcall
// message handler is passed over.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace engine {

class LuaEnv {
 public:
  // Module name -> the module's source text; nullopt when there is no such module.
  using ModuleLoader = std::function<std::optional<std::string>(std::string_view moduleName)>;

  struct Result {
    bool mOk = true;
    std::string mError;
    // Returned values as text: strings as they are, numbers in Lua's notation, booleans
    // "true"/"false", nil "", anything else its type name.
    std::vector<std::string> mValues;
  };
  // A C++ function callable from scripts. Arguments arrive as text (numbers converted,
  // booleans "true"/"false", nil ""); a result with mOk false raises mError in the script.
  using HostFunction = std::function<Result(const std::vector<std::string>& args)>;

  // Most memory the scripts may hold; an allocation beyond it is a script error.
  static constexpr std::size_t MEMORY_LIMIT = 256u * 1024u * 1024u;
  // Default instruction budget of one entry call: far more than any start-up script needs
  // (about a second of plain Lua), small enough that a runaway loop ends.
  static constexpr std::uint64_t DEFAULT_INSTRUCTION_LIMIT = 200'000'000;
  // Text that ends the message of a call stopped by its budget.
  static constexpr const char* INSTRUCTION_LIMIT_TEXT = "script stopped: instruction limit exceeded";

  LuaEnv();
  ~LuaEnv();
  LuaEnv(const LuaEnv&) = delete;
  LuaEnv& operator=(const LuaEnv&) = delete;

  // False when the environment could not be created; every call then fails.
  bool IsValid() const { return mState != nullptr; }

  void SetModuleLoader(ModuleLoader loader) { mLoader = std::move(loader); }
  // Runs a text chunk under the given chunk name ("chunk" gives messages like
  // [string "chunk"]:1: ...).
  Result RunChunk(std::string_view code, std::string_view chunkName);
  // Calls the global function `name` with string arguments.
  Result CallFunction(std::string_view name, const std::vector<std::string>& args = {});
  // Makes `fn` callable from scripts as the global `name`.
  bool RegisterFunction(std::string_view name, HostFunction fn);

  // The instruction budget of each entry call from now on; 0 switches it off.
  void SetInstructionLimit(std::uint64_t instructions) { mInstructionLimit = instructions; }
  std::uint64_t GetInstructionLimit() const { return mInstructionLimit; }

 private:
  struct Access;
  lua_State* mState = nullptr;
  ModuleLoader mLoader;
  std::size_t mMemoryUsed = 0;
  std::uint64_t mInstructionLimit = DEFAULT_INSTRUCTION_LIMIT;
  std::uint64_t mInstructionsUsed = 0;  // by the entry call running now
  bool mBudgetSpent = false;
  int mEntryDepth = 0;
};

}  // namespace engine
