// The parts of the device state that are values of the parameter store: the
// language index (100003), the number of recording channels (11545), the
// signal types, controller mode and mode of operation of a channel.
#include <array>
#include <string>

#include "catalogue/state_params.h"

#include "catalogue/catalogue.h"
#include "core/device_state.h"
#include "ui/language.h"

namespace {

constexpr int PARAM_SPRACHE = 100003;
constexpr int PARAM_AUFZ_KANAELE = 11545;
constexpr int PARAM_ANAAUS_SIGTYP = 2007;
constexpr int PARAM_REGLERMODUS = 201;
constexpr int PARAM_BETRIEBSART = 801;
constexpr int PARAM_INFO_MELDUNGEN = 100105;
constexpr int PARAM_WARNUNGEN = 100106;
constexpr int PARAM_MODUL_NAME = 10087;
// The largest language index (German, English, French).
constexpr int MAX_SPRACHE = 2;

// Closed-loop controller modes: -8..-3, and 4, 7 and 9 among 0..9.
int iRegFunktVonMode(int mode) {
    // Negative modes are settled before the table, since the cast to an unsigned index would turn
    // them into huge positions. For example -3 gives 1, while -9 gives 0.
    if (mode < 0) return (mode >= -8 && mode <= -3) ? 1 : 0;
    static constexpr std::array<int, 10> REGELUNG = {0, 0, 0, 0, 1, 0, 0, 1, 0, 1};
    if (mode <= 9) return REGELUNG[static_cast<std::size_t>(mode)];
    return 0;
}

}  // namespace

int iSetSprache(int n) {
    // A negative index is refused too: every three-language lookup needs 0..2.
    if (n < 0 || n > MAX_SPRACHE) return 1;
    cSetParamValue(PARAM_SPRACHE, 0, nullptr, n, 0.0);
    return 0;
}

int iSpracheImSpeicher() { return iGetIntParamValue(PARAM_SPRACHE, 0, 0); }

void vSetAnzAufzKanaele(int n) { cSetParamValue(PARAM_AUFZ_KANAELE, 0, nullptr, n, 0.0); }
int iGetAnzSigAufzKanaele() { return iGetIntParamValue(PARAM_AUFZ_KANAELE, 0, 0); }

int cGetMaxAnzAnzeigedaten() {
    int n = cGetAnzahlOnLineDaten();
    int kt = iGetKartentyp();
    // Channels are numbered from 0, so with 4 controllers channel 3 keeps the full count and
    // channel 4 gets three entries fewer.
    if ((kt == 2 || kt == 3) && iGetKanalNr() >= cGetAnzahlRegler()) n -= 3;
    return n;
}

int cGetAnzahlEingSignale(int sel) {
    int param = iGetSignalTypParam(sel);
    // Counts by the type stored for the current channel, in the same groups as signalsOfType; 0, 1
    // and unlisted types give 4.
    switch (iGetIntParamValue(param, iGetKanalNr(), 0)) {
    case 2:
    case 3:
    case 4: return 8;
    case 5:
    case 6:
    case 7: return 2;
    default: return 4;
    }
}

// The parameter number decides first and sel counts only for a number outside the listed ranges:
// 1207 with sel 4 still uses signal 1. A sel outside 0..4 falls back to signal 0.
int iGetEingangsBereich(int param, int sel, int ch) {
    int index;
    if ((param >= 506 && param <= 509) || param == 10006)
        index = 0;
    else if ((param >= 1206 && param <= 1209) || param == 10021)
        index = 1;
    else if (param == 10034 || (param >= 10505 && param <= 10508))
        index = 2;
    else if (param == 10104 || (param >= 101205 && param <= 101208))
        index = 3;
    else if (param == 10028 || (param >= 111205 && param <= 111208))
        index = 4;
    else
        index = (sel >= 0 && sel <= 4) ? sel : 0;
    int v = iGetIntParamValue(iGetSignalTypParam(index), ch, 0);
    return v < 0 ? 0 : v;
}

int cGetRegFunktVonRegMode() {
    if (!cGetReglerfunktFlag()) return 0;
    return iRegFunktVonMode(iGetIntParamValue(PARAM_REGLERMODUS, iGetKanalNr(), 0));
}

int cGetEinheitVonRegMode() {
    int mode = iGetIntParamValue(PARAM_REGLERMODUS, iGetKanalNr(), 0);
    // The ranges cover -10 to -3 without a gap; from 0 to 9 the table gives 1 for modes 3 and 4, 2
    // for mode 7 and 0 for the rest.
    if (mode >= -5 && mode <= -3) return 1;
    if (mode >= -10 && mode <= -6) return 0;
    static constexpr std::array<int, 10> EINHEIT = {0, 0, 0, 1, 1, 0, 0, 2, 0, 0};
    if (mode >= 0 && mode <= 9) return EINHEIT[static_cast<std::size_t>(mode)];
    return 0;
}

