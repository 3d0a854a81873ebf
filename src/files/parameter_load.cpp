#include "files/parameter_load.h"

#include "catalogue/profile_store.h"
#include "catalogue/hardware_checks.h"
#include "catalogue/limits.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "files/data_set_backup.h"
#include "files/file_services.h"
#include "files/parameter_file_format.h"
#include "files/parameter_import.h"
#include "files/parameter_save.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace {

enum : int {
    kMeldungOk = 0, kMeldungJaNein = 2,
    kArtFrage = 1, kArtWarnung = 4,
    kAntwortJa = 2,
};
enum : int {
    kKopfZeilen = 4,           // family, version, card type, configuration string
    kVarianteSoftware = 0,     // the device table's versions of a new set
    kVarianteFirmware = 1,
    kParSoftware = 10542,
    kParFirmware = 10543,
    kParGeraeteName = 10087,
    kParDateiName = 10643,
    kParProfilFlags = 1087,
    kParDigAusErster = 1103,
    kParDigAusLetzter = 1116,
    kDigAusNichtBenutzt = 255,  // an output function on no output
    kKonfigPosRLQ = 24,
    kHilfeDateiFehler = 70650,
};
constexpr std::size_t kMaxDateiGroesse = 16u << 20;  // far above any set the writer produces

bool g_erfolg = false;

std::string ladenTitel() { return sSprachText("Datei laden", "Name of File to Load", "Nom du fichier à charger"); }

// Only a regular file is read: a FIFO or a device named as the file is
// refused at once, like a file that cannot be opened.
bool dateiLesen(const std::string& path, std::string* bytes)
{
    return bLeseDatei(path, *bytes, kMaxDateiGroesse);
}

// A value of the file that the load could not take as it stands.
struct Befund {
    std::size_t zeile = 0;  // 1-based line of the file
    int nr = 0;             // parameter, 0 when the line itself cannot be read
    int index = 0;
    std::string wert;
};

struct Ladung {
    bool umbenannt = false;
    std::string alterName;
    std::size_t ersteZeile = 0;        // the file's line number of the first line handed over
    std::vector<Befund> unlesbar;      // value lines that cannot be read
    std::vector<Befund> ausserhalb;    // one-byte values outside their limits, reset to their defaults
};

// The index a data line addresses; the bus indices it names become current.
int zeilenIndex(const DatenZeile& z)
{
    const auto f = [&z](int feld) { return z.feld[static_cast<std::size_t>(feld)]; };
    if (f(FELD_TELEGRAMM) >= 0) { cSetTgIndex(f(FELD_TELEGRAMM)); return f(FELD_TELEGRAMM); }
    if (f(FELD_HART) >= 0) { cSetHARTIndex(f(FELD_HART)); return f(FELD_HART); }
    if (f(FELD_J1939) >= 0) { cSetJ1939Index(f(FELD_J1939)); return f(FELD_J1939); }
    if (f(FELD_REGLER) >= 0) return f(FELD_REGLER);
    if (f(FELD_BUS) >= 0) { cSetPdoNr(f(FELD_BUS)); return f(FELD_BUS); }
    if (f(FELD_MAGNET) >= 0) return f(FELD_MAGNET);
    if (f(FELD_KANAL) >= 0) return f(FELD_KANAL);
    return std::max(f(FELD_ELEMENT), 0);
}

// Old files wrote a one-byte value as its signed low byte: 200 stands as
// -56 + 48. For a parameter whose limits lie within one byte such a value is
// the unsigned byte.
int iTyp1AusDatei(int nr, int index, long long n)
{
    int v = iTyp1Wert(n);
    if (v >= -128 && v < 0) {
        std::int32_t lo = 0;
        std::int32_t hi = 0;
        if (cGetParamMinVal(&lo, nr, index) == 1 && cGetParamMaxVal(&hi, nr, index) == 1 && lo >= 0 && hi <= 255 &&
            v + 256 <= hi)
            v += 256;
    }
    return v;
}

// A one-byte value outside its limits gets its default and is noted (the
// limit test of the set passes these values by); the default itself is
// taken as it is.
void typ1Pruefen(int nr, int index, int v, const std::string& text, Ladung& l, std::size_t zeile)
{
    std::int32_t lo = 0;  // limits of one byte come as one byte
    std::int32_t hi = 0;
    const bool unten = cGetParamMinVal(&lo, nr, index) == 1 && v < lo;
    const bool oben = cGetParamMaxVal(&hi, nr, index) == 1 && v > hi;
    if (!unten && !oben) return;
    std::int32_t def = 0;
    cGetParamDefVal(&def, nr, index);
    if (v == def) return;
    cSetParamValue(nr, index, nullptr, def, 0.0);
    l.ausserhalb.push_back({zeile, nr, index, text});
}

