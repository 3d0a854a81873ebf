// Module showKom: notice window of the telegram bytes.
#include "core/wire_notice.h"

#include <cstdint>
#include <cstdio>

#include "resources/wire_notice_panel.h"
#include "ui/ui.h"

namespace {
int g_showPanel = 0;
}  // namespace

std::string sShowKomZeile(const unsigned char* bytes, int count, int direction) {
    std::string line = direction == 0 ? "Read: " : "Send: ";
    if (bytes == nullptr) return line;
    for (int i = 0; i < count; ++i) {
        // A byte is widened as a signed number, so 0x80 and up show as 32-bit words.
        const auto word = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(bytes[i])));
        char buf[16];
        std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(word));
        line += buf;
    }
    return line;
}

int iInitShow() {
    if (g_showPanel > 0 && uiPanelExists(g_showPanel)) {
        uiDisplayPanel(g_showPanel);
        return g_showPanel;
    }
    int panel = iLoadShowKomPanel(0, SHOW_KOM);
    if (panel <= 0) return panel;
    g_showPanel = panel;
    uiSetPanelTitle(panel, "Kommunikation");
    uiSetCallback(panel, SHOW_KOM_CLOSE, [](const UiEvent& ev) {
        // The button's own window cannot be destroyed while it delivers the
        // click; it is hidden and discarded by iDeletShow.
        if (ev.kind == UI_EVENT_COMMIT) uiHidePanel(ev.panel);
        return 1;
    });
    uiDisplayPanel(panel);
    return panel;
}

int iDeletShow() {
    if (g_showPanel <= 0) return 0;
    int panel = g_showPanel;
    g_showPanel = 0;
    return uiDiscardPanel(panel);
}

int iUpdateShow(const unsigned char* bytes, int count, int direction) {
    if (g_showPanel <= 0 || !uiPanelExists(g_showPanel)) return -1;
    std::string text;
    uiGetText(g_showPanel, SHOW_KOM_TEXT, &text);
    if (!text.empty()) text += '\n';
    text += sShowKomZeile(bytes, count, direction);
    return uiSetText(g_showPanel, SHOW_KOM_TEXT, text);
}

int iGetShowPanel() { return g_showPanel; }
