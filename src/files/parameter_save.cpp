/*
 * Turns the current data set into the text of a parameter set file and replaces the target file
 * with it. cWerteSpeichern settles the target first, lets sParameterDateiInhalt build the whole
 * text in memory and hands that to bDateiAtomarSchreiben, so the disk is touched after the values
 * have been collected. The outcome goes into the shared file and save flags, the remembered path
 * and the program error code. iSpeicherZielGrund judges a target beforehand and shares
 * vorhandenesZielGrund with the real write.
 */
#include "files/parameter_save.h"

#include "core/atomic_file.h"

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/value_store.h"
#include "comm/info_block.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "files/file_services.h"
#include "files/parameter_file_format.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum : int {
    kParGeraeteName = 10087,
    kParSoftware = 10542,
    kParFirmware = 10543,
    kParDateiName = 10643,
};

std::string textWert(int nr, int index)
{
    // The result of the call is not looked at: when it fills nothing, the text stays empty.
    std::string s;
    cGetParamValue(nr, index, &s, nullptr, nullptr);
    return s;
}

// The encoded value of a parameter at an index; false when there is none to write.
bool wertText(int nr, int index, int type, std::string* out)
{
    int t = -1;
    // The type reported here is not used. The type passed in, taken from the file groups, chooses
    // the encoding; this call tells whether there is a value at the index.
    const void* p = pvGetParamInfo(&t, nr, index);
    if (!p) return false;
    switch (type) {
    case 0: *out = textWert(nr, index); return true;
    case 1: {
        int v = 0;
        cGetParamValue(nr, index, nullptr, &v, nullptr);
        *out = std::to_string(iTyp1Datei(v));
        return true;
    }
    case 2: case 4: case 15: case 16: {
        int v = 0;
        cGetParamValue(nr, index, nullptr, &v, nullptr);
        *out = std::to_string(v);
        return true;
    }
    case 3: case 5: case 12: case 13: {
        double d = 0.0;
        cGetParamValue(nr, index, nullptr, nullptr, &d);
        *out = sDateiDouble(d, 9);
        return true;
    }
    // An unknown type yields no value, so Schreiber::zeile appends no line for it.
    default: return false;
    }
}

// These two sets must match the integer and double cases of wertText. A type added there alone is
// dropped by allgemein and indiziert; a type added here alone passes them and ends in the default
// case without a line.
bool istInt(int type) { return type == 2 || type == 4 || type == 15 || type == 16; }
bool istDouble(int type) { return type == 3 || type == 5 || type == 12 || type == 13; }

// Appends data lines to a string it refers to but does not own, so the string must outlive it. The
// order of the calls is the order of the lines in the file.
class Schreiber {
public:
    explicit Schreiber(std::string& out) : out_(out) {}

    // z is a copy, so a caller can go on using its prepared line for the next element. A parameter
    // without a value leaves no line at all, not an empty one.
    void zeile(int nr, int type, int index, DatenZeile z)
    {
        if (!wertText(nr, index, type, &z.wert)) return;
        z.feld[FELD_TYP] = type;
        z.feld[FELD_PARAM] = nr;
        vSchreibeDatenZeile(out_, z);
    }

    void allgemein(int nr, int type)
    {
        if (nr == kParGeraeteName) return;  // stands in line 5
        DatenZeile z;
        if (type == 0) {
            zeile(nr, type, 0, z);
            return;
        }
        // Sizes of numbers are in bytes: 12 bytes of an integer type or 24 bytes of a double type
        // both give 3 elements. A size too small for one element leaves 0 and writes nothing.
        int elemente = 0;
        if (type == 1) elemente = iGetParamSize(1, nr);
        else if (istInt(type) && iGetParamSize(type, nr) >= 4) elemente = iGetParamSize(type, nr) / 4;
        else if (istDouble(type)) elemente = iGetParamSize(type, nr) / 8;
        for (int e = 0; e < elemente; ++e) {
            z.feld[FELD_ELEMENT] = e;
            zeile(nr, type, type == 1 ? 0 : e, z);
        }
    }

