#include "fieldbus/profile_window.h"

#include "catalogue/limits.h"
#include "catalogue/names.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/profile_transfers.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "fieldbus/profile_graph.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

enum : int {
    kParProfil = 182, kParSequenz = 183, kParSollPos = 185, kParGeschw = 186, kParBeschl = 187,
    kParVerzoeg = 188, kParStopZeit = 189, kParAktivAusgang = 190, kParSollDruck = 1085, kParSeqFlags = 1086,
    kParProfilFlags = 1087, kParSeqVor = 1088, kParSeqNach = 1089, kParKanalProfil = 10093,
    kParKanalSequenz = 10094,
};
enum : int { kBefehlSpeichern = 164, kBefehlNeuLaden = 165, kStatusLesen = 161, kSteuerSchreiben = 170 };
enum : int { kKnopfOk = 0, kKnopfOkAbbr = 1, kKnopfJaNeinAbbr = 3, kArtWarnung = 4 };
enum : int { kAntwortNein = 1, kAntwortJa = 2 };
enum : int { kWortUnveraendert = 255, kWortMitModus = 254 };
// Slots of the change marks, in the order they are sent.
constexpr int kSlotParam[7] = {kParSeqFlags, kParSollPos, kParBeschl, kParGeschw, kParVerzoeg, kParStopZeit,
                               kParAktivAusgang};
int slotVon(int param)
{
    for (int i = 0; i < 7; ++i)
        if (kSlotParam[i] == param) return i;
    return -1;
}

struct Fenster {
    int panel = 0;
    std::array<int, PG_ANZ> c{};
    ProfilGrafik g;
    ProfilSicherung sicherung;
    std::array<unsigned char, 7> marken{};
    bool geaendert = false;
    int kanal = 0;
    int wort = 0;
    unsigned flags = 0;
    bool warnen = true;
};
Fenster* g_f = nullptr;
bool g_bereit = false;   // the loop waits for the next event
int g_ansicht = kAnsichtGeschwWeg;   // both persist while the program runs
int g_umfang = 0;                    // 0 single sequence, 1 complete profile

int adresse(int kanal) { return cGetQVLV2Flag() == 1 ? 2 * kanal + 1 : 32 + 2 * kanal; }

int schreibeSteuerbyte(int kanal, int byte)
{
    std::array<std::uint8_t, 1> b{static_cast<std::uint8_t>(byte)};
    vSetControlByte(1, kanal, byte);
    return iStatusHandling(0, kSteuerSchreiben, 1, b, adresse(kanal), kanal, 0);
}

void sendeWort(Fenster& f, int art) { vWriteORVAControlWord(art, f.wort, f.kanal); }

void setzeKanalParam(int nr, int kanal, int wert)
{
    cSetParamValue(nr, kanal, nullptr, wert, 0.0);
    if (cGetKomFlag()) cSendAutoSingleValue(nr, kanal, nullptr);
}

tsSequenz* aktuellerSatz()
{
    int n = iGetSequenzNr();
    tsSequenz* s = tsSequenzAdr(iGetProfilNr(), &n);
    if (!s) {
        n = iAnzSequenzen(iGetProfilNr(), 1);
        cSetSequenzNr(n);
        s = tsSequenzAdr(iGetProfilNr(), &n);
    }
    return s;
}
bool istSentinel(const tsSequenz* s) { return s && s->tsNext == s; }

void ladeTemp(const tsSequenz* s)
{
    if (s) tsSequenzTemp() = *s;
}

std::string text(const char* de, const char* en, const char* fr) { return sSprachText(de, en, fr); }

void pruefeAusgang(int mode)
{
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
    f.geaendert = true;
    return true;
}

// The sequence question: 0 Cancel, 1 No, 2 Yes (or nothing to ask).
int frageSequenz(Fenster& f)
{
    const tsSequenz* s = aktuellerSatz();
    if (!s) return kAntwortJa;
    tsSequenz temp = tsSequenzTemp();
    temp.tsNext = s->tsNext;
    if (!iSequenzVergleichen(&temp, s)) return -1;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s %i %s",
                  text("Möchten Sie die Änderungen in Sequenz Nr.", "Do you want to accept the new values of sequence nr.",
                       "Voulez-vous effectuer les changements dans la séquence no.")
                      .c_str(),
                  iGetSequenzNr() + 1, text("übernehmen ?", "?", "?").c_str());
    const int a = iShowMeldung(kKnopfJaNeinAbbr, 1, 1, "", buf, -1);
    if (a == kAntwortJa) {
        speichereTemp(f);
        sendeProfil();
        zeichne(f);
    }
    return a;
}