int cGetAnzMagnetTreiber(int ch) {
    // A channel the tables do not hold is never selected.
    if (ch < 0 || ch >= MAX_KANAELE) return 1;
    // The channel is selected for the time of the queries, and the former one must be restored on
    // every way out, so no return may be added before the restoring call.
    const int merk = iGetKanalNr();
    cSetKanalNr(ch);
    int result;
    if (cGetAlleKanaeleFreiFlag()) {
        result = 2;
    } else {
        int mode = iGetIntParamValue(PARAM_REGLERMODUS, ch, 0);
        // In closed loop only modes 4 and -6 use one driver; otherwise parameter 801 decides, with
        // 0 meaning one.
        if (cGetReglerfunktFlag() && iRegFunktVonMode(mode))
            result = (mode == 4 || mode == -6) ? 1 : 2;
        else
            result = iGetIntParamValue(PARAM_BETRIEBSART, ch, 0) == 0 ? 1 : 2;
    }
    cSetKanalNr(merk);
    return result;
}

bool bKanalNimmtZweitenTreiber(int ch) {
    if (cGetAlleKanaeleFreiFlag()) return false;
    return !(cGetAnzMagnetTreiber(ch) != 2 && cGetMagEinzelFreigabeFlag());
}

int iLetzterFreierKanal() {
    int last = static_cast<signed char>(cGetAnzAktKanaele()) - 1;
    if (cGetOpenCloseFlag()) return last;
    // The bound shrinks inside the loop, so channels already given up are not asked. With 8 active
    // channels last starts at 7; if channels 0 and 1 each take a second driver it drops to 5, and
    // only 2 to 4 are still asked.
    for (int i = 0; i < last; ++i)
        if (bKanalNimmtZweitenTreiber(i)) --last;
    return last;
}

void vFreieKanaeleVomSatz() { vSetAnzFreiKanaele(iLetzterFreierKanal()); }

void vAlleKanaeleFrei() { vSetAnzFreiKanaele(static_cast<signed char>(cGetAnzAktKanaele()) - 1); }

int cGetSigBereichVonAusgang(int n) {
    // The offset is checked against the fixed layout first and then against the text actually
    // held, which may be shorter.
    if (n < 0 || KONFIG_POS_ANAAUS + n >= KONFIG_LAENGE) return 0;
    const std::string konfig = pucGetKonfigByte();
    const std::size_t pos = static_cast<std::size_t>(KONFIG_POS_ANAAUS + n);
    if (pos >= konfig.size()) return 0;
    char c = konfig[pos];
    if (c == 'I') return 1;
    if (c == 'B') return 2;
    return 0;
}

int cGetAnaAusBereich(int) {
    // This device family takes the range from parameter 2007 of the current channel, so the answer
    // can change with the selection; the argument is ignored.
    if (iGetDevice() == DEVICE_RLQ)
        return iGetIntParamValue(PARAM_ANAAUS_SIGTYP, iGetKanalNr(), 0) == 1 ? 1 : 0;
    // Only the pure current output 'I' counts; 'B' offers both.
    return (cGetAnaAusIAktiv(0) && !cGetAnaAusUAktiv(0)) ? 1 : 0;
}

bool bMeldungsArtStumm(int kind) {
    if (kind == 3) return iGetIntParamValue(PARAM_INFO_MELDUNGEN, 0, 0) == 0;
    if (kind == 4) return iGetIntParamValue(PARAM_WARNUNGEN, 0, 0) == 0;
    return false;
}

std::string sModulNameImSpeicher() {
    std::string raw;
    cGetParamValue(PARAM_MODUL_NAME, 0, &raw, nullptr, nullptr);
    // Without a terminator find gives npos, and substr then keeps the whole text.
    return raw.substr(0, raw.find('\0'));
}

int iHilfeKontextKanalFunktion() {
    const int ch = iGetKanalNr();
    switch (iGetIntParamValue(PARAM_REGLERMODUS, ch, 0)) {
    // Modes 1, 3 and 6 share a function and are told apart by the driver count: 6000 for two, 3000
    // for one.
    case 1:
    case 3:
    case 6: return cGetAnzMagnetTreiber(ch) == 2 ? 6000 : 3000;
    case 4: return 4000;
    case 7: return 7000;
    case 9: return 9000;
    case -5: return 15000;
    case -6: return 16000;
    case -7: return 17000;
    case -8: return 18000;
    default: return 0;
    }
}
