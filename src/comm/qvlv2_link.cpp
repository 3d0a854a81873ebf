#include "comm/qvlv2_link.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/catalogue.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/live_values.h"
#include "catalogue/scaling.h"
#include "catalogue/tags.h"
#include "catalogue/recording_signals.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/recording_transfers.h"
#include "core/format.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "qvllib/qvllib.h"

namespace {

constexpr int kMaxWiederholungen = 3;   // extra sends of a failed telegram
// Extra sends stay within this many read time-outs' worth of waiting before
// the error window asks the user: a telegram with a long read time-out (a
// module command) is sent once.
constexpr int kStilleWiederholungenMs = 2000;

int erlaubteWiederholungen() {
    int lesen = 0, schreiben = 0;
    vGetTimeout(lesen, schreiben);
    return std::clamp(kStilleWiederholungenMs / std::max(1, lesen) - 1, 0, kMaxWiederholungen);
}

// On a line that spoils answer after answer each telegram may go through at
// its second send, and a transfer of hundreds of telegrams then crawls on for
// half a minute without a word. The extra sends since the last telegram that
// went through at its first send may together wait this long (their read
// time-outs counted; with the telegrams' own line time the user is asked
// within ten seconds); after that a failure goes to the error window at once.
constexpr int kStilleWartezeitHoechstensMs = 5000;
int g_stilleWartezeitMs = 0;

bool nochStillWiederholen() {
    int lesen = 0, schreiben = 0;
    vGetTimeout(lesen, schreiben);
    if (g_stilleWartezeitMs + lesen > kStilleWartezeitHoechstensMs) return false;
    g_stilleWartezeitMs += lesen;
    return true;
}

// The catalogue reads a text answer as a block of zero-separated fields of up to
// 50 bytes; a shorter answer is padded with zeros so no field is read past it.
std::string sTextBlock(const std::string& text) {
    constexpr std::size_t kTextBlock = 64;
    std::string block = text;
    if (block.size() < kTextBlock) block.resize(kTextBlock, '\0');
    return block;
}

struct LiveEintrag {
    int param = 0;
    int type = 0;
    int group = -1;
    int position = -1;
};

bool istAusgangsFunktionsBlock(int p) { return p >= 1103 && p <= 1116; }
bool istByteBlock(int p) { return istAusgangsFunktionsBlock(p) || (p >= 10110 && p <= 10117); }
constexpr std::size_t kAusgangsFunktionen = 14;  // 1103..1116
constexpr unsigned char kKeinAusgang = 255;      // an output function "not used"
bool istTypDouble(int t) { return t == 3 || t == 5 || t == 12 || t == 13; }
bool istAufzeichnungsKanal(int p) { return p >= 200103 && p <= 200105; }
// The recorded signal: stored as a row of the signal table, sent as its code.
bool istAufzSignal(int p) { return p == 200103; }
constexpr int kKeinAufzCode = -2;  // a row the module has no code for

bool hatModulFaktor(int parameter) {
    std::string tags;
    vGetParamVersion(tags, parameter);
    return tags.find('f') != std::string::npos;
}

// The type a narrow number of the wire is read back as. A whole number the
// program keeps signed (types 2 and 4) whose limits lie at 0 and above
// travels as an unsigned one: a value from 128 (or 32768) on comes back as
// itself, not below 0.
int leseTyp(int parameter, int typ) {
    if (typ != 2 && typ != 4) return typ;
    std::int64_t lo = 0;  // room for every width the limits are written in
    if (cGetParamMinVal(&lo, parameter, 0) != 1 || static_cast<std::int32_t>(lo) < 0) return typ;
    return typ == 2 ? 15 : 16;
}

// The value type of a parameter (0 text, integer and double codes), -1 unknown.
int wertTyp(int parameter, int instance) {
    int typ = -1;
    pvGetParamInfo(&typ, parameter, std::max(0, instance));
    return typ;
}

// The wire value of a parameter from the storage or the caller's value.
int wireWertVorbereiten(int parameter, int instance, int typ, const QvlV2Wert* value, QvlV2Wert& wire) {
    if (typ == 14) {
        // A byte block carries one byte per parameter of its row (1103..1116,
        // 10110..10117): the scaling gathers them from their own cells.
        const int n = iGetCharTypeLen(parameter);
        std::string text;
        if (n <= 0) return QVLV2_ERR_KEIN_WERT;
        if (const int r = cGetSkalParamValue(parameter, instance, &text, nullptr, nullptr); r != 0)
            return r == kFaktorNichtVerfuegbar ? QVLV2_ERR_UMRECHNUNG : QVLV2_ERR_KEIN_WERT;
        text.resize(static_cast<std::size_t>(n), '\0');
        wire.text = std::move(text);
        return 0;
    }
    if (!value) {
        const int inst = istAufzeichnungsKanal(parameter) ? iGetIntParamValue(200102, 0, 0) : instance;
        std::string text;
        int i = 0;
        double d = 0.0;
        if (const int r = cGetSkalParamValue(parameter, inst, &text, &i, &d); r != 0)
            return r == kFaktorNichtVerfuegbar ? QVLV2_ERR_UMRECHNUNG : QVLV2_ERR_KEIN_WERT;
        if (istAufzSignal(parameter) && i == kKeinAufzCode) {
            vAufzSignalOhneCodeMelden(iGetIntParamValue(parameter, inst, 0));
            return QVLV2_NICHT_GESENDET;
        }
        wire.text = text;
        wire.iWert = i;
        wire.dWert = std::round(d);
        return 0;
    }
    wire.text = value->text;
    wire.iWert = value->iWert;
    if (istAufzSignal(parameter) && !istTypDouble(typ)) {
        // The caller gives the row of the signal table; the module knows the
        // signal by its code.
        wire.iWert = iTransformAufzTyp(value->iWert, 1);
        if (wire.iWert == kKeinAufzCode) {
            vAufzSignalOhneCodeMelden(value->iWert);
            return QVLV2_NICHT_GESENDET;
        }
        wire.dWert = wire.iWert;
    }
    if (istTypDouble(typ)) {
        double f = 1.0;
        const int art = cGetParamFaktorBei(&f, parameter, instance);
        double d = value->dWert;
        if (art == 1) {
            if (f == 0.0) return QVLV2_ERR_UMRECHNUNG;
            d = std::round(d / f);
        } else {
            if (art >= 2 && art <= 6) {
                std::string unbenutzt;
                vFaktorRechnen(unbenutzt, &d, art, static_cast<int>(llTruncDouble(f)), 0);
            }
            if (parameter != 1501) d = std::round(d);
        }
        wire.dWert = d;
    }
    return 0;
}

// Hands a received value of the element `instance` back to the caller in
// program units.
void wertZurueck(int parameter, int instance, int typ, const QvlV2Wert& wire, QvlV2Wert& value) {
    value.text = wire.text;
    value.iWert = wire.iWert;
    value.dWert = wire.dWert;
    if (istTypDouble(typ)) {
        double f = 1.0;
        const int art = cGetParamFaktorBei(&f, parameter, instance);
        if (art == 1) value.dWert = wire.dWert * f;
        else if (art >= 2 && art <= 6) {
            double d = wire.dWert;
            std::string unbenutzt;
            vFaktorRechnen(unbenutzt, &d, art, static_cast<int>(llTruncDouble(f)), 1);
            value.dWert = d;
        }
    }
}

// The numbers a read of the whole set has taken, as the module sent them: a
// value's factor may follow a value that a later group brings (a switching
// threshold's level is kept in the units of the input it watches, whose
// signal type comes with the controllers' group, after the channel's), so
// once every group is in each of them is converted again by the set as it
// now stands. Kept only while such a read runs.
struct GelesenerWert {
    int parameter;
    int instance;
    int typ;
    QvlV2Wert wire;
};
std::vector<GelesenerWert>* g_ganzerSatz = nullptr;

signed char wertSpeichern(int parameter, int instance, int typ, const QvlV2Wert& wire, bool roh);

class GanzerSatzGelesen {
public:
    explicit GanzerSatzGelesen(bool aktiv) {
        if (aktiv && g_ganzerSatz == nullptr) g_ganzerSatz = &werte_;
    }
    ~GanzerSatzGelesen() {
        if (g_ganzerSatz == &werte_) g_ganzerSatz = nullptr;
    }
    GanzerSatzGelesen(const GanzerSatzGelesen&) = delete;
    GanzerSatzGelesen& operator=(const GanzerSatzGelesen&) = delete;
    // Converts every number taken again, in the order it came.
    void umrechnen() {
        if (g_ganzerSatz != &werte_) return;
        g_ganzerSatz = nullptr;
        for (const auto& w : werte_) wertSpeichern(w.parameter, w.instance, w.typ, w.wire, false);
    }

private:
    std::vector<GelesenerWert> werte_;
};

// Stores a received (or sent) value into the parameter storage; the result
// of the conversion (kFaktorNichtVerfuegbar: the value's factor is not known
// and nothing was stored).
signed char wertSpeichern(int parameter, int instance, int typ, const QvlV2Wert& wire, bool roh) {
    // A group's reply names the row by its first parameter's own type: the
    // row is read alike whichever way it came.
    if (typ == 14 || istByteBlock(parameter)) {
        // Byte i of the block belongs to the i-th parameter of the row; the
        // scaling spreads it there. A module moves as many output functions as
        // it has: the functions past them it lacks, so they have no output
        // (255, "not used"), never digital output 1; whether the block came
        // alone or within its group.
        std::string block = wire.text;
        if (istAusgangsFunktionsBlock(parameter) && block.size() < kAusgangsFunktionen)
            block.resize(kAusgangsFunktionen, static_cast<char>(kKeinAusgang));
        return cSetSkalParamValue(parameter, instance, sTextBlock(block).c_str(), 0, 0.0);
    }
    if (roh) {
        cSetParamValue(parameter, instance, wire.text.c_str(), wire.iWert, wire.dWert);
        return 0;
    }
    const int inst = istAufzeichnungsKanal(parameter) ? iGetIntParamValue(200102, 0, 0) : instance;
    const signed char r = cSetSkalParamValue(parameter, inst, sTextBlock(wire.text).c_str(), wire.iWert, wire.dWert);
    if (g_ganzerSatz != nullptr && istTypDouble(typ) && r != kFaktorNichtVerfuegbar)
        g_ganzerSatz->push_back({parameter, instance, typ, wire});
    return r;
}

// What became of a group reply.
enum : int {
    GRUPPE_GESPEICHERT = 0,
    GRUPPE_UNLESBAR = 1,     // the reply did not unpack: nothing stored
    GRUPPE_OHNE_FAKTOR = 2,  // a value's factor could not be read from the module: that value and the ones
                             // after it are not stored
};

// The result of a group transfer for what became of its reply.
int gruppenFehler(int gespeichert) {
    switch (gespeichert) {
        case GRUPPE_GESPEICHERT: return 0;
        case GRUPPE_OHNE_FAKTOR: return QVLV2_ERR_UMRECHNUNG;
        default: return QVLV2_ERR_PNU;
    }
}

void entpackFehler(int slot, int instance, int pnu) {
    char text[128];
    std::snprintf(text, sizeof text, "Gruppe: %d / Instanz: %d / Byte: %d", slot, instance, pnu);
    iShowMeldung(0, 5, 1, "", text, 0);
}

}  // namespace

