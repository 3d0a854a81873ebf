/*
 * Runs a dialog that sets up the data set page by page and returns whether it was completed or
 * cancelled. A frame panel with Next, Back and Cancel stays open while zeigeSeite discards the
 * current page, loads the next one into the frame and lets it preset its choices. The loop in
 * laufen sends events of the frame to rahmenEreignis and all others to seitenEreignis, whose
 * handlers decide which page Next opens and whether Next is enabled. An accepted device and
 * entries in the form pages go into the live data set at once, so Cancel depends on the copy taken
 * before the first page. The state of a run sits in one Wizard object on the stack of
 * iInitGeraeteKonfigurator, which g_wiz lends to the public getters.
 */
#include "fieldbus/wizard.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "catalogue/config_string_check.h"
#include "catalogue/control_choice.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "core/device_state.h"
#include "core/format.h"
#include "fieldbus/device_database.h"
#include "fieldbus/wizard_flow.h"
#include "files/data_set_backup.h"
#include "files/parameter_save.h"
#include "mainwin/config_services.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "resources/wizard_panels.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr const char* kProgramm = "ORVA";
constexpr const char* kVersion = "4.0.2.2";
constexpr const char* kTempName = "tmpOrva.par";
constexpr int kDatenbank = 0;                 // the configurator looks devices up in the ZT4 data base
// The family geraetAnwenden switches to before it stores a configuration string from the data
// base.
constexpr int kDatenbankFamilie = DEVICE_ZT4;
constexpr std::size_t kMaxEingabe = 99;       // part number and type code fields
constexpr int kMaxAuswahlText = 199;

// Language of the texts: 0 German, 2 French, anything else English. It is set before the first
// caption is built, as captions are not rebuilt while their page stands.
int g_sprache = 1;

std::string tx(const char* de, const char* en, const char* fr) {
    return g_sprache == 0 ? de : g_sprache == 2 ? fr : en;
}

// Everything Cancel puts back: values, device state (family, card type, path
// and flags) and profiles.
// Leaving the wizard, however it ends, drops the copy of the profiles.
struct WizardSicherung : DatensatzSicherung {
    // Runs on every way out of iInitGeraeteKonfigurator once the copy exists: when the frame fails
    // to load, after Complete, and after zurueck() on Cancel.
    ~WizardSicherung() { verwerfen(); }
};

struct Wizard {
    // Panel ids; 0 means that there is none at the moment.
    int frame = 0;
    int page = 0;
    int seite = WIZ_START;
    // The page on which Next was last pressed, where Back goes. It is a single value, not a stack.
    int vorher = WIZ_START;
    // The page Next opens. A page's zeige function or its preset choice sets it, and later clicks
    // overwrite it.
    int nachfolger = WIZ_GERAET;
    // Chosen on the valve page but read on later ones, by iWizardNachDigEin and
    // iWizardMagnetModus, so it must outlive the page change.
    bool schaltventil = false;
    // The form of pages 4 and 7.
    ParArray par;
    // iPanel is above 0 only while the form has a panel of its own. The range page sets it to 0
    // after moving the controls, yet goes on using par.
    sPnlArray pnl;
    int parN = 0;
    // The stored value of kWizParMagnet2 when its page was opened; magnet2Eingabe puts it back if
    // the new value is refused.
    int alt802 = 0;
};
// Set only while the dialog runs. It points to a local object, so it must be cleared before that
// goes out of scope; it also blocks a second start.
Wizard* g_wiz = nullptr;

// ------------------------------------------------------------------ texts
// The device page's instruction: German in every language.
std::string hilfeText() {
    return "Bitte geben Sie den gewünschten Kartentyp oder Artikelnummer ein.\n"
           "Ist beides nicht bekannt, können Sie über die Taste \"Manuel\" die Konfiguration\n"
           "vom gewünschten Geräte selber einstellen.";
}
std::string weiterText() { return tx("__Weiter  >", "__Next  >", "__Suivant  >"); }

std::string ventilText(int i) {
    // The row is the valve type number, the same index that iValveWahl and ventilKlick take, so
    // rows must not be reordered alone. There is no range check: i must lie between 0 and
    // kVentilTypen - 1.
    static constexpr std::array<std::array<const char*, 3>, kVentilTypen> kTexte = {{
        {"Schieberventil 1-Magnet", "Spool valves 1-solenoid", "Distributeur 1-bobine"},
        {"Schieberventil 2-Magnet", "Spool valves 2-solenoid", "Distributeur 2-bobine"},
        {"Druckbegrenzungsventil", "Pressure relief valve", "Limiteur de pression"},
        {"Druckminderventil", "Pressure reducing valve", "Réducteur de pression"},
        {"Stromregelventil", "Flow control valve", "Régulateur de débit"},
        {"Drosselventil", "Throttle valve", "Etrangleur"},
        {"Schaltventil 1-Magnet", "Switching valve 1-solenoid", "Valve de commutation 1-bobine"},
        {"Schaltventil 2-Magnet", "Switching valve 2-solenoid", "Valve de commutation 2-bobine"},
    }};
    const auto& t = kTexte[static_cast<std::size_t>(i)];
    return tx(t[0], t[1], t[2]);
}
// The valve series beside the first six types.
constexpr std::array<const char*, 6> kSerien = {"KPV 4/3 - 1M", "KPV 4/3 - 2M", "KDB 10 .. 32",
                                                "KDM 10 .. 32", "KSR 6 .. 16",  "KDR 6 .. 25"};

