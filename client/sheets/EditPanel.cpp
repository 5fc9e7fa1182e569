/*
 * Builds a form whose inputs are tied to data-set fields by name, and copies values between those
 * inputs and the current row. Boxes and choices must be added before load and store can reach
 * them; a row added through addRow is only laid out.
 */
#include "EditPanel.h"

#include "ClientDataSet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

EditPanel::EditPanel(const QString &objectName, QWidget *parent)
    : QWidget(parent), m_layout(new QFormLayout(this))
{
    setObjectName(objectName);
    m_layout->setContentsMargins(4, 4, 4, 4);
}

QLineEdit *EditPanel::addBox(const QString &field, const QString &caption, bool required)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(u"ed_"_s + field);
    m_layout->addRow(caption + (required ? u"*"_s : QString()), box);
    // The key is in lower case so that box() finds a field in any spelling; m_fields keeps the
    // spelling used towards the data set.
    m_boxes.insert(field.toLower(), box);
    m_fields.insert(field.toLower(), field);
    return box;
}

QComboBox *EditPanel::addChoice(const QString &field, const QString &caption,
                                const QList<std::pair<QString, QString>> &storedAndShown)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(u"ed_"_s + field);
    // The blank entry sits at index 0, where load falls back to.
    choice->addItem(QString(), QString());
    for (const auto &[stored, shown] : storedAndShown)
        choice->addItem(shown, stored);
    m_layout->addRow(caption, choice);
    m_choices.insert(field.toLower(), choice);
    m_fields.insert(field.toLower(), field);
    return choice;
}

void EditPanel::addRow(const QString &caption, QWidget *row)
{
    m_layout->addRow(caption, row);
}

void EditPanel::load(const ClientDataSet &rows)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(rows.recNo() >= 0 ? rows.field(m_fields.value(it.key())).toText() : QString());
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        // Without a current row, recNo is negative and the inputs are emptied.
        const QString stored = rows.recNo() >= 0 ? rows.field(m_fields.value(it.key())).toText() : QString();
        // findData gives -1 for a value not in the list, which qMax turns into 0, the blank entry.
        it.value()->setCurrentIndex(qMax(0, it.value()->findData(stored)));
    }
}

void EditPanel::store(ClientDataSet &rows) const
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        rows.setFieldValue(m_fields.value(it.key()), it.value()->text());
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        rows.setFieldValue(m_fields.value(it.key()), it.value()->currentData());
}
