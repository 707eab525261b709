#pragma once
// Where the printing service says why a page did not print: the category "veskar.print",
// shown on the standard error output like Qt's own messages; nothing is written to a file.
#include <QLoggingCategory>

namespace veskar {

Q_DECLARE_LOGGING_CATEGORY(journalImpression)

}  // namespace veskar
