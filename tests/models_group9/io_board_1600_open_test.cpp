// The open of ITCMOS01760KPA (chip 0x432A) and ITCMOS01740KPA (chip 0x425A)
// read from their documentation: the chip identifier in board register
// 0xFF00 polled until it answers (also after reads that missed; another
// identifier times out), then the feature byte (request 0x10) and only
// after it the FPGA version word in 0xFE00.
#include "support/chip_open_cases.h"

namespace vantrel::test {
namespace io_board_1600_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// Where the open's requests stand among the records: the last read of the
// chip register, the feature byte's request and the version word's read
// (the record count when there is none).
struct OpenOrder {
  size_t lastChipRead, featureByte, versionRead;
};
OpenOrder OrderOf(const CmosCamera& cam) {
  const std::vector<VsimRecord> records = cam.Records();
  OpenOrder o{records.size(), records.size(), records.size()};
  for (size_t i = 0; i < records.size(); ++i) {
    const VsimRecord& r = records[i];
    if (r.kind != VSIM_RECORD_CONTROL || !(r.requestType & 0x80)) continue;
    if (r.request == 0x0A && r.index == 0xFF00) o.lastChipRead = i;
    if (r.request == 0x10 && o.featureByte == records.size()) o.featureByte = i;
    if (r.request == 0x0A && r.index == 0xFE00 && o.versionRead == records.size()) o.versionRead = i;
  }
  return o;
}

TEST(IoBoard1600Open, ChipThenFeatureByteThenVersion) {
  const struct {
    uint16_t product, chip;
  } models[] = {{0x1483, 0x432A}, {0x1484, 0x432A}, {0x150D, 0x425A}, {0x150E, 0x425A}};
  for (const auto& m : models) {
    SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << m.product);
    ExpectChipOpens(m.product, {{"at once", m.chip, 0, S_OK}, {"after misses", m.chip, 4, S_OK}},
                    [](const CmosCamera& cam) {
                      const OpenOrder o = OrderOf(cam);
                      const size_t none = cam.Records().size();
                      ASSERT_LT(o.versionRead, none);
                      EXPECT_LT(o.lastChipRead, o.featureByte);
                      EXPECT_LT(o.featureByte, o.versionRead);
                    });
    ExpectChipOpens(m.product, {{"another chip", static_cast<uint16_t>(m.chip + 1), 0, kTimeout}},
                    [](const CmosCamera& cam) {
                      const OpenOrder o = OrderOf(cam);
                      EXPECT_EQ(cam.Records().size(), o.featureByte);  // nothing after the poll
                      EXPECT_EQ(cam.Records().size(), o.versionRead);
                    });
  }
}

}  // namespace io_board_1600_open_test
}  // namespace vantrel::test
