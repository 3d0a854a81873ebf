#include "files/file_services.h"

ParamDateiDienste& sParamDateiDienste()
{
    static ParamDateiDienste d;
    return d;
}
