/*
 * Fits the board-timed bulk board to one sensor's 24 MHz board, with the descriptor `d_` choosing
 * the register forms and steps it uses. Board3840At24Board::Open() leaves the firmware word in
 * usb.fpgaVersion, which Caps() and GetTemperature() compare later, so the open comes first. The
 * cooled class hands its TEC, fan and temperature to `cooling_`, and where softwareTrigger_ is set
 * it replaces the base's trigger switch and refuses the sequencer.
 */
#include "models/board/board_3840_24_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace {

namespace reg = board3840at24::reg;

constexpr uint8_t kSoftwareSource = 5;

// The later revision keeps a monochrome camera's bit range in the board.
bool KeepsBitRange(const Board3840At24Desc& d) { return d.firmwareForms && !d.colour; }

}  // namespace

Board3840At24Board::Board3840At24Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board3840At24Desc& d,
                                       const BoardChipCheck& open)
    : BoardTimedBulkBoard(usb, sensor, SonyBulkConsts(board3840at24::kChipId, 100.0), open, board3840at24::kClockMHz),
      d_(d) {
  usb.listsAsPairs = d.pairLists;
  asPairs = d.pairLists;
}

HRESULT Board3840At24Board::Open() {
  CSonyCmos& usb = Usb();
  const HRESULT hr = BoardTimedBulkBoard::Open();
  if (hr < 0) return hr;
  if (d_.readsOem) {
    // The board answers its OEM identifier's words before its version;
    // nothing here reads the identifier.
    uint16_t word = 0;
    usb.bReadReg(reg::kOemHigh, &word);
    usb.bReadReg(reg::kOemLow, &word);
  }
  // The open's result is this read's alone; failed reads of the two words above are passed over.
  return usb.bReadReg(reg::kFpgaVersion, &usb.fpgaVersion);
}

uint32_t Board3840At24Board::Caps(uint32_t transportCaps) {
  const bool bitRange = KeepsBitRange(d_) && Usb().fpgaVersion >= board3840at24::kBitRangeVersion;
  return BoardTimedBulkBoard::Caps(transportCaps) | (bitRange ? devcap::kBitRange : 0u);
}

HRESULT Board3840At24Board::Trigger(uint16_t count) {
  if (d_.records) return boardio::Trigger(Usb(), Io(), count, boardio::kFrameCounter, false, false, d_.restartReleases);
  return PairPulseTrigger(count, d_.restartReleases);
}

HRESULT Board3840At24Board::GetTemperature(int16_t* tenths) {
  CSonyCmos& usb = Usb();
  // The qualified name calls the transport's own reading directly, without virtual dispatch.
  if (!d_.firmwareForms && !d_.records) return usb.CSonyCmos::GetTemperature(tenths);
  if (usb.fpgaVersion < board3840at24::kThermometerVersion) return ReadFamilyBoardTemperature(usb, tenths);
  return ReadBoardThermometer(usb, reg::kThermometer, tenths);
}

bool Board3840At24Board::SetBitRange(uint32_t value, HRESULT* hr) {
  // False leaves *hr unwritten, so a caller must look at the return value first. Otherwise the low
  // byte alone is written: 0x1FF goes out as 0xFF.
  if (!KeepsBitRange(d_)) return false;
  *hr = Usb().bWriteReg(reg::kBitRange, static_cast<uint16_t>(value & 0xFF));
  return true;
}

bool Board3840At24Board::GetWordList(WordList* list) {
  static constexpr uint16_t kWords[] = {0, 2};
  if (!d_.records || !d_.records->wordCount) return false;
  *list = WordList{kWords, d_.records->wordCount};
  return true;
}

uint32_t Cooled3840At24Board::Caps(uint32_t) {
  return softwareTrigger_ ? boardio::Caps(Usb(), devcap::kReload) : boardio::Caps(Usb());
}

void Cooled3840At24Board::SwitchTrigger(uint8_t mode) {
  if (!softwareTrigger_) return BoardTimedBulkBoard::SwitchTrigger(mode);
  CSonyCmos& usb = Usb();
  // The gate and source change while the stream is paused, and the memory is flushed before it
  // resumes. The case comes from usb.triggerMode, not from `mode`, so it must be stored before the
  // call; a value other than 0 or 1 gets the pause and flush alone.
  usb.Pause(true);
  host::SleepMs(10);
  if (usb.triggerMode == 0) {
    boardio::SetBoardTrigger(usb, 0);
    usb.bWriteReg(ioboard::kMixedTrigger, 0);
  } else if (usb.triggerMode == 1) {
    boardio::SetBoardTrigger(usb, 1);
    Io().SetTriggerSource(kSoftwareSource);
  }
  usb.DdrFlush();
  usb.Pause(false);
  host::SleepMs(10);
}

uint8_t Cooled3840At24Board::StreamTriggerSource() { return softwareTrigger_ ? kSoftwareSource : Io().triggerSource; }

bool Cooled3840At24Board::SetSequencerMode(int32_t mode, HRESULT* hr) {
  return !softwareTrigger_ && BoardTimedBulkBoard::SetSequencerMode(mode, hr);
}

bool Cooled3840At24Board::SetHeat(uint16_t level, HRESULT* hr) {
  *hr = poweredcooling::SetHeat(Usb(), level);
  return true;
}

HRESULT Cooled3840At24Board::SetTECTarget(int32_t target) {
  // SetTecTarget() waits 20 ms of its own, so the target is written 40 ms or more after the call.
  host::SleepMs(20);
  return cooling_.SetTecTarget(Usb(), target);
}

}  // namespace vantrel
