#include "ShellColourContext.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/dialogs/panes/CSchemeButton.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CAddTypeDlg.h"
#include "draw/materials/CDaoAddMat.h"
#include "draw/materials/CZokAddColor.h"
#include "draw/materials/MaterialCategoryCommands.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/family/CZqBasicFillView.h"
#include "draw/views/family/CZqLinearFillView.h"
#include "draw/views/family/CZqTextureFillView.h"
#include "draw/views/family/FillToolSettings.h"
#include "libs/sqldb/MessageBoxTypes.h"

CSQLDataSetBase &ShellColourContext::DataSet()
{
    return theApp.m_dataSet;
}

QString ShellColourContext::UserCode() const
{
    return theApp.m_strUserCode;
}

QString ShellColourContext::BranchCode() const
{
    return theApp.m_strBranchCode;
}

CZqLayer *ShellColourContext::ActiveLayer()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? &document->Layer() : nullptr;
}

void ShellColourContext::RefreshActiveToolView()
{
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView())) {
        view->RefreshView();
        view->InvalidateRect(false);
    }
}

std::optional<QString> ShellColourContext::CurrentThemeOwner() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || (document->m_nDocType != 1 && document->m_nDocType != 5))
        return std::nullopt;
    return document->m_strDesignTaskMID;
}

std::optional<QString> ShellColourContext::AskName(const QString &label)
{
    CAddTypeDlg dialog;
    dialog.m_sCaption = label;
    if (dialog.DoModal() != CAddTypeDlg::OkButton)
        return std::nullopt;
    return dialog.m_sName;
}

void ShellColourContext::StartPlainFill(COLORREF colour)
{
    theApp.m_crCurrentFill = colour;
    theApp.m_nCurrentFillMode = 1;
    m_frame.StartBasicFill();
    if (auto *view = qobject_cast<CZqBasicFillView *>(AfxGetActiveToolView()))
        view->SetFillColor(int(colour));
}

void ShellColourContext::ArmBasicFill(const ArmedColour &colour)
{
    StartPlainFill(colour.colour);
    if (auto *view = qobject_cast<CZqBasicFillView *>(AfxGetActiveToolView())) {
        if (FillToolSettings *tool = view->GetFillTool()) {
            tool->ResetSelection();
            tool->SetFillKind(1);
            tool->Arm();
        }
        view->SetColorName(colour.name);
        view->SetColorNo(colour.colorNo);
        view->SetPantoneNo(colour.pantoneNo);
    }
    m_frame.SetupInputBar(13);
}

void ShellColourContext::StartEffectFill(const EffectBrush &brush)
{
    m_frame.StartLinearFill();
    SetEffectBrush(brush);
}

void ShellColourContext::SetEffectBrush(const EffectBrush &brush)
{
    if (auto *view = qobject_cast<CZqLinearFillView *>(AfxGetActiveToolView()))
        view->SetGradient(brush.mode, int(brush.centre), int(brush.edge));
}

void ShellColourContext::ClearCheckedTool()
{
    m_frame.ClearToolHighlight(1);
}

void ShellColourContext::SetToolTreeItem(int item)
{
    m_frame.SetToolTreeItem(item);
}

void ShellColourContext::SetCurrentThemePosition(int group, int theme)
{
    m_frame.m_nCurrentThemeGroup = group;
    m_frame.m_nCurrentTheme = theme;
}

int ShellColourContext::MaterialMove() const
{
    return theApp.m_settings.nMatMove;
}

void ShellColourContext::StartTextureFill(const TextureMaterial &material)
{
    m_frame.StartTextureFill();
    auto *view = qobject_cast<CZqTextureFillView *>(AfxGetActiveToolView());
    if (!view)
        return;
    view->TakeCurrentFill();
    view->SetTexturePicture(material.picture);
    SetTextureValues(material.values);
    view->SetTextureMaterial(material.record);
    view->ArmTexturePick();
}

bool ShellColourContext::SetTextureValues(const TextureValues &values)
{
    auto *view = qobject_cast<CZqTextureFillView *>(AfxGetActiveToolView());
    if (!view)
        return false;
    view->SetTextureTransform(values.transparency, values.scale, values.rotation, values.offsetX,
                              values.offsetY);
    return true;
}

void ShellColourContext::OpenNewMaterial(const QStringList &path)
{
    auto *dialog = new CAddNewMatDlg(&m_materials);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->m_bPresetType = 1;
    dialog->m_sBigType = path.value(0);
    dialog->m_sMiddleType = path.value(1);
    dialog->m_sSmallType = path.value(2);
    dialog->Create();
    dialog->show();
}

bool ShellColourContext::RunFabricCategoryCommand(int which, QTreeWidget &tree)
{
    static constexpr int Commands[] = {
        MaterialCategoryCommands::AddTopCommand, MaterialCategoryCommands::AddSubCommand,
        MaterialCategoryCommands::EditCommand, MaterialCategoryCommands::DeleteCommand};
    if (which < 0 || which >= int(std::size(Commands)))
        return false;
    MaterialCategoryCommands commands(m_materials, tree, MaterialCategoryCommands::Kind::Fabric);
    return commands.Run(Commands[which]);
}

int ShellColourContext::ActiveDocumentType() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? document->m_nDocType : 0;
}

COLORREF ShellColourContext::DrawingBackground() const
{
    return theApp.m_settings.BKGClr;
}

std::optional<SchemeSource> ShellColourContext::ActiveSchemeSource() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return std::nullopt;
    return SchemeSource{document->m_strMID, document->m_strFileName, document->m_strStyleMID,
                        document->m_strDesignTaskMID};
}

SchemePreview *ShellColourContext::MakeSchemePreview(QWidget *parent)
{
    return new CSchemeButton(m_frame.viewHost(), parent, CSchemeButton::PreviewId);
}

std::optional<COLORREF> ShellColourContext::PickSchemeColour(SchemeElements &scheme)
{
    CZokAddColor dialog(m_materials, &scheme);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.m_crResult;
}

std::optional<FillColorRegion> ShellColourContext::PickSchemeFabric(SchemeElements &scheme)
{
    CDaoAddMat dialog(m_materials, &scheme);
    // Without a pick the region is no fill.
    if (dialog.DoModal() != CDaoAddMat::ResultOk || dialog.m_region.fillKind != FillColorRegion::KindTexture)
        return std::nullopt;
    return dialog.m_region;
}

void ShellColourContext::CreateSchemeDocument(const SchemeDocument &scheme)
{
    CSketchloomDoc *document = theApp.NewDrawing();
    if (document)
        document->MakeColourScheme(scheme);
}

void ShellColourContext::SaveLinkedColorSchemes()
{
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        document->SaveLinkedColorSchemes();
}

void ShellColourContext::RebuildPreviewThumbs()
{
    if (CPreviewBar *preview = m_frame.previewBar())
        preview->ReloadColourSchemes();
    m_frame.setUpdatesEnabled(true);
    m_frame.update();
}
