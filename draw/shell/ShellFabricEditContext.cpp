#include "ShellFabricEditContext.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/materials/CScreenCaptureDlg.h"

#include <QClipboard>
#include <QGuiApplication>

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

std::optional<QImage> ShellFabricEditContext::CaptureScreen()
{
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->repaint();
    CScreenCaptureDlg capture(nullptr, CScreenCaptureDlg::GrabPrimaryScreen);
    if (capture.DoModal() != CScreenCaptureDlg::ResultCopied)
        return std::nullopt;
    const QImage picture = QGuiApplication::clipboard()->image();
    return picture.isNull() ? std::nullopt : std::optional<QImage>(picture);
}
