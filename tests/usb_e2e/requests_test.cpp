// Vendor requests and register access through CUsb and the sensor families,
// checked against what the simulated camera recorded.
#include <cstring>
#include <functional>
#include <numeric>

#include "usb_camera.h"

namespace vantrel::test {
namespace requests_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// An open camera of the CMOS sensor family on a fresh simulated device.
struct Opened {
  // Declared before the camera because the camera's initialiser uses it; the camera is therefore
  // also destroyed first, while its device still exists.
  SimDevice device;
  UsbCamera<CSonyCmos> cam;

  // The comma expression adds the device to the simulator before its identifier is taken for the
  // camera.
  explicit Opened(uint16_t product)
      : device(product), cam(ModelOf(product), (device.Add(), device.Id()).c_str(), 4, device.config.frameEndpoint) {}
  // Clears the transcript after opening, whether or not that succeeded, so a test sees only the
  // requests it causes itself. Tests about the opening requests call bOpenUSB directly instead.
  HRESULT Open(bool legacyStart = true) {
    const HRESULT hr = cam.bOpenUSB(legacyStart, false);
    vsim_clear_transcript(device.id);
    return hr;
  }
};

// The fields that differ from request to request. Direction and length are checked apart from it,
// since they follow from the device generation or the transfer size.
struct Sent {
  uint8_t request;
  uint16_t value, index;
  bool masked;
};

TEST(UsbRequests, OpenReadsTheRevisionAndStartsTheDeviceInItsGeneration) {
  {
    Opened current(0x132A);
    ASSERT_EQ(0, current.cam.bOpenUSB(true, false));
    EXPECT_EQ(0x0547, current.cam.vid);
    EXPECT_EQ(0x132A, current.cam.pid);
    EXPECT_EQ(0x0200, current.cam.revision);
    EXPECT_EQ(0, current.cam.kernelDriver);
    const auto sent = current.device.Requests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x87, sent[0].request);
    EXPECT_EQ(0x40, sent[0].requestType);
    EXPECT_EQ(0, sent[0].error);
  }
  {
    // This device reports revision 0x0004 where the one above reports 0x0200, and its start is
    // three requests 0x01 with values 1, 0, 1 at index 15 in place of a single 0x87.
    Opened legacy(0x8306);
    ASSERT_EQ(0, legacy.cam.bOpenUSB(true, false));
    EXPECT_EQ(0x0004, legacy.cam.revision);
    const auto sent = legacy.device.Requests();
    ASSERT_EQ(3u, sent.size());
    const uint16_t steps[] = {1, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(0x01, sent[i].request);
      EXPECT_EQ(steps[i], sent[i].value);
      EXPECT_EQ(15, sent[i].index);
    }
  }
  {
    // The same legacy product opened with the first argument false records no request at all, so
    // the start sequence hangs on that argument.
    Opened quiet(0x8306);
    ASSERT_EQ(0, quiet.cam.bOpenUSB(false, false));
    EXPECT_TRUE(quiet.device.Requests().empty());
  }
}

