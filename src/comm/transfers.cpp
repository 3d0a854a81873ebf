#include "comm/transfers.h"

#include "comm/bus_parameter_transfers.h"
#include "comm/fieldbus_transfers.h"
#include "comm/info_block.h"

#include <optional>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/limit_test.h"
#include "comm/command_guards.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/data_reads.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "comm/recording_transfers.h"
#include "comm/transfers_internal.h"
#include "comm/read_snapshot.h"
#include "core/format.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"
#include "comm/transfer_windows.h"
#include "ui/ui.h"

namespace {

constexpr int kAufzGruppeLesen = 129;
constexpr int kAufzGruppeSchreiben = 128;
constexpr int kErsteWertNr = 32;
constexpr int kBefehlGruppe = 52;  // the second generation's command parameters
constexpr int kAufzSignalParam = 200103;  // the signal of a recording channel
constexpr int kAufzOffsetParam = 200104;  // the time offset of a recording channel
constexpr int kInterneSignaleParam = 10110;  // stored with the internal signals after it

bool istDouble(int typ) { return typ == 3 || typ == 5 || typ == 12 || typ == 13; }
bool istInt(int typ) { return typ == 2 || typ == 4 || typ == 15 || typ == 16; }
bool istAuswahl(int param) { return param >= 101 && param <= 103; }

// Trailing zeros (and a dangling point) removed from a fixed-point text.
std::string ohneNullen(double wert) {
    std::string t;
    iDezRunden(t, wert, 4, kWertSlotMaxText);
    return t;
}

// Leading integer of a value text as the module sends it (blanks allowed).
int textZuInt(const std::string& t) { return static_cast<int>(std::strtol(t.c_str(), nullptr, 10)); }
double textZuDouble(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// A text from the module cut to what its storage holds. The text is all that
// stands before its end mark, blanks at its end too: a name " Lift 2 " comes
// back as it was sent.
std::string textKuerzen(int param, std::string text) {
    if (const auto etx = text.find('\x03'); etx != std::string::npos) text.resize(etx);
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    const int max = std::max(1, iGetCharTypeLen(param));
    if (static_cast<int>(text.size()) >= max) {
        text.resize(static_cast<std::size_t>(max - 1));
    } else if (param == 10544) {
        // A configuration string shorter than its storage is taken in the
        // length of the module generation that sent it.
        if (text.size() <= 38) text.resize(std::min<std::size_t>(text.size(), 30));
        else if (text.size() <= 64) text.resize(38);
    }
    return text;
}

// After a failed first-generation transfer: true to repeat it, false when the
// user gave up (the communication has then been aborted).
bool bNachFehlerWiederholen(int& versuch, int r) {
    ++versuch;
    if (versuch >= 2) vFehlertextNachCode(r);
    if (versuch < 2 && iFehlerRoutine(0, 1) == 0) return true;
    for (;;) {
        if (!bUebertragungWiederholen(2 | MELDUNG_FOCUS_1)) {
            vKomAbbruch();
            return false;
        }
        if (iFehlerRoutine(0, 1) == 0) {
            versuch = 0;
            return true;
        }
    }
}

// ---- first-generation value texts ----------------------------------------------

// The time offset of a recording channel as the first generation moves it:
// the module counts it in whole factor steps from the family's smallest
// number. The limits hold for the program's value, so it is kept inside them
// before the shift; a value on the factor grid must not lose a step to the
// binary error of the division.
std::string aufzOffsetText(double d, double faktor, int idx) {
    double lo = 0.0, hi = 0.0;
    if (cGetParamMinVal(&lo, kAufzOffsetParam, idx) == 1) d = std::max(d, lo);
    if (cGetParamMaxVal(&hi, kAufzOffsetParam, idx) == 1) d = std::min(d, hi);
    const double schritte = std::trunc(std::round(d / faktor * 1e6) / 1e6);
    return std::to_string(static_cast<long long>(schritte) + iGetZahlenLimiten(0));
}
double aufzOffsetWert(const std::string& text, double faktor) {
    return (textZuDouble(text) - iGetZahlenLimiten(0)) * faktor;
}

// The slot text of one stored value (element index idx) for sending.
std::string sendeText(int param, int typ, int idx) {
    if (typ == 0) {
        std::string t;
        cGetParamValue(param, idx, &t, nullptr, nullptr);
        return t;
    }
    if (typ == 1 || istInt(typ)) {
        if (param == 10110) {
            std::string t;
            cGetSkalParamValue(10110, 0, &t, nullptr, nullptr);
            return t;
        }
        int v = iGetIntParamValue(param, idx, 0);
        if (typ == 1) v = static_cast<signed char>(v & 0xFF);
        if (param == 200103) {
            const int row = v;
            v = iTransformAufzTyp(row, 1);
            // A signal without a module code must not reach the module as a
            // code: its slot keeps the not-to-be-sent mark.
            if (v == -2) {
                vAufzSignalOhneCodeMelden(row);
                return "BnS";
            }
        }
        return std::to_string(v);
    }
    double d = 0.0;
    cGetParamValue(param, idx, nullptr, nullptr, &d);
    double faktor = 1.0;
    const int code = cGetParamFaktor(&faktor, param);
    if (param == kAufzOffsetParam && code == 1 && faktor != 0.0) return aufzOffsetText(d, faktor, idx);
    if (param == 200104 && faktor != 0.0)
        d = (std::trunc(d / faktor) + iGetZahlenLimiten(0)) * faktor;
    if (code == 1 && faktor != 0.0) {
        double lo = 0.0, hi = 0.0;
        cGetParamMinVal(&lo, param, idx);
        cGetParamMaxVal(&hi, param, idx);
        d = dParamRunden(d, faktor, 1, lo, hi);
        return ohneNullen(d / faktor);
    }
    std::string t;
    vFaktorRechnen(t, &d, code, static_cast<int>(std::lround(faktor)), 0);
    return t;
}

// Stores one value text from the module (element index idx).
void speichereText(int param, int typ, int idx, const std::string& roh) {
    if (typ == 0) {
        cSetParamValue(param, idx, textKuerzen(param, roh).c_str(), 0, 0.0);
        return;
    }
    if (typ == 1) {
        cSetParamValue(param, idx, nullptr, textZuInt(roh) & 0xFF, 0.0);
        return;
    }
    if (istInt(typ)) {
        if (param == 10110) {
            cSetSkalParamValue(10110, 0, roh.c_str(), 0, 0.0);
            return;
        }
        int v = textZuInt(roh);
        if (param == 200103) v = iTransformAufzTyp(v, 0);
        cSetParamValue(param, idx, nullptr, v, 0.0);
        return;
    }
    if (!istDouble(typ)) return;
    double faktor = 1.0;
    int code = cGetParamFaktor(&faktor, param);
    if (param == 200108) {
        faktor = 1.0;
        code = 1;
    }
    if (code == 1) {
        double d = textZuDouble(roh);
        if (param == 200104) d -= iGetZahlenLimiten(0);
        cSetParamValue(param, idx, nullptr, 0, d * faktor);
        return;
    }
    double d = 0.0;
    std::string t = roh;
    vFaktorRechnen(t, &d, code, static_cast<int>(std::lround(faktor)), 1);
    cSetParamValue(param, idx, nullptr, 0, d);
}

// The index an element of a group value is stored at.
int elementIndex(int param, int typ, int e, bool aufzGruppe) {
    if (aufzGruppe) {
        const int k = iGetIntParamValue(200102, 0, 0);
        if (k >= 0 && k < 6) return k;
    }
    if (typ == 4 || typ == 16 || typ == 5 || typ == 13 || typ == 0 || typ == 1) {
        switch (iGetParamArray(param)) {
            case kArrayChannel: return iGetKanalNr();
            case kArraySolenoid: return iGetMagnetIndex();
            case kArrayPdo: return iGetPdoNr();
            case kArrayController: return iGetReglerNr();
            case kArrayTelegram: return iGetTgIndex();
            case kArrayJ1939: return iGetJ1939Index();
            case kArrayHart: return iGetHARTIndex();
            case kArrayProfileStep: return iGetProfilNr();
            default: return typ == 0 || typ == 1 ? 0 : e;
        }
    }
    return e;
}

int elementAnzahl(int param, int typ, bool aufzGruppe) {
    if (aufzGruppe || typ == 0 || typ == 1 || typ == 4 || typ == 16 || typ == 5 || typ == 13) return 1;
    const int groesse = iGetParamSize(typ, param);
    const int n = istDouble(typ) ? groesse / 8 : groesse / 4;
    return std::max(1, n);
}

// ---- first-generation group read and send ---------------------------------------

struct GruppenEintrag {
    int param;
    int typ;
    int wertNr;  // -1: not on this card type
};

std::vector<GruppenEintrag> gruppenEintraege(int code, int anzahl, bool lesen, std::span<const int> types,
                                             std::span<const int> params, int laenge, const std::string& ok) {
    std::vector<GruppenEintrag> liste;
    const int n = std::min<int>({static_cast<int>(params.size()), laenge, kMasterParamCount});
    for (int k = 0; k < n && static_cast<int>(liste.size()) < anzahl; ++k) {
        const int p = params[static_cast<std::size_t>(k)];
        int gruppe = 0;
        const int nr = lesen ? iGetParamGruppePC(&gruppe, p) : iGetParamGruppeMC(&gruppe, p);
        if (gruppe != code || nr < 0) continue;
        const int typ = k < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(k)] : 0;
        liste.push_back({p, typ, bParamAufKarte(p, ok) ? nr : -1});
    }
    return liste;
}

int gruppeLesenV1(int code, int count, int first, bool automatisch, std::span<const int> types,
                  std::span<const int> params, const std::string& ok, ValueSlots& slots) {
    vWertLoeschen(slots, 1);
    const bool aufz = code == kAufzGruppeLesen;
    std::vector<GruppenEintrag> liste;
    int r = 0;
    if (automatisch) {
        unsigned char groesse = 0;
        cGetParamGruppeSize(&groesse, code);
        if (groesse == 0) return 0;
        liste = gruppenEintraege(code, groesse, true, types, params, kMasterParamCount, ok);
        std::vector<int> nummern;
        for (const auto& e : liste) nummern.push_back(e.wertNr);
        r = iParaToPCBefehle(code, kErsteWertNr, static_cast<int>(nummern.size()), slots, nummern);
    } else {
        r = iParaToPCBefehle(code, first, count & 0xFF, slots);
        liste = gruppenEintraege(code, kMasterParamCount, true, types, params, kMasterParamCount, ok);
    }
    if (r != 0) return r == 0 ? 0 : (iGetRs232Err() != 0 ? iGetRs232Err() : r);
    for (const auto& e : liste) {
        if (e.wertNr < 0 || e.typ > 16) continue;
        const int elemente = elementAnzahl(e.param, e.typ, aufz);
        for (int el = 0; el < elemente; ++el) {
            const int slot = e.wertNr - 31 + el;
            const auto s = slots.slot(slot);
            if (s.empty() || s[0] == 1) continue;  // no answer in this slot
            if (istDouble(e.typ)) iActiveSigAufzKanalNr(0, iGetIntParamValue(200102, 0, 0));
            speichereText(e.param, e.typ, elementIndex(e.param, e.typ, el, aufz), slots.text(slot));
        }
    }
    return 0;
}

int gruppeSendenV1(int code, int count, int first, bool automatisch, std::span<const int> types,
                   std::span<const int> params, int laenge, const std::string& ok, ValueSlots& slots) {
    vWertLoeschen(slots, 2);
    const bool aufz = code == kAufzGruppeSchreiben;
    int erster = first;
    int anzahl = count & 0xFF;
    if (automatisch) {
        unsigned char groesse = 0;
        cGetParamGruppeSize(&groesse, code);
        erster = kErsteWertNr;
        anzahl = groesse;
    }
    if (anzahl == 0) return 0;
    // A job for part of a group writes only the values from its first value
    // number on: values before them get no slot, so they must not use up one
    // of the job's places (else the last values of the job stay unsent).
    std::vector<GruppenEintrag> liste;
    if (automatisch) {
        liste = gruppenEintraege(code, anzahl, false, types, params, laenge, ok);
    } else {
        for (const auto& e : gruppenEintraege(code, kMasterParamCount, false, types, params, laenge, ok)) {
            int gruppe = 0;
            const int nr = iGetParamGruppeMC(&gruppe, e.param);
            if (nr < erster || nr >= erster + anzahl) continue;
            liste.push_back(e);
            if (static_cast<int>(liste.size()) >= anzahl) break;
        }
    }
    // A list without a value of this group has nothing to write to it.
    if (liste.empty()) return 0;
    for (const auto& e : liste) {
        if (e.wertNr < 0 || !cGetParamSendGrpOK(e.param)) continue;
        const int elemente = elementAnzahl(e.param, e.typ, aufz);
        for (int el = 0; el < elemente; ++el) {
            if (istDouble(e.typ)) iActiveSigAufzKanalNr(0, iGetIntParamValue(200102, 0, 0));
            slots.setText(e.wertNr - 31 + el, sendeText(e.param, e.typ, elementIndex(e.param, e.typ, el, aufz)));
        }
    }
    const int r = iParaToMCBefehle(code, erster, anzahl, slots);
    if (r == 0 || r == 2) return r;
    return iGetRs232Err() != 0 ? iGetRs232Err() : r;
}

// The group codes of a first-generation job.
std::vector<int> gruppenCodes(int code, int count, int first, int basis) {
    std::vector<int> codes;
    if (first != 0) return {code};
    if (count < 0) {
        for (int i = 0; i < cGetParaGrpAnz(); ++i) codes.push_back(basis + i);
    } else {
        for (int i = 0; i < std::max(1, count); ++i) codes.push_back(code + i);
    }
    return codes;
}

// Walks the group codes of a first-generation job. `gruppe` transfers one
// group and gives 0 to go on, any other result ends the job with it; with all
// groups the channel progress bar follows and its Cancel ends the job with 2.
template <typename F>
signed char gruppenDurchlaufV1(const std::vector<int>& codes, bool alle, F gruppe) {
    const int n = static_cast<int>(codes.size());
    for (int g = 0; g < n; ++g) {
        const int c = codes[static_cast<std::size_t>(g)];
        if (cGetParamGruppeOK(c)) {
            const int r = gruppe(c);
            if (r != 0) return static_cast<signed char>(r);
        }
        if (alle && iShowKanalTransmitStatus(3, nullptr, nullptr, (g + 1) * 100 / std::max(1, n), 0, 0) != 0)
            return 2;
    }
    return 0;
}

// Reads one first-generation group with `lesen` (0 or the transfer's error):
// the first failure goes to the error routine, which may give up; a second
// failure is reported. Either way the communication is aborted and the
// result is 1.
template <typename F>
int gruppeLesenMitWiederholungV1(F lesen) {
    for (int versuch = 1;; ++versuch) {
        const int r = lesen();
        if (r == 0) return 0;
        if (versuch >= 2) {
            vFehlertextNachCode(r);
            vKomAbbruch();
            return 1;
        }
        if (iFehlerRoutine(0, 1) != 0) {
            vKomAbbruch();
            return 1;
        }
    }
}

signed char werteLesenV1(int code, int count, int first, std::span<const int> types, std::span<const int> params) {
    UiWaitCursorOn cursor;
    const std::string ok = vGetOKByte();
    SlotBlock block;
    const bool automatisch = first == 0;
    return gruppenDurchlaufV1(gruppenCodes(code, count, first, 208), automatisch && count < 0, [&](int c) {
        if (c >= kBusListePzd && c <= kBusListeTelegramm) return static_cast<int>(cLeseBusConfigToPc(c));
        return gruppeLesenMitWiederholungV1(
            [&] { return gruppeLesenV1(c, count, first, automatisch, types, params, ok, block.slots); });
    });
}

signed char werteSendenV1(int code, int count, int first, std::span<const int> types, std::span<const int> params,
                          int laenge) {
    UiWaitCursorOn cursor;
    const std::string ok = vGetOKByte();
    SlotBlock block;
    const bool automatisch = first == 0;
    return gruppenDurchlaufV1(gruppenCodes(code, count, first, 192), automatisch && count < 0, [&](int c) {
        int versuch = 0;
        for (;;) {
            const int r = gruppeSendenV1(c, count, first, automatisch, types, params, laenge, ok, block.slots);
            if (r == 0 || r == 2) return r;
            if (!bNachFehlerWiederholen(versuch, r)) return 1;
        }
    });
}

// ---- second generation ---------------------------------------------------------

// The caller's value as the telegram layer takes it.
QvlV2Wert zuWert(int typ, const void* value, int param) {
    QvlV2Wert w;
    switch (iGetParamTypeClass(typ)) {
        case 0: {
            const char* t = static_cast<const char*>(value);
            const std::size_t max = static_cast<std::size_t>(std::max(1, iGetCharTypeLen(param)));
            w.text.assign(t, strnlen(t, max));
            break;
        }
        case 2:
            w.dWert = *static_cast<const double*>(value);
            w.iWert = static_cast<int>(llTruncDouble(w.dWert));
            break;
        default:
            w.iWert = *static_cast<const int*>(value);
            w.dWert = w.iWert;
            break;
    }
    return w;
}

void vonWert(int typ, const QvlV2Wert& w, void* dest, int param) {
    switch (iGetParamTypeClass(typ)) {
        case 0: {
            const std::size_t max = static_cast<std::size_t>(std::max(1, iGetCharTypeLen(param)));
            const std::string t = textKuerzen(param, w.text);
            const std::size_t n = std::min(t.size(), max - 1);
            std::memcpy(dest, t.data(), n);
            static_cast<char*>(dest)[n] = '\0';
            break;
        }
        case 2: *static_cast<double*>(dest) = w.dWert; break;
        default: *static_cast<int*>(dest) = w.iWert; break;
    }
}

}  // namespace

