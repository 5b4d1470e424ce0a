// U3CMOS18100KPA on the generic camera: the CMOS board of chip 0x1820 and a
// sensor of its own. The board is one of its own because its firmware takes
// the sensor's registers under requests of its own (written with 0x0D, read
// with 0x0C, while its own registers go with the plain requests) and its
// open steps the board's engine before it checks the chip and reads the
// board's and the FPGA's versions. The sensor is one of its own because its
// line follows the link, the FPGA's version, the sample width and the
// sensor's variant, which it reads at each start; the sensor delivers a
// little more than the window and the board crops it; the sample-width
// switch writes the board's depth and the line again; and a still
// reprograms the sensor from its reset. No description of the CMOS sensors
// holds these.
#include "models/group19/u3cmos18100kpa.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/board1820_map.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/common/sensor_4912x3684.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/venreq.h"

namespace vantrel::group19::u3cmos18100kpa {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
constexpr uint16_t kHold = sensor4912::kHold;

// Sensor registers.
using sensor4912::kBlack, sensor4912::kControl, sensor4912::kControlHeld, sensor4912::kControlRun;
using sensor4912::kFrameLength, sensor4912::kLineLength, sensor4912::kLines, sensor4912::kLongLine;
using sensor4912::kReadMode, sensor4912::kReset, sensor4912::kStream;

// The requests the firmware takes the sensor's registers under.
constexpr uint8_t kSensorWrite = 0x0D, kSensorRead = 0x0C;

using board1820::kChipId;
constexpr uint32_t kSensorIdTimeoutMs = 1000;
constexpr HRESULT kSensorIdTimeout = static_cast<HRESULT>(0x8007001Fu);
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The FPGA versions of the later boards, whose clocks and line lengths
// differ.
using board1820::kLaterFrom, board1820::kLaterTo;
constexpr uint32_t kStartLine = 9000, kOtherLine = 9000, kLongestLine = 30000;
// The smallest window the sensor reads.
constexpr int32_t kMinWidth = 360, kMinHeight = 320;

// The board: frames on endpoint 1 with 52 bytes after each, a still's
// second frame kept, the family's real-time switch, the sensor's rows under
// the firmware's own request, the crop in fours of the sensor's frame.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.crop = {board1820::kCropWidth, board1820::kCropHeight, board1820::kCropLeft, board1820::kCropTop, 4,
            ProgramEnd::kQuiet};
  b.sensorWriteRequest = kSensorWrite;
  b.fpgaVersionRegister = 0xFEFF;
  b.frameEndpoint = 1;
  b.stillSecondFrame = true;
  return b;
}();

constexpr BoardChipCheck kOpenCheck = [] {
  BoardChipCheck c;
  c.reg = 0xFFFF;
  c.id = kChipId;
  c.sleepBeforeMs = 100;
  c.timeoutMs = 2000;
  return c;
}();

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = CmosBoardConsts();
  c.trailerBytes = 52;
  c.trailerParsed = false;
  return c;
}

// A board of its own: the sensor's registers go under requests of its own
// (0x0D to write, 0x0C to read), and its open steps the board's engine
// before the chip check and the two version reads.
class Board1820 : public CmosLogicBoard {
 public:
  explicit Board1820(CCmos& cmos) : CmosLogicBoard(cmos, cmos, kBoard), cmos_(cmos) {}

