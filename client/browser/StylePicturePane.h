#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class ClientDataSet;
class FieldPictureView;
class QToolButton;

namespace qelvo::ado {
class Connection;
}

// The lists' style-picture pane "样板款式图" (ShowTempletePic) under the query side panel:
// a splitter that opens and closes by its caption, over the style pictures of the current
// row's sheet (ADOQuery1) in the picture view ImageEnDBView1.
class StylePicturePane final : public QWidget
{
    Q_OBJECT
public:
    StylePicturePane(qelvo::ado::Connection &connection, QWidget *parent = nullptr);
    ~StylePicturePane() override;

    ClientDataSet &ADOQuery1() const { return *m_pictures; }
    FieldPictureView *ImageEnDBView1;
    QToolButton *caption;

    // Whether opening is allowed now (before open); what loads after it opened.
    std::function<bool()> beforeOpen = [] { return true; };
    std::function<void()> afterOpen = [] {};

    bool isOpen() const { return m_open; }
    // Open (asked first, then the after-open step) or close the splitter.
    void OpenSplitter();
    void CloseSplitter();
    // The state read at creation, without the open steps.
    void setOpenState(bool open);
    // The style pictures of the sheet; none for an empty key.
    void ShowStylePictures(const QString &sheetKey);
    void ClosePictures();

private:
    void showState();

    std::unique_ptr<ClientDataSet> m_pictures;
    bool m_open = true;
};
