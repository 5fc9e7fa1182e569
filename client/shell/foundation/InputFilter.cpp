#include "InputFilter.h"

bool InputKeyAccepted(InputFilter filter, const QString &currentText, QChar key)
{
    const bool backspace = key == QChar(u'\b');
    switch (filter) {
    case InputFilter::FileName:
        return !QStringLiteral(" \"'*./<>?\\|").contains(key);
    case InputFilter::Digits:
        return backspace || (key >= u'0' && key <= u'9');
    case InputFilter::Decimal:
        if (key == u'.')
            return !currentText.contains(u'.');
        return backspace || (key >= u'0' && key <= u'9');
    }
    return true;
}

QString RefusedKeyText(InputFilter filter, QChar key)
{
    const QString shown = key == u' ' ? QStringLiteral("空格") : QStringLiteral("“%1”").arg(key);
    switch (filter) {
    case InputFilter::FileName:
        return QStringLiteral("名称不能含有%1").arg(shown);
    case InputFilter::Digits:
        return QStringLiteral("只能输入数字，%1未被接受").arg(shown);
    case InputFilter::Decimal:
        return QStringLiteral("只能输入数字和一个小数点，%1未被接受").arg(shown);
    }
    return {};
}
