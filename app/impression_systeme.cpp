/*
 * Picks the printing service at build time: CUPS's library when VESKAR_CUPS is defined, Qt's print
 * support otherwise.
 */
#include "impression_systeme.h"

#ifdef VESKAR_CUPS
#include "impression_cups.h"
#else
#include "impression_qt.h"
#endif

namespace veskar {

std::unique_ptr<Impression> impressionDuSysteme() {
#ifdef VESKAR_CUPS
    return std::make_unique<ImpressionCups>();
#else
    return std::make_unique<ImpressionQt>();
#endif
}

}  // namespace veskar
