#include "catalogue/limit_test.h"

#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/limits.h"
#include "catalogue/print_mode.h"
#include "catalogue/value_texts.h"
#include "catalogue/recording_signals.h"
#include "core/format.h"
#include "core/device_state.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::vector<sTestParError> g_fehler;

// ------------------------------------------------------------ selection state

// The selection indices the test and its write-back change, saved as stored so
// that they come back exactly (also a value outside its limits).
struct Auswahl {
    int kanal = 0;
    int regler = 0;
    int pdo = 0;
    int pdoSpeichern = 0;
    int magnet = 0;
    int aufzKanal = 0;
};

int rohWert(int nr)
{
    int v = 0;
    cGetParamValue(nr, 0, nullptr, &v, nullptr);
    return v;
}

Auswahl merkeAuswahl()
{
    return {rohWert(101), rohWert(103), rohWert(30001), rohWert(30024), iGetMagnetIndex(),
            iActiveSigAufzKanalNr(1, 0)};
}

void stelleAuswahlWiederHer(const Auswahl& a)
{
    cSetParamValue(101, 0, nullptr, a.kanal, 0.0);
    cSetParamValue(103, 0, nullptr, a.regler, 0.0);
    cSetParamValue(30001, 0, nullptr, a.pdo, 0.0);
    cSetParamValue(30024, 0, nullptr, a.pdoSpeichern, 0.0);
    vSetMagnetIndex(a.magnet);
    iActiveSigAufzKanalNr(0, a.aufzKanal);
}

// Makes a channel current in the program (channel and controller).
void waehleKanal(int kanal)
{
    if (kanal <= 8)
        cSetKanalNr(kanal);
}

int sendeAuswahl(int nr, int wert) { return iParKommSendeWert(nr, wert, &wert); }

// ------------------------------------------------------------------- helpers

bool enthaelt(const std::string& s, const char* teil) { return s.find(teil) != std::string::npos; }

std::string tagString(int nr)
{
    std::string s;
    vGetParamVersion(s, nr);
    return s;
}

std::string format(const char* fmt, auto... args)
{
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    if (n <= 0)
        return {};
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), fmt, args...);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

// Protected values are noted but never reset or sent: the module's identity,
// the values it keeps to itself and the LVDT set while its transfer is off.
bool geschuetzt(int nr) { return cGetLVDTParameter(nr) != 0; }

bool istPdoPruefParameter(int nr) { return (nr >= 30003 && nr <= 30006) || (nr >= 30008 && nr <= 30011); }

// The key of the whole set's test. The PDO mapping entries carry the CANopen
// letter with every card type ("c0123"), not this key: the whole set's test
// takes them by that. A test of one category (the factor values, "f") takes
// that category's values alone: a first-generation read tests its factors
// before it reads the CANopen set, whose PDO values still hold what the
// program held before the read.
constexpr const char* kTagGanzerSatz = "p";

// PDOs 1 to 4 are tested whole; those past them as far as they map entries.
constexpr int kPdosImmerGeprueft = 4;

// Whether a mapping entry of the current PDO is one its count of entries
// (30002 receive, 30007 transmit) takes; every other PDO value always is.
bool pdoEintragBenutzt(int nr)
{
    if (!istPdoPruefParameter(nr))
        return true;
    const bool empfang = nr <= 30006;
    const int eintrag = nr - (empfang ? 30003 : 30008);
    return eintrag < iGetIntParamValue(empfang ? 30002 : 30007, 0, 1);
}

// The recorder's settings name no card type in their tags: they exist on
// every card type of a module that has a recorder, and are tested there (a
// sample time below the module's minimum, for one).
bool aufzeichnungVorhanden(int nr) { return nr >= 200101 && nr <= 200109 && cGetSigAufzFlag() == 1; }

enum class Art { Keine, Signed, Unsigned, Double };

Art artVonTyp(int typ)
{
    switch (typ) {
    case 2: case 4: return Art::Signed;
    case 15: case 16: return Art::Unsigned;
    case 3: case 5: case 12: case 13: return Art::Double;
    default: return Art::Keine;
    }
}