// The error text for a failed transfer's code, as the transfers report it.
void vFehlertextNachCode(int r) { vKommunikationFehlermeldung(r); }

// ---- shared with the connection test and the status transfers ------------------

// ---- commands --------------------------------------------------------------------

// The time-outs of the second-generation link after a command (ms).
constexpr int kBefehlZeitErste = 500;
constexpr int kBefehlZeitZweite = 500;
// A module command may take 4 s per channel to answer, but no user waits
// longer than this for the question after a module that fell silent.
constexpr int kBefehlZeitHoechstens = 8000;

bool bGetBefehlParameter(int command, BefehlParameter& out) {
    switch (command) {
        case kBefehlSpeichern: out = {100004, 1, 0}; return true;
        case kBefehlVerwerfen: out = {100006, 0, 0}; return true;
        case kBefehlWerksLaden: out = {100007, 0, kGuardWordFactoryLoad}; return true;
        case kBefehlWerksSpeichern: out = {100005, 1, kGuardWordFactoryStore}; return true;
        default: return false;
    }
}

signed char cBefehlSenden(int command, char infoSent) {
    if (cGetDemoFlag() == 1) return 0;
    // The module learns from which file, on which date and at which time its
    // data set came before it stores it.
    const bool infoVorher = command == kBefehlSpeichern && infoSent == 0;
    if (cGetQVLV2Flag() == 1) {
        // The long time-outs hold for this command only: every way out, a
        // failure included, ends with the command time-outs of the link.
        if (qvlSetTimeout(std::min(kBefehlZeitHoechstens, 4000 * std::max(1, cGetAnzAktKanaele())), 1000) != 0) {
            qvlSetTimeout(kBefehlZeitErste, kBefehlZeitZweite);
            return 1;
        }
        bool fehler = infoVorher && cGetKomFlag() == 1 && cSendInfoToMCNeu(1) != 0;
        BefehlParameter b;
        if (!fehler && bGetBefehlParameter(command, b)) {
            QvlV2Wert w;
            w.iWert = static_cast<int>(b.uiWert);
            w.dWert = static_cast<double>(b.uiWert);
            fehler = iQVLV2Kommunikation(1, kQvlV2Adresse, b.iParamNr, 0, b.iWertNr, kBefehlGruppe, &w) != 0;
        }
        const bool zurueck = qvlSetTimeout(kBefehlZeitErste, kBefehlZeitZweite) == 0;
        return fehler || !zurueck ? 1 : 0;
    }
    if (cGetKomFlag() != 1) return -1;
    UiWaitCursorOn cursor;
    for (int versuch = 1; versuch <= 2; ++versuch) {
        if (infoVorher) cSendInfoToMC(0);
        const int r = iSteuerBefehle(command, 0);
        if (r == 0) return 0;
        for (int p : {10541, 10561, 10562, 10563}) cSetParamValue(p, 0, "", 0, 0.0);
        if (versuch == 2) vFehlertextNachCode(r);
        if (iFehlerRoutine(0, 1) != 0) break;
    }
    return 1;
}

