// The document's save commands beside File Save: save the current drawing (33019), the task's
// linked files (33020), the colour scheme as a style task (33021) and the drawing as a style
// template (33005).
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "PartCopies.h"
#include "SaveDialogs.h"

#include "guikit/ProgramPictures.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxTexts.h"

// These handlers check the document type, gather what is needed and leave the storing to a dialog
// or a saver. The template command builds a temporary part from copies of the layer's elements, so
// the drawing keeps its own. Type 5 documents can be saved as a style task, and types 2 to 5 with
// their linked documents.
void CSketchloomDoc::OnSaveAsStyleTemplate()
{
    CZqPartDatas part;
    part.SetPartName(AfxStrToUniCodeStr(IDS_STYLE_TEMPLATE_NAME));
    AddResetCopies(part, m_pLayer->GetCurveApt());
    AddResetCopies(part, m_pLayer->GetRectApt());
    AddResetCopies(part, m_pLayer->GetCircleApt());
    AddResetCopies(part, m_pLayer->GetTextApt());
    AddResetCopies(part, m_pLayer->GetPartApt());
    // The base point is the middle of the part's content, so it is set after the last copies are
    // added.
    part.SetBasePoint(part.DaoGetMiddlePoint());
    if (theApp.m_pSaveDialogs)
        theApp.m_pSaveDialogs->SaveStyleTemplate(Host(), part);
}

void CSketchloomDoc::OnSaveCurrent()
{
    OnFileSave();
}

bool CSketchloomDoc::OnUpdateSaveTaskFiles() const
{
    return m_nDocType != 0 && m_nDocType != 1;
}

void CSketchloomDoc::OnSaveTaskFiles()
{
    if (m_nDocType == 0 || m_nDocType == 1)
        Popup(ProgramPictures::PopupRefusal, IDS_NO_TASK_FILES);
    else if (!theApp.m_dataSet.m_pConnection)
        return;
    else if (m_nDocType >= 2 && m_nDocType <= 4)
        SaveLinkedTemplateDrawings();
    else if (m_nDocType == 5)
        SaveLinkedColorSchemes();
}

bool CSketchloomDoc::OnUpdateSaveAsStyleTask() const
{
    return m_nDocType == 5;
}

void CSketchloomDoc::OnSaveAsStyleTask()
{
    // The type is tested here as well as in the update method, so calling the command directly on
    // another type ends in a message.
    if (m_nDocType != 5)
        Popup(ProgramPictures::PopupRefusal, IDS_NOT_A_SCHEME);
    else if (theApp.m_pSaveDialogs)
        theApp.m_pSaveDialogs->SaveColorSchemeAsTask(*this);
}
