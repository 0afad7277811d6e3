// The yardstick for start-up and memory: a Qt Widgets program that shows an empty window of the game's
// size and nothing else. Built twice, once also linked with Qt Multimedia as the game is.

#include <QApplication>
#include <QWidget>

#ifdef ZIPGLOW_BARE_WITH_MULTIMEDIA
#include <QSoundEffect>
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef ZIPGLOW_BARE_WITH_MULTIMEDIA
    // A use of the library, so that it is loaded at start as the game's is; nothing is played.
    const QMetaObject* volatile soundEffect = &QSoundEffect::staticMetaObject;
    static_cast<void>(soundEffect);
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(330, 453);
    window.show();
    return QApplication::exec();
}
