/*
 * Answers the Video4Linux and UVC requests of a capture device from memory, so that camera code
 * can run without hardware. The provider keeps the list of nodes and opens devices on them; add()
 * also returns the node, so its state can be set and read from outside. One lock, owned by the
 * provider, guards the list and the device calls that touch a node. A frame can be taken only
 * after buffers are requested and queued and the stream is on. Control requests try the register
 * window first and then the plain controls, while extension unit requests have their own path.
 */
#include "sim_video_device.h"

#include <errno.h>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <QBuffer>
#include <QThread>
#include <cstring>

namespace {

// The distance between the offsets given out for two buffers. Buffer 2 gets 0x2000000, and mmap()
// divides by the step to find the buffer again.
constexpr off_t kOffsetStep = 0x1000000;
constexpr uint8_t kItemUnit = 3;
constexpr uint8_t kRegisterUnit = 4;

// Integer weights in 256ths, with 128 added for rounding. White (255, 255, 255) gives (56100 +
// 128) >> 8 = 219, plus 16 is 235; black gives 16.
uint8_t studioY(int r, int g, int b) { return uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16); }
// The three weights add up to zero, here and for V, so any grey gives the neutral value 128.
uint8_t studioU(int r, int g, int b) { return uint8_t(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128); }
uint8_t studioV(int r, int g, int b) { return uint8_t(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128); }

// Draws the test picture and packs it in the node's format. YUYV and NV12 have a fixed length,
// while any other format code gives a JPEG whose length depends on the picture.
QByteArray encode(uint32_t fourcc, const QSize& size) {
  const QImage rgb = simPicture(size);
  const int w = size.width(), h = size.height();
  QByteArray out;
  if (fourcc == V4L2_PIX_FMT_YUYV) {
    out.resize(2 * w * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; x += 2) {
        // Two pixels share four bytes, with both colour values taken from the left one. Pixel x +
        // 1 is read as well, so the width must be even.
        const QRgb a = rgb.pixel(x, y), b = rgb.pixel(x + 1, y);
        uchar* p = reinterpret_cast<uchar*>(out.data()) + 2 * (y * w + x);
        p[0] = studioY(qRed(a), qGreen(a), qBlue(a));
        p[1] = studioU(qRed(a), qGreen(a), qBlue(a));
        p[2] = studioY(qRed(b), qGreen(b), qBlue(b));
        p[3] = studioV(qRed(a), qGreen(a), qBlue(a));
      }
  } else if (fourcc == V4L2_PIX_FMT_NV12) {
    // A full brightness plane is followed by a colour plane of half its height: 640 x 480 takes
    // 307200 + 153600 = 460800 bytes.
    out.resize(w * h * 3 / 2);
    auto* p = reinterpret_cast<uchar*>(out.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb c = rgb.pixel(x, y);
        p[y * w + x] = studioY(qRed(c), qGreen(c), qBlue(c));
        if (x % 2 == 0 && y % 2 == 0) {
          // One U and V pair serves a 2 x 2 block and is taken from its top left pixel. At width
          // 640 and height 480, pixel (2, 2) writes to 307200 + 640 + 2 = 307842.
          uchar* uv = p + w * h + (y / 2) * w + x;
          uv[0] = studioU(qRed(c), qGreen(c), qBlue(c));
          uv[1] = studioV(qRed(c), qGreen(c), qBlue(c));
        }
      }
  } else {
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    rgb.save(&buffer, "JPG", 95);
  }
  return out;
}

// One open handle on a node. Buffers, queue and stream state live in the node, so handles on the
// same node share them; only the encoded frame is kept per handle.
class SimVideoDevice : public VideoDevice {
 public:
  SimVideoDevice(std::shared_ptr<SimVideoNode> node, std::mutex* lock) : m_node(std::move(node)), m_lock(lock) {}

