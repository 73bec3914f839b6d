#include "ui/runinteractive.h"

#include "ui/mainwindow.h"

#include <QApplication>

int RunInteractive(int argc, char** argv)
{
    QApplication app(argc, argv);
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
