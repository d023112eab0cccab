#include "net/web/IWebRequestBase.h"

#include "foundation/GLOBAL.h"

// The device id and the channel follow the global settings' one rule (a preset id, else the
// device's own), so the web server and the room server see the same device.
IWebRequestBase::IWebRequestBase()
    : MachineID(GLOBAL::GetMachineID()), Channel(static_cast<std::int32_t>(GLOBAL::PACKAGECHANNEL)) {}

IWebRequestBase::IWebRequestBase(EActionID actionId) : IWebRequestBase() { ActionId = actionId; }

void IWebRequestBase::RefreshIdentity() {
  GLOBAL::AssignMachineID(MachineID);
  Channel = static_cast<std::int32_t>(GLOBAL::PACKAGECHANNEL);
}

WebJson IWebRequestBase::ToJson() const {
  WebJsonWriter w;
  Fields(w, *this);
  WriteData(w.Object());
  return std::move(w.Object());
}

bool IWebRequestBase::FromJson(const WebJson& json) {
  WebJsonReader r(json);
  Fields(r, *this);
  return r.Ok() && ReadData(json);
}

namespace {
// The tree's dump into out, cleared first; false (out empty) when a text is not UTF-8.
bool DumpInto(const WebJson& json, std::string& out) {
  out.clear();
  std::optional<std::string> text = WebDumpJson(json);
  if (!text) return false;
  out.append(*text);
  return true;
}
}  // namespace

bool IWebRequest::WriteJson(std::string& out) const { return DumpInto(ToJson(), out); }

bool IWebRequestData::WriteJson(std::string& out) const { return DumpInto(ToJson(), out); }

bool IWebRequestBase::WriteDataText(WebJsonTextWriter&) const {
  // Only a class that adds nothing to the tree has nothing to write here.
  WebJson probe;
  WriteData(probe);
  return probe.is_null();
}

bool IWebRequestBase::WriteJson(std::string& out) const {
  // The envelope's keys and "Data" are each written once (the tree would merge a repeat).
  static const bool distinct = [this] {
    webjsontext::KeyList keys;
    Fields(keys, *this);
    keys.Field("Data", 0);
    return keys.Distinct();
  }();
  out.clear();
  if (distinct) {
    WebJsonTextWriter w(out);
    Fields(w, *this);
    if (WriteDataText(w)) {
      if (w.Close()) return true;
      out.clear();
      return false;
    }
    out.clear();
  }
  return IWebRequest::WriteJson(out);
}
