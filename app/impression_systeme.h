#pragma once
// The system's printing service: CUPS's own library where CUPS is the print service (the build
// found it), Qt's print support elsewhere.
#include <memory>

#include "impression.h"

namespace veskar {

std::unique_ptr<Impression> impressionDuSysteme();

}  // namespace veskar
