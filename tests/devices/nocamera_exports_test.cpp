// The exports that need no camera, as a host calls them: bound by name from a
// copy of the library. Each table row is an export, its input and the result
// a host must see, null and out-of-range inputs among them.
#include <dlfcn.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "nerilux.h"
#include "support/library_copy.h"

namespace {

using vantrel::test::LibraryCopy;

// GoogleTest builds a new fixture for each test, so each one loads its own copy of the library.
// State kept inside the library, such as the log level, the log file or the start counters,
// therefore begins fresh, and the first-call answers below hold in whatever order the tests run.
class NoCameraExports : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test calls through a
  // pointer from a library that did not load.
  void SetUp() override { ASSERT_TRUE(lib_.Load()) << dlerror(); }
  // The caller states the export's signature and nothing checks it against the library. A wrong
  // parameter list still compiles and gives undefined behaviour at the call.
  template <typename Fn>
  Fn* Bind(const char* name) {
    return lib_.Bind<Fn>(name);
  }
  LibraryCopy lib_;
};

// One row of a table. The call is stored as a lambda and runs only when RunTable reaches the row,
// so a row sees the effects of the rows before it.
struct Case {
  const char* what;
  std::function<HRESULT()> call;
  HRESULT expected;
};

// Rows run strictly in order, and several tables rely on that. EXPECT rather than ASSERT lets the
// rest of the table run after a mismatch, though later rows may then fail as a consequence.
void RunTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST_F(NoCameraExports, Identity) {
  // EXPECT_STREQ compares the characters. It takes no 16-bit strings, so the wide names below are
  // wrapped in std::u16string; comparing the raw pointers would compare addresses.
  EXPECT_STREQ(Bind<const char*()>("DllPrefix")(), "Nerilux");
  EXPECT_EQ(std::u16string(Bind<const nx_wchar*()>("DllCamName")()), u"Nerilux");
  EXPECT_EQ(std::u16string(Bind<const nx_wchar*()>("DllMmgrName")()), u"Nerilux");
  EXPECT_EQ(std::u16string(Bind<const nx_wchar*()>("DllCompany")()), u"Corvane");
  const std::string version = Bind<const char*()>("DllVersion")();
  unsigned major = 0, build = 0, date = 0;
  char end = 0;
  // The trailing %c catches leftovers: "1.2.20240101" fills three fields and returns 3, the same
  // text with a letter behind it returns 4, and a version of two numbers returns 2.
  EXPECT_EQ(std::sscanf(version.c_str(), "%u.%u.%u%c", &major, &build, &date, &end), 3) << version;
  EXPECT_GE(date, 20240101u) << version;  // yyyymmdd
  EXPECT_LE(date, 29991231u) << version;
  // Narrowing unit by unit is enough here, because the two versions can only be equal if the wide
  // one holds the same plain characters.
  const std::u16string wide = Bind<const nx_wchar*()>("Nerilux_Version")();
  EXPECT_EQ(std::string(wide.begin(), wide.end()), version);
}

// A level that changes the setting answers NX_S_OK, one already in effect NX_S_FALSE, and one out
// of range NX_E_INVALIDARG. The log file can be set once per loaded library.
TEST_F(NoCameraExports, LogLevelAndFile) {
  auto* level = Bind<HRESULT(int32_t)>("Nerilux_log_Level");
  auto* file = Bind<HRESULT(const nx_wchar*)>("Nerilux_log_File");
  const std::string path = lib_.dir() / "host.log";
  // Each byte becomes one 16-bit unit, which is right for ASCII paths only; a folder name with
  // other characters would need a real conversion.
  const std::u16string wpath(path.begin(), path.end());
  // Nothing creates this folder, so the log file cannot be opened there.
  const std::string missing = lib_.dir() / "no-such-folder/host.log";
  const std::u16string wmissing(missing.begin(), missing.end());
  // The rows form one sequence and cannot be reordered. After 5 and -1 are refused, level 2 still
  // answers NX_S_FALSE, which proves that a refusal leaves the setting alone. Likewise the null
  // path and the missing folder come before the good path, showing that a failed attempt does not
  // use up the single log file; only the second good path gets NX_E_UNEXPECTED.
  RunTable({
      {"level 2", [&] { return level(2); }, NX_S_OK},
      {"level 2 again", [&] { return level(2); }, NX_S_FALSE},
      {"level 5", [&] { return level(5); }, NX_E_INVALIDARG},
      {"level -1", [&] { return level(-1); }, NX_E_INVALIDARG},
      {"level 2 after refusals", [&] { return level(2); }, NX_S_FALSE},
      {"level 3", [&] { return level(3); }, NX_S_OK},
      {"level 4 (same as 3)", [&] { return level(4); }, NX_S_FALSE},
      {"level 1", [&] { return level(1); }, NX_S_OK},
      {"level 0", [&] { return level(0); }, NX_S_OK},
      {"level 0 again", [&] { return level(0); }, NX_S_FALSE},
      {"null path", [&] { return file(nullptr); }, NX_E_INVALIDARG},
      {"path in a missing folder", [&] { return file(wmissing.c_str()); }, NX_E_INVALIDARG},
      {"path", [&] { return file(wpath.c_str()); }, NX_S_OK},
      {"second file", [&] { return file(wpath.c_str()); }, NX_E_UNEXPECTED},
  });
}

