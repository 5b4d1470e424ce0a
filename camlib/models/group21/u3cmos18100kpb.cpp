// U3CMOS18100KPB on the generic camera: the large-format board (its FPGA's
// version read at the open) carrying the sensor's thermometer, and a sensor
// of its own. The sensor's mode bit, read at every start, and the FPGA's
// version choose its PLL, clock factors and line doubling; a framing FPGA
// is told the mode and the picture, the window taking the speed and the
// exposure again; an earlier FPGA crops the sensor's window to the rows and
// columns it is told; a still reprograms the sensor from its reset. No
// description of the CMOS sensors holds a window, a clock and a start-up
// that all follow the FPGA's version.
#include "models/group21/u3cmos18100kpb.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/large_format_board.h"
#include "models/cmos/large_format_camera.h"
#include "models/common/sensor_4912x3684.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::group21::u3cmos18100kpb {
namespace {

using namespace largeformat;
using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kFirstFramingVersion = 1281;
constexpr uint16_t kSpeedLine = sensor4912::kLineLength;
using sensor4912::kFrameLength, sensor4912::kReadMode;
constexpr uint32_t kStartLine = 9000, kOtherLine = 9000, kLongestSlowLine = 30000;
constexpr uint16_t kStartHeight = 3684;

constexpr RegRow kFramingPll[] = {{0x0306, 100}, {0x0302, 1}, {0x0300, 6}, {0x030A, 1},
                                  {0x0308, 12},  {kHold, 0},  Pause(30)};
constexpr RegRow kRestart[] = {{kControl, 0x0010}, {0x301E, 0}, {kControl, 0x001E}, Pause(30)};

// Base lines by speed and resolution, of a framing FPGA and of an earlier
// one; the USB 2.0 stretch by resolution in tenths.
constexpr uint32_t kFramingLines[4][3] = {
    {24000, 14500, 13400}, {20000, 12000, 12000}, {17000, 10000, 10000}, {12500, 8000, 8000}};
constexpr uint32_t kEarlierLines[4][3] = {
    {18000, 9500, 7600}, {15000, 8000, 6600}, {12000, 6500, 5600}, {9000, 5000, 4600}};
constexpr uint32_t kSlowStretch[3] = {32, 26, 14};

bool IsSensor(uint16_t word) { return word == sensor4912::kIdentifier; }

// The earlier FPGA's tail after each frame.
constexpr uint16_t kEarlierTail = 4;

// PLL, clock factors and line doubling follow the mode bit read at every
// start and the FPGA's version; no CMOS sensor description holds that.
class Rules : public CmosStillWrites {
 public:
  explicit Rules(LargeFormatBoard& board) : CmosStillWrites(board), large_(board) {
    CCmos& cmos = Cmos();
    board.Thermometer([&cmos](int16_t* tenths) {
      return sensor4912::ReadTemperature([&](uint16_t reg, uint16_t value) { return cmos.bWriteSensor(reg, value); },
                                         [&](uint16_t reg, uint16_t* word) { return ReadSensorWord(cmos, reg, word); },
                                         tenths);
    });
  }

  // Lines of the line at the clock of the FPGA, mode bit and link, rounded;
  // a framing FPGA's frame length first.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    uint32_t factor = 210;
    if (large_.Versioned()) {
      Cmos().bWriteSensor(kFrameLength, static_cast<uint16_t>(frameHeight_ + 100));
      factor = modeBit_ ? 267 : 534;
    } else if (!modeBit_ && FastLink(Cmos().Cam::model)) {
      factor = 420;
    }
    const double counted = lineLength_ ? double(micros) * factor / lineLength_ + 0.5 : 0;
    *hr = WriteStretched(Cmos(), static_cast<uint64_t>(std::min(counted, 4294967295.0)), lineLength_, &written_);
    return true;
  }

