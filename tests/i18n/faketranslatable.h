#pragma once
// A window stand-in that records what the translator hands it.

#include "i18n/translatable.h"

#include <QList>
#include <QMap>
#include <QString>

class TFakeTranslatable : public ITranslatable {
public:
    explicit TFakeTranslatable(QString section) : m_section(std::move(section)) {}

    void Translate(quint16 iKey, const QString& value) override
    {
        calls.append({iKey, value});
        if (iKey != 0)
            texts[iKey] = value;
    }
    QString GetTranslateSectionName() const override { return m_section; }
    void PostTranslate() override { ++postTranslateCount; }

    QList<QPair<quint16, QString>> calls;
    QMap<quint16, QString> texts;   // what the window would show
    int postTranslateCount = 0;

private:
    QString m_section;
};
