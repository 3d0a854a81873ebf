/*
 * Fetches a small text file over HTTP on a worker thread, reads two version numbers and two
 * addresses from it and compares the versions with the installed one. The setters come first, then
 * vCheckForUpdates starts the worker; the caller polls the status and fetches values or error text
 * once bUpdateLaeuft is false. Texts and results pass between the threads under g_mutex, while
 * flags, status and time limits are atomic. A started thread has to be joined, by the next start,
 * vThreadComplete or vResetUpdateCheck.
 */
#include "mainwin/update_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>

#include "core/device_state.h"

namespace {

std::mutex g_mutex;  // guards everything below that is not atomic
std::string g_installiert = "0.0.0.0";
std::string g_adresse = kUpdateAdresseStandard;
std::string g_agent = kUpdateAgentStandard;
UpdateInfo g_info;
std::string g_fehler;
// Used without the mutex, so starting, completing and resetting belong on one thread. A
// std::thread destroyed while still joinable terminates the program, so a started check must be
// joined before exit.
std::thread g_thread;
std::atomic<int> g_status{UPDATE_STATUS_KEINER};
std::atomic<bool> g_laeuft{false};
std::atomic<bool> g_stop{false};
std::atomic<int> g_timeoutMs{kUpdateTimeoutStandard};
std::atomic<int> g_gesamtMs{kUpdateGesamtzeitStandard};

// Returns a view into the same bytes, without copying. The '\r' is dropped at the end only, which
// lets files with CRLF line ends read like those with LF.
std::string_view trimme(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
    return v;
}

// Stores the text before the status, so whoever sees the error status finds its text already
// written. Other results leave the previous error text standing.
void ende(int status, const std::string& fehler) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (status == UPDATE_STATUS_FEHLER) g_fehler = fehler;
    }
    g_status = status;
}

// The worker: fetch, read, compare. Runs on its own thread with its own event loop.
void vThreadCheckForUpdates() {
    std::string adresse, agent, installiert;
    {
        // Works on copies: a setter called during the check affects only the next one, and no lock
        // is held during the transfer.
        std::lock_guard<std::mutex> lock(g_mutex);
        adresse = g_adresse;
        agent = g_agent;
        installiert = g_installiert;
    }
    QByteArray daten;
    bool zuGross = false;
    int http = 0;
    QString fehlerText;
    bool fehler = false;
    bool zuLang = false;
    {
        // The network objects are created, used and destroyed in this block, all on the worker
        // thread, as Qt ties them to the thread they were made on.
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(QString::fromStdString(adresse)));
        req.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(agent + "/" + installiert));
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setTransferTimeout(g_timeoutMs.load());
        QNetworkReply* r = nam.get(req);
        QEventLoop loop;
        QTimer stopPruefen;
        // g_stop is set from another thread, so it is polled here every 50 ms. The abort makes the
        // reply emit finished, which ends the loop.
        QObject::connect(&stopPruefen, &QTimer::timeout, [&] {
            if (g_stop) r->abort();
        });
        QObject::connect(r, &QNetworkReply::readyRead, [&] {
            daten += r->readAll();
            // Checked while the data comes in, so an oversized answer is broken off and not
            // collected to its end.
            if (static_cast<std::size_t>(daten.size()) > kUpdateAntwortMax) {
                zuGross = true;
                r->abort();
            }
        });
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The time-out above runs from the last byte: a server that sends a
        // byte now and then would hold the check for ever. The whole request
        // has its own limit.
        QTimer gesamt;
        gesamt.setSingleShot(true);
        QObject::connect(&gesamt, &QTimer::timeout, [&] {
            zuLang = true;
            r->abort();
        });
        stopPruefen.start(50);
        gesamt.start(g_gesamtMs.load());
        // A reply that is already finished would not emit finished again, and the loop would have
        // nothing to end it.
        if (!r->isFinished()) loop.exec();
        stopPruefen.stop();
        gesamt.stop();
        // Fetches what readyRead had not yet delivered. This can push the size over the limit,
        // hence the second size test below.
        if (!zuGross) daten += r->readAll();
        // Stays 0 when no HTTP answer arrived at all; the network error text is then used.
        http = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fehler = r->error() != QNetworkReply::NoError;
        fehlerText = r->errorString();
        delete r;
    }
    // The order matters: the worker's own aborts also show up as network errors, so their causes
    // are asked first. The HTTP code comes before the general error, so a 404 is reported with its
    // number.
    if (g_stop) {
        ende(UPDATE_STATUS_FEHLER, "Abgebrochen");
    } else if (zuLang) {
        // The literal is split because the 'b' that follows would otherwise be read as a further
        // hex digit of \xbc.
        ende(UPDATE_STATUS_FEHLER, "Zeit\xc3\xbc" "berschreitung: der Server hat nicht rechtzeitig geantwortet.");
    } else if (zuGross || static_cast<std::size_t>(daten.size()) > kUpdateAntwortMax) {
        ende(UPDATE_STATUS_FEHLER, "Die Update-Datei ist zu gross.");
    } else if (http != 0 && http != 200) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "HTTP-Error: Code %i returned", http);
        ende(UPDATE_STATUS_FEHLER, buf);
    } else if (fehler) {
        const std::string t = fehlerText.toStdString();
        ende(UPDATE_STATUS_FEHLER, t.empty() ? "Unbekannter Fehler" : t);
    } else {
        UpdateInfo info;
        if (!bUpdateDateiLesen(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), info)) {
            ende(UPDATE_STATUS_FEHLER, "Die Update-Datei ist ung\xc3\xbcltig.");
        } else {
            {
                // The values are stored before ende sets the status, and only for a file that was
                // read completely.
                std::lock_guard<std::mutex> lock(g_mutex);
                g_info = info;
            }
            ende(iUpdateStatusBestimmen(installiert, info), {});
        }
    }
    // Last step of the worker. Until then the value and error getters leave their text untouched,
    // even if the final status can already be read.
    g_laeuft = false;
}

