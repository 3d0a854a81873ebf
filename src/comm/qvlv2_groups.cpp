#include "comm/qvlv2_link.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "catalogue/transfer_groups.h"
#include "catalogue/catalogue.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/tags.h"
#include "comm/connection.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "qvllib/qvllib.h"

namespace {


struct Zustand {
    std::array<QvlV2Gruppe, kQvlV2GruppenSlots> gruppen{};
    QvlV2FehlerFenster fehlerFenster;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

// The value type of a parameter (0 text, integer and double codes), -1 unknown.
int wertTyp(int parameter) {
    int typ = -1;
    pvGetParamInfo(&typ, parameter, 0);
    return typ;
}

// Reads exactly n bytes in one call: the port waits for them at the line's
// pace, and its time-out grows by their line time, so a long reply at a slow
// baud rate is bounded as a whole and costs one wake-up, not one per block.
int leseGenau(std::uint8_t* ziel, int n) {
    if (n <= 0) return 0;
    const int r = qvl_Conn_Read(qvlGetConnection(), std::span<std::uint8_t>(ziel, static_cast<std::size_t>(n)));
    if (r != n) return r < 0 ? r : QVL_ERR_READ_TIMEOUT;
    return 0;
}

}  // namespace

// ---- group tables ------------------------------------------------------------

int iGetGruppenIdx(int group) {
    if (group == 199 || group == 215) return 7;
    if (group == 60) return 14;
    if (group == 61) return 12;
    int slot;
    if (group < 50) slot = group;
    else if (group < 100) slot = group - 34;
    else slot = group - 81;
    return slot >= 0 && slot < kQvlV2GruppenSlots ? slot : -1;
}

int iGetByteIdx(int slot, int pnu) {
    const QvlV2Gruppe* g = psGetGruppe(slot);
    if (!g) return 0;
    for (int i = 0; i < g->ucAnzahl; ++i)
        if (g->eintrag[static_cast<std::size_t>(i)].iPnu == pnu) return i;
    return 0;
}

void vDeleteGruppen() {
    for (auto& g : zustand().gruppen) {
        g.iGruppe = -1;
        g.ucAnzahl = 0;
        for (auto& e : g.eintrag) e = QvlV2GruppenEintrag{};
    }
}

void vInitGruppen(const std::string& versionToken) {
    vDeleteGruppen();
    const char bus = static_cast<char>(cGetFeldbus());
    for (const int parameter : MasterParamList()) {
        if (!bParamAufKarte(parameter, versionToken)) continue;
        std::string tags;
        vGetParamVersion(tags, parameter);
        const auto hat = [&](char c) { return tags.find(c) != std::string::npos; };
        const bool dabei = hat('p') || hat('f') || hat('i') || hat('m') || hat('r') || (hat('c') && bus == 'C') ||
                           (hat('h') && bus == 'B') || (hat('k') && bus == 'D') || (hat('q') && bus == 'E');
        if (!dabei) continue;
        int gruppe = 0;
        const int pnu = iGetParamGruppeMC(&gruppe, parameter);
        if (pnu < 0 || pnu >= kQvlV2GruppenEintraege || gruppe > 199) continue;
        const int slot = iGetGruppenIdx(gruppe);
        if (slot < 0) continue;
        auto& g = zustand().gruppen[static_cast<std::size_t>(slot)];
        if (g.ucAnzahl >= kQvlV2SlotMaxEintraege) continue;
        if (g.iGruppe < 0) g.iGruppe = gruppe;
        auto& e = g.eintrag[g.ucAnzahl];
        e.iPnu = pnu;
        e.iParamNr = parameter;
        e.iTyp = wertTyp(parameter);
        e.acZugriff = pcGetParameterWRStatus(parameter);
        ++g.ucAnzahl;
    }
}

const QvlV2Gruppe* psGetGruppe(int slot) {
    if (slot < 0 || slot >= kQvlV2GruppenSlots) return nullptr;
    return &zustand().gruppen[static_cast<std::size_t>(slot)];
}

std::string pcGetGruppenName(int slot) {
    switch (slot) {
        case 1: return sSprachText({"Geräte Parameter", "Device parameter", "Paramètres de l'appareil"});
        case 4: return sSprachText({"Kanal Parameter", "Channel parameter", "Paramètre de canal"});
        case 5: return sSprachText({"Magnet Parameter", "Solenoid parameter", "Paramètre de bobine"});
        case 6: return sSprachText({"Regler Parameter", "Controller parameter", "Paramètre de régulateur"});
        case 7: return sSprachText({"Temperatur Parameter", "Temperature parameter", "Paramètre de température"});
        case 8: return sSprachText({"Displacement Parameter", "Displacement parameter", "Paramètre de déplacement"});
        case 9: return sSprachText({"LVDT Parameter", "LVDT parameter", "Paramètre de LVDT"});
        case 10: return sSprachText({"NX3AB Parameter", "NX3AB parameter", "Paramètre de NX3AB"});
        case 13:
            return sSprachText({"Straddle Carrier Parameter", "Straddle Carrier parameter", "Paramètre de Straddle Carrier"});
        case 16: return sSprachText({"Status Parameter", "Status parameter", "Paramètre d'état"});
        case 17: return sSprachText({"Info Parameter", "Info parameter", "Paramètre d'info"});
        case 19:
            return sSprachText({"Signalaufzeichnungs Parameter", "Signal recording parameter",
                           "Paramètre d'enregistrement de signal"});
        case 20: return sSprachText({"Feldbus Parameter", "Fieldbus parameter", "Paramètre de bus de terrain"});
        case 21: return sSprachText({"Feldbus Info", "Fieldbus info", "Info de bus de terrain"});
        case 22: return sSprachText({"Sollwert Parameter", "Command parameter", "Paramètre de consigne"});
        case 24: return sSprachText({"Allgemeine Parameter", "General parameter", "Paramètre générale"});
        default: return "";
    }
}

// ---- error window ------------------------------------------------------------

void vSetQVLV2FehlerFenster(QvlV2FehlerFenster window) { zustand().fehlerFenster = std::move(window); }

int iShowQVLV2Error(int error, int parameter, int instance, int pnu, int ind, int direction,
                    const QvlV2Telegram& sent, const QvlV2Telegram& received) {
    const auto& f = zustand().fehlerFenster;
    if (!f) return 0;
    return f(error, parameter, instance, pnu, ind, direction, sent, received);
}

// ---- transport ---------------------------------------------------------------

namespace {

// What names a request's reply: module address, position, group and instance.
struct AntwortSchluessel {
    std::uint8_t adr = 0, pnu = 0, ind = 0, inst = 0;
    bool operator==(const AntwortSchluessel&) const = default;
};
AntwortSchluessel schluesselVon(const QvlV2Telegram& t) {
    return {static_cast<std::uint8_t>(t.aucByte[2] & 0x1F), t.aucByte[3], t.aucByte[5],
            static_cast<std::uint8_t>(t.aucByte[4] & 0x0F)};
}

// Late replies dropped ahead of one request's own at most.
constexpr int kHoechstensVerspaetet = 16;

// The request whose reply did not come in time: it may still arrive, after
// the input was flushed for the next request.
std::optional<AntwortSchluessel>& ausstehend() {
    static std::optional<AntwortSchluessel> s;
    return s;
}

// The start byte and the two bytes after it, which give the length. They are
// read together: on a clean line the reply begins with its start byte, and
// each read of the port costs its wake-ups. What comes before a start byte is
// noise and dropped; a line that only brings noise is a failure, not an
// endless wait.
int leseKopf(std::uint8_t* kopf) {
    constexpr std::size_t kKopf = 3;
    std::size_t da = 0;
    std::size_t verworfen = 0;
    for (;;) {
        const int r = leseGenau(kopf + da, static_cast<int>(kKopf - da));
        if (r != 0) return r;
        const std::size_t start = static_cast<std::size_t>(std::find(kopf, kopf + kKopf, kQvlV2Stx) - kopf);
        if (start == 0) return 0;
        verworfen += start;
        if (verworfen > kQvlV2TelegramSize) return QVL_ERR_READ;
        std::memmove(kopf, kopf + start, kKopf - start);
        da = kKopf - start;
    }
}

// One telegram from its start byte on.
int leseTelegramm(QvlV2Telegram& reply, int& replyLength) {
    replyLength = 0;
    vClearTelegram(reply);
    int r = leseKopf(reply.aucByte.data());
    if (r != 0) return r;
    const int l = iTelegramLaenge(reply.aucByte[1], reply.aucByte[2]);
    if (l < 5) return QVL_ERR_READ;
    r = leseGenau(reply.aucByte.data() + 3, l - 1);
    if (r != 0) return r;
    reply.iLaenge = l + 2;
    replyLength = l - 1;
    return 0;
}

// A whole telegram whose check byte fits.
bool bBccStimmt(const QvlV2Telegram& reply) {
    if (reply.iLaenge < 7) return false;
    const auto n = static_cast<std::size_t>(reply.iLaenge);
    return ucTelegramBcc(std::span<const std::uint8_t>(reply.aucByte.data() + 1, n - 2)) == reply.aucByte[n - 1];
}

// A whole, undamaged telegram that answers the late request, not this one.
bool istVerspaetet(const QvlV2Telegram& reply, const AntwortSchluessel& jetzt) {
    const auto& alt = ausstehend();
    if (!alt || !bBccStimmt(reply)) return false;
    const AntwortSchluessel k = schluesselVon(reply);
    return k == *alt && !(k == jetzt);
}

}  // namespace

int iTransmitTelegram(const QvlV2Telegram& request, QvlV2Telegram& reply, int& replyLength) {
    replyLength = 0;
    vClearTelegram(reply);
    if (request.iLaenge <= 0 || request.iLaenge > static_cast<int>(kQvlV2TelegramSize)) return QVL_ERR_WRITE;
    qvlFlushInput();
    const int w = iSendRequest(
        std::span<const std::uint8_t>(request.aucByte.data(), static_cast<std::size_t>(request.iLaenge)),
        kQvlV2ShortestReply);
    if (w != request.iLaenge) return w < 0 ? w : QVL_ERR_WRITE_TIMEOUT;
    const AntwortSchluessel jetzt = schluesselVon(request);
    int r = leseTelegramm(reply, replyLength);
    // The replies of an earlier request that came too late are not this
    // one's: a request sent again after its time-out may be answered once per
    // send, so every one of them is dropped; this request's own reply follows.
    // A line that brings nothing else ends as a failure, not an endless wait.
    for (int verworfen = 0; r == 0 && istVerspaetet(reply, jetzt); ++verworfen) {
        if (verworfen == kHoechstensVerspaetet) {
            r = QVL_ERR_READ;
            break;
        }
        r = leseTelegramm(reply, replyLength);
    }
    // A request sent again keeps its key: the replies to its other sends may
    // still come when the next request waits.
    if (r == 0 && ausstehend() && !(*ausstehend() == jetzt)) ausstehend().reset();
    if (r != 0) {
        ausstehend() = jetzt;
        return r;
    }
    return 0;
}