// These exports answer without a camera, hence the null handle. The rows with null outputs must
// still return NX_S_OK, so the library has to test each pointer before it writes.
TEST_F(NoCameraExports, FixedAnswers) {
  // The start values differ from the expected 0, 350000 and 500, so the checks after the table
  // pass only if the exports really wrote.
  int32_t mode = -1, time = 0;
  int16_t gain = 0;
  // clang-format off
  RunTable({
      {"get_ProcessMode", [&] { return Bind<HRESULT(HNerilux, int32_t*)>("Nerilux_get_ProcessMode")(nullptr, &mode); }, NX_S_OK},
      {"get_ProcessMode null out", [&] { return Bind<HRESULT(HNerilux, int32_t*)>("Nerilux_get_ProcessMode")(nullptr, nullptr); }, NX_S_OK},
      {"put_ProcessMode", [&] { return Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_ProcessMode")(nullptr, 7); }, NX_S_OK},
      {"DllGetDefAE", [&] { return Bind<HRESULT(int32_t*, int16_t*)>("DllGetDefAE")(&time, &gain); }, NX_S_OK},
      {"DllGetDefAE null outs", [&] { return Bind<HRESULT(int32_t*, int16_t*)>("DllGetDefAE")(nullptr, nullptr); }, NX_S_OK},
      {"DllAfStep", [&] { return Bind<int32_t()>("DllAfStep")(); }, 5},
  });
  // clang-format on
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(time, 350000);
  EXPECT_EQ(gain, 500);
}

TEST_F(NoCameraExports, NameLookups) {
  auto* format = Bind<const char*(int32_t)>("Nerilux_get_PixelFormatName");
  struct Row {
    int32_t code;
    const char* name;
  };
  // Codes 0 to 19 are sampled, not covered in full. Code 20, a negative code and the largest
  // int32_t must give null, so a host can probe codes without knowing where the names end.
  for (const Row& r : {Row{0, "RAW8"}, Row{5, "YUV411"}, Row{12, "RAW12PACK"}, Row{14, "HDR8HL"}, Row{19, "RAW10PACK"},
                       Row{20, nullptr}, Row{-1, nullptr}, Row{0x7FFFFFFF, nullptr}}) {
    const char* name = format(r.code);
    // EXPECT_STREQ accepts a null pointer, so a name missing from the library fails its row
    // instead of crashing the test.
    if (r.name)
      EXPECT_STREQ(name, r.name) << r.code;
    else
      EXPECT_EQ(name, nullptr) << r.code;
  }
  auto* lens = Bind<const char*(uint16_t)>("DllLensName");
  EXPECT_EQ(lens(0), nullptr);  // the end row's identifier names nothing
  EXPECT_EQ(lens(0x1234), nullptr);
}

// A model is found only when vendor and product both match; the null results below each break one
// half of the pair or use a product that is not listed.
TEST_F(NoCameraExports, ModelLookups) {
  auto* get = Bind<const NxModel*(uint16_t, uint16_t)>("Nerilux_get_Model");
  const NxModel* known = get(0x0547, 0x132A);
  // This has to be an ASSERT, because the next line reads through the pointer.
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(std::u16string(known->name), u"UCMOS00390KMA");
  EXPECT_EQ(get(0x0547, 0), nullptr);
  EXPECT_EQ(get(0, 0x132A), nullptr);
  EXPECT_EQ(get(0x1234, 0x132A), nullptr);
  EXPECT_EQ(get(0x0547, 0x7FFF), nullptr);

  const NxModel* const* all = Bind<const NxModel* const*()>("Nerilux_all_Model")();
  ASSERT_NE(all, nullptr);
  bool found = false;
  size_t n = 0;
  // The list has no count and ends at a null pointer. Entries are compared by address, so the
  // lookup must hand out the very object in the list and not an equal copy.
  for (; all[n]; ++n) found |= all[n] == known;
  EXPECT_TRUE(found);
  // A lower bound, so adding models does not break the test.
  EXPECT_GT(n, 40u);
}

// Conversions write only what their inputs describe: each output buffer has
// sentinel bytes that must survive.
TEST_F(NoCameraExports, MonoSpreadsIntoPaddedRows) {
  auto* debayer = Bind<void(uint32_t, int32_t, int32_t, const void*, void*, uint8_t, uint8_t)>("Nerilux_deBayerV2");
  constexpr uint32_t kMono = 0x4F4E4F4D;
  const uint8_t in8[6] = {1, 2, 3, 4, 5, 6};  // 3 x 2
  // Three pixels of 3 bytes make 9, and rows are padded to a multiple of 4, so each row takes 12
  // bytes. Two rows fill 24, and the last 4 bytes guard the end.
  uint8_t out[2 * 12 + 4];
  // The fill value does not occur in the input, so a byte that was written cannot pass for an
  // untouched one.
  std::memset(out, 0xCC, sizeof out);
  debayer(kMono, 3, 2, in8, out, 8, 24);
  // Each grey sample is repeated in all three channels. For row 1, x 2 the input is in8[5] = 6,
  // expected at out[18] to out[20].
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(out[row * 12 + x * 3 + c], in8[row * 3 + x]) << row << "," << x;
    for (int pad = 9; pad < 12; ++pad) EXPECT_EQ(out[row * 12 + pad], 0xCC);  // the row's padding is left
  }
  // The first byte behind the second row; a conversion that pads or writes one row too many would
  // change it.
  EXPECT_EQ(out[24], 0xCC);

  const uint16_t in12[2] = {0x0ABC, 0x0123};  // 2 x 1, 12 bits
  // At 64 bits a pixel takes four 16-bit words, so two pixels fill eight and the ninth is the
  // sentinel.
  uint16_t wide[2 * 4 + 1];
  std::fill(std::begin(wide), std::end(wide), 0xCCCC);
  debayer(kMono, 2, 1, in12, wide, 12, 64);
  // The 12-bit samples keep their values and are not scaled up to 16 bits. The fourth word of each
  // pixel is written as 0, not left at the fill value.
  const uint16_t expected[9] = {0x0ABC, 0x0ABC, 0x0ABC, 0, 0x0123, 0x0123, 0x0123, 0, 0xCCCC};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(wide[i], expected[i]) << i;

  uint8_t untouched[16];
  std::memset(untouched, 0xCC, sizeof untouched);
  // The function returns nothing, so an unchanged buffer is the only sign of a refusal. Two pixels
  // of 48 bits would take 12 bytes, so even a wrong write would stay inside the 16.
  debayer(kMono, 2, 1, in8, untouched, 8, 48);  // not a combination the conversion knows
  for (uint8_t b : untouched) EXPECT_EQ(b, 0xCC);
}

TEST_F(NoCameraExports, ClarityMeasuresTheCentreFifth) {
  auto* centre = Bind<double(const void*, int32_t, uint32_t, uint32_t)>("Nerilux_calc_ClarityFactor");
  auto* rect = Bind<double(const void*, int32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)>(
      "Nerilux_calc_ClarityFactorV2");
  std::vector<uint8_t> image(100 * 50);
  // The values vary across the image so that different rectangles measure differently; on a
  // uniform image the inequality below could not hold.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 % 251);
  // A fifth of 100 x 50 is 20 x 10. Centred, it starts at (100 - 20) / 2 = 40 and (50 - 10) / 2 =
  // 20, which gives the rectangle passed here as left, top, width, height.
  EXPECT_DOUBLE_EQ(centre(image.data(), 8, 100, 50), rect(image.data(), 8, 100, 50, 40, 20, 20, 10));
  EXPECT_NE(centre(image.data(), 8, 100, 50), rect(image.data(), 8, 100, 50, 0, 0, 20, 10));
  // The result is a double and carries no HRESULT, so -1.0 is the error answer.
  EXPECT_EQ(rect(nullptr, 8, 100, 50, 40, 20, 20, 10), -1.0);
  // The left edge at 90 plus a width of 20 ends at 110, beyond the 100 columns.
  EXPECT_EQ(rect(image.data(), 8, 100, 50, 90, 20, 20, 10), -1.0);  // outside the image
}

TEST_F(NoCameraExports, ColourConversionsRefuseNullOutputs) {
  // The gains are usable values, so in each row the null pointer alone can cause the refusal.
  int32_t gains[3] = {1000, 1000, 1000};
  int32_t temp = 0, tint = 0;
  // clang-format off
  RunTable({
      {"Gain2TempTint null temperature", [&] { return Bind<HRESULT(const int32_t*, int32_t*, int32_t*)>("Nerilux_Gain2TempTint")(gains, nullptr, &tint); }, NX_E_POINTER},
      {"Gain2TempTint null gains", [&] { return Bind<HRESULT(const int32_t*, int32_t*, int32_t*)>("Nerilux_Gain2TempTint")(nullptr, &temp, &tint); }, NX_E_POINTER},
      {"TempTint2Gain null gains", [&] { return Bind<HRESULT(int32_t, int32_t, int32_t*)>("Nerilux_TempTint2Gain")(6503, 1000, nullptr); }, NX_E_POINTER},
  });
  // clang-format on
}

// The transports that are not part of the library answer as absent; the
// PCIe start counts its calls whatever is there.
TEST_F(NoCameraExports, TransportStarts) {
  // Counts hotplug callbacks and must stay 0, since starting an absent transport reports no
  // device. In the table the first start of a transport answers 0 and a later one 1, even under
  // its second name, so both names share one state and the row order matters. DllInitCti takes the
  // path first, Nerilux_CtiEnable takes it last.
  int calls = 0;
  // A lambda without captures converts to the plain function pointer the export wants, so the
  // counter has to travel through the context pointer.
  const NxHotplugCallback hotplug = [](void* ctx) { ++*static_cast<int*>(ctx); };
  // clang-format off
  RunTable({
      {"GigE start", [&] { return Bind<HRESULT(NxHotplugCallback, void*)>("Nerilux_GigeEnable")(hotplug, &calls); }, 0},
      {"GigE start, second name", [&] { return Bind<HRESULT(NxHotplugCallback, void*)>("DllGigeEnable")(nullptr, nullptr); }, 1},
      {"PCIe start", [&] { return Bind<HRESULT(NxHotplugCallback, void*)>("Nerilux_PciEnable")(hotplug, &calls); }, 0},
      {"PCIe start again", [&] { return Bind<HRESULT(NxHotplugCallback, void*)>("Nerilux_PciEnable")(hotplug, &calls); }, 1},
      {"PCIe start, second name", [&] { return Bind<HRESULT(NxHotplugCallback, void*)>("DllInitPci")(nullptr, nullptr); }, 1},
      {"GenTL start finds no producer", [&] { return Bind<HRESULT(NxHotplugCallback, void*, const nx_wchar*)>("Nerilux_CtiEnable")(hotplug, &calls, nullptr); }, 0},
      {"GenTL start again", [&] { return Bind<HRESULT(const nx_wchar*, NxHotplugCallback, void*)>("DllInitCti")(u"", nullptr, nullptr); }, 1},
  });
  // clang-format on
  EXPECT_EQ(calls, 0);
}

// GigE is never started in this copy of the library, so even well-formed requests end in
// NX_E_INVALIDARG. A null record gives NX_E_POINTER all the same, which shows that the pointer is
// checked before the transport's state.
TEST_F(NoCameraExports, GigeIdentityChecks) {
  auto* write = Bind<HRESULT(const nx_wchar*, const char*, uint32_t, const void*)>("DllGigeWriteId");
  auto* read = Bind<HRESULT(const nx_wchar*, const char*, uint32_t, void*)>("DllGigeReadId");
  // As large as the longest length passed below, so the reads of 64 bytes stay inside it. It
  // starts as zeros for the check after the table.
  uint8_t record[64] = {};
  const nx_wchar* id = u"ip:192.168.1.20";
  RunTable({
      {"write: null identifier", [&] { return write(nullptr, "ip", 49, record); }, NX_E_INVALIDARG},
      {"write: empty identifier", [&] { return write(u"", "ip", 49, record); }, NX_E_INVALIDARG},
      {"write: ip of 48 bytes", [&] { return write(id, "ip", 48, record); }, NX_E_INVALIDARG},
      {"write: ip of 50 bytes", [&] { return write(id, "ip", 50, record); }, NX_E_INVALIDARG},
      {"write: ip without a record", [&] { return write(id, "ip", 49, nullptr); }, NX_E_POINTER},
      {"write: ip, GigE not started", [&] { return write(id, "ip", 49, record); }, NX_E_INVALIDARG},
      {"write: mac of 5 bytes", [&] { return write(id, "mac", 5, record); }, NX_E_INVALIDARG},
      {"write: mac without a record", [&] { return write(id, "mac", 6, nullptr); }, NX_E_POINTER},
      {"write: mac, GigE not started", [&] { return write(id, "mac", 6, record); }, NX_E_INVALIDARG},
      {"write: other kind", [&] { return write(id, "sn", 6, record); }, NX_E_INVALIDARG},
      {"write: null kind", [&] { return write(id, nullptr, 6, record); }, NX_E_INVALIDARG},
      {"read: null identifier", [&] { return read(nullptr, "mac", 6, record); }, NX_E_INVALIDARG},
      {"read: mac into 5 bytes", [&] { return read(id, "mac", 5, record); }, NX_E_INVALIDARG},
      {"read: mac into null", [&] { return read(id, "mac", 10, nullptr); }, NX_E_POINTER},
      {"read: mac, GigE not started", [&] { return read(id, "mac", 10, record); }, NX_E_INVALIDARG},
      {"read: ip into 48 bytes", [&] { return read(id, "ip", 48, record); }, NX_E_INVALIDARG},
      {"read: ip, GigE not started", [&] { return read(id, "ip", 64, record); }, NX_E_INVALIDARG},
      {"read: other kind", [&] { return read(id, "name", 64, record); }, NX_E_INVALIDARG},
  });
  for (uint8_t b : record) EXPECT_EQ(b, 0);  // nothing written on a refusal
}

TEST_F(NoCameraExports, DeviceNodeAndNameChecks) {
  auto* replug = Bind<HRESULT(const nx_wchar*)>("Nerilux_Replug");
  auto* replug2 = Bind<HRESULT(const nx_wchar*)>("DllReplug");
  auto* enable = Bind<HRESULT(const nx_wchar*, int32_t)>("Nerilux_Enable");
  auto* putName = Bind<HRESULT(const nx_wchar*, const char*)>("Nerilux_put_Name");
  auto* getName = Bind<HRESULT(const nx_wchar*, char*)>("Nerilux_get_Name");
  auto* update = Bind<HRESULT(const nx_wchar*, const nx_wchar*, NxProgressCallback, void*)>("Nerilux_Update");
  // A well-formed device path whose product 7fff also has no entry in the model table, so the text
  // passes as a USB identifier and the calls fail only at finding the device.
  const nx_wchar* absent = u"\\\\?\\usb#vid_0547&pid_7fff#none#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  // These lie on both sides of the limit: 63 characters and a terminator fill 64 bytes, while 64
  // characters leave no room for the terminator.
  const std::string name63(63, 'n'), name64(64, 'n');
  // The HRESULT form of the Win32 error "file not found". The name calls pass it on, whereas
  // replug and enable answer NX_E_INVALIDARG for the same absent device.
  const HRESULT kNotPresent = static_cast<HRESULT>(0x80070002);  // the device path opens no file
  char buffer[NX_NAME_CHARS] = {};
  // Network identifiers answer NX_E_NOTIMPL for replug and enable, also behind a preset prefix or
  // with parameters. Arguments are checked before the device is opened: a null name gives
  // NX_E_POINTER although the device is absent, while 63 characters get as far as the failed open.
  // For a null identifier Nerilux_Update answers NX_E_POINTER where the other calls answer
  // NX_E_INVALIDARG.
  RunTable({
      {"replug: null", [&] { return replug(nullptr); }, NX_E_INVALIDARG},
      {"replug: empty", [&] { return replug(u""); }, NX_E_INVALIDARG},
      {"replug: ip", [&] { return replug(u"ip:10.0.0.2"); }, NX_E_NOTIMPL},
      {"replug: mac behind a preset", [&] { return replug(u"@mac:001122334455;ae=1"); }, NX_E_NOTIMPL},
      {"replug: GigE name", [&] { return replug2(u"~Cam1"); }, NX_E_NOTIMPL},
      {"replug: parameters only", [&] { return replug(u";eeprom"); }, NX_E_NOTIMPL},
      {"replug: not a USB identifier", [&] { return replug(u"camera"); }, NX_E_INVALIDARG},
      {"replug: device not present", [&] { return replug(absent); }, NX_E_INVALIDARG},
      {"replug: driver form, no such product", [&] { return replug(u"0-7fff"); }, NX_E_INVALIDARG},
      {"enable: null", [&] { return enable(nullptr, 1); }, NX_E_INVALIDARG},
      {"enable: ip", [&] { return enable(u"ip:10.0.0.2", 1); }, NX_E_NOTIMPL},
      {"enable: device not present", [&] { return enable(absent, 0); }, NX_E_INVALIDARG},
      {"put_Name: null identifier", [&] { return putName(nullptr, "x"); }, NX_E_INVALIDARG},
      {"put_Name: empty identifier", [&] { return putName(u"", "x"); }, NX_E_INVALIDARG},
      {"put_Name: preset only", [&] { return putName(u"$", "x"); }, NX_E_INVALIDARG},
      {"put_Name: null name", [&] { return putName(absent, nullptr); }, NX_E_POINTER},
      {"put_Name: 64 characters", [&] { return putName(absent, name64.c_str()); }, NX_E_INVALIDARG},
      {"put_Name: 63 characters, device not present", [&] { return putName(absent, name63.c_str()); }, kNotPresent},
      {"get_Name: null buffer", [&] { return getName(absent, nullptr); }, NX_E_POINTER},
      {"get_Name: device not present", [&] { return getName(absent, buffer); }, kNotPresent},
      {"update: null identifier", [&] { return update(nullptr, u"fw.bin", nullptr, nullptr); }, NX_E_POINTER},
      {"update: null path", [&] { return update(absent, nullptr, nullptr, nullptr); }, NX_E_POINTER},
      {"update: empty identifier", [&] { return update(u"", u"fw.bin", nullptr, nullptr); }, NX_E_INVALIDARG},
      {"update: empty path", [&] { return update(absent, u"", nullptr, nullptr); }, NX_E_INVALIDARG},
  });

  auto* dump = Bind<void(const nx_wchar*, nx_wchar**)>("DllDumpStack");
  nx_wchar text[NX_STACK_TEXT_CHARS] = {u'x'};
  // The list of text buffers ends with a null pointer. The calls below combine it with a null and
  // an absent device, then pass no list at all.
  nx_wchar* texts[] = {text, nullptr};
  dump(nullptr, texts);
  dump(absent, texts);
  dump(absent, nullptr);
  EXPECT_EQ(text[0], u'x');  // no node, nothing written
}

// The application name reaches the per-camera registry store's key.
TEST(AppName, SetAndCleared) {
  // Called directly instead of through a bound copy, so that vantrel::AppName reads the same state
  // this call sets.
  DllAppName("Mirovex");
  EXPECT_STREQ(vantrel::AppName(), "Mirovex");
  DllAppName("");
  EXPECT_EQ(vantrel::AppName(), nullptr);
  // A name is set again first, so that the null call has something to clear; straight after the
  // empty name the check would pass even if null were ignored.
  DllAppName("Other");
  DllAppName(nullptr);
  EXPECT_EQ(vantrel::AppName(), nullptr);
}

}  // namespace
