// The sensor families' register operations over CUsb's vendor requests.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

class CSony : public CUsb {
 protected:
  using CUsb::CUsb;
};

class CSonyCmos : public CSony {
 public:
  HRESULT bWriteSonyI2CTable(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSonyI2CBulk(uint32_t length, const void* pairs);
  HRESULT bWriteHwBulk(uint32_t length, const void* records);
  HRESULT bWriteSensor8(uint16_t address, uint8_t value);
  HRESULT bWriteSensor8Table(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSensor16Table(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSensorDirect(uint16_t n, uint16_t value);
  HRESULT bSetHighBitDepth(uint16_t, uint16_t value) { return bWriteReg(0x0200, value); }
  HRESULT bWriteReg2000(uint16_t, uint16_t value) { return bWriteReg(0x2000, value); }
  HRESULT bWritePowerReg(uint16_t value, uint16_t reg);
  uint32_t bReadRegLatched(uint16_t reg);
  float GetBoardTemp();

 protected:
  using CSony::CSony;
};

class CCmos : public CUsb {
 public:
  HRESULT bWriteFPGA(uint16_t reg, uint16_t value) { return SendWrite(0x0D, value, reg, true); }
  HRESULT bWriteFPGATable(const uint16_t* table, uint16_t entries);
  HRESULT bReadFPGA(uint16_t reg, uint16_t* value);
  HRESULT bWriteSensor(uint16_t reg, uint16_t value) { return SendWrite(GetRegWriteRequest(), value, reg, true); }
  HRESULT bWriteSensorTable(const uint16_t* table, uint16_t entries);
  bool bVenReq2E();
  HRESULT bVenReq2F(uint16_t, uint16_t value) { return SendWrite(0x2F, value, 0, false); }
  virtual uint8_t GetRegReadRequest() { return 0x0A; }   // 164
  virtual uint8_t GetRegWriteRequest() { return 0x0B; }  // 165

 protected:
  using CUsb::CUsb;
};

class C2630 : public CCmos {
 public:
  HRESULT Set2630Format(uint16_t a, uint16_t b);
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override;

 protected:
  using CCmos::CCmos;
};

class CCcd : public CUsb {
 public:
  HRESULT bWriteFPGA(uint16_t reg, uint16_t value) { return SendWrite(0x0D, value, reg, false); }
  HRESULT bWriteFPGATable(const uint16_t* table, uint16_t entries);
  HRESULT bWriteAfe(uint16_t reg, uint32_t value);
  HRESULT bWriteAfeV2(uint16_t reg, uint32_t value);
  uint8_t altAfe = 0;

 protected:
  using CUsb::CUsb;
};

// The five data bytes of the alternative front-end write, before masking.
void AfeV2Bytes(uint16_t reg, uint32_t value, uint8_t out[5]);

class CSonyCcd : public CSony {
 public:
  HRESULT bWriteFPGA32(uint16_t reg, uint32_t value);
  HRESULT bWriteFPGA32Table(const uint32_t* table, uint32_t entries);
  HRESULT bReadFPGA32(uint16_t reg, uint32_t* value);
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT bSetTecPower(uint16_t on);

 protected:
  using CSony::CSony;
};

// The fan duty of a Sony-CCD fan level.
uint16_t SonyCcdFanDuty(int32_t level);

}  // namespace vantrel
