#pragma once
// Answers the modal dialogs a test provokes. A dialog is answered as the
// user meets it: shown, modal and active, with the focus where it lands, so
// that what the test does cannot race the dialog's own start-up; and only by
// what expects that kind of dialog, not by whatever happens to be up. A
// dialog that cannot be answered, or that its answer leaves open, fails the
// test and is rejected, so that no test hangs in a dialog nobody will close.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "common/message_box.h"

// Hands each modal dialog to answer() as it is shown while the watch lives;
// of several watches alive, the newest.
class ModalDialogWatch : public QObject {
 public:
  ModalDialogWatch() {
    alive() << this;
    qApp->installEventFilter(this);
  }
  ~ModalDialogWatch() override { alive().removeOne(this); }

 protected:
  // Answers the dialog, which closes it; or refuses it.
  virtual void answer(QDialog* dialog) = 0;

  void refuse(QDialog* dialog, const QString& why) {
    QStringList texts;
    for (const QLabel* l : dialog->findChildren<QLabel*>()) texts << l->text();
    const QString message = QString("%1 %2 \"%3\" (%4)")
                                .arg(why, dialog->metaObject()->className(), dialog->windowTitle(), texts.join(" | "));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    dialog->reject();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && !event->spontaneous() && dialog && dialog->isWindow() &&
        alive().last() == this)
      // Answered in the dialog's own loop, once exec() has begun it.
      QMetaObject::invokeMethod(
          this, [this, d = QPointer<QDialog>(dialog)] { take(d); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void take(const QPointer<QDialog>& dialog) {
    if (!dialog || !dialog->isVisible() || dialog.data() != QApplication::activeModalWidget() ||
        m_answering.contains(dialog.data()))
      return;
    // The platform's own activation may come before this or after it, and
    // for a dialog shown a second time may not come at all.
    if (!dialog->isActiveWindow()) QApplication::setActiveWindow(dialog);
    m_answering << dialog.data();
    answer(dialog);
    m_answering.removeLast();
    if (dialog && dialog->isVisible()) refuse(dialog, "its answer left open the");
  }
  static QList<ModalDialogWatch*>& alive() {
    static QList<ModalDialogWatch*> watches;
    return watches;
  }
  QList<QDialog*> m_answering;  // nested loops inside an answer must not answer it again
};

struct ShownBox {
  QStringList buttons;  // texts from left to right
  QString defaultButton;
  QString text;
};

// Each message box, as it comes up, gets the next answer (a button code, or
// 0 for Escape; Escape too once the answers run out), and its buttons are
// recorded.
class DialogAnswerer : public ModalDialogWatch {
 public:
  explicit DialogAnswerer(QList<int> answers) : m_answers(answers) {}
  QList<ShownBox> shown;

 protected:
  void answer(QDialog* dialog) override {
    auto* box = qobject_cast<OxMessageBox*>(dialog);
    if (!box) return refuse(dialog, "a message box was expected, not the");
    ShownBox s;
    for (auto* b : box->findChildren<OxMessageButton*>()) {
      s.buttons << b->text();
      if (b->isDefault()) s.defaultButton = b->text();
    }
    for (auto* l : box->findChildren<QLabel*>()) s.text = l->text();
    shown << s;
    const int code = m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    OxMessageButton* target = nullptr;
    for (auto* b : box->findChildren<OxMessageButton*>())
      if (b->code() == code) target = b;
    if (target)
      target->click();
    else
      QTest::keyClick(box, Qt::Key_Escape);
  }

 private:
  QList<int> m_answers;
};

// One step of a DialogScript: the kind of dialog it expects and what it does
// with it, which closes it.
struct DialogStep {
  const QMetaObject* expects;
  std::function<void(QDialog*)> act;
};

template <class D, class F>
DialogStep on(F act) {
  return {&D::staticMetaObject, [act](QDialog* dialog) { act(static_cast<D*>(dialog)); }};
}

// Answers the dialogs in turn, one step each. A dialog of another kind than
// its step expects, or one after the last step, is refused and the step
// waits for the next dialog; `done` counts the steps taken.
class DialogScript : public ModalDialogWatch {
 public:
  explicit DialogScript(QList<DialogStep> steps) : m_steps(steps) {}
  int done = 0;

 protected:
  void answer(QDialog* dialog) override {
    if (m_steps.isEmpty()) return refuse(dialog, "no step was left for the");
    if (!m_steps.first().expects->cast(dialog))
      return refuse(dialog,
                    QString("step %1 expects a %2, not the").arg(done + 1).arg(m_steps.first().expects->className()));
    m_steps.takeFirst().act(dialog);
    ++done;
  }

 private:
  QList<DialogStep> m_steps;
};

// Names the file as the user types it and accepts. selectFile() would leave
// the name alone: it does not write over the name field while that has the
// focus, as it has once the dialog is up.
inline void chooseFile(QFileDialog* dialog, const QString& path) {
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(name);
  name->setText(path);
  QMetaObject::invokeMethod(dialog, "accept");
}
