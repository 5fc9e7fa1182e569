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