// ---- one parameter ----------------------------------------------------------

int iQVLV2DirektKommunikation(int mode, int address, int parameter, int instance, int pnu, int ind,
                              QvlV2Wert* value, int& length) {
    length = 0;
    const bool detail = ucGetErrorDetailOffOn() != 0;
    int wiederholungen = 0;  // not reset by a repetition chosen in the error window
    for (;;) {
        // Off-line nothing is sent: a write goes on as if done, a read reports
        // that it did not read.
        if (cGetKomFlag() != 1) return mode == 1 ? 0 : QVLV2_NICHT_BEREIT;
        if (!value) return QVLV2_ERR_KEIN_WERT;
        QvlV2Telegram request;
        QvlV2Telegram reply;
        int fehler = 0;
        int typ = 0;
        unsigned char pke = 0;
        int textLen = 0;
        int inst = instance;
        if (mode != 3) {
            if (!ucGetPKEWert(parameter, mode == 1 ? 1 : 0, &inst, &pke, &typ, &textLen))
                fehler = QVLV2_ERR_PARAM_UNBEKANNT;
            if (istByteBlock(parameter)) typ = 14;
        } else {
            pke = static_cast<unsigned char>(kPkeGruppe + ((instance % 16 + 16) % 16));
        }
        if (fehler == 0 && (pnu < 0 || ind < 0 || pnu > 0xFF || ind > 0xFF)) fehler = QVLV2_ERR_PNU;
        if (fehler == 0 && mode == 0 && hatModulFaktor(parameter) && ucGetFaktorReady(parameter, inst)) {
            // The factor is already known: no telegram needed.
            std::string t;
            cGetParamValue(parameter, inst, &t, &value->iWert, &value->dWert);
            value->text = t;
            return QVLV2_FAKTOR_BEKANNT;
        }
        if (fehler == 0) {
            std::vector<std::uint8_t> daten;
            const bool vorzeichen = mode != 3 && cGetParamWireSigned(parameter) != 0;
            const int e = iEncodeWert(pke, typ, *value, textLen, daten, vorzeichen);
            // A value its field cannot hold is never sent, wrapped or cut.
            const int b = e == QVLV2_ERR_WERTEBEREICH
                              ? e
                              : iBuildRequest(request, address, static_cast<std::uint8_t>(pnu), pke,
                                              static_cast<std::uint8_t>(ind), daten);
            if (b != 0) fehler = b;
            else {
                int laenge = 0;
                int t = iTransmitTelegram(request, reply, laenge);
                if (t == 0) g_stilleWartezeitMs = 0;
                const int erlaubt = erlaubteWiederholungen();
                while (t != 0 && detail && wiederholungen < erlaubt && nochStillWiederholen()) {
                    ++wiederholungen;
                    t = iTransmitTelegram(request, reply, laenge);
                }
                if (t != 0) fehler = t;
                else {
                    QvlV2Antwort a;
                    fehler = iCheckAntwort(std::span<const std::uint8_t>(reply.aucByte.data(),
                                                                         static_cast<std::size_t>(reply.iLaenge)),
                                           std::span<const std::uint8_t>(request.aucByte.data(),
                                                                         static_cast<std::size_t>(request.iLaenge)),
                                           a);
                    if (fehler == 0 && e != 0) fehler = e;
                    if (fehler == 0 && mode != 1) {
                        // A factor the module keeps comes as an IEEE single; the
                        // recorder's sizes share the factors' number range but are
                        // whole numbers, which come as such.
                        const bool faktor = a.iArt() == kAntwort32 && mode != 3 && hatModulFaktor(parameter) &&
                                            istTypDouble(typ);
                        QvlV2Wert w;
                        int n = 0;
                        fehler = iDecodeWert(a.ucPke, leseTyp(parameter, typ), faktor, a.daten, w, n, vorzeichen);
                        if (fehler == 0) {
                            *value = w;
                            length = n;
                            if (faktor) ucSetFaktorReady(parameter, inst, 1);
                        }
                    }
                }
            }
        }
        if (fehler == 0) return 0;
        if (!detail) return fehler;
        if (iShowQVLV2Error(fehler, parameter, inst, pnu, ind, mode == 1 ? 1 : 0, request, reply) != 1)
            return fehler;
        g_stilleWartezeitMs = 0;  // the user chose to go on
    }
}