std::vector<std::string> magnetTexte() {
    // The position in this list is the option number passed to iWizardMagnetModus, so the order
    // carries meaning.
    return {
        tx("Sollwert 0 ... positiver Wert für 2 Magnete\n"
           "(0 ... +50% = Imax ... Imin Magnet 2, +50 ... +100% = Imin ... Imax Magnet 1)",
           "Command 0 ... positive value for 2 solenoids\n"
           "(0 ... +50% = Imax ... Imin solenoid 2, +50 ... +100% = Imin ... Imax solenoid 1)",
           "Consigne 0 ... valeur positive pour 2 bobines\n"
           "(0 ... +50% = Imax ... Imin bobine 2, +50 ... +100% = Imin ... Imax bobine 1)"),
        tx("Sollwert negativer ... positiver Wert für 2 Magnete\n"
           "(-100 ... 0% = Imax ... Imin Magnet 2, 0 ... +100% = Imin ... Imax Magnet 1)",
           "Command negative value ... positive value for 2 solenoids\n"
           "(-100 ... 0% = Imax ... Imin solenoid 2, 0 ... +100% = Imin ... Imax solenoid 1)",
           "(Consigne valeur négative ... valeur positive pour 2 bobines\n"
           "(-100 ... 0% = Imax ... Imin bobine 2, 0 ... +100% = Imin ... Imax bobine 1)"),
        tx("Sollwert 0 ... positiver Wert mit Digitaleingang für 2 Magnete\n"
           "(0 ... +100% mit DigInp = Imin ... Imax Magnet 2, +0 ... +100% ohne DigInp = Imin ... Imax Magnet 1)",
           "Command 0 ... positive value with digital input for 2 solenoids\n"
           "(0 ... +100% with DigInp = Imin ... Imax solenoid 2, +0 ... +100% without DigInp = Imin ... Imax "
           "solenoid 1)",
           "(Consigne 0 ... valeur positive avec entrée digitale pour 2 bobines\n"
           "(0 ... +100% avec DigInp = Imin ... Imax bobine 2, +0 ... +100% sans DigInp = Imin ... Imax bobine 1)"),
    };
}

// ------------------------------------------------------------------ pages
void naechsteFrei(const Wizard& w, bool frei) { uiSetDimmed(w.frame, WIZARD_NEXT_TASTE, !frei); }

// Also resets the descriptors when no panel is left to discard, as after a failed build or on the
// range page, where the form is already gone.
void formFreigeben(Wizard& w) {
    if (w.pnl.iPanel > 0 && uiPanelExists(w.pnl.iPanel)) uiDiscardPanel(w.pnl.iPanel);
    w.par.clear();
    w.pnl = sPnlArray{};
    w.parN = 0;
}

// The form goes first because it was created with the page as its parent. The id is cleared so
// that the getters do not report a discarded page.
void seiteVerlassen(Wizard& w) {
    formFreigeben(w);
    if (w.page > 0 && uiPanelExists(w.page)) uiDiscardPanel(w.page);
    w.page = 0;
}

// Builds the catalogue's window `key` as a form inside the current page.
bool formBauen(Wizard& w, const char* key) {
    const int alt = iGetKanalNr();
    // The descriptors are gathered with channel 0 selected. The caller's channel returns before
    // the form is created, so a failure further down cannot leave it changed.
    cSetKanalNr(0);
    const int n = iInitPanelCtrlAttribute(key, vGetOKByte(), "p", w.par, 0, 0);
    std::vector<int> nummern, typen;
    cSelectPanelCtrlAttribute(key, w.par, 0, n, nummern, typen, 0);
    cSelectPanelAttribute(key, w.pnl, n);
    cSetKanalNr(alt);
    // Inside the page: one group in the catalogue's order, no title and no
    // buttons of its own.
    for (int i = 0; i < n; ++i) {
        w.par[static_cast<std::size_t>(i)].iPnlIndex = 0;
        w.par[static_cast<std::size_t>(i)].iCtrlIndex = i;
    }
    w.pnl.acTitel.clear();
    w.pnl.acOkText.clear();
    w.pnl.acAbbrechenText.clear();
    w.pnl.acHilfeText.clear();
    w.pnl.acAnwendenText.clear();
    w.pnl.iAnzTabs = 0;
    w.pnl.aiAnzGruppen[0] = 1;
    // All n controls form one column of the single group. The count has to match the indices 0 to
    // n - 1 given out in the loop above.
    w.pnl.aiGruppeAnzCtrl[0][0] = n;
    w.pnl.aiGruppeSpalten[0][0] = 1;
    w.pnl.acGruppeName[0][0].clear();
    // Creation has to return at once, since the form's events are fetched by laufen and not by a
    // loop of its own.
    w.pnl.iNichtModal = 1;
    // The parent setting is shared by the whole program, so it is switched to the page just for
    // this creation and then put back.
    const int eltern = iGetParentPanelSetting();
    SetParentPanel(w.page);
    // An empty catalogue window counts as a failed build. The caller then shows the page without a
    // form.
    const int r = n > 0 ? iCreatePanel(w.par, n, w.pnl, -1) : FORM_ERR_COUNT;
    SetParentPanel(eltern);
    if (r != FORM_OK) {
        formFreigeben(w);
        return false;
    }
    w.parN = n;
    uiSetPanelGeometry(w.pnl.iPanel, 0, 0, -1, -1);
    vWritePanel(w.par, n, "", 1, 0, 0);
    return true;
}

