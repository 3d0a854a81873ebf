// The input/output assignment lists and the double-assignment tests.
#include "mainwin/io_check_lists.h"

#include <algorithm>
#include <array>

#include "catalogue/print_mode.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/value_texts.h"
#include "catalogue/visibility.h"
#include "core/device_state.h"
#include "mainwin/allocation_list.h"
#include "mainwin/main_panel.h"
#include "resources/main_panels.h"

namespace {

// Builds, per kind and channel, the lists of inputs, outputs and internal signals a data set
// assigns, and finds assignments used twice. iInitCheckListe fills the lists from definition
// tables that depend on layout, device and option flags, then runs the full test. Later calls
// re-read the values through iGetListenValue, set the dbl marks and, depending on the mode, hand
// over to iShowDoppelBelegung. The state is one shared set of lists with a built flag, so the
// tests answer CHECK_NICHT_GEBAUT until the lists have been built.
constexpr int kProfile = 7;
// For this parameter iGetListenValue takes a profile and a sequence where other parameters take a
// channel and a sub index. That is why it gets its own branch wherever values are read or
// compared.
constexpr int kSequenzParam = 190;

// Visible size per kind (1..7) and layout.
constexpr int kVisible[8][ANZ_LAYOUTS] = {
    {0, 0, 0}, {12, 22, 15}, {2, 4, 6}, {16, 16, 17}, {2, 2, 2}, {0, 1, 0}, {1, 1, 1}, {28, 38, 38},
};

// Indexed by kind, then channel. The kinds run from 1 to 7, so row 0 stays unused and a kind can
// serve directly as index. The flag built tells "lists filled" apart from "lists empty", which the
// tests answer differently.
struct Lists {
    std::array<std::array<std::vector<CheckListEntry>, MAX_KANAELE>, 8> kinds;
    bool built = false;
};
// A function-local static, created on first use, so no other static object can reach the lists
// before they exist.
Lists& lists() {
    static Lists l;
    return l;
}

int layoutNow() { return iGetLayoutVariant(); }

// One row of a definition table. A control of 0 means the entry has no control on the panel. A
// name with null texts is made up later by entryName.
struct Def {
    int param;
    // Passed on to iGetListenValue to tell apart two entries with the same parameter, such as 904
    // for solenoid driver 1 (0) and driver 2 (1).
    int sub;
    SprachText name;
    int control;
};

// Control of a name by layout: 0 none.
int byLayout(int layout, int amp, int ctrl, int lph) { return layout == 0 ? amp : (layout == 1 ? ctrl : lph); }

// In the third layout, channel 0 answers with EING_IK_1 because its EING_IK belongs to the
// "Pressure 1" entry; the other channels use EING_IK as the controller layout does. The amplifier
// layout has no such control.
int istwertControl(int layout, int ch) { return byLayout(layout, 0, kp::EING_IK, ch == 0 ? kp::EING_IK_1 : kp::EING_IK); }
// Same scheme for the second feedback value, but channel 0 of the third layout gets no control:
// its EING_IK_2 is given to "Pressure 2" in analogInputs.
int istwert2Control(int layout, int ch) { return byLayout(layout, 0, kp::EING_IK_2, ch == 0 ? 0 : kp::EING_IK_2); }

// The order of the push_back calls matters: an entry's position becomes part of its identity and
// decides whether it falls inside the visible size. Inserting a row in the middle shifts all the
// entries after it, so new rows may push later ones out of display and test.
std::vector<Def> digitalInputs(int layout, int ch) {
    std::vector<Def> d;
    const bool soll2 = cGetSollwertNeuFlag();
    // True for the LPH layout too, not just for the controller one: it merely excludes the
    // amplifier.
    const bool regler = layout != LAYOUT_VERSTAERKER;
    const bool lph = layout == LAYOUT_LPH;
    const int din = ucGetAnzDigEinAus(0);
    d.push_back({402, 0, {{"Freigabe (Kanal Freigabe)", "Enable (Enable channel)", "En service (Validation de canal)"}}, kp::EIN1_KF});
    d.push_back({503, 0, {{"Sollwert (Sollwert Skalierung)", "Command value (Command scaling)", "Consigne (Calibrage consigne)"}}, kp::EING_SK});
    if (soll2) {
        d.push_back({10503, 0, {{"Sollwert 2 (Sollwert Skalierung)", "Command value 2 (Command scaling)", "Consigne 2(Calibrage consigne)"}}, kp::EING_SK_2});
        d.push_back({517, 0, {{"Wahl (Sollwert Skalierung)", "Selection (Command scaling)", "Sélection (Calibrage consigne)"}}, kp::EIN1_SK});
    }
    if (regler) {
        d.push_back({1203, 0, {{"Istwert (Istwert Skalierung)", "Feedback value (Feedback scaling)", "Réelle (Calibrage réelle)"}}, istwertControl(layout, ch)});
        if (cGetIstwertNeuFlag())
            d.push_back({101203, 0, {{"Istwert 2 (Istwert Skalierung)", "Feedback value 2 (Feedback scaling)", "Réelle 2 (Calibrage réelle)"}}, istwert2Control(layout, ch)});
    }
    // The pressure and calibration entries are listed on every channel of this layout, but have a
    // control on channel 0 only. Keeping them on the others gives the channels the same positions.
    if (lph) {
        d.push_back({111203, 0, {{"Druck 1 (Istwert Skalierung)", "Pressure 1 (Feedback scaling)", "Pression 1 (Calibrage réelle)"}}, ch == 0 ? kp::EING_IK : 0});
        d.push_back({210030, 0, {{"Kalibriermodus (Motorregler}", "Calibration mode (Motor controller)", "Mode de calibrage (Régulateur moteur)"}}, ch == 0 ? kp::EIN1_LPH : 0});
    }
    // The number of digital inputs decides how many selections exist: with din = 2, selections 1
    // and 2 are added and 3 is left out.
    if (din >= 1) d.push_back({602, 0, {{"Wahl 1 (Fest-Sollwerte)", "Selection 1 (Command value fixed)", "Sélection 1 (Consigne fixe)"}}, kp::EIN1_FS});
    if (din >= 2) d.push_back({603, 0, {{"Wahl 2 (Fest-Sollwerte)", "Selection 2 (Command value fixed)", "Sélection 2 (Consigne fixe)"}}, kp::EIN2_FS});
    if (din >= 3) d.push_back({604, 0, {{"Wahl 3 (Fest-Sollwerte)", "Selection 3 (Command value fixed)", "Sélection 3 (Consigne fixe)"}}, kp::EIN3_FS});
    // The flag decides whether these rows exist, the layout only whether they have a control. In
    // the amplifier layout they are still listed and take up positions, with control 0.
    if (cGetProfGenFlag()) {
        d.push_back({628, 0, {{"Prof/Seq (Profilsteuerung)", "Prof/Seq (Profile control)", "Prof/Séq (Contrôle de profil)"}}, regler ? kp::EIN1_PS : 0});
        d.push_back({629, 0, {{"Start (Profilsteuerung)", "Start (Profile control)", "Start (Contrôle de profil)"}}, regler ? kp::EIN2_PS : 0});
        d.push_back({630, 0, {{"Stop  (Profilsteuerung)", "Stop (Profile control)", "Stop (Contrôle de profil)"}}, regler ? kp::EIN3_PS : 0});
    }
    d.push_back({702, 0, {{"Freigabe (Rampen)", "Enable (Ramps)", "En service (Rampes)"}}, kp::EIN1_RF});
    if (cGetHandbetriebFlag()) {
        d.push_back({1702, 0, {{"Freigabe (Handbetrieb}", "Enable (Manual operation)", "En service (Opération manuel)"}}, regler ? kp::EIN1_HB : 0});
        d.push_back({1703, 0, {{"Vorwärts (Handbetrieb}", "Forward (Manual operation)", "Avance (Opération manuel)"}}, regler ? kp::EIN2_HB : 0});
        d.push_back({1704, 0, {{"Rückwärts (Handbetrieb}", "Backward (Manual operation)", "Retour (Opération manuel)"}}, regler ? kp::EIN3_HB : 0});
        d.push_back({1705, 0, {{"Eilgang (Handbetrieb}", "Fast speed (Manual operation)", "Vitesse rapide (Opération manuel)"}}, regler ? kp::EIN4_HB : 0});
    }
    const int device = iGetDevice();
    if (device != DEVICE_GN6 && device != DEVICE_BZF)
        d.push_back({802, 0, {{"Magnet 2 (Ventiltyp)", "Solenoid 2 (Valve type)", "Bobine 2 (Type de valve)"}}, kp::EIN1_BA});
    d.push_back({904, 0, {{"Freigabe (Magnettreiber 1)", "Enable (Solenoid driver 1)", "En service (Réglage de bobine 1)"}}, kp::EIN1_VT1});
    // Same parameter as the row before, told apart by sub = 1, so the value of the second driver
    // is read.
    if (cGetMagAusAktiv(-1) >= 2)
        d.push_back({904, 1, {{"Freigabe (Magnettreiber 2)", "Enable (Solenoid driver 2)", "En service (Réglage de bobine 2)"}}, kp::EIN1_VT2});
    if (cGetZT4ACTyp())
        d.push_back({101919, 0, {{"Freigabe (Notbetrieb)", "Enable (Emergency operation)", "En service (Opération d'urgence)"}}, kp::EIN1_VT1});
    if (cGetStellgroesse2Flag())
        d.push_back({807, 1, {{"Stellgrösse 2 (Ventiltyp)", "Control value 2 (Valve type)", "Valeur de contrôle 2 (Type de valve)"}}, kp::EIN1_STELL2});
    if (cGetIstwertEnhAuswahlFlag())
        d.push_back({1223, 1, {{"Stellgrösse 2 (Ventiltyp)", "Control value 2 (Valve type)", "Valeur de contrôle 2 (Type de valve)"}}, layout == LAYOUT_REGLER ? kp::EIN1_IK : 0});
    return d;
}

// Mirrors the analog part of digitalInputs with the matching analog parameters (502 beside 503,
// 1202 beside 1203). Every row here has sub 0.
std::vector<Def> analogInputs(int layout, int ch) {
    std::vector<Def> d;
    d.push_back({502, 0, {{"Sollwert (Sollwert Skalierung)", "Command value (Command scaling)", "Consigne (Calibrage consigne)"}}, kp::EING_SK});
    if (cGetSollwertNeuFlag())
        d.push_back({10502, 0, {{"Sollwert 2 (Sollwert Skalierung)", "Command value 2 (Command scaling)", "Consigne 2(Calibrage consigne)"}}, kp::EING_SK_2});
    if (layout != LAYOUT_VERSTAERKER) {
        d.push_back({1202, 0, {{"Istwert (Istwert Skalierung)", "Feedback value (Feedback scaling)", "Réelle (Calibrage réelle)"}}, istwertControl(layout, ch)});
        if (cGetIstwertNeuFlag())
            d.push_back({101202, 0, {{"Istwert 2 (Istwert Skalierung)", "Feedback value 2 (Feedback scaling)", "Réelle 2 (Calibrage réelle)"}}, istwert2Control(layout, ch)});
    }
    if (layout == LAYOUT_LPH) {
        d.push_back({101202, 0, {{"Druck 1 (Istwert Skalierung)", "Pressure 1 (Feedback scaling)", "Pression 1 (Calibrage réelle)"}}, ch == 0 ? kp::EING_IK : 0});
        d.push_back({111202, 0, {{"Druck 2 (Istwert Skalierung)", "Pressure 2 (Feedback scaling)", "Pression 2 (Calibrage réelle)"}}, ch == 0 ? kp::EING_IK_2 : 0});
    }
    return d;
}

std::vector<Def> digitalOutputs(int /*layout*/, int ch) {
    std::vector<Def> d;
    d.push_back({1001, 0, {{"Fehler (Fehlerauswertung)", "Error (Error evaluation)", "Erreur (Évaluation d'erreur)"}}, kp::AUS_ERR});
    const int device = iGetDevice();
    // These devices have a single function output, parameter 1101, instead of the row of separate
    // signals built in the other branch.
    if ((device == DEVICE_RLQ && !cGetQVLV2Flag()) || device == DEVICE_GN6 || device == DEVICE_BZF) {
        d.push_back({1101, 0, {{"Funktion (Funktion)", "Function (Function)", "Fonction (Fonction)"}}, kp::AUS_FUNKT});
    } else {
        // Each parameter has to pass two gates: the option flag for 1113 to 1116, then
        // cSelectVisibleCtrl for the channel. A skipped parameter leaves no gap, so the position
        // of an output can differ between channels and devices. The null texts let entryName
        // supply the caption.
        for (int p = 1103; p <= 1116; ++p) {
            if (p == 1113 || p == 1114) {
                if (!cGetSignalLimitFlag()) continue;
            } else if (p == 1115) {
                if (!cGetStellgroesse2Flag()) continue;
            } else if (p == 1116) {
                if (!cGetIstwertEnhAuswahlFlag()) continue;
            }
            if (!cSelectVisibleCtrl(p, ch)) continue;
            d.push_back({p, 0, {{nullptr, nullptr, nullptr}}, 0});
        }
        if (cGetProfGenFlag() && cGetProfSeqAktivFlag())
            d.push_back({kSequenzParam, 0, {{"Sequenz Aktiv", "Sequence active", "Séquence actif"}}, 0});
    }
    if (cGetLPHFlag())
        d.push_back({210031, 0, {{"LPH Kalibiermodus Ende", "LPH Calibrationmode end", "LPH fin mode de calibrage"}}, 0});
    return d;
}

// A null first text marks a name to be derived. The offset from 1103 is the value whose text is
// taken: parameter 1105 gives the text of value 2 of parameter 1102, followed by "(Function)" in
// the user's language.
std::string entryName(const Def& d, int ch) {
    if (d.name.apcText[0]) return pcSprachText(d.name);
    // The function outputs are named by the value texts of parameter 1102.
    return sGetParamText(1102, ch, 0, d.param - 1103) + " " + sSprachText("(Funktion)", "(Function)", "(Fonction)");
}

// Packs kind, channel and position into one number, so a test can leave out the entry it was
// started for. Kind 2, channel 1, index 3 gives 201004. It stays unique while a list has fewer
// than 1000 entries; since kinds start at 1, an identity of 0 matches no entry and excludes none.
int identityOf(int kind, int ch, int index) { return kind * 100000 + ch * 1000 + index + 1; }

// Returns -1, meaning not used, for an entry without parameter. half picks which side of the
// assignment is read: 0 for the input or output, 1 for the internal signal. The sequence parameter
// yields profile 0, sequence 0 here; the other profiles and sequences are read directly by the
// tests.
int readValue(int param, int ch, int sub, int half) {
    if (param == 0) return -1;
    if (param == kSequenzParam) return iGetListenValue(kSequenzParam, 0, 0, half);
    return iGetListenValue(param, ch, sub, half);
}

// Replaces the list, so filling twice does not append. Entries are read with half 0; internal
// signals are not filled here but copied in iInitCheckListe.
void fill(int kind, int ch, const std::vector<Def>& defs) {
    auto& list = lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(ch)];
    list.clear();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const Def& d = defs[i];
        CheckListEntry e;
        e.identity = identityOf(kind, ch, static_cast<int>(i));
        e.param = d.param;
        e.value = readValue(d.param, ch, d.sub, 0);
        e.control = d.control;
        e.sub = d.sub;
        e.name = entryName(d, ch);
        list.push_back(std::move(e));
    }
}

