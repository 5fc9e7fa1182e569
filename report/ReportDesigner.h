#pragma once

#include "ReportModel.h"

#include <QDialog>
#include <QMap>
#include <QStringList>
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
class QUndoStack;
class ReportPrompts;
class TReportManager;

// The report designer: the template's pages, bands and objects as a tree, the chosen one's page
// on a canvas as it prints (objects picked, moved and resized with the mouse), and the chosen
// one's name, place, size, text, font, data set and cross-table fields edited beside it.
// Pages, bands and objects are added and deleted; the save hands the template file to the
// caller. Every edit is one step of the undo stack; closing a changed template asks whether to
// save it. Data sets and their fields are picked from the program's data sets and those the
// template names; what the engine would warn about shows below the canvas.
class ReportDesigner final : public QDialog
{
    Q_OBJECT
public:
    // Stores the designed template; whether it counts as saved.
    using Save = std::function<bool(const QByteArray &templateBytes)>;
    // The fields of each data set by its name.
    using DataSets = QMap<QString, QStringList>;

    explicit ReportDesigner(ReportPrompts &prompts, QWidget *parent = nullptr);
    ~ReportDesigner() override;

    // An unreadable file opens as a new report; the reason shows in the window.
    void load(const QByteArray &templateBytes);
    void setSave(Save save) { m_save = std::move(save); }
    void setDataSets(DataSets dataSets);
    bool saveClick();
    // Whether the template changed since it was opened or last saved.
    bool isModified() const;
    // The data sets the lists offer: the program's and those the template names.
    QStringList dataSetNames() const;
    QStringList fieldsOf(const QString &dataSet) const;
    // What the engine warns about when it lays the template out on the known data sets.
    QStringList warnings() const { return m_warnings; }

    // Esc, the close box and "关闭": a changed template asks whether to save it first.
    void reject() override;

    ReportModel::Report &report() { return m_report; }
    // The tree item of the page, band or object of that name (any case); null when none.
    QTreeWidgetItem *itemNamed(const QString &name) const;
    void select(const QString &name);

    void addPage();
    void addBand(ReportModel::BandKind kind);
    void addObject(ReportModel::ObjectKind kind);
    void deleteSelected();
    // Back to the template as it was before and after one step; the name selected then.
    void restoreState(const QByteArray &templateBytes, const QString &selection);

    QUndoStack *undoStack;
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
    QComboBox *dataSetBox;
    QComboBox *rowFieldBox;
    QComboBox *columnFieldBox;
    QComboBox *valueFieldBox;
    // A field of a data set put into the text as [ds."field"] (a picture's text is the field).
    QComboBox *insertFieldBox;
    DesignCanvas *canvas;
    QComboBox *bandKindBox;
    QComboBox *objectKindBox;
    QPushButton *addPageButton;
    QPushButton *addBandButton;
    QPushButton *addObjectButton;
    QPushButton *deleteButton;
    QPushButton *undoButton;
    QPushButton *redoButton;
    QPushButton *saveButton;
    QPushButton *closeButton;
    QLabel *statusLabel;
    QLabel *warningLabel;

private:
    void rebuildTree();
    void selectObject(const ReportModel::Object *object);
    ReportModel::Page *pageShown() const;
    void showSelected();
    void takeEdits();
    QString uniqueName(const QString &stem) const;
    QString selectedName() const;
    // One undo step when the template differs from the last state; the names selected before
    // and after it.
    void commitEdit(const QString &before, const QString &after);
    // The template as it stands becomes the state the undo stack starts from.
    void startState();
    void fillDataSetBox(const QString &current);
    void fillFieldBoxes(const QString &dataSet, const QString &row, const QString &column,
                        const QString &value);
    void checkTemplate();
    void fillInsertFieldBox();
    void insertField(int entry);

    ReportModel::Report m_report;
    ReportPrompts &m_prompts;
    Save m_save;
    DataSets m_dataSets;
    QStringList m_warnings;
    // The template's bytes as the undo stack's current step leaves it.
    QByteArray m_state;
    bool m_restoring = false;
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
// catalogue's designer save, its lists those of the data sets.
void InstallReportDesigner(TReportManager &catalogue, ReportDesigner::DataSets dataSets = {});