void auswahlVorgeben(Wizard& w);

void zeigeStart(Wizard& w) {
    // Back from the device page arrives here with the instruction box still visible.
    uiSetVisible(w.frame, WIZARD_HELP_TEXT, false);
    w.page = iLoadStartPage(w.frame);
    uiSetText(w.page, START_HINWEIS,
              tx("Der Konfigurator legt Schritt für Schritt einen neuen Datensatz für Ihr Gerät an.\n"
                 "Drücken Sie \"Weiter\", um zu beginnen.",
                 "The configurator sets up a new data set for your device step by step.\nPress \"Next\" to begin.",
                 "Le configurateur crée pas à pas un nouveau jeu de données pour votre appareil.\n"
                 "Appuyez sur \"Suivant\" pour commencer."));
    w.nachfolger = WIZ_GERAET;
}

void zeigeGeraet(Wizard& w) {
    // The instruction stays in its box on the pages that follow, until the
    // finish page hides it; a page reached back from there shows it hidden.
    uiSetText(w.frame, WIZARD_HELP_TEXT, hilfeText());
    uiSetVisible(w.frame, WIZARD_HELP_TEXT, true);
    w.page = iLoadDevSelPage(w.frame);
    uiSetCaption(w.page, DEV_SEL_ARTNUMMER, tx("Artikelnummer", "Part number", "Numéro d'article"));
    uiSetCaption(w.page, DEV_SEL_TYPCODE, tx("Kartentyp", "Cardtype", "Type de carte"));
    uiSetCaption(w.page, DEV_SEL_MANUEL, tx("Manuell", "Manual", "Manuel"));
    uiSetMaxEntryLength(w.page, DEV_SEL_ARTNUMMER, static_cast<int>(kMaxEingabe));
    uiSetMaxEntryLength(w.page, DEV_SEL_TYPCODE, static_cast<int>(kMaxEingabe));
    // zeigeSeite has just enabled Next; here it stays dimmed until geraetAnwenden accepts a
    // device. The Manual button does not need it, as it opens the valve page itself.
    naechsteFrei(w, false);
    w.nachfolger = WIZ_VENTIL;
}

void ventilKlick(Wizard& w, int knopf);

void zeigeVentil(Wizard& w) {
    w.page = iLoadValvePage(w.frame);
    for (int i = 0; i < kVentilTypen; ++i) uiSetCaption(w.page, iValveWahl(i), ventilText(i));
    for (std::size_t i = 0; i < kSerien.size(); ++i)
        uiSetText(w.page, VALVE_TYP_1 + static_cast<int>(i), kSerien[i]);
    uiSetCaption(w.page, VALVE_MANUEL, tx("Manuell", "Manual", "Manuel"));
    // The extra option belongs to the first valve type; ventilKlick enables it when that type is
    // on.
    uiSetDimmed(w.page, VALVE_WAHL_1_1, true);
    // With at most one active solenoid output the types that need two are dimmed, and the preset
    // falls on the one-solenoid spool valve instead of the two-solenoid one.
    const bool einMagnet = cGetMagAusAktiv(-1) <= 1;
    for (int i = 0; i < kVentilTypen; ++i)
        if (bWizardZweiMagnete(i)) uiSetDimmed(w.page, iValveWahl(i), einMagnet);
    const int vorgabe = einMagnet ? VENTIL_SCHIEBER_1 : VENTIL_SCHIEBER_2;
    uiSetInt(w.page, iValveWahl(vorgabe), 1);
    // The handler is called directly so that the following page, schaltventil and Next match the
    // preset even if the user clicks nothing.
    ventilKlick(w, vorgabe);
}

void zeigeAuswahl(Wizard& w, const std::vector<std::string>& texte) {
    w.page = vWriteAuswahlFenster(w.frame, static_cast<int>(texte.size()), texte);
    // auswahlKlick picks its rule by w.seite, which zeigeSeite has therefore set before it builds
    // the page.
    auswahlVorgeben(w);
}

void zeigeDigEin(Wizard& w) {
    w.page = iLoadParAllgPage(w.frame);
    // Read before the form can change the value, as this is what a refused entry returns to.
    cGetParamValue(kWizParMagnet2, 0, nullptr, &w.alt802, nullptr);
    formBauen(w, "m");
    w.nachfolger = iWizardNachDigEin(w.schaltventil);
}

// Where each built control of page 7 goes, with its unit.
struct Platz {
    int nr;
    int ctrl;
    // The unit's placeholder, or 0 for the on/off switch, which has no unit.
    int einheit;
};
constexpr std::array<Platz, 7> kPlaetze = {{
    {kWizParKabelbruch, INT_REF_KBRUCH, 0},
    {kWizParKabelbruchMin, INT_REF_MIN_KBRUCH, INT_REF_EH_1},
    {kWizParKabelbruchMax, INT_REF_MAX_KBRUCH, INT_REF_EH_1 + 1},
    {kWizParInterfaceMin, INT_REF_MIN_INT, INT_REF_EH_1 + 2},
    {kWizParInterfaceMax, INT_REF_MAX_INT, INT_REF_EH_1 + 3},
    {kWizParReferenzMin, INT_REF_MIN_REF, INT_REF_EH_1 + 4},
    {kWizParReferenzMax, INT_REF_MAX_REF, INT_REF_EH_1 + 5},
}};

