// Files of the correction tables: a 25-byte little-endian header (16-byte
// kind magic, width, height, bit depth) and the table's planes of
// width x height samples each. Export replaces a file only once the new one
// is complete; import checks a whole file before it touches the live table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

constexpr size_t kCorrectionHeaderSize = 25;

// The kind magics as stored.
constexpr uint8_t kCorrectionMagic[3][16] = {
    {0x16, 0x97, 0x9B, 0x49, 0x41, 0xA2, 0xE8, 0x4E, 0xB1, 0x9F, 0x9F, 0xB4, 0xE9, 0x0F, 0xE5, 0x17},  // FFC
    {0x6C, 0x6A, 0x0A, 0xF6, 0x15, 0x51, 0xA8, 0x4E, 0x9D, 0xB0, 0x30, 0x1F, 0x74, 0xBE, 0xBE, 0x7F},  // DFC
    {0x70, 0x7B, 0x72, 0x2A, 0x24, 0xD2, 0x6A, 0x46, 0xA3, 0x29, 0x82, 0x1C, 0xA1, 0xF3, 0x1D, 0x91},  // FPNC
};

// Planes a table of this pixel format has in a file: 1 for the raw formats,
// 3 for RGB888 and the YUV formats, 0 for a format without tables.
uint8_t CorrectionPlanes(uint8_t pixelFormat);

// Bytes a source delivers on request; fewer at its end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual size_t Read(void* to, size_t n) = 0;
};

class MemorySource final : public ByteSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  size_t Read(void* to, size_t n) override;

 private:
  const uint8_t* data_;
  size_t left_;
};

// Import from an opened source (null: the file could not be opened), under
// the correction's lock; what the file operations below run.
template <typename T>
HRESULT ImportCorrection(Pipeline<T>* p, CorrectionKind kind, ByteSource* source, int width, int height);

template <typename T>
HRESULT PL_DfcExport(Pipeline<T>* p, const char16_t* path, int width, int height);
template <typename T>
HRESULT PL_FfcExport(Pipeline<T>* p, const char16_t* path, int width, int height);
template <typename T>
HRESULT PL_FpncExport(Pipeline<T>* p, const char16_t* path, int width, int height);
template <typename T>
HRESULT PL_DfcImport(Pipeline<T>* p, const char16_t* path, int width, int height);
template <typename T>
HRESULT PL_FfcImport(Pipeline<T>* p, const char16_t* path, int width, int height);
template <typename T>
HRESULT PL_FpncImport(Pipeline<T>* p, const char16_t* path, int width, int height);

}  // namespace vantrel::pl
