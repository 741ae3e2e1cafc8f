#include "drawing/farben.h"

QColor paletteFarbe(int index) {
    return QColor(pal(index));
}
