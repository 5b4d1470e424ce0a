// ATR3CMOS08980KPC's camera (atr3cmos08980kpc.h): the generic USB camera
// holding the first chip-0x1291 board (board/gated_1291_board.h) and its
// sensor. A sensor of its own: the other cameras of the 2992 x 3000 sensor
// (Sensor2992Camera) sit on the I/O-line board with frame memory, its
// exposure in board clocks and its window rows in another order; this one
// times its shutter against a frame of the window and 48 lines with a
// margin of 3, sends the sensor's columns at full resolution only and
// writes every readout table one pair at a time.
#include "models/group16/atr3cmos08980kpc.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "models/board/gated_1291_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/gated_1291_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group16::atr3cmos08980kpc {
namespace {

namespace reg = gatedboard::reg;

// Windows: left and right to 16 columns, top and bottom to 12 rows, at
// least 96 x 24, in every mode.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};
// The board's row constant at full resolution (with low noise, without)
// and binned (2 x 2, 3 x 3).
constexpr uint16_t kFullRow[2] = {19, 17}, kBinnedRow[2] = {11, 13};
constexpr uint16_t kFullColumn = 3;

// The shutter and frame of `lines` in a frame of `vmax`: while the lines
// fit 3 short of it the shutter counts from its end (halved where the mode
// counts pairs); else the frame stretches to the lines and 3 (at most
// 0xFFFFFFFC) behind a shutter of 3. A mode past 2 keeps the frame.
struct Shutter {
  uint32_t shs, vmax;
};
Shutter ShutterOf(uint32_t lines, uint32_t vmax, uint8_t mode, bool pairs) {
  if (mode > 2) return {kShutterMargin, vmax};
  if (lines < vmax - kShutterMargin) return {pairs ? (vmax - lines) / 2 : vmax - lines, vmax};
  return {kShutterMargin, lines >= 0xFFFFFFFCu ? 0xFFFFFFFCu : lines + kShutterMargin};
}

// Its shutter is timed against a frame of the window and 48 lines with a
// margin of 3, and its readout tables go one pair at a time.
class Atr3cmos08980kpcSensor : public GatedSensor {
 public:
  Atr3cmos08980kpcSensor() : GatedSensor(kRoi, kInitialLine, kWidth, kHeight) {}

  uint32_t Modes() const override { return std::size(kLines[0]); }

  // Lines (at least 1, 1 for a line of 0 or past 32 bits), the shutter by
  // mode (pairs at full resolution without low noise and 3 x 3), the frame
  // period less 0.3 s as 48 bits. One pair list.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Gated1291Board& b = Gated(board);
    const uint32_t lines = std::max<uint32_t>(LinesHalfUp(micros, 72, static_cast<int32_t>(line_)), 1);
    const auto mode = static_cast<uint8_t>(s.resolution);
    const bool pairs = mode == 2 || (mode == 0 && !b.Camera().LowNoise());
    const Shutter sh = ShutterOf(lines, height_ + kFrameMargin, mode, pairs);
    RowList<7> rows(Sen(kShutter, sh.shs & 0xFF), Sen(kShutter + 1, (sh.shs >> 8) & 0x7F),
                    Pair(reg::kFrameHigh, sh.vmax >> 16), Pair(reg::kFrameLow, sh.vmax));
    for (const RegRow& r : gatedboard::PeriodRows(line_, sh.vmax)) rows.Add(r);
    *hr = SendPairRows(b.Cam(), rows);
    return true;
  }

