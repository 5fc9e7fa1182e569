#pragma once

#include <QHash>
#include <QTranslator>

// Gives the components their texts: each (context, source text) pair of the table maps
// to the text loaded for its key.
class ComponentTranslator final : public QTranslator
{
public:
    void setText(const QString &context, const QString &source, const QString &text);
    bool isEmpty() const override { return m_texts.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    QHash<QString, QString> m_texts;
};
