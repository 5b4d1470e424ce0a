// The CMOS family: board registers written with request 0x0D, sensor
// registers with the family's register-write request, and the bodies that
// every model of the family shares: its register programs, the stream gate,
// the chip and sensor identifier polls and the board's bridge to the sensor.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/cmos/cmos_sensor.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/cusb.h"

namespace vantrel {

// The transport of every camera on the CMOS boards (the generic CMOS USB
// camera builds it) and of the accessories: it answers the boards'
// CmosRequests with the family's vendor requests, so the board and its
// sensors reach the device through it alone.
class CCmos : public CUsb, public CmosRequests {
 public:
  HRESULT bWriteFPGA(uint16_t reg, uint16_t value) { return SendWrite(0x0D, value, reg, true); }
  HRESULT bWriteFPGATable(const uint16_t* table, uint16_t entries);
  HRESULT bReadFPGA(uint16_t reg, uint16_t* value);
  HRESULT bWriteSensor(uint16_t reg, uint16_t value) { return SendWrite(GetRegWriteRequest(), value, reg, true); }
  HRESULT bWriteSensorTable(const uint16_t* table, uint16_t entries);
  bool bVenReq2E();
  // The frame memory's flush through the board's own write request: the
  // strobe raised, the FIFO reset, the strobe lowered; the first failure
  // ends it.
  HRESULT FlushFrameMemory();
  HRESULT bVenReq2F(uint16_t, uint16_t value) { return SendWrite(0x2F, value, 0, false); }
  // The open of the boards that reset their port after it: the open without
  // the legacy steps, the port reset and 50 ms for the device to come back.
  HRESULT OpenAndResetPort();
  virtual uint8_t GetRegReadRequest() { return 0x0A; }   // 164
  virtual uint8_t GetRegWriteRequest() { return 0x0B; }  // 165

  // The same requests as a CMOS board speaks them (below).
  HRESULT WriteBoardRegister(uint16_t reg, uint16_t value) override { return bWriteFPGA(reg, value); }
  HRESULT ReadBoardRegister(uint16_t reg, uint16_t* value) override { return bReadFPGA(reg, value); }
  HRESULT WriteSensorRegister(uint16_t reg, uint16_t value) override { return bWriteSensor(reg, value); }
  HRESULT RunRegisterProgram(const RegProgram& program) override;
  HRESULT RunRegisterPrograms(const ProgramList& programs) override;
  HRESULT OpenGate() override;
  void CloseGate() override;
  HRESULT PollChipAtOpen(uint16_t reg, const IdPoll& poll) override;
  bool PollSensorIdentifier(uint16_t reg, const IdPoll& poll) override;

 protected:
  using CUsb::CUsb;
};

// Runs one program on the device (board rows with bWriteFPGA, sensor rows
// with bWriteSensor); results as RunProgramWith.
HRESULT RunProgram(CCmos& cam, const RegProgram& program);
// Runs programs in order; the first failure of a kStops program ends them.
HRESULT RunPrograms(CCmos& cam, const ProgramList& programs);

// The stream gate of the CMOS boards: closed first, then opened without end;
// the result of the opening write.
HRESULT OpenStreamGate(CCmos& cam);
// The stream gate closed, twice; failures ignored.
extern const RegProgram kGateClosed;

// One read of the CMOS boards' chip register (request 0x0C, like
// CCmos::bReadFPGA): the identifier, or 0 when the read fails or is invalid.
uint16_t ReadChipId(CCmos& cam, uint16_t reg);

// The chip poll of an open: ReadChipId of `reg` until the identifier shows;
// S_OK then, else the trace "chipid timeout" (error level) and 0x8007001F.
// The global flag 0x80000 (bare open) accepts whatever the first read gives.
HRESULT ChipPollAtOpen(CCmos& cam, uint16_t reg, const IdPoll& poll);
constexpr HRESULT kChipIdTimeout = static_cast<HRESULT>(0x8007001Fu);
// The timed form of the chip poll: a read every 100 ms for up to 2 s.
constexpr IdPoll TimedChipPoll(uint16_t id) { return {id, 0, 2000, 100, 0}; }

// One sensor-register read through the family's read request, value 0 and
// the register in the index field, both plain, three reply bytes; bytes 0
// and 1 as {byte 0 << 8 | byte 1}, or 0 when the request fails.
uint16_t ReadSensorId(CCmos& cam, uint16_t reg);
// The same read with its result: S_OK and the word in *value, or the
// request's failure with *value untouched.
HRESULT ReadSensorWord(CCmos& cam, uint16_t reg, uint16_t* value);
// The sensor's identifier poll of a start-up: true when the identifier came.
bool PollSensorId(CCmos& cam, uint16_t reg, const IdPoll& poll);

}  // namespace vantrel
