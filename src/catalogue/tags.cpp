/*
 * Turns a parameter number into a dense id, then copies that id's rule string into the caller's
 * buffer.
 */
#include "catalogue/tags.h"

#include "catalogue/param_ids.h"
#include "catalogue/tag_rules.h"

void vGetParamVersion(std::string& tags, int paramNr, int /*index*/)
{
    const int id = iParamId(paramNr);
    tags = id < 0 ? std::string_view("?") : partags_detail::tagOf(id);
}

void vGetParamPanel(std::string& keys, int paramNr)
{
    const int id = iParamId(paramNr);
    // A negative id yields "?" without reaching panelOf.
    keys = id < 0 ? std::string_view("?") : partags_detail::panelOf(id);
}
