#pragma once
// A copy of the whole data set (device state, stored values, profiles), taken
// when constructed, for an operation that must leave no trace when it ends
// without a data set: a load, an import, the wizard.

#include "catalogue/profile_store.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

class DatensatzSicherung {
public:
    // Copying the profiles makes profile 0 current; `speicherUnberuehrt` puts
    // the stored values back afterwards, so that taking the copy changes nothing.
    explicit DatensatzSicherung(bool speicherUnberuehrt = false)
    {
        iProfilBackUp(profile_, 1);
        if (speicherUnberuehrt) store_.vZurueck();
    }
    DatensatzSicherung(const DatensatzSicherung&) = delete;
    DatensatzSicherung& operator=(const DatensatzSicherung&) = delete;

    // Puts the data set back as it was when the copy was taken.
    void zurueck()
    {
        iProfilBackUp(profile_, 0);
        store_.vZurueck();
        state_.vZurueck();
    }
    // Drops the copy of the profiles; profile 0 is current afterwards.
    void verwerfen() { iProfilBackUp(profile_, -1); }

private:
    OrvadefSicherung state_;
    ParamSpeicherSicherung store_;
    ProfilSicherung profile_;
};