void zeigeWerte(Fenster& f, int modus) { (void)f; vProfGenBeschreiben(g_ansicht, modus); }

void neueSequenz(Fenster& f, int nummer)
{
    const int alt = iGetSequenzNr();
    double lo = 0, hi = 49;
    cGetParamMinVal(&lo, kParSequenz, iGetProfilNr());
    cGetParamMaxVal(&hi, kParSequenz, iGetProfilNr());
    const bool vorwaerts = nummer > alt;
    if (nummer < static_cast<int>(lo) || nummer > static_cast<int>(hi) || (vorwaerts && istSentinel(aktuellerSatz()))) {
        uiSetInt(f.panel, f.c[PG_SEQNR], alt + 1);
        return;
    }
    if (frageSequenz(f) == 0) {
        uiSetInt(f.panel, f.c[PG_SEQNR], alt + 1);
        return;
    }
    cSetSequenzNr(std::min(nummer, iAnzSequenzen(iGetProfilNr(), 1)));
    ladeTemp(aktuellerSatz());
    iGraphProfil(f.g, g_ansicht, 1);
    zeigeWerte(f, 2);
}

void neuesProfil(Fenster& f, int nummer)
{
    if (nummer < 0 || nummer > kAnzProfile - 1) {
        uiSetInt(f.panel, f.c[PG_PROFNR], iGetProfilNr() + 1);
        return;
    }
    if (frageSequenz(f) == 0) {
        uiSetInt(f.panel, f.c[PG_PROFNR], iGetProfilNr() + 1);
        return;
    }
    cSetProfilNr(nummer);
    cSetSequenzNr(0);
    ladeTemp(aktuellerSatz());
    f.warnen = true;
    zeigeWerte(f, 1);
    iGraphProfil(f.g, g_ansicht, -1);
    zeichne(f);
    setzeKanalParam(kParKanalProfil, f.kanal, nummer);
}

void feldEingabe(Fenster& f, int ctl)
{
    struct Feld { int ctl, param; double lo, hi, step; bool mark; double tsSequenz::*feld; };
    const Feld felder[] = {
        {PG_SOLLPOS, kParSollPos, -1e6, 1e6, 0.001, true, &tsSequenz::dSollPos},
        {PG_GESCHW, kParGeschw, 0, dProfMaxGeschw(), 0.01, true, &tsSequenz::dGeschw},
        {PG_BESCHL, kParBeschl, 0, dProfMaxBeschl(), 0.01, true, &tsSequenz::dBeschl},
        {PG_VERZOEG, kParVerzoeg, 0, dProfMaxBeschl(), 0.01, true, &tsSequenz::dVerzoeg},
        {PG_STOPZEIT, kParStopZeit, 0, 60, 0.01, true, &tsSequenz::dStopZeit},
        {PG_SOLLDRUCK, kParSollDruck, -1e6, 1e6, 0.001, false, &tsSequenz::dSollDruck},
    };
    for (const Feld& d : felder) {
        if (d.ctl != ctl) continue;
        double lo = d.lo, hi = d.hi;
        cGetParamMinVal(&lo, d.param, 0);
        if (d.param == kParSollPos || d.param == kParStopZeit || d.param == kParSollDruck) cGetParamMaxVal(&hi, d.param, 0);
        double v = 0;
        uiGetDouble(f.panel, f.c[ctl], &v);
        v = std::clamp(std::round(v / d.step) * d.step, lo, hi);
        uiSetDouble(f.panel, f.c[ctl], v);
        tsSequenzTemp().*d.feld = v;
        if (d.mark) f.marken[static_cast<std::size_t>(slotVon(d.param))] = 1;
        if (ctl != PG_STOPZEIT) uiSetBackColor(f.panel, f.c[ctl], 0xFFFFFF);
        return;
    }
}