namespace {
enum : int { kKanalWahl = 101, kMagnetWahl = 102, kReglerWahl = 103 };
}  // namespace

int iWaehleKanal(int kanal) {
    cSetKanalNr(kanal);
    int wahl = kanal;
    return cSendAutoSingleValue(kKanalWahl, 0, &wahl);
}

int iWaehleRegler() { return cSendAutoSingleValue(kReglerWahl, 0, nullptr); }

int iWaehleMagnet(int magnet) {
    vSetMagnetIndex(magnet);
    int wahl = magnet;
    return cSendAutoSingleValue(kMagnetWahl, 0, &wahl);
}

namespace {
struct PollRuhe {
    std::function<void(bool)> schalter;
    int tiefe = 0;
};
PollRuhe& pollRuhe() {
    static PollRuhe p;
    return p;
}
}  // namespace

void vSetStatusPollRuhe(std::function<void(bool ruhe)> schalter) { pollRuhe().schalter = std::move(schalter); }

TransferRuhe::TransferRuhe() {
    auto& p = pollRuhe();
    if (p.tiefe++ == 0 && p.schalter) p.schalter(true);
}
TransferRuhe::~TransferRuhe() {
    auto& p = pollRuhe();
    if (--p.tiefe == 0 && p.schalter) p.schalter(false);
}

