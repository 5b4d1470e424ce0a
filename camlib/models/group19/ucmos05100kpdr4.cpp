// UCMOS05100KPD's fourth board's camera: the generic camera on the CMOS
// transport, holding the CMOS board that keeps its real-time switch inverted
// in 0xB600 and flushes a frame memory, and a sensor of its own, because the
// sensor (16-bit registers) holds its window, read mode, frame and line
// lengths, the line following the window's base and the speed, while the
// board crops the frame and carries it in packets laid out by the window.
// An exposure too long for the 16-bit line count doubles the line until the
// next window or speed; a still of another resolution runs the whole start
// again. No description of the CMOS board's sensor holds that.
#include "models/group19/ucmos05100kpdr4.h"

#include <cstdint>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/common/board_b600_sensor.h"
#include "models/common/cmos_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group19/sixteen_step_roi.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/ucmos05100kpdr4_map.h"
#include "usb/venreq.h"

namespace vantrel::group19::ucmos05100kpdr4 {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using namespace ucmos05100kpdr4sensor;  // NOLINT: the sensor's own names
// Board registers.
using namespace boardb600;

constexpr double kClockMHz = 191.325;
constexpr uint16_t kStartLine = 5880;
constexpr uint32_t kMostLines = 0xFFFF;
// Line length factors (tenths of the window's base) of speeds 0, 1 and
// beyond.
constexpr uint16_t kSpeedFactors[3] = {44, 28, 22};
// The board answers 0x52, 0x1A in its chip register; up to 30 reads 30 ms
// apart, after which the start goes on regardless.
constexpr IdPoll kChipPoll = {0x521A, 30, 0, 0, 30};

constexpr RegRow kPll[] = {{0x0300, 5},  {0x0302, 1}, {0x0304, 0x0303}, {0x0306, 0x785D},
                           {0x0308, 10}, {0x030A, 1}, Pause(10)};
// The sensor table: 283 rows, its first four and last four known here; the
// rest are not sent.
constexpr RegRow kSensorTable[] = {{0x3042, 0},      {0x3044, 0x4580}, {0x30EE, 0x1136}, {0x3120, 1},     Unknown(275),
                                   {0x3016, 0x0101}, {0x3040, 0x0041}, {0x317A, 0x416E}, {0x3F3C, 0x0003}};
static_assert(ProgramRows(kSensorTable) == 283);

// A window of w x h at (x, y) by resolution: the sensor reads `scale` rows
// and columns a pixel from (4, 4), its corners `endBeyond` past the last,
// an output `border` larger than the window, the frame `frameBeyond` rows
// past it, the read mode (binning adds 0x0800 at the binned resolutions),
// the base line and the board's readout mode.
struct WindowRule {
  uint16_t scale, endBeyond, border, frameBeyond, readMode, base, boardMode;
};
constexpr WindowRule kWindows[3] = {
    {1, 11, 8, 148, 0x4041, 0, 2}, {2, 9, 4, 74, 0x40C3, 3000, 0}, {4, 13, 4, 44, 0x41C7, 1636, 1}};
constexpr uint16_t kWholeWindowBase = 3288, kBinnedReadBit = 0x0800;

// The board without the legacy steps; its real-time switch is a "not real
// time" register.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.notRealtime = kNotRealtime;
  return b;
}();

// An exposure too long for the 16-bit count doubles the line until the next
// window or speed; a still of another resolution runs the start again.
class Sensor5100 : public WindowSensor {
 public:
  explicit Sensor5100(CmosLogicBoard& board) : WindowSensor(board, 2592, 1944) {}

  // A count past 16 bits halves the lines and doubles the line, which stays
  // until the next window or speed; a line that would pass 16 bits itself
  // is not doubled, and the count stops at the most the register holds.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    uint64_t lines = lineLength_ ? static_cast<uint64_t>(micros * kClockMHz / lineLength_) : 0;
    uint32_t line = lineLength_;
    while (lines > kMostLines && line * 2 <= 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (lines > kMostLines) lines = kMostLines;
    if (line != lineLength_) {
      lineLength_ = static_cast<uint16_t>(line);
      cmos_.bWriteSensor(kLineLength, lineLength_);
    }
    *hr = cmos_.bWriteSensor(kLines, static_cast<uint16_t>(lines));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    *hr = cmos_.bWriteSensor(kGain, GlobalGainCode(percent));
    return true;
  }

