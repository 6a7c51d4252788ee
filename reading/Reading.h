// Everything the reading core offers, in one include.
#pragma once

#include "reading/BandColors.h"
#include "reading/ColorNames.h"
#include "reading/Colors.h"
#include "reading/ESeries.h"
#include "reading/ReadingText.h"
#include "reading/Selection.h"
#include "reading/Selectors.h"
#include "reading/TDecimal.h"
#include "reading/TReading.h"
#include "reading/Utf8.h"
#include "reading/ValueBands.h"
#include "reading/ValueRefusal.h"
#include "reading/ValueText.h"
