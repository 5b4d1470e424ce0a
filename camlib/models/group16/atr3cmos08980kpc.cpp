// ATR3CMOS08980KPC (atr3cmos08980kpc.h) on the gated board's bodies
// (gated_board.h). A class of its own: the other cameras of the 2992 x 3000
// sensor (Sensor2992Camera) sit on the I/O-line board with frame memory,
// its exposure in board clocks and its window rows in another order; this
// one times its shutter against a frame of the window and 48 lines with a
// margin of 3, sends the sensor's columns at full resolution only and
// writes every readout table one pair at a time.
#include "models/group16/atr3cmos08980kpc.h"

#include <algorithm>

#include "models/group16/gated_board.h"
#include "models/sonycmos/tone_curve.h"

namespace vantrel::group16::atr3cmos08980kpc {
namespace {

namespace reg = gatedboard::reg;

// Windows: left and right to 16 columns, top and bottom to 12 rows, at
// least 96 x 24, in every mode.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};
// The board's sample width at full resolution (2 above 8 bits, else 1).
constexpr uint16_t kSampleWidth = 0x0300;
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

class Atr3cmos08980kpc : public GatedBoard<Atr3cmos08980kpc> {
 public:
  Atr3cmos08980kpc(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : GatedBoard<Atr3cmos08980kpc>(model, cfg, path, kBoard, kInitialLine, kWidth, kHeight) {}

  // Lines (at least 1, 1 for a line of 0 or past 32 bits), the shutter by
  // mode (pairs at full resolution without low noise and 3 x 3), the frame
  // period less 0.3 s as 48 bits. One pair list.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = std::max<uint32_t>(LinesHalfUp(micros, 72, static_cast<int32_t>(line_)), 1);
    const uint8_t mode = Resolution();
    const bool pairs = mode == 2 || (mode == 0 && !LowNoise());
    const Shutter s = ShutterOf(lines, height_ + kFrameMargin, mode, pairs);
    RowList<7> rows(Sen(kShutter, s.shs & 0xFF), Sen(kShutter + 1, (s.shs >> 8) & 0x7F),
                    Pair(reg::kFrameHigh, s.vmax >> 16), Pair(reg::kFrameLow, s.vmax));
    for (const RegRow& r : gatedboard::PeriodRows(line_, s.vmax)) rows.Add(r);
    return SendPairRows(*this, rows);
  }

  // The code 4095 - 409500 / g (the catalogue keeps g at 100 or more; 1 at
  // the least, never a division by 0), low byte and bits 8-11.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = static_cast<uint16_t>(4095u - 409500u / std::max<uint16_t>(gain, 1));
    return SendPairRows(*this, RowList<2>(Sen(kGain, code & 0xFF), Sen(kGain + 1, (code >> 8) & 0x0F)));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override { return WriteSen(kConversionGain, (mode & 0xFF) ? 1 : 0); }  // 36

  // Mode 0's table for the state alone, the board's row constant, the
  // speed; binned nothing. S_OK.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    WriteTable(FullTable().rows, FullTable().count);
    bWriteReg(reg::kCropRow, kFullRow[LowNoise() ? 1 : 0]);
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // The whole curve of 2^bits points in blocks of 1024 from 0x2200 on.
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return SendCurveBlocks(*this, table, bits);
  }

 protected:
  uint32_t LineOf(uint16_t level) override {
    const LineRow& r = kLines[FastLink() ? 1 : 0][std::min<uint8_t>(Resolution(), 2)][level];
    const bool high = HighBitDepth();
    if (LowNoise()) return high ? r.wideLowNoise : r.narrowLowNoise;
    return high ? r.wide : r.narrow;
  }

  // The board's readout mode, at full resolution its sample width, the
  // mode's table (results not looked at); then the mode's whole window.
  void WriteModeTable() override {
    const uint8_t mode = Resolution();
    const bool binned = mode == 1 || mode == 2;
    bWriteReg(sonyboard::kReadoutMode, binned ? mode : 0);
    if (!binned) bWriteReg(kSampleWidth, HighBitDepth() ? 2 : 1);
    const RowTable t = binned ? (mode == 1 ? kBinned2 : kBinned3) : FullTable();
    WriteTable(t.rows, t.count);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The packets, the mode's window table one write at a time (its result
  // not looked at), then the speed again, whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    WriteLayout(w, h);
    StoreWindow(w, h);
    const uint8_t mode = Resolution();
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
      rows.Add(RegRow{reg::kCropRow, kFullRow[LowNoise() ? 1 : 0]});
    }
    WriteTable(rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

 private:
  // The full readout's table of the sample width and low noise.
  RowTable FullTable() {
    if (HighBitDepth()) return LowNoise() ? kFullWideLowNoise : kFullWide;
    return LowNoise() ? kFull8LowNoise : kFull8;
  }
};

}  // namespace

ICam* NewAtr3cmos08980kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08980kpc>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos08980kpc
