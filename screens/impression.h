#pragma once
// What the printed pages need from the system's printing service.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "navigation.h"

class QImage;
class QPagedPaintDevice;
class QPainter;

namespace veskar {

// A document the program draws itself, page after page, so that its text stays text.
struct Document {
    QString nom;  // the job's name, as the print queue lists it
    // Draws every page with the painter, begun on the device, calling device.newPage() between
    // two pages; returns how many pages it drew, 0 when it could not draw them. It may run on
    // another thread than the interface's: it uses only what it holds, and no QPixmap.
    std::function<int(QPainter&, QPagedPaintDevice&)> dessiner;
};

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
    // Prints the document on the current printer, whole or not at all.
    virtual ResultatImpression imprimerDocument(const Document& document) = 0;
};

// A service whose printers cannot be listed: the printed page takes its "cannot print" path.
class SansImprimante : public Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override { return std::nullopt; }
    std::optional<int> reglage(const std::string&) override { return std::nullopt; }
    bool choisir(const std::string&) override { return false; }
    ResultatImpression imprimer(const QImage&) override { return ResultatImpression::Echec; }
    ResultatImpression imprimerDocument(const Document&) override { return ResultatImpression::Echec; }
};

// Visits every printer in order and makes current each one whose setting is 1, so the last of
// them wins; with none, the current printer stays the one the system gave. False on a failure.
bool choisirImprimante(Impression& impression);

// What the user is told when nothing was printed, and when a paused printer keeps the job.
Message messageImpossibleDImprimer();
Message messageImprimanteEnPause();

}  // namespace veskar