// Moves a built control onto the place of a placeholder of the page, which
// goes; the control's new id.
int aufPlatz(int vonPanel, int ctrl, int page, int platzhalter) {
    int top = 0, left = 0, h = 0, b = 0;
    // Without the placeholder the result is 0. The caller stores that as control id, and
    // formEreignis then passes over the descriptor.
    if (uiGetGeometry(page, platzhalter, &top, &left, &h, &b) != UI_OK) return 0;
    const int neu = uiDuplicateControl(vonPanel, ctrl, page, top, left);
    // The placeholder goes even if the copy failed, so the page never shows an unused one.
    uiDiscardControl(page, platzhalter);
    return neu > 0 ? neu : 0;
}

// Returns null when the built form lacks the parameter, so callers must test it. The pointer is
// good until formFreigeben clears w.par.
sParArray* deskriptor(Wizard& w, int nr) {
    for (int i = 0; i < w.parN; ++i)
        if (w.par[static_cast<std::size_t>(i)].iParamNr == nr) return &w.par[static_cast<std::size_t>(i)];
    return nullptr;
}

void kabelbruchDimmen(Wizard& w) {
    int an = 0;
    // Reads the stored switch and not the control, so it serves both the fresh page and
    // bereichEingabe, which stores before it calls. With 0 both limits and their units are dimmed,
    // with any other value they are enabled.
    cGetParamValue(kWizParKabelbruch, 0, nullptr, &an, nullptr);
    for (int nr : {kWizParKabelbruchMin, kWizParKabelbruchMax})
        if (sParArray* d = deskriptor(w, nr)) {
            d->iDimmed = an == 0 ? 1 : 0;
            uiSetDimmed(d->iPanel, d->iCtrl, an == 0);
            if (d->iTextCtrl > 0) uiSetDimmed(d->iPanel, d->iTextCtrl, an == 0);
        }
}

void zeigeBereich(Wizard& w) {
    w.page = iLoadIntRefPage(w.frame);
    uiSetText(w.page, INT_REF_TXT_INT, tx("Signalbereich", "Signal range", "Plage de signal"));
    uiSetText(w.page, INT_REF_TXT_REF, tx("Sollwert", "Command value", "Valeur de consigne"));
    uiSetPictureFile(w.page, INT_REF_PICTURE, uiGetProgramFolder() + "/pictures/wizard_ranges.svg");
    w.nachfolger = WIZ_FERTIG;
    // The form is only a workshop here: the catalogue builds the controls in it, they are copied
    // onto the page's placeholders, and the emptied form is discarded.
    if (formBauen(w, "n")) {
        const int form = w.pnl.iPanel;
        for (int i = 0; i < w.parN; ++i) {
            sParArray& d = w.par[static_cast<std::size_t>(i)];
            const auto p = std::find_if(kPlaetze.begin(), kPlaetze.end(), [&d](const Platz& x) { return x.nr == d.iParamNr; });
            if (p == kPlaetze.end() || d.iCtrl <= 0) continue;
            const int ctrl = aufPlatz(form, d.iCtrl, w.page, p->ctrl);
            const int einheit = d.iTextCtrl > 0 && p->einheit ? aufPlatz(form, d.iTextCtrl, w.page, p->einheit) : 0;
            // The descriptor now points to the copy. Event matching, dimming and the later
            // vWritePanel go by these ids, which would otherwise name the discarded form.
            d.iPanel = w.page;
            d.iCtrl = ctrl;
            d.iTextCtrl = einheit;
        }
        uiDiscardPanel(form);
        // Tells zeigeSeite and formFreigeben that there is no separate form panel to display or
        // discard; the copies go with the page.
        w.pnl.iPanel = 0;
        // Writes the values again, this time through the new ids on the page.
        vWritePanel(w.par, w.parN, "", 0, 0, 0);
    }
    // Places no built control took stay empty.
    for (const Platz& p : kPlaetze) {
        // aufPlatz has already removed the placeholders it used, so the test finds just the
        // leftovers, or all of them if the form could not be built.
        if (uiControlExists(w.page, p.ctrl)) uiDiscardControl(w.page, p.ctrl);
        if (p.einheit && uiControlExists(w.page, p.einheit)) uiDiscardControl(w.page, p.einheit);
    }
    // Comes last because it dims through the descriptors, which must already name the controls on
    // the page.
    kabelbruchDimmen(w);
}

void zeigeFertig(Wizard& w) {
    uiSetVisible(w.frame, WIZARD_HELP_TEXT, false);
    w.page = iLoadFertigPage(w.frame);
    uiSetText(w.page, FERTIG_TEXT, tx("FERTIG", "FINISHED", "TERMINÉ"));
    uiSetText(w.page, FERTIG_HINWEIS,
              tx("Der Datensatz ist eingerichtet. Mit \"Fertig stellen\" wird er übernommen.",
                 "The data set is set up. Press \"Complete\" to take it over.",
                 "Le jeu de données est prêt. Appuyez sur \"Confirmer\" pour le reprendre."));
    // zeigeSeite sets the normal caption on every page change, so Back from here needs no extra
    // step.
    uiSetCaption(w.frame, WIZARD_NEXT_TASTE, tx("__Fertig stellen", "C__omplete", "__Confirmer"));
}

