/*
 * Draws the histogram with a low and a high level line that the user can drag, and wraps it in a
 * panel with a channel list and two buttons. The widget keeps its own copies of bins and levels,
 * and m_channel selects what is drawn and which pair is dragged: 0 to 2 for one colour, 3 for all
 * three, 4 for gray. Levels set from outside only repaint; drags, and the switch to channel 3, are
 * also sent out through emitLevels, which the panel passes on.
 */
#include "hist_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "common/dpi.h"
#include "common/lang.h"
#include "slider_rows.h"

namespace {
// Indexed by pair: red, green, blue, gray. The partial alpha lets overlapping curves show through
// each other.
const QColor kCurveColours[kHistPairs] = {QColor(255, 0, 0, 100), QColor(0, 255, 0, 100), QColor(0, 0, 255, 100),
                                          QColor(192, 192, 192, 100)};
}  // namespace

OxHistWidget::OxHistWidget() : QWidget(nullptr) {
  setAutoFillBackground(true);
  // Without tracking, moves arrive only while a button is held, and the cursor could not change
  // near a line.
  setMouseTracking(true);
}

void OxHistWidget::setHistogram(const float* data) {
  // Null keeps the last picture. Otherwise data must hold as many floats as m_bins.
  if (!data) return;
  std::copy(data, data + m_bins.size(), m_bins.begin());
  normaliseHistogram(m_bins);
  update();
}

void OxHistWidget::setChannel(uint8_t code) {
  m_channel = code;
  // The combined view has one pair of lines for three colours, so the levels are merged and
  // receivers are told at once.
  if (code == 3) {
    mergeColourLevels(m_levels);
    emitLevels();
  }
  update();
}

void OxHistWidget::setLevels(const ushort* low, const ushort* high) {
  if (!low || !high) return;
  for (int i = 0; i < kHistPairs; ++i) {
    m_levels.low[i] = low[i];
    m_levels.high[i] = high[i];
  }
  update();
}

void OxHistWidget::emitLevels() {
  // Receivers get a local copy that ends with this call, so they cannot alter m_levels through it.
  LevelPairs copy = m_levels;
  emit levelChanged(copy.low, copy.high);
}

void OxHistWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int w = width(), h = height();
  const int fh = painter.fontMetrics().height();
  // Leaves one text line below the axis for the numbers.
  const int axis = h - fh;
  painter.fillRect(rect(), Qt::white);
  painter.drawLine(0, axis, w, axis);
  // A tick with its number below the axis: centred on the tick, or starting
  // at the left edge (0) or ending at the right edge (255).
  enum Place { kCentred, kLeftEdge, kRightEdge };
  const auto tick = [&](int x, int v, Place place) {
    painter.drawLine(x, axis, x, h - (2 * fh) / 3);
    const QString text = QString::number(v);
    const int tw = painter.fontMetrics().horizontalAdvance(text);
    const int left = place == kCentred ? x - tw / 2 : place == kLeftEdge ? 0 : w - tw;
    painter.drawText(QRect(left, axis, tw, fh), Qt::AlignHCenter, text);
  };
  for (int v = 50; v <= 200; v += 50) tick(int(v * w / 255.0), v, kCentred);
  tick(0, 0, kLeftEdge);
  tick(w, 255, kRightEdge);

  const auto curve = [&](int pair) {
    QPolygonF polygon;
    // Bin 1.0 reaches the top and 0 lies on the axis. The two corner points added afterwards close
    // the area along the axis.
    for (int i = 0; i < kHistBins; ++i)
      polygon << QPointF(i * w / 255.0, double((1.0f - m_bins[pair * kHistBins + i]) * float(axis)));
    polygon << QPointF(w, axis) << QPointF(0, axis);
    painter.setPen(kCurveColours[pair]);
    painter.setBrush(kCurveColours[pair]);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
  };
  if (m_channel < 3) curve(m_channel);
  if (m_channel == 3)
    for (int pair = 0; pair < 3; ++pair) curve(pair);
  if (m_channel == 4) curve(3);
  // Unknown channel codes get the axis only, without curve or lines.
  if (m_channel > 4) return;

  const int pair = levelPairOf(m_channel);
  // The low line has its number on the right and the high line on the left, so both stay inside
  // the widget even at 0 and 255.
  const auto line = [&](uint16_t level, const QColor& colour, bool textRight) {
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double x = level * w / 255.0;
    painter.drawLine(QPointF(x, 0), QPointF(x, h - fh * 0.5));
    const QString text = QString::number(level);
    const int tw = painter.fontMetrics().horizontalAdvance(text);
    const QRectF box(textRight ? x + 2 : x - tw - 2, axis * 0.5, tw, fh);
    painter.drawText(box, textRight ? Qt::AlignLeft : Qt::AlignRight, text);
  };
  line(m_levels.low[pair], QColor(255, 0, 255), true);
  line(m_levels.high[pair], QColor(0, 255, 255), false);
}