// ---- single values ---------------------------------------------------------------

signed char cSendSingleValue(int param, int index, int type, void* value, int group, int valueNr, char code,
                             double factor) {
    if (cGetQVLV2Flag() == 1) {
        if (istAuswahl(param)) return 0;
        int t = 0;
        void* adr = pvGetParamInfo(&t, param, index);
        const int pnu = valueNr < 0 ? -1 : valueNr;
        const int ind = valueNr < 0 ? -1 : group;
        int r = 0;
        if (!value || value == adr) {
            r = iQVLV2Kommunikation(1, kQvlV2Adresse, param, index, pnu, ind, nullptr);
        } else {
            QvlV2Wert w = zuWert(type, value, param);
            r = iQVLV2Kommunikation(1, kQvlV2Adresse, param, index, pnu, ind, &w);
        }
        return r == 0 ? 0 : 1;
    }
    if (cGetKomFlag() != 1) return -1;
    UiWaitCursorOn cursor;
    const int slot = valueNr - 31;
    if (slot < 0) return 1;
    SlotBlock block;
    int versuch = 0;
    for (;;) {
        vWertLoeschen(block.slots, 2);
        std::string text;
        if (!value) {
            text = sendeText(param, type, index);
        } else if (type == 0) {
            text = static_cast<const char*>(value);
        } else if (type == 1 || istInt(type)) {
            const int v = *static_cast<const int*>(value);
            if (param == 10110) {
                cGetSkalParamValue(10110, 0, &text, nullptr, nullptr);
            } else if (param == kAufzSignalParam) {
                // The program holds a recorded signal as its row of the signal
                // table; the module knows it by its code.
                const int modulCode = iTransformAufzTyp(v, 1);
                if (modulCode == -2) {
                    vAufzSignalOhneCodeMelden(v);
                    return 1;
                }
                text = std::to_string(modulCode);
            } else {
                text = std::to_string(v);
            }
        } else {
            double d = *static_cast<const double*>(value);
            // Alone as with its group, the time offset goes in the module's form.
            if (param == kAufzOffsetParam && code == 1 && factor != 0.0) text = aufzOffsetText(d, factor, index);
            else if (code == 1 && factor != 0.0) text = ohneNullen(d / factor);
            else vFaktorRechnen(text, &d, code, static_cast<int>(std::lround(factor)), 0);
        }
        block.slots.setText(slot, text);
        int r = iParaToMCBefehle(group, valueNr, 1, block.slots);
        if (r == 0 || r == 2) return 0;
        if (iGetRs232Err() != 0) r = iGetRs232Err();
        if (!bNachFehlerWiederholen(versuch, r)) return 1;
    }
}

