// The EEPROM as hosts address it and the camera name kept in its first
// record, through the exports down to the simulated device's memory.
#include <algorithm>
#include <cstring>

#include "devio_host.h"

namespace vantrel::test {
namespace {

using ReadEeprom = HRESULT(HNerilux, int32_t, uint8_t*, uint32_t);
using DllEeprom = HRESULT(HNerilux, uint32_t, uint8_t*, uint32_t);
using PutName = HRESULT(HNerilux, const char*);
using GetName = HRESULT(HNerilux, char*);

// The device's EEPROM holds its own address's low byte everywhere.
std::vector<uint8_t> AddressPattern() {
  // The byte at address i is (i * 7 + 3) mod 256, for example 115 at 16 and 67 at 192. Any 256
  // neighbouring addresses hold different values, so a read from a wrong offset shows up unless it
  // is off by a multiple of 256.
  std::vector<uint8_t> bytes(1024);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

class DeviceMemory : public DevioHost {
 protected:
  void SetUp() override {
    // The base class loads the simulator and the library, which OpenNew and LoadEeprom need.
    DevioHost::SetUp();
    handle = OpenNew(&id);
    ASSERT_NE(handle, nullptr);
    LoadEeprom(id, 0, AddressPattern());
  }
  int id = 0;
  HNerilux handle = nullptr;
};

// Host address 0 lies at device byte 192, and the top bit marks a raw device address. The Dll
// calls see a window of 120 bytes starting at 72, so it ends where the host area begins: 100 + 20
// just fits and 100 + 21 does not. In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which would look
// valid if only the sum were checked.
TEST_F(DeviceMemory, HostAddressesLieBehindTheLibrarysAreaUnlessTheyAreRaw) {
  auto* read = Bind<ReadEeprom>("Nerilux_read_EEPROM");
  auto* dllRead = Bind<DllEeprom>("DllRdEEPROM");
  const std::vector<uint8_t> device = AddressPattern();
  struct Case {
    const char* what;
    bool dll;
    uint32_t address, length;
    HRESULT result;  // the byte count when it succeeds
    uint32_t deviceAt;
  };
  // clang-format off
  const Case cases[] = {
      // what                       dll   address      length  result        device byte
      {"host address 0",            false, 0,           16,     16,           192},
      {"raw address 16",            false, 0x80000010u, 8,      8,            16},
      {"Dll window's last 20",      true,  100,         20,     20,           172},
      {"Dll window crossed",        true,  100,         21,     E_INVALIDARG, 0},
      {"Dll sum that would wrap",   true,  0xFFFFFFF0u, 0x20,   E_INVALIDARG, 0},
      {"zero length",               false, 0,           0,      E_INVALIDARG, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One byte more than requested, to catch a read that runs past its length.
    std::vector<uint8_t> buffer(c.length + 1, 0xEE);
    // Drops the requests made by opening and by earlier rows, so the count below belongs to this
    // read alone.
    Clear(id);
    // The raw address turns negative in the cast to int32_t, but its bits, the raw mark included,
    // stay the same.
    const HRESULT hr = c.dll ? dllRead(handle, c.address, buffer.data(), c.length)
                             : read(handle, static_cast<int32_t>(c.address), buffer.data(), c.length);
    EXPECT_EQ(c.result, hr);
    if (hr < 0) {
      EXPECT_EQ(0u, RequestCount(id)) << "a refused read reaches no device";
      continue;
    }
    EXPECT_EQ(0, std::memcmp(buffer.data(), device.data() + c.deviceAt, c.length));
    EXPECT_EQ(0xEE, buffer[c.length]) << "nothing past the length";
  }
  EXPECT_EQ(E_POINTER, read(handle, 0, nullptr, 4));
}

// The bytes are checked through the simulator's own memory, not read back through the library, so
// a wrong offset shared by reading and writing would still be noticed. The expected places are 192
// + 8 = 200 and 72 + 0 = 72.
TEST_F(DeviceMemory, WritesLandWhereReadsComeFrom) {
  auto* write = Bind<HRESULT(HNerilux, int32_t, const uint8_t*, uint32_t)>("Nerilux_write_EEPROM");
  auto* dllWrite = Bind<HRESULT(HNerilux, uint32_t, const uint8_t*, uint32_t)>("DllWrEEPROM");
  const uint8_t bytes[4] = {0xA1, 0xB2, 0xC3, 0xD4};
  ASSERT_EQ(4, write(handle, 8, bytes, 4));
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), Eeprom(id, 200, 4));
  ASSERT_EQ(4, dllWrite(handle, 0, bytes, 4));
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), Eeprom(id, 72, 4));
}

