// What the fabric editor reaches of the drawing program around it: the one data set, the
// picture extension that the picture choosers share for the run, the picture chooser, the
// sliding popup, the save-to-board dialog's context and the screen capture. The main frame hands its own to
// the program's one editor; tests hand theirs.
#pragma once

#include "draw/resources/records/CSaveToBoardDlg.h"

#include <QImage>
#include <QString>

#include <optional>

class CSQLDataSetBase;
class QWidget;

class FabricEditContext
{
public:
    virtual ~FabricEditContext() = default;

    virtual CSQLDataSetBase &DataSet() = 0;
    // The picture extension remembered for the whole run.
    virtual QString PictureExtension() const = 0;
    virtual void SetPictureExtension(const QString &extension) = 0;
    // The sliding popup: skin bitmap (174, 316, 614) and three texts.
    virtual void ShowPopupMessage(int skin, const QString &title, const QString &message,
                                  const QString &caption) = 0;
    // The picture open dialog with a filter of (description, pattern) pairs each ended by a
    // zero character; the chosen path, empty when cancelled.
    virtual QString ChoosePictureFile(const QString &filter, QWidget *parent) = 0;
    // The data set and the active drawing's theme plate, for the save-to-board dialog.
    virtual BoardSaveContext BoardSave() = 0;
    // Whether the program can capture a part of the screen; the captured picture, nothing
    // when the user cancelled.
    virtual bool CanCaptureScreen() const = 0;
    virtual std::optional<QImage> CaptureScreen() = 0;
};