// Where a tested value sits: its element index and the fields of a finding.
struct Ort {
    int index = 0;
    int sequenz = 0;
    int kanal = -1;
    int magnet = -1;
    int regler = -1;
    int aufzKanal = -1;
    int pdo = -1;
    int testMagnet = -1;
};

struct Limit {
    bool da = false;
    std::int32_t i = 0;
    double d = 0.0;
};

Limit leseLimit(char (*lookup)(void*, int, int), int nr, int index, Art art)
{
    // The lookup writes an int32 for integers (one byte for a few) and a double
    // for doubles; a zeroed 8-byte buffer takes any of them.
    alignas(double) unsigned char puffer[8] = {};
    Limit l;
    l.da = lookup(puffer, nr, index) == 1;
    if (art == Art::Double)
        std::memcpy(&l.d, puffer, sizeof l.d);
    else
        std::memcpy(&l.i, puffer, sizeof l.i);
    return l;
}

double schneide(double v, int stellen)
{
    if (stellen >= 0)
        vKillKommaFromDouble(&v, 1, stellen);
    return v;
}

// Writes the default into the storage and returns the text of the new value.
std::string setzeDefault(int nr, int index, Art art, bool unterMin)
{
    alignas(double) unsigned char puffer[8] = {};
    std::int32_t i = 0;
    double d = 0.0;
    if (art == Art::Double) {
        cGetParamValue(nr, index, nullptr, nullptr, &d);
        std::memcpy(puffer, &d, sizeof d);
        cGetParamDefVal(puffer, nr, index);
        std::memcpy(&d, puffer, sizeof d);
        cSetParamValue(nr, index, nullptr, 0, d);
        return format("%f", d);
    }
    cGetParamValue(nr, index, nullptr, &i, nullptr);
    std::memcpy(puffer, &i, sizeof i);
    cGetParamDefVal(puffer, nr, index);
    std::memcpy(&i, puffer, sizeof i);
    cSetParamValue(nr, index, nullptr, i, 0.0);
    std::string text;
    if (nr == 10584 && unterMin) {
        text = "Baud";
    } else {
        char buf[256] = {};
        vGetParamText(buf, nr, index, 0, i);
        text = buf;
    }
    return format("%d (%s)", i, text.c_str());
}

class Pruefer {
public:
    unsigned char ergebnis = 0;

    void pruefe(int nr, int typ, const Ort& ort)
    {
        const Art art = artVonTyp(typ);
        if (art == Art::Keine)
            return;
        const Limit min = leseLimit(cGetParamMinVal, nr, ort.index, art);
        const Limit max = leseLimit(cGetParamMaxVal, nr, ort.index, art);
        if (art == Art::Double) {
            double v = 0.0;
            if (cGetParamValue(nr, ort.index, nullptr, nullptr, &v) != 0)
                return;
            const int stellen = cGetKommaKillParam(nr);
            const double wert = schneide(v, stellen);
            if (min.da && wert < schneide(min.d, stellen))
                melde(nr, ort, art, format("%f", v), true, min, max);
            if (max.da && wert > schneide(max.d, stellen))
                melde(nr, ort, art, format("%f", v), false, min, max);
            return;
        }
        std::int32_t v = 0;
        if (cGetParamValue(nr, ort.index, nullptr, &v, nullptr) != 0)
            return;
        const bool ohneVorzeichen = art == Art::Unsigned;
        auto kleiner = [ohneVorzeichen](std::int32_t a, std::int32_t b) {
            return ohneVorzeichen ? static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b) : a < b;
        };
        const std::string wertText = ohneVorzeichen ? format("%u", static_cast<unsigned>(v)) : format("%d", v);
        if (min.da && kleiner(v, min.i))
            melde(nr, ort, art, wertText, true, min, max);
        if (max.da && kleiner(max.i, v))
            melde(nr, ort, art, wertText, false, min, max);
    }