// Blocks until the worker has ended. Without a thread, or after an earlier join, it does nothing.
void einsammeln() {
    if (g_thread.joinable()) g_thread.join();
}

}  // namespace

bool bUpdateAdresseErlaubt(std::string_view url) {
    const bool schema = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!schema || url.size() > kUpdateAdresseMax) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"') return false;
    return QUrl(QString::fromStdString(std::string(url)), QUrl::StrictMode).isValid();
}

// Reads into a local UpdateInfo and copies it to out only at the very end, so a refused file
// leaves out unchanged.
bool bUpdateDateiLesen(std::string_view bytes, UpdateInfo& out) {
    if (bytes.size() > kUpdateAntwortMax) return false;
    // The versions are later compared as C strings, which would end at a zero byte.
    if (bytes.find('\0') != std::string_view::npos) return false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    struct Schluessel {
        std::string_view name;
        std::string UpdateInfo::*feld;
        std::size_t max;
    };
    // The row number is the bit set in gefunden, so a new row also changes the 15 tested at the
    // end.
    static const Schluessel kSchluessel[] = {
        {"Newest_Version", &UpdateInfo::newest, kUpdateVersionMax},
        {"Minimal_Recommended", &UpdateInfo::minimal, kUpdateVersionMax},
        {"History_URL", &UpdateInfo::history, kUpdateAdresseMax},
        {"Setup_URL", &UpdateInfo::setup, kUpdateAdresseMax},
    };
    UpdateInfo info;
    unsigned gefunden = 0;
    bool imAbschnitt = false;
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        std::string_view zeile = trimme(bytes.substr(0, nl));
        // A last line without a line end is still read; the rest then becomes empty and ends the
        // loop.
        bytes = nl == std::string_view::npos ? std::string_view{} : bytes.substr(nl + 1);
        if (zeile.empty() || zeile.front() == ';' || zeile.front() == '#') continue;
        if (zeile.front() == '[') {
            const std::size_t zu = zeile.find(']');
            if (zu == std::string_view::npos) return false;
            imAbschnitt = trimme(zeile.substr(1, zu - 1)) == "ORVA";
            continue;
        }
        const std::size_t gleich = zeile.find('=');
        // Tested before the section, so a line without '=' spoils the file even in a foreign
        // section. An HTML page sent instead fails here at a line such as "<html>".
        if (gleich == std::string_view::npos) return false;
        if (!imAbschnitt) continue;
        const std::string_view name = trimme(zeile.substr(0, gleich));
        const std::string_view wert = trimme(zeile.substr(gleich + 1));
        for (std::size_t k = 0; k < std::size(kSchluessel); ++k) {
            const Schluessel& s = kSchluessel[k];
            if (name != s.name) continue;
            // A value that is too long refuses the file; it is not cut. If a name appears twice,
            // the later value wins.
            if (wert.size() > s.max) return false;
            info.*s.feld = std::string(wert);
            gefunden |= 1u << k;
        }
    }
    // All four bits, 1 + 2 + 4 + 8. Without Setup_URL the sum is 7 and the file is refused.
    if (gefunden != 15) return false;
    if (!bUpdateAdresseErlaubt(info.history) || !bUpdateAdresseErlaubt(info.setup)) return false;
    out = info;
    return true;
}

