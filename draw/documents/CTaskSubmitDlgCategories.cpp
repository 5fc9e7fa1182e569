// The choice lists: the style categories and sub-categories (JqNormalType, kept from the
// context menus) and the values already in use.
#include "CTaskSubmitDlg.h"

#include "CNewCategoryDlg.h"
#include "CNewSeriesDlg.h"

#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>

namespace {

// The children of a JqNormalType row: keys and names in stored order.
void ReadChildTypes(const QString &parentKey, QStringList &keys, QStringList &names)
{
    // Rows are appended to both lists in pairs, so keys[i] and names[i] describe the same row,
    // which FillTypeBox relies on. The lists are not cleared here, so callers pass them in empty;
    // a query that returns false leaves them as they were.
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.ExecSql(QStringLiteral("SELECT MID, cTypeName FROM JqNormalType WHERE PreMID = ? "
                                     "ORDER BY iSerialNo, MID"),
                      SqlParameters(QVariantList{parentKey})))
        return;
    for (; data.IsOpen() && !data.IsEof(); data.MoveNext()) {
        keys.append(data.GetFieldValue(QStringLiteral("MID")));
        names.append(data.GetFieldValue(QStringLiteral("cTypeName")));
    }
    data.Close();
}

// Entries with their keys as item data; the box sorts them by name when asked.
void FillTypeBox(QComboBox *box, const QStringList &keys, const QStringList &names, bool sorted)
{
    // Each key travels with its name, because sorting breaks the match between box rows and the
    // key list. With keys k1, k2 and names "Shirt", "Dress", the sorted box shows Dress (k2) in
    // row 0 while keys[0] is still k1. A row number must therefore not be used as an index into
    // the key lists. The stable sort keeps equal names in stored order.
    QList<std::pair<QString, QString>> entries;
    for (qsizetype i = 0; i < keys.size(); ++i)
        entries.append({names[i], keys[i]});
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[name, key] : entries)
        box->addItem(name, key);
    if (box->count())
        box->setCurrentIndex(0);
}

// Asks for a new name of the row of the key, starting from its current name; true once stored.
bool RenameNormalType(CNormalTypeNameDlg &dialog, const QString &key, const QString &name)
{
    // Works for categories and sub-categories alike, since both dialogs are passed as their common
    // base CNormalTypeNameDlg. The caller must reload its box after true, as nothing is refreshed
    // here.
    dialog.m_nMode = CNormalTypeNameDlg::Edit;
    dialog.m_strTypeMID = key;
    dialog.m_strOldName = name;
    return dialog.DoModal() == CNormalTypeNameDlg::ResultSaved;
}

} // namespace

// Categories come before sub-categories, because LoadSubCategories takes its parent from the
// selected category and checks it against m_arCategoryKeys.
void CTaskSubmitDlg::FillChoiceLists()
{
    LoadCategories();
    LoadSubCategories();
    LoadUsedValues();
}

void CTaskSubmitDlg::LoadCategories()
{
    // With an active task this method leaves the category box and both key lists untouched.
    if (!ActiveTaskKey().isEmpty())
        return;
    m_arCategoryKeys.clear();
    // Sub-category keys belong to the category list being replaced. Once they are gone,
    // SelectedSubCategoryKey gives an empty key even if the sub-category box still shows an old
    // entry.
    m_arSubCategoryKeys.clear();
    auto *box = static_cast<QComboBox *>(control(CategoryBoxId));
    box->clear();
    const QString root = CNewCategoryDlg::RootKey();
    // Categories are the children of one root row. When it is missing it is inserted here and the
    // box stays empty, since a new root has no children to read.
    if (root.isEmpty()) {
        theApp.m_dataSet.ExecSql(
            QStringLiteral("INSERT INTO JqNormalType (cBranchCode, cTypeName) VALUES (?, ?)"),
            SqlParameters(QVariantList{QLatin1String(CSketchloomDoc::NewRowBranchCode),
                                       QString::fromUtf8(CNewCategoryDlg::RootName)}));
        return;
    }
    QStringList names;
    ReadChildTypes(root, m_arCategoryKeys, names);
    FillTypeBox(box, m_arCategoryKeys, names, false);
}

void CTaskSubmitDlg::LoadSubCategories()
{
    m_arSubCategoryKeys.clear();
    auto *box = static_cast<QComboBox *>(control(SubCategoryBoxId));
    box->clear();
    const QString key = SelectedCategoryKey();
    // The text and the key are both tested: in an editable QComboBox the text can be empty while
    // the current index still has its data. Either one missing leaves the sub-category box empty.
    if (static_cast<QComboBox *>(control(CategoryBoxId))->currentText().isEmpty() || key.isEmpty())
        return;
    QStringList keys, names;
    ReadChildTypes(key, keys, names);
    if (keys.isEmpty())
        return;
    m_arSubCategoryKeys = keys;
    FillTypeBox(box, keys, names, true);
}

