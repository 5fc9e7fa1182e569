// Edited component texts reach the components on screen: an empty grid, its filter row, the
// date box's pop-up and a dialog's button.
#include "ComponentDateEdit.h"
#include "GridEmptyText.h"
#include "GridFilterHeader.h"

#include "textkit/ComponentTexts.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The texts of the folder's settings file while it lives; the built-in ones after.
struct LoadedTexts
{
    explicit LoadedTexts(const QList<std::pair<QString, QString>> &edited)
    {
        LoadComponentTexts(folder.path());
        IniFile ini(QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini")), CodePage("CP936"));
        for (const auto &[key, text] : edited)
            ini.writeString(QStringLiteral("ResourceString"), key, text);
        LoadComponentTexts(folder.path());
    }
    ~LoadedTexts()
    {
        QTemporaryDir defaults;
        LoadComponentTexts(defaults.path());
    }
    QTemporaryDir folder;
};

} // namespace

TEST(ComponentTextsOnScreen, EditedRowsOfAGridAFilterRowADateBoxAndAButtonShow)
{
    LoadedTexts texts({{QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("<空表>")},
                       {QStringLiteral("scxGridFilterRowInfoText"), QStringLiteral("在此过滤")},
                       {QStringLiteral("cxSDatePopupToday"), QStringLiteral("今日")},
                       {QStringLiteral("cxSEditButtonOK"), QStringLiteral("好的")}});

    // A grid without rows, with its filter row; the first shown column carries the hint.
    QTreeView grid;
    auto *header = new GridFilterHeader(&grid);
    grid.setHeader(header);
    QStandardItemModel model(0, 3);
    grid.setModel(&model);
    header->hideSection(0);
    header->setFilterRowVisible(true);
    grid.resize(400, 200);
    grid.show();
    ASSERT_NE(header->emptyText(), nullptr);
    EXPECT_TRUE(header->emptyText()->isVisible());
    EXPECT_EQ(header->emptyText()->text(), QStringLiteral("<空表>"));
    EXPECT_TRUE(header->filterEdit(0)->placeholderText().isEmpty()) << "a hidden column";
    EXPECT_EQ(header->filterEdit(1)->placeholderText(), QStringLiteral("在此过滤"));
    EXPECT_TRUE(header->filterEdit(2)->placeholderText().isEmpty());
    // A row hides the text, the last row gone shows it again; so does a model set later.
    model.appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem, new QStandardItem});
    EXPECT_FALSE(header->emptyText()->isVisible());
    model.removeRow(0);
    EXPECT_TRUE(header->emptyText()->isVisible());
    QStandardItemModel filled(1, 3);
    grid.setModel(&filled);
    EXPECT_FALSE(header->emptyText()->isVisible());

    // The date box's pop-up: today and the empty date, each closing the pop-up.
    ComponentDateEdit box(QDate(1900, 1, 1));
    box.show();
    EXPECT_EQ(box.todayButton()->text(), QStringLiteral("今日"));
    EXPECT_EQ(box.clearButton()->text(), QStringLiteral("清除")) << "a row left as built in";
    EXPECT_EQ(box.chosenDate(), std::nullopt);
    EXPECT_EQ(box.text(), QStringLiteral(" "));
    QWidget *popup = box.calendarWidget()->window();
    ASSERT_NE(popup, &box) << "the calendar stands in a pop-up of its own";
    popup->show();
    EXPECT_TRUE(box.todayButton()->isVisible());
    box.todayButton()->click();
    EXPECT_EQ(box.chosenDate(), QDate::currentDate());
    EXPECT_FALSE(popup->isVisible());
    popup->show();
    box.clearButton()->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(box.chosenDate(), std::nullopt);

    // A dialog's button takes the row through Qt's translation.
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("好的"));
}
