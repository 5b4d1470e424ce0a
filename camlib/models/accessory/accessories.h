// The four accessory devices and the makers of their camera objects. The
// light source and
// the updater check a chip identifier and read a version word at open; the
// auto-focus adapter and the filter wheel load their settings from the
// EEPROM's configuration block and answer the camera object's accessory
// interfaces (IAAF, IFILTERWHEEL).
#pragma once

#include <memory>

#include "accessory/filter_wheel.h"
#include "accessory/focus_adapter.h"
#include "camera/accessory_interfaces.h"
#include "device/catalogue.h"
#include "models/accessory/accessory_device.h"

namespace vantrel {

// How an accessory's open finds its chip and reads its version word. The
// light source and the updater differ only in this.
struct ChipAccessoryOpen {
  uint16_t chipId;
  // The FPGA register polled for the chip identifier (request 0x0C, a read
  // every 100 ms for up to 2 s); 0: the board's chip register, through the
  // plain register request, as every USB camera's open polls it.
  uint16_t chipFpgaReg;
  bool versionFromFpga;  // the version word through request 0x0C, else the plain register request
  uint16_t versionReg;
};

// The LED light source: polls chip 0x326A in FPGA register 0xFFFF and reads
// the version word from FPGA register 0xFEFF.
extern const ChipAccessoryOpen kLedLightSourceOpen;
// The firmware updater: polls chip 0x331B in the board's chip register and
// reads the version word from register 0xFE00.
extern const ChipAccessoryOpen kFwUpdatorOpen;

// The light source and the updater: a board with a chip identifier and a
// version word and nothing of their own beyond the camera object's generic
// operations (LED state, registers, EEPROM, flash update).
class CChipAccessory : public AccessoryModel<CChipAccessory> {
 public:
  // The chip identifier is the open description's.
  static constexpr UsbModelConsts kUsb = AccessoryConsts(0, true);
  CChipAccessory(const CamModel* model, Implcfg* cfg, const char16_t* path, const ChipAccessoryOpen& open)
      : AccessoryModel(model, cfg, path), open_(open) {}
  HRESULT OpenUSB() override;

 private:
  const ChipAccessoryOpen& open_;
};

// The auto-focus adapter: its open loads the adapter's settings from the
// EEPROM's block, its close stores them back, and it answers IAAF.
class CAFADAPTER : public AccessoryModel<CAFADAPTER>, public IAAF {
 public:
  static constexpr UsbModelConsts kUsb = AccessoryConsts(0, false);
  CAFADAPTER(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : AccessoryModel(model, cfg, path), adapter_(*this) {}
  // The changed parameters go back to the EEPROM before the handle closes.
  ~CAFADAPTER() { CloseUSB(); }
  HRESULT OpenUSB() override { return OpenWithStoredConfig(adapter_); }
  void CloseUSB() override;
  HRESULT Command(uint32_t action, uint32_t value, int32_t* out) override {
    return adapter_.Command(action, value, out);
  }

 private:
  FocusAdapter adapter_;
};

// The filter wheel: its open loads the wheel's settings from the EEPROM's
// block, and it answers IFILTERWHEEL, storing a new slot count there.
class CFILTERWHEEL : public AccessoryModel<CFILTERWHEEL>, public IFILTERWHEEL {
 public:
  static constexpr UsbModelConsts kUsb = AccessoryConsts(0, false);
  CFILTERWHEEL(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : AccessoryModel(model, cfg, path), wheel_(*this) {}
  HRESULT OpenUSB() override { return OpenWithStoredConfig(wheel_); }
  HRESULT SetPosition(int32_t value) override { return wheel_.SetPosition(value); }
  HRESULT GetPosition() override;
  // Stores the count in the EEPROM, then sets it.
  HRESULT SetSlot(int32_t count) override;
  int32_t GetSlot() override { return wheel_.GetSlot(); }

 private:
  FilterWheel wheel_;
};

// The camera objects of the four, built in one unit (usb_accessory.cpp).
ICam* NewChipAccessory(const ChipAccessoryOpen& open, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model);
ICam* CreateAfAdapter(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
ICam* CreateFilterWheel(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