    // One line per element of an indexed group; the index goes into the given fields.
    void indiziert(int nr, int type, int index, std::initializer_list<int> felder, bool nurZahlen)
    {
        // With nurZahlen, texts and type 1 are left out; without it they pass along with the
        // numbers.
        if (nurZahlen && !istInt(type) && !istDouble(type)) return;
        if (!nurZahlen && type != 0 && type != 1 && !istInt(type) && !istDouble(type)) return;
        DatenZeile z;
        // One index can fill several fields: index 2 with the bus and telegram fields sets both to
        // 2.
        for (int f : felder) z.feld[static_cast<std::size_t>(f)] = index;
        zeile(nr, type, index, z);
    }

private:
    std::string& out_;
};


void profilAbschnitt(std::string& out)
{
    const auto zeile = [&out](const std::string& s) {
        out += s;
        out += kDateiZeilenEnde;
    };
    // The start mark is written once, the end mark after every profile. An empty profile is
    // therefore just its end mark, and the position of a profile in the section still gives its
    // number.
    zeile(std::string(kProfilAnfang));
    for (int p = 0; p < kAnzProfile; ++p) {
        int profilFlags = 0;
        cGetParamValue(1087, p, nullptr, &profilFlags, nullptr);
        // The list ends at a null pointer or at an entry that points to itself. That last entry is
        // an end marker and is not written: A, B, E with E pointing to E writes A and B.
        for (const tsSequenz* s = tsProfilAnfang(p); s && s->tsNext != s; s = s->tsNext) {
            zeile(sProfilZeile(s->dSollPos));
            zeile(sProfilZeile(s->dGeschw));
            zeile(sProfilZeile(s->dBeschl));
            zeile(sProfilZeile(s->dVerzoeg));
            zeile(sProfilZeile(s->dStopZeit));
            zeile(sProfilZeile(s->iSeqFlags));
            // The flags belong to the profile but are repeated in each step. A step takes seven
            // lines, or eight when the active-output flag is set.
            zeile(sProfilZeile(profilFlags));
            if (cGetProfSeqAktivFlag()) zeile(sProfilZeile(s->iAktivAusgang));
        }
        zeile(std::string(kProfilEnde));
    }
}

std::string speichernTitel()
{
    return sSprachText("Daten speichern unter", "Name of File to Save", "Nom du fichier à enregistrer");
}

int dateiWaehlen(std::string* path)
{
    return cDateiAuswahl(path, speichernTitel(), DATEI_PAR, 1, kMaxDialogPfadLaenge);
}

int dateiInfo(int mode, const std::string& text)
{
    const ParamDateiDienste& d = sParamDateiDienste();
    // Without a registered service the answer is 1, so zielWaehlen accepts the chosen file instead
    // of asking forever.
    return d.dateiInfo ? d.dateiInfo(mode, text) : 1;
}

// The target of the save; false when the user cancelled.
bool zielWaehlen(int mode, const char* path, std::string* ziel)
{
    // A null path becomes an empty one, which bDateiAtomarSchreiben refuses; the save then fails
    // in the normal way.
    if (mode == SPEICHERN_PFAD) {
        *ziel = path ? path : "";
        dateiInfo(0, *ziel);
        cSetParamValue(kParDateiName, 0, sDateiName(*ziel).c_str(), 0, 0.0);
        return true;
    }
    // SPEICHERN_DATEI without a current file drops through to the dialog below.
    if (mode != SPEICHERN_FRAGEN && cGetDateiFlag()) {
        *ziel = pcGetParaPfad();
        dateiInfo(0, textWert(kParDateiName, 0));
        return true;
    }
    // A file turned down by dateiInfo brings the dialog up again; the loop ends on acceptance or
    // cancel.
    for (;;) {
        std::string gewaehlt;
        if (!dateiWaehlen(&gewaehlt)) return false;
        if (dateiInfo(1, sDateiName(gewaehlt))) {
            *ziel = gewaehlt;
            return true;
        }
    }
}

} // namespace