// Measured in pixels, not levels: at a width of 510, level 100 lies at 200 and is hit from 198 to
// 202.
bool OxHistWidget::near(uint16_t level, int x) const { return std::fabs(level * width() / 255.0 - x) < 3; }

void OxHistWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = int(std::lround(event->localPos().x()));
  const int pair = levelPairOf(m_channel);
  if (pair < 0 || pair >= kHistPairs) return;
  // The low line wins when both lie together; a drag to the right then works through the swap in
  // mouseMoveEvent.
  if (near(m_levels.low[pair], x)) {
    m_dragLow = true;
    m_dragHigh = false;
  } else if (near(m_levels.high[pair], x)) {
    m_dragHigh = true;
    m_dragLow = false;
  }
}

void OxHistWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_dragLow = m_dragHigh = false;
}

void OxHistWidget::mouseMoveEvent(QMouseEvent* event) {
  const int w = width();
  const int x = int(std::lround(event->localPos().x()));
  const int pair = levelPairOf(m_channel);
  // Keeps x * 255 / w within 0 to 255 and rules out a division by zero. Outside the widget the
  // line stays where it was.
  if (x < 0 || x > w || w <= 0 || pair < 0 || pair >= kHistPairs) return;
  const bool nearLine = near(m_levels.low[pair], x) || near(m_levels.high[pair], x);
  setCursor(nearLine ? Qt::SizeHorCursor : Qt::ArrowCursor);
  for (bool lowPass : {true, false}) {
    if (!(lowPass ? m_dragLow : m_dragHigh)) continue;
    (lowPass ? m_levels.low[pair] : m_levels.high[pair]) = uint16_t(x * 255 / w);
    // Keeps low at or below high. Low dragged to 120 past a high of 100 gives 100 and 120, and
    // swapping the flags keeps the mouse on the moving line. The high pass then runs in the same
    // event and writes 120 again.
    if (m_levels.low[pair] > m_levels.high[pair]) {
      std::swap(m_levels.low[pair], m_levels.high[pair]);
      std::swap(m_dragLow, m_dragHigh);
    }
    // In the combined view the three colours must keep equal levels.
    if (m_channel == 3)
      for (int i = 0; i < 3; ++i) {
        m_levels.low[i] = m_levels.low[pair];
        m_levels.high[i] = m_levels.high[pair];
      }
    update();
    emitLevels();
  }
  QWidget::mouseMoveEvent(event);
}

OxHistPanel::OxHistPanel(QWidget* host) : OxPanel(nullptr), m_host(host) { initPanel(); }

void OxHistPanel::initHeader() { makeHeader(":/images/histogram.svg", "ids_histogram", m_host); }

// The order of entries must match the channel codes, since index 3 stands for channel 3.
void OxHistPanel::fillColourChannels() {
  for (const char* key : {"ids_red", "ids_green", "ids_blue", "ids_rgb"}) m_combo->addItem(langText(key));
  m_combo->setCurrentIndex(3);
  m_widget->setChannel(3);
}

void OxHistPanel::initBody() {
  m_widget = new OxHistWidget;
  m_widget->setFixedHeight(dpiScaled(120));
  connect(m_widget, &OxHistWidget::levelChanged, this, &OxHistPanel::levelChanged);
  m_combo = new QComboBox;
  // Filled before the connection below, so building the panel sends no index change.
  fillColourChannels();
  connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxHistPanel::currentIndexChanged);
  m_defaults = new QPushButton(labelText("ids_defaults"));
  m_auto = new QPushButton(labelText("ids_auto"));
  connect(m_defaults, &QPushButton::clicked, this, &OxHistPanel::clickedHisDft);
  connect(m_auto, &QPushButton::clicked, this, &OxHistPanel::clickedHisAuto);
  auto* grid = new QGridLayout;
  grid->addWidget(m_widget, 0, 0, 7, 8);
  grid->addWidget(m_combo, 7, 0, 1, 2);
  grid->addWidget(m_defaults, 7, 2, 1, 3);
  grid->addWidget(m_auto, 7, 5, 1, 3);
  makeBody(grid);
}

void OxHistPanel::setMonochrome(int mono) {
  // The list is connected by now, so clearing and refilling it emits currentIndexChanged, with -1
  // first. In gray mode the index is 0 while the channel is 4.
  m_combo->clear();
  if (mono == 1) {
    m_combo->addItem(langText("ids_gray"));
    m_widget->setChannel(4);
  } else if (mono == 0) {
    fillColourChannels();
  }
}
