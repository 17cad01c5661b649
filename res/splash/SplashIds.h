#pragma once
// The splash picture: a 256-colour, run-length-encoded bitmap of resource type "DIB", kept with
// its 14-byte file header (drawn by tools/splash/make_splash.py).
#define IDB_SPLASH 499
