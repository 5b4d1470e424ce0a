// The sensor of the cooled 2748 x 2200 Sony CCD board (cooled_ccd_desc.h):
// the sensor's identifier and readout timing at every start, the line
// stretched by speed, link and sample width, the exposure in lines of the
// stored frame, gain and black level. A sensor of its own beside the
// board's others (sensor/sony_ccd_sensor.cpp): its timing is a table per
// resolution and its speed writes the vertical value and frame of the
// resolution, which no other camera of the board does. A model is its
// description, carried by the generic camera on the board.
#include <cstdint>
#include <iterator>

#include "host/clock.h"
#include "models/board/sony_ccd_board.h"
#include "models/common/cooled_ccd_desc.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sony_ccd_sensor.h"

namespace vantrel {

namespace cc = cooledccd;

uint32_t CooledCcdStretch(const CooledCcdDesc& d, uint32_t speed, bool usb3, bool highBitDepth) {
  if (speed > 1) return 0;
  return d.stretch[speed][usb3 ? 0 : highBitDepth ? 1 : 2];
}

uint32_t CooledCcdExposureLines(uint32_t micros, uint32_t line) {
  return SonyCcdExposureLines(micros, cc::kPixelClockMHz, line);
}

uint16_t CooledCcdGainCode(uint16_t percent) { return SonyCcdGainCode(percent, 0.028); }

namespace {

// The links counted as USB 3 in the catalogue flags.
constexpr uint64_t kUsb3Links = 0x0C00000000000040ull;
// The exposure the start sets before the sensor's run, and the run.
constexpr uint32_t kStartExposureUs = 10000, kRunMs = 800;

// Its readout timing is a table per resolution and its speed writes the
// resolution's vertical value and frame, which no other CCD sensor does.
class CooledCcdSensor final : public Sensor {
 public:
  explicit CooledCcdSensor(const CooledCcdDesc& d) : d_(d) {}

  SensorRows ExposureRows(uint32_t micros, const SensorState&) override {
    return SonyCcdExposureRows(CooledCcdExposureLines(micros, line_), frame_);
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    SensorRows rows;
    rows.Row(cc::reg::kGain, CooledCcdGainCode(gain));
    return rows;
  }

  SensorRows SpeedRows(uint16_t speed, const SensorState& s) override {
    const uint32_t b = CooledCcdStretch(d_, speed, s.usb3, s.highBitDepth);
    line_ = cc::kLineBase + b;
    const bool full = s.resolution == 0;
    SensorRows rows;
    rows.Alone(cc::reg::kSpeedBase, cc::kTimingBase + b);
    rows.Alone(cc::reg::kSpeedLine, line_);
    rows.Alone(cc::reg::kSpeedVertical, full ? cc::kFullVertical : d_.binnedVertical);
    rows.Alone(cc::reg::kSpeedFrame, full ? cc::kFullFrame : d_.binnedFrame);
    uint32_t table[28];
    const SonyCcdPositions positions = {cc::kPositionAStart * cc::kPositionScale, cc::kPositionC0,
                                        cc::kPositionDHigh * cc::kPositionScale + cc::kPositionDLow};
    rows.Table(table, SonyCcdLineRows(table, cc::kTimingBase + b, line_, b, positions));
    return rows;
  }

  bool BlackLevelRows(uint16_t level, const SensorState& s, SensorRows* rows) override {
    rows->Row(cc::reg::kBlackLevel, s.highBitDepth ? level : static_cast<uint16_t>(level << 6));
    return true;
  }

  HRESULT StartBeforeSpeed(Board& board, uint32_t res, const SensorState& s) override {
    const uint32_t start = host::TickCountMs();
    HRESULT hr = board.Write(cc::kSensorId, cc::kSensorChip & 0xFFFF);
    if (hr < 0) return hr;
    hr = board.PollChip({cc::kSensorId, cc::kSensorChip, cc::kSensorLimitMs, cc::kPollPauseMs, false, 0}, start,
                        "InitSensor");
    if (hr < 0) return hr;
    board.Write(cc::reg::kReset, cc::kResetValue);
    board.Write(cc::reg::kMode, d_.modeWord);
    board.Write(cc::reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteTiming(board, res, s);
    return S_OK;
  }

  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override {
    board.WriteRows(ExposureRows(kStartExposureUs, s));
    HRESULT hr;
    if ((hr = board.Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(kRunMs);
    if ((hr = board.Trigger(0)) < 0) return hr;
    if (s.triggerMode) return S_OK;
    hr = board.Trigger(0xFFFF);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT Stop(Board& board) override {
    host::SleepMs(10);
    return board.Trigger(0);
  }

 private:
  // The readout's timing of a resolution (a failed write ends the table it
  // is in; the next one is still written), then its frame kept.
  void WriteTiming(Board& board, uint32_t res, const SensorState& s) {
    if (res > 1) return;
    const bool full = res == 0;
    const uint32_t* values = full ? cc::kFullTiming : cc::kBinnedTiming;
    uint32_t table[2 * std::size(cc::kFullTiming)];
    for (uint32_t i = 0; i < std::size(cc::kFullTiming); ++i) {
      uint32_t v = values[i];
      if (!full && i >= cc::kBinnedModelRow && i < cc::kBinnedModelRow + 3)
        v = d_.binnedTiming[i - cc::kBinnedModelRow];
      table[2 * i] = cc::reg::kTiming0 + i;
      table[2 * i + 1] = v;
    }
    board.WriteTable(table, static_cast<uint32_t>(std::size(table)));
    if (full && !s.usb3)
      board.Write(cc::reg::kTimingShift,
                  cc::kFullTiming[cc::reg::kTimingShift - cc::reg::kTiming0] | cc::kSlowLinkShift);
    vertical_ = full ? cc::kFullVertical : d_.binnedVertical;
    frame_ = full ? cc::kFullFrame : d_.binnedFrame;
    const uint32_t second[] = {
        cc::reg::kTimingBase, cc::kTimingBase, cc::reg::kLine,   cc::kLineBase,
        cc::reg::kVertical,   vertical_,       cc::reg::kFrame,  frame_,
        cc::reg::kWidth,      cc::kWidth,      cc::reg::kHeight, full ? cc::kFullHeight : cc::kBinnedHeight};
    board.WriteTable(second, static_cast<uint32_t>(std::size(second)));
  }

  const CooledCcdDesc& d_;
  uint32_t line_ = cc::kLineBase;  // the line of the speed, in pixel clocks
  // The resolution's vertical value and frame lines, kept by the timing.
  uint32_t vertical_ = cc::kFullVertical;
  uint32_t frame_ = cc::kFullFrame;
};

// The board of the 2748 x 2200 cameras: its open polls every 30 ms, its
// version is a 16-bit register of its own.
constexpr SonyCcdBoardDesc kBoard = {cc::kBoardId,
                                     cc::kPollPauseMs,
                                     false,
                                     cc::reg::kAcquisition,
                                     0,
                                     cc::reg::kHighBitDepth,
                                     SonyCcdTriggerForm::kSource,
                                     SonyCcdFpgaForm::kWord,
                                     cc::reg::kFpgaVersion,
                                     true,
                                     false,
                                     kUsb3Links};

}  // namespace

ICam* NewCooledCcdCamera(const CooledCcdDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) { return NewSonyCcdBoard(usb, kBoard); },
                       [&desc] { return std::unique_ptr<Sensor>(new CooledCcdSensor(desc)); }});
}

}  // namespace vantrel
