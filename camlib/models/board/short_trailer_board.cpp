#include "models/board/short_trailer_board.h"

#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

// The short-trailer boards, one implementation: frames handed on as they
// come, the transport's trigger, the real-time and width switches and the
// thermometer where the board's form names one.
class ShortBoard : public ShortTrailerBoard {
 public:
  ShortBoard(CUsb& usb, const ShortTrailerBoardForm& form)
      : ShortTrailerBoard(usb),
        usb_(static_cast<CSonyCmos&>(usb)),
        form_(form),
        consts_(ShortTrailerConsts(form.isp)) {}

  HRESULT Open() override { return OpenThenVersions(usb_, form_.open); }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }

  // No gate of their own: the transport's trigger.
  HRESULT Trigger(uint16_t count) override { return usb_.CSonyCmos::Trigger(count); }
  void SwitchTrigger(uint8_t) override { usb_.CSonyCmos::SetTriggerMode(); }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0); }
  // Frames handed on as they come.
  HRESULT SetRealtime(bool on) override { return usb_.bWriteReg(ioboard::kRealtime, on ? 1 : 0); }
  // The sensors keep the window rules.
  void NormalizeRoi(RECT*, uint64_t) override {}
  // The word the open kept.
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }
  HRESULT GetTemperature(int16_t* tenths) override {
    return form_.thermometer ? ReadFamilyBoardTemperature(usb_, tenths) : E_NOTIMPL;
  }
  // No cooler, cooler voltage or fan on these boards.
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t) override { return E_NOTIMPL; }
  HRESULT GetTecVoltage(uint32_t*) override { return E_NOTIMPL; }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }

 private:
  CSonyCmos& usb_;
  const ShortTrailerBoardForm form_;
  const UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
};

}  // namespace

HRESULT OpenThenVersions(CUsb& usb, const BoardChipCheck& check) {
  HRESULT hr = usb.bOpenUSB(true, false);
  if (hr < 0) return hr;
  if (check.reg && (hr = ChipCheck(usb, check, "OpenUSB", true)) < 0) return hr;
  uint8_t byte = 0;
  if (usb.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
  usb.boardVersion = byte;
  return check.fpgaVersionRegister ? usb.bReadReg(check.fpgaVersionRegister, &usb.fpgaVersion) : S_OK;
}

std::unique_ptr<ShortTrailerBoard> NewShortTrailerBoard(CUsb& usb, const ShortTrailerBoardForm& form) {
  return std::make_unique<ShortBoard>(usb, form);
}

}  // namespace vantrel
