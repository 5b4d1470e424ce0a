/*
 * Builds the white-balance panels and links their controls to the signals of OxWBPanel. Sliders
 * report through addBalanceRow(), which ties a row to one signal, while the setters write camera
 * state into the same widgets. The two gain panels share their rows and mode buttons through
 * OxGainWBPanel, whose constructor makes the buttons and leaves it to the derived initBody() to
 * place them. Modes travel as 0 manual, 1 automatic and 2 region, which differs from the order of
 * the Mode enum, so the code converts between the two.
 */
#include "wb_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "common/lang.h"

// The signal is passed as a pointer to member, so one function serves temperature, tint and the
// three gains. Callers advance the row number by two from one slider row to the next.
SliderRow OxWBPanel::addBalanceRow(QGridLayout* grid, int row, const char* titleKey, int minimum, int maximum,
                                   int value, void (OxWBPanel::*signal)(int)) {
  SliderRow r =
      addReportingRow(grid, row, titleKey, minimum, maximum, value, [this, signal](int v) { emit(this->*signal)(v); });
  connect(r.slider, &QSlider::sliderPressed, this, &OxWBPanel::sliderPressed);
  connect(r.slider, &QSlider::sliderReleased, this, &OxWBPanel::sliderReleased);
  return r;
}

// m_host is set before initPanel() runs, because initHeader() hands it to the header.
OxTWBPanel::OxTWBPanel(QWidget* host) : OxWBPanel(nullptr), m_host(host) { initPanel(); }

void OxTWBPanel::initHeader() { makeHeader(":/images/wb.svg", "ids_whitebalance", m_host); }

void OxTWBPanel::initBody() {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  m_temperature = addBalanceRow(grid, 1, "IDD_CAMERAWB.tem", 2000, 15000, 6503, &OxWBPanel::valueWBTempChanged);
  m_tint = addBalanceRow(grid, 3, "IDD_CAMERAWB.tint", 200, 2500, 1000, &OxWBPanel::valueWBTintChanged);
  m_balance = new QPushButton(labelText("ids_whitebalance"));
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_balance, &QPushButton::clicked, this, &OxWBPanel::clickedWB);
  connect(m_defaults, &QPushButton::clicked, this, &OxWBPanel::clickedWBDft);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_balance);
  buttons->addWidget(m_defaults);
  m_note = new QLabel(langText("IDD_CAMERAWB.com"));
  // Lets a long translation break into lines instead of widening the panel.
  m_note->setWordWrap(true);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(buttons);
  column->addWidget(m_note);
  makeBody(column);
}

void OxTWBPanel::setTemperatureEnabled(bool on) { m_temperature.slider->setEnabled(on); }
void OxTWBPanel::setTintEnabled(bool on) { m_tint.slider->setEnabled(on); }

void OxTWBPanel::setButtonsEnabled(bool on) {
  m_defaults->setEnabled(on);
  m_balance->setEnabled(on);
}

void OxTWBPanel::setTemperature(int value, int minimum, int maximum) {
  setSliderValue(m_temperature.slider, value, minimum, maximum);
}

void OxTWBPanel::setTint(int value, int minimum, int maximum) {
  setSliderValue(m_tint.slider, value, minimum, maximum);
}

int OxTWBPanel::temperature() const { return m_temperature.slider->value(); }
int OxTWBPanel::tint() const { return m_tint.slider->value(); }
QString OxTWBPanel::temperatureText() const { return m_temperature.value->text(); }
QString OxTWBPanel::tintText() const { return m_tint.value->text(); }

OxAWBPanel::OxAWBPanel(QWidget* host) : OxWBPanel(nullptr), m_host(host) { initPanel(); }

void OxAWBPanel::initHeader() { makeHeader(":/images/wb.svg", "ids_whitebalance", m_host); }