int iQVLV2Kommunikation(int mode, int address, int parameter, int instance, int pnu, int ind, QvlV2Wert* value,
                        int count) {
    // Off-line nothing is sent: a write goes on as if done, a read reports
    // that it did not read.
    const int nichtGelesen = mode == 1 ? 0 : QVLV2_NICHT_BEREIT;
    if (cGetDemoFlag() == 1) return 0;
    if (cGetKomFlag() != 1) return nichtGelesen;
    if (pnu < 0 || ind < 0) {
        int gruppe = 0;
        pnu = iGetParamGruppeMC(&gruppe, parameter);
        ind = gruppe;
        if (pnu < 0 || ind < 0) return QVLV2_ERR_PNU;
    }
    if (instance < 0) {
        switch (iGetParamArray(parameter)) {
            case kArrayChannel:
                instance = iGetKanalNr();
                if (instance >= cGetAnzAktKanaele()) return nichtGelesen;
                break;
            case kArraySolenoid:
                if (parameter == 10014 || parameter == 10015 || parameter == 10011 || parameter == 10012) {
                    instance = iGetMagnetNr(0);
                    if (instance == 255) instance = (parameter == 10014 || parameter == 10015) ? 1 : 0;
                    vSetMagnetIndex(instance);
                } else {
                    instance = iGetMagnetIndex();
                }
                if (instance >= cGetAnzahlMagnete()) return nichtGelesen;
                break;
            case kArrayController:
                instance = iGetReglerNr();
                if (instance >= cGetAnzAktRegler()) return nichtGelesen;
                break;
            case kArrayHart: instance = iGetHARTIndex(); break;
            case kArrayProfileStep: instance = iGetProfilNr(); break;
            default: instance = 0; break;
        }
    }
    int length = 0;
    if (mode == 3 || mode == 4) {
        QvlV2Wert text;
        const int r = iQVLV2DirektKommunikation(3, address, parameter, instance, pnu, ind, &text, length);
        if (r != 0) return r;
        const std::span<const std::uint8_t> items(reinterpret_cast<const std::uint8_t*>(text.text.data()),
                                                  text.text.size());
        const int u = mode == 4 ? iSetDataVonGruppenLesen(ind, instance, items, count)
                                : iSetParamVonGruppenLesen(ind, instance, items);
        return gruppenFehler(u);
    }
    int typ = wertTyp(parameter, instance);
    if (istByteBlock(parameter)) typ = 14;
    QvlV2Wert wire;
    const bool eigenerWert = value != nullptr && typ != 14;
    if (mode == 1) {
        for (;;) {
            const int v = wireWertVorbereiten(parameter, instance, typ, eigenerWert ? value : nullptr, wire);
            if (v == 0) break;
            // A value whose factor the module did not give is not sent: the
            // user learns which value it is (and may try its factor again).
            if (v != QVLV2_ERR_UMRECHNUNG || ucGetErrorDetailOffOn() == 0 ||
                iShowQVLV2Error(v, parameter, instance, pnu, ind, 1, QvlV2Telegram{}, QvlV2Telegram{}) != 1)
                return v;
        }
    }
    const int r = iQVLV2DirektKommunikation(mode, address, parameter, instance, pnu, ind, &wire, length);
    if (r != 0 && r != QVLV2_FAKTOR_BEKANNT) return r;
    if (eigenerWert) {
        wertZurueck(parameter, instance, typ, wire, *value);
    } else if (wertSpeichern(parameter, instance, typ, wire, r == QVLV2_FAKTOR_BEKANNT) == kFaktorNichtVerfuegbar) {
        // The module's value could not be taken (the failed read of its
        // factor has been reported): the set does not hold it.
        return QVLV2_ERR_UMRECHNUNG;
    }
    return r;
}

