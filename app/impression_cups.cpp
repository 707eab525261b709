#include "impression_cups.h"

#include <cups/cups.h>
#include <pthread.h>

#include <QEventLoop>
#include <QImage>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

#include "journal_impression.h"
#include "mise_en_page.h"

namespace veskar {

namespace {

using Horloge = std::chrono::steady_clock;

// How a failed exchange ended: which step, on which destination, and what CUPS said.
struct Bilan {
    const char* etape = nullptr;  // null when nothing failed
    QString destination;
    QString message;
};

void journaliser(const Bilan& b) {
    qCWarning(journalImpression).noquote()
        << QStringLiteral("%1 on %2: %3").arg(QString::fromUtf8(b.etape), b.destination, b.message);
}

// libcups asks this each time a connection has been silent for a while; 0 gives up the request.
struct Attente {
    Horloge::time_point limite;
    const std::atomic<bool>& abandon;
    bool depassee = false;
};

int encore(http_t*, void* donnees) {
    auto& a = *static_cast<Attente*>(donnees);
    a.depassee = Horloge::now() >= a.limite || a.abandon.load();
    return !a.depassee;
}

// Never ask for a password: there is no one at a terminal to answer it.
const char* sansMotDePasse(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// CUPS's word on the last request of this thread, or the wait that ran out.
QString motDeCups(const Attente& attente) {
    if (attente.depassee) return QStringLiteral("no answer within %1 s").arg(ImpressionCups::delai.count() / 1000.0);
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(ippErrorString(cupsLastError())),
                                         QString::fromUtf8(cupsLastErrorString()));
}

bool enErreur() { return cupsLastError() > IPP_STATUS_OK_CONFLICTING; }

using Connexion = std::unique_ptr<http_t, decltype(&httpClose)>;

// A connection to the scheduler that CUPS_SERVER, the client's settings or the default name,
// whose every wait ends by `attente.limite`. Sets up this thread for libcups first.
Connexion connecter(Attente& attente, Bilan& bilan) {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // A scheduler that goes away mid-document must end the request, not the program.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    cupsSetPasswordCB2(sansMotDePasse, nullptr);
    const auto restant = std::chrono::duration_cast<std::chrono::milliseconds>(attente.limite - Horloge::now());
    Connexion http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(std::max<long long>(restant.count(), 1)), nullptr),
                   &httpClose);
    if (!http) {
        bilan = {"connecting to the print service", QString::fromUtf8(cupsServer()), motDeCups(attente)};
        return http;
    }
    httpSetTimeout(http.get(), 0.5, encore, &attente);
    return http;
}

struct Liste {
    std::vector<std::string> noms;
    std::string defaut;
    Bilan bilan;
};

Liste lister(const std::atomic<bool>& abandon) {
    Liste liste;
    Attente attente{Horloge::now() + ImpressionCups::delai, abandon};
    const Connexion http = connecter(attente, liste.bilan);
    if (!http) return liste;
    cups_dest_t* destinations = nullptr;
    const int nombre = cupsGetDests2(http.get(), &destinations);
    // No destination at all, or no default one, is an answer, not a failure.
    if (attente.depassee || (enErreur() && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)) {
        liste.bilan = {"listing the destinations", QString::fromUtf8(cupsServer()), motDeCups(attente)};
    } else {
        for (int i = 0; i < nombre; ++i) {
            const cups_dest_t& d = destinations[i];
            if (!d.instance) liste.noms.emplace_back(d.name);
            if (d.is_default) liste.defaut = d.name;
        }
    }
    cupsFreeDests(nombre, destinations);
    return liste;
}

// The sheet the destination prints on by default, in millimetres; A4 without margins when it
// does not say.
struct Papier {
    QSizeF taille{210, 297};
    QMarginsF marges;
};

