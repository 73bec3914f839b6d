#pragma once
// What a window offers the translator. A window registers by asking the
// translator to translate it and must call RemoveForm before it is destroyed:
// the translator keeps a plain, non-owning pointer to it.

#include <QString>
#include <QtGlobal>

class ITranslatable {
public:
    virtual ~ITranslatable() = default;
    // One entry of the window's section. Keys the window does not know
    // (key 0 included) must be ignored; value is untrusted user text.
    virtual void Translate(quint16 iKey, const QString& value) = 0;
    // The section of the language file, the window's class name ("TfmMain").
    virtual QString GetTranslateSectionName() const = 0;
    // Once after every pass, also when the file had nothing for the window.
    virtual void PostTranslate() = 0;
};
