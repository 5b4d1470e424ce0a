// The family camera of the cooled 6224 x 4168 cameras without I/O lines
// (Gated6224Desc, gated_6224_desc.h), compiled once, on the gated board's
// bodies (gated_board.h). A class of its own: the other cameras of this
// sensor on the same board (Cooled6224Camera) scale one line base by the
// speed, arm every single frame past 200 ms and keep the window through a
// sample-width change; these take the line period from a table, release
// frames at the gate and rewrite the mode's program on a sample-width
// change. The sensor's rules and readout tables are the shared ones.
#include <algorithm>

#include "models/common/gain_range_cg.h"
#include "models/common/low_noise_readout.h"
#include "models/common/sensor_6224.h"
#include "models/group16/gated_6224_desc.h"
#include "models/group16/gated_board.h"

namespace vantrel {
namespace {

namespace reg = gatedboard::reg;

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32, in every mode.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The board's sample width at full resolution (3 above 8 bits, else 1).
constexpr uint16_t kSampleWidth = 0x0300;
// The full readout's board column and the binned modes' row constant.
constexpr uint16_t kFullColumnOffset = 24, kBinnedRow = 0x17;

class Gated6224Camera : public GatedBoard<Gated6224Camera> {
 public:
  Gated6224Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Gated6224Desc& desc)
      : GatedBoard<Gated6224Camera>(model, cfg, path, desc.board, gated6224::kInitialLine, sensor6224::kWidth,
                                    sensor6224::kHeight),
        d_(desc) {}

  // Single lines binned 2 and at full resolution with low noise, pairs
  // otherwise; the frame the window and 56 lines or stretched; the frame
  // period less 0.3 s as 48 bits. One pair list.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    const bool single = res == 1 || (res == 0 && LowNoise());
    const uint32_t lines = LinesHalfUp(micros, 72, static_cast<int32_t>(line_));
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, height_ + sensor6224::kFrameMargin, line_, !single);
    RowList<7> rows(Sen(0x0018, s.shs & 0xFF), Sen(0x0019, (s.shs >> 8) & 0x7F), Pair(reg::kFrameHigh, s.vmax >> 16),
                    Pair(reg::kFrameLow, s.vmax));
    for (const RegRow& r : gatedboard::PeriodRows(line_, s.vmax)) rows.Add(r);
    return SendPairRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    gain_ = gain;
    return SendPairRows(*this, sensor6224::GainRows(sensor6224::GainCode(gain), Pl().GetCG() != 0));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  // The range of the gain in force: the pipeline's, before there is one the
  // gain last sent (a pipeline's absence is no gain of 0 to divide by).
  HRESULT SetCG(int32_t mode) override { return gainrange::SetConversionGain(*this, Pl(), mode, gain_); }  // 36

  // Mode 0's table for the state, the board's row constant, the speed.
  HRESULT SetLowNoise(int32_t) override {  // 39
    return lownoise::SwitchByRows(*this, Pl(), reg::kCropRow);
  }

 protected:
  uint32_t LineOf(uint16_t level) override {
    const gated6224::LineRow& r = gated6224::kLines[FastLink() ? 1 : 0][std::min<uint8_t>(Resolution(), 2)][level];
    return !HighBitDepth() ? r.narrow : LowNoise() ? r.wideLowNoise : r.wide;
  }

  // The board's readout mode and the mode's table (the full one by sample
  // width and low noise, after the board's sample width; the 3 x 3 one
  // leading with the board's mode once more); results not looked at; then
  // the mode's whole window.
  void WriteModeTable() override {
    const uint8_t res = std::min<uint8_t>(Resolution(), 2);
    bWriteReg(sonyboard::kReadoutMode, res);
    if (res == 0) {
      bWriteReg(kSampleWidth, HighBitDepth() ? 3 : 1);
      lownoise::WriteLowNoiseTable(*this, HighBitDepth(), LowNoise());
    } else {
      if (res == 2) bWriteReg(sonyboard::kReadoutMode, res);
      lownoise::WriteLowNoiseTable(*this, res == 1 ? lownoise::kBinned2 : lownoise::kBinned3);
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // (The packets,) the sensor's rows and the board's crop one write at a
  // time (results not looked at); then the speed again, whose result is
  // the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (!b_.layoutBySpeed) WriteLayout(w, h);
    StoreWindow(w, h);
    const uint8_t res = std::min<uint8_t>(Resolution(), 2);
    const uint16_t offset = res == 0 ? kFullColumnOffset : d_.binnedColumn[res - 1];
    RowList<8> rows;
    for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(res, y), h)) rows.Add(r);
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropColumn, static_cast<uint16_t>((x + offset) >> 2)});
    rows.Add(RegRow{reg::kCropRow, res == 0 ? lownoise::ModeWord(LowNoise()) : kBinnedRow});
    WriteTable(rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

 private:
  const Gated6224Desc& d_;
  uint16_t gain_ = 0;  // the gain last sent
};

}  // namespace

ICam* NewGated6224Camera(const Gated6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gated6224Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
