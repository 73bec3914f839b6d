// Language files: any bytes saved as the user's own language file, loaded
// by the translator for a window of each known section and for the
// sections the file itself names.

#include "fuzzsupport.h"

#include "i18n/languagefile.h"
#include "i18n/translationkeys.h"
#include "i18n/translator.h"

#include <QSet>

namespace {

const QString kCode = QStringLiteral("zz");

// A window that takes whatever the file holds for its section.
class TFuzzWindow final : public ITranslatable {
public:
    explicit TFuzzWindow(QString section)
        : m_section(std::move(section))
    {
    }
    void Translate(quint16 iKey, const QString& value) override
    {
        m_keys.insert(iKey);
        m_texts += ExpandLineBreaks(value).size();
    }
    QString GetTranslateSectionName() const override { return m_section; }
    void PostTranslate() override { ++m_passes; }
    int passes() const { return m_passes; }

private:
    QString m_section;
    QSet<quint16> m_keys;
    qsizetype m_texts = 0;
    int m_passes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzzsupport::WriteScratchFile(kCode + QStringLiteral(".lng"), bytes);

    TLanguageFileContent content;
    content.Parse(bytes);
    const QStringList names = content.SectionNames();
    for (const QString& name : names) {
        const QStringList* lines = content.Section(name);
        fuzzsupport::Require(lines != nullptr, "every section the file names can be looked up");
        fuzzsupport::Require(!lines->isEmpty(), "a section holds at least one line");
        for (const QString& line : *lines)
            fuzzsupport::Require(!line.isEmpty() && !line.contains(u'\n') && !line.contains(u'\r'),
                "a section line is one non-empty line");
    }

    TVeldornTranslator translator(QStringLiteral("Brisvel"), QLocale(QLocale::English, QLocale::UnitedStates));
    translator.AddPathInFront(fuzzsupport::ScratchFolder());
    translator.SetLanguage(kCode);
    fuzzsupport::Require(translator.GetTranslationType(kCode) == TTranlationLanguageFileType::tlftFile,
        "the user's file is found in its folder");

    QStringList sections {QStringLiteral("TfmMain"), QStringLiteral("---default---")};
    for (const TTranslationSection& known : TranslationKeyList())
        sections << known.name;
    // A handful of the file's own names: a long file would otherwise make
    // this quadratic.
    sections << names.mid(0, 8);

    QList<TFuzzWindow*> windows;
    for (const QString& section : sections) {
        auto* window = new TFuzzWindow(section);
        windows << window;
        translator.Translate(window);
        fuzzsupport::Require(window->passes() == 1, "a pass ends with PostTranslate once");
        bool found = false;
        translator.GetTranslateStrings(section, &found);
    }
    // Switching the language passes over every registered window again.
    translator.SetLanguage(kCode);
    for (TFuzzWindow* window : windows) {
        fuzzsupport::Require(window->passes() == 2, "a language switch translates every window again");
        translator.RemoveForm(window);
        delete window;
    }
    return 0;
}