private:
    void melde(int nr, const Ort& ort, Art art, const std::string& wertText, bool unterMin, const Limit& min,
               const Limit& max)
    {
        sTestParError e;
        e.nr = nr;
        e.sequenz = ort.sequenz;
        e.kanal = ort.kanal;
        e.magnet = ort.magnet;
        e.regler = ort.regler;
        e.aufzKanal = ort.aufzKanal;
        e.pdo = ort.pdo;
        e.index = ort.index;
        e.testMagnet = ort.testMagnet;
        cGetParamName(e.name, nr, ort.index, 0);
        if (ort.aufzKanal >= 0)
            e.name += format(" %d", ort.aufzKanal);
        e.wert = wertText;
        if (art == Art::Double) {
            e.min = format("%f", min.d);
            e.max = format("%f", max.d);
        } else {
            e.min = format("%d", min.i);
            e.max = format("%d", max.i);
        }
        e.geschuetzt = geschuetzt(nr);
        if (!e.geschuetzt)
            e.neuWert = setzeDefault(nr, ort.index, art, unterMin);
        g_fehler.push_back(std::move(e));
        ergebnis = unterMin ? 1 : 2;
    }
};

// Tests every value of one parameter that belongs to channel `kanal`.
void pruefeParameter(Pruefer& p, int nr, int typ, int kanal, int gruppe)
{
    Ort ort;
    switch (iGetParamArray(nr)) {
    case kArrayChannel:
        ort.index = ort.kanal = kanal;
        p.pruefe(nr, typ, ort);
        break;
    case kArrayController: {
        const int regler = kanal < cGetAnzAktRegler() ? kanal : 0;
        ort.index = ort.kanal = ort.regler = regler;
        // A controller's limits follow its own settings (the signal type of
        // its feedback ...): a channel beyond the active controllers tests
        // the first controller's value by that controller's, as its own
        // channel does, then takes its channel back.
        if (regler != kanal) waehleKanal(regler);
        p.pruefe(nr, typ, ort);
        if (regler != kanal) waehleKanal(kanal);
        break;
    }
    case kArraySolenoid:
        if (artVonTyp(typ) == Art::Double) {
            // Side A takes the solenoid of 901, side B that of 902; a channel
            // has at most these two sides. A side on no solenoid (255), or on
            // one the module does not have, has no values: none are read from
            // the module or sent to it, so none are tested.
            const int seiten = std::min(cGetMagAusAktiv(-1), 2);
            for (int seite = 0; seite < seiten; ++seite) {
                int magnet = 0;
                cGetParamValue(seite == 0 ? 901 : 902, kanal, nullptr, &magnet, nullptr);
                if (magnet == 255 || magnet < 0 || magnet >= cGetAnzahlMagnete())
                    continue;
                vSetMagnetIndex(magnet);
                Ort m;
                m.index = magnet;
                m.sequenz = seite;
                m.testMagnet = magnet;
                m.magnet = (nr >= 920 && nr <= 937) ? -1 : magnet;
                p.pruefe(nr, typ, m);
            }
        } else {
            ort.index = ort.magnet = ort.testMagnet = kanal;
            p.pruefe(nr, typ, ort);
        }
        break;
    case kArrayPdo:
        if (gruppe != 0 && gruppe != 188)
            break;
        // Every PDO that a transfer moves (1 to the family's last).
        for (int pdo = 1; pdo < iGetMaxAnzPDO(-1); ++pdo) {
            // A PDO number the module does not have is refused and not tested.
            if (cSetPdoNr(pdo) != 0)
                continue;
            // A PDO past the fourth maps nothing from the factory (its entries
            // 0, below their limits): its mapping entries are tested as far
            // as its count of entries takes them.
            if (pdo > kPdosImmerGeprueft && !pdoEintragBenutzt(nr))
                continue;
            Ort o;
            o.sequenz = o.pdo = pdo;
            p.pruefe(nr, typ, o);
        }
        break;
    case kArrayNone: {
        const Art art = artVonTyp(typ);
        if (art == Art::Double) {
            const int n = iGetParamSize(typ, nr) / 8;
            for (int e = 0; e < n; ++e) {
                Ort o;
                o.index = e;
                if (nr == 200104 || nr == 200105)
                    o.aufzKanal = e;
                p.pruefe(nr, typ, o);
            }
        } else if (nr == 200103) {
            const int n = iGetParamSize(typ, nr) / 4;
            for (int e = 0; e < n; ++e) {
                iActiveSigAufzKanalNr(0, e);
                Ort o;
                o.index = o.sequenz = e;
                p.pruefe(nr, typ, o);
            }
        } else {
            p.pruefe(nr, typ, ort);
        }
        break;
    }
    default:
        p.pruefe(nr, typ, ort);
        break;
    }
}

} // namespace

