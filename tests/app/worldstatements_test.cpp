// The sample statements of many countries through the built program, as a
// new user converts them: empty settings, no display, the machine's locale
// English, C or German. Every printed transaction must come out with its
// date, amount and sign, and nothing else: the number and date format are
// the statement's, not the machine's.

#include "common/ofxcheck.h"
#include "common/testpaths.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

struct TRecord {
    QDate date;
    QDate otherDate;  // the JSON's second printed date (posting or value date), if any
    double amount = 0;
};

QList<TRecord> expectedRecords(const QString& name)
{
    QFile file(testpaths::dataFile(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TRecord> list;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : root.value(QStringLiteral("transactions")).toArray()) {
        const QJsonObject o = value.toObject();
        list.append({QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate),
            QDate::fromString(o.value(QStringLiteral("post")).toString(), Qt::ISODate),
            o.value(QStringLiteral("amount")).toDouble()});
    }
    return list;
}

QList<TRecord> writtenRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression record(QStringLiteral("<STMTTRN>(.*?)</STMTTRN>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression posted(QStringLiteral("<DTPOSTED>(\\d{8})"));
    static const QRegularExpression amount(QStringLiteral("<TRNAMT>([-+0-9.]+)"));
    QList<TRecord> list;
    for (auto it = record.globalMatch(text); it.hasNext();) {
        const QString body = it.next().captured(1);
        list.append({QDate::fromString(posted.match(body).captured(1), QStringLiteral("yyyyMMdd")), QDate(),
            amount.match(body).captured(1).toDouble()});
    }
    return list;
}

// Matches each expected record with one written record of the same
// amount dated by either printed date; returns what is left over.
std::pair<QStringList, QStringList> unmatched(const QList<TRecord>& expected, QList<TRecord> written)
{
    QStringList missing;
    for (const TRecord& e : expected) {
        const auto hit = std::find_if(written.begin(), written.end(), [&e](const TRecord& w) {
            return std::fabs(w.amount - e.amount) < 0.005 && (w.date == e.date || w.date == e.otherDate);
        });
        if (hit != written.end())
            written.erase(hit);
        else
            missing << QStringLiteral("%1 %2").arg(e.date.toString(Qt::ISODate)).arg(e.amount, 0, 'f', 2);
    }
    QStringList extra;
    for (const TRecord& w : written)
        extra << QStringLiteral("%1 %2").arg(w.date.toString(Qt::ISODate)).arg(w.amount, 0, 'f', 2);
    return {missing, extra};
}

using TCase = std::tuple<const char*, const char*>;  // statement, machine locale

class WorldStatements : public ::testing::TestWithParam<TCase> {};

TEST_P(WorldStatements, ConvertWithEveryTransactionRight)
{
    const QString name = QString::fromUtf8(std::get<0>(GetParam()));
    const QString locale = QString::fromUtf8(std::get<1>(GetParam()));
    const QList<TRecord> expected = expectedRecords(name);
    ASSERT_FALSE(expected.isEmpty()) << qPrintable(name);

    QTemporaryDir home;
    const QString ofx = home.filePath(QStringLiteral("out.ofx"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"),
        {testpaths::dataFile(name + QStringLiteral(".pdf")), ofx});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << qPrintable(QString::fromUtf8(process.readAllStandardError()));

    const OfxDumpResult dump = runOfxDump(ofx);
    EXPECT_TRUE(dump.ok()) << qPrintable(dump.describe());
    const auto [missing, extra] = unmatched(expected, writtenRecords(ofx));
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(name + QStringLiteral(" missing: ") + missing.join(u", "));
    EXPECT_TRUE(extra.isEmpty()) << qPrintable(name + QStringLiteral(" extra: ") + extra.join(u", "));
}

// quarry_hill prints no sign and no mark at all: only its balances tell the
// direction, and it is checked where the balances are.
INSTANTIATE_TEST_SUITE_P(Samples, WorldStatements,
    ::testing::Combine(
        ::testing::Values("alstertor_kontoauszug_2024_02", "ribalta_extracto_2024_03", "dijkhuis_afschrift_2024_01",
            "serra_azul_extrato_2024_04", "vaigai_savings_2024_01", "felsegg_kontoauszug_2024_03",
            "rivoire_releve_2024_05", "corran_card_2023_12", "harborview_checking_2023_05",
            "zuiderzee_rekening_2024_03", "pennant_uk_current_2024_01", "marlowe_fcu_share_draft_2024_04",
            "ashgrove_chequing_2024_03", "tidewater_card_2023_12", "alder_card_2024_02", "cobalt_sectioned_2024_02"),
        ::testing::Values("C", "en_US.UTF-8", "de_DE.UTF-8")),
    [](const ::testing::TestParamInfo<TCase>& info) {
        QString locale = QString::fromUtf8(std::get<1>(info.param)).section(u'.', 0, 0);
        return std::string(std::get<0>(info.param)) + "_" + locale.toStdString();
    });

}  // namespace