  // The open and a reset of the port, the engine stepped to 3, 30 ms, the
  // chip checked; then the board's version byte (0 where it does not
  // answer) and the FPGA's version.
  HRESULT Open() override {
    HRESULT hr = cmos_.OpenAndResetPort();
    if (hr < 0) return hr;
    cmos_.bLegacyInit(3);
    host::SleepMs(30);
    if ((hr = ChipCheck(cmos_, kOpenCheck, "OpenUSB", true)) < 0) return hr;
    uint8_t byte = 0;
    if (cmos_.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    cmos_.boardVersion = byte;
    cmos_.bReadReg(kBoard.fpgaVersionRegister, &cmos_.fpgaVersion);
    return S_OK;
  }
  const UsbModelConsts& Consts() const override { return consts_; }

 private:
  static constexpr UsbModelConsts consts_ = u3cmos18100kpa::Consts();
  CCmos& cmos_;
};

// Base line lengths by speed (rows) and resolution; 0 at speed 3,
// resolution 0 stands for 7000 with wide samples, else 5400.
constexpr uint32_t kBaseLines[4][3] = {{19200, 16000, 12800}, {10800, 8000, 8400}, {7200, 5200, 6000}, {0, 4000, 4800}};
// USB 2.0 lengths of the earlier boards: 8-bit samples, wide ones twice.
constexpr uint32_t kSlowLines[4][3] = {
    {40000, 20000, 10000}, {30000, 18000, 9000}, {25000, 14000, 7000}, {20000, 10000, 5000}};
constexpr uint32_t kSlowWide[4][3] = {
    {65000, 40000, 20000}, {60000, 36000, 18000}, {50000, 28000, 14000}, {40000, 20000, 10000}};
// The USB 2.0 stretch of the later boards by resolution, in tenths.
constexpr uint32_t kSlowStretch[3] = {58, 36, 14};
// The sensor's read mode by resolution while skipping, and the bit that
// binning adds at the binned resolutions.
using sensor4912::kReadModes, sensor4912::kBinnedReadBit;

constexpr RegRow kPllRows[] = {{0x0306, 100}, {0x0302, 1}, {0x030A, 1}, {0x0308, 12}, {kHold, 0}, Pause(30)};

// A sensor of its own: its line follows the link, the FPGA's version, the
// sample width and the variant it reads at each start, and a still
// reprograms it from its reset; no CMOS sensor description holds these.
class Rules : public CmosStillWrites {
 public:
  explicit Rules(CmosLogicBoard& board) : CmosStillWrites(board) {
    board.Thermometer([this](int16_t* tenths) {
      return sensor4912::ReadTemperature([this](uint16_t reg, uint16_t value) { return WriteSensor(reg, value); },
                                         [this](uint16_t reg, uint16_t* word) { return ReadSensor(reg, word); },
                                         tenths);
    });
  }

  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    *hr = Expose(micros);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const RegRow rows[] = {
        {kHold, 0x0100}, {sensor4912::kGain, sensor4912::GainCode(gain, s.resolution != 0)}, {kHold, 0}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The speed's line length.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    lineLength_ = LineFor(level, s);
    writtenLine_ = lineLength_;
    WriteSensor(kHold, 0x0100);
    WriteSensor(kLineLength, static_cast<uint16_t>(lineLength_));
    *hr = WriteSensor(kHold, 0);
    return true;
  }

  // The board's depth from the pipeline's, then the speed again: the line
  // follows the depth.
  bool SwitchDepth(Board&, const SensorState& s) override {
    Depth(s);
    board_.Camera()->ReapplySpeed();
    return true;
  }

