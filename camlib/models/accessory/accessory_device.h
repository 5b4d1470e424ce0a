// The USB accessories (LED light source, firmware updater, auto-focus
// adapter, filter wheel): devices on a CMOS board that deliver no frames.
// Each is found, opened, traced and closed like a camera through
// ImplUsb<its class>; the camera object skips the camera start-up for them
// and refuses streaming. What they share lives here: the board's FPGA
// registers as the command logic's AccessoryPort, and a pipeline side whose
// start-up, stop and frame read do nothing.
#pragma once

#include <cstdint>

#include "accessory/accessory_port.h"
#include "device/stored_config.h"
#include "models/cmos/cmos.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The base of all four accessories: the CMOS transport as the command
// logic's FPGA port, the EEPROM's configuration block at open, no window.
class AccessoryBoard : public CCmos, public AccessoryPort {
 public:
  HRESULT WriteFpga(uint16_t reg, uint32_t value) override { return bWriteFPGA(reg, static_cast<uint16_t>(value)); }
  HRESULT ReadFpga(uint16_t reg, uint32_t* value) override;
  HRESULT ReadFpgaBytes(uint16_t reg, uint8_t out[4]) override;
  bool Legacy() const override { return blockPlan != 0; }
  // The version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override;
  // The transport opened without its first option, then the command logic
  // opened with the configuration block the device keeps in its EEPROM
  // (none when the block is missing or refused).
  template <class Logic>
  HRESULT OpenWithStoredConfig(Logic& logic) {
    EepromCfg cfg;
    const HRESULT hr = OpenTransportAndConfig(cfg);
    return hr < 0 ? hr : logic.Open(cfg.data.data(), cfg.data.size(), cfg.version);
  }
  HRESULT OpenTransportAndConfig(EepromCfg& cfg);
  // No picture: no window, no real-time frame path.
  HRESULT NormalizeRoi(RECT*) override { return E_NOTIMPL; }
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }

 protected:
  AccessoryBoard(const CamModel* model, Implcfg* cfg, const char16_t* path);
  ~AccessoryBoard() = default;
};

// The base each accessory's class derives from: a pipeline side that starts,
// stops and reads nothing, since accessories never stream.
template <class CModel>
class AccessoryModel : public AccessoryBoard, public PlUsb<CModel> {
 public:
  // Accessories never stream: nothing to program, nothing to read.
  HRESULT SensorInit(uint32_t) override { return S_OK; }
  HRESULT Standby() override { return S_OK; }
  int ReadFrame(FrontBuffer*, uint32_t, uint32_t, Event*) override { return -1; }

 protected:
  AccessoryModel(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : AccessoryBoard(model, cfg, path), PlUsb<CModel>(model, cfg) {}
};

// An accessory's constants: the chip identifier its open waits for (0:
// none), the first option of its transport open, and the on-board processor
// stages its image-processor enable switches on (white balance, matrix).
constexpr UsbModelConsts AccessoryConsts(uint16_t chipId, bool legacyStart) {
  UsbModelConsts c;
  c.chipId = chipId;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = legacyStart;
  return c;
}

}  // namespace vantrel
