// Option codes and values as a host may send them, put and read back on a
// camera object with its pipeline created: any sequence must give plain
// HRESULTs, never a crash. The first two bytes choose the model flags and
// the device's capability word; every 9 bytes after that are one call:
// {0 put / 1 get, code (4 bytes), value (4 bytes)}.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "camera/test_camera.h"
#include "device/pl_base.h"

namespace {

using namespace vantrel;

constexpr uint64_t kFlagSets[] = {
    modelflag::kRaw8,
    modelflag::kRaw8 | modelflag::kMono | modelflag::kRaw12 | modelflag::kBlackLevel,
    modelflag::kRaw8 | modelflag::kRaw16 | modelflag::kRaw10Pack | modelflag::kDdr | modelflag::kDdrAny |
        modelflag::kTriggerSoftware | modelflag::kTriggerExternal | modelflag::kLensPorts,
    ~(modelflag::kNonCamera | modelflag::kNetwork),
};
constexpr uint32_t kCapSets[] = {0, devcap::kReload | devcap::kMixedTrigger | devcap::kHwDefect, 0xFFFFFFFFu};

// The device: every operation succeeds, with a capability word of the
// input's choosing.
class CapsCam final : public test::DeviceStubs {
 public:
  CapsCam(const CamModel* m, const std::atomic<uint8_t>* res, uint32_t caps)
      : DeviceStubs(m, nullptr, res), caps_(caps) {}
  void Destroy() override { delete this; }
  uint32_t GetCaps() override { return caps_; }

 private:
  uint32_t caps_;
};

uint32_t Word(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  ModelSlot row = test::MakeRow(kFlagSets[data[0] % std::size(kFlagSets)]);
  row.model.ioctrol = 2;
  row.curve = 1;
  auto* impl = new BaseImpl(&row.model, std::make_unique<Implcfg>(u"Fuzz", nullptr));
  auto* pl = new PlBase(&row.model, impl->cfg);
  auto* dev = new CapsCam(&row.model, &pl->resolution, kCapSets[data[1] % std::size(kCapSets)]);
  dev->hropen = S_OK;
  pl->device = dev;
  pl->PlbFirstOpen1();
  pl->PlbFirstOpen2();
  pl->opened = 1;
  impl->pl = pl;
  impl->device = dev;
  for (size_t at = 2; at + 9 <= size; at += 9) {
    const uint32_t code = Word(data + at + 1);
    const int32_t value = static_cast<int32_t>(Word(data + at + 5));
    int32_t out = value;
    const HRESULT hr = data[at] & 1 ? impl->get_Option(code, &out) : impl->put_Option(code, value);
    if (hr == E_POINTER) __builtin_trap();  // the pointer was valid
  }
  delete pl;
  impl->Delete();
  dev->Destroy();
  return 0;
}
