/*
 * Runs the modeless text input dialog from the reading of the edited text or the shared defaults
 * to the commit, the change or the deletion of a text. Each edit goes through ReadControls into
 * the members and from there through PushToEngine into the engine's working text, while ShowValues
 * carries the members back to the controls under the m_bFilling guard. The host's text settings
 * hold what outlives the window: font, colour, pending text, end lines, category names and the
 * pointer to the open dialog. The engine is usable only while its view lives, so code asks
 * Engine() before it touches the working text. OK, Cancel, Escape and the close box end in Finish,
 * which sets m_bFinished so that the ending runs once.
 */
#include "CTextInputDlg.h"

#include "CAddKeyWordDlg.h"
#include "CFilterComboBox.h"
#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "CSizeTemplateDlg.h"
#include "CZqLineLabelView.h"
#include "CZqMultiLabelView.h"
#include "CZqObjectLabelView.h"
#include "CZqSingleLabelView.h"
#include "TextInputTexts.h"
#include "TextTool.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqFontMapping.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kWidth = 470;
// 200 + 190 = 390 with the keyword area open. BuildControls lays everything out at this height and
// OnInitDialog then folds the window to 200.
constexpr int kOpenHeight = 200 + CTextInputDlg::KeywordAreaHeight;
// Scaled by 1e-5 where it is used, so a spacing whose absolute value is below 0.00001 counts as
// zero.
constexpr int kSpacingTolerance = 1; // in 1e-5
// The effect names have consecutive text ids, 62158 to 62163 for the six effects, so an entry's
// row in the box is also its effect number.
constexpr int kFirstEffectText = 62158;
constexpr int kEffectCount = 6;
const char *const kTextureFilter = "bitmap file (*.bmp)|*.bmp|png file(*.png)|*.png|all file(*.*)|*.*||";

// Makes a child control with its dialog id and place; the parent owns it. The text is applied to
// labels, push buttons and check boxes only, and for other widget types it is ignored. The test is
// made at compile time because some of those types, such as QComboBox, have no setText.
template <class Widget>
Widget *Place(QWidget *parent, int id, const QRect &rect, const QString &text = QString())
{
    auto *widget = new Widget(parent);
    SetControlId(widget, id);
    widget->setGeometry(rect);
    if constexpr (std::is_base_of_v<QLabel, Widget> || std::is_base_of_v<QPushButton, Widget> ||
                  std::is_base_of_v<QCheckBox, Widget>)
        widget->setText(text);
    return widget;
}

// Empty or unreadable text counts as 0, and blanks around the number are allowed: " 2.5 " gives
// 2.5 and "abc" gives 0. OnSpacingEdited relies on this to treat an emptied box like a typed zero.
double TextToDouble(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// The platform filter "name|pattern|…||" as the file dialog's filter list.
QString DialogFilter(const QString &filter)
{
    // Dropping empty parts removes the closing "||", which leaves name and pattern in turn. "png
    // file(*.png)|*.png|" becomes "png file(*.png) (*.png)". A last name without a pattern is left
    // out by the loop's bound.
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts.at(i) + QStringLiteral(" (") +
                       QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

} // namespace

// Takes the defaults from the host's settings and registers the dialog there as the open one. The
// engine may be null; the view and the edited text are then null too and the dialog works on its
// members and the settings alone.
CTextInputDlg::CTextInputDlg(TextTool *engine, CQoViewHost &host)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_host(host), m_pEngine(engine),
      m_pView(engine ? engine->TextView() : nullptr)
{
    TextInputSettings &settings = m_host.TextSettings();
    m_dSpacing = settings.defaultSpacing;
    m_dSpacingBox = settings.defaultSpacing;
    m_crColor = settings.colour;
    m_font = settings.font;
    m_pEditedText = engine ? engine->EditedText() : nullptr;
    settings.openDialog = this;
    // close() frees the object, so the dialog must be made on the heap and not be used by its
    // maker after it has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TextInputText(TitleText));
    // The default pickers open Qt's own dialogs, and a caller may replace them before use. An
    // empty optional means the user cancelled. The font dialog offers no colour here, so the
    // colour that came in is handed back unchanged.
    m_chooseFont = [](const ZqLogFont &font, COLORREF colour,
                      QWidget *parent) -> std::optional<std::pair<ZqLogFont, COLORREF>> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, FontFromLogFont(font), parent);
        if (!ok)
            return std::nullopt;
        return std::make_pair(LogFontFromFont(chosen), colour);
    };
    m_chooseColour = [](COLORREF colour, QWidget *parent) -> std::optional<COLORREF> {
        const QColor chosen = QColorDialog::getColor(ZqPaint::ToQColor(colour), parent);
        if (!chosen.isValid())
            return std::nullopt;
        return ZqPaint::FromQColor(chosen);
    };
    // Cancelling gives an empty path, which OnEffectChanged takes as "keep the present texture".
    m_chooseTexture = [](const QString &filter, QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), DialogFilter(filter));
    };
    m_runGroupEditor = [](CAddKeyWordDlg &editor) { return editor.DoModal(); };
    BuildControls();
}

