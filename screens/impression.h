#pragma once
// What the printed page needs from the system's printing service.
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace veskar {

// What became of a page handed to the printing service.
enum class ResultatImpression {
    Imprimee,   // the service accepted the whole page
    EnAttente,  // accepted and kept, but the printer is paused: it prints once the printer resumes
    Echec,      // nothing was accepted
};

class Impression {
public:
    virtual ~Impression() = default;
    // The installed printers, in the order the system lists them; nullopt when they cannot be listed.
    virtual std::optional<std::vector<std::string>> imprimantes() = 0;
    // The setting the choice compares with 1: 1 when the printer is the system's default destination.
    virtual std::optional<int> reglage(const std::string& imprimante) = 0;
    // Makes a listed printer the current one.
    virtual bool choisir(const std::string& imprimante) = 0;
    // Prints the image as one page on the current printer.
    virtual ResultatImpression imprimer(const QImage& page) = 0;
};

// A service whose printers cannot be listed: the printed page takes its "cannot print" path.
class SansImprimante : public Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override { return std::nullopt; }
    std::optional<int> reglage(const std::string&) override { return std::nullopt; }
    bool choisir(const std::string&) override { return false; }
    ResultatImpression imprimer(const QImage&) override { return ResultatImpression::Echec; }
};

// Visits every printer in order and makes current each one whose setting is 1, so the last of
// them wins; with none, the current printer stays the one the system gave. False on a failure.
bool choisirImprimante(Impression& impression);

}  // namespace veskar
