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