signed char cSendAutoSingleValue(int param, int index, void* value) {
    int typ = -1;
    void* adr = pvGetParamInfo(&typ, param, index);
    void* wert = value ? value : adr;
    if (param == kAufzSignalParam && wert && istInt(typ)) {
        // A recorded signal the module has no code for is refused, not sent.
        const int row = *static_cast<const int*>(wert);
        if (iTransformAufzTyp(row, 1) == -2) {
            vAufzSignalOhneCodeMelden(row);
            return 1;
        }
    }
    double faktor = 1.0;
    char code = 0;
    if (istDouble(typ) && wert) {
        code = static_cast<char>(cGetParamFaktor(&faktor, param));
        double lo = 0.0, hi = 0.0;
        cGetParamMinVal(&lo, param, index);
        cGetParamMaxVal(&hi, param, index);
        double& d = *static_cast<double*>(wert);
        if (faktor > 0.0) d = dParamRunden(d, faktor, 1, lo, hi);
    } else {
        faktor = 1.0;
        code = 0;
    }
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, param);
    if (!wert && !istAuswahl(param)) return 1;
    return cSendSingleValue(param, index, typ, wert, gruppe, nr, code, faktor);
}

namespace {

// A first-generation live value has no parameter read: it is asked for in the
// data mode, which is then closed again. 0 or 1, as a parameter read.
int iLeseDatenWert(int valueNr, ValueSlots& slots) {
    if (valueNr <= kV1ItemOffset) return 1;
    if (iDatenBefehle(kDatenBefehl) != 0) return 1;
    std::vector<int> codes(static_cast<std::size_t>(valueNr - kV1ItemOffset), 0);
    codes.back() = valueNr;
    const int r = iLeseMesswerte(valueNr, 1, slots, codes);
    if (r != 0) return 1;
    return iSteuerBefehle(kDatenEnde) == 0 ? 0 : 1;
}

}  // namespace