  // The packet layout of the window, then the speed's line from its base.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WritePacketLayout(s.realtime);
    lineLength_ = ScaledLineLength(kSpeedFactors[level < 2 ? level : 2], baseLine_);
    *hr = cmos_.bWriteSensor(kLineLength, lineLength_);
    return true;
  }

  // Corners on 16-pixel steps, at least 368 x 304; all zero, the whole frame.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiSixteenOf(rect, cmos_.model, static_cast<uint8_t>(s.resolution));
    return true;
  }

  // A new mode reaches the sensor with the window before the next frame.
  bool BinSkip(Board&, int32_t, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    cmos_.roiChanged = 1;
    *hr = S_OK;
    return true;
  }

  HRESULT Stop(Board&) override {
    cmos_.bWriteSensor(kReset, 1);
    host::SleepMs(100);
    return S_OK;
  }

  // A still of another resolution, and the way back to the preview's, runs
  // the whole start again with the gain after it.
  bool StillBegins(Board&, bool, const SensorState& s) override {
    before_ = s.resolution;
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    if (s.resolution == before_) return S_OK;
    cmos_.bLegacyInit(4);
    Init(s);
    board_.Camera()->GainAgain();
    return cmos_.bLegacyInit(3);
  }

 private:
  static const WindowRule& Rule(const SensorState& s) { return kWindows[s.resolution < 3 ? s.resolution : 0]; }

  HRESULT Init(const SensorState& s) override {
    PollForId(
        kChipPoll, [this](uint16_t* value) { *value = ReadChipId(cmos_, kChip); }, nullptr);
    uint16_t version = 0;
    cmos_.bReadFPGA(kVersion, &version);
    cmos_.bWriteSensor(kReset, 1);
    host::SleepMs(100);
    HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, kPll));
    if (hr < 0 || (hr = board_.Run(Program(T::kSensor, E::kStops, kSensorTable))) < 0) return hr;
    cmos_.VenReq({kOut, kSampleRequest, 1, 0}, nullptr, 0, nullptr, true);
    cmos_.FlushFrameMemory();
    const ResolutionRow* row = ResolutionRowOf(cmos_.model, static_cast<uint8_t>(s.resolution));
    SetWindow(row ? row->width : 0, row ? row->height : 0, 0, 0, s);
    cmos_.bWriteFPGA(kReadoutMode, Rule(s).boardMode);
    host::SleepMs(30);
    cmos_.bWriteSensor(kControl, 0x0002);
    host::SleepMs(10);
    return cmos_.bWriteSensor(kControl, 0x0214);
  }

  // The window of w x h at (x, y) inside the hold, its base line, the
  // board's crop, the speed again for the packet layout, the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& st) override {
    width_ = w;
    height_ = h;
    const WindowRule& k = Rule(st);
    const bool binning = st.resolution != 0 && st.skip == 0;
    const uint32_t s = k.scale;
    const RegRow rows[] = {{kHold, 0x0100},
                           {kXStart, static_cast<uint16_t>(s * x + 4)},
                           {kXEnd, static_cast<uint16_t>(s * w + s * x + k.endBeyond)},
                           {kYStart, static_cast<uint16_t>(s * y + 4)},
                           {kYEnd, static_cast<uint16_t>(s * h + s * y + k.endBeyond)},
                           {kOutputWidth, static_cast<uint16_t>(w + k.border)},
                           {kOutputHeight, static_cast<uint16_t>(h + k.border)},
                           {kReadMode, static_cast<uint16_t>(k.readMode | (binning ? kBinnedReadBit : 0))},
                           {kFrameLength, static_cast<uint16_t>(h + k.frameBeyond)},
                           {kHold, 0}};
    board_.Run(Program(T::kSensor, E::kStops, rows));
    baseLine_ = k.base ? k.base : static_cast<uint16_t>(w + kWholeWindowBase);
    WriteCrop(w, h, 0);
    board_.Camera()->ReapplySpeed();
    return cmos_.FlushFrameMemory();
  }

  uint16_t lineLength_ = kStartLine, baseLine_ = kStartLine;
  uint32_t before_ = 0;
};

}  // namespace

ICam* NewUcmos05100kpdr4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard, [](CmosLogicBoard& board) { return std::make_unique<Sensor5100>(board); }, path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos05100kpdr4
