/*
 * Holds the single set of registered functions and asks for the service password, where a
 * registered answer replaces the dialog.
 */
#include "mainwin/config_services.h"

#include "core/device_state.h"
#include "mainwin/service_password.h"

KonfigDienste& sKonfigDienste()
{
    static KonfigDienste d;
    return d;
}

int iKonfigPasswort()
{
    const auto& frage = sKonfigDienste().passwort;
    if (frage) return frage() != 0 ? 1 : 0;
    return iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, iGetSprache()) != 0 ? 1 : 0;
}
