#include "settings/inidocument.h"

#include <gtest/gtest.h>

namespace {

// The C string is read only up to its first NUL, so in the binary junk case the bytes after "\x00"
// are not parsed.
TIniDocument parse(const char* text) { return TIniDocument::parse(QByteArray(text)); }

QString valueOr(const TIniDocument& doc, const char* section, const char* key, const char* fallback = "<none>")
{
    return doc.value(QString::fromUtf8(section), QString::fromUtf8(key)).value_or(QString::fromUtf8(fallback));
}

}  // namespace

struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // "<none>" when absent
};

class IniDocumentReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniDocumentReadTest, FindsValues)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(valueOr(parse(c.text), c.section, c.key), QString::fromUtf8(c.expected)) << c.name;
}

// Among the cases: the first of duplicate keys wins, and a repeated section is merged. An unclosed
// "[main" header ends the section before it, and its entries belong to no section.
INSTANTIATE_TEST_SUITE_P(Layouts, IniDocumentReadTest, ::testing::Values(
    ReadCase{"plain", "[main]\nkey=value\n", "main", "key", "value"},
    ReadCase{"crlf", "[main]\r\nkey=value\r\nother=2\r\n", "main", "other", "2"},
    ReadCase{"no final newline", "[main]\nkey=value", "main", "key", "value"},
    ReadCase{"case-insensitive names", "[MAIN]\nKey=value\n", "main", "kEY", "value"},
    ReadCase{"blanks around names and value", "  [ main ]  \n  key  =  some value \t\n", "main", "key", "some value"},
    ReadCase{"equals sign inside value", "[main]\nkey=a=b\n", "main", "key", "a=b"},
    ReadCase{"empty value", "[main]\nkey=\n", "main", "key", ""},
    ReadCase{"first duplicate wins", "[main]\nkey=1\nkey=2\n", "main", "key", "1"},
    ReadCase{"repeated section is merged", "[main]\na=1\n[other]\nb=2\n[main]\nkey=3\n", "main", "key", "3"},
    ReadCase{"other section", "[main]\na=1\n[other]\nkey=2\n", "main", "key", "<none>"},
    ReadCase{"before any section", "key=1\n[main]\n", "main", "key", "<none>"},
    ReadCase{"comment", "[main]\n;key=1\n#key=2\n", "main", "key", "<none>"},
    ReadCase{"header without bracket hides its entries", "[main]\na=1\n[main\nkey=2\n", "main", "key", "<none>"},
    ReadCase{"header without bracket ends the section", "[main]\na=1\n[main\nkey=2\n", "main", "a", "1"},
    ReadCase{"byte order mark", "\xEF\xBB\xBF[main]\nkey=v\n", "main", "key", "v"},
    ReadCase{"utf-8 value", "[main]\nkey=Domínio Contábil\n", "main", "key", "Domínio Contábil"},
    ReadCase{"binary junk around", "\x01\x02\xff\xfe\n[main]\n\x80\x81=\x82\nkey=ok\n\x00\x00\n", "main", "key", "ok"},
    ReadCase{"empty text", "", "main", "key", "<none>"}));

TEST(IniDocumentTest, UntouchedTextComesBackByteForByte)
{
    // The text includes a comment, padded blanks, junk bytes and an unclosed header; setValue must
    // change only the "key=old" line.
    const QByteArray text("; comment\n[other]\nx = 1 \n\n[main]\nkey=old\n\x01junk\xff\n[broken\nz=9\n");
    TIniDocument doc = TIniDocument::parse(text);
    EXPECT_EQ(doc.serialize(), text);
    doc.setValue("main", "key", "new");
    EXPECT_EQ(doc.serialize(),
        QByteArray("; comment\n[other]\nx = 1 \n\n[main]\nkey=new\n\x01junk\xff\n[broken\nz=9\n"));
}

TEST(IniDocumentTest, CrLfIsWrittenAsLf)
{
    // Line ends are written as LF whatever the input used.
    TIniDocument doc = TIniDocument::parse("[main]\r\na=1\r\n");
    EXPECT_EQ(doc.serialize(), QByteArray("[main]\na=1\n"));
}

TEST(IniDocumentTest, ByteOrderMarkIsKept)
{
    TIniDocument doc = TIniDocument::parse("\xEF\xBB\xBF[main]\na=1\n");
    // The byte order mark stays in front, and the new key follows the last entry.
    doc.setValue("main", "b", "2");
    EXPECT_EQ(doc.serialize(), QByteArray("\xEF\xBB\xBF[main]\na=1\nb=2\n"));
}

TEST(IniDocumentTest, NewKeyGoesAfterTheLastEntryOfItsSection)
{
    // The new key goes straight after "a=1", before the blank and comment lines that lead into the
    // next section.
    TIniDocument doc = TIniDocument::parse("[main]\na=1\n\n; next\n[other]\nc=3\n");
    doc.setValue("main", "b", "2");
    EXPECT_EQ(doc.serialize(), QByteArray("[main]\na=1\nb=2\n\n; next\n[other]\nc=3\n"));
}

TEST(IniDocumentTest, NewSectionGoesAtTheEnd)
{
    // The text has no final newline, so one is added before the new section is appended.
    TIniDocument doc = TIniDocument::parse("[other]\nc=3");
    doc.setValue("main", "a", "1");
    EXPECT_EQ(doc.serialize(), QByteArray("[other]\nc=3\n[main]\na=1\n"));
}

TEST(IniDocumentTest, ExistingKeyKeepsItsSpelling)
{
    TIniDocument doc = TIniDocument::parse("[Main]\nFormWidth=1\n");
    // The lookup ignores case, but the line keeps its own "[Main]" and "FormWidth" spelling.
    doc.setValue("main", "formwidth", "2");
    EXPECT_EQ(doc.serialize(), QByteArray("[Main]\nFormWidth=2\n"));
}

