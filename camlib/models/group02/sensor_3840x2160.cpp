// The camera of the 3840 x 2160 sensor's models (sensor_3840x2160.h): the
// generic USB camera holding the short-trailer board and the held sensor
// below, whose formulas are alike for every model and whose open, start-up,
// mode and window follow the description. A sensor of its own: every
// computed write travels held between the hold register's rows, the window
// at full resolution counts its columns from the other edge, and the
// board's crop and readout mode travel in the sensor's lists; no sensor
// description holds that.
#include "models/group02/sensor_3840x2160.h"

#include <cmath>

#include "host/clock.h"
#include "models/board/short_trailer_board.h"
#include "models/common/usb_camera.h"
#include "models/group02/held_sensor.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

using namespace sensor3840;

constexpr uint32_t kMostLines = 1048567;  // the shutter's 20 bits, less the frame's margin
constexpr uint32_t kFrameMargin = 8;
constexpr uint32_t kBinnedFrame = 2250;
constexpr uint32_t kFrameBlank = 90;
constexpr uint32_t kWideRegister = 0xFFFF;

// Full frame: windows of at least 256 x 372, columns in 16s; binned, only
// the alignment to 4.
constexpr RoiRule kFullRoi = {16, 4, 1u, kWidth, kHeight, 256, 372, false};
constexpr RoiRule kBinnedRoi = {4, 4, 0u, 0, 0, 0, 0, false};

uint32_t Narrow(uint32_t v) { return v > kWideRegister ? kWideRegister : v; }

using held::AnyBoard;

