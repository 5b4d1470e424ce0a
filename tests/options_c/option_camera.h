// A camera object over a device that records what the device options send
// it, with a model row and capability word the test shapes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/base_impl.h"
#include "device/date_time.h"
#include "plbase/pl_fixture.h"

namespace vantrel::test {

// Setters append their name and arguments to calls and answer with result; getters give fixed or
// test-set values. A test shapes the answers through the public fields, then compares what Take
// returns or what named and timed hold.
class OptionDevice final : public DeviceStubs {
 public:
  OptionDevice(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  // Deletes itself, so the object must come from new and must not be touched afterwards.
  void Destroy() override { delete this; }
  bool IsOpened() override { return open; }
  uint32_t GetCaps() override { return caps; }

  HRESULT DeviceReset() override { return Log("DeviceReset", 0); }
  HRESULT SetFan(int32_t v) override { return Log("SetFan", v); }
  HRESULT SetTEC(int32_t v) override { return Log("SetTEC", v); }
  HRESULT SetTECTarget(int32_t v) override { return Log("SetTECTarget", v); }
  HRESULT SetHeat(uint16_t v) override { return Log("SetHeat", v); }
  HRESULT SetLightSource(int32_t v) override { return Log("SetLightSource", v); }
  HRESULT SetTecVoltage(uint32_t v) override { return Log("SetTecVoltage", v); }
  HRESULT SetFocusPos(int32_t v) override { return Log("SetFocusPos", v); }
  HRESULT SetTestPattern(int32_t v) override { return Log("SetTestPattern", v); }
  HRESULT SetWord92(uint16_t v) override { return Log("SetWord92", v); }
  HRESULT ResetSensor() override { return Log("ResetSensor", 0); }
  HRESULT SetLowNoise(int32_t v) override { return Log("SetLowNoise", v); }
  HRESULT SetHighFullwell(int32_t v) override { return Log("SetHighFullwell", v); }
  HRESULT SetLowPower(int32_t v) override { return Log("SetLowPower", v); }
  HRESULT SetReadoutMode(int32_t v) override { return Log("SetReadoutMode", v); }
  HRESULT SetTriggerCancelMode(int32_t v) override { return Log("SetTriggerCancelMode", v); }
  HRESULT SetTailLight(int32_t v) override { return Log("SetTailLight", v); }
  HRESULT SetZeroOffset(int32_t v) override { return Log("SetZeroOffset", v); }
  HRESULT ResetSeqTimestamp(int32_t v) override { return Log("ResetSeqTimestamp", v); }
  HRESULT SetMechanicalShutter(int32_t v) override { return Log("SetMechanicalShutter", v); }
  HRESULT SetModeSeqTimestamp(uint32_t v) override { return Log("SetModeSeqTimestamp", v); }
  HRESULT SetDigitalGain(int32_t v) override { return Log("SetDigitalGain", v); }
  HRESULT SetFpncHw(int32_t v) override { return Log("SetFpncHw", v); }
  HRESULT SetHdrGain(uint32_t v) override { return Log("SetHdrGain", v); }
  HRESULT SetExposurePreDelay(uint32_t v) override { return Log("SetExposurePreDelay", v); }
  HRESULT SetExposurePostDelay(uint32_t v) override { return Log("SetExposurePostDelay", v); }
  HRESULT SetLinePreDelay(uint32_t v) override { return Log("SetLinePreDelay", v); }
  HRESULT SetLinePostDelay(uint32_t v) override { return Log("SetLinePostDelay", v); }
  HRESULT SetSequencerMode(int32_t v) override { return Log("SetSequencerMode", v); }
  HRESULT SetSequencerNumber(uint32_t v) override { return Log("SetSequencerNumber", v); }
  HRESULT SetSequencerExpoTime(uint32_t i, uint32_t v) override { return Log2("SetSequencerExpoTime", i, v); }
  HRESULT SetSequencerGain(uint32_t i, uint16_t v) override { return Log2("SetSequencerGain", i, v); }
  HRESULT SetMotorNumber(uint32_t v) override { return Log("SetMotorNumber", v); }
  HRESULT SetMotorPos(uint32_t i, int32_t v) override { return Log2("SetMotorPos", i, v); }
  HRESULT OptionHook(uint32_t option, int32_t v) override { return Log2("OptionHook", option, v); }
  // Copies the date into timed and logs only the index, so a test checks the two separately. r
  // must not be null.
  HRESULT SetTimedTrigger(uint32_t i, const DateTime* r) override {
    timed.push_back(*r);
    return Log("SetTimedTrigger", i);
  }
  // The key itself becomes the logged name, as in "gvcptimeout(10)". The value is stored even when
  // result is a failure.
  HRESULT PutNamedInfo(const char* name, const void* data, int32_t v) override {
    if (data) ++namedWithData;
    named[name] = v;
    return Log(name, v);
  }
  // Ignores result: a key never put gives E_NOTIMPL and leaves the output alone, while a stored 0
  // is a normal reading. The output must have room for an int32_t.
  HRESULT GetNamedInfo(const char* name, void* out, int32_t) override {
    auto it = named.find(name);
    if (it == named.end()) return E_NOTIMPL;
    *static_cast<int32_t*>(out) = it->second;
    return S_OK;
  }

  HRESULT GetFocusPos(int32_t* v) override { return Read(v, 321); }
  HRESULT GetDigitalGain(int32_t* v) override { return Read(v, 1234); }
  HRESULT GetSequencerMode(int32_t* v) override { return Read(v, 7); }
  // The literal needs the exact type, because Read deduces T from both arguments and a plain 500
  // would deduce int.
  HRESULT GetWord93(uint16_t* v) override { return Read(v, uint16_t{500}); }
  HRESULT GetPower(uint32_t* v) override { return Read(v, 4200u); }
  HRESULT GetTecVoltage(uint32_t* v) override { return Read(v, tecVoltage); }
  // Unlike Read, writes both outputs before answering, even on failure, so the caller has to go by
  // the returned code.
  HRESULT GetChamberHT(int16_t* h, int16_t* t) override {
    *h = 55;
    *t = -12;
    return result;
  }
  // This and DeviceQuery return plain values rather than an HRESULT, so setting result to a
  // failure does not affect them.
  uint32_t GetOverClockMax() override { return overclockMax; }
  uint32_t DeviceQuery() override { return query; }

  // Stores the value only on success; with a failing result the caller's variable keeps what it
  // held.
  template <typename T>
  HRESULT Read(T* out, T v) {
    if (result >= 0) *out = v;
    return result;
  }
  // int64_t holds both int32_t and uint32_t arguments unchanged: an unsigned 0xFFFFFFFF is logged
  // as 4294967295, not -1. The call is recorded even when result is a failure.
  HRESULT Log(const std::string& name, int64_t v) {
    calls.push_back(name + "(" + std::to_string(v) + ")");
    return result;
  }
  HRESULT Log2(const std::string& name, int64_t a, int64_t b) {
    calls.push_back(name + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
    return result;
  }
  // Hands over the log and leaves it empty, so each call returns only what was recorded since the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  bool open = true;
  uint32_t caps = 0;
  HRESULT result = S_OK;  // what every device operation answers
  uint32_t tecVoltage = 12;
  uint32_t overclockMax = 0;
  uint32_t query = 0;
  std::map<std::string, int32_t> named;
  int namedWithData = 0;
  std::vector<DateTime> timed;
  std::vector<std::string> calls;
};

// The camera object with its pipeline side and device, first-opened.
struct OptionCamera {
  explicit OptionCamera(uint64_t flag, uint32_t caps = 0, void (*shape)(ModelSlot&) = nullptr) : row(PlRow(flag)) {
    // Runs before the objects below are built, as they all receive a pointer to row.model and may
    // read it while being constructed.
    if (shape) shape(row);
    auto store = std::make_unique<Implcfg>(u"Model", u"eeprom");
    // Taken before the move, which leaves store null.
    cfg = store.get();
    impl = new BaseImpl(&row.model, std::move(store));
    pl = std::make_unique<PlBase>(&row.model, cfg);
    // Built after pl because it is given the address of pl->resolution.
    dev = new OptionDevice(&row.model, &pl->resolution);
    dev->caps = caps;
    dev->hropen = S_OK;
    pl->device = dev;
    impl->device = dev;
    impl->pl = pl.get();
    pl->PlbFirstOpen1();
    pl->PlbFirstOpen2();
    pl->opened = 1;
    // Drops whatever opening logged, so a test sees only the calls its own options cause.
    dev->Take();
  }
  // pl goes first because it uses cfg, which dies with impl. dev goes last because pl and impl
  // both hold plain pointers to it.
  ~OptionCamera() {
    pl.reset();
    impl->Delete();  // also frees the store
    dev->Destroy();
  }
  // A copy would free impl and dev twice, and its objects would still point into the first
  // camera's row.
  OptionCamera(const OptionCamera&) = delete;
  OptionCamera& operator=(const OptionCamera&) = delete;

  HRESULT Put(uint32_t code, int32_t value) { return impl->put_Option(code, value); }
  HRESULT Get(uint32_t code, int32_t* value) { return impl->get_Option(code, value); }
  // The value read, or the failure as the value when the read fails.
  int32_t Read(uint32_t code, int32_t in = 0) {
    // in seeds the variable for codes whose get takes an input through the same pointer.
    int32_t v = in;
    const HRESULT hr = Get(code, &v);
    // Only negative codes replace the value, so S_FALSE still yields v. A negative reading looks
    // like a failure here; use Get where the two must be told apart.
    return hr < 0 ? hr : v;
  }

  // Must outlive impl, pl and dev, which point into it; as a member it is destroyed only after the
  // destructor body has released them.
  ModelSlot row;
  // Not owned here: the store belongs to impl.
  Implcfg* cfg;
  BaseImpl* impl;
  std::unique_ptr<PlBase> pl;
  OptionDevice* dev;
};

}  // namespace vantrel::test
