#include "i18n/translationkeys.h"

namespace {

QList<quint16> range(quint16 first, quint16 last)
{
    QList<quint16> keys;
    for (int key = first; key <= last; ++key)
        keys.append(static_cast<quint16>(key));
    return keys;
}

QList<quint16> mainWindowKeys()
{
    // Shown or used texts, then the texts of hidden controls, of columns the
    // list does not show and of messages never displayed: a language file
    // still carries them so that translations stay complete.
    QList<quint16> keys = {10003, 10008, 10011, 10015, 10016, 10017, 10018, 10019, 10020, 10021,
                           10022, 10023, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033,
                           10036, 10037, 10038, 10039, 10040, 10043, 10044, 10045, 10046, 10047,
                           10048, 10049, 10052, 10053, 10060, 10062, 10063, 10064, 10066, 10067,
                           10068, 10069, 10070, 10071, 10072};
    keys += range(10073, 10083);
    keys += {10084, 10092, 10100, 10101, 10102, 10203, 10204, 10205, 10207, 10208,
             10209, 10210, 10211, 10401, 10450, 10451, 10452};
    keys += range(10500, 10513);
    // The line under the list: figures, verdicts and row tooltips.
    keys += range(10600, 10611);
    // Labels, group titles, columns, dialog texts, messages and buttons.
    keys += range(10700, 10725);
    // The help panel's hints, the general one last.
    keys += range(10730, 10742);
    // Scanned statements read by OCR: reasons, progress, the languages
    // setting; then the line under the list's verdict and row tooltips.
    keys += range(10800, 10804);
    keys += range(10810, 10816);
    // Whose account each statement is: the Account column, the read boxes' hints.
    keys += range(10850, 10852);
    return keys;
}

}  // namespace

const QList<TTranslationSection>& TranslationKeyList()
{
    static const QList<TTranslationSection> sections = {
        {QStringLiteral("credits"), {1, 2}},
        {QStringLiteral("TfmMain"), mainWindowKeys()},
        {QStringLiteral("TfmSelfUpdate"), range(31001, 31007)},
        {QStringLiteral("TfmSelfTranslate"), {32001, 32002, 32003, 32004, 32005, 32007, 32008, 32009, 32010, 32011,
                                              32012, 32013, 32014, 32015, 32016, 32017}},
        {QStringLiteral("TfmAbout"), range(33001, 33003)},
        {QStringLiteral("TConverterFirstNotice"), range(34001, 34012)},
    };
    return sections;
}

QList<quint16> TranslationKeys(const QString& sectionName)
{
    for (const TTranslationSection& section : TranslationKeyList()) {
        if (section.name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return section.keys;
    }
    return {};
}
