#include "TExcelInputPreview.h"

#include "ClientDataSet.h"
#include "FormLanguage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TExcelInputPreview::TExcelInputPreview(const FormLanguage &language, ClientDataSet &PreviewData,
                                       const QList<ImportViewColumn> &SourceView,
                                       const QStringList &PictureFields, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ExcelInputPreview"_s);
    setWindowTitle(u"数据导入预览"_s);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QTableWidget(this);
    grid->setObjectName(u"cxGrid1"_s);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QList<ImportViewColumn> shown;
    for (const ImportViewColumn &column : SourceView)
        if (column.visible)
            shown << column;
    grid->setColumnCount(int(shown.size()));
    grid->setRowCount(PreviewData.recordCount());
    for (int c = 0; c < shown.size(); ++c) {
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(shown.at(c).caption));
        grid->setColumnWidth(c, 80);
        const int field = PreviewData.fieldIndex(shown.at(c).fieldName);
        for (int r = 0; field >= 0 && r < PreviewData.recordCount(); ++r)
            grid->setItem(r, c, new QTableWidgetItem(PreviewData.value(r, field).toString()));
    }
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    layout->addWidget(grid, 1);
    auto *pictures = new QGroupBox(u"图片导入选择区域"_s, this);
    auto *pictureLayout = new QVBoxLayout(pictures);
    auto *list = new QListWidget(pictures);
    list->setEnabled(false);
    for (const QString &name : PictureFields) {
        if (name.isEmpty())
            continue;
        auto *item = new QListWidgetItem(name, list);
        item->setCheckState(list->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    pictureLayout->addWidget(list);
    layout->addWidget(pictures);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(u"确定导入"_s, this);
    ok->setObjectName(u"btn_OK"_s);
    auto *cancel = new QPushButton(u"取消导入"_s, this);
    cancel->setObjectName(u"btn_Cancel"_s);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
    language.CreateFormEvent(this);
}
