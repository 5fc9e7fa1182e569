#include "ComponentTranslator.h"

namespace {

QString pairKey(const QString &context, const QString &source)
{
    return context + QChar(0) + source;
}

} // namespace

void ComponentTranslator::setText(const QString &context, const QString &source, const QString &text)
{
    m_texts.insert(pairKey(context, source), text);
}

QString ComponentTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    return m_texts.value(pairKey(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
}
