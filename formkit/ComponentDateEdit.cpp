#include "ComponentDateEdit.h"

#include "textkit/ComponentTexts.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QPushButton>

ComponentDateEdit::ComponentDateEdit(QDate emptyDate, QWidget *parent)
    : QDateEdit(parent), m_empty(emptyDate),
      m_today(new QPushButton(ComponentTexts::text(QStringLiteral("cxSDatePopupToday")))),
      m_clear(new QPushButton(ComponentTexts::text(QStringLiteral("cxSDatePopupClear"))))
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setMinimumDate(emptyDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(emptyDate);
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(4, 2, 4, 4);
    row->addWidget(m_today);
    row->addStretch();
    row->addWidget(m_clear);
    QCalendarWidget *calendar = calendarWidget();
    if (auto *column = qobject_cast<QBoxLayout *>(calendar->layout()))
        column->addWidget(buttons);
    else
        buttons->setParent(calendar);
    connect(m_today, &QPushButton::clicked, this, [this] { choose(QDate::currentDate()); });
    connect(m_clear, &QPushButton::clicked, this, [this] { choose(m_empty); });
}

std::optional<QDate> ComponentDateEdit::chosenDate() const
{
    return date() == m_empty ? std::nullopt : std::optional<QDate>(date());
}

void ComponentDateEdit::choose(QDate date)
{
    setDate(date);
    calendarWidget()->setSelectedDate(date);
    calendarWidget()->window()->hide();
}