signed char cReadSingleValue(int param, int index, int type, void* dest, int group, int valueNr, char code,
                             double factor) {
    if (cGetQVLV2Flag() == 1) {
        if (istAuswahl(param)) return 0;
        int t = 0;
        void* adr = pvGetParamInfo(&t, param, index);
        const int pnu = valueNr < 0 ? -1 : valueNr;
        const int ind = valueNr < 0 ? -1 : group;
        if (!dest || dest == adr) return iQVLV2Kommunikation(0, kQvlV2Adresse, param, index, pnu, ind, nullptr) == 0 ? 0 : 1;
        QvlV2Wert w;
        const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, param, index, pnu, ind, &w);
        if (r != 0 && r != QVLV2_FAKTOR_BEKANNT) return 1;
        vonWert(type, w, dest, param);
        return 0;
    }
    if (cGetKomFlag() != 1) return -1;
    UiWaitCursorOn cursor;
    const int slot = valueNr - 31;
    if (slot < 0) return 1;
    SlotBlock block;
    int versuch = 0;
    for (;;) {
        vWertLoeschen(block.slots, 1);
        int r = group == kDatenBefehl ? iLeseDatenWert(valueNr, block.slots)
                                      : iParaToPCBefehle(group, valueNr, 1, block.slots);
        if (r == 2) return 0;
        if (r == 0) {
            const std::string roh = block.slots.text(slot);
            if (type == 0) {
                if (!dest) return 0;
                const std::string t = textKuerzen(param, roh);
                std::memcpy(dest, t.c_str(), t.size() + 1);
            } else if (type == 1 || istInt(type)) {
                int t = 0;
                void* adr = pvGetParamInfo(&t, param, index);
                if (!dest || (dest == adr && (param == 10110 || param == kAufzSignalParam))) {
                    // Stored the way the set read stores them: the internal
                    // signals spread over 10110 to 10117, a recorded signal as
                    // its row of the signal table.
                    speichereText(param, type, index, roh);
                } else {
                    int v = textZuInt(roh);
                    if (param == kAufzSignalParam) v = iTransformAufzTyp(v, 0);
                    *static_cast<int*>(dest) = v;
                }
            } else if (istDouble(type)) {
                double d = 0.0;
                if (code == 1 && param == kAufzOffsetParam) d = aufzOffsetWert(roh, factor);
                else if (code == 1) d = textZuDouble(roh) * factor;
                else {
                    std::string t = roh;
                    vFaktorRechnen(t, &d, code, static_cast<int>(std::lround(factor)), 1);
                }
                if (dest) *static_cast<double*>(dest) = d;
                else cSetParamValue(param, index, nullptr, 0, d);
            }
            return 0;
        }
        if (ucGetFehlerHandling() == 0) return 1;
        if (iGetRs232Err() != 0) r = iGetRs232Err();
        if (!bNachFehlerWiederholen(versuch, r)) return 1;
    }
}

signed char cReadAutoSingleValue(int param, int index, void* dest) {
    int typ = -1;
    void* adr = pvGetParamInfo(&typ, param, index);
    int gruppe = 0;
    const int nr = iGetParamGruppePC(&gruppe, param);
    double faktor = 1.0;
    const char code = istDouble(typ) ? static_cast<char>(cGetParamFaktor(&faktor, param)) : 0;
    if (!dest && !adr && !istAuswahl(param)) return 1;
    return cReadSingleValue(param, index, typ, dest ? dest : adr, gruppe, nr, code, faktor);
}

// ---- groups ----------------------------------------------------------------------

namespace {
// The reading in progress, with what it remembered at its first group.
struct Lesung {
    bool offen = false;
    bool gemerkt = false;
    WerteSchnappschuss vorher;
};
Lesung& lesung() {
    static Lesung l;
    return l;
}

// What a first-generation read of the named groups can store: the entries of
// the caller's list in those groups, and the values stored beside them. False
// (nothing remembered) for a read of every group, of a fieldbus list, or of
// the internal signals, whose storing changes the values after them too.
bool v1GruppenMerken(WerteSchnappschuss& s, int code, int count, int first, std::span<const int> params) {
    if (first == 0 && count < 0) return false;
    const std::vector<int> codes = gruppenCodes(code, count, first, 208);
    if (std::any_of(codes.begin(), codes.end(), [](int c) { return c >= kBusListePzd && c <= kBusListeTelegramm; }))
        return false;
    std::vector<int> reichweite;
    const std::size_t n = std::min<std::size_t>(params.size(), kMasterParamCount);
    for (std::size_t k = 0; k < n; ++k) {
        int gruppe = 0;
        if (iGetParamGruppePC(&gruppe, params[k]) < 0) continue;
        if (std::find(codes.begin(), codes.end(), gruppe) == codes.end()) continue;
        if (params[k] == kInterneSignaleParam) return false;
        reichweite.push_back(params[k]);
    }
    s.merke(reichweite);
    s.merkeBeiwerte();
    return true;
}

// Ends the reading; what it remembered is forgotten, its room kept for the next.
void lesungBeenden() {
    Lesung& l = lesung();
    l.offen = false;
    l.gemerkt = false;
    l.vorher.leeren();
}
}  // namespace

WerteLesung::WerteLesung() : aussen_(!lesung().offen) {
    if (!aussen_) return;
    lesungBeenden();
    lesung().offen = true;
}

WerteLesung::~WerteLesung() {
    if (aussen_) lesungBeenden();
}

