/*
 * Writes the identity texts of a USB module into the value store, or puts the default device name
 * there. Both ways go through cSetParamValue, which cuts a text to its storage and passes a stored
 * name (10087) to the task bar handler.
 */
#include "catalogue/usb_identity.h"

#include "catalogue/limits.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A 16-bit id as upper-case hexadecimal digits without leading zeros.
std::string hexId(std::uint16_t id)
{
    // Four digits and the terminator fit: 0x00AB becomes "AB" and 0 becomes "0".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(id));
    return buf;
}

} // namespace

unsigned char vSetUSBParamValues(UsbDeviceInfo record)
{
    cSetParamValue(10081, 0, record.serialNumber.c_str(), 0, 0.0);
    cSetParamValue(10082, 0, record.description.c_str(), 0, 0.0);
    cSetParamValue(10083, 0, hexId(record.vendorId).c_str(), 0, 0.0);
    cSetParamValue(10084, 0, hexId(record.productId).c_str(), 0, 0.0);
    const std::string driver =
        vTransformVersionToString(static_cast<int>(record.version1), static_cast<int>(record.version2));
    cSetParamValue(10085, 0, driver.c_str(), 0, 0.0);
    std::string library;
    vGetUSBDLLVersion(library);
    cSetParamValue(10086, 0, library.c_str(), 0, 0.0);
    return cSetParamValue(10087, 0, record.deviceName.c_str(), 0, 0.0);
}

void vSetGeraeteNameStandard()
{
    // At least two bytes even when no length is known; the last one is forced to zero below so
    // that the text ends inside the buffer.
    std::vector<char> name(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(10087))) + 1, '\0');
    cGetParamDefVal(name.data(), 10087, 0);
    name.back() = '\0';
    cSetParamValue(10087, 0, name.data(), 0, 0.0);
}
