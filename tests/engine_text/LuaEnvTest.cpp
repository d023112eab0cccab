/*
 * Runs Lua chunks from C++ and checks what comes back: the success flag, the error text and the
 * returned values as strings. The fixture gives each test its own environment, whose loader
 * answers `require` from a map that the test fills. Tests of results go through Value, which
 * expects success and hands over the first returned value; tests of failures call Run or
 * CallFunction and look at mOk and mError. Script globals outlive a chunk, so later chunks read
 * the counters and functions that earlier ones left. Several tests end with a plain chunk to show
 * that a failure did not spoil the environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/LuaEnv.h"
#include "support/EngineTest.h"

using engine::LuaEnv;

namespace {

// An environment whose modules come from a map, counting what the loader was asked.
class LuaEnvTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(mEnv.IsValid());
    // The lambda reads mModules at the time of each request, so tests can add modules after SetUp.
    mEnv.SetModuleLoader([this](std::string_view name) -> std::optional<std::string> {
      // Counted before the lookup, so a request for an unknown module counts too.
      ++mAsked[std::string(name)];
      const auto it = mModules.find(std::string(name));
      if (it == mModules.end()) return std::nullopt;
      return it->second;
    });
  }

  // The name "chunk" shows up in error positions, and ErrorsComeBackAsText compares it literally.
  LuaEnv::Result Run(std::string_view code) { return mEnv.RunChunk(code, "chunk"); }
  std::string Value(std::string_view code) {
    const auto r = Run(code);
    EXPECT_TRUE(r.mOk) << r.mError;
    return r.mValues.empty() ? "<none>" : r.mValues[0];
  }
  // Has the environment itself dump a function, so the bytes are in the format of the very Lua
  // that is later asked to load them. The helper must be a global function, since CallFunction
  // finds it by name.
  std::string Bytecode() {
    EXPECT_TRUE(Run("function MakeBytecode() return string.dump(function() return 42 end) end").mOk);
    const auto r = mEnv.CallFunction("MakeBytecode");
    EXPECT_TRUE(r.mOk) << r.mError;
    return r.mValues.at(0);
  }

  LuaEnv mEnv;
  std::map<std::string, std::string> mModules;
  std::map<std::string, int> mAsked;
};

}  // namespace

TEST_F(LuaEnvTest, RequireRunsEachModuleOnceThroughTheLoader) {
  // Running a requires b, so b has already run when the loop reaches it. The loop's own require of
  // b must then be answered from what is remembered, and both counters stay at 1.
  mModules["a"] = "runs_a = (runs_a or 0) + 1\nlocal b = require 'b'\nreturn { fromB = b.value }";
  mModules["b"] = "runs_b = (runs_b or 0) + 1\nreturn { value = 'B' }";
  // The hot-fix loop: every module of the bundle, in order, under the chunk name "chunk".
  for (const char* name : {"a", "b"}) {
    const auto r = mEnv.RunChunk(std::string("require '") + name + "'", "chunk");
    ASSERT_TRUE(r.mOk) << r.mError;
  }
  EXPECT_EQ(Value("return runs_a .. ',' .. runs_b"), "1,1");
  EXPECT_EQ(mAsked["a"], 1);
  EXPECT_EQ(mAsked["b"], 1);
  EXPECT_EQ(Value("return require('a').fromB"), "B");
  // Tables compare by identity in Lua, so this holds only if require hands out the remembered
  // table and not an equal copy.
  EXPECT_EQ(Value("return tostring(require('b') == package.loaded.b)"), "true");
  EXPECT_EQ(mAsked["a"], 1);
  // A module without a value is remembered as true.
  mModules["plain"] = "plain_runs = (plain_runs or 0) + 1";
  // The first require runs the module and the second gives the remembered true. With plain_runs at
  // 1 the joined text is "true1".
  EXPECT_EQ(Value("require 'plain'; return tostring(require 'plain') .. plain_runs"), "true1");
}

TEST_F(LuaEnvTest, RequireFailures) {
  auto r = Run("require 'missing'");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("module 'missing' not found"), std::string::npos) << r.mError;

  // The loader finds this module but its text does not compile, which must read differently from a
  // missing one.
  mModules["broken"] = "this is not lua";
  r = Run("require 'broken'");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("error loading module 'broken'"), std::string::npos) << r.mError;

  // A module that fails while running is not remembered, so it runs again next time.
  mModules["fails"] = "fail_runs = (fail_runs or 0) + 1\nerror('bad module')";
  r = Run("require 'fails'");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("fails:2: bad module"), std::string::npos) << r.mError;
  EXPECT_FALSE(Run("require 'fails'").mOk);
  // Two failed requires ran the body twice, so the counter stands at 2.
  EXPECT_EQ(Value("return fail_runs"), "2");

  // x is still running when y asks for it again. The second request must fail instead of
  // recursing.
  mModules["x"] = "require 'y'";
  mModules["y"] = "require 'x'";
  r = Run("require 'x'");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("loop or previous error loading module 'x'"), std::string::npos) << r.mError;

  // A loader that throws is a missing module, not a crash.
  mEnv.SetModuleLoader([](std::string_view) -> std::optional<std::string> { throw std::runtime_error("x"); });
  EXPECT_FALSE(Run("require 'z'").mOk);
}

TEST_F(LuaEnvTest, BytecodeIsRefusedEverywhere) {
  const std::string bin = Bytecode();
  ASSERT_GE(bin.size(), 4u);
  // Escape followed by "Lua" is the signature of a precompiled chunk. Checking it first shows that
  // the refusals below concern real bytecode.
  EXPECT_EQ(bin.substr(0, 4), "\x1bLua");

  auto r = mEnv.RunChunk(bin, "bin");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("binary chunk"), std::string::npos) << r.mError;

  mModules["compiled"] = bin;
  r = Run("require 'compiled'");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("binary chunk"), std::string::npos) << r.mError;

  // A host function brings the bytes into the script as an ordinary string, so that load can be
  // tried on them.
  ASSERT_TRUE(mEnv.RegisterFunction("GetBin", [bin](const std::vector<std::string>&) {
    LuaEnv::Result res;
    res.mValues.push_back(bin);
    return res;
  }));
  // load does not raise an error here: it returns nil and the reason, which the script joins into
  // one text.
  EXPECT_EQ(Value("local f, e = load(GetBin()) return tostring(f) .. ' ' .. e"),
            "nil attempt to load a binary chunk (mode is 't')");
  // Asking for binary mode explicitly, as 'b' or 'bt', does not lift the refusal.
  EXPECT_EQ(Value("local f = load(GetBin(), 'x', 'b') return tostring(f)"), "nil");
  EXPECT_EQ(Value("local f = load(GetBin(), 'x', 'bt', {}) return tostring(f)"), "nil");
  // Text still loads, with or without an environment.
  EXPECT_EQ(Value("return load('return 1 + 1')()"), "2");
  // Mode 'b' does not shut text out either, and the fourth argument still serves as the chunk's
  // globals, so v is read from that table.
  EXPECT_EQ(Value("return load('return v', 'c', 'b', { v = 'env' })()"), "env");
}

TEST_F(LuaEnvTest, OnlyTheSafeLibrariesExist) {
  // The package table itself has to exist, because indexing a nil package would raise an error
  // instead of giving true.
  EXPECT_EQ(Value("return tostring(io == nil and os == nil and dofile == nil and loadfile == nil and "
                  "package.loadlib == nil and package.searchers == nil and package.cpath == nil and "
                  "debug == nil and coroutine == nil)"),
            "true");
  // require must not bring the libraries back. It fails for package as well, although that table
  // is there as a global.
  for (const char* lib : {"io", "os", "debug", "package"}) {
    const auto r = Run(std::string("require '") + lib + "'");
    EXPECT_FALSE(r.mOk) << lib;
  }
  const auto r =
      Run("return string.format('%d', 5), table.concat({1, 2}, ','), math.floor(2.5), "
          "utf8.char(0x4E2D), select('#', 1, 2, 3), 1.5, true, nil, {}");
  ASSERT_TRUE(r.mOk) << r.mError;
  // Shows how each kind of value becomes text: numbers and booleans as Lua prints them, nil as an
  // empty text that keeps its place, and a table as just its type name.
  EXPECT_EQ(r.mValues,
            (std::vector<std::string>{"5", "1,2", "2", "\xE4\xB8\xAD", "3", "1.5", "true", "", "table"}));
}

TEST_F(LuaEnvTest, ErrorsComeBackAsText) {
  auto r = Run("error('boom')");
  EXPECT_FALSE(r.mOk);
  EXPECT_EQ(r.mError, "[string \"chunk\"]:1: boom");
  r = Run("x = = 1");
  EXPECT_FALSE(r.mOk);
  // rfind with start 0 tests for a prefix. The parser's wording after the position is left open.
  EXPECT_EQ(r.mError.rfind("[string \"chunk\"]:1:", 0), 0u) << r.mError;
  r = Run("error({})");
  EXPECT_EQ(r.mError, "(error object is a table value)");
  // A table with __tostring supplies its own text, unlike the plain table above.
  r = Run("error(setmetatable({}, { __tostring = function() return 'custom' end }))");
  EXPECT_EQ(r.mError, "custom");
  r = Run("local s = string.rep('x', 300 * 1024 * 1024)");
  EXPECT_FALSE(r.mOk);
  EXPECT_EQ(r.mError, "not enough memory");
  // The environment is still usable afterwards.
  EXPECT_EQ(Value("return 'alive'"), "alive");
}

TEST_F(LuaEnvTest, CallsScriptFunctionsByName) {
  // Level 0 keeps error from adding a position, so "inside" can be compared whole.
  ASSERT_TRUE(Run("function Join(a, b) return a .. '+' .. b, select('#', a, b) end\n"
                  "function Fail() error('inside', 0) end\n"
                  "NotAFunction = 5")
                  .mOk);
  auto r = mEnv.CallFunction("Join", {"x", "y"});
  ASSERT_TRUE(r.mOk) << r.mError;
  EXPECT_EQ(r.mValues, (std::vector<std::string>{"x+y", "2"}));
  r = mEnv.CallFunction("Fail");
  EXPECT_FALSE(r.mOk);
  EXPECT_EQ(r.mError, "inside");
  EXPECT_FALSE(mEnv.CallFunction("Missing").mOk);
  EXPECT_FALSE(mEnv.CallFunction("NotAFunction").mOk);
  // Texts with NUL bytes pass whole.
  r = mEnv.CallFunction("Join", {std::string("a\0b", 3), ""});
  // The lengths are given explicitly because a plain literal would end at its first NUL: three
  // bytes, a plus sign and an empty text make four.
  EXPECT_EQ(r.mValues.at(0), std::string("a\0b+", 4));
}

TEST_F(LuaEnvTest, ScriptsCallRegisteredFunctions) {
  std::vector<std::string> seen;
  ASSERT_TRUE(mEnv.RegisterFunction("Host", [&seen](const std::vector<std::string>& args) {
    seen = args;
    LuaEnv::Result r;
    r.mValues = {"one", "two"};
    return r;
  }));
  EXPECT_EQ(Value("local a, b = Host(1, 'x', true, nil, 2.5) return a .. b"), "onetwo");
  // Arguments reach the host as texts. The nil becomes an empty one, so 2.5 stays in fifth place.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "x", "true", "", "2.5"}));

  ASSERT_TRUE(mEnv.RegisterFunction("Refuse", [](const std::vector<std::string>&) {
    LuaEnv::Result r;
    r.mOk = false;
    r.mError = "refused";
    return r;
  }));
  // A result with mOk false becomes a Lua error that pcall can catch, with mError as its message.
  EXPECT_EQ(Value("local ok, e = pcall(Refuse) return tostring(ok) .. ' ' .. e"), "false refused");
  ASSERT_TRUE(mEnv.RegisterFunction(
      "Throws", [](const std::vector<std::string>&) -> LuaEnv::Result { throw std::runtime_error("c++"); }));
  // A C++ exception also ends as a script error, but with a fixed text: its own "c++" does not
  // reach the script.
  EXPECT_EQ(Value("local ok, e = pcall(Throws) return e"), "host function failed");
  EXPECT_FALSE(Run("Host({})").mOk);
  EXPECT_FALSE(mEnv.RegisterFunction("Empty", nullptr));
}

TEST_F(LuaEnvTest, PrintGoesToTheEngineLog) {
  std::vector<std::string> lines;
  engine::SetLogSink([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  // This must not be an ASSERT: the sink refers to the local lines, and leaving early would skip
  // its removal below.
  EXPECT_TRUE(Run("print('hi', 1, nil)").mOk);
  engine::SetLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"hi\t1\tnil"}));
}

TEST_F(LuaEnvTest, AHostFunctionWithManyArgumentsAnswersOrFails) {
  ASSERT_TRUE(mEnv.RegisterFunction("count", [](const std::vector<std::string>& args) {
    LuaEnv::Result r;
    r.mValues = {std::to_string(args.size()), args.empty() ? "" : args.back()};
    return r;
  }));
  EXPECT_EQ(Value("local t = {} for i = 1, 5000 do t[i] = i end return count(table.unpack(t))"), "5000");
  EXPECT_EQ(Value("local t = {} for i = 1, 5000 do t[i] = i end return select(2, count(table.unpack(t)))"),
            "5000");
  // So many that the copies no longer fit on the stack: a script error, and the
  // environment goes on.
  const auto r = Run("local t = {} for i = 1, 600000 do t[i] = i end return count(table.unpack(t))");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find("too many arguments"), std::string::npos) << r.mError;
  EXPECT_EQ(Value("return count(1, 2, 3)"), "3");
}

TEST_F(LuaEnvTest, ARunawayScriptEndsAsAScriptError) {
  EXPECT_EQ(mEnv.GetInstructionLimit(), LuaEnv::DEFAULT_INSTRUCTION_LIMIT);
  // Small enough to end the endless loops soon, yet large enough for the 100000-step loop that
  // follows each of them.
  mEnv.SetInstructionLimit(1'000'000);
  const std::string limit = LuaEnv::INSTRUCTION_LIMIT_TEXT;
  const char* runaways[] = {
      "while true do end",
      // a pcall inside the script cannot keep it going
      "while true do pcall(function() while true do end end) end",
      "local function f() return f() end f()",  // a tail call never grows the stack
      "while true do xpcall(function() while true do end end, function(e) while true do end end) end",
      "local t = setmetatable({}, {__index = function(t, k) while true do end end}) return t.x",
  };
  for (const char* code : runaways) {
    SCOPED_TRACE(code);
    const auto r = Run(code);
    EXPECT_FALSE(r.mOk);
    EXPECT_NE(r.mError.find(limit), std::string::npos) << r.mError;
    // Each entry starts with a fresh budget.
    EXPECT_EQ(Value("local n = 0 for i = 1, 100000 do n = n + i end return n"), "5000050000");
  }
  // A finalizer would run with the budget's hook off: scripts cannot make one.
  const auto gc = Run("setmetatable({}, {__gc = function() while true do end end})");
  EXPECT_FALSE(gc.mOk);
  EXPECT_NE(gc.mError.find("__gc"), std::string::npos) << gc.mError;
  EXPECT_EQ(Value("local t = setmetatable({}, {__index = function() return 5 end}) return t.x"), "5");
  // xpcall still passes its extra argument on: error receives 'x', and the handler turns it into
  // "handled x".
  EXPECT_EQ(Value("local ok, e = xpcall(error, function(m) return 'handled ' .. m end, 'x') return e"),
            "handled x");
  // A function called by name has the same bound.
  ASSERT_TRUE(Run("function Spin() while true do end end").mOk);
  const auto r = mEnv.CallFunction("Spin");
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find(limit), std::string::npos) << r.mError;
  EXPECT_EQ(Value("return 1 + 1"), "2");
  // With the default budget a loop of ordinary length runs to its end.
  mEnv.SetInstructionLimit(LuaEnv::DEFAULT_INSTRUCTION_LIMIT);
  EXPECT_EQ(Value("local n = 0 for i = 1, 2000000 do n = n + 1 end return n"), "2000000");
}

TEST_F(LuaEnvTest, AHostFunctionsNestedCallSharesTheBudget) {
  mEnv.SetInstructionLimit(200'000);
  // again re-enters the environment while a chunk is running, and returns the nested result as its
  // own, so a failure inside Burn also fails the outer chunk.
  ASSERT_TRUE(mEnv.RegisterFunction(
      "again", [this](const std::vector<std::string>&) { return mEnv.CallFunction("Burn"); }));
  ASSERT_TRUE(Run("function Burn() local n = 0 for i = 1, 60000 do n = n + 1 end return n end").mOk);
  // Each nested call burns about a third of the budget; together they run out.
  const auto r = Run("for i = 1, 10 do again() end return 'done'");
  // If each nested call had a fresh budget, all ten passes would fit and the chunk would return
  // 'done'.
  EXPECT_FALSE(r.mOk);
  EXPECT_NE(r.mError.find(LuaEnv::INSTRUCTION_LIMIT_TEXT), std::string::npos) << r.mError;
  EXPECT_EQ(Value("again() return 'one pass fits'"), "one pass fits");
}