void flagEingabe(Fenster& f, int ctl)
{
    int v = 0;
    uiGetInt(f.panel, f.c[ctl], &v);
    int& fl = tsSequenzTemp().iSeqFlags;
    const auto bit = [&](int b) { fl = v ? (fl | b) : (fl & ~b); f.marken[0] = 1; };
    switch (ctl) {
    case PG_SEQAKTIV_DOPPEL: bit(SEQ_FLAG_INTSIG); zeigeWerte(f, 3); break;
    case PG_SEQAKTIV: bit(SEQ_FLAG_AKTIV); zeigeWerte(f, 3); break;
    case PG_SEQENDAUSG: bit(SEQ_FLAG_ENDAUSGANG); break;
    case PG_SEQENDE: bit(SEQ_FLAG_ENDE); break;
    case PG_SEQAKTAUSG:
        tsSequenzTemp().iAktivAusgang = v;
        f.marken[6] = 1;
        zeigeWerte(f, 3);
        break;
    case PG_PROFSTART:
    case PG_PROFENDE: {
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
    iUpdateSequenz(f.marken);
    uiSetActiveControl(f.panel, f.c[PG_SEQNR]);
}

void einfuegen(Fenster& f)
{
    tsSequenz* vor = aktuellerSatz();
    tsSequenz* neu = tsSequenzEinfuegen(iGetProfilNr(), vor);
    if (!neu) return;
    sendeProfil();
    ladeTemp(neu);
    pruefeAusgang(2);
    zeigeWerte(f, 3);
    zeichne(f);
    uiSetActiveControl(f.panel, f.c[PG_SEQNR]);
    f.geaendert = true;
}

void loeschen(Fenster& f)
{
    tsSequenz* s = aktuellerSatz();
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
    uiSetInt(f.panel, f.c[PG_WAHL_V_S], neu == kAnsichtGeschwWeg);
    uiSetInt(f.panel, f.c[PG_WAHL_S_T], neu == kAnsichtWegZeit);
    iGraphProfil(f.g, g_ansicht, -1);
    if (iAnzSequenzen(iGetProfilNr(), 1) > 0) zeichne(f);
    zeigeWerte(f, 7);
}

void testKnopf(Fenster& f, int ctl)
{
    int an = 0;
    uiGetInt(f.panel, f.c[ctl], &an);
    if (an) {
        const int seq = ctl == PG_START ? iGetSequenzNr() : (g_umfang == 1 ? 0 : std::max(0, iGetSequenzNr() - 1));
        setzeKanalParam(kParKanalSequenz, f.kanal, seq);
        f.flags = (f.flags | (ctl == PG_START ? PG_FLAG_LAUF : PG_FLAG_HOME)) & ~PG_FLAG_STOP;
        f.wort = (f.wort | PG_WORT_START) & ~PG_WORT_STOP;
    } else {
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
        if (v == 2) {
            setzeKanalParam(kParKanalProfil, f.kanal, iGetProfilNr());
            byte = (byte & 0xC6) | 0x21;
            f.wort = g_umfang == 0 ? (f.wort | PG_WORT_EINZEL) : (f.wort & ~PG_WORT_EINZEL);
        } else {
            byte &= 0xC6;
        }
    } else if (v == 0) {
        byte &= ~0x02;
        f.wort = (f.wort & ~0xF) | 1;
    } else {
        byte |= 0x02;
        f.wort = (f.wort & ~0xF) | 0xF;
    }
    schreibeSteuerbyte(f.kanal, byte);
    f.wort |= PG_WORT_STOP;
    sendeWort(f, kWortUnveraendert);
}

void kanalWechsel(Fenster& f)
{
    int neu = 0;
    uiGetInt(f.panel, f.c[PG_KANAL], &neu);
    int byte = cGetControlByte(1, f.kanal) & ~0x02;
    schreibeSteuerbyte(f.kanal, byte);
    schreibeSteuerbyte(f.kanal, byte & 0xC6);
    f.kanal = neu;
    setzeKanalParam(kParKanalProfil, f.kanal, iGetProfilNr());
}

void umfang(Fenster& f, int ctl)
{
    const int neu = ctl == PG_PROFIL_GANZ ? 1 : 0;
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
    vMeldungSaveToEEPROM(1);
    const int r = cBefehlSenden(befehl, 0);
    vMeldungSaveToEEPROM(0);
    if (r > 0 && !freiOk) vKomAbbruch();
}

// OK: true when the window ends.
bool schliesseOk(Fenster& f)
{
    f.flags = vProfGenAktual(f.flags, g_umfang, 0);
    if (frageSequenz(f) == 0) return false;
    if (cGetKomFlag()) {
        const bool frei = gibKanalFrei(f);
        meldeUndSende(kBefehlSpeichern, frei);
    }
    vSetSpeichernFlag(1);
    iProfilBackUp(f.sicherung, -1);
    return true;
}

// Cancel: true when the window ends. fragen false: no questions.
bool schliesseAbbruch(Fenster& f, bool fragen)
{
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
    if (cGetKomFlag() && f.kanal != iGetKanalNr()) {
        std::array<std::uint8_t, 2> b{};
        if (iStatusHandling(1, kStatusLesen, 2, b, adresse(f.kanal), f.kanal, 0) == 0) {
            vSetStatusByte(1, f.kanal, b[0]);
            vSetStatusByte(2, f.kanal, b[1]);
        }
    }
    f.flags = vProfGenAktual(uiStatusAuswerten(f.flags, f.kanal), g_umfang, 0);
    if (!cGetKomFlag()) return;
    if ((f.flags & PG_FLAG_STOP) && !(f.wort & PG_WORT_STOP)) {
        f.wort |= PG_WORT_STOP;
        sendeWort(f, kWortUnveraendert);
    }
    if ((f.wort & PG_WORT_START) && (f.flags & PG_FLAG_BUSY)) {
        f.wort &= ~PG_WORT_START;
        sendeWort(f, kWortUnveraendert);
        f.flags |= PG_FLAG_QUITTIERT;
    }
}

void baueFenster(Fenster& f)
{
    f.panel = uiNewPanel(0, text("Profilgenerator", "Profile generator", "Générateur de profil"), 40, 40, 560, 900);
    struct Def { int nr; UiKind kind; int top, left, h, w; };
    const Def defs[] = {
        {PG_GRAPH, UI_GRAPH, 10, 10, 390, 600},
        {PG_WAHL_V_S, UI_RADIO_BUTTON, 410, 10, 20, 180}, {PG_WAHL_S_T, UI_RADIO_BUTTON, 410, 200, 20, 180},
        {PG_DIAGRAMM, UI_COMMAND_BUTTON, 410, 400, 24, 80},
        {PG_PROFNR, UI_NUMERIC, 30, 630, 22, 70}, {PG_SEQNR, UI_NUMERIC, 30, 720, 22, 70},
        {PG_SEQ_DOWN, UI_COMMAND_BUTTON, 30, 800, 22, 30}, {PG_SEQ_UP, UI_COMMAND_BUTTON, 30, 835, 22, 30},
        {PG_SOLLPOS, UI_NUMERIC, 80, 630, 22, 120}, {PG_GESCHW, UI_NUMERIC, 120, 630, 22, 120},
        {PG_BESCHL, UI_NUMERIC, 160, 630, 22, 120}, {PG_VERZOEG, UI_NUMERIC, 200, 630, 22, 120},
        {PG_STOPZEIT, UI_NUMERIC, 240, 630, 22, 120}, {PG_SOLLDRUCK, UI_NUMERIC, 280, 630, 22, 120},
        {PG_WEGZEIT, UI_NUMERIC, 280, 760, 22, 110},
        {PG_SEQENDE, UI_RING, 80, 770, 22, 100}, {PG_SEQENDAUSG, UI_CHECK_BOX, 120, 770, 20, 110},
        {PG_SEQAKTIV, UI_CHECK_BOX, 160, 770, 20, 110}, {PG_SEQAKTAUSG, UI_RING, 200, 770, 22, 100},
        {PG_SEQAKTIV_DOPPEL, UI_CHECK_BOX, 240, 770, 20, 110},
        {PG_PROFENDE, UI_RING, 320, 630, 22, 120}, {PG_PROFSTART, UI_CHECK_BOX, 320, 770, 20, 120},
        {PG_UEBERNEHM_TASTE, UI_COMMAND_BUTTON, 360, 630, 26, 80},
        {PG_EINFUEG_TASTE, UI_COMMAND_BUTTON, 360, 715, 26, 80},
        {PG_LOESCH_TASTE, UI_COMMAND_BUTTON, 360, 800, 26, 80},
        {PG_TEXTANTR, UI_TEXT_MSG, 445, 10, 20, 200},
        {PG_KANAL, UI_RING, 480, 10, 22, 120}, {PG_OPERATION, UI_RING, 480, 140, 22, 96},
        {PG_BETRIEB, UI_RING, 480, 250, 22, 96},
        {PG_PROFIL_EINZEL, UI_RADIO_BUTTON, 470, 360, 20, 150}, {PG_PROFIL_GANZ, UI_RADIO_BUTTON, 495, 360, 20, 150},
        {PG_START, UI_TOGGLE, 480, 520, 26, 80}, {PG_HOME, UI_TOGGLE, 480, 605, 26, 80},
        {PG_OK_TASTE, UI_COMMAND_BUTTON, 420, 630, 26, 80}, {PG_HILFE_TASTE, UI_COMMAND_BUTTON, 420, 715, 26, 80},
        {PG_ABBR_TASTE, UI_COMMAND_BUTTON, 420, 800, 26, 80},
    };
    for (const Def& d : defs) f.c[static_cast<std::size_t>(d.nr)] = uiNewControl(f.panel, d.kind, "", d.top, d.left, d.h, d.w);
    for (int nr : {PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT, PG_SOLLDRUCK, PG_WEGZEIT}) {
        uiSetNumericDouble(f.panel, f.c[nr], true);
        uiSetRange(f.panel, f.c[nr], -1e7, 1e8);
    }
    uiSetMode(f.panel, f.c[PG_WEGZEIT], UI_MODE_INDICATOR);
    f.g.panel = f.panel;
    f.g.graph = f.c[PG_GRAPH];
    f.g.nachHervorheben = [&f] {
        const tsSequenz* s = aktuellerSatz();
        const int seq = iGetSequenzNr();
        if (f.g.r.leer || istSentinel(s)) {
            vProfGenFeldFarben(g_ansicht, 0, 0, -1);
            uiSetDouble(f.panel, f.c[PG_WEGZEIT], 0.0);
            return;
        }
        if (g_ansicht == kAnsichtWegZeit && seq > 0 && seq < kProfilMaxSequenzen)
            uiSetDouble(f.panel, f.c[PG_WEGZEIT], f.g.r.tSeq[static_cast<std::size_t>(seq)]);
        const int a = seq < kProfilMaxSequenzen ? static_cast<int>(f.g.r.acc[static_cast<std::size_t>(seq)]) : 0;
        const int d = seq < kProfilMaxSequenzen ? static_cast<int>(f.g.r.dec[static_cast<std::size_t>(seq)]) : 0;
        vProfGenFeldFarben(g_ansicht, a, d, 0);
        if (f.warnen) {
            f.warnen = false;
            iSequenzWarnung(0, 0, a, d);
        }
    };
}

void handle(Fenster& f, const UiEvent& ev, bool* ende)
{
    int nr = 0;
    for (int i = 0; i < PG_ANZ; ++i)
        if (f.c[static_cast<std::size_t>(i)] == ev.control && ev.control) nr = i;
    if (ev.kind == UI_EVENT_CLOSE) {
        *ende = schliesseAbbruch(f, true);
        return;
    }
    if (ev.kind != UI_EVENT_COMMIT) return;
    const bool gesperrt = (f.flags & 0x304) != 0;
    if (gesperrt && nr >= PG_PROFNR && nr <= PG_LOESCH_TASTE && nr != PG_WEGZEIT) return;
    int v = 0;
    switch (nr) {
    case PG_SEQNR: uiGetInt(f.panel, f.c[PG_SEQNR], &v); neueSequenz(f, v - 1); break;
    case PG_SEQ_UP: neueSequenz(f, iGetSequenzNr() + 1); break;
    case PG_SEQ_DOWN: neueSequenz(f, iGetSequenzNr() - 1); break;
    case PG_PROFNR: uiGetInt(f.panel, f.c[PG_PROFNR], &v); neuesProfil(f, v - 1); break;
    case PG_SOLLPOS: case PG_GESCHW: case PG_BESCHL: case PG_VERZOEG: case PG_STOPZEIT: case PG_SOLLDRUCK:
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
            const int k = iClickSequenz(f.g);
            if (k > 0) neueSequenz(f, k - 1);
        }
        break;
    case PG_OK_TASTE: *ende = schliesseOk(f); break;
    case PG_ABBR_TASTE: *ende = schliesseAbbruch(f, true); break;
    default: break;
    }
}

} // namespace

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
    return cSendAutoSingleValue(kParSeqNach, profil, nullptr);
}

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

