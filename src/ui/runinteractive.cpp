#include "ui/runinteractive.h"

#include "ui/mainwindow.h"

#include <QApplication>
#include <QIcon>

int RunInteractive(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry (the icon and
    // name in panels and task switchers, Wayland in particular).
    QGuiApplication::setDesktopFileName(QStringLiteral(BRISVEL_APP_ID));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("brisvel")));
    int result = 0;
    {
        TfmMain window;
        if (window.StartMaximized())
            window.showMaximized();
        else
            window.show();
        result = app.exec();
    }
    return result;
}
