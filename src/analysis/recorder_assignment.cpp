/*
 * Runs a modal dialog that edits the channel, trigger and time settings directly in the shared
 * recorder state. The constructor copies that state; lauf() then takes the send snapshots, fills
 * the controls and polls events until a result of 0 or more ends the loop. Commits go through
 * commit(), which writes the new value and refreshes the rows it touches. Because edits act at
 * once, abbrechen() has to write the copy back, while ok() compares the state with it to find the
 * class of the change before it sends.
 */
#include "analysis/recorder_assignment.h"

#include <algorithm>
#include <vector>

#include "analysis/recorder_commands.h"
#include "analysis/recorder_signals.h"
#include "catalogue/catalogue.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "resources/recorder_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kHilfeZuordnung = 71035;
constexpr int kWaitMs = 50;

// The values as they were when the dialog opened.
struct Eingang {
    std::array<int, kAufzKanaele> aktiv{};
    std::array<int, kAufzKanaele> signal{};
    std::array<double, kAufzKanaele> skal{};
    std::array<double, kAufzKanaele> offset{};
    int flanke = 0;
    double level = 0.0;
    int triggerKanal = 0;
    double sampleZeit = 0.0;

    // The constructor, klasse() and abbrechen() each take such a copy. A field added here must
    // also be compared in klasse() and written back in abbrechen(), or its change goes unnoticed
    // by OK or survives Cancel.
    static Eingang jetzt() {
        Eingang e;
        for (int k = 0; k < kAufzKanaele; ++k) {
            const auto u = static_cast<std::size_t>(k);
            e.aktiv[u] = rSigAufz().aiKanalAktiv[u];
            e.signal[u] = iAufzSignal(k);
            e.skal[u] = dAufzSkalierung(k);
            e.offset[u] = dAufzOffset(k);
        }
        e.flanke = iAufzTriggerFlanke();
        e.level = dAufzTriggerLevel();
        e.triggerKanal = iAufzTriggerKanal();
        e.sampleZeit = dAufzSampleZeit();
        return e;
    }
};

struct Grenzen {
    double min;
    double max;
};
// The passed limits are only a fallback: each side is replaced on its own when the catalogue
// answers 1 for it. With 0.0 to 1000.0 passed and only a maximum of 500 in the catalogue, the
// result is 0.0 to 500.
Grenzen grenzen(int nr, int idx, double min, double max) {
    Grenzen g{min, max};
    double d = 0.0;
    if (cGetParamMinVal(&d, nr, idx) == 1) g.min = d;
    if (cGetParamMaxVal(&d, nr, idx) == 1) g.max = d;
    return g;
}

// The catalogue's rounding step of a time field (it answers 1 when it has one).
double schritt(int nr, double ersatz) {
    double s = ersatz;
    if (cGetParamRunden(&s, nr) != 1 || s <= 0.0) s = ersatz;
    return s;
}

// Lives for one run of the dialog. It keeps references to the rings and the signal table, so both
// must outlive lauf().
class Dialog {
public:
    Dialog(int pnl, int aufz, const AufzRinge& ringe, const AufzTypen& table)
        : p_(pnl), aufz_(aufz), ringe_(ringe), t_(table), ein_(Eingang::jetzt()) {}

    int lauf() {
        uiSetCallback(p_, SIGZUORD_HILFE_TASTE, [](const UiEvent& ev) {
            static const int nr = kHilfeZuordnung;
            if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, ev.kind, &nr, 0, 0);
            return 0;
        });
        listeBauen();
        schnappschuesse();
        // This read comes before the controls are filled. The loop starts with nachlesen set and
        // reads the slots again once the event queue is empty.
        slotsLesen();
        vSignalZuordnungBechreiben(p_, ringe_, t_, 1);
        uiInstallPopup(p_);
        int ergebnis = -1;
        bool nachlesen = true;
        while (ergebnis < 0) {
            UiEvent ev;
            // While a reread is due the poll does not wait, so the reread follows as soon as the
            // queue is empty; afterwards an idle pass waits up to 50 ms.
            const int hat = uiPollEvent(&ev, nachlesen ? 0 : kWaitMs);
            // Tested ahead of the panel filter below, since a program close need not carry this
            // dialog's panel. It acts as Cancel, whose result of 0 ends the loop.
            if (ev.kind == UI_EVENT_PROGRAM_CLOSE) ergebnis = abbrechen();
            if (!hat && nachlesen && ergebnis < 0) {
                // Nothing more pending: the boxes show the flags, the slots
                // keep what the controls accepted.
                for (int k = 0; k < kAufzKanaele; ++k)
                    uiSetInt(p_, iSigZuordKan(k), rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)]);
                slotsLesen();
                nachlesen = false;
            }
            if (!hat || ev.panel != p_) continue;
            if (ev.kind == UI_EVENT_CLOSE) ergebnis = abbrechen();
            else if (ev.kind == UI_EVENT_COMMIT) {
                ergebnis = commit(ev.control);
                nachlesen = true;
            }
        }
        return ergebnis;
    }

