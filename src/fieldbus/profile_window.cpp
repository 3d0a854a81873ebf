/*
 * Runs the profile editor window, from building its controls to its own event loop. Edits go into
 * the shared temporary sequence record; accepting copies them into the stored record, and they are
 * sent to the module when the link is up. The loop hands commits to handle and uses idle time to
 * read status, renew the flag word and follow a test travel. One Fenster, reached through g_f,
 * holds the control word, flags, change marks and profile backup. The flag word passes through
 * uiStatusAuswerten first and vProfGenAktual next, because the second sets the controls from bits
 * the first provides.
 */
#include "fieldbus/profile_window.h"

#include "catalogue/limits.h"
#include "fieldbus/profile_stop_time.h"
#include "ui/help.h"
#include "catalogue/state_params.h"
#include "catalogue/visibility.h"
#include "catalogue/value_texts.h"
#include "catalogue/factors.h"
#include "catalogue/control_choice.h"
#include "catalogue/names.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/profile_transfers.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "core/shared_texts.h"
#include "fieldbus/profile_graph.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "ui/language.h"
#include "ui/text1252.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Parameter numbers as the value store knows them. The index passed with them differs: the channel
// for 10093 and 10094, the profile for 1087 to 1089, and 0 for the sequence values that
// iUpdateSequenz sends.
enum : int {
    kParProfil = 182, kParSequenz = 183, kParSollPos = 185, kParGeschw = 186, kParBeschl = 187,
    kParVerzoeg = 188, kParStopZeit = 189, kParAktivAusgang = 190, kParSollDruck = 1085, kParSeqFlags = 1086,
    kParProfilFlags = 1087, kParSeqVor = 1088, kParSeqNach = 1089, kParKanalProfil = 10093,
    kParKanalSequenz = 10094, kParReglerEinheit = 1301,
};
// 164 and 165 go out through cBefehlSenden, 161 and 170 through iStatusHandling with the channel's
// address.
enum : int { kBefehlSpeichern = 164, kBefehlNeuLaden = 165, kStatusLesen = 161, kSteuerSchreiben = 170 };
enum : int { kKnopfOk = 0, kKnopfOkAbbr = 1, kKnopfJaNein = 2, kKnopfJaNeinAbbr = 3, kArtFrage = 1, kArtWarnung = 4 };
// Cancel is 0, so callers that only need to know whether to go on test for 0.
enum : int { kAntwortNein = 1, kAntwortJa = 2 };
// The first goes with stop words, operating mode changes and the start handshake, the second with
// the test toggles and the change of scope.
enum : int { kWortUnveraendert = 255, kWortMitModus = 254 };
// Slots of the change marks, in the order they are sent.
constexpr int kSlotParam[7] = {kParSeqFlags, kParSollPos, kParBeschl, kParGeschw, kParVerzoeg, kParStopZeit,
                               kParAktivAusgang};
// The result indexes Fenster::marken. A parameter outside the table gives -1, so a caller must
// keep such parameters away before it uses the result as an index.
int slotVon(int param)
{
    for (int i = 0; i < 7; ++i)
        if (kSlotParam[i] == param) return i;
    return -1;
}

// Lives on the stack of vInitProfGen while g_f points at it, and the graph callback holds a
// reference to it, so it must not be copied or moved while the window is open. wort is the control
// word as built up here: functions change single bits and then send the whole word.
struct Fenster {
    int panel = 0;
    std::array<int, PG_ANZ> c{};
    ProfilGrafik g;
    ProfilSicherung sicherung;
    // A nonzero mark means the value was edited and still has to be sent on its own. The index is
    // the slot in kSlotParam, so 0 stands for the sequence flags and 6 for the active output.
    std::array<unsigned char, 7> marken{};
    bool geaendert = false;
    int kanal = 0;
    int wort = 0;
    unsigned flags = 0;
    bool warnen = true;
    // What vProfGenAktual last brought the controls into line with.
    unsigned letzteFlags = 0;
    int letzteSeq = -1, letzterUmfang = -1;
    bool gesperrt = false;
    // The value fields' geometry when the window opened (left, width) and how
    // far a field that takes no input is narrowed from the left.
    std::array<std::array<int, 2>, PG_ANZ> geometrie{};
    int schmaler = 0;
};
Fenster* g_f = nullptr;
bool g_bereit = false;   // the loop waits for the next event
int g_ansicht = kAnsichtGeschwWeg;   // both persist while the program runs
int g_umfang = 0;                    // 0 single sequence, 1 complete profile

// Two address schemes for the status and control bytes: channel 1 is 3 when cGetQVLV2Flag gives 1
// and 34 otherwise, channel 0 is 1 or 32.
int adresse(int kanal) { return cGetQVLV2Flag() == 1 ? 2 * kanal + 1 : 32 + 2 * kanal; }

// The byte goes as the low byte of a 16-bit value whose high byte is 0, and is
// kept whatever the write gave.
int schreibeSteuerbyte(int kanal, int byte)
{
    std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(byte & 0xFF), 0};
    const int r = iStatusHandling(0, kSteuerSchreiben, 1, b, adresse(kanal), kanal, 0);
    // gibKanalFrei, betriebsart and kanalWechsel change single bits of the byte kept here, so each
    // of them builds on the last one set.
    vSetControlByte(1, kanal, byte & 0xFF);
    return r;
}

void sendeWort(Fenster& f, int art) { vWriteORVAControlWord(art, f.wort, f.kanal); }

void setzeKanalParam(int nr, int kanal, int wert)
{
    // The value goes into the store first because the send call takes only the parameter and the
    // channel. Off-line the store alone changes.
    cSetParamValue(nr, kanal, nullptr, wert, 0.0);
    if (cGetKomFlag()) cSendAutoSingleValue(nr, kanal, nullptr);
}

tsSequenz* aktuellerSatz()
{
    // A number with no record is moved to the sequence count and looked up again, so this call can
    // change the current sequence number: 7 with a count of 3 becomes 3. The result is still null
    // when the second lookup fails too.
    int n = iGetSequenzNr();
    tsSequenz* s = tsSequenzAdr(iGetProfilNr(), &n);
    if (!s) {
        n = iAnzSequenzen(iGetProfilNr(), 1);
        cSetSequenzNr(n);
        s = tsSequenzAdr(iGetProfilNr(), &n);
    }
    return s;
}
// The list ends in a record that points to itself instead of to null. A null pointer does not
// count as the sentinel and has to be tested separately.
bool istSentinel(const tsSequenz* s) { return s && s->tsNext == s; }

void ladeTemp(const tsSequenz* s)
{
    // The whole record is copied, tsNext included. Without a record the temporary one keeps its
    // content.
    if (s) tsSequenzTemp() = *s;
}

std::string text(const char* de, const char* en, const char* fr) { return sSprachText(de, en, fr); }

void pruefeAusgang(int mode)
{
    // The source is switched for this one check only. A return between the two calls would leave
    // it switched for whatever reads sequences next.
    vSetSequenzQuelle(1);
    iTestOneCheckListe(3, static_cast<unsigned char>(mode), kParAktivAusgang, tsSequenzTemp().iAktivAusgang);
    vSetSequenzQuelle(0);
}

void sendeProfil() { iProfileUebertragen(1, 2, iGetProfilNr(), 1); }

void zeichne(Fenster& f) { iGraphProfil(f.g, g_ansicht, 0); }

// Releases the test channel: stop word, enable off, then only the kept bits.
// true when the last control-byte write went through.
bool gibKanalFrei(Fenster& f)
{
    if (!cGetKomFlag()) return false;
    f.wort |= PG_WORT_STOP;
    f.wort &= ~PG_WORT_START;
    sendeWort(f, kWortUnveraendert);
    // Bit 0x02 goes off in a write of its own before the mask 0xC6 clears bits 0, 3, 4 and 5: a
    // kept byte 0xE7 is sent as 0xE5 and then as 0xC4. Only the second write decides the result,
    // which meldeUndSende later weighs.
    int byte = cGetControlByte(1, f.kanal) & ~0x02;
    schreibeSteuerbyte(f.kanal, byte);
    byte &= 0xC6;
    return schreibeSteuerbyte(f.kanal, byte) == 0;
}

// Stores the edits into the current record: true when stored.
bool speichereTemp(Fenster& f)
{
    tsSequenz* s = aktuellerSatz();
    if (!s || !tsSequenzUebernehmen(s)) return false;
    pruefeAusgang(2);
    // This is what makes Cancel ask before it takes the profiles back.
    f.geaendert = true;
    return true;
}

// Decimals a value field shows: its parameter's, at most six.
int feldKomma(int param)
{
    // 2 stands unless the lookup puts another value in. The clamp keeps the power of ten in
    // weichtAb between 1 and 1000000.
    int komma = 2;
    cGetParamKomma(&komma, param);
    return std::clamp(komma, 0, 6);
}

