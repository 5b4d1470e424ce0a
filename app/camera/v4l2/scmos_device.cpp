#include "camera/v4l2/scmos_device.h"

#include <errno.h>
#include <linux/videodev2.h>

#include <cstring>

#include "camera/v4l2/xu_models.h"
#include "common/sdk_table.h"
#include "imagepro/yuv_frames.h"

namespace {

constexpr uint32_t kFourccMjpg = 0x47504A4D;
constexpr unsigned kBufferCount = 4;
constexpr int kPollMs = 100;

// Type codes by the first id found in the path: how the device's controls
// are reached.
struct TypeRow {
  int code;
  const char* ids[14];
};
const TypeRow kTypeRows[] = {
    {4, {"vid_5001&pid_0547"}},
    {5, {"vid_0547&pid_abce", "vid_0547&pid_abcd"}},
    {6,
     {"vid_0547&pid_ab01", "vid_0547&pid_ab02", "vid_0547&pid_ab03", "vid_0547&pid_ab04", "vid_0547&pid_ab05",
      "vid_0547&pid_ab07", "vid_0547&pid_ab0c", "vid_0547&pid_ab08", "vid_0547&pid_ab09", "vid_0547&pid_ab0a",
      "vid_0547&pid_ab0b", "vid_0547&pid_ab0d", "vid_0547&pid_ab0e", "vid_0547&pid_ab0f"}},
};

int typeCodeOf(const QString& path) {
  for (const TypeRow& row : kTypeRows)
    for (const char* id : row.ids)
      if (id && path.contains(QLatin1String(id))) return row.code;
  return 3;
}

// Fixed names of three devices whose own names say nothing useful.
QString fixedName(const QString& path, const QString& name) {
  if (path.contains("vid_5001&pid_0547")) return "USB Microscope Camera";
  if (path.contains("vid_0547&pid_abce")) return "USB Camera ABCE";
  if (path.contains("vid_0547&pid_abcd")) return "USB Camera ABCD";
  return name;
}

bool isSupportedFormat(uint32_t f) {
  return f == V4L2_PIX_FMT_YUYV || f == V4L2_PIX_FMT_NV12 || f == V4L2_PIX_FMT_MJPEG;
}

size_t rowBytes(int width) { return size_t(((width * 24 + 31) / 8) & ~3); }

}  // namespace

OXSCMOSV4L2::OXSCMOSV4L2(const QString& path, std::unique_ptr<VideoDevice> device, const VideoNodeInfo& info)
    : m_path(path), m_device(std::move(device)), m_info(info), m_type(typeCodeOf(path)), m_model(createXuModel(path)) {
  if (m_model) m_type = 3;
  if (m_model) m_model->findXuNodes(m_device.get(), m_info.extensionUnits.constData(), m_info.extensionUnits.size());
  mapWindowControls();
}

OXSCMOSV4L2::~OXSCMOSV4L2() { stopCapture(); }

int OXSCMOSV4L2::xioctl(unsigned long request, void* arg) {
  int error = 0;
  return m_device->ioctl(request, arg, &error) == 0 ? 0 : (error ? error : EIO);
}

void OXSCMOSV4L2::readFormats() {
  m_formats.clear();
  m_resolutions.clear();
  for (uint32_t i = 0;; ++i) {
    v4l2_fmtdesc desc{};
    desc.index = i;
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(VIDIOC_ENUM_FMT, &desc) != 0) break;
    if (!isSupportedFormat(desc.pixelformat)) continue;
    for (uint32_t k = 0;; ++k) {
      v4l2_frmsizeenum size{};
      size.index = k;
      size.pixel_format = desc.pixelformat;
      if (xioctl(VIDIOC_ENUM_FRAMESIZES, &size) != 0) break;
      QSize s = size.type == V4L2_FRMSIZE_TYPE_DISCRETE
                    ? QSize(int(size.discrete.width), int(size.discrete.height))
                    : QSize(int(size.stepwise.max_width), int(size.stepwise.max_height));
      if (s.width() > 0 && s.height() > 0 && !m_resolutions.contains(s)) {
        m_resolutions.append(s);
        m_formats.push_back({s, desc.pixelformat});
      }
      if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE) break;
    }
  }
  // The largest size of these two models does not stream.
  if (m_path.contains("vid_aa47&pid_510c") || m_path.contains("vid_aa47&pid_510b")) {
    if (!m_resolutions.isEmpty()) m_resolutions.removeLast(), m_formats.pop_back();
  }
}

