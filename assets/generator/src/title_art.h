#pragma once

#include <QPainter>

namespace zipglow::art {

/// The title artwork: a warm halo, an arch of tiles, twinkles and the lettering, drawn in menu frame
/// units above kTitleBottom.
void paintTitleArt(QPainter& painter);

}  // namespace zipglow::art
