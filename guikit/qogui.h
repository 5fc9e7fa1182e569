// qogui: everything a caller of the GUI helper library includes.
#pragma once

#include "BitmapResource.h"
#include "CButtonST.h"
#include "CMenuInfo.h"
#include "CMsgWnd.h"
#include "CXHTMLStatic.h"
#include "CXNamedColors.h"
#include "ProgramPictures.h"
