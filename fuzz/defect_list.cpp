// The defect table of the defect memory: any content, as uncompressed defect
// data and as a whole defect-memory image, parses or is refused without a
// table, and no entry is read from beyond the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/defect_table.h"

namespace {

// The first input byte chooses the model: 1 to 4 resolutions, paired or not.
vantrel::ModelSlot ModelFor(uint8_t selector) {
  vantrel::ModelSlot s = vantrel::ModelRow();
  s.model.name = u"Fuzz";
  s.model.preview = 1 + (selector & 3);
  const bool pairs = selector & 4;
  s.model.flag = pairs ? vantrel::modelflag::kBinSkip : 0;
  s.defectnum = pairs ? 2 * s.model.preview - 1 : s.model.preview;
  for (uint32_t i = 0; i < s.model.preview; ++i) s.model.res[i] = {640u >> i, 480u >> i};
  return s;
}

void CheckEmptyOnFailure(HRESULT hr, const vantrel::DefectTables& tables) {
  if (hr >= 0) return;
  for (const vantrel::DefectRecord& r : tables)
    if (!r.entries.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  vantrel::g_logFlags.store(vantrel::kTraceVerbose | vantrel::kTraceDebug | vantrel::kLogDefect);
  const vantrel::ModelSlot row = ModelFor(data[0]);
  vantrel::DefectTables tables;
  uint32_t consumed = 0;
  HRESULT hr = vantrel::ParseDefectData(data + 1, size - 1, row.model, tables, &consumed);
  if (consumed > size - 1) std::abort();
  CheckEmptyOnFailure(hr, tables);

  char serial[vantrel::kSerialField] = {};
  int32_t serialLength = 0;
  hr = vantrel::ReadDefectMemory(data + 1, size - 1, row.model, tables, serial, serialLength);
  CheckEmptyOnFailure(hr, tables);
  if (serialLength < 0 || serialLength > vantrel::kSerialFullLength) std::abort();
  return 0;
}