// An inclusive index, not a count: a return of 1 from cGetAnzFreiKanaele has channels 0 and 1
// tested. The upper bound keeps the index inside the channel array.
int lastChannel() { return std::min(static_cast<int>(cGetAnzFreiKanaele()), MAX_KANAELE - 1); }

// Only digital inputs carry a meaningful sub index. Copies among the internal signals keep the sub
// of their source, but have to be read with 0, as they were when copied.
int sub(int kind, const CheckListEntry& e) { return kind == CHECK_DIG_EIN ? e.sub : 0; }
int half(int kind) { return kind == CHECK_INT_SIG ? 1 : 0; }

// The sensor input is tested in the controller layout only, although iInitCheckListe fills its
// list in the LPH layout as well.
bool takesPart(int kind, int layout) { return kind != CHECK_SENS_EIN || layout == LAYOUT_REGLER; }

// Entries past the visible size are neither re-read nor tested: a list of 20 with a visible size
// of 12 takes part with its first 12. Limiting by the list size as well keeps the loops inside a
// short or cleared list.
int visibleCount(int kind, int ch, int layout) {
    const auto& list = lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(ch)];
    return std::min(static_cast<int>(list.size()), kVisible[kind][layout]);
}

// Looks at channel 0's list whatever channel is meant, because the one sequence row stands for all
// profiles and sequences. An index past the end of that list counts as an ordinary entry.
bool isSequenceEntry(int kind, int index) {
    if (kind != CHECK_DIG_AUS && kind != CHECK_INT_SIG) return false;
    const auto& list0 = lists().kinds[static_cast<std::size_t>(kind)][0];
    return index < static_cast<int>(list0.size()) && list0[static_cast<std::size_t>(index)].param == kSequenzParam;
}

