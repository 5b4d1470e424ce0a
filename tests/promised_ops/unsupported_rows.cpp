// The promised operations that a model's own design leaves out, as data:
// each row names what the operation answers there and why. A result that
// answers E_NOTIMPL or stays silent and has no row here is a stub.
#include "promised_ops/promised_ops.h"

namespace vantrel::test::promised_ops {

// clang-format off
const std::vector<Unsupported>& UnsupportedRows() {
  static const std::vector<Unsupported> rows = {
  };
  return rows;
}
// clang-format on

}  // namespace vantrel::test::promised_ops
