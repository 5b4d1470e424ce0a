/*
 * Carries register traffic for the CMOS boards: single reads and writes, tables and programs all
 * end as vendor requests on one CCmos. The free functions hold the sequences, and the overrides at
 * the end hand them the object itself, so a caller through the board interface and one holding a
 * CCmos run the same code. The identifier reads turn a failure into 0, which lets the polls work
 * on plain values.
 */
#include "models/cmos/cmos.h"

#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

// A failed open returns before the port is touched; after a good one the result is S_OK whatever
// the reset does.
HRESULT CCmos::OpenAndResetPort() {
  const HRESULT hr = bOpenUSB(false, false);
  if (hr < 0) return hr;
  ResetPort();
  host::SleepMs(50);
  return S_OK;
}

namespace {

constexpr uint16_t kFrameMemoryFlush = 0xB200;
constexpr RegRow kGateClosedRows[] = {{cmosreg::kGate, 0}, {cmosreg::kGate, 0}};

}  // namespace

const RegProgram kGateClosed = Program(ProgramTarget::kBoard, ProgramEnd::kEach, kGateClosedRows);

// The walker gets the sleep function along with the writer, so a table can hold pauses as well as
// register rows.
HRESULT CCmos::bWriteFPGATable(const uint16_t* t, uint16_t n) {
  return WalkRegTable(
      t, n, [this](uint16_t r, uint16_t v) { return bWriteFPGA(r, v); }, host::SleepMs);
}

HRESULT CCmos::bWriteSensorTable(const uint16_t* t, uint16_t n) {
  return WalkRegTable(
      t, n, [this](uint16_t r, uint16_t v) { return bWriteSensor(r, v); }, host::SleepMs);
}

HRESULT CCmos::bReadFPGA(uint16_t reg, uint16_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr < 0) return hr;
  // Byte 2 of the reply must be 8 for the word to count, unless blockPlan is set. On either
  // failure *value keeps what it held.
  if (!blockPlan && reply[2] != 8) {
    LOG_ERROR("%s: err, 0x%02hhx", "bReadFPGA", reply[0]);
    return E_FAIL;
  }
  if (value) *value = BigEndian16(reply);
  return 0;
}

// A failed request and a zero reply byte both give false.
bool CCmos::bVenReq2E() {
  uint8_t b = 0;
  return VenReq({kIn, 0x2E, 0, 0}, &b, 1, nullptr, true) >= 0 && b;
}

HRESULT CCmos::FlushFrameMemory() {
  HRESULT hr = bWriteFPGA(kFrameMemoryFlush, 1);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = bFifoReset()) < 0) return hr;
  host::SleepMs(30);
  if ((hr = bWriteFPGA(kFrameMemoryFlush, 0)) < 0) return hr;
  host::SleepMs(1);
  return S_OK;
}

HRESULT RunProgram(CCmos& cam, const RegProgram& p) {
  // Each row names its own target, so one program can mix board and sensor writes and keep their
  // order.
  return RunProgramWith(p, [&cam](ProgramTarget target, uint16_t reg, uint16_t value) {
    return target == ProgramTarget::kBoard ? cam.bWriteFPGA(reg, value) : cam.bWriteSensor(reg, value);
  });
}

HRESULT RunPrograms(CCmos& cam, const ProgramList& programs) {
  for (const RegProgram& p : programs) {
    const HRESULT hr = RunProgram(cam, p);
    if (hr < 0) return hr;
  }
  return 0;
}

HRESULT OpenStreamGate(CCmos& cam) {
  cam.bWriteFPGA(cmosreg::kGate, 0);
  return cam.bWriteFPGA(cmosreg::kGate, 0xFFFF);
}

uint16_t ReadChipId(CCmos& cam, uint16_t reg) {
  uint16_t value = 0;
  return cam.bReadFPGA(reg, &value) < 0 ? 0 : value;
}

HRESULT ChipPollAtOpen(CCmos& cam, uint16_t reg, const IdPoll& poll) {
  const bool bare = LogOn(kFlagBareOpen);
  uint16_t last = 0;
  const bool found = PollForId(
      poll,
      [&](uint16_t* value) {
        *value = ReadChipId(cam, reg);
        // The read still goes out, but its result is replaced by the wanted identifier, so even a
        // failed read, which gives 0, matches.
        if (bare) *value = poll.id;
      },
      &last);
  if (found) return S_OK;
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "OpenUSB", last);
  return kChipIdTimeout;
}

// A result of 0 can also be a register that really holds 0; ReadSensorWord tells the two apart.
uint16_t ReadSensorId(CCmos& cam, uint16_t reg) {
  uint16_t value = 0;
  return ReadSensorWord(cam, reg, &value) < 0 ? 0 : value;
}

// Needs a non-null `value`, unlike bReadFPGA. Reply bytes 0x12, 0x34 give 0x1234; the third byte
// is not looked at.
HRESULT ReadSensorWord(CCmos& cam, uint16_t reg, uint16_t* value) {
  uint8_t reply[3] = {};
  const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true);
  if (hr < 0) return hr;
  *value = BigEndian16(reply);
  return S_OK;
}

bool PollSensorId(CCmos& cam, uint16_t reg, const IdPoll& poll) {
  return PollForId(
      poll, [&](uint16_t* value) { *value = ReadSensorId(cam, reg); }, nullptr);
}

// Defined here, not inline in the header: the first of them is the class's
// key function, so its virtual table and type information are made in this
// unit alone, not in every unit that includes the header (the simulator's
// among them, which links none of the library).
HRESULT CCmos::RunRegisterProgram(const RegProgram& program) { return RunProgram(*this, program); }
HRESULT CCmos::RunRegisterPrograms(const ProgramList& programs) { return RunPrograms(*this, programs); }
HRESULT CCmos::OpenGate() { return OpenStreamGate(*this); }
void CCmos::CloseGate() { RunProgram(*this, kGateClosed); }
HRESULT CCmos::PollChipAtOpen(uint16_t reg, const IdPoll& poll) { return ChipPollAtOpen(*this, reg, poll); }
bool CCmos::PollSensorIdentifier(uint16_t reg, const IdPoll& poll) { return PollSensorId(*this, reg, poll); }

}  // namespace vantrel
