#pragma once
// Lists a simulated module in the ports setting (the ports file of the
// library, see qvlExtraPortsFile), so that the program finds it in its port
// list and, with the family's USB ids, in its USB module list. The entry is
// removed again when the object goes out of scope.
#include "sim/sim_module.h"

#include <string>

namespace orva_sim {

// The ports setting's line for a simulated module: its path, and as a USB
// module its vendor and product id, serial number and device type. A module
// whose product id the USB search does not take (the steering controller has
// no USB link) gets its path alone: the program reaches it as a serial port.
std::string portsLine(const SimModule& sim, bool asUsbModule);

class ListedPort {
public:
    // asUsbModule: list it with the profile's vendor and product id and serial
    // number (a USB module); otherwise as a plain serial port (portsLine).
    ListedPort(const SimModule& sim, bool asUsbModule);
    ~ListedPort();
    ListedPort(const ListedPort&) = delete;
    ListedPort& operator=(const ListedPort&) = delete;

    const std::string& line() const { return line_; }

private:
    std::string line_;
};

}  // namespace orva_sim
