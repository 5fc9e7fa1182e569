#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class ClientDataSet;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class TPublicFrm;
class StyleSeriesPopup;
class TypeTreeView;
struct SheetDetails;

// Page 27 of the general dialog on its sub-page "请完善板单信息" (also the tab "新建板单" of
// page 5): the number, style, category and series, sizes, base size, progress version and
// follow-up person of a new sheet, with the style picture and, on page 5, a size file. OK
// refuses an empty or stored number (45, 93) and an empty style number (46); a style number
// that is not stored yet becomes a style with its sizes and picture, written in one
// transaction; a stored style is checked against the other sheets of that style (20 with
// flag b2 on, 102 with it off). Creating the sheet itself is the opener's work.
class NewSheetPage final : public QWidget
{
    Q_OBJECT
public:
    NewSheetPage(TPublicFrm &frame, QWidget *parent);
    ~NewSheetPage() override;

    QLineEdit *cxButtonEdit3() const { return m_number; }
    QPushButton *makeNumberButton() const { return m_makeNumber; }
    QPushButton *sameStyleButton() const { return m_sameStyle; }
    QComboBox *cxComboBox4() const { return m_style; }
    QLineEdit *cxTextEdit4() const { return m_category; }
    QLineEdit *cxPopupEdit1() const { return m_series; }
    QAction *seriesButton() const { return m_seriesButton; }
    StyleSeriesPopup *seriesPopup() const { return m_seriesPopup; }
    TypeTreeView *dxDBTreeView4() const { return m_seriesTree; }
    QPushButton *cxButton7() const { return m_categoryEditor; }
    QLineEdit *cxButtonEdit1() const { return m_sizes; }
    QAction *sizesButton() const { return m_sizesButton; }
    QComboBox *cxComboBox5() const { return m_baseSize; }
    QComboBox *cxComboBox6() const { return m_progressVersion; }
    QComboBox *cxComboBox7() const { return m_followUp; }
    QPushButton *cxLabel4() const { return m_choosePicture; }
    QPushButton *cxLabel5() const { return m_dropPicture; }
    QLabel *ImageEnDBView2() const { return m_picture; }
    QPushButton *cxLabel9() const { return m_chooseSizeFile; }
    QPushButton *cxLabel10() const { return m_dropSizeFile; }
    QLabel *cxLabel11() const { return m_sizeFileName; }
    QPushButton *cxLabel34() const { return m_more; }
    QWidget *moreGroup() const { return m_moreGroup; }
    QPushButton *okButton() const { return m_ok; }

    // The chosen style picture and size file (empty: none) and the MID of the style that OK
    // made (empty when the style was stored already).
    QString stylePicturePath() const { return m_picturePath; }
    QString sizeFilePath() const { return m_sizeFilePath; }
    QString createdStyleKey() const { return m_createdStyle; }
    bool moreOpen() const;
    // The size file's dialog (title, filter); empty when cancelled.
    std::function<QString(const QString &title, const QString &filter)> chooseFile;

    void cxTabSheet31Show();
    void cxButtonEdit3PropertiesButtonClick(int index);
    void cxLabel34Click();
    void dxDBTreeView4DblClick(QTreeWidgetItem *node);
    void cxButton51Click();
    void cxButtonEdit1PropertiesButtonClick();
    void cxComboBox4PropertiesCloseUp();
    void cxComboBox4PropertiesEditValueChanged();
    void cxLabel4Click();
    void cxLabel5Click();
    void cxLabel9Click();
    void cxLabel10Click();
    void cxButton33Click();
    // The dialog's height for the open or closed "更多" group on this page or page 5.
    int dialogHeight() const;
    // Whether the typed style number is one of the stored ones.
    bool IsExistingStyleNo() const;
    // Presets the page from details; a preset stored style number fills its category, series,
    // sizes and picture once the page shows.
    void preset(const SheetDetails &details);
    // The page's fields after OK.
    void readInto(SheetDetails &details) const;

    // The opener of sub-page 0: true on OK with the fields (and the MID of a style made here)
    // in details, which prefill the page.
    static bool CompleteSheetDetails(TPublicFrm &dialog, SheetDetails &details);

private:
    void LoadStyleNumbers();
    void LoadStyleTypeTree();
    void LoadProgressVersions();
    void LoadFollowUpMen();
    void setBaseSizes(const QStringList &sizes);
    void showPictureFile(const QString &path);
    void clearPicture();
    QString styleKeyOf(const QString &styleNo) const;
    bool onCraftPage() const;
    void checkOtherSheetsOfStyle(const QString &number, const QString &styleNo);
    [[noreturn]] void refuseAt(QWidget *box, const QString &message);

    TPublicFrm &m_frame;
    QLineEdit *m_number;
    QPushButton *m_makeNumber;
    QPushButton *m_sameStyle;
    QComboBox *m_style;
    QLineEdit *m_category;
    QLineEdit *m_series;
    QAction *m_seriesButton;
    QPushButton *m_categoryEditor;
    StyleSeriesPopup *m_seriesPopup;
    TypeTreeView *m_seriesTree;
    ClientDataSet *m_seriesRows;
    QLineEdit *m_sizes;
    QAction *m_sizesButton;
    QComboBox *m_baseSize;
    QComboBox *m_progressVersion;
    QComboBox *m_followUp;
    QPushButton *m_choosePicture;
    QPushButton *m_dropPicture;
    QLabel *m_picture;
    QPushButton *m_chooseSizeFile;
    QPushButton *m_dropSizeFile;
    QLabel *m_sizeFileName;
    QWidget *m_sizeFileRow;
    QPushButton *m_more;
    QWidget *m_moreGroup;
    QPushButton *m_ok;
    QString m_picturePath;
    QString m_sizeFilePath;
    QString m_createdStyle;
    bool m_moreLoaded = false;
    bool m_closeUpOnShow = false;
};
