#include "tables/TableSchema.h"

#include <cctype>

#include "foundation/GLOBAL.h"
#include "engine/AsciiCase.h"
#include "engine/NumberParse.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

const char* TableFieldKindName(TableFieldKind kind) {
  switch (kind) {
    case TableFieldKind::Int32:
      return "Int32";
    case TableFieldKind::Int64:
      return "Int64";
    case TableFieldKind::UInt32:
      return "UInt32";
    case TableFieldKind::Float:
      return "Single";
    case TableFieldKind::String:
      return "String";
    case TableFieldKind::Double:
      return "Double";
    case TableFieldKind::Bool:
      return "Boolean";
    case TableFieldKind::UInt8:
      return "Byte";
    case TableFieldKind::UInt64:
      return "UInt64";
    case TableFieldKind::Vector3:
      return "Vector3";
    case TableFieldKind::Quaternion:
      return "Quaternion";
  }
  return "Object";
}

bool ParseTableInt(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  auto v = engine::NumberParse::ParseLong(s);
  if (!v || *v < lo || *v > hi) return false;
  out = *v;
  return true;
}

bool ParseTableUInt(std::string_view s, std::uint64_t hi, std::uint64_t& out) {
  auto v = engine::NumberParse::ParseULong(s);
  if (!v || *v > hi) return false;
  out = *v;
  return true;
}

bool ParseTableDouble(std::string_view s, double& out) {
  auto v = engine::NumberParse::ParseDouble(s);
  if (!v) return false;
  out = *v;
  return true;
}

bool ParseTableBool(std::string_view s, bool& out) {
  s = Trim(s);
  if (engine::EqualsIgnoreCase(s, "true")) return out = true, true;
  if (engine::EqualsIgnoreCase(s, "false")) return out = false, true;
  return false;
}

engine::Vector3 TableTextToVector3(std::string_view s) { return GLOBAL::String2Vector3(s); }
engine::Quaternion TableTextToQuaternion(std::string_view s) { return GLOBAL::String2Quaternion(s); }

std::string UnquoteTableText(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    t.push_back(s[i]);
    if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') ++i;  // a doubled quote becomes one
  }
  if (t.size() > 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}
