#pragma once
// A database of each back end made as qelvo-db makes one (account set "Sales"), a data set on
// it and a colour context with a layer of its own that records the view refreshes.
#include "draw/colours/ColourContext.h"

#include "RecordedSchemePreview.h"
#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "kernel/CZqLayer.h"

#include <QDir>
#include <QWidget>

class TestColourContext : public ColourContext
{
public:
    explicit TestColourContext(CSQLDataSetBase &data) : m_data(data) {}

    CSQLDataSetBase &DataSet() override { return m_data; }
    QString UserCode() const override { return QStringLiteral("U1"); }
    QString BranchCode() const override { return QStringLiteral("B1"); }
    // Clearing activeDrawing makes the layer, the document type and the scheme source all report
    // that no drawing is open.
    CZqLayer *ActiveLayer() override { return activeDrawing ? &layer : nullptr; }
    void RefreshActiveToolView() override { ++refreshes; }
    std::optional<QString> CurrentThemeOwner() const override { return designTask; }
    // The label is recorded even when the answer is a cancel, so a test can tell a cancelled
    // question from one that was not asked.
    std::optional<QString> AskName(const QString &label) override
    {
        askedNames << label;
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    // Colours are written in hex without prefix or leading zeros: 0x3264C8 becomes "plain 3264c8".
    void StartPlainFill(COLORREF colour) override { calls << QStringLiteral("plain %1").arg(colour, 0, 16); }
    // Arming goes to a list of its own, so calls shows neither that it happened nor where it fell
    // among the other steps.
    void ArmBasicFill(const ArmedColour &colour) override { armed << colour; }
    void StartEffectFill(const EffectBrush &brush) override { calls << Brush("effect", brush); }
    void SetEffectBrush(const EffectBrush &brush) override { calls << Brush("brush", brush); }
    void ClearCheckedTool() override { calls << QStringLiteral("clear"); }
    void SetToolTreeItem(int item) override { calls << QStringLiteral("tree %1").arg(item); }
    void SetCurrentThemePosition(int group, int theme) override { themePosition = {group, theme}; }
    int MaterialMove() const override { return materialMove; }
    void StartTextureFill(const TextureMaterial &material) override { textures << material; }
    // With textureView false the values are dropped and the caller learns it from the result.
    bool SetTextureValues(const TextureValues &values) override
    {
        if (textureView)
            valuesSet << values;
        return textureView;
    }
    void OpenNewMaterial(const QStringList &path) override { newMaterials << path; }
    bool RunFabricCategoryCommand(int which, QTreeWidget &) override
    {
        categoryCommands << which;
        return true;
    }

    int ActiveDocumentType() const override { return activeDrawing ? documentType : 0; }
    COLORREF DrawingBackground() const override { return 0xFFFFFF; }
    std::optional<SchemeSource> ActiveSchemeSource() const override
    {
        return activeDrawing ? std::optional<SchemeSource>(source) : std::nullopt;
    }
    SchemePreview *MakeSchemePreview(QWidget *parent) override { return new RecordedSchemePreview(parent); }
    std::optional<COLORREF> PickSchemeColour(SchemeElements &) override
    {
        if (pickedColours.isEmpty())
            return std::nullopt;
        return pickedColours.takeFirst();
    }
    std::optional<FillColorRegion> PickSchemeFabric(SchemeElements &) override
    {
        if (pickedFabrics.isEmpty())
            return std::nullopt;
        return pickedFabrics.takeFirst();
    }
    // From here on ActiveDocumentType reports 5 while a drawing is active, as though the new
    // document had taken its place.
    void CreateSchemeDocument(const SchemeDocument &document) override
    {
        schemeDocuments << document;
        documentType = 5;
    }
    void SaveLinkedColorSchemes() override { calls << QStringLiteral("save linked"); }
    void RebuildPreviewThumbs() override { calls << QStringLiteral("rebuild thumbs"); }

    CZqLayer layer;
    bool activeDrawing = true;
    int documentType = 1;
    SchemeSource source{QStringLiteral("K"), QStringLiteral("Task.qod"), QStringLiteral("S"),
                        QStringLiteral("D")};
    // What the add dialogs answer, in turn; none left: cancelled.
    QList<COLORREF> pickedColours;
    QList<FillColorRegion> pickedFabrics;
    QList<SchemeDocument> schemeDocuments;
    int refreshes = 0;
    std::optional<QString> designTask;
    // The names the one-name dialog answers, in turn; none left: cancelled.
    QStringList names;
    QStringList askedNames;
    QList<ArmedColour> armed;
    // The fills started, brushes handed and frame steps, in turn.
    QStringList calls;
    // The pair -1, -1 stands for no position handed over yet.
    QPair<int, int> themePosition{-1, -1};
    int materialMove = 50;
    // Whether the active tool view is the texture fill's.
    bool textureView = true;
    QList<TextureMaterial> textures;
    QList<TextureValues> valuesSet;
    QList<QStringList> newMaterials;
    QList<int> categoryCommands;

private:
    // Mode in decimal, then centre and edge in hex: mode 1 with centre 0x3264C8 and edge 0 gives
    // "brush 1 3264c8 0".
    static QString Brush(const char *what, const EffectBrush &brush)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QLatin1String(what))
            .arg(brush.mode)
            .arg(brush.centre, 0, 16)
            .arg(brush.edge, 0, 16);
    }

    CSQLDataSetBase &m_data;
};

// The grabbed window under the screenshot folder.
inline void SaveScreenshot(QWidget &window, const char *name)
{
    // Saving a pixmap does not create folders, so the folder is made first; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name) +
                       QStringLiteral(".png"));
}

class ColourDatabase : public SalesDatabaseTest
{
protected:
    // Mind the columns: the colour value goes into iColType, while cColor takes a name made from
    // the number, so C-1 is stored as C-1色. Each row is written with bSelected 1.
    void libraryColour(const QString &mid, const QString &number, const QString &nameEN, int colour,
                       const QString &system = QString(), int serial = 0)
    {
        run(QStringLiteral("INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColor, cColorEN, iColType, "
                           "cColorSystem, bSelected) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
            {mid, serial, number, number + QStringLiteral("色"), nameEN, colour, system});
    }

    // The data set is inherited, so it is built before this member, which keeps a reference to it,
    // and outlives it.
    TestColourContext context{data};
};
