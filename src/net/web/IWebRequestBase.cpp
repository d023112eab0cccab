#include "net/web/IWebRequestBase.h"

#include "engine/DeviceId.h"
#include "net/web/WebGLOBAL.h"

namespace {

constexpr std::int32_t DEFAULT_PACKAGE_CHANNEL = 2;
constexpr std::size_t MACHINE_ID_LENGTH = 32;

std::string MachineID() {
  const WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
  if (hooks.MachineID) return hooks.MachineID();
  std::string id = "999" + engine::DeviceId::Get();
  if (id.size() > MACHINE_ID_LENGTH) id.resize(MACHINE_ID_LENGTH);
  return id;
}

std::int32_t PackageChannel() {
  const WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
  return hooks.PackageChannel ? hooks.PackageChannel() : DEFAULT_PACKAGE_CHANNEL;
}

}  // namespace

IWebRequestBase::IWebRequestBase() : MachineID(::MachineID()), Channel(PackageChannel()) {}

IWebRequestBase::IWebRequestBase(EActionID actionId) : IWebRequestBase() { ActionId = actionId; }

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