// Whether the edits differ from the record in anything the window shows: the
// numbers at their fields' precision (a value the module took in its own
// resolution and acknowledged is still the value typed), flags and output
// exactly.
bool weichtAb(const tsSequenz& a, const tsSequenz& b)
{
    // With two decimals 12.341 and 12.344 both become 1234 and count as equal, while 12.346
    // becomes 1235 and counts as a change.
    const auto anders = [](double x, double y, int param) {
        const double skala = std::pow(10.0, feldKomma(param));
        return std::llround(x * skala) != std::llround(y * skala);
    };
    return anders(a.dSollPos, b.dSollPos, kParSollPos) || anders(a.dSollDruck, b.dSollDruck, kParSollDruck) ||
           anders(a.dGeschw, b.dGeschw, kParGeschw) || anders(a.dBeschl, b.dBeschl, kParBeschl) ||
           anders(a.dVerzoeg, b.dVerzoeg, kParVerzoeg) || anders(a.dStopZeit, b.dStopZeit, kParStopZeit) ||
           a.iAktivAusgang != b.iAktivAusgang || a.iSeqFlags != b.iSeqFlags;
}

// The sequence question: 0 Cancel, 1 No, 2 Yes (or nothing to ask).
int frageSequenz(Fenster& f)
{
    const tsSequenz* s = aktuellerSatz();
    if (!s) return kAntwortJa;
    // Nothing differs, so no question is shown. The -1 lets the callers go on, as they stop only
    // on 0.
    if (!weichtAb(tsSequenzTemp(), *s)) return -1;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s %i %s",
                  text("Möchten Sie die Änderungen in Sequenz Nr.", "Do you want to accept the new values of sequence nr.",
                       "Voulez-vous effectuer les changements dans la séquence no.")
                      .c_str(),
                  iGetSequenzNr() + 1, text("übernehmen ?", "?", "?").c_str());
    // No leaves the stored record as it is; the edits stay in the temporary record until another
    // one is loaded over them.
    const int a = iShowMeldung(kKnopfJaNeinAbbr, 1, 1, "", buf, -1);
    if (a == kAntwortJa) {
        // Storing comes first: the transfer is given only the profile number, so the edits have to
        // be in the record before it starts.
        speichereTemp(f);
        sendeProfil();
        zeichne(f);
    }
    return a;
}

void zeigeWerte(Fenster& f, int modus) { (void)f; vProfGenBeschreiben(g_ansicht, modus); }

// nummer counts from 0 while the field shows one more, so a refusal writes alt + 1 back. Refused
// are numbers outside the parameter's limits, a step forward from the sentinel, and a change the
// user cancels. The limits start as 0 and 49 in case the lookups leave them alone.
void neueSequenz(Fenster& f, int nummer)
{
    const int alt = iGetSequenzNr();
    double lo = 0, hi = 49;
    bGetParamLimit(kParSequenz, iGetProfilNr(), false, &lo);
    bGetParamLimit(kParSequenz, iGetProfilNr(), true, &hi);
    const bool vorwaerts = nummer > alt;
    if (nummer < static_cast<int>(lo) || nummer > static_cast<int>(hi) || (vorwaerts && istSentinel(aktuellerSatz()))) {
        uiSetInt(f.panel, f.c[PG_SEQNR], alt + 1);
        return;
    }
    if (frageSequenz(f) == 0) {
        uiSetInt(f.panel, f.c[PG_SEQNR], alt + 1);
        return;
    }
    // A number past the count ends on the count. It has to be set before aktuellerSatz, which
    // looks the record up by it.
    cSetSequenzNr(std::min(nummer, iAnzSequenzen(iGetProfilNr(), 1)));
    ladeTemp(aktuellerSatz());
    iGraphProfil(f.g, g_ansicht, 1);
    zeigeWerte(f, 2);
    // Home and the travel time field depend on whether the number is 0, so the controls are
    // brought into line at once.
    f.flags = vProfGenAktual(f.flags, g_umfang, 0);
}

void neuesProfil(Fenster& f, int nummer)
{
    // nummer runs from 0 to kAnzProfile - 1, typed as 1 to kAnzProfile. On refusal the field is
    // put back to the profile still in use.
    if (nummer < 0 || nummer > kAnzProfile - 1) {
        uiSetInt(f.panel, f.c[PG_PROFNR], iGetProfilNr() + 1);
        return;
    }
    if (frageSequenz(f) == 0) {
        uiSetInt(f.panel, f.c[PG_PROFNR], iGetProfilNr() + 1);
        return;
    }
    // The order matters: aktuellerSatz looks the record up by both numbers, and the old sequence
    // number may not exist in the new profile.
    cSetProfilNr(nummer);
    cSetSequenzNr(0);
    ladeTemp(aktuellerSatz());
    // Allows the graph callback one ramp warning for the new profile.
    f.warnen = true;
    zeigeWerte(f, 1);
    iGraphProfil(f.g, g_ansicht, -1);
    zeichne(f);
    // The test channel follows the profile shown, so a later Start travels what the window
    // displays.
    setzeKanalParam(kParKanalProfil, f.kanal, nummer);
}

}  // namespace

// The table is built on each call, so that its maxima are those dProfMaxGeschw and dProfMaxBeschl
// give at that moment. The minimum is looked up in the catalogue for each field, the maximum only
// where festMax is false; the table's own numbers stand if a lookup changes nothing. A control
// without a row gets a default FeldGrenzen.
FeldGrenzen sProfGenFeldGrenzen(int ctl)
{
    struct Feld { int ctl, param; double lo, hi, step; bool festMax; };
    const Feld felder[] = {
        {PG_SOLLPOS, kParSollPos, -1e6, 1e6, 0.001, false},
        {PG_GESCHW, kParGeschw, 0, dProfMaxGeschw(), 0.01, true},
        {PG_BESCHL, kParBeschl, 0, dProfMaxBeschl(), 0.01, true},
        {PG_VERZOEG, kParVerzoeg, 0, dProfMaxBeschl(), 0.01, true},
        {PG_STOPZEIT, kParStopZeit, 0, 60, 0.01, false},
        {PG_SOLLDRUCK, kParSollDruck, -1e6, 1e6, 0.001, false},
    };
    for (const Feld& d : felder) {
        if (d.ctl != ctl) continue;
        FeldGrenzen g{d.lo, d.hi, d.step, d.param};
        cGetParamMinVal(&g.min, d.param, 0);
        // Speed and the ramps are held to the drive's maxima, whatever the
        // catalogue gives their own parameters.
        if (!d.festMax) cGetParamMaxVal(&g.max, d.param, 0);
        return g;
    }
    return {};
}