// The host's open-dialog pointer clears itself; the host may be gone when a deferred delete runs.
CTextInputDlg::~CTextInputDlg() = default;

// m_pView turns null when the view is destroyed, and the raw engine pointer must not be followed
// from then on. Go through this method each time instead of using m_pEngine directly.
TextTool *CTextInputDlg::Engine() const
{
    return m_pView ? m_pEngine : nullptr;
}

bool CTextInputDlg::IsOpen(CQoViewHost &host)
{
    return !host.TextSettings().openDialog.isNull();
}

// Several controls share a place on purpose: the effect box and the label part field have the same
// rectangle, and the row at y = 70 holds the colour buttons, the size fields or the category box.
// OnInitDialog and ApplyMode decide which of them are seen, so a new control in these rows needs a
// matching hide or show there.
void CTextInputDlg::BuildControls()
{
    resize(kWidth, kOpenHeight);
    Place<QLabel>(this, 1230, QRect(10, 12, 75, 20), QStringLiteral("文字输入："));
    m_editText = Place<QLineEdit>(this, 1045, QRect(88, 10, 200, 24));
    Place<QPushButton>(this, 1042, QRect(296, 10, 60, 24), QStringLiteral("Font"));
    Place<QLabel>(this, 1229, QRect(10, 42, 75, 20), QStringLiteral("艺术文字："));
    m_comboEffect = Place<QComboBox>(this, 1150, QRect(88, 40, 110, 24));
    m_editLabelPart = Place<QLineEdit>(this, 1231, QRect(88, 40, 110, 24));
    Place<QLabel>(this, 1247, QRect(206, 42, 70, 20), QStringLiteral("文字间距："));
    m_editSpacing = Place<QLineEdit>(this, 1046, QRect(276, 40, 80, 24));
    Place<QLabel>(this, 1212, QRect(10, 72, 30, 20), QStringLiteral("前："));
    Place<QPushButton>(this, 1043, QRect(40, 70, 40, 24));
    Place<QLabel>(this, 1213, QRect(90, 72, 30, 20), QStringLiteral("后："));
    Place<QPushButton>(this, 1044, QRect(120, 70, 40, 24));
    Place<QLabel>(this, 1534, QRect(10, 72, 40, 20), QStringLiteral("尺寸："));
    m_editSize = Place<QLineEdit>(this, 1232, QRect(50, 70, 90, 24));
    Place<QPushButton>(this, 1120, QRect(146, 70, 80, 24), QStringLiteral("尺寸模板"));
    m_checkEndLines = Place<QCheckBox>(this, 1519, QRect(236, 70, 70, 24), QStringLiteral("端线"));
    Place<QLabel>(this, 1241, QRect(10, 72, 75, 20), QStringLiteral("分类："));
    m_comboCategory = Place<CFilterComboBox>(this, 1148, QRect(88, 70, 200, 24));
    m_comboCategory->m_nMode = CFilterComboBox::Filter;
    m_comboCategory->setInsertPolicy(QComboBox::NoInsert);
    Place<QLabel>(this, 1376, QRect(10, 102, 75, 20), QStringLiteral("父标注："));
    m_comboParent = Place<QComboBox>(this, 1377, QRect(88, 100, 200, 24));
    auto *ok = Place<QPushButton>(this, 1053, QRect(372, 10, 86, 26), QStringLiteral("确定"));
    auto *cancel = Place<QPushButton>(this, 1054, QRect(372, 42, 86, 26), QStringLiteral("取消"));
    m_btnKeywords = Place<QPushButton>(this, 3, QRect(372, 74, 86, 26), QStringLiteral("打开关键字"));
    // Without this, Enter in a line edit would press one of the buttons. The loop reaches only the
    // buttons made so far; the four of the keyword area are handled after they are made.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    // 390 - 190 = 200, the height of the folded window, so everything placed from here down is out
    // of sight until the area is opened.
    const int area = kOpenHeight - KeywordAreaHeight;
    Place<QLabel>(this, 1247 + 1, QRect(10, area + 8, 90, 20), QStringLiteral("请选择组名："));
    m_comboGroup = Place<QComboBox>(this, 1047, QRect(100, area + 6, 186, 24));
    m_listKeywords = Place<QListWidget>(this, 1048, QRect(10, area + 36, 276, 140));
    auto *add = Place<QPushButton>(this, 1049, QRect(300, area + 6, 90, 26), QStringLiteral("添加新组"));
    auto *edit = Place<QPushButton>(this, 1050, QRect(300, area + 38, 90, 26), QStringLiteral("编辑组"));
    auto *remove = Place<QPushButton>(this, 1051, QRect(300, area + 70, 90, 26), QStringLiteral("删除组"));
    auto *save = Place<QPushButton>(this, 1052, QRect(300, area + 102, 90, 26), QStringLiteral("保存"));
    m_checkPersonal =
        Place<QCheckBox>(this, 1605, QRect(300, area + 136, 160, 24), QStringLiteral("只显示个人关键词"));
    for (QPushButton *button : {add, edit, remove, save})
        button->setAutoDefault(false);

    connect(ok, &QPushButton::clicked, this, &CTextInputDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CTextInputDlg::OnCancel);
    connect(m_btnKeywords, &QPushButton::clicked, this, &CTextInputDlg::OnToggleKeywords);
    connect(qobject_cast<QPushButton *>(FindControl(this, 1042)), &QPushButton::clicked, this,
            &CTextInputDlg::OnFont);
    connect(qobject_cast<QPushButton *>(FindControl(this, 1120)), &QPushButton::clicked, this,
            &CTextInputDlg::OnSizeTemplate);
    connect(add, &QPushButton::clicked, this, &CTextInputDlg::OnAddGroup);
    connect(edit, &QPushButton::clicked, this, &CTextInputDlg::OnEditGroup);
    connect(remove, &QPushButton::clicked, this, &CTextInputDlg::OnDeleteGroup);
    connect(save, &QPushButton::clicked, this, &CTextInputDlg::OnSave);
    connect(m_checkPersonal, &QCheckBox::clicked, this, &CTextInputDlg::OnPersonalOnly);
    connect(m_checkEndLines, &QCheckBox::clicked, this, &CTextInputDlg::OnEndLines);
    // The m_bFilling test in this and the next connections keeps values written by the program
    // from being taken for user input and pushed to the engine again.
    connect(m_editText, &QLineEdit::textChanged, this, [this] {
        if (!m_bFilling)
            OnTextChanged();
    });
    for (QLineEdit *field : {m_editLabelPart, m_editSize})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!m_bFilling)
                OnLabelFieldChanged();
        });
    connect(m_editSpacing, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_bFilling)
            OnSpacingEdited(text);
    });
    connect(m_listKeywords, &QListWidget::currentRowChanged, this, [this] {
        if (!m_bFilling)
            OnKeywordChosen();
    });
    // activated comes only from a choice by the user, so filling the group and effect boxes or
    // setting their row in code does not start these handlers.
    connect(m_comboGroup, &QComboBox::activated, this, [this] { OnGroupChanged(); });
    connect(m_comboEffect, &QComboBox::activated, this, &CTextInputDlg::OnEffectChanged);
    connect(m_comboCategory, &QComboBox::editTextChanged, this, [this] { setCursor(Qt::ArrowCursor); });
    // The filter sees the category field lose focus, which is when its text is remembered.
    m_comboCategory->lineEdit()->installEventFilter(this);
}

