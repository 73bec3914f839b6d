#include "output/ofxreference.h"

#include "output/ofxformat.h"
#include "output/ofxstate.h"
#include "output/ofxtext.h"

#include <iterator>

namespace ofxreference {

namespace {

// "R", seventeen digits and a counter of up to twenty.
constexpr qsizetype kUniqueCapacity = 1 + 17 + 20;

// The decimal digits of value, appended without a temporary string (as
// QString::number writes them).
void appendDecimal(QString& out, quint64 value)
{
    char16_t digits[20];
    qsizetype first = std::size(digits);
    do {
        digits[--first] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(QStringView(digits + first, std::size(digits) - first));
}

QString hashReference(const QString& text)
{
    return QStringLiteral("R") + QString::number(ofxtext::Fnv1a32(text.toUtf8()));
}

}  // namespace

QString Deterministic(const QString& key, const QString& statement)
{
    TOFXWriterState& state = OFXWriterState();
    int& seen = state.keyOccurrences[statement.isEmpty() ? key : statement + QChar(0x1E) + key];
    QString reference;
    do {
        ++seen;
        // The separator cannot occur in a written value, so a numbered key
        // never equals the key of another record.
        reference = hashReference(seen == 1 ? key : key + QChar(0x1F) + QString::number(seen));
    } while (state.documentReferences.contains(reference));
    state.documentReferences.insert(reference);
    return reference;
}

QString Unique()
{
    TOFXWriterState& state = OFXWriterState();
    ++state.referenceCounter;
    // Built in place: one reference is made for every record of a file.
    QString reference;
    reference.reserve(kUniqueCapacity);
    reference += u'R';
    ofxformat::AppendNowStamp(reference);
    appendDecimal(reference, state.referenceCounter);
    state.documentReferences.insert(reference);
    return reference;
}

void NoteWritten(const QString& reference) { OFXWriterState().documentReferences.insert(reference); }

}  // namespace ofxreference
