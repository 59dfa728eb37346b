// Screenshot FILE saves a picture of the whole screen.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow();
    return picture.save(QGuiApplication::arguments().value(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
