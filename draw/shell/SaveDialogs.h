// The dialogs of document management that the savers and save commands open. The program
// installs its own (draw/documents); without one each of them ends as cancelled.
#pragma once

#include <QString>

class CQoViewHost;
class CSketchloomDoc;
class CZqPartDatas;
class QImage;

class SaveDialogs
{
public:
    virtual ~SaveDialogs() = default;

    // CTaskSubmitDlg (dialog 288): writes the style task's rows of the document; 1042 when
    // it wrote them.
    virtual int SubmitTask(CSketchloomDoc &document, bool hasDesignTask) = 0;
    // CSaveMatchPicDlg (dialog 1138): the drawing's "Match" row and the rows binding the
    // combined style drawings; 1120 when it saved.
    virtual int SaveMatchPicture(CSketchloomDoc &document, const QString &workingFile) = 0;
    // CSaveStoryDlg (dialog 976): stores the storyboard of the theme plate under the document's
    // claim on the plate's edit stamp; 1120 when stored.
    virtual int SaveStory(CSketchloomDoc &document, const QImage &shown, const QString &picture,
                          const QString &thumbnail, const QString &boardKey) = 0;
    // CSaveStyleTemplateDlg (dialog 1737): keeps its own copy of the part and saves it, handing
    // it to the library panel the host reaches.
    virtual int SaveStyleTemplate(CQoViewHost &host, const CZqPartDatas &part) = 0;
    // CDaoColorToTempDlg (dialog 870): saves the colour-scheme drawing as a style task.
    virtual int SaveColorSchemeAsTask(CSketchloomDoc &document) = 0;
};
