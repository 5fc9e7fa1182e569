/*
 * Gives MaterialContext its default screen grab, taken from the primary screen.
 */
#include "MaterialContext.h"

#include "CScreenCaptureDlg.h"

QImage MaterialContext::GrabScreen()
{
    return CScreenCaptureDlg::GrabPrimaryScreen();
}
