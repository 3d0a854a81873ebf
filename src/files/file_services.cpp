#include "files/file_services.h"

#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"

#include <string>

ParamDateiDienste& sParamDateiDienste()
{
    static ParamDateiDienste d;
    return d;
}

namespace {

// The values a data set holds (those a parameter file may carry, of any card
// type) as a fresh program holds them, so that a value without a catalogue
// default keeps nothing of the set before. The current fieldbus indices and the
// values they select stay: their defaults are set per index.
void vDatensatzWerteLeeren()
{
    constexpr int kMaxIndex = 8;
    std::string tags;
    for (const int nr : MasterParamList()) {
        vGetParamVersion(tags, nr);
        if (tags.find_first_of("pchkq") == std::string::npos) continue;
        switch (iGetParamArray(nr)) {
        case kArrayPdo: case kArrayTelegram: case kArrayJ1939: case kArrayHart: continue;
        default: break;
        }
        if (nr == 30001 || nr == 30024 || nr == 31001 || nr == 31003 || nr == 32001 || nr == 32006 || nr == 33001)
            continue;
        for (int idx = 0; idx < kMaxIndex; ++idx) {
            int typ = -1;
            if (!pvGetParamInfo(&typ, nr, idx)) break;
            cSetParamValue(nr, idx, "", 0, 0.0);
        }
    }
}

} // namespace

void vDatensatzDefaults(int alles)
{
    const ParamDateiDienste& d = sParamDateiDienste();
    if (!d.setDefaultWerte) return;
    vDatensatzWerteLeeren();
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (d.setDefaultFaktoren) d.setDefaultFaktoren();
        if (d.setDefaultWerte) d.setDefaultWerte(alles);
    }
}
