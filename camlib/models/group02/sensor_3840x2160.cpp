// The camera of the 3840 x 2160 sensor's models (sensor_3840x2160.h): the
// sensor's formulas, alike for every model, and the open, start-up, mode and
// window as the description gives them.
#include "models/group02/sensor_3840x2160.h"

#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group02/held_sensor.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {

// A class, not a model: the 3840 x 2160 held sensor's formulas, whatever
// board it sits on, compiled once for every Sony3840Desc description.
class Sony3840Base : public HeldSensorBase {
 public:
  HRESULT SetExpoTime(uint32_t micros) override;          // 13
  HRESULT SetExpoGain(uint16_t gain) override;            // 14
  HRESULT SetSpeed(uint16_t level) override;              // 16
  HRESULT NormalizeRoi(RECT* rect) override;              // 25
  HRESULT SetCG(int32_t mode) override;                   // 36
  HRESULT SetBlackLevel(uint16_t level) override;         // 37
  HRESULT GetTemperature(int16_t* temperature) override;  // 38
  HRESULT WriteRoi(const RECT* rect) override;            // 156

 protected:
  using HeldSensorBase::HeldSensorBase;
};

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

}  // namespace

HRESULT Sony3840Base::SetExpoTime(uint32_t micros) {  // 13
  uint32_t lines = ExposureLines(micros, kClockMHz, static_cast<int32_t>(line_));
  uint32_t line = line_;
  if (lines < 2) lines = 2;
  // A longer exposure than the shutter counts runs with longer lines.
  while (lines >= kMostLines) {
    lines /= 2;
    line *= 2;
  }
  uint32_t frame = Resolution() == 1 ? kBinnedFrame : winH_ + kFrameBlank;
  uint32_t shutter = kFrameMargin;
  if (lines < frame - kFrameMargin)
    shutter = frame - lines;
  else
    frame = lines + kFrameMargin;
  const RowList<8> rows(Wide(kShutter, shutter, 3, 0x0F), Wide(kFrameLength, frame, 3, 0x0F),
                        Wide(kLineLength, Narrow(line), 2));
  return SendHeld(rows);
}

HRESULT Sony3840Base::SetExpoGain(uint16_t gain) {  // 14
  // In HCG the gain counts 1.67 times; below unity there is no code.
  const double g = (Pl().GetCG() != 0 ? 1.67 : 1.0) * 0.01 * gain;
  const double code = g > 1.0 ? std::trunc(std::log10(g) * (200.0 / 3.0)) : 0.0;
  const RowList<2> rows(Wide(kGain, static_cast<uint32_t>(code), 2, 0x07));
  return SendHeld(rows);
}

HRESULT Sony3840Base::SetSpeed(uint16_t level) {  // 16
  const bool high = HighBitDepth(), binned = Resolution() != 0;
  uint32_t line = kOtherLineLength;
  if (FastLink()) {
    if (level < 5) line = kLineLengths[level][binned ? 2 : high ? 0 : 1];
  } else {
    if (level < 5) line = kLineLengths[level][binned ? 4 : 3];
    if (high) line *= 2;
  }
  // USB 2.0's slowest full-frame line at high bit depth (65,600) is longer
  // than the two 8-bit registers hold: the longest they do.
  line_ = Narrow(line);
  const RowList<2> rows(Wide(kLineLength, line_, 2));
  return SendHeld(rows);
}

HRESULT Sony3840Base::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiRule(rect, Resolution() == 0 ? kFullRoi : kBinnedRoi, Resolution(), RowWidth(), RowHeight());
  return S_OK;
}

HRESULT Sony3840Base::SetCG(int32_t mode) {  // 36
  bWriteSonyI2C(kConversionGain, mode != 0 ? 1 : 0);
  return Pl().CallExpoProcGain();
}

HRESULT Sony3840Base::SetBlackLevel(uint16_t level) {  // 37
  const auto v = static_cast<uint16_t>(HighBitDepth() ? level / 4 : level * 4);
  bWriteSonyI2C(kBlackLevelLow, v & 0xFF);
  return bWriteSonyI2C(kBlackLevelHigh, (v >> 8) & 3);
}

