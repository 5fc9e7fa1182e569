/*
 * Checks the functions that decide which menu items and buttons are visible, enabled or captioned,
 * given a row, the user's rights and the current function. Each function takes plain values and
 * returns a States map keyed by item name, so no window is needed. An item or flag that the map
 * leaves unset means that the control keeps what it has, and the tests tell this apart from an
 * explicit false. Most of them walk a table of inputs, and the rights are bits that are combined
 * with |.
 */
#include "CommandStates.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace CommandStates;

namespace {

// An unset flag comes back as nullopt, which equals neither true nor false. A check for false
// therefore fails when the function did not decide about the item at all.
std::optional<bool> visible(const States &states, const QString &name)
{
    return states.value(name).visible;
}
std::optional<bool> enabled(const States &states, const QString &name)
{
    return states.value(name).enabled;
}

TEST(CommandStatesTest, FileMenuBySyncStateAndExtension)
{
    struct CommandStatesCase
    {
        QString sync;
        QString ext;
        bool syncLights;
        bool ignoreRed;
        bool output;
    };
    // N_IgnoreRedState needs both the state R and the sync lights: the second row has R without
    // lights and hides it. N_Output looks at the extension alone, in any case, so it shows for
    // .PRJ and not for .pla.
    const QList<CommandStatesCase> cases{
        {u"R"_s, u".prj"_s, true, true, true},
        {u"R"_s, u".PRJ"_s, false, false, true},
        {u"G"_s, u".pla"_s, true, false, false},
        {QString(), u".Prj"_s, true, false, true},
    };
    for (const CommandStatesCase &c : cases) {
        const States states = fileMenu(FileRow{c.sync, c.ext}, c.syncLights);
        EXPECT_EQ(visible(states, u"N_IgnoreRedState"_s), c.ignoreRed) << c.ext.toStdString();
        EXPECT_EQ(visible(states, u"N_Output"_s), c.output) << c.ext.toStdString();
    }
    EXPECT_TRUE(fileMenu(std::nullopt, true).isEmpty()) << "without a row the items keep their state";
}

TEST(CommandStatesTest, SheetMenuSchedulingCaptionsAndNotice)
{
    SheetMenuContext context;
    context.rights = SheetLock | SheetOwner;
    context.scheduleNotice = u"后续工作项通告 - 打版工作"_s;
    context.cancelNotice = u"取消后续(打版)工作项通告"_s;
    context.patternButtonEnabled = true;
    context.typePageActive = true;

    // The second value of the row decides the scheduling: with u2 there the menu offers to cancel
    // it and hides N68, and with an empty one it offers to schedule and shows N68.
    States scheduled = sheetMenu(SheetRow{QString(), u"u2"_s, u"u3"_s}, context);
    EXPECT_EQ(scheduled.value(u"N_TemplateOrder"_s).caption, u"取消样板排期"_s);
    EXPECT_EQ(visible(scheduled, u"N_TemplateOrder"_s), true);
    EXPECT_EQ(visible(scheduled, u"N68"_s), false);

    States open = sheetMenu(SheetRow{u"R"_s, QString(), u"u3"_s}, context);
    EXPECT_EQ(open.value(u"N_TemplateOrder"_s).caption, u"样板排期"_s);
    EXPECT_EQ(visible(open, u"N68"_s), true);
    // N68 takes its caption from the third value of the row: u3 gives the cancel text, and the
    // empty row below gives the schedule text. Both texts are passed through from the context
    // unchanged.
    EXPECT_EQ(open.value(u"N68"_s).caption, context.cancelNotice);
    EXPECT_EQ(visible(open, u"N32"_s), false) << "no sync lights";
    EXPECT_EQ(sheetMenu(SheetRow{}, context).value(u"N68"_s).caption, context.scheduleNotice);

    // The row is again in state R, so N32 now appears because of the lights alone, while the zero
    // rights take away N_ModifyMaker and N_TemplateOrder.
    context.syncLights = true;
    context.rights = 0;
    States plain = sheetMenu(SheetRow{u"R"_s, QString(), QString()}, context);
    EXPECT_EQ(visible(plain, u"N32"_s), true);
    EXPECT_EQ(visible(plain, u"N_ModifyMaker"_s), false);
    EXPECT_EQ(visible(plain, u"N_TemplateOrder"_s), false);

    // Without a row this menu still switches its items off, unlike fileMenu, which returns an
    // empty map.
    States empty = sheetMenu(std::nullopt, context);
    EXPECT_EQ(enabled(empty, u"N68"_s), false);
    EXPECT_EQ(enabled(empty, u"N10"_s), false);
    EXPECT_EQ(visible(empty, u"N_SearchSameStyleTemplate"_s), false);
}

TEST(CommandStatesTest, StateMenuByFunctionAndRights)
{
    struct CommandStatesCase
    {
        int function;
        quint32 rights;
        bool rename;
        bool samplesShown;
        std::optional<bool> samplesEnabled;
    };
    // Each function looks at its own right: function 1 at FileSample and function 2 at
    // SheetSample. The other bit leaves the four buttons shown but disabled. Functions 3 and 0
    // hide them whatever the rights, here 0xFFFF, and leave the enabled flag unset.
    const QList<CommandStatesCase> cases{
        {1, FileSample, true, true, true},       {1, SheetSample, true, true, false},
        {2, SheetSample, false, true, true},     {2, FileSample, false, true, false},
        {3, 0xFFFF, false, false, std::nullopt}, {0, 0xFFFF, false, false, std::nullopt},
    };
    for (const CommandStatesCase &c : cases) {
        const States states = stateMenu(c.function, c.rights);
        EXPECT_EQ(visible(states, u"dxBarBtn_ReName"_s), c.rename) << c.function;
        for (const QString &name : {u"dxBarLargeButton1"_s, u"dxBarLargeButton2"_s, u"dxBarLargeButton3"_s,
                                    u"dxBarLargeButton4"_s}) {
            EXPECT_EQ(visible(states, name), c.samplesShown) << c.function;
            EXPECT_EQ(enabled(states, name), c.samplesEnabled) << c.function;
        }
    }
}

TEST(CommandStatesTest, FourGridBarItemsByTag888AndTheirButton)
{
    // An item tagged 888 copies the enabled state of the button its last value names; the item
    // tagged 0 depends on the second argument only.
    const QList<BarItem> items{{u"dxBarBtn_EditTemplate"_s, 888, u"_lbbtn_Template"_s},
                               {u"dxBarBtn_EditCADFile"_s, 888, u"_lbbtn_CAD"_s},
                               {u"dxBarSubItem_CADFile"_s, 888, u"nothing"_s},
                               {u"dxBarBtn_EditDesignFile"_s, 0, QString()}};
    const QMap<QString, bool> buttons{{u"_lbbtn_Template"_s, false}, {u"_lbbtn_CAD"_s, true}};
    const States onSheet = fourGridBarMenu(items, true, buttons);
    EXPECT_EQ(enabled(onSheet, u"dxBarBtn_EditTemplate"_s), false);
    EXPECT_EQ(enabled(onSheet, u"dxBarBtn_EditCADFile"_s), true);
    EXPECT_FALSE(onSheet.contains(u"dxBarSubItem_CADFile"_s)) << "a hint naming no button keeps the state";
    EXPECT_EQ(enabled(onSheet, u"dxBarBtn_EditDesignFile"_s), true);
    // With false as the second argument everything checked is off, even EditCADFile, whose button
    // is enabled in the map.
    const States onCards = fourGridBarMenu(items, false, buttons);
    EXPECT_EQ(enabled(onCards, u"dxBarBtn_EditCADFile"_s), false);
    EXPECT_EQ(enabled(onCards, u"dxBarBtn_EditDesignFile"_s), false);
}

TEST(CommandStatesTest, CategoryEditorIsForAdministratorsOnly)
{
    EXPECT_EQ(enabled(categoryMenu(true), u"N33"_s), true);
    EXPECT_EQ(enabled(categoryMenu(true), u"N59"_s), true);
    EXPECT_EQ(enabled(categoryMenu(false), u"N33"_s), false);
}

TEST(CommandStatesTest, FunctionSettingsByFunctionAndRights)
{
    // Walks functionSettingButtons() rather than the map, so the names come in the order of the
    // buttons and not in that of the map's keys. A button whose visibility is unset is left out
    // like a hidden one.
    const auto shownOf = [](int function, quint32 rights) {
        QStringList names;
        const States states = functionSettingsMenu(function, rights);
        for (const QString &name : functionSettingButtons())
            if (states.value(name).visible == true)
                names << name;
        return names;
    };
    EXPECT_EQ(shownOf(0, 0), QStringList{u"dxBarBtn_SetMsgCenter"_s});
    EXPECT_EQ(shownOf(1, 0), QStringList{u"dxBarBtn_SeColVis"_s});
    EXPECT_EQ(shownOf(1, FileSettings),
              (QStringList{u"dxBarBtn_SeColVis"_s, u"dxBarBtn_SetStyle"_s, u"dxBarBtn_SetFileSort"_s}));
    // The settings right of the other function adds nothing: FileSettings gives function 2 no more
    // than it has with no rights, while SheetSettings opens eight buttons.
    EXPECT_EQ(shownOf(2, FileSettings), QStringList{u"dxBarBtn_SeColVis"_s});
    EXPECT_EQ(shownOf(2, SheetSettings).size(), 8);
    EXPECT_EQ(shownOf(3, SheetSettings), QStringList{u"dxBarBtn_SetStyle"_s});
    EXPECT_TRUE(shownOf(3, 0).isEmpty());
}

TEST(CommandStatesTest, SmallMenusAndIndicators)
{
    EXPECT_EQ(enabled(patternGridMenu(false, true), u"N79"_s), false);
    EXPECT_EQ(enabled(patternGridMenu(false, true), u"N124"_s), true);
    EXPECT_EQ(enabled(productPictureMenu(false), u"N50"_s), false);
    EXPECT_EQ(enabled(stylePictureMenu(true, false), u"N107"_s), false);
    // The first flag rules whether N_ViewAccompany is seen, even with the second one true; once it
    // is seen, the second one can still disable it.
    EXPECT_EQ(visible(sheetPartsMenu(false, true), u"N_ViewAccompany"_s), false);
    EXPECT_EQ(enabled(sheetPartsMenu(true, false), u"N_ViewAccompany"_s), false);
    EXPECT_EQ(enabled(sheetPictureMenu(0, true, true, false, false), u"N119"_s), false);
    // The same call disables N120 and shows N_LayOut, so the NewSheet right alone does not switch
    // on the whole menu.
    EXPECT_EQ(enabled(sheetPictureMenu(NewSheet, true, false, true, false), u"N120"_s), false);
    EXPECT_EQ(visible(sheetPictureMenu(NewSheet, true, false, true, false), u"N_LayOut"_s), true);

    // 87 is the number of the text that the row command tests expect on btn_Audit once the current
    // file is locked.
    EXPECT_EQ(auditButton(true).catalogueText, 87);
    EXPECT_EQ(auditButton(false).image, 10);
    // A count above zero is appended in brackets, sets the highlight and changes the image from 2
    // to 13; zero leaves the caption bare instead of adding "(0)".
    const TaskCount three = taskCount(u"制版通知"_s, 3);
    EXPECT_EQ(three.caption, u"制版通知(3)"_s);
    EXPECT_TRUE(three.highlighted);
    EXPECT_EQ(three.patternImage, 13);
    const TaskCount none = taskCount(u"制版通知"_s, 0);
    EXPECT_EQ(none.caption, u"制版通知"_s);
    EXPECT_FALSE(none.highlighted);
    EXPECT_EQ(none.patternImage, 2);
    EXPECT_EQ(messageImage(2), 18);
    EXPECT_EQ(messageImage(0), 0);
}

} // namespace