// Order matters here: the edited text's values replace the defaults before ShowValues displays
// them, and the general hiding of controls comes before ApplyMode shows those of the mode.
bool CTextInputDlg::OnInitDialog()
{
    m_btnFront = new CColorSwatchButton(this);
    m_btnFront->Attach(1043, this, m_crFront);
    m_btnBack = new CColorSwatchButton(this);
    m_btnBack->Attach(1044, this, m_crBack);
    // Connected here and not in BuildControls because the swatches do not exist before this point.
    connect(m_btnFront, &QPushButton::clicked, this, &CTextInputDlg::OnFrontColour);
    connect(m_btnBack, &QPushButton::clicked, this, &CTextInputDlg::OnBackColour);
    CBCGPBaseLanguageDlg::OnInitDialog();
    setWindowTitle(TextInputText(TitleText));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The window was built open (390); taking off 190 leaves 200, which matches m_bKeywordsOpen
    // being 0. OnToggleKeywords relies on the two agreeing, as it only adds or subtracts the area.
    resize(width(), height() - KeywordAreaHeight);
    m_btnKeywords->setText(TextInputText(61490));

    if (m_pEditedText) {
        m_crColor = m_pEditedText->GetColor();
        m_font = m_pEditedText->GetLogFont();
        m_dSize = m_pEditedText->GetSize();
        m_dSpacing = m_pEditedText->GetCharSpacing();
        m_strText = m_pEditedText->GetText();
        setWindowTitle(TextInputText(61488));
    }
    TextInputSettings &settings = m_host.TextSettings();
    m_bEndLines = settings.endLines;
    ShowValues();

    LoadGroups();
    LoadKeywords();

    m_comboEffect->clear();
    for (int i = 0; i < kEffectCount; ++i)
        m_comboEffect->addItem(TextInputText(kFirstEffectText + i));
    m_comboEffect->setCurrentIndex(0);
    m_nEffect = 0;
    m_btnFront->SetColor(m_crFront);
    m_btnBack->SetColor(m_crBack);
    SetColourButtonsShown(false);

    // The size template button and the end lines box are not in ApplyMode's list of controls to
    // hide. They are hidden here first, and ApplyMode shows them again for a specification label.
    FindControl(this, 1120)->hide();
    m_checkEndLines->hide();
    m_btnKeywords->show();
    ApplyMode();
    FillParentLabels();

    m_editText->setFocus();
    // setChecked does not emit clicked, so OnPersonalOnly, which flips the setting, is not run by
    // this.
    m_checkPersonal->setChecked(settings.personalKeywordsOnly != 0);
    m_checkEndLines->setChecked(settings.endLines != 0);
    ShowValues();
    return true;
}

