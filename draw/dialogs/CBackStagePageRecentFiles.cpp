/*
 * Builds the page of recent files, a heading and a line above a list that takes all spare height.
 * The list is made in the constructor and only laid out in OnInitDialog, so SetFiles can be called
 * before the page is first shown.
 */
#include "CBackStagePageRecentFiles.h"

#include "ControlId.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CBackStagePageRecentFiles::CBackStagePageRecentFiles(QWidget *parent)
    : CNumberedDialog(TemplateId, parent), m_wndRecentFiles(new QListWidget(this))
{
    // Makes the dialog an embedded child instead of a window, so the base's showEvent does not
    // move it to fit the screen.
    setWindowFlags(Qt::Widget);
    SetControlId(m_wndRecentFiles, 1046);
}

void CBackStagePageRecentFiles::SetFiles(const QStringList &files)
{
    m_wndRecentFiles->clear();
    m_wndRecentFiles->addItems(files);
}

bool CBackStagePageRecentFiles::OnInitDialog()
{
    auto *heading = new QLabel(QStringLiteral("Recent Files"), this);
    SetControlId(heading, 1042);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    SetControlId(line, 1043);
    auto *column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addWidget(line);
    column->addWidget(m_wndRecentFiles, 1);
    return true;
}