unsigned char cTestPar(int mode, const char* tag, int gruppe, int nr)
{
    const Auswahl vorher = merkeAuswahl();
    const int kartenDigit = '0' + iGetKartentyp();
    const char karte[2] = {static_cast<char>(kartenDigit), '\0'};
    const std::string tagArg = tag ? tag : "";
    const bool ganzerSatz = enthaelt(tagArg, kTagGanzerSatz);
    g_fehler.clear();
    Pruefer p;

    const bool gen2 = cGetQVLV2Flag() != 0;
    int letzteUebertragung = 0;
    int ersterKanal = 0;
    int letzterKanal = cGetAnzParamKanaele() - 1;
    if (mode == 1)
        ersterKanal = letzterKanal = iGetKanalNr();

    const auto nummern = MasterParamList();
    const auto typen = MasterParamTypes();
    for (int kanal = ersterKanal; kanal <= letzterKanal; ++kanal) {
        if (gen2) {
            waehleKanal(kanal);
        } else if (mode == 0) {
            waehleKanal(kanal);
            if (cGetKomFlag()) {
                letzteUebertragung = sendeAuswahl(101, kanal);
                if (letzteUebertragung == 0 && cGetReglerfunktFlag() && kanal < cGetAnzAktRegler())
                    letzteUebertragung = sendeAuswahl(103, kanal);
            }
            if (letzteUebertragung == 0)
                letzteUebertragung = iParKommVariableFaktoren(0, kanal);
        }
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            const int pnr = nummern[i];
            if (nr != 0 && pnr != nr)
                continue;
            const std::string tags = tagString(pnr);
            const bool getestet = (enthaelt(tags, tagArg.c_str()) && (enthaelt(tags, karte) || aufzeichnungVorhanden(pnr))) ||
                                  (ganzerSatz && istPdoPruefParameter(pnr) && enthaelt(tags, "c0123"));
            bool gruppePasst = true;
            if (gruppe != 0 && iGetParamArray(pnr) != kArrayPdo) {
                int g = 0;
                iGetParamGruppePC(&g, pnr);
                gruppePasst = g == gruppe;
            }
            if (getestet && gruppePasst)
                pruefeParameter(p, pnr, typen[i], kanal, gruppe);
            if (nr != 0)
                break;
        }
    }

    stelleAuswahlWiederHer(vorher);
    if (!gen2 && mode == 0 && cGetKomFlag() && letzteUebertragung == 0) {
        // Leave the module on the channel the program shows.
        const int kanal = vorher.kanal;
        if (sendeAuswahl(101, kanal) == 0 && cGetReglerfunktFlag())
            sendeAuswahl(103, vorher.regler);
    }
    return p.ergebnis;
}

const std::vector<sTestParError>& psGetTestParErrors() { return g_fehler; }
int iGetTestParErrorAnzahl() { return static_cast<int>(g_fehler.size()); }

