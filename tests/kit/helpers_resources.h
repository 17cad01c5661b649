#pragma once
// Resource ids of the kit's helper tests.
#define IDI_HELPERS_TEST 9101
// An icon with a mask and partly transparent pixels.
#define IDI_HELPERS_ALPHA 9102