signed char cWerteLesen(int code, int count, int first, std::span<const int> types, std::span<const int> params,
                        int /*reserved*/) {
    if (cGetKomFlag() != 1) return -1;
    TransferRuhe ruhe;
    // Without a reading around it, this read is one of its own.
    std::optional<WerteLesung> eigene;
    if (!lesung().offen) eigene.emplace();
    WerteSchnappschuss& vorher = lesung().vorher;
    if (!lesung().gemerkt) {
        // A first-generation read of some groups remembers only what it can
        // store; the next read of the same reading remembers what it adds.
        if (cGetQVLV2Flag() == 1 || !v1GruppenMerken(vorher, code, count, first, params)) {
            vorher.merkeLeseumfang(params);
            lesung().gemerkt = true;
        }
    } else if (params.data() != MasterParamList().data() || params.size() != MasterParamList().size()) {
        // The master list is remembered from the start; another list may hold more.
        vorher.merkeNeue(params);
    }
    signed char ergebnis = 0;
    if (cGetQVLV2Flag() == 1) {
        // The fieldbus configuration lists have a reader of their own.
        if (code >= kBusListePzd && code <= kBusListeTelegramm) return cLeseBusConfigToPc(code);
        int r = 0;
        if (code < 0) r = iQVLV2GruppenTransmit(0, -1, 1, -1, -1);
        else if (first != 0 && count != 0) r = iQVLV2GruppenTransmit(0, code, 0, first - 1, count);
        else r = iQVLV2GruppenTransmit(0, code, 0, -1, -1);
        ergebnis = r == 0 ? 0 : (r == -1 || r == 2) ? 2 : 1;
        if (ergebnis == 1 && cGetKomFlag() == 1) {
            // The module stopped answering: nothing of this read is kept and
            // the program carries on off-line.
            vKomAbbruch();
            std::string text;
            if (iSelectErrorText(text, 1, 0) > 0 || !text.empty()) iShowMeldung(0, 4, 0, "", text, -1);
        }
    } else {
        ergebnis = werteLesenV1(code, count, first, types, params);
    }
    if (ergebnis != 0) vorher.zurueck();
    return ergebnis;
}

signed char cV1GruppenWerteLesen(int code, int count, int first, int index, std::span<const V1WertZiel> ziele) {
    if (cGetKomFlag() != 1) return -1;
    if (cGetQVLV2Flag() == 1) return 1;
    if (!cGetParamGruppeOK(code)) return 0;
    TransferRuhe ruhe;
    UiWaitCursorOn cursor;
    SlotBlock block;
    const int anzahl = count & 0xFF;
    return static_cast<signed char>(gruppeLesenMitWiederholungV1([&] {
        vWertLoeschen(block.slots, 1);
        const int r = iParaToPCBefehle(code, first, anzahl, block.slots);
        if (r != 0) return iGetRs232Err() != 0 ? iGetRs232Err() : r;
        for (const V1WertZiel& z : ziele) {
            if (z.wertNr < first || z.wertNr >= first + anzahl) continue;
            const int slot = z.wertNr - kV1ItemOffset;
            const auto s = block.slots.slot(slot);
            if (s.empty() || s[0] == 1) continue;  // no answer in this slot
            int typ = -1;
            if (!pvGetParamInfo(&typ, z.parameter, index)) continue;
            speichereText(z.parameter, typ, index, block.slots.text(slot));
        }
        return 0;
    }));
}

signed char cWerteSenden(int code, int count, int first, std::span<const int> types, std::span<const int> params,
                         int listLength) {
    if (cGetKomFlag() != 1) return -1;
    TransferRuhe ruhe;
    if (cGetQVLV2Flag() == 1) {
        int r = 0;
        if (code < 0) r = iQVLV2GruppenTransmit(1, -1, 1, -1, -1);
        else if (first != 0 && count != 0) r = iQVLV2GruppenTransmit(1, code, 0, first - 1, count);
        else r = iQVLV2GruppenTransmit(1, code, 0, -1, -1);
        return r == 0 ? 0 : (r == -1 || r == 2) ? 2 : 1;
    }
    const int laenge = listLength < 0 ? kMasterParamCount : listLength;
    return werteSendenV1(code, count, first, types, params, laenge);
}

// ---- factors, scaling, direct outputs -------------------------------------------

signed char cReadVariableFaktor(char mode, int channel) {
    const int gemerkt = iGetKanalNr();
    const int von = channel < 0 ? 0 : channel;
    const int bis = channel < 0 ? cGetAnzAktKanaele() : channel + 1;
    auto faktoren = [] {
        std::vector<int> f{11528, 11535};
        if (cGetSollwertNeuFlag() == 1) f.push_back(11551);
        if (cGetLPHFlag() == 1) {
            f.push_back(11552);
            f.push_back(11547);
        }
        return f;
    };
    if (cGetKomFlag() == 1 && cGetQVLV2Flag() == 1) {
        for (int k = von; k < bis; ++k) {
            cSetKanalNr(k);
            for (int p : faktoren()) ucSetFaktorReady(p, k, 0);
        }
        cSetKanalNr(gemerkt);
        // The factors are read when next used; the job itself is done.
        return 0;
    }
    if (cGetKomFlag() == 1) {
        if (von >= bis) return 1;
        int r = 0;
        for (int k = von; k < bis && r == 0; ++k) {
            cSetKanalNr(k);
            int kanal = k;
            r = cSendAutoSingleValue(101, 0, &kanal);
            if (r == 0) r = cReadAutoSingleValue(11528, k, nullptr);
            if (r == 0 && cGetReglerfunktFlag() != 0 && k < cGetAnzAktRegler()) {
                r = cSendAutoSingleValue(103, 0, &kanal);
                if (r == 0) r = cReadAutoSingleValue(11535, k, nullptr);
            }
            if (r == 0 && cGetSollwertNeuFlag() == 1) r = cReadAutoSingleValue(11551, k, nullptr);
            if (r == 0 && cGetLPHFlag() == 1) {
                r = cReadAutoSingleValue(11552, k, nullptr);
                if (r == 0) r = cReadAutoSingleValue(11547, k, nullptr);
            }
        }
        cSetKanalNr(gemerkt);
        if (r != 0) return static_cast<signed char>(r);
        int g = gemerkt;
        r = cSendAutoSingleValue(101, 0, &g);
        if (cGetReglerfunktFlag() != 0 && bis - 1 < cGetAnzAktRegler()) r = cSendAutoSingleValue(103, 0, &g);
        return static_cast<signed char>(r);
    }
    for (int p : {11522, 11523}) {
        double d = 0.0;
        cGetParamDefVal(&d, p, iGetKanalNr());
        cSetParamValue(p, iGetKanalNr(), nullptr, 0, d);
    }
    for (int k = von; k < bis; ++k) {
        cSetKanalNr(k);
        for (int p : faktoren()) dFaktorRechnen(p, 1);
    }
    cSetKanalNr(gemerkt);
    if (mode != 0 && cTestPar(0, "p", 0, 0) != 0 && mode != 2) cZeigeGrenzwertBericht(0);
    return 0;
}