private:
    // The dialog's controls in their fixed order, each with the value type it
    // is read and restored with (3 double, 15 integer, 0 a button).
    struct Eintrag {
        int ctrl = 0;
        int typ = 0;
        // The last accepted value.
        int ganz = 0;
        double dbl = 0.0;
    };
    static constexpr int kTypDouble = 3;
    static constexpr int kTypGanz = 15;
    static constexpr int kErsterWertSlot = 0;
    // Last slot with a value: three trigger fields, five controls per channel and two times come
    // before the buttons. Six channels give 3 + 5 * 6 + 2 = 35 slots, 0 to 34. The number has to
    // follow a change to listeBauen() or to the channel count.
    static constexpr int kLetzterWertSlot = 34;

    // The order fixes the slot numbers: value controls first, buttons last, so that fokusFolgen()
    // can tell them apart by range.
    void listeBauen() {
        liste_.clear();
        auto dazu = [this](int ctrl, int typ) { liste_.push_back({ctrl, typ}); };
        dazu(SIGZUORD_TRIGLEV, kTypDouble);
        dazu(SIGZUORD_TRIGPOL, kTypGanz);
        dazu(SIGZUORD_TRIGKANAL, kTypGanz);
        for (int k = 0; k < kAufzKanaele; ++k) dazu(iSigZuordKan(k), kTypGanz);
        for (int k = 0; k < kAufzKanaele; ++k) dazu(ringe_.index[static_cast<std::size_t>(k)], kTypGanz);
        for (int k = 0; k < kAufzKanaele; ++k) dazu(ringe_.signal[static_cast<std::size_t>(k)], kTypGanz);
        for (int k = 0; k < kAufzKanaele; ++k) dazu(iSigZuordSkalier(k), kTypDouble);
        for (int k = 0; k < kAufzKanaele; ++k) dazu(iSigZuordOffset(k), kTypDouble);
        dazu(SIGZUORD_SAMPTIME, kTypDouble);
        dazu(SIGZUORD_AUFZTIME, kTypDouble);
        dazu(SIGZUORD_OK_TASTE, 0);
        dazu(SIGZUORD_ABBR_TASTE, 0);
        dazu(SIGZUORD_HILFE_TASTE, 0);
    }

    // The restore slots from the controls, up to the first that cannot be read.
    void slotsLesen() {
        for (auto& e : liste_) {
            int r = UI_OK;
            if (e.typ == kTypGanz) r = uiGetInt(p_, e.ctrl, &e.ganz);
            else if (e.typ == kTypDouble) r = uiGetDouble(p_, e.ctrl, &e.dbl);
            // Slots after a failed read keep their former value. Buttons have type 0 and leave r
            // at UI_OK, so they do not stop the loop.
            if (r != UI_OK) break;
        }
    }

    int slotVon(int ctrl) const {
        for (std::size_t i = 0; i < liste_.size(); ++i)
            if (liste_[i].ctrl == ctrl) return static_cast<int>(i);
        return -1;
    }

    // After a numeric field's commit: where did the focus go? After a valid
    // entry the click that moved the focus (a box, a ring, OK, Cancel) comes
    // as its own event and acts next; a Tab moves the focus and presses
    // nothing. After an out-of-range entry that click does not act: the
    // control that took the focus shows its last accepted value again (the
    // double fields keep what they show) and the field keeps the focus.
    void fokusFolgen(int feld, bool ausserhalb) {
        // Uses the focus that lies() noted before reading the field, as lies() may have moved it
        // back by now.
        const int fokus = fokusVorher_;
        if (!ausserhalb || fokus <= 0 || fokus == feld) return;
        const int slot = slotVon(fokus);
        if (slot < kErsterWertSlot || slot > kLetzterWertSlot) return;
        const Eintrag& e = liste_[static_cast<std::size_t>(slot)];
        if (e.typ != kTypGanz) return;
        uiSetInt(p_, fokus, e.ganz);
        uiSetActiveControl(p_, feld);
    }

    // The slots filled here are handed to MUTATION_SENDEN in ok() with the same group and numbers,
    // so the paired calls must be changed together. Without the communication flag nothing is
    // captured and the slots keep their initial state.
    void schnappschuesse() {
        if (cGetKomFlag() != 1) return;
        const int g = iAufzGruppe();
        for (int k = 0; k < kAufzKanaele; ++k) {
            // The next call names the group but no channel, so the channel choice is moved to k
            // first; ok() does the same before it sends.
            vSetAufzKanalWahl(k);
            INIT_SENDEN(kanalSnap_[static_cast<std::size_t>(k)], kanalParams_[static_cast<std::size_t>(k)], g, 3, 3);
        }
        vSetAufzKanalWahl(0);
        INIT_SENDEN(triggerSnap_, triggerParams_, g, 6, 4);
    }

    // Returns the column of a control (0 box, 1 index ring, 2 list ring, 3 scale, 4 offset) and
    // its channel in *k. With -1, *k is left at the last channel and means nothing.
    int spalteVon(int ctrl, int* k) const {
        for (int c = 0; c < kAufzKanaele; ++c) {
            const auto u = static_cast<std::size_t>(c);
            *k = c;
            if (ctrl == iSigZuordKan(c)) return 0;
            if (ctrl == ringe_.index[u]) return 1;
            if (ctrl == ringe_.signal[u]) return 2;
            if (ctrl == iSigZuordSkalier(c)) return 3;
            if (ctrl == iSigZuordOffset(c)) return 4;
        }
        return -1;
    }

    // The list is looked up from the channel's current signal, so a new signal has to be set
    // before this call.
    void zeilePflegen(int k, int mode) {
        iSignalZuordAktual(p_, ringe_, t_, k, iAufzListe(t_, iAufzSignal(k)), mode);
    }

    // A numeric field within its limits; out of range it is confined, the
    // range message shown and the field refocused.
    double lies(int ctrl, Grenzen g, double step) {
        // Has to be noted before the read, because an out-of-range entry puts the focus back on
        // the field below.
        fokusVorher_ = uiGetActiveControl(p_);
        int aus = 0;
        const double v = dDoubleEinlesen(p_, ctrl, &aus, g.min, g.max, 1, step, -1);
        ausserhalb_ = aus != 0;
        if (aus) uiSetActiveControl(p_, ctrl);
        return v;
    }

    // Returns -1 to keep the dialog open; only the OK and Cancel branches can return a result. The
    // first switch handles the single controls, the second the channel controls by column. A
    // control in neither, such as the help button, changes nothing.
    int commit(int ctrl) {
        const int N = iAufzSpeicherTiefe();
        switch (ctrl) {
            case SIGZUORD_OK_TASTE: return ok();
            case SIGZUORD_ABBR_TASTE: return abbrechen();
            case SIGZUORD_TRIGPOL: {
                int v = 0;
                uiGetInt(p_, ctrl, &v);
                if (v != iAufzTriggerFlanke()) {
                    vSetAufzTriggerFlanke(v);
                    zeilePflegen(iAufzTriggerKanal(), 1);
                }
                return -1;
            }
            case SIGZUORD_TRIGKANAL: {
                int aus = 0;
                // The control counts channels from 1, the state from 0: an entry of 3 is stored as
                // 2. The upper limit is held at 1 or more so that the range stays valid when no
                // channel is reported.
                const int v = SIGAUF_iIntEinlesen(p_, ctrl, &aus, 1, std::max(1, iAufzAnzKanaele()), 0, 1) - 1;
                if (v != iAufzTriggerKanal()) {
                    vSetAufzTriggerKanal(v);
                    if (aus) uiSetActiveControl(p_, ctrl);
                    zeilePflegen(iAufzTriggerKanal(), 1);
                }
                return -1;
            }
            case SIGZUORD_TRIGLEV:
                vSetAufzTriggerLevel(lies(ctrl, grenzen(kAufzParTriggerLevel, 0, 0.0, 1000.0), 0.001));
                fokusFolgen(ctrl, ausserhalb_);
                return -1;
            case SIGZUORD_SAMPTIME: {
                vSetAufzSampleZeit(lies(ctrl, grenzen(kAufzParSampleZeit, 0, 0.01, 60.0), schritt(kAufzParSampleZeit, 0.001)));
                vSignalZuordnungBechreiben(p_, ringe_, t_, 2);
                fokusFolgen(ctrl, ausserhalb_);
                return -1;
            }
            case SIGZUORD_AUFZTIME: {
                const double a = lies(ctrl, grenzen(kAufzParAufzZeit, 0, 0.01, 15000.0), schritt(kAufzParAufzZeit, 0.01));
                // The recording time is not stored itself but turned into a sample time: with a
                // memory depth of 1000, an entry of 20.0 gives 0.02. A depth of 0 leaves the
                // sample time alone instead of dividing by it.
                if (N > 0) vSetAufzSampleZeit(a / N);
                vSignalZuordnungBechreiben(p_, ringe_, t_, 2);
                fokusFolgen(ctrl, ausserhalb_);
                return -1;
            }
            default: break;
        }
        int k = 0;
        const int spalte = spalteVon(ctrl, &k);
        const auto u = static_cast<std::size_t>(k);
        switch (spalte) {
            case 0: {
                int v = 0;
                uiGetInt(p_, ctrl, &v);
                // Only the flag is written here; the loop sets the box from it at the next reread.
                rSigAufz().aiKanalAktiv[u] = v != 0 ? 1 : 0;
                break;
            }
            case 1: {
                int index = 0;
                uiGetInt(p_, ctrl, &index);
                const int row = iAufzSignal(k);
                // A signal row stands for a list and an index within it. The new row is looked up
                // in the unchanged list, and picking the same index again does nothing.
                if (index != iAufzIndex(t_, row)) {
                    vSetAufzKanalWahl(k);
                    vSetAufzSignal(k, iSigAufzTyp(t_, iAufzListe(t_, row), index));
                    iSignalZuordAktual(p_, ringe_, t_, k, iAufzListe(t_, row), 0);
                }
                break;
            }
            case 2: {
                int liste = 0;
                uiGetInt(p_, ctrl, &liste);
                const int vorher = iAufzSignal(k);
                if (liste != iAufzListe(t_, vorher)) {
                    vSetAufzKanalWahl(k);
                    // The new list is tried first. A result other than 0 is taken as a refusal:
                    // the former signal is set again and its row refreshed with its own list.
                    if (iSignalZuordAktual(p_, ringe_, t_, k, liste, 0) != 0) {
                        vSetAufzSignal(k, vorher);
                        iSignalZuordAktual(p_, ringe_, t_, k, iAufzListe(t_, vorher), 0);
                    }
                }
                break;
            }
            case 3: {
                // A scale of 0 or less would divide by zero: the smallest is the
                // catalogue's minimum when it is positive, else 0.01.
                Grenzen g = grenzen(kAufzParSkalierung, k, 0.0, 2.0 * iGetZahlenLimiten(1) / 100.0);
                g.min = std::max(g.min, dAufzMinSkalierung(k));
                vSetAufzSkalierung(k, lies(ctrl, g, 0.01));
                vSetAufzKanalWahl(k);
                fokusFolgen(ctrl, ausserhalb_);
                break;
            }
            case 4:
                vSetAufzOffset(k, lies(ctrl, grenzen(kAufzParOffset, k, -429496729.5, 429496729.5), 0.1));
                vSetAufzKanalWahl(k);
                fokusFolgen(ctrl, ausserhalb_);
                break;
            default: break;
        }
        return -1;
    }

    // Compares for exact equality with the opening copy, so a value set back to what it was counts
    // as unchanged. The test for ZUORD_NEU comes first: a new signal together with a new scale
    // gives ZUORD_NEU, not ZUORD_SKALIERUNG.
    int klasse() const {
        const Eingang j = Eingang::jetzt();
        if (j.aktiv != ein_.aktiv || j.sampleZeit != ein_.sampleZeit || j.signal != ein_.signal ||
            j.triggerKanal != ein_.triggerKanal || j.level != ein_.level || j.flanke != ein_.flanke)
            return ZUORD_NEU;
        if (j.skal != ein_.skal || j.offset != ein_.offset) return ZUORD_SKALIERUNG;
        return ZUORD_UNVERAENDERT;
    }

    int ok() {
        const int kl = klasse();
        auto& s = rSigAufz();
        // Asks only when samples are held and the change would spoil them. Any answer but 2
        // returns -1, so the dialog stays open with its edits.
        if (kl == ZUORD_NEU && (s.iStatus == AUFZ_STATUS_DATEN || s.iStatus == AUFZ_STATUS_VOLL)) {
            const std::string frage = sSprachText({{"Ihre Aufzeichnungsdaten werden gelöscht!",
                                                    "Your recording data will be discarded!",
                                                    "Vos données d'enregistrement seront effacées!"}});
            if (iShowMeldung(1, 1, 1, "", frage, -1) != 2) return -1;
            // The counters and the start time are reset together with the rows, so that none of
            // them refers to samples that are gone.
            vAufzZeilenLoeschen(iAufzSpeicherTiefe());
            s.uiPCSamples = 0;
            s.iLetzterPlot = 0;
            s.iSampleIndex = 0;
            s.iStatus = (cGetKomFlag() == 1 || cGetDemoFlag() == 1) ? AUFZ_STATUS_BEREIT : AUFZ_STATUS_UNGUELTIG;
            s.acStartDatum.clear();
            s.acStartZeit.clear();
        }
        const int wahl = iAufzKanalWahl();
        const int g = iAufzGruppe();
        for (int k = 0; k < iAufzAnzKanaele(); ++k) {
            iActiveSigAufzKanalNr(0, k);
            vSetAufzKanalWahl(k);
            MUTATION_SENDEN(kanalSnap_[static_cast<std::size_t>(k)], kanalParams_[static_cast<std::size_t>(k)], g, 3, 3);
        }
        vSetAufzKanalWahl(wahl);
        MUTATION_SENDEN(triggerSnap_, triggerParams_, g, 6, 4);
        uiRemovePopup(p_);
        // Comes after the values have been sent, so that the stored set contains them.
        cBefehlSenden(kBefehlSpeichern, 1);
        (void)aufz_;
        return kl;
    }

    int abbrechen() {
        // Taken before the first write back; a later copy would no longer show which channels had
        // changed.
        const Eingang j = Eingang::jetzt();
        if (j.sampleZeit != ein_.sampleZeit) vSetAufzSampleZeit(ein_.sampleZeit);
        std::array<bool, kAufzKanaele> geaendert{};
        for (int k = 0; k < kAufzKanaele; ++k) {
            const auto u = static_cast<std::size_t>(k);
            geaendert[u] = j.aktiv[u] != ein_.aktiv[u] || j.signal[u] != ein_.signal[u] || j.skal[u] != ein_.skal[u] ||
                           j.offset[u] != ein_.offset[u];
            rSigAufz().aiKanalAktiv[u] = ein_.aktiv[u];
            vSetAufzSignal(k, ein_.signal[u]);
            vSetAufzSkalierung(k, ein_.skal[u]);
            vSetAufzOffset(k, ein_.offset[u]);
        }
        if (j.triggerKanal != ein_.triggerKanal) vSetAufzTriggerKanal(ein_.triggerKanal);
        vSetAufzTriggerLevel(ein_.level);
        if (j.flanke != ein_.flanke) vSetAufzTriggerFlanke(ein_.flanke);
        // Saved so that the row updates below may move the channel choice. They run after the
        // values are back because zeilePflegen() finds the list through the signal.
        const int wahl = iAufzKanalWahl();
        for (int k = 0; k < kAufzKanaele; ++k)
            if (geaendert[static_cast<std::size_t>(k)]) zeilePflegen(k, 0);
        vSetAufzKanalWahl(wahl);
        zeilePflegen(iAufzTriggerKanal(), 1);
        // Rows the update took again from the rings get their stored rows back.
        for (int k = 0; k < kAufzKanaele; ++k) vSetAufzSignal(k, ein_.signal[static_cast<std::size_t>(k)]);
        cBefehlSenden(kBefehlVerwerfen, 1);
        uiRemovePopup(p_);
        return ZUORD_UNVERAENDERT;
    }

    int p_;
    int aufz_;
    const AufzRinge& ringe_;
    const AufzTypen& t_;
    Eingang ein_;
    std::vector<Eintrag> liste_;
    bool ausserhalb_ = false;
    int fokusVorher_ = 0;  // the control that held the focus when a field was read
    std::array<std::array<AufzSlot, 3>, kAufzKanaele> kanalSnap_{};
    std::array<std::array<int, 3>, kAufzKanaele> kanalParams_{};
    std::array<AufzSlot, 4> triggerSnap_{};
    std::array<int, 4> triggerParams_{};
};

}  // namespace

int iInitSignalZuordnung(int zuordPanel, int aufzPanel, const AufzRinge& ringe, const AufzTypen& table) {
    Dialog d(zuordPanel, aufzPanel, ringe, table);
    return d.lauf();
}
