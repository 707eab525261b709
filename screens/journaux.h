#pragma once
// The program's logging categories: unexpected states are logged with their reason, so that a
// user can see from a terminal why something did not happen (QT_LOGGING_RULES filters them).
#include <QLoggingCategory>

namespace veskar {

Q_DECLARE_LOGGING_CATEGORY(journalDemarrage)   // veskar.start
Q_DECLARE_LOGGING_CATEGORY(journalNavigation)  // veskar.navigation

}  // namespace veskar
