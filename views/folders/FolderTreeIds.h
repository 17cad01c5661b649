// Command and string ids of the folder tree view that the console's register does not hold.
#pragma once

#define ID_TREE_SHOW_IN_EXPLORER 1234
#define ID_TREE_REFRESH_BRANCH 34506

#define IDS_CANNOT_ADD_FILE 7043
#define IDS_RENAME_ON_DISK_QUESTION 7160
#define IDS_RENAME_ON_DISK_REFUSED 7161
