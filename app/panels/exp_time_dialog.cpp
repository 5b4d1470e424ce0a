/*
 * Splits a time into spin boxes for hours, minutes, seconds and milliseconds, joins them again on
 * OK, and runs a countdown that closes itself. The edit dialog works in microseconds inside and
 * converts to or from the caller's unit at its edges. Its constructor creates the fields, then
 * fillFields sets them and picks m_leading, and buildFields lays out those the maximum needs.
 * onOkReleased accepts the sum only within the limits. The countdown dialog needs startCountdown
 * to set its number and start the timer.
 */
#include "exp_time_dialog.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "imagepro/exposure_values.h"

namespace {
// QSpinBox and QDoubleSpinBox share no setRange in their base class, hence the template.
template <typename Field>
Field* makeField(double maximum) {
  auto* field = new Field;
  field->setRange(0, maximum);
  field->setFixedWidth(100);
  return field;
}

Qt::WindowFlags dialogFlags(QWidget* dialog) {
  return dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint;
}
}  // namespace

OxExpTimeEditDialog::OxExpTimeEditDialog(int64_t value, int64_t minimum, int64_t maximum, bool inMilliseconds,
                                         QWidget* parent)
    : QDialog(parent), m_value(value), m_minimum(minimum), m_maximum(maximum), m_inMs(inMilliseconds) {
  setWindowTitle(langText("ids_expti"));
  setWindowFlags(dialogFlags(this) | Qt::WindowStaysOnTopHint);
  // Formatted once, so the range line and the out-of-range message show the same text.
  m_minText = formatTime(minimum);
  m_maxText = formatTime(maximum);
  auto* range = new QHBoxLayout;
  range->addWidget(new QLabel(langText("ids_range") + ":"));
  range->addStretch(1);
  range->addWidget(new QLabel(rangeText()));
  // These ranges bound each field only; 24 h 59 min can be entered, and onOkReleased checks the
  // sum against the real limits.
  m_hours = makeField<QSpinBox>(24);
  m_minutes = makeField<QSpinBox>(59);
  m_seconds = makeField<QSpinBox>(59);
  m_milliseconds = makeField<QDoubleSpinBox>(1000.0);
  // Two decimals make 0.01 ms, or 10 µs, the finest amount this field can hold.
  m_milliseconds->setDecimals(2);
  m_milliseconds->setSingleStep(0.01);
  // Needs all four fields to exist, and sets m_leading, which the focus call at the end uses.
  fillFields();

  auto* fieldsRow = new QHBoxLayout;
  fieldsRow->addStretch(1);
  fieldsRow->addLayout(buildFields());
  auto* box = new QGroupBox;
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setSpacing(20);
  boxLayout->addLayout(range);
  boxLayout->addLayout(fieldsRow);

  auto* cancel = new QPushButton(langText("ids_cancel"));
  // Cancel comes first in the row, and Enter would pick the first auto-default button; without
  // this it would cancel instead of confirming.
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton(langText("ids_ok"));
  connect(cancel, &QPushButton::released, this, &QDialog::reject);
  connect(ok, &QPushButton::released, this, &OxExpTimeEditDialog::onOkReleased);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  // The size hint is complete only once the layout holds everything, so this has to stay behind
  // the layout code.
  setFixedSize(sizeHint());
  m_leading->setFocus();
}

// Negative values become 0 before the cast, as -1 would turn into a huge unsigned number. With
// m_inMs, 5 gives 5000.
uint64_t OxExpTimeEditDialog::toMicroseconds(int64_t value) const {
  const int64_t v = value < 0 ? 0 : value;
  return m_inMs ? uint64_t(v) * 1000 : uint64_t(v);
}

QString OxExpTimeEditDialog::formatTime(int64_t value) const { return limitTimeText(toMicroseconds(value)); }