// Hides all label controls and then shows those of the mode. Plain text keeps them hidden and
// keeps the effect box. A specification label gets part, size, size template and end lines and
// loses the keyword button; object and single labels get the category box instead of the effect
// box.
void CTextInputDlg::ApplyMode()
{
    for (int id : {1231, 1534, 1232, 1241, 1148, 1376, 1377})
        FindControl(this, id)->hide();
    if (m_nMode == SpecificationLabel) {
        qobject_cast<QLabel *>(FindControl(this, 1230))->setText(TextInputText(61864));
        m_comboEffect->hide();
        qobject_cast<QLabel *>(FindControl(this, 1229))->setText(TextInputText(61865));
        for (int id : {1231, 1534, 1232, 1120, 1519})
            FindControl(this, id)->show();
        m_btnKeywords->hide();
    } else if (m_nMode == ObjectLabel || m_nMode == SingleLabel) {
        m_comboEffect->hide();
        FindControl(this, 1229)->hide();
        FindControl(this, 1241)->show();
        m_comboCategory->show();
        m_comboCategory->ResetContent();
        for (const QString &name : m_host.TextSettings().categories.Names())
            m_comboCategory->AddString(name);
        // The box starts blank, with the remembered names only offered in its list.
        m_comboCategory->setEditText(QString());
    }
}

// OnOK uses the chosen row as an index into m_parentCandidates, so the names must stay in the
// order of the candidates, one for each. With no candidates the box stays hidden.
void CTextInputDlg::FillParentLabels()
{
    if (m_parentCandidates.isEmpty())
        return;
    FindControl(this, 1376)->show();
    m_comboParent->show();
    CQoBaseView *active = m_host.ActiveToolView();
    CZqLayer *layer = active ? active->GetLayer() : nullptr;
    // The box is then visible but empty, its current row is -1, and OnOK sets no parent.
    if (!layer)
        return;
    for (const QString &name : LabelRecordNames(layer->GetLabelTable(), m_parentCandidates))
        m_comboParent->addItem(name);
    if (m_comboParent->count() > 0)
        m_comboParent->setCurrentIndex(0);
}