void zeigeSeite(Wizard& w, int seite) {
    seite = iWizardSeite(seite);
    // A set with controllers skips the valve page and all choices after it. With one controller,
    // Next on the device page asks for WIZ_VENTIL and gets WIZ_FERTIG. The swap comes before
    // w.seite is set, so that the events are judged by the page really shown.
    if (seite == WIZ_VENTIL && cGetAnzahlRegler() > 0) seite = WIZ_FERTIG;
    seiteVerlassen(w);
    w.seite = seite;
    uiSetDimmed(w.frame, WIZARD_BACK_TASTE, seite == WIZ_START);
    uiSetCaption(w.frame, WIZARD_NEXT_TASTE, weiterText());
    // Enabled before the page is built, because the page's own function may dim it again.
    naechsteFrei(w, true);
    switch (seite) {
    case WIZ_START: zeigeStart(w); break;
    case WIZ_GERAET: zeigeGeraet(w); break;
    case WIZ_VENTIL: zeigeVentil(w); break;
    case WIZ_MAGNETE: zeigeAuswahl(w, magnetTexte()); break;
    case WIZ_DIGEIN: zeigeDigEin(w); break;
    case WIZ_STROM:
        zeigeAuswahl(w, {tx("mit Strommessung", "with current measurement", "avec measure de courant"),
                         tx("ohne Strommessung", "without current measurement", "sans measure de courant")});
        break;
    case WIZ_SIGNAL: {
        std::vector<std::string> texte;
        // The option number on the page is the position in kWizardSignalEintraege, not the
        // catalogue's entry number; iWizardSignalTyp receives that position.
        for (int eintrag : kWizardSignalEintraege) {
            std::string t;
            int wert = 0;
            vSelectParAuswahlText(t, wert, kWizParSignalTyp, 0, 0, eintrag);
            texte.push_back(t);
        }
        zeigeAuswahl(w, texte);
        break;
    }
    case WIZ_BEREICH: zeigeBereich(w); break;
    default: zeigeFertig(w); break;
    }
    if (w.page > 0) uiDisplayPanel(w.page);
    // Shown after the page that contains it. The range page has no form panel left by now and is
    // skipped here.
    if (w.pnl.iPanel > 0) uiDisplayPanel(w.pnl.iPanel);
}

// ------------------------------------------------------------------ choices
void ventilKlick(Wizard& w, int knopf) {
    // Manual clears the whole choice and blocks Next until a valve type is picked.
    if (knopf == VENTIL_MANUELL) {
        for (int i = 0; i < kVentilTypen; ++i) uiSetInt(w.page, iValveWahl(i), 0);
        uiSetDimmed(w.page, VALVE_WAHL_1_1, true);
        w.schaltventil = false;
        naechsteFrei(w, false);
        return;
    }
    // VENTIL_T209 is the extra option beside the types and has its own control; the other numbers
    // are valve types.
    const int ctrl = knopf == VENTIL_T209 ? VALVE_WAHL_1_1 : iValveWahl(knopf);
    int an = 0, t209 = 0;
    uiGetInt(w.page, ctrl, &an);
    // This dims the extra option for every type but the first, so the next line, which enables it
    // for the first type, has to follow it.
    if (knopf != VENTIL_T209) vSetSelectionValveType(w.page, ctrl);
    if (knopf == VENTIL_SCHIEBER_1) uiSetDimmed(w.page, VALVE_WAHL_1_1, an == 0);
    uiGetInt(w.page, VALVE_WAHL_1_1, &t209);
    const int n = iWizardVentilKlick(knopf, an != 0, t209 != 0);
    // A negative result means no decision, and the page chosen before stays.
    if (n >= 0) w.nachfolger = n;
    // The extra option merely refines the first type, so a click on it leaves schaltventil and
    // Next as they are.
    if (knopf != VENTIL_T209) {
        w.schaltventil = an != 0 && bWizardSchaltventil(knopf);
        naechsteFrei(w, an != 0);
    }
}

void auswahlKlick(Wizard& w, int option) {
    const int ctrl = iAuswahlWahl(option);
    int an = 0;
    uiGetInt(w.page, ctrl, &an);
    vSetSelectionAuswahlFenster(w.page, ctrl);
    // If the click left the option off, nothing is chosen any more and Next is dimmed. The old
    // successor may then stay, since it cannot be reached until another option is on.
    naechsteFrei(w, an != 0);
    if (!an) return;
    int n = -1;
    if (w.seite == WIZ_MAGNETE) n = iWizardMagnetModus(option, w.schaltventil);
    if (w.seite == WIZ_STROM) n = iWizardStrommessung(option);
    if (w.seite == WIZ_SIGNAL) n = iWizardSignalTyp(option);
    if (n >= 0) w.nachfolger = n;
}

void auswahlVorgeben(Wizard& w) {
    uiSetInt(w.page, iAuswahlWahl(0), 1);
    auswahlKlick(w, 0);
}

// ------------------------------------------------------------------ device page
bool eintragGueltig(const std::string& konfig) {
    // A copy, because geraetSuchen goes on to store the string exactly as it was found, whatever
    // the check does with its argument.
    std::string pruef = konfig;
    return cTestHardwareKonfigByte(pruef) == 0;
}