  int ioctl(unsigned long request, void* arg, int* error) override {
    std::unique_lock<std::mutex> guard(*m_lock);
    // answer() gives 0 or a positive errno value, which becomes the -1 and error pair of a system
    // call. An unplugged node fails every request with ENODEV. On success the caller's error is
    // left untouched.
    const int e = m_node->unplugged ? ENODEV : answer(request, arg);
    if (e && error) *error = e;
    return e ? -1 : 0;
  }
  void* mmap(size_t length, off_t offset) override {
    std::unique_lock<std::mutex> guard(*m_lock);
    const int index = int(offset / kOffsetStep);
    // The pointer returned below leads into the node's own buffer and is valid until the next
    // VIDIOC_REQBUFS, which discards the buffers.
    if (index < 0 || index >= m_node->buffers.size() || size_t(m_node->buffers[index].size()) < length) return nullptr;
    return m_node->buffers[index].data();
  }
  // Nothing to release, since the node owns the memory.
  void munmap(void*, size_t) override {}
  int poll(int timeoutMs) override {
    {
      std::unique_lock<std::mutex> guard(*m_lock);
      if (m_node->unplugged) return -1;
      if (m_node->streaming && !m_node->queued.isEmpty()) {
        // The lock is dropped before the sleep, so that other threads can go on using the nodes.
        // The 2 ms keep a reading loop from spinning at full speed.
        guard.unlock();
        QThread::msleep(2);
        return 1;
      }
    }
    // Waits 5 ms at most, however long the timeout, and then reports that nothing is ready. The
    // caller has to poll again, and so notices an unplugged node soon.
    QThread::msleep(uint(qMin(timeoutMs, 5)));
    return 0;
  }