bool OXSCMOSV4L2::open() {
  stopCapture();
  readFormats();
  if (m_formats.empty()) return false;
  m_formatIndex = 0;
  return configure(m_formats[0]) && startCapture();
}

bool OXSCMOSV4L2::configure(const SizeFormat& format) {
  v4l2_format f{};
  f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  f.fmt.pix.width = uint32_t(format.size.width());
  f.fmt.pix.height = uint32_t(format.size.height());
  f.fmt.pix.pixelformat = format.fourcc;
  f.fmt.pix.field = V4L2_FIELD_NONE;
  if (xioctl(VIDIOC_S_FMT, &f) != 0) return false;
  const uint32_t w = f.fmt.pix.width, h = f.fmt.pix.height;
  if (w == 0 || h == 0 || w > 16384 || h > 16384 || !isSupportedFormat(f.fmt.pix.pixelformat)) return false;
  // YUYV pairs pixels and NV12 shares chroma between two rows.
  if (f.fmt.pix.pixelformat != kFourccMjpg && (w % 2 || h % 2)) return false;
  const uint32_t minStride = f.fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV ? 2 * w : w;
  m_width = int(w);
  m_height = int(h);
  m_fourcc = f.fmt.pix.pixelformat;
  m_stride = f.fmt.pix.bytesperline < minStride ? minStride : f.fmt.pix.bytesperline;
  m_frame.assign(rowBytes(m_width) * size_t(m_height), 0);
  std::lock_guard<std::mutex> guard(m_handoffLock);
  m_handoff.assign(m_frame.size(), 0);
  m_pending = false;
  return true;
}

bool OXSCMOSV4L2::startCapture() {
  if (m_running.load()) return true;
  v4l2_requestbuffers req{};
  req.count = kBufferCount;
  req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  req.memory = V4L2_MEMORY_MMAP;
  if (xioctl(VIDIOC_REQBUFS, &req) != 0 || req.count == 0) return false;
  m_buffers.assign(req.count, Buffer{});
  for (uint32_t i = 0; i < req.count; ++i) {
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    b.index = i;
    if (xioctl(VIDIOC_QUERYBUF, &b) != 0) return false;
    m_buffers[i].start = m_device->mmap(b.length, off_t(b.m.offset));
    if (!m_buffers[i].start) return false;
    m_buffers[i].length = b.length;
    if (xioctl(VIDIOC_QBUF, &b) != 0) return false;
  }
  if (m_fourcc == kFourccMjpg) m_decoder = sdkCall<kSlotMJPGDecoderOpen>(kFourccMjpg, m_width, m_height);
  int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (xioctl(VIDIOC_STREAMON, &type) != 0) return false;
  m_running.store(true);
  m_thread = std::thread(&OXSCMOSV4L2::captureLoop, this);
  return true;
}

void OXSCMOSV4L2::stopCapture() {
  m_running.store(false);
  if (m_thread.joinable()) m_thread.join();
  int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (!m_buffers.empty()) xioctl(VIDIOC_STREAMOFF, &type);
  for (Buffer& b : m_buffers)
    if (b.start) m_device->munmap(b.start, b.length);
  if (!m_buffers.empty()) {
    v4l2_requestbuffers req{};
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    xioctl(VIDIOC_REQBUFS, &req);
  }
  m_buffers.clear();
  if (m_decoder) sdkCall<kSlotMJPGDecoderClose>(m_decoder);
  m_decoder = nullptr;
}

