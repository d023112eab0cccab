#include "engine/LuaEnv.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/Log.h"

// Lua reports errors with longjmp. No function below that can raise a Lua error keeps a C++
// object with a destructor alive across that call: C++ work happens in helpers that call
// only non-raising Lua functions, and values that must outlive a raise live in userdata
// owned by the Lua collector.

namespace engine {

namespace {

constexpr const char* SELF_KEY = "engine.LuaEnv";
constexpr const char* HOST_FN_META = "engine.LuaEnv.HostFunction";
constexpr const char* RESULT_META = "engine.LuaEnv.Result";
// Instructions between two looks at the budget.
constexpr int HOOK_STEP = 1000;
// package.loaded holds this while a module runs, so a require cycle is an error.
int gLoadingSentinel = 0;

}  // namespace

struct LuaEnv::Access {
  static void* Alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* self = static_cast<LuaEnv*>(ud);
    const std::size_t old = ptr ? osize : 0;
    if (nsize == 0) {
      std::free(ptr);
      self->mMemoryUsed -= old;
      return nullptr;
    }
    if (nsize > old && self->mMemoryUsed - old + nsize > MEMORY_LIMIT) return nullptr;
    void* p = std::realloc(ptr, nsize);
    if (!p) return nullptr;
    self->mMemoryUsed = self->mMemoryUsed - old + nsize;
    return p;
  }

