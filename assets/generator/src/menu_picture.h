#pragma once

#include <QImage>

namespace zipglow::art {

/// The main menu backdrop at kMenuPicture pixels: title artwork above, three plates below that sit under
/// the game's buttons once it stretches the picture to kMenuFrame.
QImage drawMenu();

}  // namespace zipglow::art