namespace {

enum class Schritt { Weiter, Fehler };

// Selects the element of one finding on the module and sends its value.
Schritt sendeEintrag(const sTestParError& e, bool& canGesendet)
{
    if (e.pdo >= 0) {
        if (!canGesendet) {
            if (iParKommCanBus(0) != 0)
                return Schritt::Fehler;
            canGesendet = true;
        }
        // The value goes out for the current PDO: make it the one tested.
        cSetPdoNr(e.pdo);
        return iParKommSendeWert(e.nr, -1) == 0 ? Schritt::Weiter : Schritt::Fehler;
    }
    if (e.regler >= 0) {
        waehleKanal(e.kanal);
        if (sendeAuswahl(101, e.kanal) != 0 || sendeAuswahl(103, e.regler) != 0)
            return Schritt::Fehler;
        return iParKommSendeWert(e.nr, e.regler) == 0 ? Schritt::Weiter : Schritt::Fehler;
    }
    if (e.kanal >= 0) {
        waehleKanal(e.kanal);
        if (sendeAuswahl(101, e.kanal) != 0)
            return Schritt::Fehler;
        return iParKommSendeWert(e.nr, e.kanal) == 0 ? Schritt::Weiter : Schritt::Fehler;
    }
    if (e.testMagnet >= 0) {
        // 920..937 carry no solenoid in the report but belong to the one tested.
        vSetMagnetIndex(e.testMagnet);
        if (sendeAuswahl(102, e.testMagnet) != 0)
            return Schritt::Fehler;
        return iParKommSendeWert(e.nr, e.testMagnet) == 0 ? Schritt::Weiter : Schritt::Fehler;
    }
    if (e.aufzKanal >= 0) {
        iActiveSigAufzKanalNr(0, e.aufzKanal);
        if (sendeAuswahl(200102, e.aufzKanal) != 0)
            return Schritt::Fehler;
        return iParKommSendeWert(e.nr, e.aufzKanal) == 0 ? Schritt::Weiter : Schritt::Fehler;
    }
    return iParKommSendeWert(e.nr, e.sequenz) == 0 ? Schritt::Weiter : Schritt::Fehler;
}

} // namespace

unsigned char cTestParBericht(int mode, const ParTestBerichtFenster& f)
{
    const Auswahl vorher = merkeAuswahl();
    const auto& liste = g_fehler;
    bool sendeFehler = false;
    unsigned char ergebnis = 1;

    if (!liste.empty()) {
        if (f.zeigeBericht)
            f.zeigeBericht(liste);
        const auto geschuetzte = std::count_if(liste.begin(), liste.end(),
                                               [](const sTestParError& e) { return e.geschuetzt; });
        const auto zurueckgesetzt = static_cast<long>(liste.size()) - geschuetzte;
        bool schreiben = mode == 2;
        ergebnis = 0;
        if (mode == 1) {
            if (zurueckgesetzt == 0) {
                if (geschuetzte == 0)
                    return 0;
                if (f.lvdtHinweis)
                    f.lvdtHinweis();
                return 1;
            }
            schreiben = f.frageAktualisieren && f.frageAktualisieren();
        }
        if (schreiben) {
            if (f.oeffneFortschritt)
                f.oeffneFortschritt();
            bool speichern = false;
            bool lvdtGezeigt = false;
            bool canGesendet = false;
            bool abgebrochen = false;
            const auto n = static_cast<int>(liste.size());
            for (int i = 0; i < n && !sendeFehler && !abgebrochen; ++i) {
                const sTestParError& e = liste[static_cast<std::size_t>(i)];
                if (e.geschuetzt) {
                    if (!lvdtGezeigt && f.lvdtHinweis)
                        f.lvdtHinweis();
                    lvdtGezeigt = true;
                    speichern = true;
                    continue;
                }
                if (sendeEintrag(e, canGesendet) == Schritt::Fehler) {
                    sendeFehler = true;
                    break;
                }
                if (f.fortschritt && f.fortschritt(i * 100 / n)) {
                    if (f.abbruchBestaetigen && f.abbruchBestaetigen()) {
                        if (f.abbruchWarnung)
                            f.abbruchWarnung();
                        abgebrochen = true;
                        break;
                    }
                }
                speichern = true;
            }
            if (!sendeFehler && !abgebrochen && speichern) {
                if (iParKommBefehl(164) == 0)
                    ergebnis = 1;
                else
                    sendeFehler = true;
            }
            if (sendeFehler)
                vParKommAbbruch();
            if (f.schliesseFortschritt)
                f.schliesseFortschritt(sendeFehler || abgebrochen ? 1 : 0);
        }
    }

    stelleAuswahlWiederHer(vorher);
    if (!sendeFehler)
        sendeAuswahl(101, vorher.kanal);
    return ergebnis;
}