// ---- group replies -------------------------------------------------------------

namespace {

// Where an item of a group reply belongs: the parameter and its value type.
struct AntwortZiel {
    int parameter = 0;
    int typ = 0;
};

// What a group reply holds.
enum class Gruppenart {
    Parametersatz,  // values of the set: one the program cannot take fails the read
    Livewerte,      // live values: one whose factor is not known is left as it was
};

// Decodes every item of a group reply whose PNU `finde` knows and stores the
// values only when the whole reply unpacks; items of unknown PNU are passed
// over. A value of the set whose factor the module did not give (its read
// failed, and was reported) is not stored: the set does not hold it, and the
// store ends there, since every further value of that factor would ask the
// module again.
template <typename Finde>
int gruppenAntwortSpeichern(int slot, int instance, std::span<const std::uint8_t> items, Gruppenart art,
                            Finde finde) {
    struct Wert {
        AntwortZiel ziel;
        QvlV2Wert wert;
    };
    std::vector<Wert> werte;
    QvlV2GruppenItem bad;
    const int r = iWalkGruppenItems(
        items,
        [&](const QvlV2GruppenItem& item) {
            const std::optional<AntwortZiel> ziel = finde(item.ucPnu);
            if (!ziel) return 0;
            Wert w{*ziel, {}};
            if (iDecodeGruppenItem(item, leseTyp(ziel->parameter, ziel->typ), w.wert,
                                   cGetParamWireSigned(ziel->parameter) != 0) != 0)
                return 1;
            werte.push_back(std::move(w));
            return 0;
        },
        &bad);
    if (r != 0) {
        entpackFehler(slot, instance, bad.ucPnu);
        return GRUPPE_UNLESBAR;
    }
    for (const auto& w : werte)
        if (wertSpeichern(w.ziel.parameter, instance, w.ziel.typ, w.wert, false) == kFaktorNichtVerfuegbar &&
            art == Gruppenart::Parametersatz)
            return GRUPPE_OHNE_FAKTOR;
    return GRUPPE_GESPEICHERT;
}

}  // namespace