void datenZeileAnwenden(const DatenZeile& z, const std::string& ziffer, const std::string& dateiName, Ladung& l,
                        std::size_t zeile)
{
    const int nr = z.feld[FELD_PARAM];
    std::string tags;
    vGetParamVersion(tags, nr, z.feld[FELD_ELEMENT]);
    const bool kategorie = tags.find_first_of("pchkq") != std::string::npos || nr == kParGeraeteName;
    if (!kategorie || tags.find(ziffer) == std::string::npos) return;
    const int index = zeilenIndex(z);
    int type = -1;
    if (!pvGetParamInfo(&type, nr, index)) return;
    const auto unlesbar = [&] { l.unlesbar.push_back({zeile, nr, index, z.wert}); };
    long long n = 0;
    double d = 0.0;
    switch (type) {
    case 0:
        if (nr == kParDateiName && z.wert != dateiName) {
            l.umbenannt = true;
            l.alterName = z.wert;
        }
        cSetParamValue(nr, index, z.wert.c_str(), 0, 0.0);
        break;
    case 1:
        if (!bDateiInt(z.wert, &n) || n < INT32_MIN + 48 || n > INT32_MAX) {
            unlesbar();
            break;
        }
        {
            const int v = iTyp1AusDatei(nr, index, n);
            cSetParamValue(nr, index, nullptr, v, 0.0);
            typ1Pruefen(nr, index, v, z.wert, l, zeile);
        }
        break;
    case 2: case 4: case 15: case 16: {
        const bool digAus = nr >= kParDigAusErster && nr <= kParDigAusLetzter;
        const bool gelesen = bDateiInt(z.wert, &n);
        if (!gelesen) {
            unlesbar();
            if (!digAus) break;
            n = 0;
        }
        if (n < INT32_MIN || n > UINT32_MAX) {
            unlesbar();
            break;
        }
        int v = static_cast<int>(static_cast<std::uint32_t>(n));
        // An output number the module does not have means "not assigned"
        // (255, the functions' default); the user is told as of the other
        // values set to their defaults. A value that could not be read is
        // reported as such.
        if (digAus && v >= ucGetDigAusAktiv(-1) && v <= 127) {
            if (gelesen) l.ausserhalb.push_back({zeile, nr, index, z.wert});
            v = kDigAusNichtBenutzt;
        }
        cSetParamValue(nr, index, nullptr, v, 0.0);
        break;
    }
    case 3: case 5: case 12: case 13:
        if (bDateiDouble(z.wert, &d)) cSetParamValue(nr, index, nullptr, 0, d);
        else unlesbar();
        break;
    default: break;
    }
}

void zeilenUebernehmen(std::span<const std::string_view> zeilen, const std::string& ziffer,
                       const std::string& dateiName, Ladung& l);

// The profile section after its "PD" line; `zeilen` starts behind it.
// `erste` is the file's line number of zeilen[0].
void profileLesen(std::span<const std::string_view> zeilen, Ladung& l, std::size_t erste)
{
    const int proSequenz = cGetProfSeqAktivFlag() ? 8 : 7;
    std::array<double, 8> werte{};
    std::array<std::size_t, 8> zeilenNr{};  // where each value stands
    int profil = 0;
    int gelesen = 0;
    bool angehalten = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view zeile = zeilen[i];
        if (profil >= kAnzProfile) break;
        if (zeile == kProfilEnde) {
            ++profil;
            gelesen = 0;
            continue;
        }
        if (angehalten) continue;
        double v = 0.0;
        if (zeile.size() < kProfilAnfang.size() || !bDateiDouble(zeile.substr(kProfilAnfang.size()), &v)) {
            // A line that is no number ends the taking of sequences; what was taken stays.
            l.unlesbar.push_back({erste + i, 0, 0, std::string(zeile.substr(0, 40))});
            angehalten = true;
            continue;
        }
        zeilenNr[static_cast<std::size_t>(gelesen)] = i;
        werte[static_cast<std::size_t>(gelesen++)] = v;
        if (gelesen < proSequenz) continue;
        gelesen = 0;
        // Flags and the output are whole numbers: one no int can hold ends
        // the taking of sequences like a line that is no number.
        const auto ganz = [](double d) { return d > -2147483649.0 && d < 2147483648.0; };
        if (!ganz(werte[5]) || !ganz(werte[6]) || (proSequenz == 8 && !ganz(werte[7]))) {
            const std::size_t k = !ganz(werte[5]) ? 5 : !ganz(werte[6]) ? 6 : 7;
            const std::size_t j = zeilenNr[k];
            l.unlesbar.push_back({erste + j, 0, 0, std::string(zeilen[j].substr(0, 40))});
            angehalten = true;
            continue;
        }
        tsSequenz& t = tsSequenzTemp();
        t.dSollPos = werte[0];
        t.dGeschw = werte[1];
        t.dBeschl = werte[2];
        t.dVerzoeg = werte[3];
        t.dStopZeit = werte[4];
        t.iSeqFlags = static_cast<int>(werte[5]);
        cSetParamValue(kParProfilFlags, profil, nullptr, static_cast<int>(werte[6]), 0.0);
        if (proSequenz == 8) t.iAktivAusgang = static_cast<int>(werte[7]);
        int n = iAnzSequenzen(profil, 1);
        if (!tsSequenzUebernehmen(tsSequenzAdr(profil, &n))) angehalten = true;
    }
    cSetProfilNr(0);
}