void geraetAnwenden(Wizard& w, const std::string& konfig) {
    // The data base holds devices of one family; a set of another family
    // would be checked against the wrong device table.
    if (iGetDevice() != kDatenbankFamilie) vSetDevice(kDatenbankFamilie);
    vSetKonfigByte(konfig);
    vSetKartentyp(konfig.c_str());
    // The hook is optional; without one the configuration is stored all the same.
    if (const auto& neu = sKonfigDienste().fensterNeu) neu(0, 3);
    naechsteFrei(w, true);
    // With the focus on Next, Return moves straight on after a device was found.
    uiSetActiveControl(w.frame, WIZARD_NEXT_TASTE);
}

void geraetSuchen(Wizard& w, bool nachArtikel) {
    const int feld = nachArtikel ? DEV_SEL_ARTNUMMER : DEV_SEL_TYPCODE;
    std::string eingabe;
    uiGetText(w.page, feld, &eingabe);
    eingabe = eingabe.substr(0, kMaxEingabe);
    // An emptied field (also the one the refusal below empties, when it loses
    // the focus) names no device.
    if (eingabe.empty()) return;
    // Exactly one of the two is filled and serves as the search key. The lookup can fill in the
    // other, which is then shown in the second field.
    std::string art = nachArtikel ? eingabe : "";
    std::string typ = nachArtikel ? "" : eingabe;
    std::string konfig;
    // A device that is found but whose configuration string fails the check is refused with the
    // same message as an unknown one, and the data set keeps its values.
    if (iLoadIniFile(kDatenbank, &art, &typ, &konfig) == DATENBANK_OK && eintragGueltig(konfig)) {
        uiSetText(w.page, nachArtikel ? DEV_SEL_TYPCODE : DEV_SEL_ARTNUMMER, nachArtikel ? typ : art);
        geraetAnwenden(w, konfig);
        return;
    }
    iShowMeldung(0, 5, 0, "",
                 nachArtikel ? tx("Artikelnummer ist ungültig!", "Part number is invalid!",
                                  "Numéro d'article n'est pas valide!")
                             : tx("Kartentyp ist ungültig!", "Cardtype is invalid!", "Type de carte n'est pas valide!"),
                 -1);
    uiSetText(w.page, feld, "");
}

void geraetManuell(Wizard& w) {
    const auto& neu = sKonfigDienste().fensterNeu;
    // Without the hook, or with any answer but 1, the device page stays open.
    if (!neu || neu(0, 2) != 1) return;
    // This discards the page the event came from, so callers must not use its control ids
    // afterwards; seitenEreignis therefore tests this button last.
    zeigeSeite(w, WIZ_VENTIL);
}

// ------------------------------------------------------------------ form pages
void magnet2Eingabe(Wizard& w, sParArray& d) {
    int neu = 0;
    uiGetInt(d.iPanel, d.iCtrl, &neu);
    const int kanal = iGetKanalNr();
    cSetKanalNr(0);
    // The value is stored first and tested afterwards. If the old value is 0, the new one 1 and
    // the check answers CHECK_NEIN, both the store and the control go back to 0; otherwise the
    // remaining check lists run with 1.
    cSetParamValue(kWizParMagnet2, 0, nullptr, neu, 0.0);
    if (iTestOneCheckListe(CHECK_DIG_EIN, 1, kWizParMagnet2, neu) == CHECK_NEIN) {
        cSetParamValue(kWizParMagnet2, 0, nullptr, w.alt802, 0.0);
        uiSetInt(d.iPanel, d.iCtrl, w.alt802);
    } else {
        iTestAllCheckListe(CHECK_ALLE, 0, neu);
        naechsteFrei(w, true);
    }
    // Both branches end here, so the caller's channel comes back whether the value was accepted or
    // not.
    cSetKanalNr(kanal);
}

double gespeichert(int nr) {
    double v = 0.0;
    cGetParamValue(nr, 0, nullptr, nullptr, &v);
    return v;
}

void bereichEingabe(Wizard& w, sParArray& d) {
    if (d.iParamNr == kWizParKabelbruch) {
        int an = 0;
        uiGetInt(d.iPanel, d.iCtrl, &an);
        cSetParamValue(kWizParKabelbruch, 0, nullptr, an, 0.0);
        // The switch is stored by now, which kabelbruchDimmen relies on.
        kabelbruchDimmen(w);
        return;
    }
    int aus = 0;
    double v = dDoubleEinlesen(d.iPanel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, -1);
    // The two cable break limits are checked against each other, using the partner's stored value.
    // For a new minimum with a stored maximum of 20, the check gets 20 as partner and 1 as side;
    // for a new maximum it gets the stored minimum and 0. The other range fields skip this step.
    const bool unten = d.iParamNr == kWizParKabelbruchMin;
    if (unten || d.iParamNr == kWizParKabelbruchMax) {
        const int partner = unten ? kWizParKabelbruchMax : kWizParKabelbruchMin;
        // The partner may be absent from the form; its name is then passed as empty text.
        const sParArray* p = deskriptor(w, partner);
        int ergebnis = 0;
        v = dCheckMinMax(d.iPanel, d.iCtrl, &ergebnis, gespeichert(partner), unten ? 1 : 0, d.dSchritt, d.acName,
                         p ? p->acName : std::string(), 0);
    }
    // What is stored is the value the checks returned, which need not be the one typed.
    cSetParamValue(d.iParamNr, 0, nullptr, 0, v);
}

