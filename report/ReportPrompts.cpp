#include "ReportPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

bool QtReportPrompts::ask(QWidget *parent, const QString &text, Buttons buttons)
{
    const QMessageBox::StandardButton no = buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel;
    return QMessageBox::question(parent, QString(), QStringLiteral("\n") + text, QMessageBox::Yes | no, no) ==
           QMessageBox::Yes;
}

QString QtReportPrompts::openFile(QWidget *parent, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString QtReportPrompts::saveFile(QWidget *parent, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), proposedPath, filter);
}