int iUpdateStatusBestimmen(const std::string& installed, const UpdateInfo& info) {
    if (iVersionVergleich(installed.c_str(), info.minimal.c_str(), 0) < 0) return UPDATE_STATUS_VERALTET;
    if (iVersionVergleich(installed.c_str(), info.newest.c_str(), 0) < 0) return UPDATE_STATUS_NEUER;
    return UPDATE_STATUS_AKTUELL;
}

void vSetUpdateAdresse(const std::string& url) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_adresse = url.empty() ? kUpdateAdresseStandard : url;
}
std::string sGetUpdateAdresse() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_adresse;
}
void vSetUpdateAgent(const std::string& product) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_agent = product.empty() ? kUpdateAgentStandard : product;
}
std::string sGetUpdateAgent() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_agent;
}
// Zero or a negative value restores the default. The worker reads both limits once per request, so
// a later change doesn't move timers already started.
void vSetUpdateTimeout(int ms) { g_timeoutMs = ms > 0 ? ms : kUpdateTimeoutStandard; }
void vSetUpdateGesamtzeit(int ms) { g_gesamtMs = ms > 0 ? ms : kUpdateGesamtzeitStandard; }

void vSetUpdateHandling(int, const char* version) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Null stands for the lowest version; longer texts are cut to kUpdateVersionMax.
    g_installiert = version ? std::string(version).substr(0, kUpdateVersionMax) : "0.0.0.0";
}

void vCheckForUpdates() {
    if (g_laeuft) return;
    // The previous thread has ended its work but may not be joined yet; assigning to a joinable
    // std::thread would terminate the program.
    einsammeln();
    g_stop = false;
    // Set before the thread starts, so a second call returns at once and the getters already hold
    // back.
    g_laeuft = true;
    g_status = UPDATE_STATUS_LAEUFT;
    g_thread = std::thread(vThreadCheckForUpdates);
}

int iGetUpdateStatus() { return g_status; }

void vGetUpdateValues(int which, std::string* text) {
    // While a check runs, the caller's text stays as it is. After a failed check the values of the
    // last successful one are still delivered.
    if (!text || g_laeuft) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (which == 2) *text = g_info.newest;
    else if (which == 1) *text = g_info.setup;
    else if (which == 0) *text = g_info.history;
}

void vGetErrorMessage(std::string* text) {
    if (!text || g_laeuft) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    *text = g_fehler;
}

// Only asks and returns at once; the check then ends with the error "Abgebrochen". Call it before
// vThreadComplete, which otherwise waits for the transfer to end by itself.
void vSetThreadStop() { g_stop = true; }
void vThreadComplete() { einsammeln(); }
bool bUpdateLaeuft() { return g_laeuft; }

void vResetUpdateCheck() {
    g_stop = true;
    // Joined before anything is cleared, since a worker still running would write its status and
    // results over the reset. Address, agent, version and time limits are kept.
    einsammeln();
    g_stop = false;
    g_status = UPDATE_STATUS_KEINER;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_info = {};
    g_fehler.clear();
}
