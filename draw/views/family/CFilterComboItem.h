// An entry of the filtering combo box (CFilterComboBox): a copy of its text, whether the
// box's list shows it, and a data value.
#pragma once

#include <QString>

struct CFilterComboItem
{
    CFilterComboItem(const QString &text, int shown, int data)
        : m_strText(text), m_bShown(shown), m_nData(data)
    {
    }

    QString m_strText;
    int m_bShown;
    int m_nData;
};