namespace {

void feldEingabe(Fenster& f, int ctl)
{
    const FeldGrenzen g = sProfGenFeldGrenzen(ctl);
    // The pointer to member picks which value of the temporary record the entry replaces, so one
    // read path serves all six fields. Other controls return before anything is read.
    double tsSequenz::*feld = nullptr;
    switch (ctl) {
    case PG_SOLLPOS: feld = &tsSequenz::dSollPos; break;
    case PG_GESCHW: feld = &tsSequenz::dGeschw; break;
    case PG_BESCHL: feld = &tsSequenz::dBeschl; break;
    case PG_VERZOEG: feld = &tsSequenz::dVerzoeg; break;
    case PG_STOPZEIT: feld = &tsSequenz::dStopZeit; break;
    case PG_SOLLDRUCK: feld = &tsSequenz::dSollDruck; break;
    default: return;
    }
    int aus = 0;
    tsSequenzTemp().*feld = dDoubleEinlesen(f.panel, f.c[static_cast<std::size_t>(ctl)], &aus, g.min, g.max, 1, g.step, -1);
    // The command pressure has no slot of its own: it travels with the profile.
    if (ctl != PG_SOLLDRUCK) f.marken[static_cast<std::size_t>(slotVon(g.param))] = 1;
    // Takes back a red or yellow left by vProfGenFeldFarben; the new value is judged again when
    // that function next runs with art 0.
    if (ctl != PG_STOPZEIT) uiSetBackColor(f.panel, f.c[static_cast<std::size_t>(ctl)], 0xFFFFFF);
}

void flagEingabe(Fenster& f, int ctl)
{
    int v = 0;
    uiGetInt(f.panel, f.c[ctl], &v);
    int& fl = tsSequenzTemp().iSeqFlags;
    // The sequence flags share one integer and one parameter, so a change to one bit marks slot 0
    // for all of them. A ring counts like a check box here: any nonzero value sets the bit.
    const auto bit = [&](int b) { fl = v ? (fl | b) : (fl & ~b); f.marken[0] = 1; };
    switch (ctl) {
    case PG_SEQAKTIV_DOPPEL: bit(SEQ_FLAG_INTSIG); zeigeWerte(f, 3); break;
    // Mode 3 redraws the fields, because this flag decides whether PG_SEQAKTAUSG and
    // PG_SEQAKTIV_DOPPEL are dimmed.
    case PG_SEQAKTIV: bit(SEQ_FLAG_AKTIV); zeigeWerte(f, 3); break;
    case PG_SEQENDAUSG: bit(SEQ_FLAG_ENDAUSGANG); break;
    case PG_SEQENDE: bit(SEQ_FLAG_ENDE); break;
    case PG_SEQAKTAUSG:
        // The output is a number of its own, not a flag bit, and has slot 6. A value above 3 dims
        // PG_SEQAKTIV_DOPPEL, hence the redraw.
        tsSequenzTemp().iAktivAusgang = v;
        f.marken[6] = 1;
        zeigeWerte(f, 3);
        break;
    case PG_PROFSTART:
    case PG_PROFENDE: {
        // These flags belong to the profile, not to a sequence, so they bypass the temporary
        // record and go straight to the store and the module. PG_PROFSTART is the bit of value 4,
        // PG_PROFENDE that of value 1: flags 1 with the start box ticked become 5, and clearing
        // the end ring then leaves 4.
        const int b = ctl == PG_PROFSTART ? 4 : 1;
        int w = 0;
        double d = 0;
        cGetParamValue(kParProfilFlags, iGetProfilNr(), nullptr, &w, &d);
        w = v ? (w | b) : (w & ~b);
        cSetParamValue(kParProfilFlags, iGetProfilNr(), nullptr, w, 0.0);
        if (cGetKomFlag()) cSendAutoSingleValue(kParProfilFlags, iGetProfilNr(), nullptr);
        break;
    }
    default: break;
    }
}

void uebernehmen(Fenster& f)
{
    if (!speichereTemp(f)) return;
    zeigeWerte(f, 3);
    zeichne(f);
    // Only the marked values go out, between two copies of the sequence number, followed by the
    // sequences after this one. frageSequenz sends the profile through iProfileUebertragen
    // instead.
    iUpdateSequenz(f.marken);
    uiSetActiveControl(f.panel, f.c[PG_SEQNR]);
}

void einfuegen(Fenster& f)
{
    tsSequenz* vor = aktuellerSatz();
    tsSequenz* neu = tsSequenzEinfuegen(iGetProfilNr(), vor);
    if (!neu) return;
    // An insertion moves the sequences behind it, so the profile is sent as a whole instead of as
    // single values.
    sendeProfil();
    ladeTemp(neu);
    // Runs after ladeTemp because it checks the output held in the temporary record.
    pruefeAusgang(2);
    zeigeWerte(f, 3);
    zeichne(f);
    uiSetActiveControl(f.panel, f.c[PG_SEQNR]);
    f.geaendert = true;
}

void loeschen(Fenster& f)
{
    tsSequenz* s = aktuellerSatz();
    // The sentinel is never handed to tsSequenzLoeschen. With it current nothing is removed, and
    // the steps below work on the sentinel itself.
    tsSequenz* nach = istSentinel(s) ? s : tsSequenzLoeschen(iGetProfilNr(), s);
    if (!nach) return;
    // The number stays: it now shows the successor (or the sentinel).
    sendeProfil();
    ladeTemp(nach);
    pruefeAusgang(0);
    zeigeWerte(f, 2);
    zeichne(f);
    uiSetActiveControl(f.panel, f.c[PG_SEQNR]);
    f.geaendert = true;
}

void ansicht(Fenster& f, int neu)
{
    g_ansicht = neu;
    // Both radio buttons are set by hand, since PG_DIAGRAMM also leads here and switches the view
    // without touching them.
    uiSetInt(f.panel, f.c[PG_WAHL_V_S], neu == kAnsichtGeschwWeg);
    uiSetInt(f.panel, f.c[PG_WAHL_S_T], neu == kAnsichtWegZeit);
    iGraphProfil(f.g, g_ansicht, -1);
    if (iAnzSequenzen(iGetProfilNr(), 1) > 0) zeichne(f);
    // Mode 7 relabels the axes and shows or hides the travel time, which belongs to the
    // stroke-time view.
    zeigeWerte(f, 7);
}

void testKnopf(Fenster& f, int ctl)
{
    int an = 0;
    uiGetInt(f.panel, f.c[ctl], &an);
    if (an) {
        // With the fourth sequence shown (number 3), Start sends 3, while Home sends 2 for a
        // single sequence and 0 for a complete profile. The max keeps Home from sending -1 at
        // number 0.
        const int seq = ctl == PG_START ? iGetSequenzNr() : (g_umfang == 1 ? 0 : std::max(0, iGetSequenzNr() - 1));
        // The module has to know the sequence before the word with START reaches it, so the
        // channel's parameter goes first.
        setzeKanalParam(kParKanalSequenz, f.kanal, seq);
        // The flags record what runs, the word what the module is asked to do. leerlauf and
        // vProfGenAktual carry both on from here until the toggle is released.
        f.flags = (f.flags | (ctl == PG_START ? PG_FLAG_LAUF : PG_FLAG_HOME)) & ~PG_FLAG_STOP;
        f.wort = (f.wort | PG_WORT_START) & ~PG_WORT_STOP;
    } else {
        // Releasing the toggle sets STOP in flags and word together, so leerlauf finds it in the
        // word already and does not send it a second time.
        f.flags = (f.flags | PG_FLAG_STOP) & ~(PG_FLAG_LAUF | PG_FLAG_HOME);
        f.wort = (f.wort | PG_WORT_STOP) & ~PG_WORT_START;
    }
    sendeWort(f, kWortMitModus);
}

void betriebsart(Fenster& f, int ctl)
{
    int v = 0;
    uiGetInt(f.panel, f.c[ctl], &v);
    int byte = cGetControlByte(1, f.kanal);
    if (ctl == PG_OPERATION) {
        // The control word carries the control mode in its low bits as well: it
        // follows the operating mode chosen, so that sending the word never
        // takes back the remote bit the byte has just set (nor keeps it after Local).
        if (v == 2) {
            setzeKanalParam(kParKanalProfil, f.kanal, iGetProfilNr());
            // The mask clears bits 0, 3, 4 and 5, then 0x21 sets bits 0 and 5. Bit 0x02 survives
            // and decides the word's low four bits below: a byte 0x02 becomes 0x23 and gives 0xF,
            // a byte 0x00 becomes 0x21 and gives 1.
            byte = (byte & 0xC6) | 0x21;
            // The word starts at 0 in each new window while g_umfang persists, so the scope is
            // entered here as well as in umfang.
            f.wort = g_umfang == 0 ? (f.wort | PG_WORT_EINZEL) : (f.wort & ~PG_WORT_EINZEL);
            f.wort = (f.wort & ~0xF) | ((byte & 0x02) ? 0xF : 1);
        } else {
            byte &= 0xC6;
            f.wort &= ~0xF;
        }
    } else if (v == 0) {
        byte &= ~0x02;
        f.wort = (f.wort & ~0xF) | 1;
    } else {
        byte |= 0x02;
        f.wort = (f.wort & ~0xF) | 0xF;
    }
    schreibeSteuerbyte(f.kanal, byte);
    // A mode change goes out with STOP set, whichever mode was chosen; pressing a test toggle
    // clears it again.
    f.wort |= PG_WORT_STOP;
    sendeWort(f, kWortUnveraendert);
}

void kanalWechsel(Fenster& f)
{
    int neu = 0;
    uiGetInt(f.panel, f.c[PG_KANAL], &neu);
    // The old channel gives up bit 0x02 and then the bits outside 0xC6 before f.kanal changes.
    // Afterwards the writes would go to the new channel's address.
    int byte = cGetControlByte(1, f.kanal) & ~0x02;
    schreibeSteuerbyte(f.kanal, byte);
    schreibeSteuerbyte(f.kanal, byte & 0xC6);
    f.kanal = neu;
    setzeKanalParam(kParKanalProfil, f.kanal, iGetProfilNr());
}

void umfang(Fenster& f, int ctl)
{
    const int neu = ctl == PG_PROFIL_GANZ ? 1 : 0;
    // Both buttons are written before the early return, so a click on the one already chosen
    // leaves it lit and sends nothing.
    uiSetInt(f.panel, f.c[PG_PROFIL_GANZ], neu == 1);
    uiSetInt(f.panel, f.c[PG_PROFIL_EINZEL], neu == 0);
    if (neu == g_umfang) return;
    g_umfang = neu;
    f.flags = vProfGenAktual(f.flags, g_umfang, 0);
    f.wort = neu == 0 ? (f.wort | PG_WORT_EINZEL) : (f.wort & ~PG_WORT_EINZEL);
    sendeWort(f, kWortMitModus);
}

void meldeUndSende(int befehl, bool freiOk)
{
    // The message is switched on and off around the command, so nothing may return between the two
    // calls.
    vMeldungSaveToEEPROM(1);
    const int r = cBefehlSenden(befehl, 0);
    vMeldungSaveToEEPROM(0);
    // The link is dropped only when the command fails and the channel could not be released
    // either; one failure alone is not enough.
    if (r > 0 && !freiOk) vKomAbbruch();
}

// OK: true when the window ends.
bool schliesseOk(Fenster& f)
{
    f.flags = vProfGenAktual(f.flags, g_umfang, 0);
    // Cancel keeps the window open with nothing released or saved. Yes has stored the last edits
    // and started their transfer, which has to come before the save command below.
    if (frageSequenz(f) == 0) return false;
    if (cGetKomFlag()) {
        // The test channel is released before the command, and the result tells meldeUndSende
        // whether the module still took a control byte.
        const bool frei = gibKanalFrei(f);
        meldeUndSende(kBefehlSpeichern, frei);
    }
    vSetSpeichernFlag(1);
    // The same backup is used with 1 at opening, 0 on Cancel and -1 here.
    iProfilBackUp(f.sicherung, -1);
    return true;
}

// Cancel: true when the window ends. fragen false: no questions.
bool schliesseAbbruch(Fenster& f, bool fragen)
{
    // geaendert is set when a record is stored, inserted or deleted; entries that are only in the
    // temporary record do not set it. A closing program passes fragen as false, so no dialog can
    // hold it up.
    if (fragen && f.geaendert &&
        iShowMeldung(kKnopfOkAbbr, kArtWarnung, 1, "",
                     text("Alle Aenderungen in den Profilen\nwerden rückgängig gemacht !",
                          "All changes in profiles will be reset !",
                          "Tous les changements dans les\nprofils seront ignorés !"),
                     -1) != kAntwortJa)
        return false;
    if (cGetKomFlag()) {
        const bool frei = gibKanalFrei(f);
        meldeUndSende(kBefehlNeuLaden, frei);
    }
    iProfilBackUp(f.sicherung, 0);
    return true;
}

void leerlauf(Fenster& f)
{
    // Status bytes are read here only when the window tests a channel other than the selected one.
    // For the selected channel uiStatusAuswerten works on the bytes already held.
    if (cGetKomFlag() && f.kanal != iGetKanalNr()) {
        std::array<std::uint8_t, 2> b{};
        if (iStatusHandling(1, kStatusLesen, 2, b, adresse(f.kanal), f.kanal, 0) == 0) {
            vSetStatusByte(1, f.kanal, b[0]);
            vSetStatusByte(2, f.kanal, b[1]);
        } else if (!bUebertragungWiederholen(kKnopfJaNein)) {
            // A link that no longer answers ends the test travel: off-line the
            // window lets go of its toggles and locks.
            vKomAbbruch();
        } else {
            iFehlerRoutine(0, 0);
        }
    }
    // uiStatusAuswerten renews the status bits and leaves the others. vProfGenAktual may then drop
    // or add bits itself, which is why its result is kept.
    f.flags = vProfGenAktual(uiStatusAuswerten(f.flags, f.kanal), g_umfang, 0);
    if (!cGetKomFlag()) return;
    // vProfGenAktual asks for a stop through the flag. Once the word has STOP this test fails, so
    // the word is not sent again on each idle pass.
    if ((f.flags & PG_FLAG_STOP) && !(f.wort & PG_WORT_STOP)) {
        f.wort |= PG_WORT_STOP;
        sendeWort(f, kWortUnveraendert);
    }
    // The start is a handshake. START goes out, the module shows busy, and START is taken back
    // with PG_FLAG_QUITTIERT set. When busy ends, vProfGenAktual sees that flag, releases the
    // toggles and sets PG_FLAG_STOP, and the next test above sends the stop word. Without
    // PG_FLAG_QUITTIERT a toggle would be released in the time before busy first appears.
    if ((f.wort & PG_WORT_START) && (f.flags & PG_FLAG_BUSY)) {
        f.wort &= ~PG_WORT_START;
        sendeWort(f, kWortUnveraendert);
        f.flags |= PG_FLAG_QUITTIERT;
    }
}

// The profile number's left edge as designed; the fields that take no input
// are narrowed by 9 pixels at that size.
constexpr int kProfNrLinks = 10;
// The rings of the module's state lose 9 pixels while they take no input; as
// wide as "Remote ORVA" needs either way.
constexpr int kRingBreit = 120, kRingSchmal = 111, kRingSchritt = 9;

void baueFenster(Fenster& f)
{
    f.panel = uiNewPanel(0, text("Profilgenerator", "Profile generator", "Générateur de profil"), 40, 40, 580, 960);
    struct Def { int nr; UiKind kind; int top, left, h, w; };
    // Left the flags, then the values with their units, the graph on the
    // right; the number fields above them, their names clear of the graph.
    const Def defs[] = {
        {PG_GRAPH, UI_GRAPH, 10, 345, 400, 605},
        {PG_PROFNR, UI_NUMERIC, 30, kProfNrLinks, 22, 70}, {PG_SEQNR, UI_NUMERIC, 30, 170, 22, 70},
        {PG_SEQ_DOWN, UI_COMMAND_BUTTON, 58, 170, 22, 33}, {PG_SEQ_UP, UI_COMMAND_BUTTON, 58, 207, 22, 33},
        {PG_SOLLPOS, UI_NUMERIC, 100, 170, 22, 105}, {PG_GESCHW, UI_NUMERIC, 140, 170, 22, 105},
        {PG_BESCHL, UI_NUMERIC, 180, 170, 22, 105}, {PG_VERZOEG, UI_NUMERIC, 220, 170, 22, 105},
        {PG_STOPZEIT, UI_NUMERIC, 260, 170, 22, 105}, {PG_SOLLDRUCK, UI_NUMERIC, 300, 170, 22, 105},
        {PG_WEGZEIT, UI_NUMERIC, 340, 170, 22, 105},
        {PG_EINH_SOLLPOS, UI_TEXT_MSG, 102, 280, 20, 60}, {PG_EINH_GESCHW, UI_TEXT_MSG, 142, 280, 20, 60},
        {PG_EINH_BESCHL, UI_TEXT_MSG, 182, 280, 20, 60}, {PG_EINH_VERZOEG, UI_TEXT_MSG, 222, 280, 20, 60},
        {PG_EINH_STOPZEIT, UI_TEXT_MSG, 262, 280, 20, 60}, {PG_EINH_SOLLDRUCK, UI_TEXT_MSG, 302, 280, 20, 60},
        {PG_EINH_WEGZEIT, UI_TEXT_MSG, 342, 280, 20, 60},
        {PG_SEQENDE, UI_RING, 100, 10, 22, 150}, {PG_SEQAKTAUSG, UI_RING, 160, 10, 22, 150},
        {PG_PROFENDE, UI_RING, 220, 10, 22, 150},
        {PG_SEQENDAUSG, UI_CHECK_BOX, 375, 10, 20, 145}, {PG_SEQAKTIV, UI_CHECK_BOX, 375, 160, 20, 145},
        {PG_SEQAKTIV_DOPPEL, UI_CHECK_BOX, 400, 10, 20, 145}, {PG_PROFSTART, UI_CHECK_BOX, 425, 10, 20, 295},
        {PG_UEBERNEHM_TASTE, UI_COMMAND_BUTTON, 460, 10, 26, 95},
        {PG_EINFUEG_TASTE, UI_COMMAND_BUTTON, 460, 110, 26, 95},
        {PG_LOESCH_TASTE, UI_COMMAND_BUTTON, 460, 210, 26, 95},
        {PG_WAHL_V_S, UI_RADIO_BUTTON, 420, 355, 20, 190}, {PG_WAHL_S_T, UI_RADIO_BUTTON, 420, 555, 20, 190},
        {PG_DIAGRAMM, UI_COMMAND_BUTTON, 418, 860, 24, 90},
        {PG_TEXTANTR, UI_TEXT_MSG, 500, 10, 20, 200},
        {PG_KANAL, UI_RING, 540, 10, 22, 120}, {PG_OPERATION, UI_RING, 540, 140, 22, kRingBreit},
        {PG_BETRIEB, UI_RING, 540, 270, 22, kRingBreit},
        {PG_PROFIL_EINZEL, UI_RADIO_BUTTON, 525, 400, 20, 150}, {PG_PROFIL_GANZ, UI_RADIO_BUTTON, 550, 400, 20, 150},
        {PG_START, UI_TOGGLE, 535, 560, 26, 85}, {PG_HOME, UI_TOGGLE, 535, 650, 26, 85},
        {PG_OK_TASTE, UI_COMMAND_BUTTON, 535, 750, 26, 60}, {PG_HILFE_TASTE, UI_COMMAND_BUTTON, 535, 815, 26, 60},
        {PG_ABBR_TASTE, UI_COMMAND_BUTTON, 535, 880, 26, 70},
    };
    // Each control is filed under its PG number, and handle searches the array to turn an event's
    // control back into that number. Numbers without a row stay 0.
    for (const Def& d : defs) f.c[static_cast<std::size_t>(d.nr)] = uiNewControl(f.panel, d.kind, "", d.top, d.left, d.h, d.w);
    for (int nr : {PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT, PG_SOLLDRUCK, PG_WEGZEIT}) {
        uiSetNumericDouble(f.panel, f.c[nr], true);
        // These ranges are wide; the limits of an entry come from sProfGenFeldGrenzen when
        // feldEingabe reads the value.
        uiSetRange(f.panel, f.c[nr], -1e7, 1e8);
    }
    uiSetMode(f.panel, f.c[PG_WEGZEIT], UI_MODE_INDICATOR);
    f.g.panel = f.panel;
    f.g.graph = f.c[PG_GRAPH];
    // The callback keeps a reference to the very Fenster that holds it. It works on the results in
    // f.g.r, so those have to be computed before it runs.
    f.g.nachHervorheben = [&f] {
        const tsSequenz* s = aktuellerSatz();
        const int seq = iGetSequenzNr();
        // An empty result or the sentinel has no ramps to judge: the fields go white and the
        // travel time reads 0.
        if (f.g.r.leer || istSentinel(s)) {
            vProfGenFeldFarben(g_ansicht, 0, 0, -1);
            uiSetDouble(f.panel, f.c[PG_WEGZEIT], 0.0);
            return;
        }
        if (g_ansicht == kAnsichtWegZeit && seq > 0 && seq < kProfilMaxSequenzen)
            uiSetDouble(f.panel, f.c[PG_WEGZEIT], f.g.r.tSeq[static_cast<std::size_t>(seq)]);
        // A number outside the arrays counts as a ramp of 0 instead of reading past their end. The
        // cast cuts the decimals off, so 99.9 is judged as 99.
        const int a = seq < kProfilMaxSequenzen ? static_cast<int>(f.g.r.acc[static_cast<std::size_t>(seq)]) : 0;
        const int d = seq < kProfilMaxSequenzen ? static_cast<int>(f.g.r.dec[static_cast<std::size_t>(seq)]) : 0;
        vProfGenFeldFarben(g_ansicht, a, d, 0);
        if (f.warnen) {
            // Cleared before the warning is raised, so a redraw during the message cannot raise it
            // again. neuesProfil sets it once more.
            f.warnen = false;
            iSequenzWarnung(0, 0, a, d);
        }
    };
}

void handle(Fenster& f, const UiEvent& ev, bool* ende)
{
    int nr = 0;
    // An unmatched control leaves nr at 0. The test of ev.control keeps an event without a control
    // from matching places of f.c that were not filled and hold 0.
    for (int i = 0; i < PG_ANZ; ++i)
        if (f.c[static_cast<std::size_t>(i)] == ev.control && ev.control) nr = i;
    if (ev.kind == UI_EVENT_CLOSE) {
        *ende = schliesseAbbruch(f, true);
        return;
    }
    if (ev.kind != UI_EVENT_COMMIT) return;
    const bool gesperrt = (f.flags & 0x304) != 0;
    // While a bit of 0x304 is set, commits from the editing controls are dropped. The test relies
    // on the order of the PG numbers, so a new editing control has to be numbered within this
    // range. The test toggles must stay outside it, or a running travel could not be stopped by
    // its own button.
    if (gesperrt && nr >= PG_PROFNR && nr <= PG_LOESCH_TASTE && nr != PG_WEGZEIT) return;
    int v = 0;
    switch (nr) {
    // The field counts from 1, neueSequenz from 0.
    case PG_SEQNR: uiGetInt(f.panel, f.c[PG_SEQNR], &v); neueSequenz(f, v - 1); break;
    case PG_SEQ_UP: neueSequenz(f, iGetSequenzNr() + 1); break;
    case PG_SEQ_DOWN: neueSequenz(f, iGetSequenzNr() - 1); break;
    case PG_PROFNR: uiGetInt(f.panel, f.c[PG_PROFNR], &v); neuesProfil(f, v - 1); break;
    case PG_SOLLPOS: case PG_GESCHW: case PG_BESCHL: case PG_VERZOEG: case PG_STOPZEIT: case PG_SOLLDRUCK:
        // A button clicked to leave the field acts after the entry, by its own click.
        feldEingabe(f, nr);
        break;
    case PG_SEQAKTIV_DOPPEL: case PG_SEQAKTIV: case PG_SEQENDAUSG: case PG_SEQAKTAUSG: case PG_SEQENDE:
    case PG_PROFSTART: case PG_PROFENDE:
        flagEingabe(f, nr);
        break;
    case PG_UEBERNEHM_TASTE: uebernehmen(f); break;
    case PG_EINFUEG_TASTE: einfuegen(f); break;
    case PG_LOESCH_TASTE: loeschen(f); break;
    case PG_WAHL_V_S: ansicht(f, kAnsichtGeschwWeg); break;
    case PG_WAHL_S_T: ansicht(f, kAnsichtWegZeit); break;
    case PG_DIAGRAMM: ansicht(f, g_ansicht == kAnsichtGeschwWeg ? kAnsichtWegZeit : kAnsichtGeschwWeg); break;
    case PG_PROFIL_EINZEL: case PG_PROFIL_GANZ: umfang(f, nr); break;
    case PG_START: case PG_HOME: testKnopf(f, nr); break;
    case PG_OPERATION: case PG_BETRIEB: betriebsart(f, nr); break;
    case PG_KANAL: kanalWechsel(f); break;
    case PG_GRAPH:
        if (!gesperrt) {
            // A click yields a number counted from 1; 0 or less is ignored.
            const int k = iClickSequenz(f.g);
            if (k > 0) neueSequenz(f, k - 1);
        }
        break;
    case PG_HILFE_TASTE: {
        const int thema = kProfGenHilfe;
        iShowHelp(f.panel, ev.control, 1, &thema, 0, 0);
        break;
    }
    case PG_OK_TASTE: *ende = schliesseOk(f); break;
    case PG_ABBR_TASTE: *ende = schliesseAbbruch(f, true); break;
    default: break;
    }
}

} // namespace

