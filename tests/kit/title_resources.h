#pragma once
// Resource ids of the title builder's tests.
#define IDS_TITLE_TEST_PREFIX 9401