  // The code 4095 - 409500 / g (the catalogue keeps g at 100 or more; 1 at
  // the least, never a division by 0), low byte and bits 8-11.
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = static_cast<uint16_t>(4095u - 409500u / std::max<uint16_t>(gain, 1));
    *hr = SendPairRows(Gated(board).Cam(), RowList<2>(Sen(kGain, code & 0xFF), Sen(kGain + 1, (code >> 8) & 0x0F)));
    return true;
  }

  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = Gated(board).WriteSensor(kConversionGain, (mode & 0xFF) ? 1 : 0);
    return true;
  }

  // Mode 0's table for the state alone, the board's row constant, the
  // speed; binned nothing. S_OK.
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Gated1291Board& b = Gated(board);
    const bool lowNoise = b.Camera().LowNoise();
    b.WriteSingly(FullTable(s.highBitDepth, lowNoise));
    b.Write(reg::kCropRow, kFullRow[lowNoise ? 1 : 0]);
    b.Camera().ReapplySpeed();
    return true;
  }

 protected:
  uint32_t LineOf(uint16_t level, const SensorState& s, bool lowNoise) override {
    const LineRow& r = kLines[s.usb3 ? 1 : 0][ModeIndex(s)][level];
    if (lowNoise) return s.highBitDepth ? r.wideLowNoise : r.narrowLowNoise;
    return s.highBitDepth ? r.wide : r.narrow;
  }

  // The board's readout mode, at full resolution its sample width (2 above
  // 8 bits, else 1), the mode's table (results not looked at); then the
  // mode's whole window.
  void WriteModeTable(Gated1291Board& b, const SensorState& s) override {
    const auto mode = static_cast<uint8_t>(s.resolution);
    const bool binned = mode == 1 || mode == 2;
    b.Write(sonyboard::kReadoutMode, binned ? mode : 0);
    if (!binned) b.Write(reg::kSampleWidth, s.highBitDepth ? 2 : 1);
    const RowTable t = binned ? (mode == 1 ? kBinned2 : kBinned3) : FullTable(s.highBitDepth, b.Camera().LowNoise());
    b.WriteSingly(t);
    WholeWindow(b, s);
  }

  // The packets, the mode's window table one write at a time (its result
  // not looked at), then the speed again, whose result is the window's.
  HRESULT SetWindow(Gated1291Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    b.WriteLayout(w, h, s.highBitDepth);
    StoreWindow(w, h);
    const auto mode = static_cast<uint8_t>(s.resolution);
    RowList<15> rows(Sen(0x0005, 0x01));
    uint32_t v = y + 15u, rowCount = h + 11u;
    if (mode == 1 || mode == 2) {
      rows.Add(Sen(0x00A5, 0x00));
      rows.Add(Sen(0x0187, 0x00));
      v = (mode == 1 ? 2u : 3u) * y + 15u;
      if (mode == 2) rowCount = h + 25u;
    } else {
      const uint32_t columns = w + 40u;
      for (const RegRow& r :
           {Sen(0x00A5, 0x01), Sen(0x0187, 0x04), Sen(0x00A6, (x >> 4) & 0xFF), Sen(0x00A7, (x >> 12) & 0x01),
            Sen(0x018C, columns & 0xFF), Sen(0x018D, (columns >> 8) & 0x7F)})
        rows.Add(r);
    }
    for (const RegRow& r : {Sen(0x0006, v & 0xFF), Sen(0x0007, (v >> 8) & 0x3F), Sen(0x0008, rowCount & 0xFF),
                            Sen(0x0009, (rowCount >> 8) & 0x3F), RegRow{reg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                            RegRow{reg::kCropHeight, h}})
      rows.Add(r);
    if (mode == 1 || mode == 2) {
      rows.Add(RegRow{reg::kCropColumn, static_cast<uint16_t>((x + 4) >> 2)});
      rows.Add(RegRow{reg::kCropRow, kBinnedRow[mode - 1]});
    } else {
      rows.Add(RegRow{reg::kCropColumn, kFullColumn});
      rows.Add(RegRow{reg::kCropRow, kFullRow[b.Camera().LowNoise() ? 1 : 0]});
    }
    b.WriteSingly(rows);
    return b.Camera().ReapplySpeed();
  }

 private:
  // The full readout's table of the sample width and low noise.
  static RowTable FullTable(bool high, bool lowNoise) {
    if (high) return lowNoise ? kFullWideLowNoise : kFullWide;
    return lowNoise ? kFull8LowNoise : kFull8;
  }
};

}  // namespace

ICam* NewAtr3cmos08980kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) { return std::make_unique<Gated1291Board>(usb, kBoard); },
                       [] { return std::make_unique<Atr3cmos08980kpcSensor>(); }});
}

}  // namespace vantrel::group16::atr3cmos08980kpc
