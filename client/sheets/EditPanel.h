#pragma once

#include <QMap>
#include <QWidget>

class ClientDataSet;
class QFormLayout;
class QComboBox;
class QLineEdit;

// The edit panel of a kept list: one box per field with its caption ("*" marks a required
// one), filled from the data set's current row and written back before it is posted.
class EditPanel final : public QWidget
{
    Q_OBJECT
public:
    EditPanel(const QString &objectName, QWidget *parent);

    QLineEdit *addBox(const QString &field, const QString &caption, bool required = false);
    // A pick-only list of stored values, each shown by its caption.
    QComboBox *addChoice(const QString &field, const QString &caption,
                         const QList<std::pair<QString, QString>> &storedAndShown);
    // A row of its own (a swatch and its button, say) under the caption.
    void addRow(const QString &caption, QWidget *row);
    QLineEdit *box(const QString &field) const { return m_boxes.value(field.toLower()); }

    void load(const ClientDataSet &rows);
    // Writes the boxes into the current row, which is in edit or insert state.
    void store(ClientDataSet &rows) const;

private:
    QFormLayout *m_layout;
    QMap<QString, QLineEdit *> m_boxes;
    QMap<QString, QComboBox *> m_choices;
    QMap<QString, QString> m_fields;
};
