/*
 * Describes four configuration windows as ParamFensterArt records and hands each to
 * iParamFensterZeigen, which runs the window. The windows differ through the fields and the hooks
 * in their records: the filter window renames its groups before the panel is built and lines up
 * its controls afterwards, while the error window replaces the edit handling and saves however it
 * is closed. Each record is built once, at its first use. The temperature window asks for the
 * service password before it opens.
 */
#include "mainwin/config_forms.h"

#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/config_services.h"
#include "parwin/form_builder.h"
#include "ui/ui.h"

#include <algorithm>

namespace {

// The four filter pairs: switch and its time constant.
constexpr int kFilterPaare[4][2] = {{10200, 10201}, {10202, 10203}, {10204, 10205}, {10206, 10207}};
constexpr int kBreiteSchalter = 160;
constexpr int kBreiteZeit = 70;
constexpr int kZeitAbstand = 30;
constexpr int kZeitLinksOhne10201 = 425;
constexpr int kBreiteHandbed = 260;

void filterVorAufbau(ParamFenster& f)
{
    std::vector<int> nummern;
    for (int i = 0; i < f.n; ++i) {
        f.array[static_cast<std::size_t>(i)].iCtrlIndex = i;
        nummern.push_back(f.array[static_cast<std::size_t>(i)].iParamNr);
    }
    sPnlArray& p = f.panel[0];
    std::vector<std::string> eigene;
    for (int g = 0; g < 4; ++g) eigene.push_back(p.acGruppeName[0][static_cast<std::size_t>(g)]);
    // Captions move up over missing pairs: if 10202 is not in the window, captions A, B, C, D
    // become A, C, D and the group count below drops to 3.
    const auto namen = vFilterGruppenNamen(nummern, eigene);
    for (std::size_t g = 0; g < namen.size(); ++g) p.acGruppeName[0][g] = namen[g];
    // Missing pairs leave no empty groups behind.
    p.aiAnzGruppen[0] = std::min(p.aiAnzGruppen[0], static_cast<int>(namen.size()));
}

void filterNachAufbau(ParamFenster& f)
{
    // This left edge holds only when 10201 is absent; otherwise uiGetGeometry overwrites it with
    // the real position of that control. Without 10201 the time constants thus start at 425 + 30 =
    // 455.
    int links = kZeitLinksOhne10201;
    if (const int i = f.iDeskriptor(kFilterPaare[0][1]); i >= 0) {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        int top = 0, h = 0, w = 0;
        uiGetGeometry(d.iPanel, d.iCtrl, &top, &links, &h, &w);
    }
    links += kZeitAbstand;
    for (const auto& paar : kFilterPaare) {
        if (const int i = f.iDeskriptor(paar[0]); i >= 0)
            vSetRingBreite(f.array[static_cast<std::size_t>(i)], kBreiteSchalter);
        if (const int i = f.iDeskriptor(paar[1]); i >= 0) {
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            // All time constants get the same left edge, so they form one column whichever pairs
            // are present.
            uiSetGeometry(d.iPanel, d.iCtrl, -1, links, -1, kBreiteZeit);
        }
    }
}

ParamFensterArt filterArt()
{
    ParamFensterArt a;
    a.key = 'j';
    a.kapazitaet = 8;
    a.hilfe = 70825;
    a.name = "Analogeingangs Filter";
    a.nachStatus = false;
    for (const auto& paar : kFilterPaare) a.regeln[paar[0]].neuAuswaehlen = true;
    a.vorAufbau = filterVorAufbau;
    a.nachAufbau = filterNachAufbau;
    return a;
}

void konfigSpeichern(ParamFenster&)
{
    // The service may be unset, in which case nothing is saved; its result is not looked at.
    if (const auto& s = sKonfigDienste().saveKonfigFile) s();
}

// An edit of either error setting sends both, up to the first failed send.
bool fehlerBearbeiten(ParamFenster& f, int i)
{
    // When no value could be read from the control, nothing is marked as changed and nothing is
    // sent.
    if (!bParamFensterWertLesen(sFehlerArt(), f, i)) return true;
    f.array[static_cast<std::size_t>(i)].cGeaendert = 1;
    signed char r = 0;
    for (int k = 0; k < f.n && r == 0; ++k) {
        const sParArray& d = f.array[static_cast<std::size_t>(k)];
        r = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                             static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor);
        // A result of -1 does not count as a failure, so the loop goes on to the other setting.
        if (r == -1) r = 0;
    }
    // The flag is set even after a failed send, because the edited value is already in storage by
    // then.
    vSetSpeichernFlag(1);
    if (r != 0) vKomAbbruchNachSendefehler();
    return true;
}

ParamFensterArt fehlerArt()
{
    ParamFensterArt a;
    a.key = 'Q';
    a.kapazitaet = 2;
    a.hilfe = 70815;
    a.name = "Configuration_Fehler";
    a.nachStatus = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.bearbeiten = fehlerBearbeiten;
    a.beiOK = konfigSpeichern;
    // Cancelling saves too: edits were sent at once and this window does not take them back.
    a.beiAbbrechen = konfigSpeichern;
    return a;
}

ParamFensterArt handbedArt()
{
    ParamFensterArt a;
    a.key = 'f';
    a.kapazitaet = 15;
    a.hilfe = 70850;
    a.name = "Konfiguration_Handbedienungs Parameter";
    a.nachStatus = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.intTypen = {2, 4, 15, 16};
    // The width has to be set before the build, since the controls are created with it.
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteHandbed); };
    return a;
}

ParamFensterArt tempArt()
{
    ParamFensterArt a;
    a.key = 'M';
    a.filter = 'e';
    a.kapazitaet = 3;
    a.hilfe = -1;
    a.name = "Temperatur-Messung Einstellungen";
    a.nachStatus = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.warteCursor = true;
    a.neuFuellen = 0;
    a.ioModus = 1;
    return a;
}

} // namespace

std::vector<std::string> vFilterGruppenNamen(const std::vector<int>& nummern, const std::vector<std::string>& eigene)
{
    std::vector<std::string> namen;
    for (std::size_t k = 0; k < 4; ++k) {
        // Only the switch decides whether a pair is present; a time constant alone does not count.
        if (std::find(nummern.begin(), nummern.end(), kFilterPaare[k][0]) == nummern.end()) continue;
        // A missing caption becomes an empty text, so the result has one entry for each pair
        // present. filterVorAufbau relies on this when it takes the size as the group count.
        namen.push_back(k < eigene.size() ? eigene[k] : std::string());
    }
    return namen;
}

const ParamFensterArt& sAnaEinFilterArt()
{
    static const ParamFensterArt a = filterArt();
    return a;
}
const ParamFensterArt& sFehlerArt()
{
    // The record lives until the program ends, so fehlerBearbeiten gets the same object while the
    // window is running.
    static const ParamFensterArt a = fehlerArt();
    return a;
}
const ParamFensterArt& sHandbedParamArt()
{
    static const ParamFensterArt a = handbedArt();
    return a;
}
const ParamFensterArt& sTempMessungEinstArt()
{
    static const ParamFensterArt a = tempArt();
    return a;
}

void vInitAnaEinFilter() { iParamFensterZeigen(sAnaEinFilterArt()); }
void vInitFehler() { iParamFensterZeigen(sFehlerArt()); }
void vInitHandbedParam() { iParamFensterZeigen(sHandbedParamArt()); }

void vInitTempMessungEinst()
{
    if (!iKonfigPasswort()) return;
    iParamFensterZeigen(sTempMessungEinstArt());
}