void OXSCMOSV4L2::captureLoop() {
  while (m_running.load()) {
    const int ready = m_device->poll(kPollMs);
    if (ready == 0) continue;
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    const int error = ready < 0 ? ENODEV : xioctl(VIDIOC_DQBUF, &b);
    if (error == EAGAIN) continue;
    if (error != 0 || b.index >= m_buffers.size()) {
      emit removed();
      return;
    }
    const size_t used = b.bytesused < m_buffers[b.index].length ? b.bytesused : m_buffers[b.index].length;
    bool busy;
    {
      std::lock_guard<std::mutex> guard(m_handoffLock);
      busy = m_pending;
    }
    if (!busy && convert(m_buffers[b.index], used)) {
      // In the bitmap the last row is the picture's top line: it repeats the
      // line below it, as the sensor's first line is not valid.
      if (m_height >= 2) {
        const size_t row = rowBytes(m_width);
        std::memcpy(&m_frame[row * size_t(m_height - 1)], &m_frame[row * size_t(m_height - 2)], row);
      }
      {
        std::lock_guard<std::mutex> guard(m_handoffLock);
        m_handoff.swap(m_frame);
        m_handoffWidth = m_width;
        m_handoffHeight = m_height;
        m_pending = true;
      }
      emit imageCome();
    }
    if (xioctl(VIDIOC_QBUF, &b) != 0) {
      emit removed();
      return;
    }
  }
}

bool OXSCMOSV4L2::takeFrame(uint8_t* out, size_t capacity, int* width, int* height) {
  std::lock_guard<std::mutex> guard(m_handoffLock);
  if (!m_pending) return false;
  m_pending = false;
  if (!out || m_handoff.size() != capacity) return false;
  std::memcpy(out, m_handoff.data(), capacity);
  *width = m_handoffWidth;
  *height = m_handoffHeight;
  return true;
}

// A short sample of an uncompressed format is dropped rather than read past.
bool OXSCMOSV4L2::convert(const Buffer& buffer, size_t used) {
  const auto* src = static_cast<const uint8_t*>(buffer.start);
  switch (m_fourcc) {
    case V4L2_PIX_FMT_YUYV:
      if (used < size_t(m_stride) * size_t(m_height)) return false;
      yuyvToBgrBottomUp(src, m_stride, m_width, m_height, m_frame.data());
      return true;
    case V4L2_PIX_FMT_NV12:
      if (used < size_t(m_stride) * size_t(m_height) * 3 / 2) return false;
      nv12ToBgrBottomUp(src, m_stride, m_width, m_height, m_frame.data());
      return true;
    case kFourccMjpg:
      return m_decoder && used > 0 && used <= size_t(INT32_MAX) &&
             sdkCall<kSlotMJPGDecoderDecode>(m_decoder, src, int(used), m_frame.data()) >= 0;
    default:
      return false;
  }
}

void OXSCMOSV4L2::setResolution(int index) {
  if (index < 0 || index >= int(m_formats.size())) return;
  stopCapture();
  m_formatIndex = index;
  if (!configure(m_formats[size_t(index)])) return;
  if (m_model) {
    int maxW = 0, maxH = 0;
    for (const QSize& s : m_resolutions) maxW = qMax(maxW, s.width()), maxH = qMax(maxH, s.height());
    const int16_t rect[4] = {int16_t(m_width * 400 / 1000), int16_t(m_height * 400 / 1000),
                             int16_t(m_width * 600 / 1000), int16_t(m_height * 600 / 1000)};
    m_model->setGeometry(m_width, m_height, maxW, maxH, rect);
    m_model->setValue(OXSCMOSXUV4L2::kItemAeBottom, rect[3]);
  }
  startCapture();
}

QVector<ScmosDeviceEntry> OXSCMOSCAMERAV4L2::enumDevices() {
  QVector<ScmosDeviceEntry> list;
  for (const VideoNodeInfo& node : videoDevices().list()) {
    ScmosDeviceEntry entry{scmosDevicePath(node), node.name};
    if (entry.name.isEmpty() || !isSupportedUsbId(entry)) continue;
    entry.name = fixedName(entry.path, entry.name);
    list.append(entry);
  }
  return list;
}

OXSCMOSV4L2* OXSCMOSCAMERAV4L2::openDevice(const QString& path) {
  const QString node = scmosNodeOf(path);
  if (node.isEmpty()) return nullptr;
  for (const VideoNodeInfo& info : videoDevices().list()) {
    if (info.node != node || scmosDevicePath(info) != path) continue;
    std::unique_ptr<VideoDevice> device = videoDevices().open(node);
    return device ? new OXSCMOSV4L2(path, std::move(device), info) : nullptr;
  }
  return nullptr;
}
