// Help files, about box and the maker's web page.
#include "ui/help.h"

#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/about_panels.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The maker's particulars shown in the about box and the web page opened.
// They are settings of this program; the values stand for the maker's own.
constexpr const char* kMakerCompany = "Kelvarin AG";
const SprachText kMakerTagLine = {{"Elektronik für Hydraulik", "Electronics for hydraulics",
                                   "Électronique pour l'hydraulique"}};
// One control shows all four lines, so the line breaks belong to the text.
constexpr const char* kMakerAddress =
    "Industriestrasse 1\nCH-0000 Musterstadt\ninfo@kelvarin.example\nwww.kelvarin.example";
constexpr const char* kMakerRights = "© Kelvarin AG. All rights reserved.";
constexpr const char* kMakerWebPage = "https://www.kelvarin.example/";

const SprachText kBeschreibung = {{
    "Diese Parametriersoftware dient der Parametrierung und Diagnose\nvon Elektronikgeräten der der Firma "
    "Kelvarin AG. Die Software\nbietet eine Bedienoberfläche, über welche mittels Tastatur oder Maus alle\n"
    "Einstellungen leicht vorgenommen werden können. Die Kommunikation zur\ndigitalen Kelvarin-Elektronik "
    "erfolgt über eine USB-Schnittstelle\n\nFür weitere Informationen kontaktieren Sie bitte ihre lokale "
    "Kelvarin\nVertretung oder direkt die Kelvarin AG unter folgender Adresse:",
    "This parameterisation software serves for the parameterising and diagnosing\nof Electronic devices of "
    "the Kelvarin company. The software\nprovides a user interface, through which by means of a keyboard or a "
    "mouse\nall adjustments and settings can easily be carried out. The communication\nwith the digital card "
    "takes place through a USB-Interface.\n\nFor more information, please contact the local Kelvarin "
    "distributor\nor direct the company Kelvarin AG with the following address:",
    "Ce programme de paramétrage permet le paramétrage et le diagnostic\ndes apparails Eléctronique de marque "
    "Kelvarin AG.\nLe programme offre un interface utilisateur permettant d'effectuer tous\nles réglages au "
    "moyen du clavier ou de la souris. La communication avec\nla carte digitale s'effectue par l'interface "
    "USB.\n\nPour de plus amples informations, veuillez contacter votre agent local\nKelvarin ou directement "
    "la maison Kelvarin AG à l'adresse suivante:",
}};

const SprachText kTitelMitteilung = {{" ORVA Mitteilung", " ORVA Message", " ORVA Information"}};
const SprachText kDateiA = {{"Die Datei\n", "Unable to open file\n", "Le fichier\n"}};
// Follows the quoted path that iCheckHelpFile puts between kDateiA and this text; the line breaks
// at the joins give the path a line of its own.
const SprachText kDateiB = {{"\nkonnte nicht gefunden werden!\nInstallieren Sie bitte die ORVA-Software neu.",
                             "\nPlease reinstall the ORVA software.",
                             "\nne se laisse pas charger!\nVeuillez s.v.p. reinstaller le logiciel ORVA."}};
// The help files are not part of this program: reinstalling cannot bring
// them, they belong into the help folder.
const SprachText kNichtInstalliertA = {{"Die Hilfedatei\n", "The help file\n", "Le fichier d'aide\n"}};
// Ends in an open line because iCheckHelpFile appends the quoted folder and the full stop, as it
// does after kKeineHilfe.
const SprachText kNichtInstalliertB = {
    {"\nist nicht installiert: ORVA wird ohne die Hilfedateien des Herstellers\nausgeliefert, "
     "eine Neuinstallation von ORVA bringt sie nicht.\nDie Hilfedateien gehören in den Ordner\n",
     "\nis not installed: ORVA comes without the maker's help files,\n"
     "and reinstalling ORVA does not bring them.\nThe help files belong in the folder\n",
     "\nn'est pas installé : ORVA est livré sans les fichiers d'aide du fabricant,\n"
     "et une réinstallation d'ORVA ne les apporte pas.\nLes fichiers d'aide vont dans le dossier\n"}};
// The same for a help this device has no file for.
const SprachText kKeineHilfe = {
    {"Diese Hilfe ist nicht installiert: ORVA wird ohne die Hilfedateien des Herstellers\nausgeliefert, "
     "eine Neuinstallation von ORVA bringt sie nicht.\nDie Hilfedateien gehören in den Ordner\n",
     "This help is not installed: ORVA comes without the maker's help files,\n"
     "and reinstalling ORVA does not bring them.\nThe help files belong in the folder\n",
     "Cette aide n'est pas installée : ORVA est livré sans les fichiers d'aide du fabricant,\n"
     "et une réinstallation d'ORVA ne les apporte pas.\nLes fichiers d'aide vont dans le dossier\n"}};
