/*
 * Holds the current selections (channel, controller, PDO, telegram and so on) and tells by which
 * of them a parameter's values are indexed. A selection is itself a stored parameter: its setter
 * checks the range and writes it, its getter reads it back from the value store, and some setters
 * keep a second parameter in step. The solenoid alone lives in a variable here. Code that works on
 * one element asks iGetParamArray for the kind, then calls the matching setter, so both must
 * agree.
 */
#include "catalogue/selection.h"

#include "catalogue/value_store.h"
#include "core/device_state.h"

#include <array>

namespace {

int g_magnetIndex = 0;

bool in(int nr, int lo, int hi) { return nr >= lo && nr <= hi; }

// A value outside lo..hi gives 1 and leaves both parameters as they were; with a count of zero, hi
// is below lo and nothing is accepted. The 0 at the end reports only the range check, not the
// storage's result. A coupledNr of 0 means there is no second parameter.
unsigned char setIndex(int value, int lo, int hi, int paramNr, int coupledNr)
{
    if (value < lo || value > hi) return 1;
    cSetParamValue(paramNr, 0, nullptr, value, 0.0);
    if (coupledNr) cSetParamValue(coupledNr, 0, nullptr, value, 0.0);
    return 0;
}

} // namespace

// The kind decides which selection a conversion switches before it reads a factor. Neighbouring
// numbers can differ: 203 and 205 go by channel, 204 between them by controller.
int iGetParamArray(int nr)
{
    // Pairs whose kind follows the module's parameter layout.
    if (nr == 514 || nr == 515) return cGetSollwertNeuFlag() ? kArrayChannel : kArrayController;
    if (nr == 10023 || nr == 10024) return cGetDataRegNeuFlag() ? kArrayChannel : kArrayController;
    if (nr == 11535 || nr == 11552) return cGetQVLV2Flag() ? kArrayController : kArrayChannel;

    if (in(nr, 201, 203) || in(nr, 205, 207) || nr == 301 || in(nr, 401, 404) || in(nr, 501, 513) ||
        nr == 516 || nr == 517 || in(nr, 601, 611) || in(nr, 621, 633) || nr == 640 || nr == 641 ||
        in(nr, 701, 706) || in(nr, 801, 807) || nr == 901 || nr == 902 || in(nr, 1001, 1003) ||
        in(nr, 1101, 1116) || in(nr, 1410, 1419) || in(nr, 1701, 1705) || in(nr, 1901, 1903) ||
        in(nr, 2001, 2007) || nr == 10001 || nr == 10002 || in(nr, 10006, 10015) || in(nr, 10018, 10020) ||
        in(nr, 10034, 10038) || nr == 10105 || nr == 10106 || in(nr, 10501, 10512) || nr == 11528 ||
        nr == 11551 || nr == 100101 || nr == 100102 || nr == 100104)
        return kArrayChannel;
    if (in(nr, 903, 937) || in(nr, 10901, 10904)) return kArraySolenoid;
    if (in(nr, 30002, 30017)) return kArrayPdo;
    if (nr == 204 || nr == 208 || nr == 209 || nr == 302 || in(nr, 707, 712) || in(nr, 1201, 1223) ||
        in(nr, 1301, 1325) || in(nr, 1401, 1409) || nr == 1706 || nr == 1707 || nr == 1904 ||
        in(nr, 10021, 10022) || nr == 10025 || in(nr, 10027, 10029) || nr == 10031 || nr == 10039 ||
        nr == 10040 || nr == 10104 || nr == 10109 || nr == 11547 || in(nr, 101201, 101220) ||
        in(nr, 101901, 101921) || in(nr, 111201, 111212))
        return kArrayController;
    if (nr == 31002) return kArrayTelegram;
    if (in(nr, 32001, 32005)) return kArrayJ1939;
    if (in(nr, 33002, 33009) || in(nr, 33011, 33013)) return kArrayHart;
    if (in(nr, 185, 190) || in(nr, 1085, 1087) || nr == 1090) return kArrayProfileStep;
    return kArrayNone;
}

int iGetKanalNr() { return iGetIntParamValue(101, 0, 0); }

unsigned char cSetKanalNr(int channel)
{
    if (channel < 0 || channel > 8) return 1;
    cSetParamValue(101, 0, nullptr, channel, 0.0);
    // On a controller card the controller of the same number follows the channel.
    cSetReglerNr(channel);
    return 0;
}

