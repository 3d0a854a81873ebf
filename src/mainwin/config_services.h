#pragma once
// What the Configuration menu's windows need of the program's roads above
// them (the settings file, the start-up read, closing the open windows), and
// the service password they all ask through. The roads register their
// functions at start; an unset road does nothing and reports success where a
// result is asked for. Unset, the password goes to the service-password dialog.

#include <functional>

struct KonfigDienste {
    std::function<int()> saveKonfigFile;                        // iSaveKonfigFile
    std::function<void(int mode, int batch, int unused)> orvaInit;  // vORVAInit
    std::function<int(int ask, int kind)> fensterNeu;           // iFensterNeu
    std::function<void()> refreshStatusLine;                    // vRefreshStatusLine
    // Tests answer the password here: 1 accepted, 0 refused.
    std::function<int()> passwort;
};
KonfigDienste& sKonfigDienste();

// The service password through the shell's password service: 1 accepted, 0 not.
int iKonfigPasswort();
