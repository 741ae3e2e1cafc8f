#pragma once

#include <functional>

class QWidget;

// Sets the texts of `fenster` through `setzen`, now and again whenever the language changes
// while it is open: a window's texts are written in one place for both.
void texteSetzen(QWidget& fenster, std::function<void()> setzen);