void formEreignis(Wizard& w, const UiEvent& ev) {
    for (int i = 0; i < w.parN; ++i) {
        sParArray& d = w.par[static_cast<std::size_t>(i)];
        // Both ids are compared, as a control id is tied to its panel. Controls that could not be
        // placed have id 0 and are skipped.
        if (d.iPanel != ev.panel || d.iCtrl != ev.control || d.iCtrl <= 0) continue;
        if (w.seite == WIZ_DIGEIN && d.iParamNr == kWizParMagnet2) magnet2Eingabe(w, d);
        if (w.seite == WIZ_BEREICH) bereichEingabe(w, d);
        return;
    }
}

// ------------------------------------------------------------------ loop
void seitenEreignis(Wizard& w, const UiEvent& ev) {
    if (ev.kind != UI_EVENT_COMMIT) return;
    switch (w.seite) {
    case WIZ_GERAET:
        if (ev.panel != w.page) return;
        if (ev.control == DEV_SEL_ARTNUMMER) geraetSuchen(w, true);
        if (ev.control == DEV_SEL_TYPCODE) geraetSuchen(w, false);
        if (ev.control == DEV_SEL_MANUEL) geraetManuell(w);
        return;
    case WIZ_VENTIL:
        if (ev.panel != w.page) return;
        if (ev.control == VALVE_MANUEL) ventilKlick(w, VENTIL_MANUELL);
        if (ev.control == VALVE_WAHL_1_1) ventilKlick(w, VENTIL_T209);
        // Relies on the valve controls having consecutive ids: a control three above iValveWahl(0)
        // is valve type 3.
        if (ev.control >= iValveWahl(0) && ev.control < iValveWahl(kVentilTypen))
            ventilKlick(w, ev.control - iValveWahl(0));
        return;
    case WIZ_MAGNETE:
    case WIZ_STROM:
    case WIZ_SIGNAL:
        if (ev.panel == w.page && ev.control >= iAuswahlWahl(0) && ev.control < iAuswahlWahl(kAuswahlOptionen))
            auswahlKlick(w, ev.control - iAuswahlWahl(0));
        return;
    case WIZ_DIGEIN:
    case WIZ_BEREICH:
        // There is no comparison with w.page here, because on the digital input page the controls
        // sit in the form's own panel; formEreignis checks the panel itself.
        formEreignis(w, ev);
        if (w.seite == WIZ_BEREICH) naechsteFrei(w, true);
        return;
    default:
        return;
    }
}

enum class Ende { Weiter, Fertig, Abbruch };

Ende rahmenEreignis(Wizard& w, const UiEvent& ev) {
    // Control 0 stands for the frame itself, so closing the window counts as Cancel.
    if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE) return Ende::Abbruch;
    if (ev.kind != UI_EVENT_COMMIT) return Ende::Weiter;
    switch (ev.control) {
    case WIZARD_ABBR_TASTE: return Ende::Abbruch;
    case WIZARD_NEXT_TASTE:
        // Return is bound to this button too, so the dimmed state is tested again before a page
        // can be passed without a choice.
        if (uiGetDimmed(w.frame, WIZARD_NEXT_TASTE)) return Ende::Weiter;
        if (w.seite == WIZ_FERTIG) return Ende::Fertig;
        // Has to be noted before zeigeSeite overwrites w.seite. If the valve page is skipped, this
        // holds the device page, and Back from the finish page leads there.
        w.vorher = w.seite;
        zeigeSeite(w, w.nachfolger);
        return Ende::Weiter;
    case WIZARD_BACK_TASTE:
        if (w.seite != WIZ_START) zeigeSeite(w, w.vorher);
        return Ende::Weiter;
    default:  // Help has no function
        return Ende::Weiter;
    }
}

Ende laufen(Wizard& w) {
    for (;;) {
        UiEvent ev;
        // A failed wait or the end of the program is treated as Cancel, so a half-finished set is
        // not kept.
        if (uiWaitEvent(&ev) == 0 || ev.kind == UI_EVENT_PROGRAM_CLOSE) return Ende::Abbruch;
        if (ev.panel == w.frame) {
            const Ende e = rahmenEreignis(w, ev);
            if (e != Ende::Weiter) return e;
        } else {
            seitenEreignis(w, ev);
        }
    }
}

bool tempSchreiben(const std::string& pfad) {
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, the write below fails and
    // its result tells the caller.
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), ec);
    return bDateiAtomarSchreiben(pfad, sParameterDateiInhalt(kProgramm, kVersion));
}

// The main panel as the restored set has it (the set may have another layout).
void hauptfensterNeu() {
    const int panel = iGetTabHandle();
    // Without a main panel there is nothing to rebuild.
    if (panel <= 0) return;
    iInitMainPanel(panel, 0);
    vRefreshMainPanel(2);
}

// Room the radio button's mark takes beside its text, and the gap between options.
constexpr int kAuswahlMarke = 30;
constexpr int kAuswahlLuecke = 6;

}  // namespace

std::string sWizardTempDatei() { return uiGetAppDataFolder() + "/" + kTempName; }

// The getters answer 0 while no wizard runs. Page and form ids change with each page, so they
// should be asked for anew after a step.
int iGetWizardPanel() { return g_wiz ? g_wiz->frame : 0; }
int iGetWizardSeitenPanel() { return g_wiz ? g_wiz->page : 0; }
int iGetWizardSeite() { return g_wiz ? g_wiz->seite : 0; }
int iGetWizardFormPanel() { return g_wiz ? g_wiz->pnl.iPanel : 0; }

