#include "fieldbus/profibus_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/fieldbus_transfers.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "fieldbus/bus_diagnosis.h"
#include "fieldbus/fieldbus_config.h"
#include "parwin/form_builder.h"
#include "ui/language.h"

namespace {

constexpr int kIndexParam = 31001;
constexpr int kTypParam = 31002;
constexpr int kUebernehmenParam = 31003;  // the module takes over the telegram types
constexpr int kTelegrammListe = 148;
constexpr int kHilfe = 71200;
constexpr int kKanaeleMax = 8;  // telegram indexes the catalogue stores

bool g_listeGelesen = false;  // the telegram list was read in this run

// The telegram type of every channel and the channel shown at opening: the
// common copy for Cancel holds only the channel the window opened with.
struct Kopie {
    int index = 0;
    std::array<int, kKanaeleMax> typen{};
};
Kopie g_kopie;

int kanaele() { return std::clamp(static_cast<int>(cGetAnzAktKanaele()), 1, kKanaeleMax); }

void kopieNehmen() {
    g_kopie.index = iGetTgIndex();
    for (int k = 0; k < kanaele(); ++k) {
        cSetParamValue(kIndexParam, 0, nullptr, k, 0.0);
        g_kopie.typen[static_cast<std::size_t>(k)] = iGetIntParamValue(kTypParam, 0, 0);
    }
    cSetParamValue(kIndexParam, 0, nullptr, g_kopie.index, 0.0);
}

void kopieZurueck() {
    for (int k = 0; k < kanaele(); ++k) {
        cSetParamValue(kIndexParam, 0, nullptr, k, 0.0);
        cSetParamValue(kTypParam, 0, nullptr, g_kopie.typen[static_cast<std::size_t>(k)], 0.0);
    }
    cSetParamValue(kIndexParam, 0, nullptr, g_kopie.index, 0.0);
}

// The telegram types of the external port (the numbers that are not 0).
void typenSetzen(sParArray& d) {
    int k = 0;
    for (std::int32_t t : busConfigListen(1).telegramm.eintraege()) {
        if (t == 0 || k >= kParChoices) continue;
        d.acAuswahlText[static_cast<std::size_t>(k)] = std::to_string(t);
        d.aiAuswahlWert[static_cast<std::size_t>(k)] = t;
        ++k;
    }
    d.iAnzAuswahl = k;
}

void positionenBauen(ParamFenster& f) {
    std::vector<sParArray> neu;
    for (int nr : {kIndexParam, kTypParam}) {
        const int i = f.iDeskriptor(nr);
        if (i >= 0) neu.push_back(f.array[static_cast<std::size_t>(i)]);
    }
    if (neu.size() != 2) return;
    typenSetzen(neu[1]);
    for (std::size_t i = 0; i < neu.size(); ++i) {
        neu[i].iCtrlIndex = static_cast<int>(i);
        neu[i].iPnlIndex = 0;
        f.array[i] = neu[i];
    }
    f.n = 2;
    f.nummern = {kIndexParam, kTypParam};
    f.typen = {f.array[0].iParamTyp, f.array[1].iParamTyp};
}

ParamFensterArt profiArt() {
    ParamFensterArt a;
    a.key = '3';
    a.version = 'h';
    a.kapazitaet = 3;
    a.hilfe = kHilfe;
    a.name = "Profibus Parameter";
    a.nachStatus = false;
    a.liveImmer = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.rahmen = [](sPnlArray& p) {
        p.acTitel = sSprachText(" Profibus Parameter", " Profibus parameters", " Profibus parmètres");
        p.iAnzTabs = 0;
        p.aiAnzCtrl[0] = 2;
        p.aiAnzGruppen[0] = 1;
        p.aiGruppeAnzCtrl[0][0] = 2;
        p.aiGruppeSpalten[0][0] = 1;
        p.acGruppeName[0][0] = "Telegramm";
        p.acOkText = "__OK";
        p.acAbbrechenText = sSprachText("__Abbrechen", "__Cancel", "__Annuler");
        p.acHilfeText = sSprachText("__Hilfe", "__Help", "A__ide");
        return true;
    };
    a.erweitern = positionenBauen;
    a.nachAufbau = [](ParamFenster& f) {
        const std::string hinweis =
            sSprachText("Sendet der DP-Master keine Konfigurationsdaten, startet der DP-Slave mit diesem Telegramm "
                        "Typ auf.\nSendet der DP-Master Konfigurationsdaten, wird der Telegramm Typ vom DP-Master "
                        "übernommen.",
                        "If the DP-Master sends no configuration data,\nthe DP-Slave start up with this telegram "
                        "type.\nIf the DP-Master sends configuration data, the\ntelegram type from the DP-Master "
                        "will be adapted.",
                        "Si le DP-Master transmet aucun valeurs configuration, le DP-Slave démarre avec cette type "
                        "de télégram.\nSi le DP-Master transmet valeurs configuration,\nla type de télégram du "
                        "DP-Master est adopté.");
        // The hint's lines beyond the first make room under the form, and
        // its longest line makes the window as wide as it needs: the window
        // grows and its buttons move down, centred as before.
        const sPnlArray& p = f.panel[0];
        const int zeilen = static_cast<int>(std::count(hinweis.begin(), hinweis.end(), '\n'));
        const int mehr = zeilen * 16;
        int top = 0, left = 0, h = 0, w = 0;
        if (uiGetPanelGeometry(p.iPanel, &top, &left, &h, &w) == UI_OK) {
            f.hinweis = iCreateNoEditTextCtrl(p, hinweis);
            int ht = 0, hl = 0, hh = 0, hw = 0;
            const int breite =
                uiGetGeometry(p.iPanel, f.hinweis, &ht, &hl, &hh, &hw) == UI_OK ? std::max(w, hl + hw + hl) : w;
            uiSetPanelGeometry(p.iPanel, -1, -1, h + mehr, breite);
            for (int knopf : {p.iOkBtn, p.iAbbrechenBtn, p.iHilfeBtn}) {
                int kt = 0, kl = 0, kh = 0, kw = 0;
                if (knopf && uiGetGeometry(p.iPanel, knopf, &kt, &kl, &kh, &kw) == UI_OK)
                    uiSetGeometry(p.iPanel, knopf, kt + mehr, kl + (breite - w) / 2, -1, -1);
            }
        }
        const sParArray& d = f.array[0];
        if (d.iParamNr == kIndexParam) vKanalRingFuellen(d.iPanel, d.iCtrl);
    };
    a.nachOeffnen = [](ParamFenster&) { kopieNehmen(); };
    a.beiAbbrechen = [](ParamFenster&) { kopieZurueck(); };
    a.nachSenden = [](ParamFenster& f, int i, signed char r) -> signed char {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iParamNr != kIndexParam) {
            if (r == 0 && cGetQVLV2Flag() == 1) {
                const signed char s = cSendAutoSingleValue(kUebernehmenParam, -1, nullptr);
                return s == -1 ? 0 : s;
            }
            return r;
        }
        int kanal = 0;
        cGetParamValue(kIndexParam, 0, nullptr, &kanal, nullptr);
        cSetTgIndex(kanal);
        // The telegram type lives at the slot of the telegram index: the
        // descriptors point at the chosen channel's value from now on.
        for (int k = 0; k < f.n; ++k) {
            sParArray& e = f.array[static_cast<std::size_t>(k)];
            int typ = -1;
            if (void* p = pvGetParamInfo(&typ, e.iParamNr, 0)) e.apvWert[0] = p;
        }
        vWritePanel(f.array, f.n, "h", 0, 0, 0);
        return r;
    };
    return a;
}

}  // namespace