std::string sDateiName(const std::string& path)
{
    // Both separators count, so "/data/set.par" gives "set.par". A path that ends in a separator
    // gives an empty name.
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string sParameterDateiInhalt(const std::string& programName, const std::string& programVersion)
{
    const std::string ziffer = vGetOKByte();
    const DateiGruppen gruppen = sDateiGruppen(ziffer);
    std::string out;
    out.reserve(64 * 1024);
    const auto zeile = [&out](const std::string& s) {
        out += s;
        out += kDateiZeilenEnde;
    };
    zeile(std::to_string(iGetKartentyp()));
    zeile(pucGetKonfigByte().substr(0, kDateiKonfigLaenge));

    Schreiber w(out);
    DatenZeile name;
    name.feld[FELD_TYP] = 0;
    name.feld[FELD_PARAM] = kParGeraeteName;
    name.wert = textWert(kParGeraeteName, 0);
    vSchreibeDatenZeile(out, name);

    const auto gruppe = [&gruppen](int g) -> const auto& { return gruppen[static_cast<std::size_t>(g)]; };
    for (const auto& [nr, type] : gruppe(GRUPPE_ALLGEMEIN)) w.allgemein(nr, type);
    for (int k = 0; k < cGetAnzAktKanaele(); ++k)
        for (const auto& [nr, type] : gruppe(GRUPPE_KANAL)) w.indiziert(nr, type, k, {FELD_KANAL}, false);
    for (int m = 0; m < cGetAnzahlMagnete(); ++m)
        for (const auto& [nr, type] : gruppe(GRUPPE_MAGNET)) w.indiziert(nr, type, m, {FELD_MAGNET}, false);
    {
        // The loops in this block switch the selected PDO, telegram, J1939 and HART index. They
        // must stay within the lifetime of this object.
        BusIndexSicherung sicherung;
        const int feldbus = cGetFeldbus();
        if (feldbus == 'C') {
            // Numbers start at 1 and stop before the maximum: a maximum of 5 gives 1 to 4.
            for (int pdo = 1; pdo < iGetMaxAnzPDO(iGetDevice()); ++pdo) {
                cSetPdoNr(pdo);
                for (const auto& [nr, type] : gruppe(GRUPPE_PDO)) w.indiziert(nr, type, pdo, {FELD_BUS}, true);
            }
        }
        if (feldbus == 'B') {
            for (int k = 0; k < cGetAnzAktKanaele(); ++k) {
                cSetTgIndex(k);
                for (const auto& [nr, type] : gruppe(GRUPPE_TELEGRAMM))
                    w.indiziert(nr, type, k, {FELD_BUS, FELD_TELEGRAMM}, true);
            }
        }
        if (feldbus == 'D') {
            for (int k = 0; k < cGetAnzAktKanaele(); ++k) {
                cSetJ1939Index(k);
                for (const auto& [nr, type] : gruppe(GRUPPE_J1939))
                    w.indiziert(nr, type, k, {FELD_BUS, FELD_J1939}, true);
            }
        }
        if (feldbus == 'E') {
            cSetHARTIndex(0);
            for (const auto& [nr, type] : gruppe(GRUPPE_HART)) {
                // Texts carry the HART field alone, integers the bus field as well. Doubles of
                // this group are not written, and type 1 is stopped by nurZahlen.
                if (type == 0) w.indiziert(nr, type, 0, {FELD_HART}, false);
                else if (!istDouble(type)) w.indiziert(nr, type, 0, {FELD_BUS, FELD_HART}, true);
            }
        }
    }
    for (int r = 0; r < cGetAnzahlRegler(); ++r)
        for (const auto& [nr, type] : gruppe(GRUPPE_REGLER)) w.indiziert(nr, type, r, {FELD_REGLER}, false);
    if (cGetProfGenFlag()) profilAbschnitt(out);
    DateiIdentitaet id;
    id.software = textWert(kParSoftware, 0);
    id.firmware = textWert(kParFirmware, 0);
    id.generation = cGetQVLV2Flag() ? 2 : 1;
    out += sAbschlussZeile(id);

    // The two lines in front, the version line with the mark that counts every line.
    std::string kopf = sFamilienZeile(iGetDevice(), cGetZT4ACTyp());
    kopf += kDateiZeilenEnde;
    // This must follow the last append to out, because the mark is built from the final count.
    // With 120 line ends in out it is 122, the two head lines included.
    const std::size_t zeilen = 2 + static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
    kopf += sVersionsZeile(programName, programVersion, cGetSWAktuellFlag() != 0, id.software, id.firmware) +
            sGanzMarke(zeilen);
    kopf += kDateiZeilenEnde;
    return kopf + out;
}

namespace {

// Why an existing target may not be replaced: a file the user protected
// against writing stays as it is, and so does anything that is not a plain
// file (a folder, a device). 0 when nothing is there or it may be replaced.
int vorhandenesZielGrund(const std::string& path)
{
    struct stat st {};
    // A failing stat counts as nothing there; other causes, such as a missing folder, show up in
    // the folder check or in the write itself.
    if (::stat(path.c_str(), &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // The fallback keeps a refusal from returning 0, which would mean that the file may be
    // replaced.
    if (::access(path.c_str(), W_OK) != 0) return errno != 0 ? errno : EACCES;
    return 0;
}

} // namespace

bool bDateiAtomarSchreiben(const std::string& path, const std::string& bytes)
{
    if (path.empty()) return false;
    // A rename needs write permission on the folder, not on the file it replaces, so without this
    // check a write-protected file would be overwritten. The reason is left in errno for the
    // caller.
    if (const int grund = vorhandenesZielGrund(path); grund != 0) {
        errno = grund;
        return false;
    }
    return bSchreibeDateiAtomar(path, bytes);
}

int iSpeicherZielGrund(const std::string& path)
{
    if (path.empty()) return ENOENT;
    // A symbolic link is saved through: the file it points to is the target,
    // and a link that points nowhere (or in a circle) cannot be saved to.
    std::string ziel;
    if (const int grund = iAtomaresZiel(path, &ziel); grund != 0) return grund;
    if (const int grund = vorhandenesZielGrund(ziel); grund != 0) return grund;
    // The folder must be there and take a new file (the temporary one beside
    // the target, renamed over it).
    const auto pos = ziel.find_last_of('/');
    // "set.par" gives ".", "/set.par" gives "/" and "/data/set.par" gives "/data".
    const std::string ordner = pos == std::string::npos ? "." : pos == 0 ? "/" : ziel.substr(0, pos);
    struct stat st {};
    if (::stat(ordner.c_str(), &st) != 0) return errno != 0 ? errno : ENOENT;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    // Creating an entry in a folder takes both write and search permission.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) return errno != 0 ? errno : EACCES;
    return 0;
}

std::string sSpeicherFehlerText()
{
    return sSprachText("Die Datei ist wahrscheinlich schreibgeschützt!\nSpeichern ist nicht möglich.",
                       "File is likely write protected!\nSave is not possible",
                       "Le fichier est apparamment procédé!\nEnregistrer n'est pas possible.");
}

void vMeldeSpeicherFehler()
{
    iShowMeldung(0, 4, 1, "", sSpeicherFehlerText(), -1);
}

unsigned char cWerteSpeichern(int mode, const char* path, const char* programName, const char* programVersion)
{
    std::string ziel;
    if (!zielWaehlen(mode, path, &ziel)) {
        // Cancelled: the data set counts as unsaved and as held in no file,
        // so that the next plain save asks for a name again.
        vSetDateiFlag(0);
        vSetSpeichernFlag(1);
        vSetOrvaError(ORVA_ERR_SPEICHERN);
        return SPEICHERN_NICHT;
    }
    bool ok = false;
    {
        // The inner block ends the life of the wait cursor object before a failure message is
        // shown. Null names become empty strings, since a std::string must not be built from a
        // null pointer.
        UiWaitCursorOn warten;
        ok = bDateiAtomarSchreiben(ziel, sParameterDateiInhalt(programName ? programName : "",
                                                                programVersion ? programVersion : ""));
    }
    if (!ok) {
        vMeldeSpeicherFehler();
        vSetDateiFlag(0);
        vSetSpeichernFlag(1);
        vSetOrvaError(ORVA_ERR_SPEICHERN);
        return SPEICHERN_NICHT;
    }
    // The path is remembered after the write has succeeded, so a failed save does not change it.
    vSetParaPfad(ziel.c_str());
    vSetDateiFlag(1);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    // The file holds the set; the module is told the file's name and time.
    // That transfer failing (reported on its way) does not undo the save, but
    // a batch run ends with its code: the module does not hold what it should.
    if (cGetKomFlag() && cSendInfoToMC(1, MasterParamTypes(), MasterParamList()) != 0)
        vSetOrvaError(ORVA_ERR_SENDEN);
    return SPEICHERN_OK;
}
