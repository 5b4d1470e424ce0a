// The 3040 x 2048 camera without a fan, in its four forms. A class of its
// own for the reason E3CMOS06230KMA has one: no family camera takes a full
// start-up again between the legacy steps for a change of depth, the whole
// readout's window through the sensor and the binned one through the
// board's crop with the frame following the window last written, or the
// black level scaled by readout and depth. The sensor's programs, window,
// gain, black level, shutter and region rules are the sensor's shared
// bodies (models/common/sensor_3040_window.h) that E3CMOS06230KMA sends too.
#include "models/group14/e3cmos06230kpa_kpb_kmb_kmc.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_3040_window.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group14 {
namespace {

namespace s3040 = sensor3040;

constexpr uint32_t kStartLine = 1008;
constexpr uint32_t kBinnedFrame = 2200;  // the binned readout's frame, whatever its window
constexpr int32_t kColumnStep = 80, kMinWidth = 400;
constexpr uint32_t kTuningPauseMs = 5;
// The sensor's window 10 columns in with 32 columns and 16 rows of margin;
// the board's crop of the whole readout from unit 2, row 21; the binned
// crop 2 units and 15 rows past the window's origin.
constexpr s3040::WindowForm kForm = {10, 32, 16, 2, 21, 2, 15};

// Line lengths by speed 0 to 2 (3 and above kOtherLine): the USB 3 row's
// whole readout {8 bits, high} and binned; the USB 2.0 row's whole and
// binned readouts, doubled at high bit depth.
struct SpeedLines {
  uint16_t full[2], binned;
  uint16_t slowFull, slowBinned;
};
constexpr SpeedLines kLines[] = {
    {{490, 980}, 420, 5012, 1176}, {{370, 735}, 280, 3500, 770}, {{214, 428}, 210, 2506, 588}};
constexpr uint16_t kOtherLine = 3750;

// Every row of the four models opens and sends its frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x115A);

constexpr SonyBoardSensor kBoard = [] {
  SonyBoardSensor s;
  s.open = kIo.open;
  s.frameExtraBytes = kIo.extraBytes;
  s.initialLine = static_cast<int32_t>(kStartLine);
  return s;
}();

class Sensor3040RevisionCamera : public SonyBoard<Sensor3040RevisionCamera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Sensor3040RevisionCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor3040Revision& desc)
      : SonyBoard(kBoard, model, cfg, path), desc_(desc) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, *desc_.io); }                          // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, *desc_.io, nullptr, frame, width, height, abort);
  }

  // (t x 27 + L / 2) / L lines in 64 bits (none past 32 bits or at a zero
  // line length), in a frame of the whole window's rows and the margin, or
  // of the binned readout's own.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t line = line_;
    const uint64_t q = line ? (uint64_t{time} * kSensor3040TickMHz + line / 2) / line : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const uint32_t base = Resolution() == 0 ? windows_.fullHeight + uint32_t{desc_.frameMargin} : kBinnedFrame;
    return s3040::WriteShutter(*this, lines, base);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return s3040::WriteGain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return bWriteReg(sonyreg::kLineLength, LowWord(line_));
  }

  // The sensor restarted in the new width between the legacy steps 0 and
  // 3: the start-up, the gain and exposure again, the FIFO emptied.
  void SetHighBitDepth(bool) override {  // 20
    RestartForDepth(*this, [this] {
      InitSensor();
      Pl().CallExpoProcGain();
      Pl().CallExpoProcTime();
    });
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    s3040::NormalizeRoi(*rect, Resolution() == 0, kColumnStep, kMinWidth, desc_.minHeight);
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return s3040::WriteBlack(*this, Resolution() == 0, HighBitDepth(), level);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return desc_.boardThermometer ? ReadFamilyBoardTemperature(*this, temperature)
                                  : SonyBoardBase::GetTemperature(temperature);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) to the
  // window writer, whose result is the write's.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(r.left), LowWord(r.top));
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  // The gate shut, the sensor back to the standby the start-up leaves.
  HRESULT Standby() override {  // ICam 195
    Trigger(0);
    bWriteSonyI2C(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  // The board's reset and the two programs fail the start-up (and, where
  // the revision says so, the video gate); then the readout mode and
  // window, hold and standby released, the gate opened in video mode.
  HRESULT InitSensor() {
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(100);
    bWriteSonyI2C(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    if ((hr = WriteSensorRowsSingly(*this, s3040::kTuning, s3040::kTuningFirstPart)) < 0) return hr;
    host::SleepMs(kTuningPauseMs);
    constexpr auto kRest = static_cast<uint16_t>(std::size(s3040::kTuning) - s3040::kTuningFirstPart);
    if ((hr = WriteSensorRowsSingly(*this, s3040::kTuning + s3040::kTuningFirstPart, kRest)) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, s3040::kBase)) < 0) return hr;
    s3040::WriteReadout(*this, Resolution(), HighBitDepth());
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
    bWriteSonyI2C(s3040::reg::kHold, 0);
    bWriteSonyI2C(s3040::reg::kStart, 0);
    host::SleepMs(25);
    if (!triggerMode) {
      hr = Trigger(0xFFFF);
      if (desc_.gateEndsStart && hr < 0) return hr;
    }
    return S_OK;
  }

  // The window, then the line and exposure that follow from it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    s3040::WriteWindow(*this, windows_, Resolution(), w, h, x, y, kForm);
    return ReapplySpeed();
  }

  uint32_t LineOf(uint16_t level) {
    if (level >= std::size(kLines)) return Link() || !HighBitDepth() ? kOtherLine : 2u * kOtherLine;
    const SpeedLines& s = kLines[level];
    const bool high = HighBitDepth(), full = Resolution() == 0;
    if (Link()) return full ? s.full[high ? 1 : 0] : s.binned;
    const uint32_t slow = full ? s.slowFull : s.slowBinned;
    return high ? 2 * slow : slow;
  }

  const Sensor3040Revision& desc_;
  uint32_t line_ = kStartLine;
  s3040::Windows windows_;
};

}  // namespace

ICam* NewSensor3040RevisionCamera(const Sensor3040Revision& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                  const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3040RevisionCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel::group14
