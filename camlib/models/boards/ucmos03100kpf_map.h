// The FPGA version word of UCMOS03100KPF's board from which it reads 10 rows
// more and runs its own clocks, its sensor taking the newer board's start
// rows. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group19::ucmos03100kpf {
constexpr uint16_t kNewerBoard = 0x0103;
}  // namespace vantrel::group19::ucmos03100kpf
