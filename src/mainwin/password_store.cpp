/*
 * Keeps two password hashes in memory and checks entries against them. The first lookup or check
 * loads the settings file, whose text is parsed over the built-in hashes, so a line that does not
 * parse leaves the default standing. A check derives a key from the entry with the stored salt and
 * iteration count and compares it with the stored key. The failure count and the pause are
 * separate state that a check does not touch: the caller asks for the wait and reports each
 * failure or success itself.
 */
#include "mainwin/password_store.h"

#include "core/atomic_file.h"
#include "qvllib/file_read.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "ui/ui.h"

namespace {

constexpr int kIterationen = 20000;
constexpr int kIterationenMax = 1'000'000;   // a hash that would take longer is refused
constexpr size_t kDateiMax = 16384;
constexpr int kZeilenMax = 64;
constexpr size_t kZeileMax = 512;
constexpr int kSchluesselBytes = 32;
constexpr int kSaltBytes = 16;
constexpr const char* kVerfahren = "pbkdf2-sha256";
constexpr const char* kDateiName = "service.kon";
constexpr const char* kNamen[PASSWORT_ANZAHL] = {"service", "werk"};

// The default passwords, as hashes only.
constexpr const char* kStandard[PASSWORT_ANZAHL] = {
    "pbkdf2-sha256$20000$4e89df243c05a5b5b0c6"
    "9a86d3a91b01$a409a97f7095a1a2ed439df98732d3504708799a0a62bedacf2e95d8f0d96520",
    "pbkdf2-sha256$20000$0c0e6b7d21c29c3203ef"
    "319851c2222b$9e24ff2b4638862bb2476b7f7179bd6100fc2a39d95ba1e0d79513f44f075b3a",
};

std::array<std::string, PASSWORT_ANZAHL> g_hashes;
bool g_geladen = false;
int g_fehler = 0;
int64_t g_sperreBis = 0;
std::function<int64_t()> g_uhr;

int64_t jetzt() {
    if (g_uhr) return g_uhr();
    // The steady clock keeps a change of the system time from shortening or stretching a running
    // pause.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray ableiten(const QString& text, const QByteArray& salt, int iterationen) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterationen,
                                              kSchluesselBytes);
}

struct Hash {
    int iterationen = 0;
    QByteArray salt;
    QByteArray schluessel;
};

// Fills *h while it checks, so after false the fields may be partly set and must not be used. An
// empty string splits into one part instead of four and is refused.
bool zerlege(const std::string& zeile, Hash* h) {
    const QStringList teile = QString::fromStdString(zeile).split('$');
    if (teile.size() != 4 || teile[0] != kVerfahren) return false;
    bool ok = false;
    h->iterationen = teile[1].toInt(&ok);
    if (!ok || h->iterationen < 1 || h->iterationen > kIterationenMax) return false;
    h->salt = QByteArray::fromHex(teile[2].toLatin1());
    h->schluessel = QByteArray::fromHex(teile[3].toLatin1());
    return !h->salt.isEmpty() && h->schluessel.size() == kSchluesselBytes;
}