// setCurrentIndex does not emit activated, so OnEffectChanged does not run and m_nEffect keeps its
// value.
void CTextInputDlg::SetComboSel(int index)
{
    m_comboEffect->setCurrentIndex(index);
}

// Copies the controls into the members. The spacing goes to m_dSpacingBox only; m_dSpacing, the
// value the engine gets, is set by the handlers that accept it.
void CTextInputDlg::ReadControls()
{
    m_strText = m_editText->text();
    m_dSpacingBox = TextToDouble(m_editSpacing->text());
    m_strLabelPart = m_editLabelPart->text();
    m_strSizeText = m_editSize->text();
    m_strCategory = m_comboCategory->currentText();
    // With no row chosen the last group name is kept, whereas the keyword below becomes empty.
    m_strGroupName = m_comboGroup->currentIndex() >= 0 ? m_comboGroup->currentText() : m_strGroupName;
    m_strKeyword = m_listKeywords->currentItem() ? m_listKeywords->currentItem()->text() : QString();
    m_bEndLines = m_checkEndLines->isChecked() ? 1 : 0;
}

// Writes the members to the controls with the change handlers switched off, so a caller that wants
// the engine to follow must push afterwards. A field that already shows its value is not
// rewritten, which leaves the cursor where the user has it.
void CTextInputDlg::ShowValues()
{
    m_bFilling = true;
    if (m_editText->text() != m_strText)
        m_editText->setText(m_strText);
    const QString spacing = QString::number(m_dSpacingBox);
    // Compared as numbers, so "2.50" stays as typed when the value is 2.5. The test for an empty
    // box is needed because empty text also reads as 0 and would look equal to a spacing of 0.
    if (TextToDouble(m_editSpacing->text()) != m_dSpacingBox || m_editSpacing->text().isEmpty())
        m_editSpacing->setText(spacing);
    // The text OnSpacingEdited goes back to when it refuses an entry.
    m_strSpacingBefore = m_editSpacing->text();
    if (m_editLabelPart->text() != m_strLabelPart)
        m_editLabelPart->setText(m_strLabelPart);
    if (m_editSize->text() != m_strSizeText)
        m_editSize->setText(m_strSizeText);
    m_checkEndLines->setChecked(m_bEndLines != 0);
    m_bFilling = false;
}

void CTextInputDlg::RedrawView()
{
    if (m_pView)
        m_pView->RefreshView();
}

// Hands the members to the engine twice: as the pending style and as the values of the working
// text that is drawn now. Without a live engine only the shared pending text is updated.
void CTextInputDlg::PushToEngine(bool labelFields)
{
    m_host.TextSettings().pendingText = m_strText;
    if (!Engine())
        return;
    Engine()->SetPendingStyle(m_font, m_crColor, m_dSpacing);
    CZqText &work = Engine()->WorkText();
    work.SetLogFont(m_font);
    work.SetColor(m_crColor);
    work.SetCharSpacing(m_dSpacing);
    work.SetText(m_strText);
    Engine()->PlaceWorkText();
    // The remark takes the typed text, and OnOK later copies it into the name of the label record.
    // When labelFields is false, part, size and remark keep what the working text already holds.
    if (labelFields) {
        work.m_strLabelPart = m_strLabelPart;
        work.m_strLabelSize = m_strSizeText;
        work.m_strRemark = m_strText;
    }
    // Passes the working text's own two colours back in, so only the effect number changes here.
    work.SetArtEffect(m_nEffect, work.GetEffectColor1(), work.GetEffectColor2());
    RedrawView();
}

void CTextInputDlg::OnTextChanged()
{
    ReadControls();
    PushToEngine(true);
    setCursor(Qt::ArrowCursor);
    // Repaints the dialog, because the effect preview in paintEvent shows the typed text.
    update();
}

void CTextInputDlg::OnLabelFieldChanged()
{
    ReadControls();
    PushToEngine(true);
}