int iSetParamVonGruppenLesen(int group, int instance, std::span<const std::uint8_t> items) {
    const int slot = iGetGruppenIdx(group);
    const QvlV2Gruppe* g = psGetGruppe(slot);
    if (!g) return 1;
    const auto finde = [g](int pnu) -> std::optional<AntwortZiel> {
        for (int i = 0; i < g->ucAnzahl; ++i) {
            const auto& e = g->eintrag[static_cast<std::size_t>(i)];
            if (e.iPnu == pnu) return AntwortZiel{e.iParamNr, e.iTyp};
        }
        return std::nullopt;
    };
    return gruppenAntwortSpeichern(slot, instance, items, Gruppenart::Parametersatz, finde);
}

int iSetDataVonGruppenLesen(int group, int instance, std::span<const std::uint8_t> items, int count) {
    const int slot = iGetGruppenIdx(group);
    std::vector<LiveEintrag> liste;
    if (slot == 13) {
        for (const auto& e : psGetQRNMainDaten()) liste.push_back({e.nr, e.typ, e.gruppe, e.pos});
    } else {
        for (const auto& e : psGetOnLineDaten()) liste.push_back({e.param, e.type, e.group, e.position});
    }
    const std::size_t n = count < 0 ? liste.size() : std::min(liste.size(), static_cast<std::size_t>(count));
    const auto finde = [&](int pnu) -> std::optional<AntwortZiel> {
        for (std::size_t i = 0; i < n; ++i)
            if (liste[i].group == group && liste[i].position == pnu)
                return AntwortZiel{liste[i].param, wertTyp(liste[i].param, instance)};
        return std::nullopt;
    };
    return gruppenAntwortSpeichern(slot, instance, items, Gruppenart::Livewerte, finde);
}

