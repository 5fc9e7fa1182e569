#include "FrameHandOff.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "ElementPictures.h"
#include "EnhancedMetafile.h"

#include "kernel/CZqLayer.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QImage>

namespace FrameHandOff {

namespace {

const QString Section = QStringLiteral("AutoInfo");

QString SoftConfigPath()
{
    return AppPaths::inDriveRoot(QStringLiteral("SoftConfig.ini"));
}

} // namespace

bool WriteWindowHandle(qint64 handle)
{
    if (!QFileInfo(SoftConfigPath()).isFile())
        return false;
    return IniFile(SoftConfigPath())
        .writeString(Section, QStringLiteral("h_Penrod"), QString::number(handle));
}

bool StartSheetClient(const CSketchloomDoc *document)
{
    if (!document || (document->m_nDocType != 2 && document->m_nDocType != 3) ||
        document->m_strTempletMID.isEmpty())
        return false;
    const QString named = IniFile(SoftConfigPath()).readString(Section, QStringLiteral("ExePath"));
    const QFileInfo client(theApp.m_strProgramFolder + QLatin1String(CSketchloomApp::ClientProgram));
    // The shared file only confirms the client; it never names another program to run.
    if (named.isEmpty() || !client.isFile() ||
        QFileInfo(AppPaths::withSlashes(named)).canonicalFilePath() != client.canonicalFilePath())
        return false;
    return Shell::startProgram(client.filePath(), {document->m_strTempletMID, QStringLiteral("Template")});
}

bool ExportPicture(CZqLayer &layer, COLORREF background, const QString &path, const QImage &onPaper)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    const char *format = extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") ? "JPEG"
                         : extension == QLatin1String("bmp")                                     ? "BMP"
                                                                                                 : "PNG";
    QImage image = onPaper;
    if (image.isNull()) {
        const QString picture =
            ElementPictures::Render(layer, background, QStringLiteral("ProductStyle.emf"));
        if (picture.isEmpty() || !image.load(picture))
            return false;
    }
    if (extension == QLatin1String("emf"))
        return EnhancedMetafile::write(image, path);
    return image.save(path, format);
}

} // namespace FrameHandOff
