#pragma once

#include "ScreenGrab.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QVariantList>

#include <functional>

class FormLanguage;
class QLabel;
class QScrollArea;
class QToolButton;

// The capture editor: captures an area of the screen as soon as it is shown, shows the
// picture, saves it as a local JPEG (as taken or compressed) or uploads it as the preview
// picture of a stored file record, with a history copy of the record. The cutting-table
// window runs a capture on an editor it does not show (CuttingCaptureMode): the picture is
// then left in TempFolder/Pic/ and its path in CuttingCapturePath.
class TCaptureFrm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MessageCount = 12;
    static constexpr const char *Hint = "截图";

    // How the user chose the area on the frozen screen.
    struct AreaChoice
    {
        enum class Outcome
        {
            Chosen,
            Cancelled,
            Refused, // the platform gave no picture of the screen
        };
        Outcome outcome = Outcome::Cancelled;
        QRect area; // screen coordinates; empty when drawn towards the upper left
    };

    explicit TCaptureFrm(const FormLanguage &language, QWidget *parent = nullptr);

    // The frozen-screen window, shown modally.
    static AreaChoice chooseAreaOnScreen();

    // Seams: the pause before a capture, the area choice, the live grab, the save dialog,
    // the record picker (TBindFrm in picking mode over the statement; the chosen MID, empty
    // unless OK) and the data browser's hiding.
    std::function<void(int milliseconds)> wait;
    std::function<AreaChoice()> chooseArea = &TCaptureFrm::chooseAreaOnScreen;
    std::function<ScreenGrab::Result(const QRect &area)> grabArea = &ScreenGrab::grab;
    std::function<QString(const QString &title, const QString &filter)> chooseSaveFile;
    std::function<QString(const QString &caption, const QString &statement, const QVariantList &values,
                          const QString &currentKey)>
        pickFileRecord =
            [](const QString &, const QString &, const QVariantList &, const QString &) { return QString(); };
    std::function<void()> hideDataBrowser = [] {};

    bool CuttingCaptureMode = false;
    QString CuttingCapturePath;
    QString LastEditedFileMID;

    QImage picture() const { return m_picture; }
    bool captured() const { return m_captured; }

    void dxBarButton2Click(); // capture again
    void dxBarButton3Click(); // exit
    void dxBarButton4Click(); // save directly
    void dxBarButton5Click(); // save compressed
    void dxBarButton7Click(); // upload as preview picture

    // The file name the save dialog's answer is written to: ".jpeg" added when it has no
    // extension.
    static QString savedName(const QString &chosen);
    // The saved picture file of the cutting-table capture.
    static QString cuttingCaptureFile(const QString &programFolder);

    QStringList Ary_Txt;
    QScrollArea *scrollBox;
    QLabel *img1;
    QToolButton *dxBarButton7;
    QToolButton *saveButton;
    QToolButton *dxBarButton4;
    QToolButton *dxBarButton5;
    QToolButton *dxBarButton2;
    QToolButton *dxBarButton3;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void capture();
    void setPicture(const QImage &picture, const QByteArray &jpeg);
    bool writeJpeg(const QString &path, int quality) const;
    void upload();

    QImage m_picture;
    QByteArray m_jpeg; // the picture's JPEG form after a compressed save
    bool m_captured = false;
    bool m_shownOnce = false;
};
