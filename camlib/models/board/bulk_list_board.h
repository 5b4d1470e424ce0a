// The bulk-list Sony boards (boards/bulk_list_board.h): their register
// channel (a list of records in one bulk request, or as runs of board and
// sensor pair lists on a board that takes no records), the frame memory and
// its slots, the trigger and the gate switches, the flush, the stop, the
// logic version and the window rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/board/board.h"
#include "models/boards/bulk_list_board.h"
#include "models/core/frame_memory.h"
#include "usb/cusb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// Sends the known records in one bulk request (`asPairs`: each run of
// board or sensor records as one pair list, a pause between); S_OK for a
// list without any.
HRESULT SendBulkRecords(CUsb& usb, bool asPairs, const BulkRecord* records, size_t count);

// The frame memory for a w x h window in one bulk list: its slots (none in
// real time), their size and the whole memory's, then the packet words
// (`extraWords` more for a longer trailer); the slot count.
// `highByteNumbers`: the board takes its registers by their high byte.
uint16_t SendDdrFrame(CUsb& usb, bool asPairs, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords = 0, bool highByteNumbers = false);

// A board of a family with services of its own beside these derives from it
// (board/cg_bulk_board.h).
class BulkListBoard : public Board {
 public:
  // `consts`: the chip the open polls and how frames are read.
  BulkListBoard(CUsb& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : usb_(usb), d_(desc), consts_(consts) {}

  // The register channel: board registers by single writes and reads.
  HRESULT Write(uint16_t reg, uint32_t value) override;
  HRESULT WriteTable(const uint32_t* table, uint32_t words) override;
  HRESULT Read(uint16_t reg, uint32_t* value) override;
  // The boards poll no 32-bit chip identifier.
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }
  // Records in one bulk request, or as pair lists where the board takes
  // them so (`asPairs`).
  HRESULT SendRecords(const BulkRecord* records, size_t count) {
    return SendBulkRecords(usb_, asPairs, records, count);
  }

  HRESULT Open() override { return UsbOpenWithChipId(usb_, consts_); }
  const UsbModelConsts& Consts() const override { return consts_; }
  // A registration faster than USB 2.0.
  bool Usb3(uint64_t flags) const override;
  uint32_t Caps(uint32_t transportCaps) override;

  // The frame counter: the later board stops it, resets the FIFO and
  // pulses the flush around the count; the older one restarts the sensor's
  // readout and lets two frames through.
  HRESULT Trigger(uint16_t count) override;
  // The trigger-mode switch: the frame count, then the frame memory
  // flushed or the count let settle as the description's switch says.
  void SwitchTrigger(uint8_t mode) override;
  // That switch's flush after the frame count, for a board whose count
  // goes its own way.
  void FlushAfterSwitch();
  HRESULT SetHighBitDepth(bool high) override;
  // Real time: no slots; else the slots of the last frame memory.
  HRESULT SetRealtime(bool on) override;
  // The window rules at the resolution and of the full frame last told.
  void NormalizeRoi(RECT* rect, uint64_t flags) override;
  void FrameIs(uint32_t resolution, uint32_t fullWidth, uint32_t fullHeight) override {
    res_ = static_cast<uint8_t>(resolution);
    fullWidth_ = fullWidth;
    fullHeight_ = fullHeight;
  }
  HRESULT GetFpgaVersion(uint16_t* version) override;
  const BulkListBoardDesc& Desc() const { return d_; }
  // The bulk-list boards keep neither thermometer nor cooler of their own;
  // the cooler's voltage is the Sony family's read.
  HRESULT GetTemperature(int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t) override { return E_NOTIMPL; }
  HRESULT GetTecVoltage(uint32_t* voltage) override;

  // The frame memory pulse (the later board resets the FIFO inside it).
  HRESULT Flush();
  bool FlushFrameMemory(HRESULT* hr) override {
    *hr = Flush();
    return true;
  }
  // A sensor register through the board's I2C, as one single write.
  HRESULT WriteSensor(uint16_t reg, uint16_t value) { return usb_.bWriteSonyI2C(reg, value); }
  // The frame counter stopped (and the sensor in standby where it is).
  HRESULT Stop();
  // The frame memory for the window in one bulk list, the slot count kept.
  void SetFrameMemory(uint32_t width, uint32_t height, bool highBitDepth, bool realtime, uint32_t extraWords,
                      bool highByteNumbers) {
    slots = SendDdrFrame(usb_, asPairs, width, height, highBitDepth, realtime, extraWords, highByteNumbers);
  }
  // The same memory's slots and size in one bulk list, the packet words as
  // three single writes, as some boards are told them; the last write's
  // result.
  HRESULT SetFrameMemorySplit(uint32_t width, uint32_t height, bool highBitDepth, bool realtime);

  // The slots the frame memory holds outside real time.
  uint16_t slots = 0;
  // The board takes its lists as pair lists.
  bool asPairs = false;

 private:
  CUsb& usb_;
  const BulkListBoardDesc d_;
  const UsbModelConsts consts_;
  uint8_t res_ = 0;
  uint32_t fullWidth_ = 0, fullHeight_ = 0;
};

// The window rules of these boards (full frame when all zero, minimum size).
void NormalizeBulkRoi(RECT* rect, const BulkListBoardDesc& d, uint8_t resolution, uint32_t fullWidth,
                      uint32_t fullHeight);

}  // namespace vantrel