unsigned vProfGenAktual(unsigned flags, int umfang, int erst)
{
    Fenster* f = g_f;
    if (!f) return flags;
    const int p = f->panel;
    const bool on = cGetKomFlag() != 0;
    const int seq = iGetSequenzNr();
    // A finished run releases both toggles and requests the stop.
    if ((flags & PG_FLAG_QUITTIERT) && (flags & (PG_FLAG_LAUF | PG_FLAG_HOME)) && !(flags & PG_FLAG_BUSY)) {
        uiSetInt(p, f->c[PG_START], 0);
        uiSetInt(p, f->c[PG_HOME], 0);
        flags = (flags | PG_FLAG_STOP) & ~(PG_FLAG_LAUF | PG_FLAG_HOME | PG_FLAG_QUITTIERT);
    }
    uiSetDimmed(p, f->c[PG_OPERATION], !on);
    uiSetDimmed(p, f->c[PG_BETRIEB], !on);
    uiSetDimmed(p, f->c[PG_KANAL], !on || (flags & 3) != 1);
    const bool scope = on && (flags & 7) == 3;
    uiSetDimmed(p, f->c[PG_PROFIL_EINZEL], !scope);
    uiSetDimmed(p, f->c[PG_PROFIL_GANZ], !scope);
    uiSetDimmed(p, f->c[PG_START], !on || (flags & 0x103) != 3);
    uiSetDimmed(p, f->c[PG_HOME], !on || (flags & 0x203) != 3 || seq == 0);
    uiSetInt(p, f->c[PG_OPERATION], (flags & PG_FLAG_REMOTE) ? 2 : 1);
    uiSetInt(p, f->c[PG_BETRIEB], (flags & PG_FLAG_AKTIV) ? 1 : 0);
    uiSetBackColor(p, f->c[PG_BETRIEB], (flags & PG_FLAG_AKTIV) ? 0x00FF00 : 0xFF0000);
    const bool gesperrt = (flags & 0x304) != 0;
    for (int nr : {PG_PROFNR, PG_SEQNR, PG_SOLLPOS, PG_GESCHW, PG_BESCHL, PG_VERZOEG, PG_STOPZEIT, PG_SOLLDRUCK,
                   PG_SEQENDAUSG, PG_SEQENDE, PG_SEQAKTIV, PG_SEQAKTAUSG, PG_SEQAKTIV_DOPPEL, PG_PROFENDE,
                   PG_PROFSTART})
        uiSetMode(p, f->c[nr], gesperrt ? UI_MODE_INDICATOR : UI_MODE_NORMAL);
    const bool sentinel = istSentinel(aktuellerSatz());
    uiSetDimmed(p, f->c[PG_UEBERNEHM_TASTE], gesperrt || sentinel);
    uiSetDimmed(p, f->c[PG_LOESCH_TASTE], gesperrt || sentinel);
    uiSetDimmed(p, f->c[PG_EINFUEG_TASTE], gesperrt);
    uiSetBackColor(p, f->c[PG_WEGZEIT], seq == 0 ? 0xE0E0E0 : 0xFFFFFF);
    (void)umfang;
    if (erst) {
        uiSetInt(p, f->c[PG_PROFNR], iGetProfilNr() + 1);
        uiSetInt(p, f->c[PG_SEQNR], seq + 1);
    }
    return flags;
}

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
    const auto rampe = [&](int nr, double wert, int eff) {
        const double e = std::abs(eff);
        uiSetBackColor(p, f->c[nr], aus(wert, maxB) || e > maxB ? rot : e > wert ? gelb : weiss);
    };
    rampe(PG_BESCHL, t.dBeschl, aEff);
    rampe(PG_VERZOEG, t.dVerzoeg, dEff);
    uiProcessSystemEvents();
}

