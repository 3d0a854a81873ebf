#pragma once
// The USB identity texts 10081-10087 from one entry of the USB module list.

#include "qvllib/qvllib.h"

// Fills serial number, description, vendor and product id, driver version,
// library version and device name; the result is that of the last store.
unsigned char vSetUSBParamValues(UsbDeviceInfo record);

// The module's name (10087) as the current family's default: a module that
// names itself nowhere goes by it.
void vSetGeraeteNameStandard();
