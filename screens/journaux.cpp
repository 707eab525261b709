/*
 * Defines the two logging categories with their names.
 */
#include "journaux.h"

namespace veskar {

Q_LOGGING_CATEGORY(journalDemarrage, "veskar.start")
Q_LOGGING_CATEGORY(journalNavigation, "veskar.navigation")

}  // namespace veskar
