#pragma once

#include <QDialog>

class QRadioButton;

// " 操作选择": asks whether the size chart's data before ("洗水前", chosen at the start) or
// after washing ("洗水后") is meant; the caller reads chosenIndex() after OK.
class TSizeDataChooseFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TSizeDataChooseFrm(QWidget *parent = nullptr);

    int chosenIndex() const;
    QRadioButton *item(int index) const { return index == 0 ? m_before : m_after; }

private:
    QRadioButton *m_before;
    QRadioButton *m_after;
};
