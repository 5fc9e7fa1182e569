/*
 * Makes a new CProgressBarDlg on each Begin, ranged to the pixel count, and ignores a Done that
 * comes before it.
 */
#include "PictureProgressStrip.h"

#include "draw/dialogs/CProgressBarDlg.h"

PictureProgressStrip::PictureProgressStrip(QWidget *owner) : m_owner(owner) {}

// Defined here because unique_ptr needs the complete CProgressBarDlg to delete it.
PictureProgressStrip::~PictureProgressStrip() = default;

void PictureProgressStrip::Begin(int pixels)
{
    m_strip = std::make_unique<CProgressBarDlg>();
    m_strip->m_nRangeMax = pixels;
    m_strip->CreateOver(m_owner);
}

void PictureProgressStrip::Done(int pixels)
{
    if (m_strip)
        m_strip->SetPos(pixels);
}