// Opens no camera in SetUp, unlike DeviceMemory; each test adds its own, and one of them needs
// two.
class CameraName : public DevioHost {};

// The name lives in the record "$NAMEV1$" + 64 bytes at EEPROM address 0.
TEST_F(CameraName, SixtyThreeCharactersRoundTripAndSixtyFourAreRefused) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  auto* put = Bind<PutName>("Nerilux_set_Name");
  auto* get = Bind<GetName>("Nerilux_query_Name");
  const std::string longest(63, 'n');
  ASSERT_EQ(S_OK, put(h, longest.c_str()));
  const std::vector<uint8_t> record = Eeprom(id, 0, 72);
  EXPECT_EQ(0, std::memcmp(record.data(), "$NAMEV1$", 8));
  // The record is 8 + 64 bytes long. With 63 characters the name ends at byte 70, and the
  // terminator takes the last byte, 71.
  EXPECT_EQ(0, record[71]);
  char back[64] = {};
  ASSERT_EQ(S_OK, get(h, back));
  EXPECT_EQ(longest, back);

  // Forgets the requests of the successful calls, so that the count shows only what the refused
  // name sent.
  Clear(id);
  EXPECT_EQ(E_INVALIDARG, put(h, std::string(64, 'x').c_str()));
  EXPECT_EQ(0u, RequestCount(id)) << "a refused name sends nothing";
  ASSERT_EQ(S_OK, get(h, back));
  EXPECT_EQ(longest, back) << "the stored name stays";
}

TEST_F(CameraName, RecordsThatHoldNoNameAnswerSo) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  auto* get = Bind<GetName>("Nerilux_query_Name");
  struct Case {
    const char* what;
    std::vector<uint8_t> record;
    HRESULT result;
    std::string name;
  };
  // The first two get the marker copied over their first 8 bytes below; the third keeps 0xFF there
  // and so is not a name record.
  std::vector<uint8_t> empty(72, 0), full(72, 'z'), foreign(72, 0xFF);
  std::memcpy(empty.data(), "$NAMEV1$", 8);
  std::memcpy(full.data(), "$NAMEV1$", 8);  // 64 name bytes, none of them a terminator
  // A record without the marker is an error, while a marked record with an empty name is S_FALSE.
  // The unterminated name is cut to 63 characters so that the result still ends in a zero.
  const Case cases[] = {
      {"another record", foreign, E_UNEXPECTED, ""},
      {"empty name", empty, S_FALSE, ""},
      {"unterminated name", full, S_OK, std::string(63, 'z')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadEeprom(id, 0, c.record);
    // One byte more than the 64 a name may take; the last one must still be zero after the call.
    char out[65];
    std::memset(out, 0, sizeof out);
    EXPECT_EQ(c.result, get(h, out));
    EXPECT_EQ(c.name, std::string(out));
    EXPECT_EQ(0, out[64]);
  }
}

TEST_F(CameraName, OpenByStoredNameFindsThatCamera) {
  const int first = AddCamera(), second = AddCamera();
  auto* put = Bind<PutName>("Nerilux_set_Name");
  // Each camera is closed again after naming, so the later open by name has to rely on what the
  // device stored.
  for (int id : {first, second}) {
    HNerilux h = Open(PathOf(id));
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(S_OK, put(h, id == first ? "left bench" : "right bench"));
    Close(h);
  }
  auto* get = Bind<GetName>("Nerilux_query_Name");
  HNerilux found = Open(u"name:right bench");
  ASSERT_NE(found, nullptr);
  char name[64] = {};
  ASSERT_EQ(S_OK, get(found, name));
  EXPECT_STREQ("right bench", name);
  // The text is a prefix of a stored name and must not match. The null handle also lands in the
  // list of opened cameras, where TearDown skips it.
  EXPECT_EQ(nullptr, Open(u"name:right")) << "the whole name must match";
  Close(found);

  auto* enumWithName = Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumWithName");
  // The export is given no capacity, so the array must be large enough for whatever it lists; only
  // the first n entries are filled.
  std::vector<NxCamDevice> list(128);
  const uint32_t n = enumWithName(list.data());
  std::vector<std::u16string> names;
  for (uint32_t i = 0; i < n; ++i) names.emplace_back(reinterpret_cast<const char16_t*>(list[i].displayname));
  // Searching the list leaves the order open and allows for other cameras in it.
  EXPECT_NE(std::find(names.begin(), names.end(), u"left bench"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), u"right bench"), names.end());
}

}  // namespace
}  // namespace vantrel::test