// Constant-time comparison of two keys.
bool gleich(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char d = 0;
    // Collects the differences of all bytes instead of leaving at the first one, so the time taken
    // does not tell where the keys differ.
    for (qsizetype i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

// Written like every other settings file: a temporary file of its own beside
// it replaces it in one rename, or nothing changes and nothing is left behind.
bool schreibeDatei() {
    const std::string pfad = sPasswortDatei();
    if (pfad.empty()) return false;
    std::string text;
    for (int i = 0; i < PASSWORT_ANZAHL; ++i) text += std::string(kNamen[i]) + ' ' + g_hashes[i] + '\n';
    // The hashes are for the user's eyes only.
    return bSchreibeDateiAtomar(pfad, text, kDateiRechteEigner);
}

void sicherGeladen() {
    if (!g_geladen) vLadePasswortDatei();
}

}  // namespace

std::string sPasswortDatei() {
    const std::string ordner = uiGetAppDataFolder();
    return ordner.empty() ? std::string() : ordner + "/" + kDateiName;
}

void vLesePasswortText(const std::string& text) {
    // Every slot starts from its default, so reading again also forgets what an earlier text had
    // set. If a name occurs twice, the last well-formed line wins.
    for (int i = 0; i < PASSWORT_ANZAHL; ++i) g_hashes[i] = kStandard[i];
    g_geladen = true;
    std::istringstream f(text.substr(0, kDateiMax));
    std::string zeile;
    int gelesen = 0;
    while (gelesen < kZeilenMax && std::getline(f, zeile)) {
        ++gelesen;
        // An overlong line is skipped but still counts towards the line limit.
        if (zeile.size() > kZeileMax) continue;
        std::istringstream in(zeile);
        std::string name, hash;
        in >> name >> hash;
        Hash h;
        if (!zerlege(hash, &h)) continue;
        for (int i = 0; i < PASSWORT_ANZAHL; ++i)
            if (name == kNamen[i]) g_hashes[i] = hash;
    }
}

void vLadePasswortDatei() {
    std::string text;
    const int r = qvlReadRegularFile(sPasswortDatei(), kDateiMax, text);
    if (r == QVL_FILE_OK) {
        vLesePasswortText(text);
        return;
    }
    // The defaults are in force whether or not they could be written down;
    // whatever stands in the file's place that is not ours stays untouched.
    vLesePasswortText("");
    // Writes g_hashes, so it must come after the defaults were filled in. A failed write is
    // ignored.
    if (r == QVL_FILE_MISSING) (void)schreibeDatei();
}

std::string sGetPasswortHash(int nr) {
    sicherGeladen();
    return nr >= 0 && nr < PASSWORT_ANZAHL ? g_hashes[nr] : std::string();
}

bool bPasswortHashGueltig(const std::string& hash) {
    Hash h;
    return zerlege(hash, &h);
}

std::string sPasswortHash(const std::string& password) {
    QByteArray salt(kSaltBytes, 0);
    for (auto& c : salt) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    // The check folds the entry in the same way before deriving; changing the folding on one side
    // only would make stored hashes stop matching.
    const QString gefaltet = QString::fromUtf8(password).toCaseFolded();
    return std::string(kVerfahren) + "$" + std::to_string(kIterationen) + "$" + salt.toHex().toStdString() + "$" +
           ableiten(gefaltet, salt, kIterationen).toHex().toStdString();
}

int iPasswortPasst(int nr, const std::string& entry, int caseSensitive) {
    if (nr < 0 || nr >= PASSWORT_ANZAHL) return 0;
    sicherGeladen();
    Hash h;
    if (!zerlege(g_hashes[nr], &h)) return 0;
    const QString text = QString::fromUtf8(entry);
    // Uses the iteration count of the stored line, not kIterationen, so hashes made with another
    // count keep working.
    return gleich(ableiten(caseSensitive ? text : text.toCaseFolded(), h.salt, h.iterationen), h.schluessel) ? 1 : 0;
}

int64_t iPasswortWarteMs() { return std::max<int64_t>(0, g_sperreBis - jetzt()); }
int iPasswortFehlversuche() { return g_fehler; }

void vPasswortFehlversuch() {
    ++g_fehler;
    // The third failure in a row gives 3000 ms from now, the tenth and every later one 10000 ms.
    // Only the pause is capped; the count goes on rising.
    g_sperreBis = jetzt() + 1000LL * std::min(g_fehler, kPasswortPauseMaxSekunden);
}

void vPasswortErfolg() {
    g_fehler = 0;
    g_sperreBis = 0;
}

// An empty function brings the steady clock back. A pause already running keeps its end time from
// the previous clock.
void vSetPasswortUhr(std::function<int64_t()> uhr) { g_uhr = std::move(uhr); }