  // Corners on 4 columns and even rows, at least 360 x 320, grown away from
  // the nearer edge; all zero is the whole frame.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const int32_t fw = static_cast<int32_t>(s.rowWidth), fh = static_cast<int32_t>(s.rowHeight);
    RECT r = *rect;
    if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) {
      *rect = {0, 0, fw, fh};
      return true;
    }
    if (r.top % 2) --r.top;
    if (r.bottom % 2) ++r.bottom;
    r.left = r.left / 4 * 4;
    if (r.right % 4) r.right = r.right / 4 * 4 + 4;
    if (r.right - r.left < kMinWidth || (r.left == 0 && r.right == 0)) {
      if (fw - r.right > r.left)
        r.right = r.left + kMinWidth;
      else
        r.left = r.right - kMinWidth;
    }
    if (r.bottom - r.top < kMinHeight) {
      if (fh - r.bottom > r.top)
        r.bottom = r.top + kMinHeight;
      else
        r.top = r.bottom - kMinHeight;
    }
    *rect = r;
    return true;
  }

  // The board's mode and the sensor's read mode, without the window.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (s.resolution < 3) Cmos().bWriteReg(board1820::kReadoutMode, static_cast<uint16_t>(s.resolution));
    *hr = WriteSensor(kReadMode, ReadMode(s));
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = WriteSensor(kControl, kControlHeld);
    if (*hr < 0) return true;
    if ((*hr = WriteSensor(kBlack, s.highBitDepth ? level : static_cast<uint16_t>(level << 4))) < 0) return true;
    *hr = WriteSensor(kControl, kControlRun);
    if (*hr >= 0) *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) with its x
  // counted from the right edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const int32_t fw = static_cast<int32_t>(s.rowWidth), fh = static_cast<int32_t>(s.rowHeight);
    const RECT r = WholeWindowIfZero(rect, fw, fh);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(fw - r.right), static_cast<uint16_t>(r.top), s);
    return true;
  }

  // The sensor identified, its variant read, then programmed whole; the
  // first failure ends the start. The processor set up last.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    if ((*hr = WaitForSensor()) < 0) return true;
    uint16_t word = 0;
    variant_ = ReadSensor(sensor4912::kVariant, &word) >= 0 && (word & sensor4912::kVariantBit) != 0;
    if ((*hr = Reprogram(s, true)) < 0) return true;
    host::SleepMs(300);
    if (!FastLink()) host::SleepMs(500);
    *hr = Cmos().IspSetup(4, 4);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    WriteSensor(kStream, 0);
    host::SleepMs(20);
    Cmos().bLegacyInit(0);
    host::SleepMs(10);
    return S_OK;
  }

  // The sensor from its reset in the still's mode (or the preview's on the
  // way back), with the exposure and gain again.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    WriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    Reprogram(s, false);
    LOG_DEBUG("%s", "CallExpoProcTime");
    board_.Camera()->ExposureAgain();
    board_.Camera()->GainAgain();
    host::SleepMs(200);
    return S_OK;
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }
  bool FastLink() { return (Cmos().Cam::model ? Cmos().Cam::model->flag : 0) & kFastLinkBits; }
  bool LaterBoard() { return Cmos().fpgaVersion >= kLaterFrom && Cmos().fpgaVersion <= kLaterTo; }

  HRESULT WriteSensor(uint16_t reg, uint16_t value) { return board_.WriteSensorWord(reg, value); }
  HRESULT ReadSensor(uint16_t reg, uint16_t* value) {
    uint8_t reply[3] = {};
    const HRESULT hr = Cmos().VenReq({kIn, kSensorRead, 0, reg}, reply, 3, nullptr, true);
    if (hr < 0) return hr;
    *value = BigEndian16(reply);
    return S_OK;
  }
  HRESULT Depth(const SensorState& s) { return Cmos().bWriteReg(cmosreg::kBitDepth, s.highBitDepth ? 1 : 0); }

  // Lines of the line length at the clock of the link, board and variant; a
  // count past 16 bits doubles the line for this exposure only.
  HRESULT Expose(uint32_t time) {
    WriteSensor(kFrameLength, static_cast<uint16_t>(windowHeight_ + 100));
    double factor = variant_ ? 267 : 534;
    if (!FastLink()) factor *= Cmos().fpgaVersion < kLaterFrom ? 0.25 : 0.5;
    const double quotient = lineLength_ ? time * factor / lineLength_ + 0.5 : 0;
    uint64_t lines = quotient < 18446744073709551616.0 ? static_cast<uint64_t>(quotient) : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    uint32_t line = lineLength_;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != writtenLine_) {
      WriteSensor(kLongLine, static_cast<uint16_t>(line));
      writtenLine_ = line;
    }
    return WriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  // The line length of speed `level` at the current resolution.
  uint32_t LineFor(uint32_t level, const SensorState& s) {
    const uint32_t res = s.resolution;
    const bool wide = s.highBitDepth, fast = FastLink();
    const bool known = level < 4 && res < 3;
    if (!LaterBoard() && !fast) return known ? (wide ? kSlowWide : kSlowLines)[level][res] : kOtherLine;
    uint32_t line = !known ? kOtherLine : kBaseLines[level][res] ? kBaseLines[level][res] : wide ? 7000 : 5400;
    if (LaterBoard() && !fast) {
      if (res < 3) line = line * kSlowStretch[res] / 10;
      if (line > kLongestLine) line = kLongestLine;
    }
    return variant_ ? line : line * 2;
  }

  HRESULT SetPll() {
    WriteSensor(kStream, 0);
    WriteSensor(kHold, 0x0100);
    const bool fast = FastLink();
    if (LaterBoard()) {
      WriteSensor(0x0304, 6);
      WriteSensor(0x0300, fast ? 6 : 12);
    } else {
      WriteSensor(0x0304, fast ? 6 : 24);
      WriteSensor(0x0300, 6);
    }
    return board_.Run(Program(T::kSensor, E::kStops, kPllRows));
  }

  // The PLL, the board's depth, the start-up rows, the mode's window and
  // read mode, then 1 ms of exposure between the sensor's restart writes;
  // `strict`: the first failure ends it (the restart's write is the
  // result).
  HRESULT Reprogram(const SensorState& s, bool strict) {
    HRESULT hr = SetPll();
    if (strict && hr < 0) return hr;
    if ((hr = Depth(s)) < 0 && strict) return hr;
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, sensor4912::kStart))) < 0 && strict) return hr;
    WriteModeTable(s);
    if ((hr = WriteSensor(kControl, kControlHeld)) < 0 && strict) return hr;
    Expose(1000);
    host::SleepMs(10);
    return WriteSensor(kControl, kControlRun);
  }

  uint16_t ReadMode(const SensorState& s) {
    const uint32_t res = s.resolution;
    if (res == 0 || res > 2) return kReadModes[0];
    return static_cast<uint16_t>(kReadModes[res] | (s.skip == 0 ? kBinnedReadBit : 0));
  }

  // The window of w x h at x from the right, y, then the board's crop of
  // it; then the speed (and the exposure) again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    windowHeight_ = h;
    const uint32_t k = s.resolution == 1 ? 2 : s.resolution == 2 ? 4 : 1;
    board_.Run(Program(T::kSensor, E::kQuiet, sensor4912::WindowRows(k, w, h, x, y)));
    const BoardCrop& crop = kBoard.crop;
    Cmos().bWriteReg(crop.width, static_cast<uint16_t>(w / crop.widthUnit));
    Cmos().bWriteReg(crop.height, h);
    Cmos().bWriteReg(crop.left, 0);
    Cmos().bWriteReg(crop.top, 2);
    WriteSensor(kHold, 0);
    return board_.Camera()->ReapplySpeed();
  }

  // The board's mode and the resolution's whole window, then the sensor's
  // read mode; the last write's result.
  HRESULT WriteModeTable(const SensorState& s) {
    if (s.resolution < 3) Cmos().bWriteReg(board1820::kReadoutMode, static_cast<uint16_t>(s.resolution));
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return WriteSensor(kReadMode, ReadMode(s));
  }

  // Sensor register 0 read every 100 ms until it names the sensor; after 1 s
  // the time-out trace and 0x8007001F.
  HRESULT WaitForSensor() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      host::SleepMs(100);
      uint16_t id = 0;
      const bool read = ReadSensor(0, &id) >= 0;
      if (read && id == sensor4912::kIdentifier) return S_OK;
      if (host::TickCountMs() - start > kSensorIdTimeoutMs) {
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", id);
        return kSensorIdTimeout;
      }
    }
  }

  uint32_t lineLength_ = kStartLine, writtenLine_ = kStartLine;
  bool variant_ = true;
  uint16_t windowHeight_ = 3684;
};

}  // namespace

ICam* NewU3cmos18100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts =
      BoardThenSensor([](CUsb& usb) { return std::make_unique<Board1820>(static_cast<CCmos&>(usb)); },
                      [](Board1820& board) { return std::make_unique<Rules>(board); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::group19::u3cmos18100kpa