// Masked fields arrive as the library meant them only when the masking word
// of this session reached the device; the simulator records them unmasked.
TEST(UsbRequests, SingleWritesCarryTheirFieldsMaskedOrPlain) {
  struct Case {
    const char* what;
    // A callable lets rows with different methods, and with one or two resulting requests, share
    // the loop below.
    std::function<HRESULT(CSonyCmos&)> send;
    std::vector<Sent> expected;
  };
  // The led row shows packing in the index: 1 over 2 gives 0x0102, while 500 travels as the value.
  const Case cases[] = {
      {"sensor 8-bit", [](CSonyCmos& c) { return c.bWriteSensor8(0x3012, 0x5A); }, {{0x0B, 0x125A, 0x1030, true}}},
      {"board register", [](CSonyCmos& c) { return c.bWriteReg(0xE000, 0x1234); }, {{0x0B, 0x1234, 0xE000, true}}},
      {"sensor 16-bit",
       [](CSonyCmos& c) { return c.bWriteSensor16(0x3012, 0xABCD); },
       {{0x0B, 0xABCD, 0x1012, true}, {0x0B, 0xABCD, 0x1130, true}}},
      {"sony i2c", [](CSonyCmos& c) { return c.bWriteSonyI2C(0x3001, 0x0011); }, {{0x26, 0x0011, 0x3001, true}}},
      {"fifo reset", [](CSonyCmos& c) { return c.bFifoReset(); }, {{0x2A, 0, 0, false}}},
      {"guide pulse", [](CSonyCmos& c) { return c.ST4PlusGuide(2, 95); }, {{0x84, 3, 5, false}}},
      {"led", [](CSonyCmos& c) { return c.SetLEDState(1, 2, 500); }, {{0xED, 500, 0x0102, false}}},
  };
  // One camera serves all the rows, and the register checks after the loop rely on what the rows
  // wrote.
  Opened o(0x132A);
  ASSERT_EQ(0, o.Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vsim_clear_transcript(o.device.id);
    EXPECT_EQ(0, c.send(o.cam));
    const auto sent = o.device.Requests();
    ASSERT_EQ(c.expected.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(c.expected[i].request, sent[i].request);
      EXPECT_EQ(c.expected[i].value, sent[i].value);
      EXPECT_EQ(c.expected[i].index, sent[i].index);
      // The recorded fields are already unmasked, so this flag alone tells whether the request
      // travelled masked.
      EXPECT_EQ(c.expected[i].masked, sent[i].masked != 0);
      EXPECT_EQ(0x40, sent[i].requestType);  // current generation: OUT without data
      EXPECT_EQ(0, sent[i].length);
      EXPECT_EQ(0, sent[i].error);
    }
  }
  uint16_t value = 0;
  // The simulator files the write under the request's index, not under sensor address 0x3012. The
  // 16-bit row went to 0x1012 and 0x1130, so it left this register alone.
  ASSERT_TRUE(vsim_register(o.device.id, 0x1030, &value));
  EXPECT_EQ(0x125A, value);
  ASSERT_TRUE(vsim_register(o.device.id, 0xE000, &value));
  EXPECT_EQ(0x1234, value);
}

TEST(UsbRequests, LegacyWritesAreInTransfersWithAStatusByte) {
  Opened o(0x8306);
  ASSERT_EQ(0, o.Open());
  EXPECT_EQ(0, o.cam.bWriteSensor8(0x3012, 0x5A));
  const auto sent = o.device.Requests();
  ASSERT_EQ(1u, sent.size());
  // Value and index match those of the current generation; only the direction and the one-byte
  // length differ.
  EXPECT_EQ(0xC0, sent[0].requestType);
  EXPECT_EQ(1, sent[0].length);
  EXPECT_EQ(0x125A, sent[0].value);
  EXPECT_EQ(0x1030, sent[0].index);
  EXPECT_TRUE(sent[0].masked);
}

TEST(UsbRequests, RegisterReadAsksTwiceAndReadsTheReplyBigEndian) {
  Opened o(0x132A);
  ASSERT_EQ(0, o.Open());
  // Gives the register a known value with two different bytes: a reply read in the wrong order
  // would give 0xEFBE. The transcript is cleared afterwards so that only the read's requests are
  // counted.
  ASSERT_EQ(0, o.cam.bWriteReg(0xE010, 0xBEEF));
  vsim_clear_transcript(o.device.id);
  uint16_t value = 0;
  ASSERT_EQ(0, o.cam.bReadReg(0xE010, &value));
  EXPECT_EQ(0xBEEF, value);
  const auto sent = o.device.Requests();
  ASSERT_EQ(2u, sent.size());
  for (const VsimRecord& r : sent) {
    EXPECT_EQ(0xC0, r.requestType);
    EXPECT_EQ(0x0A, r.request);
    EXPECT_EQ(0xE010, r.index);
    EXPECT_EQ(0, r.value);
    EXPECT_EQ(2, r.length);
    EXPECT_TRUE(r.masked);
  }
}

