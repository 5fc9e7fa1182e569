/*
 * Loads the browser's view settings from one section of the client's settings file into a plain
 * structure and writes them back when the browser closes. Read supplies a default for each missing
 * key; writeOrder fixes which keys are written and in what order, and WriteAtClose looks up the
 * value for each of them.
 */
#include "DetailFrmSettings.h"

#include "ProfileSwitch.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString Section = u"AutoInfo"_s;
} // namespace

// The number of pictures per page is not read here, so it stays 10 until the caller sets it.
DetailFrmSettings DetailFrmSettings::Read(const QString &programFolder)
{
    const IniFile ini(ClientSettingsFile::path(programFolder));
    DetailFrmSettings settings;
    settings.fileCardMask = ini.readInt(Section, u"CADFileColVis"_s, AllFileRows);
    settings.sheetCardMask = ini.readInt(Section, u"TmplateColVis"_s, DefaultSheetRows);
    settings.stylePictureOpen = ReadProfileSwitch(ini, Section, u"ShowTempletePic"_s, true);
    settings.materialPictureOpen = ReadProfileSwitch(ini, Section, u"ShowTempleteMatPic"_s, true);
    settings.groupResults = ReadProfileSwitch(ini, Section, u"GroupQryResult"_s, false);
    settings.sheetDetailPage = ini.readInt(Section, u"TemplateInfoIndex"_s, 1);
    settings.viewAsTable = ReadProfileSwitch(ini, Section, u"ViewAsTable"_s, true);
    settings.cardPictureTag = ini.readInt(Section, u"ShowTemplatePicIndex"_s, 0);
    return settings;
}

QStringList DetailFrmSettings::writeOrder() const
{
    QStringList keys{u"TemplateInfoIndex"_s, u"PicNumPerPage"_s};
    keys << u"GroupQryResult"_s << u"ShowTempletePic"_s << u"ViewAsTable"_s << u"ShowTempleteMatPic"_s
         << u"CADFileColVis"_s << u"TmplateColVis"_s;
    // WriteAtClose relies on this condition: its last branch reads the optional without a check.
    // Settings that were read and never given a checked picture leave the stored
    // ShowTemplatePicIndex untouched.
    if (checkedCardPicture)
        keys << u"ShowTemplatePicIndex"_s;
    return keys;
}

void DetailFrmSettings::WriteAtClose(const QString &programFolder) const
{
    IniFile ini(ClientSettingsFile::path(programFolder));
    // A new key needs an entry in writeOrder and a branch here; without the branch it would fall
    // through to the card picture's value. With the default mask, TmplateColVis is written as
    // "5095".
    for (const QString &key : writeOrder()) {
        QString value;
        if (key == u"TemplateInfoIndex"_s)
            value = QString::number(sheetDetailPage);
        else if (key == u"PicNumPerPage"_s)
            value = QString::number(picturesPerPage);
        else if (key == u"GroupQryResult"_s)
            value = ProfileSwitchText(groupResults);
        else if (key == u"ShowTempletePic"_s)
            value = ProfileSwitchText(stylePictureOpen);
        else if (key == u"ViewAsTable"_s)
            value = ProfileSwitchText(viewAsTable);
        else if (key == u"ShowTempleteMatPic"_s)
            value = ProfileSwitchText(materialPictureOpen);
        else if (key == u"CADFileColVis"_s)
            value = QString::number(fileCardMask);
        else if (key == u"TmplateColVis"_s)
            value = QString::number(sheetCardMask);
        else
            value = QString::number(*checkedCardPicture);
        ini.writeString(Section, key, value);
    }
}
