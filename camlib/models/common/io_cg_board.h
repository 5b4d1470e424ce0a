// The Sony conversion-gain sensors (bulk target 0x0134) on the board-timed
// I/O-line boards whose line time follows the bandwidth and whose sensor's
// window sits in 0x303C to 0x3047: the bandwidth's line lengths and
// shortest frame, the window, the black level, the sample-width switch,
// the sequencer's gain, the stop and the still switch from a description.
// A model adds its start-up, readout rows and gain code.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_timed_camera.h"
#include "models/common/io_cg_sensor.h"

namespace vantrel {

// A model described by `CModel::kDesc`, opened by `CModel::kOpen` (kUsb and
// kIoClockScale its own too), or by the description and open check given
// to the constructor.
template <class CModel>
class IoCgBoard : public BoardTimedCamera<CModel> {
  using Timed = BoardTimedCamera<CModel>;

 public:
  // The sample width switched with the frame memory held (and the frame
  // counter stopped where the board wants it), then the line time for the
  // new width.
  void SetHighBitDepth(bool) override {  // 20
    const bool high = this->HighBitDepth();
    auto line = [this] { SetBandwidth(this->Pl().bandwidth, true); };
    if (desc_.depthStopsCounter)
      return boardio::SwitchSampleWidth(*this, high, line, boardio::kFrameCounter, desc_.counterFreedBeforeDepth);
    this->Pause(true);
    this->bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    this->bFifoReset();
    host::SleepMs(1);
    this->bWriteReg(bulkreg::kHighBitDepth, high ? 1 : 0);
    line();
    this->bWriteReg(bulkreg::kFlushStrobe, 0);
    this->Pause(false);
  }

  // The gain's code in the held registers 0x3070/0x3071.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    BulkList list = this->List();
    list.S(cgreg::kHold, 1).S(cgreg::kGainLow, code & 0xFF).S(cgreg::kGainHigh, (code >> 8) & 0x07);
    list.S(cgreg::kHold, 0);
    return SendBulk(*this, list);
  }

  // The level arrives at the output's depth; the sensor takes it at 8 bits.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return WriteBlackLevel(this->HighBitDepth() ? static_cast<uint16_t>(level >> 4) : level);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const IoCgBoardDesc& d = desc_;
    const unsigned binned = Binned() ? 1 : 0, high = this->HighBitDepth() ? 1 : 0;
    const uint32_t base = this->FastLink() ? d.fastLine[binned][high] : d.slowLine[binned] * (high ? 2u : 1u);
    return this->ApplyBandwidth(this->winH_ * d.frameRows[binned] + d.frameMargin[binned], base, percent, apply);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGainCode(*this, index, GainCode(gain));
  }

  // The window's sensor and board records, then the frame memory and the
  // line time again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const IoCgBoardDesc& d = desc_;
    const unsigned binned = Binned() ? 1 : 0, scale = binned + 1;
    this->WriteCgWindow(static_cast<uint16_t>(scale * x), static_cast<uint16_t>(scale * w + d.sensorPad),
                        static_cast<uint16_t>(scale * y), static_cast<uint16_t>(scale * h + d.sensorPad), w, h,
                        d.cropX[binned], d.cropY[binned]);
    this->WriteFrameMemory();
    return SetBandwidth(this->Pl().bandwidth, true);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = this->bWriteSonyI2C(0x3000, 1);
    host::SleepMs(20);
    return hr;
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return this->SwitchStill(res, entering, [this] { WriteModeTable(); });
  }

 protected:
  IoCgBoard(const SonyBulkSensor& sensor, uint32_t minFrame, uint32_t baseLine, const CamModel* model, Implcfg* cfg,
            const char16_t* path)
      : IoCgBoard(sensor, CModel::kDesc, CModel::kOpen, minFrame, baseLine, model, cfg, path) {}
  IoCgBoard(const SonyBulkSensor& sensor, const IoCgBoardDesc& desc, const BoardChipCheck& open, uint32_t minFrame,
            uint32_t baseLine, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Timed(sensor, desc.clocks, open, minFrame, baseLine, model, cfg, path), desc_(desc) {}

  // The model's readout rows for the current resolution, then its full
  // window.
  virtual void WriteModeTable() = 0;
  // The sensor's gain code of `gain` percent.
  virtual uint16_t GainCode(uint16_t gain) = 0;

  bool Binned() { return this->Resolution() != 0; }
  // The black level as the sensor takes it, 0x30DC/0x30DD.
  HRESULT WriteBlackLevel(uint16_t value) {
    this->bWriteSonyI2C(cgreg::kBlackLow, value & 0xFF);
    return this->bWriteSonyI2C(cgreg::kBlackHigh, (value >> 8) & 0x03);
  }
  // The sensor woken (in standby first where `standbyFirst`) and given its
  // first program and the main program: the first failure of the two.
  HRESULT WakeAndProgram(const BulkTable& first, const BulkTable& main, bool standbyFirst = true) {
    host::SleepMs(10);
    if (standbyFirst) {
      this->bWriteSonyI2C(cgreg::kMaster, 0x01);
      this->bWriteSonyI2C(cgreg::kStandby, 0x01);
    }
    const HRESULT hr = SendBulk(*this, first.rows, first.count);
    return hr < 0 ? hr : SendBulk(*this, main.rows, main.count);
  }
  // The window w x h at x, y of the boards that crop a binned readout
  // alone: read by the sensor from column `column` over `sensorWidth`
  // columns in the plain readout (the window kept), or cropped by the
  // board from the binned frame at the window moved by the readout's
  // origin.
  void WriteCroppedWindow(bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t column,
                          uint32_t sensorWidth) {
    this->StoreWindow(w, h, x, y);
    if (!binned)
      return this->WriteCgWindow(column, sensorWidth + desc_.sensorPad, y, h + uint32_t{desc_.sensorPad}, w, h,
                                 desc_.cropX[0], desc_.cropY[0]);
    BulkList list = this->List();
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h);
    list.B(bulkreg::kCropLeft, (x + uint32_t{desc_.cropX[1]}) >> 2).B(bulkreg::kCropTop, y + uint32_t{desc_.cropY[1]});
    SendBulk(*this, list);
  }

  const IoCgBoardDesc& desc_;
};

}  // namespace vantrel