// The clamp bounds the sequence loops even if the count read for a profile is negative or too
// large.
int anzSequenzen(int profile) { return std::clamp(iAnzSequenzen(profile, 1), 0, kMaxSequenzen); }

// With ucGetSequenzQuelle() at 1, the current sequence of the current profile is left out of the
// comparison, since it would otherwise collide with its own value.
bool editedSequence(int p, int s) {
    return ucGetSequenzQuelle() == 1 && p == iGetProfilNr() && s == iGetSequenzNr();
}

// The outputs of every sequence of every profile that equal x.
bool sequenceMatch(int kind, int x, int ownProfile, int ownSequence) {
    // Passing -1 for ownProfile and ownSequence excludes nothing, as an ordinary output has no
    // sequence of its own. Unused sequences hold -1 and are skipped.
    bool found = false;
    for (int p = 0; p < kProfile; ++p)
        for (int s = 0; s < anzSequenzen(p); ++s) {
            if (p == ownProfile && s == ownSequence) continue;
            const int v = iGetListenValue(kSequenzParam, p, s, half(kind));
            if (v != -1 && v == x && !editedSequence(p, s)) found = true;
        }
    return found;
}

// Solenoid, analog and internal signal entries are marked only while cGetOpenCloseFlag() is set;
// the other kinds are marked regardless. Only the mark is withheld: the callers still report the
// match.
void setDouble(int kind, CheckListEntry& e) {
    const bool conditional = kind == CHECK_MAG_AUS || kind == CHECK_ANA_AUS || kind == CHECK_INT_SIG;
    if (!conditional || cGetOpenCloseFlag()) e.dbl = 1;
}

