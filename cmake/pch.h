// Headers almost every file of the console includes; precompiled once per target.
#pragma once
#ifndef QX_NO_COMMON_HEADERS  // a file that must include its own headers first
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <ole2.h>
#ifdef __cplusplus
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#endif
#endif