Papier papierDe(ipp_t* attributs) {
    Papier papier;
    auto mm = [](ipp_t* c, const char* nom) {
        ipp_attribute_t* a = ippFindAttribute(c, nom, IPP_TAG_INTEGER);
        return a ? ippGetInteger(a, 0) / 100.0 : 0.0;
    };
    if (ipp_attribute_t* col = ippFindAttribute(attributs, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = ippGetCollection(col, 0);
        if (ipp_attribute_t* t = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            const QSizeF taille(mm(ippGetCollection(t, 0), "x-dimension"), mm(ippGetCollection(t, 0), "y-dimension"));
            if (!taille.isEmpty()) papier.taille = taille;
        }
        papier.marges = {mm(media, "media-left-margin"), mm(media, "media-top-margin"), mm(media, "media-right-margin"),
                         mm(media, "media-bottom-margin")};
    } else if (ipp_attribute_t* nom = ippFindAttribute(attributs, "media-default", IPP_TAG_ZERO)) {
        if (const pwg_media_t* pwg = pwgMediaForPWG(ippGetString(nom, 0, nullptr)))
            papier.taille = QSizeF(pwg->width / 100.0, pwg->length / 100.0);
    }
    if (papier.marges.left() + papier.marges.right() >= papier.taille.width() ||
        papier.marges.top() + papier.marges.bottom() >= papier.taille.height())
        papier.marges = {};
    return papier;
}

// The whole document, made before anything is sent: nothing half-made can reach the printer.
QByteArray documentPdf(const Document& document, const Papier& papier) {
    return documentEnPdf(document,
                         QPageLayout(QPageSize(papier.taille, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch),
                                     QPageLayout::Portrait, papier.marges, QPageLayout::Millimeter));
}

// Whether the destination can take a job now. A printer stopped by hand (cupsdisable) keeps
// its jobs until it is resumed; CUPS then says "Paused". One stopped by a fault says what the
// fault is, and a job sent there waits for someone to repair it: that is a failure.
struct Etat {
    bool enPause = false;
    Papier papier;
};

bool lireEtat(http_t* http, const std::string& destination, const Attente& attente, Etat& etat, Bilan& bilan) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     destination.c_str());
    ipp_t* requete = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const voulus[] = {"printer-state",         "printer-state-reasons",
                                         "printer-state-message", "printer-is-accepting-jobs",
                                         "media-col-default",     "media-default"};
    ippAddStrings(requete, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(voulus), nullptr,
                  voulus);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> reponse(cupsDoRequest(http, requete, "/"), &ippDelete);
    bilan.etape = "reading the destination's state";
    if (!reponse || attente.depassee || enErreur()) {
        bilan.message = motDeCups(attente);
        return false;
    }
    ipp_attribute_t* message = ippFindAttribute(reponse.get(), "printer-state-message", IPP_TAG_TEXT);
    const QString texte = message ? QString::fromUtf8(ippGetString(message, 0, nullptr)) : QString();
    ipp_attribute_t* accepte = ippFindAttribute(reponse.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepte && !ippGetBoolean(accepte, 0)) {
        bilan.message = QStringLiteral("not accepting jobs (%1)").arg(texte);
        return false;
    }
    bool arretParLaMain = false;
    ipp_attribute_t* raisons = ippFindAttribute(reponse.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; i < ippGetCount(raisons); ++i) {
        const QString raison = QString::fromUtf8(ippGetString(raisons, i, nullptr));
        // A printer that lacks a filter or its backend never prints, though CUPS calls it a warning.
        if (raison.endsWith(QLatin1String("-error")) || raison.startsWith(QLatin1String("cups-missing-filter"))) {
            bilan.message = QStringLiteral("%1 (%2)").arg(raison, texte);
            return false;
        }
        arretParLaMain |= raison == QLatin1String("paused");
    }
    ipp_attribute_t* enumere = ippFindAttribute(reponse.get(), "printer-state", IPP_TAG_ENUM);
    if (enumere && ippGetInteger(enumere, 0) == IPP_PSTATE_STOPPED) {
        if (!arretParLaMain || !(texte.isEmpty() || texte == QLatin1String("Paused"))) {
            bilan.message = QStringLiteral("stopped (%1)").arg(texte);
            return false;
        }
        etat.enPause = true;
    }
    etat.papier = papierDe(reponse.get());
    bilan.etape = nullptr;
    return true;
}

// Removes a job whose document did not get through whole, on a connection of its own: the one
// it was being sent on is in the middle of a request.
void annuler(const std::string& destination, int job, const std::atomic<bool>& abandon, Bilan& bilan) {
    const std::atomic<bool> jamais{false};
    Attente attente{Horloge::now() + std::chrono::seconds(1), abandon.load() ? jamais : abandon};
    Bilan connexion;
    const Connexion http = connecter(attente, connexion);
    if (http && cupsCancelJob2(http.get(), destination.c_str(), job, 0) <= IPP_STATUS_OK_CONFLICTING) return;
    bilan.message += QStringLiteral("; job %1 could not be cancelled: %2")
                         .arg(job)
                         .arg(http ? motDeCups(attente) : connexion.message);
}

struct Envoi {
    bool enPause = false;
    int job = 0;
    Bilan bilan;
};

Envoi envoyer(const Document& document, const std::string& destination, const std::atomic<bool>& abandon) {
    Envoi envoi;
    envoi.bilan.destination = QString::fromStdString(destination);
    Attente attente{Horloge::now() + ImpressionCups::delai, abandon};
    const Connexion http = connecter(attente, envoi.bilan);
    if (!http) return envoi;
    Etat etat;
    if (!lireEtat(http.get(), destination, attente, etat, envoi.bilan)) return envoi;
    envoi.enPause = etat.enPause;
    const QByteArray pdf = documentPdf(document, etat.papier);
    if (pdf.isEmpty()) {
        envoi.bilan = {"making the document", envoi.bilan.destination, QStringLiteral("Qt could not draw the PDF")};
        return envoi;
    }
    if (abandon) {
        envoi.bilan = {"waiting for the print service", envoi.bilan.destination, QStringLiteral("given up")};
        return envoi;
    }
    cups_option_t* options = nullptr;
    const int nombre = cupsAddOption("print-color-mode", "color", 0, &options);
    const QByteArray nom = document.nom.toUtf8();
    envoi.job = cupsCreateJob(http.get(), destination.c_str(), nom.constData(), nombre, options);
    cupsFreeOptions(nombre, options);
    if (envoi.job == 0) {
        envoi.bilan = {"creating the job", envoi.bilan.destination, motDeCups(attente)};
        return envoi;
    }
    const char* etape = "sending the document";
    if (cupsStartDocument(http.get(), destination.c_str(), envoi.job, nom.constData(), CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http.get(), pdf.constData(), static_cast<std::size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE) {
        etape = "finishing the document";
        cupsFinishDocument(http.get(), destination.c_str());
        if (!attente.depassee && !enErreur()) return envoi;
    }
    envoi.bilan = {etape, envoi.bilan.destination, motDeCups(attente)};
    annuler(destination, envoi.job, abandon, envoi.bilan);
    return envoi;
}

}  // namespace

