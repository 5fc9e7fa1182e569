#include "ShellFabricEditContext.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

CSQLDataSetBase &ShellFabricEditContext::DataSet()
{
    return theApp.m_dataSet;
}

QString ShellFabricEditContext::PictureExtension() const
{
    return theApp.m_strPicExt;
}

void ShellFabricEditContext::SetPictureExtension(const QString &extension)
{
    theApp.m_strPicExt = extension;
}

QString ShellFabricEditContext::ChoosePictureFile(const QString &filter, QWidget *parent)
{
    return theApp.m_choosePicture ? theApp.m_choosePicture(filter, parent) : QString();
}

void ShellFabricEditContext::ShowPopupMessage(int skin, const QString &title, const QString &message,
                                              const QString &caption)
{
    theApp.ShowPopupMessage(skin, title, message, caption, 0, 0, 0, 0, 0);
}

BoardSaveContext ShellFabricEditContext::BoardSave()
{
    BoardSaveContext context;
    context.data = &theApp.m_dataSet;
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        context.plateKey = document->m_strBoardKey;
    return context;
}