 private:
  // Runs with the lock already held by ioctl(), so nothing called from here may take it again.
  int answer(unsigned long request, void* arg) {
    SimVideoNode& n = *m_node;
    switch (request) {
      case VIDIOC_QUERYCAP: {
        auto* cap = static_cast<v4l2_capability*>(arg);
        std::memset(cap, 0, sizeof *cap);
        qstrncpy(reinterpret_cast<char*>(cap->card), n.info.name.toUtf8().constData(), sizeof cap->card);
        cap->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
        cap->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        return 0;
      }
      case VIDIOC_ENUM_FMT: {
        auto* f = static_cast<v4l2_fmtdesc*>(arg);
        // A node has a single format; the error at index 1 ends the caller's enumeration.
        if (f->index != 0) return EINVAL;
        f->pixelformat = n.fourcc;
        return 0;
      }
      case VIDIOC_ENUM_FRAMESIZES: {
        auto* s = static_cast<v4l2_frmsizeenum*>(arg);
        if (s->pixel_format != n.fourcc || s->index >= uint32_t(n.sizes.size())) return EINVAL;
        s->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        s->discrete.width = uint32_t(n.sizes[int(s->index)].width());
        s->discrete.height = uint32_t(n.sizes[int(s->index)].height());
        return 0;
      }
      case VIDIOC_S_FMT: {
        auto* f = static_cast<v4l2_format*>(arg);
        // The size must not change under a running stream, whose buffers were made for the old
        // one.
        if (n.streaming) return EBUSY;
        const QSize want(int(f->fmt.pix.width), int(f->fmt.pix.height));
        // A size not in the list is replaced by the first one and no error is given. The caller
        // has to read the granted size back from the structure.
        n.size = n.sizes.contains(want) ? want : n.sizes.value(0);
        f->fmt.pix.width = uint32_t(n.size.width());
        f->fmt.pix.height = uint32_t(n.size.height());
        f->fmt.pix.pixelformat = n.fourcc;
        // At 640 pixels a row takes 1280 bytes in YUYV and 640 in NV12. Compressed frames have no
        // row length, hence 0.
        f->fmt.pix.bytesperline = n.fourcc == V4L2_PIX_FMT_YUYV   ? 2 * f->fmt.pix.width
                                  : n.fourcc == V4L2_PIX_FMT_NV12 ? f->fmt.pix.width
                                                                  : 0;
        return 0;
      }
      case VIDIOC_REQBUFS: {
        auto* r = static_cast<v4l2_requestbuffers*>(arg);
        // Every request drops the old buffers and the queue, so pointers mapped earlier are no
        // longer valid. A count of 0 just frees them.
        n.buffers.clear();
        n.queued.clear();
        r->count = qMin(r->count, 4u);
        // Sized from the current format, so the format has to be set first. At 640 x 480 a buffer
        // has 921600 + 4096 = 925696 bytes, more than the 614400 of a YUYV frame.
        for (uint32_t i = 0; i < r->count; ++i)
          n.buffers.append(QByteArray(n.size.width() * n.size.height() * 3 + 4096, '\0'));
        return 0;
      }
      case VIDIOC_QUERYBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        if (b->index >= uint32_t(n.buffers.size())) return EINVAL;
        b->length = uint32_t(n.buffers[int(b->index)].size());
        b->m.offset = uint32_t(b->index * kOffsetStep);
        return 0;
      }
      case VIDIOC_QBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        if (b->index >= uint32_t(n.buffers.size())) return EINVAL;
        n.queued.append(int(b->index));
        return 0;
      }
      case VIDIOC_DQBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        // Never blocks: with the stream off or no buffer queued the caller is told to try again.
        if (!n.streaming || n.queued.isEmpty()) return EAGAIN;
        b->index = uint32_t(n.queued.takeFirst());
        // The picture is encoded once and reused until the size changes. The new size is stored in
        // the same expression that passes it on.
        if (m_frame.isEmpty() || m_frameSize != n.size) m_frame = encode(n.fourcc, m_frameSize = n.size);
        QByteArray& buffer = n.buffers[int(b->index)];
        // A frame longer than the buffer is cut to fit, and bytesused reports the length really
        // copied.
        std::memcpy(buffer.data(), m_frame.constData(), size_t(qMin(m_frame.size(), buffer.size())));
        b->bytesused = uint32_t(qMin(m_frame.size(), buffer.size()));
        ++n.framesServed;
        return 0;
      }
      case VIDIOC_STREAMON:
        n.streaming = true;
        return 0;
      case VIDIOC_STREAMOFF:
        n.streaming = false;
        // Stopping takes all buffers out of the queue but keeps their memory. They must be queued
        // again before the next start brings frames.
        n.queued.clear();
        return 0;
      case VIDIOC_QUERYCTRL: {
        auto* q = static_cast<v4l2_queryctrl*>(arg);
        // Checked before the lookup, because indexing a Qt map with an unknown key would add an
        // entry and make the control exist.
        if (!n.controls.contains(q->id)) return EINVAL;
        const SimControl& c = n.controls[q->id];
        q->minimum = c.minimum, q->maximum = c.maximum, q->default_value = c.def, q->flags = 0;
        return 0;
      }
      case VIDIOC_G_CTRL: {
        auto* c = static_cast<v4l2_control*>(arg);
        // 0 or an errno value means that the window has answered; -1 passes the request on to the
        // plain controls. The same control can therefore act as a register port on one node and as
        // an ordinary setting on another.
        int answer = windowGet(c->id, &c->value);
        if (answer >= 0) return answer;
        if (!n.controls.contains(c->id)) return EINVAL;
        c->value = n.controls[c->id].value;
        return 0;
      }
      case VIDIOC_S_CTRL: {
        auto* c = static_cast<v4l2_control*>(arg);
        int answer = windowSet(c->id, c->value);
        if (answer >= 0) return answer;
        if (!n.controls.contains(c->id)) return EINVAL;
        n.controls[c->id].value = c->value;
        return 0;
      }
      case UVCIOC_CTRL_QUERY:
        return extensionUnit(*static_cast<uvc_xu_control_query*>(arg));
      case UVCIOC_CTRL_MAP: {
        const auto* m = static_cast<uvc_xu_control_mapping*>(arg);
        const bool camera = m->entity[14] == 0 && m->entity[15] == 1;
        const bool processing = m->entity[14] == 1 && m->entity[15] == 1;
        if (!camera && !processing) return ENOENT;
        if (n.mapped.contains(m->id)) return EEXIST;
        // Packs the unit into the high byte, 1 for camera and 2 for processing, and the selector
        // into the low one: selector 5 of the processing unit becomes 0x205. The window functions
        // compare against this form.
        n.mapped[m->id] = (camera ? 1 : 2) << 8 | m->selector;
        return 0;
      }
      default:
        return ENOTTY;
    }
  }

  // The firmware's register window; -1 when the control is not part of it.
  int windowSet(uint32_t id, int value) {
    SimVideoNode& n = *m_node;
    // A control that was never mapped gives 0, which matches no packed unit and selector.
    const int uvc = n.mapped.value(id, 0);
    // Access takes two steps: one control selects a register, another carries its value. Type 4
    // uses gamma and hue for this, types 5 and 6 a mapped roll control and zoom.
    if (n.windowType == 4 && id == V4L2_CID_GAMMA) return n.windowSelected = value, 0;
    if (n.windowType == 4 && id == V4L2_CID_HUE) return windowWrite(value);
    if ((n.windowType == 5 || n.windowType == 6) && uvc == (1 << 8 | UVC_CT_ROLL_ABSOLUTE_CONTROL))
      return n.windowSelected = value, 0;
    if ((n.windowType == 5 || n.windowType == 6) && id == V4L2_CID_ZOOM_ABSOLUTE) return windowWrite(value);
    return -1;
  }
  int windowWrite(int value) {
    SimVideoNode& n = *m_node;
    n.window[n.windowSelected] = value;
    // The log keeps the order of accesses: writing 7 to register 16 adds "w16=7", and reading it
    // adds "r16".
    n.windowLog << QString("w%1=%2").arg(n.windowSelected).arg(value);
    return 0;
  }
  int windowGet(uint32_t id, int* value) {
    SimVideoNode& n = *m_node;
    const int uvc = n.mapped.value(id, 0);
    const bool cc = n.windowType == 5 || n.windowType == 6;
    if ((n.windowType == 4 && id == V4L2_CID_HUE) || (cc && id == V4L2_CID_ZOOM_ABSOLUTE)) {
      n.windowLog << QString("r%1").arg(n.windowSelected);
      // A register that was never set fails with EIO; the attempt is in the log all the same.
      if (!n.window.contains(n.windowSelected)) return EIO;
      *value = n.window[n.windowSelected];
      return 0;
    }
    // For types 5 and 6 three more controls describe the selected register: hue gives its minimum,
    // the digital multiplier its maximum and the white balance component its default. Without a
    // range for that register they are treated as plain controls.
    if (!cc || !n.windowRanges.contains(n.windowSelected)) return -1;
    const SimControl& r = n.windowRanges[n.windowSelected];
    if (id == V4L2_CID_HUE) return n.windowLog << QString("range%1").arg(n.windowSelected), *value = r.minimum, 0;
    if (uvc == (2 << 8 | UVC_PU_DIGITAL_MULTIPLIER_CONTROL)) return *value = r.maximum, 0;
    if (uvc == (2 << 8 | UVC_PU_WHITE_BALANCE_COMPONENT_CONTROL)) return *value = r.def, 0;
    return -1;
  }

  // The unit answers as uvcvideo does: a request's size must be the
  // control's length.
  int extensionUnit(uvc_xu_control_query& q) {
    SimVideoNode& n = *m_node;
    QByteArray* item = nullptr;
    QByteArray scratch;
    uint16_t length = 0;
    if (q.unit == kItemUnit) {
      if (!n.items.contains(q.selector)) return ENOENT;
      item = &n.items[q.selector];
      // A length set in reportedLength replaces the item's real size, so a node can announce
      // another length than the one it was created with.
      length = n.reportedLength.value(q.selector, uint16_t(item->size()));
    } else if (q.unit == kRegisterUnit && q.selector >= 2 && q.selector <= 5) {
      length = q.selector == 3 ? 1 : 2;
    } else {
      return ENOENT;
    }
    // Answered before the size check below, because this reply is two bytes whatever the control's
    // length is. The low byte comes first: 300 is sent as 0x2C, 0x01.
    if (q.query == UVC_GET_LEN) {
      if (q.size != 2) return EINVAL;
      q.data[0] = uint8_t(length), q.data[1] = uint8_t(length >> 8);
      return 0;
    }
    if (q.size != length) return EINVAL;
    if (q.unit == kItemUnit) {
      // Brings the item to the announced length first, so that neither copy runs past its end.
      item->resize(length);
      if (q.query == UVC_GET_CUR)
        std::memcpy(q.data, item->constData(), length);
      else if (q.query == UVC_SET_CUR)
        std::memcpy(item->data(), q.data, length);
      else
        return EINVAL;
      return 0;
    }
    // Low byte first, and the second byte is touched only for two-byte controls. On a read the
    // value is computed too but not used.
    const int value = q.data[0] | (length > 1 ? q.data[1] << 8 : 0);
    const bool set = q.query == UVC_SET_CUR;
    // Selectors 2 and 4 hold the address for 8-bit and 16-bit registers, and 3 and 5 move the data
    // at that address. An address therefore has to be set before its data, and it stays in place
    // for later accesses.
    switch (q.selector) {
      case 2:
        if (set)
          n.selected8 = value;
        else
          q.data[0] = uint8_t(n.selected8), q.data[1] = uint8_t(n.selected8 >> 8);
        break;
      case 4:
        if (set)
          n.selected16 = value;
        else
          q.data[0] = uint8_t(n.selected16), q.data[1] = uint8_t(n.selected16 >> 8);
        break;
      case 3:
        if (set)
          n.registers8[n.selected8] = uint8_t(value);
        else
          q.data[0] = n.registers8.value(n.selected8);
        break;
      case 5: {
        if (set) {
          n.registers16[n.selected16] = uint16_t(value);
        } else {
          const uint16_t v = n.registers16.value(n.selected16);
          q.data[0] = uint8_t(v), q.data[1] = uint8_t(v >> 8);
        }
        break;
      }
    }
    return 0;
  }

  // Shared ownership keeps the node alive for an open device after unplug() has taken it off the
  // list.
  std::shared_ptr<SimVideoNode> m_node;
  // Borrowed from the provider, which must outlive every device it has opened.
  std::mutex* m_lock;
  QByteArray m_frame;
  QSize m_frameSize;
};

}  // namespace

