/*
 * Tests that PostLanguageFile sends a language file, together with its type, version and language
 * fields, as one multipart POST to lib/translate.php under the given base address. They also check
 * that every failure comes back as a result with ok false rather than as an exception. Each test
 * starts a TLocalHttpServer, makes the call and then inspects the requests the server kept.
 * formPart picks single fields out of the recorded multipart body, so the checks do not rely on
 * any parser from the code under test.
 */
#include "i18n/translationsubmit.h"

#include "localhttpserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the full path inside the temporary folder so it can be passed straight to
// PostLanguageFile. The QFile closes when it goes out of scope at return, so the bytes are on disk
// before the caller uses the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// The value of the form field of that name in a multipart body, and the
// headers of its part.
struct TFormPart {
    QByteArray headers;
    QByteArray value;
    bool found = false;
};

// Takes the boundary from the request's Content-Type and walks the body from one "--boundary"
// delimiter to the next. A part's headers end at the first blank line after its delimiter, and its
// value runs up to the CRLF before the next delimiter, so the value keeps the file bytes exactly.
// The first part whose headers contain name="<name>" wins. A Content-Type without a boundary, or a
// malformed part, leaves found false and both fields empty.
TFormPart formPart(const TReceivedRequest& request, const QByteArray& name)
{
    const QByteArray type = request.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    TFormPart result;
    if (at < 0)
        return result;
    // 9 is the length of "boundary=", so everything after it is the boundary; for example,
    // boundary=abc gives abc.
    QByteArray boundary = type.mid(at + 9);
    // A quoted boundary loses its first and last character, so "abc" with quotes becomes abc.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = 0;
    while ((pos = request.body.indexOf(delimiter, pos)) >= 0) {
        pos += delimiter.size();
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", pos);
        // The CRLF in front of the next delimiter belongs to that delimiter, not to the value, so
        // a value that itself ends in CRLF keeps its own line end.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, pos);
        // The walk stops when the blank line lies beyond the next delimiter, so it never reads
        // across parts. The closing "--boundary--" also ends the walk here, because no delimiter
        // follows it.
        if (headEnd < 0 || next < 0 || headEnd > next)
            break;
        const QByteArray headers = request.body.mid(pos, headEnd - pos);
        if (headers.contains("name=\"" + name + "\"")) {
            result.headers = headers;
            result.value = request.body.mid(headEnd + 4, next - headEnd - 4);
            result.found = true;
            return result;
        }
    }
    return result;
}

}  // namespace

// Checks that the request went to the right path, that the Content-Length header equals the body
// the server read, and that each field carries its value. The file part must match byte for byte
// and carry its file name and the media type that LanguageFileMediaType gives for the path.
TEST(TranslationSubmitTest, PostsTheFileAndFieldsAsMultipartForm)
{
    QTemporaryDir dir;
    const QByteArray content = "\xEF\xBB\xBF[TfmMain]\r\n31001 = Datei \xC3\xB6" "ffnen\r\n";
    const QString path = writeFile(dir, QStringLiteral("de-at.lng"), content);
    TLocalHttpServer server;
    server.answer = "Danke, erhalten";

    const TTranslationSubmitResult result =
        PostLanguageFile(server.baseUrl(), QStringLiteral("de-at"), path, QStringLiteral("Brisvel"), QStringLiteral("3.1.0"));

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.response, QStringLiteral("Danke, erhalten"));
    ASSERT_EQ(server.requests.size(), 1);
    const TReceivedRequest& request = server.requests.first();
    // The /brisvel/ path comes from baseUrl; lib/translate.php must be appended to it.
    EXPECT_TRUE(request.head.startsWith("POST /brisvel/lib/translate.php HTTP/1.1")) << request.head.constData();
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(request.header("content-length").toLongLong(), request.body.size());

    EXPECT_EQ(formPart(request, "type").value, "Brisvel");
    EXPECT_EQ(formPart(request, "version").value, "3.1.0");
    EXPECT_EQ(formPart(request, "language").value, "de-at");
    const TFormPart file = formPart(request, "file");
    ASSERT_TRUE(file.found);
    EXPECT_EQ(file.value, content);   // byte for byte, byte-order mark included
    EXPECT_TRUE(file.headers.contains("filename=\"de-at.lng\""));
    // The part headers are lowered before the search, so the header name matches in any case, and
    // the media type is expected exactly as LanguageFileMediaType returns it.
    EXPECT_TRUE(file.headers.toLower().contains("content-type: " + LanguageFileMediaType(path).toLatin1()));
}

// No case may throw. The server-error case must still have sent exactly one request. A missing
// file, a folder given as the file, a non-HTTP address and an empty address must send nothing.
TEST(TranslationSubmitTest, FailuresAreReportedNotThrown)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("fr.lng"), "[credits]\n1 = X\n");

    // A port where nothing listens: the server is gone before the request.
    QString closedUrl;
    {
        // Destroying the server at the end of this block closes its listening socket, so closedUrl
        // names a port on which nothing listens.
        TLocalHttpServer gone;
        closedUrl = gone.baseUrl();
    }
    EXPECT_FALSE(PostLanguageFile(closedUrl, QStringLiteral("fr"), path, QStringLiteral("Brisvel"), QStringLiteral("1")).ok);

    TLocalHttpServer refusing;
    refusing.status = 500;
    refusing.answer = "broken";
    const TTranslationSubmitResult serverError =
        PostLanguageFile(refusing.baseUrl(), QStringLiteral("fr"), path, QStringLiteral("Brisvel"), QStringLiteral("1"));
    EXPECT_FALSE(serverError.ok);
    EXPECT_EQ(refusing.requests.size(), 1);

    // Nothing to send, or nowhere to send it: no request at all.
    TLocalHttpServer idle;
    EXPECT_FALSE(PostLanguageFile(idle.baseUrl(), QStringLiteral("fr"), dir.filePath(QStringLiteral("missing.lng")),
                                  QStringLiteral("Brisvel"), QStringLiteral("1")).ok);
    // dir.path() is the temporary folder itself, not a file, so there is nothing to read.
    EXPECT_FALSE(PostLanguageFile(idle.baseUrl(), QStringLiteral("fr"), dir.path(), QStringLiteral("Brisvel"),
                                  QStringLiteral("1")).ok);
    EXPECT_FALSE(PostLanguageFile(QStringLiteral("file:///tmp/"), QStringLiteral("fr"), path, QStringLiteral("Brisvel"),
                                  QStringLiteral("1")).ok);
    EXPECT_FALSE(PostLanguageFile(QString(), QStringLiteral("fr"), path, QStringLiteral("Brisvel"), QStringLiteral("1")).ok);
    // Only the first two calls used idle's address, so this shows that a missing file, or a path
    // that is a folder, stops the upload before any connection is made.
    EXPECT_TRUE(idle.requests.isEmpty());
}

// The submit address is lib/translate.php appended to the product page address, which already ends
// in a slash.
TEST(TranslationSubmitTest, SubmitAddressFollowsTheProductPage)
{
    EXPECT_EQ(TranslationSubmitUrl(QStringLiteral("https://www.example.com/brisvel/")),
              QStringLiteral("https://www.example.com/brisvel/lib/translate.php"));
}
