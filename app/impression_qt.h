#pragma once
// The printing service through Qt PrintSupport, where CUPS is not the print service. Qt reports
// no more than whether the page was handed over: it cannot tell a paused printer.
#include <QString>

#include "impression.h"

namespace veskar {

class ImpressionQt : public Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override;
    std::optional<int> reglage(const std::string& imprimante) override;
    bool choisir(const std::string& imprimante) override;
    ResultatImpression imprimer(const QImage& page) override;
    ResultatImpression imprimerDocument(const Document& document) override;

    // The current printer: the system's default one until the choice changes it.
    QString courante();

private:
    // Asked of the system at the first print, not at start-up.
    std::optional<QString> courante_;
};

}  // namespace veskar