const ParamFensterArt& sProfiParameterArt() {
    static const ParamFensterArt art = profiArt();
    return art;
}

void vInitProfiParameter() {
    cSetParamValue(kBusPortParam, 0, nullptr, 1, 0.0);
    const int kanal = iGetKanalNr();
    cSetTgIndex(kanal);
    cSetParamValue(kIndexParam, 0, nullptr, kanal, 0.0);
    signed char r = cSendAutoSingleValue(kIndexParam, -1, nullptr);
    if (r != 0 && r != -1) vKomAbbruch();
    // The port's lists with its telegram type, as the diagnosis reads them.
    // In demo mode no module answers: the lists stay as they are.
    const bool modul = cGetKomFlag() == 1 && cGetDemoFlag() != 1;
    if (modul && cGetProfibusNeuLesen()) {
        cSendAutoSingleValue(kBusPortParam, -1, nullptr);
        const int telegramm = iGetBusDiagnoseTelegramm();
        vSetBusDiagnoseTelegramm(1);
        ReadBusConfig(0);
        vSetBusDiagnoseTelegramm(telegramm);
        vSetProfibusNeuLesen(0);
    }
    // The telegram list when all lists are to be read again or it never was.
    if (modul && (cGetBusConfigNeuLesen() || !g_listeGelesen)) {
        cLeseBusConfigToPc(kTelegrammListe);
        vSetBusConfigNeuLesen(0);
        g_listeGelesen = true;
    }
    iParamFensterZeigen(sProfiParameterArt());
}
