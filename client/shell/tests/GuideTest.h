#pragma once

#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "TGuideFrm.h"
#include "TSysMgr.h"

#include <QStringList>

#include <memory>

// A database test of the settings centre: the logged-in user u1, a service object of the
// test's program folder, dialogs answered by the test and a settings centre made on demand.
class GuideTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sysMgr = std::make_unique<TSysMgr>(programFolder());
        sysMgr->messageDisplay().setBoxPresenter(boxes);
        sysMgr->SetLanguageArr();
        dialogs.chooseProgram = [this](const QString &) { return chosenProgram; };
        dialogs.choosePicture = [this](const QString &, const QString &, const QString &) {
            return chosenPicture;
        };
        dialogs.proposeProgram = [this](const QString &text, const QString &) {
            proposals << text;
            return acceptProposal;
        };
        dialogs.askYesNo = [this](const QString &question) {
            questions.append(question);
            return answerYes;
        };
        dialogs.openFolder = [this](const QString &folder) { openedFolders << folder; };
        Neighbours().askYesCancel = [this](const QString &) { return answerYes; };
    }
    void TearDown() override
    {
        window.reset();
        sysMgr.reset();
        RecordsTest::TearDown();
    }

    TGuideFrm &settingsCentre()
    {
        window = std::make_unique<TGuideFrm>(data(), *sysMgr, dialogs);
        window->PrepareSettingsCentre();
        window->show();
        return *window;
    }
    void addType(const QString &mid, const QString &name, const QString &fileType, bool system = false)
    {
        insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), mid},
                                                  {QStringLiteral("iType"), 0},
                                                  {QStringLiteral("cName"), name},
                                                  {QStringLiteral("cFileType"), fileType},
                                                  {QStringLiteral("bSys"), system ? 1 : 0}});
    }

    std::unique_ptr<TSysMgr> sysMgr;
    std::unique_ptr<TGuideFrm> window;
    GuideDialogs dialogs;
    QString chosenProgram;
    QString chosenPicture;
    QStringList proposals;
    bool acceptProposal = true;
    bool answerYes = true;
    QStringList questions;
    QStringList openedFolders;
};
