#include "catalogue/transfer_groups.h"

#include "catalogue/transfer_group_tables.h"
#include "core/device_state.h"

#include <algorithm>
#include <cstdint>

using orva::pargruppen::GruppenEintrag;

namespace {

struct Ort {
    int gruppe;
    int pos;
};

constexpr Ort kKeinOrt{0, -1};

// Parameter numbers compare unsigned: a negative number sorts above every
// real parameter, so it never hits an ordinary table entry.
std::uint32_t schluessel(int nr) { return static_cast<std::uint32_t>(nr); }

Ort suche(std::span<const GruppenEintrag> tab, int nr)
{
    const auto it = std::lower_bound(tab.begin(), tab.end(), schluessel(nr),
        [](const GruppenEintrag& e, std::uint32_t k) { return schluessel(e.nr) < k; });
    if (it == tab.end() || schluessel(it->nr) != schluessel(nr))
        return kKeinOrt;
    return {it->gruppe, it->pos};
}

bool basisKarte() { return iGetKartentyp() == 0 || iGetKartentyp() == 2; }

// First generation: the digital outputs 120/121 and the command-value references
// 514/515 move with the firmware layout. Read and write commands keep the same
// item numbers, only the command code differs, so both maps share this rule.
// `code193`/`code196`/`code198` are the codes of the map asked for.
bool gen1Variante(int nr, int code193, int code196, int code198, Ort& ort)
{
    switch (nr) {
    case 120:
        ort = {code193, (cGetNotGesoFlag() && basisKarte()) ? 35 : 37};
        return true;
    case 121:
        if (!cGetNotGesoFlag())
            ort = {code193, 45};
        else
            ort = {code193, basisKarte() ? 36 : 38};
        return true;
    case 514:
    case 515:
        if (cGetSollwertNeuFlag())
            ort = {code196, nr == 514 ? 107 : 108};
        else
            ort = {code198, nr == 514 ? 33 : 34};
        return true;
    default:
        return false;
    }
}

bool gen2Variante(int nr, Ort& ort)
{
    switch (nr) {
    case 10009:
        ort = {4, (cGetStellgroesse2Flag() && !cGetReglerfunktFlag()) ? 206 : 205};
        return true;
    case 10023:
        ort = cGetDataRegNeuFlag() ? Ort{4, 219} : Ort{6, 202};
        return true;
    case 10024:
        ort = cGetDataRegNeuFlag() ? Ort{4, 206} : Ort{6, 203};
        return true;
    case 10583:
        // A J1939 module keeps its node address in the bus name, not in group 102.
        ort = {102, cGetFeldbus() == 'D' ? -1 : 0};
        return true;
    default:
        return false;
    }
}

Ort ortMC(int nr)
{
    Ort ort{};
    if (cGetQVLV2Flag()) {
        if (gen2Variante(nr, ort))
            return ort;
        return suche(orva::pargruppen::mcTabelleGen2(), nr);
    }
    if (gen1Variante(nr, 193, 196, 198, ort))
        return ort;
    return suche(orva::pargruppen::mcTabelleGen1(), nr);
}

int antwort(int* gruppe, Ort ort)
{
    if (gruppe)
        *gruppe = ort.gruppe;
    return ort.pos;
}

} // namespace

int iGetParamGruppeMC(int* gruppe, int nr) { return antwort(gruppe, ortMC(nr)); }

int iGetParamGruppePC(int* gruppe, int nr)
{
    if (cGetQVLV2Flag())
        return antwort(gruppe, ortMC(nr));
    Ort ort{};
    if (nr == -1)
        // The live-value read command carries an unnamed item between 10034 and 10107.
        return antwort(gruppe, {224, 70});
    if (gen1Variante(nr, 209, 212, 214, ort))
        return antwort(gruppe, ort);
    return antwort(gruppe, suche(orva::pargruppen::pcTabelleGen1(), nr));
}

int iGetGruppenNr(int code)
{
    if (!cGetQVLV2Flag())
        return code;
    if (code >= 192 && code <= 207)
        return code - 192;
    switch (code) {
    case 128: return 100;
    case 176: return 103;
    case 178: case 181: case 182: case 185: return 51;
    case 183: case 184: return 102;
    case 186: return 105;
    case 187: case 188: return 101;
    case 60: return 60;
    default: return code - 192;
    }
}
