// A drop-down list with a check box in front of each item; picking an item turns its check
// box over and leaves the list open. The box shows the checked items' texts joined by ", ".
#pragma once

#include <QComboBox>

class QStandardItemModel;

class CCheckComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCheckComboBox(QWidget *parent = nullptr);

    // Appends an unchecked item; its index.
    int AddString(const QString &text);
    void SetCheck(int index, bool checked);
    bool GetCheck(int index) const;
    // Checks or unchecks every item.
    void CheckAll(bool checked);
    // The checked items' texts in list order, joined by ", ".
    QString CheckedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStandardItemModel *m_model;
};
