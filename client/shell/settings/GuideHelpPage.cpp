/*
 * Builds a help page from a bold heading and a wrapped text, to which links are added afterwards.
 */
#include "GuideHelpPage.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

GuideHelpPage::GuideHelpPage(const QString &heading, const QString &text, QWidget *parent)
    : GuidePage(parent), links_(new QVBoxLayout)
{
    auto *title = new QLabel(heading, this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    title->setFont(font);
    auto *body = new QLabel(text, this);
    body->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(body);
    // links_ has no parent until this layout takes it over; its place above the stretch keeps
    // later links right under the text.
    layout->addLayout(links_);
    layout->addStretch();
}

void GuideHelpPage::addLink(const QString &caption, int page, const std::function<void(int)> &showPage)
{
    auto *link = new QLabel(u"<a href=\"#\">"_s + caption.toHtmlEscaped() + u"</a>"_s, this);
    link->setObjectName(u"lnk_Page"_s + QString::number(page));
    // The lambda holds its own copy of showPage, so the caller's function object need not outlive
    // this call.
    connect(link, &QLabel::linkActivated, this, [showPage, page] { showPage(page); });
    links_->addWidget(link);
}