// Mode 0 reports the double without a dialog. Mode 2 shows it with OK only; mode 1 does so just
// for analog outputs, and for solenoid outputs while the open/close flag is off. The dialog's
// answer is returned plus one, so an answer of 0 becomes 1.
int dialogResult(int kind, unsigned char mode) {
    if (mode == 0) return CHECK_DOPPELT;
    bool okOnly = mode == 2;
    if (mode == 1 && (kind == CHECK_ANA_AUS || (kind == CHECK_MAG_AUS && !cGetOpenCloseFlag()))) okOnly = true;
    return iShowDoppelBelegung(kind, okOnly ? 1 : 0) + 1;
}

// For digital inputs and outputs, values from 128 up name internal signals, so they are looked up
// in that kind: 127 stays with its own kind, 128 moves to CHECK_INT_SIG.
int mappedKind(int kind, int value) {
    return value >= 128 && (kind == CHECK_DIG_EIN || kind == CHECK_DIG_AUS) ? CHECK_INT_SIG : kind;
}

// Re-reads and re-marks every visible entry of one kind; true when one is double.
bool testKind(int kind, int layout) {
    if (!takesPart(kind, layout)) return false;
    const int last = lastChannel();
    struct Ref {
        CheckListEntry* e;
        int ch;
    };
    // Holds pointers into the lists, so no list may grow, shrink or be cleared until the marking
    // loop is done. All values are read before any comparison, otherwise early entries would be
    // compared with stale ones.
    std::vector<Ref> refs;
    auto& kinds = lists().kinds[static_cast<std::size_t>(kind)];
    for (int ch = 0; ch <= last; ++ch) {
        auto& list = kinds[static_cast<std::size_t>(ch)];
        const int n = visibleCount(kind, ch, layout);
        for (int i = 0; i < n; ++i) {
            CheckListEntry& e = list[static_cast<std::size_t>(i)];
            // Here the channel index is passed as the profile: the row in channel 1's list stands
            // for sequence 0 of profile 1. The marking loop below relies on the same pairing.
            if (e.param == kSequenzParam) e.value = iGetListenValue(kSequenzParam, ch, 0, half(kind));
            else e.value = readValue(e.param, ch, sub(kind, e), half(kind));
            refs.push_back({&e, ch});
        }
    }
    bool any = false;
    for (const Ref& r : refs) {
        CheckListEntry& e = *r.e;
        // Unused entries lose their mark and are not compared; otherwise any two of them would
        // match on -1.
        if (e.param == 0 || e.value == -1) {
            e.dbl = 0;
            continue;
        }
        bool match = false;
        // Compares across all tested channels. With values 3, 5, 3 the first and third entries are
        // marked. Sequence rows are left out as partners because sequenceMatch covers every
        // sequence, not just the one each row holds.
        for (const Ref& o : refs)
            if (o.e != r.e && o.e->param != 0 && o.e->param != kSequenzParam && o.e->value == e.value) match = true;
        if (!match && (kind == CHECK_DIG_AUS || kind == CHECK_INT_SIG)) {
            // A sequence row must not match itself, so its own profile and sequence 0 are
            // excluded; an ordinary output is compared with every sequence.
            const bool own = e.param == kSequenzParam;
            match = sequenceMatch(kind, e.value, own ? r.ch : -1, own ? 0 : -1);
        }
        e.dbl = match ? 1 : 0;
        any = any || match;
    }
    return any;
}

