// Named information and the version interface as hosts read them, with the
// simulator's values; texts always end inside the caller's buffer.
#include <cstring>

#include "devio_host.h"

namespace vantrel::test {
namespace {

using ReadPtr = HRESULT(HNerilux, const char*, uint32_t, void*);
using PutName = HRESULT(HNerilux, const char*);

class NamedInfo : public DevioHost {};

TEST_F(NamedInfo, AnswersTheDevicesIdentityAndVersions) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(S_OK, Bind<PutName>("Nerilux_set_Name")(h, "microscope 2"));
  auto* read = Bind<ReadPtr>("DllReadPtr");

  uint16_t word = 0;
  ASSERT_EQ(S_OK, read(h, "pid", sizeof word, &word));
  EXPECT_EQ(kUcmos00390kma, word);
  ASSERT_EQ(S_OK, read(h, "vid", sizeof word, &word));
  EXPECT_EQ(0x0547, word);

  struct Case {
    const char* key;
    uint32_t size;
    const char* text;
  };
  const Case cases[] = {
      {"name", 64, "microscope 2"},
      {"fwversion", 64, "3.2.1.20260105"},
      {"hwversion", 64, "1.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    char text[64];
    std::memset(text, 0x7F, sizeof text);
    ASSERT_EQ(S_OK, read(h, c.key, c.size, text));
    EXPECT_STREQ(c.text, text);
  }
  EXPECT_EQ(0x0200, read(h, "revision", 0, &word)) << "the revision is the answer itself";
  EXPECT_EQ(E_NOTIMPL, read(h, "nosuchkey", 4, &word));
}

// A device whose version fills all 16 bytes sends no terminator.
TEST_F(NamedInfo, AVersionOfSixteenCharactersEndsInsideTheBuffer) {
  const int id = AddCamera([](VsimConfig& c) { std::memcpy(c.fwVersion, "0123456789ABCDEF", 16); });
  HNerilux h = Open(PathOf(id));
  ASSERT_NE(h, nullptr);
  auto* read = Bind<ReadPtr>("DllReadPtr");
  char roomy[32];
  std::memset(roomy, 0x7F, sizeof roomy);
  ASSERT_EQ(S_OK, read(h, "fwversion", sizeof roomy, roomy));
  EXPECT_STREQ("0123456789ABCDEF", roomy);

  // A caller that does not give its size gets at most 15 characters and a
  // terminator, so a 16-byte buffer never overflows.
  char exact[17];
  std::memset(exact, 0x7F, sizeof exact);
  ASSERT_EQ(S_OK, read(h, "fwversion", 16, exact));
  EXPECT_STREQ("0123456789ABCDE", exact);
  EXPECT_EQ(0x7F, static_cast<unsigned char>(exact[16]));
}

}  // namespace
}  // namespace vantrel::test
