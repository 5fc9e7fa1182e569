#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

// A pick-only list whose choices are asked for afresh each time it opens (or is refilled);
// the text it holds stays shown even when it is not among them.
class PickListBox final : public QComboBox
{
    Q_OBJECT
public:
    PickListBox(const QString &objectName, QWidget *parent);

    std::function<QStringList()> choices;

    // The choices asked for again, the current text kept.
    void refill();
    QString text() const { return currentText(); }
    // Shows the text (added as a choice when it is none).
    void setText(const QString &text);

    void showPopup() override;
};