// Sends the edited values of the current sequence between two parameters that both carry its
// number. With number 2 and marks for position and stop time the order is 1088, 185, 189, 1089,
// then the sequences from number 3 on. The first failure ends the work: marks further down stay
// set and 1089 is not sent. Off-line only the two numbers are stored, and the marks remain.
int iUpdateSequenz(std::array<unsigned char, 7>& changed)
{
    const int seq = iGetSequenzNr();
    const int profil = iGetProfilNr();
    cSetParamValue(kParSeqVor, profil, nullptr, seq, 0.0);
    cSetParamValue(kParSeqNach, profil, nullptr, seq, 0.0);
    if (!cGetKomFlag()) return 0;
    int r = cSendAutoSingleValue(kParSeqVor, profil, nullptr);
    for (int i = 0; i < 7 && r == 0; ++i) {
        if (!changed[static_cast<std::size_t>(i)]) continue;
        changed[static_cast<std::size_t>(i)] = 0;
        r = cSendAutoSingleValue(kSlotParam[i], 0, nullptr);
    }
    if (r != 0) return r;
    r = cSendAutoSingleValue(kParSeqNach, profil, nullptr);
    // The module ends its profile with the sequence number written last: the
    // sequences after this one go again, so that it keeps the whole profile.
    if (r == 0) r = iProfilSequenzenAbSenden(profil, seq + 1);
    return r;
}

