// Resource identifiers of the console. One register: every id is defined here once.
#pragma once

#define IDR_MAINFRAME 128