// The leading unit and those below it take the value; its field is selected
// and has the focus. A number typed there first is the new time in that
// unit: the smaller units of the old value are cleared, so typing 10 over
// 1.3 s gives 10 s, not 10.3 s. Steps by arrow keep them.
void OxExpTimeEditDialog::fillFields() {
  const TimeParts p = splitMicroseconds(toMicroseconds(m_value));
  QAbstractSpinBox* leading = m_milliseconds;
  if (p.hours || p.minutes || p.seconds) {
    if (p.hours) m_hours->setValue(int(p.hours));
    if (p.hours || p.minutes) m_minutes->setValue(int(p.minutes));
    m_seconds->setValue(int(p.seconds));
    m_milliseconds->setValue(p.milliseconds);
    leading = p.hours     ? static_cast<QAbstractSpinBox*>(m_hours)
              : p.minutes ? static_cast<QAbstractSpinBox*>(m_minutes)
                          : static_cast<QAbstractSpinBox*>(m_seconds);
  } else {
    // Below one second the fraction goes into the same field: 1 ms and 500 µs show as 1.5.
    m_milliseconds->setValue(p.milliseconds + p.microseconds / 1000.0);
  }
  leading->selectAll();
  m_leading = leading;
  auto* edit = leading->findChild<QLineEdit*>();
  // Milliseconds have no smaller unit to clear, so no connection is made.
  if (!edit || leading == m_milliseconds) return;
  // textEdited fires for typing but not for setValue or the arrows. m_typed lets the clearing
  // happen once, so smaller units entered afterwards survive later edits of the leading field.
  connect(edit, &QLineEdit::textEdited, this, [this, leading] {
    if (m_typed) return;
    m_typed = true;
    // Must run from the largest unit to the smallest: below turns true after the leading field.
    // With minutes leading, hours stay and seconds and milliseconds go to 0.
    QAbstractSpinBox* const fields[] = {m_hours, m_minutes, m_seconds, m_milliseconds};
    bool below = false;
    for (QAbstractSpinBox* f : fields) {
      if (below) {
        if (auto* i = qobject_cast<QSpinBox*>(f)) i->setValue(0);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(f)) d->setValue(0);
      }
      below = below || f == leading;
    }
  });
}

// Only the units the maximum reaches are shown.
QGridLayout* OxExpTimeEditDialog::buildFields() {
  const TimeParts top = splitMicroseconds(toMicroseconds(m_maximum));
  auto* grid = new QGridLayout;
  grid->setSpacing(5);
  struct Unit {
    QWidget* field;
    const char* label;
  };
  const Unit units[] = {{m_hours, "(h)"}, {m_minutes, "(min)"}, {m_seconds, "(s)"}, {m_milliseconds, "(ms)"}};
  // A maximum of 15 s gives 2, so seconds and milliseconds are shown even if the value itself is
  // under a second.
  const int first = top.hours ? 0 : top.minutes ? 1 : top.seconds ? 2 : 3;
  for (int i = 0; i < 4; ++i) {
    if (i < first) {
      // onOkReleased still adds a hidden field; it holds 0 as long as the value is not above the
      // maximum.
      units[i].field->hide();
      continue;
    }
    const int n = i - first;
    auto* label = new QLabel(units[i].label);
    if (first == 0 || first == 3) {  // one row per unit
      grid->addWidget(units[i].field, n, 0);
      grid->addWidget(label, n, 1);
    } else {  // one column per unit, labels below
      grid->addWidget(units[i].field, 0, n);
      grid->addWidget(label, 1, n);
    }
  }
  return grid;
}

void OxExpTimeEditDialog::onOkReleased() {
  const uint64_t total =
      partsToMicroseconds(m_hours->value(), m_minutes->value(), m_seconds->value(), m_milliseconds->value());
  // The division drops the rest: 1500 µs become 1 in milliseconds. m_value is overwritten before
  // the check, so value() counts only after the dialog was accepted.
  m_value = int64_t(m_inMs ? total / 1000 : total);
  if (m_value >= m_minimum && m_value <= m_maximum) {
    accept();
    return;
  }
  // The language text fills only its own "%s" places; any other conversion
  // in it is not handed to a printf.
  OxMessageBox box(this, formatLangText(langText("ids_exptimeoutofrange"), {m_minText, m_maxText}), kMsgOk, kMsgOk);
  box.execBox();
}

OxTimerDialog::OxTimerDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(langText("IDD_WAIT.t"));
  setWindowFlags(dialogFlags(this));
  m_countdown = new QLabel;
  m_countdown->setFixedSize(dpiScaled(120), dpiScaled(40));
  m_countdown->setAlignment(Qt::AlignCenter);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel(langText("IDD_WAIT.p") + ":"));
  layout->addWidget(m_countdown);
  setFixedSize(sizeHint());
  m_timer = new QTimer(this);
  connect(m_timer, &QTimer::timeout, this, &OxTimerDialog::onTimeout);
}

// A start of 3 shows 3, 2, 1 and closes at 0 after about three seconds; 0 or less closes at the
// first tick. Calling it again restarts the count.
void OxTimerDialog::startCountdown(const int& seconds) {
  m_remaining = seconds;
  m_countdown->setText(QString::number(seconds));
  m_timer->start(1000);
}

void OxTimerDialog::onTimeout() {
  --m_remaining;
  m_countdown->setText(QString::number(m_remaining));
  if (m_remaining <= 0) {
    // The timer repeats and accept() only hides the dialog, so without the stop it would go on
    // ticking.
    m_timer->stop();
    accept();
  }
}
