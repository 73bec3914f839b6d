/*
 * Shared fixture and helpers for tests that start the built converter as a child process and
 * compare what it writes with expected data. A test may call writeSettings, then run, which points
 * HOME and XDG_CONFIG_HOME at the m_home scratch folder that holds settingsFile, and then reads
 * results written under m_work through out. writtenTransactions pulls date and amount pairs out of
 * an OFX file, and expectedTransactions builds the same pairs from a statement's JSON data. Both
 * are sorted, so the two lists compare equal whatever order the records come in, and readAll hands
 * raw bytes to the format readers.
 */
#pragma once
// The built program run as a user runs it: a scratch settings folder, a
// scratch work folder, and no display unless a test asks for one.

#include "common/ofxcheck.h"
#include "common/testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace commandlinetest {

// What a test checks after a run: the exit code and everything the child wrote to standard error,
// decoded as UTF-8.
struct RunResult {
    int exitCode = -1;
    QString errors;
};

struct WrittenTransaction {
    QString date;    // yyyyMMdd
    QString amount;  // as written
    // Orders by date, then by amount text; yyyyMMdd strings sort in date order, so sorted lists
    // from different sources line up.
    bool operator<(const WrittenTransaction& o) const { return std::tie(date, amount) < std::tie(o.date, o.amount); }
    bool operator==(const WrittenTransaction& o) const = default;
};

// Lets gtest print a mismatched transaction as its date and amount.
inline void PrintTo(const WrittenTransaction& t, std::ostream* os) { *os << t.date.toStdString() << ' ' << t.amount.toStdString(); }

class CommandLineConversionTest : public ::testing::Test {
protected:
    QString settingsFile() const { return m_home.filePath(QStringLiteral("config/Orvanta/Brisvel.ini")); }

    void writeSettings(const QByteArray& text)
    {
        // mkpath also creates the config folder, since the temporary folder starts empty.
        QDir().mkpath(m_home.filePath(QStringLiteral("config/Orvanta")));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    RunResult run(const QStringList& args, bool offscreen = false)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        // The command line must not need a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Any inherited platform choice is dropped as well, so only the offscreen argument can set
        // one.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), args);
        // Two minutes per run; on a timeout the child is killed and the test fails, but the killed
        // process's exit code and stderr are still returned.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "brisvel did not end: " << args.join(u' ').toStdString();
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    QString out(const QString& name) const { return m_work.filePath(name); }

    QTemporaryDir m_home;
    QTemporaryDir m_work;
};

inline QList<WrittenTransaction> writtenTransactions(const QString& path, bool sorted = true)
{
    QFile file(path);
    // Open failures are not checked: a missing file gives empty text and an empty list, which then
    // fails the comparison.
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    QList<WrittenTransaction> result;
    // The lazy match with DotMatchesEverything stops at the first closing tag, so each capture is
    // one record's body after its opening CRLF.
    static const QRegularExpression record(QStringLiteral("<STMTTRN>\\r\\n(.*?)</STMTTRN>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression posted(QStringLiteral("<DTPOSTED>(\\d{8})"));
    // Takes the amount text up to the carriage return, exactly as written, e.g. -4.50.
    static const QRegularExpression amount(QStringLiteral("<TRNAMT>([^\\r]*)"));
    for (auto it = record.globalMatch(text); it.hasNext();) {
        const QString body = it.next().captured(1);
        result.append({posted.match(body).captured(1), amount.match(body).captured(1)});
    }
    // Pass false to check the order in which the program wrote the records.
    if (sorted)
        std::sort(result.begin(), result.end());
    return result;
}

inline QList<WrittenTransaction> expectedTransactions(const QString& statement)
{
    QFile file(testpaths::dataFile(statement + QStringLiteral(".json")));
    file.open(QIODevice::ReadOnly);
    QList<WrittenTransaction> result;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("transactions")].toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject t = value.toObject();
        // Turns an ISO date like 2024-03-01 into 20240301 and a JSON number like -4.5 into -4.50,
        // the form the written amounts are compared in.
        result.append({t[QStringLiteral("date")].toString().remove(u'-'),
                       QString::number(t[QStringLiteral("amount")].toDouble(), 'f', 2)});
    }
    std::sort(result.begin(), result.end());
    return result;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace commandlinetest
