// The table tool views with state, setters or pre-translation of their own.
#pragma once

#include "CZqBasicFillView.h"
#include "CZqDisplayMatMessageView.h"
#include "CZqElementRoomView.h"
#include "CZqEntityMirrorView.h"
#include "CZqEntityRotateView.h"
#include "CZqJiMingXianView.h"
#include "CZqLSHGongjuView.h"
#include "CZqLineLabelView.h"
#include "CZqLinearFillView.h"
#include "CZqMandiView.h"
#include "CZqMultiLabelView.h"
#include "CZqObjectLabelView.h"
#include "CZqScaleView.h"
#include "CZqSingleLabelView.h"
#include "CZqTextureFillView.h"
#include "CZqTuXingPenView.h"
