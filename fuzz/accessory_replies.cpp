// What a filter wheel's and a focus adapter's boards answer: register reads
// of any value (positions, slot reports, temperature sources, thermistor and
// digital-sensor readings), the validity byte of the four-byte reads, and
// failed reads and writes, behind any stored configuration block. Each
// command either answers within its ranges or refuses.
//
// Input: a byte of set-up (which device, configuration version), the
// configuration block's length and bytes, then host commands of six bytes
// (action, value) interleaved with the board's answers, taken in call order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "accessory/filter_wheel.h"
#include "accessory/focus_adapter.h"
#include "base/trace.h"

using namespace vantrel;

namespace {

class Board final : public AccessoryPort {
 public:
  Board(FuzzedDataProvider& in, bool legacy) : in_(in), legacy_(legacy) {}
  HRESULT WriteFpga(uint16_t, uint32_t) override { return Fails() ? E_FAIL : S_OK; }
  HRESULT ReadFpga(uint16_t, uint32_t* value) override {
    if (Fails()) return E_FAIL;
    *value = in_.ConsumeIntegral<uint32_t>();
    return S_OK;
  }
  HRESULT ReadFpgaBytes(uint16_t, uint8_t out[4]) override {
    if (Fails()) return E_FAIL;
    for (int i = 0; i < 4; ++i) out[i] = in_.ConsumeIntegral<uint8_t>();
    return S_OK;
  }
  bool Legacy() const override { return legacy_; }

 private:
  bool Fails() { return in_.remaining_bytes() && in_.ConsumeIntegral<uint8_t>() >= 240; }
  FuzzedDataProvider& in_;
  bool legacy_;
};

void Wheel(FuzzedDataProvider& in, Board& board, const std::vector<uint8_t>& config, uint32_t version) {
  FilterWheel wheel(board);
  wheel.Open(config.data(), config.size(), version);
  for (int i = 0; i < 64 && in.remaining_bytes(); ++i) {
    const uint8_t action = in.ConsumeIntegral<uint8_t>() % 5;
    const auto value = in.ConsumeIntegral<int32_t>();
    int32_t slot = 0;
    std::vector<uint8_t> store;
    switch (action) {
      case 0:
        wheel.SetPosition(value);
        break;
      case 1:
        // The commanded slot or -1, never a number the board made up.
        if (wheel.GetPosition(&slot) >= 0 && (slot < -1 || slot > 255)) __builtin_trap();
        break;
      case 2:
        // What the host sets is not this target's input: a count a wheel can have.
        wheel.SetSlot(1 + (value & 0xFF) % 16, &store);
        if (store.size() > FilterWheel::kConfigMaxBytes) __builtin_trap();
        break;
      case 3:
        wheel.Reset();
        break;
      default:
        wheel.SetSlot(1 + (value & 0xFF) % 16, nullptr);
        break;
    }
  }
}

void Adapter(FuzzedDataProvider& in, Board& board, const std::vector<uint8_t>& config, uint32_t version) {
  FocusAdapter adapter(board);
  adapter.Open(config.data(), config.size(), version);
  for (int i = 0; i < 64 && in.remaining_bytes(); ++i) {
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    // The actions the export passes on: 0 to 28 and the last three codes.
    const uint32_t action = pick < 232 ? pick % 29 : 253 + pick % 3;
    const auto value = in.ConsumeIntegral<uint32_t>();
    int32_t out = 0;
    adapter.Command(action, value, (pick & 1) ? &out : nullptr);
    const FocusAdapterRecord& r = adapter.Record();
    if (r.maxPosition < 0 || r.maxPosition > 65000) __builtin_trap();
  }
  if (adapter.ChangedRecord().size() > FocusAdapter::kConfigMaxBytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  FuzzedDataProvider in(data, size);
  const uint8_t setup = in.ConsumeIntegral<uint8_t>();
  const std::vector<uint8_t> config = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 64));
  Board board(in, setup & 2);
  const uint32_t version = setup >> 4;
  if (setup & 1)
    Adapter(in, board, config, version);
  else
    Wheel(in, board, config, version);
  return 0;
}