void meldungNichtGeoeffnet()
{
    iShowMeldung(0, 3, 1, "",
                 sSprachText("Die gewählte Datei kann nicht geöffnet werden!", "The selected file can not be opened!",
                             "Ce n'est pas possible de charger le fichier choisi!"),
                 kHilfeDateiFehler);
}

void meldungFremdeDatei(const std::string& prog)
{
    iShowMeldung(0, 4, 1, "",
                 sSprachText(("Die gewählte Datei ist keine " + prog + " Datei!").c_str(),
                             ("The selected file is not a " + prog + " file!").c_str(),
                             ("Le fichier choisi n'est pas un fichier " + prog + "!").c_str()),
                 -1);
}

void meldungRLQ()
{
    iShowMeldung(0, 5, 1, "",
                 sSprachText("Um die gewählte Datei zu Laden, wird das ORVA RLQ benötigt.\n"
                             "Bitte installieren Sie die neuste ORVA RLQ Software",
                             "To open the selected file, the ORVA RLQ is needed.\n"
                             "Please install the newest ORVA RLQ Software",
                             "Pour ouvrir le fichier choisi, le ORVA RLQ est nécessaire.\n"
                             "Veuillez s.v.p. installer le logiciel ORVA RLQ le plus nouveau"),
                 -1);
}

enum Kopf { KOPF_OK, KOPF_RLQ, KOPF_ABGELEHNT };

// The versions and the generation the set's capabilities follow: the file's,
// and where it names no versions, those of a new set of its family and card
// type; never what the set before it held. On-line the connected module's
// stay, and so does the generation it speaks.
void identitaetUebernehmen(const DateiIdentitaet& id)
{
    if (cGetKomFlag()) return;
    const int karte = iGetKartentyp();
    const std::string sw = id.software.empty() ? pcGetDefDeviceSWVersion(-1, karte, kVarianteSoftware) : id.software;
    const std::string fw = id.firmware.empty() ? pcGetDefDeviceSWVersion(-1, karte, kVarianteFirmware) : id.firmware;
    cSetParamValue(kParSoftware, 0, sw.c_str(), 0, 0.0);
    cSetParamValue(kParFirmware, 0, fw.c_str(), 0, 0.0);
    vSetDefinedQVLFlag(id.generation == 1 ? 0 : 1);
}

// The protocol generation of a file written before the closing line named
// it. Only RLQ and HX5 modules speak either; their sets of the first
// generation keep the digital outputs' functions per channel (1101, 1102),
// which a second-generation set never saves.
int iGenerationOhneMarke(int familie, std::span<const std::string_view> daten)
{
    constexpr int kDigAusgangFunktion = 1101, kDigAusgangAnalyse = 1102;
    if (familie != DEVICE_RLQ && familie != DEVICE_HX5) return 2;
    for (const std::string_view zeile : daten) {
        DatenZeile z;
        if (!bLeseDatenZeile(zeile, z)) continue;
        if (z.feld[FELD_PARAM] == kDigAusgangFunktion || z.feld[FELD_PARAM] == kDigAusgangAnalyse) return 1;
    }
    return 2;
}

