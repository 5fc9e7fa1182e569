#include "TOpenMarkFrm.h"

#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text between the first "(" and the first ")" of the caption; empty without both.
QString extensionOfCaption(const QString &caption)
{
    const qsizetype open = caption.indexOf(u'(');
    const qsizetype close = caption.indexOf(u')');
    return open >= 0 && close > open ? caption.mid(open + 1, close - open - 1) : QString();
}

} // namespace

TOpenMarkFrm::TOpenMarkFrm(const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_programFolder(programFolder), m_bar(new QToolBar(this))
{
    setObjectName(u"TOpenMarkFrm"_s);
    setWindowTitle(u"打开排料程序"_s);
    m_bar->setObjectName(u"dxBarManager1Bar1"_s);
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setIconSize(QSize(48, 48));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_bar);
}

QList<QToolButton *> TOpenMarkFrm::buttons() const
{
    return m_bar->findChildren<QToolButton *>(u"MarkerProgram"_s);
}

void TOpenMarkFrm::showEvent(QShowEvent *event)
{
    if (buttons().isEmpty())
        FormShow();
    QDialog::showEvent(event);
}

void TOpenMarkFrm::FormShow()
{
    const QString pictures = m_programFolder + u"/TempFolder/Pic/"_s;
    for (const QString &entry : std::as_const(programs)) {
        const QString caption = entry.section(u'=', 0, 0);
        auto *button = new QToolButton(m_bar);
        button->setObjectName(u"MarkerProgram"_s);
        button->setText(caption);
        button->setToolTip(entry.section(u'=', 1));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedWidth(ButtonWidth);
        if (!highlightText.isEmpty() && caption.contains(highlightText))
            button->setStyleSheet(u"font-weight: bold; color: #c00000"_s);
        const QString picture = pictures + caption + u".bmp"_s;
        if (QFileInfo::exists(picture))
            button->setIcon(QIcon(picture));
        connect(button, &QToolButton::clicked, this,
                [this, button] { RunUserOperation([this, button] { StartProgram(button); }); });
        m_bar->addWidget(button);
    }
    setFixedWidth(ButtonWidth * int(qMax<qsizetype>(programs.size(), 1)));
}

void TOpenMarkFrm::StartProgram(QToolButton *button)
{
    TSysMgr &sys = SysMgr();
    QString program = button->toolTip();
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        const QString extension = extensionOfCaption(button->text());
        sys.WarningMSNPop(FormatMessage(sys.Text(24), {extension}));
        program = Neighbours().chooseProgram(sys.Text(91), ProgramFileFilter(sys.Text(25)));
        if (program.isEmpty())
            return;
        if (!QFileInfo(program).isExecutable())
            sys.RefuseWith(FormatMessage(sys.Text(24), {extension}));
        IniFile(ClientSettingsFile::path(m_programFolder)).writeString(u"ExePath"_s, extension, program);
        sys.AddExcludedPath(WithOneTrailingSlash(QFileInfo(program).absolutePath()));
        button->setToolTip(program);
    }
    Shell::startProgram(program, {}, Shell::ShowMode::Normal);
    accept();
}

void InstallMarkerProgramChooser(QWidget *owner)
{
    Neighbours().chooseMarkerProgram = [owner](const QString &highlight, const QStringList &lines) {
        TOpenMarkFrm chooser(DataModule2().options().programFolder, owner);
        chooser.programs = lines;
        chooser.highlightText = highlight;
        chooser.exec();
    };
}