QImage simPicture(const QSize& size) {
  // clang-format off
  static const QRgb kBars[8] = {qRgb(235, 235, 235), qRgb(235, 235, 16), qRgb(16, 235, 235),
                                qRgb(16, 235, 16),   qRgb(235, 16, 235), qRgb(235, 16, 16),
                                qRgb(16, 16, 235),   qRgb(16, 16, 16)};
  // clang-format on
  QImage image(size, QImage::Format_RGB888);
  // Eight vertical bars of equal width: at 640 pixels, x = 79 is still bar 0, x = 80 is bar 1 and
  // x = 639 is bar 7. As x is below the width, the index never reaches 8.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, kBars[x * 8 / size.width()]);
  return image;
}

std::shared_ptr<SimVideoNode> SimVideoProvider::add(const QString& name, uint16_t vendor, uint16_t product,
                                                    uint32_t fourcc, QVector<QSize> sizes) {
  auto node = std::make_shared<SimVideoNode>();
  // Numbers go up in twos: the first two nodes are /dev/video0 and /dev/video2.
  node->info.node = QString("/dev/video%1").arg(m_nodes.size() * 2);
  node->info.name = name;
  node->info.vendor = vendor;
  node->info.product = product;
  node->info.extensionUnits = {kItemUnit, kRegisterUnit};
  node->fourcc = fourcc;
  node->sizes = std::move(sizes);
  node->size = node->sizes.value(0);
  // The extension unit's item controls with their lengths.
  node->items = {{6, QByteArray(1, '\0')}, {7, QByteArray(2, '\0')},  {8, QByteArray(8, '\0')},
                 {9, QByteArray(1, '\0')}, {10, QByteArray(6, '\0')}, {13, QByteArray(4, '\0')}};
  std::lock_guard<std::mutex> guard(m_lock);
  m_nodes.append(node);
  return node;
}

void SimVideoProvider::unplug(const std::shared_ptr<SimVideoNode>& node) {
  std::lock_guard<std::mutex> guard(m_lock);
  // The flag reaches devices that are already open, whose requests now fail; the removal hides the
  // node from list() and open().
  node->unplugged = true;
  m_nodes.removeAll(node);
}

QVector<VideoNodeInfo> SimVideoProvider::list() {
  std::lock_guard<std::mutex> guard(m_lock);
  QVector<VideoNodeInfo> infos;
  for (const auto& node : m_nodes) infos.append(node->info);
  return infos;
}

std::unique_ptr<VideoDevice> SimVideoProvider::open(const QString& path) {
  std::lock_guard<std::mutex> guard(m_lock);
  // An unknown or unplugged path gives a null pointer. Opening one path twice gives two devices on
  // the same node.
  for (const auto& node : m_nodes)
    if (node->info.node == path) return std::make_unique<SimVideoDevice>(node, &m_lock);
  return nullptr;
}
