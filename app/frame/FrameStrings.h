// UI string ids (language table) that the main frame and the user list use.
#pragma once

constexpr unsigned kStrDefaultEntry = 40109;       // the default entry's display name
constexpr unsigned kStrUserLabel = 40110;         // the user bar's label
constexpr unsigned kStrTrustedMark = 40111;        // the trusted-user mark of the user bar
constexpr unsigned kStrRemoveAllItem = 40155;      // the remove-all-restrictions item
constexpr unsigned kStrCopyItem = 40156;           // the copy-restrictions item
constexpr unsigned kStrEditUsersItem = 42082;      // "Add/remove &users..."
constexpr int kMsgRemoveAllConfirm = 42305;        // %s: the user
constexpr int kMsgExitBeforeEndSession = 42313;
constexpr unsigned kStrGpoCaption = 42318;         // %s: the managed object