int iGetReglerNr() { return iGetIntParamValue(103, 0, 1); }
unsigned char cSetReglerNr(int controller)
{
    // The coupling also runs the other way, so choosing a controller moves the channel in 101 to
    // the same number.
    return setIndex(controller, 0, static_cast<int>(cGetAnzahlRegler()) - 1, 103, 101);
}

int iGetPdoNr() { return iGetIntParamValue(30001, 0, 1); }
// PDO numbers start at 1, and the upper bound is one below the count: a count of 9 allows 1 to 8.
unsigned char cSetPdoNr(int pdo) { return setIndex(pdo, 1, iGetMaxAnzPDO(iGetDevice()) - 1, 30001, 30024); }

// A telegram or J1939 entry belongs to one of the module's active channels,
// as its setter takes it: an eight-channel module has entries beyond the
// index parameter's listed maximum (3), which must not fall back on entry 0.
namespace {
int indexEinesKanals(int nr)
{
    // With eight active channels a stored 5 is returned here; only a value outside the active
    // channels goes on to the second read.
    const int v = iGetIntParamValue(nr, 0, 0);
    if (v >= 0 && v < static_cast<int>(cGetAnzAktKanaele())) return v;
    return iGetIntParamValue(nr, 0, 1);
}
}  // namespace

int iGetTgIndex() { return indexEinesKanals(31001); }
unsigned char cSetTgIndex(int telegram)
{
    return setIndex(telegram, 0, static_cast<int>(cGetAnzAktKanaele()) - 1, 31001, 31003);
}

int iGetJ1939Index() { return indexEinesKanals(32001); }
unsigned char cSetJ1939Index(int entry)
{
    return setIndex(entry, 0, static_cast<int>(cGetAnzAktKanaele()) - 1, 32001, 32006);
}

int iGetHARTIndex() { return iGetIntParamValue(33001, 0, 1); }
unsigned char cSetHARTIndex(int entry) { return setIndex(entry, 0, 0, 33001, 0); }

int iGetProfilNr() { return iGetIntParamValue(182, 0, 1); }
unsigned char cSetProfilNr(int profile) { return setIndex(profile, 0, 6, 182, 0); }

int iGetSequenzNr() { return iGetIntParamValue(183, 0, 1); }
unsigned char cSetSequenzNr(int sequence) { return setIndex(sequence, 0, 49, 183, 0); }

// Takes any number unchecked, so a saved selection can be put back exactly.
void vSetMagnetIndex(int solenoid) { g_magnetIndex = solenoid; }
int iGetMagnetIndex() { return g_magnetIndex; }

int iGetMagnetNr(int side)
{
    return iGetIntParamValue(side == 1 ? 902 : 901, iGetKanalNr(), 1);
}

int cGetParamMagnetIdx(int paramNr)
{
    if (in(paramNr, 10010, 10012)) return 1;
    if (in(paramNr, 10013, 10015)) return 2;
    return 0;
}

// The lowest matching channel wins, and -1 means none. Searching for 0 also matches a channel
// whose 901 or 902 reads 0.
int iGetKanalNrVonMagnetNr(int solenoid)
{
    const int last = static_cast<int>(cGetAnzFreiKanaele());
    for (int ch = 0; ch <= last; ++ch) {
        // A channel without storage (above 7) reads as 0.
        if (iGetIntParamValue(901, ch, 0) == solenoid || iGetIntParamValue(902, ch, 0) == solenoid) return ch;
    }
    return -1;
}

int iGetRPdoMapAnz() { return iGetIntParamValue(30002, 0, 1); }
int iGetTPdoMapAnz() { return iGetIntParamValue(30007, 0, 1); }

int iGetDeviceMode(int mode, int channel)
{
    const int bus = cGetFeldbus();
    if (bus < 'B' || bus > 'E') return 2;
    // In the order of the scaling sets in scaling.cpp, so mode 3 reads 208 just as set 3 does; a
    // mode outside 0 to 4 counts as 0.
    static constexpr std::array<int, 5> kModeParam{203, 204, 207, 208, 209};
    if (mode < 0 || mode > 4) mode = 0;
    return iGetIntParamValue(kModeParam[static_cast<unsigned>(mode)], channel, 1);
}

int iGetDeviceLocal(int channel)
{
    const int bus = cGetFeldbus();
    if (bus < 'B' || bus > 'E') return 1;
    return iGetIntParamValue(202, channel, 1);
}
