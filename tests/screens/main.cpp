#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"

namespace {

QtMessageHandler suivant = nullptr;

// The offscreen platform cannot raise windows nor pass size hints on, and says so each time.
void filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (message.contains("does not support raise()") || message.contains("does not support propagateSizeHints()"))
        return;
    if (suivant) suivant(type, contexte, message);
}

}  // namespace

int main(int argc, char** argv) {
    suivant = qInstallMessageHandler(filtrer);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