TEST(IniDocumentTest, KeyUnderBrokenHeaderIsNotOverwritten)
{
    // The entry under "[main" is outside any section, so a new "[main]" block is appended. Its
    // value is then the one found.
    TIniDocument doc = TIniDocument::parse("[main\nkey=hidden\n");
    doc.setValue("main", "key", "v");
    EXPECT_EQ(doc.serialize(), QByteArray("[main\nkey=hidden\n[main]\nkey=v\n"));
    EXPECT_EQ(valueOr(doc, "main", "key"), "v");
}

TEST(IniDocumentTest, RemoveKeyRemovesEveryOccurrence)
{
    // Every spelling of the key in that section goes ("k" and "K"), while "k" in [other] stays.
    // The second call returns false because nothing is left.
    TIniDocument doc = TIniDocument::parse("[main]\nk=1\nx=2\nK=3\n[other]\nk=4\n");
    EXPECT_TRUE(doc.removeKey("main", "k"));
    EXPECT_FALSE(doc.removeKey("main", "k"));
    EXPECT_EQ(doc.serialize(), QByteArray("[main]\nx=2\n[other]\nk=4\n"));
}

TEST(IniDocumentTest, RemoveSectionRemovesEveryBlock)
{
    // Both blocks named main_L in any case are removed, each up to the next header, including the
    // "; c" comment line.
    TIniDocument doc = TIniDocument::parse("[a]\n1=x\n[main_L]\n0=a\n; c\n[b]\n2=y\n[MAIN_l]\n1=b\n");
    EXPECT_TRUE(doc.removeSection("main_L"));
    EXPECT_FALSE(doc.hasSection("main_L"));
    EXPECT_EQ(doc.serialize(), QByteArray("[a]\n1=x\n[b]\n2=y\n"));
}

TEST(IniDocumentTest, EntriesListFirstOccurrencesInOrder)
{
    // Each key is listed once, in first-seen order with its first value; the later "B=3" is
    // dropped.
    const TIniDocument doc = TIniDocument::parse("[s]\nb=1\na=2\nB=3\n");
    const QList<std::pair<QString, QString>> expected {{"b", "1"}, {"a", "2"}};
    EXPECT_EQ(doc.entries("s"), expected);
}

TEST(IniDocumentTest, HugeLineIsKept)
{
    QByteArray text("[main]\nbig=");
    // A 4 MiB value line; chop(2) removes "1\n" so the expected text ends in "2\n".
    text += QByteArray(4 * 1024 * 1024, 'x');
    text += "\nkey=1\n";
    TIniDocument doc = TIniDocument::parse(text);
    EXPECT_EQ(valueOr(doc, "main", "key"), "1");
    doc.setValue("main", "key", "2");
    text.chop(2);
    EXPECT_EQ(doc.serialize(), text + "2\n");
}

struct NameCase {
    const char16_t* name;
    bool valid;
};

class IniNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(IniNameTest, AcceptsOnlyNamesThatReadBack)
{
    const QString name = QString::fromUtf16(GetParam().name);
    EXPECT_EQ(TIniDocument::isValidName(name), GetParam().valid) << name.toStdString();
}

// isValidName rejects empty names, leading or trailing blanks, '=', ']', a leading '[', ';' or
// '#', and line breaks, since such names would not read back.
INSTANTIATE_TEST_SUITE_P(Names, IniNameTest, ::testing::Values(
    NameCase{u"formwidth", true},
    NameCase{u"0", true},
    NameCase{u"Bank ID List", true},
    NameCase{u"", false},
    NameCase{u" lead", false},
    NameCase{u"trail ", false},
    NameCase{u"a=b", false},
    NameCase{u"a]b", false},
    NameCase{u"[a", false},
    NameCase{u";a", false},
    NameCase{u"#a", false},
    NameCase{u"a\nb", false},
    NameCase{u"a\rb", false}));

// Random texts made of the characters that matter to the layout: whatever
// they hold, the text comes back (line ends aside) and a written value reads
// back, also after another parse.
TEST(IniDocumentTest, RandomTextsSurviveParseEditAndWrite)
{
    // The alphabet holds brackets, '=', comment marks, line ends, blanks, a few letters, NUL and
    // high bytes.
    const char alphabet[] = {'[', ']', '=', ';', '#', '\n', '\r', ' ', '\t', 'm', 'a', 'i', 'n', 'k', '\0', '\xff', '\xc3'};
    // A fixed seed makes every run produce the same texts, so a failure can be reproduced. Each
    // draw is (seed >> 16) & 0x7fff, a value in 0..32767.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 500; ++round) {
        QByteArray text;
        const int length = int(next() % 200);
        for (int i = 0; i < length; ++i)
            text += alphabet[next() % sizeof(alphabet)];

        // The expected output is split on '\n', the empty piece after a final newline is dropped,
        // and one trailing '\r' is cut from each line before '\n' is added back. For example,
        // "a\r\nb" becomes "a\nb\n", and "" stays empty.
        QList<QByteArray> lines = text.split('\n');
        if (text.isEmpty() || text.endsWith('\n'))
            lines.removeLast();
        QByteArray normalized;
        for (QByteArray line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            normalized += line + '\n';
        }

        TIniDocument doc = TIniDocument::parse(text);
        EXPECT_EQ(doc.serialize(), normalized) << round;
        // The written value must read back from the same document and again after its own output
        // is parsed.
        doc.setValue("main", "k", "value");
        EXPECT_EQ(doc.value("main", "k"), QString("value")) << round;
        EXPECT_EQ(TIniDocument::parse(doc.serialize()).value("main", "k"), QString("value")) << round;
    }
}
