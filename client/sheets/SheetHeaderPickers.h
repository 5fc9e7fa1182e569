#pragma once

#include <QObject>
#include <QStringList>

class ClientDataSet;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QTreeWidgetItem;
class SheetHeaderBoxes;
class StyleSeriesPopup;
class TSizeFrm;
class TypeTreeView;

// The buttons and lists of the sheet editor's header boxes: the sheet number's copy ("…")
// and same-style ("↓") buttons, the pickers of customer, pattern maker, sample sewer,
// sample state and fabric sample, the series tree with its category editor ("C"), and the
// lists of style numbers, base sizes and progress versions. A picker changes the header
// only while it is being added or edited; the series pick starts the edit itself.
class SheetHeaderPickers final : public QObject
{
    Q_OBJECT
public:
    SheetHeaderPickers(TSizeFrm &editor, SheetHeaderBoxes &header);
    ~SheetHeaderPickers() override;

    // The box's button of that name ("Copy", "SameStyle", "Pick", "List", "C").
    QAction *button(const QString &field, const QString &name) const;
    // The drop-down list of a list box (cCompStyleNo, cStandardSize, cTempleteType).
    QMenu *list(const QString &field) const;
    StyleSeriesPopup *seriesPopup() const { return m_seriesPopup; }
    TypeTreeView *seriesTree() const { return m_seriesTree; }
    const QStringList &styleNumbers() const { return m_styleNumbers; }

    void LoadStylePickLists();
    void LoadProgressVersions();
    void LoadBaseSizes();
    // The sheet's style number is not blank and names a stored style.
    bool IsExistingStyleNo(const QString &text) const;

    void sheetNumberButtonClick(int index);
    void customerButtonClick();
    void technicianButtonClick();
    void patternMakerButtonClick();
    void statusButtonClick();
    void clothButtonClick();
    void categoryEditorClick();
    void seriesTreeDoubleClick(QTreeWidgetItem *node);
    // The style number's list closed: category, series and picture of that style.
    void styleNumberCloseUp();

private:
    QAction *addButton(const QString &field, const QString &name, const QString &caption,
                       void (SheetHeaderPickers::*handler)());
    void addList(const QString &field, const QStringList *items, void (SheetHeaderPickers::*beforeOpen)(),
                 void (SheetHeaderPickers::*closedUp)());
    void openList(const QString &field);
    void openSeriesTree();
    bool editing() const;
    void setField(const QString &field, const QVariant &value);
    QString boxText(const QString &field) const;
    void copySheet();
    void takeSheetNumberAsStyle();

    TSizeFrm &m_editor;
    SheetHeaderBoxes &m_header;
    ClientDataSet *m_seriesRows;
    StyleSeriesPopup *m_seriesPopup;
    TypeTreeView *m_seriesTree;
    QStringList m_styleNumbers;
    QStringList m_baseSizes;
    QStringList m_progressVersions;
};
