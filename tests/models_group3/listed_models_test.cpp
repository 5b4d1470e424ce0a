// The group's later rows, each model under both product identifiers:
// attached on the simulator they enumerate under their display names and
// product identifiers, and every row opens its camera object.
#include <cstdio>
#include <string>
#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace listed_models_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

struct Listed {
  uint16_t pid;
  const char16_t* name;
};

// Both rows of each model, the first row then its USB 2.0 twin.
// clang-format off
constexpr Listed kListed[] = {
    {0x15A4, u"MTR3CMOS45920KPA"}, {0x15A5, u"MTR3CMOS45920KPA(USB2.0)"},
    {0x1574, u"MTR3CMOS20210KPA"}, {0x1575, u"MTR3CMOS20210KPA(USB2.0)"},
    {0x152F, u"ATR3CMOS01310KMA"}, {0x1530, u"ATR3CMOS01310KMA(USB2.0)"},
    {0x15BC, u"ATR3CMOS08290KMB"}, {0x15BD, u"ATR3CMOS08290KMB(USB2.0)"},
    {0x156C, u"MTR3CMOS11590KPA"}, {0x156D, u"MTR3CMOS11590KPA(USB2.0)"},
    {0x1565, u"MTR3CMOS01760KMA"}, {0x1566, u"MTR3CMOS01760KMA(USB2.0)"},
    {0x1567, u"MTR3CMOS01760KPA"}, {0x1568, u"MTR3CMOS01760KPA(USB2.0)"},
    {0x156A, u"MTR3CMOS04160KPA"}, {0x156B, u"MTR3CMOS04160KPA(USB2.0)"},
    {0x15C6, u"MTR3CMOS08020KPB"}, {0x15C7, u"MTR3CMOS08020KPB(USB2.0)"},
    {0x15AE, u"MTR3CMOS08290KMB"}, {0x15AF, u"MTR3CMOS08290KMB(USB2.0)"},
    {0x15B0, u"MTR3CMOS08290KPC"}, {0x15B1, u"MTR3CMOS08290KPC(USB2.0)"},
    {0x15A8, u"MTR3CMOS20210KPB"}, {0x15A9, u"MTR3CMOS20210KPB(USB2.0)"},
    {0x15A2, u"MTR3CMOS20890KPA"}, {0x15A3, u"MTR3CMOS20890KPA(USB2.0)"},
    {0x1537, u"MTR3CMOS25940KMA"}, {0x1538, u"MTR3CMOS25940KMA(USB2.0)"},
    {0x154A, u"MTR3CMOS25940KMB"}, {0x154B, u"MTR3CMOS25940KMB(USB2.0)"},
    {0x152B, u"MTR3CMOS25940KPA"}, {0x152C, u"MTR3CMOS25940KPA(USB2.0)"},
};
// clang-format on
// MTR3CMOS25940KPA's rows each answer to a second identifier too.
constexpr Listed kSecondIds[] = {{0x153F, u"MTR3CMOS25940KPA"}, {0x1540, u"MTR3CMOS25940KPA(USB2.0)"}};

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::u16string PidText(uint16_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "pid_%04x", pid);
  return Wide(text);
}

// Simulated boards of the given products, attached while it lives.
class Boards {
 public:
  explicit Boards(const std::vector<uint16_t>& pids) {
    for (uint16_t pid : pids) {
      VsimConfig config;
      vsim_default_config(pid, &config);
      const int id = vsim_add(&config);
      char text[80];
      std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", pid, id);
      ids_.push_back(id);
      paths_.push_back(Wide(text));
    }
  }
  ~Boards() {
    for (int id : ids_) vsim_unplug(id);
  }
  Boards(const Boards&) = delete;
  Boards& operator=(const Boards&) = delete;
  const std::u16string& path(size_t i) const { return paths_[i]; }

 private:
  std::vector<int> ids_;
  std::vector<std::u16string> paths_;
};

template <size_t N>
std::vector<uint16_t> Pids(const Listed (&rows)[N]) {
  std::vector<uint16_t> pids;
  for (const Listed& l : rows) pids.push_back(l.pid);
  return pids;
}

// Attached alone (two boards of one model would enumerate with a suffix on
// the second name), each row's boards list under its name and identifier.
template <size_t N>
void ExpectListed(const Listed (&rows)[N]) {
  Boards boards(Pids(rows));
  NxCamDevice list[128];
  const uint32_t count = Nerilux_EnumV2(list);
  for (const Listed& l : rows) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << l.pid);
    const NxModel* model = Nerilux_get_Model(0x0547, l.pid);
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(std::u16string(l.name), std::u16string(model->name));
    int found = 0;
    for (uint32_t i = 0; i < count; ++i) {
      if (std::u16string(list[i].id).find(PidText(l.pid)) == std::u16string::npos) continue;
      ++found;
      EXPECT_EQ(std::u16string(l.name), std::u16string(list[i].displayname));
      EXPECT_EQ(model, list[i].model);
    }
    EXPECT_EQ(1, found);
  }
}

TEST(ListedModels, EnumerateUnderTheirNamesAndIdentifiers) {
  ExpectListed(kListed);
  ExpectListed(kSecondIds);
}

TEST(ListedModels, EveryRowOpens) {
  Boards boards(Pids(kListed));
  for (size_t i = 0; i < sizeof(kListed) / sizeof(kListed[0]); ++i) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << kListed[i].pid);
    HNerilux handle = Nerilux_Open(boards.path(i).c_str());
    EXPECT_NE(nullptr, handle);
    Nerilux_Close(handle);
  }
  // A product the catalogue does not know opens nothing.
  EXPECT_EQ(nullptr, Nerilux_Open(u"\\\\?\\usb#vid_0547&pid_7f3e#sim9999"));
}

}  // namespace listed_models_test
}  // namespace vantrel::test