const SprachText kKeinInternet = {{"Es konnte keine Verbindung zum Internet hergestellt werden!",
                                   "No connection to the internet is possible!",
                                   "Pas connection avec l'internet possible!"}};
// No browser could be started for the page: the address, to open by hand.
const SprachText kKeinBrowser = {{"Es konnte kein Web-Browser geöffnet werden für die Seite\n",
                                  "No web browser could be opened for the page\n",
                                  "Aucun navigateur web n'a pu être ouvert pour la page\n"}};

// Slot 0 is also the fallback for slot numbers iCheckHelpFile does not know. All slots are empty
// until vSetHelpFiles fills them.
std::array<std::string, kHelpSlots> g_slots;
std::string g_helpFolder;
std::string g_lastPath;
int g_lastContext = 0;
// Handle of the splash or the about box, which share it, so at most one of them is tracked at a
// time. It can outlive its panel, which is why its users ask uiPanelExists first.
int g_infoPanel = 0;
UiCallback g_infoCallback;
int (*g_channelContext)() = nullptr;

// Indexes the slots unchecked: slot must be 0 to 8, which holds for every number iShowHelp passes.
// The viewer gets the path alone; the context is only recorded.
void vOpen(int slot, int context) {
    g_lastPath = g_slots[static_cast<size_t>(slot)];
    g_lastContext = context;
    uiOpenWithSystemViewer(g_lastPath);
}

// Opens the slot's file at a context after making sure it exists.
void vOpenChecked(int slot, int context) {
    // A failed check has already shown its message, and the record of the last opening stays as it
    // was.
    if (iCheckHelpFile(slot) != 1) return;
    vOpen(slot, context);
}

void vPlaceText(int panel, int ctl, const std::string& text) { uiSetText(panel, ctl, text); }

}  // namespace

// Replaces all nine slots and the folder together. Without a folder, iCheckHelpFile can't tell
// that no help was installed, and a missing file then gets the reinstall message.
void vSetHelpFiles(const std::array<std::string, kHelpSlots>& files, const std::string& helpFolder) {
    g_slots = files;
    g_helpFolder = helpFolder;
}

void vSetChannelHelpContextSource(int (*source)()) { g_channelContext = source; }

// Unlike iCheckHelpFile, a number out of range gives an empty string here and not the path of slot
// 0.
std::string sGetHelpFile(int slot) {
    if (slot < 0 || slot >= kHelpSlots) return {};
    return g_slots[static_cast<size_t>(slot)];
}

int iCheckHelpFile(int slot) {
    if (slot < 1 || slot > 8) slot = 0;
    const std::string& path = g_slots[static_cast<size_t>(slot)];
    std::error_code ec;
    // The overload with an error code reports a failed lookup as false instead of throwing, so an
    // unreadable path counts as a missing file.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return 1;
    std::string text;
    // A missing folder means that no help was installed. If the folder exists, or none is known,
    // the file alone is missing and the other branch advises reinstalling.
    if (!g_helpFolder.empty() && !std::filesystem::is_directory(g_helpFolder, ec)) {
        // Not one file gone from an installation: none was ever installed.
        const std::string ordner = path.empty() ? g_helpFolder : std::filesystem::path(path).parent_path().string();
        // The parentheses make the quoted path a std::string first; without them the sum would
        // start by adding two char pointers, which does not compile. An empty slot has no path to
        // name, so its text speaks of the help in general.
        text = path.empty() ? std::string(pcSprachText(kKeineHilfe))
                            : pcSprachText(kNichtInstalliertA) + ("\"" + path + "\"") + pcSprachText(kNichtInstalliertB);
        text += "\"" + ordner + "\".";
    } else {
        text = std::string(pcSprachText(kDateiA)) + "\"" + path + "\"" + pcSprachText(kDateiB);
    }
    iShowMeldung(0, 3, 1, pcSprachText(kTitelMitteilung), text, 0);
    return 0;
}

