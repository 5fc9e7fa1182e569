#include "TDeleteFileFrm.h"

#include "DatabaseErrorStop.h"
#include "LocalFileRollback.h"
#include "TDataModule2.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

enum DeleteFileFrmColumn
{
    DeleteFileFrmIconColumn,
    DeleteFileFrmNameColumn,
    DeleteFileFrmTimeColumn,
    DeleteFileFrmMakerColumn,
    FolderColumn
};

} // namespace

TDeleteFileFrm::TDeleteFileFrm(QStringList watchedRoots, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_watchedRoots(std::move(watchedRoots)), m_grid(new QTreeWidget(this)), m_width(new QPushButton(this))
{
    setObjectName(u"TDeleteFileFrm"_s);
    auto *picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setPixmap(windowIcon().pixmap(64, 64));
    picture->setFixedWidth(80);
    auto *label = new QLabel(u"系统安全机制监测到以下本地文件"_s, this);
    label->setObjectName(u"Label1"_s);
    label->setWordWrap(true);
    m_grid->setObjectName(u"cxGrid1DBTableView1"_s);
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({u"图标"_s, u"文件名称"_s, u"最后修改时间"_s, u"制单人"_s, u"cFilePath"_s});
    m_grid->setColumnHidden(FolderColumn, true);
    auto *ok = new QPushButton(u"确  定(&O)"_s, this);
    ok->setObjectName(u"cxButton1"_s);
    ok->setDefault(true);
    m_width->setObjectName(u"cxButton2"_s);
    connect(ok, &QPushButton::clicked, this, &TDeleteFileFrm::confirm);
    connect(m_width, &QPushButton::clicked, this, &TDeleteFileFrm::toggleWidth);
    auto *side = new QVBoxLayout;
    side->addWidget(label);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(m_width);
    auto *row = new QHBoxLayout(this);
    row->addWidget(picture);
    row->addLayout(side);
    row->addWidget(m_grid, 1);
    resize(667, 349);
}

int TDeleteFileFrm::fill(const QString &statement, const QVariantList &values)
{
    qelvo::ado::Recordset rows = SelectOrStop(DataModule2().ADOConnection1(), statement, values);
    m_grid->clear();
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        const auto text = [&rows](const char *name) { return rows.field(QLatin1String(name)).toText(); };
        new QTreeWidgetItem(m_grid,
                            {text("cFileExt"), text("cFileName"),
                             rows.field(u"tLastAccessTime"_s).toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s),
                             text("cMaker"), text("cFilePath")});
    }
    return m_grid->topLevelItemCount();
}

void TDeleteFileFrm::showEvent(QShowEvent *event)
{
    m_width->setText(Ary_Txt.value(0));
    m_grid->hide();
    resize(NarrowWidth, height());
    QDialog::showEvent(event);
}

void TDeleteFileFrm::toggleWidth()
{
    const bool widen = m_width->text() == Ary_Txt.value(0);
    m_grid->setVisible(widen);
    m_width->setText(Ary_Txt.value(widen ? 1 : 0));
    resize(widen ? WideWidth : NarrowWidth, height());
}

void TDeleteFileFrm::confirm()
{
    if (m_grid->topLevelItemCount() == 0)
        return;
    for (int i = 0; i < m_grid->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_grid->topLevelItem(i);
        const QString path = LocalFileRollback::localPath(row->text(FolderColumn),
                                                          row->text(DeleteFileFrmNameColumn), m_watchedRoots);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        QFile::remove(path);
        const QString picture = LocalFileRollback::pictureOf(path);
        if (!picture.isEmpty() && QFileInfo::exists(picture))
            QFile::remove(picture);
    }
    m_done = true;
    accept();
}

void TDeleteFileFrm::reject()
{
    if (m_done)
        QDialog::reject();
}

void TDeleteFileFrm::closeEvent(QCloseEvent *event)
{
    if (m_done)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
