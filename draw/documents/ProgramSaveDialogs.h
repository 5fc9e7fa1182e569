// The save dialogs the drawing program installs into its shell.
#pragma once

#include "draw/shell/SaveDialogs.h"

class ProgramSaveDialogs : public SaveDialogs
{
public:
    int SubmitTask(CSketchloomDoc &document, bool hasDesignTask) override;
    int SaveMatchPicture(CSketchloomDoc &document, const QString &workingFile) override;
    int SaveStory(CSketchloomDoc &document, const QImage &shown, const QString &picture,
                  const QString &thumbnail, const QString &boardKey) override;
    int SaveStyleTemplate(CQoViewHost &host, const CZqPartDatas &part) override;
    int SaveColorSchemeAsTask(CSketchloomDoc &document) override;
};
