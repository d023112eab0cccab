/*
 * Each record names its members once, in a static Fields template that hands them one by one to a
 * visitor. The visitor's Field must return something the next Field can be called on, since the
 * calls are chained. Every holds Leaf and Keyed inside optionals, shared pointers, lists and
 * dictionaries, so visiting it leads on into their own Fields. DumpOf gives the text by which two
 * such records are compared.
 */
#pragma once
// Records with a member of every kind the web reader knows, and the comparison the reader's
// tests use: two records are the same when they write the same JSON.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/web/WebJson.h"

namespace webstream_test {

// No name stands for 0, so a value-initialised Colour is neither Red nor Blue.
enum class Colour : std::int16_t { Red = 1, Blue = 2 };

struct Leaf : WebRecord<Leaf> {
  std::int32_t Id = 7;
  std::string Name = "leaf";
  // R is deduced, so the one list serves a const record as well as one being filled.
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Id", r.Id).Field("Name", r.Name);
  }
};

inline Leaf MakeLeaf(std::int32_t id, std::string name) {
  Leaf l;
  l.Id = id;
  l.Name = std::move(name);
  return l;
}

// A dictionary entry that carries its own key.
struct Keyed : WebRecord<Keyed> {
  // An entry whose key was never set stays apart from one kept under key 0.
  std::int64_t Key = -1;
  std::string Value;
  // Returns a reference, so the caller can write the dictionary's key into the entry; its type
  // matches the keys of Every::KeyedMap.
  std::int64_t& MapKey() { return Key; }
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Key", r.Key).Field("Value", r.Value);
  }
};

struct Every : WebRecord<Every> {
  bool B = true;
  std::int8_t I8 = -1;
  std::uint8_t U8 = 1;
  std::int16_t I16 = -2;
  std::uint16_t U16 = 2;
  std::int32_t I32 = -3;
  std::uint32_t U32 = 3;
  std::int64_t I64 = -4;
  std::uint64_t U64 = 4;
  // 0.5 and 1.5 are exact in binary, so widening the float to double changes nothing.
  float F = 0.5f;
  double D = 1.5;
  Colour C = Colour::Blue;
  std::string S = "default";
  WebText T;
  std::optional<std::int32_t> OptI;
  std::optional<Leaf> OptLeaf = MakeLeaf(5, "five");
  std::shared_ptr<Leaf> Shared;
  // Starts with elements, so a read that appended instead of replacing would show.
  std::vector<std::int32_t> Ints = {1, 2};
  std::vector<std::string> Texts;
  std::vector<Leaf> Leaves;
  // Its elements are proxies, not bool objects, so generic code cannot bind a bool& to one.
  std::vector<bool> Bools;
  std::vector<std::vector<std::int32_t>> Grid;
  std::vector<std::shared_ptr<Leaf>> SharedList;
  std::array<std::int32_t, 3> Fixed = {4, 5, 6};
  std::array<Leaf, 2> FixedLeaves;
  std::map<std::int32_t, std::string> ByNumber;
  std::map<std::int64_t, Keyed> KeyedMap;
  std::map<std::uint8_t, Leaf> SmallKeys;
  Leaf Nested = MakeLeaf(9, "nine");
  WebJson Raw;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("B", r.B)
        .Field("I8", r.I8)
        .Field("U8", r.U8)
        .Field("I16", r.I16)
        .Field("U16", r.U16)
        .Field("I32", r.I32)
        .Field("U32", r.U32)
        .Field("I64", r.I64)
        .Field("U64", r.U64)
        .Field("F", r.F)
        .Field("D", r.D)
        .Field("C", r.C)
        .Field("S", r.S)
        .Field("T", r.T)
        .Field("OptI", r.OptI)
        .Field("OptLeaf", r.OptLeaf)
        .Field("Shared", r.Shared)
        .Field("Ints", r.Ints)
        .Field("Texts", r.Texts)
        .Field("Leaves", r.Leaves)
        .Field("Bools", r.Bools)
        .Field("Grid", r.Grid)
        .Field("SharedList", r.SharedList)
        .Field("Fixed", r.Fixed)
        .Field("FixedLeaves", r.FixedLeaves)
        .Field("ByNumber", r.ByNumber)
        .Field("KeyedMap", r.KeyedMap)
        .Field("SmallKeys", r.SmallKeys)
        .Field("Nested", r.Nested)
        .Field("Raw", r.Raw);
  }
};

// The JSON a record writes: what two records are compared by.
template <class T>
std::string DumpOf(const T& record) {
  // The marker is not valid JSON, so a failed dump cannot equal a successful one.
  return WebDumpJson(WebToJson(record)).value_or("<not UTF-8>");
}

}  // namespace webstream_test