// The three lowest bits are cleared and set anew from the status bytes, the higher ones pass
// through. A first byte 0x26 has 0x20 under the mask 0x60 and so gives no PG_FLAG_REMOTE, but it
// has both bits of 0x06 and gives PG_FLAG_AKTIV; 0x46 gives both.
unsigned uiStatusAuswerten(unsigned flags, int channel)
{
    const int s1 = cGetStatusByte(1, channel);
    const int s2 = cGetStatusByte(2, channel);
    flags &= ~7u;
    if ((s1 & 0x60) != 0x20) flags |= PG_FLAG_REMOTE;
    if ((s1 & 0x06) == 0x06) flags |= PG_FLAG_AKTIV;
    if (s2 & 0x20) flags |= PG_FLAG_BUSY;
    return flags;
}

namespace {

// The first eight input controls are narrowed from the left while they take
// no input; the two rings of the module's state lose 9 pixels.
constexpr int kSchmaleFelder[] = {PG_PROFNR, PG_SEQNR, PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT, PG_WEGZEIT};
constexpr int kGesperrteFelder[] = {PG_PROFNR, PG_SEQNR, PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT,
                                    PG_WEGZEIT, PG_SOLLDRUCK, PG_SEQENDAUSG, PG_SEQENDE, PG_SEQAKTIV, PG_SEQAKTAUSG,
                                    PG_SEQAKTIV_DOPPEL, PG_PROFENDE, PG_PROFSTART};

void merkeGeometrie(Fenster& f)
{
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(f.panel, f.c[PG_PROFNR], &top, &left, &h, &w);
    // The left edge of PG_PROFNR, designed as 10, serves as the measure of scale: at 10 the fields
    // lose 9 pixels, at 20 they lose 18.
    f.schmaler = 9 * left / kProfNrLinks;
    for (int nr : kSchmaleFelder) {
        uiGetGeometry(f.panel, f.c[static_cast<std::size_t>(nr)], &top, &left, &h, &w);
        f.geometrie[static_cast<std::size_t>(nr)] = {left, w};
    }
}

void setzeEingabe(Fenster& f, int nr, bool nimmt)
{
    const int p = f.panel;
    const int c = f.c[static_cast<std::size_t>(nr)];
    uiSetMode(p, c, nimmt ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
    for (int s : kSchmaleFelder) {
        if (s != nr) continue;
        // Positions come from the geometry kept at opening, not from the present one, so repeated
        // calls do not add up. With left 170, width 105 and schmaler 9 a locked field lies at 179
        // with width 96, and its right edge stays at 275.
        const auto& g = f.geometrie[static_cast<std::size_t>(nr)];
        if (g[1] <= 0) return;
        if (nimmt) uiSetGeometry(p, c, -1, g[0], -1, g[1]);
        else uiSetGeometry(p, c, -1, g[0] + f.schmaler, -1, std::max(1, g[1] - f.schmaler));
        return;
    }
}

void setzeRingEingabe(Fenster& f, int nr, bool nimmt)
{
    const int p = f.panel;
    const int c = f.c[static_cast<std::size_t>(nr)];
    uiSetMode(p, c, nimmt ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
    int top = 0, left = 0, h = 0, w = 0;
    // Here the present width tells which state the ring is in. Built at 140 with width 120, it
    // goes to 149 and 111 when locked; a second lock finds 111 and moves nothing, and unlocking
    // goes back to 140 and 120.
    uiGetGeometry(p, c, &top, &left, &h, &w);
    if (!nimmt && w != kRingSchmal) uiSetGeometry(p, c, -1, left + kRingSchritt, -1, w - kRingSchritt);
    if (nimmt && w != kRingBreit) uiSetGeometry(p, c, -1, left - kRingSchritt, -1, w + kRingSchritt);
}

} // namespace

// Brings dimming, locks and rings into line with the flag word and returns the word, perhaps with
// bits changed, so a caller has to keep the result. The part above the comparison with the last
// state runs on each call while the window is open, because the link state is not among the values
// compared. erst forces the rest through and is meant for the opening.
unsigned vProfGenAktual(unsigned flags, int umfang, int erst)
{
    Fenster* f = g_f;
    if (!f) return flags;
    const int p = f->panel;
    const bool on = cGetKomFlag() != 0;
    const int seq = iGetSequenzNr();
    // Off-line there is no module to travel: a travel marked before the link
    // went lets go of the toggles and the input locks.
    if (!on && (flags & 0x31C)) {
        uiSetInt(p, f->c[PG_START], 0);
        uiSetInt(p, f->c[PG_HOME], 0);
        flags &= ~(0x31Cu);
    }
    if (!on) flags &= ~static_cast<unsigned>(PG_FLAG_BUSY);
    uiSetDimmed(p, f->c[PG_OPERATION], !on);
    uiSetDimmed(p, f->c[PG_BETRIEB], !on);
    // The channel ring needs the lowest bit set and the next one clear. The scope buttons need
    // both of these set and the bit of value 4 clear.
    uiSetDimmed(p, f->c[PG_KANAL], !on || (flags & 3) != 1);
    const bool scope = on && (flags & 7) == 3;
    uiSetDimmed(p, f->c[PG_PROFIL_EINZEL], !scope);
    uiSetDimmed(p, f->c[PG_PROFIL_GANZ], !scope);
    // Both toggles need the two lowest bits; 0x100 blocks Start and 0x200 blocks Home. Flags 0x103
    // therefore dim Start and leave Home usable, except at the first sequence.
    uiSetDimmed(p, f->c[PG_START], !on || (flags & 0x103) != 3);
    uiSetDimmed(p, f->c[PG_HOME], !on || (flags & 0x203) != 3 || seq == 0);
    // Has to come before setzeEingabe narrows a field, or the narrowed size would be kept as the
    // full one.
    if (erst) merkeGeometrie(*f);
    if (!erst && flags == f->letzteFlags && seq == f->letzteSeq && umfang == f->letzterUmfang) return flags;
    // A finished run releases both toggles and requests the stop.
    if ((flags & PG_FLAG_QUITTIERT) && (flags & (PG_FLAG_LAUF | PG_FLAG_HOME)) && !(flags & PG_FLAG_BUSY)) {
        uiSetInt(p, f->c[PG_START], 0);
        uiSetInt(p, f->c[PG_HOME], 0);
        flags = (flags | PG_FLAG_STOP) & ~(PG_FLAG_LAUF | PG_FLAG_HOME | PG_FLAG_QUITTIERT);
    }
    uiSetInt(p, f->c[PG_OPERATION], (flags & PG_FLAG_REMOTE) ? 2 : 1);
    uiSetInt(p, f->c[PG_BETRIEB], (flags & PG_FLAG_AKTIV) ? 1 : 0);
    uiSetBackColor(p, f->c[PG_BETRIEB], (flags & PG_FLAG_AKTIV) ? 0x00FF00 : 0xFF0000);
    // The operating mode can be changed only while the status is not active, the control mode only
    // while it is remote.
    setzeRingEingabe(*f, PG_OPERATION, !(flags & PG_FLAG_AKTIV));
    setzeRingEingabe(*f, PG_BETRIEB, (flags & PG_FLAG_REMOTE) != 0);
    const bool gesperrt = (flags & 0x304) != 0;
    f->gesperrt = gesperrt;
    // PG_WEGZEIT shows a computed value, so it stays an indicator even when the other fields are
    // open.
    for (int nr : kGesperrteFelder) setzeEingabe(*f, nr, !gesperrt && nr != PG_WEGZEIT);
    const bool sentinel = istSentinel(aktuellerSatz());
    uiSetDimmed(p, f->c[PG_UEBERNEHM_TASTE], gesperrt || sentinel);
    uiSetDimmed(p, f->c[PG_LOESCH_TASTE], gesperrt || sentinel);
    uiSetDimmed(p, f->c[PG_EINFUEG_TASTE], gesperrt);
    // At the first sequence text and background get the same colour, so the number in the field
    // cannot be seen.
    uiSetBackColor(p, f->c[PG_WEGZEIT], seq == 0 ? 0xE0E0E0 : 0xFFFFFF);
    uiSetTextColor(p, f->c[PG_WEGZEIT], seq == 0 ? 0xE0E0E0 : 0x000000);
    // Later calls leave the two numbers alone; vProfGenBeschreiben writes them in its modes 0 to
    // 2.
    if (erst) {
        uiSetInt(p, f->c[PG_PROFNR], iGetProfilNr() + 1);
        uiSetInt(p, f->c[PG_SEQNR], seq + 1);
    }
    // Kept after the changes made above, because the caller passes the returned word in again.
    // With the word as it came in, the next call would take the difference for news.
    f->letzteFlags = flags;
    f->letzteSeq = seq;
    f->letzterUmfang = umfang;
    return flags;
}

// art chooses the job: 2 sets only the graph's background, 0 judges speed and ramps, and other
// values just turn the value fields white.
void vProfGenFeldFarben(int ansicht, int aEff, int dEff, int art)
{
    Fenster* f = g_f;
    if (!f) return;
    const int p = f->panel;
    if (art == 2) {
        uiGraphSetBackground(p, f->c[PG_GRAPH], ansicht == kAnsichtWegZeit ? kHintergrundWZ : kHintergrundGW);
        return;
    }
    const int weiss = 0xFFFFFF, rot = 0xFF3300, gelb = 0xFFFF00;
    for (int nr : {PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT, PG_SOLLDRUCK}) uiSetBackColor(p, f->c[nr], weiss);
    if (art != 0) return;
    const tsSequenz& t = tsSequenzTemp();
    const double maxG = dProfMaxGeschw(), maxB = dProfMaxBeschl();
    const auto aus = [](double v, double max) { return v > max || v < 0.0; };
    uiSetBackColor(p, f->c[PG_GESCHW], aus(t.dGeschw, maxG) ? rot : weiss);
    // Red means a typed value outside 0 to the maximum or an effective ramp beyond it, yellow an
    // effective ramp above the typed one. With a maximum of 200 and 100 typed, an effective 150
    // gives yellow and 250 red. The sign of eff is dropped, so a negative ramp is judged by its
    // size.
    const auto rampe = [&](int nr, double wert, int eff) {
        const double e = std::abs(eff);
        uiSetBackColor(p, f->c[nr], aus(wert, maxB) || e > maxB ? rot : e > wert ? gelb : weiss);
    };
    rampe(PG_BESCHL, t.dBeschl, aEff);
    rampe(PG_VERZOEG, t.dVerzoeg, dEff);
    uiProcessSystemEvents();
}

namespace {

// A ring's items from the parameter's selection list (entries the device
// does not offer come with an empty text and are left out).
void fuelleRing(int panel, int ctl, int param)
{
    // Emptied first, so that filling again does not double the entries. Each item carries its own
    // value v, not its place k in the list.
    uiClearItems(panel, ctl);
    const int n = cSelectParAnzAuswahl(param);
    for (int k = 0; k < n; ++k) {
        std::string t;
        int v = 0;
        vSelectParAuswahlText(t, v, param, 0, 0, k);
        if (!t.empty()) uiAddItem(panel, ctl, t, v);
    }
}

} // namespace

std::string sProfGenEinheit()
{
    // The unit parameter counts only when both flags are set; otherwise the window works in
    // percent.
    if (cGetReglerfunktFlag() && cGetRegFunktVonRegMode())
        return sGetUnitName(iGetIntParamValue(kParReglerEinheit, iGetKanalNr(), 1));
    return "%";
}

// The first modes run into each other: 0 sets captions, rings and visibility and goes on as 1,
// which sets the units and goes on as 2, which writes the two numbers and goes on as 3, which
// shows the temporary record. 6 and 7 stand alone. After a change of values 3 is enough, after a
// change of sequence 2, after a change of profile 1.
void vProfGenBeschreiben(int ansicht, int modus)
{
    Fenster* f = g_f;
    if (!f) return;
    const int p = f->panel;
    // The flag words name their bits by the name's variant.
    const auto name = [](int nr, int variant) {
        std::string s;
        cGetParamName(s, nr, 0, variant);
        return s;
    };
    if (modus == 0) {
        uiSetCaption(p, f->c[PG_PROFNR], name(kParProfil, 0));
        uiSetCaption(p, f->c[PG_SEQNR], name(kParSequenz, 0));
        uiSetCaption(p, f->c[PG_SOLLPOS], name(kParSollPos, 0));
        uiSetCaption(p, f->c[PG_SOLLDRUCK], name(kParSollDruck, 0));
        uiSetCaption(p, f->c[PG_GESCHW], name(kParGeschw, 0));
        uiSetCaption(p, f->c[PG_BESCHL], name(kParBeschl, 0));
        uiSetCaption(p, f->c[PG_VERZOEG], name(kParVerzoeg, 0));
        uiSetCaption(p, f->c[PG_STOPZEIT], name(kParStopZeit, 0));
        uiSetCaption(p, f->c[PG_SEQAKTAUSG], name(kParAktivAusgang, 0));
        uiSetCaption(p, f->c[PG_SEQENDE], name(kParSeqFlags, 0));
        uiSetCaption(p, f->c[PG_SEQENDAUSG], name(kParSeqFlags, 1));
        uiSetCaption(p, f->c[PG_SEQAKTIV], name(kParSeqFlags, 2));
        uiSetCaption(p, f->c[PG_SEQAKTIV_DOPPEL], name(kParSeqFlags, 3));
        uiSetCaption(p, f->c[PG_PROFENDE], name(kParProfilFlags, 0));
        uiSetCaption(p, f->c[PG_PROFSTART], name(kParProfilFlags, 1));
        uiSetCaption(p, f->c[PG_WEGZEIT], text("Ver__fahrzeit", "Stroke Ti__me", "Temps de dé__placement"));
        uiSetCaption(p, f->c[PG_KANAL], text("Kanal", "Channel", "Canal"));
        uiSetCaption(p, f->c[PG_OPERATION], text("Operationsmodus", "Operating mode", "Mode d'opération"));
        uiSetCaption(p, f->c[PG_BETRIEB], text("Betriebszustand", "Control mode", "Mode de contrôle"));
        uiSetCaption(p, f->c[PG_WAHL_V_S], text("Geschwindigkeit - Weg", "Speed - Stroke", "Vitesse - Course"));
        uiSetCaption(p, f->c[PG_WAHL_S_T], text("Weg - Zeit", "Stroke - Time", "Course - Temps"));
        uiSetCaption(p, f->c[PG_PROFIL_GANZ], text("Ganzes Profil", "Complete profile", "Profil complet"));
        uiSetCaption(p, f->c[PG_PROFIL_EINZEL], text("Einzel Sequenz", "Single sequence", "Séquence unique"));
        uiSetText(p, f->c[PG_TEXTANTR], text("Test Verfahren", "Test moving", "Déplacement de test"));
        uiSetCaption(p, f->c[PG_OK_TASTE], "__OK");
        uiSetCaption(p, f->c[PG_ABBR_TASTE], text("__Abbrechen", "__Cancel", "__Annuler"));
        uiSetCaption(p, f->c[PG_HILFE_TASTE], text("__Hilfe", "__Help", "__Aide"));
        uiSetCaption(p, f->c[PG_UEBERNEHM_TASTE], text("Über__nehmen", "__Accept", "__Accepter"));
        uiSetCaption(p, f->c[PG_EINFUEG_TASTE], text("__Einfügen", "__Insert", "__Insérer"));
        uiSetCaption(p, f->c[PG_LOESCH_TASTE], text("__Löschen", "__Delete", "__Effacer"));
        uiSetCaption(p, f->c[PG_SEQ_UP], ">");
        uiSetCaption(p, f->c[PG_SEQ_DOWN], "<");
        uiSetCaption(p, f->c[PG_DIAGRAMM], text("Diagramm", "Diagram", "Diagramme"));
        uiSetOnOffText(p, f->c[PG_START], "__Stop", "__Start");
        uiSetOnOffText(p, f->c[PG_HOME], "__Stop", "__Home");
        uiClearItems(p, f->c[PG_OPERATION]);
        uiAddItem(p, f->c[PG_OPERATION], "Local", 1);
        uiAddItem(p, f->c[PG_OPERATION], "Remote ORVA", 2);
        uiClearItems(p, f->c[PG_BETRIEB]);
        uiAddItem(p, f->c[PG_BETRIEB], "Disabled", 0);
        uiAddItem(p, f->c[PG_BETRIEB], "Active", 1);
        for (auto [nr, param] : {std::pair{PG_SEQENDE, kParSeqFlags}, std::pair{PG_PROFENDE, kParProfilFlags},
                                 std::pair{PG_SEQAKTAUSG, kParAktivAusgang}})
            fuelleRing(p, f->c[static_cast<std::size_t>(nr)], param);
        for (auto [nr, param] : {std::pair{PG_SOLLPOS, kParSollPos}, std::pair{PG_GESCHW, kParGeschw},
                                 std::pair{PG_BESCHL, kParBeschl}, std::pair{PG_VERZOEG, kParVerzoeg},
                                 std::pair{PG_STOPZEIT, kParStopZeit}, std::pair{PG_SOLLDRUCK, kParSollDruck}}) {
            uiSetPrecision(p, f->c[static_cast<std::size_t>(nr)], feldKomma(param));
        }
        uiSetPrecision(p, f->c[PG_WEGZEIT], 2);
        // Without the command pressure the travel time takes its place.
        const bool druck = cSelectVisibleCtrl(kParSollDruck, 0) != 0;
        uiSetVisible(p, f->c[PG_SOLLDRUCK], druck);
        uiSetVisible(p, f->c[PG_EINH_SOLLDRUCK], druck);
        if (!druck) {
            int top = 0, left = 0, h = 0, w = 0;
            // Only the top is taken over: with the rows as built, the travel time moves from 340
            // to 300 and its unit from 342 to 302.
            uiGetGeometry(p, f->c[PG_SOLLDRUCK], &top, &left, &h, &w);
            uiSetGeometry(p, f->c[PG_WEGZEIT], top, -1, -1, -1);
            uiGetGeometry(p, f->c[PG_EINH_SOLLDRUCK], &top, &left, &h, &w);
            uiSetGeometry(p, f->c[PG_EINH_WEGZEIT], top, -1, -1, -1);
        }
        uiClearItems(p, f->c[PG_KANAL]);
        // Channels 0 up to the highest free one, by their names (the module's bytes).
        for (int k = 0; k <= std::max(0, cGetAnzFreiKanaele()); ++k) {
            std::string n;
            // Names may be padded with blanks or zero bytes, which are cut off. An empty name is
            // replaced by the channel number counted from 1, while the item's value stays k,
            // counted from 0, as kanalWechsel needs it.
            cGetParamValue(301, k, &n, nullptr, nullptr);
            while (!n.empty() && (n.back() == ' ' || n.back() == '\0')) n.pop_back();
            uiAddItem(p, f->c[PG_KANAL], n.empty() ? std::to_string(k + 1) : sFrom1252(n), k);
        }
        uiSetInt(p, f->c[PG_KANAL], f->kanal);
        const bool aktiv = cGetProfSeqAktivFlag() != 0;
        uiSetVisible(p, f->c[PG_SEQAKTIV], aktiv);
        uiSetVisible(p, f->c[PG_SEQAKTAUSG], aktiv);
        // These two need cGetIstGeschwAnzFlag in addition to the flag that shows the other
        // sequence controls.
        uiSetVisible(p, f->c[PG_SEQAKTIV_DOPPEL], aktiv && cGetIstGeschwAnzFlag());
        uiSetVisible(p, f->c[PG_PROFSTART], aktiv && cGetIstGeschwAnzFlag());
        modus = 1;
    }
    if (modus == 1) {
        const std::string e = sProfGenEinheit();
        uiSetText(p, f->c[PG_EINH_SOLLPOS], "[" + e + "]");
        uiSetText(p, f->c[PG_EINH_GESCHW], "[" + e + "/s]");
        uiSetText(p, f->c[PG_EINH_BESCHL], "[" + e + "/s2]");
        uiSetText(p, f->c[PG_EINH_VERZOEG], "[" + e + "/s2]");
        uiSetText(p, f->c[PG_EINH_STOPZEIT], "[s]");
        uiSetText(p, f->c[PG_EINH_WEGZEIT], "[s]");
        uiSetText(p, f->c[PG_EINH_SOLLDRUCK], sGetParamText(kParSollDruck, 0, 1, 0));
        modus = 2;
        // Called instead of entered, since modus has to go on to 2 and 3. The axis labels carry
        // the unit too and must change with it.
        vProfGenBeschreiben(ansicht, 7);
    }
    if (modus == 2) {
        uiSetInt(p, f->c[PG_SEQNR], iGetSequenzNr() + 1);
        uiSetInt(p, f->c[PG_PROFNR], iGetProfilNr() + 1);
        modus = 3;
    }
    if (modus == 3) {
        // The temporary record is shown, not the stored one, so entries not yet accepted survive a
        // redraw.
        const tsSequenz& t = tsSequenzTemp();
        uiSetDouble(p, f->c[PG_SOLLPOS], t.dSollPos);
        uiSetDouble(p, f->c[PG_GESCHW], t.dGeschw);
        uiSetDouble(p, f->c[PG_BESCHL], t.dBeschl);
        uiSetDouble(p, f->c[PG_VERZOEG], t.dVerzoeg);
        uiSetDouble(p, f->c[PG_STOPZEIT], t.dStopZeit);
        uiSetDouble(p, f->c[PG_SOLLDRUCK], t.dSollDruck);
        uiSetInt(p, f->c[PG_SEQENDE], t.iSeqFlags & SEQ_FLAG_ENDE ? 1 : 0);
        uiSetInt(p, f->c[PG_SEQENDAUSG], t.iSeqFlags & SEQ_FLAG_ENDAUSGANG ? 1 : 0);
        uiSetInt(p, f->c[PG_SEQAKTIV], t.iSeqFlags & SEQ_FLAG_AKTIV ? 1 : 0);
        uiSetInt(p, f->c[PG_SEQAKTIV_DOPPEL], t.iSeqFlags & SEQ_FLAG_INTSIG ? 1 : 0);
        uiSetInt(p, f->c[PG_SEQAKTAUSG], t.iAktivAusgang);
        uiSetDimmed(p, f->c[PG_SEQAKTAUSG], !(t.iSeqFlags & SEQ_FLAG_AKTIV));
        // An output of 3 still leaves PG_SEQAKTIV_DOPPEL open, 4 dims it.
        uiSetDimmed(p, f->c[PG_SEQAKTIV_DOPPEL], !(t.iSeqFlags & SEQ_FLAG_AKTIV) || t.iAktivAusgang > 3);
        const bool sentinel = istSentinel(aktuellerSatz());
        uiSetDimmed(p, f->c[PG_UEBERNEHM_TASTE], sentinel);
        uiSetDimmed(p, f->c[PG_LOESCH_TASTE], sentinel);
        if (sentinel) uiSetDouble(p, f->c[PG_WEGZEIT], 0.0);
    }
    if (modus == 6) {
        for (int nr : {PG_BESCHL, PG_VERZOEG}) uiSetDimmed(p, f->c[nr], false);
    }
    if (modus == 7) {
        const std::string e = sProfGenEinheit();
        const std::string weg = name(kParSollPos, 0) + " [" + e + "]";
        if (ansicht == kAnsichtWegZeit)
            uiGraphSetAxisLabels(p, f->c[PG_GRAPH], text("Zeit", "Time", "Temps") + " [s]", weg);
        else
            uiGraphSetAxisLabels(p, f->c[PG_GRAPH], weg, name(kParGeschw, 0) + " [" + e + "/s]");
        uiSetVisible(p, f->c[PG_WEGZEIT], ansicht == kAnsichtWegZeit);
        uiSetVisible(p, f->c[PG_EINH_WEGZEIT], ansicht == kAnsichtWegZeit);
    }
}

int iCheckOrvaRemote()
{
    // Looks at the channel selected in the program, not at the one under test in the window, so it
    // also works with no window open.
    if (cGetRemoteFlag(iGetKanalNr())) return 1;
    iShowMeldung(kKnopfOk, 3, 1, "",
                 text("Test Verfahren ist nur im Operationsmodus 'Remote ORVA' möglich\n(Menu 'Befehle_ORVA Bedienung')!",
                      "Test travelling is only possible in the operating mode 'Remote ORVA'\n(Menu 'Commands_ORVA control'!",
                      "Déplacement de test est seulement possible dans la mode d'opération 'Remote ORVA'\n(Menu 'Commandes_Opération ORVA'!"),
                 -1);
    return 0;
}

int iProfilStop() { return 0; }
int iProfilKommando() { return 0; }

// These accessors answer 0 or false while no window is open.
int iProfGenPanel() { return g_f ? g_f->panel : 0; }
// True only while the loop waits in uiPollEvent; during an event or an idle pass it is false.
bool bProfGenBereit() { return g_f && g_bereit; }
// Numbers below 1 or from PG_ANZ up give 0 as well.
int iProfGenCtrl(int nr) { return g_f && nr > 0 && nr < PG_ANZ ? g_f->c[static_cast<std::size_t>(nr)] : 0; }
int iProfGenWort() { return g_f ? g_f->wort : 0; }
unsigned uiProfGenFlags() { return g_f ? g_f->flags : 0; }

void vInitProfGen()
{
    // The loop below handles events itself, so this could be called again while the window is
    // open. A second Fenster would take g_f away from the first.
    if (g_f) return;
    Fenster f;
    g_f = &f;
    f.kanal = iGetKanalNr();
    // The drive maxima are read afresh by every test; the list serves the
    // temporary stop time of the first sequence.
    dProfMaxBeschl();
    dProfMaxGeschw();
    vBaueProfGenParamListe();
    uiSetWaitCursor(true);
    baueFenster(f);
    // Taken before the first edit, because accepted edits change the stored records at once and
    // Cancel has only this backup to work from.
    iProfilBackUp(f.sicherung, 1);
    // The window opens on the first sequence of the first profile, whatever was selected before.
    // Both numbers have to be set before aktuellerSatz reads them.
    cSetProfilNr(0);
    cSetSequenzNr(0);
    iGraphProfil(f.g, g_ansicht, -1);
    ladeTemp(aktuellerSatz());
    // The rings are filled before vProfGenAktual, which chooses their entries by value. With erst
    // at 1 that call also records the geometry and writes both numbers.
    vProfGenBeschreiben(g_ansicht, 0);
    vProfGenBeschreiben(g_ansicht, 6);
    f.flags = vProfGenAktual(uiStatusAuswerten(0, f.kanal), g_umfang, 1);
    zeichne(f);
    uiGraphSetCursorEnabled(f.panel, f.c[PG_GRAPH], true);
    uiGraphSetCursorHidden(f.panel, f.c[PG_GRAPH], true);
    uiSetInt(f.panel, f.c[PG_WAHL_V_S], g_ansicht == kAnsichtGeschwWeg);
    uiSetInt(f.panel, f.c[PG_WAHL_S_T], g_ansicht == kAnsichtWegZeit);
    uiSetInt(f.panel, f.c[PG_PROFIL_EINZEL], g_umfang == 0);
    uiSetInt(f.panel, f.c[PG_PROFIL_GANZ], g_umfang == 1);
    uiSetWaitCursor(false);
    uiInstallPopup(f.panel);
    bool ende = false;
    while (!ende) {
        UiEvent ev;
        g_bereit = true;
        const int hat = uiPollEvent(&ev, 20);
        g_bereit = false;
        // Tested before the idle branch, so a closing program ends the window even when no event
        // came. It ends as with Cancel, but without a question.
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE || uiGetCloseFlag()) {
            schliesseAbbruch(f, false);
            break;
        }
        if (!hat) {
            // Status is read only between events, so a travel is followed as long as the handlers
            // return promptly.
            leerlauf(f);
            continue;
        }
        if (ev.panel != f.panel) continue;
        handle(f, ev, &ende);
        if (!cGetKomFlag() && (f.flags & 0x300)) f.flags &= ~0x300u;
    }
    uiRemovePopup(f.panel);
    uiDiscardPanel(f.panel);
    // Cleared before the main panel is refreshed, so the accessors already report a closed window.
    // f itself ends with this function.
    g_f = nullptr;
    vRefreshMainPanel(0);
}
