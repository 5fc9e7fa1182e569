// A new drawing made a colour scheme of a style task: a copy of the task's stored drawing in
// a working folder of its own, labelled with the scheme's library colour and recoloured.
#include "CSketchloomDoc.h"

#include "draw/colours/ColourTexts.h"
#include "libs/sqldb/AfxConvert.h"

void CSketchloomDoc::MakeColourScheme(const SchemeDocument &scheme)
{
    const SchemeSource &source = scheme.source;
    m_strSchemeLID = source.recordKey;
    if (!source.recordKey.isEmpty() &&
        ExtractRecordFile(source.fileName, source.recordKey, scheme.folderName)) {
        m_strFileName = source.fileName;
        UpdateTitle();
    }
    m_strMID = AfxGuidToString();
    m_pLayer->SetRecordKey(m_strMID);
    m_bHasColor = 1;
    m_nColorType = scheme.colour.colType;
    m_strColorNo = scheme.colour.colorNo;
    m_strColor = scheme.colour.color;
    m_strColorEN = scheme.colour.colorEn;
    m_strColorSerial = QString::number(scheme.number);
    const QString title = ColourText(61940) + scheme.colour.colorNo;
    SetTitle(title);
    m_strFileName = title;
    m_strSchemeFileName = title;
    m_strStyleMID = source.styleKey;
    m_strDesignTaskMID = source.designTaskKey;
    m_nDocType = 5;
    const bool recoloured = !scheme.colours.isEmpty();
    const bool refabricked = !scheme.regionIndexes.isEmpty() && !scheme.regions.isEmpty();
    if (recoloured)
        m_pLayer->SetPureColorArray(scheme.colours);
    if (refabricked)
        m_pLayer->SetMatArray(scheme.regions, scheme.regionIndexes);
    if (recoloured || refabricked)
        m_pLayer->DaoTempFileSave(1, 0, QString());
    // Not stored yet: closing asks.
    SetModifiedFlag(true);
}