void OxAWBPanel::initBody() {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  m_auto = new QCheckBox(labelText("ids_auto"));
  // Stays off until setAutoEnabled() is called.
  m_auto->setEnabled(false);
  grid->addWidget(m_auto, 0, 0, 1, 8, Qt::AlignLeft);
  m_temperature = addBalanceRow(grid, 1, "IDD_CAMERAWB.tem", 2000, 15000, 6503, &OxWBPanel::valueWBTempChanged);
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_defaults, &QPushButton::clicked, this, &OxWBPanel::clickedWBDft);
  // Qt reports a checked box as 2, which in stateAutoWBChanged means the region mode, so any
  // nonzero state is sent as 1.
  connect(m_auto, &QCheckBox::stateChanged, this, [this](int state) { emit stateAutoWBChanged(state != 0 ? 1 : 0); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_defaults);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(buttons);
  makeBody(column);
}

void OxAWBPanel::setTemperatureEnabled(bool on) { m_temperature.slider->setEnabled(on); }
void OxAWBPanel::setAutoEnabled(bool on) { m_auto->setEnabled(on); }
void OxAWBPanel::setButtonsEnabled(bool on) { m_defaults->setEnabled(on); }

// The box tells the camera first; the temperature follows its state.
void OxAWBPanel::setAutoWB(int value) {
  // Any nonzero value checks the box, so 2 acts like 1 here. If the state does not change nothing
  // is emitted, but the slider is still updated below.
  m_auto->setChecked(value != 0);
  setTemperatureEnabled(value == 0);
}

void OxAWBPanel::setTemperature(int value, int minimum, int maximum) {
  setSliderValue(m_temperature.slider, value, minimum, maximum);
}
bool OxAWBPanel::isAutoWB() const { return m_auto->isChecked(); }
int OxAWBPanel::temperature() const { return m_temperature.slider->value(); }

// The array parameter is really a pointer, so the caller must supply kModes keys in the order of
// Mode. The buttons have no parent until initBody() places them or passes them to keepHidden().
// initPanel() is left to the derived constructors, whose initBody() it needs.
OxGainWBPanel::OxGainWBPanel(QWidget* host, const char* const modeKeys[kModes]) : OxWBPanel(nullptr), m_host(host) {
  for (int m = 0; m < kModes; ++m) m_modes[m] = new QRadioButton(labelText(modeKeys[m]));
}

void OxGainWBPanel::initHeader() { makeHeader(":/images/wb.svg", "ids_whitebalance", m_host); }

void OxGainWBPanel::addGainRows(QGridLayout* grid, int first, bool withGreen) {
  // The position in this table is the channel number the setters and getters use: 0 red, 1 green,
  // 2 blue.
  const struct {
    const char* key;
    int initial;
    void (OxWBPanel::*signal)(int);
  } rows[3] = {{"ids_red", -101, &OxWBPanel::valueWBRChanged},
               {"ids_green", -112, &OxWBPanel::valueWBGChanged},
               {"ids_blue", -95, &OxWBPanel::valueWBBChanged}};
  // A row left off the panel still exists, keeps its state and answers.
  auto* hidden = new QGridLayout;
  int row = first;
  // The row advances only for a row that is shown, so leaving out green opens no gap: from first =
  // 3, red takes row 3 and blue row 5. With green and first = 1 the rows are 1, 3 and 5.
  for (int c = 0; c < 3; ++c) {
    const bool shown = withGreen || c != 1;
    m_gains[c] =
        addBalanceRow(shown ? grid : hidden, shown ? row : 0, rows[c].key, -127, 127, rows[c].initial, rows[c].signal);
    if (shown) row += 2;
  }
  if (!withGreen)
    for (QWidget* w : {static_cast<QWidget*>(m_gains[1].title), static_cast<QWidget*>(m_gains[1].slider),
                       static_cast<QWidget*>(m_gains[1].value)})
      keepHidden(w);
  // Deleting a layout does not delete the widgets in it, so the green controls live on as children
  // of the panel.
  delete hidden;
}