// Takes the file's header, unless its configuration is refused.
Kopf kopfUebernehmen(int familie, int zt4ac, std::string_view konfig, const DateiIdentitaet& id, int silent)
{
    vSetDevice(familie);
    if (zt4ac) {
        vSetZT4ACTyp(1);
        vSetMagnetStromRampeZT4ACFlag(1);
    } else {
        vSetZT4ACTyp(0);
    }
    const std::string k(konfig.substr(0, kDateiKonfigLaenge));
    const auto& pruefung = sParamDateiDienste().checkVersion;
    if (!silent && k.size() > kKonfigPosRLQ && (static_cast<unsigned char>(k[kKonfigPosRLQ]) & 0x03)) {
        meldungRLQ();
        return KOPF_RLQ;
    }
    vSetKonfigByte(k);
    vSetKartentyp(pucGetKonfigByte().c_str());
    identitaetUebernehmen(id);
    // A silent load (a batch run) is refused like an interactive one: its
    // set would be sent to a module this program does not take.
    return (!pruefung || pruefung("-1", -1) == 0) ? KOPF_OK : KOPF_ABGELEHNT;
}

// Asks whether to load a file with a fault (what was found, then what loading
// it anyway means); a batch run, with nobody to answer, refuses it and says
// so on the error output.
bool trotzdemLaden(const std::string& befund, const std::string& folge)
{
    const std::string frage =
        sSprachText("Wollen Sie trotzdem weiterfahren?", "Would you like to continue nevertheless?",
                    "Voulez-vous continuer quand même?");
    if (cGetBatchFlag()) {
        uiReportUnattended("", befund + "\n" +
                                   sSprachText("Die Datei wird nicht geladen.", "The file is not loaded.",
                                               "Le fichier n'est pas chargé."));
        return false;
    }
    return iShowMeldung(kMeldungJaNein, kArtFrage, 1, "", befund + "\n" + folge + "\n" + frage, kHilfeDateiFehler) ==
           kAntwortJa;
}

std::string befundUnvollstaendig()
{
    return sSprachText("Die gewählte Datei ist unvollständig oder beschädigt!",
                       "The selected file is incomplete or damaged!",
                       "Le fichier choisi est incomplet ou endommagé!");
}
std::string folgeUnvollstaendig()
{
    return sSprachText("Fehlende Werte behalten ihre Vorgabewerte.", "Missing values keep their default values.",
                       "Les valeurs manquantes gardent leurs valeurs par défaut.");
}

// A few findings, one a line; the message box takes ten lines at most.
std::string befundListe(const std::vector<Befund>& befunde)
{
    constexpr std::size_t kMaxGezeigt = 4;
    std::string t;
    for (std::size_t i = 0; i < befunde.size() && i < kMaxGezeigt; ++i) {
        const Befund& b = befunde[i];
        t += sSprachText("Zeile ", "Line ", "Ligne ") + std::to_string(b.zeile) + ": ";
        if (b.nr != 0) {
            std::string name;
            cGetParamName(name, b.nr, b.index, 0);
            t += name + " (" + std::to_string(b.nr) + "[" + std::to_string(b.index) + "]) ";
        }
        t += std::string("\"").append(sDateiText(b.wert.substr(0, 40))) + "\"\n";
    }
    if (befunde.size() > kMaxGezeigt)
        t += "... (" + std::to_string(befunde.size() - kMaxGezeigt) + sSprachText(" weitere)", " more)", " de plus)") +
             "\n";
    return t;
}

std::string befundUnlesbar(const std::vector<Befund>& befunde)
{
    std::string t = sSprachText("Werte der gewählten Datei können nicht gelesen werden:",
                                "Values of the selected file can not be read:",
                                "Des valeurs du fichier choisi ne peuvent pas être lues:") +
                    "\n" + befundListe(befunde);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
}
std::string folgeUnlesbar()
{
    return sSprachText("Sie behalten ihre Vorgabewerte.", "They keep their default values.",
                       "Elles gardent leurs valeurs par défaut.");
}

// A warning to the user: in a batch run on the error output.
void meldeWarnung(const std::string& text)
{
    if (cGetBatchFlag()) uiReportUnattended("", text);
    else iShowMeldung(kMeldungOk, kArtWarnung, 1, "", text, -1);
}

