#pragma once
class QApplication;

namespace veskar {

// Sets up fonts, style and the window icon shared by every screen.
void preparerApplication(QApplication& app);

}  // namespace veskar
