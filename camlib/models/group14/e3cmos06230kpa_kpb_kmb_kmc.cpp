// The 3040 x 2048 camera without a fan, in its four forms: the generic USB
// camera holding the first-generation Sony board (its thermometer where the
// revision has one) and a sensor of its own for the reason E3CMOS06230KMA
// has one: no sensor description takes a full
// start-up again between the legacy steps for a change of depth, the whole
// readout's window through the sensor and the binned one through the
// board's crop with the frame following the window last written, or the
// black level scaled by readout and depth. The sensor's programs, window,
// gain, black level, shutter and region rules are the sensor's shared
// bodies (models/common/sensor_3040_window.h) that E3CMOS06230KMA sends too.
#include "models/group14/e3cmos06230kpa_kpb_kmb_kmc.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sensor_294a_first.h"
#include "models/common/sensor_3040_window.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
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

// It writes every setting itself, reads its frames in the form of its
// rows' open and runs its whole start in one step, the shape the board's
// 0x294A sensors share.
class Sensor3040RevisionSensor : public Sensor294aFirst {
 public:
  // The board the camera's generic part makes, and the revision.
  struct Described {
    const SonyBoardSensor& board;
    const Sensor3040Revision& revision;
  };

  Sensor3040RevisionSensor(const Described& d, SonyFirstBoard& board) : Sensor294aFirst(board), desc_(d.revision) {}

  UsbModelConsts FrameConsts(uint16_t) override { return UsbConstsOf(kIo); }
  void FrameRead(int) override {}

  // (t x 27 + L / 2) / L lines in 64 bits (none past 32 bits or at a zero
  // line length), in a frame of the whole window's rows and the margin, or
  // of the binned readout's own.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint64_t line = line_;
    const uint64_t q = line ? (uint64_t{time} * kSensor3040TickMHz + line / 2) / line : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const uint32_t base = s.resolution == 0 ? windows_.fullHeight + uint32_t{desc_.frameMargin} : kBinnedFrame;
    *hr = s3040::WriteShutter(cam_, lines, base);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = s3040::WriteGain(cam_, gain);
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    line_ = LineOf(level, s);
    *hr = board_.Write(sonyreg::kLineLength, LowWord(line_));
    return true;
  }

  // The sensor restarted in the new width between the legacy steps 0 and
  // 3: the start-up, the gain and exposure again, the FIFO emptied.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    RestartForDepth(cam_, board_.Camera(), false, [&] { Init(board, s); });
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    s3040::NormalizeRoi(*rect, s.resolution == 0, kColumnStep, kMinWidth, desc_.minHeight);
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = s3040::WriteBlack(cam_, s.resolution == 0, s.highBitDepth, level);
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) to the window
  // writer, whose result is the write's.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(board, s, LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(r.left), LowWord(r.top));
    return true;
  }

  // The gate shut, the sensor back to the standby the start-up leaves.
  HRESULT Stop(Board&) override {
    board_.Trigger(0);
    board_.WriteSensor(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 protected:
  // The board's reset and the two programs fail the start-up (and, where
  // the revision says so, the video gate); then the readout mode and
  // window, hold and standby released, the gate opened in video mode.
  HRESULT Init(Board& board, const SensorState& s) override {
    HRESULT hr = cam_.ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(100);
    board_.WriteSensor(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    if ((hr = WriteSensorRowsSingly(cam_, s3040::kTuning, s3040::kTuningFirstPart)) < 0) return hr;
    host::SleepMs(kTuningPauseMs);
    constexpr auto kRest = static_cast<uint16_t>(std::size(s3040::kTuning) - s3040::kTuningFirstPart);
    if ((hr = WriteSensorRowsSingly(cam_, s3040::kTuning + s3040::kTuningFirstPart, kRest)) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam_, s3040::kBase)) < 0) return hr;
    s3040::WriteReadout(cam_, static_cast<uint8_t>(s.resolution), s.highBitDepth);
    SetWindow(board, s, LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0);
    board_.WriteSensor(s3040::reg::kHold, 0);
    board_.WriteSensor(s3040::reg::kStart, 0);
    host::SleepMs(25);
    if (!s.triggerMode) {
      hr = board_.Trigger(0xFFFF);
      if (desc_.gateEndsStart && hr < 0) return hr;
    }
    return S_OK;
  }

  // The window, then the line and exposure that follow from it.
  HRESULT SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    s3040::WriteWindow(cam_, windows_, static_cast<uint8_t>(s.resolution), w, h, x, y, kForm);
    return board_.Camera().ReapplySpeed();
  }

 private:
  uint32_t LineOf(uint16_t level, const SensorState& s) const {
    if (level >= std::size(kLines)) return s.usb3 || !s.highBitDepth ? kOtherLine : 2u * kOtherLine;
    const SpeedLines& lines = kLines[level];
    const bool high = s.highBitDepth, full = s.resolution == 0;
    if (s.usb3) return full ? lines.full[high ? 1 : 0] : lines.binned;
    const uint32_t slow = full ? lines.slowFull : lines.slowBinned;
    return high ? 2 * slow : slow;
  }

  const Sensor3040Revision& desc_;
  uint32_t line_ = kStartLine;
  s3040::Windows windows_;
};

}  // namespace

// Every row of the four models opens and reads alike (above), so one board
// serves them.
ICam* NewSensor3040RevisionCamera(const Sensor3040Revision& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                  const CamModel* model) {
  SonyFirstBoardForm form;
  form.boardThermometer = desc.boardThermometer;
  const Sensor3040RevisionSensor::Described described = {kBoard, desc};
  return NewSensor294aFirstCamera<Sensor3040RevisionSensor>(described, form, path, std::move(cfg), model);
}

}  // namespace vantrel::group14