// The keyword replaces the whole text. ShowValues holds back the text box's change signal, so the
// push has to be made here; it leaves the label fields alone.
void CTextInputDlg::OnKeywordChosen()
{
    QListWidgetItem *item = m_listKeywords->currentItem();
    // No current item, as when the list has been emptied.
    if (!item)
        return;
    m_strKeyword = item->text();
    m_strText = m_strKeyword;
    ShowValues();
    PushToEngine(false);
    if (Engine()) {
        // The tool gets the size as a whole number and the working text gets it as it is: 20.7
        // would arrive as 20 and 20.7.
        Engine()->SetTextSize(int(m_dSize));
        Engine()->WorkText().SetSize(m_dSize);
        Engine()->WorkText().SetText(m_strText);
    }
    if (m_pView)
        m_pView->InvalidateRect(false);
}

void CTextInputDlg::OnGroupChanged()
{
    const int index = m_comboGroup->currentIndex();
    if (index < 0)
        return;
    m_strGroupName = m_comboGroup->currentText();
    LoadKeywords();
    // The document remembers the row of the group, not its name.
    if (CQoViewDocument *document = m_host.ActiveDocument())
        document->m_nKeywordGroup = index;
}

// Refuses a spacing of zero. With "3" in the box, typing "0" gives 0 < 0.00001, so the box returns
// to 3, a message appears and m_dSpacing is unchanged. Typing "4" is stored as the new previous
// text, set as the spacing and pushed. Negative values pass, as the absolute value is tested.
void CTextInputDlg::OnSpacingEdited(const QString &text)
{
    const int before = int(TextToDouble(m_strSpacingBefore));
    const double value = TextToDouble(text);
    if (std::abs(value) < kSpacingTolerance * 1e-5) {
        // Keeps the setText below from calling this handler again.
        m_bFilling = true;
        m_editSpacing->setText(QString::number(before));
        m_bFilling = false;
        m_strSpacingBefore = m_editSpacing->text();
        AfxSourcerMessageBox(62277, MB_OK, 0);
        return;
    }
    m_strSpacingBefore = text;
    m_dSpacingBox = value;
    m_dSpacing = value;
    ReadControls();
    PushToEngine(false);
}

// Opens with the shared font and colour and writes the choice back there, so the next dialog
// starts with it. Cancel changes nothing.
void CTextInputDlg::OnFont()
{
    TextInputSettings &settings = m_host.TextSettings();
    const auto chosen = m_chooseFont(settings.font, settings.colour, this);
    if (!chosen)
        return;
    settings.font = chosen->first;
    m_font = chosen->first;
    COLORREF colour = chosen->second;
    // Text in the background's colour could not be seen. On a background of 0x000000 a chosen
    // 0x000000 becomes 0xFFFFFF; the mask keeps the byte above the three channels at zero.
    if (colour == m_host.BackgroundColor())
        colour = ~colour & 0xFFFFFF; // each channel becomes 255 minus its value
    settings.colour = colour;
    m_crColor = colour;
    ReadControls();
    m_dSpacing = m_dSpacingBox;
    PushToEngine(false);
}

// Sets the effect on the working text first, then offers what it needs: nothing for none and
// hollow, a picture file for texture, and the two colour buttons for the others. If the file
// choice is cancelled, the effect stays chosen with the earlier path.
void CTextInputDlg::OnEffectChanged(int index)
{
    update();
    m_nEffect = index;
    if (Engine()) {
        Engine()->WorkText().SetArtEffect(index, m_crFront, m_crBack);
        RedrawView();
    }
    if (index == EffectNone || index == EffectHollow) {
        SetColourButtonsShown(false);
    } else if (index == EffectTexture) {
        SetColourButtonsShown(false);
        const QString path = m_chooseTexture(QString::fromLatin1(kTextureFilter), this);
        if (!path.isEmpty()) {
            m_strTexturePath = path;
            if (Engine())
                Engine()->WorkText().m_strTexturePath = path;
            RedrawView();
        }
    } else {
        SetColourButtonsShown(true);
    }
    update();
}

// The two swatches and their captions go together.
void CTextInputDlg::SetColourButtonsShown(bool shown)
{
    for (int id : {1043, 1044, 1212, 1213})
        FindControl(this, id)->setVisible(shown);
}