int iQVLV2GruppenWerteLesen(int group, int instance, int from, std::span<const QvlV2GruppenZiel> ziele,
                            int* replyBytes) {
    if (cGetDemoFlag() == 1) return 0;
    if (cGetKomFlag() != 1) return QVLV2_NICHT_BEREIT;
    QvlV2Wert text;
    int length = 0;
    const int r = iQVLV2DirektKommunikation(3, kQvlV2Adresse, 0, instance, from, group, &text, length);
    if (r != 0) return r;
    const std::span<const std::uint8_t> items(reinterpret_cast<const std::uint8_t*>(text.text.data()),
                                              text.text.size());
    if (replyBytes) *replyBytes = static_cast<int>(items.size());
    const int u = gruppenAntwortSpeichern(iGetGruppenIdx(group), instance, items, Gruppenart::Livewerte,
                                          [&](int pnu) -> std::optional<AntwortZiel> {
                                              for (const auto& z : ziele)
                                                  if (z.position == pnu)
                                                      return AntwortZiel{z.parameter, wertTyp(z.parameter, instance)};
                                              return std::nullopt;
                                          });
    return gruppenFehler(u);
}

int cGetFaktReady(int parameter, int instance, int readIfMissing) {
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, parameter);
    if (iGetParamArray(parameter) == kArrayNone) instance = 0;
    const unsigned char bekannt = ucGetFaktorReady(parameter, instance);
    if (bekannt || !readIfMissing) return bekannt ? 1 : 0;
    const int kanal = iGetKanalNr();
    cSetKanalNr(instance);
    QvlV2Wert w;
    int length = 0;
    const int r = iQVLV2DirektKommunikation(0, kQvlV2Adresse, parameter, instance, pnu, gruppe, &w, length);
    cSetKanalNr(kanal);
    if (r > 0 && r != QVLV2_FAKTOR_BEKANNT) return 0;
    if (r < 0) return -1;
    cSetSkalParamValue(parameter, instance, sTextBlock(w.text).c_str(), w.iWert, w.dWert);
    ucSetFaktorReady(parameter, instance, 1);
    return 2;
}

// ---- live data -------------------------------------------------------------------

namespace {
int listeLesen(std::span<const LiveEintrag> liste, std::size_t ab) {
    for (std::size_t i = ab; i < liste.size(); ++i) {
        const auto& e = liste[i];
        const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, e.param, -1, e.position, e.group, nullptr);
        if (r != 0 && r != QVLV2_FAKTOR_BEKANNT) return r;
    }
    return 0;
}
}  // namespace

namespace {
enum class Instanz { Modul, Kanal, Regler };
struct OnLineGruppe {
    int code;
    Instanz instanz;
};
constexpr OnLineGruppe kOnLineGruppen[] = {{193, Instanz::Modul}, {196, Instanz::Kanal}, {198, Instanz::Regler}};
}  // namespace

int iQVLV2OnLineDatenSchritte() {
    if (cGetQVLv2GrpLesenFlag() == 1) return static_cast<int>(std::size(kOnLineGruppen));
    return static_cast<int>(psGetOnLineDaten().size());
}