  // The 4912 sensor's gain code, halved at the reduced resolutions.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool reduced = s.resolution == 1 || s.resolution == 2;
    const RegRow rows[] = {{kHold, 0x0100}, {sensor4912::kGain, sensor4912::GainCode(gain, reduced)}, {kHold, 0}};
    *hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = SpeedLine(level, s);
    return true;
  }

  // The window again (with the speed and exposure on a framing FPGA).
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    WriteModeTable(s);
    *hr = S_OK;
    return true;
  }

  // The sensor's start-up; the camera's speed follows it.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override { return InitSensor(s); }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  // The stream off first, then the legacy step 0.
  HRESULT Stop(Board&) override {
    Cmos().bWriteSensor(kStream, 0);
    host::SleepMs(20);
    Cmos().bLegacyInit(0);
    host::SleepMs(10);
    return S_OK;
  }

  // The sensor from its reset at the new resolution; entering at speed 0's
  // line with the exposure and gain again, leaving at the preview's speed
  // with both sent again together.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    CameraSide& camera = *board_.Camera();
    host::SleepMs(10);
    Cmos().bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    InitSensor(s);
    if (entering_) {
      SpeedLine(0, s);
      LOG_DEBUG("%s", "CallExpoProcTime");
      camera.ExposureAgain();
      LOG_DEBUG("%s", "CallExpoProcGain");
      camera.GainAgain();
    } else {
      camera.ReapplySpeed();
      camera.ResendExposure();
    }
    host::SleepMs(200);
    return S_OK;
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }

  // The speed's line in the hold, kept as the line the exposure counts in
  // and the one the sensor holds; the hold's release is the result.
  HRESULT SpeedLine(uint32_t level, const SensorState& s) {
    lineLength_ = written_ = LineOf(level, s);
    Cmos().bWriteSensor(kHold, 0x0100);
    Cmos().bWriteSensor(kSpeedLine, static_cast<uint16_t>(lineLength_));
    return Cmos().bWriteSensor(kHold, 0);
  }

  uint32_t LineOf(uint32_t level, const SensorState& s) {
    const uint32_t res = s.resolution;
    const bool framing = large_.Versioned(), fast = FastLink(Cmos().Cam::model);
    uint32_t line = kOtherLine;
    if (level < 4 && res < 3) {
      line = (framing ? kFramingLines : kEarlierLines)[level][res];
      if (!fast) line = line * kSlowStretch[res] / 10;
      if (!fast && framing) line = std::min(line, kLongestSlowLine);
    }
    const bool doubled = !modeBit_ && (framing || fast);
    return doubled ? line * 2 : line;
  }

  HRESULT WritePll() {
    HRESULT hr = Cmos().bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    Cmos().bWriteSensor(kHold, 0x0100);
    if (large_.Versioned()) {
      Cmos().bWriteSensor(0x0304, 6);
      if ((hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, kFramingPll))) < 0) return hr;
      return S_OK;
    }
    const uint16_t d = modeBit_ || FastLink(Cmos().Cam::model) ? 1 : 2;
    const RegRow rows[] = {{0x0304, 8}, {0x0306, 70}, {0x0302, d}, {0x030A, d}, {0x0300, 4}, {0x0308, 12}};
    for (const RegRow& row : rows) Cmos().bWriteSensor(row.reg, row.value);
    Cmos().bWriteSensor(kHold, 0);
    host::SleepMs(30);
    return S_OK;
  }

  // The resolution's whole window; the result of its last write.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint32_t res = Res(s);
    const ResolutionRow* row = ResolutionRowOf(Cmos().Cam::model, static_cast<uint8_t>(res));
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0, k = res == 0 ? 1 : res == 1 ? 2 : 4;
    const uint16_t mode =
        static_cast<uint16_t>(65 * (2 * k - 1) + (res ? 0x2000 : 0) + (res && s.skip == 0 ? 0x800 : 0));
    if (large_.Versioned()) {
      Cmos().bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(res));
      frameHeight_ = static_cast<uint16_t>(h);
      TellPicture(Cmos(), w, h, res < 2 ? 2 : 0);
      RowList<8> rows;
      for (const RegRow& row : sensor4912::WindowRows(k, w, h, 0, 0)) rows.Add(row);
      rows.Add(RegRow{kHold, 0});
      RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
      board_.Camera()->ReapplySpeed();
      return Cmos().bWriteSensor(kReadMode, static_cast<uint16_t>(0x4000 + mode));
    }
    Cmos().bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>((w + 4) / 4 - 3));
    Cmos().bWriteFPGA(largeformatboard::kRows, static_cast<uint16_t>(h));
    const uint32_t trim = k == 1 ? 7 : k == 2 ? 5 : 1;
    const RegRow rows[] = {{kHold, 0x0100},
                           {0x0344, 8},
                           {0x0348, static_cast<uint16_t>(k * w + trim + 4)},
                           {0x0346, 8},
                           {0x034A, static_cast<uint16_t>(k * h + trim + 2)},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {0x034C, static_cast<uint16_t>(w + 4)},
                           {0x034E, static_cast<uint16_t>(h + 2)},
                           {kReadMode, mode},
                           {kFrameLength, static_cast<uint16_t>(h + 500)},
                           {kHold, 0}};
    return RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
  }

  // The sensor identified, a framing FPGA enabled, the mode bit read, the
  // PLL, the start-up rows, the window and the restart.
  HRESULT InitSensor(const SensorState& s) {
    HRESULT hr = WaitSensorWord(Cmos(), IsSensor);
    if (hr < 0) return hr;
    if (large_.Versioned()) Cmos().bWriteFPGA(largeformatboard::kFraming, 1);
    uint16_t word = 0;
    modeBit_ = ReadSensorWord(Cmos(), sensor4912::kVariant, &word) >= 0 && (word & sensor4912::kVariantBit) != 0;
    if ((hr = WritePll()) < 0) return hr;
    if ((hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, sensor4912::kStart))) < 0) return hr;
    WriteModeTable(s);
    if ((hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, kRestart))) < 0) return hr;
    return S_OK;
  }

  LargeFormatBoard& large_;
  bool modeBit_ = true;
  uint16_t frameHeight_ = kStartHeight;
  // The line the exposure counts in, and the one the sensor holds.
  uint32_t lineLength_ = kStartLine, written_ = kStartLine;
};

}  // namespace

ICam* NewU3cmos18100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [](CUsb& usb) {
        return std::make_unique<LargeFormatBoard>(usb, static_cast<CCmos&>(usb), kFirstFramingVersion, kEarlierTail,
                                                  true);
      },
      [](LargeFormatBoard& board) { return std::make_unique<Rules>(board); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::group21::u3cmos18100kpb