signed char cWriteSkalParameter(int kind, int progress, int test) {
    if (cGetKomFlag() != 1) return -1;
    if (test != 0 && cTestPar(0, "p", 0, 0) != 0 && test != 2) cZeigeGrenzwertBericht(2);
    if (progress)
        iShowTransmitStatus(1, sSprachText({"Aktualisieren Parameterwerte", "Adapting parameters",
                                           "Adapter valeurs de paramètres"})
                                   .c_str(),
                            0, 0);
    const std::string ok = vGetOKByte();
    const auto liste = MasterParamList();
    const int kanal = iGetKanalNr();
    // A value the module did not take leaves its scaling half rewritten: the
    // others still go out, but the whole counts as failed.
    bool fehlgeschlagen = false;
    for (int k = 0; k < kMasterParamCount; ++k) {
        const int p = liste[static_cast<std::size_t>(k)];
        if (cGetSkalierteParam(p, kind) == 1 && bParamAufKarte(p, ok) &&
            !(iGetParamArray(p) == kArrayController && kanal >= cGetAnzAktRegler())) {
            double schritt = 0.0;
            int typ = -1;
            void* adr = pvGetParamInfo(&typ, p, kanal);
            // A result of 0 means the parameter has no rounding increment of its own.
            if (adr && istDouble(typ) && cGetParamRunden(&schritt, p) != 0 && schritt != 0.0) {
                double& d = *static_cast<double*>(adr);
                d = dParamRunden(d, schritt, 0, 0.0, 0.0);
            }
            if (cSendAutoSingleValue(p, kanal, nullptr) > 0) fehlgeschlagen = true;
        }
        if (progress && iShowTransmitStatus(2, nullptr, (k + 1) * 100 / kMasterParamCount, 0) != 0) {
            if (iShowMeldung(2, 1, 0, "",
                             sSprachText({"Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
                                         "Would you interrupt the communication to the connected Kelvarin-Electronic?",
                                         "Voulez-vous interrompre la communication avec l'appareil connectée?"}),
                             -1) == 2) {
                iShowMeldung(0, 4, 0, "",
                             sSprachText({"Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist möglicherweise\nunvollständig programmiert!",
                                         "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!",
                                         "La communication est annulée!\nLa Kelvarin-Éléctronique est probablement mal programmé!"}),
                             -1);
                iShowTransmitStatus(3, nullptr, 0, 1);
                vKomAbbruch();
                return 2;
            }
        }
    }
    if (progress) iShowTransmitStatus(3, nullptr, 0, 1);
    return fehlgeschlagen ? 1 : 0;
}

void vWriteDirectCurrent(int param, int value) {
    int v = value;
    if (cGetQVLV2Flag() == 1) {
        cSetParamValue(param, param - 20001, nullptr, v, v);
        cSendAutoSingleValue(param, param - 20001, &v);
    } else {
        cSendAutoSingleValue(param, 0, &v);
    }
}

void vWriteDirectAnaAus(int param, int value) {
    int v = value;
    if (cGetQVLV2Flag() == 1) {
        cSetParamValue(param, param - 20101, nullptr, v, v);
        cSendAutoSingleValue(param, param - 20101, &v);
    } else {
        cSendAutoSingleValue(param, 0, &v);
    }
}

void vWerteKommVerbinden() {
    ParKomm k;
    k.sendAutoSingleValue = [](int nr, int index, const void* wert) -> int {
        if (!wert) return cSendAutoSingleValue(nr, index, nullptr);
        int typ = -1;
        pvGetParamInfo(&typ, nr, index);
        switch (iGetParamTypeClass(typ)) {
            case 2: {
                double d = *static_cast<const double*>(wert);
                return cSendAutoSingleValue(nr, index, &d);
            }
            case 0: {
                std::vector<char> t(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(nr))) + 1, '\0');
                std::strncpy(t.data(), static_cast<const char*>(wert), t.size() - 1);
                return cSendAutoSingleValue(nr, index, t.data());
            }
            default: {
                int i = *static_cast<const int*>(wert);
                return cSendAutoSingleValue(nr, index, &i);
            }
        }
    };
    k.befehlSenden = [](int befehl) -> int { return cBefehlSenden(befehl, 0); };
    k.readVariableFaktor = [](int flag, int kanal) -> int { return cReadVariableFaktor(static_cast<char>(flag), kanal); };
    k.komAbbruch = [] { vKomAbbruch(); };
    k.canBusParameterUebertragen = [](int richtung) -> int { return cCanBusParameterUebertragen(richtung); };
    vSetParKomm(std::move(k));
    // Scaled values whose module-side factor is not known yet read it on first use.
    vSetFaktReadyHandler(&cGetFaktReady);
}
