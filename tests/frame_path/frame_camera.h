// A USB model over a simulated camera for the frame-path tests: its
// trailer size and tick clock are template arguments, its binning lists and
// region hooks are recorded, and it is built and opened as a model factory
// does (ImplUsb, first open, pipeline made).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "device/front_buffer.h"
#include "models/cmos/cmos.h"
#include "plbase/pl_fixture.h"
#include "usb/impl_usb.h"
#include "usb_e2e/usb_camera.h"

namespace vantrel::test {

constexpr uint16_t kFrameProduct = 0x0001;
constexpr uint16_t kFrameChipId = 0x5A5A;

// Row 0 is the simulator's window; row 1 a size for the output tables.
inline constexpr ResolutionRow kFrameRows[] = {
    {64, 48, 30, 1, 1},
    {1000, 750, 30, 1, 1},
};

template <uint16_t Trailer, uint32_t ClockKHz>
class CFrameModel : public CamStubs<CCmos>, public PlUsb<CFrameModel<Trailer, ClockKHz>> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = kFrameChipId;
    c.trailerBytes = Trailer;
    c.tickMHz = ClockKHz / 1000.0;
    return c;
  }();

  CFrameModel(const CamModel* m, Implcfg* c, const char16_t* path)
      : CamStubs<CCmos>(nullptr, 2, m, c, path, 4, 0), PlUsb<CFrameModel>(m, c) {}

  HRESULT SensorInit(uint32_t) override { return S_OK; }
  HRESULT Standby() override { return S_OK; }

  TextList GetBinValues() override { return binning ? TextList{{"1x1", "2x2", "3x3"}, 3} : TextList{}; }
  TextList GetBinMethods() override { return binning ? TextList{{"sum", "average"}, 2} : TextList{}; }
  HRESULT SetBinning(bool) override { return S_OK; }
  // The model's own rule: left edges on multiples of 4.
  HRESULT NormalizeRoi(RECT* r) override {
    r->left &= ~3;
    return S_OK;
  }
  HRESULT SetRoiN(const RECT*, uint32_t) override { return S_OK; }
  WordList GetWordList() override { return WordList{words.data(), static_cast<uint16_t>(words.size())}; }
  HRESULT bWriteRoi(const RECT* r) override {
    written.push_back(*r);
    return S_OK;
  }

  bool binning = false;
  std::vector<RECT> written;
  std::vector<uint16_t> words;  // the device's word list (window offsets)
};

inline ModelSlot FrameRow(uint64_t flags, uint8_t bits) {
  ModelSlot s = MakeRow(flags);
  s.model.preview = 2;
  s.model.still = 2;
  for (int i = 0; i < 2; ++i) s.model.res[i] = {kFrameRows[i].width, kFrameRows[i].height};
  s.resTable = kFrameRows;
  s.maxWidth = 1000;
  s.maxHeight = 750;
  s.bitdepth = bits;
  s.frameBytes = 1000 * 750 * 2 + 0x4000;
  s.expoMin = 100, s.expoMax = 1000000, s.expoDef = 10000;
  s.blockSize = 4096;
  s.maxRoiN = 2;
  return s;
}

// One opened camera of model M on a fresh simulated device whose window is
// row 0 with M's trailer.
template <class M>
struct FrameCamera {
  using Impl = ImplUsb<M>;

  explicit FrameCamera(uint64_t flags = modelflag::kRaw8 | modelflag::kMono, uint8_t bits = 8, uint32_t intervalMs = 0)
      : row(FrameRow(flags, bits)), device(kFrameProduct) {
    device.config.chipId = kFrameChipId;
    device.Window(64, 48);
    device.config.mono = (flags & modelflag::kMono) ? 1 : 0;
    device.config.trailerBytes = M::kUsb.trailerBytes;
    device.config.frameIntervalMs = intervalMs;
    device.Add();
    const std::u16string path = device.Id();
    auto store = std::make_unique<Implcfg>(u"Model", u"eeprom");
    cfg = store.get();
    handle = MakeUsbCamera<Impl>(path.c_str(), std::move(store), &row.model);
    camera = static_cast<Impl*>(static_cast<BaseImpl*>(handle));
  }
  ~FrameCamera() {
    if (handle) handle->Delete();
  }
  FrameCamera(const FrameCamera&) = delete;
  FrameCamera& operator=(const FrameCamera&) = delete;

  PlBase& pl() { return *camera; }
  Cam& cam() { return *static_cast<CUsb*>(camera); }

  // A front buffer as the pool makes one: room for the model's largest frame.
  struct Buffer {
    std::vector<uint8_t> storage;
    FrontBuffer frame{};
    explicit Buffer(uint32_t bytes) : storage(bytes, 0xEE) {
      frame.buffer = frame.data = storage.data();
      frame.size = bytes;
      frame.pixelFormat = kPixelFormatNone;
    }
  };
  std::unique_ptr<Buffer> NewBuffer() { return std::make_unique<Buffer>(row.frameBytes); }

  // The rendering of frame `number` as the simulator sends it.
  std::vector<uint8_t> Rendered(uint32_t number) const {
    std::vector<uint8_t> out(vsim_frame_bytes(device.id));
    vsim_render_frame(device.id, number, out.data(), static_cast<uint32_t>(out.size()));
    return out;
  }

  ModelSlot row;
  SimDevice device;
  Implcfg* cfg = nullptr;  // owned by the camera object
  ICam* handle = nullptr;
  Impl* camera = nullptr;
};

}  // namespace vantrel::test