// Computed writes held between the hold rows, the full window counted from
// the other edge and the board's crop in the sensor's lists: no description.
class Sony3840Sensor : public held::HeldRowsSensor {
 public:
  explicit Sony3840Sensor(const Sony3840Desc& desc) : HeldRowsSensor(desc.held), d_(desc) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint32_t lines = ExposureLines(micros, kClockMHz, static_cast<int32_t>(line_));
    uint32_t line = line_;
    if (lines < 2) lines = 2;
    // A longer exposure than the shutter counts runs with longer lines.
    while (lines >= kMostLines) {
      lines /= 2;
      line *= 2;
    }
    uint32_t frame = s.resolution == 1 ? kBinnedFrame : winH_ + kFrameBlank;
    uint32_t shutter = kFrameMargin;
    if (lines < frame - kFrameMargin)
      shutter = frame - lines;
    else
      frame = lines + kFrameMargin;
    const RowList<8> rows(Wide(kShutter, shutter, 3, 0x0F), Wide(kFrameLength, frame, 3, 0x0F),
                          Wide(kLineLength, Narrow(line), 2));
    *hr = SendHeld(board, rows);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    // In HCG the gain counts 1.67 times; below unity there is no code.
    const double g = (s.conversionGain != 0 ? 1.67 : 1.0) * 0.01 * gain;
    const double code = g > 1.0 ? std::trunc(std::log10(g) * (200.0 / 3.0)) : 0.0;
    const RowList<2> rows(Wide(kGain, static_cast<uint32_t>(code), 2, 0x07));
    *hr = SendHeld(board, rows);
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth, binned = s.resolution != 0;
    uint32_t line = kOtherLineLength;
    if (s.usb3) {
      if (level < 5) line = kLineLengths[level][binned ? 2 : high ? 0 : 1];
    } else {
      if (level < 5) line = kLineLengths[level][binned ? 4 : 3];
      if (high) line *= 2;
    }
    // USB 2.0's slowest full-frame line at high bit depth (65,600) is longer
    // than the two 8-bit registers hold: the longest they do.
    line_ = Narrow(line);
    const RowList<2> rows(Wide(kLineLength, line_, 2));
    *hr = SendHeld(board, rows);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, s.resolution == 0 ? kFullRoi : kBinnedRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Cam(board).bWriteSonyI2C(kConversionGain, mode != 0 ? 1 : 0);
    *hr = Camera(board).GainAgain();
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = Cam(board);
    const auto v = static_cast<uint16_t>(s.highBitDepth ? level / 4 : level * 4);
    cam.bWriteSonyI2C(kBlackLevelLow, v & 0xFF);
    *hr = cam.bWriteSonyI2C(kBlackLevelHigh, (v >> 8) & 3);
    return true;
  }

  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    // At full resolution the sensor counts columns from the other edge.
    const int32_t x = s.resolution == 0 ? static_cast<int32_t>(kWidth) - r.right : r.left;
    *hr = SetWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), speed);
    return true;
  }

 private:
  // The programs before the board's bit-depth flag, those after it, the
  // readout mode and its window, the programs after them, the board's
  // processor and the stream.
  HRESULT StartUp(AnyBoard& board, const SensorState& s) override {
    HRESULT hr = RunPrograms(board, d_.beforeDepth);
    if (hr < 0) return hr;
    board.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = RunPrograms(board, d_.afterDepth)) < 0) return hr;
    WriteModeTable(board, s);
    if ((hr = RunPrograms(board, d_.afterMode)) < 0) return hr;
    if (d_.isp && (hr = Cam(board).IspSetup(4, 4)) < 0) return hr;
    return board.Write(ioboard::kStream, 1);
  }

  // The window of w x h pixels at x, y of the resolution and the board's
  // crop, then the speed again (its result).
  HRESULT SetWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                    const SpeedAgain& speed) {
    winH_ = h;
    const uint32_t res = s.resolution;
    if (res > 1) return speed();
    RowList<8> rows;
    if (res == 0)
      rows = RowList<8>(Wide(kWindowLeft, x, 2, 0x1F), Wide(kWindowWidth, w + 48u, 2, 0x1F),
                        Wide(kWindowTop, y, 2, 0x1F), Wide(kWindowHeight, h + 48u, 2, 0x1F));
    const uint16_t left = res == 0 ? d_.fullLeft : static_cast<uint16_t>((x + 4) / 4);
    const uint16_t top = res == 0 ? d_.fullTop : static_cast<uint16_t>(y + d_.binnedTop);
    const RegRow crop[] = {
        {d_.crop.width, static_cast<uint16_t>(w / 4)}, {d_.crop.height, h}, {d_.crop.left, left}, {d_.crop.top, top}};
    if (sensor_.overI2c) {
      if (rows.size()) SendRows(board, rows.data(), rows.size());
      for (const RegRow& r : crop) board.Write(r.reg, r.value);
    } else {
      BulkList list(kSensorTarget);
      for (const RegRow& r : rows) list.S(r.reg, r.value);
      for (const RegRow& r : crop) list.B(r.reg, r.value);
      SendBulk(Cam(board), list);
    }
    return speed();
  }

  // The readout list of the resolution with the board's mode, then its
  // whole window.
  void WriteModeTable(AnyBoard& board, const SensorState& s) override {
    const uint16_t binned = s.resolution != 0 ? 1 : 0;
    const RowTable& mode = d_.mode[binned];
    if (sensor_.overI2c) {
      board.Write(d_.modeRegister, binned);
      SendRows(board, mode.rows, mode.count);
    } else {
      BulkList list(kSensorTarget);
      for (uint16_t i = 0; i < mode.count; ++i) list.S(mode.rows[i].reg, mode.rows[i].value);
      list.B(d_.modeRegister, binned);
      SendBulk(Cam(board), list);
    }
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, SpeedOf(board));
  }

  // Sensor programs in turn; a failing one of end policy kStops ends them
  // with its result.
  HRESULT RunPrograms(AnyBoard& board, const ProgramList& programs) {
    for (const RegProgram& p : programs) {
      const HRESULT hr = SendRows(board, p.rows, p.count);
      if (p.end == ProgramEnd::kStops && hr < 0) return hr;
    }
    return S_OK;
  }

  const Sony3840Desc& d_;
};

}  // namespace

ICam* NewSony3840Camera(const Sony3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  ShortTrailerBoardForm form;
  form.open = desc.open;
  form.isp = desc.isp;
  form.thermometer = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewShortTrailerBoard(usb, form); },
                       [&desc] { return std::make_unique<Sony3840Sensor>(desc); }});
}

}  // namespace vantrel