// One-byte values outside their limits were reset like any value the limit
// test finds; the user is told which.
void meldeAusserhalb(const std::vector<Befund>& befunde)
{
    const std::string text =
        sSprachText("Werte der gewählten Datei liegen ausserhalb ihrer Grenzen:",
                    "Values of the selected file are outside their limits:",
                    "Des valeurs du fichier choisi sont hors de leurs limites:") +
        "\n" + befundListe(befunde) +
        sSprachText("Sie wurden auf ihre Vorgabewerte gesetzt.", "They were set to their default values.",
                    "Elles ont été mises à leurs valeurs par défaut.");
    meldeWarnung(text);
}

// Applies the lines of a file whose family line is known. Result of the load.
unsigned char anwenden(const std::vector<std::string_view>& zeilen, int familie, int zt4ac, const std::string& path,
                       int silent, Ladung& l)
{
    const unsigned char ergebnis = silent ? LADEN_STILL : LADEN_INTERAKTIV;
    std::span<const std::string_view> daten = std::span<const std::string_view>(zeilen).subspan(kKopfZeilen);
    DateiIdentitaet id;
    const DateiZustand zustand = iDateiZustand(zeilen);
    if (zustand == DATEI_GANZ) {
        bLeseAbschlussZeile(zeilen.back(), &id);
        daten = daten.first(daten.size() - 1);
    } else {
        bVersionenAusZeile(zeilen[1], &id);
        id.generation = iGenerationOhneMarke(familie, daten);
    }
    // A file that shows it is not whole is never taken for a whole one.
    if (zustand == DATEI_UNVOLLSTAENDIG && !trotzdemLaden(befundUnvollstaendig(), folgeUnvollstaendig())) return LADEN_NICHT;

    DatensatzSicherung sicherung(true);  // what a refused load puts back
    const Kopf kopf = kopfUebernehmen(familie, zt4ac, zeilen[3], id, silent);
    if (kopf != KOPF_OK) {
        sicherung.zurueck();
        return kopf == KOPF_RLQ || silent ? LADEN_STILL : LADEN_INTERAKTIV;
    }
    if (const auto& seite = sParamDateiDienste().ersteKanalSeite) seite();
    const std::string ziffer = vGetOKByte();
    vDatensatzDefaults(1);
    std::optional<BusIndexSicherung> busIndex(std::in_place);
    // A new set brings its own profiles only.
    iSequenzLoeschen();

    const std::string dateiName = sDateiName(path);
    l.ersteZeile = kKopfZeilen + 1;
    // While the set comes in, a solenoid's channel is looked for among all
    // the module's channels, as in a read; the load ends with the free
    // channels of the set.
    vAlleKanaeleFrei();
    zeilenUebernehmen(daten, ziffer, dateiName, l);
    busIndex.reset();
    if (!l.unlesbar.empty() && !trotzdemLaden(befundUnlesbar(l.unlesbar), folgeUnlesbar())) {
        sicherung.zurueck();
        return LADEN_NICHT;
    }

    // A channel on a solenoid output the module does not have goes back to
    // its default before the set is judged by its limits, and says so.
    const auto ohneMagnet = psMagnetZuordnungBereinigen();
    cReadVariableFaktor(1, -1);
    if (!l.ausserhalb.empty()) meldeAusserhalb(l.ausserhalb);
    if (!ohneMagnet.empty()) meldeWarnung(sMagnetZuordnungText(ohneMagnet));
    vSetParaPfad(path.c_str());
    cSetParamValue(kParDateiName, 0, dateiName.c_str(), 0, 0.0);
    // A set from a file is not a set read from a module, whatever versions
    // the file names and whether or not a module is connected: the next save
    // and print-out are headed with the program's defaults until the set is
    // read from a module again.
    vSetSWAktuellFlag(0);
    g_erfolg = true;
    return ergebnis;
}

// Interactive: the question about unsaved changes; false ends the load.
bool aenderungenGesichert(const char* programName, const char* programVersion)
{
    if (!cGetUngesichertFlag()) return true;
    const int antwort = iShowMeldung(3, 1, 1, "",
                                     sSprachText("Änderungen speichern?", "Save changes?",
                                                 "Voulez-vous enregistrer les changements?"),
                                     -1);
    if (antwort == 0) return false;
    if (antwort == 2) return cWerteSpeichern(SPEICHERN_DATEI, nullptr, programName, programVersion) != 0;
    return true;
}

int dateiWaehlen(std::string* path)
{
    return cDateiAuswahl(path, ladenTitel(), DATEI_PAR, 0, kMaxDialogPfadLaenge);
}

