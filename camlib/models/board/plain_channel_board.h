// A board whose register channel is its own registers alone: one write
// at a time (a table's pauses kept, its unknown rows left out, its first
// failure ending it), a register read widened to the channel's word, and no
// chip poll beyond the open's.
#pragma once

#include <cstdint>

#include "models/board/board.h"
#include "usb/cusb.h"

namespace vantrel {

// A register channel, not a board generation: the boards that write only
// their own registers derive from it.
class PlainChannelBoard : public Board {
 public:
  HRESULT Write(uint16_t reg, uint32_t value) override { return usb_.bWriteReg(reg, static_cast<uint16_t>(value)); }
  HRESULT WriteTable(const uint32_t* t, uint32_t words) override {
    HRESULT hr = S_OK;
    for (uint32_t i = 0; i + 1 < words; i += 2) {
      if ((hr = WriteAlone(t[i], t[i + 1])) < 0) return hr;
    }
    return hr;
  }
  HRESULT Read(uint16_t reg, uint32_t* value) override {
    uint16_t v = 0;
    const HRESULT hr = usb_.bReadReg(reg, &v);
    if (hr >= 0 && value) *value = v;
    return hr;
  }
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }

 protected:
  explicit PlainChannelBoard(CUsb& usb) : usb_(usb) {}

 private:
  CUsb& usb_;
};

}  // namespace vantrel
