/*
 * Builds its buttons from one table and gives each the same click handler, which puts the button's
 * text into a shared static string and accepts the dialog. ClickControl takes that same path from
 * a control number.
 */
#include "CInchFractionDlg.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/CZqMeasure.h"

#include <QCursor>
#include <QGridLayout>
#include <QPushButton>

namespace {

struct FractionButton
{
    int id;
    const char *text;
};

// Left column top to bottom, then the right column.
constexpr FractionButton Buttons[] = {{1042, "'1/2"},  {1043, "'1/4"},   {1044, "'3/4"},   {1045, "'1/8"},
                                      {1046, "'3/8"},  {1100, "'5/8"},   {1101, "'7/8"},   {1102, "."},
                                      {1103, "'1/16"}, {1104, "'3/16"},  {1105, "'5/16"},  {1106, "'7/16"},
                                      {1107, "'9/16"}, {1108, "'11/16"}, {1109, "'13/16"}, {1110, "'15/16"}};

} // namespace

CInchFractionDlg::CInchFractionDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    // A pop-up closes on a press outside it. No handler runs then, so m_strlen keeps its former
    // text.
    setWindowFlags(Qt::Popup);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    for (int i = 0; i < 16; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(Buttons[i].text), this);
        SetControlId(button, Buttons[i].id);
        // Keeps the Enter key from choosing a fraction by way of a default button.
        button->setAutoDefault(false);
        // Eight rows to a column: entry 9, '3/16, lands in row 1 of column 1.
        grid->addWidget(button, i % 8, i / 8);
        const QString text = button->text();
        connect(button, &QPushButton::clicked, this, [this, text] {
            CZqMeasure::m_strlen.clear();
            CZqMeasure::m_strlen += text;
            accept();
        });
    }
}

bool CInchFractionDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    move(QCursor::pos());
    return true;
}

bool CInchFractionDlg::ClickControl(int id)
{
    auto *button = qobject_cast<QPushButton *>(FindControl(this, id));
    if (!button)
        return false;
    button->click();
    return true;
}
