#pragma once
// The kit's small helpers, one family per header.
#include "kit/helpers/DlgItems.h"
#include "kit/helpers/ImageLists.h"
#include "kit/helpers/MessagePump.h"
#include "kit/helpers/PathSeparators.h"
#include "kit/helpers/ReservedArchive.h"
#include "kit/helpers/StatusPaneText.h"
#include "kit/helpers/StringCopy.h"
#include "kit/helpers/ToolbarHelpers.h"
#include "kit/helpers/TooltipText.h"
#include "kit/helpers/WindowText.h"