// Needs static lifetime, since psGetCheckListe returns a reference to it for an invalid kind or
// channel.
const std::vector<CheckListEntry> kEmpty;

}  // namespace

int iGetCheckListVisible(int kind, int layout) {
    if (kind < 1 || kind > 7 || layout < 0 || layout >= ANZ_LAYOUTS) return 0;
    return kVisible[kind][layout];
}

int iAnzProfilSequenzen(int profile) { return anzSequenzen(profile); }

// Rebuilds one kind or, with CHECK_ALLE, every kind for the active channels, then tests all kinds
// whichever was rebuilt. The result is that of iTestAllCheckListe, so mode also decides whether a
// dialog may appear.
int iInitCheckListe(int kind, int mode) {
    const int layout = layoutNow();
    const int aktiv = std::clamp(static_cast<int>(cGetAnzAktKanaele()), 0, MAX_KANAELE);
    // The digital inputs and outputs have to come before the internal signals, which are copied
    // from their finished lists.
    constexpr int order[] = {CHECK_DIG_EIN, CHECK_ANA_EIN, CHECK_SENS_EIN, CHECK_DIG_AUS, CHECK_MAG_AUS,
                             CHECK_ANA_AUS, CHECK_INT_SIG};
    // Sizes of the digital input and output lists of the last active channel, taken once those
    // kinds are complete. They stay 0 when only one kind is rebuilt.
    std::size_t n1 = 0, n3 = 0;
    for (int k : order) {
        if (kind != CHECK_ALLE && kind != k) continue;
        for (int ch = 0; ch < aktiv; ++ch) {
            vClearListe(k, ch);
            switch (k) {
                case CHECK_DIG_EIN: fill(k, ch, digitalInputs(layout, ch)); break;
                case CHECK_ANA_EIN: fill(k, ch, analogInputs(layout, ch)); break;
                case CHECK_SENS_EIN:
                    if (layout != LAYOUT_VERSTAERKER)
                        fill(k, ch, {{1214, 0, {{"Istwert (Istwert Skalierung)", "Feedback value (Feedback scaling)", "Réelle     (Calibrage réelle)"}}, istwertControl(layout, ch)}});
                    break;
                case CHECK_DIG_AUS: fill(k, ch, digitalOutputs(layout, ch)); break;
                case CHECK_MAG_AUS:
                    fill(k, ch, {{901, 0, {{"Magnetausgang (Magnettreiber 1)", "Solenoid output (Solenoid driver 1)", "Sortie de bobine (Réglage de bobine 1)"}}, kp::AUS_VT1},
                                 {902, 0, {{"Magnetausgang (Magnettreiber 2)", "Solenoid output (Solenoid driver 2)", "Sortie de bobine (Réglage de bobine 2)"}}, kp::AUS_VT2}});
                    break;
                case CHECK_ANA_AUS:
                    fill(k, ch, {{2006, 0, {{"Analogausgang (Analogausgang)", "Analog output (Analog output)", "Sortie analogique (Sorite analogique)"}}, kp::AUS_AA}});
                    break;
                case CHECK_INT_SIG: {
                    // Copies of the digital inputs and outputs, valued by the internal signal they name.
                    auto& list = lists().kinds[CHECK_INT_SIG][static_cast<std::size_t>(ch)];
                    const auto& in = lists().kinds[CHECK_DIG_EIN][static_cast<std::size_t>(ch)];
                    const auto& out = lists().kinds[CHECK_DIG_AUS][static_cast<std::size_t>(ch)];
                    int index = 0;
                    // The smaller of count and list size is used, so a channel with a shorter list
                    // is not read past its end. Each copy gets an identity of its own kind,
                    // numbered on from inputs to outputs through the shared index; with 10 inputs
                    // the first output gets index 10.
                    auto copy = [&](const std::vector<CheckListEntry>& from, std::size_t count) {
                        for (std::size_t i = 0; i < std::min(count, from.size()); ++i) {
                            CheckListEntry e = from[i];
                            e.identity = identityOf(CHECK_INT_SIG, ch, index++);
                            e.dbl = 0;
                            e.value = readValue(e.param, ch, 0, 1);
                            list.push_back(std::move(e));
                        }
                    };
                    // Only a full build fills the internal signals. Asking for CHECK_INT_SIG alone
                    // leaves its lists cleared.
                    if (kind == CHECK_ALLE) {
                        copy(in, n1);
                        copy(out, n3);
                    }
                    break;
                }
                default: break;
            }
            if (ch == aktiv - 1 && k == CHECK_DIG_EIN) n1 = lists().kinds[CHECK_DIG_EIN][static_cast<std::size_t>(ch)].size();
            if (ch == aktiv - 1 && k == CHECK_DIG_AUS) n3 = lists().kinds[CHECK_DIG_AUS][static_cast<std::size_t>(ch)].size();
        }
    }
    // Has to be set before the test below, which would otherwise return CHECK_NICHT_GEBAUT.
    lists().built = true;
    return iTestAllCheckListe(CHECK_ALLE, static_cast<unsigned char>(mode), 0);
}

