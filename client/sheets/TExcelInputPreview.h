#pragma once

#include "ImportChoices.h"

#include <QDialog>

class ClientDataSet;

// "数据导入预览": the import target with its cached new rows, read-only, under the view's
// shown columns; "确定导入" writes them, "取消导入" drops them.
class TExcelInputPreview : public QDialog
{
    Q_OBJECT
public:
    TExcelInputPreview(ClientDataSet &PreviewData, const QList<ImportViewColumn> &SourceView,
                       const QStringList &PictureFields, QWidget *parent = nullptr);
};
