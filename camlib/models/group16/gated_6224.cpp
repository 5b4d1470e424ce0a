// The family camera of the cooled 6224 x 4168 cameras without I/O lines
// (Gated6224Desc, gated_6224_desc.h), compiled once: the generic USB camera
// holding the first chip-0x1291 board (board/gated_1291_board.h) and this
// sensor. A sensor of its own: the other cameras of this sensor on the same
// board (common/cooled_6224.cpp) scale one line base by the speed, arm every
// single frame past 200 ms and keep the window through a sample-width
// change; these take the line period from a table, release frames at the
// gate and rewrite the mode's program on a sample-width change. The
// sensor's rules and readout tables are the shared ones.
#include <algorithm>
#include <iterator>
#include <memory>

#include "models/board/gated_1291_board.h"
#include "models/common/low_noise_readout.h"
#include "models/common/sensor_6224.h"
#include "models/common/usb_camera.h"
#include "models/group16/gated_6224_desc.h"
#include "models/sensor/gated_1291_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace reg = gatedboard::reg;

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32, in every mode.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The full readout's board column and the binned modes' row constant.
constexpr uint16_t kFullColumnOffset = 24, kBinnedRow = 0x17;

// The line period from a table, frames released at the gate and the mode's
// program again on a sample-width change, unlike the other 6224 sensors.
class Gated6224Sensor : public GatedSensor {
 public:
  explicit Gated6224Sensor(const Gated6224Desc& desc)
      : GatedSensor(kRoi, gated6224::kInitialLine, sensor6224::kWidth, sensor6224::kHeight), d_(desc) {}

  uint32_t Modes() const override { return std::size(gated6224::kLines[0]); }

  // Single lines binned 2 and at full resolution with low noise, pairs
  // otherwise; the frame the window and 56 lines or stretched; the frame
  // period less 0.3 s as 48 bits. One pair list.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Gated1291Board& b = Gated(board);
    const uint32_t res = s.resolution;
    const bool single = res == 1 || (res == 0 && b.Camera().LowNoise());
    const uint32_t lines = LinesHalfUp(micros, 72, static_cast<int32_t>(line_));
    const sensor6224::Shutter sh = sensor6224::ShutterOf(lines, height_ + sensor6224::kFrameMargin, line_, !single);
    RowList<7> rows(Sen(0x0018, sh.shs & 0xFF), Sen(0x0019, (sh.shs >> 8) & 0x7F), Pair(reg::kFrameHigh, sh.vmax >> 16),
                    Pair(reg::kFrameLow, sh.vmax));
    for (const RegRow& r : gatedboard::PeriodRows(line_, sh.vmax)) rows.Add(r);
    *hr = SendPairRows(b.Cam(), rows);
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    gain_ = gain;
    *hr = SendPairRows(Gated(board).Cam(), sensor6224::GainRows(sensor6224::GainCode(gain), s.conversionGain != 0));
    return true;
  }

  // The range of the gain in force: the pipeline's, before there is one the
  // gain last sent (a pipeline's absence is no gain of 0 to divide by).
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Gated1291Board& b = Gated(board);
    const RegRow row = sensor6224::CgRow(std::max<uint16_t>(b.Camera().PipelineGainOr(gain_), 100), (mode & 0xFF) != 0);
    *hr = b.Write(row.reg, row.value);
    return true;
  }

  // Mode 0's table for the state, the board's row constant, the speed;
  // binned nothing. S_OK.
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Gated1291Board& b = Gated(board);
    const bool lowNoise = b.Camera().LowNoise();
    lownoise::WriteLowNoiseTable(b.Cam(), s.highBitDepth, lowNoise);
    b.Write(reg::kCropRow, lownoise::ModeWord(lowNoise));
    b.Camera().ReapplySpeed();
    return true;
  }

 protected:
  uint32_t LineOf(uint16_t level, const SensorState& s, bool lowNoise) override {
    const gated6224::LineRow& r = gated6224::kLines[s.usb3 ? 1 : 0][ModeIndex(s)][level];
    return !s.highBitDepth ? r.narrow : lowNoise ? r.wideLowNoise : r.wide;
  }

  // The board's readout mode and the mode's table (the full one by sample
  // width and low noise, after the board's sample width (3 above 8 bits,
  // else 1); the 3 x 3 one leading with the board's mode once more);
  // results not looked at; then the mode's whole window.
  void WriteModeTable(Gated1291Board& b, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    b.Write(sonyboard::kReadoutMode, res);
    if (res == 0) {
      b.Write(reg::kSampleWidth, s.highBitDepth ? 3 : 1);
      lownoise::WriteLowNoiseTable(b.Cam(), s.highBitDepth, b.Camera().LowNoise());
    } else {
      if (res == 2) b.Write(sonyboard::kReadoutMode, res);
      lownoise::WriteLowNoiseTable(b.Cam(), res == 1 ? lownoise::kBinned2 : lownoise::kBinned3);
    }
    WholeWindow(b, s);
  }

  // (The packets,) the sensor's rows and the board's crop one write at a
  // time (results not looked at); then the speed again, whose result is
  // the window's.
  HRESULT SetWindow(Gated1291Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    if (!b.LayoutBySpeed()) b.WriteLayout(w, h, s.highBitDepth);
    StoreWindow(w, h);
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    const uint16_t offset = res == 0 ? kFullColumnOffset : d_.binnedColumn[res - 1];
    RowList<8> rows;
    for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(res, y), h)) rows.Add(r);
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropColumn, static_cast<uint16_t>((x + offset) >> 2)});
    rows.Add(RegRow{reg::kCropRow, res == 0 ? lownoise::ModeWord(b.Camera().LowNoise()) : kBinnedRow});
    b.WriteSingly(rows);
    return b.Camera().ReapplySpeed();
  }

 private:
  const Gated6224Desc& d_;
  uint16_t gain_ = 0;  // the gain last sent
};

}  // namespace

ICam* NewGated6224Camera(const Gated6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) { return std::make_unique<Gated1291Board>(usb, desc.board); },
                       [&desc] { return std::make_unique<Gated6224Sensor>(desc); }});
}

}  // namespace vantrel
