#pragma once

#include <QDateEdit>

#include <optional>

class QPushButton;

// A date box that may stand empty: its empty date (its minimum) shows as a blank. The
// calendar pop-up carries the component texts' buttons "今天" (cxSDatePopupToday) and "清除"
// (cxSDatePopupClear), which choose today or the empty date and close it.
class ComponentDateEdit final : public QDateEdit
{
    Q_OBJECT
public:
    ComponentDateEdit(QDate emptyDate, QWidget *parent = nullptr);

    // The date shown; none while the box is empty.
    std::optional<QDate> chosenDate() const;
    QPushButton *todayButton() const { return m_today; }
    QPushButton *clearButton() const { return m_clear; }

private:
    void choose(QDate date);

    QDate m_empty;
    QPushButton *m_today;
    QPushButton *m_clear;
};