// colour refers to m_crFront or m_crBack itself, so the assignment has already updated the member
// when SetArtEffect reads both below.
void CTextInputDlg::ChooseSwatchColour(CColorSwatchButton *button, COLORREF &colour)
{
    if (const auto chosen = m_chooseColour(colour, this)) {
        colour = *chosen;
        button->SetColor(colour);
        if (Engine()) {
            Engine()->WorkText().SetArtEffect(Engine()->WorkText().GetArtEffect(), m_crFront, m_crBack);
            RedrawView();
        }
    }
    update();
}

void CTextInputDlg::OnFrontColour()
{
    ChooseSwatchColour(m_btnFront, m_crFront);
}

void CTextInputDlg::OnBackColour()
{
    ChooseSwatchColour(m_btnBack, m_crBack);
}

// The preview is drawn from the dialog's own members, not from the working text, so it also works
// after the view is gone. It follows the base class's painting so that it lies on top.
void CTextInputDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    TextEffectLook look;
    look.effect = m_nEffect;
    look.text = m_strText;
    look.textColour = m_crColor;
    look.frontColour = m_crFront;
    look.backColour = m_crBack;
    look.texturePath = m_strTexturePath;
    PaintTextEffect(painter, look);
}

// Moves the height between 200 and 390. The position is put back after the resize, so the window
// grows and shrinks at its lower edge.
void CTextInputDlg::OnToggleKeywords()
{
    m_bKeywordsOpen = !m_bKeywordsOpen;
    const QPoint at = pos();
    resize(width(), height() + (m_bKeywordsOpen ? KeywordAreaHeight : -KeywordAreaHeight));
    move(at);
    m_btnKeywords->setText(TextInputText(m_bKeywordsOpen ? 61489 : 61490));
}

// Flips the stored setting and makes the box follow it, instead of reading the box. setChecked
// emits no clicked, so this does not call itself.
void CTextInputDlg::OnPersonalOnly()
{
    TextInputSettings &settings = m_host.TextSettings();
    settings.personalKeywordsOnly = !settings.personalKeywordsOnly;
    m_checkPersonal->setChecked(settings.personalKeywordsOnly != 0);
}

bool CTextInputDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only looks at the event; it is passed on in every case, so the field still handles its own
    // loss of focus.
    if (event->type() == QEvent::FocusOut && m_comboCategory && watched == m_comboCategory->lineEdit())
        OnCategoryLeft();
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CTextInputDlg::OnCategoryLeft()
{
    // Goes into the shared list that ApplyMode offers the next time an object or single label
    // dialog opens.
    m_host.TextSettings().categories.Insert(m_comboCategory->currentText());
}

// The size template window is made once, without a parent, and kept in the settings, so it does
// not go away with this dialog. Each use points it at the dialog that now wants the pick.
void CTextInputDlg::OnSizeTemplate()
{
    TextInputSettings &settings = m_host.TextSettings();
    if (!settings.sizeTemplateDlg) {
        settings.sizeTemplateDlg = new CSizeTemplateDlg(m_host, nullptr);
        settings.sizeTemplateDlg->Create();
    }
    settings.sizeTemplateDlg->SetNotifyTarget(this);
    settings.sizeTemplateDlg->show();
}

void CTextInputDlg::OnSizeTemplatePicked(const QString &text, const QString &labelPart, const QString &size)
{
    m_strText = text;
    m_strLabelPart = labelPart;
    m_strSizeText = size;
    // Fills the three fields without their change handlers, so the engine gets one push with all
    // values from the call below instead of three partial ones.
    ShowValues();
    OnLabelFieldChanged();
}

void CTextInputDlg::OnEndLines()
{
    m_bEndLines = m_checkEndLines->isChecked() ? 1 : 0;
    m_host.TextSettings().endLines = m_bEndLines;
    // The cast gives null when the view is gone or is of another kind; the setting is stored all
    // the same.
    if (auto *line = qobject_cast<CZqLineLabelView *>(m_pView.data())) {
        line->SetEndLines(m_bEndLines);
        line->InvalidateRect(true);
    }
}

