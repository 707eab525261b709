#pragma once
// The one seam through which every message box passes, so tests can record them.
#include "navigation.h"

class QWidget;

namespace veskar {

class Boites {
public:
    virtual ~Boites() = default;
    // Shows the box modally over `dessus` (or over nothing) and returns once it is closed.
    virtual void montrer(const Message& m, QWidget* dessus) = 0;
};

// The real boxes: QMessageBox with one OK button.
class BoitesQt : public Boites {
public:
    void montrer(const Message& m, QWidget* dessus) override;
};

}  // namespace veskar
