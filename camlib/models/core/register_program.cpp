/*
 * Logs a row list's refused row out of line, so the header's template needs no trace include.
 */
#include "models/core/register_program.h"

#include "base/trace.h"

namespace vantrel {

void RowListOverflow(size_t room) { LOG_ERROR("%s: row past its room of %zu, refused", "RowList", room); }

}  // namespace vantrel