unsigned char laden(const char* path, const std::string& prog, const char* programName, const char* programVersion,
                    int silent, Ladung& l)
{
    if (!silent && !aenderungenGesichert(programName, programVersion)) return LADEN_NICHT;
    std::string datei;
    std::string bytes;
    for (;;) {
        if (silent) datei = path ? path : "";
        else if (!dateiWaehlen(&datei)) return LADEN_NICHT;
        if (!datei.empty() && dateiLesen(datei, &bytes)) break;
        meldungNichtGeoeffnet();
        if (silent) return LADEN_NICHT;
    }
    UiWaitCursorOn warten;
    const std::vector<std::string_view> zeilen = vDateiZeilen(bytes);
    if (!zeilen.empty() && zeilen[0] == kImportFamilie && sParamDateiDienste().importieren) {
        const unsigned char r = static_cast<unsigned char>(sParamDateiDienste().importieren(datei, silent));
        // Only a finished import is a loaded set; a declined or refused one left everything as it was.
        g_erfolg = r != LADEN_NICHT && bLetzterImportErfolgreich();
        return r;
    }
    int zt4ac = 0;
    const int familie = zeilen.size() >= 4 ? iFamilieAusZeile(zeilen[0], &zt4ac) : -1;
    if (familie < 0) {
        meldungFremdeDatei(prog);
        return LADEN_STILL;
    }
    return anwenden(zeilen, familie, zt4ac, datei, silent, l);
}

} // namespace

unsigned char cWerteLaden(const char* path, const char* programName, const char* programVersion, int silent)
{
    g_erfolg = false;
    const std::string prog = programName ? programName : "";
    Ladung l;
    const unsigned char ergebnis = laden(path, prog, programName, programVersion, silent, l);
    vFreieKanaeleVomSatz();
    if (g_erfolg) {
        vSetDateiFlag(1);
        vSetUngesichertFlag(0);
        if (!silent && l.umbenannt)
            iShowMeldung(0, 4, 1, "",
                         sSprachText("Die Datei wurde vermutlich umbenannt,\nursprünglicher Name:",
                                     "This File was presumably renamed,\noriginal name:",
                                     "Ce Fichier a été probablement renommé,\nnom d'origine:") +
                             " " + l.alterName,
                         -1);
    }
    if (ergebnis == LADEN_NICHT) vSetOrvaError(ORVA_ERR_LADEN);
    return ergebnis;
}

bool bDateiZeilenUebernehmen(std::span<const std::string_view> zeilen, const std::string& ziffer,
                             const std::string& dateiName, std::string* alterName)
{
    Ladung l;
    zeilenUebernehmen(zeilen, ziffer, dateiName, l);
    if (alterName) *alterName = l.alterName;
    return l.umbenannt;
}

namespace {

void zeilenUebernehmen(std::span<const std::string_view> zeilen, const std::string& ziffer,
                       const std::string& dateiName, Ladung& l)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view zeile = zeilen[i];
        const bool profilZeile = zeile.substr(0, kProfilAnfang.size()) == kProfilAnfang &&
                                 zeile.find(kDateiFeldTrenner) == std::string_view::npos;
        if (zeile == kProfilAnfang && cGetProfGenFlag()) {
            profileLesen(zeilen.subspan(i + 1), l, l.ersteZeile + i + 1);
            break;
        }
        // Without the profile generator the section is passed over.
        if (profilZeile) continue;
        const std::size_t nummer = l.ersteZeile + i;
        DatenZeile z;
        if (bLeseDatenZeile(zeile, z)) datenZeileAnwenden(z, ziffer, dateiName, l, nummer);
        else if (zeile.find_first_not_of(" \t\r") != std::string_view::npos)
            l.unlesbar.push_back({nummer, 0, 0, std::string(zeile.substr(0, 40))});
    }
}

} // namespace

bool bLetzteLadungErfolgreich() { return g_erfolg; }

int iCopyBytes(std::string& target, int offset, const std::string& source, int start, char terminator, int end)
{
    if (offset < 0 || start < 0) return start;
    const int stop = std::min(end, static_cast<int>(source.size()));
    int i = start;
    std::string kopie;
    while (i < stop && source[static_cast<std::size_t>(i)] != terminator) kopie += source[static_cast<std::size_t>(i++)];
    if (!kopie.empty() && kopie.back() == '\r') kopie.pop_back();
    target.resize(std::max(target.size(), static_cast<std::size_t>(offset) + kopie.size() + 1));
    std::copy(kopie.begin(), kopie.end(), target.begin() + offset);
    target[static_cast<std::size_t>(offset) + kopie.size()] = '\0';
    return i + 1;
}
