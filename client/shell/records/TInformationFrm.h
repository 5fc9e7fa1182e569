#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

class FormLanguage;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The client's multi-purpose question window: a headline with an icon, one page of content
// chosen by PromptKind, and OK / Cancel buttons whose captions depend on the page.
class TInformationFrm final : public QDialog
{
    Q_OBJECT

public:
    enum Page
    {
        DefaultPage = 0,
        FourGridPage = 3,
        QuickOperationPage = 6,
        SampleConfirmPage = 8,
    };
    static constexpr int MessageCount = 20;

    explicit TInformationFrm(const FormLanguage &language, QWidget *parent = nullptr);

    int PromptKind() const { return m_promptKind; }
    void setPromptKind(int page);
    quint8 IconKind() const { return m_iconKind; }
    void setIconKind(quint8 kind);
    QString Headline() const;
    void setHeadline(const QString &text);
    QString Text() const { return m_text; }
    void setText(const QString &text);
    void setSecondText(const QString &text);
    // The picture shown on page 8 (none when null).
    void setPicture(const QImage &picture);
    void setButtonsVisible(bool visible);
    bool ButtonsVisible() const;
    int QuickOperationMode = 0;
    int SampleMakerRequired = 0;
    bool CancelPressed = false;
    bool BasedOnSheet = false;

    // Results: the remark of page 6 (the placeholder when none was written), the
    // description and sample maker of page 8.
    QString remark() const;
    QString placeholder() const { return Ary_Txt.value(9); }
    QString description() const;
    QString sampleMaker() const;
    QStringList hotWords() const;

    QStringList Ary_Txt;

    QLabel *cxImage1;
    QLabel *cxLabel1;
    QStackedWidget *cxPageControl1;
    QWidget *cxGroupBox2;
    QPushButton *cxButton1;
    QPushButton *cxButton2;
    QPlainTextEdit *defaultMemo;
    QLabel *fourGridLabel;
    QLabel *quickFileLabel;
    QPlainTextEdit *remarkMemo;
    QLineEdit *hotWordEdit;
    QListWidget *hotWordGrid;
    QPlainTextEdit *descriptionMemo;
    QLabel *secondTextLabel;
    QLabel *pictureLabel;
    QWidget *makerPanel;
    QLineEdit *makerEdit;
    QPushButton *makerButton;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void placeButtons();
    void showFourGridPage();
    void showQuickOperationPage();
    void showSampleConfirmPage();
    void loadHotWords();
    void setPlaceholder();
    void okClicked();
    void cancelClicked();
    void hotWordChosen(QListWidgetItem *item);
    void pickMaker();

    int m_promptKind = DefaultPage;
    quint8 m_iconKind = 0;
    int m_buttonWidth = 75;
    QString m_text;
};
