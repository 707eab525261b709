/*
 * Turns a Message into a modal QMessageBox with one OK button, its text shown as plain text.
 */
#include "boites.h"

#include <QMessageBox>

namespace veskar {

void BoitesQt::montrer(const Message& m, QWidget* dessus) {
    // Icons other than Exclamation and Information show none.
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    if (m.icone == Icone::Exclamation) icone = QMessageBox::Warning;
    if (m.icone == Icone::Information) icone = QMessageBox::Information;
    QMessageBox boite(icone, QString::fromStdString(m.titre), QString::fromStdString(m.texte), QMessageBox::Ok, dessus);
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

}  // namespace veskar
