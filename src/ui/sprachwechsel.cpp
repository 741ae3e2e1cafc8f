/*
 * Runs a window's text-setting function once right away, then again on each LanguageChange event
 * of that window, through an event-filter object whose parent is the window.
 */
#include "ui/sprachwechsel.h"

#include <QEvent>
#include <QWidget>

namespace {

// Owned by the window it watches, and gone with it.
class Sprachwechsel : public QObject {
  public:
    Sprachwechsel(QWidget& fenster, std::function<void()> setzen)
        : QObject(&fenster), setzen_(std::move(setzen)) {}

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // The event is passed on and never consumed, so the window still handles LanguageChange
        // itself.
        if (ereignis->type() == QEvent::LanguageChange) setzen_();
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    std::function<void()> setzen_;
};

} // namespace

void texteSetzen(QWidget& fenster, std::function<void()> setzen) {
    setzen();
    fenster.installEventFilter(new Sprachwechsel(fenster, std::move(setzen)));
}
