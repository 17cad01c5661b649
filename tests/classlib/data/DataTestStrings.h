// Ids of the string tests' own string table.
#pragma once

#define IDS_TEST_GREETING 100
#define IDS_TEST_LONG 101      // 300 characters: "000,001,...,074,"
#define IDS_TEST_MISSING 102
