#pragma once

#include <QObject>
#include <QString>

class ClientDataSet;
class DetailFrmPatternFileCommands;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class TDataModule2;
class TDetailFrm;

// The context menus of the four-grid panels: Pop_4 on the pattern files, Pop_ProductPic on
// the sheet cards, Pop_StylePic on the sheet's pictures and Pop_TemplatePic on the sheet
// table and layout. The menus keep the two copy sources of "复制板单信息" and "复制"; the
// pastes run the window's sheet and pattern-file commands.
class FourGridMenus final : public QObject
{
    Q_OBJECT
public:
    FourGridMenus(TDetailFrm &window, TDataModule2 &data, DetailFrmPatternFileCommands &commands);

    QMenu *Pop_4;
    QMenu *Pop_ProductPic;
    QMenu *Pop_StylePic;
    QMenu *Pop_TemplatePic;

    const QString &copiedSheet() const { return m_copiedSheet; }
    const QString &copiedPatternFile() const { return m_copiedPattern; }
    // The window closes: both sources forgotten, the paste items show their hints again.
    void ClearCopySources();

    // Where Pop_TemplatePic was opened: the layout control opens it itself.
    enum class SheetMenuPlace
    {
        Layout,
        Table,
        Picture,
    };
    // The states of the items as the menus show them.
    void ApplyPatternMenu();
    void ApplyProductPictureMenu();
    void ApplyStylePictureMenu();
    void ApplySheetMenu(SheetMenuPlace place);
    void ApplyPartsMenu();

    void N79Click();
    void N123Click();
    void N124Click();
    void N107Click();
    void N119Click();
    void N120Click();
    // "下载款式图": the style picture of the four-grid sheet.
    void N20Click();

private:
    void popUpOn(QWidget *view, QMenu *menu, SheetMenuPlace place = SheetMenuPlace::Layout);
    void popUpAt(QWidget *shown, const QPoint &at, QMenu *menu, SheetMenuPlace place);
    // The current row becomes the copy source; the paste item's caption tells what it is.
    void copyCurrent(const ClientDataSet &rows, QString &source, QAction *paste, int labelText,
                     const QString &shownField);
    void forgetSheet();
    void forgetPatternFile();

    TDetailFrm &m_window;
    TDataModule2 &m_data;
    DetailFrmPatternFileCommands &m_commands;
    QAction *m_pastePattern;
    QAction *m_pasteSheet;
    QString m_copiedSheet;
    QString m_copiedPattern;
    SheetMenuPlace m_sheetMenuPlace = SheetMenuPlace::Layout;
};