// Returns 0 with the requested values filled in, or 1 for an invalid kind, entry or channel. A
// sequence row gives -1 on channel 0 and 1 on the others; in all these other cases the outputs
// stay untouched. Null pointers are allowed for results the caller does not need.
int iGetCheckListenWert(int kind, int entry, int channel, std::string* name, std::string* valueText, int* value,
                        int* dbl) {
    const int layout = layoutNow();
    if (kind < 1 || kind > 7 || entry < 0 || entry >= kVisible[kind][layout]) return 1;
    if (channel < 0 || channel >= MAX_KANAELE) return 1;
    if (isSequenceEntry(kind, entry)) return channel == 0 ? -1 : 1;
    const auto& list = lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(channel)];
    CheckListEntry e;
    // A position inside the visible size but past the end of the list is no error: it is reported
    // from a default entry, with return value 0.
    if (entry < static_cast<int>(list.size())) e = list[static_cast<std::size_t>(entry)];
    if (name) *name = e.param ? " " + e.name : std::string();
    if (valueText)
        *valueText = e.value == -1 ? sSprachText("nicht benutzt", "not used", "pas utilisé")
                                   : sGetParamText(e.param, channel, 0, e.value);
    // An unused entry is reported as 255 here, while the lists themselves hold -1.
    if (value) *value = e.value == -1 ? 255 : e.value;
    if (dbl) *dbl = e.dbl;
    return 0;
}

