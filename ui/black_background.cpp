#include "black_background.h"

#include <QPalette>
#include <QWidget>

namespace zipglow {

void fillBlack(QWidget& widget) {
    widget.setAutoFillBackground(true);
    QPalette background = widget.palette();
    background.setColor(QPalette::Window, Qt::black);
    widget.setPalette(background);
}

}  // namespace zipglow
