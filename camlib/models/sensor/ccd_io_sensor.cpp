#include "models/sensor/ccd_io_sensor.h"

#include "base/hresult.h"
#include "host/clock.h"

namespace vantrel {

namespace ccdio {

uint16_t GainCode(uint16_t percent, uint16_t version, uint16_t fineFrom) {
  if (version >= fineFrom) {
    // The camera object keeps the gain at 100 % or more; 0 has no code.
    const double g = percent ? percent : 1;
    return static_cast<uint16_t>(static_cast<int32_t>(63.0 - (600.0 / g - 1.0) * 63.0 / 5.0));
  }
  return percent < 110 ? 0x37 : percent < 130 ? 0x3B : percent < 150 ? 0x3D : 0x3F;
}

}  // namespace ccdio

namespace {

namespace r = ccdio::reg;

// The sensor of the self-timed CCD board, compiled once: its exposure,
// gain, output and speed are the board's registers as the model's CcdIoDesc
// gives them; a model is that description.
class CcdIoSensor final : public Sensor {
 public:
  CcdIoSensor(const CcdIoDesc& d, CcdIoBoard& board) : d_(d), b_(board) {}

  // The count's high and low word, then the latch, as one list.
  SensorRows ExposureRows(uint32_t micros, const SensorState&) override {
    const uint32_t count = ccdio::ExposureCount(micros);
    SensorRows rows;
    rows.Row(r::kExposureHigh, count >> 16);
    rows.Row(r::kExposureLow, count & 0xFFFF);
    rows.Row(r::kExposureLatch, ccdio::kExposureLatchValue);
    return rows;
  }

  // A single write whose result is the gain's.
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = board.Write(r::kGain, ccdio::GainCode(gain, b_.Version(), d_.fineGainFrom));
    return true;
  }

  // The frame memory of the output, then the readout's speed; both made,
  // the first failure kept.
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    FirstFailure first(b_.SetFrameMemory(width_, height_, s.highBitDepth));
    first.Keep(board.Write(r::kSpeed, level == 1 ? 0 : 1));
    *hr = first.Result();
    return true;
  }

  // The memory held while the sample width changes and the speed (with the
  // frame memory) is applied again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth);
    return true;
  }

  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  // The resolution's binning and output, the speed again (frame memory and
  // exposure), the flush, the EEPROM's AD offset where it holds one, the
  // sensor running free and the board started; in trigger mode armed.
  // Every step is made; the first failure is the start-up's result.
  bool Start(Board& board, uint32_t res, const SensorState& s, HRESULT* hr) override {
    const ccdio::Mode& m = d_.modes[res < 4 ? res : 0];
    width_ = m.width;
    height_ = m.height;
    SensorRows binning;
    binning.Row(r::kBinning, m.binning);
    binning.Row(r::kBinA, m.binA);
    binning.Row(r::kBinB, 0);
    binning.Row(r::kWidth, m.width);
    binning.Row(r::kHeight, m.height);
    FirstFailure first(board.WriteRows(binning));
    first.Keep(b_.Camera().ReapplySpeed());
    first.Keep(b_.Flush());
    first.Keep(b_.StoredAdOffset());
    SensorRows run;
    run.Row(r::kHighBitDepth, s.highBitDepth ? 1 : 0);
    run.Row(r::kRun, ccdio::kRunFree);
    run.Row(r::kStart, 1);
    first.Keep(board.WriteRows(run));
    if (s.triggerMode) first.Keep(b_.ArmWithSource());
    *hr = first.Result();
    return true;
  }

  // The run stopped, then 10 ms.
  HRESULT Stop(Board& board) override {
    board.Write(r::kRun, 0);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  const CcdIoDesc& d_;
  CcdIoBoard& b_;
  uint32_t width_ = 0, height_ = 0;  // the output, set at each start-up
};

}  // namespace

std::unique_ptr<Sensor> NewCcdIoSensor(const CcdIoDesc& desc, CcdIoBoard& board) {
  return std::make_unique<CcdIoSensor>(desc, board);
}

}  // namespace vantrel