// Pushes the last values, then takes one of three ways: a new text is committed, an edited text
// left empty is deleted, and otherwise the working text is copied over the edited one. The pending
// and working text are blanked only after that, since both the commit and the copy need them.
void CTextInputDlg::OnOK()
{
    CQoViewHost &host = m_host;
    TextInputSettings &settings = host.TextSettings();
    if (qobject_cast<CZqLineLabelView *>(host.ActiveToolView()))
        if (auto *own = qobject_cast<CZqLineLabelView *>(m_pView.data()))
            own->m_bWaiting = 0;
    ReadControls();
    PushToEngine(true);
    bool placedNew = false;
    if (Engine()) {
        CZqText &work = Engine()->WorkText();
        if (!m_pEditedText) {
            // The parent is set before the commit, so that it is in place when CommitText runs. A
            // row of -1 means there is nothing to choose.
            const int selected = m_comboParent->currentIndex();
            if (!m_parentCandidates.isEmpty() && selected >= 0 && selected < m_parentCandidates.size())
                Engine()->SetParentLabel(m_parentCandidates.at(selected));
            Engine()->CommitText();
            placedNew = true;
        } else if (work.GetText().isEmpty()) {
            Engine()->DeleteText(m_pEditedText);
            // The text no longer exists, so the pointer must not be used again.
            m_pEditedText = nullptr;
        } else {
            *m_pEditedText = work;
            // Label records refer to a text by its id, so those of this text get their name
            // brought into line with the new remark.
            if (CQoBaseView *active = host.ActiveToolView(); active && active->GetLayer())
                for (ZqLabelRecord &record : active->GetLayer()->GetLabelTable())
                    if (record.textId == m_pEditedText->GetID())
                        record.name = m_pEditedText->m_strRemark;
        }
        work.SetArtEffect(work.GetArtEffect(), m_crFront, m_crBack);
        work.m_strTexturePath = m_strTexturePath;
    }
    settings.textDialogFlag = 1;
    settings.pendingText.clear();
    // The push below then empties the working text and its remark; label part and size are not
    // cleared here.
    m_strText.clear();
    ShowValues();
    PushToEngine(true);
    CQoBaseView *active = host.ActiveToolView();
    // The kind of the active view is worked out before Finish, and the panels are refreshed after
    // it. Only a newly placed text asks for a refresh, not a changed or deleted one.
    const bool labelPanel = qobject_cast<CZqSingleLabelView *>(active) ||
                            qobject_cast<CZqMultiLabelView *>(active) ||
                            qobject_cast<CZqObjectLabelView *>(active);
    const bool sizeTablePanel = qobject_cast<CZqLineLabelView *>(active) != nullptr;
    Finish();
    if (placedNew && labelPanel)
        host.RefreshLabelInfoPanel();
    if (placedNew && sizeTablePanel)
        host.RefreshSpecInfoPanel();
}

// Leaves m_pEditedText as it is, since only OnOK copies the working text into it. It also lowers
// the engine's click count by one and sets the dialog flag to 0, where OnOK sets it to 1.
void CTextInputDlg::OnCancel()
{
    CQoViewHost &host = m_host;
    TextInputSettings &settings = host.TextSettings();
    if (Engine())
        Engine()->WorkText().ClearCurves();
    if (auto *line = qobject_cast<CZqLineLabelView *>(m_pView.data()))
        line->m_bWaiting = 0;
    settings.engineClickCount -= 1;
    settings.textDialogFlag = 0;
    ReadControls();
    settings.pendingText.clear();
    Finish();
}

void CTextInputDlg::Finish()
{
    // Must be set before close(), whose closeEvent would otherwise run OnCancel, even after an OK.
    m_bFinished = true;
    TextInputSettings &settings = m_host.TextSettings();
    // Clears the entry only if it is still this dialog, so that another one registered since then
    // is kept.
    if (settings.openDialog == this)
        settings.openDialog = nullptr;
    close();
}

// Escape arrives here. It is turned into a full cancel, which closes the window through Finish, so
// the base class's reject is not called.
void CTextInputDlg::reject()
{
    if (!m_bFinished)
        OnCancel();
}

void CTextInputDlg::closeEvent(QCloseEvent *event)
{
    // The user closed the window directly, which counts as Cancel. When Finish started the
    // closing, the flag is already set and the event is just accepted.
    if (!m_bFinished)
        OnCancel();
    event->accept();
}