// The parent takes over ownership. The explicit hide() matters, since a child that was never
// hidden explicitly appears together with its parent.
void OxGainWBPanel::keepHidden(QWidget* w) {
  w->setParent(this);
  w->hide();
}

void OxGainWBPanel::setDefaultEnabled(bool on) { m_defaults->setEnabled(on); }
void OxGainWBPanel::setModeEnabled(bool on) {
  for (QRadioButton* b : m_modes) b->setEnabled(on);
}
void OxGainWBPanel::setRed(int v, int lo, int hi) { setSliderValue(m_gains[0].slider, v, lo, hi); }
void OxGainWBPanel::setGreen(int v, int lo, int hi) { setSliderValue(m_gains[1].slider, v, lo, hi); }
void OxGainWBPanel::setBlue(int v, int lo, int hi) { setSliderValue(m_gains[2].slider, v, lo, hi); }
bool OxGainWBPanel::isManual() const { return m_modes[kManual]->isChecked(); }
int OxGainWBPanel::red() const { return m_gains[0].slider->value(); }
int OxGainWBPanel::green() const { return m_gains[1].slider->value(); }
int OxGainWBPanel::blue() const { return m_gains[2].slider->value(); }

namespace {
// Both lists follow the order of Mode: automatic, manual, region.
const char* const kRgbModeKeys[] = {"IDD_CAMERAWB.gl", "IDD_CAMERAWB.m", "IDD_CAMERAWB.roi"};
const char* const kRoiModeKeys[] = {"ids_glauto", "ids_mau", "ids_roi"};
}  // namespace

// m_variant has to be set before initPanel(), because initBody() branches on it.
OxRGBWBPanel::OxRGBWBPanel(QWidget* host, bool variant) : OxGainWBPanel(host, kRgbModeKeys), m_variant(variant) {
  initPanel();
}

void OxRGBWBPanel::initBody() {
  // Qt makes radio buttons exclusive by themselves only among children of one parent, and hidden
  // buttons end up under a different parent than placed ones. The group keeps all three exclusive,
  // with the Mode value as the id.
  m_group = new QButtonGroup(this);
  for (int m = 0; m < kModes; ++m) m_group->addButton(m_modes[m], m);
  m_modes[kAuto]->setChecked(true);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  if (m_variant) {
    grid->addWidget(m_modes[kAuto], 1, 0, Qt::AlignLeft);
    grid->addWidget(m_modes[kManual], 2, 0, Qt::AlignLeft);
  }
  // The variant's two mode buttons fill rows 1 and 2, so its gains start at row 3.
  addGainRows(grid, m_variant ? 3 : 1, !m_variant);
  // Mode buttons the variant does not place stay out of sight but keep state.
  for (int m = 0; m < kModes; ++m)
    if (!m_variant || m == kRegion) keepHidden(m_modes[m]);
  m_balance = new QPushButton(labelText("ids_whitebalance"));
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_balance, &QPushButton::clicked, this, &OxWBPanel::clickedWB);
  connect(m_defaults, &QPushButton::clicked, this, &OxWBPanel::clickedWBDft);
  // The user's choice only: the host enables the controls when the camera
  // reports the mode.
  for (QRadioButton* b : m_modes)
    connect(b, &QRadioButton::clicked, this, [this] {
      // The group has already changed its checked button when clicked() arrives. The id becomes
      // the signal's number: kAuto, 0 in the enum, is sent as 1, and kManual, 1 in the enum, as 0.
      const int id = m_group->checkedId();
      emit wbMode(id == kManual ? 0 : id == kRegion ? 2 : 1);
    });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_balance);
  buttons->addWidget(m_defaults);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(buttons);
  makeBody(column);
}

// The balance button goes through its own setter so that the variant's region condition holds here
// too: in automatic mode, on = true enables the defaults button alone.
void OxRGBWBPanel::setButtonsEnabled(bool on) {
  m_defaults->setEnabled(on);
  setWBButtonEnabled(on);
}

