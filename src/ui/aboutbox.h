#pragma once
// The About box: product name, version, web page and years of publication.

#include <QDialog>

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    TfmAbout(const QString& ProductName, const QString& ProductVersion, const QString& ProductURL,
             int FirstYear, QWidget* parent = nullptr);

    // Shows the box modally.
    static void ShowForm(const QString& ProductName, const QString& ProductVersion, const QString& ProductURL,
                         int FirstYear, QWidget* parent = nullptr);

    // "2008" in 2008, otherwise "2008-<this year>", with the maker's name.
    static QString PublicationText(int FirstYear, int currentYear);
};
