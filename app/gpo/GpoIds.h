// Resource ids of the Group Policy writer's messages.
#pragma once

#define IDS_GPO_OPEN_FAILED 1090
#define IDS_GPO_WRITE_FAILED 1091
#define IDS_GPO_SAVE_FAILED 1092
