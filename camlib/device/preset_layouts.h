// Every layout the preset table was ever written in, one row per version.
// A row says where each older record byte lives in today's record; bytes no
// span covers start at zero, and the listed defaults are set afterwards.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::preset_layout {

struct Span {
  uint16_t from;  // first old byte
  uint16_t to;    // last old byte (inclusive)
  uint16_t at;    // where `from` goes in the current record
};

// Values that layouts from before a setting existed leave for its default.
enum class Defaults : uint8_t {
  kNone,
  kPolicyThresholds,          // AE policy 1, both thresholds 5
  kPolicyThresholdsAeLimits,  // the same, AE maximum time and gain, binning 1
};

struct Layout {
  uint8_t magic[16];
  uint16_t nameBytes;
  uint16_t recordBytes;
  Defaults defaults;
  uint8_t spanCount;
  Span spans[10];
};

// GUID text to the bytes it is stored as (first three fields little-endian).
constexpr Layout Row(uint32_t d1, uint16_t d2, uint16_t d3, uint64_t d4, uint16_t nameBytes, uint16_t recordBytes,
                     Defaults defaults) {
  Layout row{};
  for (int i = 0; i < 4; ++i) row.magic[i] = static_cast<uint8_t>(d1 >> (8 * i));
  for (int i = 0; i < 2; ++i) row.magic[4 + i] = static_cast<uint8_t>(d2 >> (8 * i));
  for (int i = 0; i < 2; ++i) row.magic[6 + i] = static_cast<uint8_t>(d3 >> (8 * i));
  for (int i = 0; i < 8; ++i) row.magic[8 + i] = static_cast<uint8_t>(d4 >> (8 * (7 - i)));
  row.nameBytes = nameBytes;
  row.recordBytes = recordBytes;
  row.defaults = defaults;
  return row;
}

template <size_t N>
constexpr Layout With(Layout row, const Span (&spans)[N]) {
  static_assert(N <= 10, "spans per layout");
  for (size_t i = 0; i < N; ++i) row.spans[row.spanCount++] = spans[i];
  return row;
}

constexpr Defaults kA = Defaults::kPolicyThresholdsAeLimits;
constexpr Defaults kB = Defaults::kPolicyThresholds;
constexpr Defaults kNo = Defaults::kNone;

// Version n is row n - 1; the last row is the layout written today.
// clang-format off
constexpr Layout kLayouts[] = {
    With(Row(0x46DF005E, 0x5A10, 0x496D, 0xA8DB3D6EDC00742D, 64, 376, kA),
         {{0, 367, 0}, {368, 370, 448}}),
    With(Row(0xB510FC6A, 0xD235, 0x45E2, 0x85E4E5E5EB397F15, 64, 384, kA),
         {{0, 375, 0}, {376, 378, 448}}),
    With(Row(0xF3EA2626, 0x2CA5, 0x4100, 0x88B405339ACA7D57, 64, 392, kA),
         {{0, 375, 0}, {376, 380, 448}, {384, 387, 456}}),
    With(Row(0xDAA4FF31, 0xF63F, 0x4BD8, 0x803F0ADDB3091416, 64, 400, kA),
         {{0, 375, 0}, {376, 380, 448}, {384, 395, 456}}),
    With(Row(0x33A78603, 0x4F01, 0x4753, 0x8CFF7982B793B1AF, 64, 400, kA),
         {{0, 375, 0}, {376, 380, 448}, {384, 395, 456}, {382, 383, 454}}),
    With(Row(0x7B7DF5C5, 0xD0F3, 0x4E55, 0xBB74B8AD97EEB288, 64, 416, kA),
         {{0, 391, 0}, {392, 396, 448}, {398, 399, 454}, {400, 411, 456}}),
    With(Row(0xAE84A8CD, 0x517A, 0x4012, 0x851280E7CAA43225, 64, 432, kB),
         {{0, 399, 0}, {400, 405, 448}, {406, 407, 454}, {408, 427, 456}}),
    With(Row(0x958DEC2A, 0x2D7C, 0x4D85, 0xB4B5B701CBC1455D, 64, 440, kB),
         {{0, 407, 0}, {408, 413, 448}, {414, 415, 454}, {416, 435, 456}}),
    With(Row(0xFFADEB38, 0x63A4, 0x4D38, 0x89141DBD469D32CB, 64, 456, kB),
         {{0, 415, 0}, {424, 429, 448}, {430, 431, 454}, {432, 451, 456}}),
    With(Row(0xE921124D, 0xDB59, 0x4BF4, 0x80733B8345AF0156, 64, 464, kB),
         {{0, 415, 0}, {424, 429, 448}, {430, 431, 454}, {432, 451, 456}, {457, 457, 481}}),
    With(Row(0x475E4FBF, 0x291B, 0x451C, 0x8AF3BC4F26ADAFA8, 64, 464, kNo), {{0, 463, 0}}),
    With(Row(0xC64206B8, 0x1DE1, 0x4B4E, 0x9A2428D5F735C04B, 64, 472, kNo), {{0, 471, 0}}),
    With(Row(0xE62EB917, 0x504C, 0x4A6F, 0xB923C1226CCD0658, 64, 472, kNo), {{0, 471, 0}}),
    With(Row(0x261CEAF3, 0x0D57, 0x4E15, 0xABA1838B13719CD1, 128, 488, kNo),
         {{0, 423, 0},
          {424, 429, 448},
          {430, 431, 454},
          {432, 451, 456},
          {452, 455, 476},
          {456, 459, 480},
          {460, 461, 484},
          {462, 466, 486},
          {468, 473, 492},
          {474, 474, 498}}),
    With(Row(0x9288A062, 0x4C7B, 0x4307, 0xAEC15056488AEA8C, 128, 520, kNo), {{0, 519, 0}}),
};
// clang-format on

constexpr size_t kLayoutCount = sizeof(kLayouts) / sizeof(kLayouts[0]);
constexpr const Layout& kCurrent = kLayouts[kLayoutCount - 1];

// Every span reads inside the old record and writes inside the new one.
constexpr bool SpansFit() {
  for (const Layout& row : kLayouts) {
    for (uint8_t i = 0; i < row.spanCount; ++i) {
      const Span& s = row.spans[i];
      if (s.to < s.from || s.to >= row.recordBytes || s.at + (s.to - s.from) >= 520) return false;
    }
  }
  return true;
}
static_assert(SpansFit(), "a layout span reaches outside its record");
static_assert(kLayoutCount == 15, "fifteen stored layouts");

}  // namespace vantrel::preset_layout
