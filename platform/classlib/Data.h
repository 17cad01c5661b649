// The data half of the class library: objects with run-time class information, strings,
// collections, files, archives, exceptions and geometry.
#pragma once

#include "platform/classlib/Object.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/Collections.h"
#include "platform/classlib/Time.h"
#include "platform/classlib/File.h"
#include "platform/classlib/MemFile.h"
#include "platform/classlib/Archive.h"
