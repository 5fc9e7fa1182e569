#include "GuideGlobalPage.h"

#include "TDataModule2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Captions of the switches b1 ... b15; empty: no box.
const char16_t *const SwitchCaptions[15] = {
    u"同一板单对应一个打版文件 ",
    u"同一款号可对应多个板单",
    u"同一款号可对应多个打版文件",
    u"板单管理中只能新建打版文件",
    u"",
    u"新增电子文件时当关联的样板号或款号不存在时不能保存",
    u"限定只有打版文件可绑定板单",
    u"板单信息 - 启用物料资料手动录入功能",
    u"版型开发 - 自取制版工作中允许取安排给他人(非当前登录用户)但未开始的排期任务",
    u"新增/编辑板单信息时，若关联的款式为已有款式，允许修改当前板单的款式图",
    u"版型开发 - 允许编辑他人所属的尚未锁定审核的文件",
    u"板单信息 - 允许编辑他人所属的尚未锁定审核的板单信息",
    u"启用CAD文件版本控制",
    u"启用放码协同",
    u"上传文件至数据库后自动删除本地源文件",
};
constexpr int HiddenSwitches[] = {6, 9, 11, 12, 14};
constexpr int ReadOnlySwitches[] = {1, 4, 7};

const char16_t *const SubTableCaptions[9] = {u"颜色尺码", u"尺寸表",   u"增量表",   u"缝制工艺", u"面料辅料",
                                             u"样板图片", u"包装要求", u"粘朴事项", u"缝制工程"};

QLineEdit *numberEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

QSpinBox *spinBox(int minimum, int maximum, int step, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}
} // namespace

GuideGlobalPage::GuideGlobalPage(const GuideContext &context, QWidget *parent)
    : GuidePage(parent), context_(context)
{
    setObjectName(u"tsGlobal"_s);
    taskInterval = spinBox(1, 60, 1, this);
    sizesPerSheet = spinBox(1, 50, 1, this);
    attachmentLimit = spinBox(0, 10240, 10, this);
    attachmentLimit->setSuffix(u" KB"_s);
    pictureLimit = numberEdit(this);
    compress = new QCheckBox(u"图片超过该大小时自动压缩后上传："_s, this);
    compress->setObjectName(u"chk_Compress"_s);
    const char16_t *modeCaptions[3] = {u"自动压缩至适当尺寸", u"设置为固定宽度 × 高度",
                                       u"原始宽度×高度的百分比"};
    auto *modeGroup = new QButtonGroup(this);
    for (int mode = 0; mode < 3; ++mode) {
        modes[mode] = new QRadioButton(QString::fromUtf16(modeCaptions[mode]), this);
        modes[mode]->setObjectName(u"rb_Mode"_s + QString::number(mode));
        modeGroup->addButton(modes[mode], mode);
    }
    width = numberEdit(this);
    height = numberEdit(this);
    percentage = numberEdit(this);
    percentage->setMaxLength(3);

    auto *form = new QFormLayout;
    form->addRow(u"检测任务时间间隔："_s, taskInterval);
    form->addRow(u"板单信息尺码限制："_s, sizesPerSheet);
    form->addRow(u"上传附件大小限制："_s, attachmentLimit);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pictureLimit);
    pictureRow->addWidget(new QLabel(u"KB"_s, this));
    form->addRow(u"上传图片大小限制："_s, pictureRow);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(modes[1]);
    sizeRow->addWidget(width);
    sizeRow->addWidget(new QLabel(u"×"_s, this));
    sizeRow->addWidget(height);
    auto *percentRow = new QHBoxLayout;
    percentRow->addWidget(modes[2]);
    percentRow->addWidget(percentage);
    auto *compression = new QVBoxLayout;
    compression->addWidget(compress);
    compression->addWidget(modes[0]);
    compression->addLayout(sizeRow);
    compression->addLayout(percentRow);

    auto *switchBox = new QVBoxLayout;
    for (int column = 0; column < 15; ++column) {
        if (column == 4)
            continue;
        auto *box = new QCheckBox(QString::fromUtf16(SwitchCaptions[column]), this);
        box->setObjectName(u"chk_b"_s + QString::number(column + 1));
        switches[column] = box;
        switchBox->addWidget(box);
    }
    for (int column : HiddenSwitches)
        switches[column - 1]->setVisible(false);
    for (int column : ReadOnlySwitches)
        switches[column - 1]->setEnabled(false);

    auto *subTableGroup = new QGroupBox(u"板单子表权限配置："_s, this);
    subTableGroup->setObjectName(u"gb_SubTables"_s);
    auto *subTableGrid = new QGridLayout(subTableGroup);
    for (int box = 0; box < 9; ++box) {
        subTables[box] = new QCheckBox(QString::fromUtf16(SubTableCaptions[box]), subTableGroup);
        subTables[box]->setObjectName(u"chk_SubTable"_s + QString::number(box + 1));
        subTableGrid->addWidget(subTables[box], box / 3, box % 3);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(compression);
    layout->addLayout(switchBox);
    layout->addWidget(subTableGroup);
    layout->addStretch();

    connect(compress, &QCheckBox::toggled, this, &GuideGlobalPage::updateEnabling);
    connect(modeGroup, &QButtonGroup::idToggled, this, &GuideGlobalPage::updateEnabling);
}

