// The fabric editing dialog (919, "面料编辑"), one for the whole program. Its editing comes
// with the image effects; for now a run ends at once as by its cancel button (1103). Tests
// put their own run in place of the window's.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QByteArray>

#include <functional>

class CFabricEditDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 919;
    static constexpr int ResultSaved = 1102;
    static constexpr int ResultCancel = 1103;

    // The program's one dialog, made on first use; freed with the application object.
    static CFabricEditDlg &GetInstance();

    // A run in place of the window's: answers the result and may set the result texts.
    using Runner = std::function<int(CFabricEditDlg &)>;
    void SetRunner(Runner runner) { m_runner = std::move(runner); }

    // The picture to edit, as a stream; the dialog keeps a copy.
    void SetPictureStream(const QByteArray &stream) { m_pictureStream = stream; }
    const QByteArray &PictureStream() const { return m_pictureStream; }

    // 1102 when the edited picture was kept (its texts then set), otherwise 1103.
    int DoModal();

    // The picture as a file, and the reference flag of a reference picture, set by callers
    // that hand a path in place of a stream. After 1102: the edited picture's path and its
    // second picture path.
    QString m_strPicturePath;
    QString m_strSecondPicturePath;
    int m_bReference = 0;

private:
    CFabricEditDlg();

    QByteArray m_pictureStream;
    Runner m_runner;
};
