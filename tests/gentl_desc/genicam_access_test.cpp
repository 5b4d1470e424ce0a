// Features read and written through a register space in memory: the bytes
// each accessor moves, and the results of missing, mistyped and faulty cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gentl/camera_model.h"
#include "gentl/genicam_access.h"
#include "register_space.h"

namespace vantrel::gentl {
namespace {

using Bytes = std::vector<uint8_t>;

// The members depend on their order: the map is parsed from xml, and both ports come from space,
// so xml and space have to be declared before them.
class Access : public ::testing::Test {
 protected:
  std::string xml = test::CameraDescription();
  TLXml map{xml, CameraNameTable()};
  test::RegisterSpace space;
  TLPort read = space.reader();
  TLPort write = space.writer();
};

TEST_F(Access, WritesEachKindInItsRegisterForm) {
  ASSERT_EQ(map.status(), S_OK);
  // Each row names the exact bytes for one kind of access. The register decides the form, not the
  // C++ type: 640 goes out as 80 02 00 00 to a little-endian register, and a 32-bit 5 shrinks to
  // 00 05 in a 2-byte big-endian one. A signed -2 is sign-extended to 8 bytes, and a byte offset
  // is added to the address, 0x320 + 16 = 0x330.
  struct Case {
    const char* what;
    std::function<HRESULT()> op;
    uint64_t address;
    // Booleans send the values from the description, 3 and 2 for TriggerMode, not 1 and 0. Strings
    // fill their whole register, with zeros after the text, so an older and longer text cannot
    // show through. A data block keeps the caller's length, here 3 bytes into a 4-byte register.
    Bytes sent;
  };
  // clang-format off
  const Case cases[] = {
      {"integer, 4 bytes little-endian", [&] { return TLWriteIntegral(write, &map, "Width", uint32_t{640}); }, 0x200,
       {0x80, 0x02, 0x00, 0x00}},
      {"integer, 2 bytes big-endian", [&] { return TLWriteIntegral(write, &map, "Gain", uint16_t{0x1234}); }, 0x214,
       {0x12, 0x34}},
      {"wider value into a 2-byte big-endian register", [&] { return TLWriteIntegral(write, &map, "SensorHeight", uint32_t{5}); },
       0x104, {0x00, 0x05}},
      {"signed into 8 bytes", [&] { return TLWriteIntegral(write, &map, "BurstCounter", int32_t{-2}, 0u); }, 0x320,
       {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"at a byte offset", [&] { return TLWriteIntegral(write, &map, "BurstCounter", uint32_t{7}, 16u); }, 0x330,
       {7, 0, 0, 0, 0, 0, 0, 0}},
      {"64-bit value", [&] { return TLWriteIntegral(write, &map, "BurstCounter", uint64_t{0x0102030405060708}); },
       0x320, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"boolean on", [&] { return TLWriteBool(write, &map, "TriggerMode", true); }, 0x310, {3}},
      {"boolean off", [&] { return TLWriteBool(write, &map, "TriggerMode", false); }, 0x310, {2}},
      {"command", [&] { return TLWriteCommand(write, &map, "AcquisitionStart"); }, 0x300, {1, 0, 0, 0}},
      {"command, 8 bytes big-endian", [&] { return TLWriteCommand(write, &map, "DeviceReset"); }, 0x308,
       {0, 0, 0, 0, 0, 0, 0, 0xA5}},
      {"enumeration entry", [&] { return TLWriteEnum(write, &map, "PixelFormat", "BayerRG12"); }, 0x21C,
       {0x11, 0x00, 0x10, 0x01}},
      {"string, zero-padded", [&] { return TLWriteString(write, &map, "cam1"); }, 0x40,
       {'c', 'a', 'm', '1', 0, 0, 0, 0}},
      {"string as long as its register", [&] { return TLWriteString(write, &map, "12345678"); }, 0x40,
       {'1', '2', '3', '4', '5', '6', '7', '8'}},
      {"null string", [&] { return TLWriteString(write, &map, nullptr); }, 0x40, Bytes(8, 0)},
      {"data block", [&] { return TLWriteData(write, &map, "Width", "\x01\x02\x03", 3); }, 0x200, {1, 2, 3}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    space.calls = 0;
    EXPECT_EQ(c.op(), S_OK);
    // Value and padding must travel in a single transfer. Splitting them would leave the register
    // half updated if the second part failed.
    EXPECT_EQ(space.calls, 1);
    EXPECT_EQ(space.lastAddress, c.address);
    EXPECT_EQ(space.lastWrite, c.sent);
  }
}

// Reading turns the register's bytes into a 32-bit value whatever its width. For 8-byte registers
// the low half is kept, which is the first four bytes in little-endian order and the last four in
// big-endian order.
TEST_F(Access, ReadsIntegralsInTheirByteOrder) {
  space.put(0x100, {0x00, 0x05, 0x00, 0x00});                          // SensorWidth, LE: 1280
  space.put(0x104, {0x12, 0x34});                                      // SensorHeight, BE: 0x1234
  space.put(0x320, {0x01, 0x02, 0x03, 0x04, 0xAA, 0xBB, 0xCC, 0xDD});  // 8 bytes LE: low half
  space.put(0x308, {0x01, 0x02, 0x03, 0x04, 0xAA, 0xBB, 0xCC, 0xDD});  // 8 bytes BE: low half
  // Neither the on nor the off value of this boolean. An integral read returns the raw byte
  // without translating it.
  space.put(0x310, {0xFE});
  struct Case {
    const char* name;
    uint32_t value;
  };
  // clang-format off
  const Case cases[] = {
      {"SensorWidth", 1280}, {"SensorHeight", 0x1234}, {"BurstCounter", 0x04030201},
      {"DeviceReset", 0xAABBCCDD}, {"TriggerMode", 0xFE},
  };
  // clang-format on
  for (const Case& c : cases) {
    uint32_t v = 0;
    EXPECT_EQ(TLReadIntegral(read, &map, c.name, &v), S_OK) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
  }
  // The signed form at an offset: a 2-byte register is zero-extended.
  space.put(0x104 + 6, {0xFF, 0xFE});
  int32_t s = 0;
  EXPECT_EQ(TLReadIntegral(read, &map, "SensorHeight", &s, 6u), S_OK);
  EXPECT_EQ(s, 0xFFFE);
}

// These two readers treat a short transfer differently from the integral ones: the string read
// succeeds with what came, and the data read returns how many bytes came.
TEST_F(Access, ReadsStringsAndDataBlocks) {
  space.putText(0x00, "Model X");
  std::string text;
  EXPECT_EQ(TLReadString(read, text, 0x00, 32), S_OK);
  EXPECT_EQ(text, "Model X");
  space.putText(0x60, "ABCDEFGH");  // fills its register: no terminator
  EXPECT_EQ(TLReadString(read, text, 0x60, 8), S_OK);
  EXPECT_EQ(text, "ABCDEFGH");
  // Three of the eight bytes are held back, so five characters remain and the result is still
  // S_OK.
  space.shortBy = 3;  // what arrived is kept
  EXPECT_EQ(TLReadString(read, text, 0x60, 8), S_OK);
  EXPECT_EQ(text, "ABCDE");
  // The length is checked against the cap, and one byte more is refused.
  EXPECT_EQ(TLReadString(read, text, 0, kMaxStringRegister + 1), E_INVALIDARG);

  space.shortBy = 0;
  uint8_t block[4] = {};
  space.put(0x200, {9, 8, 7, 6});
  // Success is a positive number here, so a caller has to compare it with the size it asked for;
  // testing for failure alone would miss the short read below.
  EXPECT_EQ(TLReadData(read, &map, "Width", block, 4), 4);  // a count, not S_OK
  EXPECT_EQ(Bytes(block, block + 4), (Bytes{9, 8, 7, 6}));
  space.shortBy = 1;
  EXPECT_EQ(TLReadData(read, &map, "Width", block, 4), 3);
}

TEST_F(Access, RefusalsAndPortFaults) {
  // Differs from the codes the accessors use themselves, so finding it in a result proves that it
  // came from the port.
  const HRESULT portFault = static_cast<HRESULT>(0x80070015u);
  struct Case {
    const char* what;
    std::function<HRESULT()> op;
    HRESULT result;
    // Zero in each row: the map, the name, the kind and the value are all checked before the port
    // is used.
    int calls;  // port calls made
  };
  uint32_t v = 0;
  // clang-format off
  const Case refusals[] = {
      {"no map", [&] { return TLWriteIntegral(write, nullptr, "Width", uint32_t{1}); }, E_UNEXPECTED, 0},
      {"no map, read", [&] { return TLReadIntegral(read, nullptr, "Width", &v); }, E_UNEXPECTED, 0},
      {"missing integer", [&] { return TLWriteIntegral(write, &map, "Fan", uint32_t{1}); }, E_NOTIMPL, 0},
      {"unlisted feature", [&] { return TLReadIntegral(read, &map, "CDS", &v); }, E_NOTIMPL, 0},
      {"missing data", [&] { return TLReadData(read, &map, "UART", &v, 4); }, E_NOTIMPL, 0},
      {"boolean of another kind", [&] { return TLWriteBool(write, &map, "Width", true); }, E_INVALIDARG, 0},
      {"command of another kind", [&] { return TLWriteCommand(write, &map, "TriggerMode"); }, E_INVALIDARG, 0},
      {"entry in another case", [&] { return TLWriteEnum(write, &map, "PixelFormat", "bayerrg12"); }, E_INVALIDARG,
       0},
      {"enumeration of another kind", [&] { return TLWriteEnum(write, &map, "Width", "1X1"); }, E_INVALIDARG, 0},
      {"string one byte too long", [&] { return TLWriteString(write, &map, "123456789"); }, E_INVALIDARG, 0},
      {"float has no register", [&] { return TLReadIntegral(read, &map, "PhysicalPixelWidth", &v); }, E_INVALIDARG,
       0},
      {"integral write to a string", [&] { return TLWriteIntegral(write, &map, "ClsName", uint32_t{1}); },
       E_INVALIDARG, 0},
  };
  // clang-format on
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.what);
    space.calls = 0;
    EXPECT_EQ(c.op(), c.result);
    EXPECT_EQ(space.calls, c.calls);
  }

  // Every accessor passes a port failure on (the string write as
  // E_INVALIDARG) and reports a short transfer as 0x800700EA.
  uint8_t block[4] = {};
  // The string write has to stay last, because the loop recognises it by its position.
  const std::function<HRESULT()> ops[] = {
      [&] { return TLReadIntegral(read, &map, "Width", &v); },
      [&] { return TLWriteIntegral(write, &map, "Width", uint32_t{1}); },
      [&] { return TLWriteBool(write, &map, "TriggerMode", true); },
      [&] { return TLWriteCommand(write, &map, "AcquisitionStart"); },
      [&] { return TLWriteEnum(write, &map, "Binning", "2X2"); },
      [&] { return TLWriteData(write, &map, "Width", block, 4); },
      [&] { return TLWriteString(write, &map, "x"); },
  };
  for (size_t i = 0; i < std::size(ops); ++i) {
    SCOPED_TRACE(i);
    const bool isString = i == std::size(ops) - 1;
    space.fail = portFault;
    EXPECT_EQ(ops[i](), isString ? E_INVALIDARG : portFault);
    // The failure is cleared before the short transfer is set, so that the second check sees only
    // the short transfer.
    space.fail = S_OK;
    space.shortBy = 1;
    EXPECT_EQ(ops[i](), kErrMoreData);
    space.shortBy = 0;
  }
  // The string and data reads are checked apart from the loop, since a short transfer is no error
  // for them. A port failure still comes back as the failure code and not as a count.
  space.fail = portFault;
  std::string text = "old";
  EXPECT_EQ(TLReadString(read, text, 0, 8), portFault);
  EXPECT_EQ(TLReadData(read, &map, "Width", block, 4), portFault);
}

}  // namespace
}  // namespace vantrel::gentl