  static int Panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    LogError(std::string("unprotected Lua error: ") + (msg ? msg : "?"));
    return 0;  // Lua aborts after this
  }

  static void Warn(void*, const char* msg, int) {
    if (msg && msg[0] != '@') LogWarning(msg);
  }

  // Counts the instructions of the running entry call; once the budget is spent, raises at
  // every instruction of every thread, so that a pcall inside the script cannot go on.
  static void CountHook(lua_State* L, lua_Debug*) {
    LuaEnv* self = *static_cast<LuaEnv**>(lua_getextraspace(L));
    if (!self) return;
    if (!self->mBudgetSpent) {
      self->mInstructionsUsed += static_cast<std::uint64_t>(lua_gethookcount(L));
      if (self->mInstructionLimit == 0 || self->mInstructionsUsed <= self->mInstructionLimit) return;
      self->mBudgetSpent = true;
    }
    lua_sethook(L, &CountHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "%s", INSTRUCTION_LIMIT_TEXT);
  }

  // One entry call: the outermost one starts a fresh budget.
  class Entry {
   public:
    explicit Entry(LuaEnv& env) : mEnv(env) {
      if (mEnv.mEntryDepth++ > 0) return;
      mEnv.mInstructionsUsed = 0;
      mEnv.mBudgetSpent = false;
      lua_sethook(mEnv.mState, &CountHook, LUA_MASKCOUNT, HOOK_STEP);
    }
    ~Entry() { --mEnv.mEntryDepth; }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    LuaEnv& mEnv;
  };

  static LuaEnv* Self(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, SELF_KEY);
    auto* self = static_cast<LuaEnv*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return self;
  }

  // Turns any error object into a message.
  static int MessageHandler(lua_State* L) {
    if (lua_type(L, 1) == LUA_TSTRING) return 1;
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) return 1;
    lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    return 1;
  }

  // load with the mode forced to text.
  static int SafeLoad(lua_State* L) {
    if (lua_gettop(L) < 3) lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
  }

  // Lua runs message handlers and finalizers with hooks off, so there the budget cannot stop
  // a loop. Once the budget is spent a handler is skipped (the error passes unchanged), and
  // scripts cannot make finalizers.
  static int BudgetedHandler(lua_State* L) {
    LuaEnv* self = *static_cast<LuaEnv**>(lua_getextraspace(L));
    if (self && self->mBudgetSpent) {
      lua_settop(L, 1);
      return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
  }

  static int SafeXpcall(lua_State* L) {
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, BudgetedHandler, 1);
    lua_replace(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
  }

  static int SafeSetmetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
      lua_pushliteral(L, "__gc");
      if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "finalizers (__gc) are not available");
    }
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
  }

  // print goes to the engine's log.
  static int Print(lua_State* L) {
    const int n = lua_gettop(L);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (int i = 1; i <= n; ++i) {
      if (i > 1) luaL_addchar(&b, '\t');
      luaL_tolstring(L, i, nullptr);
      luaL_addvalue(&b);
    }
    luaL_pushresult(&b);
    std::size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    LogInfo(std::string_view(s, len));
    return 0;
  }

  // Asks the owner's loader for a module and compiles it as text. Pushes the chunk and
  // returns LUA_OK, pushes a message and returns an error status, or pushes nothing and
  // returns -1 when there is no such module.
  static int FetchModule(lua_State* L, LuaEnv* self, const char* name, const char* chunkName) {
    std::optional<std::string> bytes;
    try {
      if (self && self->mLoader) bytes = self->mLoader(name);
    } catch (...) {
      bytes.reset();
    }
    if (!bytes) return -1;
    return luaL_loadbufferx(L, bytes->data(), bytes->size(), chunkName, "t");
  }

  static int Require(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);  // 2
    lua_getfield(L, 2, name);                                  // 3
    if (lua_touserdata(L, 3) == &gLoadingSentinel)
      return luaL_error(L, "loop or previous error loading module '%s'", name);
    if (lua_toboolean(L, 3)) return 1;
    lua_pop(L, 1);
    const char* chunkName = lua_pushfstring(L, "@%s", name);  // 3
    const int status = FetchModule(L, Self(L), name, chunkName);
    if (status == -1) return luaL_error(L, "module '%s' not found", name);
    if (status != LUA_OK) return luaL_error(L, "error loading module '%s':\n\t%s", name, lua_tostring(L, -1));
    // 4: the module's chunk
    lua_pushlightuserdata(L, &gLoadingSentinel);
    lua_setfield(L, 2, name);
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
      lua_pushnil(L);
      lua_setfield(L, 2, name);  // a failed module may be required again
      return lua_error(L);
    }
    if (!lua_isnil(L, -1)) lua_setfield(L, 2, name);
    lua_getfield(L, 2, name);
    if (lua_touserdata(L, -1) == &gLoadingSentinel) {
      lua_pushboolean(L, 1);
      lua_setfield(L, 2, name);
      lua_pushboolean(L, 1);
    }
    return 1;
  }

  static int DestroyHostFunction(lua_State* L) {
    auto* fn = static_cast<HostFunction*>(luaL_checkudata(L, 1, HOST_FN_META));
    fn->~HostFunction();
    return 0;
  }

  static int DestroyResult(lua_State* L) {
    auto* r = static_cast<Result*>(luaL_checkudata(L, 1, RESULT_META));
    r->~Result();
    return 0;
  }

  // Calls the C++ function with arguments first..last, which are strings already.
  static void InvokeHost(lua_State* L, HostFunction& fn, int first, int last, Result& out) noexcept {
    try {
      std::vector<std::string> args;
      for (int i = first; i <= last; ++i) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, i, &len);
        args.emplace_back(s ? s : "", s ? len : 0);
      }
      out = fn(args);
    } catch (...) {
      out = Result{};
      out.mOk = false;
      out.mError = "host function failed";
    }
  }

  static int HostTrampoline(lua_State* L) {
    auto* fn = static_cast<HostFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    const int n = lua_gettop(L);
    // Room for a text copy of every argument and for the result: without it the call is a
    // script error, never a write past the stack.
    if (!lua_checkstack(L, n + LUA_MINSTACK))
      return luaL_error(L, "too many arguments (%d) for a host function", n);
    for (int i = 1; i <= n; ++i) {
      switch (lua_type(L, i)) {
        case LUA_TNIL:
          lua_pushliteral(L, "");
          break;
        case LUA_TBOOLEAN:
          lua_pushstring(L, lua_toboolean(L, i) ? "true" : "false");
          break;
        case LUA_TNUMBER:
        case LUA_TSTRING:
          luaL_tolstring(L, i, nullptr);
          break;
        default:
          return luaL_argerror(L, i, "string, number, boolean or nil expected");
      }
    }
    // The result lives in a userdata so that a raise below cannot leak it.
    auto* result = static_cast<Result*>(lua_newuserdatauv(L, sizeof(Result), 0));
    new (result) Result();
    luaL_setmetatable(L, RESULT_META);
    const int resultIndex = lua_gettop(L);
    InvokeHost(L, *fn, n + 1, 2 * n, *result);
    if (!result->mOk) {
      lua_pushlstring(L, result->mError.data(), result->mError.size());
      return lua_error(L);
    }
    luaL_checkstack(L, static_cast<int>(result->mValues.size()) + 1, "too many results");
    for (const std::string& v : result->mValues) lua_pushlstring(L, v.data(), v.size());
    return lua_gettop(L) - resultIndex;
  }

  struct Registration {
    const char* name;
    HostFunction* fn;
  };

  static int RegisterProtected(lua_State* L) {
    auto* reg = static_cast<Registration*>(lua_touserdata(L, 1));
    void* mem = lua_newuserdatauv(L, sizeof(HostFunction), 0);
    new (mem) HostFunction(std::move(*reg->fn));  // moving a std::function does not throw
    luaL_setmetatable(L, HOST_FN_META);
    lua_pushcclosure(L, HostTrampoline, 1);
    lua_setglobal(L, reg->name);
    return 0;
  }

  struct CallRequest {
    const char* name;
    const std::vector<std::string>* args;
  };

  static int CallProtected(lua_State* L) {
    auto* req = static_cast<CallRequest*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    if (lua_getglobal(L, req->name) != LUA_TFUNCTION)
      return luaL_error(L, "no global function '%s'", req->name);
    luaL_checkstack(L, static_cast<int>(req->args->size()) + 1, "too many arguments");
    for (const std::string& a : *req->args) lua_pushlstring(L, a.data(), a.size());
    lua_call(L, static_cast<int>(req->args->size()), LUA_MULTRET);
    return lua_gettop(L);
  }

  static int Setup(lua_State* L) {
    lua_pushvalue(L, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, SELF_KEY);
    luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
    luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
    luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
    luaL_requiref(L, LUA_UTF8LIBNAME, luaopen_utf8, 1);
    lua_settop(L, 0);

    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, "load");
    lua_pushcclosure(L, SafeLoad, 1);
    lua_setglobal(L, "load");
    lua_getglobal(L, "xpcall");
    lua_pushcclosure(L, SafeXpcall, 1);
    lua_setglobal(L, "xpcall");
    lua_getglobal(L, "setmetatable");
    lua_pushcclosure(L, SafeSetmetatable, 1);
    lua_setglobal(L, "setmetatable");
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");

    // A package table with only the cache of loaded modules.
    lua_newtable(L);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_setfield(L, -2, "loaded");
    lua_setglobal(L, "package");
    lua_pushcfunction(L, Require);
    lua_setglobal(L, "require");

    luaL_newmetatable(L, HOST_FN_META);
    lua_pushcfunction(L, DestroyHostFunction);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    luaL_newmetatable(L, RESULT_META);
    lua_pushcfunction(L, DestroyResult);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_settop(L, 0);
    return 0;
  }

  // A value as text without any allocation inside Lua.
  static std::string ValueText(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
      case LUA_TSTRING: {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return std::string(s, len);
      }
      case LUA_TNUMBER: {
        char buf[64];
        if (lua_isinteger(L, idx))
          std::snprintf(buf, sizeof buf, LUA_INTEGER_FMT, static_cast<LUAI_UACINT>(lua_tointeger(L, idx)));
        else
          std::snprintf(buf, sizeof buf, LUA_NUMBER_FMT, static_cast<LUAI_UACNUMBER>(lua_tonumber(L, idx)));
        return buf;
      }
      case LUA_TBOOLEAN:
        return lua_toboolean(L, idx) ? "true" : "false";
      case LUA_TNIL:
        return "";
      default:
        return lua_typename(L, lua_type(L, idx));
    }
  }

  // Runs the function at stack index base + 2 (its arguments above it) under the message
  // handler at base + 1 and collects its results.
  static Result Finish(lua_State* L, int base, int nargs) {
    Result r;
    const int status = lua_pcall(L, nargs, LUA_MULTRET, base + 1);
    if (status != LUA_OK) {
      r.mOk = false;
      r.mError = lua_type(L, -1) == LUA_TSTRING ? ValueText(L, -1) : "unknown Lua error";
    } else {
      for (int i = base + 2; i <= lua_gettop(L); ++i) r.mValues.push_back(ValueText(L, i));
    }
    lua_settop(L, base);
    return r;
  }

  static Result Failure(std::string text) {
    Result r;
    r.mOk = false;
    r.mError = std::move(text);
    return r;
  }
};

