/*
 * Sends vendor requests and a descriptor read to simulated cameras through WinUSB entry points,
 * and checks the simulator's clock and the field masking on their own. A SimControl test adds a
 * camera, opens a session on its path, and compares the reply or error with what the simulator
 * holds: registers, memory, configuration or transcript. Masked requests work only as a pair of
 * steps: the word is set on the file handle first, then the value and index are masked with that
 * same word.
 */
#include <chrono>
#include <thread>

#include "sim_fixture.h"
#include "usb/mask.h"

namespace vantrel::host {
namespace {

using Session = WinUsbSession;

// The packet's own Length is also passed as the buffer size, so data must hold that many bytes and
// may be null only when Length is 0. With no OVERLAPPED the call is synchronous, and done is valid
// on return.
BOOL Control(const Session& s, WINUSB_SETUP_PACKET setup, uint8_t* data, DWORD* done) {
  return Session::Bind<PFN_WinUsb_ControlTransfer>("WinUsb_ControlTransfer")(s.usb, setup, data, setup.Length, done,
                                                                             nullptr);
}

// Bit 0x80 is the direction and 0x40 the vendor type, with the device as recipient: 0xC0 reads
// from the device, 0x40 writes to it.
WINUSB_SETUP_PACKET Vendor(bool in, uint8_t request, uint16_t value, uint16_t index, uint16_t length) {
  return {static_cast<uint8_t>(in ? 0xC0 : 0x40), request, value, index, length};
}

TEST(SimControl, MaskedRegisterWritesLandAndReadBackThroughEA) {
  SimCamera camera(0x132A);
  Session s(camera.Path());
  ASSERT_NE(nullptr, s.usb);
  const uint16_t word = 0x5A3C;
  ASSERT_TRUE(SetDeviceMaskWord(s.file, word));
  DWORD done = 0;
  ASSERT_TRUE(Control(s, Vendor(false, 0x0B, MaskField(0x1234, word), MaskField(0xEC01, word), 0), nullptr, &done));
  uint16_t value = 0;
  ASSERT_TRUE(vsim_register(camera.id, 0xEC01, &value));
  EXPECT_EQ(0x1234, value);

  uint8_t reply[2] = {};
  // The value written at index 0xEC01 is read back at 0xEA01, so the two directions use different
  // indexes for one register.
  ASSERT_TRUE(Control(s, Vendor(true, 0x0A, MaskField(0, word), MaskField(0xEA01, word), 2), reply, &done));
  EXPECT_EQ(2u, done);
  EXPECT_EQ(0x12, reply[0]);  // big-endian
  EXPECT_EQ(0x34, reply[1]);

  const auto records = camera.Transcript();
  ASSERT_GE(records.size(), 3u);
  // The register change is logged ahead of the transfer that caused it. The transfer's record
  // holds the value already unmasked, 0x1234, with the masked flag telling how it travelled.
  EXPECT_EQ(VSIM_RECORD_REGISTER, records[0].kind);
  EXPECT_EQ(0xEC01, records[0].index);
  EXPECT_EQ(VSIM_RECORD_CONTROL, records[1].kind);
  EXPECT_EQ(0x40, records[1].requestType);
  EXPECT_EQ(0x0B, records[1].request);
  EXPECT_EQ(1, records[1].masked);
  EXPECT_EQ(0x1234, records[1].value);
  EXPECT_LE(records[0].timeUs, records[2].timeUs);
}

TEST(SimControl, BoardVersionChipIdEepromAndBulkListsAnswer) {
  SimCamera camera(0x132A);
  Session s(camera.Path());
  ASSERT_NE(nullptr, s.usb);
  SetDeviceMaskWord(s.file, 0);
  DWORD done = 0;
  uint8_t reply[4] = {};
  ASSERT_TRUE(Control(s, Vendor(true, 0x0A, MaskField(0, 0), MaskField(0xFF00, 0), 2), reply, &done));
  EXPECT_EQ(camera.config.chipId, reply[0] << 8 | reply[1]);

  const uint8_t image[3] = {7, 8, 9};
  vsim_memory(camera.id, 0, 0x100, const_cast<uint8_t*>(image), 3, 1);
  uint8_t eeprom[3] = {};
  // 0xEF is not a masked request, so the address 0x100 goes plain in the value field.
  ASSERT_TRUE(Control(s, Vendor(true, 0xEF, 0x100, 0, 3), eeprom, &done));
  EXPECT_EQ(0, memcmp(image, eeprom, 3));

  // Each entry is four bytes, register then value, low byte first: 00 B2 is 0xB200 and 01 00 is 1.
  // Register replies come the other way round, high byte first.
  uint8_t pairs[8] = {0x00, 0xB2, 0x01, 0x00, 0x00, 0xB2, 0x00, 0x00};  // 0xB200 = 1, then 0
  ASSERT_TRUE(Control(s, Vendor(false, 0xDA, 0, 0, sizeof pairs), pairs, &done));
  EXPECT_EQ(sizeof pairs, done);
  size_t writes = 0;
  // The comparison adds 0 or 1 per record. Two hits show that both writes to the same register
  // were carried out, not just the last.
  for (const VsimRecord& r : camera.Transcript()) writes += r.kind == VSIM_RECORD_REGISTER && r.index == 0xB200;
  EXPECT_EQ(2u, writes);
}

TEST(SimControl, FaultsAndUnknownRequestsFailWithWin32Errors) {
  SimCamera camera(0x132A);
  Session s(camera.Path());
  ASSERT_NE(nullptr, s.usb);
  DWORD done = 0;
  vsim_fault(camera.id, VSIM_FAULT_CONTROL, kErrorSemTimeout, 1);
  EXPECT_FALSE(Control(s, Vendor(false, 0x87, 0, 0, 0), nullptr, &done));
  EXPECT_EQ(kErrorSemTimeout, GetLastError());
  EXPECT_TRUE(Control(s, Vendor(false, 0x87, 0, 0, 0), nullptr, &done));  // the fault was one-shot
  EXPECT_FALSE(Control(s, Vendor(false, 0x77, 0, 0, 0), nullptr, &done));
  EXPECT_EQ(kErrorGenFailure, GetLastError());
  // The session stays open across the removal, so the next transfer fails on a handle that was
  // good until now.
  vsim_unplug(camera.id);
  EXPECT_FALSE(Control(s, Vendor(false, 0x87, 0, 0, 0), nullptr, &done));
  EXPECT_EQ(kErrorGenFailure, GetLastError());
}

TEST(SimControl, DeviceDescriptorCarriesIdentityAndRevision) {
  SimCamera camera(0x8306);
  Session s(camera.Path());
  ASSERT_NE(nullptr, s.usb);
  uint8_t descriptor[18] = {};
  DWORD done = 0;
  ASSERT_TRUE(Session::Bind<PFN_WinUsb_GetDescriptor>("WinUsb_GetDescriptor")(s.usb, USB_DEVICE_DESCRIPTOR_TYPE, 0, 0,
                                                                              descriptor, 18, &done));
  EXPECT_EQ(18u, done);
  // USB descriptors store 16-bit fields low byte first: vendor at offset 8, product at 10, device
  // release at 12.
  EXPECT_EQ(0x0547, descriptor[8] | descriptor[9] << 8);
  EXPECT_EQ(0x8306, descriptor[10] | descriptor[11] << 8);
  EXPECT_EQ(camera.config.revision, descriptor[12] | descriptor[13] << 8);
}

// Held, the simulator's clock stands still in real time and moves by
// advances alone; released, it runs on from where it stood, never back.
TEST(SimClock, HeldItMovesOnlyByAdvancesAndRunsOnFromThereOnceReleased) {
  vsim_clock_hold(1);
  const uint64_t held = vsim_clock_us();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(held, vsim_clock_us());
  vsim_clock_advance(150);
  vsim_clock_advance(3);
  // Advances are given in milliseconds and add up: 150 + 3 is 153000 microseconds.
  EXPECT_EQ(held + 153000u, vsim_clock_us());
  vsim_clock_hold(1);  // holding again changes nothing
  EXPECT_EQ(held + 153000u, vsim_clock_us());
  // Released, at most the real time since the release is added: none of
  // the time it stood held.
  const auto before = std::chrono::steady_clock::now();
  vsim_clock_hold(0);
  const uint64_t released = vsim_clock_us();
  // This interval opens before the release and closes after the clock was read, so it bounds the
  // real time the clock can have gained. The extra 1 below allows for rounding down to whole
  // microseconds.
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  EXPECT_GE(released, held + 153000u);
  EXPECT_LE(released, held + 153000u + static_cast<uint64_t>(since.count()) + 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // sleep_for may oversleep but not undersleep, so only a lower bound can be checked.
  EXPECT_GE(vsim_clock_us(), released + 20000u);  // real time counts again
}

TEST(MaskStrategy, MaskingIsReversibleAndCoversTheNamedRequests) {
  for (uint32_t word : {0u, 1u, 0x8000u, 0xFFFFu})
    for (uint32_t field : {0u, 0xEC01u, 0xFFFFu})
      EXPECT_EQ(field, UnmaskField(MaskField(static_cast<uint16_t>(field), static_cast<uint16_t>(word)),
                                   static_cast<uint16_t>(word)));
  for (uint8_t r : {0x0A, 0x0B, 0x0E, 0x08, 0x26}) EXPECT_TRUE(IsMaskedRequest(r, false)) << int(r);
  // 0x0D is the one request checked with both values of the second argument, and the answer
  // changes with it.
  EXPECT_TRUE(IsMaskedRequest(0x0D, false));
  EXPECT_FALSE(IsMaskedRequest(0x0D, true));
  for (uint8_t r : {0x0C, 0x20, 0xDA, 0xDB, 0x87, 0xEF}) EXPECT_FALSE(IsMaskedRequest(r, false)) << int(r);
}

}  // namespace
}  // namespace vantrel::host
