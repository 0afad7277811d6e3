#pragma once

class QWidget;

namespace zipglow {

/// Gives `widget` a black background that fills every part its children leave uncovered.
void fillBlack(QWidget& widget);

}  // namespace zipglow
