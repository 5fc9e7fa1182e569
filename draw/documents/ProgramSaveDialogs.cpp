#include "ProgramSaveDialogs.h"

#include "CDaoColorToTempDlg.h"
#include "CSaveMatchPicDlg.h"
#include "CSaveStoryDlg.h"
#include "CSaveStyleTemplateDlg.h"
#include "CTaskSubmitDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"

int ProgramSaveDialogs::SubmitTask(CSketchloomDoc &, bool hasDesignTask)
{
    CTaskSubmitDlg dialog;
    dialog.m_bHasTask = hasDesignTask;
    return dialog.DoModal();
}

int ProgramSaveDialogs::SaveMatchPicture(CSketchloomDoc &document, const QString &workingFile)
{
    CSaveMatchPicDlg dialog;
    dialog.m_strDrawingPath = workingFile;
    dialog.m_strOwnerKey = document.m_strStyleMID;
    return dialog.DoModal();
}

int ProgramSaveDialogs::SaveStory(CSketchloomDoc &document, const QImage &shown, const QString &picture,
                                  const QString &thumbnail, const QString &boardKey)
{
    CSaveStoryDlg dialog;
    dialog.m_pDocument = &document;
    dialog.m_shown = shown;
    dialog.m_strPicture = picture;
    dialog.m_strThumbnail = thumbnail;
    dialog.m_strBoardKey = boardKey;
    return dialog.DoModal();
}

int ProgramSaveDialogs::SaveStyleTemplate(CQoViewHost &host, const CZqPartDatas &part)
{
    CSaveStyleTemplateDlg dialog(host, theApp.m_pMainWnd, part);
    return dialog.DoModal();
}

int ProgramSaveDialogs::SaveColorSchemeAsTask(CSketchloomDoc &document)
{
    CDaoColorToTempDlg dialog(document, theApp.m_dataSet, theApp.m_strUserCode);
    return dialog.DoModal();
}
