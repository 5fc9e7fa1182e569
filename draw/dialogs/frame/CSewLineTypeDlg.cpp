#include "CSewLineTypeDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

struct LineTemplate
{
    int group;
    const char *title;
    int kind;
    int firstLabel;
    const char *firstText;
    int firstSize;
    int secondLabel;
    const char *secondText;
    int secondSize;
};

const LineTemplate Lines[] = {{1030, "线一:", 1090, 1104, "虚线长:", 1091, 1105, "实线长:", 1092},
                              {1031, "线二:", 1093, 1106, "折线宽:", 1094, 1107, "折线高:", 1095},
                              {1155, "线三:", 1099, 1108, "虚线长:", 1100, 1109, "实线长:", 1101}};

} // namespace

CSewLineTypeDlg::CSewLineTypeDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("车缝线型工具"));
    auto *column = new QVBoxLayout(this);
    for (int index = 0; index < 3; ++index) {
        const LineTemplate &line = Lines[index];
        auto *group = NumberedControl<QGroupBox>(this, line.group);
        group->setTitle(QString::fromUtf8(line.title));
        LineControls &controls = m_controls[index];
        controls.kind = NumberedControl<QComboBox>(group, line.kind);
        controls.kind->addItems({QStringLiteral("实线"), QStringLiteral("虚线"), QStringLiteral("折线")});
        controls.firstLabel = NumberedLabel(group, line.firstLabel, QString::fromUtf8(line.firstText));
        controls.firstSize = NumberedControl<QLineEdit>(group, line.firstSize);
        controls.secondLabel = NumberedLabel(group, line.secondLabel, QString::fromUtf8(line.secondText));
        controls.secondSize = NumberedControl<QLineEdit>(group, line.secondSize);
        auto *grid = new QGridLayout(group);
        grid->addWidget(StaticText(group, QStringLiteral("线段类型: ")), 0, 0);
        grid->addWidget(controls.kind, 0, 1, 1, 3);
        grid->addWidget(controls.firstLabel, 1, 0);
        grid->addWidget(controls.firstSize, 1, 1);
        grid->addWidget(controls.secondLabel, 1, 2);
        grid->addWidget(controls.secondSize, 1, 3);
        grid->setColumnMinimumWidth(0, 70);
        grid->setColumnMinimumWidth(2, 60);
        column->addWidget(group);
        connect(controls.kind, &QComboBox::currentIndexChanged, this,
                [this, index] { OnKindChanged(m_controls[index]); });
    }
    const ButtonRow buttons = MakeButtonRow(this, 1102, QStringLiteral("确定"), 1103, QStringLiteral("取消"));
    column->addLayout(buttons.row);
    connect(buttons.confirm, &QPushButton::clicked, this, &CSewLineTypeDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &CSewLineTypeDlg::OnCancel);
}

bool CSewLineTypeDlg::OnInitDialog()
{
    adjustSize();
    winId();
    // Each line's labels and edits follow its kind from the start.
    for (int index = 0; index < 3; ++index)
        m_controls[index].kind->setCurrentIndex(index);
    for (int index = 0; index < 3; ++index)
        OnKindChanged(m_controls[index]);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() - frameGeometry().width() - 160, area.height() - frameGeometry().height() - 60);
    }
    m_controls[1].firstSize->setText(QString::number(5));
    m_controls[1].secondSize->setText(QString::number(6));
    m_controls[2].firstSize->setText(QString::number(10));
    m_controls[2].secondSize->setText(QString::number(15));
    return true;
}

void CSewLineTypeDlg::OnKindChanged(const LineControls &line)
{
    switch (line.kind->currentIndex()) {
    case Solid:
        line.firstLabel->clear();
        line.secondLabel->clear();
        line.firstSize->setEnabled(false);
        line.secondSize->setEnabled(false);
        break;
    case Dashed:
    case Zigzag: {
        const bool dashed = line.kind->currentIndex() == Dashed;
        line.firstLabel->setText(AfxStrToUniCodeStr(dashed ? IDS_DASH_LENGTH : IDS_ZIGZAG_WIDTH));
        line.secondLabel->setText(AfxStrToUniCodeStr(dashed ? IDS_SOLID_LENGTH : IDS_ZIGZAG_HEIGHT));
        line.firstSize->setEnabled(true);
        line.secondSize->setEnabled(true);
        break;
    }
    default:
        break;
    }
}

void CSewLineTypeDlg::OnOK()
{
    for (int index = 0; index < 3; ++index) {
        const LineControls &controls = m_controls[index];
        m_lines[index] = {controls.kind->currentIndex(), AfxAtoI(controls.firstSize->text()),
                          AfxAtoI(controls.secondSize->text())};
    }
    EndDialog(ResultOk);
}

void CSewLineTypeDlg::OnCancel()
{
    EndDialog(ResultCancel);
}
