// The cooled cameras of the 3840 x 2160 Sony sensor on the 24 MHz I/O-line
// board, as ATR3CMOS08290KMB first did them and a later cooled camera does
// them again: they open without the OEM identifier, tell the frame memory
// the packets a row takes, give the board a fixed frame period of 2175
// lines, program the sensor in standby with the board quiet, take stills by
// reprogramming the readout (the readout index inside the mode list), and
// drive a TEC with its target, a fan and a four-level heater. A camera adds
// its readout rows, the sensor's last list before it runs, and what else
// differs.
#pragma once

#include <cstdint>
#include <iterator>

#include "host/clock.h"
#include "models/common/board_3840_24.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"

namespace vantrel {
namespace atr3cmos08290kmb {

// The chip polled every 100 ms, then the board's version byte and its
// firmware version word.
inline constexpr BoardChipCheck kOpen = {0xFF00, board3840at24::kChipId,           100,   0,
                                         true,   board3840at24::reg::kFpgaVersion, false, true};

// The board's frame period in lines of the current line length.
constexpr uint64_t kFramePeriodLines = 2175;

// The readout rows, {register, full resolution, binned}.
using ModeRows = uint16_t[19][3];

// Out of standby with the black level's start value.
inline constexpr BulkRecord kRunningWithBlack[] = {board3840at24::S(0x3020, 0x01), board3840at24::S(0x30DC, 0x0F),
                                                   board3840at24::S(0x30DD, 0x00), board3840at24::S(0x3000, 0x00)};

}  // namespace atr3cmos08290kmb

template <class CModel>
class CooledBoard3840At24 : public Board3840At24<CModel> {
  using Base = Board3840At24<CModel>;

 public:
  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, atr3cmos08290kmb::kOpen); }  // PlBase 1

  HRESULT SetHeat(uint16_t level) override { return poweredcooling::SetHeat(*this, level); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }             // 33
  // The board takes a new target only after a double settling pause.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return cooling_.SetTecTarget(*this, target);
  }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }        // 35
  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  // The readout of the still's resolution on the way in, the preview's on
  // the way out, programmed with the frame counter stopped and the sensor in
  // standby, exposure and gain sent again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    namespace sen = board3840at24::sensor;
    this->Pl().resolution = still_.Target(this->Resolution(), res, entering);
    this->bWriteReg(boardio::kFrameCounter, 0);
    this->bWriteSonyI2C(sen::kStandby, 1);
    WriteModeTable();
    this->SetBandwidth(this->Pl().bandwidth, false);
    this->Pl().CallExpoProcBoth();
    this->bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(50);
    return this->bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

 protected:
  CooledBoard3840At24(const Board3840At24Desc& desc, const atr3cmos08290kmb::ModeRows& modeRows, const CamModel* model,
                      Implcfg* cfg, const char16_t* path)
      : Base(desc, model, cfg, path), modeRows_(modeRows) {}

  // The sensor programmed in standby with the board quiet, the readout and
  // the analogue set; `running` (the sensor's last list) takes it out of
  // standby; then started, the frame counter free and the stream on. The
  // first failure ends it. A colour camera sets up the on-board processor
  // last and reports that, whatever the stream's write answered.
  HRESULT StartUpCooled(const BulkRecord* running, size_t count) {
    namespace sen = board3840at24::sensor;
    const uint16_t quiet[] = {
        kPauseRegister,         10, board3840at24::reg::kReadoutMode, 0,
        boardio::kFrameCounter, 0,  ioboard::kHighBitDepth,           uint16_t{this->HighBitDepth()},
        kPauseRegister,         10};
    HRESULT hr = this->bWriteRegTable(quiet, static_cast<uint16_t>(std::size(quiet)));
    if (hr < 0 || (hr = this->bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
        (hr = SendBulk(*this, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0)
      return hr;
    WriteModeTable();
    if ((hr = SendBulk(*this, this->desc_.analogue, this->desc_.analogueCount)) < 0 ||
        (hr = SendBulk(*this, running, count)) < 0)
      return hr;
    host::SleepMs(20);
    if ((hr = this->bWriteSonyI2C(sen::kMasterStart, 1)) < 0) return hr;
    this->bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = this->bWriteReg(ioboard::kStream, 1);
    return this->desc_.colour ? this->IspSetup(4, 2) : hr;
  }

  // The sample width switched with the stream paused and the frame memory
  // held, then the line time for it.
  void SwitchSampleWidthPaused() {
    this->Pause(true);
    this->bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    this->SetBandwidth(this->Pl().bandwidth, true);
    this->bWriteReg(bulkreg::kFlushStrobe, 0);
    this->Pause(false);
  }

  // The readout's records and the readout index in one list.
  void WriteModeTable() override {
    const unsigned column = this->Binned() ? 2 : 1;
    BulkList list = this->List();
    for (const auto& r : modeRows_) list.S(r[0], r[column]);
    list.B(board3840at24::reg::kReadoutMode, this->Binned() ? 1 : 0);
    SendBulk(*this, list);
    this->FullWindow();
  }

  void WriteFrameMemory() override { this->WriteRowPackets(); }

  uint64_t FramePeriod(const boardio::Timing&) override {
    return uint64_t{this->line_} * atr3cmos08290kmb::kFramePeriodLines;
  }

 private:
  const atr3cmos08290kmb::ModeRows& modeRows_;
  BoardCooling cooling_;
  StillReturn still_;
};

// The later cooled cameras of the board (ATR3CMOS08290KMC, ATR3CMOS08290KPG):
// triggers from software alone, no sequencer, the sample width switched
// with the stream paused.
template <class CModel>
class SoftwareTriggerCooled3840At24 : public CooledBoard3840At24<CModel> {
  using Base = CooledBoard3840At24<CModel>;

 public:
  uint32_t GetCaps() override { return boardio::Caps(*this, devcap::kReload); }  // 3

  // Triggers come from software alone.
  HRESULT StartStep() override {  // 19
    HRESULT hr = boardio::SetBoardTrigger(*this, this->triggerMode ? 1 : 0);
    if (hr >= 0 && this->triggerMode) hr = this->Io().SetTriggerSource(5);
    if (hr < 0) return hr;
    this->Pl().CallExpoProcBoth();
    this->DdrFlush();
    return this->bWriteReg(ioboard::kStream, 1);
  }

  // The stream paused and the frame memory held while the width changes.
  void SetHighBitDepth(bool) override { this->SwitchSampleWidthPaused(); }  // 20

  // Video frees the gate; software trigger takes the software source; the
  // camera has no other mode.
  void SetTriggerMode() override {  // 22
    this->Pause(true);
    host::SleepMs(10);
    if (this->triggerMode == 0) {
      boardio::SetBoardTrigger(*this, 0);
      this->bWriteReg(ioboard::kMixedTrigger, 0);
    } else if (this->triggerMode == 1) {
      boardio::SetBoardTrigger(*this, 1);
      this->Io().SetTriggerSource(5);
    }
    this->DdrFlush();
    this->Pause(false);
    host::SleepMs(10);
  }

  uint32_t GetMinFrameRate() override { return 1; }  // 52

  HRESULT SetSequencerMode(int32_t mode) override { return CSonyCmos::SetSequencerMode(mode); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {                         // 70
    return CSonyCmos::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return CSonyCmos::SetSequencerGain(index, gain);
  }

 protected:
  using Base::Base;
};

}  // namespace vantrel