template <class T>
std::optional<T> ImpressionCups::horsInterface(std::function<T(const std::atomic<bool>&)> travail) {
    // Input waits until the exchange is over (the event loop below leaves it queued): a second
    // click cannot start a second job. This guards against any other way back in.
    if (occupe_) {
        qCWarning(journalImpression) << "a print is already under way";
        return std::nullopt;
    }
    occupe_ = true;
    struct Partage {
        std::atomic<bool> abandon{false};
        std::mutex verrou;
        std::condition_variable finie;  // the interface stopped waiting
        QEventLoop* boucle = nullptr;   // the loop to wake; null once the interface stopped waiting
        std::optional<T> resultat;
        void reveiller() {
            if (boucle) QMetaObject::invokeMethod(boucle, &QEventLoop::quit, Qt::QueuedConnection);
        }
    };
    const auto partage = std::make_shared<Partage>();
    QEventLoop boucle;
    partage->boucle = &boucle;
    // Both threads own what they use: they may outlive the wait below.
    std::thread([partage, travail = std::move(travail)] {
        T resultat = travail(partage->abandon);
        const std::lock_guard verrou(partage->verrou);
        partage->resultat = std::move(resultat);
        partage->reveiller();
    }).detach();
    // The exchange ends itself by `delai`; this only covers libcups keeping it longer.
    std::thread([partage] {
        std::unique_lock verrou(partage->verrou);
        if (!partage->finie.wait_for(verrou, delai + std::chrono::seconds(3), [&] { return !partage->boucle; }))
            partage->reveiller();
    }).detach();
    // Windows keep repainting meanwhile.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    occupe_ = false;
    const std::lock_guard verrou(partage->verrou);
    partage->boucle = nullptr;
    partage->finie.notify_all();
    if (partage->resultat) return std::move(partage->resultat);
    partage->abandon = true;
    qCWarning(journalImpression) << "the print service did not answer in time; given up";
    return std::nullopt;
}

std::optional<std::vector<std::string>> ImpressionCups::imprimantes() {
    auto liste = horsInterface<Liste>(lister);
    if (!liste) return std::nullopt;
    if (liste->bilan.etape) {
        journaliser(liste->bilan);
        return std::nullopt;
    }
    noms_ = std::move(liste->noms);
    defaut_ = std::move(liste->defaut);
    return noms_;
}

std::optional<int> ImpressionCups::reglage(const std::string& imprimante) {
    if (std::find(noms_.begin(), noms_.end(), imprimante) == noms_.end()) return std::nullopt;
    return imprimante == defaut_ ? 1 : 0;
}

bool ImpressionCups::choisir(const std::string& imprimante) {
    if (std::find(noms_.begin(), noms_.end(), imprimante) == noms_.end()) return false;
    courante_ = imprimante;
    return true;
}

ResultatImpression ImpressionCups::imprimer(const QImage& page) {
    if (page.isNull()) return ResultatImpression::Echec;
    return imprimerDocument(documentDePage(page));
}

ResultatImpression ImpressionCups::imprimerDocument(const Document& document) {
    const std::string destination = courante_.value_or(defaut_);
    if (destination.empty()) {
        journaliser({"choosing the destination", QStringLiteral("(none)"), QStringLiteral("no default destination")});
        return ResultatImpression::Echec;
    }
    if (!document.dessiner) return ResultatImpression::Echec;
    const auto envoi = horsInterface<Envoi>(
        [document, destination](const std::atomic<bool>& abandon) { return envoyer(document, destination, abandon); });
    if (!envoi) return ResultatImpression::Echec;
    if (envoi->bilan.etape) {
        journaliser(envoi->bilan);
        return ResultatImpression::Echec;
    }
    if (!envoi->enPause) return ResultatImpression::Imprimee;
    qCInfo(journalImpression).noquote() << QStringLiteral("%1 is paused: job %2 waits until it resumes")
                                               .arg(QString::fromStdString(destination))
                                               .arg(envoi->job);
    return ResultatImpression::EnAttente;
}

}  // namespace veskar