int vWriteAuswahlFenster(int parent, int count, const std::vector<std::string>& texts) {
    const int page = iLoadAuswahlPage(parent);
    if (page <= 0) return page;
    // Held to the number of options the page has, and to at least one.
    const int n = std::clamp(count, 1, kAuswahlOptionen);
    // The options one below the other, each as high as its lines: a line
    // wider than the page breaks at a blank, so that every text shows whole.
    int oben = 0, links = 0, hoehe = 0, breite = 0;
    // The first option is the pattern for all: its top and left are the starting point, its width
    // is shared and its height is the minimum.
    uiGetGeometry(page, iAuswahlWahl(0), &oben, &links, &hoehe, &breite);
    for (int i = 0; i < kAuswahlOptionen; ++i) {
        const int ctrl = iAuswahlWahl(i);
        const std::string text = i < static_cast<int>(texts.size()) ? sCutText(texts[static_cast<std::size_t>(i)], kMaxAuswahlText) : "";
        const std::string gezeigt = uiWrapText(page, ctrl, text, breite - kAuswahlMarke);
        uiSetCaption(page, ctrl, gezeigt);
        const bool sichtbar = i < n && !text.empty();
        uiSetVisible(page, ctrl, sichtbar);
        // A hidden option takes no room, as the position is advanced only below.
        if (!sichtbar) continue;
        const int zeilen = 1 + static_cast<int>(std::count(gezeigt.begin(), gezeigt.end(), '\n'));
        // Three lines of text height 15 need 3 * 15 + 8 = 53; with a pattern height of 20 the
        // option becomes 53 high, and the next one starts 59 lower, the gap included.
        const int h = std::max(hoehe, zeilen * uiGetTextHeight(page, ctrl) + 8);
        uiSetGeometry(page, ctrl, oben, links, h, breite);
        oben += h + kAuswahlLuecke;
    }
    uiDisplayPanel(page);
    return page;
}

void vSetSelectionAuswahlFenster(int page, int control) {
    // Makes the options exclude each other. The clicked one is not touched, so one that was just
    // switched off stays off.
    for (int i = 0; i < kAuswahlOptionen; ++i)
        if (iAuswahlWahl(i) != control) uiSetInt(page, iAuswahlWahl(i), 0);
}

void vSetSelectionValveType(int page, int control) {
    for (int i = 0; i < kVentilTypen; ++i)
        if (iValveWahl(i) != control) uiSetInt(page, iValveWahl(i), 0);
    if (control != iValveWahl(VENTIL_SCHIEBER_1)) uiSetDimmed(page, VALVE_WAHL_1_1, true);
}

int iInitGeraeteKonfigurator(int sprache) {
    // A second call during a run is refused before it can change the language or take another
    // copy.
    if (g_wiz) return WIZARD_ABGEBROCHEN;
    g_sprache = sprache >= 0 && sprache <= 2 ? sprache : 1;
    // Has to exist before the first page opens, since the pages write into the live data set.
    WizardSicherung sicherung;
    // A new set asks the main panel to reset its disabled channels; the set
    // put back on Cancel keeps its own.
    const char freieKanaele = cGetFreieKanaeleInitFlag();
    const std::string temp = sWizardTempDatei();
    // A failed write does not stop the wizard; it only means that there is no file of this run to
    // remove on Cancel.
    const bool gesichert = tempSchreiben(temp);

    Wizard w;
    w.frame = iLoadWizardPanel(0);
    // No page has run yet, so there is nothing to put back.
    if (w.frame <= 0) return WIZARD_ABGEBROCHEN;
    // Set before the first page is built, so that the getters already answer while it is being set
    // up.
    g_wiz = &w;
    uiSetPanelTitle(w.frame, "ORVA Konfigurator");
    uiSetCaption(w.frame, WIZARD_HELP_TASTE, tx("__Hilfe", "__Help", "__Aide"));
    uiSetCaption(w.frame, WIZARD_ABBR_TASTE, tx("__Abbrechen", "__Cancel", "__Annuler"));
    uiSetCaption(w.frame, WIZARD_NEXT_TASTE, weiterText());
    uiSetCaption(w.frame, WIZARD_BACK_TASTE, tx("<  __Zurück", "<  __Back", "<  __Précédent"));
    // Return goes on to the next page, as Next does (a focused button takes it itself).
    uiSetDefaultButton(w.frame, WIZARD_NEXT_TASTE);
    uiInstallPopup(w.frame);
    zeigeSeite(w, WIZ_START);

    const Ende e = laufen(w);
    // Torn down from the inside out: form and page, then the popup state, then the frame that held
    // them.
    seiteVerlassen(w);
    uiRemovePopup(w.frame);
    uiDiscardPanel(w.frame);
    g_wiz = nullptr;
    // The entries are already in the data set, so completing needs no further copying.
    if (e == Ende::Fertig) return WIZARD_FERTIG;

    // The data comes back first, because the check lists and the main panel set up below are meant
    // for the restored set.
    sicherung.zurueck();
    vSetFreieKanaeleInitFlag(freieKanaele);
    iInitCheckListe(0, 0);
    hauptfensterNeu();
    if (gesichert) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
    }
    return WIZARD_ABGEBROCHEN;
}