// Compares value with every visible entry of the kind and marks those that match, except the one
// named by identity. It only sets marks and clears none; testKind and iTestOneCheckListe take them
// back. The entry values are refreshed on the way.
int iTestCheckListe(int kind, int value, int identity) {
    if (!lists().built) return CHECK_NICHT_GEBAUT;
    if (kind < 1 || kind > 7) return 0;
    const int layout = layoutNow();
    if (!takesPart(kind, layout)) return 0;
    bool found = false;
    auto& kinds = lists().kinds[static_cast<std::size_t>(kind)];
    for (int ch = 0; ch <= lastChannel(); ++ch) {
        auto& list = kinds[static_cast<std::size_t>(ch)];
        const int n = visibleCount(kind, ch, layout);
        for (int i = 0; i < n; ++i) {
            CheckListEntry& e = list[static_cast<std::size_t>(i)];
            if (isSequenceEntry(kind, i)) {
                // The loop below already covers all profiles and sequences, so doing it once, from
                // channel 0, is enough.
                if (ch != 0) continue;
                for (int p = 0; p < kProfile; ++p)
                    for (int s = 0; s < anzSequenzen(p); ++s) {
                        const int v = iGetListenValue(kSequenzParam, p, s, half(kind));
                        e.value = v;
                        if (v != -1 && v == value && !editedSequence(p, s)) {
                            e.dbl = 1;
                            found = true;
                        }
                    }
                continue;
            }
            e.value = readValue(e.param, ch, sub(kind, e), half(kind));
            if (e.value != -1 && e.value == value && e.identity != identity) {
                setDouble(kind, e);
                found = true;
            }
        }
    }
    return found ? 1 : 0;
}

