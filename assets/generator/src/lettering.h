#pragma once

#include <QPainter>

namespace zipglow::art {

/// The glowing game name with the edition tag and the maker's credit under it, in menu frame units.
void paintLettering(QPainter& painter);

}  // namespace zipglow::art
