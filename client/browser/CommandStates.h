#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;

// When the data browser offers its commands: the state of every menu item and bar button
// by the row, the current function and the user's rights. Each rule returns the items it
// decides, by object name; an item it leaves out, or a field left empty, keeps its state.
namespace CommandStates {

struct ItemState
{
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<QString> caption; // the hint becomes the same text
    bool operator==(const ItemState &) const = default;
};
using States = QMap<QString, ItemState>;
// Gives the owner's actions of those names their states.
void ApplyTo(QObject *owner, const States &states);

// Rights bits of the client's rights word used here.
enum Right : quint32
{
    SheetSettings = 0x2,
    SheetOwner = 0x4,
    FileSettings = 0x8,
    NewSheet = 0x100,
    EditForeignSheet = 0x200,
    SheetLock = 0x400,
    FileSample = 0x1000,
    SheetSample = 0x2000,
};

struct FileRow
{
    QString cSynchState;
    QString cFileExt;
};
// Popup_Main; without a row nothing changes.
States fileMenu(const std::optional<FileRow> &row, bool syncLights);

struct SheetRow
{
    QString cSynchState;
    QString cPTAuditMan;
    QString cTempleteMan;
};
struct SheetMenuContext
{
    quint32 rights = 0;
    bool syncLights = false;           // system flag "b13"
    bool patternButtonEnabled = false; // _lbbtn_CAD
    bool typePageActive = false;       // the first page of PgCtrl_QryType
    QString scheduleNotice;            // form text 159
    QString cancelNotice;              // form text 160
};
// Popup_Template.
States sheetMenu(const std::optional<SheetRow> &row, const SheetMenuContext &context);

// Pop_4, Pop_ProductPic, Pop_StylePic, Pop_SubTemplete, Pop_TemplatePic.
States patternGridMenu(bool hasRow, bool patternCopied);
States productPictureMenu(bool hasThumbnail);
States stylePictureMenu(bool hasSheet, bool hasProductPicture);
States sheetPartsMenu(bool onAccompanyGrid, bool hasAccompanyRow);
States sheetPictureMenu(quint32 rights, bool hasSheet, bool sheetCopied, bool onLayout, bool onPictureView);
// Pop_StyleTree and Pop_Type: the category editor for administrators (IsGovernor) only.
States categoryMenu(bool isGovernor);

// BarPop_New, BarPop_Edit, BarPop_Del in the four-grid function.
struct BarItem
{
    QString name;
    int tag = 0;
    QString hint;
};
States fourGridBarMenu(const QList<BarItem> &items, bool sheetPageActive,
                       const QMap<QString, bool> &barButtonsEnabled);
// BarPop_State by the function (0 to 3).
States stateMenu(int function, quint32 rights);
// dxBarSubItem1 "当前功能设置": every setting button shown or hidden.
States functionSettingsMenu(int function, quint32 rights);
// The names of the nine setting buttons, in the sub-menu's order.
const QStringList &functionSettingButtons();

// btn_Audit: catalogue 87 when locked, else 86; large image 11 or 10.
struct AuditButton
{
    int catalogueText;
    int image;
};
AuditButton auditButton(bool locked);

// dxNavBar1Item7 and _lbbtn_CAD by the open-task count.
struct TaskCount
{
    QString caption;
    bool highlighted;
    int patternImage;
};
TaskCount taskCount(const QString &hint, int openTasks);
// _lbbtn_Blog by today's unread messages.
int messageImage(int unreadToday);

} // namespace CommandStates