// Tests one parameter of the current channel. For an ordinary parameter, value only helps to
// choose the kind; what is compared is read back through iGetListenValue, so the new assignment
// has to be in place before the call. For the sequence parameter, value itself is compared.
int iTestOneCheckListe(int kind, unsigned char mode, int param, int value) {
    if (!lists().built) return CHECK_NICHT_GEBAUT;
    kind = mappedKind(kind, value);
    if (kind < 1 || kind > 7) return CHECK_KEIN_EINTRAG;
    const int layout = layoutNow();
    const int ch = iGetKanalNr();
    if (ch < 0 || ch >= MAX_KANAELE) return CHECK_KEIN_EINTRAG;
    auto& list = lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(ch)];
    const int n = visibleCount(kind, ch, layout);
    int index = -1;
    for (int i = 0; i < n && index < 0; ++i)
        if (list[static_cast<std::size_t>(i)].param == param) index = i;
    if (index < 0) return CHECK_KEIN_EINTRAG;
    int result = CHECK_FREI;
    if (param == kSequenzParam && (kind == CHECK_DIG_AUS || kind == CHECK_INT_SIG)) {
        CheckListEntry& e0 = lists().kinds[static_cast<std::size_t>(kind)][0][static_cast<std::size_t>(index)];
        // The comparison is worthwhile only if at least one sequence has an output assigned; with
        // all of them at -1 the result stays CHECK_FREI.
        bool any = false;
        for (int p = 0; p < kProfile && !any; ++p)
            for (int s = 0; s < anzSequenzen(p); ++s)
                if (iGetListenValue(kSequenzParam, p, s, half(kind)) != -1) any = true;
        if (any) {
            const int r = iTestCheckListe(kind, value, e0.identity);
            e0.dbl = r == 1 ? 1 : 0;
            result = r == 1 ? CHECK_DOPPELT : CHECK_FREI;
        }
    } else {
        CheckListEntry& e = list[static_cast<std::size_t>(index)];
        e.value = readValue(param, ch, sub(kind, e), half(kind));
        if (e.value == -1) {
            e.dbl = 0;
        } else if (iTestCheckListe(kind, e.value, e.identity) == 1) {
            setDouble(kind, e);
            result = CHECK_DOPPELT;
        } else {
            e.dbl = 0;
        }
    }
    if (result == CHECK_FREI) return CHECK_FREI;
    return dialogResult(kind, mode);
}

int iTestAllCheckListe(int kind, unsigned char mode, int value) {
    if (!lists().built) return CHECK_NICHT_GEBAUT;
    kind = mappedKind(kind, value);
    if (kind < 0 || kind > 7) return CHECK_FREI;
    const int layout = layoutNow();
    bool any = false;
    constexpr int order[] = {CHECK_DIG_EIN, CHECK_ANA_EIN, CHECK_SENS_EIN, CHECK_DIG_AUS, CHECK_MAG_AUS,
                             CHECK_ANA_AUS, CHECK_INT_SIG};
    // testKind stands before the "or", so every chosen kind is re-read and re-marked even after a
    // double was found. Swapping the operands would leave old marks in the later kinds.
    for (int k : order)
        if (kind == CHECK_ALLE || kind == k) any = testKind(k, layout) || any;
    if (!any) return CHECK_FREI;
    return dialogResult(kind, mode);
}

// Leaves the built flag alone: the tests go on working, and the cleared list simply contributes no
// entries.
void vClearListe(int kind, int channel) {
    if (kind < 1 || kind > 7 || channel < 0 || channel >= MAX_KANAELE) return;
    lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(channel)].clear();
}

// The reference points at the live list, so its contents change with the next build, test or
// clear. Callers that need a lasting state have to copy it.
const std::vector<CheckListEntry>& psGetCheckListe(int kind, int channel) {
    if (kind < 1 || kind > 7 || channel < 0 || channel >= MAX_KANAELE) return kEmpty;
    return lists().kinds[static_cast<std::size_t>(kind)][static_cast<std::size_t>(channel)];
}

// After this the tests answer CHECK_NICHT_GEBAUT until iInitCheckListe runs again.
void vResetCheckListen() {
    for (auto& k : lists().kinds)
        for (auto& c : k) c.clear();
    lists().built = false;
}
