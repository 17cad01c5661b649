#pragma once
// Resource ids of the kit's helper tests.
#define IDI_HELPERS_TEST 9101