void OxRGBWBPanel::setWBButtonEnabled(bool on) {
  // In the variant the region button is hidden, but setWBMode(2) can still check it.
  m_balance->setEnabled(on && (!m_variant || m_modes[kRegion]->isChecked()));
}

// In the variant a gain opens only in manual mode. The mode is read at the time of the call and
// setWBMode() does not refresh the sliders, so set the mode first and enable the gains after it.
void OxRGBWBPanel::enableGain(int channel, bool on) {
  m_gains[channel].slider->setEnabled(on && (!m_variant || m_modes[kManual]->isChecked()));
}
void OxRGBWBPanel::setRedEnabled(bool on) { enableGain(0, on); }
void OxRGBWBPanel::setGreenEnabled(bool on) { enableGain(1, on); }
void OxRGBWBPanel::setBlueEnabled(bool on) { enableGain(2, on); }

// The reverse of the mapping in initBody(). Numbers outside 0 to 2 change nothing, and since
// setChecked() does not emit clicked(), wbMode is not sent back.
void OxRGBWBPanel::setWBMode(int mode) {
  const Mode button = mode == 0 ? kManual : mode == 1 ? kAuto : kRegion;
  if (mode >= 0 && mode <= 2) m_modes[button]->setChecked(true);
}

OxROIWBPanel::OxROIWBPanel(QWidget* host) : OxGainWBPanel(host, kRoiModeKeys) { initPanel(); }

void OxROIWBPanel::initBody() {
  auto* column = new QVBoxLayout;
  for (QRadioButton* b : m_modes) column->addWidget(b, 1, Qt::AlignLeft);
  auto* grid = new QGridLayout;
  addGainRows(grid, 0, true);
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_defaults, &QPushButton::clicked, this, &OxWBPanel::clickedWBDft);
  for (int m = 0; m < kModes; ++m) {
    // Fixed for each button when connecting and captured by value, so the lambda does not depend
    // on the loop variable.
    const int mode = m == kManual ? 0 : m == kAuto ? 1 : 2;
    connect(m_modes[m], &QRadioButton::clicked, this, [this, mode] {
      // The panel is brought into the new mode before the signal, so listeners already find the
      // right button and sliders. A call of setAutoWB() from outside emits no stateAutoWBChanged.
      setAutoWB(mode);
      emit stateAutoWBChanged(mode);
    });
  }
  column->addLayout(grid);
  column->addWidget(m_defaults);
  makeBody(column);
}

void OxROIWBPanel::setRedEnabled(bool on) { m_gains[0].slider->setEnabled(on); }
void OxROIWBPanel::setGreenEnabled(bool on) { m_gains[1].slider->setEnabled(on); }
void OxROIWBPanel::setBlueEnabled(bool on) { m_gains[2].slider->setEnabled(on); }

// The gains can move only in manual mode.
void OxROIWBPanel::setAutoWB(int mode) {
  // Buttons of one parent are exclusive; clearing them all needs that off.
  for (QRadioButton* b : m_modes) b->setAutoExclusive(false);
  // Going from manual to region unchecks the manual button before the region button is checked,
  // which exclusive buttons would refuse. A number other than 0 and 2 selects automatic.
  m_modes[kManual]->setChecked(mode == 0);
  m_modes[kAuto]->setChecked(mode != 0 && mode != 2);
  m_modes[kRegion]->setChecked(mode == 2);
  // Restored so that a user's click again clears the other two.
  for (QRadioButton* b : m_modes) b->setAutoExclusive(true);
  for (int c = 0; c < 3; ++c) m_gains[c].slider->setEnabled(mode == 0);
}

// Unlike the default in OxWBPanel, which answers true, this depends on the selected button.
bool OxROIWBPanel::isRoiMode() const { return m_modes[kRegion]->isChecked(); }
