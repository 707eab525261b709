#pragma once
// The printing service through CUPS's own library. A page or a document goes to the scheduler as a
// whole PDF document made in memory, and counts as printed only once the scheduler has accepted all
// of it.
// Every exchange with the scheduler runs on a thread of its own with a bounded wait, while the
// windows keep repainting.
#include <atomic>
#include <chrono>
#include <functional>

#include "impression.h"

namespace veskar {

class ImpressionCups : public Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override;
    std::optional<int> reglage(const std::string& imprimante) override;
    bool choisir(const std::string& imprimante) override;
    ResultatImpression imprimer(const QImage& page) override;
    ResultatImpression imprimerDocument(const Document& document) override;

    // How long one listing or one print may wait for the scheduler before it is given up: a
    // scheduler that does not answer must not hold the user for longer than a few seconds.
    static constexpr std::chrono::milliseconds delai{3000};

private:
    // Runs `travail` off the interface thread and waits for it; nullopt when it did not end in
    // time or another exchange is under way. `travail` gives up once told to.
    template <class T>
    std::optional<T> horsInterface(std::function<T(const std::atomic<bool>& abandon)> travail);

    std::vector<std::string> noms_;        // the destinations, as last listed
    std::string defaut_;                   // the default destination, as last listed; empty when none
    std::optional<std::string> courante_;  // chosen; otherwise the default
    bool occupe_ = false;                  // an exchange with the scheduler is under way
};

}  // namespace veskar
