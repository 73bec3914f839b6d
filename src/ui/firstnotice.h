#pragma once
// The notice a first start shows: what to check before converting.

#include <QDialog>

class TConverterFirstNotice : public QDialog {
    Q_OBJECT
public:
    // parent: the main window it is centred on and sized from (7/10 of its
    // width, 8/10 of its height); without one 300 by 200.
    explicit TConverterFirstNotice(QWidget* parent = nullptr);

    // Shows the notice modally and destroys it when closed.
    static void Show(QWidget* parent);
    // Opens the manual's web address with the desktop's browser.
    static void OpenGuideClick();
};