void vProfGenBeschreiben(int ansicht, int modus)
{
    Fenster* f = g_f;
    if (!f) return;
    const int p = f->panel;
    const auto name = [](int nr, int idx) {
        std::string s;
        cGetParamName(s, nr, idx, 0);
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
        for (int nr : {PG_SEQENDE, PG_PROFENDE}) {
            uiClearItems(p, f->c[nr]);
            uiAddItem(p, f->c[nr], "0", 0);
            uiAddItem(p, f->c[nr], "1", 1);
        }
        uiClearItems(p, f->c[PG_SEQAKTAUSG]);
        for (int i = 0; i < 8; ++i) uiAddItem(p, f->c[PG_SEQAKTAUSG], std::to_string(i), i);
        uiClearItems(p, f->c[PG_KANAL]);
        for (int k = 0; k < std::max(1, cGetAnzFreiKanaele()); ++k) {
            std::string n;
            cGetParamValue(301, k, &n, nullptr, nullptr);
            uiAddItem(p, f->c[PG_KANAL], n.empty() ? std::to_string(k + 1) : n, k);
        }
        uiSetInt(p, f->c[PG_KANAL], f->kanal);
        const bool aktiv = cGetProfSeqAktivFlag() != 0;
        uiSetVisible(p, f->c[PG_SEQAKTIV], aktiv);
        uiSetVisible(p, f->c[PG_SEQAKTAUSG], aktiv);
        uiSetVisible(p, f->c[PG_SEQAKTIV_DOPPEL], aktiv && cGetIstGeschwAnzFlag());
        uiSetVisible(p, f->c[PG_PROFSTART], aktiv && cGetIstGeschwAnzFlag());
        modus = 1;
    }
    if (modus == 1) {
        modus = 2;
        vProfGenBeschreiben(ansicht, 7);
    }
    if (modus == 2) {
        uiSetInt(p, f->c[PG_SEQNR], iGetSequenzNr() + 1);
        uiSetInt(p, f->c[PG_PROFNR], iGetProfilNr() + 1);
        modus = 3;
    }
    if (modus == 3) {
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
        std::string x = name(kParSollPos, 0), y = name(kParGeschw, 0);
        if (ansicht == kAnsichtWegZeit) {
            y = x;
            x = text("Zeit [s]", "Time [s]", "Temps [s]");
        }
        uiGraphSetAxisLabels(p, f->c[PG_GRAPH], x, y);
        uiSetVisible(p, f->c[PG_WEGZEIT], ansicht == kAnsichtWegZeit);
    }
}

