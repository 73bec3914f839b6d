#pragma once
// The application's identity: its name, version text, window caption and the
// web addresses other parts of the program use.

#include <QString>

class TMyApp {
public:
    QString Name;
    QString Version;
    QString ManualURL;
    QString VersionURL;
    QString DownloadURL;
    QString DownloadWebURL;
    QString SetupFileName;
    QString InstallNoticeURL;
    // The product's page on the maker's site (translations, About box).
    QString ProductURL;
};

// The process-wide identity, created empty on first use; InitMyApp fills it.
TMyApp& MyApp();

// Computes the version text once and fills the identity. Call before the
// entry chooses its road. Safe to call again (tests).
void InitMyApp();

// The process-wide version text (the same value as MyApp().Version).
const QString& AppVersionText();

// The version text of a program file: the version compiled in (for the
// running executable, named by an empty fileName) extended by "-" and the
// first line of "origin.txt" beside that file, cut to 50 characters and
// trimmed. A file other than the running executable has no compiled-in
// version here, so its text starts empty.
QString GetAppVersion(const QString& fileName = QString());

// The window caption: name, " (", version text and ")".
QString AppCaption();

// Full path of the running executable.
QString ExecutablePath();
