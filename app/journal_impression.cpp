#include "journal_impression.h"

namespace veskar {

// Defines the category "veskar.print" that printing failures are logged under.
Q_LOGGING_CATEGORY(journalImpression, "veskar.print")

}  // namespace veskar