int iCheckOrvaRemote()
{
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

int iProfGenPanel() { return g_f ? g_f->panel : 0; }
bool bProfGenBereit() { return g_f && g_bereit; }
int iProfGenCtrl(int nr) { return g_f && nr > 0 && nr < PG_ANZ ? g_f->c[static_cast<std::size_t>(nr)] : 0; }
int iProfGenWort() { return g_f ? g_f->wort : 0; }
unsigned uiProfGenFlags() { return g_f ? g_f->flags : 0; }

void vInitProfGen()
{
    if (g_f) return;
    Fenster f;
    g_f = &f;
    f.kanal = iGetKanalNr();
    baueFenster(f);
    iProfilBackUp(f.sicherung, 1);
    cSetProfilNr(0);
    cSetSequenzNr(0);
    iGraphProfil(f.g, g_ansicht, -1);
    ladeTemp(aktuellerSatz());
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
    uiInstallPopup(f.panel);
    bool ende = false;
    while (!ende) {
        UiEvent ev;
        g_bereit = true;
        const int hat = uiPollEvent(&ev, 20);
        g_bereit = false;
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE || uiGetCloseFlag()) {
            schliesseAbbruch(f, false);
            break;
        }
        if (!hat) {
            leerlauf(f);
            continue;
        }
        if (ev.panel != f.panel) continue;
        handle(f, ev, &ende);
        if (!cGetKomFlag() && (f.flags & 0x300)) f.flags &= ~0x300u;
    }
    uiRemovePopup(f.panel);
    uiDiscardPanel(f.panel);
    g_f = nullptr;
    vRefreshMainPanel(0);
}
