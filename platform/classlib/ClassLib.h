// The class-library layer in one include: data classes, windows, dialogs and controls.
#pragma once

#include "platform/classlib/Data.h"
#if __has_include("platform/classlib/Ui.h")
#include "platform/classlib/Ui.h"
#endif