int GuideGlobalPage::mode() const
{
    for (int mode = 0; mode < 3; ++mode)
        if (modes[mode]->isChecked())
            return mode;
    return 0;
}

void GuideGlobalPage::updateEnabling()
{
    const bool on = compress->isChecked();
    for (QRadioButton *button : modes)
        button->setEnabled(on);
    width->setEnabled(on && mode() == 1);
    height->setEnabled(on && mode() == 1);
    percentage->setEnabled(on && mode() == 2);
}

void GuideGlobalPage::show(const GlobalSettingsValues &values)
{
    taskInterval->setValue(values.taskInterval.toInt());
    attachmentLimit->setValue(values.attachmentLimit.toInt());
    sizesPerSheet->setValue(values.sizesPerSheet.toInt());
    pictureLimit->setText(values.pictureLimit);
    width->setText(values.width);
    height->setText(values.height);
    percentage->setText(values.percentage);
    modes[std::clamp(values.mode, 0, 2)]->setChecked(true);
    compress->setChecked(values.compress);
    for (int column = 0; column < 15; ++column)
        if (switches[column])
            switches[column]->setChecked(values.switches[column]);
    for (int box = 0; box < 9; ++box)
        subTables[box]->setChecked(values.subTables[box]);
    updateEnabling();
}

GlobalSettingsValues GuideGlobalPage::values() const
{
    GlobalSettingsValues values;
    values.taskInterval = QString::number(taskInterval->value());
    values.attachmentLimit = QString::number(attachmentLimit->value());
    values.sizesPerSheet = QString::number(sizesPerSheet->value());
    values.compress = compress->isChecked();
    values.pictureLimit = pictureLimit->text();
    values.width = width->text();
    values.height = height->text();
    values.percentage = percentage->text();
    values.mode = mode();
    for (int column = 0; column < 15; ++column)
        values.switches[column] = switches[column] && switches[column]->isChecked();
    for (int box = 0; box < 9; ++box)
        values.subTables[box] = subTables[box]->isChecked();
    return values;
}

void GuideGlobalPage::open()
{
    GlobalSettingsValues values;
    if (!GlobalSettingsPage(context_.module.ADOConnection1()).Open(values))
        context_.reportDatabaseError();
    show(values);
}

bool GuideGlobalPage::leave()
{
    const GlobalSettingsValues current = values();
    const int refusal = GlobalSettingsPage::Refusal(current);
    if (refusal != 0) {
        context_.warn(refusal);
        QLineEdit *field = refusal == 16   ? pictureLimit
                           : refusal == 19 ? width
                           : refusal == 20 ? height
                                           : percentage;
        field->setFocus();
        return false;
    }
    if (!GlobalSettingsPage(context_.module.ADOConnection1()).Store(current))
        context_.reportDatabaseError();
    return true;
}