// Sorts the three kinds of call into a slot and a context, and leaves the file check and the
// message to vOpenChecked. An event other than 1, -1 and -2 does nothing.
int iShowHelp(int, int, int event, const int* helpNr, int data1, int data2) {
    if (event == 1) {
        if (!helpNr) return 0;
        const int n = *helpNr;
        int slot = 0;
        // The help number picks the file and is also the context in it: 5330 opens slot 7 at 5330,
        // 26020 opens slot 8 at 26020, and a number not listed opens slot 0.
        if (n == 5310 || n == 5320 || n == 5330 || n == 5340 || n == 5350 || n == 5360) slot = 7;
        else if (n == 26010 || n == 26020 || n == 26030 || n == 26040) slot = 8;
        vOpenChecked(slot, n);
    } else if (event == -1) {
        switch (data1) {
        case 2: vOpenChecked(0, data2); break;
        case 3: {
            const int context = g_channelContext ? g_channelContext() : 0;
            // Context 0 means the channel has no help of its own: nothing opens and no message
            // appears.
            if (context) vOpenChecked(1, context);
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7:
        // Documents 4 to 8 lie in slots 2 to 6, so document 5 opens slot 3, at its first topic.
        case 8: vOpenChecked(data1 - 2, 0); break;
        case 9: vOpenChecked(7, data2 != 0 ? data2 : 0); break;
        default: vOpenChecked(0, -1); break;
        }
    } else if (event == -2) {
        // The same slot 6 as document 8 of event -1, but here the context is passed on.
        if (data1 == 8) vOpenChecked(6, data2);
    }
    return 0;
}

// The address of the parameter is enough, as iShowHelp reads the number during the call and does
// not keep the pointer.
int iShowHelpNumber(int helpNr) { return iShowHelp(0, 0, 1, &helpNr, 0, 0); }

std::string sGetLastHelpPath() { return g_lastPath; }
int iGetLastHelpContext() { return g_lastContext; }

namespace {
// Every line of the about box and the splash, top to bottom.
constexpr int kInfoLines[] = {P_INFO_PICTURE, P_INFO_TEXT1,  P_INFO_TEXT2, P_INFO_TEXT3a, P_INFO_TEXT3b, P_INFO_TEXT3c,
                              P_INFO_TEXT4,   P_INFO_TEXT5,  P_INFO_TEXT6, P_INFO_TEXT7,  P_INFO_TEXT8};
}  // namespace

// Fills the panel first, then fits positions and size to the texts, and centres and shows it last,
// when its size is final. Modes other than 0, 1 and 2 do nothing.
void vShowORVAInfo(int mode, const std::string& program, const std::string& swVersion, const std::string& fwVersion) {
    if (mode == 2) {
        // Only the box itself goes; a pop-up of someone else stays.
        if (g_infoPanel && uiPanelExists(g_infoPanel)) {
            uiRemovePopup(g_infoPanel);
            uiDiscardPanel(g_infoPanel);
        }
        // Cleared even when the panel was already gone, so that a stale handle is not kept.
        g_infoPanel = 0;
        return;
    }
    if (mode != 0 && mode != 1) return;
    // Takes down the splash or an earlier box first; otherwise its handle would be overwritten
    // below and mode 2 could no longer remove it.
    if (g_infoPanel) vShowORVAInfo(2, {}, {}, {});
    // The splash comes before the user settings are read: it speaks English.
    const int lang = mode == 0 ? 1 : uiGetLanguage();
    auto tr = [lang](const SprachText& t) { return std::string(t.apcText[lang] ? t.apcText[lang] : ""); };

    // Only the about box sets the wait cursor, so each way out of mode 1 from here on has to reset
    // it.
    if (mode == 1) uiSetWaitCursor(true);
    const int p = iLoadHilfePanel(0, P_INFO);
    if (p <= 0) {
        if (mode == 1) uiSetWaitCursor(false);
        return;
    }
    g_infoPanel = p;
    uiSetPanelTitle(p, " Info");
    uiSetPictureFile(p, P_INFO_PICTURE, uiGetProgramFolder() + "/icons/orva.png");
    vPlaceText(p, P_INFO_TEXT1, program);
    uiSetFontSize(p, P_INFO_TEXT1, 16);
    uiSetBold(p, P_INFO_TEXT1, true);
    vPlaceText(p, P_INFO_TEXT2, tr(kBeschreibung));
    vPlaceText(p, P_INFO_TEXT3a, kMakerCompany);
    vPlaceText(p, P_INFO_TEXT3b, tr(kMakerTagLine));
    vPlaceText(p, P_INFO_TEXT3c, kMakerAddress);
    vPlaceText(p, P_INFO_TEXT4, "Software Version ");
    vPlaceText(p, P_INFO_TEXT5, swVersion);
    vPlaceText(p, P_INFO_TEXT6, "Firmware Version ");
    vPlaceText(p, P_INFO_TEXT7, fwVersion);
    vPlaceText(p, P_INFO_TEXT8, kMakerRights);
    // A version stands right after its label, however wide the label's font draws it.
    for (auto [label, value] : {std::pair{P_INFO_TEXT4, P_INFO_TEXT5}, std::pair{P_INFO_TEXT6, P_INFO_TEXT7}}) {
        std::string t;
        uiGetText(p, label, &t);
        int left = 0, w = 0;
        uiGetGeometry(p, label, nullptr, &left, nullptr, &w);
        // The label's measured text counts when it is wider than its control: a label at 340 with
        // a text 150 wide puts its version at 340 + 150 + 4 = 494.
        uiSetGeometry(p, value, -1, left + std::max(w, uiGetTextWidth(p, label, t)) + 4, -1, -1);
    }

    if (mode == 0) {
        // Without the description every line below it moves up by its height.
        int h = 0, top2 = 0;
        uiGetGeometry(p, P_INFO_TEXT2, &top2, nullptr, &h, nullptr);
        uiSetVisible(p, P_INFO_TEXT2, false);
        for (int c : kInfoLines) {
            int top = 0;
            uiGetGeometry(p, c, &top, nullptr, nullptr, nullptr);
            // With the positions of the panel table, the description at 100 is 150 high: the
            // company line moves from 260 to 110 and the rights line from 390 to 240, while the
            // picture and the program name above it stay.
            if (c != P_INFO_TEXT2 && top > top2) uiSetGeometry(p, c, top - h, -1, -1, -1);
        }
        int ph = 0;
        uiGetPanelGeometry(p, nullptr, nullptr, &ph, nullptr);
        // The panel loses the same height, 420 to 270 by the table, so no gap is left at the
        // bottom.
        uiSetPanelGeometry(p, -1, -1, ph - h, -1);
    }
    // The window holds every line it shows.
    int ph = 0, pw = 0, bottom = 0, right = 0;
    uiGetPanelGeometry(p, nullptr, nullptr, &ph, &pw);
    for (int c : kInfoLines) {
        // The hidden description must not count, or its old place and width would stretch the
        // splash again.
        if (!uiGetVisible(p, c)) continue;
        std::string t;
        uiGetText(p, c, &t);
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(p, c, &top, &left, &h, &w);
        bottom = std::max(bottom, top + h);
        right = std::max(right, left + std::max(w, uiGetTextWidth(p, c, t)));
    }
    // Only ever enlarges the panel, leaving 10 below the lowest line and 20 right of the widest: a
    // last line ending at 425 makes a panel 420 high 435.
    uiSetPanelGeometry(p, -1, -1, std::max(ph, bottom + 10), std::max(pw, right + 20));

    if (mode == 0) {
        uiCentrePanel(p);
        uiInstallPopup(p);
        // Lets pending events run before the caller goes on. The splash gets no callback here and
        // stays until mode 2 or the next box removes it.
        uiProcessSystemEvents();
        return;
    }
    uiCentrePanel(p);
    uiInstallPopup(p);
    // A click on a text or the picture is a click on the box.
    const UiCallback schliessen = g_infoCallback ? g_infoCallback : UiCallback([](const UiEvent& e) {
        if (e.kind != UI_EVENT_CLOSE) return 0;
        vShowORVAInfo(2, {}, {}, {});
        return 1;
    });
    uiSetPanelCallback(p, schliessen);
    for (int c : kInfoLines) uiSetCallback(p, c, schliessen);
    uiSetWaitCursor(false);
}

// A panel discarded elsewhere leaves its old handle behind, which is reported as 0 here.
int iGetInfoPanel() { return uiPanelExists(g_infoPanel) ? g_infoPanel : 0; }
void vSetInfoCallback(UiCallback callback) { g_infoCallback = std::move(callback); }

void vLinkKVRWeb() {
    // The opener may find no browser only after it started: it tells so by
    // its end, and the user is told then.
    const auto gescheitert = [](int grund) {
        if (grund == UI_VIEWER_NONE)
            iShowMeldung(0, 3, 0, "", std::string(pcSprachText(kKeinBrowser)) + kMakerWebPage, 0);
        else
            iShowMeldung(0, 3, 0, "", pcSprachText(kKeinInternet), 0);
    };
    uiOpenWithSystemViewer(kMakerWebPage, gescheitert);
}

const char* pcGetMakerWebPage() { return kMakerWebPage; }
