// A firmware package file: any bytes are read or refused without a read
// outside the file. The input is tried twice: as a whole file, which its
// digest mostly stops, and as a data area behind a digest made to match, so
// the header text and image checks see every input. A package that reads
// has each of its images inside its data area.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "accessory/md5.h"
#include "accessory/update_package.h"

namespace {

void CheckImages(const vantrel::UpdatePackage& p) {
  const uint64_t n = p.data.size();
  auto inside = [n](uint32_t offset, uint32_t length) {
    return uint64_t{offset} + length + vantrel::kPackageTextBytes <= n;
  };
  if (!inside(p.fwOffset, p.fwLength) || !inside(p.fpgaOffset, p.fpgaLength) || !inside(p.sensorOffset, p.sensorLength))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::UpdatePackage package;
  if (vantrel::read_update_package_bytes(data, size, package)) CheckImages(package);

  std::vector<uint8_t> file(vantrel::kPackageDigestBytes + size);
  if (size) std::memcpy(file.data() + vantrel::kPackageDigestBytes, data, size);
  const vantrel::Md5Digest digest = vantrel::Md5(data, size);
  std::memcpy(file.data(), digest.data(), digest.size());
  if (vantrel::read_update_package_bytes(file.data(), file.size(), package)) CheckImages(package);
  return 0;
}