HRESULT Sony3840Base::GetTemperature(int16_t* temperature) {  // 38
  return ReadFamilyBoardTemperature(*this, temperature);
}

HRESULT Sony3840Base::WriteRoi(const RECT* rect) {  // 156
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  // At full resolution the sensor counts columns from the other edge.
  const int32_t x = Resolution() == 0 ? static_cast<int32_t>(kWidth) - r.right : r.left;
  return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
}

namespace {

// The family camera that runs every Sony3840Desc description (E3ISPM08290KPA,
// SCMOS08290KMA): the open, start-up programs and readout lists come from the
// description; no model carries code on it.
class Sony3840Camera : public HeldSensorCamera<Sony3840Camera, Sony3840Base> {
 public:
  // The trailer the frames are read with is the description's (usb_), not this.
  static constexpr UsbModelConsts kUsb = ShortTrailerConsts(false);

  Sony3840Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sony3840Desc& desc)
      : HeldSensorCamera(desc.held, model, cfg, path), d_(desc), usb_(ShortTrailerConsts(desc.isp)) {}

  HRESULT OpenUSB() override { return OpenThenVersions(d_.open); }  // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winH_ = h;
    const uint8_t res = Resolution();
    if (res > 1) return ReapplySpeed();
    RowList<8> rows;
    if (res == 0)
      rows = RowList<8>(Wide(kWindowLeft, x, 2, 0x1F), Wide(kWindowWidth, w + 48u, 2, 0x1F),
                        Wide(kWindowTop, y, 2, 0x1F), Wide(kWindowHeight, h + 48u, 2, 0x1F));
    const uint16_t left = res == 0 ? d_.fullLeft : static_cast<uint16_t>((x + 4) / 4);
    const uint16_t top = res == 0 ? d_.fullTop : static_cast<uint16_t>(y + d_.binnedTop);
    const RegRow crop[] = {
        {d_.crop.width, static_cast<uint16_t>(w / 4)}, {d_.crop.height, h}, {d_.crop.left, left}, {d_.crop.top, top}};
    if (sensor_.overI2c) {
      if (rows.size()) SendSensorRows(rows.data(), rows.size());
      for (const RegRow& r : crop) bWriteReg(r.reg, r.value);
    } else {
      BulkList list(kSensorTarget);
      for (const RegRow& r : rows) list.S(r.reg, r.value);
      for (const RegRow& r : crop) list.B(r.reg, r.value);
      SendBulk(*this, list);
    }
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = RunPrograms(d_.beforeDepth);
    if (hr < 0) return hr;
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = RunPrograms(d_.afterDepth)) < 0) return hr;
    WriteModeTable();
    if ((hr = RunPrograms(d_.afterMode)) < 0) return hr;
    if (d_.isp && (hr = IspSetup(4, 4)) < 0) return hr;
    return bWriteReg(bulkreg::kStream, 1);
  }

  // The readout list of the resolution with the board's mode, then its
  // whole window.
  void WriteModeTable() override {
    const uint16_t binned = Resolution() != 0 ? 1 : 0;
    const RowTable& mode = d_.mode[binned];
    if (sensor_.overI2c) {
      bWriteReg(d_.modeRegister, binned);
      SendSensorRows(mode.rows, mode.count);
    } else {
      BulkList list(kSensorTarget);
      for (uint16_t i = 0; i < mode.count; ++i) list.S(mode.rows[i].reg, mode.rows[i].value);
      list.B(d_.modeRegister, binned);
      SendBulk(*this, list);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

 private:
  // Sensor programs in turn; a failing one of end policy kStops ends them
  // with its result.
  HRESULT RunPrograms(const ProgramList& programs) {
    for (const RegProgram& p : programs) {
      const HRESULT hr = SendSensorRows(p.rows, p.count);
      if (p.end == ProgramEnd::kStops && hr < 0) return hr;
    }
    return S_OK;
  }

  const Sony3840Desc& d_;
  const UsbModelConsts usb_;
};

}  // namespace

ICam* NewSony3840Camera(const Sony3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sony3840Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
