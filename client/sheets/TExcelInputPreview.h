#pragma once

#include "ImportChoices.h"

#include <QDialog>

class ClientDataSet;
class FormLanguage;

// "数据导入预览": the import target with its cached new rows, read-only, under the view's
// shown columns; "确定导入" writes them, "取消导入" drops them. Its captions follow the form's
// language file (and are written to it in the export).
class TExcelInputPreview : public QDialog
{
    Q_OBJECT
public:
    TExcelInputPreview(const FormLanguage &language, ClientDataSet &PreviewData,
                       const QList<ImportViewColumn> &SourceView, const QStringList &PictureFields,
                       QWidget *parent = nullptr);
};