int iQVLV2OnLineDatenSchritt(int schritt) {
    if (schritt < 0 || schritt >= iQVLV2OnLineDatenSchritte()) return 0;
    const auto i = static_cast<std::size_t>(schritt);
    if (cGetQVLv2GrpLesenFlag() == 1) {
        const OnLineGruppe& g = kOnLineGruppen[i];
        const int instanz = g.instanz == Instanz::Kanal    ? iGetKanalNr()
                            : g.instanz == Instanz::Regler ? iGetReglerNr()
                                                           : 0;
        return iQVLV2Kommunikation(4, kQvlV2Adresse, 0, instanz, 200, iGetGruppenNr(g.code), nullptr, -1);
    }
    const auto& e = psGetOnLineDaten()[i];
    const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, e.param, -1, e.position, e.group, nullptr);
    return r == QVLV2_FAKTOR_BEKANNT ? 0 : r;
}

int iQVLV2OnLineDatenTransmit() {
    const int n = iQVLV2OnLineDatenSchritte();
    for (int i = 0; i < n; ++i)
        if (const int r = iQVLV2OnLineDatenSchritt(i); r != 0) return r;
    return 0;
}

int iQVLV2AnalyseDatenTransmit() {
    std::vector<LiveEintrag> liste;
    for (const auto& e : psGetAnalyseDaten()) liste.push_back({e.nr, e.typ, e.gruppe, e.pos});
    return listeLesen(liste, 0);
}

int iQVLV2QRNMainDatenTransmit() {
    if (cGetQVLv2GrpLesenFlag() == 1)
        return iQVLV2Kommunikation(4, kQvlV2Adresse, 0, 0, 200, iGetGruppenNr(205), nullptr, -1);
    std::vector<LiveEintrag> liste;
    for (const auto& e : psGetQRNMainDaten()) liste.push_back({e.nr, e.typ, e.gruppe, e.pos});
    for (std::size_t i = 1; i < liste.size(); ++i) {
        const auto& e = liste[i];
        const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, e.param, 0, e.position, e.group, nullptr);
        if (r != 0 && r != QVLV2_FAKTOR_BEKANNT) return r;
    }
    return 0;
}

int iQVLV2DirektDatenTransmit(int kind, ValueSlots& slots) {
    static const struct {
        int parameter;
        int ind;
        int pnu;
    } kTabelle[] = {{200111, 100, 201}, {200110, 100, 200}, {20597, 102, 200}, {20598, 102, 201}};
    if (kind < 0 || kind > 3) kind = 0;
    const auto& e = kTabelle[kind];
    QvlV2Wert w;
    const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, e.parameter, -1, e.pnu, e.ind, &w);
    if (r != 0) return r;
    // Kinds 2 and 3 count the closing NUL as part of the answer.
    std::string text = w.text;
    if (kind >= 2) text.push_back('\0');
    int slot = kind <= 1 ? kind : 1;
    std::size_t pos = 0;
    while (pos < text.size() && slot < kWertSlotAnzahl) {
        const std::size_t nul = text.find('\0', pos);
        const std::size_t ende = nul == std::string::npos ? text.size() : nul;
        slots.setText(slot, std::string_view(text).substr(pos, ende - pos));
        ++slot;
        if (nul == std::string::npos) break;
        pos = nul + 1;
    }
    return 0;
}

// ---- all groups -------------------------------------------------------------------

