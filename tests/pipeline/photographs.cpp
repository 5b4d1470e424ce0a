/*
 * Reads a fixed list of sample photographs from disk into tightly packed 8-bit BGR, through libpng
 * or libjpeg according to the file name, and hands them one by one to a test's callback. A failed
 * read comes back as an empty Photo of width 0, which the loop skips when the file is absent and
 * reports as a test failure when it is present.
 */
#include "pipeline/photographs.h"

#include <csetjmp>
#include <cstdio>
#include <utility>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

namespace vantrel::test {
namespace {

const char kDataDir[] = "/usr/lib/python3/dist-packages/skimage/data/";

Photo ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_BGR;
  Photo p;
  p.bgr.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.bgr.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  p.width = int(image.width);
  p.height = int(image.height);
  return p;
}

// libjpeg's own error handler ends the process: this one returns to the
// reader instead.
struct JpegError {
  // Must stay the first member: JpegFails casts libjpeg's pointer to it back to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf back;
};

void JpegFails(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }

// Fills `p` from an open file; false on a broken one. Kept free of C++
// objects with destructors, which a longjmp would skip.
bool DecodeJpeg(std::FILE* file, jpeg_decompress_struct& info, Photo& p) {
  jpeg_stdio_src(&info, file);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;
  p.width = int(info.output_width);
  p.height = int(info.output_height);
  p.bgr.resize(size_t(p.width) * size_t(p.height) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = p.bgr.data() + size_t(info.output_scanline) * size_t(p.width) * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  // The decoder was asked for RGB, so the first and third byte of each pixel trade places to match
  // the PNG reader.
  for (size_t i = 0; i < p.bgr.size(); i += 3) std::swap(p.bgr[i], p.bgr[i + 2]);
  return true;
}

Photo ReadJpeg(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = JpegFails;
  Photo p;
  // Set only after DecodeJpeg returns normally, so it is still false when an error jumps back to
  // setjmp.
  bool ok = false;
  if (setjmp(error.back) == 0) {
    jpeg_create_decompress(&info);
    ok = DecodeJpeg(file, info, p);
  }
  // Both the normal path and the error jump arrive here, so the decoder and the file are released
  // either way.
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return ok ? p : Photo{};
}

}  // namespace

const std::vector<std::string>& PhotoNames() {
  // clang-format off
  static const std::vector<std::string> kNames = {
      "astronaut.png",        "chelsea.png", "coffee.png", "hubble_deep_field.jpg", "ihc.png",
      "motorcycle_left.png", "motorcycle_right.png", "retina.jpg", "rocket.jpg"};
  // clang-format on
  return kNames;
}

bool PhotoPresent(const std::string& name) {
  std::FILE* file = std::fopen((kDataDir + name).c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

Photo ReadPhoto(const std::string& name) {
  const std::string path = kDataDir + name;
  // The length test comes first because size() - 4 would wrap around on a shorter name.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 ? ReadPng(path) : ReadJpeg(path);
}

int ForEachPhoto(const std::function<void(size_t index, const Photo& photo)>& fn) {
  int read = 0;
  for (size_t i = 0; i < PhotoNames().size(); ++i) {
    const std::string& name = PhotoNames()[i];
    const Photo photo = ReadPhoto(name);
    if (photo.width == 0) {
      EXPECT_FALSE(PhotoPresent(name)) << name << " is there but unread";
      continue;
    }
    ++read;
    SCOPED_TRACE(name);
    // The index is the position in PhotoNames(), so skipped files leave gaps and do not renumber
    // later photographs.
    fn(i, photo);
  }
  return read;
}

}  // namespace vantrel::test
