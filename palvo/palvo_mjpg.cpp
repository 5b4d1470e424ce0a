// The MJPG decoder: one JPEG frame into a 24-bit bitmap of the size the
// decoder was opened for, blue first and bottom row first, rows padded to 4
// bytes, as a video capture callback hands frames on.
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>

#include "palvo.h"

namespace {

constexpr uint32_t kFourccMjpg = 0x47504A4D;
constexpr int kMaxSide = 16384;

struct Decoder {
  int width = 0;
  int height = 0;
};

struct ErrorTrap {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// libjpeg reports a corrupt stream by calling error_exit, which must not
// return: it jumps back into the decode call, which then fails.
[[noreturn]] void trapError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }
void quietMessage(j_common_ptr) {}

int rowBytes(int width) { return ((width * 24 + 31) / 32) * 4; }

// Decodes into image; false when the stream is not a JPEG of the decoder's
// size. Kept free of C++ objects with destructors: longjmp crosses it.
bool decodeInto(Decoder* d, const unsigned char* data, unsigned long length, unsigned char* image) {
  jpeg_decompress_struct info;
  ErrorTrap trap;
  info.err = jpeg_std_error(&trap.base);
  trap.base.error_exit = trapError;
  trap.base.output_message = quietMessage;
  jpeg_create_decompress(&info);
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_mem_src(&info, data, length);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The size is checked before the decode starts: a damaged header may claim
  // a picture of gigabytes, which a progressive stream would be buffered
  // for whole before its size could be refused.
  if (int(info.image_width) != d->width || int(info.image_height) != d->height) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  if (int(info.output_width) != d->width || int(info.output_height) != d->height || info.output_components != 3) {
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return false;
  }
  const int stride = rowBytes(d->width);
  while (info.output_scanline < info.output_height) {
    // The first decoded line is the picture's top: the bitmap's last row.
    unsigned char* out = image + size_t(d->height - 1 - int(info.output_scanline)) * size_t(stride);
    JSAMPROW rows[1] = {out};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

extern "C" {

void* MJPGDecoderOpen(uint32_t fourcc, int width, int height) {
  if (fourcc != kFourccMjpg || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  auto* d = new (std::nothrow) Decoder;
  if (!d) return nullptr;
  d->width = width;
  d->height = height;
  return d;
}

int MJPGDecoderDecode(void* decoder, const void* data, int length, void* image) {
  auto* d = static_cast<Decoder*>(decoder);
  if (!d || !data || length <= 0 || !image) return -1;
  // Nothing thrown may reach the C caller: a fault is a frame not decoded.
  try {
    return decodeInto(d, static_cast<const unsigned char*>(data), static_cast<unsigned long>(length),
                      static_cast<unsigned char*>(image))
               ? 0
               : -1;
  } catch (...) {
    return -1;
  }
}

void MJPGDecoderClose(void* decoder) { delete static_cast<Decoder*>(decoder); }

}  // extern "C"