void CTaskSubmitDlg::LoadUsedValues()
{
    static const std::pair<int, const char *> lists[] = {
        {1573, "SELECT DISTINCT cTheme AS v FROM JqBasicStyle"},
        {1187, "SELECT DISTINCT cSeason AS v FROM JqBasicStyle"},
        {1178, "SELECT DISTINCT cDesigner AS v FROM JqBasicStyle"},
        {1574, "SELECT DISTINCT cSculpt AS v FROM MarketAnalysis"},
        {1576, "SELECT DISTINCT cColor AS v FROM MarketAnalysis"},
        {1179, "SELECT DISTINCT cMaterials AS v FROM JqBasicStyle"},
        {1575, "SELECT DISTINCT cBrand AS v FROM JqBasicStyle"},
        {1578, "SELECT DISTINCT cCollection AS v FROM JqBasicStyle"},
    };
    // Every query names its column v, so one loop can read them all. The boxes are not emptied
    // first, so they must hold no entries when this runs.
    CSQLDataSetBase &data = theApp.m_dataSet;
    for (const auto &[id, sql] : lists) {
        auto *box = static_cast<QComboBox *>(control(id));
        if (id == 1573)
            box->setEditText(QString());
        // A query that returns false skips only its own box; the remaining lists are still filled.
        if (!data.ExecSql(QLatin1String(sql)))
            continue;
        QStringList values;
        for (; data.IsOpen() && !data.IsEof(); data.MoveNext()) {
            const QString value = data.GetFieldValue(QStringLiteral("v"));
            if (!value.isEmpty())
                values.append(value);
        }
        values.sort();
        box->addItems(values);
        // QComboBox selects the first entry when items are added to an empty box. Resetting the
        // index keeps an old value from looking like the user's choice and being read as a field
        // value.
        box->setCurrentIndex(-1);
    }
    data.Close();
}

QString CTaskSubmitDlg::SelectedKey(const QComboBox *box, const QStringList &keys)
{
    // Without a selection currentData() is invalid and turns into an empty string. A key that is
    // no longer in the list, as after a clear, also gives an empty result, so callers need only
    // one isEmpty() test.
    const QString key = box->currentData().toString();
    return keys.contains(key) ? key : QString();
}

QString CTaskSubmitDlg::SelectedCategoryKey() const
{
    return SelectedKey(static_cast<QComboBox *>(control(CategoryBoxId)), m_arCategoryKeys);
}

QString CTaskSubmitDlg::SelectedSubCategoryKey() const
{
    return SelectedKey(static_cast<QComboBox *>(control(SubCategoryBoxId)), m_arSubCategoryKeys);
}

void CTaskSubmitDlg::OnCategoryChanged()
{
    LoadSubCategories();
}

void CTaskSubmitDlg::OnAddCategory()
{
    CNewCategoryDlg dialog;
    dialog.m_nMode = CNewCategoryDlg::Add;
    if (dialog.DoModal() == CNewCategoryDlg::ResultSaved)
        LoadCategories();
}

void CTaskSubmitDlg::OnEditCategory()
{
    const QString key = SelectedCategoryKey();
    if (key.isEmpty())
        return;
    // Brings the box text into m_strCategory, which the rename dialog shows as the old name.
    UpdateData(true);
    CNewCategoryDlg dialog;
    if (RenameNormalType(dialog, key, m_strCategory))
        LoadCategories();
}

void CTaskSubmitDlg::OnDeleteCategory()
{
    if (DeleteNormalType(SelectedCategoryKey()))
        LoadCategories();
}

void CTaskSubmitDlg::OnAddSubCategory()
{
    // Must run before the checks, because m_strCategory is one of the values tested. A
    // sub-category needs a parent, so nothing opens without a selected category.
    UpdateData(true);
    const QString key = SelectedCategoryKey();
    if (m_strCategory.isEmpty() || key.isEmpty())
        return;
    CNewSeriesDlg dialog;
    dialog.m_strParentMID = key;
    dialog.m_nMode = CNewSeriesDlg::Add;
    if (dialog.DoModal() == CNewSeriesDlg::ResultSaved)
        LoadSubCategories();
}

void CTaskSubmitDlg::OnEditSubCategory()
{
    const QString key = SelectedSubCategoryKey();
    if (key.isEmpty())
        return;
    UpdateData(true);
    CNewSeriesDlg dialog;
    if (RenameNormalType(dialog, key, m_strSubCategory))
        LoadSubCategories();
}

void CTaskSubmitDlg::OnDeleteSubCategory()
{
    if (DeleteNormalType(SelectedSubCategoryKey()))
        LoadSubCategories();
}

bool CTaskSubmitDlg::DeleteNormalType(const QString &key)
{
    // The question is asked before the key is looked at, so it appears even with nothing selected;
    // an empty key then ends the method before the DELETE.
    if (AfxSourcerMessageBox(IDS_ASK_DELETE, MB_YESNO | MB_ICONQUESTION, 0) != IDYES || key.isEmpty())
        return false;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("DELETE FROM JqNormalType WHERE MID = ?"), SqlParameters(QVariantList{key}));
    return !data.m_bError;
}
