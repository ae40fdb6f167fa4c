#pragma once

// The VB run time in one include.
#include "platform/vb/Cp1252.h"
#include "platform/vb/Currency.h"
#include "platform/vb/IniFile.h"
#include "platform/vb/Regional.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"