LuaEnv::LuaEnv() {
  lua_State* L = lua_newstate(&Access::Alloc, this);
  if (!L) return;
  // The budget hook finds its environment here; new threads copy the main thread's space.
  *static_cast<LuaEnv**>(lua_getextraspace(L)) = this;
  lua_atpanic(L, &Access::Panic);
  lua_setwarnf(L, &Access::Warn, nullptr);
  lua_pushcfunction(L, &Access::Setup);
  lua_pushlightuserdata(L, this);
  if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
    lua_close(L);
    return;
  }
  mState = L;
}

LuaEnv::~LuaEnv() {
  if (mState) lua_close(mState);
}

LuaEnv::Result LuaEnv::RunChunk(std::string_view code, std::string_view chunkName) {
  if (!mState) return Access::Failure("scripting environment unavailable");
  lua_State* L = mState;
  const std::string name(chunkName);
  const int base = lua_gettop(L);
  if (!lua_checkstack(L, 4)) return Access::Failure("Lua stack exhausted");
  Access::Entry entry(*this);
  lua_pushcfunction(L, &Access::MessageHandler);
  const int status = luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t");
  if (status != LUA_OK) {
    Result r = Access::Failure(lua_type(L, -1) == LUA_TSTRING ? Access::ValueText(L, -1) : "load failed");
    lua_settop(L, base);
    return r;
  }
  return Access::Finish(L, base, 0);
}

LuaEnv::Result LuaEnv::CallFunction(std::string_view name, const std::vector<std::string>& args) {
  if (!mState) return Access::Failure("scripting environment unavailable");
  lua_State* L = mState;
  const std::string fname(name);
  Access::CallRequest req{fname.c_str(), &args};
  const int base = lua_gettop(L);
  if (!lua_checkstack(L, 4)) return Access::Failure("Lua stack exhausted");
  Access::Entry entry(*this);
  lua_pushcfunction(L, &Access::MessageHandler);
  lua_pushcfunction(L, &Access::CallProtected);
  lua_pushlightuserdata(L, &req);
  return Access::Finish(L, base, 1);
}

bool LuaEnv::RegisterFunction(std::string_view name, HostFunction fn) {
  if (!mState || !fn) return false;
  lua_State* L = mState;
  const std::string fname(name);
  Access::Registration reg{fname.c_str(), &fn};
  const int base = lua_gettop(L);
  if (!lua_checkstack(L, 3)) return false;
  lua_pushcfunction(L, &Access::RegisterProtected);
  lua_pushlightuserdata(L, &reg);
  const bool ok = lua_pcall(L, 1, 0, 0) == LUA_OK;
  lua_settop(L, base);
  return ok;
}

}  // namespace engine
