// The matching-picture page of the file panel (1082): a tip that also lists the styles and
// colours the picture combines, from its QoStyleByStyle rows.
#pragma once

#include "CFilePanelPage.h"

#include <map>

class CSQLDataSetBase;

class CFileMatchPageDlg : public CFilePanelPage
{
    Q_OBJECT

public:
    CFileMatchPageDlg(PaneHost &host, CSQLDataSetBase &data, QWidget *parent, int &nextThumbId);

    // The composition of the matching picture of that file key: a heading line and one line
    // per style in key order ("1. 款号<style number> - colour number"); empty without rows.
    QString Composition(const QString &fileKey);

    // Style key -> drawing key of the document described last; a style keeps its first drawing.
    std::map<QString, QString> m_mapStyleColor;

protected:
    QString KindLine(const CSketchloomDoc &document) override;
    QString MoreLines(const CSketchloomDoc &document) override;

private:
    CSQLDataSetBase &m_data;
};
