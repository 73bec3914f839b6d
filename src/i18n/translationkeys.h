#pragma once
// Every section and key the windows of this program read from a language
// file, kept in one place: the built-in language files must carry all of
// them, and the translation editor shows the same set.

#include <QList>
#include <QString>
#include <QtGlobal>

struct TTranslationSection {
    QString name;          // "TfmMain", as GetTranslateSectionName returns it
    QList<quint16> keys;   // ascending
};

// Texts with "%s" keep it where the window puts a value (31002 the version,
// 32013 the support address, 33002 the version, 34003 today's date); 10720
// keeps "%1" (a count) and "%2" (a year). 32013 holds two lines joined by
// "\n" (see ExpandLineBreaks).
//
// "credits" (1 translator's name, 2 contact address; no window reads it),
// "TfmMain", "TfmSelfUpdate", "TfmSelfTranslate", "TfmAbout" (the About
// box) and "TConverterFirstNotice" (the first-run notice).
const QList<TTranslationSection>& TranslationKeyList();

// The keys of one section (case-insensitive), empty when unknown.
QList<quint16> TranslationKeys(const QString& sectionName);
