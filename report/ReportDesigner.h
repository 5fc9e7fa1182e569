#pragma once

#include "ReportModel.h"

#include <QDialog>
#include <functional>

class DesignCanvas;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TReportManager;

// The report designer: the template's pages, bands and objects as a tree, the chosen one's page
// on a canvas as it prints (objects picked, moved and resized with the mouse), and the chosen
// one's name, place, size, text, font, data set and cross-table fields edited beside it.
// Pages, bands and objects are added and deleted; the save hands the template file to the
// caller.
class ReportDesigner final : public QDialog
{
    Q_OBJECT
public:
    // Stores the designed template; whether it counts as saved.
    using Save = std::function<bool(const QByteArray &templateBytes)>;

    explicit ReportDesigner(QWidget *parent = nullptr);
    ~ReportDesigner() override;

    // An unreadable file opens as a new report; the reason shows in the window.
    void load(const QByteArray &templateBytes);
    void setSave(Save save) { m_save = std::move(save); }
    bool saveClick();

    ReportModel::Report &report() { return m_report; }
    // The tree item of the page, band or object of that name (any case); null when none.
    QTreeWidgetItem *itemNamed(const QString &name) const;
    void select(const QString &name);

    void addPage();
    void addBand(ReportModel::BandKind kind);
    void addObject(ReportModel::ObjectKind kind);
    void deleteSelected();

    QTreeWidget *tree;
    QLineEdit *nameEdit;
    QDoubleSpinBox *leftBox;
    QDoubleSpinBox *topBox;
    QDoubleSpinBox *widthBox;
    QDoubleSpinBox *heightBox;
    QPlainTextEdit *textEdit;
    QFontComboBox *fontBox;
    QDoubleSpinBox *fontSizeBox;
    QCheckBox *boldBox;
    QCheckBox *stretchBox;
    QLineEdit *dataSetEdit;
    QLineEdit *rowFieldEdit;
    QLineEdit *columnFieldEdit;
    QLineEdit *valueFieldEdit;
    DesignCanvas *canvas;
    QComboBox *bandKindBox;
    QComboBox *objectKindBox;
    QPushButton *addPageButton;
    QPushButton *addBandButton;
    QPushButton *addObjectButton;
    QPushButton *deleteButton;
    QPushButton *saveButton;
    QLabel *statusLabel;

private:
    void rebuildTree();
    void selectObject(const ReportModel::Object *object);
    ReportModel::Page *pageShown() const;
    void showSelected();
    void takeEdits();
    QString uniqueName(const QString &stem) const;

    ReportModel::Report m_report;
    Save m_save;
    // The page, band or object the editors show.
    ReportModel::Page *m_page = nullptr;
    ReportModel::Band *m_band = nullptr;
    ReportModel::Object *m_object = nullptr;
    // The tree item the editors show; their edits go back to it.
    QTreeWidgetItem *m_item = nullptr;
    bool m_showing = false;
    QString m_shownFamily;
};

// Gives the catalogue its designer: opened modally on the row's template, its save the
// catalogue's designer save.
void InstallReportDesigner(TReportManager &catalogue);
