#pragma once

#include "GlobalSettingsPage.h"
#include "GuideContext.h"
#include "GuidePage.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Page 9 of the settings centre, "全局设置": task interval, sizes per sheet, attachment and
// picture limits with the compression of pictures, the global switches and the sub-table
// boxes. The values are stored when the page is left.
class GuideGlobalPage final : public GuidePage
{
public:
    explicit GuideGlobalPage(const GuideContext &context, QWidget *parent = nullptr);

    void open() override;
    bool leave() override;

    QSpinBox *taskInterval;
    QSpinBox *sizesPerSheet;
    QSpinBox *attachmentLimit;
    QLineEdit *pictureLimit;
    QCheckBox *compress;
    std::array<QRadioButton *, 3> modes;
    QLineEdit *width;
    QLineEdit *height;
    QLineEdit *percentage;
    // The boxes of b1 ... b15 (index 0 is b1); b5 has none.
    std::array<QCheckBox *, 15> switches{};
    std::array<QCheckBox *, 9> subTables{};

private:
    GlobalSettingsValues values() const;
    void show(const GlobalSettingsValues &values);
    void updateEnabling();
    int mode() const;

    GuideContext context_;
};
