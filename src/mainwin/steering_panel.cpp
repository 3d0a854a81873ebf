#include "mainwin/steering_panel.h"

#include "ui/language.h"
#include "ui/ui.h"

namespace {

int g_panel = 0;
int g_direktFreigabe = 0;

constexpr SprachText kTitel = {{" QRN Hauptfenster", " QRN Main Panel", " QRN Main Panel"}};
constexpr int kHoehe = 420;
constexpr int kBreite = 640;

} // namespace

void vShowMainQRNPanel()
{
    if (g_panel > 0 && uiPanelExists(g_panel)) {
        uiDisplayPanel(g_panel);
        return;
    }
    g_panel = uiNewPanel(0, sSprachText(kTitel), -1, -1, kHoehe, kBreite);
    if (g_panel > 0) uiDisplayPanel(g_panel);
    else g_panel = 0;
}

void vDeleteMainQRNPanel()
{
    if (g_panel > 0) uiDiscardPanel(g_panel);
    g_panel = 0;
}

int iQRNPanelHandle() { return g_panel > 0 && uiPanelExists(g_panel) ? g_panel : 0; }

int iQRNGetDigEinDirektFreigabe() { return g_direktFreigabe; }
void vQRNSetDigEinDirektFreigabe(int v) { g_direktFreigabe = v; }