int iQVLV2GruppenTransmit(int send, int group, int showProgress, int firstEntry, int entryCount) {
    int von = 0;
    int bis = kQvlV2GruppenSlots;
    if (group != -1) {
        von = iGetGruppenIdx(group);
        if (von < 0) return QVLV2_ERR_PNU;
        bis = von + 1;
    }
    const bool fortschritt = showProgress != 0;
    if (fortschritt) {
        const std::string sub = send ? sSprachText({"Senden Parameterwerte", "Transmitting parameters",
                                               "Transmettre valeurs de paramètres"})
                                     : sSprachText({"Lesen Parameterwerte", "Loading parameters",
                                               "Charger valeurs de paramètres"});
        iShowKanalTransmitStatus(1, "", sub.c_str(), 0, bis - von, 0);
    }
    // A read of the whole set converts its numbers by the whole set.
    GanzerSatzGelesen ganzerSatz(!send && group == -1);
    int ergebnis = 0;
    // The first value the program could not write (one its telegram cannot
    // hold, one whose factor is not known): reported as it came, the rest of
    // the set still goes, and the transfer ends as failed.
    int abgelehnt = 0;
    const auto abgebrochen = [&](int modus, int prozent) {
        return fortschritt && iShowKanalTransmitStatus(modus, nullptr, nullptr, prozent, 0, 0) != 0;
    };
    for (int slot = von; slot < bis && ergebnis == 0; ++slot) {
        const QvlV2Gruppe& g = *psGetGruppe(slot);
        if (fortschritt) {
            const std::string name = pcGetGruppenName(slot);
            iShowKanalTransmitStatus(6, name.c_str(), nullptr, 0, 0, 0);
            if (iShowKanalTransmitStatus(2, nullptr, nullptr, 0, slot + 1, 0) != 0) {
                iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, -1);
                return -1;
            }
        }
        if (g.iGruppe < 0 || !cGetParamGruppeOK(g.iGruppe)) continue;
        // The manual-operation groups travel only when asked for by number
        // (their owners know when the module has them), never with all groups.
        if (group == -1 && (g.iGruppe == 60 || g.iGruppe == 61)) continue;
        if (!send && cGetQVLv2GrpLesenFlag() == 1 && slot != 19) {
            int anzahl = 1;
            if (g.iGruppe == 6) anzahl = cGetAnzAktRegler();
            else if (g.iGruppe == 5) anzahl = cGetAnzahlMagnete();
            else if (g.iGruppe == 4) anzahl = cGetAnzParamKanaele();
            for (int i = 0; i < anzahl && ergebnis == 0; ++i) {
                if (fortschritt) iShowKanalTransmitStatus(3, nullptr, nullptr, 100 * (i + 1) / anzahl, 0, 0);
                ergebnis = iQVLV2Kommunikation(3, kQvlV2Adresse, 0, i, 0, g.iGruppe, nullptr);
            }
            continue;
        }
        const int erster = firstEntry < 0 ? 0 : firstEntry;
        const int ende = entryCount < 0 ? g.ucAnzahl : std::min<int>(g.ucAnzahl, erster + entryCount);
        for (int idx = erster; idx < ende && ergebnis == 0; ++idx) {
            const QvlV2GruppenEintrag& e = g.eintrag[static_cast<std::size_t>(idx)];
            if (fortschritt && abgebrochen(3, 100 * (idx + 1) / std::max(1, static_cast<int>(g.ucAnzahl)))) {
                iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, -1);
                return -1;
            }
            if (send && group == -1 && !cGetParamSendGrpOK(e.iParamNr)) continue;
            const char noetig = send ? 'w' : 'r';
            if (e.acZugriff.find(noetig) == std::string::npos) continue;
            int instanzen = 1;
            switch (iGetParamArray(e.iParamNr)) {
                case kArrayController: instanzen = cGetAnzAktRegler(); break;
                case kArraySolenoid: instanzen = cGetAnzahlMagnete(); break;
                case kArrayChannel: instanzen = cGetAnzParamKanaele(); break;
                default: break;
            }
            for (int i = 0; i < instanzen && ergebnis == 0; ++i) {
                const int r = iQVLV2Kommunikation(send ? 1 : 0, kQvlV2Adresse, e.iParamNr, i, e.iPnu, g.iGruppe, nullptr);
                // A value refused before sending has been reported; the rest
                // of the group still goes. A value read whose factor the module
                // did not give is not in the set: the read has failed (every
                // further value of that factor would ask the module again).
                if (!send && r == QVLV2_ERR_UMRECHNUNG) {
                    ergebnis = r;
                } else if (r == QVLV2_ERR_WERTEBEREICH || r == QVLV2_ERR_UMRECHNUNG) {
                    if (abgelehnt == 0) abgelehnt = r;
                } else if (r != 0 && r != QVLV2_FAKTOR_BEKANNT && r != QVLV2_NICHT_GESENDET) {
                    ergebnis = r;
                }
            }
        }
    }
    if (ergebnis == 0) ergebnis = abgelehnt;
    if (ergebnis == 0) ganzerSatz.umrechnen();
    if (fortschritt) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, ergebnis);
    return ergebnis;
}

int iQVLV2Pruefen() {
    if (cGetKomFlag() != 1 || qvlGetConnection() == 0) return QVLV2_NICHT_BEREIT;
    ErrorDetailScope aus(0);
    QvlV2Wert w;
    return iQVLV2Kommunikation(2, kQvlV2Adresse, 10542, 0, -1, -1, &w);
}
