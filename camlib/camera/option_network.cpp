// Option codes of the network transport: the heartbeat time-out mode and the
// control and stream channel tuning that the network device keeps under its
// own names. Only network (GigE) cameras have them.
#include "camera/option_device.h"

namespace vantrel {
namespace option {
namespace {

constexpr uint32_t kMaxHeartbeatMode = 2;

// A value the device keeps under a name, within a range.
struct NamedValue {
  const char* name;  // null: the put is not traced
  const char* key;
  int32_t min, max;
};
constexpr NamedValue kGvcpTimeout = {"gvcp timeout", "gvcptimeout", 3, 75};
constexpr NamedValue kGvcpRetry = {"gvcp retry", "gvcpretry", 2, 8};
constexpr NamedValue kGvspWait = {"gvsp wait percent", "gvspwaitpercent", 0, 100};
constexpr NamedValue kGvspLost = {nullptr, "gvsplost", 0, 10000};
constexpr NamedValue kGvcpLost = {nullptr, "gvcplost", 0, 10000};

bool Network(const BaseImpl& cam) { return HasFlag(cam, modelflag::kGige); }

HRESULT PutNamed(BaseImpl& cam, const NamedValue& v, int32_t value) {
  if (v.name) TracePut(v.name, value);
  if (!Network(cam)) return E_NOTIMPL;
  if (value < v.min || value > v.max) return E_INVALIDARG;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->PutNamedInfo(v.key, nullptr, value);
}
HRESULT GetNamed(BaseImpl& cam, const NamedValue& v, int32_t* value) {
  if (!Network(cam)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->GetNamedInfo(v.key, value, 0);
}

template <const NamedValue& kValue>
HRESULT PutNamedValue(BaseImpl& cam, int32_t value) {
  return PutNamed(cam, kValue, value);
}
template <const NamedValue& kValue>
HRESULT GetNamedValue(BaseImpl& cam, int32_t* value) {
  return GetNamed(cam, kValue, value);
}

// 90: how the device's heartbeat time-out is set: 0 on only while a
// debugger watches the process, 1 off, 2 on.
HRESULT PutHeartbeatMode(BaseImpl& cam, int32_t value) {
  TracePutU("gige timeout", value);
  if (!Network(cam)) return E_NOTIMPL;
  if (static_cast<uint32_t>(value) > kMaxHeartbeatMode) return E_INVALIDARG;
  cam.heartbeatMode = static_cast<uint32_t>(value);
  cam.ApplyHeartbeat();
  return S_OK;
}
HRESULT GetHeartbeatMode(BaseImpl& cam, int32_t* value) {
  if (!Network(cam)) return E_NOTIMPL;
  return Out(value, static_cast<int32_t>(cam.heartbeatMode));
}

constexpr Row kRows[] = {
    {NX_OPTION_GIGE_TIMEOUT, PutHeartbeatMode, GetHeartbeatMode},
    {NX_OPTION_GVCP_TIMEOUT, PutNamedValue<kGvcpTimeout>, GetNamedValue<kGvcpTimeout>},
    {NX_OPTION_GVCP_RETRY, PutNamedValue<kGvcpRetry>, GetNamedValue<kGvcpRetry>},
    {NX_OPTION_GVSP_WAIT_PERCENT, PutNamedValue<kGvspWait>, GetNamedValue<kGvspWait>},
    {NX_OPTION_GVSP_LOST, PutNamedValue<kGvspLost>, GetNamedValue<kGvspLost>},
    {NX_OPTION_GVCP_LOST, PutNamedValue<kGvcpLost>, GetNamedValue<kGvcpLost>},
};

}  // namespace

Family NetworkOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