TEST(UsbRequests, LongTransfersGoOutIn4096ByteChunks) {
  Opened o(0x132A);
  ASSERT_EQ(0, o.Open());

  std::vector<uint8_t> image(5000);
  // The pattern repeats every 256 bytes, so the data looks alike 4096 bytes further on; the start
  // address of each chunk is pinned by the recorded values below.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  ASSERT_TRUE(vsim_memory(o.device.id, 0, 0x100, image.data(), 5000, 1));
  std::vector<uint8_t> read(5000);
  // Success is the number of bytes read, not zero as for the register calls.
  EXPECT_EQ(5000, o.cam.ReadEEPROM(0x100, read.data(), 5000));
  EXPECT_EQ(image, read);
  auto sent = o.device.Requests();
  ASSERT_EQ(2u, sent.size());
  const Sent eeprom[] = {{0xEF, 0x100, 0, false}, {0xEF, 0x1100, 0, false}};
  const uint16_t lengths[] = {4096, 904};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(0xC0, sent[i].requestType);
    EXPECT_EQ(eeprom[i].request, sent[i].request);
    EXPECT_EQ(eeprom[i].value, sent[i].value);
    EXPECT_EQ(0, sent[i].index);
    EXPECT_EQ(lengths[i], sent[i].length);
    EXPECT_FALSE(sent[i].masked);
  }

  vsim_clear_transcript(o.device.id);
  // 4100 bytes are 1025 pairs of four bytes, one more than the 1024 that fill a chunk, so the last
  // pair needs a second request.
  std::vector<uint8_t> pairs(4100);
  for (size_t i = 0; i < pairs.size(); i += 4) {
    const auto reg = static_cast<uint16_t>(0x4000 + i / 4), value = static_cast<uint16_t>(i);
    // Each pair holds the register first and its value second, both in the host's byte order.
    std::memcpy(&pairs[i], &reg, 2);
    std::memcpy(&pairs[i + 2], &value, 2);
  }
  EXPECT_EQ(0, o.cam.bWriteRegBulk(4100, pairs.data()));
  sent = o.device.Requests();
  ASSERT_EQ(2u, sent.size());
  EXPECT_EQ(4096, sent[0].length);
  EXPECT_EQ(4, sent[1].length);
  for (const VsimRecord& r : sent) {
    EXPECT_EQ(0xDA, r.request);
    EXPECT_EQ(0x40, r.requestType);
    EXPECT_FALSE(r.masked);
  }
  uint16_t value = 0;
  // Pair 1024 starts at byte 4096, and each value is its own byte offset, so register 0x4400 must
  // hold 4096.
  ASSERT_TRUE(vsim_register(o.device.id, 0x4000 + 1024, &value));  // the pair in the second chunk
  EXPECT_EQ(4096, value);
}

TEST(UsbRequests, DeviceErrorsAndAClosedDeviceComeBackAsFailures) {
  Opened o(0x132A);
  // This has to come before Open, which clears the transcript and would make the check for no
  // requests prove nothing.
  EXPECT_EQ(E_UNEXPECTED, o.cam.bWriteReg(0xE000, 1));  // not opened yet
  EXPECT_TRUE(o.device.Requests().empty());
  ASSERT_EQ(0, o.Open());
  const struct {
    uint32_t error;
    HRESULT expected;
  } cases[] = {{31, static_cast<HRESULT>(0x8007001Fu)},
               {121, static_cast<HRESULT>(0x8007001Fu)},
               {5, static_cast<HRESULT>(0x80070005u)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // The count of 1 makes the fault hit a single request, so each row meets only its own error.
    // Errors 31 and 121 give the same result, while 5 keeps its own code.
    ASSERT_TRUE(vsim_fault(o.device.id, VSIM_FAULT_CONTROL, c.error, 1));
    EXPECT_EQ(c.expected, o.cam.bWriteReg(0xE000, 1));
  }
  // A success here also shows that earlier failures do not leave the camera unusable.
  EXPECT_EQ(0, o.cam.bWriteReg(0xE000, 2));  // the faults are used up
}

}  // namespace requests_test
}  // namespace vantrel::test
